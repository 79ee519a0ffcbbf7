/*
 * Runs a simple league for one role: camps, opponents, challenges, awards and rankings, all kept
 * in a league block inside the role's state. The table in acts() leads from an act's name to its
 * handler, and answerWith lets a handler run once the role's level is high enough. The handlers
 * get the block from block(), which fills in what is missing, so the methods behind them can rely
 * on its record and opponents. Refreshing and challenging need an open season and a chosen camp.
 * Opponents come in numbered draws of three, and the block's `draws` field holds the number of the
 * next one.
 */
#include "devserver/LeagueAnswers.h"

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

// Reads the whole table on each call and returns the first row with that name. A missing name or
// value gives 0, which for the open level admits every role from level 0 and for the refresh cost
// makes refreshing free.
int64_t controlValue(const std::string& folder, const char* name) {
    for (const Json& row : WorldFolder::readTable(folder + "Control.json"))
        if (row.value("name", std::string()) == name) return JsonField::whole(row.value("value", Json())).value_or(0);
    return 0;
}

// Used for ranking rows and for opponents without ladder details. It is indexed by place - 1, so
// raising the number of places needs more names here.
const char* const kNames[] = {"Brisk", "Coral", "Dune"};

}  // namespace

LeagueAnswers::LeagueAnswers(const std::string& configFolder) {
    _openLevel = controlValue(configFolder, "league_level");
    _refreshCost = controlValue(configFolder, "league_refreshe_cost");
    // Keeps the rows of one cost type, so `count` alone is enough as the key.
    for (const Json& row : WorldFolder::readTable(configFolder + "costCount.json"))
        if (JsonField::wholeOr(row, "costType", 0) == kCostType)
            _costs[JsonField::wholeOr(row, "count", 0)] = JsonField::wholeOr(row, "cost", 0);
    // Keyed by `lv` and looked up by the VIP level itself, unlike HandUpAnswers, which reads Vip
    // rows by id at level + 1.
    for (const Json& row : WorldFolder::readTable(configFolder + "Vip.json"))
        _buysByVip[JsonField::wholeOr(row, "lv", 0)] = JsonField::wholeOr(row, "leagueBuyCount", 0);
    // The object and count lists are kept as they are in the row; takeAward checks their shape
    // when it pays.
    for (const Json& row : WorldFolder::readTable(configFolder + "leagueReachReward.json"))
        _awards[JsonField::wholeOr(row, "id", 0)] = Award{JsonField::wholeOr(row, "needWinCount", 0),
                                                           row.value("objID", Json::array()),
                                                           row.value("objNum", Json::array())};
}

// Both registerActs and answer use this one table, so an act added here is reachable through
// either. The lambdas fit methods with different parameters to one signature.
const std::map<std::string, LeagueAnswers::Act>& LeagueAnswers::acts() {
    using L = LeagueAnswers;
    // Built on the first call and shared by all instances, which is why each handler is passed the
    // league it works on.
    static const std::map<std::string, Act> acts = {
        {"leagueGetData",
         [](const L& league, const Json&, Json& state, int64_t now) { return league.data(state, now); }},
        {"leagueGetRank",
         [](const L& league, const Json& params, Json& state, int64_t now) {
             // The block is fetched while the arguments are evaluated, so it is complete before
             // the method starts. The other handlers do the same, except leagueGetData, whose
             // method fetches it itself.
             return league.rank(params, state, league.block(state, now));
         }},
        {"leagueTakeAward",
         [](const L& league, const Json& params, Json& state, int64_t now) {
             return league.takeAward(params, state, league.block(state, now));
         }},
        {"leagueChoiceCamp",
         [](const L& league, const Json& params, Json& state, int64_t now) {
             return league.choiceCamp(params, league.block(state, now), now);
         }},
        {"leagueBuychallengeNum",
         [](const L& league, const Json& params, Json& state, int64_t now) {
             return league.buy(params, state, league.block(state, now), now);
         }},
        {"leagueRefreshOpponent",
         [](const L& league, const Json&, Json& state, int64_t now) {
             return league.refresh(state, league.block(state, now), now);
         }},
        {"leagueChallenge", [](const L& league, const Json& params, Json& state, int64_t now) {
             return league.challenge(params, state, league.block(state, now), now);
         }}};
    return acts;
}

void LeagueAnswers::registerActs(ActTable& table) const {
    // The handler is captured as a copy under its own name, because C++17 does not allow a
    // structured binding in a plain capture. `this` is captured as a pointer, so the object must
    // outlive the table.
    for (const auto& [name, act] : acts())
        table.add("League." + name, [this, act = act](ActCall& call) {
            return answerWith(act, call.params, call.state, call.context.now);
        });
}

Json LeagueAnswers::drawOpponents(int64_t draw) {
    Json list = Json::array();
    for (int64_t place = 1; place <= 3; ++place) {
        // Gives each draw its own ids: draw 0 has 101 to 103 and draw 1 has 104 to 106. The same
        // draw number yields the same ids again.
        const int64_t id = 100 + 3 * draw + place;
        const auto detail = ArenaAnswers::ladderDetail(id);
        // Without ladder details this is null, and the entry falls back to a name from kNames and
        // a power of 10000, 20000 or 30000 by place.
        const Json& base = detail ? (*detail)["baseInfo"] : Json();
        list.push_back({{"state", 0},
                        {"roleInfo",
                         {{"roleID", id},
                          {"name", base.is_object() ? base["name"] : Json(kNames[place - 1])},
                          {"server", 1},
                          {"power", base.is_object() ? base["power"] : Json(10000 * place)},
                          {"petID", 10000 + place}}}});
    }
    return list;
}

// Adds only what is missing, so it can run before every act without losing progress. It returns a
// reference into the state, so changes made through it are stored.
Json& LeagueAnswers::block(Json& state, int64_t now) const {
    Json& db = state[BLOCK];
    if (!db.is_object()) db = Json::object();
    if (!db.contains("state")) db["state"] = 1;
    // Written once, when the block has no end yet: the season runs from the role's first league
    // act that passes the level check, and later acts do not extend it.
    if (!db.contains("end")) db["end"] = now + kPhaseSeconds;
    if (!db.contains("firstRank")) db["firstRank"] = Json::object();
    if (!db["record"].is_object())
        db["record"] = {{"Score", 0},          {"WinNum", 0},          {"MyRank", 0},
                        {"CampID", 0},         {"ChallengeNum", kChallenges}, {"BuyChallengeNum", 0},
                        {"RefreshNum", kRefreshes}, {"RankAward", Json::array()}};
    if (!db["opponents"].is_array()) {
        // The first opponents are draw 0, so the next draw is number 1.
        db["opponents"] = drawOpponents(0);
        db["draws"] = 1;
    }
    return db;
}

// Merges the opponents into a copy of the record, as the client gets them in one object. The
// stored record stays without them, so they are not kept twice.
Json LeagueAnswers::info(Json& db) {
    Json record = db["record"];
    record["opponentM"] = db["opponents"];
    return record;
}

// Takes the act's name as it stands in acts(), without the "League." prefix used in the act table.
Reply LeagueAnswers::answer(const std::string& act, const Json& rawParams, Json& state, int64_t now) const {
    auto found = acts().find(act);
    if (found == acts().end()) return Reply::error("common_act_unknown");
    return answerWith(found->second, rawParams, state, now);
}

Reply LeagueAnswers::answerWith(const Act& act, const Json& rawParams, Json& state, int64_t now) const {
    const Json* role = JsonField::find(state, "roleDB");
    // Checked before the handler runs, so a refused role does not get a league block and its
    // season does not start.
    if (JsonField::wholeOr(role, "level", 0) < _openLevel) return Reply::error("common_system_not_open");
    return act(*this, ActParams::of(rawParams), state, now);
}

std::optional<Reply> LeagueAnswers::seasonRefusal(const Json& db, int64_t now) {
    // The end itself is already closed: with an end of 5000, an act at 4999 passes and one at 5000
    // is refused.
    if (JsonField::wholeOr(db, "state", 0) != 1 || JsonField::wholeOr(db, "end", 0) <= now)
        return Reply::error("league_not_open");
    return std::nullopt;
}

std::optional<Reply> LeagueAnswers::campRefusal(Json& db, int64_t now) {
    // The season comes first, so after its end a role without a camp is told that the league is
    // closed, not that it lacks a camp.
    if (auto refused = seasonRefusal(db, now)) return refused;
    if (JsonField::wholeOr(db["record"], "CampID", 0) == 0) return Reply::error("league_no_camp");
    return std::nullopt;
}

Reply LeagueAnswers::data(Json& state, int64_t now) const {
    Json& db = block(state, now);
    // Sent as the seconds left, held at 0 once the end has passed.
    return Reply::success(Json{{"state", JsonField::wholeOr(db, "state", 0)},
                               {"time", std::max<int64_t>(JsonField::wholeOr(db, "end", 0) - now, 0)},
                               {"firstRank", db["firstRank"]},
                               {"ScoreMatchInfo", info(db)}});
}

Reply LeagueAnswers::choiceCamp(const Json& params, Json& db, int64_t now) const {
    if (!ActParams::within(params, "CampID", 1, 3)) return Reply::error("common_game_praram");
    if (auto refused = seasonRefusal(db, now)) return *refused;
    // CampID 0 means no camp yet. Any other value is final here, so a camp can be chosen once per
    // record.
    if (JsonField::wholeOr(db["record"], "CampID", 0) != 0) return Reply::error("league_camp_chosen");
    db["record"]["CampID"] = *ActParams::within(params, "CampID", 1, 3);
    return Reply::success(Json{{"ScoreMatchInfo", info(db)}});
}

Reply LeagueAnswers::refresh(Json& state, Json& db, int64_t now) const {
    if (auto refused = campRefusal(db, now)) return *refused;
    Json& record = db["record"];
    const int64_t free = JsonField::wholeOr(record, "RefreshNum", 0);
    int64_t price = 0;
    // The free refreshes go first. Their count drops only where the price is 0, so a paid refresh
    // refused for lack of diamonds leaves the record as it was.
    if (free > 0) record["RefreshNum"] = free - 1;
    else price = _refreshCost;
    if (!RoleLedger::spendFromRole(state, "diamond", price)) return Reply::error("role_diamond_not_enough");
    // Uses the stored number and then raises it, so the next refresh or cleared list brings
    // different ids.
    const int64_t draw = JsonField::wholeOr(db, "draws", 1);
    db["opponents"] = drawOpponents(draw);
    db["draws"] = draw + 1;
    return Reply::success(Json{{"ScoreMatchInfo", info(db)}, {"diamondExpend", price}});
}

Reply LeagueAnswers::buy(const Json& params, Json& state, Json& db, int64_t now) const {
    if (!ActParams::within(params, "num", 1, 999)) return Reply::error("common_game_praram");
    if (auto refused = seasonRefusal(db, now)) return *refused;
    const int64_t num = *ActParams::within(params, "num", 1, 999);
    Json& record = db["record"];
    const auto vip = _buysByVip.find(JsonField::wholeOr(JsonField::find(state, "vipDB"), "vipLevel", 0));
    const int64_t allowed = vip == _buysByVip.end() ? 0 : vip->second;
    const int64_t bought = JsonField::wholeOr(record, "BuyChallengeNum", 0);
    // The limit covers all purchases in the record, not just this request: with 5 allowed and 2
    // bought, asking for 3 passes and asking for 4 is refused.
    if (bought + num > allowed) return Reply::error("league_buy_num_not_enough");
    int64_t price = 0;
    // Each challenge is priced by its own number. With prices 10, 20 and 50 listed for counts 1, 2
    // and 5, buying two after the first sums numbers 2 and 3: 20 + 20 = 40.
    for (int64_t k = bought + 1; k <= bought + num; ++k) {
        // upper_bound finds the first count above k, and the entry before it is the highest one
        // not above k. A gap in the list therefore takes the price below it, and a k under the
        // first count adds nothing.
        auto cost = _costs.upper_bound(k);  // beyond the list: the last listed price
        if (cost != _costs.begin()) price += std::prev(cost)->second;
    }
    // The full sum is taken in one step before either counter moves, so a role that cannot pay for
    // all of them buys none.
    if (!RoleLedger::spendFromRole(state, "diamond", price)) return Reply::error("role_diamond_not_enough");
    record["BuyChallengeNum"] = bought + num;
    record["ChallengeNum"] = JsonField::wholeOr(record, "ChallengeNum", 0) + num;
    return Reply::success(Json{{"ScoreMatchInfo", info(db)}, {"diamondExpend", price}});
}

Reply LeagueAnswers::rank(const Json& params, Json& state, Json& db) const {
    const auto camp = ActParams::within(params, "campID", 1, 3);
    if (!camp) return Reply::error("common_game_praram");
    const Json& record = db["record"];
    Json list = Json::array();
    // These rows are fixed by camp and place: camp 2 lists ids 921, 922 and 923 with scores 1000,
    // 500 and 333.
    for (int64_t place = 1; place <= 3; ++place)
        list.push_back({{"roleID", 900 + place + 10 * *camp}, {"name", kNames[place - 1]}, {"power", 30000 / place},
                        {"Score", 1000 / place}, {"server", 1}, {"winNum", 30 / place}, {"vip", place - 1},
                        {"face", place}, {"MyRank", place}});
    const int64_t score = JsonField::wholeOr(record, "Score", 0);
    // The role's own row is added only when its own camp is asked for and it has scored, so a
    // newcomer sees just the three fixed rows.
    if (*camp == JsonField::wholeOr(record, "CampID", 0) && score > 0) {
        const Json* role = JsonField::find(state, "roleDB");
        list.push_back({{"roleID", JsonField::wholeOr(role, "roleID", 0)},
                        {"name", role ? role->value("name", std::string()) : std::string()},
                        {"power", 0},
                        {"Score", score},
                        {"server", 1},
                        {"winNum", JsonField::wholeOr(record, "WinNum", 0)},
                        {"vip", JsonField::wholeOr(JsonField::find(state, "vipDB"), "vipLevel", 0)},
                        {"face", JsonField::wholeOr(role, "face", 1)},
                        {"MyRank", JsonField::wholeOr(record, "MyRank", 4)}});
    }
    return Reply::success(Json{{"rankinfo", list}});
}

Reply LeagueAnswers::takeAward(const Json& params, Json& state, Json& db) const {
    const auto id = ActParams::within(params, "awardID", 1, INT32_MAX);
    if (!id) return Reply::error("common_game_praram");
    const auto row = _awards.find(*id);
    if (row == _awards.end()) return Reply::error("common_game_praram");
    // A reference to the stored list, so the id pushed below is what refuses a second claim. This
    // method does not check the season, so an award already reached can still be taken after its
    // end.
    Json& taken = db["record"]["RankAward"];
    if (!taken.is_array()) taken = Json::array();
    if (std::any_of(taken.begin(), taken.end(), [&](const Json& t) { return JsonField::whole(t) == *id; }))
        return Reply::error("league_award_taken");
    // Awards are measured by the number of wins, not by the score, and each one is judged on its
    // own: a later award does not need the earlier ones.
    if (JsonField::wholeOr(db["record"], "WinNum", 0) < row->second.need) return Reply::error("league_award_not_reach");
    taken.push_back(*id);
    Json drops = Json::array();
    const Json& ids = row->second.objID;
    const Json& nums = row->second.objNum;
    // Objects and counts are matched by position, and an object without a count gives 1: ids [5,
    // 6] with counts [10] pay ten of 5 and one of 6. The drop type is the one ItemAnswers uses for
    // items.
    for (size_t i = 0; ids.is_array() && i < ids.size(); ++i)
        drops.push_back({{"dropType", 16},
                         {"objectID", ids[i]},
                         {"objectCount", nums.is_array() && i < nums.size() ? nums[i] : Json(1)}});
    // Comes before the reply is built, so the reply lists the drops as creditDrops left them.
    RoleLedger::creditDrops(state, drops);
    return Reply::success(Json{{"awardID", *id}, {"dropData", drops}});
}

Reply LeagueAnswers::challenge(const Json& params, Json& state, Json& db, int64_t now) const {
    if (auto refused = campRefusal(db, now)) return *refused;
    const Json* checkList = JsonField::find(params, "checkList");
    const auto opponent = ActParams::within(params, "OpponetID", 1, INT32_MAX);
    // All parameters are checked before anything changes, so a malformed request does not use up a
    // challenge.
    if (!checkList || !BattleResults::isCheckList(*checkList) || !JsonField::wholeAt(params, "checkFP") || !opponent)
        return Reply::error("common_game_praram");
    Json& record = db["record"];
    const int64_t left = JsonField::wholeOr(record, "ChallengeNum", 0);
    if (left <= 0) return Reply::error("league_no_challenge");
    Json& opponents = db["opponents"];
    Json* target = nullptr;
    // Looks for the asked id among the opponents not yet beaten, so a beaten one cannot be fought
    // again for more score. `opponent` is known to hold a value here, so an entry without a roleID
    // does not match.
    for (Json& entry : opponents)
        if (entry.is_object() && JsonField::wholeAt(entry["roleInfo"], "roleID") == opponent &&
            JsonField::wholeOr(entry, "state", 0) != 1)
            target = &entry;
    if (!target) return Reply::error("ScoreMatch_noOpponet");
    // The outcome comes from the request: without `win` the battle counts as won, and 0 means
    // lost.
    const bool win = JsonField::wholeOr(params, "win", 1) != 0;
    // A lost battle uses up a challenge too, but the opponent stays unbeaten and can be tried
    // again.
    record["ChallengeNum"] = left - 1;
    int64_t isNew = 0;
    // Uses the same constants as the credit below, so the reply names what is stored. The score
    // goes into the league record, the medals into the role.
    Json gains = {{"medal", win ? kWinMedal : 0}, {"Score", win ? kWinScore : 0}};
    if (win) {
        (*target)["state"] = 1;
        record["WinNum"] = JsonField::wholeOr(record, "WinNum", 0) + 1;
        record["Score"] = JsonField::wholeOr(record, "Score", 0) + kWinScore;
        RoleLedger::addToRole(state, "medal", kWinMedal);
        // Needs the target marked as beaten first, or the last win would not complete the list.
        // Entries that are not objects count as beaten, so they cannot block the next draw.
        const bool allBeaten = std::all_of(opponents.begin(), opponents.end(), [](const Json& entry) {
            return !entry.is_object() || JsonField::wholeOr(entry, "state", 0) == 1;
        });
        if (allBeaten) {
            const int64_t draw = JsonField::wholeOr(db, "draws", 1);
            // Replaces the whole list, so `target` points at nothing valid from here on and must
            // not be used again.
            db["opponents"] = drawOpponents(draw);
            db["draws"] = draw + 1;
            isNew = 1;
        }
    }
    // Copied after all changes, so the reply shows the new counts and, after a cleared list, the
    // new opponents. isNewOpponet is set on the copy and is not stored.
    Json matchInfo = info(db);
    matchInfo["isNewOpponet"] = isNew;
    Json reply = gains;
    reply["battleResult"] = win ? 1 : 0;
    reply["ScoreMatchInfo"] = matchInfo;
    reply["dropData"] = Json::array();
    return Reply::success(reply);
}

namespace {

// Connects the class to the act table during static initialization.
const ActModules::Module registered("LeagueAnswers", [](ActModules& modules, ActTable& table) {
    modules.get<LeagueAnswers>().registerActs(table);
});

}  // namespace

}  // namespace devserver
