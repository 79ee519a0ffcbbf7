/*
 * Keeps the owned outfit records in one JSON object keyed by decimal id text and answers questions
 * by joining them with the client's config tables. setMechaDB replaces the records and updateMacha
 * adds one; the other methods only read, so bonuses, talents and the strip are worked out afresh
 * on each call. Where an outfit id is optional, leaving it out means the worn outfit, found by
 * scanning for state 2. Results are copies, apart from getMechaDB and recordOf, which give access
 * to the live collection.
 */
#include "managers/MechaManager.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "data/ModelRevision.h"
#include "data/Pet.h"
#include "engine/Context.h"
#include "managers/PetManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

std::unique_ptr<MechaManager> g_mechaManager;

namespace {

// The record of the worn outfit (state 2; the last one met when several carry it).
const Json* wornRecord(const Json& collection) {
    const Json* worn = nullptr;
    for (const auto& record : collection)
        if (JsonField::wholeAt(record, "state") == 2) worn = &record;
    return worn;
}

// A product that overflowed to infinity or became NaN counts as 0, so no such value reaches an
// attribute.
double floorValue(double value) { return std::isfinite(value) ? std::floor(value) : 0; }

// Returns a copy, because entryOf writes level, state and feeds into it and the shared table must
// stay as loaded.
std::optional<Json> mechaRow(int64_t id) {
    if (!g_clientDB) return std::nullopt;
    const Json* row = g_clientDB->table("mecha").findByJsonKey(Json(id));
    if (!row) return std::nullopt;
    return *row;
}

// Reads `ID` first and `id` only when that gives no whole number; a row with neither sorts and
// looks up as 0.
int64_t rowID(const Json& row) { return JsonField::wholeOr(row, "ID", JsonField::wholeOr(row, "id", 0)); }

// The talent table names its outfit `mechaId`; older rows wrote `mechaID`.
std::optional<int64_t> talentOutfit(const Json& row) {
    auto id = JsonField::wholeAt(row, "mechaId");
    return id ? id : JsonField::wholeAt(row, "mechaID");
}

}  // namespace

MechaManager::MechaManager() : _mechaDB(std::make_unique<Json>(Json::object())) {}
MechaManager::~MechaManager() = default;

void MechaManager::setMechaDB(const Json& mechaDB) {
    // Comes before the early return below, so a reply that merely empties the collection is
    // counted as a change too.
    ModelRevision::bump();
    *_mechaDB = Json::object();
    // The old records are already gone here, so the argument must not be the manager's own
    // collection.
    if (!mechaDB.is_structured()) return;
    for (const auto& record : mechaDB) {
        // Entries that are no record at all, or carry no `mechaID`, are skipped silently; only an
        // unreadable id is worth the warning below.
        if (!record.is_object() || !record.contains("mechaID")) continue;
        // One reader for every outfit id: "100001" and 100001 are one outfit; an id that
        // is no whole number names no outfit and is left out.
        auto id = JsonField::whole(record["mechaID"]);
        if (!id) {
            platform::Log::warning("mecha: a record without a whole outfit id is left out: {}", record.dump());
            continue;
        }
        // The copy gets its id rewritten as a number, so later readers never meet the text form.
        // When two records name one outfit, the later one replaces the earlier.
        Json kept = record;
        kept["mechaID"] = *id;
        (*_mechaDB)[std::to_string(*id)] = std::move(kept);
    }
}

bool MechaManager::hasGetMecha(int64_t id) const { return _mechaDB->contains(std::to_string(id)); }

// The pointer leads into the collection and must not be kept across setMechaDB, which discards the
// records.
const Json* MechaManager::recordOf(int64_t id) const {
    auto it = _mechaDB->find(std::to_string(id));
    return it != _mechaDB->end() && it->is_object() ? &*it : nullptr;
}

std::optional<Json> MechaManager::getMachaByID(int64_t id) const {
    if (!g_clientDB) return std::nullopt;
    auto row = g_clientDB->getBaseVoById("mecha", id);
    if (!row) return std::nullopt;
    // Only fields present in the record are laid over the row. An outfit not owned therefore gets
    // no default level or state here, unlike in entryOf.
    if (const Json* record = recordOf(id))
        for (const char* field : {"level", "state", "feeds"})
            if (record->contains(field)) (*row)[field] = (*record)[field];
    return row;
}

// Fills all three fields whatever the record holds: an owned record lacking `state` reads as 1,
// while 0 is kept for an outfit without a record. The strip's sorting relies on that difference.
std::optional<Json> MechaManager::entryOf(int64_t id) const {
    auto row = mechaRow(id);
    if (!row) return std::nullopt;
    const Json* record = recordOf(id);
    (*row)["level"] = record ? JsonField::wholeOr(*record, "level", 1) : 1;
    (*row)["state"] = record ? JsonField::wholeOr(*record, "state", 1) : 0;
    // Feeds sent in another shape, such as a list or null, become an empty object, so callers can
    // look up by key without checking.
    const Json* feeds = record ? JsonField::find(*record, "feeds") : nullptr;
    (*row)["feeds"] = feeds && feeds->is_object() ? *feeds : Json::object();
    return row;
}

void MechaManager::updateMacha(int64_t id) {
    ModelRevision::bump();
    // Gaining the same outfit again must stop here, or its level and feeds would be reset to those
    // of a new one.
    if (hasGetMecha(id)) return;
    (*_mechaDB)[std::to_string(id)] = {{"level", 1}, {"state", 1}, {"mechaID", id}, {"feeds", Json::object()}};
    // Runs after the record is stored and before the event goes out, so listeners are told only
    // once the team has been recomputed.
    updatePetAttInfo();
    if (g_gameContext) g_gameContext->dispatchEvt(Json{{"name", MODIFY_MSG::MODIFY_MSG_}});
}

void MechaManager::updatePetAttInfo() const {
    // Without a pet manager there is no team to refresh. setMechaDB does not call this method, so
    // replacing the whole collection recomputes no pet by itself.
    if (!g_petManager) return;
    for (const auto& pet : g_petManager->getTeamPetList()) pet->updateAttInfo();
}

MechaManager::FashionAttr MechaManager::getFashionAttValueByID(std::optional<int64_t> id) const {
    FashionAttr result;
    // A given id may lack a record and still yields its fixed attributes below; without an id, a
    // missing worn record ends the call with both lists empty.
    const Json* record = id ? recordOf(*id) : wornRecord(*_mechaDB);
    if ((!id && !record) || !g_clientDB) return result;
    const int64_t outfit = id ? *id : JsonField::wholeOr(*record, "mechaID", 0);
    auto row = g_clientDB->getBaseVoById("mecha", outfit);
    if (!row) return result;
    for (int i = 1; i <= 2; ++i) {
        int64_t type = JsonField::wholeOr(*row, "effectBaseType" + std::to_string(i), 0);
        if (type != 0)
            result.base.push_back({type, JsonField::numberOr(*row, "effectBaseValue" + std::to_string(i), 0)});
    }
    // An outfit not owned grows by nothing.
    const double steps = record ? JsonField::numberOr(*record, "level", 1) - 1 : 0;
    // Growth counts from level 1: at level 5 a grow value of 1.3 gives floor(1.3 x 4) = 5. For an
    // outfit not owned the types are still listed, each with 0, so a caller can show what would
    // grow.
    for (int i = 1; i <= 4; ++i) {
        int64_t type = JsonField::wholeOr(*row, "effectGrowType" + std::to_string(i), 0);
        double grow = JsonField::numberOr(*row, "effectGrowValue" + std::to_string(i), 0);
        if (type != 0) result.add.push_back({type, floorValue(grow * steps)});
    }
    return result;
}

std::vector<Json> MechaManager::setRows() const {
    std::vector<Json> rows;
    if (g_clientDB) g_clientDB->table("mechalist").forEachRow([&](const Json& row) { rows.push_back(row); });
    // Rows sharing an ID keep their table order. setOf depends on this sorting to find its first
    // match.
    std::stable_sort(rows.begin(), rows.end(), [](const Json& a, const Json& b) { return rowID(a) < rowID(b); });
    return rows;
}

std::vector<MechaManager::AttrEntry> MechaManager::getMechaAttValueByID(std::optional<int64_t> setID,
                                                                         bool ignoreOwned) const {
    // A set without a `needMecha` list is never complete, and a member that is no whole number
    // makes its set incomplete. An empty list passes, as nothing is left to own.
    auto complete = [this](const Json& row) {
        const Json* need = JsonField::find(row, "needMecha");
        if (!need || !need->is_array()) return false;
        for (const Json& id : *need) {
            auto number = JsonField::whole(id);
            if (!number || !hasGetMecha(*number)) return false;
        }
        return true;
    };
    std::vector<AttrEntry> result;
    // For a single set each effect stays its own entry, so a type used in two fields appears
    // twice; the summed form below would merge them.
    if (setID) {
        const Json* row = g_clientDB ? g_clientDB->table("mechalist").findByJsonKey(Json(*setID)) : nullptr;
        if (!row || (!ignoreOwned && !complete(*row))) return result;
        for (int i = 1; i <= 3; ++i) {
            int64_t type = JsonField::wholeOr(*row, "effectType" + std::to_string(i), 0);
            if (type != 0) result.push_back({type, JsonField::numberOr(*row, "effectValue" + std::to_string(i), 0)});
        }
        return result;
    }
    // The ordered map both merges and sorts: two complete sets giving 10 and 15 of type 4 come out
    // as one entry of 25.
    std::map<int64_t, double> sums;
    for (const Json& row : setRows()) {
        if (!ignoreOwned && !complete(row)) continue;
        for (int i = 1; i <= 3; ++i) {
            int64_t type = JsonField::wholeOr(row, "effectType" + std::to_string(i), 0);
            if (type != 0) sums[type] += JsonField::numberOr(row, "effectValue" + std::to_string(i), 0);
        }
    }
    for (auto& [type, value] : sums) result.push_back({type, value});
    return result;
}

std::vector<Json> MechaManager::talentRowsOf(int64_t id) const {
    std::vector<Json> rows;
    if (g_clientDB)
        g_clientDB->table("mechatalent").forEachRow([&](const Json& row) {
            // A row without a readable outfit id yields an empty optional, which equals no id, so
            // it is left out.
            if (talentOutfit(row) == id) rows.push_back(row);
        });
    std::stable_sort(rows.begin(), rows.end(), [](const Json& a, const Json& b) {
        return JsonField::numberOr(a, "mechaLevel", 0) < JsonField::numberOr(b, "mechaLevel", 0);
    });
    return rows;
}

std::vector<MechaManager::TalentEntry> MechaManager::getMechaTalValueByID(std::optional<int64_t> id, bool all) const {
    std::vector<TalentEntry> result;
    const Json* record = id ? recordOf(*id) : wornRecord(*_mechaDB);
    // Unlike the fashion attributes, talents need a record: an outfit not owned gives an empty
    // list even with `all`. To show its talents, use talentRowsOf.
    if (!record) return result;
    auto outfit = JsonField::wholeAt(*record, "mechaID");
    if (!outfit) return result;
    const double level = JsonField::numberOr(*record, "level", 1);
    for (const Json& row : talentRowsOf(*outfit)) {
        // At level 10, rows with `mechaLevel` 5 and 10 are kept and one with 15 is dropped unless
        // `all` is set.
        if (!all && JsonField::numberOr(row, "mechaLevel", 0) > level) continue;
        TalentEntry entry{JsonField::wholeOr(row, "mechaLevel", 0), {}};
        for (int i = 1; i <= 3; ++i) {
            int64_t type = JsonField::wholeOr(row, "effectType" + std::to_string(i), 0);
            // Negative types are dropped as well as 0. A row left without effects still makes an
            // entry, so its level remains visible.
            if (type > 0) entry.effect.push_back({type, JsonField::numberOr(row, "effectValue" + std::to_string(i), 0)});
        }
        result.push_back(std::move(entry));
    }
    return result;
}

std::optional<int64_t> MechaManager::facePetID() const {
    if (!g_selfModel || !g_clientDB) return std::nullopt;
    const Json* face = g_clientDB->table("face").findByJsonKey(Json(g_selfModel->getFaceID()));
    auto code = face ? JsonField::textAt(*face, "face") : std::nullopt;
    // The first three characters are a prefix, so a code such as "abc1002" gives 1002. A code of
    // three characters or fewer has no id behind it, and the check also keeps substr within the
    // text.
    if (!code || code->size() <= 3) return std::nullopt;
    return JsonField::wholeFromText(code->substr(3));
}

std::vector<Json> MechaManager::stripEntries(bool withOwnPetOutfit) const {
    std::vector<Json> entries;
    if (!g_clientDB) return entries;
    const auto facePet = withOwnPetOutfit ? facePetID() : std::nullopt;
    g_clientDB->table("mecha").forEachRow([&](const Json& row) {
        const int64_t pet = JsonField::wholeOr(row, "petId", 0);
        // When the face's pet is unknown or was not asked for, every pet-bound row is dropped and
        // only the general ones remain.
        if (pet != 0 && (!facePet || pet != *facePet)) return;
        if (auto entry = entryOf(rowID(row))) entries.push_back(std::move(*entry));
    });
    // Compares by binding first, then by state descending (2, 1, 0), then by `order`. A bound
    // outfit not owned thus stands before a worn general one; full ties keep table order.
    std::stable_sort(entries.begin(), entries.end(), [](const Json& a, const Json& b) {
        const bool boundA = JsonField::wholeOr(a, "petId", 0) != 0, boundB = JsonField::wholeOr(b, "petId", 0) != 0;
        if (boundA != boundB) return boundA;
        const int64_t stateA = JsonField::wholeOr(a, "state", 0), stateB = JsonField::wholeOr(b, "state", 0);
        if (stateA != stateB) return stateA > stateB;
        return JsonField::numberOr(a, "order", 0) < JsonField::numberOr(b, "order", 0);
    });
    return entries;
}

bool MechaManager::ownsGeneralMecha() const {
    for (const auto& record : *_mechaDB) {
        // A record whose outfit has no row in the table does not count, since its binding cannot
        // be known.
        auto row = mechaRow(JsonField::wholeOr(record, "mechaID", 0));
        if (row && JsonField::wholeOr(*row, "petId", 0) == 0) return true;
    }
    return false;
}

std::optional<Json> MechaManager::setOf(int64_t id) const {
    // The rows are temporary copies, so the match is returned by value rather than as a pointer.
    for (const Json& row : setRows())
        if (const Json* need = JsonField::find(row, "needMecha"); need && need->is_array())
            for (const Json& member : *need)
                if (JsonField::whole(member) == id) return row;
    return std::nullopt;
}

std::optional<MechaManager::LevelPrice> MechaManager::priceOf(int64_t level, int64_t quality) const {
    const Json* row = g_clientDB ? g_clientDB->table("mechalevel").findByJsonKey(Json(level)) : nullptr;
    if (!row) return std::nullopt;
    // The quality picks the columns: quality 3 reads `useGold3`, `useObjId3` and `useObj3`. A
    // missing column costs 0, whereas a missing row means the level cannot be reached.
    const std::string q = std::to_string(quality);
    return LevelPrice{JsonField::wholeOr(*row, "useGold" + q, 0), JsonField::wholeOr(*row, "useObjId" + q, 0),
                      JsonField::wholeOr(*row, "useObj" + q, 0)};
}
