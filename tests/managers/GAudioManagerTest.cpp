/*
 * Runs g_audioManager against a recording engine and checks which sounds it asks for, as dialogs
 * open and close, numbers roll and buttons are clicked. The fixture puts the engine, the settings,
 * a running scene and its top layers in place before it creates the audio manager. The tests then
 * drive the manager and read the result from the engine's call log, its current music or the
 * manager's own return values. That log grows through a test unless it is cleared, so counts are
 * totals since the start or the last clear.
 */
#include "managers/GAudioManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/utility/Local.h"
#include "managers/SceneManager.h"
#include "platform/audio/RecordingAudioEngine.h"
#include "platform/fs/FileUtils.h"
#include "platform/scene/NodeComponent.h"
#include "platform/scene/Scene.h"
#include "support/Harness.h"
#include "support/SingletonScope.h"
#include "support/TempDir.h"

namespace {

using platform::test::TempDir;

// A stand-in for a bound view on the tips layer: only its class name counts here.
class Named : public platform::NodeComponent {
public:
    explicit Named(std::string name) : _name(std::move(name)) {}
    const std::string& getClassName() const override { return _name; }

private:
    std::string _name;
};

class GAudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The writable path and the engine are set before any manager is created, and
        // g_audioManager comes last, once the tips layer's scene is running.
        platform::FileUtils::getInstance().setWritablePath(tmp.path());
        platform::AudioEngine::setCurrent(audio);
        singletons.create({&g_localShare, &g_sceneManager});
        scene = harness.runScene(platform::Scene::create("CityScene"));
        g_sceneManager->addTopLayers(*scene);
        singletons.create({&g_audioManager});
    }
    // Runs before the fixture's members are destroyed, so the engine is already detached when the
    // singleton scope closes.
    void TearDown() override { platform::AudioEngine::setCurrent(nullptr); }
    // Counts log entries that match the whole text, path and trailing "false" included; an effect
    // logged with "true" would not count.
    int played(const std::string& key) const {
        int n = 0;
        for (const auto& effect : audio->calls())
            if (effect == "playEffect " + GAudioManager::soundPath(key) + " false") ++n;
        return n;
    }

    platform::test::Harness harness;
    platform::test::SingletonScope singletons;  // opens after the harness, closes before it
    TempDir tmp;
    std::shared_ptr<platform::RecordingAudioEngine> audio = std::make_shared<platform::RecordingAudioEngine>();
    std::shared_ptr<platform::Scene> scene;
};

TEST_F(GAudioManagerTest, DialogsOpenAndCloseWithTheCommonSounds) {
    EXPECT_EQ(GAudioManager::soundPath("OPEN_SOUND"), "audio/ui/jiemiandakai.mp3");
    EXPECT_EQ(GAudioManager::soundPath("SCENE_ARENA_MUSIC"), "audio/scene/jinjichang.mp3");
    EXPECT_EQ(GAudioManager::soundPath("NO_SUCH_SOUND"), "");
    g_audioManager->playViewOpenEffect();
    g_audioManager->playViewCloseEffect();
    EXPECT_EQ(played("OPEN_SOUND"), 1);
    EXPECT_EQ(played("CLOSE_SOUND"), 1);

    // With effects turned off nothing plays.
    g_localShare->update("sound", false);
    g_audioManager->playViewOpenEffect();
    // Still the one call from before the switch: the log was not cleared, so a second sound would
    // make this 2.
    EXPECT_EQ(played("OPEN_SOUND"), 1);
    EXPECT_FALSE(g_audioManager->playEffectByConfig("BTN_SOUND"));
}

TEST_F(GAudioManagerTest, AViewWithItsOwnMusicPlaysItAndGivesTheMusicBackWhenItCloses) {
    // This is the track that closing ArenaView must bring back.
    g_audioManager->setCurrentMusic(GAudioManager::soundPath("SCENE_CITY_MUSIC"));
    g_audioManager->playViewOpenEffect("ArenaView");
    EXPECT_EQ(played("OPEN_SOUND"), 1);
    EXPECT_EQ(audio->currentMusic(), GAudioManager::soundPath("SCENE_ARENA_MUSIC"));
    g_audioManager->playViewCloseEffect("ArenaView");
    EXPECT_EQ(audio->currentMusic(), GAudioManager::soundPath("SCENE_CITY_MUSIC"));
    EXPECT_EQ(played("CLOSE_SOUND"), 0);  // a named view has no common close sound

    g_audioManager->preloadViewEffect("GeniusView");
    // Preloading GeniusView holds five sounds. Closing a view without configuration leaves them
    // alone, and closing GeniusView itself drops them all.
    EXPECT_EQ(g_audioManager->viewSounds().size(), 5u);
    g_audioManager->playViewCloseEffect("NotConfiguredView");
    EXPECT_EQ(g_audioManager->viewSounds().size(), 5u);
    g_audioManager->playViewCloseEffect("GeniusView");
    EXPECT_TRUE(g_audioManager->viewSounds().empty());
}

TEST_F(GAudioManagerTest, TheRollingNumberTickIsSilentWhereItMustBe) {
    struct Case {
        std::optional<int> view;
        bool checkViews;
        const char* tipsClass;  // a view on the tips layer, or null
        bool plays;
    };
    // View 213 is silent with checkViews and plays without it. The tips class counts in view 700,
    // even with checkViews off, but not in view 500, where s_drawTen still plays. 419 and 420 pin
    // a boundary: silent, then audible.
    const Case cases[] = {
        {std::nullopt, true, nullptr, true}, {500, true, nullptr, true},     {213, true, nullptr, false},
        {213, false, nullptr, true},         {1000, true, nullptr, false},   {315, true, nullptr, false},
        {419, true, nullptr, false},         {420, true, nullptr, true},     {700, false, "s_drawTen", false},
        {700, true, "s_newPetShow", false},  {700, true, "l_Other", true},   {700, true, nullptr, true},
        {500, true, "s_drawTen", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.view ? *c.view : -1) << " " << c.checkViews << " "
                                        << (c.tipsClass ? c.tipsClass : "-"));
        g_sceneManager->setCurrentViewID(c.view);
        auto tips = g_sceneManager->getTipsLayer();
        // The layer is shared by all cases, so a view left from the previous row would silence the
        // next.
        tips->removeAllChildren();
        if (c.tipsClass) {
            auto view = platform::Node::create();
            view->setComponent(std::make_shared<Named>(c.tipsClass));
            tips->addChild(view);
        }
        // A tick that plays returns a value, and a silent one returns an empty optional.
        EXPECT_EQ(g_audioManager->playRollNumSound(false, c.checkViews).has_value(), c.plays);
    }
}

TEST_F(GAudioManagerTest, ClicksSoundByTheSenderInTheLoginSceneAndAlikeElsewhere) {
    struct Case {
        const char* scene;
        const char* sender;  // null: no sender
        const char* sound;
    };
    // The same btn_left gives SELEC_SERV_SOUND in LoginScene and BTN_SOUND in CityScene. An empty
    // name and a missing sender are separate rows with the same result.
    const Case cases[] = {
        {"LoginScene", "cp_btn_list", "CHANGE_ACC_SOUND"}, {"LoginScene", "btn_left", "SELEC_SERV_SOUND"},
        {"LoginScene", "cp_btn_old_start", "SELEC_SERV_SOUND"}, {"LoginScene", "", "ENTER_GAME_SOUND"},
        {"LoginScene", nullptr, "ENTER_GAME_SOUND"},            {"CityScene", "btn_left", "BTN_SOUND"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scene << " " << (c.sender ? c.sender : "(none)"));
        harness.runScene(platform::Scene::create(c.scene));
        // Cleared after the scene change, so the log holds just what the click causes.
        audio->clearCalls();
        auto sender = platform::Node::create();
        // A std::string can't be built from null, so the node gets an empty name while the call
        // below still passes null.
        sender->setName(c.sender ? c.sender : "");
        g_audioManager->dispatchClickSoundEvent(c.sender ? sender.get() : nullptr);
        // Asserted rather than expected, because the next line indexes the first entry.
        ASSERT_EQ(audio->calls().size(), 1u);
        EXPECT_EQ(audio->calls()[0], "playEffect " + GAudioManager::soundPath(c.sound) + " false");
    }
}

}  // namespace
