// The pirate fight panel against a copy of the sample world (see CorsairWorldTest: the
// world's clock a minute after the pirates were found, 20:01 on the server's clock, so
// the full attack costs 2). The role holds 2 wanted orders; pirate 7003 is not shared.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/tips/EasyBuyItemTips.h"
#include "app/views/ViewWorldFixture.h"
#include "app/views/team/ArrangeTeam.h"
#include "data/Pet.h"
#include "managers/PetManager.h"
#include "app/views/corsair/CorsairFight.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "managers/PirateManager.h"
#include "managers/RiskManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"

namespace {

using platform::Json;

constexpr int64_t kFound = 1780315200;

class CorsairFightWorldTest : public ViewWorldFixture {
protected:
    CorsairFightWorldTest()
        : ViewWorldFixture(
              [](Json& data) {
                  data["roleDB"]["wp"] = 2;
                  data["corsairDB"]["pirateArr"]["7003"]["share"] = 0;
              },
              {&g_pirateManager, &g_riskManager}) {
        world.server().setServerTime(kFound + 60);
        g_svrManager->setServerTime(kFound + 60);
        EasyBuyItemTips::installOpener();
    }
    ~CorsairFightWorldTest() override { TipManager::setOpener(EasyBuyItemTips::NAME, nullptr); }

    // The panel on a pirate of the world's list, once the list has come.
    std::shared_ptr<CorsairFight> panel(const char* pID) {
        Heard list;
        send("CorsairQueryPirate", list);
        EXPECT_TRUE(world.pumpUntil([&] { return list.replies == 1; }));
        auto node = g_tipManager->showTipLayerWithParams(CorsairFight::NAME, Json::array({*g_pirateManager->getPirateByID(pID)}));
        auto fight = std::dynamic_pointer_cast<CorsairFight>(node);
        // The panel asks for the pirates as it opens; its answer redraws the panel.
        EXPECT_TRUE(world.settle());
        harness().advance(0.5);
        return fight;
    }
    bool tipsShow(const std::string& text) const {
        auto layer = g_sceneManager ? g_sceneManager->getTipsLayer() : nullptr;
        if (!layer) return false;
        const auto all = platform::test::Harness::labelTexts(*layer, true);
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    // The quick-buy dialog open, if any.
    static std::shared_ptr<EasyBuyItemTips> quickBuy() {
        for (const auto& child : g_sceneManager->getTipsLayer()->getChildren())
            if (auto tip = std::dynamic_pointer_cast<EasyBuyItemTips>(child)) return tip;
        return nullptr;
    }
};

TEST_F(CorsairFightWorldTest, TheFullAttackCostsOneOnlyInTheCheapHours) {
    auto fight = panel("7002");
    ASSERT_TRUE(fight);
    EXPECT_EQ(fight->textOf("lblFullCost"), "2");
    EXPECT_EQ(fight->costOf(0), 1) << "the normal attack's cost is the layout's figure";
    g_svrManager->setServerTime(kFound - 8 * 3600);  // 12:00:00 on the server's clock
    harness().advance(1.1);
    EXPECT_EQ(fight->textOf("lblFullCost"), "1");
    EXPECT_EQ(fight->textOf("lblOrder"), "2/10");
}

TEST_F(CorsairFightWorldTest, ExactlyTheCostAsksForTheFightAndStartsThePirateBattle) {
    auto fight = panel("7002");
    ASSERT_TRUE(fight);
    fight->onFight(1);  // costs 2; the role holds 2
    ASSERT_TRUE(world.pumpUntil([&] { return world.server().requestCount("corsairQueryFight") == 1; }));
    EXPECT_TRUE(world.settle());
    harness().advance(0.2);
    EXPECT_FALSE(quickBuy());
    EXPECT_EQ(g_pirateManager->getFightPirateID(), "7002");
    EXPECT_EQ(g_pirateManager->getFightType(), 1);
    EXPECT_EQ(g_battleManager->getBattleType(), G_BATTLE_TYPE_TAB::BattleCorsair);
    EXPECT_EQ(g_selfModel->getWp(), 2) << "the orders fall only by the result";
}

TEST_F(CorsairFightWorldTest, OneOrderTooFewAsksTheQuickBuyForOrdersAndSendsNothing) {
    g_selfModel->getRoleVo()["wp"] = 1;
    auto fight = panel("7002");
    ASSERT_TRUE(fight);
    fight->onFight(1);
    world.pump();
    auto dialog = quickBuy();
    ASSERT_TRUE(dialog) << "the quick-buy dialog opens";
    EXPECT_EQ(dialog->itemID(), ITEM_ORDER);
    EXPECT_EQ(dialog->getLocalZOrder(), CorsairFight::kQuickBuyZ);
    EXPECT_EQ(world.server().requestCount("corsairQueryFight"), 0u);
}

TEST_F(CorsairFightWorldTest, ARefusedFightFloatsItsCodesTextAndAsksForThePiratesAgain) {
    auto fight = panel("7003");
    ASSERT_TRUE(fight);
    world.server().clearRequests();
    fight->onFight(0);
    // The refusal floats its text, and the list is asked for again after the refused
    // fight (other screens may ask for it meanwhile).
    const std::string refused = g_svrManager->getErrorText("corsair_pirate_not_shared");
    ASSERT_TRUE(world.pumpUntil([&] { return tipsShow(refused); })) << "the refusal's text did not float";
    ASSERT_TRUE(world.pumpUntil([&] {
        bool fought = false;
        for (const auto& request : world.server().requests()) {
            fought = fought || request.act == "corsairQueryFight";
            if (fought && request.act == "corsairQueryPirate") return true;
        }
        return false;
    }));
    EXPECT_TRUE(g_pirateManager->getFightPirateID().is_null());
}

TEST_F(CorsairFightWorldTest, AKilledOrFledPirateIsRefusedOnThePanel) {
    for (const char* pID : {"7004", "7005"}) {
        auto fight = panel(pID);
        ASSERT_TRUE(fight);
        fight->onFight(0);
        world.pump();
        fight->hide();
    }
    EXPECT_TRUE(tipsShow(texts::get(CorsairFight::kTextFled)));
    EXPECT_TRUE(tipsShow(texts::get(CorsairFight::kTextKilled)));
    EXPECT_EQ(world.server().requestCount("corsairQueryFight"), 0u);
}

// The formation button opens the formation dialog over the team's pets, above the panel.
TEST_F(CorsairFightWorldTest, TheFormationButtonOpensTheTeamsFormation) {
    auto fight = panel("7002");
    ASSERT_TRUE(fight);
    auto button = fight->part("btnFormation");
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->isVisible());
    ASSERT_TRUE(harness().tap(*button));
    harness().advance(0.5);
    auto team = tipOf<ArrangeTeam>();
    ASSERT_TRUE(team) << "no formation dialog";
    std::vector<int64_t> shown, pets;
    for (const auto& pet : team->teamPetList())
        if (pet) shown.push_back(pet->getID());
    for (const auto& pet : g_petManager->getTeamPetList())
        if (pet) pets.push_back(pet->getID());
    EXPECT_FALSE(pets.empty());
    EXPECT_EQ(shown, pets);
    EXPECT_TRUE(fight->getParent()) << "the panel stays beneath the dialog";
}

}  // namespace
