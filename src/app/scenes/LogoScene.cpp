/*
 * Registers the scene class by name while the program loads, so SceneManager can make it. On
 * entering, the scene adds an empty node and lets c_Base bind the view class to it; without that
 * class the scene stays empty and only logs a warning.
 */
#include "app/scenes/LogoScene.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "managers/SceneManager.h"
#include "platform/core/Log.h"

using platform::Json;

namespace {
const bool registered = [] {
    SceneManager::registerSceneClass(LogoScene::NAME, [](const Json& data) -> std::shared_ptr<platform::Scene> {
        return LogoScene::create(data);
    });
    return true;
}();
}  // namespace

std::shared_ptr<LogoScene> LogoScene::create(const Json& data) { return std::make_shared<LogoScene>(data); }

LogoScene::LogoScene(const Json& data) : _data(std::make_unique<Json>(data)) { setName(NAME); }

Json LogoScene::getSceneData() const { return nullptr; }

void LogoScene::onEnter() {
    Screen::onEnter();
    cmdEnter();
    auto holder = platform::Node::create();
    holder->setName(VIEW);
    addChild(holder);
    if (c_Base* view = c_Base::setBaseClass(holder, "scene", VIEW)) view->runInit();
    else platform::Log::warning("LogoScene: no view {} registered", VIEW);
    // Set even when no view was bound, so after onEnter `loginView()` gives an empty node, not
    // null.
    _loginView = holder;
}

void LogoScene::onExit() { Screen::onExit(); }

std::shared_ptr<platform::Node> LogoScene::addLayer(int z) {
    auto layer = platform::Node::create();
    addChild(layer, z);
    return layer;
}
