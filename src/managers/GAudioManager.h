#pragma once
// The game's sounds, `g_audioManager`: interface effects from the sound table, the
// common open and close sounds of views and dialogs, the rolling-number tick and the
// click sound, under the player's "sound" option (only a stored false turns it off).
// The music follows the scenes (login, city or idle, arena or terrain in battle) and a
// view's own music while that view is open; each scene and configured view preloads its
// effects and releases them again; the options dialog turns music and effects off.
#include <functional>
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
    void playDragOnEffect();   // a drag starts
    void playDragEndEffect();  // a drag ends
    // Stops one effect; no handle, no action.
    void stopSound(std::optional<Handle> handle);
    // Unloads `path` (when given) and stops `handle` (a pet voice played by a tip).
    void releaseSoundByRes(const std::string& path, std::optional<Handle> handle);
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

    // Chooses and starts the running scene's music: the scene's preload operation runs
    // (after both preload lists are released when `release`), a battle plays the arena
    // music in the arena-like battles, else the terrain of `musicKey` (the forest without
    // one); elsewhere a terrain key wins over the scene's choice. A key that is no
    // terrain leaves no music.
    void preloadMusic(const std::string& musicKey = "", bool release = true);
    // Stops all effects and the music (releasing its data); `release` also unloads both
    // preload lists.
    void stop(bool release = false);
    // The scene preload operations: each sets the music and preloads its effects (effects
    // on only); the city loads its effects only when asked.
    void loginPreload();
    void cityPreload(bool loadSounds = false);
    void battlePreload();

    // The options dialog's switches, stored in the local store.
    void optionBackGroundMusic(bool on);
    void optionEffect(bool on);
    // While a voice message plays, and back afterwards.
    void turnDownVolume();
    void turnUpVolume();

    // The battle's type name ("BattleArena", ...); the battle subsystem installs it.
    using BattleTypeQuery = std::function<std::string()>;
    static void setBattleTypeQuery(BattleTypeQuery query);
    // The music of a terrain key ("audio/scene/<key>.mp3"); empty for a key that is none.
    static std::string battleMusicPath(const std::string& terrain);

    const std::vector<std::string>& sceneSounds() const { return _sceneSounds; }
    const std::vector<std::string>& viewSounds() const { return _viewSounds; }

private:
    struct ViewSound {
        std::vector<std::string> preload;  // keys of the sound table
        std::string music;                 // a key, or empty
        std::string openSound;             // a key, or empty
    };
    static const std::map<std::string, ViewSound>& viewConfig();
    void preloadSceneSounds(std::initializer_list<const char*> keys);
    // Runs the running scene's preload operation; false when the scene has none.
    bool runScenePreload(const std::string& sceneName, bool loadSounds);

    std::string _music;  // path of the current background music, or empty
    std::vector<std::string> _sceneSounds, _viewSounds;
    std::optional<Handle> _flyMsgSound;
    platform::Registration _clickListener, _slideListener;
};

extern std::unique_ptr<GAudioManager> g_audioManager;
