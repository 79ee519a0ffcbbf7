/*
 * Answers the requests that arrange a role's team: placing pets in the formation or as allies,
 * moving gear between them, and enhancing gear for gold. Each act edits the role's records in
 * place, with ties kept as ids in fields of the records themselves, so a move means clearing the
 * old holder's field and setting the new one's. The acts that place pets and gear finish their
 * checks before the first write. A role without a pet collection gets no answer here, and the
 * registered route then falls back to the canned one.
 */
#include "devserver/TeamAnswers.h"

#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "devserver/ActModules.h"
#include "devserver/WorldFolder.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"

namespace devserver {

namespace {
using platform::Json;
using platform::JsonField;


// Tables spell the key either "ID" or "id"; the first is preferred, and a row with neither lands
// under 0.
int64_t rowID(const Json& row) { return JsonField::wholeOr(row, "ID", JsonField::wholeOr(row, "id", 0)); }

Reply refused() { return Reply::error("common_game_praram"); }

// A whole number field of the request that is above 0.
std::optional<int64_t> idParam(const Json& params, const char* name) {
    // Ids, slots and cells all count from 1, which leaves 0 free to mean none throughout these
    // acts.
    auto id = JsonField::whole(params.value(name, Json()));
    if (!id || *id <= 0) return std::nullopt;
    return id;
}

// The record under `id` in one of the role's collections; null when it holds none.
Json* recordOf(Json& role, const char* collection, int64_t id) {
    // The pointer leads into the role itself, so writing through it changes the role. Callers also
    // pass 0 for no record and count on getting null, so no record may be keyed "0".
    Json* records = role.contains(collection) && role[collection].is_object() ? &role[collection] : nullptr;
    if (!records) return nullptr;
    auto it = records->find(std::to_string(id));
    return it != records->end() && it->is_object() ? &*it : nullptr;
}

int64_t idOf(const std::string& key) { return JsonField::wholeFromText(key).value_or(0); }

// Every record of a collection whose `field` is `value`, by id.
std::vector<int64_t> holding(Json& role, const char* collection, const char* field, int64_t value) {
    // Ids are collected first, so callers can rewrite the very field they searched by. Keys must
    // be plain whole numbers, as callers look each id up again by its text.
    std::vector<int64_t> ids;
    if (!role.contains(collection) || !role[collection].is_object()) return ids;
    for (auto it = role[collection].begin(); it != role[collection].end(); ++it)
        if (JsonField::wholeOr(it.value(), field, 0) == value) ids.push_back(idOf(it.key()));
    return ids;
}

// Hands every piece, relic and battle pet of `from` to `to`.
void handGear(Json& role, int64_t from, int64_t to) {
    for (const char* collection : {"equipDB", "holyDB"})
        for (int64_t id : holding(role, collection, "owner", from)) (*recordOf(role, collection, id))["owner"] = to;
    // A battle pet's `ally` holds the id of the pet it goes with, while a pet's own `ally` holds a
    // slot number; the two must not be mixed up.
    for (int64_t id : holding(role, "battlePetDB", "ally", from)) (*recordOf(role, "battlePetDB", id))["ally"] = to;
}

// The ids of a text "a,b"; nothing when a part is not an id or an id comes twice.
std::optional<std::vector<int64_t>> idsOfText(const Json& value) {
    // The order of the text is kept, because the enhancing act spends gold in that order.
    // Duplicates are refused so that no piece is handled twice: "12,7" gives 12 then 7, while
    // "12,7,12" gives nothing.
    if (!value.is_string()) return std::nullopt;
    const std::string& text = value.get_ref<const std::string&>();
    std::vector<int64_t> ids;
    std::set<int64_t> seen;
    size_t start = 0;
    // The comparison includes the end of the text, so a trailing comma still yields a last, empty
    // part that is put to the same check.
    while (start <= text.size()) {
        const size_t end = std::min(text.find(',', start), text.size());
        auto id = JsonField::wholeFromText(text.substr(start, end - start));
        if (!id || *id <= 0 || !seen.insert(*id).second) return std::nullopt;
        ids.push_back(*id);
        start = end + 1;
    }
    return ids;
}

}  // namespace

// Loads what the acts need from the tables: type and quality of each piece and relic by its config
// id, and the price rows by the level they lead to.
TeamAnswers::TeamAnswers(const std::string& configFolder) {
    for (const Json& row : WorldFolder::readTable(configFolder + "equip.json"))
        _equips[rowID(row)] = {JsonField::wholeOr(row, "type", 0), JsonField::wholeOr(row, "quality", 0)};
    for (const Json& row : WorldFolder::readTable(configFolder + "holy.json"))
        _holies[rowID(row)] = {JsonField::wholeOr(row, "type", 0), JsonField::wholeOr(row, "quality", 0)};
    for (const Json& row : WorldFolder::readTable(configFolder + "equipLevel.json")) _enhancePrices[rowID(row)] = row;
}

// Lambdas rather than member pointers, since one method serves both equipment and relics and needs
// the extra flag to tell them apart.
const std::map<std::string, TeamAnswers::Act>& TeamAnswers::acts() {
    using T = TeamAnswers;
    static const std::map<std::string, Act> acts = {
        {"joinFormation",
         [](const T& team, const Json& params, Json& role) { return team.joinFormation(params, role); }},
        {"joinAlly", [](const T& team, const Json& params, Json& role) { return team.joinAlly(params, role); }},
        {"leaveAlly", [](const T& team, const Json& params, Json& role) { return team.leaveAlly(params, role); }},
        {"useEquip", [](const T& team, const Json& params, Json& role) { return team.useGear(params, role, false); }},
        {"useHoly", [](const T& team, const Json& params, Json& role) { return team.useGear(params, role, true); }},
        {"takeOffEquip",
         [](const T& team, const Json& params, Json& role) { return team.takeOffGear(params, role, false); }},
        {"takeOffHoly",
         [](const T& team, const Json& params, Json& role) { return team.takeOffGear(params, role, true); }},
        {"equipOneKeyEnhance",
         [](const T& team, const Json& params, Json& role) { return team.oneKeyEnhance(params, role); }}};
    return acts;
}

void TeamAnswers::registerActs(ActTable& table) const {
    // The lambda keeps a plain `this`, so this object must outlive the table.
    for (const auto& [name, act] : acts())
        table.add(name, [this, act = act](ActCall& call) {
            if (auto reply = answerWith(act, call.params, call.state)) return *reply;
            return call.answerCanned();
        });
}

std::optional<Reply> TeamAnswers::answer(const std::string& act, const Json& params, Json& state) const {
    auto found = acts().find(act);
    if (found == acts().end()) return std::nullopt;
    return answerWith(found->second, params, state);
}

std::optional<Reply> TeamAnswers::answerWith(const Act& act, const Json& params, Json& state) const {
    // Without a pet collection no act could find a record, so the request is left unanswered
    // instead of refused, and the role is not touched.
    if (!state.is_object() || !state.contains("petDB") || !state["petDB"].is_object()) return std::nullopt;
    // The acts index blocks such as `roleDB` directly, so this has to come before the act runs.
    ensureBlocks(state, {"roleDB", "petDB", "equipDB", "holyDB", "battlePetDB"});
    return act(*this, params, state);
}

// Puts a pet that is not yet in the formation on a position, either the next free one or one held
// by another pet, which then leaves and hands over its gear. A pet already in the formation is
// refused, so this act does not swap positions.
Reply TeamAnswers::joinFormation(const Json& params, Json& role) const {
    auto petID = idParam(params, "petID");
    auto slot = idParam(params, "slot");
    auto cell = idParam(params, "formation_p");
    if (!petID || !slot || *slot > kTeamSlots || !cell || *cell > kCells) return refused();
    Json* pet = recordOf(role, "petDB", *petID);
    // This also rules out the pet being its own predecessor in the search below.
    if (!pet || JsonField::wholeOr(*pet, "formation", 0) > 0) return refused();

    // Team positions fill from 1 without gaps: a pet takes a held position or the first free one.
    int64_t teamSize = 0;
    // Stays 0 when the position is free, which makes the later lookup give null and skips the
    // handover.
    int64_t origID = 0;
    for (auto it = role["petDB"].begin(); it != role["petDB"].end(); ++it) {
        const int64_t position = JsonField::wholeOr(it.value(), "formation", 0);
        if (position <= 0) continue;
        ++teamSize;
        if (position == *slot) origID = idOf(it.key());
    }
    // With positions 1 to 3 held, slot 2 replaces its pet, slot 4 extends the team and slot 5 is
    // refused. Counting the held positions gives the highest one only because they have no gaps.
    if (*slot > teamSize + 1) return refused();
    // No two team pets may share a cell. The pet being replaced is left out, so the newcomer can
    // take over its cell.
    for (auto it = role["petDB"].begin(); it != role["petDB"].end(); ++it)
        if (idOf(it.key()) != origID && JsonField::wholeOr(it.value(), "formation", 0) > 0 &&
            JsonField::wholeOr(it.value(), "formation_p", 0) == *cell)
            return refused();

    (*pet)["formation"] = *slot;
    (*pet)["formation_p"] = *cell;
    (*pet)["ally"] = 0;
    (*pet)["wait_for_battle"] = 0;
    Json origData = Json::object();
    if (Json* orig = recordOf(role, "petDB", origID)) {
        (*orig)["formation"] = 0;
        (*orig)["formation_p"] = 0;
        // Copied after both fields are cleared, so the reply shows the replaced pet as out of the
        // formation.
        origData = *orig;
        // The useGear act dresses formation pets only, so a pet that leaves must not keep its
        // gear; the newcomer takes all of it.
        handGear(role, origID, *petID);
    }
    return Reply::success({{"petID", *petID}, {"petData", *recordOf(role, "petDB", *petID)}, {"origID", origID},
                           {"origData", origData}});
}

// Allies, unlike team positions, may leave gaps: any slot up to the limit is accepted. A pet in
// the formation is refused, and joining the formation clears `ally`, so a pet is never left in
// both by these acts.
Reply TeamAnswers::joinAlly(const Json& params, Json& role) const {
    auto petID = idParam(params, "petID");
    auto slot = idParam(params, "slot");
    if (!petID || !slot || *slot > kAllySlots) return refused();
    Json* pet = recordOf(role, "petDB", *petID);
    if (!pet || JsonField::wholeOr(*pet, "formation", 0) > 0) return refused();
    int64_t origID = 0;
    // The pet itself is skipped, so joining the slot it already holds reports no predecessor and
    // does not push it out.
    for (int64_t id : holding(role, "petDB", "ally", *slot))
        if (id != *petID) origID = id;
    // The former holder is simply released. A pet moving from slot 2 to slot 3 leaves slot 2
    // empty, as its single `ally` field is overwritten.
    if (Json* orig = recordOf(role, "petDB", origID)) (*orig)["ally"] = 0;
    (*pet)["ally"] = *slot;
    return Reply::success({{"petID", *petID}, {"origID", origID}});
}

Reply TeamAnswers::leaveAlly(const Json& params, Json& role) const {
    auto petID = idParam(params, "petID");
    Json* pet = petID ? recordOf(role, "petDB", *petID) : nullptr;
    // A pet that holds no ally slot is refused, so a repeated request fails.
    if (!pet || JsonField::wholeOr(*pet, "ally", 0) <= 0) return refused();
    (*pet)["ally"] = 0;
    return Reply::success({{"petID", *petID}});
}

// Gives a piece, or with `relic` a relic, to a pet in the formation. If another pet wore it, the
// change of `owner` takes it from that pet, which gets nothing in exchange.
Reply TeamAnswers::useGear(const Json& params, Json& role, bool relic) const {
    const char* collection = relic ? "holyDB" : "equipDB";
    const auto& kinds = relic ? _holies : _equips;
    auto gearID = idParam(params, relic ? "holyID" : "equipID");
    auto petID = idParam(params, "petID");
    Json* piece = gearID ? recordOf(role, collection, *gearID) : nullptr;
    Json* pet = petID ? recordOf(role, "petDB", *petID) : nullptr;
    if (!piece || !pet || JsonField::wholeOr(*pet, "formation", 0) <= 0) return refused();
    // The piece's `id` field is its config id, which finds its type; the key it is stored under
    // tells apart pieces of the same kind.
    auto kind = kinds.find(JsonField::wholeOr(*piece, "id", 0));
    if (kind == kinds.end()) return refused();

    // The pet wears one piece of each type: the one it wore of this type comes off.
    int64_t origID = 0;
    for (int64_t id : holding(role, collection, "owner", *petID)) {
        auto worn = kinds.find(JsonField::wholeOr(*recordOf(role, collection, id), "id", 0));
        // Putting on a piece the pet already wears therefore takes nothing off and reports 0 as
        // the replaced one.
        if (id != *gearID && worn != kinds.end() && worn->second.type == kind->second.type) origID = id;
    }
    if (Json* orig = recordOf(role, collection, origID)) (*orig)["owner"] = 0;
    (*recordOf(role, collection, *gearID))["owner"] = *petID;
    // The two replies differ in their field names, and only the equipment one carries the pet's
    // data.
    if (relic) return Reply::success({{"petID", *petID}, {"origHolyID", origID}, {"holyID", *gearID}});
    return Reply::success({{"petID", *petID}, {"petData", *recordOf(role, "petDB", *petID)},
                           {"origEquipID", origID}, {"newEquipID", *gearID}});
}

Reply TeamAnswers::takeOffGear(const Json& params, Json& role, bool relic) const {
    const char* name = relic ? "holyID" : "equipID";
    auto gearID = idParam(params, name);
    Json* piece = gearID ? recordOf(role, relic ? "holyDB" : "equipDB", *gearID) : nullptr;
    // An owner of 0 means nobody wears it, so taking it off twice is refused.
    if (!piece || JsonField::wholeOr(*piece, "owner", 0) <= 0) return refused();
    (*piece)["owner"] = 0;
    return Reply::success({{name, *gearID}});
}

// Raises several pieces in one request. The gold is counted in a local variable and written back
// once at the end, while the levels are written piece by piece.
Reply TeamAnswers::oneKeyEnhance(const Json& params, Json& role) const {
    auto ids = idsOfText(params.value("equipIDs", Json()));
    if (!ids) return refused();
    // Every id is checked before the first piece is raised, so one unknown piece refuses the whole
    // list. This is also what lets the loop below dereference the record and use `at`.
    for (int64_t id : *ids)
        if (!recordOf(role, "equipDB", id) || !_equips.count(JsonField::wholeOr(*recordOf(role, "equipDB", id), "id", 0)))
            return refused();

    // Each piece in the order sent rises a level at a time up to the role level, for the
    // price of the level it reaches, while the gold lasts.
    const int64_t roleLevel = JsonField::wholeOr(role["roleDB"], "level", 0);
    int64_t gold = JsonField::wholeOr(role["roleDB"], "gold", 0);
    Json goldArrs = Json::object(), equipDatas = Json::object(), listed = Json::array();
    bool belowRoleLevel = false;
    for (int64_t id : *ids) {
        Json& piece = *recordOf(role, "equipDB", id);
        const int64_t configID = JsonField::wholeOr(piece, "id", 0);
        // The price column follows the quality: for quality 3 it is "useGold3".
        const std::string price = "useGold" + std::to_string(_equips.at(configID).quality);
        int64_t level = JsonField::wholeOr(piece, "enhance", 0);
        Json spent = Json::array();
        // Noted before the piece rises, to tell a lack of gold from having nothing left to raise.
        belowRoleLevel = belowRoleLevel || level < roleLevel;
        while (level < roleLevel) {
            // Going from level 4 to 5 reads row 5. The table's last row thus caps the level, even
            // when the role's level is higher.
            auto row = _enhancePrices.find(level + 1);
            if (row == _enhancePrices.end()) break;
            const int64_t cost = JsonField::wholeOr(row->second, price, 0);
            // Ends this piece only. With 150 gold and steps of 100 and 120, the piece rises once,
            // 50 gold is left, and a later, cheaper piece may still use it.
            if (cost > gold) break;
            gold -= cost;
            spent.push_back(cost);
            ++level;
        }
        piece["enhance"] = level;
        const std::string key = std::to_string(id);
        listed.push_back(id);
        // Only pieces that rose appear here, each with the cost of every level gained; the other
        // two lists name every piece sent.
        if (!spent.empty()) goldArrs[key] = spent;
        equipDatas[key] = {{"id", configID}, {"enhance", level}, {"feeds", piece.value("feeds", Json::object())}};
    }
    // No piece rose, so the levels were written back as they stood and the gold was not touched.
    // When every piece is already at or above the role level, the reply is a success with nothing
    // spent.
    if (goldArrs.empty() && belowRoleLevel) return Reply::error("role_gold_not_enough");
    role["roleDB"]["gold"] = gold;
    return Reply::success({{"equipIDs", listed}, {"goldArrs", goldArrs}, {"equipDatas", equipDatas}});
}

namespace {

// Constructed at program start; nothing else in this file calls the registration.
const ActModules::Module registered("TeamAnswers", [](ActModules& modules, ActTable& table) {
    modules.get<TeamAnswers>().registerActs(table);
});

}  // namespace

}  // namespace devserver
