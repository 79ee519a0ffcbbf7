/*
 * Runs a GAudioManager against a recording engine and checks which effects get through, given the
 * stored sound option, the file and the view on screen. A play call returns an optional handle
 * that is empty when nothing started, so most tests read only that, while the looping and message
 * tests also look into the engine's record. The fixture shares the local store, the scene manager
 * and the current engine with the code under test, and sets them up before any sound is asked for.
 */
#include "managers/GAudioManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/utility/Local.h"
#include "managers/SceneManager.h"
#include "platform/audio/RecordingAudioEngine.h"
#include "platform/fs/FileUtils.h"
#include "support/SingletonScope.h"
#include "support/TempDir.h"

namespace {

using platform::FileUtils;
using platform::Json;

class GAudioManagerEffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set first, so that files written from here on land in this test's temporary directory.
        FileUtils::getInstance().setWritablePath(tmp.path());
        singletons.create({&g_localShare, &g_sceneManager});
        platform::AudioEngine::setCurrent(engine);
    }
    // The current engine is global state; clearing it keeps this test's recorder from serving the
    // next test.
    void TearDown() override { platform::AudioEngine::setCurrent(nullptr); }
    platform::test::SingletonScope singletons;
    platform::test::TempDir tmp;
    std::shared_ptr<platform::RecordingAudioEngine> engine = std::make_shared<platform::RecordingAudioEngine>();
    GAudioManager audio;
};

TEST_F(GAudioManagerEffectsTest, OnlyAStoredFalseTurnsEffectsOff) {
    struct Case {
        Json stored;  // null: never set
        bool plays;
    };
    // Only the JSON boolean false silences effects: 0 and the text "false" still play, as does a
    // null, which stands for an option never set.
    for (const Case& c : std::vector<Case>{{Json(), true}, {true, true}, {false, false}, {0, true}, {"false", true}}) {
        g_localShare->update("sound", c.stored);
        EXPECT_EQ(audio.playEffect("audio/ui/a.mp3").has_value(), c.plays) << c.stored.dump();
        EXPECT_EQ(audio.playRollNumSound().has_value(), c.plays) << c.stored.dump();
    }
}

TEST_F(GAudioManagerEffectsTest, NothingPlaysForAnEmptyOrMissingFile) {
    engine->setMissing("audio/ui/gone.mp3");
    EXPECT_FALSE(audio.playEffect(""));
    EXPECT_FALSE(audio.playEffect("audio/ui/gone.mp3"));
    engine->setMissing(GAudioManager::soundPath("ROLL_NUM_SOUND"));
    // The second argument switches the view check off, leaving the missing file as the only reason
    // for silence.
    EXPECT_FALSE(audio.playRollNumSound(false, false));
}

TEST_F(GAudioManagerEffectsTest, RollingTickLoopsWhenAskedAndIsSilentInTheDevelopmentViews) {
    struct Case {
        std::optional<int> view;
        bool checkViews;
        bool plays;
    };
    // View 213 appears twice: silent with the check on, heard with it off. With the check on,
    // having no view at all also lets the tick play.
    const std::vector<Case> cases = {
        {std::nullopt, true, true}, {213, true, false}, {1000, true, false}, {500, true, true},
        {213, false, true},         {209, true, true},  {410, true, false},  {2100, true, true},
    };
    for (const Case& c : cases) {
        g_sceneManager->setCurrentViewID(c.view);
        EXPECT_EQ(audio.playRollNumSound(false, c.checkViews).has_value(), c.plays) << c.view.value_or(-1);
    }
    g_sceneManager->setCurrentViewID(std::nullopt);
    auto handle = audio.playRollNumSound(true);
    ASSERT_TRUE(handle);
    EXPECT_TRUE(engine->liveEffects().at(*handle).loop);
    EXPECT_EQ(engine->liveEffects().at(*handle).path, GAudioManager::soundPath("ROLL_NUM_SOUND"));
}

}  // namespace

TEST_F(GAudioManagerEffectsTest, AFloatingMessageSoundStopsThePreviousOne) {
    audio.playFlyMsgSound();
    audio.playFlyMsgSound();
    const std::string play = "playEffect " + GAudioManager::soundPath("NOT_ENOUGH_SOUND") + " false";
    ASSERT_EQ(engine->calls().size(), 3u);
    EXPECT_EQ(engine->calls()[0], play);
    // rfind with position 0 tests for a prefix, since the handle after "stopEffect " is not fixed
    // here. The stop must come before the second play, so that two message sounds never overlap.
    EXPECT_EQ(engine->calls()[1].rfind("stopEffect ", 0), 0u);
    EXPECT_EQ(engine->calls()[2], play);
    // Only the earlier sound was stopped; the latest one still plays.
    EXPECT_EQ(engine->liveEffects().size(), 1u);
}
