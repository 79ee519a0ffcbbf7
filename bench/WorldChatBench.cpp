// World messages arriving at the idle battle's message panel, headless: each iteration
// stores 5,000 world messages through the chat manager (each one reaches the panel, which
// appends it and keeps the newest in view) and runs one frame. Reported: µs per message
// (the iteration time divided by 5,000 through the rate counter), and the row holders the
// chat list made (one screen's worth, whatever the count).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/components/SourceListView.h"
#include "app/scene/BattleMsgPanel.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "engine/Context.h"
#include "managers/ChatManager.h"
#include "managers/ModelBinding.h"
#include "managers/SceneManager.h"
#include "managers/SingletonRegistry.h"
#include "managers/TipManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/fs/FileUtils.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/ui/LayoutReader.h"
#include "serviceModel/SelfModel.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kMessages = 5000;

std::filesystem::path sourceRoot() { return std::filesystem::path(__FILE__).parent_path().parent_path(); }

void BM_WorldChatArrivals(benchmark::State& state) {
    platform::Log::setMinLevel(platform::LogLevel::Error);
    platform::FileUtils::destroyInstance();
    platform::FileUtils::getInstance().setResourceRoot(sourceRoot().string());
    platform::FileUtils::getInstance().addSearchPath((sourceRoot() / "tests/fixtures").string() + "/");
    auto clock = std::make_shared<platform::VirtualClock>();
    platform::SystemClock::setCurrent(clock);
    platform::Director::reset();
    SingletonRegistry::create({&g_gameContext, &g_clientDB});
    g_clientDB->loadAll();
    ModelBinding::install();
    SingletonRegistry::create({&g_selfModel, &g_sceneManager, &g_tipManager, &g_chatManager});
    c_Base::install();
    {
        auto scene = platform::Scene::create();
        platform::Director::getInstance().runWithScene(scene);
        g_sceneManager->addTopLayers(*scene);
        // The interface's layout as the tests hold it: the panel's widgets only.
        auto root = platform::ui::LayoutReader::load("ccs/battle/msgPanel.json");
        scene->addChild(root);
        auto panel = BattleMsgPanel::create(root, G_BATTLE_TYPE_TAB::BattleAuto);
        panel->setSelReoprt(false);
        int64_t n = 0;
        for (auto _ : state) {
            for (int i = 0; i < kMessages; ++i, ++n)
                g_chatManager->storeMsg({{"msgType", ChatManager::kChatMsgTypeWorld},
                                         {"time", n},
                                         {"senderID", 7},
                                         {"senderNick", "Kit"},
                                         {"senderLevel", 12},
                                         {"message", "anyone for the guild copy?"}});
            clock->advance(kFrame);
            platform::Director::getInstance().mainLoop(kFrame);
        }
        state.SetItemsProcessed(state.iterations() * kMessages);
        state.counters["per_message"] = benchmark::Counter(
            static_cast<double>(state.iterations() * kMessages), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
        state.counters["holders"] = panel->chatList() ? panel->chatList()->holdersMade() : 0;
    }
    platform::Director::reset();
    ModelBinding::uninstall();
    SingletonRegistry::resetAll();
    platform::FileUtils::destroyInstance();
}
BENCHMARK(BM_WorldChatArrivals)->Unit(benchmark::kMicrosecond);

}  // namespace
