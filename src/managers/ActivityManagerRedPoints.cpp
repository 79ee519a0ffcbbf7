// The store's red points and open tests: what an activity holds for the player to take
// now, and whether an activity or an entrance is open. Every answer reads the store and
// the player model and changes nothing, except that the hub list records the level login
// gift it found.
#include "managers/ActivityManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/utility/lazy.h"
#include "config/ClientDB.h"
#include "data/BaseData.h"
#include "platform/core/Clock.h"
#include "platform/core/JsonField.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

// Check-in rows number their days from 1 to 30 and running counts are reduced by this cycle, so a
// count of 44 asks for the row of day 44 % 30 + 1 = 15.
constexpr int64_t kCheckInCycle = 30;
constexpr int64_t kGoldMineDigs = 3;
constexpr double kGoldMineMinutes = 15;
constexpr int64_t kDailySignActivity = 1;

// Without a player model the level is 0, so a rule that asks for a higher level stays unmet.
int64_t teamLevel() { return g_selfModel ? g_selfModel->getLevel() : 0; }
int64_t serverNow() { return lazy::nowServerTime(); }

// A key of a progress map: ids and amounts come as numbers or texts and stand as decimal
// text in the maps.
std::optional<std::string> keyOf(const Json& value) {
    // The whole-number reading comes first, so the number 7 looks up "7"; a value it rejects is
    // used as its own text.
    if (auto whole = JsonField::whole(value)) return std::to_string(*whole);
    return JsonField::text(value);
}
std::optional<std::string> keyAt(const Json& row, const char* field) {
    const Json* value = JsonField::find(row, field);
    return value ? keyOf(*value) : std::nullopt;
}

// Field `key` of a map under the key of a row's field; null when any part is missing.
const Json* entryOf(const Json* map, const Json& row, const char* field) {
    if (!map) return nullptr;
    auto key = keyAt(row, field);
    return key ? JsonField::find(*map, *key) : nullptr;
}

// Missing and unreadable values both give the fallback, which lets the rules below read absent
// progress as 0.
double numberOf(const Json* value, double fallback = 0) {
    return value ? JsonField::number(*value).value_or(fallback) : fallback;
}

// Flags may come as booleans or as numbers. Whatever reads as neither counts as false.
bool truthy(const Json* value) {
    if (!value) return false;
    if (value->is_boolean()) return value->get<bool>();
    return JsonField::number(*value).value_or(0) != 0;
}

// A list that may come as one value.
Json listOf(const Json* value) {
    // A null must become an empty list, not a list holding one null, because callers use the size
    // as the number of things taken. A lone 5 becomes [5].
    if (!value || value->is_null()) return Json::array();
    return value->is_array() ? *value : Json::array({*value});
}

bool holds(const Json* list, int64_t id) {
    // The range-for keeps the temporary list alive until the loop ends. An entry that is not a
    // whole number yields an empty optional, which never equals an id.
    for (const Json& entry : listOf(list))
        if (JsonField::whole(entry) == id) return true;
    return false;
}

bool isRecord(const Json* value) { return value && value->is_object(); }

// Iterating a JSON object visits its values, so rows keyed by id and rows in a plain list are
// walked alike. Elements that are not objects are skipped, so `visit` may read fields at once.
void forEachRow(const Json& rows, const std::function<void(const Json&)>& visit) {
    if (!rows.is_object() && !rows.is_array()) return;
    for (const Json& row : rows)
        if (row.is_object()) visit(row);
}

// The walk cannot be stopped early, but once a row matches, `test` is no longer called. No rows
// means false.
bool anyRow(const Json& rows, const std::function<bool(const Json&)>& test) {
    bool found = false;
    forEachRow(rows, [&](const Json& row) { found = found || test(row); });
    return found;
}

int64_t ownedCount(int64_t typeID) {
    auto record = g_clientDB ? g_clientDB->getDataByID(typeID) : nullptr;
    return record ? record->getCount() : 0;
}

bool anyEntry(const Json& map, const std::function<bool(const Json&)>& test) {
    if (!map.is_object() && !map.is_array()) return false;
    return std::any_of(map.begin(), map.end(), [&](const Json& entry) { return entry.is_object() && test(entry); });
}

// The result may be null, so each caller tests it before walking the rows.
const ConfigTable* table(const char* name) { return g_clientDB ? g_clientDB->findTable(name) : nullptr; }

// The first run of digits of a text, as a number.
std::optional<int64_t> firstNumberIn(const std::string& text) {
    // The lambdas take unsigned char because isdigit is undefined for negative values, which a
    // plain char can hold for non-ASCII text. "Tab 12 of 30" gives 12; a text without digits
    // leaves both iterators at the end and gives nothing.
    auto from = std::find_if(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
    auto to = std::find_if(from, text.end(), [](unsigned char c) { return !std::isdigit(c); });
    return from == to ? std::nullopt : JsonField::wholeFromText(std::string(from, to));
}

// A fund row, in table order, not yet taken (its `ID` not in `taken`) whose `field` (the
// team level, the number of buyers it asks) has been reached.
bool fundRowWaiting(const char* tableName, const Json* taken, const char* field, double reached) {
    const ConfigTable* rows = table(tableName);
    if (!rows) return false;
    bool found = false;
    rows->forEachRow([&](const Json& row) {
        // A row without a readable `ID` never counts as waiting, since nothing could tell whether
        // it was taken. A missing `field` reads as 0 and is met by a `reached` of 0 or more.
        const auto id = JsonField::wholeAt(row, "ID");
        found = found || (id && !holds(taken, *id) && JsonField::numberOr(row, field, 0) <= reached);
    });
    return found;
}

}  // namespace

// `tp` selects the rule and `actID` the player's record and the configured rows. Some rules, such
// as 102 to 106, answer from other parts of the store and ignore `actID`. An unknown `tp` gives
// false.
bool ActivityManager::isActivityPrizeByActID(int64_t tp, int64_t actID) const {
    const std::string id = std::to_string(actID);
    const Json* record = JsonField::find(getActivityDB(), id);
    const Json& rows = caseRows(actID);
    // Cases test `both` before they dereference `record`, which is null when the player has no
    // record under this id.
    const bool both = record && !record->is_null() && !rows.is_null();
    switch (tp) {
        case 1: return isActivity1CheckNormalPrize(actID, &rows) || isActivity1CheckVipPrize(actID, &rows);
        case 2: {
            if (!isRecord(record)) return false;
            // The point is lit while more days are reached than entries taken: day 3 with two
            // entries in `take` is lit, with three it is not.
            return numberOf(JsonField::find(*record, "day")) >
                   static_cast<double>(listOf(JsonField::find(*record, "take")).size());
        }
        case 3: {
            // A record without the `awardNum` map lights nothing, while a map that merely lacks a
            // row's key reads as 0 taken for that row.
            if (!both || !isRecord(record) || !JsonField::find(*record, "awardNum")) return false;
            const Json* taken = JsonField::find(*record, "awardNum");
            const Json* complete = JsonField::find(*record, "complete");
            return anyRow(rows, [&](const Json& row) {
                // The two maps use different keys: awards are stored under the row's `number_1`,
                // completions under its `Recharge_number`.
                const double took = numberOf(entryOf(taken, row, "number_1"));
                const double done = numberOf(entryOf(complete, row, "Recharge_number"));
                const double times = JsonField::numberOr(row, "number_of_times", 0);
                const double need = JsonField::numberOr(row, "number", 0);
                // A row with a `number` asks for that many completions and then stays open until
                // `times` awards are taken. Without one, each completion earns one award: with
                // `times` 5 and 3 done, 2 taken is lit and 3 taken is not.
                if (need > 0) return done >= need && took < times;
                return took < done && took < times;
            });
        }
        case 4:
        case 12: {
            if (!both || !isRecord(record)) return false;
            const Json* taken = JsonField::find(*record, "awardNum");
            if (!taken) return false;
            const double accu = numberOf(JsonField::find(*record, "accu"));
            return anyRow(rows, [&](const Json& row) {
                // An entry under the row's key marks it taken, whatever amount it holds. With
                // `accu` 50, a row asking 30 can light and one asking 60 cannot.
                return accu >= JsonField::numberOr(row, "Recharge_number", 0) && !entryOf(taken, row, "number_1");
            });
        }
        case 5: return both && isExchangePrize(*record, rows);
        case 6: {
            if (!both || !isRecord(record)) return false;
            return anyRow(rows, [&](const Json& row) {
                // Here the record itself is the map, with one progress object per row. A row
                // without progress counts as 0 awarded and 0 accumulated, so it lights only if it
                // asks for 0 or less.
                const Json* progress = entryOf(record, row, "number_1");
                const double awarded = progress ? numberOf(JsonField::find(*progress, "awardNum")) : 0;
                const double accu = progress ? numberOf(JsonField::find(*progress, "accu")) : 0;
                return awarded == 0 && JsonField::numberOr(row, "number", 0) <= accu;
            });
        }
        case 8: {
            const Json* data = JsonField::find(getRecommandActivityDB(), "data");
            // One entry with state 1 is enough, whichever activity id was passed.
            return data && anyEntry(*data, [](const Json& e) { return JsonField::wholeOr(e, "s", 0) == 1; });
        }
        case 9: {
            const Json& promotion = getRecommandActivityDB();
            // `codeGift` must be present and 0. A missing field gives an empty optional, which
            // does not equal 0, so the point stays off.
            return JsonField::wholeAt(promotion, "codeGift") == 0 &&
                   JsonField::textOr(promotion, "friendCode", "") != "";
        }
        case 11: {
            if (!both || !isRecord(record)) return false;
            return anyRow(rows, [&](const Json& row) {
                const Json* progress = entryOf(record, row, "number_1");
                const double awarded = progress ? numberOf(JsonField::find(*progress, "awardNum")) : 0;
                const Json* objects = progress ? JsonField::find(*progress, "objects") : nullptr;
                // Use is counted per item inside the row's own progress, so the same `item_id` in
                // two rows is tallied separately.
                const double used = numberOf(entryOf(objects, row, "item_id"));
                return awarded <= 0 && JsonField::numberOr(row, "consumption_number", 0) <= used;
            });
        }
        case 13: {
            if (!both || !isRecord(record)) return false;
            const Json* complete = JsonField::find(*record, "complete");
            // Only the row under key "1" sets the amount to reach; the other rows are not
            // consulted.
            const Json* first = JsonField::find(rows, "1");
            if (!complete || !complete->is_object() || !first) return false;
            const double need = JsonField::numberOr(*first, "Recharge_number", 0);
            bool reached = false;
            // The keys of `complete` are the amounts themselves. With `need` 30, {"6": 2, "30": 1}
            // reaches it through "30", while any number of 6s does not, as amounts are not added
            // up. An unreadable key stands as -1.
            for (const auto& [amount, count] : complete->items())
                reached = reached || (JsonField::numberFromText(amount).value_or(-1) >= need &&
                                      JsonField::number(count).value_or(0) > 0);
            const Json* taken = JsonField::find(*record, "awardNum");
            const size_t takenCount = taken && taken->is_object() ? taken->size() : 0;
            // The point goes out once `awardNum` holds five entries; their keys and values do not
            // matter.
            return reached && takenCount < 5;
        }
        case 14: {
            if (!both || !isRecord(record)) return false;
            const Json* complete = JsonField::find(*record, "complete");
            if (!complete) return false;
            return anyRow(rows, [&](const Json& row) {
                const Json* state = entryOf(complete, row, "number_1");
                return state && JsonField::wholeOr(*state, "s", 0) == 1;
            });
        }
        case 100: {
            const Json& vip = getActVipDB();
            if (!vip.is_object()) return false;
            const int64_t level = g_selfModel ? g_selfModel->getMyVipLevel() : 0;
            bool hasRow = false;
            if (const ConfigTable* rowsOfVip = table("activitydailyvip"))
                rowsOfVip->forEachRow([&](const Json& row) { hasRow = hasRow || JsonField::wholeAt(row, "vip") == level; });
            // The level needs a row in the table, and `vipDaily` must differ from it. A missing
            // `vipDaily` also differs, so it lights the point, and a rise in level lights it again
            // if the new level has a row.
            return hasRow && JsonField::wholeAt(vip, "vipDaily") != level;
        }
        case 102: return isActivity102FundRebatePrize();
        case 103: return isEnergyPrize();
        case 104: {
            const Json& mine = getGoldMineDB();
            if (!mine.is_object()) return false;
            const double digs = numberOf(JsonField::find(mine, "digNum"));
            const double last = numberOf(JsonField::find(mine, "digTime"));
            // Both conditions are strict: two digs leave one to take, and a gap of 900 seconds is
            // exactly 15 minutes and not yet enough, while 901 is. A missing `digTime` reads as 0,
            // which is long past.
            return digs < kGoldMineDigs && (static_cast<double>(serverNow()) - last) / 60 > kGoldMineMinutes;
        }
        case 105: {
            // The local keeps the record alive while the pointers returned by find are read.
            const Json record105 = getFirstRechargeDB();
            return truthy(JsonField::find(record105, "isRecharged")) && !truthy(JsonField::find(record105, "isDraw"));
        }
        case 106: return isMonthCardPrize();
        case 107: return isActivity107Prize(actID);
        case 108: return isActivity108Prize(actID);
        // `record` may be null here; isMonthFundPrize checks it itself.
        case 112: return isMonthFundPrize(actID, record);
        default: return false;
    }
}

bool ActivityManager::isActivityPrize() const {
    // The hub list's entries without its order: each is asked once, and the walk still
    // records the level login gift as building the list does.
    bool lit = false;
    forEachHubEntry([&](const Json& entry) {
        // An entry without a whole-number `activity` is passed over. A missing `tp` becomes -1,
        // which no case handles.
        const std::optional<int64_t> activity = JsonField::wholeAt(entry, "activity");
        lit = lit || (activity && isActivityPrizeByActID(JsonField::wholeOr(entry, "tp", -1), *activity));
    });
    return lit;
}

// ---- check-in ----

bool ActivityManager::isActivity1CheckNormalPrize(int64_t actID, const Json* rows) const {
    // The switch above passes rows it has already fetched; a caller that passes none makes this
    // method look them up.
    const Json& list = rows ? *rows : caseRows(actID);
    const Json* record = JsonField::find(getActivityDB(), std::to_string(actID));
    if (!isRecord(record) || list.is_null()) return false;
    // A missing `normalTime` reads as 0, a day long past, so the check-in counts as still open
    // today.
    const bool doneToday = lazy::getIntervalDay(serverNow(), JsonField::wholeOr(*record, "normalTime", 0)) == 0;
    if (doneToday) return false;
    const int64_t count = JsonField::wholeOr(*record, "checkNormal", 0);
    // A later 30-day cycle offers its own rows beside those of the first.
    const bool laterCycle = count >= kCheckInCycle;
    // `count` is the number of check-ins already made, so the next one is a day further: 0 gives
    // day 1, 29 gives day 30 and 30 gives day 1 again.
    const int64_t day = count % kCheckInCycle + 1;
    return anyRow(list, [&](const Json& row) {
        const int64_t display = JsonField::wholeOr(row, "Display", 0);
        return (display == 1 || (display == 3 && laterCycle)) && JsonField::wholeAt(row, "number_days") == day;
    });
}

bool ActivityManager::isActivity1CheckVipPrize(int64_t actID, const Json* rows) const {
    const Json& list = rows ? *rows : caseRows(actID);
    const Json* record = JsonField::find(getActivityDB(), std::to_string(actID));
    if (!isRecord(record) || list.is_null()) return false;
    // The VIP check-in has its own time and counter, so it advances independently of the normal
    // one.
    if (lazy::getIntervalDay(serverNow(), JsonField::wholeOr(*record, "vipTime", 0)) == 0) return false;
    const int64_t day = JsonField::wholeOr(*record, "checkVip", 0) % kCheckInCycle + 1;
    return anyRow(list, [&](const Json& row) {
        // VIP rows carry `Display` 2 and are the same in every cycle.
        return JsonField::wholeOr(row, "Display", 0) == 2 && JsonField::wholeAt(row, "number_days") == day;
    });
}

// A `kind` of 1 asks for the normal count, folded into its cycle. Any other kind returns the VIP
// count as stored, which may exceed 30.
int64_t ActivityManager::getActivity1CheckDays(int64_t actID, int64_t kind) const {
    const Json* record = JsonField::find(getActivityDB(), std::to_string(actID));
    if (!isRecord(record)) return 0;
    if (kind != 1) return JsonField::wholeOr(*record, "checkVip", 0);
    const int64_t count = JsonField::wholeOr(*record, "checkNormal", 0);
    if (count < kCheckInCycle) return count;
    // The day a cycle is finished shows the full cycle; the next day starts from 0.
    const bool doneToday = lazy::getIntervalDay(serverNow(), JsonField::wholeOr(*record, "normalTime", 0)) == 0;
    // A count of 60 shows 30 on the day it was reached and 0 from the next day; 45 shows 15 on
    // either.
    if (count % kCheckInCycle == 0 && doneToday) return kCheckInCycle;
    return count % kCheckInCycle;
}

bool ActivityManager::isDailySignOpen() const { return isActivity1CheckNormalPrize(kDailySignActivity); }

// ---- new-server fund ----

bool ActivityManager::isActivity102FundRebatePrize() const {
    const Json& daily = getDailyDB();
    // Only a `fund` of exactly 1 opens the rebate rows; a missing field closes them.
    if (JsonField::wholeAt(daily, "fund") != 1) return false;
    return fundRowWaiting("activitydailyfundrebate", JsonField::find(daily, "fundRebate"), "level",
                          static_cast<double>(teamLevel()));
}

// Unlike the rebate, this award does not look at the player's `fund` flag. Its rows are measured
// against the store's `fundNum`, and those taken are listed in `fundAward`.
bool ActivityManager::isActivity102FundAllPrize() const {
    const Json& daily = getDailyDB();
    if (!daily.is_object()) return false;
    return fundRowWaiting("activitydailyfundall", JsonField::find(daily, "fundAward"), "buyerNum",
                          numberOf(&getValue("fundNum")));
}

bool ActivityManager::isActivity102FundRebatePrizeAllDraw() const {
    const Json& daily = getDailyDB();
    if (JsonField::wholeAt(daily, "fund") != 1) return false;
    const Json* taken = JsonField::find(daily, "fundRebate");
    // Every row must be taken, including those above the player's level. Without the table, or
    // with no rows in it, the answer stays true.
    bool all = true;
    if (const ConfigTable* rebates = table("activitydailyfundrebate"))
        rebates->forEachRow([&](const Json& row) {
            const auto id = JsonField::wholeAt(row, "ID");
            all = all && id && holds(taken, *id);
        });
    return all;
}

// ---- the single rules ----

bool ActivityManager::isExchangePrize(const Json& record, const Json& rows) const {
    // Every row must be exchangeable: the first that is not turns the point off.
    bool all = true;
    forEachRow(rows, [&](const Json& row) {
        if (!all) return;
        // The record maps each row's `number_1` directly to the exchanges made, without a nested
        // `awardNum`.
        const double made = numberOf(entryOf(&record, row, "number_1"));
        if (made >= JsonField::numberOr(row, "number_of_times", 0)) {
            all = false;
            return;
        }
        const Json ids = listOf(JsonField::find(row, "conditionID"));
        const Json counts = listOf(JsonField::find(row, "Condition_number"));
        // Conditions and counts are paired by position. Ids [101, 102] with counts [2, 1] and 2
        // and 0 owned fail on the second pair. An id without a count needs 0.
        for (size_t i = 0; i < ids.size() && all; ++i) {
            const double need = i < counts.size() ? JsonField::number(counts[i]).value_or(0) : 0;
            if (static_cast<double>(ownedCount(JsonField::whole(ids[i]).value_or(0))) < need) all = false;
        }
    });
    return all;
}

// The setting lists hours as start;end;start;end. The point is lit inside a slot whose energy has
// not yet been claimed today.
bool ActivityManager::isEnergyPrize() const {
    const Json& daily = getDailyDB();
    if (!daily.is_object() || !g_clientDB) return false;
    const std::optional<std::string> slots = g_clientDB->getCtrlText("activity_hp_time");
    if (!slots) return false;
    std::vector<double> hours;
    size_t start = 0;
    // `<=` lets the piece after the last separator be read too, and std::min turns a failed find
    // into the end of the text. The last step moves `start` past the size and ends the loop.
    while (start <= slots->size()) {
        const size_t end = std::min(slots->find(';', start), slots->size());
        // An unreadable piece keeps its place as NAN, so the hours after it stay paired correctly.
        hours.push_back(JsonField::numberFromText(slots->substr(start, end - start)).value_or(NAN));
        start = end + 1;
    }
    if (hours.size() < 4) return false;
    // The slots are tested against this device's clock, not against serverNow() as in the other
    // timed rules.
    const int64_t device = static_cast<int64_t>(std::floor(platform::SystemClock::current().epochSeconds()));
    const int64_t claimed = JsonField::wholeOr(daily, "hpTime", 0);
    for (size_t slot = 0; slot < 4; slot += 2) {
        // With slots 12;14;18;20, a claim at 12:30 turns the point off until 14, and it lights
        // again at 18 because that claim lies outside the second slot.
        if (lazy::isInTodayTimeSlot(device, hours[slot], hours[slot + 1]) &&
            !lazy::isInTodayTimeSlot(claimed, hours[slot], hours[slot + 1]))
            return true;
    }
    return false;
}

bool ActivityManager::isMonthCardPrize() const {
    // items() only refers to the object, so the cards must stay in a local for the whole loop.
    const Json cards = getMcardDB();
    if (!cards.is_object()) return false;
    for (const auto& [id, card] : cards.items()) {
        if (!card.is_object()) continue;
        // The last two digits of the card's id give its kind: 106 is kind 6 with a term of 7 days,
        // 230 is kind 30 with 30 days. Any other kind has term 0 and can light nothing.
        const int64_t kind = JsonField::wholeFromText(id).value_or(0) % 100;
        const int64_t term = kind == 6 ? 7 : kind == 30 ? 30 : 0;
        const int64_t remain = JsonField::wholeOr(card, "remainDay", 0);
        // A card with no day left has nothing more to give, however its days were taken.
        if (remain <= 0) continue;
        const Json* taken = JsonField::find(card, "useDay");
        // With a term of 7 and 5 days remaining, 2 days are used, so days 1 to 3 are checked. If
        // `useDay` holds 1 and 2, day 3 lights the point; a skipped earlier day would light it as
        // well.
        const int64_t used = term - remain;
        if (used == 0 && listOf(taken).empty()) return true;
        // Days past the card's term do not exist.
        for (int64_t day = 1; day <= std::min(used + 1, term); ++day)
            if (!holds(taken, day)) return true;
    }
    return false;
}

bool ActivityManager::isActivity107Prize(int64_t actID) const {
    const Json* record = JsonField::find(getActivityDB(), std::to_string(actID));
    if (!isRecord(record)) return false;
    const Json* day = JsonField::find(*record, "day");
    auto key = day ? keyOf(*day) : std::nullopt;
    // Day 1 never lights the point.
    if (!key || *key == "1") return false;
    const Json* take = JsonField::find(*record, "take");
    // Only the current day's entry is read: on day 3 that is `take` under "3", and an earlier day
    // still in state 1 has no effect.
    const Json* today = take ? JsonField::find(*take, *key) : nullptr;
    return today && JsonField::wholeOr(*today, "s", 0) == 1;
}

bool ActivityManager::isActivity108Prize(std::optional<int64_t> actID) const {
    if (!actID) {
        // A caller without an id gets the activity the manager finds; if there is none, the answer
        // is false.
        if (auto found = getActivity108ActID()) actID = JsonField::whole(*found);
    }
    if (!actID) return false;
    const Json* record = JsonField::find(getActivityDB(), std::to_string(*actID));
    if (!isRecord(record)) return false;
    const Json* award = JsonField::find(*record, "awardNum");
    const bool taken = award && JsonField::find(*award, "1");
    // On day 2 the window is 2 and the sum 18, so an `accu` of 18 lights the point until
    // `awardNum` has an entry under "1".
    const double accu = numberOf(JsonField::find(*record, "accu"));
    const int window = registerWindow(JsonField::whole(getRegisterDay()).value_or(0));
    // The first six days each ask their own sum; every later day stays lit.
    return window == 0 || (accu >= registerWindowSum(window) && !taken);
}

// Windows are numbered from 1 so that 0 can mean a day outside them. registerWindowSum and
// registerWindowLeft index their arrays by window - 1, so a new window needs an entry in both.
int ActivityManager::registerWindow(int64_t registerDay) {
    if (registerDay == 1) return 1;
    if (registerDay == 2 || registerDay == 3) return 2;
    if (registerDay >= 4 && registerDay <= 6) return 3;
    return 0;
}

double ActivityManager::registerWindowSum(int window) {
    constexpr double kSums[] = {12, 18, 24};
    return window >= 1 && window <= 3 ? kSums[window - 1] : 0;
}

// Today is counted in full and its elapsed seconds are then taken off, hence the + 1. Day 2 with
// 3600 seconds gone gives 86400 * (3 + 1 - 2) - 3600 = 169200.
int64_t ActivityManager::registerWindowLeft(int64_t registerDay, int64_t secondsToday) {
    constexpr int64_t kDay = 86400;
    // The window ends with the last of its days: 1, 3 or 6.
    constexpr int64_t kLastDays[] = {1, 3, 6};
    const int window = registerWindow(registerDay);
    return window == 0 ? 0 : kDay * (kLastDays[window - 1] + 1 - registerDay) - secondsToday;
}

bool ActivityManager::isMonthFundPrize(int64_t actID, const Json* record) const {
    const std::optional<Json> entry = getActivityConfigByID(actID);
    const Json noEntry = Json::object();
    // `noEntry` is a named local so that the reference binds to an object that lives as long as
    // the method, and the lookups below simply find nothing.
    const Json& e = entry ? *entry : noEntry;
    const Json* bought = isRecord(record) ? JsonField::find(*record, "buy") : nullptr;
    const Json* taken = isRecord(record) ? JsonField::find(*record, "award") : nullptr;
    bool allBought = true;
    for (const char* tab : {"Tab1_name", "Tab2_name"}) {
        // Each tab's text carries the number of its fund. A tab without digits, or a fund missing
        // from `buy`, leaves `allBought` false.
        const std::optional<int64_t> fund = firstNumberIn(JsonField::textOr(e, tab, ""));
        allBought = allBought && fund && holds(bought, *fund);
    }
    // The field is looked up first because operator[] on a const object must not be given a
    // missing key.
    const int64_t end = activityTime(JsonField::find(e, "to_end_time") ? e["to_end_time"] : Json());
    const int64_t now = serverNow();
    // A day begun after the end counts as a whole one: 1 second past gives 1, 86400 still gives 1
    // and 86401 gives 2. Until the end it is 0.
    const double passed = now > end ? std::ceil(static_cast<double>(now - end) / 86400) : 0;
    const bool claimable = anyRow(caseRows(actID), [&](const Json& row) {
        const auto id = JsonField::wholeAt(row, "id");
        if (id && holds(taken, *id)) return false;
        return JsonField::numberOr(row, "days", 0) <= passed;
    });
    // There are two reasons to light: a row that can be claimed, or, before the end time, a fund
    // still to buy.
    return claimable || (now < end && !allBought);
}

// ---- open tests ----

bool ActivityManager::isActivityOpen(int64_t tp) const {
    const Json& control = getValue("activityControlConfig");
    const double level = static_cast<double>(teamLevel());
    // One matching entry is enough when several share a `tp`. An entry without `needLevel` asks
    // for 0.
    return anyEntry(control, [&](const Json& entry) {
        return JsonField::wholeOr(entry, "tp", -1) == tp && JsonField::numberOr(entry, "needLevel", 0) <= level;
    });
}

// Any value but null opens it, even an empty object or list.
bool ActivityManager::isChargeRebateOpen() const { return !getValue("topupRebate").is_null(); }

// This reads `isDraw` alone, while case 105 of the red point also asks that `isRecharged` is set.
bool ActivityManager::isActivity105PrizeDraw() const { return truthy(JsonField::find(getFirstRechargeDB(), "isDraw")); }

bool ActivityManager::isRichOpen() const {
    // One object entry of any content opens it; an empty or missing config keeps it closed.
    return anyEntry(getValue("richControlConfig"), [](const Json&) { return true; });
}

bool ActivityManager::getFestivalOpenFlag() const {
    return anyEntry(getValue("festvalControlConfig"), [](const Json&) { return true; });
}

namespace {
// The three contests share one config and differ only in `tp`. An entry without one reads as -1
// and matches none of them.
bool hasContest(const Json& rank, int64_t tp) {
    return anyEntry(rank, [tp](const Json& entry) { return JsonField::wholeOr(entry, "tp", -1) == tp; });
}
}  // namespace

bool ActivityManager::isTopupRankOpen() const { return hasContest(getValue("rankControlConfig"), 201); }
bool ActivityManager::isFightRankOpen() const { return hasContest(getValue("rankControlConfig"), 200); }
bool ActivityManager::isLevelRankOpen() const { return hasContest(getValue("rankControlConfig"), 202); }
