// The rows of the battle types: the manager takes a type's setup, result request, show
// result, loss route, way back and background from its row, and a type without one logs
// and plays as the plain battle; the city's return and the result views read theirs.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/battleflow/BattleCity.h"
#include "app/battleflow/BattleResultHandlers.h"
#include "app/battleflow/BattleTypes.h"
#include "app/battleflow/BattleWorldFixture.h"
#include "config/GlobalConstants.h"
#include "managers/SvrManager.h"
#include "platform/core/Log.h"

namespace {

namespace BT = G_BATTLE_TYPE_TAB;
using Json = platform::Json;
using platform::JsonField;

// Type ids no battle uses.
constexpr int kTypeWithoutRow = 97;
// The row added under this id stays in the table after its test, as nothing here takes it out. The
// id must therefore differ from kTypeWithoutRow, for which the tests need find() to return null.
constexpr int kTestType = 98;

// Runs each test in the battle world with the log redirected, so a test can check what was warned
// about as well as what was played.
class BattleTypeRowsTest : public BattleWorldFixture {
protected:
    void SetUp() override {
        BattleWorldFixture::SetUp();
        // The sink is set after the base set-up, so warnings from building the world are not
        // collected. setSink hands back the sink it replaces, which TearDown needs. The lambda
        // holds this fixture, so it must not stay installed once the fixture is gone.
        _previous = platform::Log::setSink([this](platform::LogLevel level, std::string_view text) {
            // The text is only a view, so it is copied into a string that outlives the log call.
            if (level >= platform::LogLevel::Warning) lines.emplace_back(text);
        });
    }
    void TearDown() override {
        // Restored before the world is taken down: whatever the base logs while closing goes to
        // the earlier sink and not into this fixture.
        platform::Log::setSink(_previous);
        BattleWorldFixture::TearDown();
    }
    // Looks for a part of a line, so a test need not know the full wording. Only warnings and
    // worse are collected; a false answer says nothing about lower levels.
    bool logged(const std::string& part) const {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    // Filled from SetUp on and not cleared in between, so a check that something was not logged
    // covers the whole test so far.
    std::vector<std::string> lines;
    platform::Log::Sink _previous;
};

TEST_F(BattleTypeRowsTest, ATypeWithoutARowLogsAndPlaysAsThePlainBattle) {
    // The rest of the test means something only while this id has no row, so it stops here if one
    // was added.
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
    // The condition is never true, so this pumps for its full limit. A reply or view that arrives
    // late gets the time to show up before the name is checked.
    world->pumpUntil([] { return false; }, 1);
    EXPECT_TRUE(g_battleManager->getResultViewName().empty());

    // The show result is the common part only.
    const Json show = g_battleManager->DealWinCbkData({{"gold", 100}, {"dropData", Json::array({1})}});
    // The star is 2 though no row has set one; the registered row further down gets 3 by calling
    // setResultStar.
    EXPECT_EQ(show["star"], 2);
    // The reply carried both gold and dropData, so their absence here shows that copying them is
    // left to a type's own show result.
    EXPECT_FALSE(show.contains("dropData"));
    EXPECT_FALSE(show["changeAttr"].contains("gold"));

    // Starting the battle recorded its scene here as well. Clearing the list makes entered[0] the
    // city that the exit opens.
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
    // The setup has to store the enemy itself: the result request below reads it back through
    // getEnemy().
    row.setup = [&setups](BattleManager& m, const Json& enemy) {
        setups.push_back(enemy);
        m.setEnemyData(enemy);
    };
    // An empty optional means there is nothing to send. For a win the star is set before the
    // request is returned, and it reaches the show result as 3.
    row.resultRequest = [&requests](BattleManager& m, bool win) -> std::optional<BattleTypes::Request> {
        requests.push_back(win);
        if (!win) return std::nullopt;
        m.setResultStar(3);
        return BattleTypes::Request{"ArenaChallenge",
                                    {{"battleReport", "ArenaChallenge"},
                                     {"battleResult", 1},
                                     {"opponentID", JsonField::wholeOr(m.getEnemy(), "roleID", 0)}}};
    };
    // With -1 as the fallback the key is written even when the reply has no gold, so the check on
    // testGold proves that this function ran, whatever the server answered.
    row.showResult = [](BattleManager&, const Json& reply, BattleTypes::ShowParts& p) {
        p.change["testGold"] = JsonField::wholeOr(reply, "gold", -1);
    };
    row.wayBack = [](BattleManager&) { return Json{{"folder", "test"}, {"view", "TestView"}}; };
    // Hands the wave straight back, so asking for wave 2 must give {"wave": 2} and shows that the
    // manager passes its argument on.
    row.background = [](const BattleManager&, int wave) { return Json{{"wave", wave}}; };
    row.loss = BattleTypes::Loss::PlainFailedView;
    BattleTypes::add(kTestType, std::move(row));

    const Json enemy{{"baseInfo", {{"roleID", 100042}, {"fight", 0}}}};
    g_battleManager->battleStart(kTestType, enemy);
    ASSERT_EQ(setups.size(), 1u);
    EXPECT_EQ(setups[0], enemy);
    EXPECT_EQ(g_battleManager->getEnemy()["roleID"], 100042);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(g_battleManager->getBattleBGData(2), (Json{{"wave", 2}}));
    EXPECT_FALSE(logged("has no row"));

    g_battleManager->onWin();
    // The view opens only after the server has replied, so the checks on the sent request and the
    // show result have to wait for it.
    ASSERT_TRUE(waitForView());
    EXPECT_EQ(requests, std::vector<bool>{true});
    EXPECT_EQ(sent("arenaChallenge")["opponentID"], 100042);
    // The row's request has no checkList, so it is added after the row has returned its fields.
    EXPECT_TRUE(sent("arenaChallenge").contains("checkList"));
    EXPECT_EQ(g_battleManager->getResultViewName(), "s_Battle.WinView");
    EXPECT_EQ(g_battleManager->getBattleShowResult()["star"], 3);
    EXPECT_TRUE(g_battleManager->getBattleShowResult()["changeAttr"].contains("testGold"));

    // Its loss route opens the plain failure view without asking its row for a request.
    g_battleManager->battleStart(kTestType, enemy);
    g_battleManager->onFailed();
    // Still the single entry from the win: the branch for a loss in the row's function was not
    // reached.
    EXPECT_EQ(requests, std::vector<bool>{true});
    EXPECT_EQ(g_battleManager->getResultViewName(), "s_Battle.FailedView");

    entered.clear();
    g_battleManager->exitBattleScene();
    ASSERT_EQ(enteredCount("CityScene"), 1);
    EXPECT_EQ(entered[0].data["folder"], "test");
    EXPECT_EQ(entered[0].data["view"], "TestView");
}

TEST_F(BattleTypeRowsTest, EveryTypeThatReportsHasARowWithItsResultKey) {
    // Fifteen types but fourteen different keys, since the level and the elite battle share
    // ChallengeBarrier.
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
    // The exact count makes a newly handled key fail here until this test takes account of it.
    EXPECT_EQ(keys.size(), 14u);
    for (const auto& c : cases) {
        // Uses find() and not of(), because of() answers with the plain battle's row for a missing
        // type and would hide the gap.
        const BattleTypes::Row* row = BattleTypes::find(c.type);
        ASSERT_NE(row, nullptr) << c.type;
        ASSERT_TRUE(row->resultRequest) << c.type;
        EXPECT_NE(std::find(keys.begin(), keys.end(), c.key), keys.end()) << c.key;
    }
    // The types that report nothing still have their rows.
    for (int type : {BT::BattlePlayer, BT::BattleGuide, BT::BattleAuto}) EXPECT_NE(BattleTypes::find(type), nullptr);
}

// A city that records the views a row's return opens; its later opener opens nothing once
// `open` is false, as the scene's does once it has closed.
class RecordingCity final : public BattleCity {
public:
    // One opened view with the data it was given. Tests compare these entries in the order they
    // were opened.
    struct Opened {
        std::string folder, view;
        Json data;
    };
    explicit RecordingCity(Json data) : _data(std::move(data)) {}
    const std::string& folder() const override { return _folder; }
    const std::string& view() const override { return _view; }
    const Json& returnData() const override { return _data; }
    void openView(const std::string& folder, const std::string& view, const Json& data) override {
        opened->push_back({folder, view, data});
    }
    // A request without a folder, view or data is recorded with empty names and null data.
    void changeView(const Json& request) override {
        opened->push_back({request.value("folder", ""), request.value("view", ""), request.value("data", Json())});
    }
    // The opener copies the two shared pointers and not the city, so it can still be called after
    // the city is destroyed. It reads the flag when called, so closing the city after the opener
    // was handed out still stops it.
    Opener laterOpener() override {
        return [opened = opened, open = open](const std::string& folder, const std::string& view, const Json& data) {
            if (*open) opened->push_back({folder, view, data});
        };
    }

    // Shared with the openers handed out, so views opened late land in the same list the test
    // reads.
    std::shared_ptr<std::vector<Opened>> opened = std::make_shared<std::vector<Opened>>();
    std::shared_ptr<bool> open = std::make_shared<bool>(true);

private:
    std::string _folder = "mall", _view = "ShopView";
    Json _data;
};

TEST_F(BattleTypeRowsTest, EachTypesCityReturnOpensItsViewAndSaysWhetherItReportsTheChange) {
    // The values are chosen to tell passing on from replacing: the holy robbery must hand on
    // protoID 7 and fragmentID 71, while the MiJing battle must open with index 1 although the
    // city holds 3.
    const Json data = {{"folder", "mall"}, {"view", "ShopView"}, {"protoID", 7}, {"fragmentID", 71}, {"index", 3}};
    const struct {
        int type;
        bool opens;
        const char* folder;
        const char* view;
        // Null means the view must open with null data; an object lists the keys that must match.
        Json data;
        bool reports;
    } cases[] = {
        {BT::BattleArena, true, "mall", "ShopView", nullptr, true},
        {BT::BattleExpedition, true, "mall", "ShopView", nullptr, true},
        {BT::BattlePlayer, true, "mall", "ShopView", nullptr, true},
        {BT::BattleEngergy, true, "mall", "ShopView", nullptr, true},
        {BT::BattleScore, true, "mall", "ShopView", nullptr, true},
        {BT::BattleCorsair, true, "mall", "ShopView", nullptr, false},
        {BT::BattleRobHoly, true, "mall", "ShopView", {{"protoID", 7}, {"fragmentID", 71}}, true},
        {BT::BattleMiJing, true, "mall", "ShopView", {{"index", 1}}, false},
        {BT::BattleEpic, true, "level", "LevelMainView", {{"tag", "dungeon"}, {"selViewIndex", "dungeon"}}, true},
        {BT::BattleDungeon, true, "dungeon", "DungeonGuanKaView", {{"bAni", false}}, true},
        // The plain return: the city finds the view itself.
        {BT::BattleLevel, false, "", "", nullptr, true},
        {BT::BattleGuide, false, "", "", nullptr, true},
        {BT::BattleAuto, false, "", "", nullptr, true},
        {BT::BattleCorsairBoss, false, "", "", nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const BattleTypes::CityReturn& back = BattleTypes::of(c.type).cityReturn;
        ASSERT_EQ(static_cast<bool>(back.open), c.opens);
        // Checked before the skip below, so the types that leave the view to the city are covered
        // too.
        EXPECT_EQ(back.reportsChange, c.reports);
        if (!c.opens) continue;
        RecordingCity city(data);
        back.open(city);
        // There is no pumping before this check: these returns must open their view during the
        // call itself.
        ASSERT_EQ(city.opened->size(), 1u);
        EXPECT_EQ((*city.opened)[0].folder, c.folder);
        EXPECT_EQ((*city.opened)[0].view, c.view);
        // Only the listed keys are compared, so further keys in the opened data do not fail the
        // test. A listed key that is missing reads as null and does.
        if (c.data.is_object())
            for (const auto& [key, value] : c.data.items()) EXPECT_EQ((*city.opened)[0].data[key], value) << key;
        else
            EXPECT_TRUE((*city.opened)[0].data.is_null());
    }
}

// The guild copy's and the guild war's views need the server's state first: they open on
// the reply, the main view opens on a refusal, and a reply that comes after the city
// closed opens nothing.
TEST_F(BattleTypeRowsTest, AGuildReturnOpensOnTheReplyTheMainViewOnARefusalAndNothingOnceTheCityClosed) {
    // Both callbacks get the same handler, which passes every reply on, refusals included. Note
    // the order: the handler receives the code first, the callback takes the data first.
    for (const char* cbk : {"s_GetMapInfoCbk", "s_allianceFightCbk"})
        g_svrManager->setHandler(cbk, [](const std::string& code, const Json& data, const SvrManager::Callback& callback,
                                         const Json&, const Json&) {
            if (callback) callback(data, code);
        });
    const struct {
        int type;
        const char* act;
        Json viewData;
    } cases[] = {
        {BT::BattleGuild, "Level.guideCopyGetMapInfo", {{"index", 3}}},
        {BT::BattleGuildFight, "Alliance.allianceFight", {{"isEnemy", true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.act);
        const BattleTypes::CityReturn& back = BattleTypes::of(c.type).cityReturn;
        ASSERT_TRUE(back.open);
        EXPECT_FALSE(back.reportsChange);
        // "closed" gets the same successful reply as "answered"; the two differ only in the flag
        // that is cleared while the reply is under way.
        for (const char* outcome : {"answered", "refused", "closed"}) {
            SCOPED_TRACE(outcome);
            const bool answered = std::string(outcome) != "refused";
            world->server().setCannedReply(c.act, answered ? devserver::Reply::success(Json::object())
                                                           : devserver::Reply::error("fail"));
            RecordingCity city({{"folder", "mall"}, {"view", "ShopView"}, {"index", 3}});
            // Requests from earlier rounds are already counted, so the wait below looks for a rise
            // above this number.
            const size_t before = world->server().requestCount();
            back.open(city);
            EXPECT_TRUE(city.opened->empty()) << "nothing opens before the reply";
            // Cleared after the return has started and before its reply is pumped, the moment at
            // which a player could leave the city.
            if (std::string(outcome) == "closed") *city.open = false;
            ASSERT_TRUE(world->pumpUntil([&] { return world->server().requestCount() > before; }, 5));
            // The count rises when the server gets the request, which is before the reply is
            // handled. This further pumping lets the reply reach its callback; without it the
            // check for a closed city could pass too early.
            world->pumpFor(1);
            if (std::string(outcome) == "closed") {
                EXPECT_TRUE(city.opened->empty());
                continue;
            }
            ASSERT_EQ(city.opened->size(), 1u);
            EXPECT_EQ((*city.opened)[0].view, answered ? "ShopView" : "MainView");
            // The guild copy's index 3 is the one the city was built with, while isEnemy is not in
            // the city's data and comes from the return. A refusal opens the main view with null
            // data.
            EXPECT_EQ((*city.opened)[0].data, answered ? c.viewData : Json());
        }
    }
    const Json mapped = sent("guideCopyGetMapInfo");
    ASSERT_TRUE(mapped.is_object());
    // The 3 is the index in the city's return data, sent under the name mapID.
    EXPECT_EQ(mapped["mapID"], 3) << "the guild copy asks for the map it was fought on";
}

TEST_F(BattleTypeRowsTest, TheResultViewsAndTheDamagePanelReadWhatDiffersFromTheRow) {
    const struct {
        int type;
        const char* panel;
        // damageTitle is checked against two parts of the row: whether a loss shows the win view
        // and whether the row fills the damage values. A type must have both or neither.
        bool hidesExperience, movesTutorial, damageTitle;
    } cases[] = {
        {BT::BattleLevel, "", false, true, false},
        {BT::BattleArena, "s_Battle.l_Arena", false, true, false},
        {BT::BattleRobHoly, "", false, true, false},
        {BT::BattleExpedition, "s_Battle.l_Expedition", true, false, false},
        {BT::BattleCorsair, "", true, false, true},
        {BT::BattlePlayer, "", false, false, false},
        {BT::BattleDungeon, "", false, true, false},
        {BT::BattleDailyCopy, "", true, false, false},
        {BT::BattleGuild, "", true, true, true},
        {BT::BattleElite, "", false, true, false},
        {BT::BattleCorsairBoss, "", true, false, true},
        {BT::BattleEngergy, "s_Battle.l_Energy", true, false, false},
        {BT::BattleScore, "s_Battle.l_Score", true, false, false},
        {BT::BattleMiJing, "s_Battle.l_MiJing", true, false, false},
        {BT::BattleGuildFight, "", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const BattleTypes::Row& row = BattleTypes::of(c.type);
        EXPECT_EQ(row.resultPanel, c.panel);
        EXPECT_EQ(row.prizeHidesExperience, c.hidesExperience);
        EXPECT_EQ(row.winMovesTutorial, c.movesTutorial);
        EXPECT_EQ(row.lossShowsWin, c.damageTitle);
        // The battles fought for damage fill the damage panel's values.
        EXPECT_EQ(static_cast<bool>(row.look.hurtValues), c.damageTitle);
    }
    // The monsters of these keep a life of their own; the others take the monster table's.
    for (int type : {BT::BattleCorsair, BT::BattleGuild, BT::BattleCorsairBoss, BT::BattleGuildFight})
        EXPECT_TRUE(BattleTypes::of(type).enemyLife) << type;
    for (int type : {BT::BattleLevel, BT::BattleArena, BT::BattleDungeon, BT::BattleAuto})
        EXPECT_FALSE(BattleTypes::of(type).enemyLife) << type;
    // A type without a row has the plain battle's: no panel, the bar, the tutorial moves on.
    const BattleTypes::Row& plain = BattleTypes::of(kTypeWithoutRow);
    EXPECT_TRUE(plain.resultPanel.empty());
    EXPECT_FALSE(plain.prizeHidesExperience);
    EXPECT_TRUE(plain.winMovesTutorial);
    EXPECT_FALSE(plain.cityReturn.open);
}

// Plain functions on their arguments, so no battle world is set up.
TEST(BattleTypeHelpers, TheLifeOfAStationAndTheLifeCurveOfARow) {
    const struct {
        Json table;
        int station;
        std::optional<double> life;
    } stations[] = {
        {Json::array({100, 200, 300}), 2, 200.0},  {Json::array({100}), 2, std::nullopt},
        {Json::array({100}), 0, std::nullopt},     {{{"3", 30}, {"12", 120}}, 12, 120.0},
        {{{"3", 30}}, 4, std::nullopt},            {{{"3", "thirty"}}, 3, std::nullopt},
        {Json(), 1, std::nullopt},                 {Json("100"), 1, std::nullopt},
    };
    // An array counts stations from 1: station 2 of {100, 200, 300} is 200, and station 0 or one
    // past the end has no life. An object is looked up by the station written as text, so 12 finds
    // "12". A value that is not a number, or a table that is neither array nor object, gives no
    // life.
    for (const auto& c : stations) EXPECT_EQ(BattleTypes::lifeAt(c.table, c.station), c.life) << c.table.dump();

    // Each term is multiplied by a rising power of the second argument, starting at power 0: 1 +
    // 2*2 + 3*4 + 4*8 = 49.
    EXPECT_DOUBLE_EQ(BattleTypes::hpMultiple({{"hpMultiple", {1, 2, 3, 4}}}, 2), 1 + 4 + 12 + 32);
    // Two terms only: 1 + 0.5*10 = 6.
    EXPECT_DOUBLE_EQ(BattleTypes::hpMultiple({{"hpMultiple", {1, 0.5}}}, 10), 6) << "missing terms are 0";
    // Without the hpMultiple field the result is 0 and not 1, which matters to a caller that
    // multiplies by it.
    EXPECT_DOUBLE_EQ(BattleTypes::hpMultiple(Json::object(), 10), 0);
}

}  // namespace
