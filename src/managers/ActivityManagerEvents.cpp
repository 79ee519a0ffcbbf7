// The activity store's event data: the seven-day and half-month items, the daily tasks,
// the lucky turntable, the festival, the lucky-draw and contest entries, the first
// recharge, the gift packs and the month cards. Everything here is what replies brought;
// the tests read it and change nothing.
#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "app/utility/lazy.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/Item.h"
#include "managers/ActivityManager.h"
#include "managers/ItemManager.h"
#include "managers/LevelManager.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

// The two events' days and the days on which their information is still applied.
constexpr int64_t kSevenFirst = 1, kSevenLast = 7, kSevenShownUntil = 10;
// The half-month days start right after the seven-day ones, 1 to 7 and then 8 to 14. The ranges
// must not overlap, because both events keep their day lists under keys made from the day number
// alone.
constexpr int64_t kHalfFirst = 8, kHalfLast = 14, kHalfAppliedFrom = 7, kHalfShownUntil = 17;
// Tag 4 holds the half-price purchases, buyable from the start.
constexpr int64_t kHalfPriceTag = 4;
// The progress of this condition arrives as a campaign barrier; the item shows its map.
constexpr int64_t kBarrierCondition = 103;
// Category n is named by text kCategoryNames + n.
constexpr int kCategoryNames = 129024;
constexpr int64_t kBoxPoints = 30, kBoxes = 4;
// setFirstGift moves on only from a step below this one: 10208 becomes 10209, and 10209 stores no
// new step.
constexpr int64_t kLastFirstGiftStep = 10209;
// These are the "tp" values by which getTurnTableActivityId and getClockActivityId pick their
// entries out of "richControlConfig".
constexpr int64_t kTurntableTp = 110, kClockTp = 111;
// Activity IDs used when no entry of the configuration carries the matching "tp".
constexpr int64_t kTurntableFallback = 9200, kClockFallback = 9100;

// Lookups that return a reference need an object that outlives the call, so a miss is answered
// with this one shared null.
const Json& nullJson() {
    static const Json none;
    return none;
}

// Counterpart of nullJson for getters whose callers expect an object even before data has arrived.
const Json& emptyObject() {
    static const Json empty = Json::object();
    return empty;
}

// Both events use the same key pattern: day 3 is stored as "sevenData3" and half-month day 8 as
// "sevenData8".
std::string dayKey(int64_t day) { return "sevenData" + std::to_string(day); }

// The category is the hundreds part of the last four digits of the ID: 10203 % 10000 is 203, and
// 203 / 100 gives 2.
int64_t categoryOf(const Json& row) { return JsonField::wholeOr(row, "ID", 0) % 10000 / 100; }

// An item built by buildDays keeps its configuration row under "_base", so tag and ID are read
// from there and not from the item itself.
int64_t tagOf(const Json& item) { return JsonField::wholeOr(JsonField::find(item, "_base"), "tag", 0); }
int64_t idOf(const Json& item) { return JsonField::wholeOr(JsonField::find(item, "_base"), "ID", 0); }

// Each value of a list or a map.
template <class Visit>
void eachValue(const Json& values, Visit&& visit) {
    // The check is needed because iterating a JSON number or string would visit that value itself
    // once.
    if (!values.is_object() && !values.is_array()) return;
    for (const Json& value : values) visit(value);
}

// A missing manager or an item the player does not hold counts as zero, so callers can compare the
// result directly with a needed amount.
int64_t owned(int64_t typeID) {
    if (!g_itemManager) return 0;
    auto item = g_itemManager->getItem(typeID);
    return item ? item->getCount() : 0;
}

// Element `i` of a list field (or the field itself when it is one value), as a number.
int64_t nthWhole(const Json& row, const char* name, size_t i) {
    // With [5, 6], i = 1 gives 6 and i = 2 gives 0. With the single value 5, i = 0 gives 5 and a
    // higher index gives 0.
    const Json* field = JsonField::find(row, name);
    if (!field) return 0;
    if (field->is_array()) return i < field->size() ? JsonField::whole((*field)[i]).value_or(0) : 0;
    return i == 0 ? JsonField::whole(*field).value_or(0) : 0;
}

// Field `key` of an object; null when absent or `object` is none.
const Json& at(const Json& object, std::string_view key) {
    // The result refers into `object` or to the shared null, so it must not be kept longer than
    // `object` lives.
    const Json* found = JsonField::find(object, key);
    return found ? *found : nullJson();
}

// JSON object keys are strings, so a numeric key such as a step or activity ID is turned into text
// before the lookup.
const Json& recordAt(const Json& map, const Json& key) {
    const Json* found = JsonField::find(map, JsonField::shownText(key));
    return found ? *found : nullJson();
}

}  // namespace

// ---- the first recharge ---------------------------------------------------------------

void ActivityManager::setFirstGiftConfig(const Json& block) { setValue("firstGiftConfig", block); }

// Passing a null step stores the gift data and leaves the current step as it is.
void ActivityManager::setFirstGift(const Json& data) { setFirstGift(data, Json()); }

// `step` is the step just dealt with, and the one after it becomes current: 10203 stores 10204. A
// step that is not a number changes only the gift data.
void ActivityManager::setFirstGift(const Json& data, const Json& step) {
    setValue("fistGiftData", data);
    const std::optional<int64_t> current = JsonField::whole(step);
    if (current && *current < kLastFirstGiftStep) setValue("firstGiftConfig", Json(*current + 1));
}

// Null and an empty object both mean that no first-recharge step is active; other values are
// handed back as a copy.
std::optional<Json> ActivityManager::getFirstGiftActivity() const {
    const Json& block = getValue("firstGiftConfig");
    if (block.is_null() || (block.is_object() && block.empty())) return std::nullopt;
    return block;
}

// Looks up the record of the current step by comparing keys as numbers. The result is the record's
// own "s" value when there is one and the boolean false otherwise, so callers must accept both
// kinds.
Json ActivityManager::getFirstGift() const {
    const std::optional<int64_t> step = JsonField::whole(getValue("firstGiftConfig"));
    const Json& data = getValue("fistGiftData");
    if (step && data.is_object())
        for (const auto& [key, record] : data.items())
            if (JsonField::wholeFromText(key) == step && record.is_object() && record.contains("s")) return record["s"];
    return false;
}

Json ActivityManager::getFirstRechargeDB() const {
    Json record = {{"reward", Json::array()}, {"isRecharged", false}, {"isDraw", false}};
    const Json& topup = getValue("topupDB");
    // Without top-up data the default record goes out as it is, with an empty reward list even if
    // the step is already known.
    if (topup.is_null()) return record;
    const Json& stepID = getValue("firstGiftConfig");
    // The step's own progress: 1 recharged and claimable, 2 taken.
    const int64_t state = JsonField::wholeOr(recordAt(topup, stepID), "s", 0);
    // A taken reward implies a recharge, so state 2 sets both flags, state 1 only this one, and
    // other states neither.
    record["isRecharged"] = state == 1 || state == 2;
    record["isDraw"] = state == 2;
    // The rewards come from the configuration row of the current step, not from the player's data,
    // so they are listed whether or not the step is done.
    const auto step = JsonField::whole(stepID);
    const ConfigTable* table = g_clientDB ? g_clientDB->findTable("activitydailytopup") : nullptr;
    const Json* row = step && table ? table->findById(*step) : nullptr;
    const Json* ids = JsonField::find(row ? *row : nullJson(), "awardObjID");
    // "awardObjID" and "awardObjNum" are parallel lists matched by position, and a missing amount
    // becomes 0. `ids` can only be set when `row` is, which is why the loop may dereference `row`.
    if (ids && ids->is_array())
        for (size_t i = 0; i < ids->size(); ++i)
            record["reward"].push_back({{"id", (*ids)[i]}, {"num", nthWhole(*row, "awardObjNum", i)}});
    return record;
}

// ---- the seven-day and half-month events ------------------------------------------------

namespace {

// The day lists of one event, built from "activityseven": items in ID order, each tag's
// category the one of its last row.
std::vector<std::pair<int64_t, Json>> buildDays(int64_t first, int64_t last) {
    // The rows are copied so that sorting leaves the configuration table in its own order.
    std::vector<Json> rows;
    if (const ConfigTable* table = g_clientDB ? g_clientDB->findTable("activityseven") : nullptr)
        table->forEachRow([&](const Json& row) { rows.push_back(row); });
    // The order matters beyond display: the tag's category below is overwritten row by row, so the
    // highest ID decides it.
    std::stable_sort(rows.begin(), rows.end(), [](const Json& a, const Json& b) {
        return JsonField::wholeOr(a, "ID", 0) < JsonField::wholeOr(b, "ID", 0);
    });
    std::vector<std::pair<int64_t, Json>> days;
    // A day without rows still gets an entry with empty lists. That keeps it apart from a day that
    // was not built, which reads as null.
    for (int64_t d = first; d <= last; ++d) {
        Json day = {{"items", Json::array()}, {"tagList", Json::object()}};
        for (const Json& row : rows) {
            if (JsonField::wholeOr(row, "day", 0) != d) continue;
            const int64_t tag = JsonField::wholeOr(row, "tag", 0);
            // Half-price items start at state 1, claimable, and the rest at 0; replies overwrite
            // this later through applyStates.
            day["items"].push_back({{"_base", row}, {"state", tag == kHalfPriceTag ? 1 : 0}, {"curCount", 0}});
            // If rows 10203 and 10305 share a tag, the first writes category 2 and the second
            // replaces it with 3.
            day["tagList"][std::to_string(tag)] = categoryOf(row);
        }
        days.emplace_back(d, std::move(day));
    }
    return days;
}

// The day of an item's row; nothing without the row.
std::optional<int64_t> dayOfItem(int64_t id) {
    // The configuration row tells which day list holds an item, so a lookup by ID opens one list
    // instead of searching them all.
    const ConfigTable* table = g_clientDB ? g_clientDB->findTable("activityseven") : nullptr;
    const Json* row = table ? table->findById(id) : nullptr;
    if (!row) return std::nullopt;
    return JsonField::whole(at(*row, "day"));
}

// Both ends belong to the event, as inRange and the loops over days assume.
struct EventRange {
    int64_t first, last;
};
constexpr EventRange kSeven{kSevenFirst, kSevenLast}, kHalf{kHalfFirst, kHalfLast};

bool inRange(EventRange range, int64_t day) { return day >= range.first && day <= range.last; }

// The events share one store of days; these do the work of both.
namespace eventDays {

void build(ActivityManager& store, EventRange range) {
    // The days of an event are stored together, so the first one stands for all. Returning here
    // keeps states and counts already applied from being replaced by fresh items.
    if (!store.getValue(dayKey(range.first)).is_null()) return;
    for (auto& [d, day] : buildDays(range.first, range.last)) store.setValue(dayKey(d), day);
}

// Changes the item `id` through `changeItem`; false without the item. The day list of an
// item is the one its row's day names, whichever event built it.
template <class Change>
bool change(ActivityManager& store, int64_t id, Change&& changeItem) {
    // The day is copied, edited and stored back whole. When the item is not in the list nothing is
    // written, and the stored day stays untouched.
    const std::optional<int64_t> d = dayOfItem(id);
    if (!d) return false;
    Json day = store.getValue(dayKey(*d));
    // On the local copy, indexing a missing "items" adds a null, which then fails the array test;
    // the store does not see it.
    if (!day.is_object() || !day["items"].is_array()) return false;
    for (Json& item : day["items"])
        if (idOf(item) == id) {
            changeItem(item);
            store.setValue(dayKey(*d), day);
            return true;
        }
    return false;
}

// The lists are built even when `db` is no object, so the event's items exist with their starting
// states before progress arrives.
void applyStates(ActivityManager& store, EventRange range, const Json& db) {
    build(store, range);
    if (!db.is_object()) return;
    for (const auto& [key, value] : db.items()) {
        // Keys are item IDs as text. Keys that are not numbers, records that are not objects and
        // IDs without a configuration row are passed over, and the remaining entries are still
        // applied.
        const std::optional<int64_t> id = JsonField::wholeFromText(key);
        if (!id || !value.is_object()) continue;
        change(store, *id, [&](Json& item) {
            // An absent "s" keeps the present state, while one that is not a number resets it to
            // 0. The same distinction holds for "v" and the count.
            if (const Json* s = JsonField::find(value, "s")) item["state"] = JsonField::whole(*s).value_or(0);
            const Json* v = JsonField::find(value, "v");
            if (!v) return;
            int64_t count = JsonField::wholeRoundedDown(*v).value_or(0);
            // For this condition "v" is a barrier ID, so it is exchanged for that barrier's
            // "mapdataID"; an unknown barrier gives 0. The default of -1 keeps rows without a
            // condition out of this branch.
            if (JsonField::wholeOr(item["_base"], "condType", -1) == kBarrierCondition) {
                const auto barrier = g_levelManager ? g_levelManager->getBaseBarrierData(count) : std::nullopt;
                count = barrier ? JsonField::wholeOr(*barrier, "mapdataID", 0) : 0;
            }
            item["curCount"] = count;
        });
    }
}

// Purchase counts replace "curCount" and leave the state alone. Both activity setters call this
// after applyStates, so for an item named in both blocks the purchase count is the one that stays.
void applyBought(ActivityManager& store, const Json& shopValue) {
    if (!shopValue.is_object()) return;
    for (const auto& [key, count] : shopValue.items())
        if (const auto id = JsonField::wholeFromText(key))
            change(store, *id, [&](Json& item) { item["curCount"] = JsonField::whole(count).value_or(0); });
}

// The state is set outright while `add` is added to the count: a count of 3 with add 2 becomes 5.
// Lists are not built here, so the call has no effect before they exist.
void setState(ActivityManager& store, int64_t id, int64_t state, std::optional<int64_t> add) {
    change(store, id, [&](Json& item) {
        item["state"] = state;
        if (add) item["curCount"] = JsonField::wholeOr(item, "curCount", 0) + *add;
    });
}

// Null means that the day is missing, outside the event or not built yet; a tag without items
// gives an empty list instead. Tag 0 stands for the whole day in ID order, without the ranking by
// state.
Json dayList(const ActivityManager& store, EventRange range, std::optional<int64_t> day, int64_t tag) {
    if (!day || !inRange(range, *day)) return Json();
    const Json& list = store.getValue(dayKey(*day));
    const Json* items = JsonField::find(list, "items");
    if (!items) return Json();
    if (tag == 0) return *items;
    std::vector<Json> picked;
    for (const Json& item : *items)
        if (tagOf(item) == tag) picked.push_back(item);
    // Claimable first, then open, then taken; ID order within each.
    auto rank = [](const Json& item) {
        // Any state other than 1 and 2 ranks as open.
        const int64_t state = JsonField::wholeOr(item, "state", 0);
        return state == 1 ? 0 : state == 2 ? 2 : 1;
    };
    // Items 101 (state 2), 102 (state 0) and 103 (state 1) come out as 103, 102, 101.
    std::stable_sort(picked.begin(), picked.end(), [&](const Json& a, const Json& b) {
        return rank(a) != rank(b) ? rank(a) < rank(b) : idOf(a) < idOf(b);
    });
    return Json(picked);
}

// Works for the items of both events, since the row names the day. The caller gets a copy, so
// changes to it do not reach the store; setState is the way to change an item.
Json item(const ActivityManager& store, int64_t id) {
    const std::optional<int64_t> d = dayOfItem(id);
    if (!d) return Json();
    const Json* items = JsonField::find(store.getValue(dayKey(*d)), "items");
    if (items && items->is_array())
        for (const Json& item : *items)
            if (idOf(item) == id) return item;
    return Json();
}

std::vector<std::string> names(const ActivityManager& store, int64_t day) {
    std::vector<std::pair<int64_t, int64_t>> tags;
    const Json* tagList = JsonField::find(store.getValue(dayKey(day)), "tagList");
    if (tagList && tagList->is_object())
        for (const auto& [tag, category] : tagList->items())
            tags.emplace_back(JsonField::wholeFromText(tag).value_or(0), JsonField::whole(category).value_or(0));
    // The tags were turned into numbers first because as text "10" would sort before "2".
    std::sort(tags.begin(), tags.end());
    std::vector<std::string> out;
    // The names follow tag order, and category 3 reads text 129027.
    for (const auto& [tag, category] : tags) out.push_back(texts::get(kCategoryNames + static_cast<int>(category)));
    return out;
}

// Whether an item of `day` (every day up to the event day when none) and `tag` is
// claimable and `counts` lets it light the point.
template <class Counts>
bool prize(const ActivityManager& store, EventRange range, int64_t shownUntil, const Json& info,
           std::optional<int64_t> day, std::optional<int64_t> tag, Counts&& counts) {
    // `info` is the block kept by the activity setters, with the event day added. Null means that
    // the event is not running, so nothing can light.
    if (!info.is_object()) return false;
    const int64_t eventDay = JsonField::wholeOr(info, "day", 0);
    if (eventDay > shownUntil) return false;
    // A tag has meaning only within a day; asked for without one, it is dropped and all tags are
    // looked at.
    if (!day) tag.reset();
    // Days still to come are left out: on event day 3 days 1 to 3 are searched, so asking for day
    // 5 gives false. On day 9 of the seven-day event the search ends at day 7.
    for (int64_t d = range.first; d <= std::min(eventDay, range.last); ++d) {
        if (day && *day != d) continue;
        const Json* items = JsonField::find(store.getValue(dayKey(d)), "items");
        if (!items || !items->is_array()) continue;
        for (const Json& item : *items)
            if (JsonField::wholeOr(item, "state", 0) == 1 && (!tag || *tag == tagOf(item)) && counts(item, d))
                return true;
    }
    return false;
}

}  // namespace eventDays

}  // namespace

// This setter and the next apply progress alone: the stored event information stays as it is, and
// no check of the event day is made.
void ActivityManager::setSevenDB(const Json& block) { eventDays::applyStates(*this, kSeven, block); }
void ActivityManager::setHalfMonthDB(const Json& block) { eventDays::applyStates(*this, kHalf, block); }

// A block that is not an object ends the event by clearing its information, which also turns off
// isSevenDayPrize. The day lists stay in the store.
void ActivityManager::setSeverActivity(const Json& block) {
    if (!block.is_object()) {
        setValue("_sevenActivity", Json());
        return;
    }
    Json info = block;
    // Elapsed days count from 0 and event days from 1, so an interval of 0 is day 1.
    const int64_t day = getSevenActivityDay() + 1;
    info["day"] = day;
    // The information is stored before the day is checked, so getSevenActivityInfo shows the real
    // day even when progress is no longer applied.
    setValue("_sevenActivity", info);
    if (day > kSevenShownUntil) return;
    // States go first because the purchase counts that follow must have the last word on
    // "curCount".
    eventDays::applyStates(*this, kSeven, at(info, "sevenDB"));
    eventDays::applyBought(*this, at(info, "shopValue"));
}

// Follows the same path as setSeverActivity, with its own day count, block name and window of
// days.
void ActivityManager::setHalfMonthActivity(const Json& block) {
    if (!block.is_object()) {
        setValue("_halfMonthActivity", Json());
        return;
    }
    Json info = block;
    const int64_t day = getHalfMonthActivityDay() + 1;
    info["day"] = day;
    setValue("_halfMonthActivity", info);
    // Applying starts on day 7, one day before the first half-month day, and goes on through day
    // 17. Outside that window the information is kept but this call neither builds nor changes a
    // list.
    if (day < kHalfAppliedFrom || day > kHalfShownUntil) return;
    eventDays::applyStates(*this, kHalf, at(info, "halfMonthDB"));
    eventDays::applyBought(*this, at(info, "shopValue"));
}

// The item's row decides which day list changes, so this and setHalfMonthState do the same work
// for any given ID.
void ActivityManager::setSevenState(int64_t id, int64_t state, std::optional<int64_t> add) {
    eventDays::setState(*this, id, state, add);
}
void ActivityManager::setHalfMonthState(int64_t id, int64_t state, std::optional<int64_t> add) {
    eventDays::setState(*this, id, state, add);
}

const Json& ActivityManager::getSevenActivityInfo() const { return getValue("_sevenActivity"); }
const Json& ActivityManager::getHalfMonthActivityInfo() const { return getValue("_halfMonthActivity"); }

// Counted from the role's registration to the last server time, with 0 for either time when its
// source is missing. Callers add 1 to get the event day.
int64_t ActivityManager::getSevenActivityDay() const {
    const int64_t registered = g_selfModel ? JsonField::wholeOr(g_selfModel->getRoleVo(), "registerTime", 0) : 0;
    const int64_t last = g_svrManager ? g_svrManager->getLastServerTime() : 0;
    return lazy::getIntervalDay(registered, last);
}

Json ActivityManager::getSevenDayActivity(std::optional<int64_t> day, int64_t tag) const {
    return eventDays::dayList(*this, kSeven, day, tag);
}
Json ActivityManager::getHalfMonthActivity(std::optional<int64_t> day, int64_t tag) const {
    return eventDays::dayList(*this, kHalf, day, tag);
}
Json ActivityManager::getOneSevenActivity(int64_t id) const { return eventDays::item(*this, id); }
Json ActivityManager::getOneHalfMonthActivity(int64_t id) const { return eventDays::item(*this, id); }

// The range check is needed because the store is shared: day 9 would otherwise return the
// half-month names here.
std::vector<std::string> ActivityManager::getSevenDayActivityName(int64_t day) const {
    return inRange(kSeven, day) ? eventDays::names(*this, day) : std::vector<std::string>{};
}
std::vector<std::string> ActivityManager::getHalfMonthActivityName(int64_t day) const {
    return inRange(kHalf, day) ? eventDays::names(*this, day) : std::vector<std::string>{};
}

// Each claimable item counts here, whatever its condition or day.
bool ActivityManager::isSevenDayPrize(std::optional<int64_t> day, std::optional<int64_t> tag) const {
    return eventDays::prize(*this, kSeven, kSevenShownUntil, getSevenActivityInfo(), day, tag,
                                    [](const Json&, int64_t) { return true; });
}

bool ActivityManager::isHalfMonthPrize(std::optional<int64_t> day, std::optional<int64_t> tag) const {
    // An item of condition 0 can no longer be done once its day has passed.
    return eventDays::prize(*this, kHalf, kHalfShownUntil, getHalfMonthActivityInfo(), day, tag,
                                    [this](const Json& item, int64_t d) {
                                        // On day 10 a claimable item of day 9 with condition 0 is
                                        // ignored, while one of day 10 still counts. A row without
                                        // "condType" reads as -1 and is therefore not dropped.
                                        return JsonField::wholeOr(item["_base"], "condType", -1) != 0 ||
                                               !isHalfMonthActivityExpired(d);
                                    });
}

// A day expires once the current day, counted from registration, is past it: on day 10, day 9 has
// expired and day 10 has not.
bool ActivityManager::isHalfMonthActivityExpired(int64_t day) const { return day < getSevenActivityDay() + 1; }

// ---- daily tasks --------------------------------------------------------------------------

void ActivityManager::setDailyMissonData(const Json& block) {
    // Missions and achievements share one record, so it is read, changed in one field and stored
    // back; writing the block alone would lose the other half.
    Json record = getDailyData();
    record["missionDB"] = block;
    setValue("_dailyData", record);
}

void ActivityManager::setDailyAchieve(const Json& block) {
    Json record = getDailyData();
    record["achieveDB"] = block;
    setValue("_dailyData", record);
}

// Gives an empty object until a record exists, so the two setters above can add their field
// without a check of their own.
const Json& ActivityManager::getDailyData() const {
    const Json& record = getValue("_dailyData");
    return record.is_object() ? record : emptyObject();
}

namespace {

// An entry counts when its "s" is 1 and the caller's test accepts its key. The test runs only for
// claimable entries, which saves table lookups for the rest.
bool anyClaimable(const Json* data, const std::function<bool(const std::string& key)>& counts) {
    if (!data || !data->is_object()) return false;
    for (const auto& [key, entry] : data->items())
        if (JsonField::wholeOr(entry, "s", 0) == 1 && counts(key)) return true;
    return false;
}

// Score boxes are checked first and missions only if no box is waiting; either is enough.
bool missionPrize(const Json& mission) {
    if (!mission.is_object()) return false;
    // A box of 30, 60, 90 or 120 points that the score reaches and `box` does not hold.
    const ConfigTable* boxes = g_clientDB ? g_clientDB->findTable("activitymissionscore") : nullptr;
    const int64_t score = JsonField::wholeOr(mission, "score", 0);
    for (int64_t i = 1; i <= kBoxes; ++i) {
        // Thresholds rise, so the first one out of reach ends the search: a score of 70 looks at
        // the boxes for 30 and 60 and stops at 90.
        if (kBoxPoints * i > score) break;
        bool taken = false;
        // "box" lists box IDs, not points, so each ID is looked up and its row's score compared.
        // IDs without a row match no box.
        eachValue(at(mission, "box"), [&](const Json& boxID) {
            const auto id = JsonField::whole(boxID);
            const Json* row = id && boxes ? boxes->findById(*id) : nullptr;
            taken = taken || (row && JsonField::wholeOr(*row, "score", -1) == kBoxPoints * i);
        });
        if (!taken) return true;
    }
    const Json* data = JsonField::find(mission, "data");
    const ConfigTable* missions = g_clientDB ? g_clientDB->findTable("activitymission") : nullptr;
    const int64_t band = g_selfModel ? JsonField::wholeOr(g_selfModel->getRoleVo(), "daily_level", 0) : 0;
    // A claimable mission counts only when the role's "daily_level" lies within its level range,
    // both ends included. Missions without a configuration row are ignored.
    return anyClaimable(data, [&](const std::string& key) {
        const auto id = JsonField::wholeFromText(key);
        const Json* row = id && missions ? missions->findById(*id) : nullptr;
        return row && JsonField::wholeOr(*row, "levelMin", 0) <= band && band <= JsonField::wholeOr(*row, "levelMax", 0);
    });
}

}  // namespace

bool ActivityManager::isDailyTaskPrize(int kind) const {
    const Json& record = getDailyData();
    // Kind 1 asks for missions only, kind 2 for achievements only, and other values for both.
    const bool missions = kind != 2 && missionPrize(at(record, "missionDB"));
    const bool achievements =
        kind != 1 && anyClaimable(JsonField::find(at(record, "achieveDB"), "data"), [](const std::string&) { return true; });
    return missions || achievements;
}

// ---- the lucky turntable ------------------------------------------------------------------

void ActivityManager::setTurnTableConfig(const Json& block) {
    if (block.is_null()) {
        setValue("_turntableConfig", Json());
        return;
    }
    // The periods are copied and their start and end passed through activityTime before storing,
    // because getTotalChanceOnActivity compares these fields with the server time as whole
    // numbers.
    Json periods = block;
    if (periods.is_object() || periods.is_array())
        for (Json& period : periods)
            if (period.is_object())
                for (const char* name : {"start_time", "to_end_time"})
                    period[name] = ActivityManager::activityTime(at(period, name));
    setValue("_turntableConfig", periods);
}

void ActivityManager::setTurnTablePositionConfig(const Json& block) { setValue("_turntablePositionConfig", block); }
const Json& ActivityManager::getTurnTableConfig() const { return getValue("_turntableConfig"); }
const Json& ActivityManager::getTurnTablePositionConfig() const { return getValue("_turntablePositionConfig"); }

void ActivityManager::setTurnTableDB(const Json& db) {
    // A reply that is not an object resets the state to empty instead of leaving the old one.
    if (!db.is_object()) {
        setValue("_turntableDB", Json::object());
        return;
    }
    // Later replies may carry only part of the state, so they are merged by top-level key: {a: 1,
    // b: 2} with {b: 3} gives {a: 1, b: 3}. A nested value is replaced as a whole.
    Json state = getValue("_turntableDB").is_object() ? getValue("_turntableDB") : Json::object();
    for (const auto& [key, value] : db.items()) state[key] = value;
    setValue("_turntableDB", state);
}

const Json& ActivityManager::getTurnTableDB() const {
    const Json& state = getValue("_turntableDB");
    return state.is_object() ? state : emptyObject();
}

// Unlike the turntable state, this information is replaced in full by each call.
void ActivityManager::setTurnTablePersonInfo(const Json& info) {
    setValue("_turntablePersonInfo", info.is_object() ? info : Json::object());
}

const Json& ActivityManager::getTurnTablePersonInfo() const {
    const Json& info = getValue("_turntablePersonInfo");
    return info.is_object() ? info : emptyObject();
}

// Collects the periods that include the present moment, with start and end counted as inside.
// Overlapping periods are all returned, and a period without an end reads as 0 and is not running.
Json ActivityManager::getTotalChanceOnActivity() const {
    Json running = Json::array();
    const int64_t now = lazy::nowServerTime();
    eachValue(getTurnTableConfig(), [&](const Json& period) {
        if (JsonField::wholeOr(period, "start_time", 0) <= now && now <= JsonField::wholeOr(period, "to_end_time", 0))
            running.push_back(period);
    });
    return running;
}

bool ActivityManager::isInTurntableTime() const { return !getTotalChanceOnActivity().empty(); }

// ---- the festival ---------------------------------------------------------------------------

Json ActivityManager::getFestivalControlConfig() const {
    // Entries are grouped by "tapstyle" with the number as text key, so two entries of style 5 end
    // up in tabs["5"] in the order they came. Entries without a style go to "0".
    Json tabs = Json::object();
    eachValue(getValue("festvalControlConfig"), [&](const Json& entry) {
        if (!entry.is_object()) return;
        const std::string tab = std::to_string(JsonField::wholeOr(entry, "tapstyle", 0));
        if (!tabs.contains(tab)) tabs[tab] = Json::array();
        tabs[tab].push_back(entry);
    });
    return tabs;
}

void ActivityManager::insertFestivalDBToData1(Json& row, const Json& record) {
    row["day"] = JsonField::wholeOr(record, "day", 0);
    bool taken = false;
    // With "number_days" 3 and "take" [1, 3] the row counts as taken. The default of -1 keeps a
    // row without a day from matching day 0.
    const int64_t day = JsonField::wholeOr(row, "number_days", -1);
    eachValue(at(record, "take"),
              [&](const Json& d) { taken = taken || JsonField::whole(d) == day; });
    row["isDraw"] = taken;
}

// The two counts use different keys: "complete" is looked up by the row's "Recharge_number" and
// "awardNum" by its "number_1". A missing map or key gives 0.
void ActivityManager::insertFestivalDBToData2(Json& row, const Json& record) {
    const Json* complete = JsonField::find(record, "complete");
    const Json* awards = JsonField::find(record, "awardNum");
    row["rechargeNum"] = complete ? JsonField::whole(recordAt(*complete, at(row, "Recharge_number"))).value_or(0) : 0;
    row["drawNum"] = awards ? JsonField::whole(recordAt(*awards, at(row, "number_1"))).value_or(0) : 0;
}

void ActivityManager::insertFestivalDBToData3(Json& row, const Json& record) {
    // Here the record is a map keyed by the row's "number_1", and each value holds both the amount
    // reached and the times taken.
    const Json& progress = record.is_object() ? recordAt(record, at(row, "number_1")) : nullJson();
    const int64_t accu = JsonField::wholeOr(progress, "accu", 0);
    const int64_t awardNum = JsonField::wholeOr(progress, "awardNum", 0);
    row["accu"] = accu;
    row["awardNum"] = awardNum;
    // Reaching the target is not enough: 50 of 50 with "awardNum" 0 is still waiting to be taken,
    // and only with 1 does it become drawn.
    row["isDraw"] = accu >= JsonField::wholeOr(row, "number", 0) && awardNum > 0;
}

// The record maps "number_1" straight to a count. With a limit of 2, a count of 1 leaves the row
// open and 2 marks it drawn.
void ActivityManager::insertFestivalDBToData4(Json& row, const Json& record) {
    const int64_t count = record.is_object() ? JsonField::whole(recordAt(record, at(row, "number_1"))).value_or(0) : 0;
    row["count"] = count;
    row["isDraw"] = count >= JsonField::wholeOr(row, "number_of_times", 0);
}

// Rows may be of two kinds, told apart by their fields: those with "number" are judged by counts,
// those with "isDraw" by days. The row must already carry the progress from the
// insertFestivalDBToData methods.
bool ActivityManager::isFestivalActivity1Prize(const Json& rows) {
    bool lit = false;
    eachValue(rows, [&](const Json& row) {
        if (lit || !row.is_object()) return;
        if (row.contains("number")) {
            const int64_t number = JsonField::wholeOr(row, "number", 0);
            const int64_t done = JsonField::wholeOr(row, "rechargeNum", 0);
            const int64_t drawn = JsonField::wholeOr(row, "drawNum", 0);
            // A row taken as often as it may be is done, however much was topped up.
            const bool left = !row.contains("number_of_times") || drawn < JsonField::wholeOr(row, "number_of_times", 0);
            // With number 100, 100 done, none drawn and a limit of 1, the row lights; after one
            // draw `left` is false and it goes dark. With number 0 it lights when more is done
            // than drawn, such as 3 against 2.
            lit = left && ((number > 0 && done >= number) || done > drawn);
        }
        // A row lights here only when "isDraw" is present and false: with day 4 and "number_days"
        // 3 it is due. A missing flag does not count as untaken.
        const Json* drawn = JsonField::find(row, "isDraw");
        if (drawn && drawn->is_boolean() && !drawn->get<bool>() &&
            JsonField::wholeOr(row, "day", 0) >= JsonField::wholeOr(row, "number_days", 0))
            lit = true;
    });
    return lit;
}

namespace {

// Lights when a target is reached and nothing has been taken: 80 of 50 with "awardNum" 0 lights,
// with 1 it does not. It reads the fields that insertFestivalDBToData3 writes.
bool accumulationPrize(const Json& rows) {
    bool lit = false;
    eachValue(rows, [&](const Json& row) {
        lit = lit || (JsonField::wholeOr(row, "accu", 0) >= JsonField::wholeOr(row, "number", 0) &&
                      JsonField::wholeOr(row, "awardNum", 0) <= 0);
    });
    return lit;
}

}  // namespace

bool ActivityManager::isFestivalActivity2Prize(const Json& rows) { return accumulationPrize(rows); }
bool ActivityManager::isFestivalActivity3Prize(const Json& rows) { return accumulationPrize(rows); }

namespace {

// The reward rows and progress record of a tab's first entry; none without an entry.
struct FirstEntry {
    // Tells a missing entry from one without rows. isFestivalActivity6Prize needs this, because it
    // starts from true and would otherwise report a missing tab as collected.
    bool found = false;
    Json rows, record;
};

FirstEntry firstEntryOf(const ActivityManager& store, const Json& tabs, const char* tab) {
    FirstEntry first;
    const Json* entries = JsonField::find(tabs, tab);
    if (!entries || !entries->is_array() || entries->empty()) return first;
    // This refers into `tabs`, which the callers pass as a temporary, so the result keeps copies
    // of the rows and the record and no reference to it.
    const Json& activity = at((*entries)[0], "activity");
    first.found = true;
    if (const auto id = JsonField::whole(activity)) first.rows = store.getActivityCaseConfig(*id);
    first.record = recordAt(store.getValue("activityDB"), activity);
    return first;
}

}  // namespace

bool ActivityManager::isFestivalActivity5Prize() const {
    const FirstEntry first = firstEntryOf(*this, getFestivalControlConfig(), "5");
    if (!first.found) return false;
    bool lit = false;
    eachValue(first.rows, [&](const Json& source) {
        // The copy receives the player's count, and with it the "isDraw" that the next check reads
        // as a boolean. The insert must therefore come first.
        Json row = source;
        insertFestivalDBToData4(row, first.record);
        // With a limit of 2, a count of 1 and 10 items owned of 10 needed, the row lights. Only
        // the first condition of the row is looked at.
        lit = lit || (!row["isDraw"].get<bool>() && owned(nthWhole(row, "conditionID", 0)) >= nthWhole(row, "Condition_number", 0));
    });
    return lit;
}

bool ActivityManager::isFestivalActivity6Prize() const {
    const FirstEntry first = firstEntryOf(*this, getFestivalControlConfig(), "6");
    if (!first.found) return false;
    // One shortfall in any row is enough to turn this false; nothing turns it back to true.
    bool collected = true;
    eachValue(first.rows, [&](const Json& row) {
        for (int n = 0; n <= 5; ++n) {
            // The first condition has no number in its field names and the others run from 1 to 5:
            // "conditionID", "conditionID1" and so on.
            const std::string suffix = n == 0 ? "" : std::to_string(n);
            const int64_t id = nthWhole(row, ("conditionID" + suffix).c_str(), 0);
            const int64_t need = nthWhole(row, ("Condition_number" + suffix).c_str(), 0);
            // A slot without an item or without an amount is unused and does not block the result.
            // Owning 2 of 3 needed does.
            if (id > 0 && need > 0 && owned(id) < need) collected = false;
        }
    });
    return collected;
}

bool ActivityManager::isFestivalPrize() const {
    const Json tabs = getFestivalControlConfig();
    const Json& progress = getValue("activityDB");
    // One list for each of the first three tabs, at index tab - 1. Rows from all entries of a tab
    // are judged together.
    Json gathered[3] = {Json::array(), Json::array(), Json::array()};
    for (int tab = 1; tab <= 3; ++tab)
        eachValue(at(tabs, std::to_string(tab)), [&](const Json& entry) {
            const Json& activity = at(entry, "activity");
            const int64_t tp = JsonField::wholeOr(entry, "tp", 0);
            const auto id = JsonField::whole(activity);
            const Json& record = recordAt(progress, activity);
            eachValue(id ? getActivityCaseConfig(*id) : Json(), [&](const Json& source) {
                // Progress is written into a copy, so the configured reward rows stay free of
                // player data.
                Json row = source;
                // The entry's "tp", not its tab, decides the layout of the progress record and so
                // which insert method fits. Other values leave the row without progress fields.
                switch (tp) {
                    case 2: insertFestivalDBToData1(row, record); break;
                    case 3:
                    case 4: insertFestivalDBToData2(row, record); break;
                    case 5: insertFestivalDBToData4(row, record); break;
                    case 6: insertFestivalDBToData3(row, record); break;
                    default: break;
                }
                row["actID"] = JsonField::shownText(activity);
                row["tp"] = tp;
                gathered[tab - 1].push_back(row);
            });
        });
    // Tab 5 goes last and through its own method because its rows depend on the items owned; it is
    // asked only if the first three tabs stay dark.
    return isFestivalActivity1Prize(gathered[0]) || isFestivalActivity2Prize(gathered[1]) ||
           isFestivalActivity3Prize(gathered[2]) || isFestivalActivity5Prize();
}

// ---- lucky draws and ranking contests ------------------------------------------------------

namespace {

int64_t richActivity(const Json& rich, int64_t tp, int64_t fallback) {
    int64_t found = fallback;
    eachValue(rich, [&](const Json& entry) {
        // The last matching entry wins, and one without a usable "activity" keeps what was found
        // before. With no match the fallback remains.
        if (JsonField::wholeOr(entry, "tp", -1) == tp) found = JsonField::wholeOr(entry, "activity", found);
    });
    return found;
}

// Drops the keys of a map and keeps its values as a list; null or a single value gives an empty
// list.
Json valuesOf(const Json& map) {
    Json list = Json::array();
    eachValue(map, [&](const Json& entry) { list.push_back(entry); });
    return list;
}

}  // namespace

int64_t ActivityManager::getTurnTableActivityId() const {
    return richActivity(getValue("richControlConfig"), kTurntableTp, kTurntableFallback);
}
int64_t ActivityManager::getClockActivityId() const {
    return richActivity(getValue("richControlConfig"), kClockTp, kClockFallback);
}
Json ActivityManager::getClockRankRewardExtraConfig() const {
    // The result is a copy of the stored block, or null when either the configuration or this
    // field is absent.
    return at(getValue("activityExtraConfig"), "magicClockRankReward");
}
Json ActivityManager::getClockShopExtraConfig() const { return at(getValue("activityExtraConfig"), "magicClockShop"); }
Json ActivityManager::getRankControlConfig() const { return valuesOf(getValue("rankControlConfig")); }

// ---- gift packs and month cards --------------------------------------------------------------

void ActivityManager::setGiftBagData(const Json& data) { setValue("_giftBagData", data); }
const Json& ActivityManager::getGiftBagData() const { return getValue("_giftBagData"); }

Json ActivityManager::getMcardDB() const {
    if (!g_selfModel) return Json();
    // Null when the VIP data has no "mcard" field, just as without a role model, so callers have
    // one case to handle.
    return at(g_selfModel->getVipDB(), "mcard");
}
