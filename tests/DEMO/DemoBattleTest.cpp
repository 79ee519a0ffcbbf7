// The demo battle from the developers' test scene: both stages play on the virtual clock
// and the battle ends; and a picture of the demo talk over the first stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "DEMO/DemoBattleLayer.h"
#include "DEMO/DemoFixture.h"
#include "DEMO/FightTalk.h"
#include "DEMO/InterludeForDemo.h"
#include "app/scenes/TestScene.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "support/ScreenshotCheck.h"

namespace {

class DemoBattleTest : public DemoFixture {};

}  // namespace

#ifndef NDEBUG
TEST_F(DemoBattleTest, TheDeveloperEntryPlaysBothStagesToTheEnd) {
    const auto names = TestScene::entryNames();
    ASSERT_NE(std::find(names.begin(), names.end(), demo::DemoBattleLayer::ENTRY), names.end());
    auto scene = platform::ui::create<TestScene>();
    harness().runScene(scene);
    harness().step();
    auto battle = std::dynamic_pointer_cast<demo::DemoBattleLayer>(scene->openEntry(demo::DemoBattleLayer::ENTRY));
    ASSERT_TRUE(battle);
    EXPECT_EQ(battle->getParent(), scene.get());

    // The first stage's talk shows its line before the fight starts.
    until([&] { return battle->talk() && battle->talk()->board()->isVisible(); }, 10);
    ASSERT_TRUE(battle->talk());
    EXPECT_EQ(battle->talk()->text()->getString(), g_clientDB->getTextByID(127097));
    EXPECT_FALSE(battle->isTurnTickRunning());
    until([&] { return battle->isTurnTickRunning(); }, 3);
    EXPECT_TRUE(battle->isTurnTickRunning());

    until([&] { return battle->demoBattle().outcome().has_value(); }, 300);
    ASSERT_TRUE(battle->demoBattle().outcome().has_value());
    EXPECT_TRUE(*battle->demoBattle().outcome());
    EXPECT_EQ(battle->stagesBegun(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(battle->isBattleEnded());
    // The second stage's map stands behind its field.
    ASSERT_TRUE(battle->getInterlude()->map());
}
#endif

TEST_F(DemoBattleTest, PictureOfTheDemoTalkOverTheFirstStage) {
    platform::test::ScreenshotCheck shots;
    auto battle = demo::DemoBattleLayer::create();
    _scene->addChild(battle);
    until([&] { return battle->talk() && battle->talk()->board()->isVisible(); }, 10);
    harness().advance(0.4);  // the bubble has grown
    ASSERT_TRUE(battle->talk());
    EXPECT_TRUE(shots.matches("tests/fixtures/screens/demo_talk.png"));
    battle->removeFromParent();
}
