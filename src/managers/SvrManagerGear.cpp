// The equipment and relic replies of the server link: putting a piece or a relic on a
// pet, taking it off, and the one-key enhance of a pet's equipment. Each handler moves
// the owners the reply names, rebuilds the fates the gear completes, and calls the view
// back with the pet concerned (its server id; null when the piece had no owner).
//
// The one-key enhance takes the gold it spent through the player model like every other
// cost, so the currency header hears of it at once and the amount never goes below 0.
#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/Equip.h"
#include "data/Holy.h"
#include "data/Pet.h"
#include "managers/EquipManager.h"
#include "managers/GAudioManager.h"
#include "managers/HolyManager.h"
#include "managers/PetManager.h"
#include "managers/SvrManager.h"
#include "managers/ReplyFields.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

constexpr int64_t kOneKeyEnhanceReason = 201070;

int64_t idIn(const Json& data, const char* name) { return JsonField::whole(reply::field(data, name)).value_or(0); }

void dressed() {
    if (g_petManager) g_petManager->updateFriendData();
    if (g_audioManager) g_audioManager->playEffectByConfig("DRESS_SOUND");
}

Json petOf(int64_t petID) { return petID > 0 ? Json(petID) : Json(); }

std::shared_ptr<Equip> heldPiece(int64_t id) {
    auto piece = g_equipManager && id > 0 ? g_equipManager->getEquipBySvrID(id) : nullptr;
    if (!piece && id > 0) platform::Log::warning("svr: equipment {} is not held", id);
    return piece;
}

std::shared_ptr<Holy> heldRelic(int64_t id) {
    auto relic = g_holyManager && id > 0 ? g_holyManager->getHoly(id) : nullptr;
    if (!relic && id > 0) platform::Log::warning("svr: relic {} is not held", id);
    return relic;
}

// The ids of a list or of a text "a,b".
std::vector<int64_t> idList(const Json& ids) {
    std::vector<int64_t> list;
    if (ids.is_array()) {
        for (const auto& id : ids)
            if (auto n = JsonField::whole(id)) list.push_back(*n);
    } else if (ids.is_string()) {
        const std::string& text = ids.get_ref<const std::string&>();
        size_t start = 0;
        while (start <= text.size()) {
            const size_t end = std::min(text.find(',', start), text.size());
            if (auto n = JsonField::wholeFromText(text.substr(start, end - start))) list.push_back(*n);
            start = end + 1;
        }
    }
    return list;
}

// The entry of a per-id table, whether it is keyed by the id or is a list in id order.
const Json* entryOf(const Json& table, int64_t id, size_t position) {
    if (table.is_object()) return JsonField::find(table, std::to_string(id));
    if (table.is_array() && position < table.size()) return &table[position];
    return nullptr;
}

int64_t sumOf(const Json& amounts) {
    if (auto one = JsonField::whole(amounts)) return *one;
    int64_t total = 0;
    if (amounts.is_array())
        for (const auto& amount : amounts) total += JsonField::whole(amount).value_or(0);
    return total;
}

}  // namespace

void SvrManager::registerGearHandlers() {
    setHandler("s_UseEquipCbk", [](const std::string& code, const Json& data, const Callback& callback, const Json&,
                                   const Json&) {
        const int64_t petID = idIn(data, "petID");
        auto pet = g_petManager ? g_petManager->getPetByID(petID) : nullptr;
        if (pet && reply::field(data, "petData").is_object()) pet->setData(reply::field(data, "petData"));
        if (auto old = heldPiece(idIn(data, "origEquipID"))) old->setOwner(0);
        if (auto piece = heldPiece(idIn(data, "newEquipID"))) piece->setOwner(petID);
        dressed();
        reply::call(callback, petOf(petID), code);
    });

    setHandler("s_TakeOffEquipCbk", [](const std::string& code, const Json&, const Callback& callback,
                                       const Json& params, const Json&) {
        int64_t owner = 0;
        if (auto piece = heldPiece(idIn(params, "equipID"))) {
            owner = piece->getOwner();
            piece->setOwner(0);
        }
        dressed();
        reply::call(callback, petOf(owner), code);
    });

    setHandler("s_UseHolyCbk", [](const std::string& code, const Json& data, const Callback& callback, const Json&,
                                  const Json&) {
        const int64_t petID = idIn(data, "petID");
        if (auto old = heldRelic(idIn(data, "origHolyID"))) old->setOwner(0);
        if (auto relic = heldRelic(idIn(data, "holyID"))) relic->setOwner(petID);
        dressed();
        reply::call(callback, petOf(petID), code);
    });

    setHandler("s_TakeOffHolyCbk", [](const std::string& code, const Json&, const Callback& callback,
                                      const Json& params, const Json&) {
        int64_t owner = 0;
        if (auto relic = heldRelic(idIn(params, "holyID"))) {
            owner = relic->getOwner();
            relic->setOwner(0);
        }
        dressed();
        reply::call(callback, petOf(owner), code);
    });

    // The result holds, at the position of each listed piece that the server enhanced,
    // {StrongEquipID, preLv, nowLv, preVal, nowVal}; null where a piece was not enhanced.
    setHandler("s_EquipOneKeyEnhanceCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                             const Json&, const Json&) {
        const std::vector<int64_t> ids = idList(reply::field(data, "equipIDs"));
        const Json& golds = reply::field(data, "goldArrs");
        const Json& datas = reply::field(data, "equipDatas");
        Json result = Json::array();
        int64_t total = 0;
        std::vector<int64_t> owners;
        for (size_t k = 0; k < ids.size(); ++k) {
            auto piece = heldPiece(ids[k]);
            const Json* gold = entryOf(golds, ids[k], k);
            const Json* after = entryOf(datas, ids[k], k);
            if (gold) total += sumOf(*gold);
            if (!piece || !after || !after->is_object()) {
                result.push_back(nullptr);
                continue;
            }
            const int64_t preLv = piece->getEnhance();
            const double preVal = piece->getEffectValue();
            if (auto level = JsonField::whole(reply::field(*after, "enhance"))) piece->setEnhance(*level);
            if (after->contains("feeds")) piece->setFeeds((*after)["feeds"]);
            if (piece->getOwner() > 0) owners.push_back(piece->getOwner());
            if (!gold) {
                result.push_back(nullptr);
                continue;
            }
            result.push_back({{"StrongEquipID", JsonField::whole(reply::field(*after, "id")).value_or(piece->getConfigID())},
                              {"preLv", preLv},
                              {"nowLv", piece->getEnhance()},
                              {"preVal", preVal},
                              {"nowVal", piece->getEffectValue()}});
        }
        if (g_petManager)
            for (int64_t owner : owners)
                if (auto pet = g_petManager->getPetByID(owner)) pet->updateAttInfo();
        if (g_selfModel && total != 0)
            g_selfModel->addGold(-total, texts::get(kOneKeyEnhanceReason));
        reply::call(callback, result, code);
    });
}
