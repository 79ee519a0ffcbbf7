#include "app/start/GameLoader.h"

#include <string>

#include "app/battleflow/BattleManager.h"
#include "app/common/c_Base.h"
#include "app/start/MyApp.h"
#include "config/ClientDB.h"
#include "launcher/LauncherScene.h"
#include "launcher/LoadRes.h"
#include "managers/ModelBinding.h"
#include "managers/SingletonRegistry.h"

namespace {
std::shared_ptr<MyApp>& runningApp() {
    static std::shared_ptr<MyApp> app;
    return app;
}

using Stage = SingletonRegistry::Stage;

LoadRes::Game gameSteps() {
    LoadRes::Game game;
    // 1: the HTTP client, and the road from a layout name to its bound view.
    game.steps.push_back([] {
        SingletonRegistry::createStage(Stage::Modules);
        c_Base::install();
        return true;
    });
    // 2: the server link, the memory collector, the SDK bridge, the save file and the event
    // bus. The SDK bridge comes before the store, which asks it for the channel's files.
    game.steps.push_back([] {
        SingletonRegistry::createStage(Stage::Base);
        return true;
    });
    // 3: the store and its first group; from now on the store routes rewards to the model.
    game.steps.push_back([] {
        SingletonRegistry::createStage(Stage::Store);
        ModelBinding::install();
        g_clientDB->loadConfig(1);
        return true;
    });
    // 4 to 22: one configuration group per tick.
    for (int group = 2; group <= ClientDB::GROUP_COUNT; ++group) {
        game.steps.push_back([group] {
            if (!g_clientDB) return false;
            g_clientDB->loadConfig(group);
            return true;
        });
    }
    // 23: the player model and the managers, over loaded tables.
    game.steps.push_back([] {
        SingletonRegistry::createStage(Stage::Models);
        return true;
    });
    game.startApp = [] {
        runningApp().reset();
        runningApp() = std::make_shared<MyApp>();
        // The application may replace itself (a restart from the login scene); keep it
        // alive through its own start.
        auto app = runningApp();
        app->run();
    };
    return game;
}
}  // namespace

void GameLoader::install() {
    BattleManager::addToRegistry();
    LoadRes::setGame(gameSteps);
    LauncherScene::setBeforeRestart(dropGame);
}

void GameLoader::dropGame() {
    runningApp().reset();
    ModelBinding::uninstall();
    SingletonRegistry::resetGame();
}

const std::shared_ptr<MyApp>& GameLoader::app() { return runningApp(); }
