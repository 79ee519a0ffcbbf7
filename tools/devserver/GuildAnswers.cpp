#include "devserver/GuildAnswers.h"

#include <nlohmann/json.hpp>

#include "devserver/GuildWarAnswers.h"
#include "platform/core/JsonField.h"

namespace devserver {

namespace {
using platform::Json;
using platform::JsonField;

Json objectAt(const Json& block, const char* key) {
    const Json* found = JsonField::find(block, key);
    return found && found->is_object() ? *found : Json::object();
}

bool inGuild(const Json& block) { return JsonField::wholeOr(objectAt(block, "allianceDB"), "alliance_id", 0) > 0; }

}  // namespace

void GuildAnswers::registerActs(ActTable& table) {
    for (const char* act :
         {"allianceInfo", "allianceChargeInfo", "allianceRegisterBattle", "allianceFight", "allianceCity"}) {
        const std::string name = act;
        table.add(std::string("Alliance.") + act,
                  [name](ActCall& call) { return answer(name, call.params, call.state); });
    }
}

Reply GuildAnswers::answer(const std::string& act, const Json& params, Json& state) {
    (void)params;  // none of these acts takes parameters
    const Json* role = JsonField::find(state, "roleDB");
    if (JsonField::wholeOr(role, "level", 0) < kOpenLevel) return Reply::error("common_system_not_open");
    if (!state[BLOCK].is_object()) state[BLOCK] = Json::object();
    Json& block = state[BLOCK];
    const bool member = inGuild(block);
    if (act == "allianceInfo") {
        if (!member) return Reply::success({{"allianceDB", Json::object()}, {"memberDB", Json::object()}});
        return Reply::success({{"allianceDB", objectAt(block, "allianceDB")}, {"memberDB", objectAt(block, "memberDB")}});
    }
    if (!member) return Reply::error("alliance_not_member");
    Json& signal = block["signal"];
    if (!signal.is_object()) signal = Json::object();
    if (act == "allianceChargeInfo") {
        Json charge = objectAt(block, "chargeDB");
        charge["allianceLvl"] = JsonField::wholeOr(objectAt(block, "allianceDB"), "level", 1);
        for (const char* list : {"chargeList", "chargeAward"})
            if (!charge.contains(list)) charge[list] = Json::array();
        if (!charge.contains("point")) charge["point"] = 0;
        return Reply::success(charge);
    }
    if (act == "allianceRegisterBattle") {
        if (JsonField::wholeOr(objectAt(block, "memberDB"), "rank", 0) <= 0) return Reply::error("alliance_no_power");
        if (JsonField::wholeOr(signal, "alliance_battle_state", 0) != kCanSign)
            return Reply::error("alliance_battle_not_sign_time");
        signal["alliance_battle_state"] = kSigned;
        return Reply::success({{"status", kSigned}});
    }
    if (act == "allianceFight") {
        Json fight = {{"status", JsonField::wholeOr(signal, "alliance_battle_state", 1)},
                      {"petDB", Json::object()},
                      {"cityDB", objectAt(block, "cityDB")}};
        fight.update(GuildWarAnswers::warInformation(block));
        return Reply::success(fight);
    }
    return Reply::success({{"cityDB", objectAt(block, "cityDB")},
                           {"role_score", JsonField::wholeOr(objectAt(block, "memberDB"), "role_score", 0)}});
}

Json GuildAnswers::counters(const Json& state) {
    const Json block = objectAt(state, BLOCK);
    const bool member = inGuild(block);
    return {{"isMember", member ? 1 : 0},
            {"allianceApplyNum", member ? JsonField::wholeOr(block, "applyNum", 0) : 0},
            {"allianceSignal", member ? objectAt(block, "signal") : Json::object()}};
}

}  // namespace devserver
