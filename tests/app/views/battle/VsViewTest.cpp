// The versus banner at the start of a battle against another player's team.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/views/battle/ResultViewsFixture.h"
#include "app/views/battle/VsView.h"
#include "managers/PetManager.h"

namespace {
using VsViewTest = ResultViewsFixture;
}  // namespace

// Shows the banner over an arena battle and follows its movement through to removal. The pet
// manager is created first, as the fixture does not include it, and both teams' data are set
// before the view is made, so the captions can be checked at once. Positions are then compared
// with those noted before the clock moves.
TEST_F(VsViewTest, BothSidesSlideInAndTheBannerGoesAfterItsTime) {
    _singletons->create({&g_petManager});
    g_selfModel->setRoleData({{"roleID", 7001}, {"roleName", "Ann"}, {"level", 20}});
    enterBattle(BT::BattleArena);
    g_battleManager->setEnemyData({{"baseInfo", {{"roleID", 200001}, {"name", "Rex"}, {"fight", 2345678}}}});
    auto layer = platform::Node::create();
    platform::Director::getInstance().getRunningScene()->addChild(layer);
    auto view = g_sceneManager->showCCSView(VsView::NAME, layer, false);
    ASSERT_TRUE(view);
    auto* vs = c_Base::viewOf<VsView>(view.get());
    ASSERT_TRUE(vs);
    EXPECT_EQ(view->getLocalZOrder(), VsView::kDepth);
    EXPECT_EQ(textOf(vs, "lblSelfFight"), "Power");
    EXPECT_EQ(textOf(vs, "lblSelfName"), "Ann");
    EXPECT_EQ(textOf(vs, "lblOpponentName"), "Rex");
    EXPECT_EQ(textOf(vs, "lblOpponentVal"), lazy::intToString(2345678));
    EXPECT_FALSE(shown(vs, "imgSelfAttack"));
    EXPECT_FLOAT_EQ(ui(vs, "imgSelfAttack")->getScale(), 4);

    auto own = ui(vs, "nodeSelf");
    auto other = ui(vs, "nodeOpponent");
    auto emblem = ui(vs, "imgVS");
    const float ownStart = own->getPositionX();
    const float otherStart = other->getPositionX();
    EXPECT_LT(ownStart, -600);
    EXPECT_GT(otherStart, 900);
    EXPECT_FLOAT_EQ(emblem->getPositionX(), -emblem->getContentSize().width);
    // At 0.6 s both sides have travelled 640 inwards, while the emblem still waits one width left
    // of the origin.
    harness().advance(0.6);
    EXPECT_NEAR(own->getPositionX(), ownStart + 640, 0.5);
    EXPECT_NEAR(other->getPositionX(), otherStart - 640, 0.5);
    EXPECT_FLOAT_EQ(emblem->getPositionX(), -emblem->getContentSize().width);
    // By 1.3 s the emblem has arrived at 320, and the picture is taken at rest.
    harness().advance(0.7);
    EXPECT_NEAR(emblem->getPositionX(), 320, 0.5);
    EXPECT_TRUE(looksLike("battle_vs"));
    // At 2.3 s the banner has removed itself from its layer.
    harness().advance(1);
    EXPECT_FALSE(view->getParent());
}
