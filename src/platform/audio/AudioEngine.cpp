/*
 * Reads and replaces the engine held in a ServiceSlot; both functions must name the same template
 * arguments to reach the same slot.
 */
#include "platform/audio/AudioEngine.h"

#include "platform/audio/NullAudioEngine.h"
#include "platform/core/ServiceSlot.h"

namespace platform {

AudioEngine& AudioEngine::current() { return ServiceSlot<AudioEngine, NullAudioEngine>::installed().get(); }

void AudioEngine::setCurrent(std::shared_ptr<AudioEngine> engine) {
    ServiceSlot<AudioEngine, NullAudioEngine>::installed().set(std::move(engine));
}

}  // namespace platform
