/*
 * Sends a type id to the owner of its kind, either to fetch a record or to apply one line of
 * change. Both paths switch on ClientDB::kindOf, and kind 4 switches again on the id itself,
 * because currencies lie outside the bag. The managers are globals that may be null: a fetch then
 * mostly builds a bare record, while a change does nothing, for most kinds with a log line.
 * updateItem parses its three values before it touches an owner, and for the one-object kinds the
 * sign of the count picks between creating and removing.
 */
#include "managers/ItemRouter.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "data/AwakeItem.h"
#include "data/BattlePet.h"
#include "data/BattlePetFragment.h"
#include "data/Equip.h"
#include "data/EquipFragment.h"
#include "data/Holy.h"
#include "data/HolyFragment.h"
#include "data/Item.h"
#include "data/Pet.h"
#include "data/PetSpirit.h"
#include "engine/TextFormat.h"
#include "managers/AwakeItemManager.h"
#include "managers/BattlePetManager.h"
#include "managers/EquipManager.h"
#include "managers/GuildManager.h"
#include "managers/HolyManager.h"
#include "managers/ItemManager.h"
#include "managers/LevelManager.h"
#include "managers/MechaManager.h"
#include "managers/PetManager.h"
#include "managers/SacredManager.h"
#include "managers/SystemFuncsManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "serviceModel/SelfModel.h"

using platform::Json;

namespace {

// An id of kind 4 (43558 / 10000 = 4), so it reaches itemRecord, where its amount is the score
// g_sacredManager holds.
constexpr int64_t kSacredScore = 43558;

int64_t guildHonor() {
    if (!g_guildManager) return 0;
    return platform::JsonField::wholeOr(g_guildManager->getSelfInfo(), "honor", 0);
}

// The item record of a kind-4 id, with the player's amount for the currencies.
std::shared_ptr<BaseData> itemRecord(int64_t typeID) {
    std::shared_ptr<Item> item = g_itemManager ? g_itemManager->getItem(typeID) : std::make_shared<Item>(typeID);
    // Stays empty for an ordinary item, whose record then keeps its own count. An amount of 0 is
    // different: it is a currency the player has none of, and it is written to the record.
    std::optional<int64_t> amount;
    if (g_selfModel) {
        switch (typeID) {
            case ITEM_GOLD: amount = g_selfModel->getGold(); break;
            case ITEM_DIAMOND: amount = g_selfModel->getDiamond(); break;
            case ITEM_STAR: amount = g_selfModel->getStarCoin(); break;
            case ITEM_HONOR: amount = g_selfModel->getHonor(); break;
            case ITEM_TITAN: amount = g_selfModel->getTitan(); break;
            case ITEM_WARFEATS: amount = g_selfModel->getPrestige(); break;
            case ITEM_SPIRIT: amount = g_selfModel->getSpirit(); break;
            case ITEM_MEDAL: amount = g_selfModel->getMedal(); break;
            case ITEM_BTTALEPETCOIN: amount = g_selfModel->getBattlePetCoin(); break;
            default: break;
        }
    }
    // These two stand outside the g_selfModel test because their amounts come from other managers.
    // A missing manager gives an amount of 0, not an empty one.
    if (typeID == ITEM_DONATE) amount = guildHonor();
    if (typeID == kSacredScore) amount = g_sacredManager ? g_sacredManager->getScore() : 0;
    // If the bag held a record of this id with count 5 and the player's amount were 70, the caller
    // would get a new record with 70 and the bag would still say 5. A record that getItem has just
    // made is in no list, so it can be filled directly.
    if (amount) {
        // The bag's own record is not changed: a currency's amount is shown on a copy.
        if (g_itemManager && g_itemManager->getMyItemByTypeID(typeID) == item) item = std::make_shared<Item>(typeID);
        item->setCount(*amount);
    }
    return item;
}

// Applies a line of kind 4.
void updateItemKind(int64_t typeID, int64_t count, const std::string& reason) {
    // A currency case returns even when its model is null, so that its amount never falls through
    // to the bag. The count keeps its sign, which lets gains and costs share one call.
    switch (typeID) {
        case ITEM_GOLD: if (g_selfModel) g_selfModel->addGold(count, reason); return;
        case ITEM_DIAMOND: if (g_selfModel) g_selfModel->addDiamond(count, reason); return;
        case ITEM_STAR: if (g_selfModel) g_selfModel->addStarCoin(count); return;
        case ITEM_HONOR: if (g_selfModel) g_selfModel->addHonor(count, reason); return;
        case ITEM_TITAN: if (g_selfModel) g_selfModel->addTitan(count, reason); return;
        case ITEM_WARFEATS: if (g_selfModel) g_selfModel->addPrestige(count, reason); return;
        case ITEM_SPIRIT: if (g_selfModel) g_selfModel->addSpirit(count, reason); return;
        case ITEM_MEDAL: if (g_selfModel) g_selfModel->addMedal(count, reason); return;
        case ITEM_BTTALEPETCOIN: if (g_selfModel) g_selfModel->addBattlePetCoin(count); return;
        case ITEM_DONATE:
            if (g_guildManager) g_guildManager->updateBaseInfo(ITEM_DONATE, count);
            return;
        case ITEM_EXP: return;  // a drop of experience changes nothing by itself
        default:
            // addItemByID does not remove records, so an item that a line brings down to 0 stays
            // in the bag, unlike one taken through updateMyItemCountByTypeID.
            if (g_itemManager) g_itemManager->addItemByID(typeID, count);
            return;
    }
}

// Returns nothing, so that a case in updateItem can log and leave in one `return missing(...)`
// statement.
void missing(const char* owner, int64_t typeID) {
    platform::Log::warning(std::string("updateItem ") + std::to_string(typeID) + ": no " + owner);
}

}  // namespace

std::shared_ptr<BaseData> ItemRouter::getDataByID(int64_t typeID) {
    switch (ClientDB::kindOf(typeID)) {
        case T_PET: return g_petManager ? g_petManager->createPetByTypeID(typeID) : std::make_shared<Pet>(typeID);
        case T_SPIRITE:
            return g_petManager ? g_petManager->getPetSpirite(typeID) : std::make_shared<PetSpirit>(typeID);
        case T_EQUIP:
            return g_equipManager ? g_equipManager->createEquipByID(typeID) : std::make_shared<Equip>(typeID);
        case T_ITEM: return itemRecord(typeID);
        case T_EQUIP_FRAGMENT:
            return g_equipManager ? g_equipManager->getEquipFragmentByID(typeID)
                                  : std::make_shared<EquipFragment>(typeID);
        case T_HOLY: return g_holyManager ? g_holyManager->createHolyByID(typeID) : std::make_shared<Holy>(typeID);
        case T_HOLY_FRAGMENT:
            return g_holyManager ? g_holyManager->getHolyFragmentByID(typeID)
                                 : std::make_shared<HolyFragment>(typeID, 0);
        case T_AWAKE_ITEM:
            return g_awakeItemManager ? g_awakeItemManager->getItem(typeID) : std::make_shared<AwakeItem>(typeID);
        case T_MACHA: {
            // There is no bare record to fall back on as in the other kinds: an outfit's record is
            // built from the manager's row, so without the manager or the row the result is null.
            if (!g_mechaManager) return nullptr;
            auto row = g_mechaManager->getMachaByID(typeID);
            return row ? BaseData::fromRow(std::move(*row)) : nullptr;
        }
        case T_BATTLE_PET:
            return g_battlePetManager ? g_battlePetManager->createBattlePet(typeID)
                                      : std::make_shared<BattlePet>(typeID);
        case T_BATTLE_PET_FRAGMENT:
            return g_battlePetManager ? g_battlePetManager->getBattlePetFragment(typeID)
                                      : std::make_shared<BattlePetFragment>(typeID);
        // An id such as 95000 (kind 9) ends here, so callers have to expect null.
        default: return nullptr;
    }
}

void ItemRouter::updateItem(const Json& typeIDValue, const Json& countValue, const Json& serverIDValue,
                            const std::string& reason) {
    auto typeID = platform::JsonField::whole(typeIDValue);
    if (!typeID) {
        platform::Log::warning("updateItem: type id " + typeIDValue.dump() + " is not a number");
        return;
    }
    std::optional<int64_t> count = countValue.is_null() ? std::nullopt : platform::JsonField::whole(countValue);
    // A null count means "left out" and is allowed so far; one that is present but unreadable
    // stops here. Without this test a count of "abc" would look left out, and a pet line would
    // create a pet.
    if (!countValue.is_null() && !count) {
        platform::Log::warning("updateItem " + std::to_string(*typeID) + ": count " + countValue.dump() +
                               " is not a number");
        return;
    }
    // Counted kinds do not use the server id, so a missing one is no error here and becomes 0.
    int64_t serverID = platform::JsonField::whole(serverIDValue).value_or(0);
    // A count that is absent, 0 or 3 creates one object in each case, and -1 removes one; the size
    // of the number plays no part.
    bool creates = !count || *count >= 0;  // the one-object kinds: create, else remove
    int kind = ClientDB::kindOf(*typeID);

    // Has to return true before a case reads `*count`. Unreadable counts have been turned away
    // above, so an empty one here means the line had none.
    auto needCount = [&]() {
        if (count) return true;
        platform::Log::warning("updateItem " + std::to_string(*typeID) + ": a counted object without a count");
        return false;
    };

    switch (kind) {
        case T_PET:
            if (!g_petManager) return missing("pet manager", *typeID);
            if (creates) {
                auto pet = g_petManager->createPetByTypeID(*typeID);
                // The id is set before the pet is handed over, because a later removal names the
                // pet by this server id, not by its type.
                pet->setID(serverID);
                g_petManager->addPet(pet);
                // Comes after addPet, so that the new pet is already there when the team lists are
                // brought up to date.
                g_petManager->updateTeamPets();
            } else {
                g_petManager->deletePet(serverID);
            }
            return;
        case T_SPIRITE:
            if (!g_petManager) return missing("pet manager", *typeID);
            if (needCount()) g_petManager->updateSpirite(*typeID, *count);
            return;
        case T_EQUIP:
            if (!g_equipManager) return missing("equipment manager", *typeID);
            if (creates) {
                auto equip = g_equipManager->createEquipByID(*typeID);
                equip->setID(serverID);
                g_equipManager->addEquip(equip);
            } else {
                g_equipManager->delEquip(serverID);
            }
            return;
        case T_ITEM:
            // No manager is tested here because the owner depends on the id; updateItemKind makes
            // that test case by case.
            if (needCount()) updateItemKind(*typeID, *count, reason);
            return;
        case T_EQUIP_FRAGMENT:
            if (!g_equipManager) return missing("equipment manager", *typeID);
            if (needCount()) g_equipManager->updateFragment(*typeID, *count);
            return;
        case T_HOLY:
            if (!g_holyManager) return missing("relic manager", *typeID);
            if (creates) {
                // Takes both ids at once, so no relic is built here as is done for pets and
                // equipment.
                g_holyManager->addHolyBySvrID(serverID, *typeID);
            } else {
                g_holyManager->delHoly(serverID);
            }
            return;
        case T_HOLY_FRAGMENT:
            if (!g_holyManager) return missing("relic manager", *typeID);
            if (needCount()) g_holyManager->updHolyFragment(*typeID, *count);
            return;
        case T_AWAKE_ITEM: {
            if (!g_awakeItemManager) return missing("awake item manager", *typeID);
            if (!needCount()) return;
            g_awakeItemManager->updateItem(*typeID, *count);
            if (g_systemModelManager && g_selfModel) {
                auto state = g_systemModelManager->getSystemState("genius");
                // The size test guards the index 4 below, which is the fifth entry. If that
                // entry's level is 30, a player at 30 gets the red point and one at 29 does not;
                // without a level it reads as 0.
                if (state && (*state)["entries"].size() >= 5 &&
                    g_selfModel->getLevel() >= platform::JsonField::wholeOr((*state)["entries"][4], "level", 0))
                    g_systemModelManager->dispathRedPoint(500);
            }
            return;
        }
        case T_MACHA:
            if (!g_mechaManager) return missing("outfit manager", *typeID);
            // Neither the sign nor the absence of a count matters here, though an unreadable one
            // has already ended the call.
            g_mechaManager->updateMacha(*typeID);
            return;
        case T_BATTLE_PET:
            if (!g_battlePetManager) return missing("battle-pet manager", *typeID);
            if (creates) {
                auto pet = g_battlePetManager->createBattlePet(*typeID);
                pet->setID(serverID);
                g_battlePetManager->addBattlePet(pet);
            } else {
                g_battlePetManager->deleteBattlePet(serverID);
            }
            // Runs after an addition and a removal alike. An unknown open state counts as closed,
            // so no red point is sent.
            if (g_systemModelManager && g_systemModelManager->isSystemOpen(5200).value_or(false))
                g_systemModelManager->dispathRedPoint(500);
            return;
        case T_BATTLE_PET_FRAGMENT:
            if (!g_battlePetManager) return missing("battle-pet manager", *typeID);
            if (needCount()) g_battlePetManager->updateFragment(*typeID, *count);
            return;
        default:
            // Unlike a missing manager, an unknown kind leaves no log line.
            return;
    }
}

void ItemRouter::mapDataChanged() {
    // The router keeps no map data itself, so without a level manager there is nothing to reset.
    if (g_levelManager) g_levelManager->resetMapData();
}
