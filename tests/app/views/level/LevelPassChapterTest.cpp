// The chapter-passed page on the virtual clock, in the city: the scene takes no touches
// for its first second, a dialogue of 20 characters stamps 1.2 s after the typing starts
// and the page answers touches 0.5 s later, one whole character is typed at each step of
// a mixed text (and a text cut inside a character runs clean), the page's touch opens the
// hub's campaign tab, and a view change that removes the page in its first second leaves
// the city taking touches; the unopened-box list lowers its mask when it goes as early.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/common/ScreenFixture.h"
#include "app/layer/LayerFixture.h"
#include "app/network/Http.h"
#include "app/scenes/CityScene.h"
#include "app/tips/LevelRewardTip.h"
#include "app/views/level/LevelPassChapter.h"
#include "managers/LevelManager.h"
#include "managers/SceneManager.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"

namespace {

using platform::Json;

class LevelPassChapterTest : public LayerFixtureOn<ScreenFixture> {
protected:
    void openCity() {
        _city = CityScene::create(Json::object());
        harness().runScene(_city);
        g_sceneManager->addTopLayers(*_city);
        harness().advance(0.6);
        g_sceneManager->setChangeViewHandler([this](const Json& event) { views.push_back(event); });
    }
    // Chapter 2's closing words, replaced for the test.
    void wordsOf(const std::string& words) { row("dialog", 4)["dialogContent"] = words; }
    std::shared_ptr<LevelPassChapter> openPage(int64_t chapter) {
        return std::dynamic_pointer_cast<LevelPassChapter>(g_tipManager->showLevelPassChapter(chapter));
    }
    bool cityTakesTouches() const {
        auto scene = platform::Director::getInstance().getRunningScene();
        return scene && scene->isTouchEnabled();
    }
    std::shared_ptr<CityScene> _city;
};

TEST_F(LevelPassChapterTest, TwentyCharactersStampAtOnePointTwoSecondsAndTouchesComeHalfASecondLater) {
    wordsOf("abcdefghijklmnopqrst");
    openCity();
    auto page = openPage(2);
    ASSERT_TRUE(page);
    EXPECT_FALSE(cityTakesTouches()) << "the first second takes no touches";
    harness().advance(0.99);
    EXPECT_FALSE(cityTakesTouches());
    harness().advance(0.02);  // the page is built, the typing starts
    EXPECT_TRUE(cityTakesTouches());
    ASSERT_TRUE(page->isBuilt());
    harness().advance(1.15);
    EXPECT_FALSE(page->isStamped());
    harness().advance(0.1);
    EXPECT_TRUE(page->isStamped());
    EXPECT_EQ(page->shownText(), "abcdefghijklmnopqrst");
    EXPECT_FALSE(page->takesTouches());
    harness().advance(0.5);
    EXPECT_TRUE(page->takesTouches());
    page->onTouched();
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0].value("view", ""), "LevelMainView");
    EXPECT_EQ(views[0]["data"].value("selViewIndex", 0), 1);
    harness().advance(0.1);
    EXPECT_FALSE(page->getParent()) << "the page went";
}

TEST_F(LevelPassChapterTest, MixedTextTypesWholeCharactersAndACutTextRunsClean) {
    const std::string mixed = "a\xE5\xA5\xBD" "b\xE5\xA5\xBD";  // a, a three-byte character, b, the same again
    wordsOf(mixed);
    openCity();
    auto page = openPage(2);
    ASSERT_TRUE(page);
    harness().advance(1.0 + 0.2 + 0.01);
    std::vector<std::string> seen{page->shownText()};
    for (int i = 0; i < 4; ++i) {
        harness().advance(0.05);
        seen.push_back(page->shownText());
    }
    EXPECT_EQ(seen[0], "a");
    EXPECT_EQ(seen[1], "a\xE5\xA5\xBD");
    EXPECT_EQ(seen[2], "a\xE5\xA5\xBD" "b");
    EXPECT_EQ(seen[3], mixed);
    page->removeFromParent();

    wordsOf("ab\xE5\xA5");  // cut inside the last character
    auto cut = openPage(2);
    ASSERT_TRUE(cut);
    harness().advance(3);
    EXPECT_TRUE(cut->takesTouches());
    EXPECT_EQ(cut->shownText(), "ab\xE5\xA5");
}

TEST_F(LevelPassChapterTest, AViewChangeInTheFirstSecondLeavesTheCityTakingTouches) {
    openCity();
    auto page = openPage(2);
    ASSERT_TRUE(page);
    harness().advance(0.3);
    EXPECT_FALSE(cityTakesTouches());
    // The view change empties the tips layer.
    g_sceneManager->getTipsLayer()->removeAllChildren();
    EXPECT_TRUE(cityTakesTouches());
    harness().advance(2);
    EXPECT_TRUE(cityTakesTouches());

    // The unopened-box list removed before its rows are built lowers its mask all the same.
    if (!g_http) _singletons->create({&g_http});
    ASSERT_TRUE(g_http);
    const int masks = g_http->getMaskCount();
    auto list = g_tipManager->showLevelRewardTip();
    ASSERT_TRUE(list);
    EXPECT_EQ(g_http->getMaskCount(), masks + 1);
    harness().advance(0.1);
    g_sceneManager->getTipsLayer()->removeAllChildren();
    EXPECT_EQ(g_http->getMaskCount(), masks);
    harness().advance(1);
    EXPECT_EQ(g_http->getMaskCount(), masks);
}

TEST_F(LevelPassChapterTest, ThePageOverTheCity) {
    openCity();
    auto page = openPage(1);
    ASSERT_TRUE(page);
    harness().advance(6);
    EXPECT_TRUE(page->takesTouches());
    EXPECT_TRUE(looksLike("level_chapter_passed"));
}

}  // namespace
