#pragma once
// The information panels' tests: the toolkit's fixture with every shipped table loaded,
// the records routed, the player's model and the managers the panels ask, and a scene
// named as the city so that view switches reach the test.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "app/common/ScreenFixture.h"
#include "app/common/ToolkitFixture.h"
#include "engine/ConfigTable.h"
#include "managers/BattlePetManager.h"
#include "managers/EliteManager.h"
#include "managers/EquipManager.h"
#include "managers/GuideManager.h"
#include "managers/GuildManager.h"
#include "managers/HolyManager.h"
#include "managers/ItemManager.h"
#include "managers/LevelManager.h"
#include "managers/MechaManager.h"
#include "managers/ModelBinding.h"
#include "managers/ObtainManager.h"
#include "managers/PetManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "managers/ViewInfo.h"
#include "platform/scene/Scene.h"
#include "serviceModel/SelfModel.h"

// Headless by default; over the screen fixture for the pictures.
template <class Base>
class LayerFixtureOn : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        g_clientDB->loadAll();
        ModelBinding::install();
        this->_singletons->create({&g_selfModel, &g_viewInfo, &g_tipManager, &g_guideManager, &g_systemModelManager,
                             &g_uiHelper, &g_itemManager, &g_petManager, &g_equipManager, &g_holyManager,
                             &g_levelManager, &g_guildManager, &g_mechaManager, &g_battlePetManager, &g_eliteManager,
                             &g_obtainManager});
        this->_scene->setName(SceneManager::CITY_SCENE);
        g_sceneManager->setChangeViewHandler([this](const platform::Json& event) { views.push_back(event); });
        g_selfModel->setLevel(60);
    }
    void TearDown() override {
        ModelBinding::uninstall();
        Base::TearDown();
    }

    // A row of a loaded table, to be changed for one test.
    platform::Json& row(const char* table, int64_t id) {
        platform::Json* found = g_clientDB->findTable(table)->findById(ConfigKey(id));
        if (!found) {
            g_clientDB->findTable(table)->put(ConfigKey(id), platform::Json{{"ID", id}});
            found = g_clientDB->findTable(table)->findById(ConfigKey(id));
        }
        return *found;
    }
    std::string text(int id) const { return g_clientDB->getTextByID(id); }

    std::vector<platform::Json> views;  // the view switches the city heard
};

using LayerFixture = LayerFixtureOn<ToolkitFixture>;
