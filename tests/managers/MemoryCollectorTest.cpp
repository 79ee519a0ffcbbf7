// The memory collector frees the battle's caches on the phones and leaves the desktops alone.
#include "managers/MemoryCollector.h"

#include <gtest/gtest.h>

#include "launcher/LauncherFixture.h"
#include "platform/anim/ArmatureDataManager.h"
#include "platform/device/ScriptedNativeBridge.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/SpriteFrameCache.h"
#include "platform/scene/TextureSource.h"
#include "support/SourceTree.h"

namespace {

using Target = Launcher::TargetPlatform;

// Two frames cut side by side from one texture. SetUp puts a sprite on the first and nothing on
// the second, so being in use is what sets them apart when the caches are dropped.
constexpr const char* kBattleSheet = R"({"texture": "battle.png", "frames": {
    "battle/held.png": {"x": 0, "y": 0, "w": 8, "h": 8},
    "battle/spare.png": {"x": 8, "y": 0, "w": 8, "h": 8}}})";

// What a battle leaves: an armature description (with its sheet) and two frames, one of
// them still shown.
class MemoryCollectorTest : public LauncherFixture {
protected:
    void SetUp() override {
        LauncherFixture::SetUp();
        platform::FileUtils::getInstance().addSearchPath(platform::test::fixturesFolder());
        platform::TextureSource::setSearchRoots({platform::test::fixturesFolder()});
        g_memoryCollector = std::make_unique<MemoryCollector>();
        ASSERT_TRUE(armatures().addArmatureFileInfo("animation/hero/hero.json"));
        ASSERT_TRUE(frames().addSpriteFramesWithText(kBattleSheet, "battle.sheet"));
        // The sprite is looked up by frame name, so the sheet has to be registered first.
        held = platform::Sprite::createWithSpriteFrameName("battle/held.png");
        ASSERT_TRUE(held);
    }
    void TearDown() override {
        // Teardown lets go of the sprite before the collector and the texture source, and the base
        // fixture goes last because the rest was set up on top of it.
        held.reset();
        g_memoryCollector.reset();
        platform::TextureSource::reset();
        LauncherFixture::TearDown();
    }

    static platform::ArmatureDataManager& armatures() { return platform::ArmatureDataManager::getInstance(); }
    static platform::SpriteFrameCache& frames() { return platform::SpriteFrameCache::getInstance(); }

    std::shared_ptr<platform::Sprite> held;
};

class MemoryCollectorOnAPhone : public MemoryCollectorTest, public ::testing::WithParamInterface<Target> {};

TEST_P(MemoryCollectorOnAPhone, DropsTheBattleCachesAndLoadsTheIconSheetsAgain) {
    // The launcher is built before collect() runs, since the outcome depends on its target
    // platform.
    build(GetParam(), std::make_shared<platform::ScriptedNativeBridge>());
    g_memoryCollector->collect();
    EXPECT_EQ(armatures().getArmatureCount(), 0u);
    EXPECT_FALSE(frames().getSpriteFrameByName("battle/spare.png"));
    EXPECT_FALSE(frames().getSpriteFrameByName("hero/body.png"));
    EXPECT_TRUE(frames().getSpriteFrameByName("battle/held.png"));  // still shown
    // The desktop test finds this sheet not loaded after the same two calls, so its presence here
    // comes from the phone branch of collect().
    EXPECT_TRUE(frames().isSpriteFramesWithFileLoaded("icon/icon.plist"));
    EXPECT_TRUE(frames().getSpriteFrameByName("pet/pet10001_b.png"));
}

// Whatever is not Android is named IPhone. A third target needs its own name here, because
// GoogleTest rejects duplicate parameter names.
INSTANTIATE_TEST_SUITE_P(Phones, MemoryCollectorOnAPhone, ::testing::Values(Target::Android, Target::IPhone),
                         [](const auto& info) { return info.param == Target::Android ? "Android" : "IPhone"; });

TEST_F(MemoryCollectorTest, OffThePhonesEveryCacheStaysAsItWas) {
    // Counted before the first build, so frames added or dropped by build() would show up as well
    // as those touched by collect().
    const size_t frameCount = frames().getSpriteFrameCount();
    for (Target target : {Target::Linux, Target::Windows, Target::Mac}) {
        build(target);
        g_memoryCollector->collect();
        EXPECT_EQ(armatures().getArmatureCount(), 1u);
        EXPECT_EQ(frames().getSpriteFrameCount(), frameCount);
        EXPECT_FALSE(frames().isSpriteFramesWithFileLoaded("icon/icon.plist"));
    }
    // With g_launcher null there is no target to ask, and collect() must then keep the caches as
    // it does on a desktop.
    g_launcher.reset();
    g_memoryCollector->collect();  // before the launcher exists
    EXPECT_EQ(armatures().getArmatureCount(), 1u);
}

TEST_F(MemoryCollectorTest, ResourcesAreLoggedUnderTheCurrentModuleOnly) {
    // No module is set yet, so the entry is dropped and not filed under an empty name.
    g_memoryCollector->logRes("ui/a.png", "png");
    EXPECT_TRUE(g_memoryCollector->resTable().empty());
    g_memoryCollector->setCurrentMod("shop");
    g_memoryCollector->logRes("ui/a.png", "png");
    g_memoryCollector->logRes("ui/b.plist", "plist");
    ASSERT_EQ(g_memoryCollector->resTable().at("shop").size(), 2u);
    EXPECT_EQ(g_memoryCollector->resTable().at("shop")[1].path, "ui/b.plist");
    // The key itself stays: at() would throw if the module had been erased.
    g_memoryCollector->setCurrentMod("shop");  // starts the module's list afresh
    EXPECT_TRUE(g_memoryCollector->resTable().at("shop").empty());
}

}  // namespace
