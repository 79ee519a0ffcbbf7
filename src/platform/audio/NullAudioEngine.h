#pragma once
// The engine of a machine without a sound device: nothing is heard, but the game's view
// of it holds (volumes are kept, effects get handles, stopped music is not playing), so
// the game runs the same with or without sound.
#include "platform/audio/AudioEngine.h"

namespace platform {

class NullAudioEngine final : public AudioEngine {
public:
    void preloadBackgroundMusic(const std::string&) override {}
    void playBackgroundMusic(const std::string& path, bool loop = true) override;
    void stopBackgroundMusic(bool releaseData = false) override { _musicPlaying = false; }
    bool isBackgroundMusicPlaying() const override { return _musicPlaying; }
    float getBackgroundMusicVolume() const override { return _musicVolume; }
    void setBackgroundMusicVolume(float volume) override { _musicVolume = clampVolume(volume); }

    void preloadEffect(const std::string&) override {}
    std::optional<EffectHandle> playEffect(const std::string& path, bool loop = false) override;
    void stopEffect(EffectHandle) override {}
    void stopAllEffects() override {}
    void unloadEffect(const std::string&) override {}
    float getEffectsVolume() const override { return _effectsVolume; }
    void setEffectsVolume(float volume) override { _effectsVolume = clampVolume(volume); }

    void pauseAll() override {}
    void resumeAll() override {}

private:
    bool _musicPlaying = false;
    float _musicVolume = 1;
    float _effectsVolume = 1;
    EffectHandle _nextHandle = 1;
};

}  // namespace platform
