// The developers' test scene: found by name through the class table in a debug build,
// silent, and its emoji cycles back after the last.
#include "app/scenes/TestScene.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/components/RichLabel.h"
#include "managers/SceneManager.h"
#include "platform/audio/RecordingAudioEngine.h"
#include "platform/scene/Director.h"
#include "support/Harness.h"
#include "support/SingletonScope.h"

#ifndef NDEBUG
// The recording audio engine stands in for the platform's, so the test can ask what the scene did
// with its music without a sound device.
TEST(TestSceneTest, TheSceneIsFoundByNameStaysSilentAndPassesNothingOn) {
    auto audio = std::make_shared<platform::RecordingAudioEngine>();
    // The engine is set before the harness opens a scene, and the inner block ends the harness and
    // the singletons before the engine is taken away again.
    platform::AudioEngine::setCurrent(audio);
    {
        platform::test::Harness harness;
        platform::test::SingletonScope singletons{&g_sceneManager};
        ASSERT_TRUE(SceneManager::hasSceneClass("TestScene"));
        ASSERT_TRUE(g_sceneManager->changeScene("TestScene", {{"folder", "main"}}));
        harness.step();
        auto scene = std::dynamic_pointer_cast<TestScene>(platform::Director::getInstance().getRunningScene());
        ASSERT_TRUE(scene);
        // Silence is two facts together: the scene's MUSIC is the engine's current track, yet
        // nothing plays.
        EXPECT_EQ(audio->currentMusic(), TestScene::MUSIC);
        EXPECT_FALSE(audio->isBackgroundMusicPlaying());
        EXPECT_TRUE(scene->getChildByName("keyLayer"));
        EXPECT_EQ(g_sceneManager->getTipsLayer()->getParent(), scene.get());

        // Eighteen presses of "Reset" bring the first emoji back.
        auto reset = scene->getChildByName("Reset");
        ASSERT_TRUE(reset);
        // The presses make one full round, so the 16 expected below is also the emoji the scene
        // opens with.
        for (int press = 0; press < TestScene::kLastEmoji; ++press) harness.tap(*reset);
        EXPECT_EQ(scene->emoji(), 16);
        EXPECT_EQ(*scene->label()->getTextStr(),
                  "[fontColor=f75d85 fontSize=20]hello world[/fontColor][emoji=16 frames=1 scale=0.5][/emoji]");

        // The pointer keeps the first scene alive after it is replaced. Its data reads null
        // although it was opened with a folder, and only the two scene names are handed over.
        ASSERT_TRUE(g_sceneManager->changeScene("TestScene"));
        EXPECT_TRUE(scene->getSceneData().is_null());
        EXPECT_EQ(g_sceneManager->getLastSceneData(), (platform::Json{{"from", "TestScene"}, {"to", "TestScene"}}));
    }
    platform::AudioEngine::setCurrent(nullptr);
}
#endif
