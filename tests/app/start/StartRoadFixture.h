#pragma once
// The start-up road's world: the sample devserver world on loopback, the repository's
// resources, a fresh writable folder with the shipped version file pointed at the world,
// and the game wired as the program wires it. Each test loads the launcher for the
// platform it needs and pumps until the road reaches a scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/start/GameLoader.h"
#include "launcher/Launcher.h"
#include "launcher/LauncherScene.h"
#include "platform/device/NativeBridge.h"
#include "platform/fs/FileUtils.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "support/DevServerFixture.h"
#include "support/SingletonScope.h"
#include "support/SourceTree.h"
#include "support/TempDir.h"

class StartRoadFixture : public ::testing::Test {
protected:
    static devserver::DevServer::Options sampleWorld() {
        devserver::DevServer::Options options;
        options.worldDir = platform::test::sourceFolder() + "tools/devserver/world";
        return options;
    }

    StartRoadFixture() : world(sampleWorld()) {
        auto& files = platform::FileUtils::getInstance();
        files.setResourceRoot(platform::test::sourceFolder().empty() ? "." : platform::test::sourceFolder());
        files.setWritablePath(writable.path());
        // The shipped version file, as the launcher finds it through the search paths.
        std::filesystem::create_directories(shipped.path() + "res");
        world.writeVersionFile(shipped.path() + "res", "v_1_0_0");
        files.addSearchPath(shipped.path(), true);
        GameLoader::install();
    }
    ~StartRoadFixture() override {
        platform::HttpClient::getInstance().cancelAll();
        GameLoader::dropGame();
        platform::NativeBridge::setCurrent(nullptr);
    }

    std::shared_ptr<LauncherScene> start(Launcher::TargetPlatform target,
                                         std::shared_ptr<platform::NativeBridge> bridge = nullptr) {
        Launcher::Options options;
        options.target = target;
        options.bridge = std::move(bridge);
        return LauncherScene::load(options);
    }
    std::string running() const {
        auto scene = platform::Director::getInstance().getRunningScene();
        return scene ? scene->getName() : "";
    }
    bool reach(const std::string& scene, double seconds = 20) {
        return world.pumpUntil([&] { return running() == scene; }, seconds);
    }
    std::shared_ptr<LauncherScene> launcherScene() const {
        return std::dynamic_pointer_cast<LauncherScene>(platform::Director::getInstance().getRunningScene());
    }

    platform::test::SingletonScope singletons;
    platform::test::TempDir writable;
    platform::test::TempDir shipped;
    platform::test::DevServerFixture world;
};
