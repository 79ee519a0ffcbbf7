// What the development, sale and recycling screens are offered: food, material, sale and
// recycling lists, the previews' return entries, the pet bag and the growth tests.
#include <gtest/gtest.h>

#include "config/GlobalConstants.h"
#include "data/Item.h"
#include "managers/ItemManager.h"
#include "managers/PetFixture.h"
#include "managers/SceneManager.h"
#include "managers/ViewInfo.h"
#include "platform/scene/Scene.h"

namespace {

using Json = platform::Json;

// Checks which pets the pet manager offers for feeding, advancing, awakening, decomposing, rebirth
// and sale, and how it turns previews into entries for the screen. A test adds pets with a kind,
// an id of their own and a map of fields, refreshes the team lists where placement matters, then
// compares ids, so both choice and order are checked. Role level 5 and 5000 gold come from the
// fixture; tests that need other values write them through g_selfModel. The table-driven tests
// reuse one pet id and delete that pet after each case, which keeps the cases apart.
class PetDevelopmentListsTest : public PetFixture {};

// Pets 1 to 4 are on the team, on standby, an ally and unplaced, so each expected id shows which
// placement a list lets through.
TEST_F(PetDevelopmentListsTest, AStandbyPetIsOfferedForSaleOnly) {
    auto aster = addPet(10001, 1, {{"formation", 1}, {"level", 3}});
    addPet(10001, 2, {{"wait_for_battle", 1}, {"exp", 40}});  // grown, so rebirth would take it
    addPet(10003, 3, {{"ally", 1}});
    addPet(10001, 4);
    g_petManager->updateTeamPets();

    EXPECT_EQ(ids(g_petManager->getSellHeroList()), (std::vector<int64_t>{2, 4}));
    EXPECT_EQ(ids(g_petManager->getUpGradeList(1)), (std::vector<int64_t>{4}));
    // Pet 4 is of Aster's kind, which makes it advance material as well as food.
    EXPECT_EQ(ids(g_petManager->getGradeList(*aster)), (std::vector<int64_t>{4}));
    EXPECT_EQ(ids(g_petManager->getDecomposeAvaliablePetList()), (std::vector<int64_t>{4}));
    // Rebirth wants growth and no placement together: pet 2 has exp but stands by, pet 4 is free
    // but has gained nothing.
    EXPECT_TRUE(g_petManager->getRebornAvaliablePetList().empty());
    // Only a team position keeps a pet out here. The next list also drops the ally and, though its
    // name does not say so, the standby pet.
    EXPECT_EQ(ids(g_petManager->getUnFormationPetList()), (std::vector<int64_t>{2, 3, 4}));
    EXPECT_EQ(ids(g_petManager->getUnFormationAndUnAllyPetList()), (std::vector<int64_t>{4}));
}

// After the exp pets the higher quality number is fed first: the Ferns (quality 6) go before Dune
// (quality 2), and of the two Ferns level 2 goes before level 4. Pet 5 comes before pet 4, so the
// pets' own ids do not decide the order.
TEST_F(PetDevelopmentListsTest, FoodListsExpPetsFirstAndNeverThePetItself) {
    addPet(10001, 1, {{"level", 2}});
    addPet(10006, 2, {{"level", 4}});
    addPet(10006, 3, {{"level", 2}});
    addPet(10008, 4);
    addPet(10007, 5);
    addPet(10004, 6);
    EXPECT_EQ(ids(g_petManager->getUpGradeList(1)), (std::vector<int64_t>{5, 4, 3, 2, 6}));
}

TEST_F(PetDevelopmentListsTest, AwakeningMaterialIsAnyUntouchedPetOfTheKind) {
    auto target = addPet(10005, 1);  // untouched itself: it counts
    addPet(10005, 2);
    addPet(10005, 3, {{"exp", 5}});
    addPet(10005, 4, {{"formation", 1}});               // a team place does not keep it out
    // Culture pairs hold the kept value first and the rolled one second. A roll that was not kept
    // is enough to spoil a pet as material, while rebirth ignores it.
    addPet(10005, 5, {{"culture", {{"hp", {0, 3}}}}});  // a rolled value counts as culture
    addPet(10005, 6, {{"level", 30}});                    // the level is not looked at
    addPet(10005, 7, {{"ally", 2}, {"grade", 1}});        // advanced: touched
    g_petManager->updateTeamPets();
    // Pets 1, 2, 4 and 6 count; exp, culture and grade rule out 3, 5 and 7.
    EXPECT_EQ(g_petManager->getCanAwakePetNumByID(10005), 4);
    EXPECT_EQ(g_petManager->getCanAwakePetNumByID(10005, target->getID()), 3) << "one pet left out on request";
    target->setGrade(1);
    // Now pets 2, 4 and 6 are left, the same three as when the target was left out by id.
    EXPECT_EQ(g_petManager->getCanAwakePetNumByID(10005), 3) << "a touched pet being awakened does not count";
}

TEST_F(PetDevelopmentListsTest, AdvanceMaterialOfAnotherKindCountsButIsNotOffered) {
    auto aster = addPet(10001, 1, {{"formation", 1}, {"level", 3}});
    auto gale = addPet(10011, 2);  // another kind of Aster's quality
    g_petManager->updateTeamPets();
    // Gale alone makes this 1, since Aster is the only pet of its own kind and is on the team. The
    // count is therefore wider than the list checked next, which stays empty.
    EXPECT_EQ(g_petManager->getCanGradePetNumByID(10001), 1);
    EXPECT_TRUE(g_petManager->getGradeList(*aster).empty());
    EXPECT_FALSE(g_petManager->isPetCanAdvancedByPetData(*aster));  // no advance stones
    g_itemManager->addItemByID(40101, 2);
    EXPECT_TRUE(g_petManager->isPetCanAdvancedByPetData(*aster));
    EXPECT_TRUE(g_petManager->isPetCanUpgrade());

    struct Case {
        const char* what;
        Json change;
        bool can;
    };
    // Each case breaks one condition of an advance that would otherwise succeed. The key "gale" is
    // no pet field but a marker telling the loop to train the material pet instead.
    const std::vector<Case> cases = {
        {"below the needed level", {{"level", 2}}, false},
        {"the next step is not allowed", {{"grade", 1}}, false},
        {"the copy was trained", {{"gale", true}}, false},
    };
    for (const auto& c : cases) {
        auto pet = addPet(10001, 10, {{"level", 3}, {"wait_for_battle", 1}});  // placed: no material
        if (c.change.contains("gale"))
            gale->setExp(1);
        else
            pet->setData(c.change);
        EXPECT_EQ(g_petManager->isPetCanAdvancedByPetData(*pet), c.can) << c.what;
        // Resetting Gale also matters after the last case: the gold check below needs it as valid
        // material, or it would come out false for the wrong reason.
        gale->setExp(0);
        g_petManager->deletePet(10);
    }
    // Stones, level and material still suffice for Aster here, so the gold alone turns the answer.
    g_selfModel->getRoleVo()["gold"] = 999;
    EXPECT_FALSE(g_petManager->isPetCanAdvancedByPetData(*aster));
}

TEST_F(PetDevelopmentListsTest, ALevelUpNeedsRoomBelowTheRoleLevelAndTheGold) {
    struct Case {
        int64_t level;
        int64_t gold;
        bool can;
    };
    // Aster (quality 3) from level 3 costs needExp3 of level 4: 320 gold.
    for (const Case& c : std::vector<Case>{{3, 320, true}, {3, 319, false}, {5, 5000, false}, {6, 5000, false}}) {
        // A level 6 pet gets role level 9, so it is stopped by the end of the level table (6) and
        // not by the role level. The level 5 pet meets a role of level 5, which shows that equal
        // levels leave no room.
        g_selfModel->getRoleVo() = {{"level", c.level == 6 ? 9 : 5}, {"gold", c.gold}};
        auto pet = addPet(10001, 1, {{"level", c.level}});
        EXPECT_EQ(g_petManager->isPetCanGradeByPetData(*pet), c.can) << c.level << " " << c.gold;
        g_petManager->deletePet(1);
    }
}

TEST_F(PetDevelopmentListsTest, TheDecompositionRedPointTurnsOnAtTheFifthPet) {
    // The kinds alternate: odd ids become 10003 and even ids 10001. Pet 1 has grade 2 and still
    // has to count, or pet 5 below would only be the fourth.
    for (int64_t id = 1; id <= 4; ++id) addPet(10001 + (id % 2) * 2, id, {{"grade", id == 1 ? 2 : 0}});
    addPet(10004, 9);   // quality 2 does not count
    addPet(10005, 10, {{"formation", 1}});
    EXPECT_FALSE(g_petManager->isDecomposeRedPointAvaliable());
    EXPECT_FALSE(g_systemModelManager->isRedPoint(1100));
    addPet(10008, 5);  // exp pets count too
    EXPECT_TRUE(g_petManager->isDecomposeRedPointAvaliable());
    EXPECT_TRUE(g_systemModelManager->isRedPoint(1100));
}

// The call returns a pair: the pets to take, and how many of quality 2 were held back, so that an
// empty list can be told from having no pets.
TEST_F(PetDevelopmentListsTest, TheAutomaticDecompositionTakesUntouchedMiddleQualitiesOnly) {
    addPet(10004, 1);
    addPet(10004, 2);
    auto [none, left] = g_petManager->getAutoDecomposeAvaliablePetList();
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(left, 2);

    addPet(10005, 3);
    addPet(10003, 4);
    addPet(10001, 5, {{"grade", 1}});  // touched
    addPet(10001, 6);
    addPet(10008, 7);                  // an exp pet
    auto [list, best] = g_petManager->getAutoDecomposeAvaliablePetList();
    // The pets taken have qualities 5, 4 and 3. The grade of pet 5 and the exp kind of pet 7 keep
    // them out, and the second value still counts just the two Dunes.
    EXPECT_EQ(ids(list), (std::vector<int64_t>{3, 4, 6}));
    EXPECT_EQ(best, 2);
}

TEST_F(PetDevelopmentListsTest, ADecompositionPreviewListsExpPetsItemsAndCurrencies) {
    const Json items = {{"40202", 3}, {"40551", 1}, {"40001", 5}, {"40201", 2}};
    // Gold and spirit of 0 and an absent starCoin have the same effect: no entry. The ids under
    // "pets" produce none either.
    Json preview = {{"pets", {1, 2}}, {"expPet", {10008, 10007, 10007}}, {"item", items}, {"gold", 0}, {"spirit", 0}};
    // Equal exp pets are merged into one entry with a count, so 10007 given twice becomes a count
    // of 2. Exp pets come before items, each part in rising id order whatever the order of the
    // input.
    const Json withoutCurrencies = Json::array({{{"id", 10007}, {"count", 2}},
                                                {{"id", 10008}, {"count", 1}},
                                                {{"id", 40001}, {"count", 5}},
                                                {{"id", 40201}, {"count", 2}},
                                                {{"id", 40202}, {"count", 3}},
                                                {{"id", 40551}, {"count", 1}}});
    EXPECT_EQ(g_petManager->getDecomposePetReturnItems(preview), withoutCurrencies);

    preview["gold"] = 300;
    preview["starCoin"] = 5;
    preview["spirit"] = 7;
    Json all = withoutCurrencies;
    // Currencies follow the items in the fixed order gold, star, spirit.
    all.push_back({{"id", ITEM_GOLD}, {"count", 300}});
    all.push_back({{"id", ITEM_STAR}, {"count", 5}});
    all.push_back({{"id", ITEM_SPIRIT}, {"count", 7}});
    EXPECT_EQ(g_petManager->getDecomposePetReturnItems(preview), all);
}

TEST_F(PetDevelopmentListsTest, ARebirthPreviewPutsTheRebornKindFirst) {
    // The preview names the reborn pet by its own id only, so the pet has to be held for its kind,
    // 10003, to be found.
    addPet(10003, 21, {{"grade", 1}});
    Json preview = {{"petID", "21"},
                    {"petArr", {10005, 10003, 10003}},
                    {"itemArr", {{"40551", 1}, {"40101", 2}, {"40001", 4}, {"40201", 1}}},
                    {"gold", 500}};
    // The first count is the two copies in petArr plus the reborn pet itself, 2 + 1 = 3. The items
    // do not follow their ids here: 40201 comes before 40101.
    const Json expected = Json::array({{{"id", 10003}, {"count", 3}},
                                       {{"id", 10005}, {"count", 1}},
                                       {{"id", 40001}, {"count", 4}},
                                       {{"id", 40201}, {"count", 1}},
                                       {{"id", 40101}, {"count", 2}},
                                       {{"id", 40551}, {"count", 1}},
                                       {{"id", ITEM_GOLD}, {"count", 500}}});
    EXPECT_EQ(g_petManager->getRebornPetReturnItems(preview), expected);

    preview["petArr"] = {10005};
    preview["gold"] = 0;
    const Json first = g_petManager->getRebornPetReturnItems(preview)[0];
    EXPECT_EQ(first, (Json{{"id", 10003}}));  // no copy given back: no count
}

// Pet 5 leads as the advanced one. Pet 2 qualifies through its exp and pet 3 through its potential
// level, while pet 1's unkept roll and pet 4's level are not growth to give back.
TEST_F(PetDevelopmentListsTest, RebirthTakesFreePetsWithKeptGrowthOnly) {
    addPet(10001, 1, {{"culture", {{"atk", {0, 8}}}}});  // only a rolled value
    addPet(10001, 2, {{"culture", {{"atk", {0, 8}}}}, {"exp", 3}});
    addPet(10003, 3, {{"potential", {{"exp", 0}, {"level", 2}, {"time", 0}}}});
    addPet(10004, 4, {{"level", 20}});  // the level alone does not count
    addPet(10004, 5, {{"grade", 1}, {"culture", {{"hp", {5, 0}}}}});
    EXPECT_EQ(ids(g_petManager->getRebornAvaliablePetList()), (std::vector<int64_t>{5, 2, 3}));
}

TEST_F(PetDevelopmentListsTest, TheBagIsFullWhenTheNewPetsWouldNotFit) {
    struct Limit {
        int64_t level;
        int64_t limit;
    };
    // A level without a row takes the nearest lower row's limit.
    for (const Limit& l : std::vector<Limit>{{0, 0}, {1, 40}, {3, 45}, {5, 50}, {12, 60}}) {
        g_selfModel->getRoleVo()["level"] = l.level;
        EXPECT_EQ(g_petManager->getPetsMaxNum(), l.limit) << l.level;
    }
    g_selfModel->getRoleVo()["level"] = 5;
    for (int64_t id = 1; id <= 48; ++id) addPet(10006, id);
    // The limit at role level 5 is 50, and 48 + 3 = 51 exceeds it. The check itself opens the
    // confirmation, so asking has a visible effect when the answer is yes.
    EXPECT_TRUE(g_petManager->isPetBagFull(3));
    ASSERT_EQ(confirms.size(), 1u);
    EXPECT_EQ(confirms[0].title, "");
    EXPECT_EQ(confirms[0].arg("description"), g_clientDB->getTextByID(101059));
    EXPECT_EQ(confirms[0].buttons, (std::vector<std::string>{g_clientDB->getTextByID(101060),
                                                             g_clientDB->getTextByID(101061)}));
    addPet(10006, 49);
    // With 49 pets held one place is left, which is enough for a call without an argument, and no
    // second confirmation opens.
    EXPECT_FALSE(g_petManager->isPetBagFull());
    EXPECT_EQ(confirms.size(), 1u);

    // The first button goes to the pet sale, the second to the pet list.
    _singletons->create({&g_sceneManager, &g_viewInfo});
    std::vector<Json> views;
    g_sceneManager->registerScene("CityScene", [] { return platform::Scene::create("CityScene"); });
    g_sceneManager->setChangeViewHandler([&](const Json& event) { views.push_back(event); });
    g_sceneManager->changeScene("CityScene");
    // The step lets the change to CityScene run before the buttons ask for their views.
    harness().step();
    // Button numbers passed to the callback start at 1, while the buttons vector starts at 0.
    confirms[0].callback(1);
    confirms[0].callback(2);
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views[0]["view"], "SellHeroView");
    EXPECT_EQ(views[1]["view"], "GeniusView");
}

// The values returned are kinds, not the pets' own ids, so 10001 appears once for each of its two
// pets.
TEST_F(PetDevelopmentListsTest, PetIdsListNonExpKindsOnePerPetDescending) {
    addPet(10001, 1);
    addPet(10005, 2);
    addPet(10007, 3);
    addPet(10001, 4);
    EXPECT_EQ(g_petManager->getPetID(), (std::vector<int64_t>{10005, 10001, 10001}));
}

TEST_F(PetDevelopmentListsTest, SortedListsAreDeepCopiesInTheirOwnOrder) {
    addPet(10006, 1);
    addPet(10004, 2, {{"formation", 1}});
    addPet(10003, 3, {{"ally", 1}});
    addPet(10001, 4, {{"grade", 1}});
    addPet(10001, 5, {{"level", 4}});
    auto sorted = g_petManager->getSortUnFormationPetList();
    // The ally comes first, then grade 1, then level 4, then the plain pet. The full list further
    // down puts the team pet ahead of these.
    EXPECT_EQ(ids(sorted), (std::vector<int64_t>{3, 4, 5, 1}));
    // Changing a pet from this list must leave the roster alone: pet 3 is still at level 1
    // afterwards.
    sorted[0]->setLevel(40);
    EXPECT_EQ(g_petManager->getPetByID(3)->getLevel(), 1);
    EXPECT_EQ(ids(g_petManager->getSortPetList()), (std::vector<int64_t>{2, 3, 4, 5, 1}));
}

TEST_F(PetDevelopmentListsTest, ExpSplitsIntoItemsAndExpPetsWithoutDividingByNothing) {
    Json split = g_petManager->getPetExpReturnItems(2750);
    EXPECT_EQ(split["item"]["id"], 40001);
    EXPECT_EQ(split["item"]["count"], 27);
    EXPECT_TRUE(split["pets"].empty());

    // An item and an exp pet of no value take nothing; the rest goes on to the others.
    useTempFolder();
    // Ids and values are matched by their place between the semicolons: 10007 is worth 500 and
    // 10008 nothing.
    writeTable("Control.json", Json::array({{{"id", 1}, {"name", "pet_exp_item_id"}, {"value", "40001"}},
                                            {{"id", 2}, {"name", "pet_exp_item_value"}, {"value", "0"}},
                                            {{"id", 3}, {"name", "pet_exp_pet_id"}, {"value", "10007;10008"}},
                                            {{"id", 4}, {"name", "pet_exp_pet_value"}, {"value", "500;0"}}}));
    g_clientDB->loadTable("control", "Control.json", std::nullopt);
    split = g_petManager->getPetExpReturnItems(2750);
    EXPECT_EQ(split["item"]["count"], 0);
    // 2750 / 500 gives 5 whole pets, and the remaining 250 is dropped. A worthless exp pet gets no
    // entry, whereas the item stays with a count of 0. The pet entries use the key "ID", the item
    // "id".
    EXPECT_EQ(split["pets"], (Json::array({{{"ID", 10007}, {"count", 5}}})));
}

TEST_F(PetDevelopmentListsTest, OnlyTheTablesLoadedAnswerLevelLookups) {
    EXPECT_EQ(g_petManager->getMaxPetLevel(), 6);
    EXPECT_EQ(g_petManager->getMaxUpgradeLevel(), 2);
    EXPECT_EQ(g_petManager->getAllyEnable(), (std::vector<std::string>{"5", "10"}));
    EXPECT_EQ(g_petManager->getStandbyEnable(), (std::vector<std::string>{"5", "15"}));
    ASSERT_NE(g_petManager->getPotentialDataByLevel(2), nullptr);
    // A level without a row gives null here; there is no fall back to a lower row as with the bag
    // limit, so callers must check the pointer.
    EXPECT_EQ(g_petManager->getPotentialDataByLevel(4), nullptr);
    EXPECT_FALSE(g_petManager->getRoleGrowConfigByLevel(1));
}

}  // namespace
