// The awakening tab as the player sees it in the city: a pet at awake level 2 whose next
// step needs four items, one in each slot state: worn (80002), missing (80003), owned
// (80005) and composable (80007, from the two 80005 and one 80006 held).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/common/c_AwakeItem.h"
#include "app/views/CityScreens.h"
#include "app/scenes/CityScene.h"
#include "app/views/genius/FuncsView.h"
#include "app/views/genius/GeniusAwakeView.h"
#include "data/Pet.h"
#include "data/AwakeItem.h"
#include "managers/AwakeItemManager.h"
#include "managers/PetCalculateManager.h"
#include "managers/TipManager.h"
#include "platform/scene/SpriteFrameCache.h"

namespace {

using platform::Json;

class AwakeScreens : public CityScreens {
protected:
    void SetUp() override {
        CityScreens::SetUp();
        _singletons->create({&g_petCalculateManager, &g_awakeItemManager});
        g_selfModel->getRoleVo() = Json{{"roleName", "Mira"}, {"level", 40}, {"exp", 50}, {"roleID", 77},
                                        {"gold", 5000},       {"mp", 30},    {"hp", 40},  {"diamond", 56}};
        auto pet = g_petManager->createPetByTypeID(10010);
        pet->setID(1);
        pet->setData(Json{{"formation", 1}, {"formation_p", 3}, {"level", 50},
                          {"awake", {{"level", 2}, {"wear", {80002, 0, 0, 0}}}}});
        g_petManager->addPet(pet);
        g_petManager->updateInfo();
        g_awakeItemManager->setAwakeItemDB(Json{{"80005", 6}, {"80006", 1}});
        openCity();
    }
};

TEST_F(AwakeScreens, TheAwakeningTabWithItsFourSlotStates) {
    _city->onChangeView(Json{{"folder", "genius"}, {"view", "FuncsView"}, {"headerStyle", "in"}, {"footerStyle", "in"},
                             {"data", {{"selViewIndex", 5}, {"data", 1}, {"idex", 1}}}});
    harness().advance(1.5);
    auto tab = std::dynamic_pointer_cast<GeniusAwakeView>(_city->findByName("GeniusAwakeView"));
    ASSERT_TRUE(tab);
    using S = c_AwakeItem;
    std::vector<int> states;
    for (auto* slot : tab->slots()) states.push_back(slot->state());
    EXPECT_EQ(states, (std::vector<int>{S::Default, S::None, S::Avaliable, S::Compose}));
    EXPECT_TRUE(looksLike("genius_awake_tab"));
}

// A slot's information over the tab (the composable item, default style), and the compose
// dialog one step into its tree.
TEST_F(AwakeScreens, TheInformationAndComposeDialogsOverTheTab) {
    _city->onChangeView(Json{{"folder", "genius"}, {"view", "FuncsView"}, {"headerStyle", "in"}, {"footerStyle", "in"},
                             {"data", {{"selViewIndex", 5}, {"data", 1}, {"idex", 1}}}});
    harness().advance(1.5);
    ASSERT_TRUE(g_tipManager->showAwakeItemInfoTips(g_awakeItemManager->getItem(80007), Json(1), nullptr));
    harness().advance(0.6);
    EXPECT_TRUE(looksLike("genius_awake_item_info"));
    TipManager::clearLayer(*g_sceneManager->getTipsLayer());
    harness().advance(0.3);
    ASSERT_TRUE(g_tipManager->showAwakeItemCompose(g_awakeItemManager->getItem(80008)));
    harness().advance(0.6);
    EXPECT_TRUE(looksLike("genius_awake_compose"));
}

}  // namespace
