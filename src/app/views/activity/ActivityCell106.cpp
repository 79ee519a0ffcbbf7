/*
 * Draws one day row of a month card and claims its reward. init() reads the row once, lets the
 * static stateOf() and isTaken() turn its numbers into a State, and passes that to showState(),
 * which decides which button, label and glow are visible. A claim's answer runs showState() again
 * on the cell as it stands, so that method has to cope with parts left over from an earlier state.
 */
#include "app/views/activity/ActivityCell106.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "app/utility/ArmatureHelpers.h"
#include "app/views/activity/ActivityPage.h"
#include "config/Texts.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

constexpr const char* kGlowName = "glow";

}  // namespace

ActivityCell106::ActivityCell106(Json row) : ActivityListCell(std::move(row)) { setName("ActivityCell106"); }

// An entry that gives no whole number compares unequal to every day, so a malformed entry never
// marks a day as taken.
bool ActivityCell106::isTaken(const Json& taken, int64_t day) {
    if (!taken.is_array()) return false;
    for (const Json& value : taken)
        if (JsonField::whole(value) == day) return true;
    return false;
}

// The order of the checks matters: a card with no days left gives TopUp even for a day that was
// taken. With a term of 30 and 28 days left, today is 30 - 28 + 1 = 3, so days 1 to 3 are Claim or
// Taken and day 4 is NotYet.
ActivityCell106::State ActivityCell106::stateOf(int64_t day, int64_t term, int64_t remainDay, const Json& taken) {
    if (remainDay <= 0) return State::TopUp;
    // The term's day today: the first day while every day is left.
    const int64_t today = term - remainDay + 1;
    if (day > today) return State::NotYet;
    return isTaken(taken, day) ? State::Taken : State::Claim;
}

void ActivityCell106::init() {
    const int64_t day = JsonField::wholeOr(_row, "day", 0);
    setText("lblDay", texts::get(kTextDay, day));
    setText("btnSign", texts::get(kTextClaim));
    setText("btnRecharge", texts::get(kTextTopUp));
    button("btnSign", [this] { onClaim(); });
    button("btnRecharge", [] { ActivityPage::openCharge(); });
    // Without a list a null value goes in, which isTaken() reads as nothing taken.
    const Json* taken = JsonField::find(_row, "useDay");
    showState(stateOf(day, JsonField::wholeOr(_row, "count", 0), JsonField::wholeOr(_row, "remainDay", 0),
                      taken ? *taken : Json()));
    // The first entry of the day's own lists leads its reward slots.
    std::vector<Lead> lead;
    const Json* ids = JsonField::find(_row, "objId");
    const Json* counts = JsonField::find(_row, "objNum");
    if (ids && ids->is_array() && !ids->empty()) {
        const int64_t id = JsonField::whole((*ids)[0]).value_or(0);
        const int64_t count =
            counts && counts->is_array() && !counts->empty() ? JsonField::whole((*counts)[0]).value_or(0) : 0;
        // A missing count still leads with the id and a count of 0, while an id of 0 adds no lead
        // at all.
        if (id != 0) lead.push_back({id, count, false});
    }
    fillStrip(lead, false);
}

void ActivityCell106::showState(State state) {
    _state = state;
    show("btnRecharge", state == State::TopUp);
    show("btnSign", state == State::Claim);
    auto label = part<platform::ui::Text>("lblState");
    if (label) {
        label->setVisible(state == State::Taken || state == State::NotYet);
        if (state == State::Taken) {
            label->setString(texts::get(kTextTaken));
            label->setTextColor({255, 255, 255, 255});
        } else if (state == State::NotYet) {
            label->setString(texts::get(kTextNotYet));
            label->setTextColor({244, 67, 5, 255});
        }
    }
    auto sign = part("btnSign");
    if (!sign) return;
    auto glow = sign->getChildByName(kGlowName);
    // The glow is a child of the claim button, so it has to be taken off here when a claim turns
    // the row to Taken.
    if (state != State::Claim) {
        if (glow) glow->removeFromParent();
        return;
    }
    // A glow already there is kept, so showing Claim twice does not stack a second one.
    if (glow) return;
    if (auto effect = getAnim(kGlowFolder, kGlow)) {
        effect->setName(kGlowName);
        effect->setScale(kGlowScaleX, kGlowScaleY);
        const platform::Size size = sign->getContentSize();
        // The position is in the button's own coordinates, so half its size is the centre: 50, 20
        // on a button of 100 by 40.
        effect->setPosition({size.width / 2, size.height / 2});
        sign->addChild(effect);
    }
}

void ActivityCell106::onClaim() {
    const Json params = {{"mcID", JsonField::wholeOr(_row, "mcardID", 0)},
                         {"actID", actID()},
                         {"solt", JsonField::wholeOr(_row, "id", 0)},
                         {"choose", 0}};
    claim(kClaim, params, [this](const Json&) {
        // The page redraws on the event and may drop this row: it is kept until done.
        auto self = shared_from_this();
        // The state changes before the event goes, so a listener asking state() already gets
        // Taken.
        showState(State::Taken);
        dispatchEvent();
    });
}
