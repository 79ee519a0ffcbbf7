/*
 * Runs a countdown over the register-day windows and lets the player claim one of several objects
 * once enough has been topped up. init reads the seconds left and starts the timer; onTimer counts
 * _cd down and hands over to onTimeout, which ends the page's activity or starts two chained
 * requests. The second reply picks the activity id, reads the new countdown, redraws and restarts
 * the timer. Drawing and claiming both work from _actID, so it has to be current before either.
 */
#include "app/views/activity/Activity108.h"

#include <fmt/format.h>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/utility/lazy.h"
#include "app/views/activity/ActivityListPage.h"
#include "app/views/activity/ActivityPageTable.h"
#include "app/views/activity/GiftPageParts.h"
#include "config/Texts.h"
#include "launcher/LauncherConfig.h"
#include "managers/ActivityManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/LocalTime.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Widget.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = ActivityPageTable::add<Activity108>(Activity108::kType);

}  // namespace

Activity108::Activity108(Json entry) : ActivityPage(std::move(entry)) {
    setName("Activity108");
    setContentSize(pageSize());
    // Kept apart from activityID() because onQueryDailyDB may move the page to another activity;
    // reads of rows and progress go through this copy.
    _actID = activityID();
}

Activity108::~Activity108() = default;

// Empty slots are skipped and the rest close up: with slots 1 and 3 filled, slot 3's object
// becomes the second choice. Positions in this list are therefore not slot numbers.
std::vector<Json> Activity108::choices(const Json& row) {
    std::vector<Json> list;
    for (int i = 1; i <= kIcons; ++i) {
        const int64_t id = JsonField::wholeOr(row, "rewardid" + std::to_string(i), 0);
        const double count = JsonField::numberOr(row, "reward_number" + std::to_string(i), 0);
        if (id > 0 && count > 0) list.push_back({{"objID", id}, {"objCount", count}});
    }
    return list;
}

void Activity108::init() {
    const float extra = static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT);
    ActivityListPage::addBackground(*this, extra);
    if (root()) root()->setPosition({0, extra / 2});
    setText("lbl4", texts::get(kTextLine4));
    setText("lbl3", texts::get(kTextLine3));
    setText("lbl2", texts::get(kTextLine2));
    setText("lbl1", texts::get(kTextLine1));
    setText("lblDraw", texts::get(kTextTaken));
    setText("btnDraw", texts::get(kTextDraw));
    setText("btnRecharge", texts::get(kTextRecharge));
    for (const char* name : {"btnDraw", "btnRecharge"})
        if (auto button = part<platform::ui::Widget>(name)) lazy::scaleBtn(button, 1.1f);
    onClick("btnDraw", [this] { onDrawClicked(); });
    onClick("btnRecharge", [this] { onRechargeClicked(); });
    GiftPageParts::addEffect(part("Panel_Effect"), kEffect);
    for (int i = 1; i <= kIcons; ++i) GiftPageParts::makeIcon(part(GiftPageParts::iconName(i)));
    // startTimer decides by _cd, so the countdown has to be read first.
    _cd = getCD();
    startTimer();
}

void Activity108::onExit() {
    stopTimer();
    Screen::onExit();
}

int64_t Activity108::registerDay() const {
    return g_activityManager ? JsonField::whole(g_activityManager->getRegisterDay()).value_or(0) : 0;
}

// Returns a copy, since the rows live only inside this call. A missing or malformed row becomes an
// empty object, so callers can look up fields without a null check.
Json Activity108::rewardRow() const {
    const Json rows = g_activityManager ? g_activityManager->getActivityCaseConfig(_actID) : Json();
    const Json* row = rows.is_object() ? JsonField::find(rows, "1") : nullptr;
    return row && row->is_object() ? *row : Json::object();
}

int64_t Activity108::getCD() const {
    const platform::LocalDate at = platform::LocalTime::fromEpoch(g_svrManager ? g_svrManager->getNowServerTime() : 0);
    // The time of day is passed as seconds since midnight: 13:05:09 gives 46800 + 300 + 9 = 47109.
    return ActivityManager::registerWindowLeft(registerDay(), at.hour * 3600 + at.minute * 60 + at.second);
}

// Reaching the sum exactly is enough: on register day 2, in the second window, an `accu` of 18
// qualifies. Window 0 is refused before any sum is looked up.
bool Activity108::canDrawReward() const {
    const int window = ActivityManager::registerWindow(registerDay());
    if (window == 0 || !g_activityManager) return false;
    const Json* progress = JsonField::find(g_activityManager->getActivityDB(), std::to_string(_actID));
    return JsonField::numberOr(progress, "accu", 0) >= ActivityManager::registerWindowSum(window);
}

void Activity108::updateView() {
    const Json row = rewardRow();
    const int window = ActivityManager::registerWindow(registerDay());
    if (auto picture = part<platform::ui::ImageView>("imgYuan")) {
        picture->setVisible(window != 0);
        // Windows count from 1 and the pictures from 0; the check for 0 keeps the index from
        // becoming -1.
        if (window != 0) picture->loadTexture(kWindowPictures[window - 1]);
    }
    const Json* progress =
        g_activityManager ? JsonField::find(g_activityManager->getActivityDB(), std::to_string(_actID)) : nullptr;
    const Json* awards = progress ? JsonField::find(*progress, "awardNum") : nullptr;
    // The presence of the key decides, whatever value is stored under it.
    const bool taken = awards && awards->is_object() && JsonField::find(*awards, JsonField::shownTextAt(row, "number_1"));
    const bool reachable = canDrawReward();
    show("btnRecharge", !reachable);
    show("btnDraw", reachable && !taken);
    show("lblDraw", taken);
    for (int i = 1; i <= kIcons; ++i)
        GiftPageParts::showIcon(part(GiftPageParts::iconName(i)), JsonField::wholeOr(row, "rewardid" + std::to_string(i), 0),
                                JsonField::numberOr(row, "reward_number" + std::to_string(i), 0));
    if (window == 0) endWindows();
    updateCD();
}

void Activity108::startTimer() {
    // Drops a running timer before the early return below, so a restart with nothing left to count
    // leaves none ticking.
    stopTimer();
    // Without a window there is nothing to count down to: a timer at 0 would end a window
    // every second and ask the world twice each time.
    if (_cd <= 0) {
        endWindows();
        return;
    }
    _timer = platform::Director::getInstance().getScheduler().schedule(whileAlive([this](float) { onTimer(); }), 1);
}

// Assigning an empty registration releases the held one, which ends the schedule; calling it with
// no timer running does no harm.
void Activity108::stopTimer() { _timer = platform::Registration(); }

// Zero stays on show for one tick before the timeout: from _cd = 2 the ticks show 1, then 0, and
// the third calls onTimeout. The timer is stopped first, so the requests go out once.
void Activity108::onTimer() {
    if (_cd > 0) {
        --_cd;
        updateCD();
        return;
    }
    stopTimer();
    onTimeout();
}

void Activity108::updateCD() {
    const int64_t left = std::max<int64_t>(_cd, 0);
    // Hours are not split into days, as a window can span several: 93784 seconds shows as
    // 26:03:04. The width of 2 only pads and never cuts.
    setText("lblHour", fmt::format("{:02}", left / 3600));
    setText("lblMinute", fmt::format("{:02}", left % 3600 / 60));
    setText("lblSecond", fmt::format("{:02}", left % 60));
}

// Nothing in this class enables the buttons again, so call this only when no further window is to
// be counted.
void Activity108::endWindows() {
    for (const char* name : {"btnDraw", "btnRecharge"})
        if (auto button = part<platform::ui::Widget>(name)) {
            button->setEnabled(false);
            button->setBright(false);
        }
}

void Activity108::onTimeout() {
    // Day 6 closes the last window, so there is no next one to ask for.
    if (registerDay() == 6) {
        endWindows();
        return;
    }
    if (!g_svrManager) return;
    g_svrManager->s_httpRequest("queryActivityConfig", whileAlive([this](const Json& reply, const std::string&) {
                                    onQueryActivityConfig(reply);
                                }));
}

// The daily data is requested only after the configuration has arrived, so onQueryDailyDB looks up
// the activity once both replies are in.
void Activity108::onQueryActivityConfig(const Json&) {
    if (!g_svrManager) return;
    g_svrManager->s_httpRequest("queryDailyDB", whileAlive([this](const Json& reply, const std::string&) {
                                    onQueryDailyDB(reply);
                                }));
}

void Activity108::onQueryDailyDB(const Json&) {
    // When no type-108 activity or no entry for it is found, the page keeps its present id.
    if (g_activityManager)
        if (const auto found = g_activityManager->getActivity108ActID())
            if (const auto entry = g_activityManager->getActivityConfigByID(JsonField::whole(*found).value_or(0)))
                _actID = JsonField::wholeOr(*entry, "activity", _actID);
    // The order matters: updateView draws from the new _actID and _cd, and startTimer reads _cd.
    // If the new day has no window, _cd is 0 and no timer starts.
    _cd = getCD();
    updateView();
    startTimer();
}

void Activity108::onDrawClicked() {
    const Json row = rewardRow();
    const std::vector<Json> list = choices(row);
    if (!g_tipManager || list.empty()) return;
    // The reply handler shares this snapshot of the list, so the picked position refers to the
    // objects that were offered even if the store's rows change while the choice is open.
    const auto offered = std::make_shared<const std::vector<Json>>(list);
    const Json topupID = row.contains("number_1") ? row["number_1"] : Json();
    TipManager::TipArgs args;
    args.data = std::make_shared<const Json>(Json{{"list", list}});
    args.reply = whileAlive([this, offered, topupID](const Json& picked) {
        // Picks count from 1; anything that is not a whole number becomes 0 and sends nothing. The
        // request carries the object's id, not its position: pick 2 with slots 1 and 3 filled
        // sends slot 3's id.
        const int64_t k = JsonField::whole(picked).value_or(0);
        if (k < 1 || k > static_cast<int64_t>(offered->size()) || !g_svrManager) return;
        g_svrManager->s_httpRequest(
            "takeTopupAccuAward",
            whileAlive([this](const Json& reply, const std::string&) { onTakeTopupAward(reply); }),
            Json{{"actID", _actID}, {"topupID", topupID}, {"choose", (*offered)[static_cast<size_t>(k - 1)]["objID"]}});
    });
    g_tipManager->showTipLayer(kChoiceTip, args);
}

void Activity108::onRechargeClicked() { ActivityPage::openCharge(); }

// Switches the controls directly instead of redrawing. btnRecharge needs no change, as updateView
// hides it whenever it shows btnDraw.
void Activity108::onTakeTopupAward(const Json&) {
    show("btnDraw", false);
    show("lblDraw", true);
    changed(_actID);
}
