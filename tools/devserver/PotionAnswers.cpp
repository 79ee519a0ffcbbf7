/*
 * Turns a request to use energy potions into a withdrawal from the bag and a rise in one field of
 * the role record. The constructor indexes the item table by ID, and answer checks a request
 * against that index before it touches the role. RoleLedger then takes the items first and adds
 * the energy second. A state without a role record gets no answer here, and the registered act
 * replies with the call's canned answer instead.
 */
#include "devserver/PotionAnswers.h"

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

struct Potion {
    const char* act;
    const char* energy;  // the role record's field
    int64_t itemType;    // the potions' item type
};
constexpr Potion kPotions[] = {{"useHP", "hp", 4}, {"useMP", "mp", 5}, {"useWP", "wp", 13}};

const Potion* potionOf(const std::string& act) {
    for (const Potion& potion : kPotions)
        if (act == potion.act) return &potion;
    return nullptr;
}

}  // namespace

PotionAnswers::PotionAnswers(const std::string& configFolder) {
    // A row without a whole ID is skipped; of two rows with the same ID, the later one stays.
    for (const Json& row : WorldFolder::readTable(configFolder + "item.json"))
        if (auto id = JsonField::wholeAt(row, "ID"))
            _items[*id] = {JsonField::wholeOr(row, "itemType", 0), JsonField::wholeOr(row, "effect", 0)};
}

void PotionAnswers::registerActs(ActTable& table) const {
    // The lambdas hold `this`, so the object must outlive the table's use of them.
    for (const Potion& potion : kPotions)
        table.add(potion.act, [this, act = std::string(potion.act)](ActCall& call) {
            if (auto reply = answer(act, call.params, call.state)) return *reply;
            return call.answerCanned();
        });
}

std::optional<Reply> PotionAnswers::answer(const std::string& act, const Json& params, Json& state) const {
    const Potion* potion = potionOf(act);
    if (!potion || !state.is_object() || !state.contains("roleDB") || !state["roleDB"].is_object()) return std::nullopt;
    const Json& p = ActParams::of(params);
    const auto item = JsonField::wholeAt(p, "itemID");
    const Json* countField = JsonField::find(p, "itemCount");
    // A missing count means 1, but one that is present and not whole stays empty and is refused
    // below.
    const auto count = countField ? JsonField::whole(*countField) : std::optional<int64_t>(1);
    auto kind = item ? _items.find(*item) : _items.end();
    const bool ofThisKind = kind != _items.end() && kind->second.itemType == potion->itemType;
    // A potion that restores nothing is no potion: the client never sends one.
    if (!ofThisKind || kind->second.effect <= 0 || !count || *count < 1 || *count > kMostAtOnce)
        return Reply::error("common_game_praram");
    // Taking comes first, so too small a bag ends the act with no energy gained. Three potions of
    // effect 20 then add 60.
    if (!RoleLedger::take(state, *item, *count)) return Reply::error("item_not_enough");
    RoleLedger::addToRole(state, potion->energy, *count * kind->second.effect);
    return Reply::success({{"roleDB", state["roleDB"]}, {"itemID", *item}, {"itemCount", *count}});
}

namespace {

const ActModules::Module registered("PotionAnswers", [](ActModules& modules, ActTable& table) {
    modules.get<PotionAnswers>().registerActs(table);
});

}  // namespace

}  // namespace devserver
