// The ranking store: a board is built from the ids in board order, an id without a
// record is left out while the places after it count on, each board keeps its own list,
// and the praised ids and lucky places read as none until a reply gives them. The boards'
// rules: the slogan's weight, the face a board shows, the popularity board's reward lines
// over the sample tiers and over tiers that leave places out, the hours of the timed
// refresh, and the city's question for the praises left.
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "config/ConfigFixture.h"
#include "engine/ConfigTable.h"
#include "managers/RankManager.h"
#include "managers/SystemFuncsManager.h"
#include "platform/core/LocalTime.h"
#include "serviceModel/SelfModel.h"
#include "support/SingletonScope.h"

namespace {

using platform::Json;

// An id without a record still uses up its place, so a rank is the position in the id list and not
// a count of the rows shown. The board is null until it is first set, which callers have to tell
// apart from a board that is there but empty.
TEST(RankManager, ABoardTakesItsPlacesFromTheIdOrderAndLeavesOutIdsWithoutARecord) {
    platform::test::SingletonScope singletons{&g_rankManager};
    EXPECT_EQ(g_rankManager->getRankByType(2), nullptr);
    // Ids arrive as text or as numbers while the records are keyed by text, and both forms have to
    // find their record. Here 30, 20, 99 and 10 take places 1 to 4; 99 has no record, so its row
    // is dropped and 10 keeps rank 4.
    g_rankManager->setRankByType(2, {"30", 20, 99, 10},
                                 {{"10", {{"name", "c"}}}, {"20", {{"name", "b"}}}, {"30", {{"name", "a"}}}});
    const Json expected = Json::array({{{"name", "a"}, {"rank", 1}, {"ID", 30}},
                                       {{"name", "b"}, {"rank", 2}, {"ID", 20}},
                                       {{"name", "c"}, {"rank", 4}, {"ID", 10}}});
    // The list is dereferenced on the next line, so a null has to end the test here.
    ASSERT_NE(g_rankManager->getRankByType(2), nullptr);
    EXPECT_EQ(*g_rankManager->getRankByType(2), expected);
    EXPECT_EQ(g_rankManager->getRole(2, 10)->value("name", ""), "c");
    // 99 held a place in the id list, but a role is found only where a row was built.
    EXPECT_EQ(g_rankManager->getRole(2, 99), nullptr);
    EXPECT_EQ(g_rankManager->getRankByType(1), nullptr) << "each board its own list";
    // Null ids and records still count as a reply: the board becomes an empty array and is no
    // longer null.
    g_rankManager->setRankByType(1, Json(), Json());
    EXPECT_EQ(*g_rankManager->getRankByType(1), Json::array());
}

TEST(RankManager, PraisedIdsAndLuckyPlacesReadAsNoneUntilAReplyGivesThem) {
    platform::test::SingletonScope singletons{&g_rankManager};
    EXPECT_FALSE(g_rankManager->hasPraise(7));
    // Before a reply the praise list itself is null, yet asking it for an id already answers no.
    EXPECT_TRUE(g_rankManager->getPraiseList().is_null());
    // One id is a number and the other a text; the question for 8 below has to match the text "8".
    g_rankManager->setPraiseList({7, "8"});
    EXPECT_TRUE(g_rankManager->hasPraise(8));
    EXPECT_FALSE(g_rankManager->hasPraise(9));
    // A null reply for the lucky places is kept as an empty array, so a reader can go through it
    // without a null check.
    g_rankManager->setLuckSeat(Json());
    EXPECT_EQ(g_rankManager->getLuckSeat(), Json::array());
    g_rankManager->setLuckSeat({3});
    EXPECT_TRUE(g_rankManager->isLuckSeat(3));
    EXPECT_FALSE(g_rankManager->isLuckSeat(4));
}

TEST(RankManager, ASavedSloganReachesOnlyTheOwnRecordOfThePopularityBoard) {
    platform::test::SingletonScope singletons{&g_rankManager};
    EXPECT_FALSE(g_rankManager->setNotice(7, "hi")) << "no popularity board yet";
    // Id 7 stands on both boards, so a slogan written to the wrong board, or to both, shows up
    // below. Id 8 is there to catch a write to a neighbour's row.
    g_rankManager->setRankByType(3, {7, 8}, {{"7", {{"name", "a"}}}, {"8", {{"name", "b"}}}});
    g_rankManager->setRankByType(1, {7}, {{"7", {{"name", "a"}}}});
    // The characters &, +, and % have a meaning in URLs; the slogan has to be kept exactly as
    // typed, neither encoded nor cut at one of them.
    EXPECT_TRUE(g_rankManager->setNotice(7, "a&b+c%d"));
    EXPECT_EQ(g_rankManager->getRole(3, 7)->value("notice", ""), "a&b+c%d");
    EXPECT_FALSE(g_rankManager->getRole(3, 8)->contains("notice"));
    EXPECT_FALSE(g_rankManager->getRole(1, 7)->contains("notice")) << "the other boards wait for their reply";
    // The board exists by now, so the no comes from id 9 having no row on it.
    EXPECT_FALSE(g_rankManager->setNotice(9, "x"));
}

// A character weighs half of its bytes plus one: an ASCII letter (1 + 1) / 2 = 1, a three-byte
// character (3 + 1) / 2 = 2. A slogan may weigh up to and including 30.
TEST(RankManager, ASloganWeighsItsBytesAndCharactersByHalves) {
    const std::string wide = "\xE5\xA5\xBD";  // a three-byte character
    auto times = [](const std::string& piece, int n) {
        std::string text;
        for (int i = 0; i < n; ++i) text += piece;
        return text;
    };
    struct Case {
        std::string text;
        int64_t weight;
        bool tooHeavy;
    };
    // The cases stand on both sides of the limit: 15 wide characters weigh 30 and pass, 16 weigh
    // 32 and do not. Mixed text adds up the same way, so 14 wide characters and "ab" give 28 + 2 =
    // 30, while 15 and "a" give 31.
    for (const Case& c : {Case{"", 0, false}, Case{times("a", 30), 30, false}, Case{times("a", 31), 31, true},
                          Case{times(wide, 15), 30, false}, Case{times(wide, 16), 32, true},
                          Case{times(wide, 14) + "ab", 30, false}, Case{times(wide, 15) + "a", 31, true}}) {
        // The byte length names the failing case, since it differs in each of them.
        EXPECT_EQ(RankManager::noticeWeight(c.text), c.weight) << c.text.size();
        EXPECT_EQ(RankManager::isNoticeTooHeavy(c.text), c.tooHeavy) << c.text.size();
    }
}

TEST(RankManager, ABoardShowsFacesOneToSixAndFaceOneForAnyOther) {
    struct Case {
        Json face;
        int64_t shown;
    };
    // A digit text counts as its number, so "4" shows face 4. A fraction is not cut down to a
    // face: 2.5 shows face 1 and not 2, as do null, other text and numbers outside 1 to 6.
    for (const Case& c : {Case{3, 3}, Case{"4", 4}, Case{6, 6}, Case{8, 1}, Case{7, 1}, Case{0, 1}, Case{-2, 1},
                          Case{"abc", 1}, Case{Json(), 1}, Case{2.5, 1}})
        EXPECT_EQ(RankManager::boardFace(c.face), c.shown) << c.face.dump();
}

// The reward rules are static and take their tiers from the loaded client tables, so these tests
// need a filled store but, for the reward lines, no rank manager.
class RankRulesTest : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        makeStore();
        g_clientDB->loadAll();
    }
    static std::optional<RankManager::PlaceReward> reward(int64_t place, int64_t item, int64_t count) {
        return RankManager::PlaceReward{place, item, count};
    }
    // An ASSERT in a helper leaves only that helper, so a mismatch in one line still lets the
    // caller check the other. Once both sides agree on having a value, an empty pair is done and
    // must not be dereferenced.
    static void expectLine(const std::optional<RankManager::PlaceReward>& shown,
                           const std::optional<RankManager::PlaceReward>& expected, const std::string& what) {
        ASSERT_EQ(shown.has_value(), expected.has_value()) << what;
        if (!expected) return;
        EXPECT_EQ(shown->place, expected->place) << what;
        EXPECT_EQ(shown->itemID, expected->itemID) << what;
        EXPECT_EQ(shown->count, expected->count) << what;
    }
    struct Case {
        const char* what;
        int64_t myRank;
        // The place the lines report, which differs from myRank where the player is not ranked: 0
        // is reported as 1000.
        int64_t place;
        // The current line is empty when no tier holds the place; the target line is empty when
        // there is no better rewarded place to aim for.
        std::optional<RankManager::PlaceReward> current, target;
    };
    void expectLines(const Case& c) {
        const RankManager::RewardLines lines = RankManager::rewardLines(c.myRank);
        EXPECT_EQ(lines.place, c.place) << c.what;
        expectLine(lines.current, c.current, std::string(c.what) + ": current");
        expectLine(lines.target, c.target, std::string(c.what) + ": target");
    }
};

// The sample tiers: 1-10, 11-20, 21-30, 31-200, 201-999, each paying its first item.
TEST_F(RankRulesTest, TheRewardLinesOfAPlaceOverTheSampleTiers) {
    // The target is the last place of the tier above, the nearest one that pays better: 150 lies
    // in 31-200 and aims for 30. Inside the top tier it is place 1, and past the last tier it is
    // 999, the last place that pays.
    const Case cases[] = {
        {"inside the top tier", 4, 4, reward(4, 43001, 10000), reward(1, 43001, 10000)},
        {"first of the second tier", 11, 11, reward(11, 43001, 5000), reward(10, 43001, 10000)},
        {"inside a later tier", 150, 150, reward(150, 43001, 2000), reward(30, 43001, 3333)},
        {"the last rewarded place", 999, 999, reward(999, 43001, 1000), reward(200, 43001, 2000)},
        {"not ranked counts as 1000", 0, 1000, std::nullopt, reward(999, 43001, 1000)},
        {"beyond the last tier", 1500, 1500, std::nullopt, reward(999, 43001, 1000)},
    };
    for (const Case& c : cases) expectLines(c);
}

TEST_F(RankRulesTest, APlaceWithNoTierAtOrBelowItShowsNoSecondLine) {
    ConfigTable* tiers = g_clientDB->findTable("rankingReward");
    ASSERT_NE(tiers, nullptr);
    // Tiers from 5 to 10 and 11 to 20 only; the others lie far beyond.
    tiers->forEachRow([](Json& row) {
        // The other rows move out of the way without overlapping: id 3 covers 5030 to 5035, id 4
        // covers 5040 to 5045.
        const int64_t id = row.value("id", 0);
        row["rankMin"] = id == 1 ? 5 : id == 2 ? 11 : 5000 + id * 10;
        row["rankMax"] = id == 1 ? 10 : id == 2 ? 20 : 5005 + id * 10;
    });
    // Place 5 is in the top tier, but no tier holds place 1, so it gets no target, unlike place 4
    // of the sample tiers. Place 30 falls in the gap after 20 and aims for 20, the end of the tier
    // above it.
    const Case cases[] = {
        {"before the first tier", 3, 3, std::nullopt, std::nullopt},
        {"first of the first tier", 5, 5, reward(5, 43001, 10000), std::nullopt},
        {"between tiers", 30, 30, std::nullopt, reward(20, 43001, 5000)},
    };
    for (const Case& c : cases) expectLines(c);
}

TEST(RankManager, AnOpenBoardRefreshesWhenATickCrossesTheFirstSecondOfTheHoursTenToTwenty) {
    auto at = [](int hour, int minute, int second) {
        return platform::LocalTime::toEpoch(2026, 3, 14, hour, minute, second);
    };
    struct Case {
        const char* what;
        int64_t before, now;
        bool refresh;
    };
    // The start of a tick is excluded and its end included, so a full hour counts once: 09:59:59
    // to 10:00:00 refreshes, 10:00:00 to 10:00:01 does not. Comparing the whole span, not just the
    // current second, catches a full hour that a slow frame skipped. A step of an hour still
    // refreshes, but a jump of a whole day is taken as a changed clock and does not, though it
    // passes several of the hours.
    const Case cases[] = {
        {"10:00:00", at(9, 59, 59), at(10, 0, 0), true},
        {"20:00:00", at(19, 59, 59), at(20, 0, 0), true},
        {"15:00:00", at(14, 59, 59), at(15, 0, 0), true},
        {"09:00:00", at(8, 59, 59), at(9, 0, 0), false},
        {"21:00:00", at(20, 59, 59), at(21, 0, 0), false},
        {"midnight", at(23, 59, 59), at(23, 59, 59) + 1, false},
        {"10:00:01", at(10, 0, 0), at(10, 0, 1), false},
        {"10:30:00", at(10, 29, 59), at(10, 30, 0), false},
        {"a 3 s hitch across 10:00:00", at(9, 59, 58), at(10, 0, 1), true},
        {"a hitch that ends on 10:00:00", at(9, 59, 57), at(10, 0, 0), true},
        {"a clock that stood on 12:00:00", at(12, 0, 0), at(12, 0, 0), false},
        {"a clock that went back", at(12, 0, 5), at(11, 0, 0), false},
        {"a clock set a day forward", at(12, 0, 5), at(12, 0, 5) + 24 * 3600, false},
        {"a gap of an hour across 11:00:00", at(10, 30, 0), at(11, 30, 0), true},
    };
    for (const Case& c : cases) EXPECT_EQ(RankManager::crossesRefresh(c.before, c.now), c.refresh) << c.what;
}

TEST_F(RankRulesTest, TheCitysRedPointOfTheBoardsFollowsThePraisesLeft) {
    // The red point needs the system model for the question, the own role for the level and the
    // rank manager for the praises left.
    _singletons->create({&g_gameContext, &g_selfModel, &g_systemModelManager, &g_rankManager});
    g_selfModel->getRoleVo()["level"] = 30;
    // The level is high enough here, so the no comes from the praise count, which no reply has
    // given yet.
    EXPECT_FALSE(g_systemModelManager->isRedPoint(2800));
    g_rankManager->setPraiseCount(2);
    EXPECT_TRUE(g_systemModelManager->isRedPoint(2800));
    g_rankManager->setPraiseCount(0);
    EXPECT_FALSE(g_systemModelManager->isRedPoint(2800));
    // One praise is left again, so the answer below can only turn to no because of the level.
    g_rankManager->setPraiseCount(1);
    g_selfModel->getRoleVo()["level"] = 7;
    EXPECT_FALSE(g_systemModelManager->isRedPoint(2800)) << "below the boards' level";
}

}  // namespace
