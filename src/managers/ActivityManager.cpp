#include "managers/ActivityManager.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/ConfigLoader.h"
#include "config/ExtReward.h"
#include "managers/SystemFuncsManager.h"
#include "platform/core/Clock.h"
#include "platform/core/JsonField.h"
#include "platform/core/LocalTime.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

std::unique_ptr<ActivityManager> g_activityManager;

namespace {

constexpr int64_t kFirstRechargeTp = 105;
constexpr int64_t kFirstRechargeHead = 10207;
constexpr int64_t kLevelLoginTp = 107;
constexpr int64_t kRegisterDayTp = 108;
constexpr int64_t kCallRebateTp = 7;
constexpr int64_t kCallRebateRowType = 5;
constexpr double kRefreshSeconds = 7200;

// The blocks of the configuration whose texts arrive as config text ids.
constexpr const char* kConfigBlocks[] = {"activityControlConfig", "activityCaseConfig", "activityExtraConfig"};

int64_t teamLevel() { return g_selfModel ? g_selfModel->getLevel() : 0; }

// The hub's place of a type; a type without one sorts after every ranked type.
int64_t typeRank(int64_t tp) {
    static const std::pair<int64_t, int64_t> ranks[] = {
        {1, 10},    {2, 20},    {3, 30},    {4, 40},    {5, 50},    {6, 60},    {7, 70},    {11, 80},   {12, 90},
        {13, 91},   {14, 92},   {106, 100}, {104, 110}, {100, 120}, {102, 130}, {103, 140}, {105, 150}, {107, 151},
        {101, 160}, {8, 170},   {9, 180},   {10, 190},  {500, 200}, {501, 210}, {108, 220}};
    for (const auto& [type, rank] : ranks)
        if (type == tp) return rank;
    return INT64_MAX;
}

// An entry's place within its group: a time-type-5 entry goes ahead of the others except
// a check-in (`tp` 1) of another time type; then the type rank, then the serial number.
std::tuple<int, int64_t, double> hubOrder(const Json& entry) {
    const int64_t tp = JsonField::wholeOr(entry, "tp", -1);
    const bool early = JsonField::wholeOr(entry, "time_type", 0) == 5;
    const int lead = early ? 1 : (tp == 1 ? 0 : 2);
    return {lead, typeRank(tp), JsonField::numberOr(entry, "bianhao", 0)};
}

// A hub entry: style absent or 0.
bool isHubStyle(const Json& entry) {
    const Json* style = JsonField::find(entry, "activitystyle");
    return !style || style->is_null() || JsonField::number(*style) == 0.0;
}

void forEachEntry(const Json& map, const std::function<void(const Json&)>& visit) {
    if (!map.is_object() && !map.is_array()) return;
    for (const Json& entry : map)
        if (entry.is_object()) visit(entry);
}

// The unlock manager's questions, each read from the live store; one left behind by a
// store that has gone answers nothing, which the unlock manager reads as no.
void registerUnlockAnswers() {
    if (!g_systemModelManager) return;
    using Answer = std::function<Json(const ActivityManager&, const Json&)>;
    const std::pair<const char*, Answer> answers[] = {
        {"isActivityPrize", [](const ActivityManager& m, const Json&) -> Json { return m.isActivityPrize(); }},
        {"isActivity107Prize",
         [](const ActivityManager& m, const Json& id) -> Json {
             auto actID = JsonField::whole(id);
             return actID && m.isActivity107Prize(*actID);
         }},
        {"isActivity108Prize", [](const ActivityManager& m, const Json&) -> Json { return m.isActivity108Prize(); }},
        {"isDailySignOpen", [](const ActivityManager& m, const Json&) -> Json { return m.isDailySignOpen(); }},
        {"isActivity105PrizeDraw",
         [](const ActivityManager& m, const Json&) -> Json { return m.isActivity105PrizeDraw(); }},
        {"isActivity107Open", [](const ActivityManager& m, const Json&) -> Json { return m.isActivity107Open(); }},
        {"isActivity108Open", [](const ActivityManager& m, const Json&) -> Json { return m.isActivity108Open(); }},
        {"isActivity102FundRebatePrizeAllDraw",
         [](const ActivityManager& m, const Json&) -> Json { return m.isActivity102FundRebatePrizeAllDraw(); }},
        {"isActivityOpen",
         [](const ActivityManager& m, const Json& tp) -> Json {
             auto type = JsonField::whole(tp);
             return type && m.isActivityOpen(*type);
         }},
        {"isChargeRebateOpen", [](const ActivityManager& m, const Json&) -> Json { return m.isChargeRebateOpen(); }},
        {"isRichOpen", [](const ActivityManager& m, const Json&) -> Json { return m.isRichOpen(); }},
        {"getFestivalOpenFlag", [](const ActivityManager& m, const Json&) -> Json { return m.getFestivalOpenFlag(); }},
        {"isTopupRankOpen", [](const ActivityManager& m, const Json&) -> Json { return m.isTopupRankOpen(); }},
        {"isFightRankOpen", [](const ActivityManager& m, const Json&) -> Json { return m.isFightRankOpen(); }},
        {"isLevelRankOpen", [](const ActivityManager& m, const Json&) -> Json { return m.isLevelRankOpen(); }},
        {"isInTurntableTime", [](const ActivityManager& m, const Json&) -> Json { return m.isInTurntableTime(); }},
        {"isFestivalPrize", [](const ActivityManager& m, const Json&) -> Json { return m.isFestivalPrize(); }},
        {"isSevenDayPrize", [](const ActivityManager& m, const Json&) -> Json { return m.isSevenDayPrize(); }},
        {"isHalfMonthPrize", [](const ActivityManager& m, const Json&) -> Json { return m.isHalfMonthPrize(); }},
        {"isDailyTaskPrize", [](const ActivityManager& m, const Json&) -> Json { return m.isDailyTaskPrize(); }},
        {"getSevenActivityDay", [](const ActivityManager& m, const Json&) -> Json { return m.getSevenActivityDay(); }},
        {"getHalfMonthActivityDay",
         [](const ActivityManager& m, const Json&) -> Json { return m.getHalfMonthActivityDay(); }},
        {"sevenData8", [](const ActivityManager& m, const Json&) -> Json { return m.getValue("sevenData8"); }},
    };
    for (const auto& [name, answer] : answers) {
        g_systemModelManager->setFeatureQuery(std::string("activityManager.") + name,
                                              [answer](const Json& arg) -> Json {
                                                  return g_activityManager ? answer(*g_activityManager, arg)
                                                                           : Json();
                                              });
    }
}

}  // namespace

ActivityManager::ActivityManager() : _secondSort(std::make_unique<Json>()) {
    setValue("epicSuitAd", 0);
    setValue("superGiftLogin", 0);
    registerUnlockAnswers();
}
ActivityManager::~ActivityManager() = default;

// ---- intake ----

void ActivityManager::setData(const Json& block) {
    if (!block.is_object()) {
        BaseManager::setData(block);  // logs what it cannot take
        return;
    }
    for (const auto& [key, value] : block.items()) {
        const bool config = std::find_if(std::begin(kConfigBlocks), std::end(kConfigBlocks),
                                         [&](const char* name) { return key == name; }) != std::end(kConfigBlocks);
        if (key == "activityControlConfig") {
            Json control = value;
            ConfigLoader::ChangeTextID(control);
            Json hub = Json::object(), festival = Json::object(), rich = Json::object(), rank = Json::object();
            Json firstGift;
            auto sort = [&](const std::string& name, Json& entry) {
                if (!entry.is_object()) return;
                const int64_t tp = JsonField::wholeOr(entry, "tp", -1);
                if (tp == kFirstRechargeTp && firstGift.is_null() && entry.contains("activity"))
                    firstGift = entry["activity"];
                const int64_t style = isHubStyle(entry) ? 0 : JsonField::wholeOr(entry, "activitystyle", -1);
                Json& map = (tp >= 200 && tp <= 202) ? rank : style == 1 ? festival : style == 2 ? rich : hub;
                map[name] = std::move(entry);
            };
            if (control.is_object()) {
                for (auto& [name, entry] : control.items()) sort(name, entry);
            } else if (control.is_array()) {
                for (size_t i = 0; i < control.size(); ++i) sort(std::to_string(i + 1), control[i]);
            }
            setValue("activityControlConfig", hub);
            setValue("festvalControlConfig", festival);
            setValue("richControlConfig", rich);
            setValue("rankControlConfig", rank);
            setValue("firstGiftConfig", firstGift);
        } else if (key == "superGiftLogin") {
            // The server's first value is shown once; any later block turns it off for the run.
            const Json& held = getValue("superGiftLogin");
            setValue(key, held.is_number() && held == 0 ? value : Json(false));
        } else if (config) {
            Json resolved = value;
            ConfigLoader::ChangeTextID(resolved);
            setValue(key, resolved);
        } else {
            setValue(key, value);
        }
    }
}

// ---- the hub list ----

void ActivityManager::forEachHubEntry(const std::function<void(const Json& entry)>& visit) const {
    *_secondSort = Json();
    const double level = static_cast<double>(teamLevel());
    forEachEntry(getValue("activityControlConfig"), [&](const Json& entry) {
        if (!isHubStyle(entry) || JsonField::numberOr(entry, "needLevel", 0) > level) return;
        if (JsonField::wholeOr(entry, "tp", -1) == kLevelLoginTp && _secondSort->is_null()) *_secondSort = entry;
        visit(entry);
    });
}

Json ActivityManager::getActivityConfig() const {
    Json head, second;
    std::vector<Json> claimable, rest;
    forEachHubEntry([&](const Json& entry) {
        const int64_t tp = JsonField::wholeOr(entry, "tp", -1);
        const std::optional<int64_t> activity = JsonField::wholeAt(entry, "activity");
        if (tp == kFirstRechargeTp && activity == kFirstRechargeHead && head.is_null()) {
            head = entry;
        } else if (tp == kLevelLoginTp && second.is_null()) {
            second = entry;
        } else if (activity && isActivityPrizeByActID(tp, *activity)) {
            claimable.push_back(entry);
        } else {
            rest.push_back(entry);
        }
    });
    auto inOrder = [](std::vector<Json>& group) {
        std::stable_sort(group.begin(), group.end(),
                         [](const Json& a, const Json& b) { return hubOrder(a) < hubOrder(b); });
    };
    inOrder(claimable);
    inOrder(rest);
    Json list = Json::array();
    if (!head.is_null()) list.push_back(std::move(head));
    if (!second.is_null()) list.push_back(std::move(second));
    for (auto* group : {&claimable, &rest})
        for (Json& entry : *group) list.push_back(std::move(entry));
    return list;
}

bool ActivityManager::isActivity107Open() const { return !_secondSort->is_null(); }
bool ActivityManager::isActivity108Open() const { return getActivity108ActID().has_value(); }

std::optional<Json> ActivityManager::getActivityActID(int64_t tp) const {
    std::optional<Json> found;
    forEachEntry(getValue("activityControlConfig"), [&](const Json& entry) {
        if (!found && JsonField::wholeOr(entry, "tp", -1) == tp && entry.contains("activity"))
            found = entry["activity"];
    });
    return found;
}

std::optional<Json> ActivityManager::getActivity108ActID() const { return getActivityActID(kRegisterDayTp); }

void ActivityManager::setActivityActID(const Json& actID) { setValue("_actID", actID); }

Json ActivityManager::getRichControlConfig() const {
    Json entries = Json::array();
    forEachEntry(getValue("richControlConfig"), [&](const Json& entry) { entries.push_back(entry); });
    return entries;
}

Json ActivityManager::getActivityCaseConfig(int64_t actID) const { return caseRows(actID); }

// The red points walk the rows where they are kept, without a copy.
const Json& ActivityManager::caseRows(int64_t actID) const {
    static const Json none;
    const Json* rows = JsonField::find(getValue("activityCaseConfig"), std::to_string(actID));
    return rows ? *rows : none;
}

double ActivityManager::getCallRebate() const {
    double multiple = 1;
    for (const Json& entry : getActivityConfig()) {
        if (JsonField::wholeOr(entry, "tp", -1) != kCallRebateTp) continue;
        const std::optional<int64_t> activity = JsonField::wholeAt(entry, "activity");
        if (!activity) continue;
        const Json& rows = caseRows(*activity);
        if (!rows.is_object() && !rows.is_array()) continue;
        for (const Json& row : rows)
            if (JsonField::wholeOr(row, "type", -1) == kCallRebateRowType)
                multiple = JsonField::numberOr(row, "multiple", multiple);
    }
    return multiple;
}

std::optional<Json> ActivityManager::getActivityConfigByID(int64_t actID) const {
    std::optional<Json> found;
    forEachEntry(getValue("activityControlConfig"), [&](const Json& entry) {
        if (!found && JsonField::wholeAt(entry, "activity") == actID) found = entry;
    });
    return found;
}

// ---- the stored blocks ----

Json ActivityManager::getFundDB() const {
    const Json& daily = getDailyDB();
    Json fund = Json::object();
    for (const char* key : {"fund", "fundRebate", "fundAward"})
        if (const Json* value = JsonField::find(daily, key)) fund[key] = *value;
    fund["fundNum"] = getValue("fundNum");
    return fund;
}

int64_t ActivityManager::getLeftNumByActIDAndTopupID(int64_t actID, int64_t topupID) const {
    const Json cases = getActivityCaseConfig(actID);
    const Json* row = JsonField::find(cases, std::to_string(topupID));
    if (!row) return 0;
    int64_t slots = 0;
    for (int n = 1; n <= 30; ++n) {
        const Json* ids = JsonField::find(*row, "rewardid" + std::to_string(n));
        if (!ids) continue;
        const Json list = ids->is_array() ? *ids : Json::array({*ids});
        if (std::any_of(list.begin(), list.end(), [](const Json& id) { return JsonField::whole(id).value_or(0) != 0; }))
            ++slots;
    }
    return slots;
}

bool ActivityManager::needRefreshQueryActivityConfig() const {
    const double now = platform::SystemClock::current().epochSeconds();
    const auto seconds = [](double t) { return static_cast<int64_t>(std::floor(t)); };
    if (platform::LocalTime::civilDaysBetween(seconds(_configTimestamp), seconds(now)) != 0) return true;
    return now - _configTimestamp > kRefreshSeconds;
}

int64_t ActivityManager::activityTime(const Json& value) {
    // A number is read as its digits; the one text reader decides what counts as a time.
    if (value.is_number())
        if (auto digits = JsonField::whole(value)) return ExtReward::parseTime(Json(std::to_string(*digits)));
    return ExtReward::parseTime(value);
}
