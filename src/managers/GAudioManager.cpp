#include "managers/GAudioManager.h"

#include "platform/input/EventDispatcher.h"
#include "platform/scene/Director.h"
#include "platform/ui/Button.h"

std::unique_ptr<GAudioManager> g_audioManager;

void GAudioManager::dispatchClickSoundEvent(platform::Node* sender) {
    // The same event and user data as a button's own click, so one listener serves both.
    platform::Director::getInstance().getEventDispatcher().dispatchCustomEvent(platform::ui::Button::kClickSoundEvent,
                                                                               sender);
}
