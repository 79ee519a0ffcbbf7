/*
 * Checks the audio engine interface through two engines that need no sound device. The null engine
 * answers as if sound played, keeping handles, music state and volumes; the recording engine also
 * tracks live effects, loaded files and a text log of calls. Tests drive a local engine directly,
 * except where the process-wide current engine is swapped and put back.
 */
#include "platform/audio/AudioEngine.h"

#include <gtest/gtest.h>

#include "platform/audio/NullAudioEngine.h"
#include "platform/audio/RecordingAudioEngine.h"

using namespace platform;

TEST(AudioEngine, TheNullEngineIsTheDefaultAndKeepsTheGamesViewOfSound) {
    // Needs the current engine to be the default on entry, so a test that installs another one
    // must reset it, as the end of this one does.
    ASSERT_NE(dynamic_cast<NullAudioEngine*>(&AudioEngine::current()), nullptr);
    NullAudioEngine audio;
    auto first = audio.playEffect("audio/ui/jiemiandakai.mp3");
    auto second = audio.playEffect("audio/ui/jiemiandakai.mp3", true);
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    // An empty path yields no handle, where other plays above return distinct ones.
    EXPECT_EQ(audio.playEffect(""), std::nullopt);
    audio.stopEffect(*first);
    audio.stopEffect(999);  // unknown handles are harmless

    audio.playBackgroundMusic("audio/scene/zhuchangjing.mp3");
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.stopBackgroundMusic(true);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    // Volumes are clamped to the range 0 to 1: 3 becomes 1, and -1 below becomes 0.
    audio.setEffectsVolume(3);
    EXPECT_EQ(audio.getEffectsVolume(), 1);
    audio.setBackgroundMusicVolume(-1);
    EXPECT_EQ(audio.getBackgroundMusicVolume(), 0);

    auto recording = std::make_shared<RecordingAudioEngine>();
    AudioEngine::setCurrent(recording);
    EXPECT_EQ(&AudioEngine::current(), recording.get());
    // Null does not leave the program without an engine; it brings the null engine back.
    AudioEngine::setCurrent(nullptr);
    EXPECT_NE(dynamic_cast<NullAudioEngine*>(&AudioEngine::current()), nullptr);
}

TEST(RecordingAudioEngine, MusicPlaysOneAtATimeAndReleasingDropsItsData) {
    RecordingAudioEngine audio;
    audio.preloadBackgroundMusic("login.mp3");
    audio.playBackgroundMusic("login.mp3");
    EXPECT_EQ(audio.currentMusic(), "login.mp3");
    EXPECT_TRUE(audio.musicLoops());
    // Starting a second track replaces the first without a stop call, and the log below shows
    // none.
    audio.playBackgroundMusic("city.mp3");
    EXPECT_EQ(audio.currentMusic(), "city.mp3");

    audio.pauseAll();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeAll();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());

    // The flag decides whether the track's data goes too: false keeps both files loaded, while
    // true further down drops just the current one, city.mp3.
    audio.stopBackgroundMusic(false);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.loadedMusic(), (std::set<std::string>{"login.mp3", "city.mp3"}));
    audio.playBackgroundMusic("city.mp3");
    audio.stopBackgroundMusic(true);
    EXPECT_EQ(audio.loadedMusic(), (std::set<std::string>{"login.mp3"}));

    audio.setMissing("gone.mp3");
    audio.playBackgroundMusic("gone.mp3");
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.currentMusic(), "");

    // The log holds requests, not outcomes: the missing file's play is listed although nothing
    // started. Queries and setMissing leave no entry, and the loop flag appears as true even where
    // the caller left it out.
    const std::vector<std::string> expected = {
        "preloadBackgroundMusic login.mp3", "playBackgroundMusic login.mp3 true", "playBackgroundMusic city.mp3 true",
        "pauseAll", "resumeAll", "stopBackgroundMusic false", "playBackgroundMusic city.mp3 true",
        "stopBackgroundMusic true", "playBackgroundMusic gone.mp3 true",
    };
    EXPECT_EQ(audio.calls(), expected);
}

TEST(RecordingAudioEngine, EffectsLiveUnderTheirHandlesUntilStoppedFinishedOrUnloaded) {
    RecordingAudioEngine audio;
    audio.preloadEffect("click.mp3");
    auto click = audio.playEffect("click.mp3");
    auto roll = audio.playEffect("roll.mp3", true);
    auto voice = audio.playEffect("voice.mp3");
    ASSERT_TRUE(click && roll && voice);
    EXPECT_EQ(audio.liveEffects().size(), 3u);
    EXPECT_EQ(audio.liveEffects().at(*roll).path, "roll.mp3");
    EXPECT_TRUE(audio.liveEffects().at(*roll).loop);

    audio.finishEffect(*click);  // a once-played effect ends by itself
    audio.finishEffect(*roll);   // a looping one does not
    EXPECT_FALSE(audio.isEffectLive(*click));
    EXPECT_TRUE(audio.isEffectLive(*roll));

    // Unloading a file also ends the effect still playing from it. click.mp3 stays loaded even
    // though its effect has finished.
    audio.unloadEffect("voice.mp3");
    EXPECT_FALSE(audio.isEffectLive(*voice));
    EXPECT_EQ(audio.loadedEffects(), (std::set<std::string>{"click.mp3", "roll.mp3"}));
    audio.stopEffect(*voice);  // already gone: nothing happens
    audio.stopAllEffects();
    EXPECT_TRUE(audio.liveEffects().empty());

    audio.setMissing("missing.mp3");
    EXPECT_EQ(audio.playEffect("missing.mp3"), std::nullopt);
    EXPECT_EQ(audio.playEffect(""), std::nullopt);
    audio.setEffectsVolume(0);
    EXPECT_EQ(audio.getEffectsVolume(), 0);
    // The getter just called added nothing to the log, so the setter is still the last entry.
    EXPECT_EQ(audio.calls().back(), "setEffectsVolume 0");
    // Volume 0 silences but does not refuse: the play still gets a handle.
    auto next = audio.playEffect("click.mp3");
    ASSERT_TRUE(next);
    EXPECT_GT(*next, *voice);  // handles are not reused
}
