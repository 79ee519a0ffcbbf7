// The replies that take pets, equipment and relics away from the player or reset them,
// and credit what comes back: the sale lists of the pet, equipment and relic screens, and
// the recycling hub's decomposition and rebirth.
//
// Sales hand back `goldTotal`. The recycling replies carry the request's `type`: 0 asks
// for a preview (what would come back; nothing changes here), 1 performs the action. Both
// hand the reply's data back, so the preview screen can list it.
//
// A rebirth takes the diamonds the reply names as spent (`diamondExpend`); only a reply
// that names none falls back to the fixed price of 50, which the server used to take
// without saying so. Counts of returned items may arrive as text and are read as numbers;
// a count that reads as no number changes nothing.
#include <functional>
#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "config/Texts.h"
#include "managers/EquipManager.h"
#include "managers/HolyManager.h"
#include "managers/PetManager.h"
#include "managers/ReplyFields.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

constexpr int64_t kPetSaleReason = 201034;
constexpr int64_t kHolySaleReason = 201035;
constexpr int64_t kEquipSaleReason = 201036;
constexpr int64_t kPetDecomposeReason = 201012;
constexpr int64_t kEquipDecomposeReason = 201009;
constexpr int64_t kEquipRebornReason = 201007;
constexpr int64_t kPetRebornReason = 201015;
constexpr int64_t kHolyRebornReason = 201010;
constexpr int64_t kFixedRebornDiamonds = 50;

int64_t amountOf(const Json& data, const char* name) { return JsonField::whole(reply::field(data, name)).value_or(0); }

bool performs(const Json& params) { return JsonField::whole(reply::field(params, "type")).value_or(0) == 1; }

void addGold(const Json& data, int64_t reason) {
    const int64_t gold = amountOf(data, "gold");
    if (g_selfModel && gold != 0) g_selfModel->addGold(gold, texts::get(reason));
}

void addTitan(const Json& data, int64_t reason) {
    const int64_t titan = amountOf(data, "titan");
    if (g_selfModel && titan != 0) g_selfModel->addTitan(titan, texts::get(reason));
}

// The diamonds a rebirth spent: what the reply names, or the fixed price when it names none.
void takeRebornDiamonds(const Json& data, int64_t reason) {
    const Json& named = reply::field(data, "diamondExpend");
    const int64_t diamonds = named.is_null() ? kFixedRebornDiamonds : JsonField::whole(named).value_or(0);
    if (named.is_null()) platform::Log::info("svr: the rebirth names no diamonds; {} taken", kFixedRebornDiamonds);
    reply::spendDiamonds(diamonds, reason);
}

void dealWithItems(SvrManager& svr, const Json& counts, int64_t reason) {
    const std::string why = texts::get(reason);
    reply::forEachCount(counts, [&](int64_t id, int64_t n) { svr.dealWithItemData(id, n, true, why); });
}

template <class F>
void forEachID(const Json& ids, F&& remove) {
    if (!ids.is_array()) return;
    for (const auto& id : ids)
        if (auto n = JsonField::whole(id)) remove(*n);
}

// A sale: the gold first, then every listed record goes; the caller hears the gold.
void sold(const Json& data, const char* listField, int64_t reason, const std::function<void(int64_t)>& remove,
          const SvrManager::Callback& callback, const std::string& code) {
    const int64_t gold = amountOf(data, "goldTotal");
    if (g_selfModel && gold != 0) g_selfModel->addGold(gold, texts::get(reason));
    forEachID(reply::field(data, listField), remove);
    reply::call(callback, gold, code);
}

void deletePet(int64_t id) {
    if (g_petManager) g_petManager->deletePet(id);
}
void delEquip(int64_t id) {
    if (g_equipManager) g_equipManager->delEquip(id);
}
void delHoly(int64_t id) {
    if (g_holyManager) g_holyManager->delHoly(id);
}

}  // namespace

SVR_REPLY_FAMILY(SaleReplies) {
    setHandler("s_PetSaleCbk", [](const std::string& code, const Json& data, const Callback& callback, const Json&,
                                  const Json&) { sold(data, "pets", kPetSaleReason, deletePet, callback, code); });
    setHandler("s_HolySaleCbk", [](const std::string& code, const Json& data, const Callback& callback, const Json&,
                                   const Json&) { sold(data, "holys", kHolySaleReason, delHoly, callback, code); });
    setHandler("s_EquipSaleCbk", [](const std::string& code, const Json& data, const Callback& callback, const Json&,
                                    const Json&) { sold(data, "equips", kEquipSaleReason, delEquip, callback, code); });

    // Decomposed pets go; gold, spirit, star coins and items come back, and the exp pets
    // the server made of the surplus join the roster.
    setHandler("s_DecomposePetCbk", [this](const std::string& code, const Json& data, const Callback& callback,
                                           const Json& params, const Json&) {
        if (performs(params)) {
            forEachID(reply::field(data, "pets"), deletePet);
            addGold(data, kPetDecomposeReason);
            if (g_selfModel) {
                if (const int64_t spirit = amountOf(data, "spirit"))
                    g_selfModel->addSpirit(spirit, texts::get(kPetDecomposeReason));
                if (const int64_t coins = amountOf(data, "starCoin")) g_selfModel->addStarCoin(coins);
            }
            reply::bookItems(reply::field(data, "item"), 1, kPetDecomposeReason);
            if (reply::field(data, "expPet").is_object()) updatePetList(reply::field(data, "expPet"));
        }
        reply::call(callback, data, code);
    });

    setHandler("s_EquipDecomposeCbk", [this](const std::string& code, const Json& data, const Callback& callback,
                                             const Json& params, const Json&) {
        if (performs(params)) {
            forEachID(reply::field(data, "equips"), delEquip);
            addGold(data, kEquipDecomposeReason);
            addTitan(data, kEquipDecomposeReason);
            dealWithItems(*this, reply::field(data, "item"), kEquipDecomposeReason);
        }
        reply::call(callback, data, code);
    });

    setHandler("s_EquipRebornCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                      const Json& params, const Json&) {
        if (performs(params)) {
            if (auto id = JsonField::whole(reply::field(data, "equipID"))) delEquip(*id);
            reply::spendDiamonds(amountOf(data, "diamondExpend"), kEquipRebornReason);
            addGold(data, kEquipRebornReason);
            addTitan(data, kEquipRebornReason);
            reply::bookItems(reply::field(data, "item"), 1, kEquipRebornReason);
        }
        reply::call(callback, data, code);
    });

    // The reborn pet stays: its record comes back at the starting state.
    setHandler("s_PetRebornCbk", [this](const std::string& code, const Json& data, const Callback& callback,
                                        const Json& params, const Json&) {
        if (performs(params)) {
            takeRebornDiamonds(data, kPetRebornReason);
            if (reply::field(data, "petArr").is_object()) updatePetList(reply::field(data, "petArr"));
            reply::bookItems(reply::field(data, "itemArr"), 1, kPetRebornReason);
            addGold(data, kPetRebornReason);
        }
        reply::call(callback, data, code);
    });

    setHandler("s_HolyRebornCbk", [this](const std::string& code, const Json& data, const Callback& callback,
                                         const Json& params, const Json&) {
        if (performs(params)) {
            takeRebornDiamonds(data, kHolyRebornReason);
            addGold(data, kHolyRebornReason);
            dealWithItems(*this, reply::field(data, "itemArr"), kHolyRebornReason);
            if (reply::field(data, "holyArr").is_object()) updateHolyList(reply::field(data, "holyArr"));
        }
        reply::call(callback, data, code);
    });
}
