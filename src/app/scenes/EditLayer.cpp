/*
 * Draws a square cell grid across the window width, lets touches flip rectangles of cells and
 * writes the chosen indexes to a file, next to an animation preview moved and paused by its own
 * controls. A finished touch goes through cellAt into toggleRect, which flips flags in _selected
 * and has refreshCells rebuild the sprites from them. Saving reads the same flags through
 * configText, so the flags are the one record and the sprites only mirror them. init must run
 * first, since the other methods use the nodes it makes.
 */
#include "app/scenes/EditLayer.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/utility/functions.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "platform/anim/Armature.h"
#include "platform/anim/ArmatureAnimation.h"
#include "platform/anim/ArmatureDataManager.h"
#include "platform/core/Log.h"
#include "platform/fs/FileUtils.h"
#include "platform/input/EventDispatcher.h"
#include "platform/input/EventListenerTouch.h"
#include "platform/scene/Director.h"
#include "platform/scene/DrawNode.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/EditBox.h"

namespace {
// Text ids for texts::get; the first two take turns as the title of the pause button, the third is
// the title of the save button.
constexpr int kPlayingText = 200220;
constexpr int kPausedText = 200221;
constexpr int kSaveText = 200222;


std::shared_ptr<platform::ui::Button> smallButton(const std::string& title, platform::Vec2 at) {
    auto button = platform::ui::Button::create();
    button->setScale9Enabled(true);
    button->setContentSize(platform::Size(50, 20));
    button->setTitleFontSize(20);
    button->setTitleText(title);
    button->setPosition(at);
    return button;
}
}  // namespace

// Cells are square, so this one length serves both axes: a 640 wide window gives 32, and the grid
// then reaches from 320 up to 960.
float EditLayer::cellWidth() const { return platform::Director::getInstance().getWinSize().width / kColumns; }

// With 32 wide cells the point (33, 353) has y = 33 above the grid's bottom, so column 2 and row
// 1, which is index 2 + 20 * 1 = 22. Any result from 1 to 400 is a valid slot of _selected.
int EditLayer::cellAt(platform::Vec2 point) const {
    const float width = cellWidth();
    const float x = point.x;
    const float y = point.y - kBottom;
    // The open and closed edges follow the rounding below. ceil would turn x = 0 into column 0, so
    // the left edge is off the grid and the right edge belongs to column 20; floor would turn the
    // top edge into row 20, so that edge is off and the bottom one is in.
    if (x <= 0 || x > width * kColumns || y < 0 || y >= width * kRows) return 0;
    const int column = static_cast<int>(std::ceil(x / width));
    const int row = static_cast<int>(std::floor(y / width));
    return column + kColumns * row;
}

// Corners may come in any order: 22 and 3 give columns 2 to 3 and rows 0 to 1, so cells 2, 3, 22
// and 23 flip. Cells are inverted, not set, so repeating the same drag restores them.
void EditLayer::toggleRect(int fromIndex, int toIndex) {
    // A drag that ends off the grid arrives here with index 0 and changes nothing.
    if (fromIndex < 1 || toIndex < 1 || fromIndex > kColumns * kRows || toIndex > kColumns * kRows) return;
    // Indexes start at 1, hence the shift before dividing: 20 stays in column 20 of row 0, and 21
    // becomes column 1 of row 1.
    auto column = [](int index) { return (index - 1) % kColumns + 1; };
    auto row = [](int index) { return (index - 1) / kColumns; };
    const int firstColumn = std::min(column(fromIndex), column(toIndex));
    const int lastColumn = std::max(column(fromIndex), column(toIndex));
    const int firstRow = std::min(row(fromIndex), row(toIndex));
    const int lastRow = std::max(row(fromIndex), row(toIndex));
    for (int r = firstRow; r <= lastRow; ++r)
        for (int c = firstColumn; c <= lastColumn; ++c) _selected[c + kColumns * r] = !_selected[c + kColumns * r];
    refreshCells();
}

bool EditLayer::isSelected(int index) const {
    return index >= 1 && index <= kColumns * kRows && _selected[index];
}

std::string EditLayer::configText() const {
    std::string out = "{";
    for (int index = 1; index <= kColumns * kRows; ++index) {
        if (!_selected[index]) continue;
        // Only the brace is in the text before the first index, so a length above 1 means a comma
        // is due. With no cell selected the result is "{}".
        if (out.size() > 1) out += ",";
        out += std::to_string(index);
    }
    return out + "}";
}

bool EditLayer::save() {
    nlohmann::json chosen = nlohmann::json::array();
    for (int index = 1; index <= kColumns * kRows; ++index)
        if (_selected[index]) chosen.push_back(index);
    printTable(chosen);
    auto& files = platform::FileUtils::getInstance();
    const std::string path = files.getWritablePath() + CONFIG_FILE;
    if (!files.writeFile(path, configText())) {
        platform::Log::warning("edit: cannot write {}", path);
        return false;
    }
    return true;
}

// Reads both boxes whichever of them changed, so _x and _y must both be set before an edit can
// arrive.
void EditLayer::movePreview() {
    if (!_armature) return;
    auto number = [](const std::string& typed) {
        char* end = nullptr;
        const float value = std::strtof(typed.c_str(), &end);
        // strtof leaves end at the start when it finds no number, so an empty box or a lone "-"
        // counts as 0, while "12a" counts as 12.
        return end == typed.c_str() ? 0.0f : value;
    };
    _armature->setPosition(platform::Vec2(number(_x->getText()), number(_y->getText())));
}

void EditLayer::togglePause() {
    if (!_armature) return;
    auto& animation = _armature->getAnimation();
    if (animation.isPause())
        animation.resume();
    else
        animation.pause();
    updatePauseText();
}

// Asks the animation itself rather than keeping a flag, so the title can't drift from the real
// state. Without an armature it shows the playing text.
void EditLayer::updatePauseText() {
    const bool paused = _armature && _armature->getAnimation().isPause();
    _pause->setTitleText(texts::get(paused ? kPausedText : kPlayingText));
}

// A preview that can't be loaded leaves _armature null and the grid still works; movePreview,
// togglePause and updatePauseText each check for that.
void EditLayer::init() {
    // Preview of the editor's armature, playing its first movement.
    if (platform::ArmatureDataManager::getInstance().addArmatureFileInfo(ARMATURE_FILE)) {
        _armature = platform::Armature::create(ARMATURE);
        if (_armature) {
            _armature->getAnimation().playWithIndex(0);
            addChild(_armature, 1);
        }
    } else {
        platform::Log::warning("edit: cannot load {}", ARMATURE_FILE);
    }

    struct Field {
        const char* title;
        float x;
        std::shared_ptr<platform::ui::EditBox>* box;
    };
    // Each entry carries the address of the member that is to keep its box. "ID" has none, so its
    // box is shown but gets no starting text and no listener.
    for (const Field& field : {Field{"ID", 0, nullptr}, Field{"X", 100, &_x}, Field{"Y", 200, &_y}}) {
        auto label = platform::Label::createWithSystemFont(field.title, "", 20);
        label->setColor(platform::Color3B(255, 255, 255));
        label->setAnchorPoint(platform::Vec2(0, 0.5f));
        label->setPosition(platform::Vec2(field.x, 300));
        addChild(label);
        auto box = platform::ui::EditBox::create(platform::Size(50, 20), CELL_IMAGE);
        box->setName(field.title);
        box->setAnchorPoint(platform::Vec2(0, 0.5f));
        box->setPosition(platform::Vec2(field.x + 30, 300));
        addChild(box);
        if (!field.box) continue;
        box->setText("0");
        box->addEventListener(whileAlive([this](platform::ui::EditBox*, platform::ui::EditBox::EventType event) {
            if (event == platform::ui::EditBox::EventType::CHANGED) movePreview();
        }));
        *field.box = box;
    }

    _pause = smallButton(texts::get(kPlayingText), platform::Vec2(400, 300));
    _pause->setName("pause");
    _pause->addClickEventListener(whileAlive([this](platform::ui::Widget*) { togglePause(); }));
    addChild(_pause);

    auto saveButton = smallButton(texts::get(kSaveText), platform::Vec2(20, 250));
    saveButton->setName("save");
    saveButton->addClickEventListener(whileAlive([this](platform::ui::Widget*) { save(); }));
    addChild(saveButton);

    // The selected cells stand behind the lines.
    _cells = platform::Node::create();
    addChild(_cells);
    _lines = platform::DrawNode::create();
    addChild(_lines);
    drawGrid();

    auto listener = platform::EventListenerTouch::create();
    // Claims a touch only when it begins on a cell, leaving other touches to the rest of the
    // scene. Touch locations go to cellAt unconverted, so the layer has to stay at the origin and
    // unscaled for cells to match the finger.
    listener->onTouchBegan = whileAlive(
        [this](const platform::Touch& touch, platform::Event&) { return cellAt(touch.getLocation()) != 0; });
    listener->onTouchEnded = whileAlive([this](const platform::Touch& touch, platform::Event&) {
        toggleRect(cellAt(touch.getStartLocation()), cellAt(touch.getLocation()));
    });
    platform::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
}

void EditLayer::drawGrid() {
    const float width = cellWidth();
    const float side = width * kColumns;
    const platform::Color4F red(1, 0, 0, 1);
    const platform::Color4F yellow(1, 1, 0, 1);
    const platform::Color4F orange(1, 0.5f, 0, 1);
    for (int line = 1; line <= kRows + 1; ++line) {
        const float y = kBottom + (line - 1) * width;
        const platform::Vec2 from(0, y), to(side, y);
        if (line == 11)
            _lines->drawSegment(from, to, 1.5f, yellow);
        else if (line % 4 == 1)
            _lines->drawSegment(from, to, 1.5f, orange);
        else
            _lines->drawLine(from, to, red);
    }
    for (int line = 1; line <= kColumns + 1; ++line) {
        const float x = (line - 1) * width;
        // The upper end uses side, a length counted in columns, which meets the top line only
        // because kRows equals kColumns.
        _lines->drawLine(platform::Vec2(x, kBottom), platform::Vec2(x, kBottom + side), red);
    }
}

// Rebuilds all sprites from _selected instead of patching single ones, so it must run after every
// change of the flags.
void EditLayer::refreshCells() {
    _cells->removeAllChildren();
    const float width = cellWidth();
    for (int index = 1; index <= kColumns * kRows; ++index) {
        if (!_selected[index]) continue;
        const int column = (index - 1) % kColumns + 1;
        const int row = (index - 1) / kColumns;
        auto sprite = platform::Sprite::create(CELL_IMAGE);
        // A picture larger than its cell is shrunk to fit, so that neighbours stay apart.
        const platform::Size size = sprite->getContentSize();
        const float larger = std::max(size.width, size.height);
        // The comparison also keeps an empty picture of size 0 away from the division.
        if (larger > width) sprite->setScale(width / larger);
        // Sprites are placed by their centre: with 32 wide cells index 22 is column 2, row 1, and
        // lands at (48, 368).
        sprite->setPosition(platform::Vec2((column - 0.5f) * width, kBottom + (row + 0.5f) * width));
        _cells->addChild(sprite);
    }
}
