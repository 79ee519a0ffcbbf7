/*
 * Draws a top-up row that can be claimed once: init() picks the visible parts from canDraw and
 * isDraw, and onDrawClicked() sends the claim, whose answer in onDrawRsp() changes only the parts
 * that differ once taken.
 */
#include "app/views/activity/ActivityCell13.h"

#include <nlohmann/json.hpp>

#include "config/Texts.h"
#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;

ActivityCell13::ActivityCell13(Json row) : ActivityListCell(std::move(row)), _taken(JsonField::wholeOr(_row, "isDraw", 0) == 1) {
    setName("ActivityCell13");
}

void ActivityCell13::init() {
    const bool open = JsonField::wholeOr(_row, "canDraw", 0) == 1;
    show("lblDesc", false);
    show("lblTitle", false);
    tierButtons(kTextTaken, kTextClaim, [this] { onDrawClicked(); });
    setText("lblProgress", texts::get(kTextLeft, _taken ? 0 : 1));
    show("lblProgress", open);
    show("lblDraw", _taken);
    // The top-up button depends on canDraw alone, so a taken row of an open activity shows neither
    // button.
    show("btnRecharge", !open);
    show("btnDraw", open && !_taken);
    fillStrip();
}

void ActivityCell13::onDrawClicked() {
    claim(kClaim, Json{{"actID", actID()}, {"topupID", JsonField::wholeOr(_row, "number_1", 0)}},
          [this](const Json&) { onDrawRsp(); });
}

void ActivityCell13::onDrawRsp() {
    _taken = true;
    _row["isDraw"] = 1;
    show("lblDraw", true);
    show("btnDraw", false);
    setText("lblProgress", texts::get(kTextNoneLeft));
    dispatchEvent();
}
