#pragma once
// Background music and sound effects. One music plays at a time, looping; effects
// play once or looping, each under its own handle, over the music. Volumes run from
// 0 to 1. A backend that cannot play a file answers as if the file were missing:
// nothing plays and no handle comes back; stopping an unknown handle does nothing.
#include <memory>
#include <optional>
#include <string>

namespace platform {

class AudioEngine {
public:
    using EffectHandle = int;

    virtual ~AudioEngine() = default;

    // The engine in use; a NullAudioEngine until one is installed.
    static AudioEngine& current();
    // Installs an engine; null goes back to a NullAudioEngine.
    static void setCurrent(std::shared_ptr<AudioEngine> engine);

    // --- Music ----------------------------------------------------------------------
    virtual void preloadBackgroundMusic(const std::string& path) = 0;
    // Replaces whatever music plays.
    virtual void playBackgroundMusic(const std::string& path, bool loop = true) = 0;
    // With `releaseData` the music's data is dropped too (a later play loads it again).
    virtual void stopBackgroundMusic(bool releaseData = false) = 0;
    virtual bool isBackgroundMusicPlaying() const = 0;
    virtual float getBackgroundMusicVolume() const = 0;
    virtual void setBackgroundMusicVolume(float volume) = 0;

    // --- Effects --------------------------------------------------------------------
    virtual void preloadEffect(const std::string& path) = 0;
    // The handle of the playing effect; nothing when the file cannot be played.
    virtual std::optional<EffectHandle> playEffect(const std::string& path, bool loop = false) = 0;
    virtual void stopEffect(EffectHandle handle) = 0;
    virtual void stopAllEffects() = 0;
    // Drops the file's data; effects playing it stop.
    virtual void unloadEffect(const std::string& path) = 0;
    virtual float getEffectsVolume() const = 0;
    virtual void setEffectsVolume(float volume) = 0;

    // --- The app going to the background and back -------------------------------------
    virtual void pauseAll() = 0;
    virtual void resumeAll() = 0;

    static float clampVolume(float volume) { return volume < 0 ? 0.f : (volume > 1 ? 1.f : volume); }
};

}  // namespace platform
