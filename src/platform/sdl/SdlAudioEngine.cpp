/*
 * Plays one music track and many overlapping effects through SDL2_mixer. A failed start is undone
 * step by step in open(), while the destructor takes down a running engine. Effects go through
 * chunk(), which loads a path once and keeps it; playEffect then records the channel and chunk
 * under a new handle. Later calls on a handle first check that record against the mixer, because
 * channels are reused.
 */
#include "platform/sdl/SdlAudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "platform/core/Log.h"
#include "platform/fs/FileUtils.h"

namespace platform::sdl {
namespace {

std::optional<std::string> resolve(const std::string& path) {
    if (path.empty()) return std::nullopt;
    return FileUtils::getInstance().fullPathForFilename(path);
}

// Rounds to the nearest step of the mixer's scale, where MIX_MAX_VOLUME is 128: 0.7 gives 89.6 and
// so 90.
int mixVolume(float v) { return static_cast<int>(std::lround(AudioEngine::clampVolume(v) * MIX_MAX_VOLUME)); }

}  // namespace

std::shared_ptr<SdlAudioEngine> SdlAudioEngine::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::warning("audio: no audio: {}", SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::warning("audio: cannot open a device: {}", Mix_GetError());
        // No engine exists yet on this path, so its destructor will not run and what was started
        // above is undone here.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // With 32 channels, a 33rd effect started while all are busy finds none free and playEffect
    // returns nothing.
    Mix_AllocateChannels(32);
    return std::shared_ptr<SdlAudioEngine>(new SdlAudioEngine());
}

SdlAudioEngine::~SdlAudioEngine() {
    // Sounds are halted and freed while the mixer is still open; the device closes only after
    // that.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (_music) Mix_FreeMusic(_music);
    for (auto& [path, c] : _chunks) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioEngine::preloadBackgroundMusic(const std::string& path) {
    if (_music && _musicPath == path) return;
    auto full = resolve(path);
    if (!full) return;
    // The new track is loaded before the old one is dropped, so a failed load leaves the old track
    // and its path in place.
    Mix_Music* m = Mix_LoadMUS(full->c_str());
    if (!m) return;
    Mix_HaltMusic();
    if (_music) Mix_FreeMusic(_music);
    _music = m;
    _musicPath = path;
}

void SdlAudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    Mix_HaltMusic();
    preloadBackgroundMusic(path);
    // After a failed load _music may still hold the previous track; comparing the paths keeps it
    // from playing in place of the one asked for.
    if (!_music || _musicPath != path) return;
    Mix_VolumeMusic(mixVolume(_musicVolume));
    Mix_PlayMusic(_music, loop ? -1 : 0);
}

void SdlAudioEngine::stopBackgroundMusic(bool releaseData) {
    Mix_HaltMusic();
    if (releaseData && _music) {
        Mix_FreeMusic(_music);
        _music = nullptr;
        _musicPath.clear();
    }
}

// The mixer counts paused music as playing, so this stays true after pauseAll().
bool SdlAudioEngine::isBackgroundMusicPlaying() const { return _music && Mix_PlayingMusic() != 0; }

void SdlAudioEngine::setBackgroundMusicVolume(float volume) {
    _musicVolume = clampVolume(volume);
    Mix_VolumeMusic(mixVolume(_musicVolume));
}

// A failed load is not remembered, so the next call for that path tries again.
Mix_Chunk* SdlAudioEngine::chunk(const std::string& path) {
    auto it = _chunks.find(path);
    if (it != _chunks.end()) return it->second;
    auto full = resolve(path);
    if (!full) return nullptr;
    Mix_Chunk* c = Mix_LoadWAV(full->c_str());
    if (!c) return nullptr;
    _chunks[path] = c;
    return c;
}

void SdlAudioEngine::preloadEffect(const std::string& path) { chunk(path); }

std::optional<AudioEngine::EffectHandle> SdlAudioEngine::playEffect(const std::string& path, bool loop) {
    Mix_Chunk* c = chunk(path);
    if (!c) return std::nullopt;
    int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0) return std::nullopt;
    Mix_Volume(channel, mixVolume(_effectsVolume));
    // A channel taken over by this effect no longer plays what older handles started.
    for (auto it = _playing.begin(); it != _playing.end();)
        it = it->second.channel == channel ? _playing.erase(it) : std::next(it);
    EffectHandle h = _nextHandle++;
    _playing[h] = {channel, c};
    return h;
}

// The chunk comparison catches a channel reused by another file. Two plays of the same file look
// alike here, which is why playEffect erases the older entry of a channel it takes.
bool SdlAudioEngine::handlePlays(EffectHandle handle) const {
    auto it = _playing.find(handle);
    return it != _playing.end() && Mix_Playing(it->second.channel) && Mix_GetChunk(it->second.channel) == it->second.chunk;
}

void SdlAudioEngine::stopEffect(EffectHandle handle) {
    if (handlePlays(handle)) Mix_HaltChannel(_playing[handle].channel);
    _playing.erase(handle);
}

void SdlAudioEngine::stopAllEffects() {
    Mix_HaltChannel(-1);
    _playing.clear();
}

void SdlAudioEngine::unloadEffect(const std::string& path) {
    auto it = _chunks.find(path);
    if (it == _chunks.end()) return;
    for (auto p = _playing.begin(); p != _playing.end();) {
        if (p->second.chunk == it->second) {
            if (Mix_GetChunk(p->second.channel) == it->second) Mix_HaltChannel(p->second.channel);
            p = _playing.erase(p);
        } else {
            ++p;
        }
    }
    // A channel that finished may still name the chunk; halt any that does before freeing.
    for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch)
        if (Mix_GetChunk(ch) == it->second) Mix_HaltChannel(ch);
    Mix_FreeChunk(it->second);
    _chunks.erase(it);
}

void SdlAudioEngine::setEffectsVolume(float volume) {
    _effectsVolume = clampVolume(volume);
    Mix_Volume(-1, mixVolume(_effectsVolume));
}

// Paused channels still count as playing to the mixer, so effect handles stay usable until
// resumeAll().
void SdlAudioEngine::pauseAll() {
    Mix_Pause(-1);
    Mix_PauseMusic();
}

void SdlAudioEngine::resumeAll() {
    Mix_Resume(-1);
    Mix_ResumeMusic();
}

}  // namespace platform::sdl
