/*
 * Writes a line through note at the start of each overridden call here, then updates the state
 * that tests read back. Empty paths and those in _missing leave their line but load and start
 * nothing. Music is a single path with a pause flag, while effects sit in a map under handles that
 * count up. finishEffect stands for the device rather than the game, so it writes no line.
 */
#include "platform/audio/RecordingAudioEngine.h"

#include <fmt/format.h>

namespace platform {
namespace {

const char* flag(bool b) { return b ? "true" : "false"; }

}  // namespace

void RecordingAudioEngine::preloadBackgroundMusic(const std::string& path) {
    note("preloadBackgroundMusic " + path);
    if (!path.empty() && !_missing.count(path)) _loadedMusic.insert(path);
}

void RecordingAudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    note(fmt::format("playBackgroundMusic {} {}", path, flag(loop)));
    // Cleared before the path is checked, so a missing file leaves silence, not the previous
    // music.
    _music.clear();
    _paused = false;
    if (path.empty() || _missing.count(path)) return;
    _loadedMusic.insert(path);
    _music = path;
    _musicLoops = loop;
}

void RecordingAudioEngine::stopBackgroundMusic(bool releaseData) {
    note(fmt::format("stopBackgroundMusic {}", flag(releaseData)));
    // Has to run before _music is cleared, because that path names the data to drop. With no
    // current music, nothing is dropped.
    if (releaseData && !_music.empty()) _loadedMusic.erase(_music);
    _music.clear();
    _paused = false;
}

void RecordingAudioEngine::setBackgroundMusicVolume(float volume) {
    // The line shows the volume as passed, the state the clamped one: 1.5 is noted as 1.5 and kept
    // as 1.
    note(fmt::format("setBackgroundMusicVolume {}", volume));
    _musicVolume = clampVolume(volume);
}

void RecordingAudioEngine::preloadEffect(const std::string& path) {
    note("preloadEffect " + path);
    if (!path.empty() && !_missing.count(path)) _loadedEffects.insert(path);
}

std::optional<AudioEngine::EffectHandle> RecordingAudioEngine::playEffect(const std::string& path, bool loop) {
    note(fmt::format("playEffect {} {}", path, flag(loop)));
    if (path.empty() || _missing.count(path)) return std::nullopt;
    _loadedEffects.insert(path);
    EffectHandle handle = _nextHandle++;
    _live.emplace(handle, LiveEffect{path, loop});
    return handle;
}

void RecordingAudioEngine::stopEffect(EffectHandle handle) {
    note(fmt::format("stopEffect {}", handle));
    _live.erase(handle);
}

void RecordingAudioEngine::stopAllEffects() {
    note("stopAllEffects");
    _live.clear();
}

void RecordingAudioEngine::unloadEffect(const std::string& path) {
    note("unloadEffect " + path);
    _loadedEffects.erase(path);
    std::erase_if(_live, [&](const auto& entry) { return entry.second.path == path; });
}

void RecordingAudioEngine::setEffectsVolume(float volume) {
    note(fmt::format("setEffectsVolume {}", volume));
    _effectsVolume = clampVolume(volume);
}

void RecordingAudioEngine::pauseAll() {
    note("pauseAll");
    // The flag is set only while there is music, so isPaused() stays false without any.
    if (!_music.empty()) _paused = true;
}

void RecordingAudioEngine::resumeAll() {
    note("resumeAll");
    _paused = false;
}

void RecordingAudioEngine::finishEffect(EffectHandle handle) {
    auto it = _live.find(handle);
    // Unknown handles and looping effects are left as they are.
    if (it != _live.end() && !it->second.loop) _live.erase(it);
}

}  // namespace platform
