// The guild hall against a copy of the sample world whose role (team level 30) is an
// officer of guild 7 "Tide" at level 2 with 2500 experience and 40 honour. The hall fills
// itself from the world's answer, lights its marks from the heartbeat's signals, refuses
// the copy below the guild's opening level, asks an officer before the war sign-up, and the
// heartbeat moves a removed player to the guild list and an accepted one into the hall.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "app/tips/SysTip.h"
#include "app/views/ViewWorldFixture.h"
#include "app/views/guild/GuildMainView.h"
#include "config/Texts.h"
#include "managers/GuildManager.h"
#include "managers/SceneManager.h"
#include "platform/anim/Armature.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"

namespace {

using platform::Json;

// Builds the guild record in the shape that both the seed data and answerGuild use. The id and the
// honour are strings while level, experience and rank are numbers. In these tests rank 1 is the
// officer and rank 0 the plain member.
Json guild(int64_t level, int64_t exp, int64_t rank) {
    return {{"allianceDB", {{"alliance_id", "7"}, {"level", level}, {"exp", exp}, {"alliance_name", "Tide"}}},
            {"memberDB", {{"rank", rank}, {"honor", "40"}}},
            {"applyNum", 0},
            {"signal", Json::object()},
            {"cityDB", Json::object()}};
}

class GuildMainViewWorldTest : public ViewWorldFixture {
protected:
    GuildMainViewWorldTest()
        : ViewWorldFixture([](Json& data) {
              data["roleDB"]["level"] = 30;
              data["guildDB"] = guild(2, 2500, 1);
          }) {
        g_guildManager->updateShopRefleshSignal();  // the shop's slot seen: it stays quiet
    }
    std::shared_ptr<GuildMainView> open() {
        // The count is taken before the view opens, so the wait below needs a new request. Tests
        // that open the hall twice would otherwise be satisfied by the first opening's request.
        const size_t before = received("allianceInfo");
        auto view = openView<GuildMainView>();
        EXPECT_TRUE(world.pumpUntil([&] { return received("allianceInfo") > before; }));
        EXPECT_TRUE(world.settle());
        harness().advance(0.35);
        return view;
    }
    // The world answers the guild with `record` from now on.
    void answerGuild(const Json& record) {
        // The record is captured by value because the handler runs after this call has returned,
        // when a temporary such as guild(1, 100, 1) is gone. Just the guild and member parts are
        // sent; the record's signals do not travel this way and have to come through heartbeat.
        world.server().onAct("allianceInfo", [record](const Json&, const devserver::Request&) {
            return devserver::Reply::success({{"allianceDB", record["allianceDB"]}, {"memberDB", record["memberDB"]}});
        });
    }
    // A heartbeat whose answer carries these signals and membership.
    void heartbeat(const Json& signal, int member = 1) {
        // Each call installs the handler again, so the newest signals and membership are the ones
        // answered. Signals left out of the argument are missing from the reply, not carried over
        // from the call before.
        world.server().onAct("awardCenter", [signal, member](const Json&, const devserver::Request&) {
            return devserver::Reply::success(
                {{"isMember", member}, {"allianceApplyNum", 0}, {"allianceSignal", signal}});
        });
        // A fresh counter for each call keeps an earlier heartbeat's reply from ending the wait.
        // The helper returns after the reply is in, so callers can check the marks straight away.
        Heard beat;
        send("AwardCenter", beat);
        EXPECT_TRUE(world.pumpUntil([&] { return beat.replies == 1; }));
    }
    // Compares whole label texts, not parts of them. A missing scene manager or tips layer counts
    // as no tip, so a negative check passes in that case too.
    bool tipsShow(const std::string& text) const {
        auto layer = g_sceneManager ? g_sceneManager->getTipsLayer() : nullptr;
        if (!layer) return false;
        const auto all = platform::test::Harness::labelTexts(*layer, true);
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    // The list of opened views keeps growing during a test. A test that needs to see a second
    // opening of the same screen must clear it first.
    bool opened(const char* view) const {
        return std::any_of(views.begin(), views.end(), [view](const Json& e) { return e.value("view", "") == view; });
    }
    // A missing image gives an empty name, so the comparison fails with a message instead of
    // dereferencing null.
    static std::string imageOf(const std::shared_ptr<platform::ui::ImageView>& image) {
        return image ? image->getRenderFile() : "";
    }
};

TEST_F(GuildMainViewWorldTest, TheHallFillsFromTheWorldsGuildAndAsksForTheDonationState) {
    auto view = open();
    EXPECT_EQ(received("allianceChargeInfo"), 1u);
    EXPECT_EQ(textOf(view->part("lblName")), "Tide");
    EXPECT_EQ(textOf(view->part("lblLevel")), "2");
    EXPECT_EQ(textOf(view->part("lblExp")), "2500/10000");
    EXPECT_EQ(textOf(view->part("lblHonor")), "40");
    EXPECT_EQ(textOf(view->part("lblNotice")), texts::get(GuildMainView::kTextNoNotice));
    // Buildings are numbered from 1 while the name table starts at 0, hence the i - 1 below.
    for (int i = 1; i <= GuildMainView::kBuildings; ++i) {
        EXPECT_EQ(textOf(platform::ui::LayoutReader::find(view->building(i), "lblName")),
                  texts::get(GuildMainView::kTextNames[i - 1]));
        EXPECT_FALSE(view->markShown(i)) << "building " << i << " has nothing to say";
    }

    // At the top level the bar is full at the level's own requirement; a notice shows.
    Json top = guild(5, 25000, 1);
    // The record has no notice until this line adds one, which is why the first half expects the
    // text for no notice.
    top["allianceDB"]["internal_notice"] = "Donate before the war";
    answerGuild(top);
    view = open();
    // The guild has 25000 experience against a requirement of 20000. Both the text and the bar
    // stop at the requirement, so the bar is 264 wide and not a quarter wider.
    EXPECT_EQ(textOf(view->part("lblExp")), "20000/20000");
    EXPECT_FLOAT_EQ(view->part("barExp")->getContentSize().width, 264);
    EXPECT_EQ(textOf(view->part("lblNotice")), "Donate before the war");
}

TEST_F(GuildMainViewWorldTest, TheMarksFollowTheSignalsAndTheCitysGuildPointWithThem) {
    auto view = open();
    heartbeat({{"challenge_num", 1}});
    ASSERT_TRUE(view->copyEffect());
    // The copy's mark can be one of two nodes, the animation or the plain image, and markOf
    // returns the one in use. The checks below make sure that the two are not shown together.
    EXPECT_EQ(view->markOf(GuildMainView::kCopy), view->copyEffect()) << "challenges left: the animation";
    EXPECT_TRUE(view->markShown(GuildMainView::kCopy));
    EXPECT_FALSE(view->markImage(GuildMainView::kCopy)->isVisible());
    EXPECT_TRUE(g_systemModelManager->isRedPoint(2900));

    // The challenge is still left in this signal, so the check proves that the award takes
    // precedence over it and not merely that the animation ends when its own signal is gone.
    heartbeat({{"challenge_num", 1}, {"chapter_box", 1}});
    EXPECT_FALSE(view->copyEffect()->isVisible()) << "an award waits: the award image instead";
    EXPECT_TRUE(view->markShown(GuildMainView::kCopy));
    EXPECT_EQ(imageOf(view->markImage(GuildMainView::kCopy)), GuildMainView::kAwardImage);

    // A null image stands for a phase without a mark. Phase 4 comes right after the lit phase 5,
    // so the loop also proves that a mark goes out again.
    const struct {
        int phase;
        const char* image;
    } phases[] = {{2, GuildMainView::kCanSignImage},
                  {3, GuildMainView::kSignedImage},
                  {5, GuildMainView::kInBattleImage},
                  {4, nullptr},
                  {6, nullptr}};
    for (const auto& p : phases) {
        SCOPED_TRACE(p.phase);
        // The signal carries the war phase alone. With no challenge or award left, the copy cannot
        // keep point 2900 lit, and the point must follow the war mark by itself.
        heartbeat({{"alliance_battle_state", p.phase}});
        EXPECT_EQ(view->markShown(GuildMainView::kWar), p.image != nullptr);
        if (p.image) EXPECT_EQ(imageOf(view->markImage(GuildMainView::kWar)), p.image);
        EXPECT_EQ(g_systemModelManager->isRedPoint(2900), p.image != nullptr);
    }
}

TEST_F(GuildMainViewWorldTest, TheCopyOpensFromTheGuildsLevelAndTheOtherBuildingsOpenTheirScreens) {
    // Level 1 is one below the opening level of 2 that the tip names. The answer has to be set
    // before the hall opens, because the hall takes its level from it.
    answerGuild(guild(1, 100, 1));
    auto view = open();
    view->tapBuilding(GuildMainView::kCopy);
    // A fixed stretch of time is pumped because the test expects no request, and there is no event
    // to wait for.
    world.pumpFor(0.5);
    EXPECT_TRUE(tipsShow(texts::get(GuildMainView::kTextCopyLocked, 2)));
    EXPECT_EQ(received("qureyGuildCopyData"), 0u);

    // Without the canned answer the world replies from its own data again, where the guild is
    // level 2 and the copy may open.
    world.server().clearActs();
    view = open();
    view->tapBuilding(GuildMainView::kCopy);
    ASSERT_TRUE(world.pumpUntil([&] { return opened("GuildCopy"); }));
    EXPECT_EQ(received("qureyGuildCopyData"), 1u);

    // These three screens are open as soon as the tap returns. The copy above and the territory
    // below first ask the world, so their checks have to pump until the answer has come.
    view->tapBuilding(GuildMainView::kDonate);
    view->tapBuilding(GuildMainView::kMembers);
    view->tapBuilding(GuildMainView::kShop);
    EXPECT_TRUE(opened("GuildDonate"));
    EXPECT_TRUE(opened("GuildInfoView"));
    EXPECT_TRUE(opened("GuildShopView"));
    view->tapBuilding(GuildMainView::kTerritory);
    ASSERT_TRUE(world.pumpUntil([&] { return opened("GuildTerritoryInfoView"); }));
    EXPECT_EQ(received("allianceCity"), 1u);
}

TEST_F(GuildMainViewWorldTest, AnOfficerInTheSignUpIsAskedFirstAPlainMemberIsNot) {
    world.server().onAct("allianceRegisterBattle", [](const Json&, const devserver::Request&) {
        return devserver::Reply::success({{"status", 3}});
    });
    world.server().onAct("allianceFight", [](const Json&, const devserver::Request&) {
        return devserver::Reply::success({{"status", 3}, {"petDB", Json::object()}, {"cityDB", Json::object()}});
    });
    auto view = open();
    // Phase 2 is the sign-up phase. It comes by heartbeat after the hall is open, since the hall's
    // own answer has no signals.
    heartbeat({{"alliance_battle_state", 2}});
    view->tapBuilding(GuildMainView::kWar);
    auto ask = tipOf<SysTip>();
    ASSERT_TRUE(ask) << "the officer is asked to sign up";
    EXPECT_EQ(received("allianceFight"), 0u);
    harness().advance(0.5);
    auto ok = platform::ui::LayoutReader::find(ask->contentNode(), "btn_confirm");
    ASSERT_TRUE(ok && harness().tap(*ok));
    // Confirming leads to two requests, the sign-up and then the war's data, and the war screen
    // opens after them. The counts below check that each was sent once.
    ASSERT_TRUE(world.pumpUntil([&] { return opened("GuildBattleInfoView"); }));
    EXPECT_EQ(received("allianceRegisterBattle"), 1u);
    EXPECT_EQ(received("allianceFight"), 1u);

    // The officer's war screen is still in the list, and without this the wait below would end
    // before the member's tap had done anything.
    views.clear();
    answerGuild(guild(2, 2500, 0));
    view = open();
    view->tapBuilding(GuildMainView::kWar);
    ASSERT_TRUE(world.pumpUntil([&] { return opened("GuildBattleInfoView"); }));
    EXPECT_EQ(received("allianceRegisterBattle"), 1u) << "a plain member goes straight to the war map";
}

TEST_F(GuildMainViewWorldTest, TwoQuickNoticeTapsToggleOnceAndTheReturnGoesToTheMainView) {
    auto view = open();
    auto bar = view->part("noticeBar");
    view->toggleNotice();
    // The second call arrives while the first toggle is still running and is ignored. Had it
    // counted, the bar would be back at scale 1 instead of 0.
    view->toggleNotice();
    harness().advance(0.5);
    EXPECT_FLOAT_EQ(bar->getScale(), 0);
    view->toggleNotice();
    harness().advance(0.5);
    EXPECT_FLOAT_EQ(bar->getScale(), 1);

    // Leaving for a building's screen records the hall for that screen's return.
    view->removeFromParent();
    _view = nullptr;
    const Json last = g_sceneManager->getLastLayerInfo(false);
    EXPECT_EQ(last.value("view", ""), GuildMainView::VIEW);
    view = open();
    views.clear();
    // With an empty record there is no earlier screen to go back to, so the return falls back to
    // the main view.
    g_sceneManager->recordLastLayerInfo(Json::object());
    view->onReturn();
    // The assertion stops the test here if nothing opened, because back() on an empty list is
    // undefined.
    ASSERT_FALSE(views.empty());
    EXPECT_EQ(views.back().value("view", ""), "MainView");
}

TEST_F(GuildMainViewWorldTest, TheHeartbeatMovesARemovedPlayerToTheListAndAnAcceptedOneIntoTheHall) {
    open();
    // The current view is set by hand because the heartbeat's move depends on where the player is:
    // here the hall's 2900, further down 2960 for a player outside the guild.
    g_sceneManager->setCurrentViewID(2900);
    views.clear();
    heartbeat(Json::object(), 0);
    EXPECT_TRUE(opened("GuildApplyView"));
    EXPECT_FALSE(tipsShow(texts::get(116012)));
    // The tip waits one second after the move. It must be absent right after the heartbeat and
    // present once 1.1 seconds have passed.
    harness().advance(1.1);
    EXPECT_TRUE(tipsShow(texts::get(116012))) << "a second later";
    EXPECT_TRUE(g_guildManager->getBaseInfo().empty());

    g_sceneManager->setCurrentViewID(2960);
    views.clear();
    heartbeat(Json::object(), 1);
    ASSERT_TRUE(world.pumpUntil([&] { return opened("GuildMainView"); }));
    harness().advance(1.1);
    // The heartbeat's reply has no guild name and the stored guild was emptied above, so "Tide" in
    // the tip shows that the guild was fetched anew.
    EXPECT_TRUE(tipsShow(texts::get(116013, "Tide")));
}

}  // namespace
