// The guild war's map against a copy of the sample world whose role (team level 30) is a
// member of guild 7 "Tide" (side 11) at war with guild 8 "Ebb" (side 22), each with three
// cities; each fixture sets the phase and the time left. The map shows the panels of the
// phase and the camp, counts the phase down on the virtual clock, switches camps through
// the world's answers, draws each city's strength and flags, and asks for the war again at
// most once every 10 s when the sign-up's time has run out.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/views/ViewWorldFixture.h"
#include "app/views/guild/GuildBattleInfoView.h"
#include "app/views/guild/GuildBuild.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/GuildManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/ScrollView.h"
#include "serviceModel/EventNames.h"

namespace {

using platform::Json;

// Builds a sound, built city at full strength, 300 of 300, with no defenders; `more` then changes
// what a test needs.
Json city(int64_t id, int64_t sid, const Json& more = Json::object()) {
    // A single pair needs double braces: {{"a", 1}} makes a JSON object, while {"a", 1} makes an
    // array of two.
    Json c = {{"cityID", id}, {"state", 1}, {"level", 1}, {"sid", sid}, {"hp", 300}, {"map", {{"monsterTotalHP", 300}}},
              {"role_id1", 0}, {"role_id2", 0}, {"role_id3", 0}};
    // update() replaces whole top-level keys, so a "map" in `more` takes the place of the default
    // map and is not merged into it.
    c.update(more);
    return c;
}

// Makes the guild record for one phase, with battleTime in seconds. The three battle scores differ
// on purpose, 5 in the guild's own record, 40 in the war and 30 for the enemy, so a label shows
// which source it was read from.
Json warWorld(int64_t phase, int64_t battleTime, bool opponent) {
    // City 1 stands at 299 of 300, which is 99.67 percent and must round up to 100. Its first
    // defender has a dFlag entry, the defender of city 2 has none, and city 3 has state 0, not
    // built.
    Json own = {{"1", city(1, 11, {{"map", {{"monsterTotalHP", 299}}}, {"role_id1", 9}, {"dFlag", {{"1", 1}}}})},
                {"2", city(2, 11, {{"role_id2", 50}})},
                {"3", city(3, 11, {{"state", 0}})}};
    // City 1 holds 301 of 300, 100.33 percent, shown as 101 and not cut off at 100. City 2 has
    // nothing left, and city 3 has a full strength of 0, by which no share can be worked out.
    Json enemy = {{"1", city(1, 22, {{"map", {{"monsterTotalHP", 301}}}})},
                  {"2", city(2, 22, {{"map", {{"monsterTotalHP", 0}}}})},
                  {"3", city(3, 22, {{"hp", 0}})}};
    Json war = {{"battleTime", battleTime}, {"battleNum", 2}, {"role_score", 8}, {"battle_score", 40}};
    // Without an opponent the "enemy" key is absent altogether, not present and empty.
    if (opponent)
        war["enemy"] = {{"alliance_id", 8}, {"alliance_name", "Ebb"}, {"battle_score", 30}, {"sid", 22},
                        {"frame", 2}, {"symbol", 3}, {"cityDB", enemy}};
    return {{"allianceDB", {{"alliance_id", "7"}, {"level", 2}, {"alliance_name", "Tide"}, {"sid", 11},
                            {"battle_score", 5}, {"frame", 1}, {"symbol", 1}}},
            {"memberDB", {{"rank", 0}, {"honor", 40}}},
            {"applyNum", 0},
            {"signal", {{"alliance_battle_state", phase}}},
            {"cityDB", own},
            {"war", war}};
}

class WarMapFixture : public ViewWorldFixture {
protected:
    // TEST_F needs a fixture it can construct without arguments, so each phase below has a small
    // struct that passes its values here.
    WarMapFixture(int64_t phase, int64_t battleTime, bool opponent)
        : ViewWorldFixture([=](Json& data) {
              data["roleDB"]["level"] = 30;
              data["guildDB"] = warWorld(phase, battleTime, opponent);
          }) {}
    // The hall's way in: the guild, then the war information, then the map.
    std::shared_ptr<GuildBattleInfoView> open(const Json& data = Json::object()) {
        for (const char* key : {"AllianceInfo", "AllianceFight"}) {
            Heard heard;
            send(key, heard);
            // Each request is answered before the next is sent, so the map finds both the guild
            // and the war in the manager when it is opened.
            EXPECT_TRUE(world.pumpUntil([&] { return heard.replies == 1; })) << key;
        }
        return openView<GuildBattleInfoView>(data);
    }
    static bool shown(const std::shared_ptr<platform::Node>& node) { return node && node->isVisible(); }
    static std::string titleOf(const std::shared_ptr<platform::Node>& node) {
        auto button = std::dynamic_pointer_cast<platform::ui::Button>(node);
        return button ? button->getTitleText() : "";
    }
    // Looks the city up by its index(), not by its position in the list, and gives null when there
    // is none.
    static std::shared_ptr<GuildBuild> building(const GuildBattleInfoView& view, int64_t k) {
        for (const auto& b : view.buildings())
            if (b->index() == k) return b;
        return nullptr;
    }
    static std::string fileOf(const std::shared_ptr<platform::Node>& node) {
        auto image = std::dynamic_pointer_cast<platform::ui::ImageView>(node);
        return image ? image->getRenderFile() : "";
    }
    // Waits for the request and for the camp to change, since the switch happens only with the
    // world's answer. The count is taken first because open() has already sent an allianceFight.
    // It returns false if either does not come in time.
    bool switchCamp(GuildBattleInfoView& view, const char* act) {
        const size_t before = received(act);
        const int camp = view.camp();
        view.onCamp();
        return world.pumpUntil([&] { return received(act) > before && view.camp() != camp; });
    }
};

struct SignPhase : WarMapFixture {
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, so each part of the countdown needs its
    // leading zero.
    SignPhase() : WarMapFixture(3, 3725, true) {}
};
struct SignTimeUp : WarMapFixture {
    SignTimeUp() : WarMapFixture(3, 0, true) {}
};
struct WaitPhase : WarMapFixture {
    WaitPhase() : WarMapFixture(4, 59, true) {}
};
struct BattlePhase : WarMapFixture {
    BattlePhase() : WarMapFixture(5, 7200, true) {}
};
struct BattleAlone : WarMapFixture {
    BattleAlone() : WarMapFixture(5, 7200, false) {}
};
struct FinishPhase : WarMapFixture {
    FinishPhase() : WarMapFixture(6, 100, true) {}
};

TEST_F(SignPhase, TheSignUpShowsTheOwnGuildAloneAndCountsDownWithLeadingZeros) {
    auto view = open();
    EXPECT_TRUE(shown(view->part("singlePanel")));
    EXPECT_FALSE(shown(view->part("versusPanel")));
    EXPECT_FALSE(shown(view->part("btnCamp")));
    EXPECT_FALSE(shown(view->part("lblAttacks")));
    EXPECT_EQ(textOf(view->part("lblSingleName")), "Tide");
    EXPECT_EQ(textOf(view->part("lblSingleScore")), "5") << "the score of the guild's own record";
    EXPECT_EQ(textOf(view->part("lblMapTitle")), texts::get(GuildBattleInfoView::kTextOwnTitle));
    EXPECT_EQ(textOf(view->part("lblRoleScore")), texts::get(GuildBattleInfoView::kTextRoleScore, 8));
    EXPECT_EQ(textOf(view->part("lblCountdown")), texts::get(GuildBattleInfoView::kTextSignLeft, "01", "02", "05"));
    // The extra 0.05 s carries the clock past the second tick instead of stopping right on it.
    harness().advance(2.05);
    // The tick counts the stored time down by what has passed, and the label follows it.
    const double left = g_guildManager->getAllianceFight()["battleTime"].get<double>();
    // The bounds leave room for ticks that fall outside the 2.05 s. They keep the time between
    // 3721.5 and 3723, so the hour and minute stay "01" and "02" and only the seconds have to be
    // worked out below.
    EXPECT_GE(3725 - left, 2);
    EXPECT_LE(3725 - left, 3.5);
    // The label is compared with the stored time cut to whole seconds: 3722.9 gives 3722, and 3722
    // % 60 is 2, shown as "02".
    const int secs = static_cast<int>(left) % 60;
    EXPECT_EQ(textOf(view->part("lblCountdown")),
              texts::get(GuildBattleInfoView::kTextSignLeft, "01", "02", (secs < 10 ? "0" : "") + std::to_string(secs)));
    EXPECT_TRUE(view->ticking());
}

TEST_F(SignTimeUp, ANoTimeLeftReplyAsksForTheWarOncePer10Seconds) {
    auto view = open();
    world.pumpFor(1);
    const size_t first = received("allianceFight");
    // With no time left the map asks on its own, but the answer again says 0. Without a limit,
    // each answer would set off the next request.
    EXPECT_EQ(first, 2u) << "the hall's request and one from the map";
    EXPECT_EQ(textOf(view->part("lblCountdown")), "");
    EXPECT_FALSE(view->ticking());
    for (int i = 0; i < 5; ++i) view->draw();  // redraws ask nothing more
    world.pumpFor(1);
    EXPECT_EQ(received("allianceFight"), first);
    // Nine seconds together with the pumps around them pass the 10 s gap once, so exactly one more
    // request is due.
    harness().advance(9);
    world.pumpFor(1);
    EXPECT_EQ(received("allianceFight"), first + 1);
    harness().advance(10);
    world.pumpFor(1);
    EXPECT_EQ(received("allianceFight"), first + 2);
}

TEST_F(WaitPhase, TheWaitShowsBothGuildsAndTheScoutButton) {
    auto view = open();
    EXPECT_TRUE(shown(view->part("versusPanel")));
    EXPECT_FALSE(shown(view->part("singlePanel")));
    EXPECT_EQ(textOf(view->part("lblNameL")), "Tide");
    EXPECT_EQ(textOf(view->part("lblScoreL")), "40") << "the score of the war information";
    EXPECT_EQ(textOf(view->part("lblNameR")), "Ebb");
    EXPECT_EQ(textOf(view->part("lblScoreR")), "30");
    EXPECT_EQ(titleOf(view->part("btnCamp")), texts::get(GuildBattleInfoView::kTextScout));
    EXPECT_EQ(textOf(view->part("lblCountdown")), texts::get(GuildBattleInfoView::kTextWaitLeft, "00", "00", "59"));
    // Opening the map also stores the enemy's sid, 22 in this world, in the manager's selection.
    EXPECT_EQ(g_guildManager->readSelBuildData("enemySID"), 22);
    // The 2 is the war's battleNum; the 5 does not come from the world's data.
    EXPECT_EQ(textOf(view->part("lblAttacks")), texts::get(GuildBattleInfoView::kTextAttacks) + "2/5");
}

TEST_F(BattlePhase, TheCampButtonScoutsAndComesBackKeepingTheCountdown) {
    auto view = open();
    EXPECT_EQ(titleOf(view->part("btnCamp")), texts::get(GuildBattleInfoView::kTextAttack));
    EXPECT_EQ(textOf(view->part("lblCountdown")), texts::get(GuildBattleInfoView::kTextBattleLeft, "02", "00", "00"));
    // Own camp: the strength rounded up, the flags by their kind, an unbuilt city bare.
    EXPECT_EQ(textOf(building(*view, 1)->part("lblValue")), texts::get(GuildBuild::kTextStrength, 100));
    // The defender's place has a dFlag of 1, which selects the own flag; the empty second place
    // shows none.
    EXPECT_EQ(fileOf(building(*view, 1)->flag(1)), GuildBuild::kOwnFlag);
    EXPECT_TRUE(shown(building(*view, 1)->flag(1)));
    EXPECT_FALSE(shown(building(*view, 1)->flag(2)));
    EXPECT_EQ(fileOf(building(*view, 2)->flag(2)), GuildBuild::kOtherFlag) << "no dFlag: the second flag";
    EXPECT_FALSE(shown(building(*view, 3)->part("barValue")));

    // Lets the countdown fall to about 7196.95 before the switch, so a restart at 7200 would be
    // noticed by the 7197.1 limit below.
    harness().advance(3.05);
    ASSERT_TRUE(switchCamp(*view, "allianceRecce"));
    EXPECT_EQ(view->camp(), GuildBattleInfoView::cEnemy);
    EXPECT_EQ(textOf(view->part("lblMapTitle")), texts::get(GuildBattleInfoView::kTextEnemyTitle));
    EXPECT_EQ(textOf(view->part("lblSingleName")), "Ebb");
    EXPECT_EQ(titleOf(view->part("btnCamp")), texts::get(GuildBattleInfoView::kTextOwnSide));
    EXPECT_LT(g_guildManager->getAllianceFight()["battleTime"].get<double>(), 7197.1)
        << "the countdown runs on across the switch";
    EXPECT_NE(textOf(view->part("lblCountdown")), texts::get(GuildBattleInfoView::kTextBattleLeft, "02", "00", "00"));
    // Enemy camp: above 100, destroyed at 0, nothing without a full strength.
    EXPECT_EQ(textOf(building(*view, 1)->part("lblValue")), texts::get(GuildBuild::kTextStrength, 101));
    EXPECT_FALSE(shown(building(*view, 1)->part("imgDestroy")));
    EXPECT_EQ(textOf(building(*view, 2)->part("lblValue")), texts::get(GuildBuild::kTextStrength, 0));
    EXPECT_TRUE(shown(building(*view, 2)->part("imgDestroy")));
    // A full strength of 0 hides the bar, the number and the destroyed mark alike, unlike city 2,
    // whose strength of 0 out of 300 counts as destroyed.
    for (const char* name : {"barValue", "lblValue", "imgDestroy"})
        EXPECT_FALSE(shown(building(*view, 3)->part(name))) << name;

    // Going home asks for the war information again, unlike the scouting request, and its
    // battleTime of 7200 replaces the time counted down so far.
    ASSERT_TRUE(switchCamp(*view, "allianceFight"));
    EXPECT_EQ(view->camp(), GuildBattleInfoView::cPlayer);
    EXPECT_EQ(textOf(view->part("lblCountdown")), texts::get(GuildBattleInfoView::kTextBattleLeft, "02", "00", "00"))
        << "the war information brings a new time";
}

TEST_F(BattlePhase, AFlagEventMarksOnlyItsOwnCity) {
    auto view = open();
    auto two = building(*view, 2);
    // The flag must be hidden at first, or its showing later would not prove that the event did
    // it.
    ASSERT_FALSE(shown(two->flag(3)));
    // The two events differ only in cityID, so the city alone decides whether the flag appears.
    g_gameContext->dispatchEvt(Json{{"name", GUILD_MSG::UPDATE_GUILD_DEFEND_FLAG}, {"params", {{"cityID", 1}, {"defendPos", 3}}}});
    EXPECT_FALSE(shown(two->flag(3))) << "another city's event";
    g_gameContext->dispatchEvt(Json{{"name", GUILD_MSG::UPDATE_GUILD_DEFEND_FLAG}, {"params", {{"cityID", 2}, {"defendPos", 3}}}});
    EXPECT_TRUE(shown(two->flag(3)));
    EXPECT_EQ(fileOf(two->flag(3)), GuildBuild::kOwnFlag);
}

TEST_F(BattlePhase, BackFromAnAttackTheMapLandsInTheEnemyCamp) {
    auto view = open(Json{{"isEnemy", true}});
    // The map does not start in the enemy camp: it asks for the scouting itself and changes over
    // when the answer arrives.
    ASSERT_TRUE(world.pumpUntil([&] { return view->camp() == GuildBattleInfoView::cEnemy; }));
    EXPECT_EQ(received("allianceRecce"), 1u);
    // Three buildings, not six: the enemy's cities take the place of the own ones.
    EXPECT_EQ(view->buildings().size(), 3u);
}

TEST_F(BattleAlone, WithoutAnOpponentTheRightSideSaysSoAndTheCampCannotSwitch) {
    auto view = open();
    EXPECT_TRUE(shown(view->part("versusPanel")));
    EXPECT_EQ(textOf(view->part("lblNameR")), texts::get(GuildBattleInfoView::kTextNoOpponent));
    // The scout button is hidden although the phase is the battle, because there is no enemy camp
    // to switch to.
    for (const char* name : {"nodeEmblemR", "lblCaptionR", "lblScoreR", "btnCamp", "lblAttacks"})
        EXPECT_FALSE(shown(view->part(name))) << name;
}

TEST_F(FinishPhase, TheFinishedWarSaysSoWhileTimeIsLeft) {
    auto view = open();
    EXPECT_TRUE(shown(view->part("versusPanel")));
    // The world still has 100 seconds left here, yet the label shows the fixed text and no
    // countdown.
    EXPECT_EQ(textOf(view->part("lblCountdown")), texts::get(GuildBattleInfoView::kTextFinished));
    EXPECT_EQ(titleOf(view->part("btnCamp")), texts::get(GuildBattleInfoView::kTextScout));
}

}  // namespace
