// The music of scenes and views, the scene preloads and the two sound options, heard
// through the recording backend.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include <nlohmann/json.hpp>

#include "app/utility/Local.h"
#include "managers/GAudioManager.h"
#include "managers/SceneManager.h"
#include "managers/ViewInfo.h"
#include "platform/audio/RecordingAudioEngine.h"
#include "platform/fs/FileUtils.h"
#include "platform/scene/Scene.h"
#include "support/Harness.h"
#include "support/SingletonScope.h"
#include "support/TempDir.h"

namespace {

using platform::Json;

// Works on the global g_audioManager, because opening a view through g_sceneManager changes the
// music without being handed a manager.
class GAudioManagerMusicTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::FileUtils::getInstance().setWritablePath(tmp.path());
        // Installed before the managers are created, so whatever they play from then on reaches
        // the recorder.
        platform::AudioEngine::setCurrent(audio);
        singletons.create({&g_localShare, &g_sceneManager, &g_viewInfo, &g_audioManager});
        for (const char* name : {"LoginScene", "CityScene", "BattleScene"})
            g_sceneManager->registerScene(name, [name] { return platform::Scene::create(name); });
    }
    void TearDown() override {
        // The query is static and a test may set one that refers to its own local variable. Left
        // in place, it would be called by a later test after that variable is gone.
        GAudioManager::setBattleTypeQuery(nullptr);
        platform::AudioEngine::setCurrent(nullptr);
    }
    // Enters a scene the way the scenes do: the change, then their music.
    void enter(const char* scene) {
        // The order matters: the step lets the requested change take effect, and preloadMusic is
        // given no scene name, so it chooses by the scene that is current when it runs.
        g_sceneManager->changeScene(scene);
        harness.step();
        g_audioManager->preloadMusic();
    }
    bool loaded(const char* key) const { return audio->loadedEffects().count(GAudioManager::soundPath(key)) > 0; }

    // Declared first and so destroyed last: the harness outlives the singletons and the scenes
    // they may hold.
    platform::test::Harness harness;
    platform::test::SingletonScope singletons;
    platform::test::TempDir tmp;
    std::shared_ptr<platform::RecordingAudioEngine> audio = std::make_shared<platform::RecordingAudioEngine>();
};

}  // namespace

TEST_F(GAudioManagerMusicTest, EachSceneHasItsMusicAndItsSounds) {
    struct Case {
        const char* scene;
        const char* music;               // a key of the sound table, or empty: none
        std::vector<const char*> sounds; // preloaded on entering
    };
    const Case cases[] = {
        {"LoginScene", "SCENE_LOGIN_MUSIC", {"NOTICE_SOUND", "ENTER_GAME_SOUND", "SELEC_SERV_SOUND", "CHANGE_ACC_SOUND"}},
        {"CityScene", "SCENE_CITY_MUSIC", {"BTN_SOUND", "OPEN_SOUND", "CLOSE_SOUND", "NOT_ENOUGH_SOUND", "ROLL_NUM_SOUND", "SLIDE_SOUND"}},
        {"BattleScene", "", {"WAR_STAR_SOUND", "WAR_WIN_SOUND", "WAR_FAIL_SOUND", "WAR_REW_SOUND", "TEAM_UP_SOUND"}},
    };
    // The scenes are entered in table order, and the last check depends on it: NOTICE_SOUND was
    // loaded by the login scene and must be gone after the battle's preload.
    for (const Case& c : cases) {
        enter(c.scene);
        // An empty music key means the battle, which is entered without a terrain here and falls
        // back to "senlin".
        const std::string music = *c.music ? GAudioManager::soundPath(c.music) : GAudioManager::battleMusicPath("senlin");
        EXPECT_EQ(audio->currentMusic(), music) << c.scene;
        EXPECT_TRUE(audio->musicLoops()) << c.scene;
        for (const char* key : c.sounds) EXPECT_TRUE(loaded(key)) << c.scene << " " << key;
        // The exact size shows that nothing of the scene before is left in the list: 4 for the
        // login, 6 for the city and 5 + 2 = 7 for the battle.
        EXPECT_EQ(g_audioManager->sceneSounds().size(), c.sounds.size() + (c.scene == std::string("BattleScene") ? 2 : 0))
            << c.scene;  // the battle also loads the button and rolling sounds
    }
    // A full preload releases what the scene before loaded.
    EXPECT_FALSE(loaded("NOTICE_SOUND"));
}

TEST_F(GAudioManagerMusicTest, BattlesPlayTheArenaMusicOrTheirTerrain) {
    std::string type;
    // Captures `type` by reference, so assigning it in the loop changes the answer without setting
    // the query again.
    GAudioManager::setBattleTypeQuery([&] { return type; });
    enter("BattleScene");
    struct Case {
        const char* type;
        const char* key;
        std::string music;
    };
    // The two arena types ignore the terrain, even a valid "huoshan". For a level an empty terrain
    // falls back to "senlin", but an unknown one gives no music at all, not the fallback.
    const Case cases[] = {
        {"BattleArena", "huoshan", GAudioManager::soundPath("SCENE_ARENA_MUSIC")},
        {"BattleScore", "", GAudioManager::soundPath("SCENE_ARENA_MUSIC")},
        {"BattleLevel", "huoshan", "audio/scene/huoshan.mp3"},
        {"BattleLevel", "", "audio/scene/senlin.mp3"},
        {"BattleLevel", "notATerrain", ""},
    };
    for (const Case& c : cases) {
        type = c.type;
        // Called again without entering the scene anew, so each case also has to replace the music
        // of the one before; the last must end it.
        g_audioManager->preloadMusic(c.key);
        EXPECT_EQ(audio->currentMusic(), c.music) << c.type << " " << c.key;
    }
}

TEST_F(GAudioManagerMusicTest, TheArenaViewBringsItsMusicAndClosingItGivesTheCityBack) {
    enter("CityScene");
    g_sceneManager->setCurrentViewID(100);
    // Drops the calls made on entering the city, so the opening sound found below comes from the
    // view change.
    audio->clearCalls();
    g_sceneManager->NewChangeView({{"folder", "arena"}, {"view", "ArenaView"}});
    EXPECT_EQ(audio->currentMusic(), GAudioManager::soundPath("SCENE_ARENA_MUSIC"));
    const auto& calls = audio->calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "playEffect " + GAudioManager::soundPath("OPEN_SOUND") + " false"),
              calls.end());
    // Closing goes by the view's name. The scene is still CityScene, so its music is what comes
    // back.
    g_audioManager->playViewCloseEffect("ArenaView");
    EXPECT_EQ(audio->currentMusic(), GAudioManager::soundPath("SCENE_CITY_MUSIC"));
}

TEST_F(GAudioManagerMusicTest, TheOptionsSilenceMusicAndEffectsAndRestoreThem) {
    enter("CityScene");
    // Switching off stops the running music at once and stores the choice, which the login scene
    // entered next must respect.
    g_audioManager->optionBackGroundMusic(false);
    EXPECT_TRUE(audio->currentMusic().empty());
    EXPECT_EQ(g_localShare->get("backgroundMusic"), false);
    enter("LoginScene");
    EXPECT_TRUE(audio->currentMusic().empty());  // scenes entered later stay silent

    // Switching effects off does more than mute: the scene's sounds are unloaded, and entering the
    // city again preloads none.
    g_audioManager->optionEffect(false);
    EXPECT_EQ(audio->getEffectsVolume(), 0.f);
    EXPECT_TRUE(g_audioManager->sceneSounds().empty());
    EXPECT_TRUE(audio->loadedEffects().empty());
    EXPECT_FALSE(g_audioManager->playEffectByConfig("BTN_SOUND"));
    enter("CityScene");
    EXPECT_TRUE(g_audioManager->sceneSounds().empty());

    // The music that returns belongs to the scene now current, the city, even though it was silent
    // when that scene was entered.
    g_audioManager->optionBackGroundMusic(true);
    EXPECT_EQ(audio->currentMusic(), GAudioManager::soundPath("SCENE_CITY_MUSIC"));
    g_audioManager->optionEffect(true);
    EXPECT_EQ(audio->getEffectsVolume(), 1.f);
    // The city's sounds wait for the next entry.
    EXPECT_TRUE(g_audioManager->sceneSounds().empty());
    // An effect does not need its preload: the button sound plays although the list of scene
    // sounds is still empty.
    EXPECT_TRUE(g_audioManager->playEffectByConfig("BTN_SOUND"));
}

TEST_F(GAudioManagerMusicTest, AVoiceMessageTurnsTheVolumeDownAndBackUp) {
    enter("CityScene");
    g_audioManager->turnDownVolume();
    EXPECT_EQ(audio->getEffectsVolume(), 0.f);
    // Checks only that the music is not heard, leaving open whether it was paused or stopped;
    // turning the volume up must bring back the same track, playing.
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    g_audioManager->turnUpVolume();
    EXPECT_EQ(audio->getEffectsVolume(), 1.f);
    EXPECT_EQ(audio->currentMusic(), GAudioManager::soundPath("SCENE_CITY_MUSIC"));
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
}
