/*
 * Shows one epic from its row and routes a tap to the static helpers of DungeonCell, so both forms
 * of the cell answer alike. init reads the open state from the dungeon model once, and onClick
 * relies on that stored value.
 */
#include "app/views/dungeon/DungeonEpicCell.h"

#include <nlohmann/json.hpp>

#include "app/views/PageCellPress.h"
#include "app/views/dungeon/DungeonCell.h"
#include "managers/DungeonManager.h"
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
        // The key is looked up first because indexing a const Json with a missing key is
        // undefined. Without a "bj" the layout's own picture stays.
        const std::string bj = JsonField::shownText(JsonField::find(epic, "bj") ? epic["bj"] : Json());
        if (!bj.empty()) picture->loadTexture("pic/dungeon/" + bj + ".png");
        // Negating the scale keeps whatever size the layout gave the picture.
        if (mirrored) picture->setScaleX(-picture->getScaleX());
        if (!_open) picture->setProgram(platform::Program::Grey, true);
    }
    if (auto pass = part("imgPass")) {
        pass->setVisible(g_dungeonManager && g_dungeonManager->getEpicStatusByMapId(_id) == 0);
        // Reflects the mark across the cell: at x 30 in a cell 200 wide it moves to 170.
        if (mirrored) pass->setPositionX(getContentSize().width - pass->getPositionX());
    }
    // The picture is what takes the touch, so a layout without it gives a cell that cannot be
    // tapped.
    if (!picture) return;
    picture->setTouchEnabled(true);
    picture->setSwallowTouches(false);
    // The whole cell shrinks under the finger; only the travel while moving makes a drag.
    picture->addTouchEventListener(
        whileAlive(PageCellPress::listener({.scaled = this, .slopAtRelease = false}, [this](Widget*) { onClick(); })));
}

DungeonEpicCell::~DungeonEpicCell() = default;

void DungeonEpicCell::onClick() {
    if (!_open) return DungeonCell::flyMapBeingFought();
    DungeonCell::openEpicTip(_id);
}
