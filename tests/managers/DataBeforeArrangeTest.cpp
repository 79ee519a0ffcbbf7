// The tips that open the formation dialog keep what they showed in their manager, so that
// the dialog can reopen them when it closes; each keeps only the last one.
#include <gtest/gtest.h>

#include "managers/DungeonManager.h"
#include "managers/EliteManager.h"
#include "managers/GuildManager.h"
#include "managers/LevelManager.h"
#include <nlohmann/json.hpp>

using platform::Json;

namespace {

template <class Manager>
void keepsTheLastDataAndIndex(const char* what) {
    Manager manager;
    EXPECT_TRUE(manager.getDataBeforeArrange().is_null()) << what;
    EXPECT_EQ(manager.getIndexBeforeArrange(), 0) << what;
    manager.setDataBeforeArrange({{"mapid", 2}, {"levelid", 4}}, 3);
    manager.setDataBeforeArrange({{"mapid", 5}, {"levelid", 1}}, 7);
    EXPECT_EQ(manager.getDataBeforeArrange(), (Json{{"mapid", 5}, {"levelid", 1}})) << what;
    EXPECT_EQ(manager.getIndexBeforeArrange(), 7) << what;
}

}  // namespace

TEST(DataBeforeArrange, TheBarrierEliteAndGuildTipsKeepTheirLastDataAndIndex) {
    keepsTheLastDataAndIndex<LevelManager>("level");
    keepsTheLastDataAndIndex<EliteManager>("elite");
    keepsTheLastDataAndIndex<GuildManager>("guild");
}

TEST(DataBeforeArrange, TheDungeonLevelTipKeepsItsLastRow) {
    DungeonManager dungeon;
    EXPECT_TRUE(dungeon.getDataBeforeArrange().is_null());
    dungeon.setDataBeforeArrange({{"id", 11}});
    dungeon.setDataBeforeArrange({{"id", 12}});
    EXPECT_EQ(dungeon.getDataBeforeArrange(), (Json{{"id", 12}}));
}
