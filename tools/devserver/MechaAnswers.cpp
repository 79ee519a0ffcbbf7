/*
 * Wears, levels up and resets the role's outfits inside its stored collection. The constructor
 * loads outfit qualities, level prices and the reset price, and the handlers read those tables
 * while changing only the state they are given. Registered requests and named ones both pass
 * through answerWith, which proves the outfit is known and owned before a handler runs. Enhancing
 * records the items fed to an outfit, and decomposing pays back from that record.
 */
#include "devserver/MechaAnswers.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "devserver/ActModules.h"
#include "devserver/RoleLedger.h"
#include "devserver/WorldFolder.h"
#include "platform/core/JsonField.h"

namespace devserver {

namespace {

using platform::Json;
using platform::JsonField;

// Accepts the fields either wrapped in an inner "params" object or directly at the top. The result
// refers into the argument or to the static empty object, so the argument must outlive its use.
const Json& paramsOf(const Json& params) {
    static const Json kNone = Json::object();
    const Json* inner = JsonField::find(params, "params");
    if (inner && inner->is_object()) return *inner;
    return params.is_object() ? params : kNone;
}

// Creates whatever level of the path is missing or not an object, so callers can index the result
// without checks.
Json& collectionOf(Json& state) {
    if (!state.is_object()) state = Json::object();
    Json& block = state[MechaAnswers::BLOCK];
    if (!block.is_object()) block = Json::object();
    Json& outfits = block[MechaAnswers::COLLECTION];
    if (!outfits.is_object()) outfits = Json::object();
    return outfits;
}

// Null when the collection has no such key or holds something other than an object there; the
// lookup itself adds no entry.
Json* ownedRecord(Json& state, int64_t id) {
    Json& outfits = collectionOf(state);
    auto it = outfits.find(std::to_string(id));
    return it != outfits.end() && it->is_object() ? &*it : nullptr;
}

int64_t itemCount(const Json& state, int64_t item) {
    const Json* items = JsonField::find(state, "itemDB");
    return items ? JsonField::wholeOr(*items, std::to_string(item), 0) : 0;
}

}  // namespace

MechaAnswers::MechaAnswers(const std::string& configFolder) {
    for (const Json& row : WorldFolder::readTable(configFolder + "mecha.json"))
        if (auto id = JsonField::wholeAt(row, "ID")) _quality[*id] = JsonField::wholeOr(row, "quality", 1);
    for (const Json& row : WorldFolder::readTable(configFolder + "mechaLevel.json"))
        if (auto level = JsonField::wholeAt(row, "level")) _levels[*level] = row;
    // The price stays 0 when the Control table has no such row.
    for (const Json& row : WorldFolder::readTable(configFolder + "Control.json"))
        if (JsonField::textOr(row, "name", "") == "mecha_rebord_diamond")
            _decomposeDiamonds = JsonField::whole(row.value("value", Json())).value_or(0);
}

const std::map<std::string, MechaAnswers::Act>& MechaAnswers::acts() {
    // The null entry marks the request that needs no outfit id; answerWith answers it with the
    // whole collection.
    static const std::map<std::string, Act> acts = {{"mechaGetData", nullptr},
                                                    {"mechaUsemecha", &MechaAnswers::wear},
                                                    {"mechaEnhance", &MechaAnswers::enhance},
                                                    {"mechaDecompose", &MechaAnswers::decompose}};
    return acts;
}

void MechaAnswers::registerActs(ActTable& table) const {
    for (const auto& [name, act] : acts())
        table.add("Mecha." + name, [this, act = act](ActCall& call) {
            return answerWith(act, call.params, call.state);
        });
}

Reply MechaAnswers::answer(const std::string& act, const Json& given, Json& state) const {
    auto found = acts().find(act);
    if (found == acts().end()) {
        // Even an unknown act leaves the role with a collection in place, as the known ones do
        // through answerWith.
        collectionOf(state);
        return Reply::error("common_act_unknown");
    }
    return answerWith(found->second, given, state);
}

Reply MechaAnswers::answerWith(Act act, const Json& given, Json& state) const {
    collectionOf(state);
    if (!act) return Reply::success(Json{{COLLECTION, collectionOf(state)}});
    const auto id = JsonField::wholeAt(paramsOf(given), "mechaId");
    // The handlers rely on these two checks: enhance calls _quality.at(id), which throws for an
    // unknown id, and all three dereference ownedRecord without testing it.
    if (!id || *id <= 0 || !_quality.count(*id)) return Reply::error("common_game_praram");
    if (!ownedRecord(state, *id)) return Reply::error("mecha_not_own");
    return (this->*act)(*id, state);
}

Reply MechaAnswers::wear(int64_t id, Json& state) const {
    Json& outfits = collectionOf(state);
    // A record without a state counts as owned but not worn. Refusing here comes before the loop
    // below clears every mark.
    if (JsonField::wholeOr(*ownedRecord(state, id), "state", 1) == 2) return Reply::error("mecha_already_use");
    for (auto& record : outfits)
        if (record.is_object()) record["state"] = 1;
    (*ownedRecord(state, id))["state"] = 2;
    return Reply::success(Json{{COLLECTION, outfits}});
}

Reply MechaAnswers::enhance(int64_t id, Json& state) const {
    Json& record = *ownedRecord(state, id);
    const int64_t level = JsonField::wholeOr(record, "level", 1);
    // Prices sit on the row of the level being reached, so going from 4 to 5 reads row 5.
    auto next = _levels.find(level + 1);
    if (next == _levels.end()) return Reply::error("mecha_level_max");
    const int64_t roleLevel = JsonField::wholeOr(state.value("roleDB", Json::object()), "level", 1);
    // A role of level 5 can raise an outfit from 9 to 10, but is refused at 10.
    if (level >= 2 * roleLevel) return Reply::error("mecha_level_limit");
    // The quality is the suffix of the column name: quality 3 reads useGold3, useObjId3 and
    // useObj3.
    const std::string q = std::to_string(_quality.at(id));
    const int64_t gold = JsonField::wholeOr(next->second, "useGold" + q, 0);
    const int64_t item = JsonField::wholeOr(next->second, "useObjId" + q, 0);
    const int64_t count = item > 0 ? JsonField::wholeOr(next->second, "useObj" + q, 0) : 0;
    // Both gold and items are checked before either is taken, so a shortage of one never costs the
    // other.
    if (JsonField::wholeOr(state.value("roleDB", Json::object()), "gold", 0) < gold)
        return Reply::error("role_gold_not_enough");
    if (count > 0 && itemCount(state, item) < count) return Reply::error("item_not_enough");
    RoleLedger::spendFromRole(state, "gold", gold);
    Json items = Json::array();
    if (count > 0) {
        RoleLedger::credit(state, item, -count);
        // Keeps a running total per item for decompose to return. Feeding 10 and later 20 of item
        // 7 leaves {"7": 30}.
        Json& feeds = record["feeds"];
        if (!feeds.is_object()) feeds = Json::object();
        feeds[std::to_string(item)] = JsonField::wholeOr(feeds, std::to_string(item), 0) + count;
        items.push_back({{"objectID", item}, {"objectCount", -count}});
    }
    record["level"] = level + 1;
    return Reply::success(Json{{COLLECTION, collectionOf(state)}, {"goldExpend", -gold}, {"itemExpend", items}});
}

Reply MechaAnswers::decompose(int64_t id, Json& state) const {
    Json& record = *ownedRecord(state, id);
    if (JsonField::wholeOr(record, "level", 1) <= 1) return Reply::error("mecha_level_low");
    // The last check that can refuse, placed after the level check so that an outfit at level 1
    // costs no diamonds.
    if (!RoleLedger::spendFromRole(state, "diamond", _decomposeDiamonds)) return Reply::error("role_diamond_not_enough");
    Json items = Json::array();
    if (const Json* feeds = JsonField::find(record, "feeds"); feeds && feeds->is_object())
        for (auto it = feeds->begin(); it != feeds->end(); ++it) {
            auto item = JsonField::wholeFromText(it.key());
            const int64_t count = JsonField::whole(it.value()).value_or(0);
            // Skips keys that are not item ids and counts that would take items away instead of
            // returning them.
            if (!item || count <= 0) continue;
            RoleLedger::credit(state, *item, count);
            items.push_back({{"objectID", *item}, {"objectCount", count}});
        }
    record["level"] = 1;
    // Emptied together with the level, otherwise the next decompose would return the same items
    // again. The worn mark is left alone.
    record["feeds"] = Json::object();
    return Reply::success(
        Json{{COLLECTION, collectionOf(state)}, {"diamondExpend", -_decomposeDiamonds}, {"itemExpend", items}});
}

namespace {

const ActModules::Module registered("MechaAnswers", [](ActModules& modules, ActTable& table) {
    modules.get<MechaAnswers>().registerActs(table);
});

}  // namespace

}  // namespace devserver
