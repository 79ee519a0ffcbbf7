/*
 * Holds the table of global singletons to the headers that declare them and to its stage order,
 * then checks what making and resetting through it does. The table tests read the entries alone.
 * The fixture's tests make real globals inside a scope that starts and ends empty, so none of them
 * passes its globals on to the next. The last test proves that property of the scope itself.
 */
#include "managers/SingletonRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "app/utility/Clock.h"
#include "app/utility/Local.h"
#include "config/ClientDB.h"
#include "engine/Context.h"
#include "launcher/Launcher.h"
#include "managers/AwakeItemManager.h"
#include "managers/PetManager.h"
#include "managers/SdkManager.h"
#include "managers/SvrManager.h"
#include "platform/core/Log.h"
#include "platform/fs/FileUtils.h"
#include "platform/scene/SpriteFrameCache.h"
#include "serviceModel/SelfModel.h"
#include "support/SingletonScope.h"
#include "support/SourceTree.h"
#include "support/TempDir.h"

namespace {

using Stage = SingletonRegistry::Stage;

class SingletonRegistryTest : public ::testing::Test {
protected:
    // Files the managers write go to a temporary folder, so this has to be set before a test makes
    // any of them.
    void SetUp() override { platform::FileUtils::getInstance().setWritablePath(tmp.path()); }
    platform::test::SingletonScope singletons;
    platform::test::TempDir tmp;
};

// A global declared in a header but missing from the table would survive every reset and
// leak one test's state into the next: each one the sources declare must have its row.
TEST(SingletonTable, EveryGlobalTheSourcesDeclareHasARow) {
    std::set<std::string> rows;
    for (const auto& entry : SingletonRegistry::entries()) {
        // An insert reports false for a name already in the set, which is how a second row for one
        // global is found.
        EXPECT_TRUE(rows.insert(std::string(entry.name)).second) << entry.name << " has two rows";
    }
    // Matches a declaration that starts its line with extern and ends on that line. The name
    // confgMd5 is spelled out because it lacks the g_ prefix of the others.
    const std::regex declaration(R"(^extern\s+[\w:<>\s]+\s+(g_\w+|confgMd5)\s*;)");
    int seen = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(platform::test::sourceFolder() + "src")) {
        if (file.path().extension() != ".h" || file.path().string().find("/platform/") != std::string::npos) continue;
        // The battle flow stands above the model and adds its row when it is linked; its
        // own tests check that row.
        if (file.path().string().find("/app/battleflow/") != std::string::npos) continue;
        std::ifstream in(file.path());
        for (std::string line; std::getline(in, line);) {
            std::smatch match;
            if (!std::regex_search(line, match, declaration)) continue;
            ++seen;
            EXPECT_TRUE(rows.contains(match[1])) << match[1] << " of " << file.path().filename() << " has no row";
        }
    }
    // Without this, a wrong source folder would leave nothing to compare and the test would pass.
    EXPECT_GT(seen, 0) << "the sources were not found";
}

TEST(SingletonTable, StagesComeInTheLoadersOrder) {
    // Each row is compared with the one before it by the stage's number, so equal stages may
    // follow each other but none may step back.
    Stage previous = Stage::Launcher;
    for (const auto& entry : SingletonRegistry::entries()) {
        EXPECT_GE(static_cast<int>(entry.stage), static_cast<int>(previous)) << entry.name;
        previous = entry.stage;
    }
}

TEST_F(SingletonRegistryTest, CreateAllThenResetAllLeavesNothing) {
    SingletonRegistry::createAll();
    EXPECT_TRUE(g_svrManager && g_sdkManager && g_localShare && g_gameContext && g_clientDB && g_selfModel &&
                g_clock && g_petManager && g_awakeItemManager);
    EXPECT_FALSE(g_launcher);  // the launcher scene makes its own, with the platform's options

    // The search path shows that a full reset also undoes the file settings, not the globals
    // alone.
    platform::FileUtils::getInstance().addSearchPath("somewhere/");
    SingletonRegistry::resetAll();
    EXPECT_FALSE(g_svrManager || g_sdkManager || g_localShare || g_gameContext || g_clientDB || g_selfModel ||
                 g_clock || g_petManager || g_awakeItemManager);
    const auto& paths = platform::FileUtils::getInstance().getSearchPaths();
    EXPECT_EQ(std::ranges::count(paths, "somewhere/"), 0);
}

TEST_F(SingletonRegistryTest, StagesMakeOnlyTheirOwn) {
    SingletonRegistry::createStage(Stage::Base);
    EXPECT_TRUE(g_svrManager && g_sdkManager && g_localShare && g_gameContext);
    EXPECT_FALSE(g_clientDB || g_selfModel || g_petManager);
    // The Store stage adds the tables to what Base made and still leaves the model for later.
    SingletonRegistry::createStage(Stage::Store);
    EXPECT_TRUE(g_clientDB);
    EXPECT_FALSE(g_selfModel);
}

TEST_F(SingletonRegistryTest, AChosenSetIsMadeAndTheRestLeftAlone) {
    EXPECT_TRUE(SingletonRegistry::create({&g_petManager, &g_gameContext}));
    EXPECT_TRUE(g_petManager && g_gameContext);
    EXPECT_FALSE(g_clientDB || g_selfModel || g_svrManager);
}

TEST_F(SingletonRegistryTest, WhatTheTableCannotMakeIsRefusedAndTheRestStillMade) {
    // Its address is a valid pointer that no row of the table holds.
    static int notAGlobal = 0;
    struct Case {
        const void* global;
        const char* logged;
    };
    const Case cases[] = {
        {&g_launcher, "g_launcher is made by its owner"},
        {&notAGlobal, "not in the table"},
    };
    for (const auto& c : cases) {
        // The pet manager is dropped before each case and named after the refused global, so
        // finding it made proves that the refusal did not end the work.
        g_petManager.reset();
        platform::LogCapture log;
        EXPECT_FALSE(SingletonRegistry::create({c.global, &g_petManager})) << c.logged;
        EXPECT_TRUE(log.contains(c.logged)) << c.logged;
        EXPECT_TRUE(g_petManager) << c.logged;
    }
}

TEST(SingletonScopeTest, OpensEmptyMakesTheChosenAndClosesEmpty) {
    g_selfModel = std::make_unique<SelfModel>();  // what an earlier test left behind
    {
        // Opening the scope clears the model left above before it makes the chosen manager;
        // leaving the block clears that one too.
        platform::test::SingletonScope scope{&g_petManager};
        EXPECT_FALSE(g_selfModel);
        EXPECT_TRUE(g_petManager);
    }
    EXPECT_FALSE(g_petManager);
}

}  // namespace
