#pragma once
// The headless world a view benchmark stands in: the sample's files and tables, the model
// bound to them, a virtual clock, the singletons the view needs and a running scene,
// all undone when it goes.
#include <filesystem>
#include <initializer_list>
#include <memory>

#include "app/common/c_Base.h"
#include "config/ClientDB.h"
#include "engine/Context.h"
#include "managers/ModelBinding.h"
#include "managers/SceneManager.h"
#include "managers/SingletonRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/fs/FileUtils.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"

class BenchWorld {
public:
    enum class TopLayers { None, Added };

    // `singletons` come after the context and the tables (the sample's, loaded); with
    // TopLayers::Added the scene carries the scene manager's top layers (it must be
    // among them).
    explicit BenchWorld(std::initializer_list<const void*> singletons, TopLayers top = TopLayers::None) {
        platform::Log::setMinLevel(platform::LogLevel::Error);
        platform::FileUtils::destroyInstance();
        platform::FileUtils::getInstance().setResourceRoot(sourceRoot().string());
        platform::SystemClock::setCurrent(clock);
        platform::Director::reset();
        SingletonRegistry::create({&g_gameContext, &g_clientDB});
        g_clientDB->loadAll();
        ModelBinding::install();
        SingletonRegistry::create(singletons);
        c_Base::install();
        scene = platform::Scene::create();
        platform::Director::getInstance().runWithScene(scene);
        if (top == TopLayers::Added) g_sceneManager->addTopLayers(*scene);
    }
    ~BenchWorld() {
        scene.reset();
        platform::Director::reset();
        ModelBinding::uninstall();
        SingletonRegistry::resetAll();
        platform::FileUtils::destroyInstance();
    }
    BenchWorld(const BenchWorld&) = delete;
    BenchWorld& operator=(const BenchWorld&) = delete;

    static std::filesystem::path sourceRoot() {
        return std::filesystem::path(PETCLIENT_BENCH_SOURCE_DIR);
    }

    // One frame of the main loop on the virtual clock.
    void frame(float seconds = 1.0f / 60) {
        clock->advance(seconds);
        platform::Director::getInstance().mainLoop(seconds);
    }

    std::shared_ptr<platform::VirtualClock> clock = std::make_shared<platform::VirtualClock>();
    std::shared_ptr<platform::Scene> scene;
};
