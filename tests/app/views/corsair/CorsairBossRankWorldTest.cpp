// The boss leaderboards against the sample world, opened from the boss view's
// honour and damage buttons. The world ranks three players per camp (honour or
// damage 4000, 3000, 2000; VIP 0, 1, 2; the third without guild) and gives the
// role its stored place only for its own camp; the rank rewards are three rows
// per kind.
#include <gtest/gtest.h>

#include <atomic>
#include <nlohmann/json.hpp>
#include <string>

#include "app/views/corsair/CorsairBossDialogFixture.h"
#include "app/views/PlaceMedal.h"
#include "app/views/corsair/CorsairBossRank.h"
#include "app/views/corsair/CorsairBossRankCell.h"
#include "app/views/corsair/CorsairBossRankRewCell.h"
#include "config/Texts.h"
#include "managers/UIHelper.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"
#include "serviceModel/SelfModel.h"
#include "support/ScreenshotCheck.h"

namespace {

class CorsairBossRankWorldTest : public CorsairBossDialogFixture {
protected:
    explicit CorsairBossRankWorldTest(int64_t camp = 2)
        : CorsairBossDialogFixture(
              Json{{"open", true},
                   {"rank", 2},
                   {"honor", 3500},
                   {"damage", 120000},
                   {"record", {{"challenge_num", 5}, {"camp", camp}, {"achieve", Json::object()}}}}) {}
    std::shared_ptr<CorsairBossRank> openRanks(const std::shared_ptr<CorsairBossView>& view, const char* button) {
        EXPECT_TRUE(tapBoss(view, button));
        return tipOf<CorsairBossRank>();
    }
};

class CorsairBossRankNoCampWorldTest : public CorsairBossRankWorldTest {
protected:
    CorsairBossRankNoCampWorldTest() : CorsairBossRankWorldTest(0) {}
};

TEST_F(CorsairBossRankWorldTest, TheOwnCampsHonourBoardComesFirstAndFeedsTheBossView) {
    auto view = openBoss();
    EXPECT_EQ(textOf(view->part("lblHonorRank")), "3500(" + texts::get(122102) + ")") << "no place before a board";
    auto ranks = openRanks(view, "btnHonorRank");
    ASSERT_TRUE(ranks);
    EXPECT_EQ(ranks->rankType(), CorsairBossRank::kHonor);
    EXPECT_EQ(ranks->selectedTab(), 2);
    EXPECT_FLOAT_EQ(ranks->part("btnTab2")->getScale(), 0.75f);
    EXPECT_FLOAT_EQ(ranks->part("btnTab1")->getScale(), 0.6f);
    const auto asked = world.server().lastRequest("bossLeaderBoards");
    ASSERT_TRUE(asked);
    const Json params = Json::parse(asked->paramsText);
    EXPECT_EQ(params["type"], 1);
    EXPECT_EQ(params["campID"], 2);
    EXPECT_EQ(ranks->textOf("lblScoreCap"), texts::get(122007));
    EXPECT_EQ(ranks->textOf("lblNote"), texts::get(122012, texts::get(101002), 300));
    EXPECT_EQ(ranks->textOf("lblOwnRank"), texts::get(122010, 2) + " " + texts::get(101002));
    EXPECT_EQ(ranks->textOf("lblOwnScore"), "3500");
    EXPECT_EQ(textOf(view->part("lblHonorRank")), "3500(" + texts::get(122101, 2) + ")")
        << "the board's reply redrew the view's places";

    const auto& cells = ranks->rankCells();
    ASSERT_EQ(cells.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        auto medal = std::dynamic_pointer_cast<platform::ui::ImageView>(cells[i]->part("imgMedal"));
        ASSERT_TRUE(medal);
        EXPECT_TRUE(medal->isVisible());
        EXPECT_EQ(medal->getRenderFile(), PlaceMedal::kMedals[i]);
        EXPECT_FALSE(cells[i]->part("lblPlace")->isVisible());
    }
    EXPECT_FALSE(shown(cells[0]->part("imgVip"))) << "VIP 0";
    EXPECT_TRUE(shown(cells[1]->part("imgVip")));
    EXPECT_EQ(textOf(cells[0]->part("lblName")), "Brisk");
    EXPECT_EQ(textOf(cells[0]->part("lblScore")), texts::get(122007) + ": 4000");
    EXPECT_EQ(textOf(cells[0]->part("lblPower")), texts::get(101033) + ": 10000");
    EXPECT_EQ(textOf(cells[0]->part("lblGuild")), "[Anchors]");
    EXPECT_EQ(textOf(cells[2]->part("lblGuild")), texts::get(122006)) << "no guild";
    EXPECT_FALSE(shown(ranks->part("lblEmpty")));

    // Another camp asks once; coming back to a loaded tab draws its kept reply.
    ranks->selectTab(1);
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(world.server().requestCount("bossLeaderBoards"), 2u);
    ranks->selectTab(2);
    ranks->selectTab(1);
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(world.server().requestCount("bossLeaderBoards"), 2u);
    EXPECT_EQ(ranks->rankCells().size(), 3u);
    EXPECT_EQ(ranks->textOf("lblNote"), texts::get(122012, texts::get(101001), 300));

    // The rewards of the kind by place, and the row of the own place as the own
    // reward.
    ranks->selectTab(CorsairBossRank::kRewardsTab);
    EXPECT_EQ(world.server().requestCount("bossLeaderBoards"), 2u);
    ASSERT_EQ(ranks->rewardCells().size(), 3u);
    EXPECT_TRUE(ranks->rankCells().empty()) << "a new tab clears the list";
    EXPECT_EQ(textOf(ranks->rewardCells()[0]->part("lblRank")), texts::get(122010, 1));
    EXPECT_EQ(ranks->rewardCells()[0]->strip()->getItems().size(), 2u);
    EXPECT_FALSE(shown(ranks->part("lblNote")));
    ASSERT_TRUE(shown(ranks->part("ownRewardHolder")));
    auto own = std::dynamic_pointer_cast<platform::ui::ListView>(ranks->part("ownRewardHolder")->findByName("objects"));
    ASSERT_TRUE(own);
    EXPECT_EQ(own->getItems().size(), 2u) << "the place-2 row's two objects";
}

TEST_F(CorsairBossRankWorldTest, TheDamageBoardCountsDamage) {
    auto view = openBoss();
    auto ranks = openRanks(view, "btnDamageRank");
    ASSERT_TRUE(ranks);
    EXPECT_EQ(ranks->rankType(), CorsairBossRank::kDamage);
    EXPECT_EQ(Json::parse(world.server().lastRequest("bossLeaderBoards")->paramsText)["type"], 2);
    EXPECT_EQ(ranks->textOf("lblScoreCap"), texts::get(122008));
    EXPECT_EQ(ranks->textOf("lblOwnScore"), "120000");
    ASSERT_EQ(ranks->rankCells().size(), 3u);
    EXPECT_EQ(textOf(ranks->rankCells()[1]->part("lblScore")), texts::get(122008) + ": 3000");
}

// Beyond place 3 the place is a number; the player's own row is highlighted and
// its face says so; another player's face hands the player dialog the entry
// with `heartbeat` as the number `interval` and `roleID` as `ID`.
TEST_F(CorsairBossRankWorldTest, FacesOpenThePlayerDialogWithTheEntryRenamed) {
    const int64_t me = g_selfModel->getRoleID();
    const Json other = {{"roleID", 777}, {"name", "Gale"}, {"face", 2},           {"vip", 0},
                        {"power", 5},    {"honor", 9},     {"alliance_name", ""}, {"heartbeat", "90"}};
    world.server().onAct("bossLeaderBoards", [me, other](const Json&, const devserver::Request&) {
        Json list = Json::array();
        for (int i = 0; i < 3; ++i) list.push_back(other);
        list.push_back(other);
        list.back()["roleID"] = me;
        return Reply::success(Json{{"list", list}, {"myRank", 4}, {"myScore", 9}});
    });
    Json handed;
    TipManager::setOpener("FriendInfo", [&handed](const TipManager::TipArgs& args) {
        handed = args.arg("player");
        return platform::Node::create();
    });
    auto view = openBoss();
    auto ranks = openRanks(view, "btnHonorRank");
    ASSERT_TRUE(ranks);
    const auto& cells = ranks->rankCells();
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_TRUE(shown(cells[3]->part("lblPlace")));
    EXPECT_FALSE(shown(cells[3]->part("imgMedal")));
    EXPECT_EQ(textOf(cells[3]->part("lblPlace")), "4");
    EXPECT_TRUE(cells[3]->isSelf());
    EXPECT_TRUE(shown(cells[3]->part("imgSelf")));
    EXPECT_FALSE(shown(cells[0]->part("imgSelf")));

    cells[3]->onFace();
    EXPECT_TRUE(tipsShow(texts::get(127005)));
    EXPECT_TRUE(handed.is_null()) << "no dialog for one's own row";
    harness().advance(0.5);
    cells[0]->onFace();
    Json expected = other;
    expected.erase("heartbeat");
    expected.erase("roleID");
    expected["interval"] = 90;
    expected["ID"] = 777;
    EXPECT_EQ(handed, expected);
    EXPECT_TRUE(handed["interval"].is_number());
    TipManager::setOpener("FriendInfo", nullptr);
}

TEST_F(CorsairBossRankWorldTest, TheFaceRuleNamesAPetForEveryFace) {
    // Faces below 7 are rows of the face table ("pet10002"), others pet rows (by
    // code1).
    EXPECT_EQ(UIHelper::getFacePetID(2), 10002);
    EXPECT_EQ(UIHelper::getFacePetID(10003), 10003);
    EXPECT_EQ(UIHelper::getFacePetID(99999), 0) << "no such pet";
}

// A board that answers after the boss view has left redraws nothing there.
TEST_F(CorsairBossRankWorldTest, ABoardAnsweringAfterTheBossViewLeftLeavesItAlone) {
    // The world holds the board until the view has gone.
    world.server().onAct("bossLeaderBoards", [](const Json&, const devserver::Request&) {
        Json list = Json::array();
        for (int i = 1; i <= 3; ++i) list.push_back({{"roleID", 900 + i}, {"name", "Brisk"}, {"honor", 10 * i}});
        Reply reply = Reply::success(Json{{"list", list}, {"myRank", 2}, {"myScore", 3500}});
        reply.neverAnswer = true;
        return reply;
    });
    auto view = openBoss();
    auto button = std::dynamic_pointer_cast<platform::ui::Button>(view->part("btnHonorRank"));
    ASSERT_TRUE(button && harness().tap(*button));
    auto ranks = tipOf<CorsairBossRank>();
    ASSERT_TRUE(ranks);
    view->removeFromParent();
    ASSERT_TRUE(world.awaitServer([&] { return world.server().requestCount("bossLeaderBoards") == 1; }));
    world.pumpFor(0.5);
    world.server().releaseHeld();
    ASSERT_TRUE(world.pumpUntil([&] { return ranks->isLoaded(2); }));
    EXPECT_EQ(g_pirateBossManager->getHonorRank(), 2) << "the reply was stored";
    EXPECT_EQ(textOf(view->part("lblHonorRank")), "3500(" + texts::get(122102) + ")")
        << "but the view that left was not redrawn";
    EXPECT_EQ(ranks->rankCells().size(), 3u) << "the dialog drew it";
}

// Without a camp the own line reads "not ranked" on every tab, whatever place
// is stored, and camp 1 comes first.
TEST_F(CorsairBossRankNoCampWorldTest, APlayerWithoutCampIsNotRankedInAnyTab) {
    auto view = openBoss();
    g_pirateBossManager->setValue("myHonorRank", 3);
    auto ranks = openRanks(view, "btnHonorRank");
    ASSERT_TRUE(ranks);
    EXPECT_EQ(ranks->selectedTab(), 1);
    EXPECT_EQ(Json::parse(world.server().lastRequest("bossLeaderBoards")->paramsText)["campID"], 1);
    for (int tab = 1; tab <= CorsairBossRank::kRewardsTab; ++tab) {
        ranks->selectTab(tab);
        ASSERT_TRUE(world.settle());
        EXPECT_EQ(ranks->textOf("lblOwnRank"), texts::get(122011)) << tab;
    }
    EXPECT_FALSE(shown(ranks->part("ownRewardHolder"))) << "no own reward without a place";
}

// A refused board leaves the tab empty and may be asked for again.
TEST_F(CorsairBossRankWorldTest, ARefusedBoardLeavesTheTabEmpty) {
    std::atomic<bool> refuse{true};
    world.server().onAct("bossLeaderBoards", [&refuse](const Json&, const devserver::Request&) {
        return refuse ? Reply::error("common_game_praram")
                      : Reply::success(Json{{"list", Json::array()}, {"myRank", 0}, {"myScore", 0}});
    });
    auto view = openBoss();
    auto ranks = openRanks(view, "btnHonorRank");
    ASSERT_TRUE(ranks);
    EXPECT_FALSE(ranks->isLoaded(2));
    EXPECT_TRUE(ranks->rankCells().empty());
    refuse = false;
    ranks->selectTab(2);
    ASSERT_TRUE(world.settle());
    EXPECT_TRUE(ranks->isLoaded(2));
    EXPECT_TRUE(shown(ranks->part("lblEmpty")));
    EXPECT_EQ(ranks->textOf("lblEmpty"), texts::get(122114));
}

}  // namespace

namespace {

// The honour board of camp 2 over the open boss: three medalled players, the camp note,
// the own place 2 with the honour score.
TEST_F(CorsairBossRankWorldTest, TheHonourBoardOverTheBoss) {
    platform::test::ScreenshotCheck shots;
    auto view = openBoss();
    auto ranks = openRanks(view, "btnHonorRank");
    ASSERT_TRUE(ranks);
    harness().advance(0.5);
    EXPECT_TRUE(shots.matches("tests/fixtures/screens/h72b-boss_ranks.png"));
}

}  // namespace
