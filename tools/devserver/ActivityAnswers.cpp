#include "devserver/ActivityAnswers.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "devserver/ActModules.h"
#include "devserver/ActParams.h"
#include "devserver/RoleActs.h"
#include "devserver/RoleLedger.h"
#include "devserver/WorldFolder.h"
#include "platform/core/JsonField.h"

namespace devserver {

namespace {

using platform::Json;
using platform::JsonField;

constexpr int64_t kGold = 43001;
constexpr int64_t kDiamond = 43501;
constexpr int64_t kSecondsADay = 86400;

// The day of the year and the hour of `now` on the world's own clock, as the client's
// red points read it.
std::tm localOf(int64_t now) {
    const std::time_t t = static_cast<std::time_t>(now);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

bool sameDay(int64_t a, int64_t b) {
    if (a <= 0 || b <= 0) return false;
    const std::tm x = localOf(a), y = localOf(b);
    return x.tm_year == y.tm_year && x.tm_yday == y.tm_yday;
}

double hourOf(int64_t now) {
    const std::tm tm = localOf(now);
    return tm.tm_hour + tm.tm_min / 60.0 + tm.tm_sec / 3600.0;
}

Json& objectIn(Json& parent, const char* name) {
    if (!parent[name].is_object()) parent[name] = Json::object();
    return parent[name];
}

Json& listIn(Json& parent, const char* name) {
    if (!parent[name].is_array()) parent[name] = Json::array();
    return parent[name];
}

bool listHas(const Json& list, int64_t value) {
    return list.is_array() &&
           std::any_of(list.begin(), list.end(), [&](const Json& v) { return JsonField::whole(v) == value; });
}

int64_t vipOf(const Json& state) { return JsonField::wholeOr(JsonField::find(state, "vipDB"), "vipLevel", 0); }
int64_t levelOf(const Json& state) { return JsonField::wholeOr(JsonField::find(state, "roleDB"), "level", 0); }

// The drops of a row's id and count lists.
Json dropsOf(const Json& row, const char* ids, const char* counts) {
    Json drops = Json::array();
    const Json* idList = JsonField::find(row, ids);
    const Json* countList = JsonField::find(row, counts);
    if (!idList || !countList || !idList->is_array() || !countList->is_array()) return drops;
    for (size_t i = 0; i < idList->size() && i < countList->size(); ++i) {
        const int64_t id = JsonField::whole((*idList)[i]).value_or(0);
        const int64_t count = JsonField::whole((*countList)[i]).value_or(0);
        if (id > 0 && count > 0) drops.push_back({{"objectID", id}, {"objectCount", count}, {"dropType", 0}});
    }
    return drops;
}

// The drops of slot `n` of a configuration reward row: rewardidN / reward_numberN, one id
// and count or a list of each (a group of alternatives).
Json groupDrops(const Json& row, int64_t n) {
    const Json* ids = JsonField::find(row, "rewardid" + std::to_string(n));
    const Json* counts = JsonField::find(row, "reward_number" + std::to_string(n));
    if (!ids || !counts) return Json::array();
    return dropsOf(Json{{"i", ids->is_array() ? *ids : Json::array({*ids})},
                        {"c", counts->is_array() ? *counts : Json::array({*counts})}},
                   "i", "c");
}

// The drops of every slot of a configuration reward row.
Json slotDrops(const Json& row) {
    Json drops = Json::array();
    for (int n = 1; n <= 30; ++n)
        for (Json& drop : groupDrops(row, n)) drops.push_back(std::move(drop));
    return drops;
}

void readRows(const std::string& path, const char* key, std::map<int64_t, Json>& rows) {
    for (const Json& row : WorldFolder::readTable(path))
        if (auto id = JsonField::wholeAt(row, key)) rows[*id] = row;
}

// The reward rows the configuration holds for the request's `actID`; null without any.
const Json* rowsOf(const Json& config, const Json& params) {
    const auto actID = JsonField::wholeAt(params, "actID");
    const Json* cases = JsonField::find(config, "activityCaseConfig");
    const Json* rows = actID && cases ? JsonField::find(*cases, std::to_string(*actID)) : nullptr;
    return rows && rows->is_object() ? rows : nullptr;
}

// The first row whose `field` is `value` (and whose Display is `display`, when given).
const Json* rowWith(const Json& rows, const char* field, int64_t value, std::optional<int64_t> display = std::nullopt) {
    for (auto it = rows.begin(); it != rows.end(); ++it)
        if (JsonField::wholeOr(it.value(), field, -1) == value &&
            (!display || JsonField::wholeOr(it.value(), "Display", 0) == *display))
            return &it.value();
    return nullptr;
}

// The reward row of the request's activity whose `field` is the request's `param`; null
// without one.
const Json* rowFor(const Json& config, const Json& params, const char* param, const char* field) {
    const Json* rows = rowsOf(config, params);
    const auto id = JsonField::wholeAt(params, param);
    return rows && id ? rowWith(*rows, field, *id) : nullptr;
}

// A code a player types: 4 to 16 letters and digits.
bool wellFormedCode(const std::optional<std::string>& code) {
    return code && code->size() >= 4 && code->size() <= 16 &&
           std::all_of(code->begin(), code->end(), [](unsigned char c) { return std::isalnum(c) != 0; });
}

// The control entry of the request's activity (the entry whose `activity` is its `actID`);
// null when unlisted.
const Json* controlOf(const Json& config, const Json& params) {
    const auto actID = JsonField::wholeAt(params, "actID");
    const Json* control = JsonField::find(config, "activityControlConfig");
    if (!actID || !control || !control->is_object()) return nullptr;
    for (auto it = control->begin(); it != control->end(); ++it)
        if (JsonField::wholeOr(it.value(), "activity", -1) == *actID) return &it.value();
    return nullptr;
}

// The type (`tp`) of the request's activity; 0 when unlisted.
int64_t typeOf(const Json& config, const Json& params) {
    const Json* entry = controlOf(config, params);
    return entry ? JsonField::wholeOr(*entry, "tp", 0) : 0;
}

bool choiceRow(const Json& row) { return JsonField::wholeOr(row, "optional", 0) == 1; }

// Why a claim of `row` cannot be paid as asked: a choice row (`optional` 1) claimed without
// `choose`, or with a `choose` that is none of its slots; null when it can. A fixed row
// pays every slot whatever `choose` says (the join rows name their first slot there).
const char* choiceFault(const Json& row, const Json& params, const Json& drops) {
    if (!choiceRow(row)) return nullptr;
    const auto chosen = JsonField::wholeAt(params, "choose");
    if (!chosen) return "activity_join_choose";
    const bool offered = std::any_of(drops.begin(), drops.end(), [&](const Json& d) { return JsonField::whole(d["objectID"]) == *chosen; });
    return offered ? nullptr : "common_game_praram";
}

// What a claim pays: every slot of a fixed row, of a choice row only the chosen slot.
Json claimDrops(const Json& row, const Json& drops, const Json& params) {
    if (!choiceRow(row)) return drops;
    const auto chosen = JsonField::wholeAt(params, "choose");
    for (const Json& drop : drops)
        if (chosen && JsonField::whole(drop["objectID"]) == *chosen) return Json::array({drop});
    return Json::array();
}

// The seconds of a 14-character activity time (yyyymmddhhmmss, the world's local clock); 0
// when it is not one.
int64_t timeOf(const std::string& text) {
    if (text.size() != 14 || !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; }))
        return 0;
    std::tm tm{};
    tm.tm_year = std::stoi(text.substr(0, 4)) - 1900;
    tm.tm_mon = std::stoi(text.substr(4, 2)) - 1;
    tm.tm_mday = std::stoi(text.substr(6, 2));
    tm.tm_hour = std::stoi(text.substr(8, 2));
    tm.tm_min = std::stoi(text.substr(10, 2));
    tm.tm_sec = std::stoi(text.substr(12, 2));
    tm.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&tm));
}

// A claim of a slot row (`number_1` the request's `param`) of an activity of one of `types`
// (none: any): the row, its id, what it pays and, when the request names no such row, why;
// `choice` says why its choice cannot be paid, which the act answers once the row's own
// state allows the claim.
struct SlotClaim {
    const Json* row = nullptr;
    int64_t id = 0;
    Json drops;
    const char* fault = "common_game_praram";
    const char* choice = nullptr;
};

SlotClaim slotClaim(const Json& config, const Json& params, const char* param, std::initializer_list<int64_t> types = {},
                    const char* field = "number_1") {
    SlotClaim claim;
    claim.row = rowFor(config, params, param, field);
    const int64_t type = typeOf(config, params);
    if (!claim.row || (types.size() > 0 && std::find(types.begin(), types.end(), type) == types.end())) return claim;
    claim.id = JsonField::wholeOr(params, param, 0);
    const Json slots = slotDrops(*claim.row);
    claim.fault = nullptr;
    claim.choice = choiceFault(*claim.row, params, slots);
    claim.drops = claimDrops(*claim.row, slots, params);
    return claim;
}

// A day the world marked claimable ({s 1}) becomes taken ({s 2}); other states refuse.
const char* takeMarkedDay(Json& days, const std::string& day) {
    const int64_t mark = JsonField::wholeOr(JsonField::find(days, day), "s", 0);
    if (mark == 2) return "activity_award_dup";
    if (mark != 1) return "activity_award_not_reached";
    days[day] = {{"s", 2}};
    return nullptr;
}

Reply paid(Json& state, Json data, const char* dropsField = "dropData") {
    RoleLedger::creditDrops(state, data[dropsField]);
    return Reply::success(data);
}

// A total top-up tier of the activity the request names, in the role's blocks `db`:
// refused once taken or while the total is below the tier's `Recharge_number`, else
// marked taken and paid `drops`.
Reply payTopupTier(Json& state, Json& db, const Json& params, const Json& row, int64_t tier, Json drops,
                   const char* choice = nullptr) {
    Json& progress = objectIn(db["activityDB"], JsonField::shownTextAt(params, "actID").c_str());
    Json& taken = objectIn(progress, "awardNum");
    if (taken.contains(std::to_string(tier))) return Reply::error("activity_award_dup");
    if (JsonField::wholeOr(progress, "accu", 0) < JsonField::wholeOr(row, "Recharge_number", 0))
        return Reply::error("activity_award_not_reached");
    if (choice) return Reply::error(choice);
    taken[std::to_string(tier)] = 1;
    return paid(state, {{"activityDB", db["activityDB"]}, {"dropData", std::move(drops)}});
}

}  // namespace

ActivityAnswers::ActivityAnswers(const std::string& configFolder) {
    readRows(configFolder + "activityDailyVip.json", "vip", _vipGifts);
    readRows(configFolder + "activityDailyFundRebate.json", "ID", _fundRebates);
    readRows(configFolder + "activityDailyFundAll.json", "ID", _fundAwards);
    readRows(configFolder + "activityDailyTopup.json", "ID", _topupSteps);
    readRows(configFolder + "topup.json", "id", _offers);
    for (const Json& row : WorldFolder::readTable(configFolder + "Vip.json"))
        _paidDigs[JsonField::wholeOr(row, "lv", 0)] = JsonField::wholeOr(row, "moneyTreeBuyTimes", 0);
    for (const Json& row : WorldFolder::readTable(configFolder + "costCount.json"))
        if (JsonField::wholeOr(row, "costType", 0) == kDigCostType)
            _digPrices[JsonField::wholeOr(row, "count", 0)] = JsonField::wholeOr(row, "cost", 0);
    for (const Json& row : WorldFolder::readTable(configFolder + "Control.json")) {
        const std::string name = JsonField::textOr(row, "name", "");
        const std::string value = JsonField::textOr(row, "value", "");
        if (name == "activity_hp_time") {
            size_t from = 0;
            _treeOpen = true;
            for (double& slot : _treeSlots) {
                const size_t end = std::min(value.find(';', from), value.size());
                const auto hour = from <= value.size() ? JsonField::numberFromText(value.substr(from, end - from))
                                                       : std::nullopt;
                _treeOpen = _treeOpen && hour.has_value();
                slot = hour.value_or(0);
                from = end + 1;
            }
        } else if (name == "new_service_fund_cost") {
            _fundPrice = JsonField::wholeFromText(value).value_or(0);
        } else if (name == "new_service_fund_need_vip") {
            _fundVip = JsonField::wholeFromText(value).value_or(0);
        } else if (name == "spread_web_reward_id") {
            _webReward = JsonField::wholeFromText(value).value_or(0);
        }
    }
}

void ActivityAnswers::registerActs(ActTable& table) const {
    table.add("Daily.queryDailyDB", [this](ActCall& c) { return queryDailyDB(c); });
    table.add("Activity.queryActivityConfig",
              [](ActCall& c) { return queryActivityConfig(c.canned, &record(c.state, c.context.now)); });
    table.add("Activity.takeVipDailyAward", [this](ActCall& c) { return takeVipDailyAward(c.state, c.context.now); });
    table.add("Activity.buyVipWeeklyAward",
              [this](ActCall& c) { return buyVipWeeklyAward(c.state, ActParams::of(c.params), c.context.now); });
    // The claims of configuration rows, read from the world's configuration reply.
    using RowClaim = Reply (ActivityAnswers::*)(Json&, const Json&, const Json&, int64_t) const;
    for (const auto& [name, claim] : std::initializer_list<std::pair<const char*, RowClaim>>{
             {"Activity.checkNormal", &ActivityAnswers::checkNormal},
             {"Activity.checkVip", &ActivityAnswers::checkVip},
             {"Activity.takeLoginGift", &ActivityAnswers::takeLoginGift},
             {"Mall.exchangeObject", &ActivityAnswers::exchangeObject},
             {"Activity.takeTopupAccuAward", &ActivityAnswers::takeTopupAccuAward},
             {"Activity.takeTopupOnceAward", &ActivityAnswers::takeTopupOnceAward},
             {"Activity.takeJoinTimeAward", &ActivityAnswers::takeJoinTimeAward},
             {"Activity.takeUserTimeAward", &ActivityAnswers::takeUserTimeAward},
             {"Activity.takeTopupAccuAwardMultiple", &ActivityAnswers::takeTopupAccuAwardMultiple},
             {"Activity.takeTopupOnceGreaterAndTimeAward", &ActivityAnswers::takeTopupOnceGreaterAndTimeAward},
             {"Activity.takeRoleLevelLoginGift", &ActivityAnswers::takeRoleLevelLoginGift},
             {"Activity.takeMonthFundAward", &ActivityAnswers::takeMonthFundAward},
             {"Activity.takePromotionGift", &ActivityAnswers::takePromotionGift},
             {"Item.newPackage", &ActivityAnswers::bindPromoterCode},
             {"Activity.takePromotionCodeGift", &ActivityAnswers::takePromotionCodeGift}})
        table.add(name, [this, claim = claim](ActCall& c) {
            const Json config = c.cannedOf("Activity", "queryActivityConfig");
            return (this->*claim)(c.state, ActParams::of(c.params), config.value("data", Json::object()), c.context.now);
        });
    table.add("Activity.takeIOSFiveStart", [this](ActCall& c) {
        const Json config = c.cannedOf("Activity", "queryActivityConfig");
        return takeIOSFiveStart(c.state, ActParams::of(c.params), c.context.now, config.value("data", Json::object()));
    });
    table.add("Activity.takeWebGiftCode", [this](ActCall& c) {
        const Json config = c.cannedOf("Activity", "queryActivityConfig");
        return takeWebGiftCode(c.state, ActParams::of(c.params), c.context.now, config.value("data", Json::object()));
    });
    table.add("Activity.takeMonthCardAward", [this](ActCall& c) {
        const Json config = c.cannedOf("Activity", "queryActivityConfig");
        return takeMonthCardAward(c.state, ActParams::of(c.params), config.value("data", Json::object()), c.context.now);
    });
    table.add("Activity.digGoldMine", [this](ActCall& c) { return digGoldMine(c.state, c.context.now); });
    table.add("Activity.takeGoldMineBox", [this](ActCall& c) { return takeGoldMineBox(c.state, c.context.now); });
    table.add("Activity.takeHP", [this](ActCall& c) { return takeHP(c.state, c.context.now); });
    table.add("Activity.buyFund", [this](ActCall& c) { return buyFund(c.state, c.context.now); });
    table.add("Activity.takeFundRebate",
              [this](ActCall& c) { return takeFundRebate(c.state, ActParams::of(c.params), c.context.now); });
    table.add("Activity.takeFundAward",
              [this](ActCall& c) { return takeFundAward(c.state, ActParams::of(c.params), c.context.now); });
    table.add("Activity.takeChargeRebateAward",
              [this](ActCall& c) { return takeChargeRebateAward(c.state, c.context.now); });
    table.add("Activity.takeTopupAward",
              [this](ActCall& c) { return takeTopupAward(c.state, ActParams::of(c.params), c.context.now); });
    table.add("Activity.useGiftCode",
              [this](ActCall& c) { return useGiftCode(c.state, ActParams::of(c.params), c.context.now); });
    table.add("Player.clickAd", [](ActCall&) { return Reply::success(Json::object()); });
}

namespace {

// The local calendar day of `t`, counted from any fixed day: two moments of one local date
// give one number.
int64_t localDayNumber(int64_t t) {
    std::tm day = localOf(t);
    day.tm_hour = 12;  // noon: a daylight-saving change cannot move it to another date
    day.tm_min = day.tm_sec = 0;
    day.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&day)) / kSecondsADay;
}

// The window of the first six register days (day 1, days 2 and 3, days 4 to 6) and the
// top-up it asks; 0 outside them.
int registerWindow(int64_t registerDay) {
    if (registerDay == 1) return 1;
    if (registerDay == 2 || registerDay == 3) return 2;
    if (registerDay >= 4 && registerDay <= 6) return 3;
    return 0;
}

constexpr double kRegisterWindowSums[] = {12, 18, 24};

// The level login gift counts its days from the role's registration up to its third: the
// day's reward (days 2 and 3) becomes claimable when that day comes.
void markLevelLoginDay(Json& progress, int64_t registerDay) {
    const int64_t day = std::clamp<int64_t>(registerDay, 1, 3);
    progress["day"] = day;
    Json& take = objectIn(progress, "take");
    if (day >= 2 && !take.contains(std::to_string(day))) take[std::to_string(day)] = {{"s", 1}};
}

// Each window of the register-day reward offers its reward anew: what was taken in an
// earlier window does not count in this one. The accumulated top-up runs on.
void settleRegisterWindow(Json& progress, int64_t registerDay) {
    const int window = registerWindow(registerDay);
    if (JsonField::wholeOr(progress, "window", -1) == window) return;
    progress["window"] = window;
    progress["awardNum"] = Json::object();
    if (!progress.contains("accu")) progress["accu"] = 0;
}

// The first-recharge entry (type 105) names the role's current step: the first of the
// three not taken, the last once all are. The client takes its step from the entry of
// every configuration it is given.
void nameFirstRechargeStep(Json& data, const Json& topup) {
    Json* entries = data.contains("activityControlConfig") ? &data["activityControlConfig"] : nullptr;
    if (!entries || !entries->is_object()) return;
    int64_t step = 10209;
    for (int64_t id = 10207; id < 10209; ++id)
        if (JsonField::wholeOr(JsonField::find(topup, std::to_string(id)), "s", 0) != 2) {
            step = id;
            break;
        }
    for (auto& [slot, entry] : entries->items())
        if (JsonField::wholeOr(entry, "tp", 0) == 105) entry["activity"] = step;
}

// The progress the daily data show of the level login gifts (type 107) and the
// register-day rewards (type 108) of the configuration.
void settleNewPlayerGifts(const Json& data, Json& blocks) {
    const Json* entries = JsonField::find(data, "activityControlConfig");
    if (!entries || !entries->is_object()) return;
    const int64_t registerDay = JsonField::wholeOr(blocks, "registerDay", 1);
    for (const auto& [slot, entry] : entries->items()) {
        const int64_t tp = JsonField::wholeOr(entry, "tp", 0);
        if (tp != 107 && tp != 108) continue;
        Json& progress = objectIn(blocks["activityDB"], JsonField::shownTextAt(entry, "activity").c_str());
        if (tp == 107) markLevelLoginDay(progress, registerDay);
        else settleRegisterWindow(progress, registerDay);
    }
}

}  // namespace

Json& ActivityAnswers::record(Json& state, int64_t now) {
    Json& db = objectIn(objectIn(state, RoleActs::EXTENDED_BLOCK), "dailyDB");
    objectIn(db, "activityDB");
    Json& vip = objectIn(db, "actVipDB");
    if (!vip.contains("vipDaily")) vip["vipDaily"] = -1;
    listIn(vip, "vipWeekly");
    Json& mine = objectIn(db, "goldMineDB");
    for (const char* field : {"digNum", "digTime", "digRound", "digAccu"})
        if (!mine.contains(field)) mine[field] = 0;
    Json& daily = objectIn(db, "dailyDB");
    if (!daily.contains("fund")) daily["fund"] = 0;
    if (!daily.contains("hpTime")) daily["hpTime"] = 0;
    listIn(daily, "fundRebate");
    listIn(daily, "fundAward");
    // A new role's first top-up step waits for its top-up.
    if (!db["topupDB"].is_object()) db["topupDB"] = {{"10207", {{"s", 0}, {"v", 0}}}};
    if (!db.contains("fundNum")) db["fundNum"] = 0;
    Json& promotion = objectIn(db, "promotionDB");
    if (!promotion.contains("code"))
        promotion["code"] = "P" + std::to_string(JsonField::wholeOr(JsonField::find(state, "roleDB"), "roleID", 0));
    for (const char* field : {"friendCount", "codeGift"})
        if (!promotion.contains(field)) promotion[field] = 0;
    if (!promotion.contains("friendCode")) promotion["friendCode"] = "";
    objectIn(promotion, "data");
    const int64_t registered = JsonField::wholeOr(JsonField::find(state, "roleDB"), "registerTime", now);
    // Counted in local calendar days, 1 on the day of registration: the client's countdowns
    // end the register days at local midnight.
    db["registerDay"] = std::max<int64_t>(1, localDayNumber(now) - localDayNumber(registered) + 1);
    return db;
}

Reply ActivityAnswers::queryDailyDB(ActCall& call) const {
    // The configuration the login fetches, the world's own daily values, then the role's.
    const Json config = call.cannedOf("Activity", "queryActivityConfig");
    Json data = config.is_object() ? config.value("data", Json::object()) : Json::object();
    const Json own = call.canned.is_object() ? call.canned.value("data", Json::object()) : Json::object();
    for (const auto& [key, value] : own.items()) data[key] = value;
    Json& blocks = record(call.state, call.context.now);
    // A login-days activity counts the role's days since registration, as its claims check.
    if (const Json* entries = JsonField::find(data, "activityControlConfig"); entries && entries->is_object())
        for (const auto& [slot, entry] : entries->items())
            if (JsonField::wholeOr(entry, "tp", 0) == 2)
                objectIn(blocks["activityDB"], JsonField::shownTextAt(entry, "activity").c_str())["day"] = blocks["registerDay"];
    settleNewPlayerGifts(data, blocks);
    nameFirstRechargeStep(data, blocks["topupDB"]);
    for (const auto& [key, value] : blocks.items()) data[key] = value;
    return Reply::success(data);
}

Reply ActivityAnswers::takeVipDailyAward(Json& state, int64_t now) const {
    Json& db = record(state, now);
    const int64_t vip = vipOf(state);
    auto row = _vipGifts.find(vip);
    if (row == _vipGifts.end()) return Reply::error("activity_vip_gift_none");
    Json& gifts = db["actVipDB"];
    if (JsonField::wholeOr(gifts, "vipDaily", -1) == vip && sameDay(JsonField::wholeOr(gifts, "dailyTime", 0), now))
        return Reply::error("activity_award_dup");
    gifts["vipDaily"] = vip;
    gifts["dailyTime"] = now;
    return paid(state, {{"actVipDB", gifts}, {"dropData", dropsOf(row->second, "dayObjID", "dayObjNum")}});
}

Reply ActivityAnswers::buyVipWeeklyAward(Json& state, const Json& params, int64_t now) const {
    const auto vip = JsonField::wholeAt(params, "vipLevel");
    if (!vip) return Reply::error("common_game_praram");
    auto row = _vipGifts.find(*vip);
    if (row == _vipGifts.end() || *vip > vipOf(state)) return Reply::error("activity_vip_gift_none");
    Json& gifts = record(state, now)["actVipDB"];
    if (listHas(gifts["vipWeekly"], *vip)) return Reply::error("activity_award_dup");
    const int64_t price = JsonField::wholeOr(row->second, "diamond", 0);
    if (!RoleLedger::spendFromRole(state, "diamond", price)) return Reply::error("role_diamond_not_enough");
    gifts["vipWeekly"].push_back(*vip);
    return paid(state,
                {{"actVipDB", gifts}, {"diamond", price}, {"dropData", dropsOf(row->second, "weekObjID", "weekObjNum")}});
}

namespace {

// A check-in: the next day's row of its class (Display) along the 30-day cycle, once a
// day; `count` and `time` are the progress fields of the class. From the 31st check-in the
// normal rows are the later cycles' (Display 3, the first cycle's where a table has none).
// A choice row pays only the slot the request chose.
constexpr int64_t kCheckInCycle = 30;

Reply checkIn(Json& state, const Json& params, const Json& config, int64_t now, const char* count, const char* time,
              int64_t display) {
    const Json* rows = rowsOf(config, params);
    if (!rows) return Reply::error("common_game_praram");
    Json& db = ActivityAnswers::record(state, now);
    Json& progress = objectIn(db["activityDB"], JsonField::shownTextAt(params, "actID").c_str());
    if (sameDay(JsonField::wholeOr(progress, time, 0), now)) return Reply::error("activity_check_dup");
    const int64_t done = JsonField::wholeOr(progress, count, 0);
    const int64_t day = done % kCheckInCycle + 1;
    const Json* row = nullptr;
    if (display == 1 && done >= kCheckInCycle) row = rowWith(*rows, "number_days", day, 3);
    if (!row) row = rowWith(*rows, "number_days", day, display);
    if (!row) return Reply::error("activity_award_not_reached");
    // The VIP class also wants a top-up today of at least the day's amount.
    if (display == 2 && (!sameDay(JsonField::wholeOr(progress, "topupTime", 0), now) ||
                         JsonField::wholeOr(progress, "topupNum", 0) < JsonField::wholeOr(*row, "Recharge_number", 0)))
        return Reply::error("activity_check_topup");
    const Json slots = slotDrops(*row);
    if (const char* fault = choiceFault(*row, params, slots)) return Reply::error(fault);
    progress[count] = done + 1;
    progress[time] = now;
    return paid(state, {{"activityDB", db["activityDB"]}, {"dropData", claimDrops(*row, slots, params)}});
}

}  // namespace

Reply ActivityAnswers::checkNormal(Json& state, const Json& params, const Json& config, int64_t now) const {
    return checkIn(state, params, config, now, "checkNormal", "normalTime", 1);
}

Reply ActivityAnswers::checkVip(Json& state, const Json& params, const Json& config, int64_t now) const {
    if (!rowsOf(config, params)) return Reply::error("common_game_praram");
    if (vipOf(state) < 1) return Reply::error("activity_vip_gift_none");
    return checkIn(state, params, config, now, "checkVip", "vipTime", 2);
}

Reply ActivityAnswers::takeLoginGift(Json& state, const Json& params, const Json& config, int64_t now) const {
    const SlotClaim claim = slotClaim(config, params, "day", {}, "number_days");
    if (claim.fault) return Reply::error(claim.fault);
    const int64_t day = claim.id;
    Json& db = record(state, now);
    Json& progress = objectIn(db["activityDB"], JsonField::shownTextAt(params, "actID").c_str());
    progress["day"] = db["registerDay"];
    if (day > JsonField::wholeOr(db, "registerDay", 1)) return Reply::error("activity_login_gift_day");
    Json& taken = listIn(progress, "take");
    if (listHas(taken, day)) return Reply::error("activity_login_gift_dup");
    taken.push_back(day);
    return claim.choice ? Reply::error(claim.choice) : paid(state, {{"activityDB", db["activityDB"]}, {"dropData", claim.drops}});
}

Reply ActivityAnswers::exchangeObject(Json& state, const Json& params, const Json& config, int64_t now) const {
    const SlotClaim claim = slotClaim(config, params, "exchangeID");
    if (claim.fault) return Reply::error(claim.fault);
    const Json* row = claim.row;
    const int64_t exchangeID = claim.id;
    // A choice is one exchange; a fixed row is exchanged as many times as asked.
    const int64_t times = choiceRow(*row) ? 1 : JsonField::wholeOr(params, "exchangeCnt", 1);
    if (times < 1) return Reply::error("common_game_praram");
    Json& db = record(state, now);
    Json& progress = objectIn(db["activityDB"], JsonField::shownTextAt(params, "actID").c_str());
    const std::string key = std::to_string(exchangeID);
    Json& exchanges = objectIn(db, "actExchange");
    const std::string shared = JsonField::shownTextAt(params, "actID") + "_" + key;
    // A row counted for the whole server is limited by the shared count the page shows.
    const int64_t made = JsonField::wholeOr(progress, key, 0);
    const int64_t counted = JsonField::wholeOr(*row, "full_service", 0) == 1 ? JsonField::wholeOr(exchanges, shared, 0) : made;
    if (counted + times > JsonField::wholeOr(*row, "number_of_times", 0)) return Reply::error("activity_exchange_max");
    if (claim.choice) return Reply::error(claim.choice);
    Json spent = Json::object();
    for (const Json& cost : dropsOf(*row, "conditionID", "Condition_number")) {
        const int64_t id = cost["objectID"].get<int64_t>();
        const int64_t count = cost["objectCount"].get<int64_t>() * times;
        if (!RoleLedger::take(state, id, count)) return Reply::error("activity_exchange_cond");
        spent[std::to_string(id)] = count;
    }
    progress[key] = made + times;
    exchanges[shared] = JsonField::wholeOr(exchanges, shared, 0) + times;
    Json drops = Json::array();
    for (int64_t i = 0; i < times; ++i)
        for (const Json& drop : claim.drops) drops.push_back(drop);
    return paid(state, {{"activityDB", db["activityDB"]}, {"actExchange", exchanges}, {"dropData", drops},
                        {"itemExpend", spent}});
}

Reply ActivityAnswers::takeMonthCardAward(Json& state, const Json& params, const Json& config, int64_t now) const {
    const std::string card = JsonField::shownTextAt(params, "mcID");
    Json& vip = objectIn(state, "vipDB");
    Json& cards = objectIn(vip, "mcard");
    if (card.empty() || !cards.contains(card) || !cards[card].is_object()) return Reply::error("activity_mcard_not_exist");
    Json& held = cards[card];
    const int64_t remain = JsonField::wholeOr(held, "remainDay", 0);
    if (remain <= 0) return Reply::error("activity_mcard_expire");
    // The card's days are the activity's rows of its type: 1 for the offer of sort 2, 2 for sort 1.
    const auto offer = _offers.find(JsonField::wholeFromText(card).value_or(0));
    const int64_t sort = offer == _offers.end() ? 0 : JsonField::wholeOr(offer->second, "sort", 0);
    const int64_t type = sort == 2 ? 1 : sort == 1 ? 2 : 0;
    const SlotClaim claim = slotClaim(config, params, "solt", {106}, "id");
    if (claim.fault || JsonField::wholeOr(*claim.row, "type", 0) != type) return Reply::error("common_game_praram");
    int64_t term = 0;
    for (const Json& row : *rowsOf(config, params)) term += JsonField::wholeOr(row, "type", 0) == type ? 1 : 0;
    // Every day of the term up to today can be taken, the missed ones too.
    const int64_t day = JsonField::wholeOr(*claim.row, "day", 0);
    Json& taken = listIn(held, "useDay");
    if (listHas(taken, day)) return Reply::error("activity_award_dup");
    if (day < 1 || day > term - remain + 1) return Reply::error("activity_award_not_reached");
    if (claim.choice) return Reply::error(claim.choice);
    taken.push_back(day);
    if (day == term - remain + 1) held["useToday"] = 1;
    record(state, now);
    // The row's own lists lead with their first entry.
    const Json* ids = JsonField::find(*claim.row, "objId");
    const Json* counts = JsonField::find(*claim.row, "objNum");
    const bool lead = ids && counts && ids->is_array() && counts->is_array() && !ids->empty() && !counts->empty();
    Json drops = lead ? dropsOf(Json{{"i", {ids->front()}}, {"c", {counts->front()}}}, "i", "c") : Json::array();
    for (const Json& drop : claim.drops) drops.push_back(drop);
    return paid(state, {{"dropData", drops}, {"vipDB", vip}});
}

namespace {

// The register-day reward (type 108): the row of set "1" (`number_1` the request's
// topupID), once in each window of the first six register days once the activity's
// `accu` reaches the window's sum, paying the one object the request chose of the row's
// three.
Reply registerDayAward(Json& state, Json& db, const Json& params, const Json& config) {
    const Json* rows = rowsOf(config, params);
    const Json* row = rows ? JsonField::find(*rows, "1") : nullptr;
    const auto topupID = JsonField::wholeAt(params, "topupID");
    if (!row || !topupID || JsonField::wholeAt(*row, "number_1") != topupID) return Reply::error("common_game_praram");
    const int64_t registerDay = JsonField::wholeOr(db, "registerDay", 1);
    Json& progress = objectIn(db["activityDB"], JsonField::shownTextAt(params, "actID").c_str());
    settleRegisterWindow(progress, registerDay);
    Json& taken = objectIn(progress, "awardNum");
    const std::string key = std::to_string(*topupID);
    if (taken.contains(key)) return Reply::error("activity_award_dup");
    const int window = registerWindow(registerDay);
    if (window == 0 || JsonField::numberOr(progress, "accu", 0) < kRegisterWindowSums[window - 1])
        return Reply::error("activity_award_not_reached");
    const auto chosen = JsonField::wholeAt(params, "choose");
    if (!chosen) return Reply::error("activity_join_choose");
    Json drops = Json::array();
    for (int n = 1; n <= 3 && drops.empty(); ++n)
        for (const Json& drop : groupDrops(*row, n))
            if (JsonField::whole(drop["objectID"]) == *chosen) drops.push_back(drop);
    if (drops.empty()) return Reply::error("common_game_praram");
    taken[key] = 1;
    return paid(state, {{"activityDB", db["activityDB"]}, {"dropData", std::move(drops)}});
}

}  // namespace

Reply ActivityAnswers::takeTopupAccuAward(Json& state, const Json& params, const Json& config, int64_t now) const {
    if (typeOf(config, params) == 108) return registerDayAward(state, record(state, now), params, config);
    const SlotClaim claim = slotClaim(config, params, "topupID");
    if (claim.fault) return Reply::error(claim.fault);
    return payTopupTier(state, record(state, now), params, *claim.row, claim.id, claim.drops, claim.choice);
}

Reply ActivityAnswers::takeTopupOnceAward(Json& state, const Json& params, const Json& config, int64_t now) const {
    const SlotClaim claim = slotClaim(config, params, "topupID", {3, 13});
    if (claim.fault) return Reply::error(claim.fault);
    const Json& row = *claim.row;
    const int64_t tier = claim.id;
    const int64_t type = typeOf(config, params);
    Json& db = record(state, now);
    Json& progress = objectIn(db["activityDB"], JsonField::shownTextAt(params, "actID").c_str());
    const Json& complete = objectIn(progress, "complete");
    Json& taken = objectIn(progress, "awardNum");
    const std::string key = std::to_string(tier);
    if (type == 3) {
        // A tier pays up to number_of_times claims: after `number` single top-ups of its
        // amount when it names one, else once for each such top-up.
        const int64_t claims = JsonField::wholeOr(taken, key, 0);
        const int64_t done = JsonField::wholeOr(complete, JsonField::shownTextAt(row, "Recharge_number"), 0);
        const int64_t needed = JsonField::wholeOr(row, "number", 0);
        if (claims >= JsonField::wholeOr(row, "number_of_times", 0)) return Reply::error("activity_award_dup");
        if (needed > 0 ? done < needed : done <= claims) return Reply::error("activity_award_not_reached");
        taken[key] = claims + 1;
    } else {
        // One single top-up of at least the first row's amount opens every row, once each.
        const Json* first = JsonField::find(*rowsOf(config, params), "1");
        const int64_t least = first ? JsonField::wholeOr(*first, "Recharge_number", 0) : 0;
        bool reached = false;
        for (auto it = complete.begin(); it != complete.end(); ++it)
            reached = reached || (JsonField::wholeFromText(it.key()).value_or(0) >= least && JsonField::whole(it.value()).value_or(0) > 0);
        if (taken.contains(key)) return Reply::error("activity_award_dup");
        if (!reached) return Reply::error("activity_award_not_reached");
        taken[key] = 1;
    }
    return claim.choice ? Reply::error(claim.choice) : paid(state, {{"activityDB", db["activityDB"]}, {"dropData", claim.drops}});
}

Reply ActivityAnswers::takeJoinTimeAward(Json& state, const Json& params, const Json& config, int64_t now) const {
    const SlotClaim claim = slotClaim(config, params, "joinID");
    if (claim.fault) return Reply::error(claim.fault);
    const Json& row = *claim.row;
    const int64_t joinID = claim.id;
    Json& db = record(state, now);
    Json& progress = objectIn(db["activityDB"], JsonField::shownTextAt(params, "actID").c_str());
    Json& entry = objectIn(progress, std::to_string(joinID).c_str());
    if (JsonField::wholeOr(entry, "awardNum", 0) > 0) return Reply::error("activity_award_dup");
    if (JsonField::wholeOr(entry, "accu", 0) < JsonField::wholeOr(row, "number", 0))
        return Reply::error("activity_award_not_reached");
    entry["awardNum"] = 1;
    return claim.choice ? Reply::error(claim.choice) : paid(state, {{"activityDB", db["activityDB"]}, {"dropData", claim.drops}});
}

Reply ActivityAnswers::queryActivityConfig(const Json& canned, const Json* blocks) {
    // A folder whose configuration is missing or broken must not look like a world that
    // runs no activity.
    const Json* data = JsonField::find(canned, "data");
    if (!data || !data->is_object()) return Reply::error("common_server_error");
    if (!blocks) return Reply::success(*data);
    Json named = *data;
    nameFirstRechargeStep(named, JsonField::find(*blocks, "topupDB") ? (*blocks)["topupDB"] : Json());
    return Reply::success(named);
}

Reply ActivityAnswers::takeUserTimeAward(Json& state, const Json& params, const Json& config, int64_t now) const {
    const SlotClaim claim = slotClaim(config, params, "joinID", {11});
    if (claim.fault) return Reply::error(claim.fault);
    if (claim.choice) return Reply::error(claim.choice);
    const Json& row = *claim.row;
    const int64_t joinID = claim.id;
    Json& db = record(state, now);
    Json& progress = objectIn(db["activityDB"], JsonField::shownTextAt(params, "actID").c_str());
    Json& entry = objectIn(progress, std::to_string(joinID).c_str());
    if (JsonField::wholeOr(entry, "awardNum", 0) > 0) return Reply::error("activity_award_dup");
    const int64_t used = JsonField::wholeOr(objectIn(entry, "objects"), JsonField::shownTextAt(row, "item_id"), 0);
    if (used < JsonField::wholeOr(row, "consumption_number", 0)) return Reply::error("activity_award_not_reached");
    entry["awardNum"] = 1;
    return claim.choice ? Reply::error(claim.choice) : paid(state, {{"activityDB", db["activityDB"]}, {"dropData", claim.drops}});
}

Reply ActivityAnswers::takeTopupAccuAwardMultiple(Json& state, const Json& params, const Json& config, int64_t now) const {
    const Json* row = rowFor(config, params, "topupID", "number_1");
    const int64_t tier = row ? JsonField::wholeOr(params, "topupID", 0) : 0;
    if (!row || typeOf(config, params) != 12) return Reply::error("common_game_praram");
    // A group is a slot N whose id list holds an id; a fixed tier pays group 1, a choice
    // tier the id chosen in each group it asks for: one group (`optional` 1) or all (2).
    const auto group = [&](int64_t n) { return groupDrops(*row, n); };
    // What the player can pick in a group: a pet above 0 among its first three, as the
    // choice dialog shows them; a group with none is never asked for.
    const auto choosable = [&](int64_t n) {
        Json firstThree = *row;
        for (const char* slot : {"rewardid", "reward_number"}) {
            const std::string key = slot + std::to_string(n);
            Json list = JsonField::find(*row, key) ? (*row)[key] : Json();
            if (!list.is_array()) list = Json::array({list});
            if (list.size() > 3) list.erase(list.begin() + 3, list.end());
            firstThree[key] = list;
        }
        return groupDrops(firstThree, n);
    };
    const int64_t optional = JsonField::wholeOr(*row, "optional", 0);
    Json drops = Json::array();
    if (optional == 0) {
        drops = group(1);
    } else if (optional == 1) {
        // One reward of four: the offer is the first entry of each of groups 1 to 4 that
        // names an id and a count, and the client sends the chosen entry's position in
        // that offer as its group, with the entry's id.
        Json offer = Json::array();
        const auto firstOf = [&](const char* slot, int64_t n) {
            const Json* value = JsonField::find(*row, slot + std::to_string(n));
            const Json first = !value ? Json() : !value->is_array() ? *value : value->empty() ? Json() : (*value)[0];
            return JsonField::whole(first).value_or(0);
        };
        for (int64_t n = 1; n <= 4; ++n) {
            const int64_t id = firstOf("rewardid", n), count = firstOf("reward_number", n);
            if (id > 0 && count > 0) offer.push_back({{"objectID", id}, {"objectCount", count}, {"dropType", 0}});
        }
        const Json* groups = JsonField::find(params, "groups");
        const Json* chooses = JsonField::find(params, "chooses");
        if (!groups || !chooses || !groups->is_array() || !chooses->is_array() || groups->size() != 1 || chooses->size() != 1)
            return Reply::error("activity_join_choose");
        const int64_t at = JsonField::whole((*groups)[0]).value_or(0);
        if (at < 1 || at > static_cast<int64_t>(offer.size()) ||
            JsonField::whole(offer[static_cast<size_t>(at - 1)]["objectID"]) != JsonField::whole((*chooses)[0]))
            return Reply::error("common_game_praram");
        drops.push_back(offer[static_cast<size_t>(at - 1)]);
    } else {
        const Json* groups = JsonField::find(params, "groups");
        const Json* chooses = JsonField::find(params, "chooses");
        int64_t counted = 0;
        for (int64_t n = 1; n <= 30; ++n) counted += choosable(n).empty() ? 0 : 1;
        const size_t wanted = optional == 1 ? 1 : static_cast<size_t>(counted);
        if (!groups || !chooses || !groups->is_array() || !chooses->is_array() || groups->size() != chooses->size() ||
            groups->size() != wanted)
            return Reply::error("activity_join_choose");
        std::vector<int64_t> seen;
        for (size_t k = 0; k < groups->size(); ++k) {
            const int64_t n = JsonField::whole((*groups)[k]).value_or(0);
            const auto chosen = JsonField::whole((*chooses)[k]);
            const Json offered = choosable(n);
            const auto pick = std::find_if(offered.begin(), offered.end(), [&](const Json& d) { return JsonField::whole(d["objectID"]) == chosen; });
            if (pick == offered.end() || std::find(seen.begin(), seen.end(), n) != seen.end()) return Reply::error("common_game_praram");
            seen.push_back(n);
            drops.push_back(*pick);
        }
    }
    return payTopupTier(state, record(state, now), params, *row, tier, std::move(drops));
}

Reply ActivityAnswers::takeTopupOnceGreaterAndTimeAward(Json& state, const Json& params, const Json& config, int64_t now) const {
    const SlotClaim claim = slotClaim(config, params, "topupID", {14});
    if (claim.fault) return Reply::error(claim.fault);
    if (claim.choice) return Reply::error(claim.choice);
    const int64_t day = claim.id;
    Json& db = record(state, now);
    Json& progress = objectIn(db["activityDB"], JsonField::shownTextAt(params, "actID").c_str());
    if (const char* fault = takeMarkedDay(objectIn(progress, "complete"), std::to_string(day))) return Reply::error(fault);
    return claim.choice ? Reply::error(claim.choice) : paid(state, {{"activityDB", db["activityDB"]}, {"dropData", claim.drops}});
}

Reply ActivityAnswers::takeRoleLevelLoginGift(Json& state, const Json& params, const Json& config, int64_t now) const {
    // Day 2 pays the reward set "1", day 3 the set "2".
    const Json* rows = rowsOf(config, params);
    const auto day = JsonField::wholeAt(params, "day");
    const Json* set = rows && day && (*day == 2 || *day == 3) ? JsonField::find(*rows, std::to_string(*day - 1)) : nullptr;
    if (!set || typeOf(config, params) != 107) return Reply::error("common_game_praram");
    Json& db = record(state, now);
    Json& progress = objectIn(db["activityDB"], JsonField::shownTextAt(params, "actID").c_str());
    // Today's day is claimable whether or not the daily data were asked since it came.
    markLevelLoginDay(progress, JsonField::wholeOr(db, "registerDay", 1));
    if (const char* fault = takeMarkedDay(objectIn(progress, "take"), std::to_string(*day))) return Reply::error(fault);
    return paid(state, {{"activityDB", db["activityDB"]}, {"dropData", slotDrops(*set)}});
}

Reply ActivityAnswers::takeMonthFundAward(Json& state, const Json& params, const Json& config, int64_t now) const {
    const Json* row = rowFor(config, params, "slot", "id");
    const int64_t slot = row ? JsonField::wholeOr(params, "slot", 0) : 0;
    const Json* entry = controlOf(config, params);
    if (!row || !entry || JsonField::wholeOr(*entry, "tp", 0) != 112) return Reply::error("common_game_praram");
    Json& db = record(state, now);
    Json& progress = objectIn(db["activityDB"], JsonField::shownTextAt(params, "actID").c_str());
    Json& award = listIn(progress, "award");
    if (listHas(award, slot)) return Reply::error("activity_award_dup");
    // A bought fund pays a row once its days have passed since the end, whole days rounded up.
    const int64_t end = timeOf(JsonField::textOr(*entry, "to_end_time", ""));
    const int64_t passed = now > end ? (now - end + kSecondsADay - 1) / kSecondsADay : 0;
    if (!listHas(listIn(progress, "buy"), JsonField::wholeOr(*row, "topup", -1)) || end == 0 ||
        JsonField::wholeOr(*row, "days", 0) > passed)
        return Reply::error("activity_award_not_reached");
    award.push_back(slot);
    return paid(state, {{"activityDB", db["activityDB"]}, {"dropData", dropsOf(Json{{"i", Json::array({(*row)["objId"]})}, {"c", Json::array({(*row)["objNum"]})}}, "i", "c")}});
}

Reply ActivityAnswers::takePromotionGift(Json& state, const Json& params, const Json& config, int64_t now) const {
    const Json* row = rowFor(config, params, "promotionID", "ID");
    const int64_t tier = row ? JsonField::wholeOr(params, "promotionID", 0) : 0;
    if (!row || typeOf(config, params) != 8) return Reply::error("common_game_praram");
    Json& promotion = record(state, now)["promotionDB"];
    Json& tiers = objectIn(promotion, "data");
    const std::string key = std::to_string(tier);
    const int64_t mark = JsonField::wholeOr(JsonField::find(tiers, key), "s", 0);
    if (mark == 2) return Reply::error("activity_award_dup");
    if (mark != 1) return Reply::error("activity_award_not_reached");
    tiers[key]["s"] = 2;
    return paid(state, {{"promotionDB", promotion}, {"dropData", slotDrops(*row)}});
}

Reply ActivityAnswers::takeIOSFiveStart(Json& state, const Json& params, int64_t now, const Json& config) const {
    const std::string actID = JsonField::shownTextAt(params, "actID");
    if (!JsonField::wholeAt(params, "actID")) return Reply::error("common_game_praram");
    // The rewards the page shows: its row "1"; a world without the row pays its own praise.
    const Json* rows = rowsOf(config, params);
    const Json* row = rows ? JsonField::find(*rows, "1") : nullptr;
    Json& db = record(state, now);
    if (JsonField::wholeOr(db["activityDB"], actID, 0) == 1) return Reply::error("activity_award_dup");
    db["activityDB"][actID] = 1;
    Json drops = row ? slotDrops(*row)
                     : Json::array({{{"objectID", kDiamond}, {"objectCount", kPraiseDiamonds}, {"dropType", 0}}});
    return paid(state, {{"activityDB", db["activityDB"]}, {"dropData", drops}});
}

Reply ActivityAnswers::takeWebGiftCode(Json& state, const Json& params, int64_t now, const Json& config) const {
    const std::string actID = JsonField::shownTextAt(params, "actID");
    if (!JsonField::wholeAt(params, "actID")) return Reply::error("common_game_praram");
    // The level the page asks for: `needLevel` of the activity's row "1".
    const Json* rows = rowsOf(config, params);
    const Json* row = rows ? JsonField::find(*rows, "1") : nullptr;
    if (row && levelOf(state) < JsonField::wholeOr(*row, "needLevel", 0)) return Reply::error("activity_award_not_reached");
    Json& db = record(state, now);
    Json& progress = objectIn(db["activityDB"], actID.c_str());
    if (progress.contains("webGiftCode")) return Reply::error("activity_award_dup");
    progress["webGiftCode"] = "W" + std::to_string(JsonField::wholeOr(JsonField::find(state, "roleDB"), "roleID", 0));
    return Reply::success(Json{{"activityDB", db["activityDB"]}});
}

Reply ActivityAnswers::bindPromoterCode(Json& state, const Json& params, const Json& config, int64_t now) const {
    if (typeOf(config, params) != 9) return Reply::error("common_game_praram");
    const auto code = JsonField::textAt(params, "friendCode");
    if (!wellFormedCode(code)) return Reply::error("activity_giftcode_format");
    Json& promotion = record(state, now)["promotionDB"];
    if (!JsonField::textOr(promotion, "friendCode", "").empty()) return Reply::error("activity_award_dup");
    if (*code == JsonField::textOr(promotion, "code", "")) return Reply::error("activity_giftcode_invalid");
    promotion["friendCode"] = *code;
    return Reply::success(Json{{"promotionDB", promotion}});
}

// The newcomer package is the reward row "50" of a newcomer activity (type 9): its ObjId
// and ObjNum lists, as the page shows them.
Reply ActivityAnswers::takePromotionCodeGift(Json& state, const Json& params, const Json& config, int64_t now) const {
    const Json* rows = rowsOf(config, params);
    const Json* row = rows ? JsonField::find(*rows, "50") : nullptr;
    if (!row || JsonField::wholeOr(params, "giftID", 0) != 50 || typeOf(config, params) != 9)
        return Reply::error("common_game_praram");
    Json& promotion = record(state, now)["promotionDB"];
    if (JsonField::textOr(promotion, "friendCode", "").empty()) return Reply::error("activity_award_not_reached");
    if (JsonField::wholeOr(promotion, "codeGift", 0) == 1) return Reply::error("activity_award_dup");
    promotion["codeGift"] = 1;
    return paid(state, {{"promotionDB", promotion}, {"dropData", dropsOf(*row, "ObjId", "ObjNum")}});
}

Reply ActivityAnswers::digGoldMine(Json& state, int64_t now) const {
    Json& mine = record(state, now)["goldMineDB"];
    if (!sameDay(JsonField::wholeOr(mine, "digTime", 0), now)) mine["digNum"] = 0;
    const int64_t digs = JsonField::wholeOr(mine, "digNum", 0);
    const auto allowance = _paidDigs.find(vipOf(state));
    if (digs >= kFreeDigs + (allowance != _paidDigs.end() ? allowance->second : 0))
        return Reply::error("activity_goldmine_max");
    int64_t price = 0;
    if (digs >= kFreeDigs && !_digPrices.empty()) {
        const auto listed = _digPrices.find(digs - kFreeDigs + 1);
        price = listed != _digPrices.end() ? listed->second : _digPrices.rbegin()->second;
    }
    if (!RoleLedger::spendFromRole(state, "diamond", price)) return Reply::error("role_diamond_not_enough");
    mine["digNum"] = digs + 1;
    mine["digTime"] = now;
    // The box waits at its last round until it is taken; digging goes on meanwhile.
    mine["digRound"] = std::min(JsonField::wholeOr(mine, "digRound", 0) + 1, kBoxRounds);
    // A free dig finds nothing but brings the box a round nearer; a paid one finds gold.
    Json drops = Json::array();
    if (digs >= kFreeDigs) drops.push_back({{"objectID", kGold}, {"objectCount", kDigGold}, {"dropType", 0}});
    mine["digAccu"] = JsonField::wholeOr(mine, "digAccu", 0) + kDigGold;
    return paid(state, {{"goldMineDB", mine}, {"dropData", drops}, {"diamondExpend", price}});
}

Reply ActivityAnswers::takeGoldMineBox(Json& state, int64_t now) const {
    Json& mine = record(state, now)["goldMineDB"];
    if (JsonField::wholeOr(mine, "digRound", 0) < kBoxRounds) return Reply::error("activity_goldmine_round");
    const int64_t gold = JsonField::wholeOr(mine, "digAccu", 0);
    RoleLedger::addToRole(state, "gold", gold);
    mine["digRound"] = 0;
    mine["digAccu"] = 0;
    return Reply::success(Json{{"goldMineDB", mine}, {"goldAccu", gold}});
}

Reply ActivityAnswers::takeHP(Json& state, int64_t now) const {
    Json& daily = record(state, now)["dailyDB"];
    // Both end hours are inside a slot, as the page shows them.
    auto inSlot = [this](double hour, int slot) {
        return hour >= _treeSlots[2 * slot] && hour <= _treeSlots[2 * slot + 1];
    };
    const double hour = hourOf(now);
    const int slot = !_treeOpen ? -1 : inSlot(hour, 0) ? 0 : inSlot(hour, 1) ? 1 : -1;
    if (slot < 0) return Reply::error("activity_hp_hour");
    const int64_t last = JsonField::wholeOr(daily, "hpTime", 0);
    if (sameDay(last, now) && inSlot(hourOf(last), slot)) return Reply::error("activity_hp_dup");
    daily["hpTime"] = now;
    RoleLedger::addToRole(state, "hp", kTreeHp);
    return Reply::success(Json{{"dailyDB", daily}, {"hp", kTreeHp}, {"diamond", 0}});
}

Reply ActivityAnswers::buyFund(Json& state, int64_t now) const {
    Json& db = record(state, now);
    Json& daily = db["dailyDB"];
    if (JsonField::wholeOr(daily, "fund", 0) == 1) return Reply::error("activity_fund_already");
    if (vipOf(state) < _fundVip) return Reply::error("activity_fund_vip");
    if (!RoleLedger::spendFromRole(state, "diamond", _fundPrice)) return Reply::error("activity_fund_diamond");
    daily["fund"] = 1;
    db["fundNum"] = JsonField::wholeOr(db, "fundNum", 0) + 1;
    return Reply::success(Json{{"dailyDB", daily}, {"diamond", _fundPrice}, {"buyerNum", db["fundNum"]}});
}

Reply ActivityAnswers::takeFundRebate(Json& state, const Json& params, int64_t now) const {
    const auto id = JsonField::wholeAt(params, "rebateID");
    auto row = id ? _fundRebates.find(*id) : _fundRebates.end();
    if (row == _fundRebates.end()) return Reply::error("common_game_praram");
    Json& daily = record(state, now)["dailyDB"];
    if (JsonField::wholeOr(daily, "fund", 0) != 1) return Reply::error("activity_fund_none");
    if (listHas(daily["fundRebate"], *id)) return Reply::error("activity_fund_rebate_dup");
    if (levelOf(state) < JsonField::wholeOr(row->second, "level", 0)) return Reply::error("activity_fund_rebate_level");
    const int64_t diamonds = JsonField::wholeOr(row->second, "diamond", 0);
    daily["fundRebate"].push_back(*id);
    RoleLedger::addToRole(state, "diamond", diamonds);
    return Reply::success(Json{{"dailyDB", daily}, {"diamond", diamonds}});
}

Reply ActivityAnswers::takeFundAward(Json& state, const Json& params, int64_t now) const {
    const auto id = JsonField::wholeAt(params, "awardID");
    auto row = id ? _fundAwards.find(*id) : _fundAwards.end();
    if (row == _fundAwards.end()) return Reply::error("common_game_praram");
    Json& db = record(state, now);
    Json& daily = db["dailyDB"];
    if (listHas(daily["fundAward"], *id)) return Reply::error("activity_fund_award_dup");
    if (JsonField::wholeOr(db, "fundNum", 0) < JsonField::wholeOr(row->second, "buyerNum", 0))
        return Reply::error("activity_fund_award_buyer");
    daily["fundAward"].push_back(*id);
    return paid(state, {{"dailyDB", daily}, {"dropData", dropsOf(row->second, "awardObjID", "awardObjNum")}});
}

Reply ActivityAnswers::takeChargeRebateAward(Json& state, int64_t now) const {
    Json& db = record(state, now);
    const Json* rebate = JsonField::find(db, "topupRebate");
    if (!rebate || !rebate->is_object()) return Reply::error("activity_rebate_none");
    const int64_t diamonds = JsonField::wholeOr(*rebate, "diamond", 0);
    const int64_t vipExp = JsonField::wholeOr(*rebate, "vipExp", 0);
    db.erase("topupRebate");
    RoleLedger::addToRole(state, "diamond", diamonds);
    Json& vip = objectIn(state, "vipDB");
    vip["vipExp"] = JsonField::wholeOr(vip, "vipExp", 0) + vipExp;
    return Reply::success(Json{{"addDiamond", diamonds}, {"vipDB", vip}});
}

Reply ActivityAnswers::takeTopupAward(Json& state, const Json& params, int64_t now) const {
    const auto actID = JsonField::wholeAt(params, "actID");
    auto row = actID ? _topupSteps.find(*actID) : _topupSteps.end();
    if (row == _topupSteps.end()) return Reply::error("common_game_praram");
    Json& topup = record(state, now)["topupDB"];
    Json& step = objectIn(topup, std::to_string(*actID).c_str());
    const int64_t s = JsonField::wholeOr(step, "s", 0);
    if (s == 2) return Reply::error("activity_award_dup");
    if (s != 1) return Reply::error("activity_award_not_reached");
    step["s"] = 2;
    return paid(state, {{"actID", *actID}, {"topupDB", topup}, {"dropData", dropsOf(row->second, "awardObjID", "awardObjNum")}});
}

namespace {

// The world's gift codes. Its players play on desktops through its own channel, so a code
// of a partner channel or of one phone system is refused; a code of a `kind` is used once
// a role (a second code of the kind too); the web promotion's codes pay its reward (the
// Control value spread_web_reward_id), WEBPACK after gold.
struct GiftCodeOffer {
    const char* code;
    const char* kind;
    int64_t gold = 0;          // paid first
    bool webReward = false;    // then the web promotion's reward, one
    bool on = true;            // a code switched off is "activity_giftcode_state"
    int64_t endsAt = 0;        // after it "activity_giftcode_expired"; 0: no end
    const char* channel = "";  // another channel's code
    const char* system = "";   // a code for "ios" or "android" only
};

constexpr int64_t kSpringEnd = 1590969600;  // 2020-06-01 00:00 UTC

const GiftCodeOffer kGiftCodes[] = {
    {.code = "WELCOME", .kind = "welcome", .gold = 10000},
    {.code = "WEBGIFT", .kind = "web", .webReward = true},
    {.code = "WEBPACK", .kind = "web", .gold = 5000, .webReward = true},
    {.code = "SPRING2020", .kind = "spring", .gold = 2000, .endsAt = kSpringEnd},
    {.code = "PAUSED", .kind = "paused", .gold = 2000, .on = false},
    {.code = "PARTNER", .kind = "partner", .gold = 2000, .channel = "partner"},
    {.code = "IOSGIFT", .kind = "ios", .gold = 2000, .system = "ios"},
    {.code = "DROIDGIFT", .kind = "android", .gold = 2000, .system = "android"},
    // Its pack names nothing the world can make.
    {.code = "EMPTYPACK", .kind = "empty"},
};

const GiftCodeOffer* giftCodeOf(const std::string& upper) {
    for (const GiftCodeOffer& offer : kGiftCodes)
        if (upper == offer.code) return &offer;
    return nullptr;
}

}  // namespace

Reply ActivityAnswers::useGiftCode(Json& state, const Json& params, int64_t now) const {
    const auto code = JsonField::textAt(params, "giftCode");
    if (!wellFormedCode(code)) return Reply::error("activity_giftcode_format");
    std::string upper = *code;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    const GiftCodeOffer* offer = giftCodeOf(upper);
    if (!offer) return Reply::error("activity_giftcode_invalid");
    if (!offer->on) return Reply::error("activity_giftcode_state");
    if (offer->endsAt > 0 && now > offer->endsAt) return Reply::error("activity_giftcode_expired");
    if (*offer->channel) return Reply::error("activity_giftcode_channel_invalid");
    if (std::string(offer->system) == "ios") return Reply::error("activity_giftcode_use_system_ios");
    if (std::string(offer->system) == "android") return Reply::error("activity_giftcode_use_system_andriod");
    Json drops = Json::array();
    if (offer->gold > 0) drops.push_back({{"objectID", kGold}, {"objectCount", offer->gold}, {"dropType", 0}});
    if (offer->webReward && _webReward > 0)
        drops.push_back({{"objectID", _webReward}, {"objectCount", 1}, {"dropType", 0}});
    if (drops.empty()) return Reply::error("activity_giftcode_generate_error");
    record(state, now);
    Json& used = listIn(state, "usedGiftCodes");
    if (std::find(used.begin(), used.end(), Json(offer->kind)) != used.end())
        return Reply::error("activity_giftcode_used_type");
    used.push_back(offer->kind);
    return paid(state, {{"giftCode", *code}, {"dropData", drops}});
}

namespace {

const ActModules::Module registered("ActivityAnswers", [](ActModules& modules, ActTable& table) {
    modules.get<ActivityAnswers>().registerActs(table);
});

}  // namespace

}  // namespace devserver
