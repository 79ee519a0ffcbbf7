#include "devserver/PotionAnswers.h"

#include <nlohmann/json.hpp>

#include "devserver/ActModules.h"
#include "devserver/ActParams.h"
#include "devserver/RoleLedger.h"
#include "platform/core/JsonField.h"

namespace devserver {

namespace {

using platform::Json;
using platform::JsonField;

struct Potion {
    const char* act;
    const char* energy;  // the role record's field
    int64_t item;
    int64_t gain;  // per item used
};
constexpr Potion kPotions[] = {{"useHP", "hp", PotionAnswers::kHpItem, PotionAnswers::kHpPerItem},
                               {"useMP", "mp", PotionAnswers::kMpItem, PotionAnswers::kMpPerItem},
                               {"useWP", "wp", PotionAnswers::kWpItem, PotionAnswers::kWpPerItem}};

const Potion* potionOf(const std::string& act) {
    for (const Potion& potion : kPotions)
        if (act == potion.act) return &potion;
    return nullptr;
}

// Drinks `potion` for the role: nothing when the role has no roleDB.
std::optional<Reply> drink(const Potion& potion, const Json& params, Json& state) {
    if (!state.is_object() || !state.contains("roleDB") || !state["roleDB"].is_object()) return std::nullopt;
    const Json& p = ActParams::of(params);
    const auto item = JsonField::wholeAt(p, "itemID");
    const Json* countField = JsonField::find(p, "itemCount");
    const auto count = countField ? JsonField::whole(*countField) : std::optional<int64_t>(1);
    if (!item || *item != potion.item || !count || *count < 1 || *count > PotionAnswers::kMostAtOnce)
        return Reply::error("common_game_praram");
    if (!RoleLedger::take(state, *item, *count)) return Reply::error("item_not_enough");
    RoleLedger::addToRole(state, potion.energy, *count * potion.gain);
    return Reply::success({{"roleDB", state["roleDB"]}, {"itemID", *item}, {"itemCount", *count}});
}

}  // namespace

void PotionAnswers::registerActs(ActTable& table) {
    for (const Potion& potion : kPotions)
        table.add(potion.act, [&potion](ActCall& call) {
            if (auto reply = drink(potion, call.params, call.state)) return *reply;
            return call.answerCanned();
        });
}

std::optional<Reply> PotionAnswers::answer(const std::string& act, const Json& params, Json& state) {
    const Potion* potion = potionOf(act);
    if (!potion) return std::nullopt;
    return drink(*potion, params, state);
}

namespace {

const ActModules::Module registered("PotionAnswers", [](ActModules&, ActTable& table) {
    PotionAnswers::registerActs(table);
});

}  // namespace

}  // namespace devserver
