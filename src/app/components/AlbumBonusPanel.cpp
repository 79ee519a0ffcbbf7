/*
 * Builds a panel of bonus rows that opens and closes on a tap. build loads the layout, creates the
 * rows and leaves the panel closed, so it has to run before showMore can do anything. Both the
 * closed state and each step of opening go through setHeight, which resizes the root and keeps the
 * bar and the rows at its top edge. _canOpen and _moving decide whether a tap counts, and _open
 * which way it goes. The row texts live only in the nodes, and rows() reads them back from there.
 */
#include "app/components/AlbumBonusPanel.h"

#include <algorithm>

#include "config/Texts.h"
#include "launcher/LauncherConfig.h"
#include "managers/GAudioManager.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Text.h"

namespace {
const platform::Color4B kNameColour(228, 136, 46, 255), kValueColour(240, 221, 188, 255);
constexpr float kHalf = 300, kFirstLine = 60, kLeft = 40;

std::shared_ptr<platform::ui::Text> label(const std::string& text, const platform::Color4B& colour) {
    auto made = platform::ui::Text::create(text, "Arial", 20);
    made->setTextColor(colour);
    made->enableOutline({0, 0, 0, 255}, 1);
    made->setAnchorPoint(platform::Vec2(0, 0.5f));
    return made;
}
}  // namespace

void AlbumBonusPanel::build(int titleText, int noneText, const Rows& rows) {
    // The layout is the panel's own; a panel made by the screen base has it already.
    if (!hasLayout() && !loadLayout(kLayout)) return;
    root()->setAnchorPoint(platform::Vec2(0, 0));
    setText("Text_1", texts::get(titleText));
    setText("Text_2", texts::get(noneText));
    show("Image_1", false);
    _canOpen = !rows.empty();
    show("Text_2", !_canOpen);
    show("Image_3", _canOpen);
    _rows = platform::Node::create();
    _rows->setName("rows");
    root()->addChild(_rows);
    size_t index = 0;
    for (const auto& [nameText, valueText] : rows) {
        // Integer division puts two rows on a line: index 3 gives y = -60 - 50 * 1 = -110 and,
        // being odd, x = 40 + 300 = 340.
        const float y = -kFirstLine - kLineStep * static_cast<float>(index / 2);
        const float x = kLeft + (index % 2 == 0 ? 0 : kHalf);
        auto row = platform::Node::create();
        row->setName("AttNode");
        row->setPosition(x, y);
        auto name = label(nameText, kNameColour);
        name->setName("name");
        row->addChild(name);
        auto shown = label(valueText, kValueColour);
        shown->setName("value");
        shown->setPositionX(kValueGap);
        row->addChild(shown);
        _rows->addChild(row);
        // The left row adds the line's divider, so a last line with a single row gets one too.
        if (index % 2 == 0) {
            auto divider = platform::Sprite::create(kDivider);
            // Stretches the picture to 500 wide; the lower bound of 1 prevents a division by zero
            // when it has no width.
            divider->setScaleX(500 / std::max(1.0f, divider->getContentSize().width));
            divider->setPosition(kHalf, y - kLineStep / 2);
            _rows->addChild(divider);
        }
        ++index;
    }
    _rows->setVisible(false);
    if (auto touch = std::dynamic_pointer_cast<platform::ui::Widget>(root())) {
        touch->setTouchEnabled(true);
        touch->addClickEventListener(whileAlive([this](platform::ui::Widget* sender) {
            // Tested here as well as in showMore so that an ignored tap makes no click sound.
            if (!_canOpen || _moving) return;
            if (g_audioManager) g_audioManager->dispatchClickSoundEvent(sender);
            showMore();
        }));
    }
    setHeight(kClosedHeight);
}

void AlbumBonusPanel::setHeight(float height) {
    if (!hasLayout()) return;
    root()->setContentSize(platform::Size(root()->getContentSize().width, height));
    if (auto bar = part("Panel_2")) bar->setPositionY(height - bar->getContentSize().height);
    // The rows hang below this node at fixed offsets, so moving it alone keeps them all in place
    // under the top edge.
    if (_rows) _rows->setPositionY(height - 40);
}

AlbumBonusPanel::Rows AlbumBonusPanel::rows() const {
    Rows out;
    if (!_rows) return out;
    for (const auto& row : _rows->getChildren()) {
        // The dividers are children of the same node and are told apart by name.
        if (row->getName() != "AttNode") continue;
        auto name = std::dynamic_pointer_cast<platform::ui::Text>(row->getChildByName("name"));
        auto value = std::dynamic_pointer_cast<platform::ui::Text>(row->getChildByName("value"));
        out.emplace_back(name ? name->getString() : "", value ? value->getString() : "");
    }
    return out;
}

void AlbumBonusPanel::showMore() {
    if (!_canOpen || _moving) return;
    auto arrow = part("Image_3");
    auto bg = part("Image_1");
    if (_open) {
        _open = false;
        setHeight(kClosedHeight);
        if (arrow) arrow->setScaleY(1);
        if (bg) bg->setVisible(false);
        if (_rows) _rows->setVisible(false);
        return;
    }
    _open = true;
    _moving = true;
    if (arrow) arrow->setScaleY(-1);
    if (bg) bg->setVisible(true);
    if (_rows) _rows->setVisible(true);
    // Without extra height the target is 595 and a step is (595 - 140) / 8 = 56.875, so the first
    // step sets 196.875.
    const float target = kOpenHeight + static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT);
    const float step = (target - kClosedHeight) / kSteps;
    for (int i = 1; i <= kSteps; ++i)
        delayCall(0.01f * static_cast<float>(i), [this, i, step, target] {
            // The last step sets the target itself, free of rounding, and clears _moving; without
            // that the panel would ignore every later tap.
            setHeight(i == kSteps ? target : kClosedHeight + step * static_cast<float>(i));
            if (i == kSteps) _moving = false;
        });
}
