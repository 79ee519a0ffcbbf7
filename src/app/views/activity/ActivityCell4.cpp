/*
 * Shows one total top-up tier and takes its claim. The row gives the amount and the total so far,
 * while the taken state is copied from it once, so that a claim can change it without a new row.
 * `showState` then shows exactly one of the taken label, the top-up button and the claim button.
 */
#include "app/views/activity/ActivityCell4.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "config/Texts.h"
#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;

ActivityCell4::ActivityCell4(Json row) : ActivityListCell(std::move(row)), _taken(JsonField::wholeOr(_row, "isDraw", 0) == 1) {
    setName("ActivityCell4");
}

void ActivityCell4::init() {
    const int64_t amount = JsonField::wholeOr(_row, "Recharge_number", 0);
    setText("lblTitle", texts::get(kTextTitle));
    setText("lblDesc", texts::get(kTextDesc, amount));
    // With an amount of 500, a total of 120 reads "120/500" and a total of 700 reads "500/500".
    setText("lblProgress", fmt::format("{}/{}", std::min(JsonField::wholeOr(_row, "accu", 0), amount), amount));
    tierButtons(kTextTaken, kTextClaim, [this] { onClaim(); });
    fillStrip();
    showState();
}

void ActivityCell4::showState() {
    const bool reached = JsonField::wholeOr(_row, "accu", 0) >= JsonField::wholeOr(_row, "Recharge_number", 0);
    show("lblDraw", _taken);
    show("btnRecharge", !reached && !_taken);
    show("btnDraw", reached && !_taken);
}

void ActivityCell4::onClaim() {
    claim("takeTopupAccuAward", Json{{"actID", actID()}, {"topupID", JsonField::wholeOr(_row, "number_1", 0)}},
          [this](const Json&) {
              _taken = true;
              showState();
              dispatchEvent();
          });
}
