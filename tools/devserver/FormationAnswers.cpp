#include "devserver/FormationAnswers.h"

#include "platform/core/JsonField.h"

namespace devserver {

using platform::Json;
using platform::JsonField;

namespace {

constexpr int64_t kFirstCell = 1;
constexpr int64_t kLastCell = 20;

Reply adjustFormation(const Json& params, Json& state) {
    const Json* cells = JsonField::find(params, "formation_p");
    if (!cells || !cells->is_object() || cells->empty()) return Reply::error("common_game_praram");
    const Json* pets = JsonField::find(state, "petDB");
    Json answered = Json::object();
    for (auto it = cells->begin(); it != cells->end(); ++it) {
        auto petID = JsonField::wholeFromText(it.key());
        auto cell = JsonField::whole(it.value());
        if (!petID || *petID <= 0 || !cell || *cell < kFirstCell || *cell > kLastCell)
            return Reply::error("common_game_praram");
        const std::string key = std::to_string(*petID);
        // A world without a role of its own (the built-in one) confirms any pet.
        if (pets && pets->is_object() && (!pets->contains(key) || !(*pets)[key].is_object()))
            return Reply::error("common_game_praram");
        answered[key] = *cell;
    }
    if (pets && pets->is_object())
        for (auto it = answered.begin(); it != answered.end(); ++it) state["petDB"][it.key()]["formation_p"] = it.value();
    return Reply::success({{"formation_p", answered}});
}

Reply joinBattlePet(const Json& params, Json& roleData) {
    auto slot = JsonField::whole(params.value("slot", Json()));
    auto chosen = JsonField::whole(params.value("battlepetID", Json()));
    const Json* pets = JsonField::find(roleData, "battlePetDB");
    if (!slot || *slot <= 0 || !chosen || !pets || !pets->is_object()) return Reply::error("common_game_praram");
    const std::string chosenKey = std::to_string(*chosen);
    if (!pets->contains(chosenKey) || !(*pets)[chosenKey].is_object()) return Reply::error("common_game_praram");

    Json data = (*pets)[chosenKey];
    data["formation"] = *slot;
    Json reply = {{"battlePetID", *chosen}, {"battlePetData", data}, {"origID", 0}, {"origData", Json::object()}};
    for (auto it = pets->begin(); it != pets->end(); ++it) {
        if (it.key() == chosenKey || JsonField::wholeOr(it.value(), "formation", 0) != *slot) continue;
        auto origID = JsonField::wholeFromText(it.key());
        if (!origID) continue;
        Json orig = it.value();
        orig["formation"] = 0;
        reply["origID"] = *origID;
        reply["origData"] = orig;
        break;
    }
    Json& stored = roleData["battlePetDB"];
    stored[chosenKey] = data;
    if (reply["origID"] != 0) stored[std::to_string(reply["origID"].get<int64_t>())] = reply["origData"];
    return Reply::success(reply);
}

}  // namespace

bool FormationAnswers::answers(const std::string& act) {
    return act == "adjustFormation" || act == "battlePetjoinFormation";
}

std::optional<Reply> FormationAnswers::answer(const std::string& act, const Json& params, Json& roleData) {
    if (act == "adjustFormation") return adjustFormation(params, roleData);
    if (act == "battlePetjoinFormation") return joinBattlePet(params, roleData);
    return std::nullopt;
}

void FormationAnswers::registerActs(ActTable& table) {
    for (const char* act : {"adjustFormation", "battlePetjoinFormation"})
        table.add(act, [](ActCall& call) { return *answer(call.request.act, call.params, call.state); });
}

}  // namespace devserver
