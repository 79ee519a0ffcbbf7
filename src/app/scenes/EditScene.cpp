/*
 * Wraps the grid editor's layer in a scene and, in debug builds, registers a maker for it under
 * its name during static initialisation; the maker ignores the scene data it is handed.
 */
#include "app/scenes/EditScene.h"

#include "app/scenes/EditLayer.h"
#include "managers/SceneManager.h"

namespace {
// Only a debug build can reach the developers' scenes.
#ifndef NDEBUG
const bool registered = [] {
    SceneManager::registerSceneClass(EditScene::NAME, [](const platform::Json&) -> std::shared_ptr<platform::Scene> {
        return EditScene::create();
    });
    return true;
}();
#endif
}  // namespace

std::shared_ptr<EditScene> EditScene::create() {
    auto scene = std::make_shared<EditScene>();
    scene->_layer = platform::ui::create<EditLayer>();
    scene->addChild(scene->_layer);
    return scene;
}

EditScene::EditScene() { setName(NAME); }
