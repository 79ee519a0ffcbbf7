// The title state over the sample tables, on the virtual clock: titles run out at their
// second and after a jump of the server clock, only the worn one's going redraws the city;
// the red points of the titles and of the star chart through the unlock manager; the
// groups in order and a title's place in its group.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "app/network/ServerLinkFixture.h"
#include "managers/ItemManager.h"
#include "managers/ModelBinding.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TitleManager.h"
#include "platform/core/JsonField.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

namespace {

using platform::JsonField;

// Runs the title manager, the red points and the star chart against the sample tables at a fixed
// server time. The fixture loads the tables, creates the managers and installs the model binding;
// a test then feeds title records, items or role data through the global managers and reads the
// outcome back from them. Time passes through world.pumpFor, or leaps with a new setServerTime.
// City redraws are counted by a listener in `updated`, so a test can tell a silent expiry from one
// that sends the event.
constexpr int64_t kNow = 1'900'000'000;
constexpr int64_t kTitleTimeTab = 3900, kStarChart = 1000;

class TitleManagerTest : public ServerLinkFixture {
protected:
    // The listener goes in last, so `updated` starts from 0 and counts only events sent after this
    // setup.
    TitleManagerTest() {
        g_clientDB->loadAll();
        singletons.create({&g_systemModelManager, &g_itemManager, &g_titleManager});
        ModelBinding::install();
        g_svrManager->setServerTime(kNow);
        g_selfModel->setRoleData({{"roleID", 7}, {"level", 30}});
        updates = g_gameContext->addEvt(CITY_MSG::UPDATE_UI, [this](Json&) { ++updated; });
    }
    // A derived destructor runs before its base's, so the binding is gone before ServerLinkFixture
    // takes itself down.
    ~TitleManagerTest() override { ModelBinding::uninstall(); }
    // `end` goes into activation_time as an absolute server second, and 0 there stands for a title
    // without an end. State 1 is the worn title in these tests.
    static Json record(int64_t id, int64_t state, int64_t end, int64_t effect = 1) {
        return {{"title_id", id}, {"state", state}, {"effect", effect}, {"activation_time", end}, {"type", 1}};
    }
    // Probes a fixed list of ids, so the result is in this list's order, and an id missing from
    // the list would go unnoticed.
    static std::vector<int64_t> held() {
        std::vector<int64_t> ids;
        for (int64_t id : {1, 2, 3, 4, 1001, 1002, 1003, 2001, 2002})
            if (g_titleManager->getTitleSvrInfoById(id)) ids.push_back(id);
        return ids;
    }
    int updated = 0;
    // Declared after `updated`, so it is destroyed before the counter that its callback writes to.
    platform::Registration updates;
};

TEST_F(TitleManagerTest, TitlesRunOutAtTheirSecondOrAfterAClockJumpOnlyTheWornOneRedrawsTheCity) {
    g_titleManager->setTitleData(Json::array({record(1, 1, kNow + 2), record(2, 2, kNow + 4), record(2001, 2, 0),
                                              record(3, 0, kNow + 100, 0)}));
    // Title 3, with state 0 and effect 0, is not active, yet the checks below still find it held.
    EXPECT_EQ(g_titleManager->getMyActiveTitleIDList(), (std::vector<int64_t>{1, 2, 2001}));
    world.pumpFor(1.0);
    EXPECT_EQ(held(), (std::vector<int64_t>{1, 2, 3, 2001}));
    world.pumpFor(1.0);  // the worn title's second
    EXPECT_EQ(held(), (std::vector<int64_t>{2, 3, 2001}));
    EXPECT_FALSE(g_titleManager->getMyTitleId().has_value());
    EXPECT_EQ(updated, 1);
    // The server's clock jumps past the second title's end between two ticks.
    g_svrManager->setServerTime(kNow + 2 + 3);
    // The tick now sees at least kNow + 5, while title 2 ended at kNow + 4. No tick fell on that
    // second, so expiry has to compare by order and not by equality.
    world.pumpFor(1.0);
    EXPECT_EQ(held(), (std::vector<int64_t>{3, 2001})) << "a title without end never runs out";
    EXPECT_EQ(updated, 1) << "a title not worn goes without an event";
    // Carries the clock past kNow + 100, where title 3 ends: a title in state 0 runs out too.
    world.pumpFor(200.0);
    EXPECT_EQ(held(), (std::vector<int64_t>{2001}));
}

TEST_F(TitleManagerTest, ARestartedManagerLeavesOneTick) {
    // The new manager is constructed before the assignment destroys the old one, so the old one's
    // teardown must not take the new tick along; `updated` would then stay 0.
    g_titleManager = std::make_unique<TitleManager>();
    g_titleManager->setTitleData(Json::array({record(1, 1, kNow + 1)}));
    world.pumpFor(1.5);
    EXPECT_EQ(updated, 1);
}

TEST_F(TitleManagerTest, TheTitleRedPointComesFromAHeldStateZeroOrAnItemForATitleNotHeld) {
    struct Case {
        const char* what;
        Json titles;
        int64_t items;  // of 48001, which activates title 1
        bool lit;
    };
    const std::vector<Case> cases = {
        {"nothing held, no item", Json::array(), 0, false},
        {"the item of a title not held", Json::array(), 1, true},
        {"the item of a title held in state 2", Json::array({record(1, 2, 0)}), 1, false},
        {"a title held in state 0", Json::array({record(2, 0, 0)}), 0, true},
        {"a worn title", Json::array({record(2, 1, 0)}), 0, false},
    };
    for (const Case& c : cases) {
        // The cases share their managers, so each sets both items and titles, even when empty, to
        // leave nothing from the case before. No item is written as an absent key, not as a count
        // of 0.
        g_itemManager->setItemDB(c.items ? Json{{"48001", c.items}} : Json::object());
        g_titleManager->setTitleData(c.titles);
        EXPECT_EQ(g_systemModelManager->isRedPoint(kTitleTimeTab), c.lit) << c.what;
    }
}

TEST_F(TitleManagerTest, TheStarChartsRedPointNeedsTheNextStarsCost) {
    g_selfModel->setRoleStar(15);  // next is 21, which costs two star stones
    for (auto [stones, lit] : std::vector<std::pair<int64_t, bool>>{{0, false}, {1, false}, {2, true}, {3, true}}) {
        g_itemManager->setItemDB(stones ? Json{{"45051", stones}} : Json::object());
        EXPECT_EQ(g_systemModelManager->isRedPoint(kStarChart), lit) << stones;
    }
    // The three stones of the last pass are still held, so only the drop from level 30 to 5 can
    // turn the point off.
    g_selfModel->setRoleData({{"roleID", 7}, {"level", 5}});
    EXPECT_FALSE(g_systemModelManager->isRedPoint(kStarChart)) << "closed below its level";
}

TEST_F(TitleManagerTest, GroupsAreInOrderAndAPositionCountsTheTitlesAfter) {
    std::vector<int64_t> groups;
    for (const Json& row : g_titleManager->getTitleGroup()) groups.push_back(JsonField::wholeOr(row, "id", 0));
    EXPECT_EQ(groups, (std::vector<int64_t>{1, 2, 3, 20}));
    const auto festival = g_titleManager->getTitleInfoByGroup(3);
    ASSERT_EQ(festival.size(), 5u);
    EXPECT_EQ(JsonField::wholeOr(festival.front(), "id", 0), 1001);
    // The pair is the group and the number of titles that follow: 1001 is the first of five in
    // group 3, which leaves 4.
    EXPECT_EQ(g_titleManager->getPositionById(1001), std::make_pair(int64_t(3), int64_t(4)));
    EXPECT_EQ(g_titleManager->getPositionById(1005), std::make_pair(int64_t(3), int64_t(0))) << "the last of a group";
    EXPECT_EQ(g_titleManager->getPositionById(2002), std::make_pair(int64_t(20), int64_t(0)));
    EXPECT_FALSE(g_titleManager->getPositionById(999).has_value());
    EXPECT_EQ(g_titleManager->getConsumeItemIdByTitleId(2001), 48006);
    EXPECT_FALSE(g_titleManager->getConsumeItemIdByTitleId(1002).has_value());
}

TEST_F(TitleManagerTest, TheChartsNextStarStartPageAndLitStars) {
    struct Case {
        int64_t star, next;
    };
    // The units digit runs from 1 to 5 and then carries into the tens: 15 + 1 becomes 21, not 16.
    for (const Case& c : {Case{10, 11}, Case{11, 12}, Case{15, 21}, Case{23, 24}, Case{25, 31}})
        EXPECT_EQ(SelfModel::nextStar(c.star), c.next) << c.star;
    g_selfModel->setRoleStar(23);
    // 15 is missing although the role's star is past it, so the list is not simply each star up to
    // the current one.
    EXPECT_EQ(g_selfModel->getLitAttributeStars(), (std::vector<int64_t>{11, 12, 13, 14, 21, 22, 23}));
    g_selfModel->setRoleStar(0);
    EXPECT_TRUE(g_selfModel->getLitAttributeStars().empty());
    // The keys are texts and come back as numeric objIDs; "x" is no number and its entry is
    // dropped.
    g_selfModel->setChooseItemList({{"40531", 2}, {"43001", 5000}, {"x", 1}});
    EXPECT_EQ(g_selfModel->getChooseEntries(),
              Json::parse(R"([{"objID": 40531, "objCount": 2}, {"objID": 43001, "objCount": 5000}])"));
}

}  // namespace
