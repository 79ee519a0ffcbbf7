#pragma once
// The battle flow's tests: the tables of tests/fixtures/battleflow/config, the managers the
// battle manager reads, a battle manager of its own, and bare scenes under the names the
// flow changes to, each recording the data it was entered with.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/battleflow/BattleManager.h"
#include "app/utility/Clock.h"
#include "app/utility/Local.h"
#include "config/ConfigFixture.h"
#include "engine/Context.h"
#include "managers/ArenaManager.h"
#include "managers/BattlePetManager.h"
#include "managers/BattleReportManager.h"
#include "managers/DungeonManager.h"
#include "managers/EliteManager.h"
#include "managers/EnergyManager.h"
#include "managers/ExpeditionManager.h"
#include "managers/GuideManager.h"
#include "managers/GuildManager.h"
#include "managers/LeagueManager.h"
#include "managers/HandUpManager.h"
#include "managers/HolyManager.h"
#include "managers/LevelManager.h"
#include "managers/MiJingManager.h"
#include "managers/PirateBossManager.h"
#include "managers/SdkManager.h"
#include "managers/PirateManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "app/network/Http.h"
#include "platform/scene/Scene.h"
#include "support/TempDir.h"

class BattleFlowFixture : public ConfigFixture {
protected:
    struct Entered {
        std::string scene;
        Json data;
    };

    void SetUp() override {
        ConfigFixture::SetUp();
        platform::FileUtils::getInstance().setWritablePath(writable.path());
        loadFixtureTables("battleflow");
        // The request table and the layouts stay where the client ships them.
        searchPaths({(_root / "tests/fixtures/battleflow").string() + "/", (_root / "res").string() + "/"});
        _singletons->create({&g_http, &g_svrManager, &g_gameContext, &g_localShare, &g_selfModel, &g_clock,
                             &g_sceneManager, &g_tipManager, &g_guideManager, &g_uiHelper, &g_petManager,
                             &g_levelManager, &g_guildManager, &g_battleReportManager, &g_expeditionManager,
                             &g_pirateManager, &g_eliteManager, &g_monsterManager, &g_petCalculateManager,
                             &g_battlePetManager, &g_dungeonManager, &g_leagueManager, &g_pirateBossManager,
                             &g_miJingManager, &g_handUpManager, &g_holyManager, &g_arenaManager, &g_energyManager,
                             &g_sdkManager, &g_battleManager});
        for (const char* name : {"BattleScene", "CityScene", "RoleScene"}) {
            g_sceneManager->registerScene(name, [this, name](const Json& data) {
                entered.push_back({name, data});
                return platform::Scene::create(name);
            });
        }
    }

    // Chooses a pirate for the next fight the way the fight panel does: the record stands
    // in the list under a `pID` unlike its row id.
    static void choosePirate(Json record, int fightType, const std::string& pID = "9001") {
        g_pirateManager->setData({{"pirateArr", {{pID, std::move(record)}}}});
        g_pirateManager->dealWithPirateData();
        g_pirateManager->setFightPirateID(pID);
        g_pirateManager->setFightType(fightType);
    }

    static void searchPaths(const std::vector<std::string>& paths) {
        platform::FileUtils::getInstance().setSearchPaths(paths);
    }

    // The scenes entered so far under `name`.
    int enteredCount(const std::string& name) const {
        int n = 0;
        for (const auto& e : entered) n += e.scene == name;
        return n;
    }

    platform::test::TempDir writable;
    std::vector<Entered> entered;
};
