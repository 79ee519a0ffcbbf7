#include "app/scenes/BattleScene.h"

#include <nlohmann/json.hpp>

#include "app/battle/BattleNormalLayer.h"
#include "app/scene/BattleUI.h"
#include "managers/GAudioManager.h"
#include "managers/SceneManager.h"

namespace {
// Registered under the scene's name; a bare scene registered earlier under it gives way.
const bool registered = [] {
    SceneManager::registerSceneClass(BattleScene::NAME, [](const platform::Json& data) -> std::shared_ptr<platform::Scene> {
        return BattleScene::create(data);
    });
    return true;
}();
}  // namespace

std::shared_ptr<BattleScene> BattleScene::create(const platform::Json& data) {
    auto scene = std::make_shared<BattleScene>(data);
    scene->addBattleLayer();
    return scene;
}

BattleScene::BattleScene(const platform::Json& data) : SceneWithData(NAME, data) {}

BattleScene::~BattleScene() = default;

void BattleScene::addBattleLayer() {
    if (_curLayer) _curLayer->removeFromParent();
    _curLayer = BattleUI::createBattleLayer();
    if (_curLayer) addChild(_curLayer);
}

void BattleScene::onExit() {
    // The battle's music does not follow the player out.
    if (g_audioManager) g_audioManager->stop();
    platform::Scene::onExit();
}
