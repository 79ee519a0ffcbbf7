/*
 * Draws a login-days tier and claims it. The cell does not mark itself taken after a claim: it
 * sends the activity's event and then calls the callback given at construction, which may be
 * empty.
 */
#include "app/views/activity/ActivityCell2.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "config/Texts.h"
#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;

ActivityCell2::ActivityCell2(Json row, std::function<void()> claimed)
    : ActivityListCell(std::move(row)), _claimed(std::move(claimed)) {
    setName("ActivityCell2");
}

void ActivityCell2::init() {
    const int64_t days = JsonField::wholeOr(_row, "number_days", 0);
    const int64_t day = JsonField::wholeOr(_row, "day", 0);
    const bool taken = JsonField::wholeOr(_row, "isDraw", 0) == 1;
    setText("lblTitle", texts::get(kTextTitle));
    setText("lblDesc", texts::get(kTextDesc, days));
    setText("lblProgress", fmt::format("{}/{}", std::min(day, days), days));
    tierButtons(kTextTaken, kTextClaim, [this] { onClaim(); });
    show("lblDraw", taken);
    show("btnDraw", !taken);
    // The test uses the uncapped day count: day 3 of 7 shows "3/7" and stays disabled, day 9 shows
    // "7/7" and is enabled.
    setEnabled("btnDraw", day >= days);
    show("btnRecharge", false);
    fillStrip();
}

void ActivityCell2::onClaim() {
    // The tier is named by the days it needs, not by the days counted so far.
    claim("takeLoginGift", Json{{"actID", actID()}, {"day", JsonField::wholeOr(_row, "number_days", 0)}},
          [this](const Json&) {
              dispatchEvent();
              if (_claimed) _claimed();
          });
}
