#pragma once
// The culture and potential tabs against the strict sample world, logged in as its sample
// account: team pets 101 (10001 at level 5), 102 and 103; 6 culture herbs (40531), 200
// diamonds, role level 5. A tab is made as the development frame makes it and stands on the
// running scene; dialogs the tabs open through the tip manager are real ones on the tips
// layer, except the confirmation, which is kept here so a test can answer it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/battleflow/BattleManager.h"
#include "app/common/c_Base.h"
#include "app/layer/l_ObtainWay.h"
#include "app/network/ServerLinkFixture.h"
#include "data/Item.h"
#include "data/Pet.h"
#include "managers/AwakeItemManager.h"
#include "managers/BattlePetManager.h"
#include "managers/BattleReportManager.h"
#include "managers/DungeonManager.h"
#include "managers/EliteManager.h"
#include "managers/EquipManager.h"
#include "managers/GAudioManager.h"
#include "managers/GuideManager.h"
#include "managers/GuildManager.h"
#include "managers/HolyManager.h"
#include "managers/ItemManager.h"
#include "managers/LevelManager.h"
#include "managers/MechaManager.h"
#include "managers/MiJingManager.h"
#include "managers/ModelBinding.h"
#include "managers/ObtainManager.h"
#include "managers/PetCalculateManager.h"
#include "managers/PetManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TitleManager.h"
#include "managers/UIHelper.h"
#include "managers/ViewInfo.h"
#include "platform/scene/Director.h"

class TrainWorldFixture : public ServerLinkFixture {
protected:
    TrainWorldFixture() {
        g_clientDB->loadAll();
        ModelBinding::install();
        singletons.create({&g_viewInfo, &g_uiHelper, &g_itemManager, &g_petManager, &g_equipManager, &g_holyManager,
                           &g_battlePetManager, &g_systemModelManager, &g_petCalculateManager, &g_guideManager,
                           &g_battleManager, &g_levelManager, &g_dungeonManager, &g_guildManager, &g_eliteManager,
                           &g_miJingManager, &g_audioManager, &g_awakeItemManager, &g_mechaManager,
                           &g_battleReportManager, &g_titleManager, &g_obtainManager});
        c_Base::install();
        TipManager::setOpener("TipConfirm", [this](const TipManager::TipArgs& args) {
            confirms.push_back(args);
            return platform::Node::create();
        });
        Heard login;
        send("RoleInfo", login, {{"device_id", "d"}});
        EXPECT_TRUE(world.pumpUntil([&] { return login.replies == 1; }));
    }
    ~TrainWorldFixture() override {
        for (auto& node : _placed) node->removeFromParent();
        TipManager::setOpener("TipConfirm", nullptr);
        ModelBinding::uninstall();
    }
    platform::test::Harness& harness() { return world.harness(); }
    bool until(const std::function<bool()>& done, double seconds = 30) { return world.pumpUntil(done, seconds); }

    // Puts a tab (or anything) on the running scene; it leaves with the test.
    template <class T>
    std::shared_ptr<T> place(std::shared_ptr<T> node) {
        platform::Director::getInstance().getRunningScene()->addChild(node);
        _placed.push_back(node);
        return node;
    }
    std::shared_ptr<Pet> pet(int64_t id) const { return g_petManager->getPetByID(Json(id)); }
    static int64_t count(int64_t typeID) {
        auto item = g_itemManager->getMyItemByTypeID(typeID);
        return item ? item->getCount() : 0;
    }
    // Sets the player's count of an item.
    static void setCount(int64_t typeID, int64_t n) { g_itemManager->addItemByID(typeID, n - count(typeID)); }

    static bool obtainWayShown() {
        for (const auto& tip : g_tipManager->getTipsLayer()->getChildren())
            if (c_Base::viewOf<l_ObtainWay>(tip.get())) return true;
        return false;
    }
    static void clearTips() { TipManager::clearLayer(*g_tipManager->getTipsLayer()); }

    // A pet record of pet 101 as the world would send it, with the culture given.
    static Json petData(const Json& culture, const Json& potential = Json()) {
        Json data = {{"id", 10001}, {"level", 5}, {"exp", 30}, {"grade", 0}, {"formation", 1}, {"formation_p", 3},
                     {"culture", culture}};
        data["potential"] = potential.is_null() ? Json{{"level", 1}, {"exp", 0}, {"time", 0}} : potential;
        return data;
    }
    static Json candidate(int hp, int atk, int def, int spe) {
        return {{"hp", {0, hp}}, {"atk", {0, atk}}, {"def", {0, def}}, {"spe", {0, spe}}};
    }

    std::vector<TipManager::TipArgs> confirms;
    std::vector<std::shared_ptr<platform::Node>> _placed;
};
