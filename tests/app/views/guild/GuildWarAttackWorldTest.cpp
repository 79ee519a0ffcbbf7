// An attack of the guild war as a member plays it, against a copy of the sample world whose
// role (10001, team level 30) is in guild 7 "Tide" (side 11) at war with guild 8 "Ebb"
// (side 22) in the fight: on the war map the camp button scouts the opponent, a tap on its
// first city opens the garrison dialog, whose fight button starts the battle against the
// one member holding the city (position 2). The world answers the chain as a server does:
// a won position leads on to the city's guard without a result view, the guard's battle
// ends the chain with its result, a loss ends it at once; each ends one of the attacks, and
// the result view's continue lands the player on the war map's enemy camp. The war map's
// ranking button opens the member ranking on a release inside, and its emblems answer no
// tap.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "app/scenes/CityScene.h"
#include "app/views/ViewWorldFixture.h"
#include "app/views/guild/GuildBattleInfoView.h"
#include "app/views/guild/GuildBuild.h"
#include "app/views/guild/GuildDefend.h"
#include "app/views/guild/GuildPop.h"
#include "app/views/guild/GuildPopCell.h"
#include "config/GlobalConstants.h"
#include "managers/GuildManager.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "platform/scene/Director.h"
#include "platform/ui/ListView.h"

namespace {

using platform::Json;

Json warCity(int64_t id, int64_t sid, const Json& more = Json::object()) {
    Json c = {{"cityID", id}, {"state", 1}, {"level", 1}, {"sid", sid}, {"hp", 300}, {"map", {{"monsterTotalHP", 300}}},
              {"role_id1", 0}, {"role_id2", 0}, {"role_id3", 0}};
    c.update(more);
    return c;
}

// The opponent's first city, held at position 2 by "Rook" with one pet, weak or beyond
// beating, its guard's life by station as the world keeps it.
Json heldCity(bool mighty) {
    const Json attr = mighty ? Json{{"sumHp", 1e9}, {"hpValue", 1e9}, {"atkValue", 1e8}, {"speedValue", 10000},
                                    {"hitProb", 1}, {"phyDefValue", 1e8}, {"speDefValue", 1e8}}
                             : Json{{"sumHp", 10}, {"hpValue", 10}};
    return warCity(1, 22,
                   {{"role_id2", 20002},
                    {"dFlag", {{"2", 1}}},
                    {"monster", {{"3", 50}, {"8", 50}, {"13", 50}}},
                    {"defendInfo",
                     {{"2", {{"roleInfo", {{"roleID", 20002}, {"name", "Rook"}, {"lvl", 20}}},
                             {"state", 1},
                             {"defendDB", Json::array({{{"uid", 501}, {"id", 10002}, {"power", 10}, {"hp", 10},
                                                        {"attr", attr}, {"formation", 1}, {"formation_p", 1}}})}}}}}});
}

class GuildWarAttackWorldTest : public ViewWorldFixture {
protected:
    explicit GuildWarAttackWorldTest(bool mighty = false)
        : ViewWorldFixture([mighty](Json& data) {
              data["roleDB"]["level"] = 30;
              data["guildDB"] = {
                  {"allianceDB", {{"alliance_id", "7"}, {"level", 2}, {"alliance_name", "Tide"}, {"sid", 11},
                                  {"battle_score", 5}, {"frame", 1}, {"symbol", 1}}},
                  {"memberDB", {{"rank", 0}, {"honor", 40}}},
                  {"applyNum", 0},
                  {"signal", {{"alliance_battle_state", GUILD_BATTLE_STATUS::kBattle}}},
                  {"cityDB", {{"1", warCity(1, 11)}, {"2", warCity(2, 11)}, {"3", warCity(3, 11)}}},
                  {"war",
                   {{"battleTime", 7200}, {"battleNum", 3}, {"role_score", 8}, {"battle_score", 40},
                    {"roleRank",
                     {{"rank", 2},
                      {"list", Json::array({{{"rank", 2}, {"name", "Bo"}, {"level", 31}, {"score", 9}},
                                            {{"rank", 1}, {"name", "Al"}, {"level", 33}, {"score", 12}}})}}},
                    {"enemy",
                     {{"alliance_id", 8}, {"alliance_name", "Ebb"}, {"battle_score", 30}, {"sid", 22}, {"frame", 2},
                      {"symbol", 3},
                      {"cityDB", {{"1", heldCity(mighty)}, {"2", warCity(2, 22)}, {"3", warCity(3, 22)}}}}}}}};
          }) {
        // The city the battle returns to is the program's own, not the fixture's plain one.
        g_sceneManager->registerScene(CityScene::NAME, SceneManager::SceneMaker());
    }
    ~GuildWarAttackWorldTest() override {
        if (g_battleManager) g_battleManager->setBattleType(0);
    }

    std::shared_ptr<GuildBattleInfoView> openMap() {
        for (const char* key : {"AllianceInfo", "AllianceFight"}) {
            Heard heard;
            send(key, heard);
            EXPECT_TRUE(world.pumpUntil([&] { return heard.replies == 1; })) << key;
        }
        return openView<GuildBattleInfoView>();
    }
    // The camp button, a tap on the first enemy city, and the dialog's fight button: the
    // first battle of the chain has begun.
    bool attackFirstCity(GuildBattleInfoView& map) {
        auto camp = map.part("btnCamp");
        if (!camp || !harness().tap(*camp)) return false;
        if (!world.pumpUntil([&] { return map.camp() == GuildBattleInfoView::cEnemy; })) return false;
        harness().advance(0.6);
        std::shared_ptr<GuildBuild> first;
        for (const auto& b : map.buildings())
            if (b->index() == 1) first = b;
        if (!first || !first->part("imgBuild") || !harness().tap(*first->part("imgBuild"))) return false;
        if (!world.pumpUntil([] { return tipOf<GuildDefend>() != nullptr; })) return false;
        harness().advance(0.6);
        auto dialog = tipOf<GuildDefend>();
        auto fight = dialog->part("btnFight");
        if (!fight || !fight->isVisible() || !harness().tap(*fight)) return false;
        return world.pumpUntil([] { return runningScene() == "BattleScene"; });
    }
    static std::string runningScene() {
        auto scene = platform::Director::getInstance().getRunningScene();
        return scene ? scene->getName() : "";
    }
    bool resultShown() {
        return world.pumpUntil([] { return !g_battleManager->getResultViewName().empty(); }, 120);
    }
    // The result view's continue, tapped once its mark shows; then the city opens the war map.
    std::shared_ptr<GuildBattleInfoView> continueToTheMap() {
        // The result view takes a tap anywhere once its continue mark shows.
        for (int i = 0; i < 20 && runningScene() == "BattleScene"; ++i) {
            world.pumpFor(1);
            harness().tap(platform::Vec2(320, 480));
        }
        std::shared_ptr<GuildBattleInfoView> map;
        world.pumpUntil(
            [&] {
                auto city = std::dynamic_pointer_cast<CityScene>(platform::Director::getInstance().getRunningScene());
                auto content = city ? city->getContentLayer() : nullptr;
                map = content ? std::dynamic_pointer_cast<GuildBattleInfoView>(
                                    content->getChildByName(GuildBattleInfoView::VIEW))
                              : nullptr;
                return map && map->camp() == GuildBattleInfoView::cEnemy;
            },
            10);
        return map;
    }
    // The world's garrison record of the enemy's first city: the state of a position.
    int64_t positionState(int position) {
        Heard heard;
        send("AllianceDefendInfo", heard, {{"cityID", 1}, {"sid", 22}});
        if (!world.pumpUntil([&] { return heard.replies == 1; })) return -1;
        const Json record = heard.result["defendInfo"][std::to_string(position)];
        return record.is_object() ? record.value("state", -1) : -1;
    }
    Json lastSent(const std::string& act) {
        auto request = world.server().lastRequest(act);
        if (!request) return nullptr;
        Json params = Json::parse(request->paramsText);
        const Json* wrapped = params.contains("params") ? &params["params"] : nullptr;
        return wrapped && wrapped->is_object() ? *wrapped : params;
    }
};

struct MightyDefender : GuildWarAttackWorldTest {
    MightyDefender() : GuildWarAttackWorldTest(true) {}
};

// The battles play themselves out against the weak defender and the guard.
TEST_F(GuildWarAttackWorldTest, AWonPositionLeadsOnToTheGuardWhoseBattleEndsTheChainOnTheEnemyCamp) {
    auto map = openMap();
    ASSERT_TRUE(map);
    ASSERT_TRUE(attackFirstCity(*map));
    EXPECT_EQ(g_battleManager->getBattleType(), G_BATTLE_TYPE_TAB::BattleGuildFight);
    EXPECT_EQ(g_guildManager->readSelBuildData("battleMsg")["position"], 2) << "the one member holding the city";
    EXPECT_EQ(received("allianceBattle"), 1u);

    // Position 2 won: the world fells it and names the guard; the next battle starts
    // without a result view.
    ASSERT_TRUE(world.pumpUntil([&] { return received("allianceBattle") == 2; }, 60));
    ASSERT_TRUE(world.pumpUntil([&] { return g_guildManager->readSelBuildData("battleMsg").value("position", 0) == 4; }));
    EXPECT_EQ(runningScene(), "BattleScene");
    EXPECT_EQ(lastSent("allianceAttackCity").value("position", 0), 2);
    EXPECT_EQ(lastSent("allianceAttackCity").value("win", -1), 1);
    EXPECT_EQ(lastSent("allianceBattle").value("cityID", 0), 1);
    EXPECT_EQ(g_guildManager->readSelBuildData("battleMsg")["position"], 4);
    EXPECT_EQ(g_guildManager->readSelBuildData("battleMsg")["cityID"], 1);
    EXPECT_TRUE(g_battleManager->getResultViewName().empty()) << "no result view between the chain's battles";
    const Json& guardLife = g_guildManager->getGuildMonsterHp();
    for (size_t station : {3, 8, 13}) EXPECT_EQ(guardLife[station - 1], 50) << "the guard's life as the world keeps it";

    // The guard's battle ends the chain with the result.
    ASSERT_TRUE(resultShown());
    EXPECT_EQ(g_battleManager->getResultViewName(), "s_Battle.WinView");
    EXPECT_EQ(lastSent("allianceAttackCity").value("position", 0), 4);
    EXPECT_EQ(received("allianceBattle"), 2u) << "nothing follows the guard";

    // Back in the city the war map opens on the enemy camp, scouted afresh, and the chain
    // has used one attack.
    map = continueToTheMap();
    ASSERT_TRUE(map) << "the player did not land on the war map's enemy camp";
    EXPECT_EQ(g_guildManager->getAllianceFight().value("battleNum", 0), 2);
    EXPECT_EQ(positionState(2), 0) << "the won position stays felled";
}

TEST_F(MightyDefender, ALossEndsTheChainAtOnceOnTheFailureViewAndLandsOnTheEnemyCamp) {
    auto map = openMap();
    ASSERT_TRUE(map);
    ASSERT_TRUE(attackFirstCity(*map));
    ASSERT_TRUE(resultShown());
    EXPECT_EQ(g_battleManager->getResultViewName(), "s_Battle.FailedView");
    EXPECT_EQ(lastSent("allianceAttackCity").value("win", -1), 0);
    EXPECT_EQ(received("allianceBattle"), 1u) << "a loss leads on to nobody";

    map = continueToTheMap();
    ASSERT_TRUE(map) << "the player did not land on the war map's enemy camp";
    EXPECT_EQ(g_guildManager->getAllianceFight().value("battleNum", 0), 2);
    EXPECT_EQ(positionState(2), 1) << "the position that won stands";
}

TEST_F(GuildWarAttackWorldTest, TheRankingButtonOpensTheMemberRankingOnlyOnAReleaseInside) {
    auto map = openMap();
    ASSERT_TRUE(map);
    auto rank = map->part("btnRank");
    ASSERT_TRUE(rank);
    // A finger that slides off the button sends nothing.
    harness().drag(*rank, platform::Vec2(0, -300));
    world.pumpFor(0.5);
    EXPECT_EQ(received("allianceRoleRankScore"), 0u);
    EXPECT_FALSE(tipOf<GuildPop>());

    ASSERT_TRUE(harness().tap(*rank));
    ASSERT_TRUE(world.pumpUntil([] { return tipOf<GuildPop>() != nullptr; }));
    EXPECT_EQ(received("allianceRoleRankScore"), 1u);
    harness().advance(0.5);
    auto pop = tipOf<GuildPop>();
    auto list = pop->list();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->getItemCount(), 2u);
    auto second = std::dynamic_pointer_cast<GuildPopCell>(list->getItem(1));
    ASSERT_TRUE(second);
    EXPECT_EQ(textOf(second->part("lblName")), "Al") << "the world's order";
}

// The war map's emblems draw the guilds and answer nothing: a tap on one sends nothing and
// opens nothing.
TEST_F(GuildWarAttackWorldTest, AnEmblemOfTheWarMapAnswersNoTap) {
    auto map = openMap();
    ASSERT_TRUE(map);
    const size_t sent = world.server().requests().size();
    for (const char* name : {"nodeEmblemL", "nodeEmblemR"}) {
        auto emblem = map->part(name);
        ASSERT_TRUE(emblem) << name;
        harness().tap(*emblem);
    }
    world.pumpFor(0.5);
    EXPECT_EQ(world.server().requests().size(), sent);
    EXPECT_EQ(g_sceneManager->getTipsLayer()->getChildrenCount(), 0u);
}

}  // namespace
