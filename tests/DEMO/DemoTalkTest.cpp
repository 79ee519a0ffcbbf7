// The demo talk: one line of the dialogue table per step, its speaker's card and name, the
// close 1.5 s after a line (or at a tap), a new line's own wait, an unknown step, leaving
// the stage; and the demo spotlight's hints and its bubble held above the hole.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "DEMO/DemoFixture.h"
#include "DEMO/FightTalk.h"
#include "DEMO/GuideCast.h"
#include "app/components/TyperLayer.h"
#include "app/scene/GuideCast.h"
#include "platform/core/Log.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"

using platform::Json;

namespace {

class DemoTalkTest : public DemoFixture {
protected:
    std::shared_ptr<demo::FightTalk> talk(int step, int* clicks) {
        auto t = demo::FightTalk::create(true);
        t->setStep(step);
        t->setClickCb([clicks] { ++*clicks; });
        _scene->addChild(t, 100);
        t->show();
        return t;
    }
    static std::string textureOf(const std::shared_ptr<platform::Sprite>& s) {
        return s ? s->getResourceName() : std::string();
    }
};

}  // namespace

TEST_F(DemoTalkTest, ADemoLineShowsItsSpeakerAndClosesOnceAfterItsTime) {
    int clicks = 0;
    auto t = talk(100, &clicks);
    EXPECT_EQ(t->getStep(), 100);
    EXPECT_FALSE(t->board()->isVisible());
    harness().advance(0.1);
    EXPECT_EQ(t->getStep(), demo::FightTalk::kNoStep);
    EXPECT_TRUE(t->board()->isVisible());
    // Line "100" of the demo's part: speaker 10006 on the right, no calm flag.
    EXPECT_TRUE(t->card(false)->isVisible());
    EXPECT_FALSE(t->card(true)->isVisible());
    EXPECT_EQ(t->nameLabel(false)->getString(), g_clientDB->getTextByID(127020));
    EXPECT_EQ(t->nameLabel(false)->getString(), demo::FightTalk::getName(10006));
    EXPECT_EQ(textureOf(t->portrait(false)), "pet/petCard/Dialogue_10006.png");
    EXPECT_EQ(t->text()->getString(), g_clientDB->getTextByID(127097));
    EXPECT_EQ(textureOf(t->bubble()), demo::FightTalk::ANGRY_BUBBLE);
    EXPECT_LT(t->bubble()->getScaleY(), 0.5f);  // growing from 0.1
    harness().advance(0.35);
    EXPECT_FLOAT_EQ(t->bubble()->getScaleX(), -1);  // mirrored on the right
    EXPECT_FLOAT_EQ(t->bubble()->getScaleY(), 1);
    ASSERT_TRUE(t->typer());
    EXPECT_EQ(t->typer()->getParent(), t->board().get());

    harness().advance(1.1);  // 1.45 s after the line
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(t->getParent());
    harness().advance(0.1);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(t->getParent());
    harness().advance(5);
    EXPECT_EQ(clicks, 1);
}

TEST_F(DemoTalkTest, ANewLineCancelsThePendingCloseAndShowsItsOwnSpeaker) {
    int clicks = 0;
    auto t = talk(100, &clicks);
    harness().advance(1.1);  // line "100" showing for 1 s
    t->setStep(101);
    harness().advance(0.1);
    // Line "101": speaker 10009 on the left.
    EXPECT_TRUE(t->card(true)->isVisible());
    EXPECT_FALSE(t->card(false)->isVisible());
    EXPECT_EQ(t->nameLabel(true)->getString(), g_clientDB->getTextByID(127023));
    EXPECT_EQ(t->text()->getString(), g_clientDB->getTextByID(127098));
    harness().advance(1.0);  // past the first line's 1.5 s
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(t->getParent());
    harness().advance(0.5);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(t->getParent());
}

TEST_F(DemoTalkTest, ATapOnTheTextLayerClosesAtOnceAndLeavingStopsEverything) {
    int clicks = 0;
    auto t = talk(100, &clicks);
    harness().advance(0.2);
    harness().tap(*t->board());  // the text layer lies on the board
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(t->getParent());
    harness().advance(2);
    EXPECT_EQ(clicks, 1);

    int left = 0;
    auto gone = talk(100, &left);
    harness().advance(0.5);
    EXPECT_TRUE(gone->isClosing());
    gone->removeFromParent();
    harness().advance(3);
    EXPECT_EQ(left, 0);
    EXPECT_FALSE(gone->isClosing());
}

TEST_F(DemoTalkTest, AStepWithoutALineIsLoggedAndStepMinusTwoRemovesTheTalk) {
    int clicks = 0;
    auto t = talk(999, &clicks);
    {
        platform::LogCapture log;
        harness().advance(0.1);
        EXPECT_TRUE(log.contains("demo talk: no line for step 999"));
    }
    EXPECT_EQ(t->getStep(), demo::FightTalk::kNoStep);
    EXPECT_FALSE(t->board()->isVisible());
    // The speaker defaults to 10005; an unlisted speaker has no name.
    EXPECT_EQ(t->getSpeaker(), 10005);
    EXPECT_EQ(demo::FightTalk::getName(100090), g_clientDB->getTextByID(127023));
    EXPECT_EQ(demo::FightTalk::getName(10010), "");
    // A talk made without the demo flag reads the table's own lines.
    auto plain = demo::FightTalk::create(false);
    plain->setStep(102);
    _scene->addChild(plain);
    plain->show();
    harness().advance(0.1);
    EXPECT_EQ(plain->text()->getString(), g_clientDB->getTextByID(127070));
    EXPECT_TRUE(plain->card(false)->isVisible());

    t->setStep(demo::FightTalk::kRemoveStep);
    harness().advance(0.1);
    EXPECT_FALSE(t->getParent());
    EXPECT_EQ(clicks, 0);
}

TEST_F(DemoTalkTest, TheDemoSpotlightHasItsOwnHintsAndForceXYHoldsTheBubbleAboveTheHole) {
    for (int key = 1; key <= 5; ++key) {
        EXPECT_EQ(demo::GuideCast::getTips(std::to_string(key)), g_clientDB->getTextByID(200165 + key));
        EXPECT_NE(demo::GuideCast::getTips(std::to_string(key)), ::GuideCast::getTips(std::to_string(key)));
    }
    EXPECT_EQ(demo::GuideCast::getTips("6"), "");

    auto forced = demo::GuideCast::create({{"x", 20}, {"y", 300}, {"showTip", "2"}, {"forceXY", true}});
    _scene->addChild(forced, 100);
    ASSERT_TRUE(forced->bubble());
    const float holeHeight = forced->hole()->getContentSize().height;
    EXPECT_EQ(forced->bubble()->getPosition(), platform::Vec2(20, 300 + holeHeight));
    EXPECT_FLOAT_EQ(forced->pointer()->getPositionX(), 20);
    auto label = std::dynamic_pointer_cast<platform::Label>(forced->bubble()->getChildByName("tipLabel"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getString(), g_clientDB->getTextByID(200167));

    // Without it the bubble is kept on the screen as the tutorial's spotlight keeps it.
    auto shifted = demo::GuideCast::create({{"x", 20}, {"y", 300}, {"showTip", "2"}});
    EXPECT_GE(shifted->bubble()->getBoundingBox().origin.x, 0);
    EXPECT_FLOAT_EQ(shifted->bubble()->getPositionY(), 615);

    // A tap on the hole runs the callback and takes the whole spotlight away.
    int clicked = 0;
    forced->setClickCb([&] { ++clicked; });
    harness().step();
    harness().tap({20, 300});
    EXPECT_EQ(clicked, 1);
    EXPECT_FALSE(forced->getParent());
}
