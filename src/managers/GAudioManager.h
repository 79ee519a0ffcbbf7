#pragma once
// The game's sound manager. For now it holds the one operation other code already calls:
// raising the click sound for a clickable node that is not a button (buttons raise it
// themselves). Music, effects, preloading and the sound options come with the manager's
// own work.
#include <memory>

namespace platform {
class Node;
}

class GAudioManager {
public:
    // Raises the click-sound custom event with the clicked node as its sender.
    void dispatchClickSoundEvent(platform::Node* sender);
};

extern std::unique_ptr<GAudioManager> g_audioManager;
