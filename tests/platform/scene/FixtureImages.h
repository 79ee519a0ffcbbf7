#pragma once
// Tests of the node kinds that load the fixture sheets and images: the images are found
// under tests/fixtures/, and the frame cache and the once-only log lines start empty.
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/scene/SpriteFrameCache.h"
#include "platform/scene/TextureSource.h"
#include "support/SourceTree.h"
#include "support/SingletonScope.h"

class FixtureImages : public ::testing::Test {
protected:
    void SetUp() override {
        platform::TextureSource::setSearchRoots({platform::test::fixturesFolder()});
        platform::Log::clearOnce();
    }
    void TearDown() override {
        platform::TextureSource::reset();
        platform::Log::clearOnce();
    }
    platform::test::SingletonScope singletons;
};
