#include "devserver/FormationAnswers.h"

#include "platform/core/JsonField.h"

namespace devserver {

using platform::Json;
using platform::JsonField;

namespace {

constexpr int64_t kFirstCell = 1;
constexpr int64_t kLastCell = 20;

Reply adjustFormation(const Json& params) {
    const Json* cells = JsonField::find(params, "formation_p");
    if (!cells || !cells->is_object() || cells->empty()) return Reply::error("common_game_praram");
    Json answered = Json::object();
    for (auto it = cells->begin(); it != cells->end(); ++it) {
        auto petID = JsonField::wholeFromText(it.key());
        auto cell = JsonField::whole(it.value());
        if (!petID || *petID <= 0 || !cell || *cell < kFirstCell || *cell > kLastCell)
            return Reply::error("common_game_praram");
        answered[it.key()] = *cell;
    }
    return Reply::success({{"formation_p", answered}});
}

Reply joinBattlePet(const Json& params, const Json& roleData) {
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
    return Reply::success(reply);
}

}  // namespace

bool FormationAnswers::answers(const std::string& act) {
    return act == "adjustFormation" || act == "battlePetjoinFormation";
}

std::optional<Reply> FormationAnswers::answer(const std::string& act, const Json& params, const Json& roleData) {
    if (act == "adjustFormation") return adjustFormation(params);
    if (act == "battlePetjoinFormation") return joinBattlePet(params, roleData);
    return std::nullopt;
}

}  // namespace devserver
