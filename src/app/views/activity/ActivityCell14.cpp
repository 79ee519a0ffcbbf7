/*
 * Draws one day of a top-up days activity from flags already worked out in the row. init() sets
 * all texts first and then lets taken and expired decide what is visible, and onDrawRsp() repeats
 * the taken part of that after a successful claim.
 */
#include "app/views/activity/ActivityCell14.h"

#include <nlohmann/json.hpp>

#include "config/Texts.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

ActivityCell14::ActivityCell14(Json row, int64_t lastDay)
    : ActivityListCell(std::move(row)), _lastDay(lastDay), _taken(JsonField::wholeOr(_row, "isDraw", 0) == 1) {
    setName("ActivityCell14");
}

// With a last day of 7, day 3 gets the day text with 3. Day 7 gets the last-day text, which takes
// 6, the number of days before it, or no number at all in the numbered form.
std::string ActivityCell14::describe(int64_t day, int64_t lastDay, bool numbered) {
    if (day != lastDay) return texts::get(numbered ? kTextDayNumbered : kTextDay, day);
    return numbered ? texts::get(kTextLastNumbered) : texts::get(kTextLast, lastDay - 1);
}

void ActivityCell14::init() {
    const int64_t day = JsonField::wholeOr(_row, "number_1", 0);
    const bool claimable = JsonField::wholeOr(_row, "isCanGet", 0) == 1;
    const bool expired = JsonField::wholeOr(_row, "isGuoQi", 0) == 1;
    // Days are claimed, never topped up here.
    if (auto recharge = part("btnRecharge")) recharge->removeFromParent();
    setText("lblTitle", texts::get(kTextTitle));
    setText("lblDesc", describe(day, _lastDay, JsonField::find(_row, "Day_number") != nullptr));
    setText("lblProgress", claimable ? "1/1" : "0/1");
    setText("lblDraw", texts::get(kTextTaken));
    setText("btnDraw", texts::get(kTextClaim));
    button("btnDraw", [this] { onDrawClicked(); });
    show("lblProgress", !_taken && !expired);
    show("lblTitle", !_taken && !expired);
    show("lblDraw", _taken || expired);
    // This comes after the taken text is set and replaces it, so a day both taken and expired
    // reads as expired.
    if (expired) {
        setText("lblDraw", texts::get(kTextExpired));
        if (auto label = part<platform::ui::Text>("lblDraw")) label->setTextColor(kExpiredColour);
    }
    show("btnDraw", !_taken && !expired);
    // A day that is neither taken nor expired keeps its button visible, but it can be pressed only
    // when isCanGet is 1.
    setEnabled("btnDraw", claimable);
    fillStrip();
}

void ActivityCell14::onDrawClicked() {
    claim(kClaim, Json{{"actID", actID()}, {"topupID", JsonField::wholeOr(_row, "number_1", 0)}},
          [this](const Json&) { onDrawRsp(); });
}

void ActivityCell14::onDrawRsp() {
    _taken = true;
    _row["isDraw"] = 1;
    show("lblDraw", true);
    show("lblProgress", false);
    show("lblTitle", false);
    show("btnDraw", false);
    dispatchEvent();
}
