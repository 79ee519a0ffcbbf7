// World messages arriving at the idle battle's message panel, headless: each iteration
// stores 5,000 world messages through the chat manager (each one reaches the panel, which
// appends it and keeps the newest in view) and runs one frame. Reported: µs per message
// (the iteration time divided by 5,000 through the rate counter), and the row holders the
// chat list made (one screen's worth, whatever the count).
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "BenchWorld.h"
#include "app/components/SourceListView.h"
#include "app/scene/BattleMsgPanel.h"
#include "config/GlobalConstants.h"
#include "managers/ChatManager.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "platform/ui/LayoutReader.h"
#include "serviceModel/SelfModel.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kMessages = 5000;

void BM_WorldChatArrivals(benchmark::State& state) {
    BenchWorld world({&g_selfModel, &g_sceneManager, &g_tipManager, &g_chatManager}, BenchWorld::TopLayers::Added);
    platform::FileUtils::getInstance().addSearchPath((BenchWorld::sourceRoot() / "tests/fixtures").string() + "/");
    {
        auto& scene = world.scene;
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
            world.frame(kFrame);
        }
        state.SetItemsProcessed(state.iterations() * kMessages);
        state.counters["per_message"] = benchmark::Counter(
            static_cast<double>(state.iterations() * kMessages), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
        state.counters["holders"] = panel->chatList() ? panel->chatList()->holdersMade() : 0;
    }
}
BENCHMARK(BM_WorldChatArrivals)->Unit(benchmark::kMicrosecond);

}  // namespace
