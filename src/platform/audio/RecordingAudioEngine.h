#pragma once
// An engine for tests: every call is written down as a line ("playEffect a.mp3 false"),
// and the state a player would hear is kept: the music that plays, the effects that
// are live under which handle, what is loaded, the volumes. Files marked missing do
// not play, as with a real device.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/AudioEngine.h"

namespace platform {

class RecordingAudioEngine final : public AudioEngine {
public:
    struct LiveEffect {
        std::string path;
        bool loop = false;
    };

    void preloadBackgroundMusic(const std::string& path) override;
    void playBackgroundMusic(const std::string& path, bool loop = true) override;
    void stopBackgroundMusic(bool releaseData = false) override;
    bool isBackgroundMusicPlaying() const override { return !_music.empty() && !_paused; }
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

    // --- What a test looks at ----------------------------------------------------------
    const std::vector<std::string>& calls() const { return _calls; }
    void clearCalls() { _calls.clear(); }
    // The music that plays (or is paused), empty when none.
    const std::string& currentMusic() const { return _music; }
    bool musicLoops() const { return _musicLoops; }
    bool isPaused() const { return _paused; }
    const std::set<std::string>& loadedMusic() const { return _loadedMusic; }
    const std::map<EffectHandle, LiveEffect>& liveEffects() const { return _live; }
    bool isEffectLive(EffectHandle handle) const { return _live.count(handle) > 0; }
    const std::set<std::string>& loadedEffects() const { return _loadedEffects; }

    // A file that cannot be played: music does not start, effects get no handle.
    void setMissing(const std::string& path) { _missing.insert(path); }
    // A once-played effect comes to its end by itself (a looping one never does).
    void finishEffect(EffectHandle handle);

private:
    void note(std::string line) { _calls.push_back(std::move(line)); }

    std::vector<std::string> _calls;
    std::string _music;
    bool _musicLoops = false;
    bool _paused = false;
    float _musicVolume = 1;
    float _effectsVolume = 1;
    std::set<std::string> _loadedMusic;
    std::set<std::string> _loadedEffects;
    std::map<EffectHandle, LiveEffect> _live;
    std::set<std::string> _missing;
    EffectHandle _nextHandle = 1;
};

}  // namespace platform
