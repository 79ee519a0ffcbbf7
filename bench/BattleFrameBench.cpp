// One frame of a battle as the player sees it: 40 soldiers drawn as battle cards with their
// HP strips, 30 hit numbers and two missiles over the field, drawn by the desktop backend
// in software on SDL's offscreen driver, against the headless frame step of the same field. The
// "per_headless_frame" counter of the drawn frame is the ratio. Hit numbers that end their
// motion are replaced between frames (outside the timing), so every frame holds 30.
// Beside them, an empty drawn frame (the canvas cleared and presented, nothing on it):
// the drawn battle frame's "per_empty_frame" counter is its ratio to that, and
// "of_16.7ms_budget" its share of a 60 Hz frame.
#include <benchmark/benchmark.h>
#include "EmptyDrawnFrame.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "app/battle/BattleContext.h"
#include "app/battle/BattleField.h"
#include "app/battle/FightVo.h"
#include "app/battle/Soldier.h"
#include "app/battlelook/SoldierCardLook.h"
#include "app/common/c_Base.h"
#include "app/utility/ArmatureHelpers.h"
#include "config/ClientDB.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/anim/Armature.h"
#include "platform/fs/FileUtils.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/SdlBackend.h"

namespace {

namespace fs = std::filesystem;
using platform::Json;

constexpr int kCards = 40;
constexpr int kNumbers = 30;

fs::path sourceRoot() { return fs::path(PETCLIENT_BENCH_SOURCE_DIR); }

class BenchFlow : public BattleContext {
public:
    int getBattleType() const override { return 1; }
    bool isSkip() const override { return false; }
    void setCheckInfo(int, int, double) override {}
    int64_t getSelectedCamp() const override { return 1; }
    int getSoldierRound() const override { return 0; }
};

// Stands in for the battle layer with two bare nodes and a soldier list. Nothing here holds the
// field back: no standby fighters, no full-screen effect, and the fade calls do nothing.
class BenchField : public BattleField {
public:
    // Order 2000 puts the hit numbers above the soldiers, added with no order of their own, and
    // above the missiles at 200.
    BenchField() { stage->addChild(hurt, 2000); }
    std::vector<std::shared_ptr<Soldier>> fieldSoldiers() const override { return soldiers; }
    int standbyCount(int) const override { return 0; }
    bool isShowingFullScreenEft() const override { return false; }
    void setShowingFullScreenEft(bool) override {}
    void fadeScreenIn() override {}
    void fadeScreenOut() override {}
    void saySthCallback(Soldier&) override {}
    std::shared_ptr<platform::Node> getHurtEftNode() const override { return hurt; }
    platform::Random* getLookRandom() override { return &random; }

    std::shared_ptr<platform::Node> stage = platform::Node::create();
    std::shared_ptr<platform::Node> hurt = platform::Node::create();
    std::vector<std::shared_ptr<Soldier>> soldiers;
    platform::Random random;
};

// Builds the field both frame benchmarks run. The members' initialisers have made `flow` and
// `field` before the constructor body uses them.
struct Battle {
    Battle() {
        platform::Log::setMinLevel(platform::LogLevel::Error);
        auto& files = platform::FileUtils::getInstance();
        files.setResourceRoot(sourceRoot().string());
        files.setSearchPaths({(sourceRoot() / "tests/fixtures/battleloop").string() + "/",
                              (sourceRoot() / "res").string() + "/"});
        g_clientDB = std::make_unique<ClientDB>();
        for (int group = 1; group <= ClientDB::GROUP_COUNT; ++group) {
            for (const auto& table : ClientDB::group(group)) {
                // Only tables with a file in the fixture are loaded; the rest of each group is
                // passed over.
                if (!fs::exists(sourceRoot() / "tests/fixtures/battleloop/config" / table.file)) continue;
                g_clientDB->loadTable(table.field, table.file,
                                      table.key ? std::optional<std::string>(table.key) : std::nullopt);
            }
        }
        c_Base::install();
        scene = platform::Scene::create("BattleScene");
        scene->addChild(field->stage);
        for (int i = 0; i < kCards; ++i) {
            // The first 20 cards get positions 1 to 20 and the other 20 get 101 to 120. Card 25,
            // for example, stands at 106, which gives side -1 and posindex 6.
            const int pos = i < 20 ? i + 1 : 101 + (i - 20);
            // Each record is held by its own pointer, so the reference handed to Soldier::create
            // does not move when the vector grows.
            records.push_back(std::make_unique<FightVo>(Json{{"typeID", 10025 + i % 3},
                                                             {"side", pos > 100 ? -1 : 1},
                                                             {"style", 2},
                                                             {"posindex", pos % 100},
                                                             {"battlePos", pos},
                                                             {"otherAttr", {{"_hp", 1000}, {"_speed", 1000}}}}));
            auto look = std::make_unique<SoldierCardLook>();
            // The plain pointer must be taken before the move below empties `look`. This list owns
            // nothing; topUpNumbers uses it to reach the cards.
            looks.push_back(look.get());
            auto s = Soldier::create(*records.back(), flow, std::move(look));
            s->setField(field);
            field->stage->addChild(s);
            s->initSoldierState();
            s->initStatus(true);
            // The strips step down from full by 20 a card, so the last card (i = 39) shows 220 of
            // 1000.
            s->setHpBar_(1000 - 20 * i, 1000);
            field->soldiers.push_back(s);
        }
        // Two missiles in flight across the field, back and forth for as long as it runs.
        for (int k = 0; k < 2; ++k) {
            auto missile = getAnim("skill", "skill_arrow", "", true);
            // A missing animation leaves the field one missile short instead of ending the run,
            // which makes the frame cheaper.
            if (!missile) continue;
            const float y = 300.0f + 200.0f * static_cast<float>(k);
            missile->setPosition(100, y);
            // One round trip takes 0.6 s, or 36 frames, and repeats without end, so the missiles
            // are still moving however many iterations are asked for.
            missile->runAction(platform::RepeatForever::create(platform::Sequence::create(
                {platform::MoveTo::create(0.3f, {540, y}), platform::MoveTo::create(0.3f, {100, y})})));
            field->stage->addChild(missile, 200);
        }
    }
    // Soldiers and scene are let go while the tables are still loaded; the records and the field's
    // nodes follow as members.
    ~Battle() {
        field->soldiers.clear();
        scene.reset();
        g_clientDB.reset();
    }
    // Keeps 30 hit numbers over the field; one holder per number.
    void topUpNumbers() {
        // The loop counts up from the numbers still showing and does not look again, so it relies
        // on each dropBlood_ call adding one child to `hurt`.
        for (size_t i = field->hurt->getChildren().size(); i < kNumbers; ++i) {
            // A step of 7 shares no factor with the 40 cards, so the hits go to cards 0, 7, 14,
            // 21, 28, 35, 2 and so on, reaching every card before one repeats. `next` has already
            // moved on when the amount is worked out: the first hit shows 101, and amounts stay
            // within 100 to 999.
            looks[(next++ * 7) % looks.size()]->dropBlood_(static_cast<double>(100 + next % 900), 0);
        }
    }

    BenchFlow flow;
    std::shared_ptr<BenchField> field = std::make_shared<BenchField>();
    std::vector<std::unique_ptr<FightVo>> records;
    std::vector<SoldierCardLook*> looks;
    std::shared_ptr<platform::Scene> scene;
    size_t next = 0;
};

constexpr double kBudgetSeconds = 1.0 / 60;
// Means left by the two reference benchmarks for the drawn one, which is registered last for that
// reason. Zero means the reference has not run, for example because a filter left it out.
double g_headlessSeconds = 0, g_emptySeconds = 0;

// Returns the mean seconds of one frame. Whether frames are drawn depends on the caller having
// opened a backend first. The Battle is local, so it is gone before the caller closes that backend
// or resets the director.
double runFrames(benchmark::State& state) {
    Battle battle;
    auto& d = platform::Director::getInstance();
    d.runWithScene(battle.scene);
    // One frame outside the timing takes the scene's entry and first-use work, so that it does not
    // count in the mean.
    d.mainLoop(1.0f / 60);
    double total = 0;
    int64_t n = 0;
    for (auto _ : state) {
        // Must stay before t0. With manual time only the span handed to SetIterationTime counts,
        // so making new numbers costs the result nothing.
        battle.topUpNumbers();
        auto t0 = std::chrono::steady_clock::now();
        d.mainLoop(1.0f / 60);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.SetIterationTime(seconds);
        total += seconds;
        ++n;
    }
    return n ? total / static_cast<double>(n) : 0;
}

void BM_BattleHeadlessFrame(benchmark::State& state) {
    platform::Director::reset();
    g_headlessSeconds = runFrames(state);
    platform::Director::reset();
}
BENCHMARK(BM_BattleHeadlessFrame)->Unit(benchmark::kMicrosecond)->UseManualTime();

void BM_EmptyDrawnFrame(benchmark::State& state) { g_emptySeconds = emptyDrawnFrameSeconds(state, 1.0f / 60, true); }
BENCHMARK(BM_EmptyDrawnFrame)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_BattleDrawnFrame(benchmark::State& state) {
    platform::Director::reset();
    // Opened before runFrames, so the warm-up frame there is drawn as well and the timed frames
    // start with the first drawing done.
    auto backend = platform::sdl::SdlBackend::open({platform::sdl::SdlBackend::Mode::Offscreen, "bench", false});
    if (!backend) {
        state.SkipWithError("the offscreen backend did not open");
        return;
    }
    const double drawn = runFrames(state);
    // Each ratio is left out when its reference is zero, which also avoids a division by zero.
    if (g_headlessSeconds > 0) state.counters["per_headless_frame"] = drawn / g_headlessSeconds;
    if (g_emptySeconds > 0) state.counters["per_empty_frame"] = drawn / g_emptySeconds;
    // A share of the frame time, not a percentage: a mean of 5 ms gives 0.3.
    state.counters["of_16.7ms_budget"] = drawn / kBudgetSeconds;
    backend.reset();
    platform::Director::reset();
}
BENCHMARK(BM_BattleDrawnFrame)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
