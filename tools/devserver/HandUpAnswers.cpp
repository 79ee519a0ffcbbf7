/*
 * Pays a role's idle income, booty, speed-ups and barrier resets by changing the role's stored
 * JSON state and building the reply from it. The offline award starts the idle clock through
 * startIdle, payIdle turns elapsed time into whole ticks of gold and experience, and endIdle stops
 * the clock. The award, sync, booty and speed-up replies copy the role record after the income is
 * added. Level-ups raised between those replies wait in the handUp block until untoldWith hands
 * them to the next booty, sync or speed-up. The object itself holds configuration tables, so its
 * answer methods are const and all progress lives in the state passed in.
 */
#include "devserver/HandUpAnswers.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "devserver/ActModules.h"
#include "devserver/ActParams.h"
#include "devserver/RoleLedger.h"
#include "devserver/WorldFolder.h"
#include "platform/core/JsonField.h"

namespace devserver {

namespace {

using platform::Json;
using platform::JsonField;

constexpr const char* kExtras = "roleInfoEx";
constexpr int64_t kDay = 86400;
// These two are the first half of a _costs key; the second half is the number of the purchase,
// counted from 1.
constexpr int64_t kSpeedCostType = 901;
constexpr int64_t kResetCostType = 101;
// The client's clock runs from the last reply: a request a few seconds early is on time.
constexpr int64_t kClockSlack = 5;

// Returns a reference into `state`, so writes through it are stored at once. A missing or
// non-object block is replaced by an empty one, which the callers then read as an idle battle that
// has not started.
Json& handUp(Json& state) {
    Json& block = state[HandUpAnswers::BLOCK];
    if (!block.is_object()) block = Json::object();
    return block;
}

// Returns a copy, which lets a reply keep the record as it was at this moment while the state goes
// on changing.
Json roleOf(const Json& state) {
    const Json* role = JsonField::find(state, "roleDB");
    return role && role->is_object() ? *role : Json::object();
}

// Today's purchases, 0 on a new day.
int64_t speedToday(Json& block, int64_t now) {
    // Days are whole multiples of 86400 in `now`: 172799 is day 1 and 172800 is day 2. The default
    // of -1 makes a block without a day count as a new day, so both fields are written before the
    // count is read.
    if (JsonField::wholeOr(block, "speedDay", -1) != now / kDay) {
        block["speedDay"] = now / kDay;
        block["speedNum"] = 0;
    }
    return JsonField::wholeOr(block, "speedNum", 0);
}

}  // namespace

// The folder is joined to the file names as it stands, so it must end in a separator. Rows are
// stored by id, and a later row with the same id replaces the earlier one.
HandUpAnswers::HandUpAnswers(const std::string& configFolder) : _levels(configFolder) {
    for (const Json& row : WorldFolder::readTable(configFolder + "mapData.json"))
        _barriers[JsonField::wholeOr(row, "id", 0)] = row;
    for (const Json& row : WorldFolder::readTable(configFolder + "mapEliteData.json"))
        _eliteBarriers[JsonField::wholeOr(row, "id", 0)] = row;
    for (const Json& row : WorldFolder::readTable(configFolder + "Vip.json")) _vip[JsonField::wholeOr(row, "id", 0)] = row;
    for (const Json& row : WorldFolder::readTable(configFolder + "costCount.json"))
        _costs[{JsonField::wholeOr(row, "costType", 0), JsonField::wholeOr(row, "count", 0)}] =
            JsonField::wholeOr(row, "cost", 0);
}

// The handlers capture `this`, so this object must outlive the table they are added to.
void HandUpAnswers::registerActs(ActTable& table) const {
    table.add("HandUp.offlineAward", [this](ActCall& call) {
        // The amounts come from the `data` of the canned reply. Without it an empty object is
        // passed, and the award pays nothing but still starts the clocks.
        const Json* data = JsonField::find(call.canned, "data");
        return offlineAward(call.state, data ? *data : Json::object(), call.context.now);
    });
    table.add("HandUp.onlineBootyAward", [this](ActCall& call) { return onlineBootyAward(call.state, call.context.now); });
    table.add("HandUp.onlineSyncAward", [this](ActCall& call) { return onlineSyncAward(call.state, call.context.now); });
    table.add("HandUp.onlineSpeedAward", [this](ActCall& call) { return onlineSpeedAward(call.state, call.context.now); });
    table.add("Level.resetBarrier", [this](ActCall& call) { return resetBarrier(call.state, call.params); });
}

// A purchase without a row costs 0, so a gap in the cost table makes that purchase free instead of
// refusing it.
int64_t HandUpAnswers::cost(int64_t type, int64_t count) const {
    auto it = _costs.find({type, count});
    return it == _costs.end() ? 0 : it->second;
}

// Rows are numbered one above the level: VIP level 0 reads row 1 and level 3 reads row 4. The
// pointer refers into _vip and is null without a row, which the callers treat as a limit of 0.
const Json* HandUpAnswers::vipRow(const Json& state, int64_t offset) const {
    const Json* vip = JsonField::find(state, "vipDB");
    const int64_t level = vip ? JsonField::wholeOr(*vip, "vipLevel", 0) : 0;
    auto it = _vip.find(level + 1 + offset);
    return it == _vip.end() ? nullptr : &it->second;
}

// Picks the highest barrier id that the role's campaign record and the barrier table both hold.
// With keys "101", "205" and "9999" and no row 9999, the result is 205. A role with no known
// barrier gets the table's lowest id, and an empty table gives 0, so callers still have to check
// the lookup.
int64_t HandUpAnswers::currentBarrier(const Json& state) const {
    int64_t highest = 0;
    const Json* extras = JsonField::find(state, kExtras);
    const Json* record = extras ? JsonField::find(*extras, "mapDB") : nullptr;
    const Json* map = record ? JsonField::find(*record, "map") : nullptr;
    if (map && map->is_object())
        for (auto it = map->begin(); it != map->end(); ++it)
            if (auto id = JsonField::wholeFromText(it.key()); id && _barriers.count(*id)) highest = std::max(highest, *id);
    return highest ? highest : (_barriers.empty() ? 0 : _barriers.begin()->first);
}

Reply HandUpAnswers::offlineAward(Json& state, const Json& canned, int64_t now) const {
    // Negative amounts are raised to 0, so the award cannot take gold or experience away.
    const int64_t gold = std::max<int64_t>(0, JsonField::wholeOr(canned, "rewardGold", 0));
    const int64_t exp = std::max<int64_t>(0, JsonField::wholeOr(canned, "rewardExp", 0));
    Json drops = canned.contains("dropData") && canned["dropData"].is_array() ? canned["dropData"] : Json::array();
    RoleLedger::addToRole(state, "gold", gold);
    const Json levelUps = _levels.gainExp(state, exp);
    Json& block = handUp(state);
    // Sets paidTime to now without paying ticks: the award stands for the time before this moment,
    // and ticks count from here.
    startIdle(state, now);
    block["bootySyncTime"] = now;
    const int64_t speed = speedToday(block, now);
    // The role record before the drops, which the client credits on top of it.
    Json data{{"rewardGold", gold},
              {"rewardExp", exp},
              {"offlineTime", std::max<int64_t>(0, JsonField::wholeOr(canned, "offlineTime", 0))},
              {"dropData", drops},
              {"syncTime", now},
              {"bootySyncTime", now},
              {"speedNum", speed},
              {"roleDB", roleOf(state)}};
    // The data was built with the record from before this call, so the order must stay. dropData
    // is written again afterwards so the reply carries the drops as creditDrops left them.
    RoleLedger::creditDrops(state, drops);
    data["dropData"] = drops;
    RoleLevels::report(data, levelUps);
    return Reply::success(data);
}

// Fixes the tick length for the whole run of the clock. A higher barrier reached later changes the
// rates payIdle uses at once, but the tick length only at the next start. The minimum of 1 keeps
// the division by the tick length valid.
void HandUpAnswers::startIdle(Json& state, int64_t now) const {
    Json& block = handUp(state);
    auto row = _barriers.find(currentBarrier(state));
    block["syncTime"] = now;
    block["paidTime"] = now;
    block["tickTime"] = row == _barriers.end() ? 60 : std::max<int64_t>(1, JsonField::wholeOr(row->second, "mapdataRewardTime", 60));
}

// Without these two times payIdle pays nothing and the sync and speed-up refuse. speedDay and
// speedNum stay, so logging in again does not give the day's purchases back.
void HandUpAnswers::endIdle(Json& state) const {
    Json& block = handUp(state);
    block.erase("syncTime");
    block.erase("paidTime");
    block.erase(kUntoldLevels);
}

Json HandUpAnswers::payIdle(Json& state, int64_t now) const {
    Json& block = handUp(state);
    const auto paid = JsonField::whole(block.value("paidTime", Json()));
    if (!paid || !JsonField::whole(block.value("syncTime", Json()))) return Json::array();
    const int64_t tick = std::max<int64_t>(1, JsonField::wholeOr(block, "tickTime", 60));
    // Only whole ticks count. With paidTime 1000, a tick of 60 and now 1150, two ticks are due. A
    // clock that stands still or runs backwards gives 0 or less and pays nothing.
    const int64_t ticks = (now - *paid) / tick;
    if (ticks <= 0) return Json::array();
    // Moves the mark by the ticks paid and not to now: in the example it becomes 1120, and the 30
    // seconds left count towards the next tick. Calling again with the same time pays nothing
    // more.
    block["paidTime"] = *paid + ticks * tick;
    auto row = _barriers.find(currentBarrier(state));
    if (row == _barriers.end()) return Json::array();
    // The rates are applied once per tick, whatever its length: with a tick of 30, two minutes pay
    // the rate four times.
    RoleLedger::addToRole(state, "gold", JsonField::wholeOr(row->second, "goldRewardPerMin", 0) * ticks);
    return _levels.gainExp(state, JsonField::wholeOr(row->second, "expRewardPerMin", 0) * ticks);
}

// Empties the stored list while reading it, so each level-up is reported once. The kept records
// come first because they were raised earlier than `own`.
Json HandUpAnswers::untoldWith(Json& state, const Json& own) {
    Json& block = handUp(state);
    Json levelUps = block.value(kUntoldLevels, Json::array());
    block.erase(kUntoldLevels);
    if (!levelUps.is_array()) levelUps = Json::array();
    if (own.is_array())
        for (const Json& record : own) levelUps.push_back(record);
    return levelUps;
}

void HandUpAnswers::settleIdle(Json& state, int64_t now) const {
    // The levels the ticks raise are kept for the next idle reply that carries the role
    // record: the client counts the same ticks, shows their level-up itself and syncs,
    // and the sync's `levelEvent` reaches only the tutorial; when the record comes first
    // (a booty), its `levelEvent` is the level-up the client has not counted.
    const Json levelUps = payIdle(state, now);
    // Leaving early keeps an empty list out of the state when no level was raised.
    if (!levelUps.is_array() || levelUps.empty()) return;
    Json& untold = handUp(state)[kUntoldLevels];
    if (!untold.is_array()) untold = Json::array();
    for (const Json& record : levelUps) untold.push_back(record);
}

Reply HandUpAnswers::onlineBootyAward(Json& state, int64_t now) const {
    Json& block = handUp(state);
    const auto last = JsonField::whole(block.value("bootySyncTime", Json()));
    if (!last) return Reply::error("handup_not_started");
    // With a last booty at 1000, a request is accepted from 1595 on: 600 seconds less the slack of
    // 5. The refusals come before payIdle, so an early request moves neither clock.
    if (now + kClockSlack < *last + kBootyInterval) return Reply::error("handup_booty_early");
    // The next interval runs from now, so waiting several intervals still pays a single booty.
    block["bootySyncTime"] = now;
    // Paid before the record is copied, so the roleDB in the reply already holds this income.
    const Json levelUps = untoldWith(state, payIdle(state, now));
    // The booty of a period is the current barrier's circle reward.
    Json drops = Json::array();
    if (auto row = _barriers.find(currentBarrier(state)); row != _barriers.end()) {
        const Json icons = row->second.value("circleRewardShowIcon", Json::array());
        const Json counts = row->second.value("circleRewardShowCount", Json::array());
        // The two lists are matched by position and the shorter one ends the loop. Pairs whose
        // object or count is not positive are skipped.
        for (size_t i = 0; icons.is_array() && counts.is_array() && i < icons.size() && i < counts.size(); ++i) {
            const int64_t object = JsonField::whole(icons[i]).value_or(0);
            const int64_t count = JsonField::whole(counts[i]).value_or(0);
            if (object > 0 && count > 0) drops.push_back({{"objectID", object}, {"objectCount", count}});
        }
    }
    // The client credits the drops on top of the role record it is sent: the record is the
    // one before them.
    Json data{{"dropData", drops}, {"bootySyncTime", now}, {"serverTime", now}, {"roleDB", roleOf(state)}};
    RoleLedger::creditDrops(state, drops);
    RoleLevels::report(data, levelUps);
    return Reply::success(data);
}

Reply HandUpAnswers::onlineSyncAward(Json& state, int64_t now) const {
    Json& block = handUp(state);
    if (!block.contains("syncTime")) return Reply::error("handup_not_started");
    // Must run before startIdle, which moves paidTime to now and would discard the ticks due. The
    // part of a tick left over is dropped by the restart: 150 seconds at a tick of 60 pay two
    // ticks, and the last 30 seconds are not carried on.
    const Json levelUps = untoldWith(state, payIdle(state, now));
    startIdle(state, now);
    Json data{{"syncTime", now}, {"roleDB", roleOf(state)}};
    RoleLevels::report(data, levelUps);
    return Reply::success(data);
}

Reply HandUpAnswers::onlineSpeedAward(Json& state, int64_t now) const {
    Json& block = handUp(state);
    if (!block.contains("syncTime")) return Reply::error("handup_not_started");
    const int64_t bought = speedToday(block, now);
    const Json* vip = vipRow(state, 0);
    // Without a VIP row the limit is 0 and every purchase is refused. The check precedes the
    // spending, so a refusal here costs nothing.
    if (bought >= (vip ? JsonField::wholeOr(*vip, "mapdataBuyTimes", 0) : 0)) return Reply::error("handup_speed_max");
    if (!RoleLedger::spendFromRole(state, "diamond", cost(kSpeedCostType, bought + 1)))
        return Reply::error("role_diamond_not_enough");
    auto row = _barriers.find(currentBarrier(state));
    int64_t gold = 0, exp = 0;
    if (row != _barriers.end()) {
        // Uses the current barrier's tick length, not the one stored when the clock started. A
        // tick of 60 gives 7200 / 60 = 120 ticks, and a tick longer than 7200 gives none.
        const int64_t tick = std::max<int64_t>(1, JsonField::wholeOr(row->second, "mapdataRewardTime", 60));
        gold = JsonField::wholeOr(row->second, "goldRewardPerMin", 0) * (kSpeedSeconds / tick);
        exp = JsonField::wholeOr(row->second, "expRewardPerMin", 0) * (kSpeedSeconds / tick);
    }
    RoleLedger::addToRole(state, "gold", gold);
    const Json levelUps = untoldWith(state, _levels.gainExp(state, exp));
    // Counted after the diamonds are spent, so a purchase refused for lack of diamonds does not
    // use up one of the day's.
    block["speedNum"] = bought + 1;
    Json data{{"rewardGold", gold},
              {"rewardExp", exp},
              {"dropData", Json::array()},
              {"speedNum", bought + 1},
              {"roleDB", roleOf(state)}};
    RoleLevels::report(data, levelUps);
    return Reply::success(data);
}

Reply HandUpAnswers::resetBarrier(Json& state, const Json& params) const {
    const Json& p = ActParams::of(params);
    const auto mapID = JsonField::wholeAt(p, "mapID");
    const auto sceneID = JsonField::wholeAt(p, "sceneID");
    // The scene limit of 99 keeps barrier ids unique: map 3 scene 107 would otherwise give 407,
    // the same as map 4 scene 7.
    if (!mapID || !sceneID || *sceneID <= 0 || *sceneID > 99) return Reply::error("common_game_praram");
    const int64_t id = *mapID * 100 + *sceneID;
    // `mapType` 2: an elite barrier, in the elite table and record.
    const bool elite = JsonField::wholeOr(p, "mapType", 1) == 2;
    const auto& barriers = elite ? _eliteBarriers : _barriers;
    auto row = barriers.find(id);
    if (row == barriers.end()) return Reply::error("common_game_praram");
    Json& map = state[kExtras][elite ? "eliteMapDB" : "mapDB"]["map"];
    const std::string key = std::to_string(id);
    if (!map.is_object() || !map.contains(key) || !map[key].is_array()) return Reply::error("level_reset_not_needed");
    // Works on a copy padded with zeros to seven fields, so the refusals below leave the stored
    // entry as it was.
    Json entry = map[key];
    while (entry.size() < 7) entry.push_back(0);
    const int64_t fights = JsonField::whole(entry[1]).value_or(0);
    const int64_t resets = JsonField::whole(entry[2]).value_or(0);
    // With a timeLimit of 3, a barrier fought twice is refused and one fought three times can be
    // reset.
    if (fights < JsonField::wholeOr(row->second, "timeLimit", 0)) return Reply::error("level_reset_not_needed");
    const Json* vip = vipRow(state, 0);
    // With a limit of 2, the resets numbered 1 and 2 pass and the third is refused. The price
    // below is looked up by that same number, resets + 1.
    if (resets >= (vip ? JsonField::wholeOr(*vip, "mapResetCountLimit", 0) : 0)) return Reply::error("level_reset_max");
    const int64_t price = cost(kResetCostType, resets + 1);
    if (!RoleLedger::spendFromRole(state, "diamond", price)) return Reply::error("role_diamond_not_enough");
    // Only the fights and the reset count change; the stars in field 0 and the later fields keep
    // their values.
    entry[1] = 0;
    entry[2] = resets + 1;
    map[key] = entry;
    return Reply::success({{"mapID", *mapID}, {"sceneID", *sceneID}, {"sceneData", entry}, {"diamondExpend", price}});
}

namespace {

// Built during static initialization, this object hands ActModules the callback that connects the
// class to the act table.
const ActModules::Module registered("HandUpAnswers", [](ActModules& modules, ActTable& table) {
    modules.get<HandUpAnswers>().registerActs(table);
});

}  // namespace

}  // namespace devserver
