// The ranking store: a board is built from the ids in board order, an id without a
// record is left out while the places after it count on, each board keeps its own list,
// and the praised ids and lucky places read as none until a reply gives them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "managers/RankManager.h"
#include "support/SingletonScope.h"

namespace {

using platform::Json;

TEST(RankManager, ABoardTakesItsPlacesFromTheIdOrderAndLeavesOutIdsWithoutARecord) {
    platform::test::SingletonScope singletons{&g_rankManager};
    EXPECT_EQ(g_rankManager->getRankByType(2), nullptr);
    g_rankManager->setRankByType(2, {"30", 20, 99, 10},
                                 {{"10", {{"name", "c"}}}, {"20", {{"name", "b"}}}, {"30", {{"name", "a"}}}});
    const Json expected = Json::array({{{"name", "a"}, {"rank", 1}, {"ID", 30}},
                                       {{"name", "b"}, {"rank", 2}, {"ID", 20}},
                                       {{"name", "c"}, {"rank", 4}, {"ID", 10}}});
    ASSERT_NE(g_rankManager->getRankByType(2), nullptr);
    EXPECT_EQ(*g_rankManager->getRankByType(2), expected);
    EXPECT_EQ(g_rankManager->getRole(2, 10)->value("name", ""), "c");
    EXPECT_EQ(g_rankManager->getRole(2, 99), nullptr);
    EXPECT_EQ(g_rankManager->getRankByType(1), nullptr) << "each board its own list";
    g_rankManager->setRankByType(1, Json(), Json());
    EXPECT_EQ(*g_rankManager->getRankByType(1), Json::array());
}

TEST(RankManager, PraisedIdsAndLuckyPlacesReadAsNoneUntilAReplyGivesThem) {
    platform::test::SingletonScope singletons{&g_rankManager};
    EXPECT_FALSE(g_rankManager->hasPraise(7));
    EXPECT_TRUE(g_rankManager->getPraiseList().is_null());
    g_rankManager->setPraiseList({7, "8"});
    EXPECT_TRUE(g_rankManager->hasPraise(8));
    EXPECT_FALSE(g_rankManager->hasPraise(9));
    g_rankManager->setLuckSeat(Json());
    EXPECT_EQ(g_rankManager->getLuckSeat(), Json::array());
    g_rankManager->setLuckSeat({3});
    EXPECT_TRUE(g_rankManager->isLuckSeat(3));
    EXPECT_FALSE(g_rankManager->isLuckSeat(4));
}

}  // namespace
