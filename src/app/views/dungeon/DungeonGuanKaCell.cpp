/*
 * Fills a level's cell from its row and compares the level's id with the dungeon model's next
 * level to pick one of three looks. The comparison is made once in init, so the marks do not
 * follow later progress. The row is kept whole because showDungeonTip hands it on to the level
 * tip.
 */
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
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

DungeonGuanKaCell::DungeonGuanKaCell(const Json& level) : _level(std::make_unique<Json>(level)) {
    setName("DungeonGuanKaCell" + std::to_string(JsonField::wholeOr(level, "id", 0)));
}

void DungeonGuanKaCell::init() {
    if (!hasLayout()) return;
    const Json& level = *_level;
    const int64_t id = JsonField::wholeOr(level, "id", 0);
    const int64_t quality = JsonField::wholeOr(level, "quality", 0);
    if (auto name = part<platform::ui::Text>("lblName")) {
        name->setString(JsonField::textOr(level, "name", ""));
        name->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(quality)));
    }
    if (auto icon = part<platform::ui::ImageView>("imgIcon"); icon && g_uiHelper)
        if (auto art = g_uiHelper->getIconResByID(JsonField::wholeOr(level, "petId", 0))) icon->loadTexture(*art);
    // Frame pictures are chosen for 1 to 8, so the quality is clamped: a missing quality reads as
    // 0 and takes public_501.png, and 12 would take public_508.png.
    if (auto frame = part<platform::ui::ImageView>("imgFrame"))
        frame->loadTexture("ui/public/public_50" + std::to_string(std::clamp<int64_t>(quality, 1, 8)) + ".png");
    // With next at 103, level 102 stays plain, 103 gets the effect and 104 turns grey. Without a
    // model 101 stands for the next level.
    const int64_t next = g_dungeonManager ? g_dungeonManager->getNextLevel() : 101;
    if (id == next) {
        _next = true;
        if (auto effect = getAnim("scene", kNextEffect)) {
            effect->setScale(0.4f);
            // The icon's position is copied unconverted while the effect goes on the root, so the
            // two line up as long as the icon is the root's direct child.
            if (auto icon = part("imgIcon")) effect->setPosition(icon->getPosition());
            root()->addChild(effect, 5);
        }
    } else if (id > next) {
        _grey = true;
        if (auto background = part<platform::ui::ImageView>("imgBg"))
            background->setProgram(platform::Program::Grey, true);
    }
}

DungeonGuanKaCell::~DungeonGuanKaCell() = default;

void DungeonGuanKaCell::showDungeonTip() {
    if (g_tipManager) g_tipManager->showTipLayerWithParams("DungeonOverViewTip", Json::array({*_level, true}));
}

// The point is brought into the cell's own space first, so the test holds wherever the list has
// scrolled. All four edges count as inside.
bool DungeonGuanKaCell::isTouchInRect(platform::Vec2 world) const {
    const platform::Vec2 local = convertToNodeSpace(world);
    const platform::Size size = getContentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}
