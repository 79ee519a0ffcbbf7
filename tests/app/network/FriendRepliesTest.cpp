// The friend replies through the client's link, answered by the local world's own acts
// over a role whose friend block holds Bea (900002) and Kit (77, a player the world keeps
// for the role, seen 90 s ago) as friends, a friend 88 the world holds no record of, Bea's
// and Kit's gifts waiting, and requests from Cyr (900003) and Dana (900004): each reply
// changes the store before its caller hears, and a refused one changes nothing. Replies no
// world of ours sends (ids as text, agreeing to a request that is not held, the same
// agreement twice) are scripted.
#include <gtest/gtest.h>

#include <vector>

#include "app/network/EditedWorldFolder.h"
#include "app/network/ServerLinkFixture.h"
#include "managers/FriendManager.h"
#include "managers/RiskManager.h"

namespace {

using platform::Json;

// A fixed clock for the whole file. The test data gives last-seen times as offsets from it, so a
// player seen at kNow - 90 must come out with an interval of exactly 90.
constexpr int64_t kNow = 1767600000;
constexpr int64_t kAldo = 900001, kBea = 900002, kCyr = 900003, kDana = 900004, kKit = 77;

void withFriends(Json& data) {
    // The role's whole friend block is replaced before the world reads it. The day is kNow / 86400
    // = 20458 in whole days, the same day the server's clock will show, and 88 is listed without
    // an entry in hots.
    data["friendDB"] = {{"listDB", {kBea, kKit, 88}},
                        {"askDB", {kCyr, kDana}},
                        {"mpDB", {{"mpNum", 0}, {"mpRecv", {kBea, kKit}}, {"mpSend", Json::array()}}},
                        {"day", kNow / 86400},
                        {"mpGiven", {kBea}},
                        {"hots", {{"77", {{"name", "Kit"}, {"lvl", 9}, {"face", 2}, {"heartbeat", kNow - 90}}}}}};
}

// The fixture runs the client's link against a world folder whose role data withFriends has
// edited. Tests send requests through request, which the world answers itself, or through
// scripted, which puts a canned success in its place for one call. They then read the friend and
// risk managers, while friendsWhenHeard holds the friend list as it stood inside the callback. The
// order of the bases matters: EditedWorldFolder is constructed before ServerLinkFixture is given
// its options.
class FriendRepliesTest : protected EditedWorldFolder, public ServerLinkFixture {
protected:
    FriendRepliesTest() : EditedWorldFolder(withFriends), ServerLinkFixture(options()) {
        singletons.create({&g_friendManager, &g_riskManager});
        // The clock is set before the first request, since the intervals asserted below are
        // measured from kNow.
        world.server().setServerTime(kNow);
    }
    // The request with the caller's view of the store when it heard.
    Heard request(const std::string& key, const Json& params = Json::object()) {
        Heard heard;
        SvrManager::SendOptions options;
        // A refusal is counted apart from a reply, so a test can tell that its callback stayed
        // silent because the request failed.
        options.onFailure = [&heard] { ++heard.failures; };
        g_svrManager->s_httpRequest(
            key,
            [&heard, this](const Json& result, const std::string& code) {
                ++heard.replies;
                heard.result = result;
                heard.code = code;
                // The IDs are copied while the callback runs. Comparing them later shows whether
                // the store had already changed when the caller heard, which the final state alone
                // could not prove.
                friendsWhenHeard = ids(g_friendManager->getFriendList());
            },
            params, options);
        EXPECT_TRUE(world.pumpUntil([&] { return heard.replies + heard.failures > 0; })) << key;
        return heard;
    }
    Heard scripted(const std::string& key, const std::string& act, const Json& data, const Json& params) {
        world.server().onAct(act, [data](const Json&, const devserver::Request&) { return devserver::Reply::success(data); });
        Heard heard = request(key, params);
        // Removing the handler hands the act back to the world. Without this, later requests in
        // the same test would still get the canned answer.
        world.server().onAct(act, nullptr);
        return heard;
    }
    // The list order is kept, so comparisons check sorting as well as membership. Reading a text
    // ID as a number would throw, so each record must carry a numeric ID even after a reply that
    // wrote its IDs as text.
    static std::vector<int64_t> ids(const Json& list) {
        std::vector<int64_t> out;
        for (const Json& record : list) out.push_back(record["ID"].get<int64_t>());
        return out;
    }
    // The stored block itself, for checks on the raw order of the IDs, which getFriendList does
    // not show because it sorts its records.
    const Json& friendDB() const { return g_friendManager->getValue("friendDB"); }

    std::vector<int64_t> friendsWhenHeard;
};

TEST_F(FriendRepliesTest, TheQueriesStampTheSecondsSinceEachPlayerWasSeen) {
    ASSERT_EQ(request("QueryFriend").replies, 1);
    // Kit was seen 90 s ago and Bea 7200 s ago, so the list runs from the most recently seen to
    // the least. 88 has no record to show and is left out.
    EXPECT_EQ(ids(g_friendManager->getFriendList()), (std::vector<int64_t>{kKit, kBea}));
    EXPECT_EQ(friendsWhenHeard, (std::vector<int64_t>{kKit, kBea})) << "the store changes before the caller hears";
    EXPECT_EQ(g_friendManager->getFriendList()[0]["interval"], 90);
    EXPECT_EQ(g_friendManager->getFriendList()[1]["interval"], 7200);
    EXPECT_EQ(g_friendManager->getFriendNum(), 3) << "88 has no record and still counts";
    // Waiting gifts keep the stored order, Bea before Kit, unlike the friend list above.
    EXPECT_EQ(g_friendManager->getMpRecvIDs(), (std::vector<int64_t>{kBea, kKit}));

    ASSERT_EQ(request("Recommend").replies, 1);
    EXPECT_EQ(ids(g_friendManager->getRecommendList()), (std::vector<int64_t>{kAldo})) << "no friend, no one asking";
    EXPECT_EQ(g_friendManager->getRecommendList()[0]["interval"], 60);

    // The wrong count is set on purpose; the reply must overwrite it with the number of requests
    // it brings, Cyr's and Dana's.
    g_riskManager->setFriendAskNum(9);
    ASSERT_EQ(request("FriendQueryAskDB").replies, 1);
    EXPECT_EQ(ids(g_friendManager->getAskList()), (std::vector<int64_t>{kDana, kCyr})) << "seen 120 s and 90000 s ago";
    EXPECT_EQ(g_riskManager->getFriendAskNum(), 2);

    // Another server may write its ids as text.
    ASSERT_EQ(scripted("QueryFriend", "queryFriend",
                       {{"listDB", {"900002"}}, {"blacklistDB", {"900004"}},
                        {"mpDB", {{"mpNum", "3"}, {"mpRecv", {"900002"}}, {"mpSend", {"900002"}}}},
                        {"hots", {{"900002", {{"name", "Bea"}, {"heartbeat", kNow - 5}}}}}},
                       Json::object())
                  .replies,
              1);
    // These lookups use numbers, so they succeed only if the text IDs and the text count "3" were
    // converted on the way into the store.
    EXPECT_TRUE(g_friendManager->isFriend(kBea));
    EXPECT_TRUE(g_friendManager->isPlayerInBlacklist(kDana));
    EXPECT_TRUE(g_friendManager->isAlreadySendMpToFriend(kBea));
    EXPECT_EQ(g_friendManager->getMpNum(), 3);
    EXPECT_EQ(g_friendManager->getFriendList()[0]["interval"], 5);
}

TEST_F(FriendRepliesTest, ARequestAgreedToBecomesAFriendOnceAndAMissingOneStillAnswers) {
    // Both queries come first because agreeing moves a request the store already holds; an
    // agreement to one it does not hold adds nobody, as the end of this test shows.
    ASSERT_EQ(request("QueryFriend").replies, 1);
    ASSERT_EQ(request("FriendQueryAskDB").replies, 1);
    Heard agreed = request("AgreeAskFor", {{"targetID", kDana}});
    ASSERT_EQ(agreed.replies, 1);
    EXPECT_EQ(agreed.result["targetID"], kDana);
    // Dana was seen 120 s ago, so she is sorted between Kit at 90 s and Bea at 7200 s, and she is
    // already there when the caller hears.
    EXPECT_EQ(friendsWhenHeard, (std::vector<int64_t>{kKit, kDana, kBea}));
    EXPECT_EQ(ids(g_friendManager->getAskList()), (std::vector<int64_t>{kCyr}));
    EXPECT_EQ(g_friendManager->getFriendNum(), 4);

    // The same agreement heard twice lists the friend once.
    ASSERT_EQ(scripted("AgreeAskFor", "agreeAskFor", {{"targetID", kDana}}, {{"targetID", kDana}}).replies, 1);
    // A new friend goes to the end of the raw list, and the repeated agreement does not append her
    // again.
    EXPECT_EQ(friendDB()["listDB"], Json({kBea, kKit, 88, kDana}));
    // An agreement to a request the store does not hold adds nobody and still answers.
    ASSERT_EQ(scripted("AgreeAskFor", "agreeAskFor", {{"targetID", "123"}}, {{"targetID", 123}}).replies, 1);
    EXPECT_EQ(g_friendManager->getFriendNum(), 4);

    ASSERT_EQ(request("RefuseAskFor", {{"targetID", kCyr}}).replies, 1);
    EXPECT_TRUE(g_friendManager->getAskList().empty());
    EXPECT_EQ(g_riskManager->getFriendAskNum(), 2) << "the view lowers it, not the reply";
    EXPECT_EQ(request("RefuseAskFor", {{"targetID", kCyr}}).failures, 1) << "no longer waiting";
    EXPECT_TRUE(showsText(text(203704)));
}

TEST_F(FriendRepliesTest, GiftsAreTakenAndSentAndTheHeartbeatCountsWhatWaits) {
    // The heartbeat's counts come from the world's data: gifts from Bea and Kit, requests from Cyr
    // and Dana. No friend query was needed before it.
    ASSERT_EQ(request("AwardCenter").replies, 1);
    EXPECT_EQ(g_riskManager->getFriendMpNum(), 2);
    EXPECT_EQ(g_riskManager->getFriendAskNum(), 2);

    // A world player takes the request at once and sends its gift of the day.
    Heard asked = request("AskForFriend", {{"targetID", kAldo}});
    ASSERT_EQ(asked.replies, 1);
    EXPECT_EQ(asked.result["targetID"], kAldo);
    ASSERT_EQ(request("QueryFriend").replies, 1);
    EXPECT_TRUE(g_friendManager->isFriend(kAldo));
    EXPECT_EQ(g_friendManager->getMpRecvIDs(), (std::vector<int64_t>{kBea, kKit, kAldo}));
    ASSERT_EQ(request("AwardCenter").replies, 1);
    EXPECT_EQ(g_riskManager->getFriendMpNum(), 3);

    Heard taken = request("RecvMP", {{"friendArr", {kAldo, kBea, kKit}}});
    ASSERT_EQ(taken.replies, 1);
    EXPECT_EQ(taken.result["friendArr"], Json({kAldo, kBea, kKit}));
    EXPECT_TRUE(g_friendManager->getMpRecvIDs().empty());
    // The count started at 0 and rises by one for each of the three gifts taken.
    EXPECT_EQ(g_friendManager->getMpNum(), 3);
    EXPECT_EQ(request("RecvMP", {{"friendArr", {kAldo}}}).failures, 1) << "taken already";
    EXPECT_EQ(g_friendManager->getMpNum(), 3);

    ASSERT_EQ(request("SendMP", {{"friendID", kAldo}}).replies, 1);
    EXPECT_TRUE(g_friendManager->isAlreadySendMpToFriend(kAldo));
    // Aldo was seen 60 s ago and would lead the list by time, but a friend who has already been
    // sent a gift goes behind those who have not.
    EXPECT_EQ(ids(g_friendManager->getFriendList()), (std::vector<int64_t>{kKit, kBea, kAldo})) << "the gifted last";
    EXPECT_EQ(request("SendMP", {{"friendID", kAldo}}).failures, 1);
    EXPECT_TRUE(showsText(text(203707)));
    EXPECT_EQ(friendDB()["mpDB"]["mpSend"], Json({kAldo})) << "a refusal changes nothing";

    // The heartbeat brings the server's counts whatever the screens set between two.
    g_riskManager->setFriendMpNum(-3);
    // Both counts stop at 0: -3 is stored as 0, and the next lines take 2 - 5 to 0 as well.
    // Screens can subtract without checking first.
    EXPECT_EQ(g_riskManager->getFriendMpNum(), 0);
    g_riskManager->setFriendAskNum(g_riskManager->getFriendAskNum() - 5);
    EXPECT_EQ(g_riskManager->getFriendAskNum(), 0);
    ASSERT_EQ(request("AwardCenter").replies, 1);
    // The gifts were all taken, so the world reports 0; the two requests were never answered, so
    // the 2 comes back over the lowered count.
    EXPECT_EQ(g_riskManager->getFriendMpNum(), 0);
    EXPECT_EQ(g_riskManager->getFriendAskNum(), 2);
}

TEST_F(FriendRepliesTest, BlockingUnblockingAndDeletingMoveThePlayersAsTheWorldDid) {
    // The two queries supply the records that blocking needs: Bea and Kit as friends, Aldo as a
    // recommendation. The request list is not queried, so the store knows nothing about Cyr.
    ASSERT_EQ(request("QueryFriend").replies, 1);
    ASSERT_EQ(request("Recommend").replies, 1);
    // Each case gives the friends and the blocked players expected after its request. The cases
    // share one store and build on each other, so their order cannot be changed.
    struct Case {
        const char* what;
        const char* key;
        int64_t id;
        std::vector<int64_t> friends;
        std::vector<int64_t> blocked;
    };
    for (const Case& c : {
             Case{"a friend is blocked", "AddBlacklist", kBea, {kKit}, {kBea}},
             Case{"a recommended player is blocked", "AddBlacklist", kAldo, {kKit}, {kAldo, kBea}},
             Case{"a requester is blocked, known only after the next query", "AddBlacklist", kCyr, {kKit}, {kAldo, kBea}},
             Case{"unblocked", "DelBlacklist", kBea, {kKit}, {kAldo}},
             Case{"a friend whose gift waits is deleted", "DelFriend", kKit, {}, {kAldo}},
         }) {
        Heard heard = request(c.key, {{"friendID", c.id}});
        ASSERT_EQ(heard.replies, 1) << c.what;
        EXPECT_EQ(heard.result["friendID"], c.id) << c.what;
        // Only players with a record appear here, so 88 is missing from each expected list
        // although no request removes it.
        EXPECT_EQ(ids(g_friendManager->getFriendList()), c.friends) << c.what;
        EXPECT_EQ(ids(g_friendManager->getBlackList()), c.blocked) << c.what;
    }
    EXPECT_EQ(g_friendManager->getBlackList()[0]["name"], "Aldo") << "the recommendation's record";
    EXPECT_EQ(ids(g_friendManager->getRecvMpList()), (std::vector<int64_t>{kBea}))
        << "the deleted friend's gift has no record left; the blocked one's keeps it until the next query";

    ASSERT_EQ(request("QueryFriend").replies, 1);
    // The fresh query brings Cyr's record, so he shows up now. Aldo, seen 60 s ago, stands before
    // Cyr, seen 90000 s ago.
    EXPECT_EQ(ids(g_friendManager->getBlackList()), (std::vector<int64_t>{kAldo, kCyr})) << "the world's blacklist";
    EXPECT_TRUE(g_friendManager->getMpRecvIDs().empty()) << "the world dropped the gifts of Bea and Kit";
    EXPECT_EQ(request("DelFriend", {{"friendID", kKit}}).failures, 1);
    EXPECT_TRUE(showsText(text(203703)));
}

TEST_F(FriendRepliesTest, ANameIsSentAsTypedAndAPlayerOfNoNameIsRefused) {
    // The characters &, + and % have a meaning in URL-encoded text. A name encoded once too often
    // or too seldom would reach the server changed.
    EXPECT_EQ(request("AskForFriendEx", {{"nickname", "B&a+r%20"}}).failures, 1);
    const auto sent = world.server().lastRequest("askForFriendEx");
    ASSERT_TRUE(sent.has_value());
    // The check reads what the server received, because the refusal alone would look the same for
    // a mangled name.
    EXPECT_EQ(Json::parse(sent->paramsText)["nickname"], "B&a+r%20");
    EXPECT_TRUE(showsText(text(203700)));

    Heard asked = request("AskForFriendEx", {{"nickname", "Dana"}});
    ASSERT_EQ(asked.replies, 1);
    // The reply to a request by name gives the player's ID, which the caller did not have when it
    // asked.
    EXPECT_EQ(asked.result["targetID"], kDana);
}

}  // namespace
