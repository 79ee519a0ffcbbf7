/*
 * Shows a countdown to the end of the day beside a button that claims a gift. The constructor
 * finds the gift's activity and fills the layout; onEnter starts the one-second timer and onExit
 * stops it and reports the advert as seen. The button's path runs from onGetRewd through a server
 * request to onTakeTopupAward, which announces the activity's change as an event. _actID ties
 * these steps together, and 0 means there is no gift to claim.
 */
#include "app/tips/localAds/LocalAdTips1.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <string>

#include "config/Texts.h"
#include "engine/Context.h"
#include "launcher/LauncherConfig.h"
#include "managers/ActivityManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/LocalTime.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"

using platform::Json;
using platform::JsonField;

namespace {

// The first entry of a type in the hub's list; 0 without one.
int64_t firstOfType(int64_t tp) {
    if (!g_activityManager) return 0;
    const Json list = g_activityManager->getActivityConfig();
    if (list.is_array())
        for (const Json& entry : list)
            if (JsonField::wholeOr(entry, "tp", 0) == tp) return JsonField::wholeOr(entry, "activity", 0);
    return 0;
}

}  // namespace

void LocalAdTips1::installOpener() {
    TipManager::setOpener(NAME, [](const TipManager::TipArgs&) { return std::make_shared<LocalAdTips1>(); });
}

LocalAdTips1::LocalAdTips1() {
    setName(NAME);
    // Set before the layout is loaded, so actID() answers even if loading fails.
    _actID = firstOfType(kType);
    if (!loadContent(kLayout)) return;
    // With a height of 80 the image's y drops by 40 and the close button's rises by 80; at 0 both
    // stay as laid out.
    const float extra = static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT);
    if (auto image = part("Image_1")) image->setPositionY(image->getPositionY() - extra / 2);
    if (auto close = part("Button_2")) close->setPositionY(close->getPositionY() + extra);
    setText("Button_1", texts::get(kTextGet));
    setText("lblTitle", texts::get(kTextTitle));
    setText("lblDesc", texts::get(kTextDesc));
    setText("lblLeft", texts::get(kTextLeft));
    onClick("Button_1", [this] { onGetRewd(); });
    onClick("Button_2", [this] { hide(); });
    // Fills the countdown at once; otherwise the layout's own digits would show until the first
    // tick.
    onTimer();
}

LocalAdTips1::~LocalAdTips1() = default;

void LocalAdTips1::onEnter() {
    TipBase::onEnter();
    _timer = platform::Director::getInstance().getScheduler().schedule(whileAlive([this](float) { onTimer(); }), 1);
}

void LocalAdTips1::onExit() {
    // Replacing the registration ends the timer before the base class leaves the stage; onEnter
    // makes a new one.
    _timer = platform::Registration();
    // Sent without a callback: the dialog is going, and the store notes the reply itself.
    if (g_svrManager) g_svrManager->s_httpRequest("clickAd");
    TipBase::onExit();
}

void LocalAdTips1::onTimer() {
    const platform::LocalDate at = platform::LocalTime::fromEpoch(g_svrManager ? g_svrManager->getNowServerTime() : 0);
    // Runs from 86400 at midnight down to 1. At 21:58:30 the day has used 79110 s, so 7290 s are
    // left, shown as 02, 01 and 30.
    const int64_t left = 86400 - (at.hour * 3600 + at.minute * 60 + at.second);
    setText("Text_1", fmt::format("{:02}", left / 3600));
    setText("Text_2", fmt::format("{:02}", left % 3600 / 60));
    setText("Text_3", fmt::format("{:02}", left % 60));
}

void LocalAdTips1::onGetRewd() {
    if (_actID == 0) {
        hide();
        return;
    }
    const Json* progress =
        g_activityManager ? JsonField::find(g_activityManager->getActivityDB(), std::to_string(_actID)) : nullptr;
    // Without a progress record nothing is sent and the dialog stays open.
    if (!progress || !progress->is_object()) return;
    const int64_t day = JsonField::wholeOr(*progress, "day", 0);
    if (day == 1) {
        hide();
        return;
    }
    const Json* take = JsonField::find(*progress, "take");
    // The reward counts as taken when the record's take has an entry "2" whose s is 2; a missing
    // entry reads as 0, not taken.
    const bool dayTwoTaken = take && JsonField::wholeOr(JsonField::find(*take, "2"), "s", 0) == 2;
    if (dayTwoTaken || !g_svrManager) {
        hide();
        return;
    }
    g_svrManager->s_httpRequest(
        "takeRoleLevelLoginGift",
        whileAlive([this](const Json& reply, const std::string&) { onTakeTopupAward(reply); }),
        Json{{"actID", _actID}, {"day", (*progress)["day"]}});
}

// The reply's content is not read. Activity 12 sends the event "activity.12" with its ID as param,
// so listeners look up the new state themselves.
void LocalAdTips1::onTakeTopupAward(const Json&) {
    if (g_gameContext)
        g_gameContext->dispatchEvt(Json{{"name", "activity." + std::to_string(_actID)}, {"param", {{"activity", _actID}}}});
}
