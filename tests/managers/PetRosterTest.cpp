// The pet manager's roster, soul stones and team lists: loading from the server, ids in
// either form, deleting, the three lists, slot candidates, fates, combos, the fight point
// cache and the skill texts.
#include <gtest/gtest.h>

#include "data/PetSpirit.h"
#include "managers/GuildManager.h"
#include "managers/PetCalculateManager.h"
#include "managers/PetFixture.h"
#include "serviceModel/EventNames.h"

namespace {

using Json = platform::Json;

// Checks how the pet manager keeps its pets and soul stones and what it derives from them: team,
// ally and standby lists, slot candidates, fates, combos, fight points and skill texts. Pets carry
// their placement as fields, and the manager sorts them into the three lists from those. Tests
// that place pets by hand therefore call updateTeamPets before reading lists, or updateInfo where
// fates or fight points are read too. Stone events reach a test through the fixture's listen,
// which collects them in events.
class PetRosterTest : public PetFixture {};

TEST_F(PetRosterTest, ALoadAddsPetsInServerIdOrderAndSplitsThemIntoTheThreeLists) {
    g_petManager->setPetDB({{"12", {{"id", 10002}, {"formation", 2}}},
                            {"3", {{"id", 10001}, {"formation", 1}, {"ally", 1}}},
                            {"40", {{"id", 10003}, {"ally", 2}}},
                            {"7", {{"id", 10004}, {"wait_for_battle", 1}, {"ally", 1}}},
                            {"100", {{"id", 10005}}}});
    // The keys are texts but are ordered as numbers; as texts, "100" and "12" would come before
    // "3".
    EXPECT_EQ(ids(g_petManager->getPetList()), (std::vector<int64_t>{3, 7, 12, 40, 100}));
    // The team position wins over the ally position, which wins over standby.
    EXPECT_EQ(ids(g_petManager->getTeamPetList()), (std::vector<int64_t>{3, 12}));
    // Pet 7 asks for both ally and standby and lands here, which is why the standby list below is
    // empty.
    EXPECT_EQ(ids(g_petManager->getAllyPetList()), (std::vector<int64_t>{7, 40}));
    EXPECT_TRUE(g_petManager->getStandbyPetList().empty());

    // No map keeps the roster; an empty one empties it and the lists.
    g_petManager->setPetDB(Json());
    // A null value and an empty object differ: the first means no news and leaves the five pets,
    // the second means no pets.
    EXPECT_EQ(g_petManager->getPetList().size(), 5u);
    g_petManager->setPetDB(Json::object());
    EXPECT_TRUE(g_petManager->getPetList().empty());
    EXPECT_TRUE(g_petManager->getTeamPetList().empty());
    EXPECT_TRUE(g_petManager->getAllyPetList().empty());
}

TEST_F(PetRosterTest, ATextIdAndANumberIdFindAndDeleteTheSamePet) {
    auto pet = g_petManager->addPetByServiceData(Json("501"), {{"id", 10001}});
    ASSERT_TRUE(pet);
    EXPECT_EQ(pet->getID(), 501);
    EXPECT_EQ(g_petManager->getPetByID(Json("501")), pet);
    EXPECT_EQ(g_petManager->getPetByID(Json(501)), pet);
    EXPECT_EQ(g_petManager->getPetBySvrID(Json("501")), pet);
    // The whole text has to be a number; a leading "50" is not enough.
    EXPECT_EQ(g_petManager->getPetByID(Json("50x")), nullptr);
    // An id that cannot be read yields null and adds nothing, as the empty roster at the end
    // confirms.
    EXPECT_EQ(g_petManager->addPetByServiceData(Json("five"), {{"id", 10001}}), nullptr);

    addPet(10002, 502);
    g_petManager->deletePet(Json("501"));
    g_petManager->deletePet(Json(502));
    EXPECT_TRUE(g_petManager->getPetList().empty());
}

TEST_F(PetRosterTest, DeletingAPlacedPetTakesItOutOfTheListsTheFatesAndTheFightPoint) {
    auto aster = addPet(10001, 1, {{"formation", 1}});
    auto cobalt = addPet(10003, 2, {{"wait_for_battle", 1}});
    // updateTeamPets would not be enough to go by here, since the fates and the fight point are
    // read next.
    g_petManager->updateInfo();
    // The default passed to value() is the opposite of what is expected, here and after the
    // deletion, so a missing isActive key fails the test.
    ASSERT_TRUE(aster->getAllGroup()[1].value("isActive", false));  // Aster's fate with Cobalt
    const int64_t withStandby = g_petManager->getTeamFightPoint(true);

    // No refresh follows the deletion: deletePet itself has to update the list and switch off
    // Aster's fate.
    g_petManager->deletePet(2);
    EXPECT_TRUE(g_petManager->getStandbyPetList().empty());
    EXPECT_FALSE(aster->getAllGroup()[1].value("isActive", true));
    // Passing true includes standby pets. With Cobalt gone, Aster's own points are the whole sum.
    EXPECT_EQ(g_petManager->getTeamFightPoint(true), g_petCalculateManager->getFightPoint(*aster));
    EXPECT_LT(g_petManager->getTeamFightPoint(), withStandby);
}

// The argument is a pet's own id, whose kind is then counted without that pet. Pet 1 finds 2 and
// 3, pet 2 finds only 3; standby counts as outside the team, and pet 4 is left out by its team
// position.
TEST_F(PetRosterTest, CopiesOfAKindAreCountedOutsideTheTeamOnly) {
    addPet(10001, 1, {{"formation", 1}});
    addPet(10001, 2);
    addPet(10001, 3, {{"wait_for_battle", 1}});
    addPet(10001, 4, {{"formation", 2}});
    EXPECT_EQ(g_petManager->getNumOfID(1), 2);
    EXPECT_EQ(g_petManager->getNumOfID(2), 1);
    EXPECT_EQ(g_petManager->getNumOfID(99), 0);  // a pet not held has no copies
}

// ---- soul stones ----

TEST_F(PetRosterTest, StoneChangesKeepCountsAboveZeroAndSendTheirEventOnlyForHeldKinds) {
    listen(MODIFY_MSG::STONE);
    // A negative count is raised to 0. Kinds loaded with 0 stay in the list, so its size is 3,
    // unlike a kind that an update brings to 0.
    g_petManager->setStoneDB({{"20001", 5}, {"20003", 0}, {"20004", -3}});
    ASSERT_EQ(g_petManager->getSpiriteList().size(), 3u);
    EXPECT_EQ(g_petManager->getPetSpirite(20004)->getCount(), 0);

    // A count brought to exactly 0 leaves the list.
    g_petManager->updateSpirite(20001, -5);
    EXPECT_EQ(g_petManager->getSpiriteList().size(), 2u);
    // A kind that is no longer listed still gives an object with count 0, so the result can be
    // read without a null check.
    EXPECT_EQ(g_petManager->getPetSpirite(20001)->getCount(), 0);
    ASSERT_EQ(events.size(), 1u);
    // The event names the pet kind (10001), not the stone (20001), and addcount is the signed
    // change, not the new total.
    EXPECT_EQ(events[0]["petID"], 10001);
    EXPECT_EQ(events[0]["addcount"], -5);

    // A kind not held: a loss creates nothing; a gain is appended without the event, and
    // the next change sends it.
    events.clear();
    g_petManager->updateSpirite(20005, -4);
    EXPECT_EQ(g_petManager->getSpiriteList().size(), 2u);
    g_petManager->updateSpirite(20005, 4);
    EXPECT_EQ(g_petManager->getPetSpirite(20005)->getCount(), 4);
    EXPECT_TRUE(events.empty());
    // 10005 and 20005 lead to the same stones: 4 + 1 = 5.
    g_petManager->updateSpirite(10005, 1);  // a pet type id names its stones too
    EXPECT_EQ(g_petManager->getPetSpirite(20005)->getCount(), 5);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(PetRosterTest, StonesListThoseThatCanSummonThenByQualityCountAndKind) {
    // Ember needs 10 stones, Cobalt 20, Dune 50, Aster and Gale 30.
    g_petManager->setStoneDB({{"20011", 7}, {"20001", 7}, {"20003", 25}, {"20004", 40}, {"20005", 12}});
    EXPECT_TRUE(g_petManager->isEnoughSpirite());
    std::vector<int64_t> order;
    for (const auto& stone : g_petManager->getSpiriteList()) order.push_back(stone->getID());
    // Cobalt (25 of 20) and Ember (12 of 10) can be summoned and lead, the lower quality number
    // first. Dune, Aster and Gale fall short and follow by the same rule; Aster and Gale tie at
    // quality 3 with 7 stones each, so the lower id goes first.
    EXPECT_EQ(order, (std::vector<int64_t>{20003, 20005, 20004, 20001, 20011}));

    // Cobalt drops to 5 of 20 and Ember to none. Dune's 40 stones are the most held but still
    // below its 50.
    g_petManager->updateSpirite(20003, -20);
    g_petManager->updateSpirite(20005, -12);
    EXPECT_FALSE(g_petManager->isEnoughSpirite());
}

// ---- team, ally and standby ----

TEST_F(PetRosterTest, PositionLookupsSearchTheirOwnLists) {
    addPet(10001, 1, {{"formation", 2}, {"formation_p", 7}});
    addPet(10002, 2, {{"formation", 1}, {"formation_p", 3}});
    addPet(10003, 3, {{"ally", 1}});
    addPet(10004, 4, {{"wait_for_battle", 1}});
    g_petManager->updateTeamPets();
    // The list follows the team position, not the id or the order of adding.
    EXPECT_EQ(ids(g_petManager->getTeamPetList()), (std::vector<int64_t>{2, 1}));
    EXPECT_EQ(g_petManager->getTeamPetByPos(2)->getID(), 1);
    // A battle cell (formation_p) is separate from the team position (formation): pet 2 has
    // position 1 but stands on cell 3.
    EXPECT_EQ(g_petManager->getTeamPetByBattlePos(3)->getID(), 2);
    EXPECT_EQ(g_petManager->getStandbyPetByPos(1)->getID(), 4);
    EXPECT_EQ(g_petManager->getTeamPetByPetID(4)->getID(), 4);  // standby pets are found
    EXPECT_EQ(g_petManager->getTeamPetByPetID(3), nullptr);     // allies are not
    // The lookup by kind is narrower than the one by id: Dune on standby is not found.
    EXPECT_EQ(g_petManager->getTeamPetByConfigPetID(10004), nullptr);
    // This check is wider again, as Cobalt is only an ally.
    EXPECT_TRUE(g_petManager->isHaveTypeIDPetInTeam(10003));
    EXPECT_FALSE(g_petManager->isHaveTypeIDPetInTeam(10005));
}

TEST_F(PetRosterTest, AJoiningPetTakesTheFirstFreePositionAndCellAndAReplacementKeepsTheCell) {
    // Cells are tried in this order, and the first one nobody stands on is taken.
    const std::vector<int64_t> order = {3, 7, 9, 11};
    EXPECT_EQ(g_petManager->getFirstFreeTeamPos(10), 1);
    EXPECT_EQ(g_petManager->getJoinBattleCell(1, order), 3) << "an empty team: the first cell of the order";

    addPet(10001, 1, {{"formation", 1}, {"formation_p", 3}});
    addPet(10002, 2, {{"formation", 3}, {"formation_p", 9}});
    g_petManager->updateTeamPets();
    EXPECT_EQ(g_petManager->getFirstFreeTeamPos(10), 2);
    EXPECT_EQ(g_petManager->getJoinBattleCell(2, order), 7) << "cells 3 and 9 are stood on";
    EXPECT_EQ(g_petManager->getJoinBattleCell(3, order), 9) << "a replacement keeps the replaced pet's cell";

    addPet(10003, 3, {{"formation", 2}, {"formation_p", 7}});
    addPet(10004, 4, {{"formation", 4}, {"formation_p", 11}});
    g_petManager->updateTeamPets();
    // With positions 1 to 4 held the answer is 1, the same as for an empty team, so the result
    // alone does not prove that the position is free.
    EXPECT_EQ(g_petManager->getFirstFreeTeamPos(4), 1) << "every position held";
    // Position 5 has no pet whose cell could be kept, so a free cell is needed and there is none.
    // Position 4 below keeps its cell 11 although the order is used up.
    EXPECT_EQ(g_petManager->getJoinBattleCell(5, order), std::nullopt) << "every cell of the order taken";
    EXPECT_EQ(g_petManager->getJoinBattleCell(4, order), 11);
}

TEST_F(PetRosterTest, CopiesOfATeamKindAreCandidatesOnlyForThatCopysSlot) {
    auto aster = addPet(10001, 1, {{"formation", 1}});
    addPet(10001, 11);
    addPet(10001, 12);
    addPet(10005, 13);
    addPet(10007, 14);                           // exp pets never join
    addPet(10002, 15, {{"wait_for_battle", 1}});  // placed pets are no candidates
    g_petManager->updateInfo();

    // Without a pet to replace, kinds already on the team are left out, and with them both spare
    // Asters.
    EXPECT_EQ(ids(g_petManager->getUnTeamPetList()), (std::vector<int64_t>{13}));
    auto forAster = ids(g_petManager->getUnTeamPetList(aster));
    // Sorted by id because only membership matters here; the order of candidates has its own test.
    std::sort(forAster.begin(), forAster.end());
    EXPECT_EQ(forAster, (std::vector<int64_t>{11, 12, 13}));
    // With a slot number the occupant's kind is not offered.
    EXPECT_EQ(ids(g_petManager->getUnTeamPetList(aster, 1)), (std::vector<int64_t>{13}));
}

TEST_F(PetRosterTest, CandidatesAreOrderedByGradeLevelQualityFatesAndId) {
    addPet(10001, 1, {{"formation", 1}});
    addPet(10002, 2, {{"formation", 2}});
    addPet(10005, 20, {{"level", 3}});
    addPet(10004, 21, {{"level", 3}});  // completes Aster's fate with Briar and Dune
    addPet(10011, 22, {{"grade", 1}});
    addPet(10003, 23, {{"level", 3}});
    addPet(10006, 24, {{"level", 3}});
    g_petManager->updateInfo();
    // Grade comes first, so pet 22 leads at a lower level. The others share level 3 and follow by
    // rising quality number: 2, 4, 5, 6. Quality already separates them, so fates and ids decide
    // nothing here.
    EXPECT_EQ(ids(g_petManager->getUnTeamPetList()), (std::vector<int64_t>{22, 21, 23, 20, 24}));
    // Aster and Briar are on the team, so Dune would complete one fate. Ember would complete none.
    EXPECT_EQ(g_petManager->getPetByID(21)->getPreActive(), 1);
    EXPECT_EQ(g_petManager->getPetByID(20)->getPreActive(), 0);
}

TEST_F(PetRosterTest, AFreeSlotNeedsAnOpenPositionAndAPetToFillIt) {
    addPet(10001, 1, {{"formation", 1}});
    addPet(10002, 2, {{"formation", 3}});
    addPet(10007, 3);  // an exp pet: not a candidate, not counted as owned
    g_petManager->updateTeamPets();
    // Two of four open slots are taken, and only two pets that are no exp pets are owned.
    EXPECT_FALSE(g_petManager->isPetCanIntoTeam());
    // This third pet that is no exp pet outnumbers the two on the team, which makes a free slot
    // worth offering.
    addPet(10003, 4);
    struct Case {
        std::optional<int64_t> pos;
        bool can;
    };
    // No position asks about the team as a whole. Positions 2 and 4 are open and empty, 3 is held
    // by Briar, and 5 lies beyond the four slots open at role level 5.
    for (const Case& c : std::vector<Case>{{std::nullopt, true}, {2, true}, {3, false}, {4, true}, {5, false}})
        EXPECT_EQ(g_petManager->isPetCanIntoTeam(c.pos), c.can) << (c.pos ? *c.pos : 0);
    // Positions above 6 skip the taken-position test but not the open count.
    g_selfModel->getRoleVo()["level"] = 30;
    EXPECT_TRUE(g_petManager->isPetCanIntoTeam(6));
}

TEST_F(PetRosterTest, AComboCountsTheTeamsKindsOnly) {
    addPet(10001, 1, {{"formation", 1}});
    auto briar = addPet(10002, 2, {{"formation", 2}});
    g_petManager->updateTeamPets();
    const Json aster = *g_petManager->getPetItem(10001);
    const Json briarRow = *g_petManager->getPetItem(10002);
    EXPECT_TRUE(g_petManager->checkComboActive(aster));
    // The third argument is a kind treated as gone from the team, the second a kind treated as
    // joining. In the next check Briar is both, and joining wins.
    EXPECT_FALSE(g_petManager->checkComboActive(aster, std::nullopt, 10002));
    EXPECT_TRUE(g_petManager->checkComboActive(aster, 10002, 10002));
    EXPECT_FALSE(g_petManager->checkComboActive(briarRow));  // no combo of its own
    // This asks the reverse question: whether the kind completes the combo of another team member.
    // Briar does so for Aster, but not the other way round.
    EXPECT_TRUE(g_petManager->checkHelpComboActive(briarRow));
    EXPECT_FALSE(g_petManager->checkHelpComboActive(aster));

    // A standby partner does not count.
    briar->setTeamPos(0);
    briar->setStandbyPos(1);
    g_petManager->updateTeamPets();
    EXPECT_FALSE(g_petManager->checkComboActive(aster));
    EXPECT_FALSE(g_petManager->checkHelpComboActive(briarRow));
}

TEST_F(PetRosterTest, FatesOfTeamAndStandbyPetsCountAlliesButAlliesFatesAreNotEvaluated) {
    auto aster = addPet(10001, 1, {{"formation", 1}});
    addPet(10003, 2, {{"ally", 1}});
    auto standbyAster = addPet(10001, 3, {{"wait_for_battle", 1}});
    auto allyAster = addPet(10001, 4, {{"ally", 2}});
    g_petManager->updateInfo();
    EXPECT_TRUE(aster->getAllGroup()[1].value("isActive", false));
    EXPECT_TRUE(standbyAster->getAllGroup()[1].value("isActive", false));
    EXPECT_FALSE(allyAster->getAllGroup()[1].value("isActive", false));
    // Aster, Aster and Aster on the team and standby make two of camp 1 too.
    const auto& groups = g_petManager->getActiveGroups();
    // Aster on the team and Aster on standby each have two active fates, the camp one and the one
    // with Cobalt: 2 x 2 = 4. The allied Aster adds none.
    EXPECT_EQ(groups.size(), 4u);
    EXPECT_EQ(groups[0].pet, aster);
    EXPECT_EQ(groups[0].index, 1);
    // index counts from 1, so index 1 belongs to element 0. info points into the pet's own group
    // data and is no copy, so it is valid only as long as that data stays in place.
    EXPECT_EQ(groups[0].info, &aster->getAllGroup()[0]);
}

TEST_F(PetRosterTest, GarrisonCandidatesAreThePetsNotYetInAGuildCity) {
    addPet(10001, 1, {{"formation", 1}});
    addPet(10003, 2, {{"grade", 1}});
    addPet(10004, 3, {{"ally", 1}});
    addPet(10007, 4);  // exp pets never garrison
    addPet(10005, 5);
    g_guildManager->addDefendPetID(5);
    g_petManager->updateTeamPets();
    // Team pets and allies may garrison, so only pet 4 (exp) and pet 5 (already sent) are missing.
    // Grade 1 comes first, then quality 2 before quality 3.
    EXPECT_EQ(ids(g_petManager->getCanGuildDefendPetList()), (std::vector<int64_t>{2, 3, 1}));
}

TEST_F(PetRosterTest, TheFightPointIsCachedUntilAskedWithAnArgument) {
    auto aster = addPet(10001, 1, {{"formation", 1}});
    g_petManager->updateInfo();
    const int64_t first = g_petManager->getTeamFightPoint();
    EXPECT_EQ(first, g_petCalculateManager->getFightPoint(*aster));
    addPet(10004, 2, {{"formation", 2}});
    g_petManager->updateInfo();
    // Even updateInfo leaves the stored value alone, so the second team pet does not show yet.
    EXPECT_EQ(g_petManager->getTeamFightPoint(), first);
    // Any argument forces a new sum; false merely leaves standby pets out. The result replaces the
    // stored value, which getLastFightPoint then returns.
    const int64_t both = g_petManager->getTeamFightPoint(false);
    EXPECT_GT(both, first);
    EXPECT_EQ(g_petManager->getLastFightPoint(), both);
}

TEST_F(PetRosterTest, SkillTextsFillTheirForcesForThePetsPotentialLevel) {
    auto plain = addPet(10001, 1);
    auto trained = addPet(10001, 2, {{"potential", {{"exp", 0}, {"level", 3}, {"time", 0}}}});
    auto stones = g_petManager->createPetSpiritByTypeID(20001);
    auto skill = [](int id) { return *g_clientDB->getBaseVoById("skillnew", id); };
    const std::string bonus20 = g_clientDB->getTextByID(101319, 20);
    // An empty bonus text would let the potential case below pass without showing that the bonus
    // is appended.
    ASSERT_FALSE(bonus20.empty());
    struct Case {
        const BaseData* pet;
        int skill;
        std::string text;
    };
    // Skill 2002 shows the effect of potential: 50% at level 1 becomes 70% at level 3, and the
    // gain of 20 is appended as the bonus text. Skill 2001 reads the same for both pets.
    const std::vector<Case> cases = {
        {plain.get(), 2001, "Burns one enemy for (150%+200); heals 0."},
        {trained.get(), 2001, "Burns one enemy for (150%+200); heals 0."},
        {trained.get(), 2002, "Strikes for 70%" + bonus20 + "."},
        {stones.get(), 2002, "Strikes for 50%."},  // soul stones always use level 1
        {plain.get(), 2003, "Heals 20%."},         // a missing pair counts as [0, 0]
    };
    for (const auto& c : cases) EXPECT_EQ(g_petManager->getPetSkillDesc(*c.pet, skill(c.skill)), c.text) << c.skill;
}

}  // namespace
