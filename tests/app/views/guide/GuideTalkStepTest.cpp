// The tutorial's dialogue steps on the tips layer: a line a touch, the step moving on
// after the last, and rows whose lists fall short of their lines.
#include "managers/GuideManagerFixture.h"

#include "app/views/guide/GuideTalk.h"
#include "managers/SceneManager.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"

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

}  // namespace
