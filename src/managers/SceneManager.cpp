/*
 * Moves the game between scenes, opens popups by name and switches the city's feature views.
 * changeScene finds a maker, lets the running scene hand over its data, makes the new scene and
 * only then replaces the old one. System ids and return records both end in NewChangeView, which
 * sends an event to the handler installed for the city scene. Layers are held by weak pointer
 * because the scene tree owns them, while timers are held as registrations so that they end with
 * the manager.
 */
#include "managers/ChatManager.h"
#include "managers/SceneManager.h"

#include <nlohmann/json.hpp>

#include "app/network/Http.h"
#include "config/ClientDB.h"
#include "launcher/LauncherConfig.h"
#include "config/ClientDB.h"
#include "managers/GAudioManager.h"
#include "managers/MemoryCollector.h"
#include "managers/SceneDataSource.h"
#include "managers/SdkManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TipManager.h"
#include "managers/ViewInfo.h"
#include "platform/ui/Screen.h"
#include "platform/scene/LayerColor.h"
#include "serviceModel/EventNames.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/Sprite.h"
#include "platform/audio/AudioEngine.h"
#include "platform/input/EventDispatcher.h"
#include "platform/input/EventListenerKeyboard.h"
#include "platform/scene/Layer.h"

std::unique_ptr<SceneManager> g_sceneManager;

namespace {
// A function-local static is built on first use, so the toolkit can install its road whatever the
// order in which files initialise their globals.
SceneManager::ViewRoad& road() {
    static SceneManager::ViewRoad instance;
    return instance;
}
// Static registrars in other files fill this table before main, possibly before this file's own
// globals exist; building it on first use makes that order irrelevant.
std::map<std::string, SceneManager::SceneMaker>& sceneClasses() {
    static std::map<std::string, SceneManager::SceneMaker> table;
    return table;
}
}  // namespace

void SceneManager::registerSceneClass(const std::string& name, SceneMaker maker) {
    if (maker)
        sceneClasses()[name] = std::move(maker);
    else
        sceneClasses().erase(name);
}

bool SceneManager::hasSceneClass(const std::string& name) { return sceneClasses().count(name) > 0; }

void SceneManager::setViewRoad(ViewRoad viewRoad) { road() = std::move(viewRoad); }

using platform::Json;

// A full-screen view leaving for somewhere else says where to come back to; the game's
// scene manager keeps it (whichever that is by then, none while there is none).
SceneManager::SceneManager() {
    platform::ui::setWayBackKeeper([](const Json& record) {
        if (g_sceneManager) g_sceneManager->recordLastLayerInfo(record);
    });
}
SceneManager::~SceneManager() = default;

std::shared_ptr<platform::Node> SceneManager::showCCSView(const std::string& name,
                                                          const std::shared_ptr<platform::Node>& parent, bool show,
                                                          std::optional<bool> showArg, bool force) {
    if (!parent) return nullptr;
    // An entry here means the delay for that name is still pending. Entries are added only after a
    // view was made, so a failed open does not block the next try.
    if (_flags.count(name) && !force) {
        platform::Log::info("=== clicked too fast {}", name);
        return nullptr;
    }
    if (!road().create) {
        platform::Log::error("scene: no road to views installed, {} not opened", name);
        return nullptr;
    }
    auto view = road().create(name);
    if (!view) {
        // A view not built yet answers as a dialog without its opener does.
        if (g_tipManager) g_tipManager->showNotOpenYet();
        return nullptr;
    }
    view->setAnchorPoint(platform::Vec2(1, 1));

    // The flag clears after the guard time whatever became of the view; the manager
    // holds the delay, so one that outlives the manager does nothing.
    _flags.erase(name);
    // emplace leaves an existing key alone, which is why the old entry is erased first: a popup
    // forced open 0.1 s after its first opening gets a full new 0.2 s guard instead of the
    // remainder of the old one.
    _flags.emplace(name, platform::Director::getInstance().getScheduler().performWithDelayGlobal(
                             [this, name] { _flags.erase(name); }, kRepeatGuardSeconds));
    parent->addChild(view);

    if (show && road().show) road().show(*view, showArg);
    const double offsetX = g_launcherConfig.ADPAT_OFFSET_X;
    // Tested after the show step, so an x set by the layout or by the road's show is respected.
    // With an offset of 40, a view at x 0 moves to 40 and one at x 12 stays.
    if (offsetX > 0 && view->getPositionX() == 0) view->setPositionX(static_cast<float>(offsetX));
    trackNewView(name);
    return view;
}

std::shared_ptr<platform::Node> SceneManager::getTipsLayer() const { return _tipsLayer.lock(); }
std::shared_ptr<platform::Node> SceneManager::getMaskLayer() const { return _maskLayer.lock(); }

std::shared_ptr<platform::Node> SceneManager::addToScene_(platform::Scene& scene, int z) {
    auto node = platform::Node::create();
    scene.addChild(node, z);
    return node;
}

// After this returns the scene's child list is what keeps both layers alive. getTipsLayer and
// getMaskLayer answer with the new scene's layers from here on, even though changeScene has not
// replaced the running scene yet.
void SceneManager::addTopLayers(platform::Scene& scene) {
    auto mask = addToScene_(scene, kMaskLayerZ);
    mask->setName("maskLayer");
    auto tips = addToScene_(scene, kTipsLayerZ);
    tips->setName("tipsLayer");
    _maskLayer = mask;
    _tipsLayer = tips;
    if (g_http) g_http->setMaskLayer(mask);
}

void SceneManager::registerScene(const std::string& name, SceneMaker maker) {
    if (maker)
        _scenes[name] = std::move(maker);
    else
        _scenes.erase(name);
}

void SceneManager::registerScene(const std::string& name, PlainSceneMaker maker) {
    // The emptiness test has to come before the wrapping: the lambda below is itself never empty,
    // so an empty maker inside it would be stored as a usable one and throw when called.
    if (!maker) {
        _scenes.erase(name);
        return;
    }
    registerScene(name, SceneMaker([maker = std::move(maker)](const Json&) { return maker(); }));
}

bool SceneManager::changeScene(const std::string& name) { return changeScene(name, Json()); }

Json SceneManager::getLastSceneData() const { return _lastSceneData ? *_lastSceneData : Json(); }

// A name without a maker returns before any state has changed. After that the order matters:
// `from` and `to` move first, the old scene is asked while it still runs, and the new one is made
// last, so its maker can already read getLastSceneData, from() and to().
bool SceneManager::changeScene(const std::string& name, const Json& data) {
    SceneMaker maker;  // a copy: the maker may register scenes itself
    if (auto own = _scenes.find(name); own != _scenes.end())
        maker = own->second;
    else if (auto cls = sceneClasses().find(name); cls != sceneClasses().end())
        maker = cls->second;
    if (!maker) {
        platform::Log::warning("scenes: no scene named {}", name);
        return false;
    }

    // The previous target becomes the origin: after LoginScene and then CityScene, a change to
    // BattleScene has from = CityScene and to = BattleScene. On the first change `from` is empty
    // and goes into the data as null.
    _from = _to;
    _to = name;
    // The short overload passes null, and keys cannot be set by name on an array or a plain value,
    // so whatever is not an object is replaced by an empty one. The caller's own `from` and `to`
    // are overwritten.
    Json sceneData = data.is_object() ? data : Json::object();
    sceneData["from"] = _from ? Json(*_from) : Json();
    sceneData["to"] = name;

    auto* director = platform::Director::current();
    auto left = director ? director->getRunningScene() : nullptr;
    // Copied now because the running scene is a different one by the time the battle check below
    // needs the name.
    const std::string leftName = left ? left->getName() : std::string();
    // The cast gives null both when no scene runs and when the scene does not implement
    // SceneDataSource; the data kept from an earlier change then stays in place.
    if (auto* source = dynamic_cast<const SceneDataSource*>(left.get())) {
        Json last = source->getSceneData();
        if (!last.is_object()) last = Json::object();
        // `force` lets the caller name another origin for the last scene data: {force: "A", view:
        // "b"} gives last.from = "A" and last.view = "b". The new scene's own data still carries
        // the real scene in `from`.
        if (sceneData.contains("force") && !sceneData["force"].is_null()) {
            last["from"] = sceneData["force"];
            for (const char* key : {"folder", "header", "view"})
                if (sceneData.contains(key)) last[key] = sceneData[key];
        } else {
            last["from"] = _from ? Json(*_from) : Json();
        }
        last["to"] = name;
        _lastSceneData = std::make_unique<Json>(std::move(last));
    }

    // Stopped before the maker runs, so that music the new scene starts while being made is not
    // cut off.
    platform::AudioEngine::current().stopBackgroundMusic(true);
    auto scene = maker(sceneData);
    if (!scene) {
        platform::Log::warning("scenes: the scene {} could not be made", name);
        return false;
    }
    if (name == LOGIN_SCENE && g_http) g_http->leaveToLogin();
    // The chat too: the next role to enter sees nothing of this one's messages.
    if (name == LOGIN_SCENE && g_chatManager) g_chatManager->leaveToLogin();
    // The layers must be in place before the replacement, so that a tip or popup raised as the
    // scene enters lands in the new scene and not in the one being left.
    addTopLayers(*scene);
    platform::Director::getInstance().replaceScene(scene);
    addSideLine(*scene);

    if (leftName == BATTLE_SCENE) {
        collect();
        // The time scale belongs to the director, not to the scene, so a battle's speed would
        // otherwise carry over into the next scene.
        platform::Director::getInstance().setTimeScale(1.f);
    }
    if (_from) platform::Log::debug("scenes: page end {}", *_from);
    trackNewView(name);
    return true;
}

void SceneManager::addSideLine(platform::Scene& scene) {
    const double offsetX = g_launcherConfig.ADPAT_OFFSET_X;
    if (offsetX > 0) {
        const float width = platform::Director::getInstance().getVisibleSize().width;
        const float middle = platform::Director::getInstance().getVisibleSize().height / 2;
        struct Line {
            const char* file;
            float globalZ;
        };
        // Both pictures are drawn at the same place on each side, and the global orders 2000000
        // and 2000001 keep them apart. A float holds whole numbers exactly up to 16777216, so the
        // step of one is not lost.
        for (const Line& line : {Line{"pic/line2.png", kSideLineGlobalZ}, Line{"pic/line.png", kSideLineInnerGlobalZ}}) {
            auto left = platform::Sprite::create(line.file);
            // Anchor x 1 puts the sprite's right edge on the offset, and anchor x 0 on the other
            // side puts the left edge there. With a width of 720 and an offset of 40 the edges
            // stand at 40 and 680, leaving 640 between them.
            left->setAnchorPoint(platform::Vec2(1, 0.5f));
            left->setPosition(platform::Vec2(static_cast<float>(offsetX), middle));
            left->setGlobalZOrder(line.globalZ);
            left->setName("sideLine");
            scene.addChild(left);
            auto right = platform::Sprite::create(line.file);
            right->setAnchorPoint(platform::Vec2(0, 0.5f));
            right->setPosition(platform::Vec2(width - static_cast<float>(offsetX), middle));
            right->setGlobalZOrder(line.globalZ);
            right->setName("sideLine");
            scene.addChild(right);
        }
    }
    // The key layer lives and dies with the scene; its listener goes with it.
    auto keyLayer = platform::Layer::create();
    keyLayer->setName("keyLayer");
    scene.addChild(keyLayer, kKeyLayerZ);
    auto listener = platform::EventListenerKeyboard::create();
    listener->onKeyReleased = [](platform::KeyCode code, platform::Event&) {
        // Goes through the global instead of capturing `this`, so the listener holds no pointer to
        // a manager that may be gone.
        if (code == platform::KeyCode::KEY_BACK && g_sceneManager) g_sceneManager->showExit();
    };
    platform::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener,
                                                                                                  keyLayer.get());
}

void SceneManager::showExit() {
    if (g_sdkManager) g_sdkManager->exit();
}

void SceneManager::collect() {
    if (_leaveBattleHook) {
        // Assigning the member from inside its own call would destroy the function object while it
        // is running; the copy keeps the running one alive.
        auto hook = _leaveBattleHook;  // the hook may replace itself
        hook();
        return;
    }
    if (g_memoryCollector) g_memoryCollector->collect();
}

void SceneManager::trackNewView(const std::string& name) {
    // The channel's page tracking records nothing on these builds; the name is kept so
    // the next page ends this one.
    _oldName = name;
}

// ---- city views ----

void SceneManager::NewChangeView(const Json& viewRef) { NewChangeView(viewRef, Json()); }

// The order carries the behaviour: a refused view leaves before anything is touched, the tips are
// cleared before the handler, and what the sounds need is read before the handler can change the
// current view.
void SceneManager::NewChangeView(const Json& viewRef, const Json& data) {
    const Json ref = viewRef.is_object() ? viewRef : Json::object();
    Json event = {{"name", CITY_MSG::NEW_CHANGE_VIEW}, {"data", data}};
    // Keys that viewRef lacks are sent as null, so the handler finds all five in each event.
    for (const char* key : {"folder", "view", "header", "headerStyle", "footerStyle"})
        event[key] = ref.value(key, Json());

    const std::string folder = ref.value("folder", std::string());
    const std::string view = ref.value("view", std::string());
    auto* director = platform::Director::current();
    auto scene = director ? director->getRunningScene() : nullptr;
    // The handler alone does not prove that the city is on screen, as it may still be installed
    // while another scene runs; hence the check of the running scene's name.
    const bool city = scene && scene->getName() == CITY_SCENE && _changeViewHandler;
    if (city && _viewCheck && !_viewCheck(folder, view)) {
        // The city answers and keeps what it shows, the tips over it included.
        ChangeViewHandler handler = _changeViewHandler;
        handler(event);
        return;
    }

    // Emptied before the handler runs, so that tips the new view puts up while opening survive.
    if (auto tips = getTipsLayer()) TipManager::clearLayer(*tips);

    // A view without a row counts as id 0.
    int rowId = 0;
    if (g_viewInfo)
        if (auto row = g_viewInfo->getViewInfo(folder, view)) rowId = row->value("id", 0);
    // Compared before the handler runs, since the handler may call setCurrentViewID. With no
    // current id the switch always counts as a change, even to a view whose id is 0; with a
    // current id of 0, another view without a row counts as the same and plays no sounds.
    const bool sameView = _currentViewID && *_currentViewID == rowId;
    std::optional<std::string> currentName;
    if (g_viewInfo && _currentViewID)
        if (auto current = g_viewInfo->getViewInfoByID(*_currentViewID)) currentName = current->view;

    if (city) {
        ChangeViewHandler handler = _changeViewHandler;  // the scene may replace it while it runs
        handler(event);
    }

    if (!sameView && g_audioManager) {
        if (currentName) g_audioManager->playViewCloseEffect(*currentName);
        g_audioManager->preloadViewEffect(view);
        g_audioManager->playViewOpenEffect(view);
    }
    trackNewView(view);
}

void SceneManager::changeViewBySysID(int64_t sysID) { changeViewBySysID(sysID, Json()); }

void SceneManager::changeViewBySysID(int64_t sysID, const Json& data) {
    // Only a definite no blocks the view: an empty optional is not equal to one holding false, so
    // a system with no known state goes on to open.
    if (g_systemModelManager && g_systemModelManager->isSystemOpen(sysID) == std::optional<bool>(false)) {
        Json record = g_systemModelManager->getSystemByID(sysID).value_or(Json::object());
        const int64_t teamLv = platform::JsonField::wholeOr(record, "teamLv", 0);
        std::string text;
        if (g_clientDB) {
            const std::string name = record.contains("sys") ? record.value("sys", std::string())
                                                            : record.value("name", std::string());
            // A required level such as 30 picks text 200173, filled with the level and the name;
            // the fallback 0 picks 200174, which takes neither.
            text = teamLv != 0 ? g_clientDB->getTextByID(200173, teamLv, name) : g_clientDB->getTextByID(200174);
        }
        if (g_tipManager) g_tipManager->flyMsg(text);
        return;
    }
    std::optional<ViewInfo::ViewByID> target;
    if (g_viewInfo) target = g_viewInfo->getViewInfoByID(static_cast<int>(sysID));
    Json viewData;
    // Tab 0 adds nothing, so the view data stays null unless the caller gives some. Tab 2 gives
    // {selViewIndex: 2}, plus the system record's params if it has them.
    if (target && target->tab != 0) {
        viewData = {{"selViewIndex", target->tab}};
        if (g_systemModelManager)
            if (auto record = g_systemModelManager->getSystemByID(sysID); record && record->contains("params"))
                viewData["params"] = (*record)["params"];
    }
    if (data.is_object()) {
        if (!viewData.is_object()) viewData = Json::object();
        // Copied last so that the caller wins: selViewIndex 3 in `data` replaces the 2 that came
        // from the tab.
        for (auto& [key, value] : data.items()) viewData[key] = value;
    }
    // An id without a view row still goes on with an empty reference, and the city then gets null
    // for folder and view.
    Json viewRef = target ? Json{{"folder", target->folder}, {"view", target->view}} : Json::object();
    NewChangeView(viewRef, viewData);
}

void SceneManager::recordLastLayerInfo(const Json& info) {
    // A view leaving because its scene goes (the city replaced by a battle) is no place to
    // come back to: the next scene's way back opens it again, and its record would send
    // the first tap on its return button to itself. The record before the change stands.
    if (auto* director = platform::Director::current(); director && director->isRunningSceneLeaving()) return;
    if (!info.is_object()) {
        _lastLayer = std::make_unique<Json>(Json::object());
        return;
    }
    // Loose keys are laid over those in `data`: {folder, view, data: {x: 1}, x: 2, y: 3} is kept
    // with data {x: 2, y: 3}.
    Json record = {{"folder", info.value("folder", Json())}, {"view", info.value("view", Json())}};
    Json viewData = info.contains("data") && info["data"].is_object() ? info["data"] : Json::object();
    for (auto& [key, value] : info.items())
        if (key != "folder" && key != "view" && key != "data") viewData[key] = value;
    record["data"] = std::move(viewData);
    _lastLayer = std::make_unique<Json>(std::move(record));
}

Json SceneManager::getLastLayerInfo(bool take) {
    if (!_lastLayer) return nullptr;
    Json record = *_lastLayer;
    // Emptied to an object and not reset to null, because null is the answer for "nothing recorded
    // yet".
    if (take) *_lastLayer = Json::object();
    return record;
}

void SceneManager::returnToView(const Json& fallback) {
    // Taken before the switch, because the view that closes during NewChangeView may record itself
    // through the way-back keeper, and that new record must not be the one used or emptied here.
    Json record = getLastLayerInfo(true);
    Json target = fallback;
    Json viewData;
    if (fallback.is_object()) {
        for (auto& [key, value] : fallback.items())
            if (key != "folder" && key != "view" && key != "data") {
                if (viewData.is_null()) viewData = Json::object();
                viewData[key] = value;
            }
    }
    // A null or emptied record has no `view` string and leaves the fallback standing. A usable
    // record replaces both target and data; the fallback's keys are not merged in.
    if (record.is_object() && record.contains("view") && record["view"].is_string()) {
        target = {{"folder", record.value("folder", Json())}, {"view", record["view"]}};
        viewData = record.value("data", Json());
    }
    NewChangeView(target, viewData);
}

bool SceneManager::showTouchSwallowLayer(float seconds) {
    // The layer's own lifetime is the lock. If its scene goes early the pointer expires and a new
    // layer may go up at once; storing the new delay then drops the old one, which could otherwise
    // remove the new layer too soon.
    if (!_touchSwallowLayer.expired()) return false;
    auto* director = platform::Director::current();
    auto scene = director ? director->getRunningScene() : nullptr;
    if (!scene) return false;
    auto layer = platform::LayerColor::create(platform::Color4B(0, 0, 0, 0));
    layer->setTouchable(true);
    scene->addChild(layer, kTouchSwallowZ);
    _touchSwallowLayer = layer;
    // The layer goes from whatever scene holds it then; the manager holds the delay.
    _touchSwallowEnd = director->getScheduler().performWithDelayGlobal(
        [this] {
            if (auto standing = _touchSwallowLayer.lock()) standing->removeFromParent();
            _touchSwallowLayer.reset();
        },
        seconds);
    return true;
}
