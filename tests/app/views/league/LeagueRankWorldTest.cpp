// The league's rank panel against a copy of the sample world whose role is ranked 5th in
// the second camp: each camp tab asks for its board (the player's camp lists him last, on
// his own background); an empty board shows its note; the reward tab lists the sample
// bands by id with the own band's gift, title and days, and unranked text 123014 without
// gift or title; a single-rank band reads as one place; a tap on one's own head only says
// so, another player's asks his detail; a title's tap hands its row and mode 4 to the
// title wear dialog.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/views/ViewWorldFixture.h"
#include "app/views/league/LeagueRank.h"
#include "app/views/league/LeagueRankCell.h"
#include "app/views/league/LeagueRankRewCell.h"
#include "config/Texts.h"
#include "managers/LeagueManager.h"
#include "managers/RiskManager.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"

namespace {

using platform::Json;

class LeagueRankWorldTest : public ViewWorldFixture {
protected:
    LeagueRankWorldTest()
        : ViewWorldFixture(
              [](Json& data) {
                  data["roleDB"]["level"] = 40;
                  data["league"] = {{"record",
                                     {{"Score", 90}, {"WinNum", 3}, {"MyRank", 5}, {"CampID", 2}, {"ChallengeNum", 2},
                                      {"BuyChallengeNum", 0}, {"RefreshNum", 1}, {"RankAward", Json::array()}}}};
              },
              {&g_leagueManager, &g_riskManager}) {
        // The league data is fetched and awaited before a test opens the panel, which needs the
        // player's rank and camp from g_leagueManager. The check is an EXPECT because an ASSERT
        // cannot be used in a constructor.
        Heard data;
        send("LeagueGetData", data);
        EXPECT_TRUE(world.pumpUntil([&] { return data.replies == 1; }));
        TipManager::setOpener("TitleWearTip", [this](const TipManager::TipArgs& args) {
            titleWear.push_back(args.data ? *args.data : Json());
            auto node = platform::Node::create();
            node->setName("TitleWearTip");
            return node;
        });
    }
    // The opener is static and holds this fixture's address. Left in place, it would write into a
    // destroyed fixture when a later test opened the dialog.
    ~LeagueRankWorldTest() override { TipManager::setOpener("TitleWearTip", nullptr); }
    // The panel asks for its first board on opening: settle() waits for the reply, and the short
    // advance after it gives the rows time to be drawn. The result is null when the view could not
    // be shown.
    LeagueRank* openPanel() {
        auto node = g_sceneManager->showCCSView(LeagueRank::NAME, g_sceneManager->getTipsLayer());
        harness().advance(0.5);
        EXPECT_TRUE(world.settle());
        harness().advance(0.1);
        return node ? c_Base::viewOf<LeagueRank>(node.get()) : nullptr;
    }
    // The cells come in the order of the list, so index 0 is the top row. T picks the kind of
    // cell, as the boards and the reward tab share one list; children of another kind are passed
    // over. Fetch the cells again after a change of tab, because the pointers do not keep the old
    // rows alive.
    template <class T>
    static std::vector<T*> cells(LeagueRank& panel) {
        std::vector<T*> found;
        if (auto lv = panel.list())
            for (const auto& item : lv->getItems())
                for (const auto& child : item->getChildren())
                    if (auto* cell = c_Base::viewOf<T>(child.get())) found.push_back(cell);
        return found;
    }
    std::vector<Json> titleWear;
};

TEST_F(LeagueRankWorldTest, CampTabsAskForTheirBoardsAndTheEmptyOneSaysSo) {
    auto* panel = openPanel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->selectedTab(), 1);
    // Opening the panel asks for the first camp's board once, without a tab being chosen.
    EXPECT_EQ(received("leagueGetRank"), 1u);
    EXPECT_EQ(cells<LeagueRankCell>(*panel).size(), 3u);
    EXPECT_FALSE(panel->getUI("lblEmpty")->isVisible());
    EXPECT_EQ(textOf(panel->getUI("lblMyRank")), texts::get(123018, int64_t(5)) + "(" + texts::get(101002) + ")");

    panel->selectTab(2);
    ASSERT_TRUE(world.settle());
    auto own = cells<LeagueRankCell>(*panel);
    // The fourth row is the player, so the checks below use index 3 for him and index 0 for
    // another player.
    ASSERT_EQ(own.size(), 4u) << "the player in his own camp";
    EXPECT_TRUE(own[3]->isSelf());
    EXPECT_EQ(std::dynamic_pointer_cast<platform::ui::ImageView>(own[3]->getUI("imgBg"))->getRenderFile(),
              LeagueRankCell::kOwnBackground);
    EXPECT_TRUE(own[0]->getUI("imgMedal")->isVisible());
    EXPECT_FALSE(own[3]->getUI("imgMedal")->isVisible());
    // The row reads 4, its place in this board, while the panel's own label reads 5, the rank from
    // the league data. The two numbers have different sources and need not agree.
    EXPECT_EQ(textOf(own[3]->getUI("lblPlace")), "4");

    own[3]->onHead();
    harness().advance(0.1);
    EXPECT_TRUE(showsText(texts::get(127005)));
    // The own head must not send a request. The count is checked at 0 before the other head is
    // tapped, so the 1 below belongs to that tap.
    EXPECT_EQ(received("queryRoleDetailInfo"), 0u);
    own[0]->onHead();
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(received("queryRoleDetailInfo"), 1u);

    // The handler is replaced after the first two boards have been read, so just the third camp
    // gets an empty one. The panel has rows from the second camp at this point, and they have to
    // go.
    world.server().onAct("leagueGetRank", [](const Json&, const devserver::Request&) {
        return Reply::success({{"rankinfo", Json::array()}});
    });
    panel->selectTab(3);
    ASSERT_TRUE(world.settle());
    EXPECT_TRUE(cells<LeagueRankCell>(*panel).empty());
    EXPECT_TRUE(panel->getUI("lblEmpty")->isVisible());
    EXPECT_EQ(textOf(panel->getUI("lblEmpty")), texts::get(123010));
}

TEST_F(LeagueRankWorldTest, TheRewardTabShowsTheOwnBandOrTheUnrankedText) {
    auto* panel = openPanel();
    ASSERT_TRUE(panel);
    panel->selectTab(LeagueRank::kRewardsTab);
    // No reply is awaited after the change of tab, so the reward tab has to fill its list at once,
    // inside selectTab().
    auto rows = cells<LeagueRankRewCell>(*panel);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(textOf(rows[0]->getUI("lblRange")), texts::get(123017, int64_t(1), int64_t(10)));
    EXPECT_TRUE(panel->getUI("imgTitle")->isVisible());
    EXPECT_TRUE(panel->getUI("giftHolder")->isVisible());
    EXPECT_FALSE(panel->getUI("lblNoReward")->isVisible());
    // Rank 5 lies in the first band, 1 to 10, so the title and the 7 days shown are those of that
    // band.
    EXPECT_EQ(std::dynamic_pointer_cast<platform::ui::ImageView>(panel->getUI("imgTitle"))->getRenderFile(),
              "ui/title/callname_1.png");
    EXPECT_EQ(textOf(panel->getUI("lblDays")), texts::get(123013, int64_t(7)));

    // This is a copy, so only the rank changes when it is handed back and the other fields keep
    // their values. Rank 0 means unranked.
    Json info = g_leagueManager->getScoreMatchInfo();
    info["MyRank"] = 0;
    g_leagueManager->setScoreMatchInfo(info);
    // The tab is already open; choosing it again has to redraw the player's own reward from the
    // changed data.
    panel->selectTab(LeagueRank::kRewardsTab);
    EXPECT_FALSE(panel->getUI("imgTitle")->isVisible());
    EXPECT_FALSE(panel->getUI("giftHolder")->isVisible());
    EXPECT_TRUE(panel->getUI("lblNoReward")->isVisible());
    EXPECT_EQ(textOf(panel->getUI("lblNoReward")), texts::get(123014));

    // With equal ends the text takes one number, 4. The band from 1 to 10 above uses another text
    // with two numbers.
    EXPECT_EQ(LeagueRankRewCell::rangeText({{"rankMin", 4}, {"rankMax", 4}}), texts::get(123018, int64_t(4)));
    // The tab was drawn again since the rows were last fetched, so they are fetched anew before
    // one is used.
    rows = cells<LeagueRankRewCell>(*panel);
    ASSERT_FALSE(rows.empty());
    rows[0]->onTitle();
    ASSERT_EQ(titleWear.size(), 1u);
    EXPECT_EQ(titleWear[0]["mode"], 4);
    EXPECT_EQ(titleWear[0]["title"]["id"], 1);
}

}  // namespace
