/*
 * Moves the role's pets to new formation cells, in two passes: each entry sent is checked against
 * the range and the role's `petDB` and gathered in `answered`, and only then is anything written.
 * A refusal at any entry therefore leaves the state as it was. The act reaches the same function
 * through `answer` and through the act table.
 */
#include "devserver/FormationAnswers.h"

#include "devserver/ActModules.h"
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
        // The key is rebuilt from the parsed number, so the lookup, the write and the reply share
        // one spelling of the id.
        const std::string key = std::to_string(*petID);
        // A world without a role of its own (the built-in one) confirms any pet.
        if (pets && pets->is_object() && (!pets->contains(key) || !(*pets)[key].is_object()))
            return Reply::error("common_game_praram");
        answered[key] = *cell;
    }
    // Without a `petDB` nothing is stored, and the reply still confirms the cells.
    if (pets && pets->is_object())
        for (auto it = answered.begin(); it != answered.end(); ++it) state["petDB"][it.key()]["formation_p"] = it.value();
    return Reply::success({{"formation_p", answered}});
}

}  // namespace

std::optional<Reply> FormationAnswers::answer(const std::string& act, const Json& params, Json& roleData) {
    if (act != ACT) return std::nullopt;
    return adjustFormation(params, roleData);
}

void FormationAnswers::registerActs(ActTable& table) {
    table.add(ACT, [](ActCall& call) { return adjustFormation(call.params, call.state); });
}

namespace {

const ActModules::Module registered("FormationAnswers", [](ActModules&, ActTable& table) {
    FormationAnswers::registerActs(table);
});

}  // namespace

}  // namespace devserver
