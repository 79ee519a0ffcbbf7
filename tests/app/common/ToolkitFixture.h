#pragma once
// The UI toolkit's tests: a headless director on the virtual clock running a scene with
// its tips and request-mask layers, the test fixtures folder and then the shipped res/
// on the search paths, the text table loaded, a recording sound engine behind the sound
// manager, the scene manager, the event bus, and the toolkit's view classes installed.
// Every singleton is dropped again afterwards.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/common/c_Base.h"
#include "app/utility/lazy.h"
#include "config/ClientDB.h"
#include "engine/Context.h"
#include "managers/GAudioManager.h"
#include "managers/SceneManager.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/RecordingAudioEngine.h"
#include "platform/fs/FileUtils.h"
#include "platform/scene/Scene.h"
#include "support/Harness.h"
#include "support/LayoutHelper.h"
#include "support/SingletonScope.h"
#include "support/SourceTree.h"

class ToolkitFixture : public ::testing::Test {
protected:
    void SetUp() override {
        _singletons.emplace();
        const std::string source = platform::test::sourceFolder();
        if (!source.empty()) platform::FileUtils::getInstance().setResourceRoot(source);
        _harness = std::make_unique<platform::test::Harness>();
        _layouts = std::make_unique<platform::test::LayoutHelper>(*_harness);
        _singletons->create({&g_clientDB});  // puts res/ after the fixtures
        g_clientDB->loadConfig(1);            // the text table
        _singletons->create({&g_gameContext});
        _audio = std::make_shared<platform::RecordingAudioEngine>();
        platform::AudioEngine::setCurrent(_audio);
        _singletons->create({&g_audioManager, &g_sceneManager});
        _scene = _harness->runScene();
        g_sceneManager->addTopLayers(*_scene);
        c_Base::install();
    }

    void TearDown() override {
        lazy::setNodeBinder(nullptr);
        lazy::setRichTextMaker(nullptr);
        _scene.reset();
        _layouts.reset();
        _singletons.reset();
        platform::AudioEngine::setCurrent(nullptr);
        _harness.reset();
    }

    platform::test::Harness& harness() { return *_harness; }
    platform::RecordingAudioEngine& audio() { return *_audio; }
    std::shared_ptr<platform::Node> tips() { return g_sceneManager->getTipsLayer(); }

    // How often the recorded engine was asked to play the sound of a table key.
    int timesPlayed(const std::string& key) const {
        const std::string line = "playEffect " + GAudioManager::soundPath(key) + " false";
        int n = 0;
        for (const auto& call : _audio->calls())
            if (call == line) ++n;
        return n;
    }

    std::unique_ptr<platform::test::Harness> _harness;
    std::unique_ptr<platform::test::LayoutHelper> _layouts;
    std::optional<platform::test::SingletonScope> _singletons;  // closes before the harness
    std::shared_ptr<platform::RecordingAudioEngine> _audio;
    std::shared_ptr<platform::Scene> _scene;
};
