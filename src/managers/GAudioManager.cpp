#include "managers/GAudioManager.h"

#include <nlohmann/json.hpp>

#include "app/utility/Local.h"
#include "managers/SceneManager.h"
#include "platform/input/EventDispatcher.h"
#include "platform/scene/Director.h"
#include "platform/ui/Button.h"

std::unique_ptr<GAudioManager> g_audioManager;

namespace {

// An option the player never set counts as on; only a stored false turns it off.
bool optionOn(const std::string& key) {
    if (!g_localShare) return true;
    const platform::Json value = g_localShare->get(key);
    return !(value.is_boolean() && !value.get<bool>());
}

bool rollSilentIn(int viewId) {
    const int series = viewId / 10;
    return viewId == 1000 || series == 21 || series == 31 || series == 41;
}

}  // namespace

GAudioManager::GAudioManager() = default;
GAudioManager::~GAudioManager() = default;

std::optional<GAudioManager::Handle> GAudioManager::playEffect(const std::string& path, bool loop) {
    if (path.empty() || !optionOn("sound")) return std::nullopt;
    return platform::AudioEngine::current().playEffect(path, loop);
}

std::optional<GAudioManager::Handle> GAudioManager::playRollNumSound(bool loop, bool checkViews) {
    if (checkViews && g_sceneManager) {
        if (auto viewId = g_sceneManager->getCurrentViewID(); viewId && rollSilentIn(*viewId)) return std::nullopt;
    }
    return playEffect(ROLL_NUM_SOUND, loop);
}

void GAudioManager::dispatchClickSoundEvent(platform::Node* sender) {
    platform::Director::getInstance().getEventDispatcher().dispatchCustomEvent(platform::ui::Button::kClickSoundEvent,
                                                                               sender);
}
