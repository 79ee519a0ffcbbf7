// The battle-pet replies of the server link, and those of the pet transform.
//
// Battle pets: level-up, star-up, refine, the formation's battle-pet slot, the ally a team
// pet wears, summoning from fragments, decomposing and reborning. Each handler writes the
// records the reply carries into the battle-pet roster, books the costs it lists, tells
// whoever listens, and calls the view back. A record the server sends carries no id of its
// own (the id is the key it is filed under): the battle pet keeps its id, and its kind
// when the record leaves it out. A reply for a battle pet the roster lacks changes no record
// and says so in the log; it still books its costs, which the server has taken.
//
// Callback results: the reply's data as it came, except for the ally pair, which hands back
// [the reply, the server id of the team pet whose attributes changed (null when none)].
// A decompose or reborn preview (`type` 0) is handed back unapplied.
//
// The pet transform: the preview of the pet a source would become, and the transform
// itself, which replaces the source in the roster with the server's new pet and books what
// the change cost ({newPetID, petData, dropdataExtends}). The cost lines `dropdataExtends`
// ({objectID, objectCount}) are what the server took: each is subtracted from the player's
// holdings. Diamonds tell the currency header themselves; spirit does not, so a transform
// that took spirit tells it once itself.
#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "data/BattlePet.h"
#include "data/Pet.h"
#include "engine/Context.h"
#include "managers/BattlePetManager.h"
#include "managers/BattleReportManager.h"
#include "managers/PetManager.h"
#include "managers/ReplyFields.h"
#include "managers/SvrManager.h"
#include "managers/SystemFuncsManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

constexpr int64_t kTransformReason = 201024;
constexpr int64_t kUpgradeReason = 201025;
constexpr int64_t kStarReason = 201026;
constexpr int64_t kRefineReason = 201027;
constexpr int64_t kDecomposeReason = 201028;
constexpr int64_t kRebornReason = 201029;
// The battle report's line when the battle pet of the formation changes.
constexpr int64_t kFormationReportText = 199600;
// The team screen, whose red point follows where battle pets stand.
constexpr int64_t kTeamSystem = 500;
constexpr const char* kTeamLayerUpdate = "l_TeamLayer_update";
// The team screen's index of the battle-pet place as the formation tells it.
constexpr int kBattlePetTeamIndex = 7;

void dispatch(Json event) {
    if (g_gameContext) g_gameContext->dispatchEvt(event);
}

void teamRedPoint() {
    if (g_systemModelManager) g_systemModelManager->dispathRedPoint(kTeamSystem);
}

// Subtracts (or with `sign` 1 adds) one count of a holding.
void book(int64_t typeID, int64_t count, int sign, int64_t reason) {
    if (count == 0 || !g_clientDB) return;
    g_clientDB->updateItem(Json(typeID), Json(sign * count), Json(), texts::get(reason));
}

// Cost lines [{objectID, objectCount}]; whether one of them was spirit.
bool bookLines(const Json& lines, int64_t reason) {
    bool spirit = false;
    if (!lines.is_array()) return spirit;
    for (const Json& line : lines) {
        const auto id = JsonField::whole(reply::field(line, "objectID"));
        const auto count = JsonField::whole(reply::field(line, "objectCount"));
        if (!id || !count) {
            platform::Log::warning("svr: cost line without id or count ({})", line.dump());
            continue;
        }
        book(*id, *count, -1, reason);
        spirit = spirit || (*id == ITEM_SPIRIT && *count != 0);
    }
    return spirit;
}

// An object from type id (text) to count.
void bookCounts(const Json& counts, int sign, int64_t reason) {
    reply::forEachCount(counts, [&](int64_t id, int64_t count) { book(id, count, sign, reason); });
}

// The roster's battle pet of a reply field (a number or a text); null, with a log line,
// when it is not held.
std::shared_ptr<BattlePet> heldBattlePet(const char* reply, const Json& id) {
    const auto serverID = JsonField::whole(id);
    auto pet = serverID && g_battlePetManager ? g_battlePetManager->getPet(*serverID) : nullptr;
    if (!pet) platform::Log::warning("svr: {} names battle pet {}, which is not held", reply, id.dump());
    return pet;
}

// The server's record becomes the battle pet's whole state; the id and the kind stay.
void setRecord(const std::shared_ptr<BattlePet>& pet, const Json& record) {
    if (!pet || !record.is_object()) return;
    const int64_t id = pet->getID();
    const int64_t kind = pet->getBaseID();
    Json full = record;
    if (!full.contains("base_id") && kind > 0) full["base_id"] = kind;
    pet->setData(full);
    pet->setID(id);
}

// The record named by `idField` takes the record of `dataField`.
std::shared_ptr<BattlePet> apply(const char* reply, const Json& data, const char* idField, const char* dataField) {
    auto pet = heldBattlePet(reply, reply::field(data, idField));
    setRecord(pet, reply::field(data, dataField));
    return pet;
}

// The team or standby pet wearing a battle pet recomputes its attributes; its id, or null.
Json refreshWearer(int64_t petID) {
    auto pet = g_petManager && petID > 0 ? g_petManager->getTeamPetByPetID(petID) : nullptr;
    if (!pet) return Json();
    pet->updateAttInfo();
    return Json(pet->getID());
}

// Decompose and reborn share one shape; only `type` 1 changes anything.
void breakUp(const char* reply, const Json& data, const Json& params, int64_t reason) {
    if (JsonField::whole(reply::field(params, "type")).value_or(0) != 1) return;
    if (heldBattlePet(reply, reply::field(data, "targetID")) && g_battlePetManager)
        g_battlePetManager->deleteBattlePet(*JsonField::whole(reply::field(data, "targetID")));
    reply::spendDiamonds(reply::field(data, "diamond"), reason);
    bookCounts(reply::field(data, "item"), 1, reason);
}

}  // namespace

SVR_REPLY_FAMILY(BattlePetReplies) {
    // ---- growth ----
    setHandler("s_BattlePetupgradeCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                           const Json&, const Json&) {
        apply("BattlePetupgrade", data, "targetID", "targetData");
        bookLines(reply::field(data, "others"), kUpgradeReason);
        reply::spendGold(reply::field(data, "goldExpend"), kUpgradeReason);
        reply::call(callback, data, code);
    });

    for (const auto& [name, reason] : {std::pair{"s_BattlePetstarCbk", kStarReason},
                                       std::pair{"s_BattlePetrefineCbk", kRefineReason}}) {
        setHandler(name, [reason = reason](const std::string& code, const Json& data, const Callback& callback,
                                           const Json&, const Json&) {
            apply("BattlePet growth", data, "targetID", "targetData");
            bookCounts(reply::field(data, "extends"), -1, reason);
            reply::call(callback, data, code);
        });
    }

    setHandler("s_BattlePetdecomposeCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                             const Json& params, const Json&) {
        breakUp("BattlePetdecompose", data, params, kDecomposeReason);
        reply::call(callback, data, code);
    });

    setHandler("s_BattlePetrebornCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                          const Json& params, const Json&) {
        breakUp("BattlePetreborn", data, params, kRebornReason);
        reply::call(callback, data, code);
    });

    // ---- the formation's battle pet ----
    setHandler("s_BattlePetjoinFormationCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                                 const Json&, const Json&) {
        // Both records change before anyone hears of it: the slot never holds two.
        apply("BattlePetjoinFormation", data, "battlePetID", "battlePetData");
        if (JsonField::whole(reply::field(data, "origID")).value_or(0) > 0)
            apply("BattlePetjoinFormation", data, "origID", "origData");
        reply::call(callback, data, code);
        dispatch(Json{{"name", kTeamLayerUpdate}, {"index", kBattlePetTeamIndex}, {"petType", Arrange_PetToType::BattlePet}});
        dispatch(Json{{"name", "BattlePetjoinFormation"}, {"data", data}});
        teamRedPoint();
        if (g_battleReportManager) g_battleReportManager->reportNormalMsg(texts::get(kFormationReportText));
        dispatch(Json{{"name", BATTLE_MSG::UPDATE_AUTO_NEXT_ROUND_EVT}});
    });

    setHandler("s_BattlePetleaveFormationCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                                  const Json&, const Json&) {
        apply("BattlePetleaveFormation", data, "battlePetID", "battlePetData");
        reply::call(callback, data, code);
        dispatch(Json{{"name", "BattlePetleaveFormation"}, {"data", data}});
        teamRedPoint();
    });

    // ---- allies ----
    setHandler("s_BattlePetjoinAllyCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                            const Json&, const Json&) {
        if (JsonField::whole(reply::field(data, "origID")).value_or(0) > 0)
            apply("BattlePetjoinAlly", data, "origID", "origData");
        auto pet = apply("BattlePetjoinAlly", data, "battlePetID", "battlePetData");
        const Json wearer = refreshWearer(pet ? pet->getToPetID() : 0);
        reply::call(callback, Json::array({data, wearer}), code);
        teamRedPoint();
    });

    setHandler("s_BattlePetleaveAllyCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                             const Json&, const Json&) {
        auto pet = heldBattlePet("BattlePetleaveAlly", reply::field(data, "battlePetID"));
        const int64_t wore = pet ? pet->getToPetID() : 0;
        setRecord(pet, reply::field(data, "battlePetData"));
        const Json wearer = refreshWearer(wore);
        reply::call(callback, Json::array({data, wearer}), code);
        teamRedPoint();
    });

    // ---- summoning from fragments ----
    setHandler("s_BattlePetsummonCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                          const Json& params, const Json&) {
        const Json& made = reply::field(data, "newbattlePetDataArray");
        if (g_battlePetManager && made.is_array()) {
            for (const Json& record : made) {
                const auto id = JsonField::whole(reply::field(record, "battle_pet_id"));
                const int64_t kind = JsonField::wholeOr(record, "base_id", JsonField::wholeOr(record, "animalID", 0));
                Json full = record;
                if (!full.contains("base_id")) full["base_id"] = kind;
                auto pet = id ? g_battlePetManager->createBattlePet(kind, full) : nullptr;
                if (!pet || !pet->getBase()) {
                    platform::Log::warning("svr: summoned battle pet without an id or a known kind ({})", record.dump());
                    continue;
                }
                if (g_battlePetManager->getPet(*id)) {
                    platform::Log::warning("svr: summoned battle pet {} is held already", *id);
                    continue;
                }
                pet->setID(*id);
                g_battlePetManager->addBattlePet(std::move(pet));
            }
        }
        if (g_battlePetManager) g_battlePetManager->setBattlePetfragmentDB(reply::field(data, "battlePetfragmentDB"));
        reply::call(callback, data, code);
        dispatch(Json{{"name", "BattlePetsummon"},
                      {"data", {{"fragmentID", reply::field(params, "fragmentID")}, {"num", reply::field(params, "num")}}}});
        dispatch(Json{{"name", MODIFY_MSG::MODIFY_MSG_}});
    });

    // ---- whole lists, which no request of this client asks for ----
    setHandler("s_getBattlePetDataCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                           const Json&, const Json&) {
        if (g_battlePetManager) g_battlePetManager->setBattlePetDB(reply::field(data, "battlePetDB"));
        reply::call(callback, data, code);
    });
    setHandler("s_getBattlePetAlbumCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                            const Json&, const Json&) {
        if (g_battlePetManager) g_battlePetManager->setBattlePetAlbumDB(reply::field(data, "albumDB"));
        reply::call(callback, data, code);
    });
    setHandler("s_getBattlePetFragmentCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                               const Json&, const Json&) {
        if (g_battlePetManager) g_battlePetManager->setBattlePetfragmentDB(reply::field(data, "battlePetfragmentDB"));
        reply::call(callback, data, code);
    });

    // ---- the pet transform ----
    for (const char* name : {"s_PetSwitchShowDataCbk", "s_PetSwitchQueryPetCbk"})
        setHandler(name, [](const std::string& code, const Json& data, const Callback& callback, const Json&,
                            const Json&) { reply::call(callback, data, code); });

    setHandler("s_PetSwitchSwitchPetCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                             const Json& params, const Json&) {
        if (g_petManager) {
            const auto source = JsonField::whole(reply::field(params, "PetID"));
            if (source && g_petManager->getPetByID(*source)) g_petManager->deletePet(*source);
            else platform::Log::warning("svr: the transformed pet {} is not held", reply::field(params, "PetID").dump());
            const Json& newID = reply::field(data, "newPetID");
            const Json& record = reply::field(data, "petData");
            if (JsonField::whole(newID) && record.is_object()) g_petManager->addPetByServiceData(newID, record);
            else platform::Log::warning("svr: the transform reply names no new pet ({})", newID.dump());
        }
        if (bookLines(reply::field(data, "dropdataExtends"), kTransformReason))
            dispatch(Json{{"name", MODIFY_MSG::MODIFY_MSG_}});
        reply::call(callback, data, code);
    });
}
