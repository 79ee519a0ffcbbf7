/*
 * Runs an energy contest between the role and robots, with all its progress in one block of
 * `state`. An act passes through `answerWith`, which checks the role's level, lets `block` create
 * the record or bring it up to `now`, checks the phase and calls the handler through a member
 * pointer. The contest is open until `endAt`, and awards can be taken until `rewardEndAt`. The
 * score is not stored: it is regular plus extra energy, summed wherever it is needed, so ranks and
 * awards follow any change at once.
 */
#include "devserver/EnergyAnswers.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "devserver/ActModules.h"
#include "devserver/ActParams.h"
#include "devserver/ArenaAnswers.h"
#include "devserver/BattleResults.h"
#include "devserver/RoleLedger.h"
#include "devserver/WorldFolder.h"
#include "platform/core/JsonField.h"

namespace devserver {

namespace {

using platform::Json;
using platform::JsonField;

constexpr int64_t kWinHonor = 10;
// The robots on offer have the ids 11 to 50 (11 + 40 - 1), four at a time.
constexpr int64_t kFirstOpponent = 11, kOpponents = 4, kOpponentSpan = 40;
// The energy belongs to the place in the list, not to the robot standing there.
const int64_t kRobEnergy[kOpponents] = {1000, 1001, 2500, 2501};

// Reads a whole number, given as a number or as text, with both bounds included. Missing,
// malformed and out of range all come back empty, so callers need a single refusal.
std::optional<int64_t> within(const Json& params, const char* name, int64_t low, int64_t high) {
    const Json* value = JsonField::find(params, name);
    const auto whole = value ? (value->is_string() ? JsonField::wholeFromText(value->get<std::string>())
                                                   : JsonField::whole(*value))
                             : std::nullopt;
    if (!whole || *whole < low || *whole > high) return std::nullopt;
    return whole;
}

int64_t num(const Json& object, const char* key) { return JsonField::wholeOr(object, key, 0); }

// A ladder robot as the contest offers it.
Json opponent(int64_t roleID, int64_t robEnergy) {
    // A robot without ladder details still gets an entry, named "Robot 12" for id 12 and with
    // power 1000.
    const Json base = ArenaAnswers::ladderDetail(roleID).value_or(Json::object()).value("baseInfo", Json::object());
    return {{"roleID", roleID},
            {"name", base.value("name", "Robot " + std::to_string(roleID))},
            {"power", base.value("power", Json(1000))},
            {"robEnergy", robEnergy}};
}

// Takes consecutive ids and wraps past the last: from 49 they are 49, 50, 11 and 12. `first` must
// not be below 11, or the remainder could turn negative.
Json opponentsFrom(int64_t first) {
    Json list = Json::array();
    for (int64_t i = 0; i < kOpponents; ++i)
        list.push_back(opponent(kFirstOpponent + (first - kFirstOpponent + i) % kOpponentSpan, kRobEnergy[i]));
    return list;
}

// Robots 101 to 107, worth 10 to 70 energy; the lead pets are matched by position, so the array
// needs as many entries as the loop has rounds.
Json startingRevengers() {
    // The last robber's lead pet has no card picture.
    const int64_t leads[] = {10001, 10002, 10003, 10004, 10005, 10006, 19999};
    Json list = Json::array();
    for (int64_t i = 0; i < 7; ++i) {
        Json entry = opponent(101 + i, 10 * (i + 1));
        entry["position1"] = leads[i];
        list.push_back(entry);
    }
    return list;
}

// The first report matches the first revenger, robot 101 with 10 energy; the second shows a report
// with no energy in it.
Json startingReports() {
    return Json::array({{{"roleID", 101}, {"face", 2}, {"vip", 1}, {"name", "Robot 101"}, {"lvl", 77}, {"robEnergy", 10}},
                        {{"roleID", 120}, {"face", 0}, {"vip", 0}, {"name", "Robot 120"}, {"lvl", 76}, {"robEnergy", 0}}});
}

// The rivals' levels fall 60, 55, 50 and their power 90000, 80000, 70000. The role itself is not
// stored here; `board` adds it on demand.
Json startingBoard() {
    const char* names[] = {"Brisk", "Coral", "Dune"};
    const int64_t scores[] = {5200, 3100, 1500};
    const int64_t faces[] = {7, 2, 3};
    Json list = Json::array();
    for (int64_t i = 0; i < 3; ++i)
        list.push_back({{"roleID", 901 + i}, {"face", faces[i]}, {"vip", i == 0 ? 3 : 0}, {"name", names[i]},
                        {"level", 60 - 5 * i}, {"power", 90000 - 10000 * i}, {"score", scores[i]}});
    return list;
}

// An id without a count is worth one: ids [5, 7] with counts [3] give three of 5 and one of 7. If
// the ids are no array there are no drops.
Json dropsOf(const Json& ids, const Json& nums) {
    Json drops = Json::array();
    for (size_t i = 0; ids.is_array() && i < ids.size(); ++i)
        drops.push_back({{"dropType", 16},
                         {"objectID", ids[i]},
                         {"objectCount", nums.is_array() && i < nums.size() ? nums[i] : Json(1)}});
    return drops;
}

}  // namespace

EnergyAnswers::EnergyAnswers(const std::string& configFolder) {
    for (const Json& row : WorldFolder::readTable(configFolder + "Control.json")) {
        const std::string name = row.value("name", std::string());
        // Control values are text and may have a fraction, which the casts to whole numbers cut
        // off. An unreadable period becomes 0, which turns its growth off in `settle`.
        const auto value = JsonField::numberFromText(JsonField::textOr(row, "value", ""));
        if (name == "food_flowing_food_rob_rate") _robRate = value.value_or(0);
        if (name == "food_challenge_recover") _challengePeriod = static_cast<int64_t>(value.value_or(0));
        if (name == "food_fixed_food_recover_count") _fixedCount = static_cast<int64_t>(value.value_or(0));
        if (name == "food_fixed_food_recover_time") _fixedPeriod = static_cast<int64_t>(value.value_or(0));
    }
    for (const Json& row : WorldFolder::readTable(configFolder + "costCount.json")) {
        const int64_t type = num(row, "costType");
        // Prices are kept by the number of the purchase, so `buy` can look up the next one
        // directly.
        if (type == 401) _challengeCosts[num(row, "count")] = num(row, "cost");
        if (type == 402) _revengeCosts[num(row, "count")] = num(row, "cost");
    }
    // Both award tables share a row type. Here the first number is the energy needed and the
    // second is unused; in the rank table they are the best and the worst rank that the award
    // covers.
    for (const Json& row : WorldFolder::readTable(configFolder + "foodReachReward.json"))
        _reach[num(row, "id")] = {num(row, "needfood"), 0, row.value("objID", Json::array()), row.value("objNum", Json::array())};
    for (const Json& row : WorldFolder::readTable(configFolder + "foodRankReward.json"))
        _rank[num(row, "id")] = {num(row, "rankMin"), num(row, "rankMax"), row.value("objID", Json::array()),
                                 row.value("objNum", Json::array())};
}

const std::map<std::string, EnergyAnswers::Act>& EnergyAnswers::acts() {
    using E = EnergyAnswers;
    // Built once, on the first call, and kept for the whole run, so pointers to its entries stay
    // valid. The `true` marks acts that are refused once the contest has closed.
    static const std::map<std::string, Act> acts = {
        {"energyGetOpponentData", {&E::opponentData}},
        {"energyLeaderBoards", {&E::leaderBoards}},
        {"energyGetRevengeList", {&E::revengeList}},
        {"energyGetBattleReport", {&E::battleReport}},
        {"energyTakeAward", {&E::takeAward}},
        {"energyRefreshOpponent", {&E::refreshOpponent, true}},
        {"energyBuyChallengeNum", {&E::buy, true}},
        {"energyAttackOpponent", {&E::attack, true}}};
    return acts;
}

// The handlers hold `this`, so the object must outlive their use. The entry is captured through an
// initializer because a C++17 lambda cannot capture a structured binding by its name.
void EnergyAnswers::registerActs(ActTable& table) const {
    for (const auto& [name, act] : acts())
        table.add("Energy." + name, [this, act = act](ActCall& call) {
            return answerWith(&act, call.params, call.state, call.context.now);
        });
}

// Returns the stored record with all fields the handlers rely on. Values of the right type are
// kept and others get their starting value, so a world file may set just some of them.
Json& EnergyAnswers::block(Json& state, int64_t now) const {
    Json& db = state[BLOCK];
    if (!db.is_object()) db = Json::object();
    // A world file names the phases from the first look: `openSeconds`, `rewardSeconds`.
    if (!db.contains("endAt")) {
        const int64_t open = JsonField::wholeOr(db, "openSeconds", kOpenSeconds);
        db["open"] = true;
        db["startTimeStamp"] = now;
        db["endAt"] = now + open;
        db["rewardEndAt"] = now + open + JsonField::wholeOr(db, "rewardSeconds", kRewardSeconds);
    }
    if (!db.contains("open")) db["open"] = true;
    // A record that names its own `endAt` but no end of the reward time gets the default length.
    if (!db.contains("rewardEndAt")) db["rewardEndAt"] = num(db, "endAt") + kRewardSeconds;
    const struct {
        const char* key;
        int64_t value;
    } numbers[] = {{"regular_energy", 40}, {"regularAt", now}, {"extra_energy", 245}, {"challenge_num", 3},
                   {"challengeAt", now}, {"buy_challenge_num", 0}, {"revenge_num", 3}, {"buy_revenge_num", 0},
                   {"refreshes", 0}};
    // The type test also catches the null that `db[n.key]` creates for a missing key. Both growth
    // anchors start at `now`, so a new record has no growth to catch up on.
    for (const auto& n : numbers)
        if (!db[n.key].is_number()) db[n.key] = n.value;
    if (!db["taken"].is_array()) db["taken"] = Json::array();
    if (!db["rankTaken"].is_boolean()) db["rankTaken"] = false;
    if (!db["opponents"].is_array()) db["opponents"] = opponentsFrom(kFirstOpponent);
    if (!db["revengers"].is_array()) db["revengers"] = startingRevengers();
    if (!db["reports"].is_array()) db["reports"] = startingReports();
    if (!db["board"].is_array()) db["board"] = startingBoard();
    // Must come last, since it reads the numbers and anchors filled in above.
    settle(db, now);
    return db;
}

// Adds the growth since the last look, up to the close of the contest. The anchor moves by whole
// periods, so a started period is not lost: with a period of 600, an anchor of 1000 and `until`
// 2500, two periods are credited and the anchor becomes 2200, leaving 300 seconds already counted.
// A second call at the same moment adds nothing.
void EnergyAnswers::settle(Json& db, int64_t now) const {
    const int64_t until = std::min(now, num(db, "endAt"));
    auto grow = [&](const char* value, const char* anchor, int64_t period, int64_t count) {
        if (period <= 0) return;
        const int64_t from = num(db, anchor);
        // Also leaves the record alone when the clock stands before the anchor.
        if (until < from + period) return;
        const int64_t k = (until - from) / period;
        db[value] = num(db, value) + k * count;
        db[anchor] = from + k * period;
    };
    grow("regular_energy", "regularAt", _fixedPeriod, _fixedCount);
    grow("challenge_num", "challengeAt", _challengePeriod, 1);
}

Json EnergyAnswers::roleInfo(const Json& db) const {
    Json achieve = Json::object();
    const int64_t score = num(db, "regular_energy") + num(db, "extra_energy");
    for (const auto& [id, row] : _reach) {
        const bool taken = std::any_of(db["taken"].begin(), db["taken"].end(),
                                       [id = id](const Json& t) { return JsonField::whole(t) == id; });
        // The state is 2 for taken, 1 for reached and 0 for not yet; taken wins over the score.
        // The ids become text because JSON object keys are strings.
        achieve[std::to_string(id)] = {{"s", taken ? 2 : score >= row.need ? 1 : 0}};
    }
    Json info = {{"achieve", achieve}};
    for (const char* key : {"regular_energy", "extra_energy", "challenge_num", "buy_challenge_num", "revenge_num",
                            "buy_revenge_num"})
        info[key] = num(db, key);
    return info;
}

// Adds the role to a copy of the stored rivals, so the stored list does not grow with each look.
Json EnergyAnswers::board(const Json& db, const Json& state) const {
    Json list = db["board"];
    const Json& role = state.value("roleDB", Json::object());
    list.push_back({{"roleID", num(role, "roleID")},
                    {"face", JsonField::wholeOr(state, "face", 1)},
                    {"vip", num(state.value("vipDB", Json::object()), "vipLevel")},
                    {"name", JsonField::textOr(role, "roleName", "")},
                    {"level", num(role, "level")},
                    {"power", num(role, "fight")},
                    {"score", num(db, "regular_energy") + num(db, "extra_energy")}});
    // The role was appended last and the sort is stable, so on equal scores it stands behind the
    // rival: with 3100 it is third, after Coral. A new record scores 40 + 245 = 285 and comes
    // fourth.
    std::stable_sort(list.begin(), list.end(), [](const Json& a, const Json& b) { return num(a, "score") > num(b, "score"); });
    return list;
}

// Ranks count from 1. `board` always includes the role, under the same id that is searched for
// here, so the search finds an entry.
int64_t EnergyAnswers::rankOf(const Json& db, const Json& state) const {
    const int64_t self = num(state.value("roleDB", Json::object()), "roleID");
    const Json list = board(db, state);
    for (size_t i = 0; i < list.size(); ++i)
        if (num(list[i], "roleID") == self) return static_cast<int64_t>(i) + 1;
    return 0;
}

// Gives 2 when the rank award is taken, 1 when some row covers the role's rank and 0 otherwise.
int64_t EnergyAnswers::rankStatus(const Json& db, const Json& state) const {
    if (db["rankTaken"] == Json(true)) return 2;
    const int64_t rank = rankOf(db, state);
    for (const auto& [id, row] : _rank)
        if (row.need <= rank && rank <= row.max) return 1;
    return 0;
}

Json EnergyAnswers::record(Json& state, int64_t now) const {
    // `answerWith` has already settled the record for this `now`, so settling again changes
    // nothing.
    Json& db = block(state, now);
    const bool open = db["open"] == Json(true) && now <= num(db, "endAt");
    // Seconds until the next growth: an anchor of 2200 with a period of 600 leaves 300 at 2500.
    // After the close the anchors stand still and this turns negative, hence the floor of 0 in the
    // reply.
    const int64_t resetFixed = _fixedPeriod > 0 ? num(db, "regularAt") + _fixedPeriod - now : 0;
    const int64_t resetChallenge = _challengePeriod > 0 ? num(db, "challengeAt") + _challengePeriod - now : 0;
    Json leaders = Json::array();
    // The board is sorted by score, so the first four entries are the leaders.
    for (const Json& entry : board(db, state))
        if (leaders.size() < 4) leaders.push_back({{"name", entry["name"]}, {"score", entry["score"]}});
    // `rankRewardEndTime` changes its meaning with the phase: while the contest is open it is the
    // full length of the reward time, afterwards the seconds left of it.
    Json data = {{"isOpen", open},
                 {"endTime", open ? num(db, "endAt") - now : 0},
                 {"rankRewardEndTime", open ? num(db, "rewardEndAt") - num(db, "endAt")
                                            : std::max<int64_t>(0, num(db, "rewardEndAt") - now)},
                 {"startTimeStamp", num(db, "startTimeStamp")},
                 {"endTimeStamp", num(db, "endAt")},
                 {"myScore", num(db, "regular_energy") + num(db, "extra_energy")},
                 {"myRank", rankOf(db, state)},
                 {"regularEnergyResetTime", std::max<int64_t>(0, resetFixed)},
                 {"challengeResetTime", std::max<int64_t>(0, resetChallenge)},
                 {"opponentInfo", db["opponents"]},
                 {"rankList", leaders},
                 {"energyRoleInfo", roleInfo(db)}};
    // Sent only after the close, which is also when `takeAward` begins to give rank awards.
    if (!open) data["rankAwardStatus"] = rankStatus(db, state);
    return data;
}

bool EnergyAnswers::opensFor(const Json& state) {
    return JsonField::wholeOr(JsonField::find(state, "roleDB"), "level", 0) >= kOpenLevel;
}

// An unknown name is passed on as a null act, so that `answerWith` can put the level and phase
// refusals first.
Reply EnergyAnswers::answer(const std::string& act, const Json& rawParams, Json& state, int64_t now) const {
    auto found = acts().find(act);
    return answerWith(found == acts().end() ? nullptr : &found->second, rawParams, state, now);
}

Reply EnergyAnswers::answerWith(const Act* act, const Json& rawParams, Json& state, int64_t now) const {
    if (!opensFor(state)) return Reply::error("common_system_not_open");
    // Has to run before the phase is tested, because it may be what sets `endAt`.
    Json& db = block(state, now);
    const bool open = db["open"] == Json(true) && now <= num(db, "endAt");
    // Acts not bound to the open phase go ahead here. For the rest a closed contest is refused
    // first, so an unknown act is answered "energy_not_open" after the close and
    // "common_game_praram" before it.
    if (act && !act->whileOpen) return (this->*act->answer)(rawParams, db, state, now);
    if (!open) return Reply::error("energy_not_open");
    if (!act) return Reply::error("common_game_praram");
    return (this->*act->answer)(rawParams, db, state, now);
}

Reply EnergyAnswers::opponentData(const Json&, Json&, Json& state, int64_t now) const {
    return Reply::success(record(state, now));
}

Reply EnergyAnswers::leaderBoards(const Json&, Json& db, Json& state, int64_t) const {
    return Reply::success(Json{{"rankList", board(db, state)}, {"myRank", rankOf(db, state)}});
}

Reply EnergyAnswers::revengeList(const Json&, Json& db, Json&, int64_t) const {
    return Reply::success(Json{{"revengerList", db["revengers"]}});
}

Reply EnergyAnswers::battleReport(const Json&, Json& db, Json&, int64_t) const {
    return Reply::success(Json{{"reportList", db["reports"]}});
}

Reply EnergyAnswers::refreshOpponent(const Json&, Json& db, Json&, int64_t) const {
    db["refreshes"] = num(db, "refreshes") + 1;
    // Moves on by four robots: the first refresh offers 15 to 18, and the tenth is back at 11 to
    // 14, as 10 * 4 % 40 is 0.
    db["opponents"] = opponentsFrom(kFirstOpponent + (num(db, "refreshes") * kOpponents) % kOpponentSpan);
    return Reply::success(Json{{"opponentInfo", db["opponents"]}});
}

Reply EnergyAnswers::buy(const Json& rawParams, Json& db, Json& state, int64_t) const {
    const Json& params = ActParams::of(rawParams);
    const auto type = within(params, "type", 1, 2);
    if (!type) return Reply::error("common_game_praram");
    const bool challenge = *type == 1;
    const char* bought = challenge ? "buy_challenge_num" : "buy_revenge_num";
    const auto& costs = challenge ? _challengeCosts : _revengeCosts;
    // The price depends on how many were bought before, and the first number without a row in the
    // cost table ends the buying.
    const int64_t n = num(db, bought) + 1;
    const auto cost = costs.find(n);
    if (cost == costs.end()) return Reply::error("energy_buy_num_not_enough");
    // Paid before the count and the stock go up, so a role short of diamonds keeps both as they
    // were.
    if (!RoleLedger::spendFromRole(state, "diamond", cost->second)) return Reply::error("role_diamond_not_enough");
    db[bought] = n;
    const char* stock = challenge ? "challenge_num" : "revenge_num";
    db[stock] = num(db, stock) + 1;
    // `diamond` is the amount spent, not the balance.
    return Reply::success(Json{{"energyRoleInfo", roleInfo(db)}, {"diamond", cost->second}});
}

// Type 1 pays for a score, from the opening to the end of the reward time; type 2 pays for a final
// rank, after the close only. Either is marked as taken before its drops are credited.
Reply EnergyAnswers::takeAward(const Json& rawParams, Json& db, Json& state, int64_t now) const {
    const Json& params = ActParams::of(rawParams);
    const auto type = within(params, "type", 1, 2);
    const auto id = within(params, "awardID", 1, INT32_MAX);
    if (!type || !id) return Reply::error("common_game_praram");
    const auto& rows = *type == 1 ? _reach : _rank;
    const auto row = rows.find(*id);
    if (row == rows.end()) return Reply::error("common_game_praram");
    const bool open = db["open"] == Json(true) && now <= num(db, "endAt");
    // The last moment, `now` equal to `rewardEndAt`, still counts.
    if (now > num(db, "rewardEndAt")) return Reply::error("energy_not_reward_time");
    if (*type == 1) {
        Json& taken = db["taken"];
        if (std::any_of(taken.begin(), taken.end(), [&](const Json& t) { return JsonField::whole(t) == *id; }))
            return Reply::error("energy_award_taken");
        if (num(db, "regular_energy") + num(db, "extra_energy") < row->second.need)
            return Reply::error("energy_award_not_reach");
        taken.push_back(*id);
    } else {
        // While the contest is open the rank can still change, so no rank award is given yet.
        if (open) return Reply::error("energy_not_reward_time");
        if (db["rankTaken"] == Json(true)) return Reply::error("energy_award_taken");
        const int64_t rank = rankOf(db, state);
        if (rank < row->second.need || rank > row->second.max) return Reply::error("energy_award_not_reach");
        // One flag serves all rank rows, so a single rank award can be taken, whereas score awards
        // are noted by id.
        db["rankTaken"] = true;
    }
    Json drops = dropsOf(row->second.objID, row->second.objNum);
    RoleLedger::creditDrops(state, drops);
    return Reply::success(Json{{"awardID", *id}, {"dropData", drops}});
}

Reply EnergyAnswers::attack(const Json& rawParams, Json& db, Json& state, int64_t) const {
    // The check fields are those of every battle result.
    auto checked = BattleResults::answer("energyAttackOpponent", rawParams);
    // A refusal from the shared battle check is passed on unchanged; no answer at all becomes
    // "common_game_praram".
    if (!checked || checked->code != "success") return checked ? *checked : Reply::error("common_game_praram");
    const Json& params = ActParams::of(rawParams);
    const auto type = within(params, "type", 1, 2);
    const auto target = within(params, "opponentID", 1, INT64_MAX);
    if (!type || !target) return Reply::error("common_game_praram");
    const bool win = JsonField::wholeOr(params, "win", 1) != 0;
    // A reference into the stored record, so the erase below removes the revenger for good.
    Json& list = db[*type == 1 ? "opponents" : "revengers"];
    auto it = std::find_if(list.begin(), list.end(), [&](const Json& e) { return num(e, "roleID") == *target; });
    if (it == list.end()) return Reply::error("common_game_praram");
    const char* stock = *type == 1 ? "challenge_num" : "revenge_num";
    if (num(db, stock) <= 0)
        return Reply::error(*type == 1 ? "energy_challenge_not_enough" : "energy_revenge_not_enough");
    // The attempt is used up by a loss as well; the refusals above cost none.
    db[stock] = num(db, stock) - 1;
    Json data = {{"battleResult", win ? 1 : 0}, {"honor", win ? kWinHonor : 0}, {"dropData", Json::array()}};
    if (win) {
        // The energy has to be read before the erase, which invalidates `it`. Beating robot 13 in
        // the third place of the first list adds 2500, taking a score of 285 to 2785.
        db["extra_energy"] = num(db, "extra_energy") + num(*it, "robEnergy");
        // A beaten revenger leaves the list, while a beaten opponent stays and can be attacked
        // again.
        if (*type == 2) list.erase(it);
        RoleLedger::addToRole(state, "honor", kWinHonor);
    }
    return Reply::success(data);
}

namespace {

// Registers the module on construction; `modules.get` supplies the instance that the handlers
// point to.
const ActModules::Module registered("EnergyAnswers", [](ActModules& modules, ActTable& table) {
    modules.get<EnergyAnswers>().registerActs(table);
});

}  // namespace

}  // namespace devserver
