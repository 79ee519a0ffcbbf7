// The battle rules on full grids: target selection of every order and the damage of one
// victim, each per call. Both sides hold 20 living units built from the sample pets, with
// the shipped sample configuration loaded.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "app/battle/BattleContext.h"
#include "app/battle/BattleUnit.h"
#include "app/battle/CacuDamage.h"
#include "app/battle/FightVo.h"
#include "app/battle/FindTarget.h"
#include "config/ClientDB.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/fs/FileUtils.h"

namespace {

namespace fs = std::filesystem;
using platform::Json;

fs::path sourceRoot() { return fs::path(PETCLIENT_BENCH_SOURCE_DIR); }

class BenchBattle : public BattleContext {
public:
    int getBattleType() const override { return 1; }
    bool isSkip() const override { return true; }
    void setCheckInfo(int, int, double) override {}
    int64_t getSelectedCamp() const override { return 1; }
    int getSoldierRound() const override { return 1; }
};

// A unit whose state is frozen at its record: alive, not dizzy, without buffs and on its starting
// place. Every call therefore meets the same grids, however many ran before it.
class BenchUnit : public BattleUnit {
public:
    explicit BenchUnit(const Json& args) : _record(std::make_unique<FightVo>(args)) {}
    const FightVo& getPetData() const override { return *_record; }
    int getSide() const override { return _record->_side; }
    int getBattlePos() const override { return _record->_battlePos; }
    int getCurBattlePos() const override { return _record->_battlePos; }
    bool isDead() const override { return false; }
    double getCurHp() const override { return _record->getCurHp(); }
    bool isDizziness() const override { return false; }
    double getBuffVal(int) const override { return 0; }
    double getCureRate() const override { return 1; }

private:
    std::unique_ptr<FightVo> _record;
};

// Both full grids over the sample configuration, made once.
struct Field {
    Field() {
        platform::Log::setMinLevel(platform::LogLevel::Error);
        platform::FileUtils::getInstance().setResourceRoot(sourceRoot().string());
        g_clientDB = std::make_unique<ClientDB>();
        g_clientDB->loadAll();
        // Fixes where the random sequence starts. It is seeded once for the whole program, so the
        // draws a benchmark sees depend on those that ran before it.
        platform::Random::current().seed(22);
        const int64_t pets[] = {10001, 10002, 10003, 10004, 10005, 10006, 10007, 10008};
        for (int side : {1, -1}) {
            // Both sides get the same 20 units, told apart by `side` alone, as battlePos runs from
            // 1 to 20 on each. The pet is picked by place % 8, so place 8 takes pets[0] and place
            // 20 takes pets[4].
            for (int place = 1; place <= 20; ++place) {
                const Json attr = {{"_hp", 1000 + place * 10}, {"_atk", 100 + place}, {"_def1", 50 + place % 7},
                                   {"_def2", 40 + place % 5}, {"_speed", 1000}, {"_crit", 1000}, {"_dodge", 500},
                                   {"_exact", 300}, {"_uncrit", 200}};
                units.push_back(std::make_unique<BenchUnit>(Json{{"typeID", pets[place % 8]}, {"otherAttr", attr},
                                                                 {"side", side}, {"style", 2}, {"posindex", place},
                                                                 {"battlePos", place}}));
            }
        }
        // Keeps the order of `units`: side 1 at indexes 0 to 19, side -1 at 20 to 39.
        // BM_CacuDamage relies on this split to pair attackers with victims.
        for (const auto& u : units) all.push_back(u.get());
    }
    BenchBattle battle;
    std::vector<std::unique_ptr<BenchUnit>> units;
    std::vector<const BattleUnit*> all;
};

// Built at the first call and shared by all the benchmarks here, so loading the configuration
// stays outside their timed loops.
Field& field() {
    static Field f;
    return f;
}

void BM_FindTarget(benchmark::State& state) {
    Field& f = field();
    // The target order under test, 1 to 23 from DenseRange; each value is reported as a run of its
    // own.
    const int order = static_cast<int>(state.range(0));
    size_t attacker = 0;
    for (auto _ : state) {
        const BattleUnit& a = *f.all[attacker];
        auto targets = FindTarget::find(f.battle, order, 3, a, f.all, a.getEnemySide());
        benchmark::DoNotOptimize(targets);
        // Goes round all 40 units, so both sides attack and the time is a mean over every place on
        // the grid rather than one lucky corner.
        attacker = (attacker + 1) % f.all.size();
    }
    state.SetLabel("order " + std::to_string(order));
}
BENCHMARK(BM_FindTarget)->DenseRange(1, 23)->Unit(benchmark::kNanosecond);

void BM_CacuDamage(benchmark::State& state) {
    Field& f = field();
    // Argument 0 measures the normal attack and 1 the big skill.
    const bool big = state.range(0) == 1;
    size_t attacker = 0, victim = 20;
    for (auto _ : state) {
        const BattleUnit& a = *f.all[attacker];
        const SkillVo* skill = big ? a.getPetData().getBigSkill() : a.getPetData().getNorSkill();
        auto result = CacuDamage::cacuDamage(f.battle, a, *f.all[victim], *skill, 1, 1);
        benchmark::DoNotOptimize(result);
        attacker = (attacker + 1) % 20;
        // Stays within 20 to 39: 20 gives 20 + 21 % 20 = 21, and 39 gives 20 + 40 % 20 = 20. It
        // moves in step with the attacker, so attacker k always meets victim 20 + k, the unit on
        // the same place opposite.
        victim = 20 + (victim + 1) % 20;
    }
    state.SetLabel(big ? "big skill" : "normal attack");
}
BENCHMARK(BM_CacuDamage)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

}  // namespace
