#include "managers/SceneManager.h"

#include "app/network/Http.h"
#include "launcher/LauncherConfig.h"
#include "platform/core/Log.h"
#include "platform/scene/Director.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scheduler.h"

std::unique_ptr<SceneManager> g_sceneManager;

namespace {
SceneManager::ViewRoad& road() {
    static SceneManager::ViewRoad instance;
    return instance;
}
}  // namespace

void SceneManager::setViewRoad(ViewRoad viewRoad) { road() = std::move(viewRoad); }

SceneManager::SceneManager() = default;
SceneManager::~SceneManager() = default;

std::shared_ptr<platform::Node> SceneManager::showCCSView(const std::string& name,
                                                          const std::shared_ptr<platform::Node>& parent, bool show,
                                                          std::optional<bool> showArg, bool force) {
    if (!parent) return nullptr;
    if (_flags.count(name) && !force) {
        platform::Log::info("=== clicked too fast {}", name);
        return nullptr;
    }
    if (!road().create) {
        platform::Log::error("scene: no road to views installed, {} not opened", name);
        return nullptr;
    }
    auto view = road().create(name);
    if (!view) return nullptr;
    view->setAnchorPoint(platform::Vec2(1, 1));

    // The flag clears after the guard time whatever became of the view; the manager
    // holds the delay, so one that outlives the manager does nothing.
    _flags.erase(name);
    _flags.emplace(name, platform::Director::getInstance().getScheduler().performWithDelayGlobal(
                             [this, name] { _flags.erase(name); }, kRepeatGuardSeconds));
    parent->addChild(view);

    if (show && road().show) road().show(*view, showArg);
    const double offsetX = g_launcherConfig.ADPAT_OFFSET_X;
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

bool SceneManager::changeScene(const std::string& name) {
    auto it = _scenes.find(name);
    if (it == _scenes.end()) {
        platform::Log::warning("scenes: no scene named {}", name);
        return false;
    }
    SceneMaker maker = it->second;  // the maker may register scenes itself
    auto scene = maker();
    if (!scene) {
        platform::Log::warning("scenes: the scene {} could not be made", name);
        return false;
    }
    if (name == LOGIN_SCENE && g_http) g_http->leaveToLogin();
    addTopLayers(*scene);
    platform::Director::getInstance().replaceScene(scene);
    return true;
}

void SceneManager::trackNewView(const std::string& name) {
    // The channel's page tracking records nothing on these builds; the name is kept so
    // the next page ends this one.
    _oldName = name;
}

bool SceneManager::showTouchSwallowLayer(float seconds) {
    if (!_touchSwallowLayer.expired()) return false;
    auto scene = platform::Director::getInstance().getRunningScene();
    if (!scene) return false;
    auto layer = platform::LayerColor::create(platform::Color4B(0, 0, 0, 0));
    layer->setTouchable(true);
    scene->addChild(layer, kTouchSwallowZ);
    _touchSwallowLayer = layer;
    // The manager holds the delay, so one that outlives the manager does nothing.
    _touchSwallowEnd = platform::Director::getInstance().getScheduler().performWithDelayGlobal(
        [this] {
            if (auto standing = _touchSwallowLayer.lock()) standing->removeFromParent();
            _touchSwallowLayer.reset();
        },
        seconds);
    return true;
}
