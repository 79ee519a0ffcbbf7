// What the battle layer's displays read of the battle flow: the battle pets' formation
// effects, the pirate fight type and the grades of the player's pets.
#include <nlohmann/json.hpp>

#include "app/battleflow/BattleManager.h"
#include "config/ClientDB.h"
#include "data/BattlePet.h"
#include "data/Pet.h"
#include "managers/BattlePetManager.h"
#include "managers/PetManager.h"
#include "managers/PirateManager.h"
#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;

namespace {

// A cell of the team row is one effect or a list of them; both read as a list.
Json asList(const Json* cell) {
    if (!cell || cell->is_null()) return Json::array();
    if (cell->is_array()) return *cell;
    return Json::array({*cell});
}

Json teamEffectsOf(const BattlePet& pet) {
    if (!g_clientDB) return nullptr;
    const auto row = g_clientDB->getBaseVoById("animalteam", pet.getTeamKey());
    if (!row) return nullptr;
    Json zones = Json::array();
    for (int zone = 1; zone <= 6; ++zone) {
        const std::string n = std::to_string(zone);
        zones.push_back({{"effectType", asList(JsonField::find(*row, "effectTypePosition" + n))},
                         {"effectValue", asList(JsonField::find(*row, "effectValuePosition" + n))}});
    }
    return zones;
}

}  // namespace

Json BattleManager::getBattlePetTeamEffects(int side) const {
    if (!g_battlePetManager) return nullptr;
    std::shared_ptr<BattlePet> pet;
    if (side == 1) {
        pet = g_battlePetManager->getPetByTeamPos(100);
    } else if (const Json* data = JsonField::find(*_enemy, "battlePetData"); data && data->is_object()) {
        pet = g_battlePetManager->createBattlePet(JsonField::wholeOr(*data, "base_id", 0));
        if (pet) pet->setData(*data);
    }
    return pet ? teamEffectsOf(*pet) : Json(nullptr);
}

int BattleManager::getPirateFightType() const { return g_pirateManager ? g_pirateManager->getFightType() : 0; }

int64_t BattleManager::getPetGrade(int64_t petId) const {
    if (!g_petManager) return 0;
    const auto pet = g_petManager->getPetBySvrID(Json(petId));
    return pet ? pet->getGrade() : 0;
}
