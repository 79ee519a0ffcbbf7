// The pet replies of the server link: where pets stand (battle cells, team, standby and
// ally slots) and the growth of one pet (advance, level-up, culture, potential, awakening,
// awake items, the album and summoning from stones). Each handler writes the records the
// reply carries, books the costs it lists, and calls the view back.
//
// Callback results: a pet is handed back as its server id (the view reads the record
// with getPetByID); "none" is null. The formation family hands back the arguments as a
// list: [kind, pet that came in, pet that went out, the slot was empty, only battle cells
// changed], kind being Formation 1, Ally 2, Standby 3; unused trailing entries are left
// out.
//
// A reply that names a pet the roster lacks changes no record and says so in the log; it
// still books its costs, which the server has taken.
#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/BattlePet.h"
#include "data/Equip.h"
#include "data/Holy.h"
#include "data/Pet.h"
#include "engine/Context.h"
#include "managers/AwakeItemManager.h"
#include "managers/BattlePetManager.h"
#include "managers/BattleReportManager.h"
#include "managers/EquipManager.h"
#include "managers/HolyManager.h"
#include "managers/ItemManager.h"
#include "managers/PetManager.h"
#include "managers/SvrManager.h"
#include "managers/ReplyFields.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

// The kinds leave here as plain numbers: as the first entry of the formation family's callback
// list and, for kFormation, as petType in the team layer event. A renumbering has to reach whoever
// reads those.
constexpr int kFormation = 1;
constexpr int kAlly = 2;
constexpr int kStandby = 3;
constexpr int64_t kFormationReportText = 104044;
// These ids go to the spending helpers together with each cost. kAwakeReason covers both the gold
// and the items of an awakening.
constexpr int64_t kAdvanceReason = 201031;
constexpr int64_t kUpgradeReason = 201032;
constexpr int64_t kCultureReason = 201047;
constexpr int64_t kOneKeyCultureReason = 201048;
constexpr int64_t kAwakeReason = 201016;
constexpr const char* kSuccess = "success";
// The one refusal of a random culture that shows no flying message; its code still reaches the
// callback.
constexpr const char* kCultureItemRefusal = "pet_culture_item";
constexpr const char* kTeamLayerUpdate = "l_TeamLayer_update";


// Sends an event that carries nothing but its name. Without a game context it does nothing, so
// handlers call it unchecked.
void dispatch(const char* name) {
    if (g_gameContext) g_gameContext->dispatchEvt(Json{{"name", name}});
}

// A null pet becomes a JSON null, so a failed lookup can go straight into a callback list as
// "none".
Json idOf(const std::shared_ptr<Pet>& pet) { return pet ? Json(pet->getID()) : Json(); }

// The roster's pet of a reply field; null, with a log line, when it is not held.
std::shared_ptr<Pet> heldPet(const char* reply, const Json& id) {
    // A missing manager ends in the same null and the same log line as an unknown id, so callers
    // have one pointer to test. The id is dumped as it came, whatever its JSON type.
    auto pet = g_petManager ? g_petManager->getPetByID(id) : nullptr;
    if (!pet) platform::Log::warning("svr: {} names pet {}, which is not held", reply, id.dump());
    return pet;
}

void setPetData(const std::shared_ptr<Pet>& pet, const Json& data) {
    // Takes a null pet, which lets handlers nest heldPet in the call. Data that is not an object
    // leaves the record as it was.
    if (pet && data.is_object()) pet->setData(data);
}

void deletePets(const Json& ids) {
    // Anything but an array of ids deletes nothing.
    if (!g_petManager || !ids.is_array()) return;
    for (const auto& id : ids) g_petManager->deletePet(id);
}

// The pet that left a slot gives its equipment, relics and worn battle pet to the one
// that took it.
void transferFrom(const std::shared_ptr<Pet>& newcomer, const Json& origID, const Json& origData) {
    // The leaving pet's record is written even when the newcomer is not held; only the handover is
    // skipped then. Without the leaving pet there is nothing to hand over, and heldPet has logged
    // it.
    auto leaving = heldPet("replacement", origID);
    if (!leaving) return;
    setPetData(leaving, origData);
    if (!newcomer) return;
    // Ownership is kept as pet ids on the pieces themselves. When pet 12 replaces pet 7, every
    // piece found under 7 gets owner 12.
    const int64_t from = leaving->getID(), to = newcomer->getID();
    if (g_equipManager)
        for (const auto& [type, piece] : g_equipManager->getEquipByPetID(from))
            if (piece) piece->setOwner(to);
    if (g_holyManager)
        for (const auto& [type, relic] : g_holyManager->getHolyByPetID(from))
            if (relic) relic->setOwner(to);
    // Unlike equipment and relics, the lookup gives a single battle pet, so there is no loop.
    if (g_battlePetManager)
        if (auto battlePet = g_battlePetManager->getPetByPetID(from)) battlePet->setToPetID(to);
}

// Both formation handlers call this last, after the callback, so the report and the event follow
// the updated team.
void reportFormation() {
    if (g_battleReportManager) g_battleReportManager->reportNormalMsg(texts::get(kFormationReportText));
    dispatch(BATTLE_MSG::UPDATE_AUTO_NEXT_ROUND_EVT);
}

// Tells a real pet id from an empty slot. An id that gives no whole number counts as 0, so 37 is
// true while 0 and -1 are false.
bool above0(const Json& id) { return JsonField::whole(id).value_or(0) > 0; }

}  // namespace

// Handlers that change records do so before they call back, because the callback often carries
// only an id and the view then looks the pet up in the roster. Only the handler that needs a
// member of the link, getErrorText, captures this.
SVR_REPLY_FAMILY(PetReplies) {
    // ---- formation, standby and allies ----
    setHandler("s_AdjustFormationCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                          const Json&, const Json&) {
        // The object maps pet ids, as text keys, to battle cells: {"15": 3} puts pet 15 on cell 3.
        const Json& cells = reply::field(data, "formation_p");
        if (cells.is_object() && g_petManager) {
            for (auto it = cells.begin(); it != cells.end(); ++it) {
                auto pet = heldPet("AdjustFormation", Json(it.key()));
                auto cell = JsonField::whole(it.value());
                // An entry with an unknown pet or an unreadable cell is skipped alone; the
                // remaining entries still apply.
                if (!pet || !cell) continue;
                pet->setBattlePos(*cell);
                // One event goes out for each pet placed, and its index is the team position, not
                // the battle cell just set. It is sent before updateTeamPets runs, so it carries
                // the position the pet has at that moment.
                if (g_gameContext)
                    g_gameContext->dispatchEvt(Json{{"name", kTeamLayerUpdate},
                                                    {"index", pet->getTeamPos()},
                                                    {"pet", pet->getID()},
                                                    {"petType", kFormation}});
            }
        }
        // Runs once, after the last cell is set, and also when the reply had no cells.
        if (g_petManager) g_petManager->updateTeamPets();
        // No pet came or went, so both pet entries are null, and the fifth entry tells the view
        // that only cells changed.
        reply::call(callback, Json::array({kFormation, nullptr, nullptr, true, true}), code);
        reportFormation();
    });

    setHandler("s_JoinFormationCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                        const Json&, const Json&) {
        auto pet = heldPet("JoinFormation", reply::field(data, "petID"));
        setPetData(pet, reply::field(data, "petData"));
        // Decides both the handover and the fourth callback entry, which is its opposite.
        const bool replaced = above0(reply::field(data, "origID"));
        // Runs after the newcomer's own data is written, and also when the newcomer is null, so
        // that the leaving pet's record is still updated.
        if (replaced) transferFrom(pet, reply::field(data, "origID"), reply::field(data, "origData"));
        if (g_petManager) {
            // The team and friend data are refreshed only after both pets' records are in place;
            // earlier they would be built from the old ones.
            g_petManager->updateTeamPets();
            g_petManager->updateFriendData();
        }
        // The pet entries stay null here even after a replacement: with origID 7 the view gets [1,
        // null, null, false].
        reply::call(callback, Json::array({kFormation, nullptr, nullptr, !replaced}), code);
        reportFormation();
    });

    setHandler("s_JoinWaitForBattleCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                            const Json&, const Json&) {
        auto pet = heldPet("JoinWaitForBattle", reply::field(data, "petID"));
        setPetData(pet, reply::field(data, "petData"));
        const bool replaced = above0(reply::field(data, "origID"));
        std::shared_ptr<Pet> leaving;
        if (replaced) {
            transferFrom(pet, reply::field(data, "origID"), reply::field(data, "origData"));
            // Looked up with getPetByID and not heldPet, because transferFrom has already logged a
            // pet that is not held.
            leaving = g_petManager ? g_petManager->getPetByID(reply::field(data, "origID")) : nullptr;
        }
        if (g_petManager) g_petManager->updateInfo();
        // Pet 21 taking the place of pet 8 gives [3, 21, 8, false]; on an empty slot it gives [3,
        // 21, null, true].
        reply::call(callback, Json::array({kStandby, idOf(pet), idOf(leaving), !replaced}), code);
    });

    setHandler("s_JoinAllyCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                   const Json& params, const Json&) {
        auto pet = heldPet("JoinAlly", reply::field(data, "petID"));
        // The slot is taken from the request, not from the reply. Without a readable one the
        // position becomes 0, the value that a pet leaving its ally slot gets.
        if (pet) pet->setAllyPos(JsonField::whole(reply::field(params, "slot")).value_or(0));
        std::shared_ptr<Pet> leaving;
        // An ally that is replaced only loses its slot. Equipment, relics and battle pet stay with
        // it, as transferFrom is not called here.
        if (above0(reply::field(data, "origID"))) {
            leaving = heldPet("JoinAlly", reply::field(data, "origID"));
            if (leaving) leaving->setAllyPos(0);
        }
        if (g_petManager) g_petManager->updateInfo();
        reply::call(callback, Json::array({kAlly, idOf(pet), idOf(leaving)}), code);
    });

    setHandler("s_LeaveAllyCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                    const Json&, const Json&) {
        auto pet = heldPet("LeaveAlly", reply::field(data, "petID"));
        if (pet) pet->setAllyPos(0);
        if (g_petManager) g_petManager->updateInfo();
        // The pet stands in the third entry because it went out: [2, null, 21] when pet 21 leaves.
        reply::call(callback, Json::array({kAlly, nullptr, idOf(pet)}), code);
    });

    // ---- growth of one pet ----
    setHandler("s_AdvanceGradeCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                       const Json&, const Json&) {
        auto pet = heldPet("AdvanceGrade", reply::field(data, "petID"));
        setPetData(pet, reply::field(data, "petData"));
        // Pets used up by the advance leave the roster after the target's record is written. The
        // target is held by a shared pointer, so its id can still be handed back below.
        deletePets(reply::field(data, "petExpend"));
        // The item manager takes a change and not a new total, so a listed count of 3 is passed as
        // -3.
        reply::forEachCount(reply::field(data, "itemExpend"), [](int64_t id, int64_t n) {
            if (g_itemManager) g_itemManager->updateMyItemCountByTypeID(id, -n);
        });
        reply::spendGold(reply::field(data, "goldExpend"), kAdvanceReason);
        reply::call(callback, idOf(pet), code);
        // Sent after the callback, so the view has had its result before listeners of the event
        // react.
        dispatch(GENIUS::ADVANCED_UP);
    });

    setHandler("s_PetUpgradeCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                     const Json&, const Json&) {
        // This reply names its pet targetID and targetData, not petID and petData as the other
        // growth replies do.
        auto pet = heldPet("PetUpgrade", reply::field(data, "targetID"));
        setPetData(pet, reply::field(data, "targetData"));
        reply::spendGold(reply::field(data, "goldExpend"), kUpgradeReason);
        reply::call(callback, Json(), code);
        dispatch(GENIUS::LEVEL_UP);
    });

    // The one request of the family whose table entry hands refusals to its handler, so
    // that the training view always leaves its waiting state.
    setHandler("s_CultureRandCbk", [this](const std::string& code, const Json& data, const Callback& callback,
                                          const Json&, const Json&) {
        // A refusal returns before any cost is booked or any record touched. The view gets 1 as
        // data here and null on success.
        if (code != kSuccess) {
            if (code != kCultureItemRefusal && g_tipManager) g_tipManager->flyMsg(getErrorText(code));
            reply::call(callback, Json(1), code);
            return;
        }
        reply::spendDiamonds(reply::field(data, "diamondExpend"), kCultureReason);
        reply::spendItem(reply::field(data, "itemID"), reply::field(data, "itemNum"));
        setPetData(heldPet("CultureRand", reply::field(data, "petID")), reply::field(data, "petData"));
        reply::call(callback, Json(), code);
    });

    setHandler("s_oneKeyCultureRandCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                            const Json&, const Json&) {
        reply::spendDiamonds(reply::field(data, "diamondExpend"), kOneKeyCultureReason);
        reply::spendItem(reply::field(data, "itemID"), reply::field(data, "itemNum"));
        // The log names this reply PetOneKeyTrain, which is the text to search for when the pet is
        // not held.
        setPetData(heldPet("PetOneKeyTrain", reply::field(data, "petID")), reply::field(data, "petData"));
        // Follows the record's update, so listeners that read the pet find the new values.
        dispatch(MODIFY_MSG::MODIFY_MSG_);
        reply::call(callback, data, code);
    });

    setHandler("s_CultureReplaceCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                         const Json&, const Json&) {
        // A replacement books no cost; it only writes the pet's new record.
        setPetData(heldPet("CultureReplace", reply::field(data, "petID")), reply::field(data, "petData"));
        dispatch(MODIFY_MSG::MODIFY_MSG_);
        reply::call(callback, Json(), code);
    });

    setHandler("s_PetPotentialCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                       const Json&, const Json&) {
        setPetData(heldPet("PetPotential", reply::field(data, "petID")), reply::field(data, "petData"));
        dispatch(MODIFY_MSG::MODIFY_MSG_);
        reply::spendItem(reply::field(data, "itemID"), reply::field(data, "itemNum"));
        // The view gets the three results by position: direct, upgrade, exp. A new value belongs
        // at the end, or the existing indexes shift.
        reply::call(callback, Json::array({reply::field(data, "direct"), reply::field(data, "upgrade"), reply::field(data, "exp")}), code);
    });

    setHandler("s_PetAwakeCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                   const Json&, const Json&) {
        auto pet = heldPet("PetAwake", reply::field(data, "petID"));
        setPetData(pet, reply::field(data, "petData"));
        // Has to follow setPetData, so that it works from the new record, and to precede the
        // event, so that listeners find it done.
        if (pet) pet->updateAttInfo();
        dispatch(MODIFY_MSG::MODIFY_MSG_);
        reply::spendGold(reply::field(data, "goldExpend"), kAwakeReason);
        // The -1 turns the listed counts into a cost.
        reply::bookItems(reply::field(data, "itemExpend"), -1, kAwakeReason);
        deletePets(reply::field(data, "petExpend"));
        reply::call(callback, data, code);
        dispatch(GENIUS::AWAKE_UP);
    });

    setHandler("s_wearAwakeEquipCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                         const Json&, const Json&) {
        auto pet = heldPet("wearAwakeEquip", reply::field(data, "petID"));
        setPetData(pet, reply::field(data, "petData"));
        if (pet) pet->updateAttInfo();
        dispatch(MODIFY_MSG::MODIFY_MSG_);
        // Awake items are kept by their own manager, so their costs do not go through the item
        // helpers that the awakening reply uses.
        reply::forEachCount(reply::field(data, "itemExpend"), [](int64_t id, int64_t n) {
            if (g_awakeItemManager) g_awakeItemManager->updateItem(id, -n);
        });
        reply::call(callback, data, code);
    });

    // Changes no record; the view gets the album as it came.
    setHandler("s_getAlbumDataCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                       const Json&, const Json&) { reply::call(callback, data, code); });

    setHandler("s_SummonPetCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                    const Json&, const Json&) {
        std::shared_ptr<Pet> pet;
        if (g_petManager) {
            // Stones are taken only when stoneID reads as a whole number. A count of 30 becomes a
            // change of -30, and an unreadable count changes it by 0.
            if (auto stone = JsonField::whole(reply::field(data, "stoneID")))
                g_petManager->updateSpirite(*stone, -JsonField::whole(reply::field(data, "stoneCount")).value_or(0));
            // The summoned pet is new to the roster, so it is added from the reply and not looked
            // up with heldPet.
            pet = g_petManager->addPetByServiceData(reply::field(data, "petID"), reply::field(data, "petData"));
        }
        // Without a pet manager the second entry is null, while the reply itself is still handed
        // on.
        reply::call(callback, Json::array({data, idOf(pet)}), code);
    });
}
