/*
 * Builds a small dialog that breaks the room's reward bonus down into three cells under their
 * total. The constructor does the work in one pass: it loads the layout, dresses the frame, then
 * fills the cells, each from its own copy of the cell layout; a missing frame or cell is left out
 * without stopping the rest. The numbers are read from the sacred manager at that moment and are
 * not refreshed while the dialog stands.
 */
#include "app/views/sacred/SacredTeamBuffTips.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Border/Small.h"
#include "app/common/c_ClickContinue.h"
#include "app/views/TipClass.h"
#include "config/Texts.h"
#include "managers/SacredManager.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

namespace {

const bool registered = TipClass::add<SacredTeamBuffTips>(SacredTeamBuffTips::NAME);

std::string percent(int64_t value) { return std::to_string(value) + "%"; }

}  // namespace

SacredTeamBuffTips::SacredTeamBuffTips() {
    auto root = loadContent(kLayout);
    if (!root) return;
    if (auto frameNode = part(0, "frame")) {
        c_Base::createNodeFromNode_ccs(frameNode, "c_Border.Small");
        if (auto* frame = c_Base::viewOf<c_Border::Small>(frameNode.get())) {
            frame->setTitle(texts::get(kTextTitle));
            frame->setCloseListener(whileAlive([this] { hide(); }));
        }
    }
    // The order must match kCellTitles and kCellBodies, because one index picks the bonus, the
    // title and the body of a cell.
    const int64_t adds[] = {SacredManager::kActiveAdd, SacredManager::kFriendAdd, SacredManager::kAllianceAdd};
    auto bonus = [](int kind) { return g_sacredManager ? g_sacredManager->getRewardAdd(kind) : 0; };
    setText("lblCaption", texts::get(kTextTotal));
    setText("lblTotal", percent(bonus(SacredManager::kAllAdds)));
    for (int c = 1; c <= 3; ++c) {
        auto holder = part(0, ("cell" + std::to_string(c)).c_str());
        auto cell = platform::ui::LayoutReader::load(kCellLayout);
        if (!holder || !cell) continue;
        cell->setName("cell");
        holder->addChild(cell);
        auto title = platform::ui::findPart<platform::ui::Text>(cell, "lblTitle", kind());
        // The title's text goes in before its width is read below: a title at x 20 that is 100
        // wide puts the value at 20 + 100 + 5 = 125.
        setText(title, texts::get(kCellTitles[c - 1]));
        setText(platform::ui::findPart<platform::Node>(cell, "lblDesc", kind()), texts::get(kCellBodies[c - 1]));
        if (auto value = platform::ui::findPart<platform::Node>(cell, "lblValue", kind())) {
            setText(value, percent(bonus(static_cast<int>(adds[c - 1]))));
            // The value stands 5 to the right of the title's end.
            if (title) value->setPositionX(title->getPositionX() + title->getContentSize().width + kValueGap);
        }
    }
    if (auto prompt = part(0, "clickContinue"))
        if (auto blink = c_Base::createNode_ccs("c_ClickContinue")) {
            prompt->addChild(blink);
            if (auto* view = c_Base::viewOf<c_ClickContinue>(blink.get())) view->fadeEver();
        }
}

SacredTeamBuffTips::~SacredTeamBuffTips() = default;

std::shared_ptr<platform::Node> SacredTeamBuffTips::part(int cell, const char* name) const {
    if (cell == 0) return ScreenType::part(name);
    return platform::ui::findPart<platform::Node>(ScreenType::part("cell" + std::to_string(cell)), name, kind());
}

// A part that is missing, or that is no Text, reads as an empty string.
std::string SacredTeamBuffTips::textOf(int cell, const char* name) const {
    auto label = std::dynamic_pointer_cast<platform::ui::Text>(part(cell, name));
    return label ? label->getString() : "";
}

// The latch makes the touches call hide() once, however many of them end while the dialog goes
// away.
bool SacredTeamBuffTips::onTouch_(TouchType type) {
    if (type != TouchType::ENDED || _closing) return true;
    _closing = true;
    hide();
    return true;
}
