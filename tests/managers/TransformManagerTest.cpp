// What the transform screens are offered: the source list by role level and its order,
// the kinds a source may become by camp, and the cost of a transform, over the shipped
// sample tables.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "config/ConfigFixture.h"
#include "managers/TransformManager.h"
#include "support/RosterPet.h"

namespace {

using Json = platform::Json;

class TransformManagerTest : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        makeStore().loadAll();
        makeManagers();
        _singletons->create({&g_transformManager});
    }

    static void setLevel(int64_t level) { g_selfModel->getRoleVo() = {{"level", level}}; }

    static std::vector<int64_t> ids(const TransformManager::PetList& pets) {
        std::vector<int64_t> out;
        for (const auto& pet : pets) out.push_back(pet->getID());
        return out;
    }
    static std::vector<int64_t> kinds(const std::vector<Json>& rows) {
        std::vector<int64_t> out;
        for (const auto& row : rows) out.push_back(row.value("ID", int64_t{0}));
        return out;
    }
};

TEST_F(TransformManagerTest, ReadsItsEightControlRows) {
    EXPECT_EQ(g_transformManager->mirror_level_2, 42);
    EXPECT_EQ(g_transformManager->mirror_level_1, 50);
    EXPECT_EQ(g_transformManager->mirror_camp_level_2, 45);
    EXPECT_EQ(g_transformManager->mirror_camp_level_1, 55);
    EXPECT_EQ(g_transformManager->mirror_cost_num_2, "100;5000");
    EXPECT_EQ(g_transformManager->mirror_cost_num_1, "200;10000;5");
    EXPECT_EQ(g_transformManager->mirror_cost_id_2, "43501;47501");
    EXPECT_EQ(g_transformManager->mirror_cost_id_1, "43501;47501;45071");
}

// Free pets of quality 2 from level 42, quality 1 too (and first) from level 50; placed,
// exp, quality-0 and worse pets never.
TEST_F(TransformManagerTest, SourceListFollowsTheRoleLevelBands) {
    addPet(10005, 1, {{"level", 10}});            // quality 2, free
    addPet(10010, 2, {{"level", 10}});            // quality 1, free
    addPet(10011, 3, {{"formation", 1}});         // quality 2 in the team
    addPet(10006, 4, {{"ally", 1}});              // quality 2, ally
    addPet(19010, 5, {{"wait_for_battle", 1}});   // quality 2 on standby
    addPet(10007, 6);                             // exp pet
    addPet(10009, 7);                             // quality 0
    addPet(10001, 8);                             // quality 3
    g_petManager->updateTeamPets();

    struct Case {
        int64_t level;
        std::vector<int64_t> listed;
    };
    for (const Case& c : std::vector<Case>{{1, {}}, {41, {}}, {42, {1}}, {49, {1}}, {50, {2, 1}}, {60, {2, 1}}}) {
        setLevel(c.level);
        EXPECT_EQ(ids(g_transformManager->getSourcePetList()), c.listed) << "role level " << c.level;
    }

    // Leaving the team makes a pet a source again.
    g_petManager->getPetByID(3)->setTeamPos(0);
    g_petManager->updateTeamPets();
    setLevel(42);
    EXPECT_EQ(ids(g_transformManager->getSourcePetList()), (std::vector<int64_t>{1, 3}));
}

TEST_F(TransformManagerTest, SourceListSortsBySixKeys) {
    setLevel(60);
    // Inserted out of order; each pet beats the next by one key, the earliest key first.
    addPet(10005, 7, {{"level", 60}, {"grade", 2}, {"potential", {{"level", 3}}}, {"awake", {{"level", 1}}}});
    addPet(10005, 3, {{"level", 50}});
    addPet(10011, 6, {{"level", 60}, {"grade", 2}, {"potential", {{"level", 3}}}, {"awake", {{"level", 1}}}});
    addPet(10005, 4, {{"level", 60}, {"grade", 2}});
    addPet(10005, 2, {{"level", 60}});
    addPet(10010, 1, {{"level", 1}});
    addPet(10005, 5, {{"level", 60}, {"grade", 2}, {"potential", {{"level", 3}}}});
    EXPECT_EQ(ids(g_transformManager->getSourcePetList()), (std::vector<int64_t>{1, 7, 6, 5, 4, 2, 3}));
}

TEST_F(TransformManagerTest, TargetListsHoldOtherKindsOfTheQualityByCamp) {
    struct Case {
        int64_t source;
        std::vector<int64_t> camp1, camp2, camp3;
    };
    const std::vector<Case> cases = {
        // quality 2: 10005 and 19010 (camp 2), 10006 (camp 3), 10011 (camp 1); 10009 is
        // quality 0 and the exp pets never count.
        {10005, {10011}, {19010}, {10006}},
        {10011, {}, {10005, 19010}, {10006}},
        // quality 1: 18006 (camp 1), 10010 (camp 2); no camp 3 kind gives an empty list.
        {10010, {18006}, {}, {}},
        {18006, {}, {10010}, {}},
    };
    for (const Case& c : cases) {
        auto source = g_petManager->createPetByTypeID(c.source);
        const auto lists = g_transformManager->getTargetPetList(*source);
        EXPECT_EQ(kinds(lists[0]), c.camp1) << c.source;
        EXPECT_EQ(kinds(lists[1]), c.camp2) << c.source;
        EXPECT_EQ(kinds(lists[2]), c.camp3) << c.source;
    }
}

TEST_F(TransformManagerTest, CostIsTheConfiguredAmountsTimesTheSourceAndThePetsItConsumed) {
    struct Case {
        int64_t kind;
        int fed;
        int64_t awake;
        std::string value;
        std::optional<std::vector<int64_t>> cost;
    };
    const std::vector<Case> cases = {
        {10011, 0, 0, "100;5000", std::vector<int64_t>{100, 5000}},
        // two fed pets, awakening rows 1 to 3 asking 1, 0 and 2 pets: 1 + 2 + 3 = 6
        {10011, 2, 3, "100;5000", std::vector<int64_t>{600, 30000}},
        {10011, 0, 2, "100;5000;3", std::vector<int64_t>{200, 10000, 6}},
        // awakening level 3 of a kind with rows for levels 1 and 2 only (0 and 1 pets)
        {10005, 1, 3, "100;5000", std::vector<int64_t>{300, 15000}},
        {10010, 0, 0, "200;10000;5", std::vector<int64_t>{200, 10000, 5}},
        // a value that is not two numbers at least makes that quality unavailable
        {10011, 0, 0, "100", std::nullopt},
        {10011, 0, 0, "", std::nullopt},
        {10011, 0, 0, "100;many", std::nullopt},
        {10011, 0, 0, "100;;5", std::nullopt},
        {10010, 0, 0, "200;", std::nullopt},
    };
    for (const Case& c : cases) {
        auto pet = g_petManager->createPetByTypeID(c.kind);
        Json fed = Json::array();
        for (int i = 0; i < c.fed; ++i) fed.push_back(Json{{"id", 10005}});
        pet->setData({{"level", 40}, {"awake", {{"level", c.awake}}}, {"feeds", {{"pet", fed}}}});
        (pet->getQuality() == 1 ? g_transformManager->mirror_cost_num_1 : g_transformManager->mirror_cost_num_2) =
            c.value;
        EXPECT_EQ(g_transformManager->getTransformCost(*pet), c.cost)
            << c.kind << " fed " << c.fed << " awake " << c.awake << " value \"" << c.value << "\"";
    }
}

}  // namespace
