// The league's main view and point race against a copy of the sample world whose role
// stands at level 40: the main entry by phase (disabled while none runs, the countdown and
// its effect while the race runs, the flag after it); the entry through the camp choice in
// league mode while no camp is chosen, then the point race; the cards (an opponent without
// fight point hidden, a beaten one grey, new cards appearing once); the points a win
// brings; the countdown's end fetching the league once; and the refresh, purchase and
// fight rules, the fight turning the opponent's face id into its head before the league
// battle starts.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/battleflow/BattleManager.h"
#include "app/tips/CorsairCampTip.h"
#include "app/tips/TipConfirm.h"
#include "app/views/ViewWorldFixture.h"
#include "app/views/league/LeaguePointRaceView.h"
#include "app/views/league/LeagueView.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "managers/LeagueManager.h"
#include "managers/PetManager.h"
#include "managers/RiskManager.h"
#include "managers/UIHelper.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"

namespace {

using platform::Json;

// Opens the league views over a server whose answers a test can script, then compares what they
// draw with what g_leagueManager holds and how many requests arrived. A view without stored league
// data fetches it while opening, so a test that needs a certain phase calls script() before
// open(). The reply lands in the shared manager, and later openings in the same test draw from it
// without asking again. open() settles the world first, so the checks after it see the reply
// already applied.
class LeagueWorldTest : public ViewWorldFixture {
protected:
    // The league argument replaces the whole league entry of the copied world, it is not merged
    // into it. An empty object, the default the tests below run with, leaves the sample's own
    // entry in place.
    explicit LeagueWorldTest(const Json& league = Json::object())
        : ViewWorldFixture(
              [league](Json& data) {
                  data["roleDB"]["level"] = 40;
                  // The main entry test reads this back as the text "70" from the medal label, so
                  // the two numbers have to change together.
                  data["roleDB"]["medal"] = 70;
                  if (!league.empty()) data["league"] = league;
              },
              {&g_leagueManager, &g_riskManager}) {}

    template <class T>
    std::shared_ptr<T> open() {
        auto view = openView<T>();
        // EXPECT is used because gtest's ASSERT macros return without a value and so cannot stand
        // in a function that returns the view.
        EXPECT_TRUE(world.settle());
        harness().advance(0.1);
        return view;
    }
    // The league data answered as `data` from now on, counting the requests.
    void script(const Json& data) {
        // The handler keeps its own copy of the data and gives the same answer to each request
        // until script() is called again, which lets a test change the phase while a view is open.
        world.server().onAct("leagueGetData", [data](const Json&, const devserver::Request&) {
            return Reply::success(data);
        });
    }
    // State 1 is the running race. The default of 3600 keeps the countdown from ending during a
    // test; a test about its end passes a small time instead.
    static Json racing(const Json& info, int64_t time = 3600) {
        return {{"state", 1}, {"time", time}, {"firstRank", Json::object()}, {"ScoreMatchInfo", info}};
    }
    // A node's own flag is not enough, since a visible node under a hidden parent is not on
    // screen, so the whole parent chain is walked. A null node counts as not shown, so a check for
    // false also holds for a part that does not exist.
    static bool shown(const std::shared_ptr<platform::Node>& node) {
        if (!node || !node->isVisible()) return false;
        for (auto* p = node->getParent(); p; p = p->getParent())
            if (!p->isVisible()) return false;
        return true;
    }
    static std::shared_ptr<platform::ui::Button> button(const std::shared_ptr<platform::Node>& node) {
        return std::dynamic_pointer_cast<platform::ui::Button>(node);
    }
    // State 1 marks a beaten opponent and power 0 an empty place. The name follows from the id, so
    // 103 gives "P103", which the card test expects on the label.
    static Json opponent(int64_t id, int64_t power, int state = 0) {
        return {{"state", state},
                {"roleInfo", {{"roleID", id}, {"name", "P" + std::to_string(id)}, {"server", 1}, {"power", power},
                              {"petID", 10002}}}};
    }
};

TEST_F(LeagueWorldTest, TheMainEntryFollowsThePhase) {
    struct Case {
        int64_t state;
        int text;
        bool enabled, countdown, effect;
        const char* flag;
    };
    // State 0 is before the race, 1 during it and 2 after it. A null flag means that the flag
    // picture has to be hidden, so the picture's file is compared only in the other two rows.
    for (const Case& c : {Case{0, 123043, false, false, false, LeagueView::kClosedFlag},
                          Case{1, 123046, true, true, true, nullptr},
                          Case{2, 123047, true, false, false, LeagueView::kOverFlag}}) {
        // Without this the second and third rounds would find the first round's data stored, send
        // no request and draw the old phase.
        g_leagueManager->setScoreDB(Json());
        script({{"state", c.state}, {"time", 4000}, {"ScoreMatchInfo", {{"CampID", 1}}}});
        auto view = open<LeagueView>();
        auto entry = button(view->part("btnEntry"));
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->getTitleText(), texts::get(c.text)) << c.state;
        EXPECT_EQ(entry->isEnabled(), c.enabled) << c.state;
        EXPECT_EQ(shown(view->part("pnlCountdown")), c.countdown) << c.state;
        // The effect is tested by whether its node exists, not by visibility: outside the race it
        // must not have been created at all.
        EXPECT_EQ(view->part(LeagueView::kEffectName) != nullptr, c.effect) << c.state;
        auto flag = std::dynamic_pointer_cast<platform::ui::ImageView>(view->part("imgFlag"));
        ASSERT_TRUE(flag);
        EXPECT_EQ(flag->isVisible(), c.flag != nullptr) << c.state;
        if (c.flag) EXPECT_EQ(flag->getRenderFile(), c.flag);
        EXPECT_FALSE(shown(view->part("btnSecond"))) << "the second entry stays hidden";
        EXPECT_EQ(textOf(view->part("lblMedal")), "70");
    }
    EXPECT_EQ(received("leagueGetData"), 3u) << "one fetch for each opening without data";
    // The last round's reply is still in the manager, so this opening leaves the count at 3.
    auto again = open<LeagueView>();
    EXPECT_EQ(received("leagueGetData"), 3u) << "stored data is drawn at once";
    EXPECT_TRUE(g_leagueManager->getCardsNeedRefresh()) << "the main view marks the cards new";
}

TEST_F(LeagueWorldTest, WithoutACampTheEntryAsksForOneInLeagueModeThenOpensTheRace) {
    auto view = open<LeagueView>();
    // The test rests on the sample role having no camp yet; with one, the tap below would go
    // straight to the race.
    ASSERT_EQ(g_leagueManager->getCampID(), 0);
    harness().tap(*view->part("btnEntry"));
    harness().advance(0.5);
    auto tip = tipOf<CorsairCampTip>();
    ASSERT_TRUE(tip) << "the camp choice";
    EXPECT_TRUE(tip->isLeague());
    // The picture arrays count from 0 while camp ids count from 1, so index 1 is camp 2, the id
    // expected after the confirmation.
    auto picture = std::dynamic_pointer_cast<platform::ui::ImageView>(
        tip->contentNode()->findByName(CorsairCampTip::kPictureNodes[1]));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->getRenderFile(), CorsairCampTip::kLeaguePictures[1]);
    EXPECT_TRUE(views.empty()) << "nothing opens before the camp";
    harness().tap(*picture);
    harness().advance(0.5);
    auto confirm = tipOf<TipConfirm>();
    ASSERT_TRUE(confirm);
    bool statesBonus = false;
    // Both searches run on the same label, so the name and the number must stand together in one
    // text; finding them in two separate labels does not count.
    for (const auto& t : platform::test::Harness::labelTexts(*confirm))
        statesBonus |= t.find(texts::get(101002)) != std::string::npos && t.find("20") != std::string::npos;
    EXPECT_TRUE(statesBonus) << "the camp's name and league_fight_damage_camp / 100";
    harness().tap(*confirm->contentNode()->findByName("btn2"));
    // The race opens only after the camp request has been answered, so the test pumps until then
    // instead of checking right after the tap.
    ASSERT_TRUE(world.pumpUntil([&] { return !views.empty(); }));
    EXPECT_EQ(received("leagueChoiceCamp"), 1u);
    EXPECT_EQ(g_leagueManager->getCampID(), 2);
    EXPECT_EQ(views.back()["view"], LeaguePointRaceView::VIEW);

    // Clearing the list makes the size of 1 below count only what the second tap opened.
    views.clear();
    harness().tap(*view->part("btnEntry"));
    harness().advance(0.5);
    EXPECT_FALSE(tipOf<CorsairCampTip>()) << "with a camp the race opens at once";
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views.back()["view"], LeaguePointRaceView::VIEW);
}

TEST_F(LeagueWorldTest, CardsHideTheEmptyGreyTheBeatenAndAppearOnce) {
    // One opponent for each kind of card: 101 has power 0 and is hidden, 102 is beaten and turns
    // grey, 103 can still be fought and is the only one to appear with an effect.
    script(racing({{"CampID", 1}, {"ChallengeNum", 2}, {"RefreshNum", 1},
                   {"opponentM", {opponent(101, 0), opponent(102, 5000, 1), opponent(103, 8000)}}}));
    g_leagueManager->setCardsNeedRefresh(true);
    auto view = open<LeaguePointRaceView>();
    // Longer than the 0.3 s effect, so the cards are checked in their final state.
    harness().advance(0.35);
    EXPECT_FALSE(view->cardPart("pnlCard", 1)->isVisible()) << "no fight point: nobody there";
    EXPECT_TRUE(view->cardPart("pnlCard", 2)->isVisible()) << "a beaten card does not appear anew";
    EXPECT_TRUE(view->cardPart("imgBeaten", 2)->isVisible());
    EXPECT_EQ(view->cardPart("imgPortrait", 2)->getProgram(), platform::Program::Grey);
    EXPECT_FALSE(view->cardPart("lblPoints", 2)->isVisible());
    EXPECT_FALSE(view->cardPart("imgPointsIcon", 2)->isVisible());
    EXPECT_FALSE(g_leagueManager->getCardsNeedRefresh());

    // The third card appears once its effect has played for 0.3 s.
    g_leagueManager->setCardsNeedRefresh(true);
    view->drawCards();
    EXPECT_FALSE(view->cardPart("pnlCard", 3)->isVisible());
    // Three cards but one effect: the empty card and the beaten one get none.
    EXPECT_EQ(view->cardEffects(), 1);
    harness().advance(0.35);
    EXPECT_TRUE(view->cardPart("pnlCard", 3)->isVisible());
    EXPECT_EQ(view->cardEffects(), 0);
    EXPECT_FALSE(view->cardPart("imgBeaten", 3)->isVisible());
    EXPECT_EQ(view->cardPart("imgPortrait", 3)->getProgram(), platform::Program::Normal);
    EXPECT_EQ(textOf(view->cardPart("lblName", 3)), "P103");
    EXPECT_EQ(textOf(view->cardPart("lblServer", 3)), LeagueManager::getServerNameById(1));
    EXPECT_EQ(textOf(view->cardPart("lblPoints", 3)),
              std::to_string(LeagueManager::winPoints(8000)));

    view->drawCards();
    EXPECT_EQ(view->cardEffects(), 0) << "drawn again, the cards are no longer new";
    EXPECT_TRUE(view->cardPart("pnlCard", 3)->isVisible());
}

TEST_F(LeagueWorldTest, TheCountdownsEndFetchesTheLeagueOnceAndDrawsTheNewPhase) {
    script(racing({{"CampID", 1}, {"MyRank", 0}}, 3));
    auto view = open<LeaguePointRaceView>();
    ASSERT_EQ(received("leagueGetData"), 1u);
    EXPECT_TRUE(shown(view->part("pnlCards")));
    // The leaders are keyed by rank. Rank 2 is left out on purpose, so the second leader's label
    // must be hidden and not filled with the third's name.
    const Json leaders = {{"1", {{"name", "Ann"}, {"server", 1}}}, {"3", {{"name", "Cy"}, {"server", 2}}}};
    // Scripted before the countdown runs out, so the fetch at its end receives state 2. Camp 1 and
    // rank 4 supply the name and the number in the own-place text checked below.
    script({{"state", 2}, {"time", 0}, {"firstRank", leaders}, {"ScoreMatchInfo", {{"CampID", 1}, {"MyRank", 4}}}});
    // The countdown starts at 3 and six seconds are played, so about three seconds remain after
    // its end in which a repeated fetch would raise the count above 2. Settling in each step lets
    // a reply arrive before the next second.
    for (int i = 0; i < 6; ++i) {
        harness().advance(1.0);
        ASSERT_TRUE(world.settle());
    }
    EXPECT_EQ(received("leagueGetData"), 2u) << "one fetch when the countdown ends";
    EXPECT_FALSE(shown(view->part("pnlCards")));
    EXPECT_TRUE(shown(view->part("pnlHistory")));
    EXPECT_EQ(textOf(view->part("lblLeader1")), "Ann");
    EXPECT_FALSE(view->part("lblLeader2")->isVisible()) << "no second leader";
    EXPECT_EQ(textOf(view->part("lblOwnPlace")),
              texts::get(123036) + texts::get(101001) + texts::get(123037) + "4" + texts::get(123038));

    // The open view notices the flag within the next second, fetches and clears it; a flag left
    // standing would make it fetch again.
    g_leagueManager->setNeedRefresh(true);
    harness().advance(1.0);
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(received("leagueGetData"), 3u) << "the award centre's flag fetches again";
    EXPECT_FALSE(g_leagueManager->getNeedRefresh());
}

TEST_F(LeagueWorldTest, RefreshPurchaseAndFightRules) {
    Heard data, camp;
    send("LeagueGetData", data);
    ASSERT_TRUE(world.pumpUntil([&] { return data.replies == 1; }));
    send("LeagueChoiceCamp", camp, {{"CampID", 1}});
    ASSERT_TRUE(world.pumpUntil([&] { return camp.replies == 1; }));
    auto view = open<LeaguePointRaceView>();
    ASSERT_GT(g_leagueManager->infoValue("RefreshNum"), 0);
    EXPECT_EQ(button(view->part("btnRefresh"))->getTitleText(), texts::get(123034));
    EXPECT_FALSE(view->part("imgRefreshCost")->isVisible());
    // Kept to prove that the refresh really replaced the first opponent, not merely that a request
    // was sent.
    const int64_t first = g_leagueManager->getScoreMatchInfo()["opponentM"][0]["roleInfo"]["roleID"];
    harness().tap(*view->part("btnRefresh"));
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(received("leagueRefreshOpponent"), 1u);
    EXPECT_NE(g_leagueManager->getScoreMatchInfo()["opponentM"][0]["roleInfo"]["roleID"], first);
    // Counted while the effects are still playing; after 0.3 s the count would be back at 0.
    EXPECT_EQ(view->cardEffects(), 3) << "new cards appear";

    // The sample VIP level 0 allows one purchase: with it made, the dialog stays shut.
    Json info = g_leagueManager->getScoreMatchInfo();
    info["BuyChallengeNum"] = 1;
    // With no refresh left the button changes its caption and shows a cost of 20, and with no
    // challenge left a fight must be refused further down.
    info["RefreshNum"] = 0;
    info["ChallengeNum"] = 0;
    g_leagueManager->setScoreMatchInfo(info);
    view->drawCounts();
    EXPECT_EQ(button(view->part("btnRefresh"))->getTitleText(), texts::get(123035));
    EXPECT_TRUE(view->part("imgRefreshCost")->isVisible());
    EXPECT_EQ(textOf(view->part("lblRefresh")), "20");
    harness().tap(*view->part("btnBuy"));
    harness().advance(0.3);
    EXPECT_TRUE(showsText(texts::get(123031)));

    harness().advance(0.5);
    // Cards are numbered from 1, so this is the third. With ChallengeNum at 0 the view shows a
    // message and never asks for the opponent's detail.
    view->onFight(3);
    harness().advance(0.1);
    EXPECT_TRUE(showsText(texts::get(123039)));
    // Settling before the count makes sure that a request still on its way would be seen.
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(received("queryRoleDetailInfo"), 0u);
}

TEST_F(LeagueWorldTest, AFightAsksTheDetailAndStartsTheLeagueBattleWithTheHead) {
    auto view = open<LeaguePointRaceView>();
    // Index 1 in the list is card 2, the number given to onFight() below.
    const Json target = g_leagueManager->getScoreMatchInfo()["opponentM"][1]["roleInfo"]["roleID"];
    Json asked;
    // The handler writes the request's parameters into a local of this test, so it must not run
    // after the test has returned. The reply carries face 2 as a number, which the fight has to
    // turn into a picture.
    world.server().onAct("queryRoleDetailInfo", [&asked, target](const Json& params, const devserver::Request&) {
        asked = params;
        return Reply::success({{"baseInfo", {{"roleID", target}, {"name", "P"}, {"lvl", 30}, {"face", 2}}},
                               {"pet", Json::object()}});
    });
    view->onFight(2);
    // The battle type changes only after the detail reply has been handled, so waiting for it also
    // guarantees that the enemy data is filled in.
    ASSERT_TRUE(world.pumpUntil([] { return g_battleManager->getBattleType() == G_BATTLE_TYPE_TAB::BattleScore; }));
    EXPECT_EQ(asked.value("targetID", Json()), target);
    const Json& enemy = g_battleManager->getEnemyData();
    EXPECT_EQ(enemy["baseInfo"]["roleID"], target);
    EXPECT_EQ(enemy["baseInfo"]["face"], g_uiHelper->getFaceResByID(2)) << "the face id became its head";
    EXPECT_NE(g_uiHelper->getFaceResByID(2), "");
}

}  // namespace
