// The league's replies of the server link, each answered with a recorded reply in the
// sample world: each stores what it carries only for a caller with a callback; the league
// data is stored whole with the phase's end on the server's clock; camp, purchase,
// refresh and battle result replace the own record (purchase and refresh take their
// diamonds); a refresh and a battle that drew new opponents mark the cards new, one that
// drew none clears the mark; a rank board replaces the stored board and a claimed reward's
// drops reach the player.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/network/ServerLinkFixture.h"
#include "managers/LeagueManager.h"
#include "managers/ModelBinding.h"

namespace {

// Drives each league request through the real client link and checks what its reply leaves in the
// league manager and the own player. Construction loads the client tables, creates the manager,
// installs the model bindings and logs in, in that order, so a test starts with a player whose
// diamonds and gold it can read. Tests then feed scripted data through one of two helpers,
// depending on whether the caller should have a callback.
class LeagueRepliesTest : public ServerLinkFixture {
protected:
    LeagueRepliesTest() {
        g_clientDB->loadAll();
        singletons.create({&g_leagueManager});
        ModelBinding::install();
        Heard login;
        send("RoleInfo", login, {{"device_id", "d"}});
        EXPECT_TRUE(world.pumpUntil([&] { return login.replies == 1; }));
    }
    static std::string actOf(const std::string& key) {
        // Turns a request key into the server's act, so "LeagueGetData" becomes "leagueGetData".
        // The key must not be empty, as substr(1) would throw.
        return std::string(1, char(std::tolower(key[0]))) + key.substr(1);
    }
    // Waits for a reply or a failure, so a refusal ends the wait too; callers must check replies
    // themselves. The handler copies data because it stays registered after this call returns.
    Heard answer(const std::string& key, const Json& data, const Json& params = Json::object()) {
        world.server().onAct(actOf(key),
                             [data](const Json&, const devserver::Request&) { return Reply::success(data); });
        Heard heard;
        send(key, heard, params);
        EXPECT_TRUE(world.pumpUntil([&] { return heard.replies + heard.failures > 0; })) << key;
        return heard;
    }
    // The same reply to a caller that gave no callback.
    void answerWithoutCallback(const std::string& key, const Json& data) {
        // Shared with the handler, which outlives this function on the server and may still count
        // later requests.
        auto answered = std::make_shared<int>(0);
        world.server().onAct(actOf(key), [data, answered](const Json&, const devserver::Request&) {
            ++*answered;
            return Reply::success(data);
        });
        g_svrManager->s_httpRequest(key, {}, Json::object());
        EXPECT_TRUE(world.pumpUntil([&] { return *answered > 0; })) << key;
        // The count rises when the server answers, before the client has handled the reply.
        // Without this extra pumping, a check that nothing changed could pass too early.
        world.pumpFor(1);
    }
    ~LeagueRepliesTest() override { ModelBinding::uninstall(); }
};

TEST_F(LeagueRepliesTest, TheLeagueDataIsStoredWholeWithThePhasesEnd) {
    const Json data = {{"state", 1}, {"time", 600}, {"firstRank", Json::object()},
                       {"ScoreMatchInfo", {{"CampID", 2}, {"Score", 40}}}};
    Heard heard = answer("LeagueGetData", data);
    ASSERT_EQ(heard.replies, 1);
    EXPECT_EQ(heard.result, data);
    EXPECT_EQ(g_leagueManager->getScoreDB(), data);
    EXPECT_EQ(g_leagueManager->getCampID(), 2) << "the battle flow reads the same record";
    // The reply gives the time left, 600, and the stored end is the server's present time plus
    // 600. The comparison is exact, so don't pump the world between the reply and this line.
    EXPECT_EQ(g_leagueManager->getValue("matchTime"), g_svrManager->getNowServerTime() + 600);
    EXPECT_EQ(g_leagueManager->getPointRaceTime(), 600);
}

TEST_F(LeagueRepliesTest, ARecordOfCampPurchaseAndRefreshReplacesTheOwnAndTakesItsDiamonds) {
    g_leagueManager->setScoreDB({{"state", 1}, {"ScoreMatchInfo", {{"CampID", 0}}}, {"rankinfo", Json::array()}});
    ASSERT_EQ(answer("LeagueChoiceCamp", {{"ScoreMatchInfo", {{"CampID", 3}}}}, {{"CampID", 3}}).replies, 1);
    EXPECT_EQ(g_leagueManager->getCampID(), 3);
    EXPECT_EQ(g_leagueManager->getScoreDB()["state"], 1) << "the rest of the league data stays";

    const int64_t before = g_selfModel->getDiamond();
    // Covers both payments below, 30 for the purchase and 20 for the refresh.
    ASSERT_GE(before, 50);
    ASSERT_EQ(answer("LeagueBuychallengeNum", {{"ScoreMatchInfo", {{"ChallengeNum", 6}}}, {"diamondExpend", 30}},
                     {{"num", 2}})
                  .replies,
              1);
    EXPECT_EQ(g_leagueManager->infoValue("ChallengeNum"), 6);
    EXPECT_EQ(g_selfModel->getDiamond(), before - 30);

    // Cleared first, so a set flag afterwards can come only from the refresh reply.
    g_leagueManager->setCardsNeedRefresh(false);
    ASSERT_EQ(answer("LeagueRefreshOpponent", {{"ScoreMatchInfo", {{"RefreshNum", 0}}}, {"diamondExpend", 20}}).replies,
              1);
    // The fallback of -1 tells a stored 0 from a field that is absent.
    EXPECT_EQ(g_leagueManager->infoValue("RefreshNum", -1), 0);
    EXPECT_EQ(g_selfModel->getDiamond(), before - 50);
    EXPECT_TRUE(g_leagueManager->getCardsNeedRefresh());
    EXPECT_FALSE(g_leagueManager->getNeedRefresh()) << "the award centre's flag is another";
}

TEST_F(LeagueRepliesTest, ABattleResultMarksTheCardsNewOnlyWhenItDrewNewOpponents) {
    // One value of the reply's flag and the card mark expected after it; a null isNew leaves the
    // field out of the reply altogether.
    struct Case {
        Json isNew;
        bool cards;
    };
    for (const Case& c : {Case{1, true}, Case{0, false}, Case{Json(), false}}) {
        // Starts from the opposite of the expected mark, so each case has to change it: false to
        // true for 1, true to false for 0 and for the absent field.
        g_leagueManager->setCardsNeedRefresh(!c.cards);
        Json info = {{"WinNum", 2}};
        if (!c.isNew.is_null()) info["isNewOpponet"] = c.isNew;
        ASSERT_EQ(answer("LeagueChallenge", {{"battleResult", 1}, {"ScoreMatchInfo", info}}).replies, 1);
        EXPECT_EQ(g_leagueManager->getCardsNeedRefresh(), c.cards) << c.isNew.dump();
        EXPECT_EQ(g_leagueManager->infoValue("WinNum"), 2);
    }
}

TEST_F(LeagueRepliesTest, ABoardReplacesTheStoredBoardAndARewardsDropsArrive) {
    const Json board = Json::array({{{"roleID", 5}, {"name", "Ann"}, {"MyRank", 1}}});
    ASSERT_EQ(answer("LeagueGetRank", {{"rankinfo", board}}, {{"campID", 1}}).replies, 1);
    EXPECT_EQ(g_leagueManager->getScoreDB()["rankinfo"], board);

    const int64_t before = g_selfModel->getGold();
    // Object 43001 is credited as gold, so a count of 50 raises the player's gold by 50.
    const Json drop = Json::array({{{"dropType", 16}, {"objectID", 43001}, {"objectCount", 50}}});
    ASSERT_EQ(answer("LeagueTakeAward", {{"awardID", 1}, {"dropData", drop}}, {{"awardID", 1}}).replies, 1);
    EXPECT_EQ(g_selfModel->getGold(), before + 50);
}

TEST_F(LeagueRepliesTest, AReplyToACallerWithoutACallbackChangesNothing) {
    g_leagueManager->setScoreDB({{"ScoreMatchInfo", {{"CampID", 1}, {"ChallengeNum", 4}}}});
    g_leagueManager->setCardsNeedRefresh(false);
    const int64_t diamonds = g_selfModel->getDiamond();
    // Each of these replies would leave a trace if it were stored: another camp, 20 diamonds less,
    // or a card mark set by isNewOpponet.
    answerWithoutCallback("LeagueGetData", {{"state", 2}, {"time", 5}, {"ScoreMatchInfo", {{"CampID", 2}}}});
    answerWithoutCallback("LeagueRefreshOpponent", {{"ScoreMatchInfo", {{"CampID", 3}}}, {"diamondExpend", 20}});
    answerWithoutCallback("LeagueChallenge", {{"ScoreMatchInfo", {{"CampID", 3}, {"isNewOpponet", 1}}}});
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(g_leagueManager->getScoreDB(), (Json{{"ScoreMatchInfo", {{"CampID", 1}, {"ChallengeNum", 4}}}}));
    EXPECT_FALSE(g_leagueManager->getCardsNeedRefresh());
    EXPECT_EQ(g_selfModel->getDiamond(), diamonds);
    // The first reply's time of 5 would have set this.
    EXPECT_TRUE(g_leagueManager->getValue("matchTime").is_null());
}

}  // namespace
