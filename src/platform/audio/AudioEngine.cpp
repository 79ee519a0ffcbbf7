#include "platform/audio/AudioEngine.h"

#include "platform/audio/NullAudioEngine.h"

namespace platform {
namespace {

std::shared_ptr<AudioEngine>& currentSlot() {
    static std::shared_ptr<AudioEngine> engine = std::make_shared<NullAudioEngine>();
    return engine;
}

}  // namespace

AudioEngine& AudioEngine::current() { return *currentSlot(); }

void AudioEngine::setCurrent(std::shared_ptr<AudioEngine> engine) {
    currentSlot() = engine ? std::move(engine) : std::make_shared<NullAudioEngine>();
}

}  // namespace platform
