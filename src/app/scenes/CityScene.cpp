// The city scene's place in the scene table. The city itself (its views, its tutorial
// start, its tips) comes with the city; until then the road from the login ends at a
// plain scene of that name, which keeps the scene data it was entered with readable
// through the scene manager.
#include <memory>

#include "managers/SceneManager.h"
#include "platform/scene/Scene.h"

namespace {
const bool registered = [] {
    // A later maker of the city replaces this one by name.
    if (!SceneManager::hasSceneClass(SceneManager::CITY_SCENE))
        SceneManager::registerSceneClass(SceneManager::CITY_SCENE, [](const platform::Json&) {
            return platform::Scene::create(SceneManager::CITY_SCENE);
        });
    return true;
}();
}  // namespace
