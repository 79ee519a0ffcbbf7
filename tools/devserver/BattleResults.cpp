/*
 * Answers battle result requests: it checks the request, builds the reply fields, credits the
 * gains to the role's state and lets the level settle on them. registerActs binds the entries of
 * the results() table to their member functions; plain and arena fights pass through answerResult,
 * which credits what the reply fields hold, while a barrier fight goes through barrierFight and
 * fightBarrier, which work out cost and pay from the tables loaded by the constructor. Replies
 * carry their data as text, so a step that adds a field parses it and writes it back. The order
 * matters: gains are credited before the level is settled, and the role record is copied into a
 * reply after both.
 */
#include "devserver/BattleResults.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "devserver/ActModules.h"
#include "devserver/ActParams.h"
#include "devserver/DrawGenerator.h"
#include "devserver/PirateAnswers.h"
#include "devserver/RoleLedger.h"
#include "devserver/WorldFolder.h"
#include "platform/core/JsonField.h"

namespace devserver {

using platform::Json;
using platform::JsonField;

namespace {

// The reply fields each result's client side reads, besides `battleResult`.

// The role's extra blocks (the role-information extras), where the map records live.
constexpr const char* kExtras = "roleInfoEx";

// A column that is absent or not a whole number counts as 0, so an incomplete row pays or costs
// nothing for it.
int64_t fieldOf(const Json& row, const char* name) { return JsonField::wholeOr(row, name, 0); }

// Of two rows with the same key the later one stays. Rows without the key gather under 0, which no
// barrier lookup reaches, as the smallest barrier id is 1 x 100 + 1 = 101.
void readRows(const std::string& path, const char* key, std::map<int64_t, Json>& rows) {
    for (const Json& row : WorldFolder::readTable(path)) rows[JsonField::wholeOr(row, key, 0)] = row;
}

// The second group is the first with 100 added: 20 and 120 pass, as do 51 and 151, while 21 and
// 100 do not.
bool isBattlePos(int64_t pos) {
    return (pos >= 1 && pos <= 20) || pos == 51 || (pos >= 101 && pos <= 120) || pos == 151;
}

}  // namespace

// The folder is joined to the file names as it stands, so it must end with a path separator.
BattleResults::BattleResults(const std::string& configFolder) : _levels(configFolder) {
    readRows(configFolder + "mapData.json", "id", _barriers);
    readRows(configFolder + "mapEliteData.json", "id", _eliteBarriers);
    readRows(configFolder + "exp.json", "LV", _levelRows);
    for (const Json& row : WorldFolder::readTable(configFolder + "pet.json"))
        if (auto id = JsonField::wholeAt(row, "ID")) _pets.insert(*id);
    // The control value is stored as text and has to be parsed; a missing row or unreadable text
    // leaves the arena cost at 0.
    for (const Json& row : WorldFolder::readTable(configFolder + "Control.json"))
        if (row.value("name", std::string()) == "arena_challenge_mp")
            _arenaEnergy = JsonField::wholeFromText(JsonField::textOr(row, "value", "0")).value_or(0);
}

// A barrier fight: the stored array of the barrier (mapID x 100 + sceneID) in the campaign
// or elite record takes a win's stars (the best so far) and one more fight; a loss changes
// nothing. A win pays the barrier's experience and gold (in `allDrop`, which the role's
// credit reads) and, the first time, its first-win objects; it costs the row's stamina.
// The reply names the barrier, its array (none for a barrier never won) and the role record.
bool BattleResults::fightBarrier(Json& state, const Json& params, Json& data) const {
    const auto mapID = JsonField::wholeAt(params, "mapID");
    const auto sceneID = JsonField::wholeAt(params, "sceneID");
    // A scene above 99 would run into the next map's ids: map 3 scene 7 is 307, but map 3 scene
    // 100 would be 400, the block that belongs to map 4.
    if (!mapID || !sceneID || *mapID <= 0 || *sceneID <= 0 || *sceneID > 99) return false;
    const bool elite = JsonField::wholeOr(params, "mapType", 1) == 2;
    // A request without `win` counts as won, matching the `battleResult` that answer() reports.
    // Stars outside 1 to 3 are pulled in, so 0 becomes 1 and 9 becomes 3.
    const bool win = JsonField::wholeOr(params, "win", 1) != 0;
    const int64_t star = std::clamp<int64_t>(JsonField::wholeOr(params, "star", 1), 1, 3);
    // Missing containers are created here, for a loss too, because `record` and `map` are
    // references through which the code below writes straight into the role's state.
    if (!state[kExtras].is_object()) state[kExtras] = Json::object();
    Json& record = state[kExtras][elite ? "eliteMapDB" : "mapDB"];
    if (!record.is_object()) record = Json::object();
    if (!record["map"].is_object()) record["map"] = Json::object();
    const int64_t id = *mapID * 100 + *sceneID;
    const std::string key = std::to_string(id);
    Json& map = record["map"];
    const auto& rows = elite ? _eliteBarriers : _barriers;
    auto row = rows.find(id);
    Json firstReward = Json::array();
    if (win) {
        // A barrier the world has no row for is no fight it can pay for.
        if (row == rows.end()) return false;
        // Must be judged before the entry is rewritten below, since that puts at least one star in
        // it. A stored array whose first number is 0 still counts as not yet won.
        const bool firstWin = !map.contains(key) || !map[key].is_array() || map[key].empty() ||
                              JsonField::whole(map[key][0]).value_or(0) <= 0;
        // Works on a copy padded with zeros to seven numbers: a stored [2] becomes
        // [2,0,0,0,0,0,0]. Anything stored that is not an array is replaced.
        Json entry = map.contains(key) && map[key].is_array() ? map[key] : Json::array();
        while (entry.size() < 7) entry.push_back(0);
        // A stored 3 stays 3 after a win with 2 stars; a stored 1 becomes 2.
        entry[0] = std::max(JsonField::whole(entry[0]).value_or(0), star);
        entry[1] = JsonField::whole(entry[1]).value_or(0) + 1;
        map[key] = entry;

        // A negative cost in the row is taken as 0, so that spending cannot add stamina.
        const int64_t hpCost = std::max<int64_t>(0, fieldOf(row->second, "hpExpend"));
        if (!RoleLedger::spendFromRole(state, "hp", hpCost)) {
            // Returns true with a `refused` code, because false already means bad parameters or an
            // unknown barrier; barrierFight turns the code into the error reply.
            data["refused"] = "role_hp_not_enough";
            return true;
        }
        data["hpExpend"] = hpCost;
        int64_t exp = fieldOf(row->second, "winRewardExp");
        int64_t gold = fieldOf(row->second, "winRewardGold");
        if (elite) {
            // The role's level, capped at the highest row of the table.
            const int64_t level = JsonField::wholeOr(state["roleDB"], "level", 1);
            // upper_bound finds the first row above the level, and one step back gives the highest
            // row not above it. With rows 1 to 60, level 75 uses row 60. A level below the first
            // row has none to step back to and earns 0.
            auto lv = _levelRows.upper_bound(level);
            exp = gold = 0;
            if (lv != _levelRows.begin()) {
                --lv;
                // Multiplied before the whole-number division, to lose less: 33 x 12 / 5 gives 79,
                // whereas 12 / 5 taken first would give 2 and a reward of 66.
                exp = fieldOf(lv->second, "mapEliteRewardExp") * hpCost / 5;
                gold = fieldOf(lv->second, "mapEliteRewardGold") * hpCost / 5;
            }
        }
        // Replaces the zero-filled `allDrop` from results(); a loss keeps that default and so
        // credits no experience or gold.
        data["allDrop"] = Json::array({{{"gold", gold}, {"exp", exp}, {"dropData", Json::array()}}});
        if (firstWin && !elite) {
            const Json icons = row->second.value("firstRewardShowIcon", Json::array());
            const Json counts = row->second.value("firstRewardShowCount", Json::array());
            // The two lists are matched by index. An object without a count gets 0 and is skipped:
            // icons [501, 502] with counts [2] grant two of 501 and nothing of 502.
            for (size_t i = 0; icons.is_array() && i < icons.size(); ++i) {
                const int64_t object = JsonField::whole(icons[i]).value_or(0);
                const int64_t count = counts.is_array() && i < counts.size() ? JsonField::whole(counts[i]).value_or(0) : 0;
                if (object <= 0 || count <= 0) continue;
                if (_pets.count(object)) {
                    // A pet joins as one new pet a count, each under its own id.
                    for (int64_t n = 0; n < count; ++n)
                        firstReward.push_back(
                            {{"objectID", object}, {"objectCount", 1}, {"dropType", DrawGenerator::PET_DROP_TYPE}});
                } else {
                    firstReward.push_back({{"objectID", object}, {"objectCount", count}});
                }
            }
        }
    }
    data["mapID"] = *mapID;
    data["sceneID"] = *sceneID;
    if (map.contains(key)) data["sceneData"] = map[key];
    data["firstReward"] = firstReward;
    // Stays an empty list unless barrierResult has a `finds` to fill it with.
    data["pirateEvent"] = Json::array();
    return true;
}

// An empty object passes, since no position is required to be present.
bool BattleResults::isCheckList(const Json& checkList) {
    if (!checkList.is_object()) return false;
    for (auto it = checkList.begin(); it != checkList.end(); ++it) {
        const auto pos = JsonField::wholeFromText(it.key());
        // The number written back must equal the key, so a spelling such as "07" is refused and
        // one position cannot appear under two keys.
        if (!pos || !isBattlePos(*pos) || std::to_string(*pos) != it.key()) return false;
        const Json& record = it.value();
        if (!record.is_array() || record.size() != 7) return false;
        // A number with a fraction part fails even when it is whole, such as 3.0.
        for (const Json& v : record)
            if (!v.is_number_integer()) return false;
    }
    return true;
}

// Each result act's reply fields and its own answer.
const std::map<std::string, BattleResults::Result>& BattleResults::results() {
    using B = BattleResults;
    // Built once, at the first call. The fields are the reply's starting values, sent as they are
    // where no later step fills them. An entry with a null function is still checked and shaped by
    // answer(), but registerActs leaves it out.
    static const std::map<std::string, Result> results{
        {"arenaChallenge",
         {{{"exp", 0}, {"gold", 0}, {"honor", 0}, {"diamond", 0}, {"cardDrop", Json::array()}}, &B::arenaResult}},
        // The relic robbery is the gear answers' act, which hands its battle form here.
        {"robHoly",
         {{{"dropArr", Json::array({{{"exp", 0}, {"gold", 0}, {"fragmentID", 0}, {"cardDrop", Json::array()}}})}},
          nullptr}},
        {"expeditionChallenge",
         {{{"gold", 0}, {"goldCrit", 0}, {"titan", 0}, {"titanCrit", 0}, {"dropData", Json::array()}},
          &B::plainResult}},
        {"corsairAttackPirate", {{{"prestige", 0}, {"wpExpend", 0}}, &B::plainResult}},
        {"bioChallenge",
         {{{"gold", 0}, {"exp", 0}, {"diamond", 0}, {"hpExpend", 0}, {"dropData", Json::array()}}, &B::plainResult}},
        {"epicChallenge", {{{"dropData", Json::array()}}, &B::plainResult}},
        {"dailyCopyChallenge", {{{"hpExpend", 0}, {"dropData", Json::array()}}, &B::plainResult}},
        {"guildCopyFight", {{{"alliance_honor", 0}, {"alliance_exp", 0}}, &B::plainResult}},
        {"challengeBarrier",
         {{{"hpExpend", 0}, {"allDrop", Json::array({{{"gold", 0}, {"exp", 0}, {"dropData", Json::array()}}})}},
          &B::barrierResult}},
        {"attackBoss",
         {{{"damage", 0}, {"honor", 0}, {"prestige", 0}, {"prestigeCrit", 0}, {"events", Json::array()}},
          &B::plainResult}},
        {"energyAttackOpponent", {{{"honor", 0}}, &B::plainResult}},
        {"leagueChallenge", {{{"medal", 0}, {"Score", 0}}, &B::plainResult}},
        {"theFameChallenge", {{{"dropData", Json::array()}}, &B::plainResult}},
    };
    return results;
}

// Touches no role state. The arguments may sit in a nested `params` object or at the top level.
std::optional<Reply> BattleResults::answer(const std::string& act, const Json& params) {
    auto it = results().find(act);
    if (it == results().end()) return std::nullopt;
    const Json* args = JsonField::find(params, "params");
    const Json& p = args && args->is_object() ? *args : params;
    const Json* checkList = JsonField::find(p, "checkList");
    if (!checkList || !isCheckList(*checkList) || !JsonField::wholeAt(p, "checkFP")) return Reply::error("common_game_praram");
    // Copied, so that later changes to one reply leave the shared table alone.
    Json data = it->second.fields;
    data["battleResult"] = JsonField::wholeOr(p, "win", 1) == 0 ? 0 : 1;
    return Reply::success(data);
}

// A missing or negative value keeps the power stored before.
void BattleResults::notePower(Json& state, const Json& params) {
    if (auto power = JsonField::wholeAt(ActParams::of(params), "checkFP"); power && *power >= 0)
        state["roleDB"]["fight"] = *power;
}

Reply BattleResults::answerResult(ActCall& call, const RoleLevels& levels) {
    auto answered = answer(call.request.act, call.params);
    if (!answered) return call.answerCanned();
    Reply result = *answered;
    if (result.code != "success") return result;
    // Parsing without exceptions yields a value that is no object when the text is malformed; the
    // reply then goes out unchanged and nothing is credited.
    Json data = Json::parse(result.dataText.empty() ? "{}" : result.dataText, nullptr, false);
    if (data.is_object()) {
        notePower(call.state, call.params);
        RoleLedger::creditResult(call.state, data);
        // Settling comes after the credit because the experience just added may raise the level;
        // report then puts the outcome into the reply.
        RoleLevels::report(data, levels.settle(call.state));
        result.dataText = data.dump();
    }
    return result;
}

// A fight, won or lost, costs the energy its result shows; the reply's role record is the
// one after it.
Reply BattleResults::answerPaidResult(ActCall& call, const RoleLevels& levels, int64_t energy) {
    if (!RoleLedger::spendFromRole(call.state, "mp", energy)) return Reply::error("role_mp_not_enough");
    Reply result = answerResult(call, levels);
    if (result.code != "success") return result;
    Json data = Json::parse(result.dataText.empty() ? "{}" : result.dataText, nullptr, false);
    if (!data.is_object()) return result;
    // Taken after answerResult, so the record shows the energy cost, the gains and the settled
    // level together.
    data["roleDB"] = call.state.contains("roleDB") ? call.state["roleDB"] : Json::object();
    result.dataText = data.dump();
    return result;
}

Reply BattleResults::plainResult(ActCall& call, const Finds&) const { return answerResult(call, _levels); }

Reply BattleResults::arenaResult(ActCall& call, const Finds&) const {
    return answerPaidResult(call, _levels, _arenaEnergy);
}

Reply BattleResults::barrierResult(ActCall& call, const Finds& finds) const {
    Reply result = barrierFight(call);
    if (result.code != "success" || !finds) return result;
    Json data = Json::parse(result.dataText, nullptr, false);
    if (!data.is_object()) return result;
    data["pirateEvent"] = finds(call.state, ActParams::of(call.params), call.context.now);
    result.dataText = data.dump();
    return result;
}

Reply BattleResults::barrierFight(ActCall& call) const {
    auto answered = answer(call.request.act, call.params);
    if (!answered) return call.answerCanned();
    Reply result = *answered;
    if (result.code != "success") return result;
    Json data = Json::parse(result.dataText.empty() ? "{}" : result.dataText, nullptr, false);
    if (!data.is_object()) return result;
    const Json& p = ActParams::of(call.params);
    // False covers bad ids and a win on a barrier without a row. The stamina refusal comes back as
    // true and is picked out of `data` on the next line.
    if (!fightBarrier(call.state, p, data)) return Reply::error("common_game_praram");
    if (auto refused = data.find("refused"); refused != data.end()) return Reply::error(refused->get<std::string>());
    notePower(call.state, p);
    // The win's experience and gold are in the role record the reply carries; its drops and
    // first-win objects are credited after it, as the client credits them on top of it.
    Json gains{{"allDrop", data.contains("allDrop") ? data["allDrop"] : Json::array()}};
    // Works on the copy in `gains`, so the reply keeps its `dropData`, and the drops are credited
    // once, by the loop further down.
    for (Json& part : gains["allDrop"]) part.erase("dropData");
    RoleLedger::creditResult(call.state, gains);
    RoleLevels::report(data, _levels.settle(call.state));
    data["roleDB"] = call.state.contains("roleDB") ? call.state["roleDB"] : Json::object();
    for (Json& part : data["allDrop"])
        if (part.contains("dropData")) RoleLedger::creditDrops(call.state, part["dropData"]);
    if (data.contains("firstReward")) RoleLedger::creditDrops(call.state, data["firstReward"]);
    result.dataText = data.dump();
    return result;
}

void BattleResults::registerActs(ActTable& table, Finds finds) const {
    // Each handler holds `this` and its own copy of `finds`, so this object must outlive the
    // table.
    for (const auto& [act, result] : results())
        if (result.answer)
            table.add(act, [this, answer = result.answer, finds](ActCall& call) {
                return (this->*answer)(call, finds);
            });
}

namespace {

// Runs as a namespace-scope initializer, handing the module its registration function. The
// handlers keep a reference to the pirate answers, which must live as long as the table is used.
const ActModules::Module registered("BattleResults", [](ActModules& modules, ActTable& table) {
    const PirateAnswers& pirates = modules.get<PirateAnswers>();
    modules.get<BattleResults>().registerActs(table, [&pirates](Json& state, const Json& params, int64_t now) {
        return pirates.findOnBarrier(state, params, now);
    });
});

}  // namespace

}  // namespace devserver
