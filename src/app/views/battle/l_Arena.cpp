/*
 * Fills the arena win panel from the arena manager alone; the record is not read. The texts are
 * set before they are measured, since the caption and name are centred by their widths, and the
 * rank change is settled last.
 */
#include "app/views/battle/l_Arena.h"

#include <string>

#include "app/views/battle/ResultLabels.h"
#include "config/Texts.h"
#include "managers/ArenaManager.h"
#include "platform/core/JsonField.h"

namespace {
constexpr int kTextYouDefeated = 127104;
constexpr int kTextArenaRank = 127105;
}  // namespace

using platform::Json;
using platform::JsonField;

namespace {
const bool registered = [] {
    c_Base::ccsClass<l_Arena>(l_Arena::NAME);
    return true;
}();

constexpr float kCentre = 320;
constexpr float kGap = 3;
}  // namespace

void l_Arena::init() {}

void l_Arena::setData(const Json&) {
    const auto opponent = g_arenaManager ? g_arenaManager->getCurOpponent() : nullptr;
    auto desc = getUI("lblDesc");
    auto name = getUI("lblName");
    ResultLabels::set(desc, texts::get(kTextYouDefeated));
    ResultLabels::set(name, opponent ? opponent->name : std::string());
    // The caption and the name stand together in the middle of the panel.
    const float total = ResultLabels::width(desc) + kGap + ResultLabels::width(name);
    // With a caption 100 wide and a name 60 wide the total is 163, so the caption starts at 238.5
    // and the name at 341.5.
    const float left = kCentre - total / 2;
    if (desc) {
        desc->setAnchorPoint(platform::Vec2(0, 0.5f));
        desc->setPositionX(left);
    }
    if (name) {
        name->setAnchorPoint(platform::Vec2(0, 0.5f));
        name->setPositionX(left + ResultLabels::width(desc) + kGap);
    }
    ResultLabels::set(getUI("lbUp"), texts::get(kTextArenaRank));
    // The player's rank is still the one before the battle.
    const int64_t mine = g_arenaManager ? g_arenaManager->getRank() : 0;
    ResultLabels::set(getUI("lblOldLv"), std::to_string(mine));
    // A smaller number is the better rank: from 50, beating rank 30 shows 30. Beating rank 80, or
    // having no opponent, hides the box.
    if (opponent && opponent->rank < mine) {
        ResultLabels::set(getUI("lblLv"), std::to_string(opponent->rank));
    } else if (auto box = getUI("nodePanel")) {
        box->setVisible(false);
    }
}

float l_Arena::getHeight() const {
    auto root = node();
    return root ? root->getContentSize().height : 0;
}
