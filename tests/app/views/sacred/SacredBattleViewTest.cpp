// The replay of a sacred battle on the virtual clock, from the script of three duels (the
// own room's first fighter wins all three, the last with its third kill): the walk-in at
// 0 s, the splash at 1.0 s with the own fighter on the right whether it attacks or
// defends, the clash at 3.2 s and back at 3.4 s, the result at 3.6 s, the winner staying
// with its bar's maximum, and the detail at 16.8 s. A script without duels opens the
// detail at once; a change of view opens nothing; broken scripts end cleanly.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "app/components/RichLabel.h"
#include "app/views/sacred/BattleVSView.h"
#include "app/views/sacred/SacredBattleDetail.h"
#include "app/views/sacred/SacredBattleView.h"
#include "app/views/sacred/c_SacredIcon.h"
#include "app/views/sacred/c_SacredSoldier.h"
#include "app/views/sacred/SacredWorld.h"
#include "config/Texts.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

namespace {

using platform::Json;

class SacredBattleViewTest : public SacredWorld {
protected:
    std::shared_ptr<SacredBattleView> open(const Json& data) {
        auto view = platform::ui::create<SacredBattleView>();
        platform::Director::getInstance().getRunningScene()->addChild(view);
        _view = view;
        view->receive(Json{{"data", data}});
        return view;
    }
    // Advances the clock to `t` seconds after the view was opened.
    void at(double t) {
        harness().advance(t - _clock);
        _clock = t;
    }
    static std::string text(const std::shared_ptr<platform::Node>& node) { return textOf(node); }
    // The texts of the floating message's labels, by name, on the tips layer.
    static std::string floating(const char* name) {
        auto layer = g_sceneManager->getTipsLayer();
        if (!layer) return "";
        for (const auto& child : layer->getChildren())
            if (auto found = child->findByName(name)) {
                if (auto rich = std::dynamic_pointer_cast<RichLabel>(found)) return rich->getTextStr().value_or("");
                return textOf(found);
            }
        return "";
    }
    static std::string damageOf(const std::shared_ptr<c_SacredSoldier>& soldier) {
        auto label = soldier->getChildByName("lblDamage");
        return label ? textOf(label) : "";
    }
    double _clock = 0;
};

TEST_F(SacredBattleViewTest, TheThreeDuelsReplayOnTheVirtualClock) {
    auto view = open(script("three_duels"));
    auto own = view->ownSoldier();
    auto other = view->otherSoldier();
    // Walk-in at 0 s: both from their start points, tags hidden, the heads fighting.
    ASSERT_TRUE(own->isVisible());
    EXPECT_FLOAT_EQ(own->getPositionX(), -200);
    EXPECT_FLOAT_EQ(other->getPositionX(), 840);
    EXPECT_FALSE(own->part("lblName")->isVisible());
    EXPECT_TRUE(view->head(2, 1)->part("imgFight")->isVisible()) << "the own fighter's head";
    EXPECT_TRUE(view->head(1, 1)->part("imgFight")->isVisible()) << "the other fighter's head";
    EXPECT_EQ(textOf(view->head(2, 3)->part("lblName")), "Cato");
    EXPECT_EQ(textOf(view->part("lblPower1_2")), "10200");
    at(0.6);
    EXPECT_FLOAT_EQ(own->getPositionX(), 153);
    EXPECT_FLOAT_EQ(other->getPositionX(), 465);
    EXPECT_TRUE(own->part("lblName")->isVisible());
    EXPECT_EQ(textOf(own->part("lblName")), "Wanderer");

    // The splash at 1.0 s: the own fighter defends here and still stands on the right.
    at(0.95);
    EXPECT_FALSE(tipOf<BattleVSView>());
    at(1.05);
    auto splash = tipOf<BattleVSView>();
    ASSERT_TRUE(splash);
    EXPECT_EQ(splash->nameIn("nodeOpponent"), "Wanderer");
    EXPECT_EQ(splash->nameIn("nodeSelf"), "Fenn");
    EXPECT_FALSE(splash->part("imgSelfAttack")->isVisible());
    at(3.1);
    EXPECT_FALSE(tipOf<BattleVSView>()) << "the splash goes after 2 s";

    // Clash at 3.2 s and back at 3.4 s.
    at(3.35);
    EXPECT_FLOAT_EQ(own->getScale(), 1.5f);
    EXPECT_FLOAT_EQ(own->getPositionX(), 320);
    EXPECT_FALSE(own->part("barHp")->isVisible());
    at(3.55);
    EXPECT_FLOAT_EQ(own->getScale(), 1);
    EXPECT_FLOAT_EQ(own->getPositionX(), 153);
    EXPECT_TRUE(own->part("barHp")->isVisible());

    // The result at 3.6 s: an unhurt winner shows "-0", the headline of one kill.
    at(3.7);
    EXPECT_EQ(damageOf(own), "-0");
    EXPECT_EQ(damageOf(other), "-900");
    EXPECT_FLOAT_EQ(own->hpPercent(), 100);
    EXPECT_EQ(floating("lblHeadline"), texts::get(125036));
    EXPECT_EQ(floating("lblBeat"), texts::get(125039, "Wanderer", "Fenn"));
    EXPECT_EQ(floating("lblThreeKills"), "");
    EXPECT_TRUE(view->head(1, 1)->part("imgDead")->isVisible());
    EXPECT_EQ(view->head(1, 1)->part("imgHead")->getProgram(), platform::Program::Grey);
    EXPECT_NE(view->head(2, 1)->part("imgHead")->getProgram(), platform::Program::Grey);
    at(5.0);
    EXPECT_FALSE(other->isVisible()) << "the loser goes 1 s after the result";

    // Duel 2 at 5.6 s: the winner stays without walking in; the own fighter attacks and
    // still stands on the right of the splash.
    at(5.65);
    EXPECT_EQ(view->curRound(), 2);
    EXPECT_FLOAT_EQ(own->getPositionX(), 153);
    EXPECT_TRUE(own->part("lblName")->isVisible());
    EXPECT_DOUBLE_EQ(own->maxHp(), 1000);
    EXPECT_GT(other->getPositionX(), 700) << "the new opponent walks in";
    EXPECT_TRUE(other->isVisible());
    at(6.65);
    ASSERT_TRUE(tipOf<BattleVSView>());
    EXPECT_EQ(tipOf<BattleVSView>()->nameIn("nodeOpponent"), "Wanderer");
    EXPECT_EQ(tipOf<BattleVSView>()->nameIn("nodeSelf"), "Gus");
    at(9.3);
    EXPECT_EQ(floating("lblHeadline"), texts::get(125037));
    EXPECT_FLOAT_EQ(own->hpPercent(), 70);

    // Duel 3: still the first maximum, (1000 - 200) / 1000, and the third kill.
    at(14.9);
    EXPECT_EQ(view->curRound(), 3);
    EXPECT_DOUBLE_EQ(own->maxHp(), 1000);
    EXPECT_FLOAT_EQ(own->hpPercent(), 80);
    EXPECT_EQ(damageOf(own), "-200");
    EXPECT_EQ(floating("lblHeadline"), texts::get(125038));
    EXPECT_EQ(floating("lblThreeKills"), texts::get(125040, "Wanderer"));
    EXPECT_TRUE(view->head(2, 1)->part("imgWin3")->isVisible());
    EXPECT_TRUE(view->head(1, 3)->part("imgDead")->isVisible());

    at(16.75);
    EXPECT_FALSE(tipOf<SacredBattleDetail>());
    EXPECT_FALSE(view->ended());
    at(16.85);
    EXPECT_TRUE(view->ended());
    EXPECT_TRUE(tipOf<SacredBattleDetail>()) << "3 x 5.6 s";
}

TEST_F(SacredBattleViewTest, AScriptWithoutDuelsOpensTheDetailAtOnce) {
    auto view = open(script("no_duels"));
    EXPECT_TRUE(view->ended());
    EXPECT_TRUE(tipOf<SacredBattleDetail>());
    EXPECT_FALSE(view->ownSoldier()->isVisible());
}

TEST_F(SacredBattleViewTest, AChangeOfViewMidReplayOpensNothing) {
    auto view = open(script("three_duels"));
    at(2);
    view->removeFromParent();
    _view.reset();
    at(25);
    EXPECT_FALSE(tipOf<SacredBattleDetail>());
    EXPECT_FALSE(view->ended());
    EXPECT_EQ(view->curRound(), 1);
}

TEST_F(SacredBattleViewTest, BrokenScriptsEndCleanly) {
    const Json good = script("three_duels");
    struct Case {
        const char* name;
        Json data;
        bool lobby;        // back to the lobby with our message
        double detailAt;   // else: the detail opens then (seconds)
        int rounds;        // duels started
    };
    Json noRoles = good;
    noRoles.erase("roleDB");
    Json noRounds = good;
    noRounds.erase("rounds");
    Json listRounds = good;
    listRounds["rounds"] = Json::object();
    Json unknownFighter = good;
    unknownFighter["rounds"][0]["atker"]["role_id"] = 99999;
    Json strangeWinner = good;
    strangeWinner["rounds"][0]["winner"] = 10002;  // in the script, but neither fighter
    Json laterWinner = good;
    laterWinner["rounds"][1]["winner"] = 777;
    Json noDefender = good;
    noDefender["rounds"][0].erase("defer");
    Json notADuel = good;
    notADuel["rounds"][0] = "duel";
    const Case cases[] = {
        {"no roleDB", noRoles, true, 0, 0},
        {"no rounds", noRounds, true, 0, 0},
        {"rounds not a list", listRounds, true, 0, 0},
        {"the only script not an object", Json("script"), true, 0, 0},
        {"a fighter without a role entry", unknownFighter, false, 0, 1},
        {"a winner who is neither fighter", strangeWinner, false, 0, 1},
        {"a second duel without its winner", laterWinner, false, 5.6, 2},
        {"a duel without a defender", noDefender, false, 0, 1},
        {"a duel that is no object", notADuel, false, 0, 1},
    };
    for (const Case& c : cases) {
        views.clear();
        _clock = 0;
        auto view = open(c.data);
        at(c.detailAt + 0.05);
        EXPECT_EQ(lobbyRequests(), c.lobby ? 1u : 0u) << c.name;
        EXPECT_EQ(view->ended(), !c.lobby) << c.name;
        EXPECT_EQ(view->curRound(), c.rounds) << c.name;
        const auto shown = floatingTexts();
        const bool told =
            std::find(shown.begin(), shown.end(), texts::get(SacredBattleView::kTextBadScript)) != shown.end();
        EXPECT_EQ(told, c.lobby) << c.name;
        if (auto layer = g_sceneManager->getTipsLayer()) layer->removeAllChildren();
    }
}

TEST_F(SacredBattleViewTest, ARoomOfFewerThanFiveLeavesHeadsEmpty) {
    Json data = script("three_duels");
    data["roleDB"].erase("10004");
    data["roleDB"].erase("20005");
    data["roleDB"]["20002"]["slot"] = 9;  // no such place
    data["roleDB"]["junk"] = 3;
    auto view = open(data);
    EXPECT_TRUE(view->head(2, 3)->hasEntry());
    EXPECT_FALSE(view->head(2, 4)->hasEntry());
    EXPECT_FALSE(view->head(1, 5)->hasEntry());
    EXPECT_FALSE(view->head(1, 2)->hasEntry());
    at(17);
    EXPECT_TRUE(view->ended());
}

TEST_F(SacredBattleViewTest, PlayerNamesCannotCarryMarkupIntoTheResultLine) {
    Json data = script("three_duels");
    data["roleDB"]["10001"]["name"] = "[fontColor=ff0000]Red[/fontColor]";
    auto view = open(data);
    at(3.7);
    const std::string line = floating("lblBeat");
    EXPECT_EQ(line, texts::get(125039, RichLabel::escapePlayerText("[fontColor=ff0000]Red[/fontColor]"), "Fenn"));
    EXPECT_EQ(line.find("[fontColor=ff0000]Red"), std::string::npos);
}

TEST_F(SacredBattleViewTest, TheFoldersAndTheHelp) {
    auto view = open(script("three_duels"));
    EXPECT_FALSE(view->part("panelFold1")->isVisible());
    EXPECT_FALSE(view->part("panelFold2")->isVisible());
    view->toggleFold(1);
    EXPECT_TRUE(view->part("panelFold1")->isVisible());
    EXPECT_FLOAT_EQ(view->part("imgArrow1")->getRotation(), 270);
    view->toggleFold(2);
    EXPECT_FLOAT_EQ(view->part("imgArrow2")->getRotation(), 90);
    view->toggleFold(1);
    EXPECT_FALSE(view->part("panelFold1")->isVisible());
    EXPECT_FLOAT_EQ(view->part("imgArrow1")->getRotation(), 90);
    EXPECT_EQ(textOf(view->part("lblPowerCap2_1")), texts::get(125027));
    EXPECT_EQ(textOf(view->part("lblLevel2_1")), "50");
}

}  // namespace
