#pragma once
// Music and effects on SDL2_mixer, installed when an audio device opens. Files are named
// as the game names them and found through the search paths. An effect handle stays
// tied to the mixer channel it started on only while that channel still plays it, so
// stopping an old handle never stops a newer sound that reused the channel.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio/AudioEngine.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace platform::sdl {

class SdlAudioEngine : public AudioEngine {
public:
    // Opens the default device; nothing (logged) when there is none.
    static std::shared_ptr<SdlAudioEngine> open();
    ~SdlAudioEngine() override;

    void preloadBackgroundMusic(const std::string& path) override;
    void playBackgroundMusic(const std::string& path, bool loop = true) override;
    void stopBackgroundMusic(bool releaseData = false) override;
    bool isBackgroundMusicPlaying() const override;
    float getBackgroundMusicVolume() const override { return _musicVolume; }
    void setBackgroundMusicVolume(float volume) override;

    void preloadEffect(const std::string& path) override;
    std::optional<EffectHandle> playEffect(const std::string& path, bool loop = false) override;
    void stopEffect(EffectHandle handle) override;
    void stopAllEffects() override;
    void unloadEffect(const std::string& path) override;
    float getEffectsVolume() const override { return _effectsVolume; }
    void setEffectsVolume(float volume) override;

    void pauseAll() override;
    void resumeAll() override;

private:
    SdlAudioEngine() = default;
    Mix_Chunk* chunk(const std::string& path);
    bool handlePlays(EffectHandle handle) const;

    struct Playing { int channel; Mix_Chunk* chunk; };
    std::map<std::string, Mix_Chunk*> _chunks;
    std::map<EffectHandle, Playing> _playing;
    EffectHandle _nextHandle = 1;
    Mix_Music* _music = nullptr;
    std::string _musicPath;
    float _musicVolume = 1, _effectsVolume = 1;
};

}  // namespace platform::sdl
