// The members tab of the guild's members screen over 100 members, headless on the virtual
// clock: one reply's rebuild (the rows sorted and every cell made anew, as the list is not
// recycled). Reported: ms per rebuild.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "BenchWorld.h"
#include "app/views/guild/GuildInfoView.h"
#include "managers/GuideManager.h"
#include "managers/GuildManager.h"
#include "managers/ItemManager.h"
#include "managers/PetManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "serviceModel/SelfModel.h"

namespace {

constexpr int kMembers = 100;
// The instant that the rows' times count back from and that the server clock is set to, so
// heartbeat ages are the same on every run.
constexpr int64_t kNow = 1'900'000'000;

nlohmann::json members() {
    nlohmann::json rows = nlohmann::json::array();
    // As 37 and 100 share no factor, the ids cover 1000 to 1099 once each but arrive shuffled:
    // 1000, 1037, 1074, 1011. Row 40 gets rank 2, multiples of 17 get 1 and the rest 0; the int in
    // the other branch makes the comparison a number in the JSON, not a bool. Heartbeats lie 0 to
    // 29 hours back.
    for (int i = 0; i < kMembers; ++i)
        rows.push_back({{"roleID", 1000 + (i * 37) % kMembers}, {"name", "Member"}, {"rank", i == 40 ? 2 : i % 17 == 0},
                        {"face", 1 + i % 7}, {"lvl", 20 + i % 40}, {"vip", i % 3}, {"power", 10000 + 50 * i},
                        {"honor", 100 + i}, {"charge", i % 5}, {"heartbeat", kNow - 3600 * (i % 30)},
                        {"join_time", kNow - 86400}});
    return rows;
}

void BM_GuildMembersRebuild(benchmark::State& state) {
    BenchWorld world({&g_selfModel, &g_sceneManager, &g_tipManager, &g_guideManager, &g_uiHelper, &g_systemModelManager,
                      &g_itemManager, &g_petManager, &g_svrManager, &g_guildManager},
                     BenchWorld::TopLayers::Added);
    g_svrManager->setServerTime(kNow);
    g_guildManager->setBaseInfo({{"alliance_id", 7}, {"alliance_name", "Tide"}, {"level", 2}, {"member_num", kMembers}});
    g_guildManager->setSelfInfo({{"rank", 2}});
    auto view = GuildInfoView::create();
    world.scene->addChild(view);
    view->setCurrentCheckBox(2);
    // Built once ahead of the loop, so making the JSON is not timed.
    const nlohmann::json rows = members();
    // No frame runs between replies, so the time measured is that of onMembers alone.
    for (auto _ : state) view->onMembers(rows);
    state.counters["cells"] = static_cast<double>(view->memberCells().size());
    view->removeFromParent();
}
BENCHMARK(BM_GuildMembersRebuild)->Unit(benchmark::kMillisecond);

}  // namespace
