/*
 * Unfolds a drawer inside a list cell: the layout is added beneath the card, the cell is resized
 * through layOut, and the buttons are captioned and handed to the caller's callback one by one.
 * Nothing is remembered here, so the caller keeps the returned node and calls layOut again with
 * `open` false once it has removed the drawer.
 */
#include "app/components/CellDrawer.h"

#include "managers/SystemFuncsManager.h"
#include "platform/scene/ActionInterval.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"

namespace {

constexpr float kPressedScale = 1.1f;

}  // namespace

void CellDrawer::layOut(platform::Node& cell, const platform::NodePtr& card, bool open) {
    // Closed, the cell is 176 high with the card at 0; open, it is 306 high and the card stands at
    // 130, which leaves the bottom 130 to the drawer.
    const float extra = open ? kInfoHeight : 0;
    cell.setContentSize(platform::Size(kWidth, kHeight + extra));
    if (card) card->setPosition(0, extra);
    if (auto arrow = card ? card->findByName("btnArrow") : nullptr) arrow->setScaleY(open ? -1.0f : 1.0f);
}

platform::NodePtr CellDrawer::open(platform::Node& cell, const platform::NodePtr& card, const Look& look, bool animate,
                                   const std::function<void(int, platform::ui::Button&)>& wire) {
    auto drawer = platform::ui::LayoutReader::load(look.layout);
    // Leaves before the cell is touched, so a missing layout keeps it at its closed size.
    if (!drawer) return nullptr;
    drawer->setAnchorPoint(platform::Vec2(0, 0));
    cell.addChild(drawer, 0);
    layOut(cell, card, true);
    if (animate) {
        drawer->setPosition(0, kSlide);
        drawer->runAction(platform::MoveTo::create(kSlideSeconds, platform::Vec2(0, 0)));
    } else {
        drawer->setPosition(0, 0);
    }
    const auto names = g_systemModelManager ? g_systemModelManager->getSystemFuncsNames(look.system) : std::nullopt;
    for (int i = 1; i <= look.buttons; ++i) {
        auto button = platform::ui::findPart<platform::ui::Button>(drawer, "btn" + std::to_string(i), "CellDrawer");
        if (!button) continue;
        // Button i takes name i - 1; a button beyond the list of names keeps the caption of its
        // layout.
        if (names && static_cast<size_t>(i) <= names->size()) button->setTitleText((*names)[i - 1]);
        button->setPressedActionEnabled(true);
        button->setZoomScale(kPressedScale);
        button->setSwallowTouches(false);
        wire(i, *button);
    }
    // A reason wraps under its button.
    for (int i = 1; i <= look.buttons; ++i)
        if (auto label = platform::ui::findPart<platform::ui::Text>(drawer, "lbl" + std::to_string(i), "CellDrawer")) {
            label->setTextAreaSize(look.label);
            label->setTextHorizontalAlignment(platform::TextHAlignment::Center);
            label->enableOutline({0, 0, 0, 255}, 1);
        }
    return drawer;
}
