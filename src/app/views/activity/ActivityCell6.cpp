/*
 * Shows a task tier whose single button either leads to the task's screen or claims the reward.
 * The row's type picks a description and a target from a fixed table through `kindOf`, and
 * `reached` decides which of the two the button does. The cell keeps no claimed state of its own,
 * so a claim shows only once the `_claimed` callback has the row renewed.
 */
#include "app/views/activity/ActivityCell6.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "config/Texts.h"
#include "managers/SceneManager.h"
#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;

namespace {

// The position is the type less one, so entries must not be reordered or removed.
constexpr ActivityCell6::Kind kKinds[] = {
    {135005, 1200},  // arena battles
    {135001, 1600},  // pirate attacks
    {135002, 1600},  // pirate fleets
    {135006, 420},   // relic robbing
    {135007, 300},   // equipment
    {135008, 601},   // campaign levels
    {135009, 602},   // elite levels
    {135010, 1200},  // arena wins
    {135011, 601},   // campaign sweeps
};

}  // namespace

const ActivityCell6::Kind* ActivityCell6::kindOf(int64_t type) {
    // Type 3 gives `kKinds[2]`, text 135002 and system 1600; 0 and 10 give null.
    return type >= 1 && type <= static_cast<int64_t>(std::size(kKinds)) ? &kKinds[type - 1] : nullptr;
}

ActivityCell6::ActivityCell6(Json row, std::function<void()> claimed)
    : ActivityListCell(std::move(row)), _claimed(std::move(claimed)) {
    setName("ActivityCell6");
}

bool ActivityCell6::reached() const { return JsonField::wholeOr(_row, "accu", 0) >= JsonField::wholeOr(_row, "number", 0); }

void ActivityCell6::init() {
    const int64_t number = JsonField::wholeOr(_row, "number", 0);
    const int64_t awarded = JsonField::wholeOr(_row, "awardNum", 0);
    const Kind* kind = kindOf(JsonField::wholeOr(_row, "type", 0));
    setText("lblTitle", texts::get(kTextTitle));
    setText("lblDesc", kind ? texts::get(kind->text, number) : std::string());
    setText("lblProgress", fmt::format("{}/{}", std::min(JsonField::wholeOr(_row, "accu", 0), number), number));
    // The caption is fixed here, while `onAction` asks `reached` again; both read the same
    // unchanged row and so agree.
    tierButtons(kTextTaken, reached() ? kTextClaim : kTextGo, [this] { onAction(); });
    show("lblDraw", reached() && awarded > 0);
    show("btnDraw", awarded <= 0);
    show("btnRecharge", false);
    fillStrip();
}

void ActivityCell6::onAction() {
    if (!reached()) {
        const Kind* kind = kindOf(JsonField::wholeOr(_row, "type", 0));
        if (kind && g_sceneManager) g_sceneManager->changeViewBySysID(kind->system);
        return;
    }
    claim("takeJoinTimeAward", Json{{"actID", actID()}, {"joinID", JsonField::wholeOr(_row, "number_1", 0)}},
          [this](const Json&) {
              // `_claimed` comes last because it may rebuild the list that holds this cell;
              // nothing of the cell is used after it.
              dispatchEvent();
              if (_claimed) _claimed();
          },
          JsonField::wholeOr(_row, "rewardid1", 0));
}
