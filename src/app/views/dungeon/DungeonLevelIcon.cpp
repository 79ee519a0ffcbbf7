/*
 * Draws a level icon from its row and marks it against the dungeon model's next level, once, when
 * it is built. Taps come from outside through onTouch, whose result tells the caller whether to
 * stop looking.
 */
#include "app/views/dungeon/DungeonLevelIcon.h"

#include <nlohmann/json.hpp>

#include "managers/DungeonManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;

// _id is read from *_level, so _level must stay declared first.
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
    showLevel(_id, quality);
    for (const char* star : {"Sprite_Star_0", "Sprite_Star_1", "Sprite_Star_2"})
        show(star, false);
    // With next at 103, level 102 keeps its plain look, 103 is marked and 104 is greyed. Without a
    // model 101 is taken as next.
    const int64_t next = g_dungeonManager ? g_dungeonManager->getNextLevel() : 101;
    if (_id == next) markNextLevel();
    else if (_id > next) greyOut();
}

bool DungeonLevelIcon::onTouch(platform::Vec2 world) {
    return openOnTouch(world, [this] { showLevelTip(); });
}

void DungeonLevelIcon::showLevelTip() {
    if (g_tipManager) g_tipManager->showTipLayerWithParams("DungeonOverViewTip", Json::array({*_level, true}));
}
