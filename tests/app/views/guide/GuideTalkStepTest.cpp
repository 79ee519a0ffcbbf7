// The tutorial's dialogue steps on the tips layer: a line a touch, the step moving on
// after the last, and rows whose lists fall short of their lines.
#include "managers/GuideManagerFixture.h"

#include "app/views/guide/GuideTalk.h"
#include "managers/SceneManager.h"
#include "platform/scene/Director.h"
#include "platform/input/EventDispatcher.h"
#include "platform/input/EventListenerTouch.h"
#include "platform/scene/Label.h"
#include "platform/scene/LayerColor.h"
#include "platform/ui/Button.h"
#include "support/Harness.h"

namespace {

class GuideTalkStep : public GuideManagerFixture {
protected:
    GuideTalkStep() {
        singletons.create({&g_sceneManager});
        g_sceneManager->registerScene("CityScene", [](const Json&) { return platform::Scene::create("CityScene"); });
        g_sceneManager->changeScene("CityScene");
        harness.frames(2);
    }
    std::shared_ptr<GuideTalk> box() {
        auto layer = g_guideManager->getTalkLayer();
        if (!layer) return nullptr;
        for (const auto& child : layer->getChildren())
            if (auto talk = std::dynamic_pointer_cast<GuideTalk>(child)) return talk;
        return nullptr;
    }
    std::string shownText() {
        auto talk = box();
        return talk && talk->textLabel() ? talk->textLabel()->getString() : "<none>";
    }
};

TEST_F(GuideTalkStep, ADialogueMovesALineATouchAndEndsTheStepAfterTheLast) {
    table({row(11, 1, 1, 1, 3, "talk", 0,
               {{"petID", {10002, 10003}}, {"station", {1, 2}}, {"dialogContent", "Hello;Goodbye"}, {"delay", 0.5}}),
           row(12, 1, 1, 1, 6, "x")});
    g_guideManager->setNewbie(true);
    g_guideManager->setUp(Json::array());
    g_guideManager->register_("talk", target());
    EXPECT_FALSE(g_guideManager->getTalkLayer());  // during the delay
    EXPECT_FALSE(touchOn());
    harness.advance(0.5);
    EXPECT_TRUE(touchOn());
    ASSERT_TRUE(box());
    EXPECT_EQ(g_guideManager->getTalkLayer()->getParent(), g_sceneManager->getTipsLayer().get());
    EXPECT_EQ(g_guideManager->getTalkLayer()->getLocalZOrder(), 100);
    EXPECT_EQ(shownText(), "Hello");
    harness.tap({100, 100});
    EXPECT_EQ(shownText(), "Goodbye");
    harness.tap({100, 100});
    EXPECT_FALSE(g_guideManager->getTalkLayer());
    EXPECT_EQ(g_guideManager->getNextStep(), 2);
}

// The box stands at the bottom of the screen, where the city's footer is: it is drawn
// whole above the footer and the dimming, and a tap on it is the dialogue's, not the
// footer button's beneath.
TEST_F(GuideTalkStep, TheDialogueIsDrawnWholeAboveTheFooterAndTakesTheTapsOnIt) {
    auto scene = platform::Director::getInstance().getRunningScene();
    auto footer = platform::ui::Button::create();
    footer->setName("footerButton");
    footer->setContentSize({640, 120});
    footer->setAnchorPoint({0, 0});
    scene->addChild(footer, 9);  // the city's footer order
    table({row(11, 1, 1, 1, 3, "talk", 0, {{"petID", {10002}}, {"station", {1}}, {"dialogContent", "Hello"}}),
           row(12, 1, 1, 1, 6, "x")});
    g_guideManager->setNewbie(true);
    g_guideManager->setUp(Json::array());
    g_guideManager->register_("talk", target());
    harness.frames(2);
    auto talk = box();
    ASSERT_TRUE(talk);
    EXPECT_EQ(talk->getPositionY(), 0);
    EXPECT_EQ(talk->getDisplayedOpacity(), 255) << "the box is faded with the dimming";
    EXPECT_EQ(talk->getDisplayedColor(), platform::Color3B(255, 255, 255)) << "the box is darkened with the dimming";
    const platform::Vec2 middle = platform::test::Harness::worldCentre(*talk);
    ASSERT_LT(middle.y, 480.f);
    // The footer would take a tap there were the dialogue beneath it.
    auto claimants = platform::Director::getInstance().getEventDispatcher().claimantsAt({middle.x, 60});
    ASSERT_FALSE(claimants.empty());
    EXPECT_EQ(claimants.front(), g_guideManager->getTalkLayer().get());
    bool clicked = false;
    footer->addClickEventListener([&](platform::ui::Widget*) { clicked = true; });
    harness.tap({middle.x, 60});
    EXPECT_FALSE(clicked);
    EXPECT_FALSE(g_guideManager->getTalkLayer()) << "the tap ended the one-line dialogue";
}

TEST_F(GuideTalkStep, ShortListsGiveAnEmptyTextAndNoSpeaker) {
    // The station list counts the lines; the others may fall short or be missing.
    struct Case {
        Json row;
        int index;
        std::optional<int64_t> speaker;
        std::string text;
        int side;
    };
    const Case cases[] = {
        {{{"petID", {10004}}, {"station", {1, 2}}, {"dialogContent", "One"}}, 1, std::nullopt, "", 2},
        {{{"petID", {10004, 10005}}, {"station", {2, 1}}, {"dialogContent", "One;Two"}}, 1, 10005, "Two", 1},
        {{{"station", {1}}}, 0, std::nullopt, "", 1},
        {{{"petID", {10004}}, {"dialogContent", "One"}}, 0, 10004, "One", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row.dump());
        const auto line = GuideManager::talkLine(c.row, c.index);
        EXPECT_EQ(line.speaker, c.speaker);
        EXPECT_EQ(line.text, c.text);
        EXPECT_EQ(line.side, c.side);
    }
    // Shown on the box, the short row's second line has the default pet and no text.
    table({row(11, 1, 1, 1, 3, "talk", 0, {{"petID", {10004}}, {"station", {1, 2}}, {"dialogContent", "One"}}),
           row(12, 1, 1, 1, 6, "x")});
    g_guideManager->setNewbie(true);
    g_guideManager->setUp(Json::array());
    g_guideManager->register_("talk", target());
    EXPECT_EQ(shownText(), "One");
    harness.tap({100, 100});
    EXPECT_EQ(shownText(), "");
    ASSERT_TRUE(box()->portrait());
    EXPECT_TRUE(box()->portrait()->isVisible());
}

// The step's reward guard: an invisible layer at z 101 of the tips layer.
platform::NodePtr rewardGuard() {
    auto tips = g_sceneManager->getTipsLayer();
    return tips ? tips->getChildByName("guideRewardGuard") : nullptr;
}

TEST_F(GuideTalkStep, AOneLineDialogueWithRewardShowsItsRewardAndEndsOnceItIsHidden) {
    table({row(11, 1, 1, 1, 14, "talk", 0,
               {{"petID", {10002}}, {"station", {1}}, {"dialogContent", "Here you are"}, {"targetID", 43001}}),
           row(12, 1, 1, 1, 6, "x")});
    g_guideManager->setNewbie(true);
    g_guideManager->setUp(Json::array());
    g_guideManager->register_("talk", target());
    ASSERT_TRUE(box());
    EXPECT_EQ(shownText(), "Here you are");
    auto icon = box()->rewardIcon();
    ASSERT_TRUE(icon);
    std::vector<std::string> texts;
    for (const auto& child : box()->getChildren())
        if (auto label = std::dynamic_pointer_cast<platform::Label>(child)) texts.push_back(label->getString());
    EXPECT_EQ(texts, (std::vector<std::string>{g_clientDB->getTextByID(GuideManager::kRewardTitleText),
                                               g_clientDB->getTextByID(GuideManager::kRewardDescText)}));
    auto guard = rewardGuard();
    ASSERT_TRUE(guard);
    EXPECT_EQ(guard->getLocalZOrder(), 101);
    EXPECT_EQ(guard->getOpacity(), 0);
    harness.advance(2.05);
    EXPECT_FALSE(rewardGuard());

    // The touch after the last line sends the reward away; touches meanwhile do nothing,
    // and the step ends once when it has gone.
    harness.tap({100, 100});
    EXPECT_TRUE(g_guideManager->getTalkLayer());
    harness.advance(0.3);
    harness.tap({100, 100});
    EXPECT_EQ(g_guideManager->getNextStep(), 1);
    harness.advance(0.5);
    EXPECT_FALSE(g_guideManager->getTalkLayer());
    EXPECT_EQ(g_guideManager->getNextStep(), 2);
    // One advance: the step after waits for its target.
    harness.advance(1);
    EXPECT_EQ(g_guideManager->getNextStep(), 2);
}

TEST_F(GuideTalkStep, ALongerDialogueWithRewardBringsItWithItsLastLine) {
    table({row(11, 1, 1, 1, 14, "talk", 0,
               {{"petID", {10002, 10003}}, {"station", {1, 2}}, {"dialogContent", "One;Two"}, {"targetID", 43001}}),
           row(12, 1, 1, 1, 6, "x")});
    g_guideManager->setNewbie(true);
    g_guideManager->setUp(Json::array());
    g_guideManager->register_("talk", target());
    EXPECT_FALSE(box()->rewardIcon());
    EXPECT_FALSE(rewardGuard());
    harness.tap({100, 100});
    EXPECT_EQ(shownText(), "Two");
    EXPECT_TRUE(box()->rewardIcon());
    EXPECT_TRUE(rewardGuard());
}

TEST_F(GuideTalkStep, TheMarkerAndTheSwallowLayerStandOnTheTipsLayer) {
    auto tips = g_sceneManager->getTipsLayer();
    auto marker = g_guideManager->mark(120, 340);
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->getParent(), tips.get());
    EXPECT_EQ(marker->getLocalZOrder(), 10000);
    EXPECT_EQ(marker->getPosition(), platform::Vec2(120, 340));

    // A touch that the swallow layer covers reaches nothing under it.
    int reached = 0;
    auto under = platform::LayerColor::create(platform::Color4B(0, 0, 0, 0), 640, 960);
    auto listener = platform::EventListenerTouch::create();
    listener->onTouchBegan = [&](const platform::Touch&, platform::Event&) { return ++reached > 0; };
    platform::Director::current()->getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, under.get());
    platform::Director::current()->getRunningScene()->addChild(under, 5);
    harness.tap({100, 100});
    EXPECT_EQ(reached, 1);
    auto layer = g_guideManager->showTouchSwallowLayer();
    ASSERT_TRUE(layer);
    EXPECT_EQ(g_guideManager->showTouchSwallowLayer(), layer);  // one layer however often shown
    EXPECT_EQ(layer->getLocalZOrder(), 99999);
    EXPECT_EQ(layer->getOpacity(), 0);
    harness.tap({100, 100});
    EXPECT_EQ(reached, 1);
    g_guideManager->hideTouchSwallowLayer();
    EXPECT_FALSE(layer->getParent());
    harness.tap({100, 100});
    EXPECT_EQ(reached, 2);

    auto host = platform::Node::create();
    g_guideManager->setDelegate(host);
    EXPECT_EQ(g_guideManager->getDelegate(), host);
    host.reset();
    EXPECT_FALSE(g_guideManager->getDelegate());  // held weakly
}

}  // namespace
