#pragma once
// The game's sounds, `g_audioManager`. This is the part other subsystems call so far:
// effects by path under the player's "sound" option, the rolling-number tick and the
// click sound of clickable nodes that are not buttons. Music, the click and slide sounds'
// playback, preloading and the options dialog's switches arrive with the sound subsystem.
#include <memory>
#include <optional>
#include <string>

#include "platform/audio/AudioEngine.h"

namespace platform {
class Node;
}

class GAudioManager {
public:
    using Handle = platform::AudioEngine::EffectHandle;
    static constexpr const char* ROLL_NUM_SOUND = "audio/ui/shuzitishengyinxiao.mp3";

    GAudioManager();
    ~GAudioManager();

    // Plays an effect once (or looping) and returns its handle; nothing when the player
    // turned effects off (only a stored false does), the path is empty or the file is
    // missing.
    std::optional<Handle> playEffect(const std::string& path, bool loop = false);
    // The tick of a rolling number. With `checkViews` it stays silent in the views whose
    // own rolling numbers must not tick: the star chart (1000) and the development views
    // of pets, equipment and holy relics (210-219, 310-319, 410-419).
    std::optional<Handle> playRollNumSound(bool loop = false, bool checkViews = true);
    // Raises the click-sound custom event with the clicked node as its sender: the same
    // event and user data as a button's own click, so one listener serves both.
    void dispatchClickSoundEvent(platform::Node* sender);
};

extern std::unique_ptr<GAudioManager> g_audioManager;
