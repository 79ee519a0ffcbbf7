// The secret realm's map as the player sees it in the city, from the world's starting
// record: floor 1 beaten but for the damaged node 3 with its life bar, floor 2 open but
// for node 6, the upper floors locked and grey, the lines up from the beaten nodes lit,
// the scene bar at scene 1 and the reset button under the map.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/views/CityScreens.h"
#include "app/scenes/CityScene.h"
#include "app/views/mijing/GuanKaNode.h"
#include "app/views/mijing/MiJingCenter.h"
#include "app/views/mijing/MiJingMainView.h"
#include "managers/LeagueManager.h"
#include "managers/MiJingManager.h"
#include "managers/ShopManager.h"
#include "platform/scene/SpriteFrameCache.h"
#include "support/SourceTree.h"

namespace {

using platform::Json;

class MiJingScreens : public CityScreens {
protected:
    void SetUp() override {
        CityScreens::SetUp();
        _singletons->create({&g_miJingManager, &g_leagueManager, &g_shopManager});
        g_selfModel->getRoleVo() = Json{{"roleName", "Mira"}, {"level", 40}, {"exp", 50}, {"roleID", 77},
                                        {"gold", 1234},       {"mp", 30},    {"hp", 40},  {"diamond", 560},
                                        {"battlepet_coin", 35}};
        std::ifstream file(platform::test::sourceFolder() + "tools/devserver/world/acts/queryTheFameInfo.json");
        g_miJingManager->setData(Json::parse(file)["data"]);
        openCity();
    }
};

TEST_F(MiJingScreens, TheMapOfTheFirstScene) {
    auto view = show<MiJingMainView>("mijing", "MiJingMainView");
    ASSERT_TRUE(view);
    view->build();  // the record is held; no server answers here
    harness().advance(1);
    EXPECT_TRUE(looksLike("mijing_map_scene1"));
}

// A node's dialog over the map: the defender's name, head and power, the six defenders
// with their life bars, the battle pets, the rewards and the two buttons.
TEST_F(MiJingScreens, TheDialogOfADamagedNode) {
    auto view = show<MiJingMainView>("mijing", "MiJingMainView");
    ASSERT_TRUE(view);
    view->build();
    harness().advance(1);
    view->mainContent()->node(3)->onTap();
    harness().advance(1);
    EXPECT_TRUE(looksLike("mijing_node_tip"));
}

}  // namespace
