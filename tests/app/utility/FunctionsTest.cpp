// The developers' helpers: the table printer's form and the simple button's touch rules.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/utility/functions.h"
#include "managers/GAudioManager.h"
#include "platform/input/EventDispatcher.h"
#include "platform/input/EventListenerCustom.h"
#include "platform/core/Registration.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "support/Harness.h"
#include "support/SingletonScope.h"

using namespace platform;

// Checks two unrelated helpers: the text that a JSON value is printed as, and the clicks of a
// simple button under simulated touches. The printer rows compare whole strings, since
// indentation, one-based indices and escapes are all part of the form. The button tests share a
// fixture that puts one button at a known place and counts its callback and the click sound event
// separately.
TEST(PrintTable, WritesEntriesInTheGamesForm) {
    struct Case { const char* json; int depth; const char* text; };
    // The depth indents by four spaces a level, and a nested table goes one level deeper. A line
    // break inside a string becomes a backslash followed by the real break.
    const Case cases[] = {
        {R"(["a"])", 0, "[1] = \"a\",\n"},
        {R"({"k": [2]})", 0, "[\"k\"] = {\n    [1] = 2,\n},\n"},
        {R"({"q": "say \"hi\"\\\nnext"})", 1, "    [\"q\"] = \"say \\\"hi\\\"\\\\\\\nnext\",\n"},
        {R"({"b": true})", 2, "        [\"b\"] = true,\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatTable(nlohmann::json::parse(c.json), c.depth), c.text) << c.json;
}

class SimpleButton : public ::testing::Test {
protected:
    void SetUp() override {
        scene = h.runScene();
        singletons.create({&g_audioManager});
        // The sound is counted by the event the button raises, not by what is played.
        sounds = Director::getInstance().getEventDispatcher().addCustomEventListener(
            ui::Button::kClickSoundEvent, [this](EventCustom&) { ++clickSounds; });
    }

    std::shared_ptr<Sprite> add(bool movable) {
        auto b = createSimpleButton("ui/none.png", "Go", movable, [this] { ++clicks; });
        b->setPosition(200, 200);  // a 64 x 64 placeholder centred there
        scene->addChild(b);
        h.step();
        return b;
    }

    test::Harness h;
    test::SingletonScope singletons;
    std::shared_ptr<Scene> scene;
    platform::Registration sounds;
    int clicks = 0, clickSounds = 0;
};

TEST_F(SimpleButton, ATapInsideClicksWithTheSoundAndEndsOpaque) {
    auto b = add(false);
    EXPECT_TRUE(h.tap(Vec2(200, 200)));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(clickSounds, 1);
    EXPECT_EQ(b->getOpacity(), 255);
}

TEST_F(SimpleButton, ATouchEndingOutsideCallsNothingAndEndsOpaque) {
    auto b = add(false);
    // The button reaches 32 points from its centre, so the release at (400, 400) lies well outside
    // it.
    h.drag(Vec2(200, 200), Vec2(400, 400));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(clickSounds, 0);
    EXPECT_EQ(b->getOpacity(), 255);
    EXPECT_EQ(b->getPosition(), Vec2(200, 200));  // not movable
}

TEST_F(SimpleButton, AMovableOneFollowsTheFingerAndFiresInItsNewPlace) {
    auto b = add(true);
    h.drag(Vec2(200, 200), Vec2(400, 300));
    EXPECT_TRUE(b->getPosition().fuzzyEquals(Vec2(400, 300)));
    // The button moved along with the touch, so the release is inside it and counts as a click,
    // unlike the same kind of drag on a fixed button.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(b->getOpacity(), 255);
}
