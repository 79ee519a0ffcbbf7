/*
 * Draws a top-up tier that can be claimed several times, up to _limit. _claims starts from the
 * row's drawNum and is then counted by the cell itself, so showState() can redraw after each
 * answered claim without a new row.
 */
#include "app/views/activity/ActivityCell3.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "config/Texts.h"
#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;

ActivityCell3::ActivityCell3(Json row, int64_t limit)
    : ActivityListCell(std::move(row)), _limit(limit), _claims(JsonField::wholeOr(_row, "drawNum", 0)) {
    setName("ActivityCell3");
}

void ActivityCell3::init() {
    const int64_t needed = JsonField::wholeOr(_row, "number", 0);
    std::string desc = texts::get(kTextDesc, JsonField::wholeOr(_row, "Recharge_number", 0));
    if (needed > 0) desc += texts::get(kTextTimes, needed);
    setText("lblTitle", texts::get(kTextTitle));
    setText("lblDesc", desc);
    tierButtons(kTextTaken, kTextClaim, [this] { onClaim(); });
    show("lblDraw", false);
    fillStrip();
    showState();
}

void ActivityCell3::showState() {
    const int64_t needed = JsonField::wholeOr(_row, "number", 0);
    const int64_t topUps = JsonField::wholeOr(_row, "rechargeNum", 0);
    // The claims left stop at 0 even when the count is above the limit.
    setText("lblProgress", fmt::format("{}/{}", std::max<int64_t>(0, _limit - _claims), _limit));
    bool claim = false, enabled = false;
    if (needed > 0) {
        // A tier that needs several top-ups opens every claim left once they are made.
        claim = topUps >= needed;
        enabled = _claims < _limit;
    } else if (_claims >= _limit) {
        // With every claim used the button stays visible but disabled, and the top-up button stays
        // hidden.
        claim = true;
    } else if (topUps > _claims) {
        // Without a number each top-up of the amount opens one claim.
        claim = enabled = true;
    }
    show("btnDraw", claim);
    setEnabled("btnDraw", claim && enabled);
    show("btnRecharge", !claim);
}

void ActivityCell3::onClaim() {
    claim("takeTopupOnceAward", Json{{"actID", actID()}, {"topupID", JsonField::wholeOr(_row, "number_1", 0)}},
          [this](const Json&) {
              // The count must rise before showState(), which works out the progress and the
              // buttons from it.
              ++_claims;
              showState();
              dispatchEvent(Json{{"number", JsonField::wholeOr(_row, "Recharge_number", 0)}});
          });
}
