// A whole skipped battle: three waves of five enemies against a team of five, from the
// fighter lists of tests/fixtures/battleloop, over its tables. Each iteration puts a new
// battle layer on the stage, lets the entrances end (two frames) and skips from the first
// action to the end. Reported: battles per second, and one battle's time as a share of a
// 60 Hz frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/battle/BattleContext.h"
#include "app/battle/BattleNormalLayer.h"
#include "config/ClientDB.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/fs/FileUtils.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"

namespace {

namespace fs = std::filesystem;
using platform::Json;

fs::path sourceRoot() { return fs::path(PETCLIENT_BENCH_SOURCE_DIR); }

// Parsing is told not to throw, so a missing or malformed file gives a discarded value here and no
// exception.
Json fighters(const std::string& name) {
    std::ifstream in(sourceRoot() / "tests/fixtures/battleloop/fighters" / (name + ".json"));
    return Json::parse(in, nullptr, false);
}

// Feeds the battle layer its fighters and holds the skip flag: the layer can set it through
// setSkipBattle and read it back through isSkip.
class BenchFlow : public BattleContext {
public:
    int getBattleType() const override { return 1; }
    bool isSkip() const override { return skip; }
    void setCheckInfo(int, int, double) override {}
    int64_t getSelectedCamp() const override { return 1; }
    int getSoldierRound() const override { return 0; }
    Json getFightList(int side, int wave) const override {
        Json out = Json::array();
        // The own team is handed out for wave 1 only, the enemies for waves 1 to 3; any other wave
        // gets an empty array. Every side other than 1 counts as the enemy, so side -1 in wave 2
        // reads enemies[1].
        const Json* list = side == 1 ? (wave == 1 ? &own : nullptr) : (wave >= 1 && wave <= 3 ? &enemies[wave - 1] : nullptr);
        if (!list) return out;
        for (const Json& args : *list) {
            // Fighters with a standby place are left out; one without the field counts as 0 and
            // takes part.
            if (args.value("standbyPos", 0) == 0) out.push_back(args);
        }
        return out;
    }
    int totalRound() const override { return 3; }
    void setSkipBattle(bool value) override { skip = value; }

    Json own = fighters("own");
    Json enemies[3] = {fighters("enemy_wave1"), fighters("enemy_wave2"), fighters("enemy_wave3")};
    bool skip = false;
};

struct Stage {
    Stage() {
        platform::Log::setMinLevel(platform::LogLevel::Error);
        auto& files = platform::FileUtils::getInstance();
        files.setResourceRoot(sourceRoot().string());
        files.setSearchPaths({(sourceRoot() / "tests/fixtures/battleloop").string() + "/"});
        g_clientDB = std::make_unique<ClientDB>();
        for (int group = 1; group <= ClientDB::GROUP_COUNT; ++group) {
            for (const auto& table : ClientDB::group(group)) {
                if (!fs::exists(sourceRoot() / "tests/fixtures/battleloop/config" / table.file)) continue;
                g_clientDB->loadTable(table.field, table.file,
                                      table.key ? std::optional<std::string>(table.key) : std::nullopt);
            }
        }
        scene = platform::Scene::create();
        platform::Director::getInstance().runWithScene(scene);
    }
    std::shared_ptr<platform::Scene> scene;
};

void BM_SkippedThreeWaveBattle(benchmark::State& state) {
    // Static because the library may call this function several times while it settles the
    // iteration count; the tables are then loaded once.
    static Stage stage;
    BenchFlow flow;
    uint64_t seed = 1;
    int64_t ended = 0;
    for (auto _ : state) {
        // Each battle has its own seed, and every call starts again from 1, so equal iteration
        // counts play the same row of battles.
        platform::Random::current().seed(seed++);
        // Cleared for every battle, since the flow is shared and the one before may have left the
        // flag set.
        flow.skip = false;
        auto layer = BattleNormalLayer::create(flow);
        stage.scene->addChild(layer);
        // Runs frames until the turn tick starts, and gives up after 10 so a layer that does not
        // start cannot hang the run. These frames are part of the measured time.
        for (int i = 0; i < 10 && !layer->isTurnTickRunning(); ++i) {
            platform::Director::getInstance().mainLoop(1.0f / 60.0f);
        }
        layer->skipFromStart();
        if (layer->isBattleEnded()) ++ended;
        layer->removeFromParent();
    }
    state.counters["battles/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // The rate divides iterations / 60 by the measured time, and the inversion turns that into 60
    // times the seconds per battle: a 5 ms battle gives 0.3.
    state.counters["frame_share@60Hz"] = benchmark::Counter(static_cast<double>(state.iterations()) / 60.0,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // Reads 1 when every battle reached its end; a lower value means that some of the times belong
    // to unfinished battles.
    state.counters["ended"] = static_cast<double>(ended) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SkippedThreeWaveBattle)->Unit(benchmark::kMillisecond);

}  // namespace
