#include "app/scenes/UnitScene.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "managers/SceneManager.h"
#include "platform/core/Log.h"
#include "platform/scene/Layer.h"

namespace {
// Only a debug build can reach the developers' scenes.
#ifndef NDEBUG
const bool registered = [] {
    SceneManager::registerSceneClass(UnitScene::NAME, [](const platform::Json& data) -> std::shared_ptr<platform::Scene> {
        return UnitScene::create(data);
    });
    return true;
}();
#endif
}  // namespace

// The scene data is not kept: the panel is always made without data.
std::shared_ptr<UnitScene> UnitScene::create(const platform::Json&) {
    auto scene = std::make_shared<UnitScene>();
    scene->build();
    return scene;
}

UnitScene::UnitScene() { setName(NAME); }

platform::Json UnitScene::getSceneData() const { return nullptr; }

void UnitScene::build() {
    const std::string folder = c_Base::getFolder(PANEL);
    if (!c_Base::hasClass(folder, PANEL)) {
        platform::Log::warning("UnitScene: no view class {} registered, nothing to show", PANEL);
        return;
    }
    // The panel is a plain layer of its own; its class sets it up in init.
    auto holder = platform::Layer::create();
    c_Base* view = c_Base::setBaseClass(holder, folder, PANEL);
    if (!view) return;
    view->runInit();
    _panel = holder;
    addChild(holder);
}
