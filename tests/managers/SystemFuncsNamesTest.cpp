// Tab labels from the system table: the texts of a system's sub-functions in tab order.
#include <gtest/gtest.h>

#include "config/ClientDB.h"
#include "managers/SystemFuncsManager.h"
#include "platform/fs/FileUtils.h"
#include "support/SingletonScope.h"
#include "support/SourceTree.h"

TEST(SystemFuncsNamesTest, ASystemsTabsAreItsSubFunctionNamesInOrder) {
    platform::test::SingletonScope singletons;
    platform::FileUtils::getInstance().setResourceRoot(platform::test::sourceFolder());
    singletons.create({&g_clientDB, &g_systemModelManager});
    g_clientDB->loadConfig(1);  // the text table

    auto pets = g_systemModelManager->getSystemFuncsNames("petList");
    ASSERT_TRUE(pets);
    EXPECT_EQ(*pets, (std::vector<std::string>{"Pets", "Soul stones"}));
    auto genius = g_systemModelManager->getSystemFuncsNames("genius");
    ASSERT_TRUE(genius);
    EXPECT_EQ(genius->size(), 5u);
    EXPECT_EQ(genius->back(), g_clientDB->getTextByID(101314));
    // A system without sub-functions has no tabs; an unknown one has no answer.
    EXPECT_EQ(g_systemModelManager->getSystemFuncsNames("team"), std::vector<std::string>{});
    EXPECT_FALSE(g_systemModelManager->getSystemFuncsNames("noSuchSystem"));
}
