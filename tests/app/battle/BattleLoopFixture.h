#pragma once
// Whole battles on the virtual clock: the tables of tests/fixtures/battleloop/config, a battle
// flow faked from the fighter lists of tests/fixtures/battleloop/fighters, a host that
// records what the layer shows, and the battle layer on a running scene.
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/battle/BattleContext.h"
#include "app/battle/BattleHost.h"
#include "app/battle/BattleNormalLayer.h"
#include "app/battle/FightVo.h"
#include "app/battle/HeadlessCardLook.h"
#include "app/battle/Soldier.h"
#include "config/ConfigFixture.h"
#include "managers/EliteManager.h"
#include "platform/core/Random.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"

// The battle flow as the tests set it: fighter lists per side and wave, what it is told.
class TestFlow : public BattleContext {
public:
    int getBattleType() const override { return battleType; }
    bool isSkip() const override { return skip; }
    void setCheckInfo(int battlePos, int field, double value) override {
        if (field == 1 || field == 2) actions.push_back({battlePos, field});
        auto& total = checkList[{battlePos, field}];
        total = field == 7 ? value : total + value;
    }
    int64_t getSelectedCamp() const override { return 1; }
    int getSoldierRound() const override { return layer ? layer->getSoldierRound() : 0; }
    platform::Json getFightList(int side, int wave) const override {
        platform::Json out = platform::Json::array();
        const auto& lists = side == 1 ? own : enemies;
        if (wave < 1 || static_cast<size_t>(wave) > lists.size()) return out;
        for (const auto& args : lists[wave - 1]) {
            if (args.value("standbyPos", 0) == 0) out.push_back(args);
        }
        return out;
    }
    platform::Json getStandbyList(int side) const override {
        platform::Json out = platform::Json::array();
        const auto& lists = side == 1 ? own : enemies;
        if (lists.empty()) return out;
        for (const auto& args : lists[0]) {
            if (args.value("standbyPos", 0) != 0) out.push_back(args);
        }
        return out;
    }
    platform::Json getBattlePet(int side) const override { return side == 1 ? ownPet : enemyPet; }
    int totalRound() const override { return static_cast<int>(enemies.size()); }
    bool isFirstFighter() const override { return firstFighter; }
    int getIndex() const override { return index; }
    void addAtkCount() override { ++atkCount; }
    int getAtkCount() const override { return atkCount; }
    void setSkipBattle(bool value) override { skip = value; }
    int getBoxNumForBattle() const override { return boxes; }
    void setTimeScale(double scale) override { timeScale = scale; }
    void setSoundScale(double scale) override { soundScale = scale; }
    void battleStart(int type, const platform::Json& data) override { starts.emplace_back(type, data); }
    void onWin() override {
        outcome = "win";
        outcomeFrame = platform::Director::getInstance().getTotalFrames();
    }
    void onFailed() override {
        outcome = "failed";
        outcomeFrame = platform::Director::getInstance().getTotalFrames();
    }

    platform::Json getPirateHp() const override { return pirateHp; }
    void setMonsterHurts(int battlePos, double damage) override { monsterHurts[battlePos] += damage; }
    platform::Json getSvrBossMonsterHp() const override { return bossHp; }
    std::string getPassConditionDesc() const override { return "pass"; }
    std::pair<int, double> getPassCondition() const override { return passCondition; }
    double getMonsterHpValue(int64_t typeID) const override {
        const auto it = realmMaxHp.find(typeID);
        return it == realmMaxHp.end() ? 0 : it->second;
    }

    int battleType = 1;  // a campaign battle
    platform::Json pirateHp = platform::Json::array();
    platform::Json bossHp = platform::Json::array();
    std::map<int, double> monsterHurts;
    std::pair<int, double> passCondition{0, 0};
    std::map<int64_t, double> realmMaxHp;
    bool skip = false;
    bool firstFighter = true;
    int index = 0;
    int atkCount = 0;
    int boxes = 0;
    double timeScale = 1, soundScale = 1;
    std::vector<std::pair<int, platform::Json>> starts;  // battle starts asked for: type, data
    std::vector<platform::Json> own;      // own lists by wave (the own side has wave 1 only)
    std::vector<platform::Json> enemies;  // enemy lists by wave
    platform::Json ownPet, enemyPet;
    std::map<std::pair<int, int>, double> checkList;  // (battle position, field) → total
    std::vector<std::pair<int, int>> actions;          // (battle position, 1 normal or 2 big) in order
    std::optional<std::string> outcome;
    uint64_t outcomeFrame = 0;  // frames of 1/60 s
    BattleBaseLayer* layer = nullptr;
};

// What the layer shows, as lines.
class RecordingHost : public BattleHost {
public:
    void setMinRound(int round, int) override { rounds.push_back(round); }
    void showMask() override { lines.push_back("showMask"); }
    void hideMask() override { lines.push_back("hideMask"); }
    void gameOver() override { lines.push_back("gameOver"); }
    void flyMsg(int textId) override { lines.push_back("flyMsg " + std::to_string(textId)); }
    void setHurtInfo(double value, bool) override { hurts.push_back(value); }
    void setCurCondition(const std::string&, const std::string& value) override { conditions.push_back(value); }
    // Every soldier gets a headless card; the cards are kept by the record's battle position.
    std::unique_ptr<SoldierLook> createLook(const FightVo& record) override {
        auto look = std::make_unique<HeadlessCardLook>();
        cards[record._battlePos] = look.get();
        return look;
    }
    std::vector<double> hurts;
    std::vector<std::string> conditions;
    std::map<int, HeadlessCardLook*> cards;
    std::vector<std::string> lines;
    std::vector<int> rounds;
};

class BattleLoopFixture : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        loadFixtureTables("battleloop");
        makeManagers();
        _singletons->create({&g_eliteManager});
        platform::Random::current().setSource({});
        platform::Random::current().seed(7);
        harness().runScene();
    }
    void TearDown() override {
        if (layer) layer->removeFromParent();
        layer.reset();
        ConfigFixture::TearDown();
    }

    platform::Json list(const std::string& name) const {
        std::ifstream in(_root / "tests/fixtures/battleloop/fighters" / (name + ".json"));
        return platform::Json::parse(in, nullptr, false);
    }
    // The campaign of three waves.
    void campaign() {
        flow.own = {list("own")};
        flow.enemies = {list("enemy_wave1"), list("enemy_wave2"), list("enemy_wave3")};
    }
    // Puts the layer on the stage: wave 1 starts.
    void enter() {
        layer = BattleNormalLayer::create(flow, host);
        flow.layer = layer.get();
        harness().scene()->addChild(layer);
    }
    // The step after the entrances: the tick runs and nobody has acted yet.
    void untilTheTickRuns() {
        for (int i = 0; i < 10 && !layer->isTurnTickRunning(); ++i) harness().step();
    }
    // The whole battle from where it stands, in one call.
    void skipNow() {
        flow.atkCount = std::max(flow.atkCount, 3);
        layer->skip();
        for (int i = 0; i < 50 && !layer->isBattleEnded(); ++i) harness().advance(0.1);
    }
    std::shared_ptr<Soldier> at(int pos) const { return layer->soldierAt(pos); }
    // Runs the clock until the outcome is handed over, at most `limit` seconds.
    void playOut(double limit = 600) {
        for (double t = 0; t < limit && !flow.outcome; t += 0.5) harness().advance(0.5);
    }

    TestFlow flow;
    std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
    std::shared_ptr<BattleNormalLayer> layer;
};
