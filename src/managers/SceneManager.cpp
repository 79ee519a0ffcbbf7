#include "managers/SceneManager.h"

#include "app/network/Http.h"
#include "platform/core/Log.h"
#include "platform/scene/Director.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

std::unique_ptr<SceneManager> g_sceneManager;

SceneManager::SceneManager() = default;
SceneManager::~SceneManager() = default;

void SceneManager::setCurrentViewID(std::optional<int> id) { _currentViewID = id; }

std::optional<int> SceneManager::getCurrentViewID() const { return _currentViewID; }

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
    auto tips = platform::Node::create();
    tips->setName("tipsLayer");
    auto mask = platform::Node::create();
    mask->setName("maskLayer");
    scene->addChild(tips, TIPS_LAYER_Z);
    scene->addChild(mask, MASK_LAYER_Z);
    _scene = scene;
    _tipsLayer = tips;
    _maskLayer = mask;
    if (g_http) g_http->setMaskLayer(mask);
    platform::Director::getInstance().replaceScene(scene);
    return true;
}

std::shared_ptr<platform::Node> SceneManager::getTipsLayer() const {
    // The director holds the scene while it runs (or waits to run, until the next
    // frame); once it has been replaced and let go, its layers are no one's.
    if (_scene.expired()) return nullptr;
    return _tipsLayer.lock();
}

std::shared_ptr<platform::Node> SceneManager::getMaskLayer() const {
    if (_scene.expired()) return nullptr;
    return _maskLayer.lock();
}
