// What the battle layer's displays read of the battle flow: each side's battle-pet zone
// effects as lists, a pet's grade, the pirate fight type.
#include "app/battleflow/BattleFlowFixture.h"
#include "config/GlobalConstants.h"
#include "data/BattlePet.h"
#include "data/Pet.h"
#include "managers/BattlePetManager.h"
#include "managers/PirateManager.h"

namespace {

using Json = platform::Json;

// Feeds plain records to the battle-pet, pet and pirate managers and reads the results back
// through g_battleManager. No battle is started, so the values come from the managers' current
// data alone.
class BattleDisplaysReadTest : public BattleFlowFixture {};

// Kind 110005 at refine 3: team row 503.
Json battlePetRecord(int64_t id, int64_t formation) {
    return {{"battle_pet_id", id}, {"base_id", 110005}, {"level", 1},         {"star", 0},
            {"refine", {{"level", 3}, {"exp", 0}}},     {"formation", formation}, {"ally", 0}};
}

TEST_F(BattleDisplaysReadTest, EachSidesBattlePetGivesItsSixZonesAsLists) {
    // Side 1 has no battle pet until addBattlePet runs below, and the answer is then null, not an
    // empty list.
    EXPECT_TRUE(g_battleManager->getBattlePetTeamEffects(1).is_null());
    EXPECT_TRUE(g_battleManager->getBattlePetTeamEffects(-1).is_null());
    auto pet = std::make_shared<BattlePet>(110005);
    pet->setData(battlePetRecord(31, 100));
    g_battlePetManager->addBattlePet(pet);
    const Json own = g_battleManager->getBattlePetTeamEffects(1);
    ASSERT_TRUE(own.is_array());
    ASSERT_EQ(own.size(), 6u);
    EXPECT_EQ(own[0]["effectType"], Json::array({1}));
    // A zone with a single effect still gives an array, so a display can loop over it without a
    // special case.
    EXPECT_EQ(own[0]["effectValue"], Json::array({30}));
    EXPECT_EQ(own[1]["effectValue"], Json::array({300}));
    EXPECT_TRUE(g_battleManager->getBattlePetTeamEffects(-1).is_null());
}

TEST_F(BattleDisplaysReadTest, APetsGradeAndThePirateFightType) {
    g_petManager->addPetByServiceData(106, {{"id", 10001}, {"grade", 3}});
    EXPECT_EQ(g_battleManager->getPetGrade(106), 3);
    // An id that was never added gives grade 0.
    EXPECT_EQ(g_battleManager->getPetGrade(999), 0);
    choosePirate(Json{{"id", 1}, {"level", 1}, {"hp", Json::array()}}, 1);
    EXPECT_EQ(g_battleManager->getPirateFightType(), 1);
    // Choosing again with type 0 shows that the earlier 1 does not stick.
    choosePirate(Json{{"id", 1}, {"level", 1}, {"hp", Json::array()}}, 0);
    EXPECT_EQ(g_battleManager->getPirateFightType(), 0);
}

}  // namespace
