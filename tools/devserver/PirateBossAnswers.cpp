/*
 * Answers the pirate boss requests of a role: the boss's data, the leader boards, the choice of a
 * camp, awards, extra challenges and recorded events. The tables read by the constructor give the
 * opening level, prices, purchase limits and awards, and the acts do not change them. Table calls
 * and `answer` both go through `answerWith`, which tests the role's level before the act runs. The
 * acts share one block of the role's `state`, which `block` completes with defaults; the boards'
 * rows are made up from fixed names and simple formulas, not read from it.
 */
#include "devserver/PirateBossAnswers.h"

#include <algorithm>
#include <map>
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

// Indexed by camp or place minus one, so both lists must keep an entry for each value from 1 to 3.
const char* const kNames[] = {"Brisk", "Coral", "Dune"};
const char* const kGuilds[] = {"Anchors", "Gulls", "Reefs"};

}  // namespace

PirateBossAnswers::PirateBossAnswers(const std::string& configFolder) {
    for (const Json& row : WorldFolder::readTable(configFolder + "Control.json"))
        if (row.value("name", std::string()) == "pirate_boss_level")
            _openLevel = JsonField::whole(row.value("value", Json())).value_or(0);
    // Keeps the rows of one cost type, keyed by the number of the purchase from which the price
    // holds; buy relies on the map's order to find the price.
    for (const Json& row : WorldFolder::readTable(configFolder + "costCount.json"))
        if (JsonField::wholeOr(row, "costType", 0) == kCostType)
            _costs[JsonField::wholeOr(row, "count", 0)] = JsonField::wholeOr(row, "cost", 0);
    for (const Json& row : WorldFolder::readTable(configFolder + "Vip.json"))
        _buysByVip[JsonField::wholeOr(row, "lv", 0)] = JsonField::wholeOr(row, "pirateBossChallengeBuyCount", 0);
    // Both award tables become the same Award; only the column that holds the requirement differs,
    // `needpstg` for honor awards and `level` for kill awards.
    auto award = [](const Json& row, const char* need) {
        return Award{JsonField::wholeOr(row, need, 0), row.value("objID", Json::array()),
                     row.value("objNum", Json::array())};
    };
    for (const Json& row : WorldFolder::readTable(configFolder + "pirateBossPstgReward.json"))
        _honorAwards[JsonField::wholeOr(row, "id", 0)] = award(row, "needpstg");
    for (const Json& row : WorldFolder::readTable(configFolder + "pirateBossServerKillReward.json"))
        _killAwards[JsonField::wholeOr(row, "id", 0)] = award(row, "level");
}

const std::map<std::string, PirateBossAnswers::Act>& PirateBossAnswers::acts() {
    static const std::map<std::string, Act> acts = {{"getPirateBossData", &PirateBossAnswers::data},
                                                    {"bossLeaderBoards", &PirateBossAnswers::board},
                                                    {"bossSelectCamp", &PirateBossAnswers::selectCamp},
                                                    {"bossTakeAward", &PirateBossAnswers::takeAward},
                                                    {"boosBuyChallengeNum", &PirateBossAnswers::buy},
                                                    {"bossRecordEvent", &PirateBossAnswers::recordEvent}};
    return acts;
}

void PirateBossAnswers::registerActs(ActTable& table) const {
    // Goes through answerWith instead of calling the act directly, so the level test also covers
    // calls from the table. The callbacks keep `this`, which must outlive the table.
    for (const auto& [name, act] : acts())
        table.add("Boss." + name, [this, act = act](ActCall& call) {
            return answerWith(act, call.params, call.state);
        });
}

// Fills in only what is missing or has the wrong type, so stored progress survives. The acts index
// `boss` and `record` directly and must call this first. The reference returned points into
// `state`.
Json& PirateBossAnswers::block(Json& state) const {
    Json& db = state[BLOCK];
    if (!db.is_object()) db = Json::object();
    if (!db.contains("open")) db["open"] = false;
    // The nine station entries and the total of nine times kStationLife describe the same life, so
    // a change to one needs the same change to the other.
    if (!db["boss"].is_object())
        db["boss"] = {{"bossID", 1},
                      {"level", 1},
                      {"monster", Json::array({kStationLife, kStationLife, kStationLife, kStationLife, kStationLife,
                                               kStationLife, kStationLife, kStationLife, kStationLife})},
                      {"monsterTotalHP", 9 * kStationLife},
                      {"lastLevelTotalHP", 0}};
    // Camp 0 stands for no camp chosen, which selectCamp tests for; `achieve` starts empty and is
    // filled by takeAward.
    if (!db["record"].is_object())
        db["record"] = {{"challenge_num", kChallenges}, {"buy_challenge_num", 0}, {"challenge_damage", 0},
                        {"camp", 0}, {"challenge_sync_time", 0}, {"recovery_challenge_num", 0},
                        {"achieve", Json::object()}};
    return db;
}

Reply PirateBossAnswers::answer(const std::string& act, const Json& rawParams, Json& state) const {
    auto found = acts().find(act);
    // Any other act answers the boss's data.
    return answerWith(found == acts().end() ? &PirateBossAnswers::data : found->second, rawParams, state);
}

Reply PirateBossAnswers::answerWith(Act act, const Json& rawParams, Json& state) const {
    const Json* role = JsonField::find(state, "roleDB");
    // Refuses before any act calls `block`, so a role below the opening level gets no boss block
    // stored.
    if (JsonField::wholeOr(role, "level", 0) < _openLevel) return Reply::error("common_system_not_open");
    return (this->*act)(ActParams::of(rawParams), state);
}

Reply PirateBossAnswers::recordEvent(const Json&, Json& state) const {
    Json& db = block(state);
    // A list that is absent or not an object is answered as an empty object, so the client gets
    // the same type either way.
    return Reply::success(Json{{"list", db["events"].is_object() ? db["events"] : Json::object()},
                               {"lastEndTime", JsonField::wholeOr(db, "lastEndTime", 0)}});
}

Reply PirateBossAnswers::data(const Json&, Json& state) const {
    Json& db = block(state);
    // Only a stored boolean true counts as open; the number 1 does not compare equal to it.
    // selectCamp uses the same test.
    const bool open = db["open"] == Json(true);
    // The shape of the list depends on the state: an array in camp order while open, an object
    // keyed "1" to "3" while closed. The scores are 3000, 2000 and 1000 in both.
    Json honors = open ? Json::array() : Json::object();
    for (int64_t camp = 1; camp <= 3; ++camp) {
        const Json entry = {{"name", kNames[camp - 1]}, {"score", 1000 * (4 - camp)}};
        if (open) honors.push_back(entry);
        else honors[std::to_string(camp)] = entry;
    }
    Json data = {{"isOpen", open},
                 {"pirateBossRoleInfo", db["record"]},
                 {"bossReviveCD", JsonField::wholeOr(db, "bossReviveCD", 0)},
                 {"challenge_reset_time", JsonField::wholeOr(db, "challenge_reset_time", 0)},
                 {"newDamageLan", Json::array()},
                 {"campHonorList", honors},
                 {"killerName", db.value("killerName", std::string())},
                 {"myHonorScore", JsonField::wholeOr(db, "honor", 0)}};
    // The key is left out altogether, not sent as null, when the stored boss has no id.
    if (JsonField::find(db["boss"], "bossID")) data["bossInfo"] = db["boss"];
    return Reply::success(data);
}

// Type 1 ranks by honor, type 2 by damage and type 3 ranks guilds. `campID` is required for all
// three, though a guild board does not depend on it.
Reply PirateBossAnswers::board(const Json& params, Json& state) const {
    const auto type = ActParams::within(params, "type", 1, 3);
    const auto camp = ActParams::within(params, "campID", 1, 3);
    if (!type || !camp) return Reply::error("common_game_praram");
    Json& db = block(state);
    Json list = Json::array();
    for (int64_t place = 1; place <= 3; ++place) {
        // Places 1 to 3 score 4000, 3000 and 2000, so the list is already in descending order.
        const int64_t score = 5000 - place * 1000;
        if (*type == 3) {
            list.push_back({{"alliance_name", kGuilds[place - 1]}, {"honor", score}});
            continue;
        }
        // The score's key follows the board: "honor" for type 1, "damage" for type 2.
        list.push_back({{"roleID", 900 + place}, {"name", kNames[place - 1]}, {"face", place}, {"vip", place - 1},
                        {"power", 10000 * place}, {*type == 1 ? "honor" : "damage", score},
                        {"alliance_name", place == 3 ? "" : kGuilds[place - 1]}, {"heartbeat", 60 * place}});
    }
    // The role's own rank and score appear on the guild board and on its own camp's board. For
    // another camp it gets rank 21 and score 0, the same values as when nothing is stored. A role
    // without a camp has 0, which never equals a requested camp of 1 to 3.
    const bool own = *type == 3 || *camp == JsonField::wholeOr(db["record"], "camp", 0);
    Json data = {{"list", list},
                 {"myRank", own ? JsonField::wholeOr(db, *type == 3 ? "guildRank" : "rank", 21) : 21},
                 {"myScore", own ? JsonField::wholeOr(db, *type == 2 ? "damage" : "honor", 0) : 0}};
    if (*type == 3) data["sentAllianceAward"] = db.value("sentAllianceAward", 0);
    return Reply::success(data);
}

Reply PirateBossAnswers::selectCamp(const Json& params, Json& state) const {
    const auto camp = ActParams::within(params, "campID", 1, 3);
    if (!camp) return Reply::error("common_game_praram");
    Json& db = block(state);
    if (db["open"] != Json(true)) return Reply::error("pirateboss_not_open");
    // The choice is final as far as this act goes: once a camp other than 0 is stored, each later
    // request is refused, even for the same camp.
    if (JsonField::wholeOr(db["record"], "camp", 0) != 0) return Reply::error("pirateboss_camp_chosen");
    db["record"]["camp"] = *camp;
    return Reply::success(Json{{"pirateBossRoleInfo", db["record"]}});
}

Reply PirateBossAnswers::takeAward(const Json& params, Json& state) const {
    const auto type = ActParams::within(params, "type", 1, 2);
    const auto id = ActParams::within(params, "awardID", 1, INT32_MAX);
    if (!type || !id) return Reply::error("common_game_praram");
    // Type 1 takes honor awards and type 2 kill awards. Ids are looked up within the chosen table,
    // so the same id may exist in both.
    const auto& rows = *type == 1 ? _honorAwards : _killAwards;
    const auto row = rows.find(*id);
    if (row == rows.end()) return Reply::error("common_game_praram");
    Json& db = block(state);
    Json& achieve = db["record"]["achieve"];
    if (!achieve.is_object()) achieve = Json::object();
    // Taken ids are listed per type, for example "1" holding 3 and 5, so taking honor award 3 does
    // not block kill award 3.
    Json& taken = achieve[std::to_string(*type)];
    if (!taken.is_array()) taken = Json::array();
    if (std::any_of(taken.begin(), taken.end(), [&](const Json& t) { return JsonField::whole(t) == *id; }))
        return Reply::error("pirateboss_award_taken");
    // Honor needs to reach the requirement, but the boss's level has to pass it: with a
    // requirement of 5, honor 5 is enough, while boss level 5 is refused and level 6 accepted.
    const bool reached = *type == 1 ? JsonField::wholeOr(db, "honor", 0) >= row->second.need
                                    : JsonField::wholeOr(db["boss"], "level", 1) > row->second.need;
    if (!reached) return Reply::error("pirateboss_award_not_reach");
    taken.push_back(*id);
    Json drops = Json::array();
    const Json& ids = row->second.objID;
    const Json& nums = row->second.objNum;
    // Every id gives a drop, and an id without a matching count gets 1: two ids with the single
    // count 3 give counts 3 and 1.
    for (size_t i = 0; ids.is_array() && i < ids.size(); ++i)
        drops.push_back({{"dropType", 16},
                         {"objectID", ids[i]},
                         {"objectCount", nums.is_array() && i < nums.size() ? nums[i] : Json(1)}});
    RoleLedger::creditDrops(state, drops);
    return Reply::success(Json{{"awardID", *id}, {"dropData", drops}});
}

Reply PirateBossAnswers::buy(const Json& params, Json& state) const {
    const auto num = ActParams::within(params, "buyNum", 1, 999);
    if (!num) return Reply::error("common_game_praram");
    Json& db = block(state);
    Json& record = db["record"];
    const auto vip = _buysByVip.find(JsonField::wholeOr(JsonField::find(state, "vipDB"), "vipLevel", 0));
    // A VIP level without a row allows no purchases at all.
    const int64_t allowed = vip == _buysByVip.end() ? 0 : vip->second;
    const int64_t bought = JsonField::wholeOr(record, "buy_challenge_num", 0);
    // The limit covers earlier purchases too, and a request is taken whole or refused whole: with
    // 5 allowed and 3 bought, asking for 3 is refused although 2 would fit.
    if (bought + *num > allowed) return Reply::error("pirateboss_buy_num_not_enough");
    int64_t price = 0;
    // Each purchase is priced by its own number, so a batch costs the same as buying one by one.
    // upper_bound finds the first listed count above k, and the entry before it holds k's price.
    // With 10 from count 1 and 20 from count 3, a role that has bought 1 and asks for 3 pays 10 +
    // 20 + 20 = 50. A k below the first listed count adds nothing.
    for (int64_t k = bought + 1; k <= bought + *num; ++k) {
        auto cost = _costs.upper_bound(k);  // beyond the list: the last listed price
        if (cost != _costs.begin()) price += std::prev(cost)->second;
    }
    if (!RoleLedger::spendFromRole(state, "diamond", price)) return Reply::error("role_diamond_not_enough");
    // Both counters change only after the diamonds are spent. The first is held against the VIP
    // limit, the second adds the new challenges to those the role has. `record` refers into
    // `state` across the spending, so that call must leave this block in place.
    record["buy_challenge_num"] = bought + *num;
    record["challenge_num"] = JsonField::wholeOr(record, "challenge_num", 0) + *num;
    return Reply::success(Json{{"pirateBossRoleInfo", record},
                               {"challenge_reset_time", JsonField::wholeOr(db, "challenge_reset_time", 0)},
                               {"diamond", price}});
}

namespace {

// Constructed during static initialisation, to give ActModules the callback that adds the "Boss."
// acts to the table.
const ActModules::Module registered("PirateBossAnswers", [](ActModules& modules, ActTable& table) {
    modules.get<PirateBossAnswers>().registerActs(table);
});

}  // namespace

}  // namespace devserver
