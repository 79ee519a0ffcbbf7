// The relic manager over the shipped tables: filling from a login map, the feeding, sale,
// reborn and robbing lists, master levels of two relics, the wear checks, the bag with its
// dialog, fragments, the refresh rule on the device clock, the robbing opponents of a
// "RobHolyOppo" reply, the robbing data and the return items.
#include <gtest/gtest.h>

#include "config/ConfigFixture.h"
#include "config/GlobalConstants.h"
#include "data/Holy.h"
#include "data/HolyFragment.h"
#include "data/Pet.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "managers/ViewInfo.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/scene/Scene.h"

namespace {

using platform::Json;

// Shipped rows: 60001 (type 1, quality 3), 60002 (type 2, quality 3), 60011 (type 1,
// quality 1), 60012 (type 2, quality 1), 60021 (type 1, quality 2), 60031 (type 0, quality
// 5, an exp relic), 60032 (type 2, quality 4). Robbing offers 60001, 60002 and 60021 (no
// first fragment needed), sorted by holyRobSort.
class HolyManagerTest : public ConfigFixture {
protected:
    // The store and managers come before the role data, which sets level 30; the bag test's limit
    // depends on that level. The confirm dialog's opener is replaced by one that records its
    // arguments and returns an empty node, so tests can count dialogs and press their buttons.
    void SetUp() override {
        ConfigFixture::SetUp();
        makeStore().loadAll();
        makeManagers();
        _singletons->create({&g_tipManager});
        g_selfModel->getRoleVo() = {{"level", 30}, {"gold", 100000}};
        TipManager::setOpener("TipConfirm", [this](const TipManager::TipArgs& args) {
            confirms.push_back(args);
            return platform::Node::create();
        });
    }
    // The opener captures the fixture and is registered statically, so it must be removed before
    // the fixture is gone.
    void TearDown() override {
        TipManager::setOpener("TipConfirm", nullptr);
        ConfigFixture::TearDown();
    }
    // Adds a relic as the server would describe it; by default it is ungrown and unworn, with
    // owner 0. The config id must have a row, since the created relic is used without a null
    // check.
    std::shared_ptr<Holy> add(int64_t id, int64_t config, int64_t enhance = 1, int64_t refine = 0, int64_t owner = 0) {
        auto relic = g_holyManager->createHolyByID(config);
        relic->setData(id, {{"enhance", enhance}, {"refine", refine}, {"owner", owner}});
        g_holyManager->addHoly(relic);
        return relic;
    }
    static std::vector<int64_t> ids(const std::vector<std::shared_ptr<Holy>>& list) {
        std::vector<int64_t> out;
        for (const auto& relic : list) out.push_back(relic->getID());
        return out;
    }
    // Reads "ID" from config rows, whereas ids() above takes the server ids of held relics.
    static std::vector<int64_t> rowIDs(const std::vector<Json>& rows) {
        std::vector<int64_t> out;
        for (const auto& row : rows) out.push_back(row["ID"].get<int64_t>());
        return out;
    }
    // Holds copies, so a dialog's callback can be run long after the check that opened it.
    std::vector<TipManager::TipArgs> confirms;
};

TEST_F(HolyManagerTest, ALoginMapFillsTheRelicsSkippingRelicsWithoutARow) {
    // One record gives its config id as text and another names a config without a row. That one is
    // skipped and does not stop the rest from loading.
    g_holyManager->setHolyDB({{"301", {{"id", 60001}, {"enhance", 3}, {"owner", 101}}},
                              {"302", {{"id", "60011"}}},
                              {"303", {{"id", 69999}}}});
    EXPECT_EQ(ids(g_holyManager->getHolyList()), (std::vector<int64_t>{301, 302}));
    EXPECT_EQ(g_holyManager->getHoly(Json("301"))->getEnhance(), 3) << "a server id given as text";
    EXPECT_EQ(g_holyManager->getHoly(302)->getEnhance(), 1) << "a missing enhance is 1";
    EXPECT_EQ(g_holyManager->getHoly(303), nullptr);
}

// A higher quality number is a worse relic. The seven relics differ in type, quality, growth and
// owner so that each list has something to leave out and a tie to settle.
TEST_F(HolyManagerTest, ListsComeInTheirOwnOrders) {
    add(1, 60001, 2, 0);       // t1 q3
    add(2, 60031, 1, 0);       // t0 q5
    add(3, 60032, 1, 0);       // t2 q4
    add(4, 60011, 1, 0);       // t1 q1
    add(5, 60021, 1, 1);       // t1 q2, refined
    add(6, 60002, 1, 0, 101);  // worn
    add(7, 60001, 1, 0);       // t1 q3, lower enhance than 1

    // The qualities come out as 5, 4, 3, 1, the worst first. Relic 7 is the one being enhanced, 6
    // is worn and 5 is refined.
    EXPECT_EQ(ids(g_holyManager->getExpHolyList(7)), (std::vector<int64_t>{2, 3, 1, 4}))
        << "never the relic being enhanced, a worn or a refined one";
    EXPECT_EQ(ids(g_holyManager->getLowQualityExpHolyList(0)), (std::vector<int64_t>{2, 3}))
        << "type 0, or worse than purple";
    // The worst quality comes first, and the tie between 7 and 1, both 60001, goes to the lower
    // enhance. Only the worn relic 6 is left out; the refined 5 may be sold.
    EXPECT_EQ(ids(g_holyManager->getSellHolyList()), (std::vector<int64_t>{2, 3, 7, 1, 5, 4}));
    // Relic 5 counts as grown by its refine and relic 1 by its enhance of 2; all the others are at
    // their starting values or worn.
    EXPECT_EQ(ids(g_holyManager->getRebornAvaliableHolyList()), (std::vector<int64_t>{5, 1}))
        << "grown relics, the best quality first";
    // Relics 1 and 7 share this config, and 7 is excluded by its id.
    EXPECT_EQ(g_holyManager->getNumOfID(60001, 7, false, false), 1);
    // The only 60002 is worn, and with the last flag set it is not counted.
    EXPECT_EQ(g_holyManager->getNumOfID(60002, 0, false, true), 0);
    // Positions start at 1, so 0 is free to mean that the relic is not in the list.
    EXPECT_EQ(HolyManager::getPosOfID(g_holyManager->getHolyList(), 3), 3);
    EXPECT_EQ(HolyManager::getPosOfID(g_holyManager->getHolyList(), 99), 0);
    // The picker: unworn before worn, worse quality, lower enhance.
    EXPECT_EQ(ids(g_holyManager->getSelectHolyListByType(1, g_holyManager->getHoly(7), nullptr)),
              (std::vector<int64_t>{1, 5, 4}));

    // Robbing offers every relic without a first fragment, and the relic of each held fragment.
    EXPECT_EQ(rowIDs(g_holyManager->getRobHolyList()), (std::vector<int64_t>{60001, 60002, 60021}));
    // One held fragment of 60011 adds that relic to the list, at the place its holyRobSort gives
    // and not at the end.
    g_holyManager->setHolyFragmentDB({{"70111", 1}});
    EXPECT_EQ(rowIDs(g_holyManager->getRobHolyList()), (std::vector<int64_t>{60011, 60001, 60002, 60021}));
    // One of the two fragments is not enough to summon a relic.
    EXPECT_FALSE(g_holyManager->isHolySummon());
    g_holyManager->updHolyFragment(70112, 1);
    EXPECT_TRUE(g_holyManager->isHolySummon()) << "both fragments of 60011 held";
}

TEST_F(HolyManagerTest, RelicMastersNeedTwoRelics) {
    struct Case {
        std::vector<std::pair<int64_t, int64_t>> levels;  // enhance, refine of types 1 and 2
        int64_t enhanceMaster, refineMaster;
    };
    // An enhance of 10 reaches master 1 and 25 reaches master 2, while 9 reaches none. In the
    // third case 25 and 30 give 2 because the lower relic decides, and refine 4 and 6 give 2 in
    // the same way.
    const std::vector<Case> cases = {
        {{{40, 8}}, 0, 0},            // one relic: no master whatever its level
        {{{10, 1}, {25, 5}}, 1, 0},   // the lower of the two decides
        {{{25, 4}, {30, 6}}, 2, 2},
        {{{9, 9}, {30, 9}}, 0, 3},
    };
    for (size_t n = 0; n < cases.size(); ++n) {
        // Clears the relics of the previous case, which would otherwise still be worn by pet 101
        // and count towards its masters.
        g_holyManager->setHolyDB(Json::object());
        const int64_t configs[] = {60001, 60002};
        for (size_t k = 0; k < cases[n].levels.size(); ++k)
            add(static_cast<int64_t>(k + 1), configs[k], cases[n].levels[k].first, cases[n].levels[k].second, 101);
        auto worn = g_holyManager->getHolyByPetID(101);
        // The second argument chooses the kind of master: 1 for enhance, 2 for refine.
        EXPECT_EQ(g_holyManager->getHolyMasterLevelByHolyList(worn, 1), cases[n].enhanceMaster) << n;
        EXPECT_EQ(g_holyManager->getHolyMasterLevelByHolyList(worn, 2), cases[n].refineMaster) << n;
    }
}

TEST_F(HolyManagerTest, WearChecksAndTheBagDialog) {
    // The pet gets its id and its place in the formation before it is added, and updateInfo runs
    // last, so the wear checks see a complete pet.
    auto pet = g_petManager->createPetByTypeID(10001);
    pet->setID(101);
    pet->setData({{"level", 10}, {"formation", 1}, {"formation_p", 3}});
    g_petManager->addPet(pet);
    g_petManager->updateInfo();

    EXPECT_FALSE(g_holyManager->isHolyCanWear());
    add(1, 60031);  // type 0: never worn
    EXPECT_FALSE(g_holyManager->isHolyCanWear());
    add(2, 60032);  // an empty type 2 slot takes any free relic of the type
    EXPECT_TRUE(g_holyManager->isTypeHolyCanWear(101, 2));
    EXPECT_TRUE(g_holyManager->isHolyCanWear(101));
    EXPECT_TRUE(g_systemModelManager->isRedPoint(500));
    // Wearing the relic fills the slot, so from here on a free relic must be better than the worn
    // one to count.
    g_holyManager->getHoly(2)->setOwner(101);
    add(3, 60012, 1, 0, 101);  // a second type 2 relic worn is not looked at: the first wins
    EXPECT_FALSE(g_holyManager->isTypeHolyCanWear(101, 2));
    // This relic has quality 1 against the 4 of relic 2. The worn relic 3 has the same config and
    // would not be beaten, so the result shows which one is compared.
    add(4, 60012);
    EXPECT_TRUE(g_holyManager->isTypeHolyCanWear(101, 2)) << "better than the quality 4 worn first";
    // A pet that does not exist can wear nothing, even with a free relic in the bag.
    EXPECT_FALSE(g_holyManager->isHolyCanWear(999));

    // 150 relics at level 30 (the shipped exp rows).
    g_holyManager->setHolyDB(Json::object());
    // Level 70 has no exp row of its own, so the limit is taken from the closest row below it.
    g_selfModel->getRoleVo()["level"] = 70;
    EXPECT_EQ(g_holyManager->getHolyMaxNum(), 150) << "the nearest lower exp row";
    g_selfModel->getRoleVo()["level"] = 30;
    // The fill below rests on this limit, so the test stops here if the shipped row changes.
    ASSERT_EQ(g_holyManager->getHolyMaxNum(), 120);
    // 119 of 120 leaves one free place: the check without an argument passes, while room for 2
    // would need 121 and is refused.
    for (int64_t id = 1; id <= 119; ++id) add(id, 60001);
    EXPECT_FALSE(g_holyManager->isHolyBagFull());
    EXPECT_TRUE(confirms.empty());
    EXPECT_TRUE(g_holyManager->isHolyBagFull(2));
    EXPECT_TRUE(g_holyManager->isHolyBagFull(1000));
    // Each refused check opened one dialog, and the one that passed opened none.
    ASSERT_EQ(confirms.size(), 2u);
    EXPECT_EQ(confirms[0].arg("description"), g_clientDB->getTextByID(103071));
    EXPECT_EQ(confirms[0].buttons,
              (std::vector<std::string>{g_clientDB->getTextByID(103072), g_clientDB->getTextByID(103073)}));

    // The dialog's buttons change the view, so the scene managers are needed only from here on.
    _singletons->create({&g_sceneManager, &g_viewInfo});
    std::vector<Json> views;
    g_sceneManager->registerScene("CityScene", [] { return platform::Scene::create("CityScene"); });
    g_sceneManager->setChangeViewHandler([&](const Json& event) { views.push_back(event); });
    // The scene change takes effect in the step that follows; only then are the callbacks run.
    g_sceneManager->changeScene("CityScene");
    harness().step();
    // Button 1 leads to the sale and button 2 to the relic view. The same recorded dialog serves
    // for both, as its callback can be run more than once.
    confirms[0].callback(1);
    confirms[0].callback(2);
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views[0]["view"], "SellHolyView");
    EXPECT_EQ(views[1]["view"], "HolyView");
}

TEST_F(HolyManagerTest, FragmentsNeverGoBelowZero) {
    // Losing 2 of a fragment that is not held leaves no record, neither a negative one nor a zero
    // one.
    g_holyManager->updHolyFragment(70011, -2);
    EXPECT_TRUE(g_holyManager->getHolyFragmentList().empty()) << "a loss of what is not held";
    g_holyManager->updHolyFragment(70011, 1);
    EXPECT_EQ(g_holyManager->getHolyFragmentByID(70011)->getCount(), 1);
    // When the count reaches 0 the record leaves the list, so a listed fragment always has at
    // least one piece here.
    g_holyManager->updHolyFragment(70011, -1);
    EXPECT_TRUE(g_holyManager->getHolyFragmentList().empty());
    // Asking for a fragment that is not held gives a record with count 0 rather than null, so its
    // count can be read directly.
    EXPECT_EQ(g_holyManager->getHolyFragmentByID(70011)->getCount(), 0);
    EXPECT_TRUE(g_holyManager->getHolyFragmentList().empty()) << "the zero record is not stored";
}

TEST_F(HolyManagerTest, TheRelicDataIsFetchedAgainAfterTwoHoursOnTheDeviceClock) {
    platform::VirtualClock& clock = harness().clock();
    EXPECT_TRUE(g_holyManager->needRefreshGetHolyDB()) << "before the first load";
    // The load time is taken from the clock that the harness moves, so the test can pass two hours
    // without waiting.
    g_holyManager->setGetHolyDBTimestamp(platform::SystemClock::current().epochSeconds());
    EXPECT_FALSE(g_holyManager->needRefreshGetHolyDB());
    // The comparison is strict: 7200 seconds are still fresh and 7201 are not.
    clock.advance(7200);
    EXPECT_FALSE(g_holyManager->needRefreshGetHolyDB()) << "exactly two hours";
    clock.advance(1);
    EXPECT_TRUE(g_holyManager->needRefreshGetHolyDB());
}

// The reply's three groups are joined in a fixed order: guides, online players, robots. Each
// opponent's roleID comes from its key in the group, turned from text into a number.
TEST_F(HolyManagerTest, OpponentsOfAReplyGuidesPlayersThenRobotsWithTheirStations) {
    g_holyManager->setHolyOppoData(
        {{"guides", {{"7", {{"baseInfo", {{"name", "Guide"}, {"lvl", 3}}}}}}},
         {"onlines", {{"10002", {{"baseInfo", {{"name", "Bo"}, {"lvl", 9}}}, {"pet", {{"10", {{"id", 10001}}}}}}}}},
         {"robots", {{"3", Json::object()}}}});
    Json list = g_holyManager->getHolyOppoList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]["baseInfo"]["roleID"], 7);
    // Guides are marked as robots too; only the online player is not.
    EXPECT_EQ(list[0]["isRbt"], true);
    EXPECT_EQ(list[1]["baseInfo"]["roleID"], 10002);
    EXPECT_EQ(list[1]["isRbt"], false);
    EXPECT_EQ(list[1]["pet"]["10"]["id"], 10001) << "a player's own line-up is kept";
    // Robot 3: stations 1, 2 and 4 are set, station 3 is empty text.
    EXPECT_EQ(list[2]["baseInfo"], (Json{{"name", "Rusty Guard"}, {"lvl", 15}, {"roleID", 3}}));
    EXPECT_EQ(list[2]["isRbt"], true);
    // The keys go up by 10 for each pet found, not by station: station 3 is empty, so the pet of
    // station 4 gets "30" and no gap is left.
    EXPECT_EQ(list[2]["pet"], (Json{{"10", {{"id", 10001}}}, {"20", {{"id", 10002}}}, {"30", {{"id", 10003}}}}));
}

TEST_F(HolyManagerTest, RobbingDataIsReadOnceAndDropsCountInARow) {
    g_holyManager->setRobHolySelectedID(60001);
    EXPECT_EQ(g_holyManager->getRobHolySelectedID(), 60001);
    // The first read cleared the selection, so a relic chosen once does not stay chosen for a
    // later visit.
    EXPECT_EQ(g_holyManager->getRobHolySelectedID(), std::nullopt);
    // The same fragment three times running counts 3; a robbery without a fragment, given as
    // nullopt, sets the count back to 0.
    for (int i = 0; i < 3; ++i) g_holyManager->setRobHolyFragmentID(70011);
    EXPECT_EQ(g_holyManager->getRobHolyFragmentCount(), 3);
    g_holyManager->setRobHolyFragmentID(std::nullopt);
    EXPECT_EQ(g_holyManager->getRobHolyFragmentCount(), 0);
}

TEST_F(HolyManagerTest, ReturnItemsOfARebirthAndOfExp) {
    // The reborn relic is named by its server id, 5, but the list shows its config, 60002. In the
    // first case the same config is also among the relics given back; it stays a separate entry
    // with its own count and is not merged.
    add(5, 60002, 4, 1);
    // The relic itself, the relics given back by id, the exp item first, then quality, id.
    EXPECT_EQ(g_holyManager->getHolyRebornReturnItems({{"holyID", "5"},
                                                       {"holyArr", {60031, 60002, 60031}},
                                                       {"itemArr", {{"45002", 1}, {"45001", 2}, {"45061", "3"}}},
                                                       {"gold", 40}}),
              (Json{{{"id", 60002}},
                    {{"id", 60002}, {"count", 1}},
                    {{"id", 60031}, {"count", 2}},
                    {{"id", 45061}, {"count", 3}},
                    {{"id", 45002}, {"count", 1}},
                    {{"id", 45001}, {"count", 2}},
                    {{"id", ITEM_GOLD}, {"count", 40}}}));
    EXPECT_EQ(g_holyManager->getHolyRebornReturnItems({{"holyID", 5}, {"holyArr", {60031}}}),
              (Json{{{"id", 60002}}, {{"id", 60031}, {"count", 1}}}))
        << "no items, no gold";

    // 50 exp per item; exp relics 60001 (300) then 60002 (100).
    auto [item, relics] = HolyManager::getHolyExpReturnItems(1075);
    // 1075 / 50 is 21 whole items worth 1050. The remaining 25 is less than the 100 of the cheaper
    // relic.
    EXPECT_EQ(item["count"], 21);
    EXPECT_EQ(relics, Json::array()) << "the rest, 25, buys no relic";
}


// Rows of the robbing screen's own shape, over fragments 70011/70012 (held in the cases
// that need them) and 70021 (never held).
TEST_F(HolyManagerTest, ThePageTheRobbingScreenOpensOnFollowsTheComposableRelics) {
    // Builds a row with just the four fields that the page choice and the lesson order read here.
    auto row = [](int64_t id, int64_t quality, int64_t sort, Json fragments) {
        return Json{{"ID", id}, {"quality", quality}, {"holyRobSort", sort}, {"fragment", std::move(fragments)}};
    };
    const Json complete = Json::array({70011, 70012});
    // 70021 is never held, so one missing fragment makes the whole relic incomplete.
    const Json incomplete = Json::array({70011, 70021});
    g_holyManager->setHolyFragmentDB({{"70011", 1}, {"70012", 2}});

    EXPECT_TRUE(g_holyManager->isHolyComposable(row(1, 3, 1, complete)));
    EXPECT_FALSE(g_holyManager->isHolyComposable(row(1, 3, 1, incomplete)));
    EXPECT_FALSE(g_holyManager->isHolyComposable(row(1, 3, 1, Json::array()))) << "no fragments, nothing to compose";
    // A row without the fragment field at all is answered like an empty list and does not throw.
    EXPECT_FALSE(g_holyManager->isHolyComposable(Json{{"ID", 1}}));
    EXPECT_EQ(g_holyManager->getMissingFragments(row(1, 3, 1, Json::array({70021, 70011, 70022}))),
              (std::vector<int64_t>{70021, 70022}))
        << "in the row's order";

    // The remembered value is a relic's ID, while the page is a position in the list starting at
    // 1.
    struct Case {
        const char* what;
        std::vector<Json> list;
        std::optional<int64_t> remembered;
        int64_t page;
    };
    // In the second case rows 1 and 3 are complete, and quality 2 beats 3, so page 3 opens. A
    // remembered relic wins even when it is incomplete and a better one could be composed, as with
    // ID 3 in the fourth case.
    const std::vector<Case> cases = {
        {"nothing composable: page 1", {row(1, 3, 1, incomplete), row(2, 2, 2, incomplete)}, std::nullopt, 1},
        {"the lowest quality number wins",
         {row(1, 3, 1, complete), row(2, 4, 2, incomplete), row(3, 2, 3, complete)}, std::nullopt, 3},
        {"a quality tie goes to the lowest holyRobSort (not the list order)",
         {row(1, 2, 9, complete), row(2, 2, 4, complete), row(3, 2, 6, complete)}, std::nullopt, 2},
        {"a remembered relic in the list wins",
         {row(1, 3, 1, incomplete), row(2, 1, 2, complete), row(3, 3, 3, incomplete)}, 3, 3},
        {"a remembered relic not in the list falls back to the default pick",
         {row(1, 3, 1, incomplete), row(2, 1, 2, complete)}, 99, 2},
        {"an empty list still names page 1", {}, 5, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(g_holyManager->pickRobHolyPage(c.list, c.remembered), c.page) << c.what;

    // All three rows are complete and of equal quality, and 64110 has the highest holyRobSort, yet
    // the lesson puts it first. The other two keep their order behind it.
    std::vector<Json> lesson = {row(60001, 3, 1, complete), row(64110, 3, 9, complete), row(60002, 3, 2, complete)};
    HolyManager::sortForComposeLesson(lesson);
    EXPECT_EQ(rowIDs(lesson), (std::vector<int64_t>{64110, 60001, 60002}));
}

TEST_F(HolyManagerTest, SuccessLabelsUseStrictBoundariesAndTheControlsRates) {
    // Five boundaries make four spans, numbered from 1. A rate strictly inside a span gets its
    // number: 59.5 lies between 30 and 60 and gives 2.
    const std::vector<double> bounds = {0, 30, 60, 90, 100};
    // A rate on a boundary or outside the whole range gives 1, so label 1 means either the first
    // span or no span at all.
    const std::vector<std::pair<double, int>> rates = {
        {15, 1}, {30, 1}, {31, 2}, {59.5, 2}, {60, 1}, {75, 3}, {90, 1}, {95, 4}, {100, 1}, {150, 1}, {-5, 1}};
    for (auto [rate, label] : rates) EXPECT_EQ(HolyManager::successLabelOf(rate, bounds), label) << "rate " << rate;
    EXPECT_EQ(HolyManager::successLabelOf(50, {}), 1) << "no boundaries";
    EXPECT_EQ(HolyManager::successLabelOf(50, {40}), 1) << "one boundary makes no span";

    // The sample controls: section 0,30,60,90,100; robots 95/80/65/45/25, players
    // 60/45/30/20/10 by quality 1 to 5.
    EXPECT_EQ(g_holyManager->getRobSuccessLabel(1, true), 4);
    // A robot of quality 3 has the rate 65, inside the span from 60 to 90, hence label 3.
    EXPECT_EQ(g_holyManager->getRobSuccessLabel(3, true), 3);
    // A player of quality 2 has the rate 45, inside the span from 30 to 60. The flag therefore
    // chooses the table of rates: robots when true, players when false.
    EXPECT_EQ(g_holyManager->getRobSuccessLabel(2, false), 2);
    EXPECT_EQ(g_holyManager->getRobSuccessLabel(1, false), 1) << "60 sits on a boundary";
    EXPECT_EQ(g_holyManager->getRobSuccessLabel(9, true), 1) << "a quality without a rate";

    // The energy figures are the controls', not fixed numbers.
    EXPECT_EQ(HolyManager::getRobMpCost(), 2);
    EXPECT_EQ(HolyManager::getRoleMpMax(), 100);
}

TEST_F(HolyManagerTest, FiveRobberiesHandBackTheLastFragmentWonInAnyRow) {
    // Builds one row per robbery, where a fragmentID of 0 stands for a robbery that won no
    // fragment.
    auto drops = [](std::vector<int64_t> ids) {
        Json list = Json::array();
        for (int64_t id : ids) list.push_back({{"fragmentID", id}, {"exp", 5}, {"gold", 10}});
        return list;
    };
    EXPECT_EQ(HolyManager::lastWonFragment(drops({0, 0, 70011, 0, 0})), 70011) << "a win before the last row counts";
    EXPECT_EQ(HolyManager::lastWonFragment(drops({0, 0, 0, 0, 70012})), 70012);
    // With two wins the later one is returned, even though a robbery without a win follows it.
    EXPECT_EQ(HolyManager::lastWonFragment(drops({70011, 0, 70012, 0})), 70012);
    EXPECT_EQ(HolyManager::lastWonFragment(drops({0, 0})), std::nullopt);
    EXPECT_EQ(HolyManager::lastWonFragment(Json::array()), std::nullopt);
    EXPECT_EQ(HolyManager::lastWonFragment(Json()), std::nullopt) << "a reply without rows";
}

TEST_F(HolyManagerTest, OneKeyRobbingStopsWhenTheRelicIsCompleteTheMpIsShortOrNothingWasGranted) {
    const Json relic = {{"ID", 60001}, {"fragment", {70011, 70012}}};
    // The row grants no fragment, yet it counts as granted: what matters is that the reply has
    // rows, not that a fragment was won.
    const Json granted = {{"dropArr", {{{"fragmentID", 0}}}}};
    // One of the relic's two fragments is held, so the relic itself gives no reason to stop during
    // the cases below.
    g_holyManager->setHolyFragmentDB({{"70011", 1}});
    struct Case {
        const char* what;
        Json reply;
        int64_t before, after;
        bool next;
    };
    // A robbery costs 2 MP: 2 left allows another batch and 1 left does not. MP that did not fall
    // also ends the run, otherwise batches that cost nothing could follow one another without end.
    const std::vector<Case> cases = {
        {"rows granted and MP left", granted, 10, 8, true},
        {"MP left exactly one robbery", granted, 4, 2, true},
        {"MP below one robbery", granted, 3, 1, false},
        {"no rows in the reply", {{"dropArr", Json::array()}}, 10, 8, false},
        {"no dropArr at all", Json::object(), 10, 8, false},
        {"MP not lowered by the batch", granted, 10, 10, false},
        {"MP raised by the batch", granted, 10, 12, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(g_holyManager->shouldSendNextOneKeyBatch(relic, c.reply, c.before, c.after), c.next) << c.what;
    // This completes the relic for good, so it has to come after the loop, whose cases need a
    // fragment still missing.
    g_holyManager->updHolyFragment(70012, 1);
    EXPECT_FALSE(g_holyManager->shouldSendNextOneKeyBatch(relic, granted, 10, 8)) << "the relic is complete";
}

TEST_F(HolyManagerTest, AOneKeyBatchAsksForTheMissingFragmentsOfARandomOpponent) {
    const Json relic = {{"ID", 60001}, {"fragment", {70011, 70012}}};
    // 70012 is held, so the request must name 70011 alone.
    g_holyManager->setHolyFragmentDB({{"70012", 1}});
    // The random source is shared by the whole process. The destructor puts the default back
    // however the test ends, so later tests do not draw fixed numbers.
    struct Restore {
        ~Restore() { platform::Random::current().setSource(nullptr); }
    } restore;
    // The results fit 1 plus the whole part of draw times 1001: 0.5 gives 500.5 and so 501, and a
    // draw just below 1 gives 1001, the last opponent.
    for (auto [draw, opponent] : std::vector<std::pair<double, int64_t>>{{0.0, 1}, {0.5, 501}, {0.99999, 1001}}) {
        // The copy in the capture is needed because a structured binding cannot be captured by its
        // plain name before C++20.
        platform::Random::current().setSource([draw = draw] { return draw; });
        const Json params = g_holyManager->getOneKeyRobParams(relic, false);
        EXPECT_EQ(params, (Json{{"mopup", 1}, {"num", 5}, {"win", 1}, {"opponentID", opponent}, {"fragmentID", {70011}}}))
            << "draw " << draw;
    }
    // Only num is left out here; mopup and win are sent as in a normal batch.
    const Json afterItem = g_holyManager->getOneKeyRobParams(relic, true);
    EXPECT_FALSE(afterItem.contains("num")) << "the batch after an energy item";
    EXPECT_EQ(afterItem["mopup"], 1);
    EXPECT_EQ(afterItem["win"], 1);
}

}  // namespace
