// The tutorial's hint bubble, alone and beside the finger on the tips layer.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/common/ScreenFixture.h"
#include "app/network/Http.h"
#include "app/utility/Local.h"
#include "app/views/guide/DeviationMsgTips.h"
#include "app/views/guide/GuideTips.h"
#include "managers/TipManager.h"
#include "engine/ConfigTable.h"
#include "managers/ChatManager.h"
#include "managers/GuideManager.h"
#include "platform/scene/LayerColor.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/LayoutReader.h"
#include "serviceModel/SelfModel.h"

namespace {
using Json = platform::Json;

// Checks the hint bubble by itself, then as the guide manager places it beside a registered
// button, and last a message that takes part in the tutorial as a step of its own. The manager's
// tests write their own guide table, and it has to be in place before setUp; a target or message
// registered afterwards is matched by the name in its row. Two fixtures serve them: one that can
// compare pictures and one without drawing for the message's timing.
class GuideTipsTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        platform::FileUtils::getInstance().addSearchPath(platform::test::fixturesFolder() + "art/", true);
        // The singletons have to exist before the role data is set on one of them.
        _singletons->create({&g_localShare, &g_http, &g_selfModel, &g_chatManager, &g_guideManager});
        g_selfModel->setRoleData({{"roleID", 10001}, {"level", 1}});
    }
};

TEST_F(GuideTipsTest, TheBubbleShowsItsTextAndGivesItsPartsTheGlobalZ) {
    auto tips = platform::ui::create<GuideTips>("Tap here");
    ASSERT_TRUE(tips->root());
    auto desc = platform::ui::LayoutReader::findAs<platform::ui::Text>(tips->root(), "lblDesc");
    ASSERT_TRUE(desc);
    EXPECT_EQ(desc->getString(), "Tap here");
    tips->setGlobalZOrder(100002);
    // The bubble's global Z has to reach every child of its root, not stop at the bubble itself.
    for (const auto& child : tips->root()->getChildren()) EXPECT_EQ(child->getGlobalZOrder(), 100002);
}

TEST_F(GuideTipsTest, AFingerWithItsHintSitsAboveALowTargetAndLooksRight) {
    // The row's name must equal the name the button is registered under below, or the step finds
    // no target.
    ConfigTable table = ConfigTable::list();
    table.append({{"ID", 1002}, {"groupID", 1}, {"condType", 1}, {"condParam", 1}, {"dialogType", 0},
                  {"name", "views.BtmView.btn1"}, {"UIID", 0}, {"delay", 0}, {"Special_effects", 0},
                  {"instruction", "Tap the battle button"}});
    g_clientDB->setTable("guide", std::move(table));
    g_guideManager->setNewbie(true);
    g_guideManager->setUp(Json::array());

    // A lit scene behind, so the mask's shade and its clear circle show.
    _scene->addChild(platform::LayerColor::create(platform::Color4B(120, 150, 180, 255)), -1);
    auto button = platform::ui::Button::create("ui/public/public_500_1.png");
    button->setPosition({200, 150});
    _scene->addChild(button, 5);
    g_guideManager->register_("views.BtmView.btn1", button);
    harness().step();

    std::shared_ptr<platform::Node> bubble;
    // The finger's nodes are of more than one kind, so the bubble is picked out by its type.
    for (const auto& node : g_guideManager->getFingerNodes())
        if (std::dynamic_pointer_cast<GuideTips>(node)) bubble = node;
    ASSERT_TRUE(bubble);
    // The bubble is centred on the 640 wide screen and does not follow the button's x of 200. Its
    // height does follow the button: 60 above y 150, with the anchor at its bottom edge so that it
    // extends upwards, away from the target.
    EXPECT_EQ(bubble->getPosition().x, 320);
    EXPECT_EQ(bubble->getPosition().y, 150 + 60);
    EXPECT_EQ(bubble->getAnchorPoint().y, 0);
    EXPECT_TRUE(looksLike("guide_finger_hint"));
}

// Headless: the message's own rules need no picture.
class DeviationMsgTipsTest : public ToolkitFixture {
protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        // The tip manager is added here because the message is opened through it.
        _singletons->create({&g_localShare, &g_http, &g_selfModel, &g_chatManager, &g_guideManager, &g_tipManager});
        g_selfModel->setRoleData({{"roleID", 10001}, {"level", 1}});
    }
};

TEST_F(DeviationMsgTipsTest, ItIgnoresTouchesForThreeSecondsThenClosesAndMovesTheTutorialOn) {
    // The first row is the message's own step. The second only gives the tutorial a step 2 to move
    // on to.
    ConfigTable table = ConfigTable::list();
    table.append({{"ID", 3101}, {"groupID", 31}, {"condType", 1}, {"condParam", 1}, {"dialogType", 6},
                  {"name", DeviationMsgTips::kGuideName}, {"UIID", 0}});
    table.append({{"ID", 3102}, {"groupID", 31}, {"condType", 1}, {"condParam", 1}, {"dialogType", 6},
                  {"name", "next"}, {"UIID", 0}});
    g_clientDB->setTable("guide", std::move(table));
    g_guideManager->setNewbie(true);
    g_guideManager->setUp(Json::array());

    auto tip = g_tipManager->showDeviationMsgTip();
    ASSERT_TRUE(tip);
    // The test keeps a weak pointer and gives up its strong one, so expiry shows that the closed
    // message was really destroyed. The raw pointer msg is valid only until then.
    std::weak_ptr<platform::Node> weak = tip;
    auto* msg = dynamic_cast<DeviationMsgTips*>(tip.get());
    ASSERT_TRUE(msg);
    tip.reset();
    harness().advance(0.5);
    EXPECT_EQ(g_guideManager->getCurrentStep(), 1);  // it registered on entering
    auto mark = msg->contentNode()->findByName("continue");
    ASSERT_TRUE(mark);
    EXPECT_FALSE(mark->isVisible());

    // This touch comes about 0.5 s in, well inside the three seconds, and must neither close the
    // message nor move the step.
    harness().tap({320, 480});
    harness().advance(0.5);
    EXPECT_FALSE(weak.expired());
    EXPECT_EQ(g_guideManager->getNextStep(), 1);

    // 0.5 + 0.5 + 2.1 = 3.1 s have now passed, just over the limit.
    harness().advance(2.1);
    EXPECT_TRUE(msg->canClose());
    EXPECT_TRUE(mark->isVisible());
    // A touch away from the middle closes it as well; the mark need not be hit.
    harness().tap({100, 100});
    harness().advance(0.5);
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(g_guideManager->getNextStep(), 2);
    // The ID is that of the finished step, 3101, not of the one that comes next.
    EXPECT_EQ(g_http->getGudieID(), 3101);
}

}  // namespace
