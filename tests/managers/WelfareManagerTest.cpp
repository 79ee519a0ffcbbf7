// The star-coin shop's store: goods in type-id order, bought marks, the refresh time and
// the shop's rows.
#include "managers/WelfareManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "config/ClientDB.h"
#include "platform/fs/FileUtils.h"
#include "support/SingletonScope.h"
#include "support/SourceTree.h"

namespace {

using platform::Json;

std::vector<int64_t> typeIDs() {
    std::vector<int64_t> ids;
    for (const auto& good : g_welfareManager->getStarcoinDB()) ids.push_back(good.typeID);
    return ids;
}

TEST(WelfareManager, GoodsAreListedByTypeIdAndMarkedBought) {
    platform::test::SingletonScope singletons{&g_welfareManager};
    EXPECT_TRUE(g_welfareManager->getStarcoinDB().empty());
    // The keys arrive as strings, and text order would give 100, 25, 301. The key "x" is not a
    // number and yields no entry, so three goods remain.
    g_welfareManager->setStarcoinDB({{"mall", {{"301", 0}, {"25", 1}, {"100", 0}, {"x", 0}}}});
    EXPECT_EQ(typeIDs(), (std::vector<int64_t>{25, 100, 301})) << "as numbers, not as texts";
    EXPECT_EQ(g_welfareManager->getStarcoinDB()[0].state, 1);
    // Goods are marked by type id, not position: id 100 sits at index 1 after sorting, and 301 at
    // index 2 keeps state 0.
    g_welfareManager->updateStarcoinDB(100);
    EXPECT_EQ(g_welfareManager->getStarcoinDB()[1].state, 1);
    EXPECT_EQ(g_welfareManager->getStarcoinDB()[2].state, 0);
    g_welfareManager->setStarcoinDB(Json::object());
    EXPECT_TRUE(g_welfareManager->getStarcoinDB().empty()) << "rebuilt, not merged";

    // Until it is set, the refresh time tests as false, while the service time below starts as
    // plain 0.
    EXPECT_FALSE(g_welfareManager->getStarcoinShopFreshTime());
    g_welfareManager->setStarcoinShopFreshTime(1800000000);
    EXPECT_EQ(g_welfareManager->getStarcoinShopFreshTime(), 1800000000);
    EXPECT_EQ(g_welfareManager->getServiceSystemTime(), 0);
    g_welfareManager->setServiceSystemTime(42);
    EXPECT_EQ(g_welfareManager->getServiceSystemTime(), 42);
}

TEST(WelfareManager, TheShopsRowsComeFromTheStarCoinTable) {
    // The root has to be set before loadAll reads the tables; without a known source folder, the
    // working directory serves.
    platform::FileUtils::getInstance().setResourceRoot(
        platform::test::sourceFolder().empty() ? "." : platform::test::sourceFolder());
    platform::test::SingletonScope singletons{&g_clientDB, &g_welfareManager};
    g_clientDB->loadAll();
    // The result is tested before it is dereferenced, because an id without a row, such as 7,
    // gives an empty one.
    const auto row = g_welfareManager->getStarCoinShopConfigDataByTypeID(100);
    ASSERT_TRUE(row);
    EXPECT_EQ((*row)["objID"], 43501);
    EXPECT_FALSE(g_welfareManager->getStarCoinShopConfigDataByTypeID(7));
}

}  // namespace
