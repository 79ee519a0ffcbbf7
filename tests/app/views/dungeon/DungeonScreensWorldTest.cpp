// The dungeon screens against a copy of the sample world whose role stands at level 40:
// the level hub's dungeon tab asks for the record and lists the real cells (map 1 being
// fought, its epic and map 2 closed, a closed entry naming the map being fought), a map
// cell opens its level screen; the level screen lays out its levels and then its boxes and
// opens centred on the level after the next one; the level tip refuses a fight in its
// order without sending anything; a fight goes through the world's act, and a first win
// comes back to the map with its diamonds told, a later win without; the world refuses a
// level whose previous one is not won.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/battleflow/BattleCity.h"
#include "app/battleflow/BattleManager.h"
#include "app/battleflow/BattleTypes.h"
#include "app/tips/DungeonOverViewTip.h"
#include "app/views/ViewWorldFixture.h"
#include "app/views/dungeon/DungeonBoxIcon.h"
#include "app/views/dungeon/DungeonCell.h"
#include "app/views/dungeon/DungeonFirstWinTip.h"
#include "app/views/dungeon/DungeonTip.h"
#include "app/views/dungeon/DungeonGuanKaView.h"
#include "app/views/dungeon/DungeonLevelIcon.h"
#include "app/views/dungeon/DungeonPath.h"
#include "app/views/level/LevelMainView.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "managers/DailyCopyManager.h"
#include "managers/DungeonManager.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "managers/VipManager.h"
#include "platform/ui/ScrollView.h"
#include "serviceModel/SelfModel.h"

namespace {

using platform::Json;

// The city a battle comes back to, heard rather than shown.
class HeardCity : public BattleCity {
public:
    const std::string& folder() const override { return _none; }
    const std::string& view() const override { return _none; }
    const Json& returnData() const override { return _data; }
    void openView(const std::string& folder, const std::string& view, const Json& data) override {
        // Recorded in the same folder, view and data shape that a changeView request is expected
        // to have, so a test reads one list whichever of the two ways the caller took.
        changed.push_back(Json{{"folder", folder}, {"view", view}, {"data", data}});
    }
    void changeView(const Json& request) override { changed.push_back(request); }
    Opener laterOpener() override {
        // The opener keeps a bare pointer to this city, so it must not be called after the city is
        // gone.
        return [this](const std::string& f, const std::string& v, const Json& d) { openView(f, v, d); };
    }
    std::vector<Json> changed;

private:
    std::string _none;
    Json _data = Json::object();
};

// Two ways of getting a record are used on this fixture: record() writes it straight into the
// manager when a test needs an exact state, while the tests that win or lose a fight first ask the
// world for it, so that both sides agree.
class DungeonScreensWorldTest : public ViewWorldFixture {
protected:
    DungeonScreensWorldTest()
        : ViewWorldFixture([](Json& data) { data["roleDB"]["level"] = 40; }, {&g_dailyCopyManager}) {}

    // The first argument picks the kind of entry: 1 for the maps, as here and in mapName, and 2
    // for the epics.
    std::shared_ptr<DungeonGuanKaView> openMap(int64_t map) {
        return openView<DungeonGuanKaView>(g_dungeonManager->getFBInfo(1, map));
    }
    // Both ends of a span are included: {{101, 103}, {201, 203}} gives 101, 102, 103, 201, 202,
    // 203. A span whose end lies below its start adds nothing.
    static std::vector<int64_t> range(std::initializer_list<std::pair<int64_t, int64_t>> spans) {
        std::vector<int64_t> ids;
        for (auto [from, to] : spans)
            for (int64_t id = from; id <= to; ++id) ids.push_back(id);
        return ids;
    }
    // Replaces the whole record. The epic and box lists are left empty, so cases built with it
    // differ only in the levels won and those fought today; a case that needs a passed epic has to
    // set the data itself.
    void record(const std::vector<int64_t>& bio, const std::vector<int64_t>& today = {}) {
        g_dungeonManager->setDungeonData({{"bio", bio}, {"tdbio", today}, {"epic", Json::array()}, {"box", Json::array()}});
        g_dungeonManager->setFirstGetData(true);
    }
    // The level tip a tap on the level icon opens.
    std::shared_ptr<DungeonOverViewTip> tapLevel(const DungeonGuanKaView& screen, int64_t level) {
        // An earlier tip has to go first, or the lookup at the end could hand back the tip of the
        // level tapped before.
        if (auto old = tipOf<DungeonOverViewTip>()) old->removeFromParent();
        // Box items carry no level, hence the check before the id is read. If the level is not on
        // this screen nothing is tapped, and the callers' ASSERT on the returned tip reports it.
        for (const auto& item : screen.items())
            if (item.level && item.level->levelID() == level) {
                const auto size = item.level->getContentSize();
                // Half the size is the icon's middle in its own coordinates; the touch is given in
                // world ones, so the tap lands on the icon wherever the list is scrolled.
                EXPECT_TRUE(item.level->onTouch(item.level->convertToWorldSpace({size.width / 2, size.height / 2})));
            }
        harness().advance(0.5);
        return tipOf<DungeonOverViewTip>();
    }
    std::string mapName(int64_t map) const { return g_dungeonManager->getFBInfo(1, map).value("name", std::string()); }
};

TEST_F(DungeonScreensWorldTest, TheHubsDungeonTabAsksForTheRecordAndListsTheRealCells) {
    // As before any record came: the tab asks for it.
    g_dungeonManager->setFirstGetData(Json());
    // Counted beforehand, so the check below is about the one request that opening the tab adds
    // and not about what was sent earlier.
    const size_t before = received("queryBioData");
    auto hub = openView<LevelMainView>(Json{{"selViewIndex", "dungeon"}});
    ASSERT_TRUE(world.settle());
    harness().advance(0.2);
    EXPECT_EQ(received("queryBioData"), before + 1);
    EXPECT_EQ(g_dungeonManager->getFirstGetData(), Json(true));
    ASSERT_EQ(hub->currentTab().value_or(""), "dungeon");
    const auto& cells = hub->dungeonCells();
    // This has to stop the test and not just report: the loop below uses the cell's index on an
    // array of exactly three expectations.
    ASSERT_EQ(cells.size(), 3u) << "map 1, its epic, map 2";
    struct Expect {
        bool epic, open, current;
    };
    const Expect expected[] = {{false, true, true}, {true, false, false}, {false, false, false}};
    for (size_t i = 0; i < cells.size(); ++i) {
        auto cell = std::dynamic_pointer_cast<DungeonCell>(cells[i]);
        ASSERT_TRUE(cell) << i;
        EXPECT_EQ(cell->isEpic(), expected[i].epic) << i;
        EXPECT_EQ(cell->isOpen(), expected[i].open) << i;
        EXPECT_EQ(cell->isCurrent(), expected[i].current) << i;
        EXPECT_FALSE(cell->part("imgRedPoint")->isVisible()) << i;
    }
    // The expected number is the full daily allowance, so the record that came must count no fight
    // for today.
    EXPECT_EQ(textOf(hub->part("DungeonleftTimelbl")),
              texts::get(LevelMainView::kTextDungeonLeft, VipManager::getCountByType("biographyMapFreeCount")));

    // A closed map and a closed epic name the map being fought; nothing opens.
    for (size_t closed : {1u, 2u}) {
        // Both closed cells float the same words, since both name map 1. The three seconds at the
        // end of each round are there for the first float to leave, or it could pass for the
        // second one's.
        std::dynamic_pointer_cast<DungeonCell>(cells[closed])->onClick();
        harness().advance(0.1);
        EXPECT_TRUE(showsText(texts::get(DungeonCell::kTextClosed, mapName(1)))) << closed;
        harness().advance(3);
    }
    EXPECT_TRUE(views.empty());
    EXPECT_FALSE(tipOf<DungeonOverViewTip>());

    std::dynamic_pointer_cast<DungeonCell>(cells[0])->onClick();
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0]["folder"], "dungeon");
    EXPECT_EQ(views[0]["view"], "DungeonGuanKaView");
    // The tap also keeps the map in the manager, besides asking for the view. Tests that open the
    // level screen without a cell set this themselves where they need it.
    EXPECT_EQ(g_dungeonManager->getOpenMapData().value("id", 0), 1);
}

TEST_F(DungeonScreensWorldTest, TheLevelScreenLaysOutLevelsThenBoxesAndCentresAfterTheNextLevel) {
    struct Case {
        std::vector<int64_t> bio;
        int64_t next;
        size_t centred;  // the item, from 1
    };
    // Map 3 has six levels and two boxes. With 304 next, the item after it is level 305, the
    // fifth. With all six won there is no next level in the map, and the seventh item, the box of
    // 303, is the one to centre on.
    const Case cases[] = {
        {range({{101, 103}, {201, 203}, {301, 303}}), 304, 5},  // on level 305
        {range({{101, 103}, {201, 203}, {301, 306}}), 99999, 7},  // the map finished: its first box
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.next);
        record(c.bio);
        // The rest of the case means nothing unless the record leads to this level. The levels of
        // maps 1 and 2 are in the record too, so that the next one falls within or after map 3.
        ASSERT_EQ(g_dungeonManager->getNextLevel(), c.next);
        auto screen = openMap(3);
        const auto& items = screen->items();
        ASSERT_EQ(items.size(), 8u);
        // 303 and 306 stand here twice: first as levels, then as the levels whose boxes close the
        // list.
        const int64_t order[] = {301, 302, 303, 304, 305, 306, 303, 306};
        for (size_t i = 0; i < items.size(); ++i) {
            const bool box = i >= 6;
            // Stops on a mismatch because the next line follows either the box or the level
            // pointer depending on this answer.
            ASSERT_EQ(static_cast<bool>(items[i].box), box) << i;
            EXPECT_EQ(box ? items[i].box->levelID() : items[i].level->levelID(), order[i]) << i;
        }
        // Checked for the unfinished map only, as it shows each state at once: 303 won, 304 next,
        // 305 beyond it, and the box of 306 not ready because 306 is not won.
        if (c.next == 304) {
            EXPECT_TRUE(items[3].level->isMarkedNext());
            EXPECT_FALSE(items[2].level->isGrey());
            EXPECT_TRUE(items[4].level->isGrey());
            EXPECT_EQ(items[6].box->shownStatus(), 2) << "level 303 won: its box is ready";
            EXPECT_EQ(items[7].box->shownStatus(), 3);
        }
        const auto& centred = items[c.centred - 1];
        const float y = centred.level ? centred.level->getPositionY() : centred.box->getPositionY();
        const float area = screen->scroll()->getContentSize().height;
        const float content = screen->scroll()->getInnerContainerSize().height;
        // The offset that puts the item in mid-screen is half the visible height less the item's
        // y. It is held between area - content, the top end of the list, and 0, the bottom end.
        // With 600 visible, 980 of content and an item at 550 it is 300 - 550 = -250, inside -380
        // to 0. The clamp needs content at least as high as the area.
        EXPECT_FLOAT_EQ(screen->scrollOffset(), std::clamp(area / 2 - y, area - content, 0.f));
        EXPECT_NE(textOf(screen->part("lblTitle")).find(mapName(3)), std::string::npos);
    }
}

TEST_F(DungeonScreensWorldTest, TheLevelTipRefusesInItsOrderAndSendsNothing) {
    const int64_t allowance = VipManager::getCountByType("biographyMapFreeCount");
    // With no allowance the list below would be empty and the first case would not describe
    // used-up attempts.
    ASSERT_GE(allowance, 1);
    std::vector<int64_t> usedUp;
    // As many different levels as the day allows, counted up from 201. Level 101, the one tapped,
    // is not among them, so the refusal cannot come from having fought it today.
    for (int64_t i = 0; i < allowance; ++i) usedUp.push_back(201 + i);
    struct Case {
        const char* what;
        std::vector<int64_t> today;
        int64_t hp;
        DungeonOverViewTip::Fight stop;
        int text;  // floated, 0 for none
    };
    // Each of the first two cases also meets a later reason for refusing: the first has no stamina
    // either, the second has fought 101 today as well. Getting the earlier answer is what proves
    // the order.
    const Case cases[] = {
        // No attempt left comes before the stamina.
        {"attempts", usedUp, 0, DungeonOverViewTip::Fight::NoAttempts, DungeonOverViewTip::kTextNoAttempts},
        // The stamina before today's fight of the level.
        {"stamina", {101}, 0, DungeonOverViewTip::Fight::NoStamina, 0},
        {"today", {101}, 60, DungeonOverViewTip::Fight::FoughtToday, DungeonOverViewTip::kTextFoughtToday},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        record({101}, c.today);
        g_selfModel->getRoleVo()["hp"] = c.hp;
        auto screen = openMap(1);
        auto tip = tapLevel(*screen, 101);
        ASSERT_TRUE(tip);
        EXPECT_EQ(tip->onFight(), c.stop);
        harness().advance(0.1);
        if (c.text) EXPECT_TRUE(showsText(texts::get(c.text)));
        // The refusal must come before the battle is set up, not only before something is sent.
        EXPECT_NE(g_battleManager->getBattleType(), G_BATTLE_TYPE_TAB::BattleDungeon);
        harness().advance(3);
    }
    // Gives a request sent by mistake the time to arrive; without it the zero below could be read
    // too early.
    world.settle();
    EXPECT_EQ(received("bioChallenge"), 0u);

    // A level above the next one has its fight button off.
    record({101});
    auto screen = openMap(1);
    auto ahead = tapLevel(*screen, 103);
    ASSERT_TRUE(ahead);
    auto fight = std::dynamic_pointer_cast<platform::ui::Widget>(ahead->part("btnFight"));
    ASSERT_TRUE(fight);
    EXPECT_FALSE(fight->isEnabled());
    auto next = tapLevel(*screen, 102);
    ASSERT_TRUE(next);
    EXPECT_TRUE(std::dynamic_pointer_cast<platform::ui::Widget>(next->part("btnFight"))->isEnabled());
}

TEST_F(DungeonScreensWorldTest, AFirstWinComesBackToTheMapWithItsDiamondsALaterWinWithout) {
    // The record comes from the world here, because the wins below are judged by the world and
    // must build on what it holds.
    Heard query;
    send("QueryBioData", query);
    ASSERT_TRUE(world.pumpUntil([&] { return query.replies == 1; }));
    struct Case {
        int64_t level;
        int64_t diamonds;
    };
    // The order matters: both rounds share one world, and 102 can be won only after 101.
    for (const Case c : {Case{101, 30}, Case{102, 0}}) {
        SCOPED_TRACE(c.level);
        // A tap on the map cell would have kept this; the screen is opened without one here.
        g_dungeonManager->setOpenMapData(g_dungeonManager->getFBInfo(1, 1));
        auto screen = openMap(1);
        auto tip = tapLevel(*screen, c.level);
        ASSERT_TRUE(tip);
        ASSERT_EQ(tip->onFight(), DungeonOverViewTip::Fight::Sent);
        EXPECT_FALSE(tip->isVoicePlaying());
        EXPECT_EQ(g_battleManager->getBattleType(), G_BATTLE_TYPE_TAB::BattleDungeon);
        EXPECT_EQ(g_dungeonManager->getFightData().value("id", 0), c.level);

        // The win is reported without playing the battle. The reply has to be in before the
        // diamonds and the level just won are read, hence the settle that follows.
        g_battleManager->onWin();
        ASSERT_TRUE(world.settle());
        // Counts both rounds together: 101 - 100 = 1 request after the first, 102 - 100 = 2 after
        // the second.
        ASSERT_EQ(received("bioChallenge"), static_cast<size_t>(c.level - 100));
        EXPECT_EQ(g_dungeonManager->getDiamond(), c.diamonds);
        EXPECT_EQ(g_dungeonManager->getNowLevel(), c.level);
        // Clears a tip left by the round before, which would otherwise look like one told for this
        // win and fail the round that expects none.
        if (auto old = tipOf<DungeonFirstWinTip>()) old->removeFromParent();

        HeardCity city;
        // Runs the dungeon battle's own way back against the city that only listens, so the
        // request for the map can be read without a real city scene.
        BattleTypes::of(G_BATTLE_TYPE_TAB::BattleDungeon).cityReturn.open(city);
        harness().advance(0.5);
        ASSERT_EQ(city.changed.size(), 1u);
        EXPECT_EQ(city.changed[0]["view"], "DungeonGuanKaView");
        EXPECT_EQ(city.changed[0]["data"].value("id", 0), 1);
        auto told = tipOf<DungeonFirstWinTip>();
        // The tip must be there exactly when there are diamonds: 30 brings it, 0 does not.
        EXPECT_EQ(static_cast<bool>(told), c.diamonds != 0);
        if (told) EXPECT_EQ(told->count(), c.diamonds);
    }
}

TEST_F(DungeonScreensWorldTest, TheWorldRefusesALevelWhosePreviousIsNotWonAndNothingChanges) {
    Heard query;
    send("QueryBioData", query);
    ASSERT_TRUE(world.pumpUntil([&] { return query.replies == 1; }));
    // Set by hand to get past the level tip, whose fight button is off for a level this far ahead.
    // Only so does the request reach the world.
    g_dungeonManager->setFightData(Json{{"id", 103}, {"bg", Json::array()}});
    g_battleManager->battleStart(G_BATTLE_TYPE_TAB::BattleDungeon, g_clientDB->getBaseVoById("biographydata", 103).value());
    g_battleManager->onWin();
    ASSERT_TRUE(world.settle());
    // The request did go out, so the refusal is the world's answer. The two checks after it show
    // that the refused win left neither a level just won nor a fight counted for today.
    EXPECT_EQ(received("bioChallenge"), 1u);
    EXPECT_EQ(g_dungeonManager->getNowLevel(), 0);
    EXPECT_EQ(g_dungeonManager->getDungeonData().value("tdbio", Json::array()), Json::array());
}

TEST(DungeonPathTest, LevelsComeFirstThenBoxesAndTheCentreFollowsTheNextLevel) {
    std::vector<DungeonPath::Point> points;
    // Item n stands at a height of 110 * n, so item 1 is at 110, item 5 at 550 and item 8 at 880;
    // the offsets further down are worked from these.
    for (int k = 1; k <= 10; ++k) points.push_back({100.0, 110.0 * k});
    // Levels and boxes are handed over out of order on purpose of the check: place has to sort
    // each group by level, 301 to 306 and then the boxes 303 and 306.
    const auto items = DungeonPath::place({306, 301, 302, 303, 304, 305}, {306, 303}, points);
    ASSERT_EQ(items.size(), 8u);
    EXPECT_EQ(items[6], (DungeonPath::Item{303, true, {}}));
    EXPECT_EQ(items[7], (DungeonPath::Item{306, true, {}}));
    struct Case {
        int64_t next;
        size_t item;
    };
    // Items count from 1. A next level before this map starts at item 1; 301 gives item 2 and 304
    // item 5, one past the level itself. 306 is the last level, so one past it is the first box,
    // item 7, the same as for a finished map.
    for (const Case c : {Case{101, 1}, Case{301, 2}, Case{304, 5}, Case{306, 7}, Case{99999, 7}}) {
        EXPECT_EQ(DungeonPath::startItem(items, c.next), c.item) << c.next;
    }
    const auto noBoxes = DungeonPath::place({301, 302}, {}, points);
    EXPECT_EQ(DungeonPath::startItem(noBoxes, 99999), 2u) << "a finished map without boxes: its last level";
    // No items gives 0, which is no item's number since they count from 1.
    EXPECT_EQ(DungeonPath::startItem({}, 304), 0u);
    size_t dropped = 0;
    // Three levels and a box need four points and only two are given: the first two items are
    // placed and the other two are counted as dropped.
    EXPECT_EQ(DungeonPath::place({1, 2, 3}, {3}, {{0, 0}, {0, 1}}, &dropped).size(), 2u);
    EXPECT_EQ(dropped, 2u);
    // Centred where the content allows: 600 high over content up to 880 + 100.
    EXPECT_DOUBLE_EQ(DungeonPath::contentHeight(items, 600), 980);
    // Item 5 is at 550, and 300 - 550 = -250 lies within the limits 600 - 980 = -380 and 0, so it
    // is centred exactly.
    EXPECT_DOUBLE_EQ(DungeonPath::startOffset(items, 5, 600), 300 - 550);
    // Item 1 is at 110: 300 - 110 = 190 is above the upper limit and is held at 0.
    EXPECT_DOUBLE_EQ(DungeonPath::startOffset(items, 1, 600), 0) << "the bottom stays at the bottom";
    // Item 8 is at 880: 300 - 880 = -580 is below the lower limit and is held at -380.
    EXPECT_DOUBLE_EQ(DungeonPath::startOffset(items, 8, 600), -380) << "the top stays at the top";
}

}  // namespace

#include "app/views/dungeon/DungeonEpicCell.h"
#include "app/views/dungeon/DungeonGuanKaCell.h"

namespace {

// The second forms of the epic and level cells, which nothing places: the epic's closed,
// open and passed looks and taps, and the level cell's next and greyed levels.
TEST_F(DungeonScreensWorldTest, TheUnplacedEpicAndLevelCellsFollowTheRecord) {
    struct Case {
        std::vector<int64_t> bio, epic;
        bool open, passed;
    };
    // One level won leaves the epic closed, all three of map 1 open it, and its id in the epic
    // list marks it passed. A passed epic still counts as open, so its tap is expected to show the
    // tip too.
    for (const Case& c : {Case{{101}, {}, false, false}, Case{{101, 102, 103}, {}, true, false},
                          Case{{101, 102, 103}, {1}, true, true}}) {
        // Gives 10, 30 and 31, a different number for each case.
        SCOPED_TRACE(c.bio.size() * 10 + c.epic.size());
        // Written out because record() leaves the epic list empty.
        g_dungeonManager->setDungeonData({{"bio", c.bio}, {"tdbio", Json::array()}, {"epic", c.epic}, {"box", Json::array()}});
        auto cell = platform::ui::create<DungeonEpicCell>(true, g_dungeonManager->getFBInfo(2, 1));
        EXPECT_EQ(cell->isOpen(), c.open);
        EXPECT_EQ(cell->part("imgPass")->isVisible(), c.passed);
        cell->onClick();
        harness().advance(0.5);
        if (c.open) {
            EXPECT_TRUE(tipOf<DungeonTip>());
            // The tip must be gone before the next case, which looks for its own. The check keeps
            // a missing tip from being followed as a null pointer.
            if (auto tip = tipOf<DungeonTip>()) tip->removeFromParent();
        } else {
            EXPECT_TRUE(showsText(texts::get(DungeonEpicCell::kTextClosed, mapName(1))));
            EXPECT_FALSE(tipOf<DungeonTip>());
        }
        harness().advance(3);
    }
    // The last epic case left all of map 1 won. Back at 101 alone, 102 is the next level and 103
    // lies beyond it.
    record({101});
    struct Level {
        int64_t id;
        bool next, grey;
    };
    for (const Level l : {Level{101, false, false}, Level{102, true, false}, Level{103, false, true}}) {
        auto cell = platform::ui::create<DungeonGuanKaCell>(g_clientDB->getBaseVoById("biographydata", l.id).value());
        EXPECT_EQ(cell->isMarkedNext(), l.next) << l.id;
        EXPECT_EQ(cell->isGrey(), l.grey) << l.id;
    }
}

}  // namespace
