// The guild copy's stage screen and attack dialog against a copy of the sample world whose
// guild has passed map 1 (each group felled by another member) and fights map 2. The
// groups show the map's last information, the attack dialog opens by the stored copy and
// the server's hour, shows the group's life, begins the copy battle with a challenge, buys
// one without, and comes back from the formation dialog on the same group.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "app/battleflow/BattleManager.h"
#include "app/tips/SysTip.h"
#include "app/utility/lazy.h"
#include "app/views/ViewWorldFixture.h"
#include "app/views/guild/GuildCopyBtm.h"
#include "app/views/guild/GuildCopyBtn.h"
#include "app/views/guild/GuildCopyType.h"
#include "app/views/guild/GuildTip.h"
#include "app/views/team/ArrangeTeam.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "managers/GuildManager.h"
#include "managers/MonsterManager.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "platform/ui/LayoutReader.h"

namespace {

using platform::Json;

// 1767225600 is midnight UTC, so 8 hours less is midnight at UTC+8, which is 16:00 UTC on the day
// before.
constexpr int64_t kDay = 1767225600 - 8 * 3600;  // 2026-01-01 00:00 on the server's clock (UTC+8)
// Hours may run past 23: at(24, 30) is 00:30 on the next day, which the opening-hours test relies
// on.
int64_t at(int hour, int minute = 0) { return kDay + hour * 3600 + minute * 60; }

// One life value for each of the three stations, so the group's total is three times hp.
Json stations(int64_t hp) { return {{"3", hp}, {"8", hp}, {"13", hp}}; }

// Only map 1 has a record under "maps", although maxMap is 2. The groups of map 2 therefore do not
// get their life from here; the battle test expects 6250 a station from the world.
Json guild(int64_t challenges, int64_t bought) {
    Json map1 = {{"win", 1}, {"time", at(9)}};
    const char* killers[] = {"Ash", "Birch", "Cedar"};
    // Each group gets its own killer, so a button that showed another group's name would be
    // caught.
    for (int g = 1; g <= 3; ++g)
        map1[std::to_string(g)] = {{"win", 1}, {"killName", killers[g - 1]}, {"monster", stations(0)}};
    return {{"allianceDB", {{"alliance_id", 7}, {"level", 2}}},
            {"memberDB", {{"rank", 0}, {"honor", 40}}},
            {"signal", Json::object()},
            {"copyDB", {{"maxMap", 2}, {"challenge_num", challenges}, {"buy_challenge_num", bought}, {"maps", {{"1", map1}}}}}};
}

class GuildCopyStageWorldTest : public ViewWorldFixture, public ::testing::WithParamInterface<const char*> {
protected:
    // The lambda changes the fixture's data before the constructor body runs, so the first query
    // below already answers with this role and guild.
    GuildCopyStageWorldTest()
        : ViewWorldFixture([](Json& data) {
              data["roleDB"]["level"] = 30;
              data["vipDB"] = {{"vipLevel", 1}, {"vipExp", 60}};  // VIP 1 buys three challenges
              // Two challenges are left and two have been bought, so VIP 1 has exactly one
              // purchase remaining.
              data["guildDB"] = guild(2, 2);
          },
                           {&g_monsterManager}) {
        // The value is copied into _tz before setenv can overwrite the text getenv points to. With
        // no TZ set, _tz stays empty and the destructor removes the variable again.
        if (const char* tz = std::getenv("TZ")) _tz = tz;
        ::setenv("TZ", GetParam(), 1);
        ::tzset();
        ::setenv("PETCLIENT_SERVER_UTC_OFFSET", "8", 1);
        // The source reads `now` on each call, so a test moves the server's clock by assigning to
        // it. It holds `this`, which is why the destructor has to clear it.
        lazy::setServerTimeSource([this] { return now; });
        Heard heard;
        // Each test starts only once the reply has come, with the copy's state already in the
        // guild manager.
        send("QureyGuildCopyData", heard);
        EXPECT_TRUE(world.pumpUntil([&] { return heard.replies == 1; }));
    }
    ~GuildCopyStageWorldTest() override {
        // The clock goes first, because its lambda points into this object.
        lazy::setServerTimeSource(nullptr);
        ::unsetenv("PETCLIENT_SERVER_UTC_OFFSET");
        if (_tz.empty())
            ::unsetenv("TZ");
        else
            ::setenv("TZ", _tz.c_str(), 1);
        ::tzset();
    }
    // The stage screen of `mapID` as the chapter list opens it: after the map's information.
    std::shared_ptr<GuildCopyType> stage(int64_t mapID) {
        // A tap on the chapter list asks for the map before the stage opens, and the helper keeps
        // that order: the view is made only after the one reply has arrived.
        Heard info;
        send("GuideCopyGetMapInfo", info, {{"mapID", mapID}});
        EXPECT_TRUE(world.pumpUntil([&] { return info.replies == 1; }));
        return openView<GuildCopyType>({{"index", mapID}});
    }
    // The texts are taken once into a local, so begin and end belong to the same container. The
    // match is on the whole text, not on a part of it.
    bool floats(const std::string& text) const {
        const auto all = floatingTexts();
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    // Without this a message or dialog from an earlier step would still be found by floats or
    // tipOf, and a later check would pass or fail on old content.
    void clearTips() {
        if (auto layer = g_sceneManager->getTipsLayer()) layer->removeAllChildren();
        harness().advance(0.3);
    }
    // Map 2's group 1 left with `share` of its life.
    void leave(double share) {
        // The state is copied, changed and put back whole. The group's total is spread evenly over
        // three stations and cut to a whole number: a total of 9000 with a share of 0.1 leaves 300
        // in each.
        Json state = g_guildManager->getSvrGuildCopyData();
        const double full = g_guildManager->getMonsterHpValue(2, 1);
        state["mapData"]["2"]["1"]["monster"] = stations(static_cast<int64_t>(full * share / 3));
        g_guildManager->setSvrGuildCopyData(state);
    }

    // Noon lies inside the hours in which a group can be fought, so a test that does not touch the
    // clock meets no closing message.
    int64_t now = at(12);
    std::string _tz;
};

// The stage of a passed map draws each group as fallen: killer named, life bar hidden, boss in
// grey. Choosing such a group gives a message and no dialog.
TEST_P(GuildCopyStageWorldTest, APassedMapShowsEveryGroupFallenWithItsOwnKiller) {
    auto view = stage(1);
    EXPECT_EQ(textOf(view->part("lblMapName")), texts::name(g_guildManager->getConfigMapDataById(1)->at("name")));
    const char* killers[] = {"Ash", "Birch", "Cedar"};
    for (int g = 1; g <= 3; ++g) {
        SCOPED_TRACE(g);
        auto* button = view->group(g);
        ASSERT_TRUE(button);
        EXPECT_TRUE(button->killed());
        EXPECT_EQ(textOf(button->part("lblKillName")), killers[g - 1]);
        EXPECT_FALSE(button->part("imgBar")->isVisible());
        EXPECT_EQ(button->part("imgBoss")->getProgram(), platform::Program::Grey);
    }
    // Both halves matter: the message has to appear, and the attack dialog has to stay away.
    view->group(2)->choose();
    EXPECT_TRUE(floats(texts::get(GuildCopyBtn::kTextAlreadyFallen)));
    EXPECT_FALSE(tipOf<GuildTip>());
}

// The view is built once at noon and the clock moves afterwards, so the hour has to be read at the
// tap. 21:59 opens, 22:00 and 23:59 refuse, and 00:30 of the next day opens again.
TEST_P(GuildCopyStageWorldTest, AGroupOpensItsDialogBeforeTenAtNightAndAgainAfterMidnight) {
    auto view = stage(2);
    ASSERT_TRUE(view->part("imgTreasureRed"));
    EXPECT_FALSE(view->part("imgTreasureRed")->isVisible()) << "no box waits on map 2";
    EXPECT_FALSE(view->group(1)->killed());
    EXPECT_FLOAT_EQ(view->group(1)->part("imgBar")->getContentSize().width, GuildCopyBtn::kBarWidth);
    const struct {
        int64_t time;
        bool opens;
    } cases[] = {{at(21, 59), true}, {at(22), false}, {at(23, 59), false}, {at(24, 30), true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        // The dialog opened at 21:59 has to go, or it would still be found at 22:00, where none
        // may open.
        clearTips();
        now = c.time;
        view->group(3)->choose();
        auto tip = tipOf<GuildTip>();
        // Exactly one of the two happens in each case: the dialog opens, or the closing message
        // floats.
        EXPECT_EQ(bool(tip), c.opens);
        EXPECT_EQ(floats(texts::get(GuildCopyBtn::kTextClosed)), !c.opens);
        if (tip) {
            EXPECT_EQ(tip->group(), 3);
        }
    }
}

TEST_P(GuildCopyStageWorldTest, TheDialogsLifeBarScalesBelowATenthAndResizesFromIt) {
    const struct {
        double share;
        float width, scaleX;
    } cases[] = {{0.05, GuildTip::kHpWidth, 0.05f}, {0.10, 39.6f, 1}, {1.5, GuildTip::kHpWidth, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.share);
        leave(c.share);
        // The dialog is built directly, after leave() has changed the store, so each case gets a
        // bar drawn from its own life.
        GuildTip tip(*g_guildManager->getConfigMapDataById(2), 1);
        auto bar = tip.part("imgHp");
        EXPECT_NEAR(bar->getContentSize().width, c.width, 0.5);
        EXPECT_NEAR(bar->getScaleX(), c.scaleX, 0.01);
    }
    // A passed map's group shows whole.
    GuildTip passed(*g_guildManager->getConfigMapDataById(1), 2);
    // The total comes as a floating value, and the cast gives the whole number the label prints on
    // both sides of the slash.
    const int64_t full = static_cast<int64_t>(g_guildManager->getMonsterHpValue(1, 2));
    EXPECT_EQ(textOf(passed.part("lblHp")), std::to_string(full) + "/" + std::to_string(full));
}

TEST_P(GuildCopyStageWorldTest, WithChallengesTheFightBeginsTheCopyBattleOnTheGroup) {
    // The returned view is not needed here; the call asks the world for map 2's information before
    // the dialog opens.
    stage(2);
    g_tipManager->showTipLayerWithParams("GuildTip", Json::array({*g_guildManager->getConfigMapDataById(2), 2}));
    auto tip = tipOf<GuildTip>();
    ASSERT_TRUE(tip);
    EXPECT_EQ(textOf(tip->part("lblChallenge")), texts::get(GuildTip::kTextChallenges) + "2");
    tip->onFight();
    // The fight data appears only with the world's answer, so the checks below wait for it.
    ASSERT_TRUE(world.pumpUntil([&] { return g_guildManager->getFightData().contains("fightId"); }));
    EXPECT_EQ(received("guildCopyAttackBegin"), 1u);
    EXPECT_EQ(g_guildManager->getFightData(), (Json{{"fightId", 2}, {"fighttype", 2}}));
    EXPECT_EQ(g_battleManager->getBattleType(), G_BATTLE_TYPE_TAB::BattleGuild);
    // Three stations of 6250 make 18750 for the group.
    EXPECT_EQ(g_guildManager->getSvrMonsterHp(), stations(6250)) << "the server's life of the group";
}

// The group's number has to survive the trip through another dialog: onTeam leaves it in the guild
// manager, and closing the formation opens the attack dialog again on the same group and map row.
TEST_P(GuildCopyStageWorldTest, TheFormationDialogClosedFromTheTipReopensItOnTheSameGroup) {
    stage(2);
    g_tipManager->showTipLayerWithParams("GuildTip", Json::array({*g_guildManager->getConfigMapDataById(2), 3}));
    auto tip = tipOf<GuildTip>();
    ASSERT_TRUE(tip);
    tip->onTeam();
    harness().advance(0.5);
    auto arrange = tipOf<ArrangeTeam>();
    ASSERT_TRUE(arrange);
    EXPECT_EQ(g_guildManager->getIndexBeforeArrange(), 3);
    arrange->onClickClose();
    harness().advance(0.5);
    auto again = tipOf<GuildTip>();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->group(), 3);
    EXPECT_EQ(again->row().value("id", 0), 2);
}

TEST_P(GuildCopyStageWorldTest, WithoutChallengesTheFightBuysOneAndStartsNoBattle) {
    // Only the client's count is set to nought, which sends onFight down the buying path.
    g_guildManager->setTotalChallegeNum(0);
    auto view = stage(2);
    g_tipManager->showTipLayerWithParams("GuildTip", Json::array({*g_guildManager->getConfigMapDataById(2), 1}));
    auto tip = tipOf<GuildTip>();
    ASSERT_TRUE(tip);
    // The world still counts two challenges: the purchase's reply says three.
    tip->onFight();
    auto ask = tipOf<SysTip>();
    ASSERT_TRUE(ask);
    EXPECT_EQ(textOf(platform::ui::LayoutReader::find(ask->contentNode(), "lb_cn")), texts::get(GuildTip::kTextAsk, 60));
    // The question gets half a second before its button is tapped through the harness.
    harness().advance(0.5);
    auto ok = platform::ui::LayoutReader::find(ask->contentNode(), "btn_confirm");
    ASSERT_TRUE(ok && harness().tap(*ok));
    // Two purchases were on record, so the reply has to bring the number to three.
    ASSERT_TRUE(world.pumpUntil([&] { return g_guildManager->getBuyChallegeNum() == 3; }));
    harness().advance(0.2);
    // The dialog and the stage's bottom bar behind it both have to follow the reply, and the
    // purchase must not begin a battle by itself.
    EXPECT_EQ(textOf(tip->part("lblChallenge")), texts::get(GuildTip::kTextChallenges) + "3");
    EXPECT_EQ(textOf(view->bottom()->part("lblChallenge")), texts::get(GuildCopyBtm::kTextChallenges) + "3");
    EXPECT_EQ(received("guildCopyAttackBegin"), 0u);

    // The VIP's three purchases are spent.
    g_guildManager->setTotalChallegeNum(0);
    clearTips();
    g_tipManager->showTipLayerWithParams("GuildTip", Json::array({*g_guildManager->getConfigMapDataById(2), 1}));
    tipOf<GuildTip>()->onFight();
    EXPECT_TRUE(floats(texts::get(GuildTip::kTextLimit)));
    EXPECT_FALSE(tipOf<SysTip>());
}

// In POSIX notation "XYZ+9" lies nine hours behind UTC. Noon on the server is 04:00 on a UTC
// device but 19:00 of the day before on the other, so code that used the device's hour would give
// different results.
INSTANTIATE_TEST_SUITE_P(DeviceZones, GuildCopyStageWorldTest, ::testing::Values("UTC0", "XYZ+9"));

}  // namespace
