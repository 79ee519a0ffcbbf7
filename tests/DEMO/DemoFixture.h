#pragma once
// The demo battle's tests: the toolkit's headless director on the virtual clock with every
// shipped table loaded (the demo's pet and skills, the dialogue lines, the texts), the
// player model with its demo troops, and a battle layer that stands still, on which the
// pieces are tried one at a time.
#include <memory>
#include <nlohmann/json.hpp>

#include "DEMO/DemoBattle.h"
#include "DEMO/NewSoldier.h"
#include "app/battle/BattleBaseLayer.h"
#include "app/battle/BattleHost.h"
#include "app/battle/FightVo.h"
#include "app/battle/SoldierLook.h"
#include "app/common/ToolkitFixture.h"
#include "serviceModel/SelfModel.h"

// A battle layer that lays its field and does nothing else.
class StillLayer : public BattleBaseLayer {
public:
    explicit StillLayer(BattleContext& battle) : BattleBaseLayer(battle, nullptr) {}

protected:
    void startFight(int) override {}
    void enemyEntrance() override {}
    void soldierRoundStep(bool) override {}
    bool isInitState() const override { return true; }
    void showBattlePetBuffEff(std::function<void()> done) override { done(); }
};

class DemoFixture : public ToolkitFixture {
protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        for (int group = 2; group < ClientDB::GROUP_COUNT; ++group) g_clientDB->loadConfig(group);
        _singletons->create({&g_selfModel});
        layer = std::make_shared<StillLayer>(battle);
        _scene->addChild(layer);
        harness().step();
    }
    void TearDown() override {
        layer->removeFromParent();
        layer.reset();
        ToolkitFixture::TearDown();
    }

    // A demo soldier of a pet at a place, drawn by the default look, on the layer's field.
    std::shared_ptr<demo::NewSoldier> soldier(int64_t pet, int place, int side = 1, int style = 0,
                                              double hp = 3000) {
        const platform::Json args{{"typeID", pet},     {"side", side},         {"style", style},
                                  {"posindex", place}, {"battlePos", place},   {"otherAttr", {{"_hp", hp}}}};
        FightVo record(args);
        auto s = demo::NewSoldier::create(record, battle, BattleHost().createLook(record));
        layer->getSceneNode()->addChild(s);
        s->initStatus(true);
        return s;
    }
    // Steps the clock in frames of 1/60 s until `done` holds or `limit` seconds have gone;
    // the time it took.
    template <class F>
    double until(F done, double limit) {
        double t = 0;
        while (!done() && t < limit) {
            harness().advance(1.0 / 60);
            t += 1.0 / 60;
        }
        return t;
    }

    demo::DemoBattle battle;
    std::shared_ptr<StillLayer> layer;
};
