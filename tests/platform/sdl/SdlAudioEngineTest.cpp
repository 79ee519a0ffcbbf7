// Sound on SDL2_mixer with SDL's dummy audio device (no sound card needed): effects
// under their own handles, music, unloading and volumes.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/sdl/SdlAudioEngine.h"

using platform::sdl::SdlAudioEngine;

namespace {

// A second of silence as 16-bit mono PCM.
void writeWav(const std::string& path) {
    const uint32_t rate = 22050, samples = rate;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size counts every byte after this field: 4 for WAVE, 24 for the format chunk, 8 for
    // the data chunk's header, then the samples. Here that is 36 + 22050 * 2 = 44136.
    u32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    // Bytes per second: 22050 mono samples of 2 bytes give 44100, which is also the data size of
    // this one-second file.
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(samples * 2);
    for (uint32_t i = 0; i < samples; ++i) u16(0);
}

class SdlAudio : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the engine opens, because SDL looks at this variable when it starts its
        // audio; the final 1 replaces a value already in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        dir = std::filesystem::temp_directory_path() / ("petclient-audio-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        wav = (dir / "tick.wav").string();
        writeWav(wav);
        audio = SdlAudioEngine::open();
        // A fatal failure here skips the test body, so the tests can use the engine without
        // checking it again.
        ASSERT_TRUE(audio) << "the dummy audio device did not open";
    }
    void TearDown() override {
        audio.reset();
        std::filesystem::remove_all(dir);
    }

    std::filesystem::path dir;
    std::string wav;
    std::shared_ptr<SdlAudioEngine> audio;
};

TEST_F(SdlAudio, EffectsPlayUnderTheirOwnHandles) {
    auto first = audio->playEffect(wav, true);
    auto second = audio->playEffect(wav, true);
    // Both handles must hold a value before they are dereferenced below.
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    audio->stopEffect(*first);
    audio->stopEffect(*first);  // again: nothing
    audio->stopEffect(12345);   // unknown: nothing
    // Unloading the file stops what still plays it, and a later play loads it again.
    audio->unloadEffect(wav);
    EXPECT_TRUE(audio->playEffect(wav));
    audio->stopAllEffects();
}

TEST_F(SdlAudio, MissingFilesPlayNothing) {
    EXPECT_FALSE(audio->playEffect((dir / "none.wav").string()));
    EXPECT_FALSE(audio->playEffect(""));
    // Starting music returns nothing to check here, so the failure is read from the playing state.
    audio->playBackgroundMusic((dir / "none.ogg").string());
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
}

TEST_F(SdlAudio, MusicPlaysLoopingUntilStopped) {
    audio->playBackgroundMusic(wav);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->stopBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    // Started again so that the stop with the flag set also has playing music to end.
    audio->playBackgroundMusic(wav);
    audio->stopBackgroundMusic(true);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
}

TEST_F(SdlAudio, VolumesStayBetweenZeroAndOne) {
    // Out of range on the high side here and on the low side below: 3 reads back as 1, and -1 as
    // 0.
    audio->setEffectsVolume(3);
    EXPECT_FLOAT_EQ(audio->getEffectsVolume(), 1);
    audio->setBackgroundMusicVolume(-1);
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 0);
}

}  // namespace
