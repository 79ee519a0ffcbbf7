#pragma once
// The battle flow against the local world: a logged-in player in the city, the parameters
// the world received for an act, and a battle layer that plays nothing but fields the
// soldiers a test gives it.
#include <optional>

#include "app/battle/BattleBaseLayer.h"
#include "app/battle/BattleHost.h"
#include "app/battle/FightVo.h"
#include "app/battle/Soldier.h"
#include "app/battle/SoldierLook.h"
#include "app/battleflow/BattleFlowFixture.h"
#include "devserver/BattleResults.h"
#include "platform/core/JsonField.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/Director.h"
#include "support/DevServerFixture.h"
#include "support/SourceTree.h"

class BattleWorldFixture : public BattleFlowFixture {
protected:
    void SetUp() override {
        BattleFlowFixture::SetUp();
        _harness.reset();  // the world's own harness drives the frames
        devserver::DevServer::Options options;
        options.worldDir = platform::test::sourceFolder() + "tools/devserver/world";
        world.emplace(options);
        g_sceneManager->changeScene("CityScene");
        entered.clear();
        const std::string uuid = world->server().logIn("ann");
        g_svrManager->setToken(world->server().sessionToken(uuid));
        g_selfModel->setLoginData({{"code", "success"}, {"data", {{"accountDB", {{"aUUID", uuid}}}}}});
        g_http->setGameSvr(world->server().gameServerUrl());
    }
    void TearDown() override {
        platform::HttpClient::getInstance().cancelAll();
        world.reset();
        BattleFlowFixture::TearDown();
    }

    // The parameters the world received for `act`, without the routing fields.
    Json sent(const std::string& act) {
        auto request = world->server().lastRequest(act);
        if (!request) return nullptr;
        Json params = Json::parse(request->paramsText);
        params.erase("mod");
        params.erase("act");
        return params;
    }
    bool waitForView() {
        return world->pumpUntil([] { return !g_battleManager->getResultViewName().empty(); }, 10);
    }

    std::optional<platform::test::DevServerFixture> world;
};


// A battle layer that plays nothing: it ends when the test says and reports like the
// engine's layers do; `field` puts a soldier made of a fighter's arguments on it.
class FakeBattleLayer : public BattleBaseLayer {
public:
    explicit FakeBattleLayer(std::shared_ptr<BattleHost> host = std::make_shared<BattleHost>())
        : BattleBaseLayer(*g_battleManager, std::move(host)) {}
    void startFight(int) override {}
    void enemyEntrance() override {}
    void soldierRoundStep(bool) override {}
    bool isInitState() const override { return false; }
    void showBattlePetBuffEff(std::function<void()> done) override { done(); }

    // A fighting soldier (standby when the arguments carry a standby place) with the
    // life given, in the order of the calls.
    std::shared_ptr<Soldier> field(const platform::Json& args, double curHp) {
        _records.push_back(std::make_unique<FightVo>(args));
        auto soldier = Soldier::create(*_records.back(), *g_battleManager, nullptr);
        soldier->getPetData().setCurHp(curHp);
        allSoldiers.push_back(soldier);
        if (platform::JsonField::wholeOr(args, "standbyPos", 0) > 0)
            allStandbySoldier.push_back(soldier);
        else
            allBattleSolders[soldier->getBattlePos()] = soldier;
        return soldier;
    }

private:
    std::vector<std::unique_ptr<FightVo>> _records;
};
