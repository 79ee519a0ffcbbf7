/*
 * Turns sound keys into file paths and plays them as effects or background music, subject to the
 * player's two stored options, "sound" and "backgroundMusic". Clicks and slides arrive as custom
 * events, while scenes and views call in to preload, play and release. Preloaded paths are noted
 * in two lists, one for the scene and one for views, so that releaseEffects can unload them later.
 * `_music` holds the scene's track: the scene preloads set or clear it, preloadMusic may then
 * replace it, and playBackgroundMusic falls back to it when given no path.
 */
#include "managers/GAudioManager.h"

#include <nlohmann/json.hpp>

#include "app/utility/Local.h"
#include "managers/ViewInfo.h"
#include "platform/core/Log.h"
#include "managers/SceneManager.h"
#include "platform/input/EventCustom.h"
#include "platform/input/EventDispatcher.h"
#include "platform/scene/Director.h"
#include "platform/scene/NodeComponent.h"
#include "platform/scene/Scene.h"

std::unique_ptr<GAudioManager> g_audioManager;

namespace {
GAudioManager::BattleTypeQuery& battleTypeQuery() {
    // A function-local static exists from its first use, so the query can be set without a
    // GAudioManager object. It starts empty, and preloadMusic tests for that before calling it.
    static GAudioManager::BattleTypeQuery query;
    return query;
}
}  // namespace

namespace {

// The sound table: musics in "audio/scene/", every other sound in "audio/ui/".
const std::map<std::string, std::string>& soundTable() {
    // The table is built once, on first use, and stays unchanged, so the iterators soundPath takes
    // from it remain valid.
    static const std::map<std::string, std::string> table = [] {
        const std::map<std::string, std::string> ui = {
            {"NOTICE_SOUND", "yunyinggonggao.mp3"},
            {"ENTER_GAME_SOUND", "jinruyouxi.mp3"},
            {"SELEC_SERV_SOUND", "xuanzefuwuqi.mp3"},
            {"CHANGE_ACC_SOUND", "qiehuanzhanghao.mp3"},
            {"BTN_SOUND", "jinruyouxi.mp3"},
            {"BTN_BATTLE_SOUND", "fubenanniuyinxiao.mp3"},
            {"BTN_RISK_SOUND", "zhengzhananniuyinxiao.mp3"},
            {"BATTLE_TIP_OPEN_SOUND", "fubenzhongzhandoujiemiandakai.mp3"},
            {"OPEN_SOUND", "jiemiandakai.mp3"},
            {"CLOSE_SOUND", "jiemianguanbi.mp3"},
            {"GET_REW_SOUND", "lingqujiangli.mp3"},
            {"OPEN_MAP_SOUND", "kaiqifubenzhangjie.mp3"},
            {"NOT_ENOUGH_SOUND", "douzhixingtishiyinxiao.mp3"},
            {"CONSTELLATION_AUDUIO", "shierxingzuodianliang.mp3"},
            {"ROLL_NUM_SOUND", "shuzitishengyinxiao.mp3"},
            {"CALL_SUC_SOUND", "zhaomuchonggongyinxiao.mp3"},
            {"CALL_SUC_HIGH_SOUND", "zhaomuhuodezijiangyinxiao.mp3"},
            {"WAR_WIN_SOUND", "zhandoushengli.mp3"},
            {"WAR_FAIL_SOUND", "zhandoushibai.mp3"},
            {"PUIRFY_SOUND", "jinglianchenggong.mp3"},
            {"STRONG_SOUND", "qianghuachenggong.mp3"},
            {"DRESS_SOUND", "zhuangbeichuandai.mp3"},
            {"SLIDE_SOUND", "zuoyouhuadongyinxiao.mp3"},
            {"GRADE_SOUND", "jinjiechenggong.mp3"},
            {"LV_UP_SOUND", "jinglingshengji.mp3"},
            {"TRAIN_SOUND", "peiyangchenggong.mp3"},
            {"FATE_SOUND", "qiannengtisheng.mp3"},
            {"TOP_UP_SOUND", "tupochenggong.mp3"},
            {"TEAM_UP_SOUND", "zhanduishengji.mp3"},
            {"EXPLODE_SOUND", "fenjiejiemiandakai.mp3"},
            {"EXPLODE_ITEM_SOUND", "fenjie.mp3"},
            {"WAR_STAR_SOUND", "xingxing.mp3"},
            {"CHAPTER_PASS_SOUND", "zhangjietongguanyinxiao.mp3"},
            {"WAR_REW_SOUND", "zhandoushenglihuodejiangliyinxiao.mp3"},
        };
        const std::map<std::string, std::string> scene = {
            {"SCENE_LOGIN_MUSIC", "dengluyinyue.mp3"},
            {"SCENE_CITY_MUSIC", "zhuchangjing.mp3"},
            {"SCENE_HANDUP_MUSIC", "guaji.mp3"},
            {"SCENE_ARENA_MUSIC", "jinjichang.mp3"},
        };
        std::map<std::string, std::string> all;
        // The folder is added here, so the rows above hold bare file names; BTN_SOUND, for
        // instance, becomes "audio/ui/jinruyouxi.mp3".
        for (const auto& [key, file] : ui) all[key] = "audio/ui/" + file;
        for (const auto& [key, file] : scene) all[key] = "audio/scene/" + file;
        return all;
    }();
    return table;
}

// An option the player never set counts as on; only a stored false turns it off.
bool optionOn(const std::string& key) {
    // Without the local store there is nothing to read, and both options count as on.
    if (!g_localShare) return true;
    const platform::Json value = g_localShare->get(key);
    return !(value.is_boolean() && !value.get<bool>());
}

bool rollSilentIn(int viewId) {
    // Integer division groups the ids by tens: 210 to 219 all give 21 and are silent, while 220
    // gives 22 and is not.
    const int series = viewId / 10;
    return viewId == 1000 || series == 21 || series == 31 || series == 41;
}

// Whether the tips layer holds a view of one of the summon results.
bool tipsShowSummonResult() {
    auto tips = g_sceneManager ? g_sceneManager->getTipsLayer() : nullptr;
    if (!tips) return false;
    for (const auto& child : tips->getChildren()) {
        const platform::NodeComponent* view = child->getComponent();
        // A plain node without a component has no class name to compare, so it is skipped.
        if (!view) continue;
        const std::string& name = view->getClassName();
        if (name == "s_newPetShow" || name == "s_drawTen") return true;
    }
    return false;
}

std::string runningSceneName() {
    // With no director or no running scene the name is empty, which matches none of the scene
    // names tested in this code.
    platform::Director* director = platform::Director::current();
    auto scene = director ? director->getRunningScene() : nullptr;
    return scene ? scene->getName() : std::string();
}

}  // namespace

const std::map<std::string, GAudioManager::ViewSound>& GAudioManager::viewConfig() {
    // A row names the sounds to preload for a view and the music it brings. A view without a row
    // still gets the common opening sound but has nothing to load or release.
    static const std::map<std::string, ViewSound> config = {
        {"RecycleSystemView", {{"EXPLODE_SOUND", "EXPLODE_ITEM_SOUND"}, "", ""}},
        {"GeniusView", {{"GRADE_SOUND", "LV_UP_SOUND", "TRAIN_SOUND", "FATE_SOUND", "TOP_UP_SOUND"}, "", ""}},
        {"FuncsView", {{"PUIRFY_SOUND", "STRONG_SOUND"}, "", ""}},
        {"LevelView", {{"BATTLE_TIP_OPEN_SOUND"}, "", ""}},
        {"ArenaView", {{}, "SCENE_ARENA_MUSIC", ""}},
    };
    return config;
}

GAudioManager::GAudioManager() {
    auto& events = platform::Director::getInstance().getEventDispatcher();
    // The callbacks capture `this`, so the listeners must not outlive the manager; they are kept
    // as members for that reason.
    _clickListener = events.addCustomEventListener(
        CLICKED_EVENT,
        [this](platform::EventCustom& event) {
            const platform::Node* sender = nullptr;
            // The user data is a pointer to the stored node pointer, so it is tested before it is
            // followed. Without it the sender stays null, which palyButtonEffect accepts.
            if (auto* node = event.getUserDataAs<platform::Node*>()) sender = *node;
            palyButtonEffect(sender);
        },
        1);
    _slideListener = events.addCustomEventListener(SLIDE_EVENT, [this](platform::EventCustom&) { playSlideEffect(); }, 1);
    // The saved option is applied to the engine once at start; later changes go through
    // optionEffect.
    platform::AudioEngine::current().setEffectsVolume(optionOn("sound") ? 1.f : 0.f);
}

GAudioManager::~GAudioManager() = default;

std::string GAudioManager::soundPath(const std::string& key) {
    auto it = soundTable().find(key);
    // An unknown key gives an empty path, which playEffect takes as nothing to play.
    return it == soundTable().end() ? std::string() : it->second;
}

std::optional<GAudioManager::Handle> GAudioManager::playEffect(const std::string& path, bool loop) {
    // The option is read on every call, so a change takes effect with the next sound. The empty
    // result covers an empty path, a switched-off option and a failed start alike.
    if (path.empty() || !optionOn("sound")) return std::nullopt;
    auto handle = platform::AudioEngine::current().playEffect(path, loop);
    if (!handle) platform::Log::debug("audio: cannot play {}", path);
    return handle;
}

std::optional<GAudioManager::Handle> GAudioManager::playEffectByConfig(const std::string& key, bool loop) {
    return playEffect(soundPath(key), loop);
}

void GAudioManager::dispatchClickSoundEvent(platform::Node* sender) {
    // The listener reads the user data back as a platform::Node*, so the sender has to be passed
    // with exactly that type.
    platform::Director::getInstance().getEventDispatcher().dispatchCustomEvent(CLICKED_EVENT, sender);
}

void GAudioManager::palyButtonEffect(const platform::Node* sender) {
    // Only the login scene picks its sound by the button's name. There, a null sender or an
    // unlisted name falls through to ENTER_GAME_SOUND.
    if (runningSceneName() != "LoginScene") {
        playEffectByConfig("BTN_SOUND");
        return;
    }
    const std::string name = sender ? sender->getName() : std::string();
    if (name == "cp_btn_list")
        playEffectByConfig("CHANGE_ACC_SOUND");
    else if (name == "cp_btn_old_start" || name == "btn_left" || name == "btn_right")
        playEffectByConfig("SELEC_SERV_SOUND");
    else
        playEffectByConfig("ENTER_GAME_SOUND");
}

void GAudioManager::playSlideEffect() { playEffectByConfig("SLIDE_SOUND"); }
void GAudioManager::playDragOnEffect() { playEffectByConfig("BTN_SOUND"); }
void GAudioManager::playDragEndEffect() { playEffectByConfig("CHANGE_ACC_SOUND"); }

void GAudioManager::stopSound(std::optional<Handle> handle) {
    if (handle) platform::AudioEngine::current().stopEffect(*handle);
}

void GAudioManager::releaseSoundByRes(const std::string& path, std::optional<Handle> handle) {
    // The two arguments work independently: a path is unloaded even without a handle, and a handle
    // is stopped even without a path.
    if (!path.empty()) platform::AudioEngine::current().unloadEffect(path);
    stopSound(handle);
}

void GAudioManager::playFlyMsgSound() {
    // Stopping the previous sound first keeps a quick run of messages from piling up copies of it.
    // The handle is then replaced, or emptied when nothing was played.
    if (_flyMsgSound) platform::AudioEngine::current().stopEffect(*_flyMsgSound);
    _flyMsgSound = playEffectByConfig("NOT_ENOUGH_SOUND");
}

void GAudioManager::playViewOpenEffect(const std::string& viewName) {
    auto it = viewName.empty() ? viewConfig().end() : viewConfig().find(viewName);
    const bool configured = it != viewConfig().end();
    if (configured && !it->second.openSound.empty())
        playEffectByConfig(it->second.openSound);
    else
        playEffectByConfig("OPEN_SOUND");
    // The view's music is played directly and `_music` is left alone, so the scene's track is
    // still known when the view closes. ArenaView, for example, plays SCENE_ARENA_MUSIC over the
    // city's music.
    if (configured && !it->second.music.empty() && optionOn("backgroundMusic")) {
        auto& audio = platform::AudioEngine::current();
        audio.stopBackgroundMusic(true);
        audio.playBackgroundMusic(soundPath(it->second.music), true);
    }
}

void GAudioManager::playViewCloseEffect(const std::string& viewName) {
    // The common closing sound belongs to calls without a view name; a named view only has its
    // sounds released and its music undone.
    if (viewName.empty()) {
        playEffectByConfig("CLOSE_SOUND");
        return;
    }
    auto it = viewConfig().find(viewName);
    if (it == viewConfig().end()) return;
    if (!it->second.preload.empty()) releaseEffects();
    // This goes back to the track in `_music`, which playViewOpenEffect did not touch.
    if (!it->second.music.empty()) playBackgroundMusic();
}

void GAudioManager::preloadViewEffect(const std::string& viewName) {
    if (!optionOn("sound")) return;
    auto it = viewConfig().find(viewName);
    if (it == viewConfig().end()) return;
    for (const auto& key : it->second.preload) {
        const std::string path = soundPath(key);
        platform::AudioEngine::current().preloadEffect(path);
        // Each preloaded path is noted so that releaseEffects can unload it; a preload without
        // this entry would stay loaded.
        _viewSounds.push_back(path);
    }
}

void GAudioManager::releaseEffects(std::optional<int> which) {
    auto release = [](std::vector<std::string>& list) {
        for (const auto& path : list) platform::AudioEngine::current().unloadEffect(path);
        list.clear();
    };
    // 1 selects the scene's sounds, 2 the views' sounds and no value both. The lists are cleared
    // as they are unloaded, so a second call does nothing.
    if (!which || *which == 1) release(_sceneSounds);
    if (!which || *which == 2) release(_viewSounds);
}

std::optional<GAudioManager::Handle> GAudioManager::playRollNumSound(bool loop, bool checkViews) {
    auto viewId = g_sceneManager ? g_sceneManager->getCurrentViewID() : std::nullopt;
    // `checkViews` switches off only this test; the summon-result test below applies to every
    // call. An unknown current view passes both.
    if (checkViews && viewId && rollSilentIn(*viewId)) return std::nullopt;
    if (viewId == 700 && tipsShowSummonResult()) return std::nullopt;
    return playEffectByConfig("ROLL_NUM_SOUND", loop);
}

void GAudioManager::playBackgroundMusic(const std::string& path) {
    if (!optionOn("backgroundMusic")) return;
    auto& audio = platform::AudioEngine::current();
    // The old track stops before the new one is known, so an empty path together with an empty
    // `_music` ends in silence instead of the previous scene's music.
    audio.stopBackgroundMusic(true);
    const std::string& music = path.empty() ? _music : path;
    if (music.empty()) return;
    audio.preloadBackgroundMusic(music);
    audio.playBackgroundMusic(music, true);
}

// ---- scene music ----

void GAudioManager::setBattleTypeQuery(BattleTypeQuery query) { battleTypeQuery() = std::move(query); }

std::string GAudioManager::battleMusicPath(const std::string& terrain) {
    static const char* const terrains[] = {"haiyang", "shenji", "zuzoulindi", "caoyuan", "huoshan",
                                           "jixie",   "sandi",  "xueyuan",    "senlin"};
    // The terrain doubles as the file name: "caoyuan" gives "audio/scene/caoyuan.mp3". A name
    // outside the list gives an empty path.
    for (const char* key : terrains)
        if (terrain == key) return std::string("audio/scene/") + key + ".mp3";
    return std::string();
}

void GAudioManager::preloadSceneSounds(std::initializer_list<const char*> keys) {
    // With the option off nothing is loaded or noted, which is why optionEffect runs the scene
    // preload again when sound is switched on.
    if (!optionOn("sound")) return;
    for (const char* key : keys) {
        const std::string path = soundPath(key);
        platform::AudioEngine::current().preloadEffect(path);
        _sceneSounds.push_back(path);
    }
}

void GAudioManager::loginPreload() {
    _music = soundPath("SCENE_LOGIN_MUSIC");
    preloadSceneSounds({"NOTICE_SOUND", "ENTER_GAME_SOUND", "SELEC_SERV_SOUND", "CHANGE_ACC_SOUND"});
}

void GAudioManager::cityPreload(bool loadSounds) {
    // The idle battle view has music of its own.
    bool idleBattle = false;
    // Without either manager, a current view or its info, the flag stays false and the ordinary
    // city music is chosen.
    if (g_sceneManager && g_viewInfo)
        if (auto id = g_sceneManager->getCurrentViewID())
            if (auto found = g_viewInfo->getViewInfoByID(*id)) idleBattle = found->view == "BattleView";
    _music = soundPath(idleBattle ? "SCENE_HANDUP_MUSIC" : "SCENE_CITY_MUSIC");
    if (loadSounds)
        preloadSceneSounds({"BTN_SOUND", "OPEN_SOUND", "CLOSE_SOUND", "NOT_ENOUGH_SOUND", "ROLL_NUM_SOUND", "SLIDE_SOUND"});
}

void GAudioManager::battlePreload() {
    // The battle track depends on battle type and terrain, which preloadMusic knows, so it is
    // filled in there after this call.
    _music.clear();
    preloadSceneSounds({"WAR_STAR_SOUND", "BTN_SOUND", "WAR_WIN_SOUND", "WAR_FAIL_SOUND", "WAR_REW_SOUND",
                        "ROLL_NUM_SOUND", "TEAM_UP_SOUND"});
}

// Only the city looks at `loadSounds`; login and battle preload their sounds either way. False
// means the scene has no preload of its own, and `_music` is then unchanged.
bool GAudioManager::runScenePreload(const std::string& sceneName, bool loadSounds) {
    if (sceneName == "LoginScene")
        loginPreload();
    else if (sceneName == "CityScene")
        cityPreload(loadSounds);
    else if (sceneName == "BattleScene")
        battlePreload();
    else
        return false;
    return true;
}

void GAudioManager::preloadMusic(const std::string& musicKey, bool release) {
    const std::string scene = runningSceneName();
    auto& audio = platform::AudioEngine::current();
    // Effects are halted along with the music, but passing false keeps the loaded sounds; whether
    // those go is decided by `release` below.
    if (audio.isBackgroundMusicPlaying()) stop(false);
    const bool hasPreload = scene == "LoginScene" || scene == "CityScene" || scene == "BattleScene";
    if (hasPreload) {
        // Releasing comes before the preload, or the sounds just loaded for the new scene would be
        // unloaded again. The same flag tells the city whether to load its sounds.
        if (release) releaseEffects();
        runScenePreload(scene, release);
    }
    // This has to follow runScenePreload, which clears `_music` for a battle. The four listed
    // types share the arena track; any other type, or no query, uses the terrain, so an empty key
    // plays "senlin".
    if (scene == "BattleScene") {
        const std::string type = battleTypeQuery() ? battleTypeQuery()() : std::string();
        if (type == "BattleArena" || type == "BattleRobHoly" || type == "BattleEngergy" || type == "BattleScore")
            _music = soundPath("SCENE_ARENA_MUSIC");
        else
            _music = battleMusicPath(musicKey.empty() ? "senlin" : musicKey);
    } else if (!musicKey.empty()) {
        // Outside battle a given terrain key overrides the scene's own track; with an empty key
        // `_music` stays as the preload left it.
        _music = battleMusicPath(musicKey);
    }
    playBackgroundMusic();
}

void GAudioManager::stop(bool release) {
    auto& audio = platform::AudioEngine::current();
    // Effects are stopped before their files are unloaded.
    audio.stopAllEffects();
    if (release) releaseEffects();
    audio.stopBackgroundMusic(true);
}

void GAudioManager::optionBackGroundMusic(bool on) {
    // The option is stored before playing because playBackgroundMusic reads it and would return at
    // once on the old value. An unchanged value is not written again.
    if (g_localShare && optionOn("backgroundMusic") != on) g_localShare->update("backgroundMusic", on);
    if (on)
        playBackgroundMusic();
    else
        platform::AudioEngine::current().stopBackgroundMusic(true);
}

void GAudioManager::optionEffect(bool on) {
    // The new value must be stored first: the preload below checks the option and would load
    // nothing while it still reads false.
    if (g_localShare && optionOn("sound") != on) g_localShare->update("sound", on);
    auto& audio = platform::AudioEngine::current();
    if (!on) {
        audio.stopAllEffects();
        releaseEffects();
        // The sound behind this handle has just been stopped, so it is forgotten; otherwise
        // playFlyMsgSound would later try to stop it again.
        _flyMsgSound.reset();
        audio.setEffectsVolume(0.f);
        return;
    }
    // The city only sets its music here; its sounds come with the next scene entry.
    if (runScenePreload(runningSceneName(), false)) audio.setEffectsVolume(1.f);
}

// Silences everything without touching the stored options, so turnUpVolume can read from them what
// to bring back.
void GAudioManager::turnDownVolume() {
    auto& audio = platform::AudioEngine::current();
    audio.setEffectsVolume(0.f);
    audio.stopAllEffects();
    audio.stopBackgroundMusic(false);
}

void GAudioManager::turnUpVolume() {
    // Each option is checked on its own, so a player who switched off music or sound does not get
    // it back here. The music is chosen afresh for the running scene, not resumed.
    if (optionOn("backgroundMusic")) preloadMusic();
    if (optionOn("sound")) platform::AudioEngine::current().setEffectsVolume(1.f);
}
