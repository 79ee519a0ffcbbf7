#include "platform/audio/AudioEngine.h"

#include "platform/audio/NullAudioEngine.h"
#include "platform/core/ServiceSlot.h"

namespace platform {
namespace {

ServiceSlot<AudioEngine, NullAudioEngine>& slot() {
    static ServiceSlot<AudioEngine, NullAudioEngine> slot;
    return slot;
}

}  // namespace

AudioEngine& AudioEngine::current() { return slot().get(); }

void AudioEngine::setCurrent(std::shared_ptr<AudioEngine> engine) { slot().set(std::move(engine)); }

}  // namespace platform
