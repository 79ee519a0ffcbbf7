#pragma once
// Armature tests: a headless director on the virtual clock, the fixture folder on the
// search paths (tests/fixtures/animation/...), fresh caches, and the log captured.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/anim/ArmatureDataManager.h"
#include "platform/core/Log.h"
#include "platform/fs/FileUtils.h"
#include "platform/scene/SpriteFrameCache.h"
#include "platform/scene/TextureSource.h"
#include "support/Harness.h"
#include "support/SourceTree.h"
#include "support/SingletonScope.h"

namespace platform::test {

inline std::string fixtureRoot() { return platform::test::fixturesFolder(); }

class ArmatureFixture : public ::testing::Test {
protected:
    ArmatureFixture() {
        FileUtils::getInstance().addSearchPath(fixtureRoot(), true);
        TextureSource::setSearchRoots({fixtureRoot()});
        Log::clearOnce();
    }
    ~ArmatureFixture() override {
        TextureSource::reset();
        Log::clearOnce();
    }
    ArmatureDataManager& manager() { return ArmatureDataManager::getInstance(); }

    SingletonScope singletons;
    LogCapture log;
    Harness h;
};

}  // namespace platform::test
