/*
 * Registers a factory under the scene's name during static initialization, so the scene manager
 * can build the scene from its data; create() then makes the tutorial layer and attaches it,
 * leaving both the scene graph and _curLayer holding it.
 */
#include "app/scenes/BattleGuideScene.h"

#include <nlohmann/json.hpp>

#include "app/scene/BattleGuideLayer.h"
#include "managers/SceneManager.h"

namespace {
const bool registered = [] {
    SceneManager::registerSceneClass(BattleGuideScene::NAME,
                                     [](const platform::Json& data) -> std::shared_ptr<platform::Scene> {
                                         return BattleGuideScene::create(data);
                                     });
    return true;
}();
}  // namespace

std::shared_ptr<BattleGuideScene> BattleGuideScene::create(const platform::Json& data) {
    auto scene = std::make_shared<BattleGuideScene>(data);
    scene->_curLayer = BattleGuideLayer::create();
    scene->addChild(scene->_curLayer);
    return scene;
}

BattleGuideScene::BattleGuideScene(const platform::Json& data) : SceneWithData(NAME, data) {}

BattleGuideScene::~BattleGuideScene() = default;
