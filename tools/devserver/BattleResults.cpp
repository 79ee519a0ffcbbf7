#include "devserver/BattleResults.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "devserver/RoleLedger.h"
#include "platform/core/JsonField.h"

namespace devserver {

using platform::Json;
using platform::JsonField;

namespace {

// The reply fields each result's client side reads, besides `battleResult`.
const std::map<std::string, Json>& resultFields() {
    static const std::map<std::string, Json> fields{
        {"arenaChallenge", {{"exp", 0}, {"gold", 0}, {"honor", 0}, {"diamond", 0}, {"cardDrop", Json::array()}}},
        {"robHoly", {{"dropArr", Json::array({{{"exp", 0}, {"gold", 0}, {"fragmentID", 0}, {"cardDrop", Json::array()}}})}}},
        {"expeditionChallenge",
         {{"gold", 0}, {"goldCrit", 0}, {"titan", 0}, {"titanCrit", 0}, {"dropData", Json::array()}}},
        {"corsairAttackPirate", {{"prestige", 0}, {"wpExpend", 0}}},
        {"bioChallenge", {{"gold", 0}, {"exp", 0}, {"diamond", 0}, {"hpExpend", 0}, {"dropData", Json::array()}}},
        {"epicChallenge", {{"dropData", Json::array()}}},
        {"dailyCopyChallenge", {{"hpExpend", 0}, {"dropData", Json::array()}}},
        {"guildCopyFight", {{"alliance_honor", 0}, {"alliance_exp", 0}}},
        {"challengeBarrier",
         {{"hpExpend", 0}, {"allDrop", Json::array({{{"gold", 0}, {"exp", 0}, {"dropData", Json::array()}}})}}},
        {"attackBoss", {{"damage", 0}, {"honor", 0}, {"prestige", 0}, {"prestigeCrit", 0}, {"events", Json::array()}}},
        {"energyAttackOpponent", {{"honor", 0}}},
        {"leagueChallenge", {{"medal", 0}, {"Score", 0}}},
        {"theFameChallenge", {{"dropData", Json::array()}}},
    };
    return fields;
}

// The role's extra blocks (the role-information extras), where the map records live.
constexpr const char* kExtras = "roleInfoEx";

// A barrier fight: the stored array of the barrier (mapID x 100 + sceneID) in the campaign
// or elite record takes a win's stars (the best so far) and one more fight; a loss changes
// nothing. The reply names the barrier, its array (none for a barrier never won), the
// role record and the first-win reward and pirate lists the client reads (empty here).
bool fightBarrier(Json& state, const Json& params, Json& data) {
    const auto mapID = JsonField::wholeAt(params, "mapID");
    const auto sceneID = JsonField::wholeAt(params, "sceneID");
    if (!mapID || !sceneID || *mapID <= 0 || *sceneID <= 0 || *sceneID > 99) return false;
    const bool elite = JsonField::wholeOr(params, "mapType", 1) == 2;
    const bool win = JsonField::wholeOr(params, "win", 1) != 0;
    const int64_t star = std::clamp<int64_t>(JsonField::wholeOr(params, "star", 1), 1, 3);
    if (!state[kExtras].is_object()) state[kExtras] = Json::object();
    Json& record = state[kExtras][elite ? "eliteMapDB" : "mapDB"];
    if (!record.is_object()) record = Json::object();
    if (!record["map"].is_object()) record["map"] = Json::object();
    const std::string key = std::to_string(*mapID * 100 + *sceneID);
    Json& map = record["map"];
    if (win) {
        Json entry = map.contains(key) && map[key].is_array() ? map[key] : Json::array();
        while (entry.size() < 7) entry.push_back(0);
        entry[0] = std::max(JsonField::whole(entry[0]).value_or(0), star);
        entry[1] = JsonField::whole(entry[1]).value_or(0) + 1;
        map[key] = entry;
    }
    data["mapID"] = *mapID;
    data["sceneID"] = *sceneID;
    if (map.contains(key)) data["sceneData"] = map[key];
    data["roleDB"] = state.contains("roleDB") ? state["roleDB"] : Json::object();
    data["firstReward"] = Json::array();
    data["pirateEvent"] = Json::array();
    return true;
}

bool isBattlePos(int64_t pos) {
    return (pos >= 1 && pos <= 20) || pos == 51 || (pos >= 101 && pos <= 120) || pos == 151;
}

}  // namespace

bool BattleResults::isCheckList(const Json& checkList) {
    if (!checkList.is_object()) return false;
    for (auto it = checkList.begin(); it != checkList.end(); ++it) {
        const auto pos = JsonField::wholeFromText(it.key());
        if (!pos || !isBattlePos(*pos) || std::to_string(*pos) != it.key()) return false;
        const Json& record = it.value();
        if (!record.is_array() || record.size() != 7) return false;
        for (const Json& v : record)
            if (!v.is_number_integer()) return false;
    }
    return true;
}

bool BattleResults::answers(const std::string& act) {
    return resultFields().count(act) > 0;
}

std::optional<Reply> BattleResults::answer(const std::string& act, const Json& params) {
    auto it = resultFields().find(act);
    if (it == resultFields().end()) return std::nullopt;
    const Json* args = JsonField::find(params, "params");
    const Json& p = args && args->is_object() ? *args : params;
    const Json* checkList = JsonField::find(p, "checkList");
    if (!checkList || !isCheckList(*checkList) || !JsonField::wholeAt(p, "checkFP")) return Reply::error("common_game_praram");
    Json data = it->second;
    data["battleResult"] = JsonField::wholeOr(p, "win", 1) == 0 ? 0 : 1;
    return Reply::success(data);
}

Reply BattleResults::answerResult(ActCall& call) {
    auto answered = answer(call.request.act, call.params);
    if (!answered) return call.answerCanned();
    Reply result = *answered;
    if (result.code != "success") return result;
    Json data = Json::parse(result.dataText.empty() ? "{}" : result.dataText, nullptr, false);
    if (data.is_object()) {
        RoleLedger::creditResult(call.state, data);
        if (call.request.act == "challengeBarrier") {
            const Json* args = JsonField::find(call.params, "params");
            if (!fightBarrier(call.state, args && args->is_object() ? *args : call.params, data))
                return Reply::error("common_game_praram");
        }
        result.dataText = data.dump();
    }
    return result;
}

void BattleResults::registerActs(ActTable& table, Finds finds) {
    for (const auto& [act, fields] : resultFields()) {
        if (act == "robHoly") continue;
        if (act != "challengeBarrier" || !finds) {
            table.add(act, answerResult);
            continue;
        }
        table.add(act, [finds](ActCall& call) {
            Reply result = answerResult(call);
            if (result.code != "success") return result;
            Json data = Json::parse(result.dataText, nullptr, false);
            if (!data.is_object()) return result;
            const Json* args = JsonField::find(call.params, "params");
            data["pirateEvent"] = finds(call.state, args && args->is_object() ? *args : call.params, call.context.now);
            result.dataText = data.dump();
            return result;
        });
    }
}

}  // namespace devserver
