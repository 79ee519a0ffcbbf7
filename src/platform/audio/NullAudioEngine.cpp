/*
 * Treats an empty path as nothing to play; other paths count as playing, and effects get rising
 * handles.
 */
#include "platform/audio/NullAudioEngine.h"

namespace platform {

void NullAudioEngine::playBackgroundMusic(const std::string& path, bool) { _musicPlaying = !path.empty(); }

std::optional<AudioEngine::EffectHandle> NullAudioEngine::playEffect(const std::string& path, bool) {
    if (path.empty()) return std::nullopt;
    return _nextHandle++;
}

}  // namespace platform
