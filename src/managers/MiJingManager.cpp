/*
 * Holds the realm's last server record and derives node, box and attack states from it on demand,
 * so nothing derived can go stale. Nodes are addressed by an index from 1 to 12, three to each of
 * four floors, and lookups go through nodeIn, which checks the range and shape. Two further stores
 * stand apart from the record: a snapshot of the map, compared later to find newly opened nodes,
 * and the details of the fought node, set by their own calls.
 */
#include "managers/MiJingManager.h"

#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"

using platform::Json;
using platform::JsonField;

std::unique_ptr<MiJingManager> g_miJingManager;

namespace {
// The defenders of a node's `detail`, in record order.
const Json* defenders(const Json& detail) {
    // The defenders may come as a keyed object or as a list; both can be iterated alike, and any
    // other shape counts as no defenders.
    const Json* pets = JsonField::find(detail, "pet");
    return pets && (pets->is_object() || pets->is_array()) ? pets : nullptr;
}

// The summed life left and full life of a node's defenders.
std::pair<double, double> lifeOf(const Json& node) {
    // Both sums stay 0 when the node has no detail or defenders, a case getMonsterHpPercent has to
    // handle before dividing.
    double left = 0, full = 0;
    const Json* detail = JsonField::find(node, "detail");
    if (const Json* pets = detail ? defenders(*detail) : nullptr)
        for (const Json& pet : *pets) {
            const Json* attr = JsonField::find(pet, "attr");
            left += JsonField::numberOr(attr, "hpValue", 0);
            full += JsonField::numberOr(attr, "sumHp", 0);
        }
    return {left, full};
}

// A missing node or state reads as -1, which matches none of the states 0, 1 and 2 tested below.
int64_t stateOf(const Json* node) { return node ? JsonField::wholeOr(*node, "state", -1) : -1; }

}  // namespace

MiJingManager::MiJingManager()
    : _mijingData(std::make_unique<Json>(nullptr)),
      _preData(std::make_unique<Json>(nullptr)),
      _fightinfo(std::make_unique<Json>(nullptr)),
      _allpetinfo(std::make_unique<Json>(nullptr)) {}

// ---- the realm's record ----

void MiJingManager::setData(const Json& reply) {
    *_mijingData = reply.is_object() ? reply : Json::object();
    if (const Json* floors = floorData()) platform::Log::debug("mijing: floors {}", floors->dump());
}

void MiJingManager::setTheFameDB(const Json& theFameDB) {
    // Only this one field is replaced, so whatever else setData stored stays; the object is made
    // first if no reply has arrived yet.
    if (!_mijingData->is_object()) *_mijingData = Json::object();
    (*_mijingData)["theFameDB"] = theFameDB;
}

bool MiJingManager::hasData() const { return JsonField::find(*_mijingData, "theFameDB") != nullptr; }

const Json& MiJingManager::getTheFameDB() const {
    // A static empty object lets the method return a reference even without a record, and the
    // getters below then fall back to 0.
    static const Json none = Json::object();
    const Json* db = JsonField::find(*_mijingData, "theFameDB");
    return db && db->is_object() ? *db : none;
}

int64_t MiJingManager::getSvrDataSceneID() const { return JsonField::wholeOr(getTheFameDB(), "sceneID", 0); }
int64_t MiJingManager::getSvrChalleageNum() const { return JsonField::wholeOr(getTheFameDB(), "challenge_num", 0); }
int64_t MiJingManager::getResetNum() const { return JsonField::wholeOr(getTheFameDB(), "resetNum", 0); }
int64_t MiJingManager::getDrawNum() const {
    return JsonField::wholeOr(JsonField::find(getTheFameDB(), "data"), "drawNum", 0);
}

const Json* MiJingManager::floorData() const {
    const Json* data = JsonField::find(getTheFameDB(), "data");
    const Json* floors = data ? JsonField::find(*data, "floorData") : nullptr;
    return floors && floors->is_array() ? floors : nullptr;
}

// The index is (floor - 1) x 3 + slot, so 5 is the second slot of floor 2. A short or malformed
// floor list gives null instead of an access out of range. The floors are a parameter so that
// getNeedFrshTable can also search the snapshot.
const Json* MiJingManager::nodeIn(const Json* floors, int64_t index) {
    if (!floors || !floors->is_array() || index < 1 || index > 12) return nullptr;
    const size_t floor = static_cast<size_t>(floorOf(index) - 1), slot = static_cast<size_t>(slotOf(index) - 1);
    if (floor >= floors->size() || !(*floors)[floor].is_array() || slot >= (*floors)[floor].size()) return nullptr;
    const Json& node = (*floors)[floor][slot];
    return node.is_object() ? &node : nullptr;
}

std::optional<Json> MiJingManager::getGuankaData(int64_t floor, int64_t slot) const {
    // Both parts are checked separately, because floor 1 with slot 4 would otherwise pass as index
    // 4, the first node of floor 2.
    if (floor < 1 || floor > 4 || slot < 1 || slot > 3) return std::nullopt;
    return getNodeByIndex((floor - 1) * 3 + slot);
}

std::optional<Json> MiJingManager::getNodeByIndex(int64_t index) const {
    const Json* node = nodeIn(floorData(), index);
    return node ? std::optional<Json>(*node) : std::nullopt;
}

std::optional<Json> MiJingManager::getPropertyData() const {
    const ConfigTable* table = g_clientDB ? g_clientDB->findTable("mysteryData") : nullptr;
    if (!table) return std::nullopt;
    const int64_t scene = getSvrDataSceneID();
    std::optional<Json> found;
    table->forEachRow([&](const Json& row) {
        // Keeps the first row whose `ID` is the current scene and ignores later duplicates; with
        // no record the scene is 0.
        if (!found && JsonField::wholeAt(row, "ID") == scene) found = row;
    });
    return found;
}

// ---- derived states ----

bool MiJingManager::getNodeState(int64_t index) const { return stateOf(nodeIn(floorData(), index)) == 2; }

// Indexes 10 to 12 are the three slots of floor 4; one of them in state 2 is enough.
bool MiJingManager::getBoxState() const { return getNodeState(10) || getNodeState(11) || getNodeState(12); }

// The share is taken over the whole team, not averaged per defender: 300 of 500 and 0 of 500 left
// give 0.3.
double MiJingManager::getMonsterHpPercent(const Json& node) {
    const auto [left, full] = lifeOf(node);
    // A team without full life counts as untouched rather than dividing by nothing.
    if (full <= 0) return 1;
    return left / full;
}

bool MiJingManager::isAttack() const {
    for (int64_t index = 1; index <= 12; ++index) {
        const Json* node = nodeIn(floorData(), index);
        // This also passes over missing nodes, which read as -1, so the dereference below has a
        // node to work on.
        if (stateOf(node) != 1) continue;
        const auto [left, full] = lifeOf(*node);
        // One wounded defender is enough. A team without life values has 0 on both sides and does
        // not count as attacked.
        if (left < full) return true;
    }
    return false;
}

// ---- the map's refresh aids ----

void MiJingManager::setPreMapData() {
    // Copies the data, so the snapshot survives the next setData. Call it before the new record is
    // stored, or getNeedFrshTable compares the record with itself and finds nothing.
    const Json* data = JsonField::find(getTheFameDB(), "data");
    *_preData = data ? *data : Json(nullptr);
}

std::vector<int64_t> MiJingManager::getNeedFrshTable() const {
    std::vector<int64_t> opened;
    const Json* before = JsonField::find(*_preData, "floorData");
    for (int64_t index = 1; index <= 12; ++index) {
        const Json* was = nodeIn(before, index);
        const Json* now = nodeIn(floorData(), index);
        // Only the step from 0 to 1 counts: a node going from 1 to 2, or absent on either side, is
        // not reported. Without a snapshot the result is empty.
        if (was && now && stateOf(was) == 0 && stateOf(now) == 1) opened.push_back(index);
    }
    return opened;
}

// ---- the fought node ----
MiJingManager::~MiJingManager() = default;

void MiJingManager::setFightMapIndexAndInfo(int64_t mapIndex, const Json& fightinfo) {
    _mapIndex = mapIndex;
    *_fightinfo = fightinfo;
}

// Kept apart from the fight info above: the three getters below read this detail alone, so it must
// be set before they are asked.
void MiJingManager::setMonsterHpValue(const Json& detail) { *_allpetinfo = detail; }

double MiJingManager::getMonsterHpValue(int64_t typeID) const {
    double hp = 0;
    // Gives the full life (`sumHp`), not the life left. If several defenders share the id, the
    // last one counts; with no match the result is 0.
    if (const Json* pets = defenders(*_allpetinfo))
        for (const Json& pet : *pets)
            if (JsonField::wholeOr(pet, "id", 0) == typeID)
                hp = JsonField::numberOr(JsonField::find(pet, "attr"), "sumHp", 0);
    return hp;
}

platform::Json MiJingManager::getHp() const {
    Json hp = Json::array();
    // One entry per defender in record order, with 0 for a missing value, so positions stay
    // aligned with the defenders.
    if (const Json* pets = defenders(*_allpetinfo))
        for (const Json& pet : *pets) hp.push_back(JsonField::numberOr(JsonField::find(pet, "attr"), "hpValue", 0));
    return hp;
}

int64_t MiJingManager::getMonsterNum() const {
    const Json* pets = defenders(*_allpetinfo);
    return pets ? static_cast<int64_t>(pets->size()) : 0;
}
