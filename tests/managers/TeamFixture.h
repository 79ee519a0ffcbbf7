#pragma once
// A player with a team, over the record tables: Emberclaw (10025, server id 501) and
// Frostfang (10026, 502, grade 2) in the team, Ashwing (10027, 503) on standby and
// Tidehorn (10028, 504, grade 1) as an ally. `equipEmberclaw` gives Emberclaw every source
// there is: four pieces of equipment, two relics, a worn outfit, a battle pet, a title,
// a guild city, the star chart, an awake item and its first fate.
#include <nlohmann/json.hpp>

#include "data/BattlePet.h"
#include "data/Equip.h"
#include "data/Holy.h"
#include "data/Pet.h"
#include "data/RecordsFixture.h"
#include "managers/BattlePetManager.h"
#include "managers/EquipManager.h"
#include "managers/GuildManager.h"
#include "managers/HolyManager.h"
#include "managers/MechaManager.h"
#include "managers/PetCalculateManager.h"
#include "managers/PetManager.h"
#include "managers/TitleManager.h"

class TeamFixture : public RecordsFixture {
protected:
    void SetUp() override {
        RecordsFixture::SetUp();
        ember = addPet(10025, 501, {{"formation", 1}});
        frost = addPet(10026, 502, {{"formation", 2}, {"grade", 2}});
        ash = addPet(10027, 503, {{"wait_for_battle", 1}});
        tide = addPet(10028, 504, {{"ally", 1}, {"grade", 1}});
        g_petManager->updateTeamPets();
    }

    std::shared_ptr<Pet> addPet(int64_t configId, int64_t serverId, const Json& state) {
        auto pet = g_petManager->createPetByTypeID(configId);
        pet->setID(serverId);
        pet->setData(state);
        g_petManager->addPet(pet);
        return pet;
    }

    std::shared_ptr<Equip> wear(int64_t configId, int64_t serverId, const Json& state, int64_t owner = 501) {
        auto piece = g_equipManager->createEquipByID(configId);
        Json entry = state;
        entry["owner"] = owner;
        piece->setData(serverId, entry);
        g_equipManager->addEquip(piece);
        return piece;
    }

    std::shared_ptr<Holy> wearRelic(int64_t configId, int64_t serverId, const Json& state, int64_t owner = 501) {
        auto relic = g_holyManager->createHolyByID(configId);
        Json entry = state;
        entry["owner"] = owner;
        relic->setData(serverId, entry);
        g_holyManager->addHoly(relic);
        return relic;
    }

    void equipEmberclaw() {
        ember->setCulture({{"atk", {20, 5}}, {"hp", {100, 0}}, {"def", {10, 0}}, {"spe", {10, 0}}});
        ember->setPotential({{"exp", 0}, {"level", 2}, {"time", 0}});
        ember->setAwake({{"level", 1}, {"wear", {80001, 0, 0, 0}}});
        ember->editAllGroup()[0]["isActive"] = true;
        wear(30011, 1, {{"enhance", 11}, {"refine", 2}, {"star", {{"level", 1}, {"exp", 50}}}});
        // The mail's star row would add 200 hit points, but its quality has no star tab.
        wear(30012, 2, {{"enhance", 10}, {"refine", 2}, {"star", {{"level", 1}, {"exp", 0}}}});
        wear(30013, 3, {{"enhance", 10}, {"refine", 2}});
        wear(30014, 4, {{"enhance", 10}, {"refine", 2}});
        wearRelic(60001, 11, {{"enhance", 10}, {"refine", 3}});
        wearRelic(60002, 12, {{"enhance", 10}, {"refine", 3}});
        g_selfModel->setRoleStar(12);
        g_guildManager->setCityInfo({{"1", {{"cityID", 1}, {"level", 2}}}});
        g_mechaManager->setMechaDB(Json::array({{{"mechaID", 100001}, {"state", 2}, {"level", 3}}}));
        auto hoof = g_battlePetManager->createBattlePet(110005);
        hoof->setID(31);
        hoof->setToPetID(501);
        g_battlePetManager->addBattlePet(hoof);
        g_titleManager->setTitleData(Json::array({{{"title_id", 1}, {"effect", 1}}, {{"title_id", 2}, {"effect", 0}}}));
    }

    std::shared_ptr<Pet> ember, frost, ash, tide;
};
