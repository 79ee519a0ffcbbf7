#pragma once
// The game's sounds, `g_audioManager`: interface effects from the sound table, the
// common open and close sounds of views and dialogs, the rolling-number tick and the
// click sound, under the player's "sound" option (only a stored false turns it off).
// The scene musics, preloading by scene and the options dialog's switches come with the
// sound subsystem; the view table's own music and preload lists are here because the
// open and close sounds of views follow them.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioEngine.h"
#include "platform/core/Registration.h"

namespace platform {
class Node;
}

class GAudioManager {
public:
    using Handle = platform::AudioEngine::EffectHandle;
    static constexpr const char* CLICKED_EVENT = "SOUND.CLICKED_EVENT";
    static constexpr const char* SLIDE_EVENT = "SOUND.SLIDE_EVENT";

    // Listens to the click and slide events (fixed priority 1) for the manager's life and
    // sets the effects volume from the "sound" option.
    GAudioManager();
    ~GAudioManager();
    GAudioManager(const GAudioManager&) = delete;
    GAudioManager& operator=(const GAudioManager&) = delete;

    // The file of a key of the sound table ("OPEN_SOUND" -> "audio/ui/..."); empty when
    // the table has no such key.
    static std::string soundPath(const std::string& key);

    // Plays an effect once (or looping) and returns its handle; nothing when effects are
    // off, the path is empty or the file cannot be played.
    std::optional<Handle> playEffect(const std::string& path, bool loop = false);
    std::optional<Handle> playEffectByConfig(const std::string& key, bool loop = false);

    // Raises the click event with the clicked node as its sender (for clickable nodes
    // that are not buttons; buttons raise it themselves).
    void dispatchClickSoundEvent(platform::Node* sender);
    // The answer to the click event: in the login scene by the sender's name, elsewhere
    // the button sound.
    void palyButtonEffect(const platform::Node* sender);
    void playSlideEffect();
    // The floating-message sound: the previous one stops first, so a burst of messages
    // never piles up its sounds.
    void playFlyMsgSound();

    // A view opens: its own open sound when it names one, else the common one (dialogs
    // pass no name); a view with music of its own starts it.
    void playViewOpenEffect(const std::string& viewName = "");
    // A view closes: without a name the common close sound (dialogs); a configured view
    // releases the preloaded sounds when it preloads any and gives the music back when it
    // had its own; a view without configuration changes nothing.
    void playViewCloseEffect(const std::string& viewName = "");
    // Preloads the sounds a configured view lists (effects on only).
    void preloadViewEffect(const std::string& viewName);
    // Unloads the preloaded sounds: 1 the scene's, 2 the view's, nothing both.
    void releaseEffects(std::optional<int> which = std::nullopt);

    // The rolling-number tick. With `checkViews` it is silent in the views whose numbers
    // roll without it (the star chart 1000; the development views 210-219, 310-319,
    // 410-419); in the shop view (700) it is silent while the tips layer shows a summon
    // result ("s_newPetShow", "s_drawTen").
    std::optional<Handle> playRollNumSound(bool loop = false, bool checkViews = true);

    // The background music: stops what plays (releasing it), then plays `path`, or the
    // current music when none is given, looping; nothing with the music option off.
    void playBackgroundMusic(const std::string& path = "");
    const std::string& currentMusic() const { return _music; }
    void setCurrentMusic(std::string path) { _music = std::move(path); }

    const std::vector<std::string>& sceneSounds() const { return _sceneSounds; }
    const std::vector<std::string>& viewSounds() const { return _viewSounds; }

private:
    struct ViewSound {
        std::vector<std::string> preload;  // keys of the sound table
        std::string music;                 // a key, or empty
        std::string openSound;             // a key, or empty
    };
    static const std::map<std::string, ViewSound>& viewConfig();

    std::string _music;  // path of the current background music, or empty
    std::vector<std::string> _sceneSounds, _viewSounds;
    std::optional<Handle> _flyMsgSound;
    platform::Registration _clickListener, _slideListener;
};

extern std::unique_ptr<GAudioManager> g_audioManager;
