// The refine and star tabs, the dialog that greets a star and the equipment and relic sales
// as the player sees them in the city, under the city's header: a worn piece mid-way
// through its refine and star bars, held stones, and sales with pieces and a relic chosen.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/views/CityScreens.h"
#include "app/scenes/CityScene.h"
#include "app/views/equip/EquipFuncsView.h"
#include "app/views/equip/RiseStarFunc.h"
#include "app/views/equip/SellEquipView.h"
#include "app/views/holy/SellHolyView.h"
#include "data/Equip.h"
#include "data/Pet.h"
#include "managers/EquipManager.h"
#include "managers/HolyManager.h"
#include "managers/ItemManager.h"
#include "managers/TipManager.h"
#include "platform/scene/SpriteFrameCache.h"

namespace {

using platform::Json;

// Sets up a worn piece with half-filled refine and star bars, the stones to feed it and some
// unworn pieces, then opens the city over them. The tabs are reached through the city's change of
// view and the sales are shown directly. A test makes its choices, lets the clock run and compares
// the screen under a fixed name.
class GearGrowthScreens : public CityScreens {
protected:
    void SetUp() override {
        CityScreens::SetUp();
        g_selfModel->getRoleVo() = Json{{"roleName", "Mira"}, {"level", 50}, {"exp", 50}, {"roleID", 77},
                                        {"gold", 91234},      {"mp", 30},    {"hp", 40},  {"diamond", 56}};
        auto pet = g_petManager->createPetByTypeID(10001);
        // Has to equal the owner of pieces 1 and 3, and the petData that openTab sends.
        pet->setID(7);
        pet->setData(Json{{"formation", 1}, {"formation_p", 3}, {"level", 12}});
        g_petManager->addPet(pet);
        g_petManager->updateInfo();
        g_equipManager->setEquipDB(
            Json{{"1", {{"id", 30011}, {"enhance", 12}, {"refine", 2}, {"exp", 150}, {"owner", 7},
                        {"star", {{"level", 2}, {"exp", 120}, {"luck", 35}}}}},
                 {"3", {{"id", 30013}, {"enhance", 8}, {"owner", 7}}},
                 {"5", {{"id", 30021}, {"enhance", 3}, {"refine", 1}}},
                 {"6", {{"id", 30041}, {"enhance", 1}}},
                 {"8", {{"id", 30032}, {"enhance", 2}}}});
        // The stones go in before the city opens, so the refine tab finds its counts when it is
        // built.
        g_itemManager->addItemByID(45505, 12);
        g_itemManager->addItemByID(45510, 7);
        g_itemManager->addItemByID(45520, 1);
        openCity();
    }
    // Opens the host on piece 1 with its wearer, pet 7; tab 2 is refine and tab 3 is star.
    void openTab(int tab) {
        _city->onChangeView(Json{{"folder", "equip"},
                                 {"view", "FuncsView"},
                                 {"data", {{"selViewIndex", tab}, {"data", 1}, {"petData", 7}, {"idex", 1}}}});
        harness().advance(0.6);
    }
};

TEST_F(GearGrowthScreens, TheRefineTab) {
    openTab(2);
    EXPECT_TRUE(looksLike("equip_refine_tab"));
}

TEST_F(GearGrowthScreens, TheStarTab) {
    openTab(3);
    EXPECT_TRUE(looksLike("equip_star_tab"));
}

TEST_F(GearGrowthScreens, TheDialogThatGreetsAStar) {
    openTab(3);
    TipManager::TipArgs args;
    // The record is the piece as it stands now, at star 2 with 120 exp, and oldStar is the state
    // before. The dialog therefore shows a rise from star 1 to star 2, without any request having
    // been made.
    args.record = g_equipManager->getEquipBySvrID(1);
    args.data = std::make_shared<const Json>(Json{{"oldStar", {{"level", 1}, {"exp", 90}}}});
    ASSERT_TRUE(g_tipManager->showTipLayer(RiseStarFunc::kSuccessTip, args));
    harness().advance(0.5);
    EXPECT_TRUE(looksLike("equip_star_success"));
}

TEST_F(GearGrowthScreens, TheSaleWithTwoPiecesChosen) {
    auto sale = show<SellEquipView>("equip", "SellEquipView");
    ASSERT_TRUE(sale);
    // Positions in the sale's list, counted from 1, not server ids. The choice is made in code
    // rather than by taps, and the clock then runs so the picture shows it settled.
    sale->selectAt(1, false);
    sale->selectAt(2, false);
    harness().advance(0.3);
    EXPECT_TRUE(looksLike("equip_sale"));
}

TEST_F(GearGrowthScreens, TheRelicSaleWithOneRelicChosen) {
    // The relics are set here and not in SetUp, since no other test uses them. This has to come
    // before the sale is shown, which builds its list from them.
    g_holyManager->setHolyDB(Json{{"31", {{"id", 60011}, {"enhance", 3}, {"exp", 40}, {"refine", 2}}},
                                  {"32", {{"id", 60032}, {"enhance", 1}}},
                                  {"33", {{"id", 60001}, {"enhance", 2}, {"owner", 7}}}});
    auto sale = show<SellHolyView>("holy", "SellHolyView");
    ASSERT_TRUE(sale);
    sale->selectAt(2, false);
    harness().advance(0.3);
    EXPECT_TRUE(looksLike("holy_sale"));
}

}  // namespace
