// Fate bonds: camps and deviations counted over team, allies and standby, required pets,
// equipment and relics, and the proposed forms with a candidate and a replaced pet.
#include "managers/TeamFixture.h"

namespace {

// Emberclaw's fates: 1 three of camp 2; 2 four of deviation 1; 3 Frostfang (10026) and
// the Ember Sword (30011); 4 Ashwing (10027), written as one id; 5 an empty requirement.
// Present: Emberclaw (camp 2, deviation 1), Frostfang (2, 2), Ashwing (2, 1), Tidehorn
// (1, 1).
class FateTest : public TeamFixture {
protected:
    void SetUp() override {
        TeamFixture::SetUp();
        cinder = g_petManager->createPetByTypeID(10029);  // camp 2, deviation 1: not placed
        cinder->setID(505);
        tidehornToo = g_petManager->createPetByTypeID(10028);  // camp 1
        tidehornToo->setID(506);
        frostfangToo = g_petManager->createPetByTypeID(10026);
        frostfangToo->setID(507);
        wear(30011, 1, {{"enhance", 1}});
    }
    bool fate(int index, const Pet* candidate = nullptr, const Pet* replaced = nullptr) const {
        return g_petCalculateManager->isPetOneFriend(*ember, index, candidate, replaced);
    }

    std::shared_ptr<Pet> cinder, tidehornToo, frostfangToo;
};

TEST_F(FateTest, FatesForTheTeamAsItStands) {
    struct Case {
        int index;
        bool fulfilled;
        const char* why;
    };
    const std::vector<Case> cases = {
        {1, true, "Emberclaw, Frostfang and Ashwing: the pet counts itself"},
        {2, false, "three of deviation 1 where four are needed"},
        {3, true, "Frostfang stands in the team and Emberclaw wears the sword"},
        {4, true, "Ashwing is on standby"},
        {5, false, "an empty requirement"},
        {6, false, "no fate at that index"},
        {0, false, "no such index"},
    };
    for (const auto& c : cases) EXPECT_EQ(fate(c.index), c.fulfilled) << c.why;
}

TEST_F(FateTest, RequiredPetsAndEquipmentMustBothBePresent) {
    frost->setTeamPos(0);
    g_petManager->updateTeamPets();
    EXPECT_FALSE(fate(3)) << "Frostfang left the team";
    frost->setAllyPos(2);
    g_petManager->updateTeamPets();
    EXPECT_TRUE(fate(3)) << "an ally counts as present";
    g_equipManager->getEquipBySvrID(1)->setOwner(503);
    EXPECT_FALSE(fate(3)) << "the sword is worn by another pet";
}

TEST_F(FateTest, ProposedCandidatesCountOnlyForFatesTheyTakePartIn) {
    struct Case {
        int index;
        const Pet* candidate;
        const Pet* replaced;
        bool counted;
        const char* why;
    };
    const std::vector<Case> cases = {
        {1, tidehornToo.get(), nullptr, false, "a candidate of another camp: false at once"},
        {1, cinder.get(), nullptr, true, "a fourth of camp 2 completes a fate that is not active"},
        {2, cinder.get(), nullptr, true, "the fourth of deviation 1"},
        {2, cinder.get(), ash.get(), false, "replacing Ashwing leaves three of deviation 1"},
        {3, frostfangToo.get(), nullptr, true, "a Frostfang takes part in the pet fate"},
        {3, cinder.get(), nullptr, false, "fulfilled, but the candidate takes no part in it"},
        {4, cinder.get(), nullptr, false, "a single required id ignores candidates"},
        {5, cinder.get(), nullptr, false, "an empty requirement"},
    };
    for (const auto& c : cases) EXPECT_EQ(fate(c.index, c.candidate, c.replaced), c.counted) << c.why;
}

TEST_F(FateTest, AFateAlreadyActiveByCampIsNotNewlyFulfilled) {
    ember->editAllGroup()[0]["isActive"] = true;
    EXPECT_TRUE(fate(1));
    EXPECT_FALSE(fate(1, cinder.get()));
}

TEST_F(FateTest, AReplacedPetLeavesAndThePetItselfTakesItsPlace) {
    auto& calc = *g_petCalculateManager;
    // Cinderpup (not placed) would take Ashwing's place: Emberclaw, Frostfang and itself.
    EXPECT_TRUE(calc.isFriendActiveByCamp(*cinder, nullptr, ash.get(), 3));
    EXPECT_FALSE(calc.isFriendActiveByCamp(*cinder, nullptr, ash.get(), 4));
    // Ashwing replacing itself does not count twice.
    EXPECT_FALSE(calc.isFriendActiveByCamp(*ash, nullptr, ash.get(), 3));
    EXPECT_TRUE(calc.isFriendActiveByDeviation(*ember, nullptr, nullptr, 3));
    EXPECT_FALSE(calc.isFriendActiveByDeviation(*ember, nullptr, nullptr, 4));
    // A second Tidehorn in the first one's place: Emberclaw, Ashwing and itself.
    EXPECT_TRUE(calc.isFriendActiveByDeviation(*tidehornToo, nullptr, tide.get(), 3));
    EXPECT_FALSE(calc.isFriendActiveByDeviation(*tidehornToo, nullptr, tide.get(), 4));
}

TEST_F(FateTest, RequiredIdsByKind) {
    auto& calc = *g_petCalculateManager;
    wearRelic(60001, 11, {{"enhance", 1}});
    EXPECT_TRUE(calc.isFriendActive(10025, *ember));   // the pet itself
    EXPECT_TRUE(calc.isFriendActive(10029, *ember, cinder.get()));  // the candidate
    EXPECT_TRUE(calc.isFriendActive(10028, *ember));   // Tidehorn, an ally
    EXPECT_FALSE(calc.isFriendActive(10028, *ember, nullptr, tide.get()));  // leaving
    EXPECT_TRUE(calc.isFriendActive(30011, *ember));
    EXPECT_TRUE(calc.isFriendActive(60001, *ember));
    EXPECT_FALSE(calc.isFriendActive(60002, *ember));
    // With a replaced pet, the pieces it wears are the ones that would come along.
    EXPECT_FALSE(calc.isFriendActive(30011, *ember, nullptr, frost.get()));
    EXPECT_FALSE(calc.isFriendActive(40551, *ember));  // items are no fate objects
}

}  // namespace
