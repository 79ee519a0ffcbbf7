#include "app/views/dungeon/DungeonLevelIcon.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "managers/DungeonManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

DungeonLevelIcon::DungeonLevelIcon(const Json& level)
    : _level(std::make_unique<Json>(level.is_object() ? level : Json::object())),
      _id(JsonField::wholeOr(*_level, "id", 0)) {
    setName("DungeonLevelIcon" + std::to_string(_id));
}

DungeonLevelIcon::~DungeonLevelIcon() = default;

void DungeonLevelIcon::init() {
    if (!hasLayout()) return;
    setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    const int64_t quality = JsonField::wholeOr(*_level, "quality", 0);
    if (auto name = part<platform::ui::Text>("Text_Name")) {
        char digits[8];
        std::snprintf(digits, sizeof digits, "%02d", static_cast<int>(_id % 100));
        name->setString(digits);
        name->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(quality)));
        name->enableOutline(platform::Color4B(0, 0, 0, 255), 2);
    }
    auto picture = part<platform::ui::ImageView>("Sprite_Icon");
    if (picture) picture->loadTexture(quality <= 2 ? kLowQuality : quality == 3 ? kMidQuality : kHighQuality);
    for (const char* star : {"Sprite_Star_0", "Sprite_Star_1", "Sprite_Star_2"})
        show(star, false);
    const int64_t next = g_dungeonManager ? g_dungeonManager->getNextLevel() : 101;
    if (_id == next) {
        _markedNext = true;
        markNext();
    } else if (_id > next) {
        _grey = true;
        if (picture) picture->setProgram(platform::Program::Grey, true);
    }
}

bool DungeonLevelIcon::onTouch(platform::Vec2 world) {
    return openOnTouch(world, [this] { showLevelTip(); });
}

void DungeonLevelIcon::showLevelTip() {
    if (g_tipManager) g_tipManager->showTipLayerWithParams("DungeonOverViewTip", Json::array({*_level, true}));
}
