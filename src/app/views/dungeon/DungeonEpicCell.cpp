#include "app/views/dungeon/DungeonEpicCell.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "config/Texts.h"
#include "managers/DungeonManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;
using platform::ui::Widget;

DungeonEpicCell::DungeonEpicCell(bool mirrored, const Json& epic)
    : _mirrored(mirrored), _epic(epic), _id(JsonField::wholeOr(epic, "id", 0)) {
    setName("DungeonEpicCell" + std::to_string(_id));
}

void DungeonEpicCell::init() {
    if (!hasLayout()) return;
    const bool mirrored = _mirrored;
    const Json& epic = _epic;
    setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    _open = g_dungeonManager && g_dungeonManager->getEpicOpenStatusByMapId(_id);
    setText("lblName", JsonField::textOr(epic, "name", ""));
    auto picture = part<platform::ui::ImageView>("imgPic");
    if (picture) {
        const std::string bj = JsonField::shownText(JsonField::find(epic, "bj") ? epic["bj"] : Json());
        if (!bj.empty()) picture->loadTexture("pic/dungeon/" + bj + ".png");
        if (mirrored) picture->setScaleX(-picture->getScaleX());
        if (!_open) picture->setProgram(platform::Program::Grey, true);
    }
    if (auto pass = part("imgPass")) {
        pass->setVisible(g_dungeonManager && g_dungeonManager->getEpicStatusByMapId(_id) == 0);
        if (mirrored) pass->setPositionX(getContentSize().width - pass->getPositionX());
    }
    if (!picture) return;
    picture->setTouchEnabled(true);
    picture->setSwallowTouches(false);
    picture->addTouchEventListener(whileAlive([this](Widget* sender, Widget::TouchEventType type) {
        const float y = sender->convertToWorldSpace(platform::Vec2(0, 0)).y;
        switch (type) {
            case Widget::TouchEventType::BEGAN:
                _pressY = y;
                _dragged = false;
                setScale(kPressedScale);
                break;
            case Widget::TouchEventType::MOVED:
                if (std::fabs(y - _pressY) > kScrollSlop) _dragged = true;
                setScale(sender->isHighlighted() ? kPressedScale : 1.f);
                break;
            case Widget::TouchEventType::ENDED:
            case Widget::TouchEventType::CANCELED:
                setScale(1.f);
                if (type == Widget::TouchEventType::CANCELED || _dragged) break;
                onClick();
                break;
        }
    }));
}

DungeonEpicCell::~DungeonEpicCell() = default;

void DungeonEpicCell::onClick() {
    if (!_open) {
        std::string fought;
        if (g_dungeonManager)
            fought = JsonField::textOr(g_dungeonManager->getFBInfo(1, g_dungeonManager->getLastScene()), "name", "");
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextClosed, fought));
        return;
    }
    if (g_tipManager) g_tipManager->showTipLayerWithParams("DungeonTip", Json::array({_id}));
}
