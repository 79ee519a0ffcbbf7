#pragma once
// The battle engine's tests: the tables of tests/fixtures/battle/config in a store, a
// battle context the test sets, units over real fighter records, and the generator's draws
// scripted as whole numbers in the ranges the rules draw from.
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/battle/BattleContext.h"
#include "app/battle/BattleUnit.h"
#include "app/battle/FightVo.h"
#include "config/ConfigFixture.h"
#include "platform/core/Random.h"

// The battle as a test sets it; statistics are kept as booked.
class TestBattle : public BattleContext {
public:
    int getBattleType() const override { return battleType; }
    bool isSkip() const override { return skip; }
    void setCheckInfo(int battlePos, int field, double value) override { booked.push_back({battlePos, field, value}); }
    int64_t getSelectedCamp() const override { return selectedCamp; }
    int getSoldierRound() const override { return round; }

    struct Booked {
        int battlePos, field;
        double value;
        bool operator==(const Booked&) const = default;
    };
    int battleType = 1;
    bool skip = false;
    int64_t selectedCamp = 1;
    int round = 1;
    std::vector<Booked> booked;
};

// A unit over a fighter record, with its buff state set by the test.
class TestUnit : public BattleUnit {
public:
    explicit TestUnit(const platform::Json& args) : record(std::make_unique<FightVo>(args)) {}
    const FightVo& getPetData() const override { return *record; }
    int getSide() const override { return record->_side; }
    int getBattlePos() const override { return record->_battlePos; }
    int getCurBattlePos() const override { return curPos ? curPos : record->_battlePos; }
    bool isDead() const override { return dead; }
    double getCurHp() const override { return record->getCurHp(); }
    bool isDizziness() const override { return dizzy; }
    double getBuffVal(int type) const override {
        const auto it = buffVals.find(type);
        return it == buffVals.end() ? 0 : it->second;
    }
    double getCureRate() const override { return cureRate; }

    std::unique_ptr<FightVo> record;
    bool dizzy = false;
    bool dead = false;
    int curPos = 0;  // the cell it was moved to; 0 while on its own place
    std::map<int, double> buffVals;
    double cureRate = 1;
};

// One scripted draw: the whole number wanted from the range [a, b].
struct Draw {
    int64_t value, a, b;
};
inline Draw critDraw(int64_t v) { return {v, 1, 10000}; }  // every chance test draws 1 to 10000
inline Draw chanceDraw(int64_t v) { return {v, 1, 10000}; }
inline Draw ignoreDraw(int64_t v) { return {v, 1, 100}; }
inline Draw factorDraw(int64_t v) { return {v, 95, 105}; }

class BattleFixture : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        loadFixtureTables("battle");
        makeManagers();
        // Records built in a test draw no speed spread unless the test scripts it.
        platform::Random::current().setSource([this] { return next(); });
    }
    void TearDown() override {
        platform::Random::current().setSource({});
        ConfigFixture::TearDown();
    }

    // The draws that follow; a draw beyond them fails the test.
    void script(std::vector<Draw> draws) {
        _draws.assign(draws.begin(), draws.end());
        _overdrawn = 0;
    }
    // Every scripted draw was taken and none beyond.
    void expectAllDrawn() {
        EXPECT_TRUE(_draws.empty()) << _draws.size() << " scripted draws left";
        EXPECT_EQ(_overdrawn, 0) << "draws beyond the script";
    }
    static platform::Json fighter(int64_t typeID, int side, int pos, platform::Json attr) {
        return platform::Json{{"typeID", typeID}, {"otherAttr", std::move(attr)}, {"side", side}, {"style", 2},
                              {"posindex", pos}, {"battlePos", pos}};
    }
    // A unit built without its speed spread being part of the script.
    std::unique_ptr<TestUnit> unit(int64_t typeID, int side, int pos, platform::Json attr) {
        auto saved = std::move(_draws);
        _draws = {{1, 1, 10}, {1, 0, 1}};
        auto built = std::make_unique<TestUnit>(fighter(typeID, side, pos, std::move(attr)));
        _draws = std::move(saved);
        return built;
    }

    // A fighter list of tests/fixtures/battle/fighters: one side of one wave.
    platform::Json fighterList(const std::string& name) const {
        std::ifstream in(_root / "tests/fixtures/battle/fighters" / (name + ".json"));
        return platform::Json::parse(in, nullptr, false);
    }

    TestBattle battle;

private:
    double next() {
        if (_draws.empty()) {
            ++_overdrawn;
            return 0;
        }
        const Draw d = _draws.front();
        _draws.pop_front();
        return (static_cast<double>(d.value - d.a) + 0.5) / static_cast<double>(d.b - d.a + 1);
    }
    std::deque<Draw> _draws;
    int _overdrawn = 0;
};
