// The tutorial's hint bubble, alone and beside the finger on the tips layer.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/common/ScreenFixture.h"
#include "app/network/Http.h"
#include "app/utility/Local.h"
#include "app/views/guide/GuideTips.h"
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

class GuideTipsTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        platform::FileUtils::getInstance().addSearchPath(platform::test::fixturesFolder() + "art/", true);
        _singletons->create({&g_localShare, &g_http, &g_selfModel, &g_chatManager, &g_guideManager});
        g_selfModel->setRoleData({{"roleID", 10001}, {"level", 1}});
    }
};

TEST_F(GuideTipsTest, TheBubbleShowsItsTextAndGivesItsPartsTheGlobalZ) {
    auto tips = GuideTips::create("Tap here");
    ASSERT_TRUE(tips->root());
    auto desc = platform::ui::LayoutReader::findAs<platform::ui::Text>(tips->root(), "lblDesc");
    ASSERT_TRUE(desc);
    EXPECT_EQ(desc->getString(), "Tap here");
    tips->setGlobalZOrder(100002);
    for (const auto& child : tips->root()->getChildren()) EXPECT_EQ(child->getGlobalZOrder(), 100002);
}

TEST_F(GuideTipsTest, AFingerWithItsHintSitsAboveALowTargetAndLooksRight) {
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
    for (const auto& node : g_guideManager->getFingerNodes())
        if (std::dynamic_pointer_cast<GuideTips>(node)) bubble = node;
    ASSERT_TRUE(bubble);
    EXPECT_EQ(bubble->getPosition().x, 320);
    EXPECT_EQ(bubble->getPosition().y, 150 + 60);
    EXPECT_EQ(bubble->getAnchorPoint().y, 0);
    EXPECT_TRUE(looksLike("guide_finger_hint"));
}

}  // namespace
