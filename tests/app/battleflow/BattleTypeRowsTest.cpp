// The rows of the battle types: the manager takes a type's setup, result request, show
// result, loss route, way back and background from its row, and a type without one logs
// and plays as the plain battle.
#include <algorithm>
#include <string>
#include <vector>

#include "app/battleflow/BattleResultHandlers.h"
#include "app/battleflow/BattleTypes.h"
#include "app/battleflow/BattleWorldFixture.h"
#include "config/GlobalConstants.h"
#include "platform/core/Log.h"

namespace {

namespace BT = G_BATTLE_TYPE_TAB;
using Json = platform::Json;
using platform::JsonField;

// Type ids no battle uses.
constexpr int kTypeWithoutRow = 97;
constexpr int kTestType = 98;

class BattleTypeRowsTest : public BattleWorldFixture {
protected:
    void SetUp() override {
        BattleWorldFixture::SetUp();
        _previous = platform::Log::setSink([this](platform::LogLevel level, std::string_view text) {
            if (level >= platform::LogLevel::Warning) lines.emplace_back(text);
        });
    }
    void TearDown() override {
        platform::Log::setSink(_previous);
        BattleWorldFixture::TearDown();
    }
    bool logged(const std::string& part) const {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> lines;
    platform::Log::Sink _previous;
};

TEST_F(BattleTypeRowsTest, ATypeWithoutARowLogsAndPlaysAsThePlainBattle) {
    ASSERT_EQ(BattleTypes::find(kTypeWithoutRow), nullptr);
    g_battleManager->battleStart(kTypeWithoutRow, {{"station1", 401}, {"index", 0}});
    EXPECT_TRUE(logged("type 97 has no row")) << (lines.empty() ? "" : lines.front());
    EXPECT_EQ(enteredCount("BattleScene"), 1);
    // No enemy of its own: the enemy side keeps the empty first wave.
    EXPECT_TRUE(g_battleManager->getFightList(-1, 1).empty());
    EXPECT_TRUE(g_battleManager->getBattleBGData(1).is_null());

    // Neither a win nor a loss has a request to send; no result view opens.
    g_battleManager->onWin();
    g_battleManager->onFailed();
    world->pumpUntil([] { return false; }, 1);
    EXPECT_TRUE(g_battleManager->getResultViewName().empty());

    // The show result is the common part only.
    const Json show = g_battleManager->DealWinCbkData({{"gold", 100}, {"dropData", Json::array({1})}});
    EXPECT_EQ(show["star"], 2);
    EXPECT_FALSE(show.contains("dropData"));
    EXPECT_FALSE(show["changeAttr"].contains("gold"));

    entered.clear();
    g_battleManager->exitBattleScene();
    ASSERT_EQ(enteredCount("CityScene"), 1);
    EXPECT_EQ(entered[0].data["folder"], "level");
    EXPECT_EQ(entered[0].data["view"], "LevelView");
}

TEST_F(BattleTypeRowsTest, ARegisteredRowIsWhatTheManagerUses) {
    std::vector<Json> setups;
    std::vector<bool> requests;
    BattleTypes::Row row;
    row.setup = [&setups](BattleManager& m, const Json& enemy) {
        setups.push_back(enemy);
        m.setEnemyData(enemy);
    };
    row.resultRequest = [&requests](BattleManager& m, bool win) -> std::optional<BattleTypes::Request> {
        requests.push_back(win);
        if (!win) return std::nullopt;
        m.setResultStar(3);
        return BattleTypes::Request{"ArenaChallenge",
                                    {{"battleReport", "ArenaChallenge"},
                                     {"battleResult", 1},
                                     {"opponentID", JsonField::wholeOr(m.getEnemy(), "roleID", 0)}}};
    };
    row.showResult = [](BattleManager&, const Json& reply, BattleTypes::ShowParts& p) {
        p.change["testGold"] = JsonField::wholeOr(reply, "gold", -1);
    };
    row.wayBack = [](BattleManager&) { return Json{{"folder", "test"}, {"view", "TestView"}}; };
    row.background = [](const BattleManager&, int wave) { return Json{{"wave", wave}}; };
    row.loss = BattleTypes::Loss::PlainFailedView;
    BattleTypes::add(kTestType, std::move(row));

    const Json enemy{{"baseInfo", {{"roleID", 100042}, {"fight", 0}}}};
    g_battleManager->battleStart(kTestType, enemy);
    ASSERT_EQ(setups.size(), 1u);
    EXPECT_EQ(setups[0], enemy);
    EXPECT_EQ(g_battleManager->getEnemy()["roleID"], 100042);
    EXPECT_EQ(g_battleManager->getBattleBGData(2), (Json{{"wave", 2}}));
    EXPECT_FALSE(logged("has no row"));

    g_battleManager->onWin();
    ASSERT_TRUE(waitForView());
    EXPECT_EQ(requests, std::vector<bool>{true});
    EXPECT_EQ(sent("arenaChallenge")["opponentID"], 100042);
    EXPECT_TRUE(sent("arenaChallenge").contains("checkList"));
    EXPECT_EQ(g_battleManager->getResultViewName(), "s_Battle.WinView");
    EXPECT_EQ(g_battleManager->getBattleShowResult()["star"], 3);
    EXPECT_TRUE(g_battleManager->getBattleShowResult()["changeAttr"].contains("testGold"));

    // Its loss route opens the plain failure view without asking its row for a request.
    g_battleManager->battleStart(kTestType, enemy);
    g_battleManager->onFailed();
    EXPECT_EQ(requests, std::vector<bool>{true});
    EXPECT_EQ(g_battleManager->getResultViewName(), "s_Battle.FailedView");

    entered.clear();
    g_battleManager->exitBattleScene();
    ASSERT_EQ(enteredCount("CityScene"), 1);
    EXPECT_EQ(entered[0].data["folder"], "test");
    EXPECT_EQ(entered[0].data["view"], "TestView");
}

TEST_F(BattleTypeRowsTest, EveryTypeThatReportsHasARowWithItsResultKey) {
    const struct {
        int type;
        const char* key;
    } cases[] = {
        {BT::BattleArena, "ArenaChallenge"},   {BT::BattleRobHoly, "RobHoly"},
        {BT::BattleExpedition, "ExpeditionChallenge"}, {BT::BattleCorsair, "CorsairAttackPirate"},
        {BT::BattleDungeon, "BioChallenge"},   {BT::BattleEpic, "EpicChallenge"},
        {BT::BattleDailyCopy, "DailyCopyChallenge"}, {BT::BattleGuild, "GuildCopyFight"},
        {BT::BattleGuildFight, "AllianceAttackCity"}, {BT::BattleLevel, "ChallengeBarrier"},
        {BT::BattleElite, "ChallengeBarrier"}, {BT::BattleCorsairBoss, "attackBoss"},
        {BT::BattleEngergy, "EnergyAttackOpponent"}, {BT::BattleScore, "LeagueChallenge"},
        {BT::BattleMiJing, "TheFameChallenge"},
    };
    const auto keys = BattleResultHandlers::resultKeys();
    EXPECT_EQ(keys.size(), 14u);
    for (const auto& c : cases) {
        const BattleTypes::Row* row = BattleTypes::find(c.type);
        ASSERT_NE(row, nullptr) << c.type;
        ASSERT_TRUE(row->resultRequest) << c.type;
        EXPECT_NE(std::find(keys.begin(), keys.end(), c.key), keys.end()) << c.key;
    }
    // The types that report nothing still have their rows.
    for (int type : {BT::BattlePlayer, BT::BattleGuide, BT::BattleAuto}) EXPECT_NE(BattleTypes::find(type), nullptr);
}

}  // namespace
