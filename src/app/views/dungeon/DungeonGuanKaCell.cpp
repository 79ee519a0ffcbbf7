#include "app/views/dungeon/DungeonGuanKaCell.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/utility/ArmatureHelpers.h"
#include "managers/DungeonManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

DungeonGuanKaCell::DungeonGuanKaCell(const Json& level) : _level(std::make_unique<Json>(level)) {
    const int64_t id = JsonField::wholeOr(level, "id", 0);
    setName("DungeonGuanKaCell" + std::to_string(id));
    _root = platform::ui::LayoutReader::load(kLayout);
    if (!_root) return;
    setContentSize(_root->getContentSize());
    addChild(_root);
    const int64_t quality = JsonField::wholeOr(level, "quality", 0);
    if (auto name = std::dynamic_pointer_cast<platform::ui::Text>(part("lblName"))) {
        name->setString(JsonField::textOr(level, "name", ""));
        name->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(quality)));
    }
    if (auto icon = std::dynamic_pointer_cast<platform::ui::ImageView>(part("imgIcon")); icon && g_uiHelper)
        if (auto art = g_uiHelper->getIconResByID(JsonField::wholeOr(level, "petId", 0))) icon->loadTexture(*art);
    if (auto frame = std::dynamic_pointer_cast<platform::ui::ImageView>(part("imgFrame")))
        frame->loadTexture("ui/public/public_50" + std::to_string(std::clamp<int64_t>(quality, 1, 8)) + ".png");
    const int64_t next = g_dungeonManager ? g_dungeonManager->getNextLevel() : 101;
    if (id == next) {
        _next = true;
        if (auto effect = getAnim("scene", kNextEffect)) {
            effect->setScale(0.4f);
            if (auto icon = part("imgIcon")) effect->setPosition(icon->getPosition());
            _root->addChild(effect, 5);
        }
    } else if (id > next) {
        _grey = true;
        if (auto background = std::dynamic_pointer_cast<platform::ui::ImageView>(part("imgBg")))
            background->setProgram(platform::Program::Grey, true);
    }
}

DungeonGuanKaCell::~DungeonGuanKaCell() = default;

std::shared_ptr<platform::Node> DungeonGuanKaCell::part(const char* name) const {
    return _root ? _root->findByName(name) : nullptr;
}

void DungeonGuanKaCell::showDungeonTip() {
    if (g_tipManager) g_tipManager->showTipLayerWithParams("DungeonOverViewTip", Json::array({*_level, true}));
}

bool DungeonGuanKaCell::isTouchInRect(platform::Vec2 world) const {
    const platform::Vec2 local = convertToNodeSpace(world);
    const platform::Size size = getContentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}
