// The friend store: three blocks absent until their query, lists of copies that leave out
// an id without a record (the counts still count it), the friend order (not gifted first,
// then the most recently seen), ids sent as text read as numbers, blocking a friend or a
// recommended player, the gifts taken and sent, and the two limits of the shipped tables.
#include "managers/FriendManager.h"

#include <string>
#include <vector>

#include "config/ConfigFixture.h"

namespace {

using platform::Json;

// The ids of a list getter's records, in its order.
std::vector<int64_t> idsOf(const Json& list) {
    // A null list has no elements, so a getter whose block never arrived gives an empty vector
    // here rather than an error. A record in the list must carry "ID", because operator[] on a
    // const Json does not allow a missing key.
    std::vector<int64_t> ids;
    for (const Json& record : list) ids.push_back(record["ID"].get<int64_t>());
    return ids;
}

// No "ID" in the record: the store keys its records by id in `hots`, and the list getters add the
// id to the copies they return.
Json player(const char* name, int64_t interval) { return {{"name", name}, {"lvl", 10}, {"face", 1}, {"interval", interval}}; }

class FriendManagerTest : public ::testing::Test {
protected:
    // The fill can run in the constructor body because the member `singletons`, though declared
    // below, is initialised before the body starts, so g_friendManager already exists.
    FriendManagerTest() {
        // Friends 1 (seen 40 s ago), 2 (10 s), 3 (5 s, gifted) and 4 without a record; 5
        // and 6 blocked under one name; gifts of 1, 2 and 3 waiting.
        g_friendManager->setValue(
            "friendDB", {{"listDB", {1, "2", 3, 4}},
                         {"blacklistDB", {"6", 5}},
                         {"mpDB", {{"mpNum", 2}, {"mpRecv", {"1", 2, 3}}, {"mpSend", {"3"}}}},
                         {"hots",
                          {{"1", player("Ann", 40)},
                           {"2", player("Bo", 10)},
                           {"3", player("Cy", 5)},
                           {"5", player("Twin", 70)},
                           {"6", player("Twin", 80)}}}});
    }
    platform::test::SingletonScope singletons{&g_friendManager};
};

// Uses its own scope instead of the fixture, whose constructor would fill friendDB before the
// first check.
TEST(FriendManagerEmpty, EveryReaderAnswersNothingUntilItsBlockArrives) {
    platform::test::SingletonScope singletons{&g_friendManager};
    FriendManager& store = *g_friendManager;
    // Null, not an empty array, is what marks a block as absent, so a caller can tell "not fetched
    // yet" from "no entries".
    for (const Json& list : {store.getFriendList(), store.getRecvMpList(), store.getBlackList(), store.getAskList(),
                             store.getRecommendList()})
        EXPECT_TRUE(list.is_null());
    EXPECT_EQ(store.getFriendNum(), 0);
    EXPECT_FALSE(store.isFriend(1));
    EXPECT_FALSE(store.isFriendByName("Ann"));
    EXPECT_FALSE(store.isPlayerInBlacklist(1));
    EXPECT_FALSE(store.isPlayerInBlacklistByName("Ann").has_value());
    EXPECT_FALSE(store.isAlreadySendMpToFriend(1));
    EXPECT_FALSE(store.getAskPlayerInfo(1).has_value());
    EXPECT_FALSE(store.getRecommendPlayerInfo(1).has_value());
    EXPECT_EQ(store.getMpNum(), 0);
    EXPECT_TRUE(store.getMpRecvIDs().empty());

    // Nothing to change either: no block appears.
    store.addFriend({{"ID", 1}, {"name", "Ann"}});
    // The writers must leave friendDB and askDB null. A block created here by one of them would
    // make the store look as if the query had been answered.
    store.addPlayerToBlacklist(1);
    store.recvMp({1});
    store.addSendMp(1);
    store.removeAskPlayerByID(1);
    EXPECT_TRUE(store.getValue("friendDB").is_null());
    EXPECT_TRUE(store.getValue("askDB").is_null());
    EXPECT_EQ(store.getMaxFriendNum(), 0) << "no table store yet";
}

TEST_F(FriendManagerTest, TheFriendListLeavesOutAMissingRecordAndPutsTheGiftedLast) {
    // Id 4 stands in listDB but has no entry in `hots`, so it drops out. Only 3 is in mpSend, so 2
    // (10 s) and 1 (40 s) come first; by time alone 3, at 5 s, would have led.
    const Json list = g_friendManager->getFriendList();
    EXPECT_EQ(idsOf(list), (std::vector<int64_t>{2, 1, 3})) << "10 s, 40 s, then the gifted one seen 5 s ago";
    // The record has no "mpSend" field of its own: the getter sets it on each copy from the ids in
    // mpDB's mpSend.
    EXPECT_EQ(list[0]["mpSend"], false);
    EXPECT_EQ(list[2]["mpSend"], true);
    EXPECT_EQ(list[0]["name"], "Bo");
    EXPECT_EQ(g_friendManager->getFriendNum(), 4) << "the friend without a record still counts";
    EXPECT_TRUE(g_friendManager->isFriend(4));
    EXPECT_TRUE(g_friendManager->isFriend(2)) << "an id sent as text is a number in the store";
    EXPECT_TRUE(g_friendManager->isAlreadySendMpToFriend(3));
    EXPECT_TRUE(g_friendManager->isFriendByName("Cy"));
    EXPECT_FALSE(g_friendManager->isFriendByName("cy"));

    // The copies are the screen's: a field it adds stays out of the store.
    Json copy = g_friendManager->getFriendList();
    // A second fetch follows the change, so the check shows that the first copy shared nothing
    // with the store.
    copy[0]["tabIndex"] = 1;
    EXPECT_FALSE(g_friendManager->getFriendList()[0].contains("tabIndex"));
    EXPECT_FALSE(g_friendManager->getValue("friendDB")["hots"]["2"].contains("ID"));
}

TEST_F(FriendManagerTest, TheOtherListsGoBySecondsSinceSeenAndNamesFindTheFirstBlocked) {
    // The same three friends in another order: this list does not put the gifted last, so 3 (5 s)
    // leads 2 (10 s) and 1 (40 s).
    EXPECT_EQ(idsOf(g_friendManager->getRecvMpList()), (std::vector<int64_t>{3, 2, 1}));
    // The blacklist is stored as 6, 5 but listed by time, 70 s before 80 s. The name search below
    // walks the stored order instead, which is why it finds 6.
    EXPECT_EQ(idsOf(g_friendManager->getBlackList()), (std::vector<int64_t>{5, 6}));
    EXPECT_EQ(g_friendManager->isPlayerInBlacklistByName("Twin"), 6) << "the first in blacklist order";
    EXPECT_FALSE(g_friendManager->isPlayerInBlacklistByName("Ann").has_value()) << "a friend is not blocked";
    EXPECT_EQ(g_friendManager->getMpRecvIDs(), (std::vector<int64_t>{1, 2, 3})) << "the server's order";

    // 8 was seen 3 s ago and 7 was seen 9 s ago; 9 asks without a record, so it is missing from
    // the list and has no info.
    g_friendManager->setValue("askDB", {{"members", {"8", 7, 9}}, {"hots", {{"7", player("Di", 9)}, {"8", player("Ed", 3)}}}});
    EXPECT_EQ(idsOf(g_friendManager->getAskList()), (std::vector<int64_t>{8, 7}));
    EXPECT_EQ(g_friendManager->getAskPlayerInfo(7)->value("ID", 0), 7);
    EXPECT_FALSE(g_friendManager->getAskPlayerInfo(9).has_value()) << "asking without a record";
    // Removing a request takes both the member and its record, whereas unblocking a player keeps
    // the record.
    g_friendManager->removeAskPlayerByID(8);
    EXPECT_EQ(idsOf(g_friendManager->getAskList()), (std::vector<int64_t>{7}));
    EXPECT_FALSE(g_friendManager->getValue("askDB")["hots"].contains("8"));
}

TEST_F(FriendManagerTest, AddingAListedFriendKeepsItsOnePlaceAndTakesTheNewRecord) {
    // The text id "2" must match the stored number 2, or the friend would be listed twice. The new
    // record replaces the old one, and its 1 s puts it ahead of 9 at 2 s.
    g_friendManager->addFriend({{"ID", "2"}, {"name", "Bo2"}, {"interval", 1}});
    g_friendManager->addFriend({{"ID", 9}, {"name", "Fay"}, {"interval", 2}});
    // Without an "ID" there is nothing to key the record by, so the call changes nothing.
    g_friendManager->addFriend({{"name", "nobody"}});
    EXPECT_EQ(g_friendManager->getValue("friendDB")["listDB"], Json({1, 2, 3, 4, 9}));
    EXPECT_EQ(g_friendManager->getFriendNum(), 5);
    EXPECT_EQ(idsOf(g_friendManager->getFriendList()), (std::vector<int64_t>{2, 9, 1, 3}));
    EXPECT_EQ(g_friendManager->getFriendList()[0]["name"], "Bo2");

    // Unlike blocking, removal also drops the record from `hots`. The gift list then shows 2
    // before 3, since 2 now stands at 1 s against 5 s.
    g_friendManager->removeFriendByID(1);
    EXPECT_FALSE(g_friendManager->isFriend(1));
    EXPECT_EQ(idsOf(g_friendManager->getRecvMpList()), (std::vector<int64_t>{2, 3}))
        << "a removed friend's gift still waits, but without its record it is not listed";
}

TEST_F(FriendManagerTest, BlockingMovesAFriendOrCopiesARecommendedPlayerAndNoOneElse) {
    // Recommended players have their own `hots`, so blocking 7 has to copy its record into
    // friendDB for the blacklist to show it.
    g_friendManager->setValue("recommendDB", {{"members", {7}}, {"hots", {{"7", player("Di", 9)}}}});
    struct Case {
        const char* what;
        int64_t id;
        int64_t friends;
        std::vector<int64_t> blocked;
    };
    // The cases build on each other and must stay in this order: each starts from the store the
    // one before left. Friends fall from 4 to 3 once, and the blocked list grows at its end.
    for (const Case& c : {Case{"a friend", 2, 3, {6, 5, 2}}, Case{"a recommended player", 7, 3, {6, 5, 2, 7}},
                          Case{"neither", 8, 3, {6, 5, 2, 7}}}) {
        g_friendManager->addPlayerToBlacklist(c.id);
        EXPECT_EQ(g_friendManager->getFriendNum(), c.friends) << c.what;
        EXPECT_EQ(g_friendManager->getValue("friendDB")["blacklistDB"], Json(c.blocked)) << c.what;
    }
    EXPECT_FALSE(g_friendManager->isFriend(2));
    // 7 at 9 s comes before 2 at 10 s, although 7 was blocked last.
    EXPECT_EQ(g_friendManager->getBlackList()[0]["name"], "Di") << "seen 9 s ago";
    EXPECT_EQ(g_friendManager->getValue("friendDB")["hots"]["2"]["name"], "Bo") << "the same record";
    EXPECT_EQ(g_friendManager->getValue("friendDB")["mpDB"]["mpRecv"], Json({1, 2, 3})) << "gifts untouched";

    g_friendManager->removePlayerFromBlacklist(5);
    EXPECT_EQ(g_friendManager->getValue("friendDB")["blacklistDB"], Json({6, 2, 7}));
    EXPECT_TRUE(g_friendManager->getValue("friendDB")["hots"].contains("5")) << "the record stays";
}

TEST_F(FriendManagerTest, TakingGiftsCountsEveryIdAndSendingMarksTheFriend) {
    // The count goes from 2 to 2 + 3 = 5: it follows the ids passed in, not the ones found
    // waiting, so 42 counts too.
    g_friendManager->recvMp({1, 3, 42});
    EXPECT_EQ(g_friendManager->getMpRecvIDs(), (std::vector<int64_t>{2}));
    EXPECT_EQ(g_friendManager->getMpNum(), 5) << "three more, the one not waiting among them";
    g_friendManager->addSendMp(1);
    EXPECT_TRUE(g_friendManager->isAlreadySendMpToFriend(1));
    // Now 1 and 3 are both gifted and only 2 is not. Within the gifted, 3 (5 s) comes before 1 (40
    // s).
    EXPECT_EQ(idsOf(g_friendManager->getFriendList()), (std::vector<int64_t>{2, 3, 1}));
}

TEST(FriendManagerIds, IdsThatAreNoNumbersAreDropped) {
    // Text that reads as a number is kept, as is a negative id; other text, a fraction and null
    // are skipped without ending the read.
    EXPECT_EQ(FriendManager::readIDs(Json({1, "2", "x", 3.5, nullptr, -4})), (std::vector<int64_t>{1, 2, -4}));
    // A plain string is not a list and is not split at its commas.
    EXPECT_TRUE(FriendManager::readIDs(Json("1,2")).empty());
    Json hots = {{"1", {{"heartbeat", 910}}}, {"2", {{"name", "no heartbeat"}}}, {"3", "no record"}};
    // The interval is now minus heartbeat, 1000 - 910 = 90. A missing heartbeat counts as 0 and
    // gives 1000, which sorts that player as long unseen; an entry that is no object stays as it
    // was.
    FriendManager::stampInterval(hots, 1000);
    EXPECT_EQ(hots["1"]["interval"], 90);
    EXPECT_EQ(hots["2"]["interval"], 1000);
    EXPECT_EQ(hots["3"], "no record");
}

// Loads the tables, which the tests above do without: with no table store the friend limit reads
// 0.
class FriendLimitsTest : public ConfigFixture {};

TEST_F(FriendLimitsTest, TheLimitsComeFromTheControlTable) {
    makeStore().loadConfig(2);
    _singletons->create({&g_friendManager});
    EXPECT_EQ(g_friendManager->getMaxFriendNum(), 20);
    EXPECT_EQ(g_friendManager->getMaxDrawMpNum(), 10);
}

}  // namespace
