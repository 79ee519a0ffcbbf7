// The replay of a sacred battle in the city, at the first duel's splash: the other room's
// heads on top, the own room's below, both fighters on the field, and the splash with the
// own fighter on the right.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/views/CityScreens.h"
#include "app/views/sacred/BattleVSView.h"
#include "app/views/sacred/SacredBattleView.h"
#include "app/views/sacred/SacredView.h"
#include "managers/SacredManager.h"
#include "managers/TipManager.h"
#include "support/SourceTree.h"

namespace {

using platform::Json;

// Two fixtures on the same city setup check a view's state first and its picture second. Each one
// fills the player's role before the city opens, and each test then puts its own data in front of
// the view: the replay gets a script through the view change, the lobby gets room values through
// the manager.
class SacredScreens : public CityScreens {
protected:
    void SetUp() override {
        CityScreens::SetUp();
        _singletons->create({&g_sacredManager});
        g_selfModel->getRoleVo() = Json{{"roleName", "Wanderer"}, {"level", 50}, {"roleID", 10001}, {"gold", 1234},
                                        {"mp", 30},               {"hp", 40},    {"diamond", 560}};
        g_sacredManager->setValue("wonderDB", {{"room", 31}});
        openCity();
    }
};

TEST_F(SacredScreens, TheReplayAtTheFirstDuelsSplash) {
    // If the fixture file can't be read, parse throws and the test fails here instead of playing
    // an empty replay.
    const Json script =
        Json::parse(std::ifstream(platform::test::sourceFolder() + "tests/fixtures/sacred/three_duels.json"));
    // The outer data object is the view's argument, and the script sits under a second data key
    // inside it.
    _city->onChangeView(Json{{"folder", "sacred"}, {"view", "SacredBattleView"}, {"data", {{"data", script}}}});
    // The splash is only there for part of the duel, so both the search below and the picture
    // depend on this exact time.
    harness().advance(1.9);
    auto view = std::dynamic_pointer_cast<SacredBattleView>(_city->getContentLayer()->getChildByName("SacredBattleView"));
    ASSERT_TRUE(view);
    EXPECT_EQ(view->curRound(), 1);
    ASSERT_TRUE(g_sceneManager->getTipsLayer());
    bool splash = false;
    // The tips layer can hold other children, so the splash is found by its type and not by its
    // position.
    for (const auto& child : g_sceneManager->getTipsLayer()->getChildren())
        splash = splash || std::dynamic_pointer_cast<BattleVSView>(child) != nullptr;
    EXPECT_TRUE(splash);
    EXPECT_TRUE(looksLike("sacred_replay_splash"));
}

}  // namespace

namespace {

using platform::Json;

// The lobby as its captain sees it: four members (two ready, one not), an empty
// fifth seat with its add image, the captain's controls and the room's bonus.
class SacredLobbyScreens : public CityScreens {
protected:
    // No room is set here, unlike in the replay's fixture, because the test writes wonderDB itself
    // once the lobby is showing.
    void SetUp() override {
        CityScreens::SetUp();
        _singletons->create({&g_sacredManager});
        g_selfModel->getRoleVo() =
            Json{{"roleName", "Wanderer"}, {"level", 50}, {"roleID", 10001}, {"gold", 1234}, {"mp", 30}, {"hp", 40},
                 {"diamond", 560}};
        openCity();
    }
    // Only the values that differ between seats are parameters. Symbol 1 marks the captain, and
    // ready 1 a member who is ready.
    static Json member(int64_t id, const char* name, int symbol, int ready, int64_t face) {
        return {{"roleID", id},     {"name", name},   {"vip", 3},        {"svrID", 1},     {"face", face},
                {"symbol", symbol}, {"ready", ready}, {"titleID", 1003}, {"power", 23500}, {"challenge_num", 2}};
    }
};

TEST_F(SacredLobbyScreens, TheCaptainsLobbyWithFourMembersAndAnEmptySeat) {
    auto view = show<SacredView>("sacred", "SacredView");
    ASSERT_TRUE(view);
    g_sacredManager->setValue("wonderDB", {{"room", 10001},
                                           {"captain", 1},
                                           {"challenge_num", 3},
                                           {"buy_challenge_num", 8},
                                           {"score", 240},
                                           {"honor", 75}});
    // The first seat carries the player's own roleID, 10001, and the empty object at the end is
    // the free seat. The three adds make a bonus of 10 + 5 + 0 = 15.
    g_sacredManager->setValue("roomInfo",
                              {{"data",
                                {member(10001, "Wanderer", 1, 0, 1), member(9002, "Coral", 0, 1, 2),
                                 member(9003, "Dune", 0, 1, 3), member(9004, "Ember", 0, 0, 4), Json::object()}},
                               {"open", 1},
                               {"script", 0},
                               {"activeAdd", 10},
                               {"friendAdd", 5},
                               {"allianceAdd", 0}});
    g_sacredManager->setValue("myRank", 12);
    g_sacredManager->setValue("titleID", 1003);
    // Called once all four values are stored, so the view works out its state from the complete
    // room.
    view->onStatus();
    harness().advance(0.5);
    EXPECT_EQ(view->state(), SacredView::State::Captain);
    EXPECT_FALSE(_city->foot()) << "no footer in a room";
    EXPECT_TRUE(looksLike("sacred_lobby_captain"));
}

}  // namespace
