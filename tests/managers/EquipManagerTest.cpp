// The equipment manager over the shipped tables: filling from a login map, the list orders
// of the picker, sale, decompose and reborn lists, master levels, the wear checks of the
// team screen, the bag with its dialog, fragments and their events, and the red-point
// questions of systems 300, 500 and 1100.
#include <gtest/gtest.h>

#include "config/ConfigFixture.h"
#include "config/GlobalConstants.h"
#include "data/Equip.h"
#include "data/EquipFragment.h"
#include "data/Pet.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "managers/ViewInfo.h"
#include "platform/core/Registration.h"
#include "platform/scene/Scene.h"
#include "serviceModel/EventNames.h"

namespace {

using platform::Json;

// Shipped rows: 30001-30003 (types 1-3, quality 4, set 1), 30004 (type 4, quality 4),
// 30011-30014 (types 1-4, quality 2, set 2), 30021 (type 1, quality 3), 30031 (type 1,
// quality 1), 30032 (type 2, quality 5), 30033 (type 3, quality 6), 30034 (type 4, quality 5).
class EquipManagerTest : public ConfigFixture {
protected:
    // The tables are loaded before the managers are made. The role gets plenty of gold, so gold
    // limits a test only where the test lowers it.
    void SetUp() override {
        ConfigFixture::SetUp();
        makeStore().loadAll();
        makeManagers();
        _singletons->create({&g_tipManager});
        g_selfModel->getRoleVo() = {{"level", 30}, {"gold", 100000}};
        // Confirm dialogs are recorded instead of shown, so a test can check their texts and press
        // their buttons through the stored callback. The empty node stands for the opened dialog.
        TipManager::setOpener("TipConfirm", [this](const TipManager::TipArgs& args) {
            confirms.push_back(args);
            return platform::Node::create();
        });
        // The returned registrations must be kept, because they hold the subscriptions that fill
        // the two event lists.
        listening.push_back(g_gameContext->addEvt(CITY_MSG::RED_POINT, [this](Json& e) { redPoints.push_back(e["sysID"]); }));
        listening.push_back(g_gameContext->addEvt(MODIFY_MSG::FRAGMENT, [this](Json& e) { fragmentEvents.push_back(e); }));
    }
    // The handlers and the opener capture this fixture, and the opener is set through a static
    // call, so both are released here, before the base class tears down the rest.
    void TearDown() override {
        listening.clear();
        TipManager::setOpener("TipConfirm", nullptr);
        ConfigFixture::TearDown();
    }

    // The piece gets its server id and data before it enters the bag, so the manager never sees a
    // half-filled one. An owner of 0 means unworn, otherwise it is the id of the pet wearing it.
    std::shared_ptr<Equip> add(int64_t id, int64_t config, int64_t enhance = 1, int64_t refine = 0, int64_t owner = 0) {
        auto piece = g_equipManager->createEquipByID(config);
        piece->setData(id, {{"enhance", enhance}, {"refine", refine}, {"owner", owner}});
        g_equipManager->addEquip(piece);
        return piece;
    }
    static std::vector<int64_t> ids(const std::vector<std::shared_ptr<Equip>>& list) {
        std::vector<int64_t> out;
        for (const auto& piece : list) out.push_back(piece->getID());
        return out;
    }
    // The formation values put the pet in the team, which the wear checks require. They are set
    // before the pet is added, and updateInfo runs last so that it sees the finished pet.
    std::shared_ptr<Pet> teamPet(int64_t id) {
        auto pet = g_petManager->createPetByTypeID(10001);
        pet->setID(id);
        pet->setData({{"level", 10}, {"formation", 1}, {"formation_p", 3}});
        g_petManager->addPet(pet);
        g_petManager->updateInfo();
        return pet;
    }
    // The id is compared as Json because events carry either a number, such as 500, or a text,
    // such as "equipList".
    size_t redPointsOf(const Json& id) const { return std::count(redPoints.begin(), redPoints.end(), id); }

    std::vector<TipManager::TipArgs> confirms;
    std::vector<Json> redPoints;
    std::vector<Json> fragmentEvents;
    std::vector<platform::Registration> listening;
};

TEST_F(EquipManagerTest, ALoginMapFillsTheBagSkippingPiecesWithoutARow) {
    add(1, 30001);
    // Drops the events raised while adding piece 1, so the count below covers the refill alone.
    redPoints.clear();
    // The keys are server ids. The map replaces the bag, so piece 1 is gone afterwards.
    g_equipManager->setEquipDB({{"201", {{"id", 30001}, {"enhance", 5}, {"owner", "101"}}},
                                {"202", {{"id", "30012"}}},
                                {"203", {{"id", 39999}}}});
    EXPECT_EQ(ids(g_equipManager->getEquipList()), (std::vector<int64_t>{201, 202})) << "39999 has no row";
    EXPECT_EQ(g_equipManager->getEquipBySvrID(201)->getOwner(), 101) << "an owner given as text";
    EXPECT_EQ(g_equipManager->getEquipBySvrID(202)->getConfigID(), 30012) << "a config id given as text";
    EXPECT_EQ(redPointsOf(500), 1u) << "one red point for the whole refill";

    // A null value differs from an empty object, which later tests pass to empty the bag.
    g_equipManager->setEquipDB(Json());
    EXPECT_EQ(g_equipManager->getEquipNum(), 2) << "nothing given changes nothing";
}

TEST_F(EquipManagerTest, ListsComeInTheirOwnOrders) {
    // The pieces are chosen so that ties reach the later sort keys: 1 and 8 share quality, enhance
    // and refine, while 1 and 2 share the config id. A larger quality number means a worse piece.
    // Piece 6 is worn and must stay out of the sale, decompose and reborn lists.
    add(1, 30001, 3, 1);       // q4
    add(2, 30001, 5, 0);       // q4
    add(3, 30011, 1, 0);       // q2
    add(4, 30032, 1, 0);       // q5
    add(5, 30031, 1, 0);       // q1
    add(6, 30021, 2, 0, 101);  // q3, worn
    add(7, 30033, 1, 2);       // q6
    add(8, 30004, 3, 1);       // q4, config after 30001

    // Sale: worse quality first, then sell price, enhance, refine, config id.
    EXPECT_EQ(ids(g_equipManager->getSellEquipList()), (std::vector<int64_t>{7, 4, 1, 8, 2, 3, 5}));
    // Decompose: worse quality first, config id, refine desc, enhance desc.
    EXPECT_EQ(ids(g_equipManager->getDecomposeAvaliableEquipList()), (std::vector<int64_t>{7, 4, 1, 2, 8, 3, 5}));
    // Piece 7 has quality 6 and is left out as well. The second value counts pieces 3 and 5, which
    // are good enough to be kept out of the automatic choice.
    auto [automatic, precious] = g_equipManager->getAutoDecomposeAvaliableEquipList();
    EXPECT_EQ(ids(automatic), (std::vector<int64_t>{4, 1, 2, 8})) << "quality 3 to 5, never worn";
    EXPECT_EQ(precious, 2) << "the unworn pieces of quality 1 and 2";
    // Reborn: quality 4 or better, worse first, enhance desc, refine desc, config id.
    EXPECT_EQ(ids(g_equipManager->getRebornAvaliabelEquipList()), (std::vector<int64_t>{2, 1, 8, 3, 5}));
    EXPECT_EQ(ids(g_equipManager->getEquipList()), (std::vector<int64_t>{1, 2, 3, 4, 5, 6, 7, 8}))
        << "the bag's own list keeps its order";

    // The first-match lookups follow the list's current order, which a screen may sort.
    EXPECT_EQ(g_equipManager->getEquipByEquipType(1)->getID(), 1);
    EXPECT_EQ(g_equipManager->getEquipByID(30001)->getID(), 1);
    // This must be a reference, since reversing a copy would leave the manager's order as it was.
    auto& bag = g_equipManager->getEquipList();
    std::reverse(bag.begin(), bag.end());
    // From the back, piece 6 is the first of type 1, but it is worn and is passed over, so the
    // answer is 5.
    EXPECT_EQ(g_equipManager->getEquipByEquipType(1)->getID(), 5);
    EXPECT_EQ(g_equipManager->getEquipByID(30001)->getID(), 2);
    std::reverse(bag.begin(), bag.end());
    EXPECT_EQ(g_equipManager->getEquipCountByCfgID(30001), 2);

    // The picker: unworn before worn, worse quality, lower enhance, lower refine.
    auto current = g_equipManager->getEquipBySvrID(2);
    // The current piece 2 is left out. Piece 6 comes last although its quality 3 is worse than
    // that of 3 and 5, because being worn outweighs quality.
    EXPECT_EQ(ids(g_equipManager->getSelectEquipListByType(1, current, nullptr)), (std::vector<int64_t>{1, 3, 5, 6}));
}

TEST_F(EquipManagerTest, MasterLevelsNeedFourPiecesAndTheLowestLevel) {
    struct Case {
        std::vector<std::pair<int64_t, int64_t>> levels;  // enhance, refine per worn piece
        int64_t enhanceMaster, refineMaster;
    };
    // The weakest of the four pieces decides. In the fourth case the lowest enhance is 35, which
    // reaches the row for 30 and gives level 3, and the lowest refine of 7 also gives 3. The
    // higher levels of the other pieces add nothing.
    const std::vector<Case> cases = {
        {{{60, 10}, {60, 10}, {60, 10}}, 0, 0},                 // three pieces: no master
        {{{9, 1}, {40, 9}, {40, 9}, {40, 9}}, 0, 0},           // below every row
        {{{10, 2}, {25, 4}, {40, 9}, {60, 10}}, 1, 1},         // a row's level counts
        {{{35, 7}, {40, 9}, {45, 9}, {60, 10}}, 3, 3},
        {{{60, 12}, {60, 12}, {60, 12}, {60, 12}}, 5, 5},     // past the last row
    };
    const int64_t configs[] = {30011, 30012, 30013, 30014};
    for (size_t n = 0; n < cases.size(); ++n) {
        // Empties the bag, so that pieces from the case before do not count towards the four.
        g_equipManager->setEquipDB(Json::object());
        for (size_t k = 0; k < cases[n].levels.size(); ++k)
            add(static_cast<int64_t>(k + 1), configs[k], cases[n].levels[k].first, cases[n].levels[k].second, 101);
        auto worn = g_equipManager->getEquipByPetID(101);
        // The second argument picks the table: 1 for enhance levels, 2 for refine levels.
        EXPECT_EQ(g_equipManager->getEquipMasterLevelByEquipList(worn, 1), cases[n].enhanceMaster) << n;
        EXPECT_EQ(g_equipManager->getEquipMasterLevelByEquipList(worn, 2), cases[n].refineMaster) << n;
    }
    EXPECT_EQ(g_equipManager->getEquipMasterLevelByEquipList({}, 1), 0);
    ASSERT_NE(g_equipManager->getEquipUpgradeMasterDataByLevel(3), nullptr);
    EXPECT_EQ((*g_equipManager->getEquipUpgradeMasterDataByLevel(3))["equipLevel"], 30);
    // A level without a row gives null, so callers have to check before reading it.
    EXPECT_EQ(g_equipManager->getEquipRefineMasterDataByLevel(9), nullptr);
}

TEST_F(EquipManagerTest, WearChecksCountAnEmptySlotAsQualityTenAndStopAtTheCap) {
    teamPet(101);
    struct Case {
        const char* what;
        std::vector<std::tuple<int64_t, int64_t, int64_t>> pieces;  // config, enhance, owner
        int64_t gold;
        bool canWear;
    };
    // A slot passes if its worn piece can be enhanced or a free piece has a smaller quality
    // number. Against the worn 30011 of quality 2, the free 30021 of quality 3 does not help but
    // 30031 of quality 1 does. An empty slot counts as 10, so any free piece beats it.
    const std::vector<Case> cases = {
        {"nothing at all", {}, 100000, false},
        {"an empty slot and any free piece", {{30021, 1, 0}}, 0, true},
        {"the worn piece can take a step", {{30011, 5, 101}}, 100000, true},
        {"no gold for the step, nothing better", {{30011, 5, 101}, {30021, 1, 0}}, 0, false},
        {"no gold, but a better free piece", {{30011, 5, 101}, {30031, 1, 0}}, 0, true},
        {"a worn piece at the cap", {{30011, 30, 101}}, 100000, false},
    };
    for (const Case& c : cases) {
        g_equipManager->setEquipDB(Json::object());
        int64_t id = 0;
        for (auto [config, enhance, owner] : c.pieces) add(++id, config, enhance, 0, owner);
        g_selfModel->getRoleVo()["gold"] = c.gold;
        // The slot, the whole team and the single pet must agree. They can, because all pieces
        // here are of type 1 and 101 is the only team pet, so no other slot or pet can change the
        // answer.
        EXPECT_EQ(g_equipManager->isTypeEquipCanWear(101, 1), c.canWear) << c.what;
        EXPECT_EQ(g_equipManager->isEquipCanWear(), c.canWear) << c.what;
        EXPECT_EQ(g_equipManager->isEquipCanWear(101), c.canWear) << c.what;
        EXPECT_FALSE(g_equipManager->isEquipCanWear(999)) << "not a team pet: " << c.what;
    }
    // The information tip's two hints.
    g_equipManager->setEquipDB(Json::object());
    // The last case above left the gold at 100000, so only the enhance cap can refuse the upgrade
    // here.
    auto worn = add(1, 30021, 30, 0, 101);
    EXPECT_FALSE(g_equipManager->isTypeEquipCanUpgradeByData(*worn)) << "at the cap, even with gold";
    worn->setEnhance(29);
    EXPECT_TRUE(g_equipManager->isTypeEquipCanUpgradeByData(*worn));
    EXPECT_FALSE(g_equipManager->isTypeEquipCanReplaceByData(*worn));
    // A free piece of quality 1 beats the worn quality 3, which turns the replace hint on.
    add(2, 30031);
    EXPECT_TRUE(g_equipManager->isTypeEquipCanReplaceByData(*worn));
    EXPECT_TRUE(g_systemModelManager->isRedPoint(500)) << "the team's red point asks the manager";
}

TEST_F(EquipManagerTest, TheBagIsFullAtItsLimitAndItsDialogOpensSaleOrDecompose) {
    g_selfModel->getRoleVo()["level"] = 70;  // beyond the last exp row: the nearest lower one
    EXPECT_EQ(g_equipManager->getEquipMaxNum(), 200);
    g_selfModel->getRoleVo()["level"] = 25;
    EXPECT_EQ(g_equipManager->getEquipMaxNum(), 150);
    // With a limit of 150, one more piece still fits beside 149, but two would make 151. The
    // argument is the number of pieces to make room for, one by default.
    for (int64_t id = 1; id <= 149; ++id) add(id, 30001);
    EXPECT_FALSE(g_equipManager->isEquipBagFull());
    EXPECT_TRUE(g_equipManager->isEquipBagFull(2));
    add(150, 30001);
    EXPECT_TRUE(g_equipManager->isEquipBagFull());
    // Each answer of "full" opened a dialog: the one for two pieces and the one at 150. The answer
    // that there was room opened none.
    ASSERT_EQ(confirms.size(), 2u);
    EXPECT_EQ(confirms[0].title, "");
    EXPECT_EQ(confirms[0].arg("description"), g_clientDB->getTextByID(102110));
    EXPECT_EQ(confirms[0].buttons,
              (std::vector<std::string>{g_clientDB->getTextByID(102111), g_clientDB->getTextByID(102112)}));

    // Only the dialog's buttons need the scene and view managers, so they are created here. The
    // view for system 1100 must be registered and a scene entered before the buttons are pressed.
    _singletons->create({&g_sceneManager, &g_viewInfo});
    g_viewInfo->setViewInfo("recycle", "RecycleView", {{"id", 1100}});
    std::vector<Json> views;
    g_sceneManager->registerScene("CityScene", [] { return platform::Scene::create("CityScene"); });
    // View changes are caught here instead of being carried out, so the test can read which view
    // was asked for and with what data.
    g_sceneManager->setChangeViewHandler([&](const Json& event) { views.push_back(event); });
    g_sceneManager->changeScene("CityScene");
    harness().step();
    // Buttons are numbered from 1, in the order of their texts.
    confirms[0].callback(1);
    confirms[0].callback(2);
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views[0]["view"], "SellEquipView");
    EXPECT_EQ(views[1]["view"], "RecycleView");
    EXPECT_EQ(views[1]["data"]["selViewIndex"], 2) << "the decompose tab";
}

TEST_F(EquipManagerTest, FragmentsCountTheirEventsAndSortComposableFirst) {
    // Fragment ids are the equipment id + 20000.
    g_equipManager->setFragmentDB({{"50001", 12}, {"50011", 3}, {"50032", 5}, {"50021", "4"}});
    EXPECT_TRUE(g_equipManager->isEnoughFragment()) << "12 of 10";
    std::vector<int64_t> order;
    for (const auto& f : g_equipManager->getFragmentList()) order.push_back(f->getID());
    // Composable (50001 of quality 4, 50032 of quality 5) first, better quality first; then
    // 50011 (quality 2), 50021 (quality 3).
    EXPECT_EQ(order, (std::vector<int64_t>{50001, 50032, 50011, 50021}));
    redPoints.clear();

    struct Case {
        int64_t fragment, delta;
        bool returned;
        std::optional<int64_t> countAfter;  // nothing: not held
        bool event;
    };
    // The cases build on each other: 50011 starts at 3, goes to 5 and then to 0. 50012 is not
    // held, so the loss leaves it absent and the gain then starts it at 4.
    const std::vector<Case> cases = {
        {50011, 2, true, 5, true},
        {50011, -5, true, std::nullopt, true},  // exactly 0 leaves the list, still announced
        {50012, -3, false, std::nullopt, false},  // a loss of what is not held: nothing
        {50012, 4, true, 4, false},               // a new fragment: no event
    };
    for (const Case& c : cases) {
        fragmentEvents.clear();
        const size_t before = redPoints.size();
        // The result is null only when there was nothing to change. Using up the last fragments
        // still returns the fragment, though it has left the list.
        auto result = g_equipManager->updateFragment(c.fragment, c.delta);
        EXPECT_EQ(result != nullptr, c.returned) << c.fragment << " " << c.delta;
        const auto& list = g_equipManager->getFragmentList();
        auto held = std::find_if(list.begin(), list.end(), [&](const auto& f) { return f->getID() == c.fragment; });
        EXPECT_EQ(held == list.end() ? std::nullopt : std::optional<int64_t>((*held)->getCount()), c.countAfter)
            << c.fragment << " " << c.delta;
        ASSERT_EQ(fragmentEvents.size(), c.event ? 1u : 0u) << c.fragment << " " << c.delta;
        if (c.event) {
            // The event carries the id of the equipment and not of the fragment: for 50011 it is
            // 30011.
            EXPECT_EQ(fragmentEvents[0]["fragmentID"], c.fragment - 20000);
            EXPECT_EQ(fragmentEvents[0]["addcount"], c.delta);
        }
        EXPECT_EQ(redPoints.size(), before + 1) << "red point \"equipList\" every time";
    }
    // An id that is not held gives a fragment with count 0 instead of null, so the count can be
    // read without a check.
    EXPECT_EQ(g_equipManager->getEquipFragmentByID(50099)->getCount(), 0);
    EXPECT_TRUE(g_systemModelManager->isRedPoint(300));
    // The new map replaces all fragments, so the composable 50032 is gone too, and 9 of the 10
    // needed for 50001 is not enough.
    g_equipManager->setFragmentDB({{"50001", 9}});
    EXPECT_FALSE(g_systemModelManager->isRedPoint(300));
}

TEST_F(EquipManagerTest, DecomposeRedPointAndReturnItems) {
    // The red point needs five unworn pieces. These four and the worn one are not enough, and
    // piece 6 is the fifth that counts.
    for (int64_t id = 1; id <= 4; ++id) add(id, 30001);
    add(5, 30032, 1, 0, 101);  // worn: does not count
    EXPECT_FALSE(g_equipManager->isDecomposeRedPointAvaliable());
    add(6, 30034);
    EXPECT_TRUE(g_equipManager->isDecomposeRedPointAvaliable());
    EXPECT_TRUE(g_systemModelManager->isRedPoint(1100));

    // Items by quality then id, then gold and titan.
    const Json items = {{"45061", 2}, {"45002", 1}, {"45001", "3"}};
    EXPECT_EQ(EquipManager::getDecomposeReturnItems({{"item", items}, {"gold", 100}, {"titan", 5}}),
              (Json{{{"id", 45002}, {"count", 1}}, {{"id", 45001}, {"count", 3}}, {{"id", 45061}, {"count", 2}},
                    {{"id", ITEM_GOLD}, {"count", 100}}, {{"id", ITEM_TITAN}, {"count", 5}}}));
    // Amounts of zero add no entry, and the next check shows that the item map itself may be
    // absent.
    EXPECT_EQ(EquipManager::getDecomposeReturnItems({{"item", {{"45001", 1}}}, {"gold", 0}, {"titan", 0}}),
              (Json{{{"id", 45001}, {"count", 1}}}));
    EXPECT_EQ(EquipManager::getDecomposeReturnItems({{"gold", 7}}), (Json{{{"id", ITEM_GOLD}, {"count", 7}}}));
    EXPECT_EQ(EquipManager::getEquipTypeName(5), "");
    EXPECT_EQ(g_equipManager->reborn_equip_diamond_expend, 20);
}

}  // namespace
