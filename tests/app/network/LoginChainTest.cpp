// The login chain, the heartbeat, the status blocks, the drops and the award centre
// against the local world, on the virtual clock.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/network/ServerLinkFixture.h"
#include "app/utility/Local.h"
#include "launcher/Launcher.h"
#include "managers/ModelBinding.h"
#include "managers/ActivityManager.h"
#include "managers/ArenaManager.h"
#include "managers/AwakeItemManager.h"
#include "managers/BattlePetManager.h"
#include "managers/DailyCopyManager.h"
#include "managers/DungeonManager.h"
#include "managers/EliteManager.h"
#include "managers/EnergyManager.h"
#include "managers/EquipManager.h"
#include "managers/ExpeditionManager.h"
#include "managers/GroupPurchaseManager.h"
#include "managers/GuildManager.h"
#include "managers/HandUpManager.h"
#include "managers/HolyManager.h"
#include "managers/ItemManager.h"
#include "managers/LeagueManager.h"
#include "managers/LevelManager.h"
#include "managers/MallManager.h"
#include "managers/MechaManager.h"
#include "managers/MineBaseManager.h"
#include "managers/PetManager.h"
#include "managers/RankManager.h"
#include "managers/RichManager.h"
#include "managers/RiskManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TitleManager.h"
#include "managers/UIHelper.h"
#include "platform/core/Log.h"

namespace {

// Runs the server link against a local world and checks what its replies leave in the managers. A
// test usually prepares a reply, sends a request and pumps the virtual clock until the counters in
// a Heard change; only then does it look at the models, the dialogs and the requests the world
// received. Singletons, item routing and dialog opener are set up in the constructor, so the tests
// share one starting state: an account already logged in, with no gold. Pumping after the awaited
// result matters as much as the wait, since it shows that nothing further is sent or called back.
class LoginChainTest : public ServerLinkFixture {
protected:
    LoginChainTest() {
        // The managers have to exist before the lines below, which already use g_selfModel. The
        // tests read their results straight from these globals.
        singletons.create({&g_localShare, &g_selfModel, &g_systemModelManager, &g_uiHelper, &g_itemManager,
                           &g_petManager, &g_equipManager, &g_holyManager, &g_levelManager, &g_guildManager,
                           &g_awakeItemManager, &g_mechaManager, &g_battlePetManager, &g_titleManager,
                           &g_activityManager, &g_mallManager, &g_expeditionManager, &g_dungeonManager,
                           &g_dailyCopyManager, &g_eliteManager, &g_rankManager, &g_arenaManager, &g_handUpManager,
                           &g_energyManager, &g_mineBaseManager, &g_leagueManager, &g_riskManager, &g_richManager,
                           &g_groupPurchaseManager});
        // Puts the fixture's account id into the model, so tests can start at RoleInfo without
        // registering and logging in first.
        g_selfModel->setLoginData({{"code", "success"}, {"data", {{"accountDB", {{"aUUID", uuid}}}}}});
        ModelBinding::install();  // drops reach the model through the store's item routing
        // Stands in for the reward dialog: it keeps the rewards it was given and returns a bare
        // node, so no real view is built.
        TipManager::setOpener("STipGetReward", [this](const TipManager::TipArgs& args) {
            rewardDialogs.push_back(args.arg("rewards"));
            return platform::Node::create();
        });
    }
    ~LoginChainTest() override {
        // The opener captured this object, so it must be taken out before the object goes; a later
        // dialog would otherwise write into a destroyed vector.
        TipManager::setOpener("STipGetReward", nullptr);
        ModelBinding::uninstall();
    }

    // The game actions the world received, in order.
    std::vector<std::string> acts() {
        // Builds a fresh copy on each call, so a list taken inside a callback stays as it was
        // while more requests arrive.
        std::vector<std::string> list;
        for (const auto& request : world.server().requests()) list.push_back(request.act);
        return list;
    }

    // Sends RoleInfo as the login view does; the chain's end lands in `ended`.
    void sendRoleInfo(Heard& ended) {
        send("RoleInfo", ended, {{"device_id", "d"}, {"idfa", ""}, {"idfv", ""}});
    }

    // One entry for each opening of the dialog, holding its rewards argument. The size therefore
    // tells how often it opened, and an entry that is an empty array still counts.
    std::vector<Json> rewardDialogs;
};

TEST_F(LoginChainTest, LoginThenRoleInfoThenTheFollowUpsInOrderThenTheCallback) {
    // A desktop sends account requests to the last game server of the launcher's list.
    g_launcher = std::make_unique<Launcher>(Launcher::Options{});
    g_launcher->httpHead = "http";
    // The entry points at the world's own port, so register and login land in the same request
    // list as the game actions and can be checked in one sequence.
    g_launcher->GameSvrList() = Json::array(
        {{{"gameID", 1}, {"host", "127.0.0.1"}, {"port", world.server().port()}, {"dir", "game"}}});
    const std::string digest = Local::passwordDigest("secret");
    // Capturing starts before the first request that carries the digest, so the check at the end
    // covers registration, login and the whole chain.
    platform::LogCapture log;
    bool registered = false, loggedIn = false;
    g_svrManager->s_register([&] { registered = true; }, {{"aname", "zed"}, {"passwd", digest}});
    // The login uses the name and digest just registered, so it may only be sent once the
    // registration has been answered.
    ASSERT_TRUE(world.pumpUntil([&] { return registered; }));
    g_svrManager->s_login([&] { loggedIn = true; }, {{"aname", "zed"}, {"passwd", digest}, {"idfa", ""}, {"idfv", ""}});
    ASSERT_TRUE(world.pumpUntil([&] { return loggedIn; }));
    const std::string account = g_selfModel->getAccountUUID();
    EXPECT_FALSE(account.empty());
    EXPECT_EQ(g_localShare->get("auuid"), account);

    Heard ended;
    // Filled inside the callback. Comparing it with the expected list shows what had been sent by
    // that moment, which a look at the requests after the pump could not tell.
    std::vector<std::string> seenAtEnd;
    SvrManager::SendOptions options;
    options.onFailure = [&] { ++ended.failures; };
    // Called directly instead of through sendRoleInfo, because the callback has to take its
    // snapshot of the actions at the moment it runs.
    g_svrManager->s_httpRequest(
        "RoleInfo",
        [&](const Json& result, const std::string& code) {
            ++ended.replies;
            ended.result = result;
            ended.code = code;
            seenAtEnd = acts();
        },
        Json{{"device_id", "d"}}, options);
    ASSERT_TRUE(world.pumpUntil([&] { return ended.replies == 1; }));
    // 0 is the result for an existing role. A new player gets 1, as the newbie test below expects.
    EXPECT_EQ(ended.result, 0);
    EXPECT_EQ(ended.failures, 0);
    // Each follow-up went out only after the one before was handled, and the callback
    // came after the last.
    const std::vector<std::string> expected = {"register", "login", "roleInfo", "roleInfoEx", "queryActivityConfig",
                                               "awardCenter"};
    EXPECT_EQ(seenAtEnd, expected);
    // Another second of virtual time would bring out a request sent after the callback; the list
    // must still be the same six actions.
    world.pumpFor(1.0);
    EXPECT_EQ(acts(), expected);
    EXPECT_FALSE(g_svrManager->isLoginChainRunning());

    // The role information filled the model; the follow-ups carry the login token.
    EXPECT_EQ(g_selfModel->getGold(), 5000);
    EXPECT_EQ(g_selfModel->getLevel(), 5);
    EXPECT_EQ(world.server().sessionToken(account).size(), 32u) << "the login opened a session";
    // The token is compared on the last request of the chain, by which time the login and the
    // earlier follow-ups are done.
    EXPECT_EQ(world.server().lastRequest("awardCenter")->value("token"), world.server().sessionToken(account));
    EXPECT_EQ(world.server().lastRequest("awardCenter")->value("uuid"), account);
    EXPECT_EQ(g_leagueManager->getValue("scorematchisopen"), 0);
    EXPECT_TRUE(g_energyManager->getValue("getOpponentData").contains("timestamp"));

    // No credential reached the log.
    for (const std::string& secret : {digest, std::string("world-token-1")}) EXPECT_FALSE(log.contains(secret));
}

TEST_F(LoginChainTest, ANewbieReplyLeadsToRoleCreationInstead) {
    // The prepared reply takes the place of the world's own role information. The newbie field
    // selects the other branch, while praiseCnt is still to be stored.
    world.server().setCannedReply("Player.roleInfo", Reply::success({{"newbie", 1}, {"praiseCnt", 3}}));
    bool toldNew = false;
    // The link is how the server manager reports a new player to the guide; here it only sets a
    // local flag.
    SvrManager::GuideLink link;
    link.setNewbie = [&](bool newbie) { toldNew = newbie; };
    g_svrManager->setGuideLink(link);
    Heard ended;
    sendRoleInfo(ended);
    ASSERT_TRUE(world.pumpUntil([&] { return ended.replies == 1; }));
    EXPECT_EQ(ended.result, 1);  // the login view opens the role creation with it
    EXPECT_TRUE(toldNew);
    EXPECT_EQ(g_rankManager->getPraiseCount(), 3);
    world.pumpFor(1.0);
    // The chain stops at its first request: none of the follow-ups goes out for a player without a
    // role.
    EXPECT_EQ(acts(), std::vector<std::string>{"roleInfo"});
    EXPECT_EQ(g_selfModel->getGold(), 0);  // no manager was filled

    // The creation itself hands the server's data back.
    Heard created;
    // No reply is prepared for this one, so the world's own act answers, and the name in the
    // result is the one that was sent.
    send("RoleCreate", created, {{"name", "Wanderer"}, {"face", 1}});
    ASSERT_TRUE(world.pumpUntil([&] { return created.replies == 1; }));
    EXPECT_EQ(created.result["roleName"], "Wanderer");
}

TEST_F(LoginChainTest, AFailingFollowUpEndsTheChainWithTheErrorShown) {
    struct Case {
        const char* act;
        Reply reply;
        std::string code;
    };
    // The two cases are the first and the last follow-up, so the chain is broken once right after
    // roleInfo and once just before its normal end.
    const Case cases[] = {
        {"Player.roleInfoEx", Reply::error("common_server_error"), "common_server_error"},
        {"AwardCenter.awardCenter", Reply::error("common_game_praram"), "common_game_praram"},
    };
    for (const Case& c : cases) {
        // Drops the reply prepared by the case before. With the roleInfoEx error still in place,
        // the second case would never get as far as awardCenter.
        world.server().clearActs();
        world.server().setCannedReply(c.act, c.reply);
        Heard ended;
        sendRoleInfo(ended);
        ASSERT_TRUE(world.pumpUntil([&] { return ended.replies == 1; })) << c.act;
        // An error in a follow-up arrives through the callback given to RoleInfo, with the
        // follow-up's own code, so the caller hears of the end of the chain in either case.
        EXPECT_EQ(ended.code, c.code) << c.act;
        EXPECT_TRUE(showsText(g_svrManager->getErrorText(c.code))) << c.act;
        EXPECT_FALSE(g_svrManager->isLoginChainRunning()) << c.act;
        // The extra second guards against a second call of the same callback after the chain has
        // been given up.
        world.pumpFor(1.0);
        EXPECT_EQ(ended.replies, 1) << c.act;
    }
    // After the first case nothing followed the failing roleInfoEx.
    EXPECT_EQ(received("queryActivityConfig"), 1u);
}

TEST_F(LoginChainTest, TheHeartbeatGoesAtOnceAndEveryTwentySecondsWithoutTheMask) {
    {
        // The returned registration keeps the heartbeat alive. The inner block exists so that its
        // end releases it while the test goes on.
        platform::Registration beat = g_svrManager->startHeartBeat();
        EXPECT_EQ(masksOnScreen(), 0u);
        ASSERT_TRUE(world.pumpUntil([&] { return received("awardCenter") == 1; }));
        // The first beat went out at once, so 19 s later the second is not yet due. The next wait
        // of 2 s spans the 20 s mark, and the one after it allows 21 s for a full period.
        world.pumpFor(19.0);
        EXPECT_EQ(received("awardCenter"), 1u);
        ASSERT_TRUE(world.pumpUntil([&] { return received("awardCenter") == 2; }, 2.0));
        ASSERT_TRUE(world.pumpUntil([&] { return received("awardCenter") == 3; }, 21.0));
        EXPECT_EQ(masksOnScreen(), 0u);
    }
    // The city let go of it: no more beats.
    world.pumpFor(45.0);
    EXPECT_EQ(received("awardCenter"), 3u);
}

// While the network-error dialog is open a heartbeat is dropped, not kept for the retry:
// after the retry nothing of it follows, and the next one goes out on its own beat. One
// that was on its way and fails behind the dialog is dropped too.
TEST_F(LoginChainTest, AHeartbeatWhileTheDialogIsOpenIsDroppedAndTheNextGoesOnItsBeat) {
    passData("s_RoleInfoExCbk");
    platform::Registration beat = g_svrManager->startHeartBeat();
    ASSERT_TRUE(world.pumpUntil([&] { return received("awardCenter") == 1; }));
    // A reply with status 500 counts as a network failure and brings up the dialog, unlike an
    // error code in a normal reply.
    world.server().setCannedReply("Player.roleInfoEx", Reply::success().withStatus(500));
    Heard failing;
    send("RoleInfoEx", failing);
    ASSERT_TRUE(world.pumpUntil([&] { return openDialog() != nullptr; }));

    // The beat at 20 s comes while the dialog is open.
    world.pumpFor(20.0);
    EXPECT_EQ(received("awardCenter"), 1u);
    // The count of received requests alone would not tell a dropped beat from a queued one; an
    // empty waiting list does.
    EXPECT_EQ(g_http->getWaitingCount(), 0u);
    // The good reply has to be in place before the dialog is answered. The retry would otherwise
    // fail again and open another dialog.
    world.server().setCannedReply("Player.roleInfoEx", Reply::success());
    // Answering with 1 chooses the retry, which sends the failed request again and finally brings
    // its reply to the first caller.
    openDialog()->args.callback(1);
    ASSERT_TRUE(world.pumpUntil([&] { return failing.replies == 1; }));
    world.pumpFor(2.0);
    EXPECT_EQ(received("awardCenter"), 1u) << "the dropped beat does not follow the retry";
    // The beat at 20 s is lost for good, so the second one received is that of the 40 s mark.
    // About 22 s have passed by now, which puts it inside this wait.
    ASSERT_TRUE(world.pumpUntil([&] { return received("awardCenter") == 2; }, 20.0));

    // A beat on its way when another request fails, failing itself behind the dialog.
    Reply heldThenFails = Reply::success().withStatus(500);
    heldThenFails.neverAnswer = true;
    world.server().setCannedReply("AwardCenter.awardCenter", heldThenFails);
    // The third beat, at about 60 s, is the one being held.
    ASSERT_TRUE(world.pumpUntil([&] { return received("awardCenter") == 3; }, 21.0));
    world.server().setCannedReply("Player.roleInfoEx", Reply::success().withStatus(500));
    Heard second;
    send("RoleInfoEx", second);
    // Dialogs stay in the list after they are answered, so the size must reach 2 and one must be
    // open; the first dialog alone cannot satisfy this.
    ASSERT_TRUE(world.pumpUntil([&] { return dialogs.size() == 2 && openDialog() != nullptr; }));
    // Only now does the held beat get its 500, with the dialog for the other request already open.
    // It must neither join the waiting list nor be sent again.
    world.server().releaseHeld();
    world.pumpFor(1.0);
    EXPECT_EQ(g_http->getWaitingCount(), 0u);
    world.server().setCannedReply("Player.roleInfoEx", Reply::success());
    // Both acts answer normally again before the retry, so a beat wrongly kept would go out now
    // and raise the count from 3 to 4.
    world.server().setCannedReply("AwardCenter.awardCenter", Reply::success());
    openDialog()->args.callback(1);
    ASSERT_TRUE(world.pumpUntil([&] { return second.replies == 1; }));
    world.pumpFor(1.0);
    EXPECT_EQ(received("awardCenter"), 3u);
    EXPECT_FALSE(g_http->isReconnecting());
}

TEST_F(LoginChainTest, StatusBlocksReachTheirOwnersBeforeTheHandlerAndNotOnFailure) {
    passData("s_RoleInfoExCbk");
    const Json blocks = Json::parse(R"({"drawDB": {"mediumCount": 13}, "sevenEvent": {"10101": {"s": 1}},
        "activityEvent": {"a": 1}, "missionEvent": {"m": 1},
        "guideEvent": [{"dropType": 1, "objectID": 43001, "objectCount": 70}]})");
    // A function is used instead of a prepared reply so that the server time can be set on it as
    // well.
    world.server().onAct("Player.roleInfoEx", [&](const Json&, const devserver::Request&) {
        Reply reply = Reply::success(blocks);
        reply.serverTime = 1'900'000'000;
        return reply;
    });
    Json drawSeenByHandler;
    // Replaces the handler for this reply with one that notes what the model holds when it runs.
    // It has to call the callback itself, or the wait below would never end.
    g_svrManager->setHandler("s_RoleInfoExCbk", [&](const std::string&, const Json&, const SvrManager::Callback& cb,
                                                    const Json&, const Json&) {
        drawSeenByHandler = g_selfModel->getDrawDB();
        if (cb) cb(Json(), "success");
    });
    Heard heard;
    send("RoleInfoEx", heard);
    ASSERT_TRUE(world.pumpUntil([&] { return heard.replies == 1; }));
    // The drawDB block holds only mediumCount, so the serverTime found in the model was added from
    // the reply. Finding it inside the handler shows that the blocks are applied first.
    EXPECT_EQ(drawSeenByHandler["serverTime"], 1'900'000'000);
    EXPECT_EQ(g_mallManager->getCurTime(), 1'900'000'000);
    EXPECT_EQ(g_selfModel->getDrawBestSpritesNeedTimes(), 7);
    EXPECT_FALSE(g_activityManager->getSevenDayActivity(1).is_null()) << "the seven-day event built its days";
    EXPECT_EQ(g_activityManager->getValue("activityDB"), Json({{"a", 1}}));
    EXPECT_EQ(g_activityManager->getDailyData()["missionDB"], Json({{"m", 1}}));
    // Gold starts at 0, so 70 also means that the drop was applied exactly once.
    EXPECT_EQ(g_selfModel->getGold(), 70);  // the tutorial's drop, applied without a dialog
    EXPECT_TRUE(rewardDialogs.empty());

    // A failing reply touches none of them.
    world.server().onAct("Player.roleInfoEx", [&](const Json&, const devserver::Request&) { return Reply::error("common_server_error"); });
    Heard failed;
    send("RoleInfoEx", failed);
    ASSERT_TRUE(world.pumpUntil([&] { return failed.failures == 1; }));
    EXPECT_EQ(g_selfModel->getGold(), 70);
}

TEST_F(LoginChainTest, TheAwardCentreReplyFillsItsListsAndCounters) {
    // Both records are filled so that clearing them later can be seen. The own record has no rank
    // yet, which decides how the number of applications reads below.
    g_guildManager->setBaseInfo({{"alliance_id", 12}});
    g_guildManager->setSelfInfo({{"honor", 5}});
    // Counters come as numbers and as strings such as "3" and "0", so the reading has to accept
    // both. Some counters are left out on purpose.
    world.server().setCannedReply("AwardCenter.awardCenter", Reply::success(Json::parse(R"({
        "awardCenterDB": [{"awardID": 1, "awardFrom": 3, "objs": {"43001": 10}}, {"awardID": 2, "awardFrom": 4}],
        "scoreMatchRefreshInfo": 1, "arenaReward": 2, "pirateBossOpen": 1, "friendAskNum": 4,
        "timeMagicClockAward": 1, "allianceApplyNum": "3", "allianceSignal": {"shop_award": 1},
        "isMember": "0", "holyDBChanged": "0"})")));
    std::vector<std::string> order;
    auto listening = g_gameContext->addEvt("AwardCenterGetData", [&](Json&) { order.push_back("event"); });
    Heard heard;
    SvrManager::SendOptions options;
    options.showMask = false;
    g_svrManager->s_httpRequest("AwardCenter", [&](const Json&, const std::string&) {
        ++heard.replies;
        // The caller hears first: the later values of the same reply are not stored yet.
        order.push_back(g_guildManager->getAllianceApplyNum() == 0 ? "callback" : "callback-late");
    }, Json::object(), options);
    ASSERT_TRUE(world.pumpUntil([&] { return heard.replies == 1; }));
    // The caller's callback runs before the event, so listeners are told only after the request
    // itself has been answered.
    EXPECT_EQ(order, (std::vector<std::string>{"callback", "event"}));
    EXPECT_EQ(g_selfModel->getAwardCenterDB().size(), 2u);
    EXPECT_TRUE(g_leagueManager->needRefresh());
    EXPECT_EQ(g_riskManager->_arenaReward, 2);
    EXPECT_EQ(g_riskManager->getValue("pirateBossOpen"), 1);
    // wonderInvite is not in the reply and reads as 0, as does the group purchase award further
    // down.
    EXPECT_EQ(g_riskManager->getValue("wonderInvite"), 0);
    EXPECT_EQ(g_riskManager->data()["friendAskNum"], 4);
    EXPECT_TRUE(g_richManager->isMagicClockRedPoint());
    EXPECT_EQ(g_guildManager->getAllianceApplyNum(), 0) << "the applications are an officer's";
    EXPECT_EQ(g_guildManager->getAllianceSignal(), Json({{"shop_award", 1}}));
    EXPECT_EQ(g_groupPurchaseManager->getValue("activityGroupPurchaseAward"), 0);
    // The server no longer counts the player a member: the guild data goes.
    EXPECT_EQ(g_guildManager->getBaseInfo(), Json::object());
    EXPECT_EQ(g_guildManager->getSelfInfo(), Json::object());
    // Giving the player a rank makes the stored count readable: the same reply that read as 0
    // before now gives 3, so the string "3" was kept and converted.
    g_guildManager->setSelfInfo({{"rank", 1}});
    EXPECT_EQ(g_guildManager->getAllianceApplyNum(), 3) << "the count kept for an officer";
    g_guildManager->setSelfInfo(Json::object());
    // holyDBChanged is "0" in this reply. The half second gives a relic request time to go out if
    // the string had been taken as true.
    world.pumpFor(0.5);
    EXPECT_EQ(received("getHolyDB"), 0u);

    // Claiming an entry: the panel takes it off the list, the reply's drops apply and
    // show best quality first.
    g_selfModel->takeAwardCenter(1);
    // Replies are prepared under module and action, so both are looked up from the request's key
    // rather than written out again.
    auto take = *g_svrManager->getRequestCmd("TakeAward");
    world.server().setCannedReply(take.mod + "." + take.act, Reply::success(Json::parse(R"({"dropData": [
        {"dropType": 22, "objectID": 43001, "objectCount": 40},
        {"dropType": 16, "objectID": 43001, "objectCount": 60}]})")));
    Heard claimed;
    send("TakeAward", claimed, {{"awardID", 1}});
    ASSERT_TRUE(world.pumpUntil([&] { return claimed.replies == 1; }));
    EXPECT_EQ(g_selfModel->getAwardCenterDB().size(), 1u);
    // The two drops have different types but the same object, and both add to the gold: 0 + 40 +
    // 60 = 100.
    EXPECT_EQ(g_selfModel->getGold(), 100);
    ASSERT_EQ(rewardDialogs.size(), 1u);
    const Json& shown = rewardDialogs[0];
    ASSERT_EQ(shown.size(), 2u);
    // The order is by rising quality number, so the lower number is the better one; equal numbers
    // are allowed.
    EXPECT_LE(shown[0]["quality"].get<double>(), shown[1]["quality"].get<double>());
    EXPECT_EQ(shown[1]["code"], "equip001");  // the kind without display data keeps the defaults
}

TEST_F(LoginChainTest, DropsReachTheirManagersAndRecords) {
    // Each drop reaches its owner; a VIP-experience drop also brings the new VIP record.
    Json drops = Json::parse(R"([
        {"dropType": 22, "objectID": 43505, "objectCount": 60, "vipDB": {"vipExp": 60}},
        {"dropType": 1, "objectID": 43001, "objectCount": 25}])");
    // With true as the second argument the drops are applied without opening the dialog; left out,
    // as in the call below, the dialog opens.
    g_svrManager->dealWithDropDataList(drops, true);
    EXPECT_EQ(g_selfModel->getGold(), 25);
    EXPECT_EQ(g_selfModel->getVipDB()["vipExp"], 60);
    EXPECT_TRUE(rewardDialogs.empty());

    // An empty list with the dialog asked for still opens it, with nothing in it.
    g_svrManager->dealWithDropDataList(Json::array());
    ASSERT_EQ(rewardDialogs.size(), 1u);
    EXPECT_TRUE(rewardDialogs[0].empty());

    // Pets by server id: an unknown one is added, a known one keeps its object.
    g_svrManager->updatePetList(Json::parse(R"({"501": {"id": 10001, "level": 3}})"));
    ASSERT_EQ(g_petManager->getPetList().size(), 1u);
    auto pet = g_petManager->getPetByID(501);
    g_svrManager->updatePetList(Json::parse(R"({"501": {"id": 10001, "level": 9}})"));
    // The same object must come back after the update, so whoever holds the pet keeps seeing the
    // current record.
    EXPECT_EQ(g_petManager->getPetByID(501), pet);
    EXPECT_EQ(g_petManager->getPetList().size(), 1u);
    platform::LogCapture log;
    // The list must be an object keyed by server id. An array is turned down with a message in the
    // log.
    g_svrManager->updatePetList(Json::array());
    EXPECT_TRUE(log.contains("Invalid petList"));
}

}  // namespace

namespace {

TEST_F(LoginChainTest, ChangedRelicsAreFetchedAgainOutsideTheLoginScene) {
    auto holy = *g_svrManager->getRequestCmd("GetHolyDB");
    world.server().setCannedReply(holy.mod + "." + holy.act,
                                  Reply::success(Json::parse(R"({"holyDB": {}, "fragmentDB": {"70011": 2}})")));
    // The mark is an arbitrary value found only in this reply, so the event can later be traced to
    // the reply it came from.
    world.server().setCannedReply("AwardCenter.awardCenter", Reply::success({{"holyDBChanged", "1"}, {"mark", 7}}));
    struct Case {
        const char* scene;
        size_t fetches;
    };
    // The same reply is played in two scenes. In the login scene it causes no relic request, in
    // the city exactly one.
    for (const Case& c : {Case{SceneManager::LOGIN_SCENE, 0}, Case{"CityScene", 1}}) {
        g_sceneManager->changeScene(c.scene);
        world.pump();
        // Clearing after the scene change leaves this round with only its own requests, so the
        // count can be compared with 0 or 1 directly.
        world.server().clearRequests();
        std::vector<Json> events;
        auto listening = g_gameContext->addEvt("GetHolyDB", [&](Json& e) { events.push_back(e["data"]); });
        Heard heard;
        send("AwardCenter", heard, Json::object(), false);
        ASSERT_TRUE(world.pumpUntil([&] { return heard.replies == 1; })) << c.scene;
        // The award centre's callback is heard before the relics have been fetched, so the second
        // request and its event need this extra time.
        world.pumpFor(1.0);
        EXPECT_EQ(received(holy.act), c.fetches) << c.scene;
        // Stops the test on a wrong count, because the next check reads the first event.
        ASSERT_EQ(events.size(), c.fetches) << c.scene;
        // The event carries the award centre's reply, not the relics'.
        if (c.fetches) EXPECT_EQ(events[0]["mark"], 7);
    }
}

}  // namespace

namespace {

TEST_F(LoginChainTest, ThePlayersOwnSmallRepliesHandBackWhatTheirCallersUse) {
    struct Case {
        const char* key;
        Json data;
        Json expected;
    };
    // The three shapes of result: a single value taken out of the data, a selection that leaves
    // out the unrelated field, and the data as it came.
    const Case cases[] = {
        {"ModifyRoleFace", {{"face", 4}}, 4},
        {"GetDrawData", {{"seniorCamp", 2}, {"refreshCamp", 3}, {"other", 1}}, {{"seniorCamp", 2}, {"refreshCamp", 3}}},
        {"ModifyRoleName", {{"roleDB", {{"roleID", 9}, {"roleName", "Tess"}}}}, {{"roleDB", {{"roleID", 9}, {"roleName", "Tess"}}}}},
    };
    for (const Case& c : cases) {
        auto entry = *g_svrManager->getRequestCmd(c.key);
        world.server().setCannedReply(entry.mod + "." + entry.act, Reply::success(c.data));
        Heard heard;
        send(c.key, heard);
        ASSERT_TRUE(world.pumpUntil([&] { return heard.replies == 1; })) << c.key;
        EXPECT_EQ(heard.result, c.expected) << c.key;
    }
    // The new name is the role record's.
    EXPECT_EQ(g_selfModel->getRoleVo()["roleName"], "Tess");
}

}  // namespace
