#include "devserver/BattleResults.h"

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
        {"allianceAttackCity", {{"battleType", 1}, {"position", 4}, {"battle_score", 0}, {"damage", 0}}},
        {"challengeBarrier",
         {{"hpExpend", 0}, {"allDrop", Json::array({{{"gold", 0}, {"exp", 0}, {"dropData", Json::array()}}})}}},
        {"attackBoss", {{"damage", 0}, {"honor", 0}, {"prestige", 0}, {"prestigeCrit", 0}, {"events", Json::array()}}},
        {"energyAttackOpponent", {{"honor", 0}}},
        {"leagueChallenge", {{"medal", 0}, {"Score", 0}}},
        {"theFameChallenge", {{"dropData", Json::array()}}},
    };
    return fields;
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
    return act == "allianceBattle" || act == "qureyGuildCopyData" || resultFields().count(act) > 0;
}

std::optional<Reply> BattleResults::answer(const std::string& act, const Json& params) {
    if (act == "allianceBattle") {
        return Reply::success(Json{{"roleInfo", {{"roleID", 0}, {"lvl", 1}, {"name", ""}, {"face", ""}, {"fight", 0}}},
                                   {"position", 4},
                                   {"enemyDB", {{"monster", Json::object()}}}});
    }
    if (act == "qureyGuildCopyData") return Reply::success(Json::object());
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

void BattleResults::registerActs(ActTable& table) {
    auto answerAndCredit = [](ActCall& call) {
        Reply result = *answer(call.request.act, call.params);
        if (result.code != "success") return result;
        Json data = Json::parse(result.dataText.empty() ? "{}" : result.dataText, nullptr, false);
        if (data.is_object()) {
            RoleLedger::creditResult(call.state, data);
            result.dataText = data.dump();
        }
        return result;
    };
    for (const char* act : {"allianceBattle", "qureyGuildCopyData"}) table.add(act, answerAndCredit);
    for (const auto& [act, fields] : resultFields()) table.add(act, answerAndCredit);
}

}  // namespace devserver
