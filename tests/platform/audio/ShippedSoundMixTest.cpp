// The shipped sounds, played by their game names through the search paths, reach the
// device: SDL's dummy driver pulls the mix as a sound card would, and the mixer's
// post-mix hook measures every sample it hands over.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "platform/fs/FileUtils.h"
#include "platform/sdl/SdlAudioEngine.h"
#include "support/SourceTree.h"

using platform::FileUtils;
using platform::sdl::SdlAudioEngine;

namespace {

// The game's button sound and the city's music, as the sound table names them.
constexpr const char* kButtonSound = "audio/ui/jinruyouxi.mp3";
constexpr const char* kCityMusic = "audio/scene/zhuchangjing.mp3";

double dbfs(double level) { return 20 * std::log10(std::max(level, 1e-9) / 32768.0); }

// What the mixer hands the device, measured on the audio thread as it goes by.
class MixCapture {
public:
    static void postMix(void* self, Uint8* stream, int bytes) {
        static_cast<MixCapture*>(self)->take(reinterpret_cast<const Sint16*>(stream), bytes / 2);
    }

    // Forgets what went by and waits for `seconds` of new output; false when the device
    // stops pulling.
    bool measure(double seconds) {
        std::unique_lock lock(_m);
        _samples = 0;
        _peak = 0;
        _squares = 0;
        const long wanted = static_cast<long>(seconds * _rate) * _channels;
        return _more.wait_for(lock, std::chrono::seconds(5), [&] { return _samples >= wanted; });
    }
    void setFormat(int rate, int channels) {
        std::lock_guard lock(_m);
        _rate = rate;
        _channels = channels;
    }
    int peak() {
        std::lock_guard lock(_m);
        return _peak;
    }
    double rms() {
        std::lock_guard lock(_m);
        return _samples ? std::sqrt(_squares / _samples) : 0;
    }

private:
    void take(const Sint16* samples, int count) {
        {
            std::lock_guard lock(_m);
            for (int i = 0; i < count; ++i) {
                _peak = std::max(_peak, std::abs(static_cast<int>(samples[i])));
                _squares += double(samples[i]) * samples[i];
            }
            _samples += count;
        }
        _more.notify_all();
    }

    std::mutex _m;
    std::condition_variable _more;
    long _samples = 0;
    int _peak = 0;
    double _squares = 0;
    int _rate = 44100, _channels = 2;
};

class ShippedSoundMix : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        auto& files = FileUtils::getInstance();
        _searchPaths = files.getSearchPaths();
        files.setSearchPaths({platform::test::sourceFolder() + "res/"});
        audio = SdlAudioEngine::open();
        ASSERT_TRUE(audio) << "the dummy audio device did not open";
        int rate = 0, channels = 0;
        Uint16 format = 0;
        ASSERT_EQ(Mix_QuerySpec(&rate, &format, &channels), 1);
        ASSERT_EQ(format, AUDIO_S16SYS) << "the capture reads 16-bit samples";
        capture.setFormat(rate, channels);
        Mix_SetPostMix(&MixCapture::postMix, &capture);
        ASSERT_TRUE(capture.measure(0.05)) << "the dummy device pulls no output";
        ASSERT_EQ(capture.peak(), 0) << "nothing plays yet";
    }
    void TearDown() override {
        Mix_SetPostMix(nullptr, nullptr);
        audio.reset();
        FileUtils::getInstance().setSearchPaths(_searchPaths);
    }

    // The loudest sample of the output while `path` plays once from the start.
    int peakOfEffect(const std::string& path) {
        EXPECT_TRUE(audio->playEffect(path)) << path;
        EXPECT_TRUE(capture.measure(0.4));
        return capture.peak();
    }

    std::shared_ptr<SdlAudioEngine> audio;
    MixCapture capture;

private:
    std::vector<std::string> _searchPaths;
};

TEST_F(ShippedSoundMix, TheButtonSoundIsHeardOnceAtAQuietLevel) {
    const int peak = peakOfEffect(kButtonSound);
    // Heard, and well under full scale: a tap must never be the loudest thing in the game.
    EXPECT_GT(dbfs(peak), -20) << "peak " << peak;
    EXPECT_LT(dbfs(peak), -3) << "peak " << peak;
    // It plays once: the output is silent again after it.
    ASSERT_TRUE(capture.measure(0.1));
    EXPECT_EQ(capture.peak(), 0);
}

TEST_F(ShippedSoundMix, TheEffectsVolumeScalesTheMixedEffect) {
    const int full = peakOfEffect(kButtonSound);
    audio->setEffectsVolume(0.5f);
    const int half = peakOfEffect(kButtonSound);
    EXPECT_NEAR(double(half) / full, 0.5, 0.05) << "full " << full << ", half " << half;
    audio->setEffectsVolume(0);
    EXPECT_EQ(peakOfEffect(kButtonSound), 0);
}

TEST_F(ShippedSoundMix, TheCityMusicPlaysUnderTheEffectsUntilStopped) {
    audio->playBackgroundMusic(kCityMusic);
    ASSERT_TRUE(audio->isBackgroundMusicPlaying());
    ASSERT_TRUE(capture.measure(0.6));
    EXPECT_GT(dbfs(capture.rms()), -40) << "rms " << capture.rms();
    EXPECT_LT(dbfs(capture.peak()), -6) << "peak " << capture.peak();
    audio->stopBackgroundMusic(true);
    ASSERT_TRUE(capture.measure(0.1));
    EXPECT_EQ(capture.peak(), 0);
}

}  // namespace
