// The level screens' rules: the box icon's action by map and status, the hub's pages,
// daily strip and first daily page, the chapter map's items and starting place, and the
// chapter-passed page's typing.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/views/level/ChapterMapItems.h"
#include "app/views/level/LevelBoxAction.h"
#include "app/views/level/LevelHubPages.h"
#include "app/views/level/PassChapterTyping.h"

namespace {

using Kind = LevelBoxAction::Kind;

TEST(LevelBoxActionTest, TakesEarnedBoxesOnEveryMapAndPreviewsTheOthers) {
    struct Case {
        const char* tag;
        int status;
        LevelBoxAction::Action want;
    };
    // A taken box is never asked for again (the server would refuse it) and an earned
    // elite box is taken, not only previewed.
    const std::vector<Case> cases = {
        {"level", 1, {Kind::ShowTip, 2}},   {"level", 2, {Kind::Take, 0}},   {"level", 3, {Kind::ShowTip, 2}},
        {"elite", 1, {Kind::ShowTip, 3}},   {"elite", 2, {Kind::Take, 0}},   {"elite", 3, {Kind::ShowTip, 3}},
        {"dungeon", 1, {Kind::ShowTip, 1}}, {"dungeon", 2, {Kind::Take, 0}}, {"dungeon", 3, {Kind::ShowTip, 1}},
    };
    for (const Case& c : cases) {
        const auto got = LevelBoxAction::forStatus(c.tag, c.status);
        EXPECT_EQ(got, c.want) << c.tag << " status " << c.status;
    }
    EXPECT_EQ(LevelBoxAction::forStatus("level", 0).kind, Kind::ShowTip);
}

TEST(LevelHubPagesTest, CampaignEntriesOpenOnTheirFirstPage) {
    struct Case {
        int64_t entries, pages, first;
    };
    for (const Case& c : std::vector<Case>{{11, 2, 1}, {12, 2, 2}, {21, 3, 1}, {10, 1, 1}, {1, 1, 1}, {0, 0, 1}}) {
        EXPECT_EQ(LevelHubPages::pageCount(c.entries, 10), c.pages) << c.entries;
        EXPECT_EQ(LevelHubPages::firstPage(c.entries, 10), c.first) << c.entries;
    }
    // Dungeon pages hold eight: 10 entries leave two on page 2, which opens first.
    EXPECT_EQ(LevelHubPages::firstPage(10, 8), 2);
    EXPECT_EQ(LevelHubPages::firstPage(9, 8), 1);
}

TEST(LevelHubPagesTest, BackgroundsCycleBySevenPerTabAndButtonsFollowThePage) {
    EXPECT_EQ(LevelHubPages::backgroundIndex("level", 7), 1);
    EXPECT_EQ(LevelHubPages::backgroundIndex("level", 1), 1);
    EXPECT_EQ(LevelHubPages::backgroundIndex("level", 6), 6);
    EXPECT_EQ(LevelHubPages::backgroundIndex("elite", 5), 1);
    EXPECT_EQ(LevelHubPages::backgroundIndex("elite", 1), 3);
    EXPECT_EQ(LevelHubPages::backgroundIndex("dungeon", 3), 1);
    EXPECT_EQ(LevelHubPages::backgroundIndex("dungeon", 1), 5);

    using B = LevelHubPages::Buttons;
    EXPECT_EQ(LevelHubPages::pageButtons(1, 1), (B{false, false}));
    EXPECT_EQ(LevelHubPages::pageButtons(1, 3), (B{false, true}));
    EXPECT_EQ(LevelHubPages::pageButtons(2, 3), (B{true, true}));
    EXPECT_EQ(LevelHubPages::pageButtons(3, 3), (B{true, false}));
}

TEST(LevelHubPagesTest, DailyStripScrollsOnlyForPagesOutOfView) {
    // At x = -360 buttons 3 to 5 are in view.
    EXPECT_EQ(LevelHubPages::stripTarget(-360, 2), std::optional<double>(-180));
    EXPECT_EQ(LevelHubPages::stripTarget(-360, 1), std::optional<double>(0));
    EXPECT_EQ(LevelHubPages::stripTarget(-360, 6), std::optional<double>(-540));
    EXPECT_EQ(LevelHubPages::stripTarget(-360, 7), std::optional<double>(-720));
    for (int64_t page : {3, 4, 5}) EXPECT_FALSE(LevelHubPages::stripTarget(-360, page)) << page;
    // Half a button's drag rounds to the nearest button.
    EXPECT_FALSE(LevelHubPages::stripTarget(-280, 5));
    EXPECT_EQ(LevelHubPages::stripTarget(-260, 5), std::optional<double>(-360));
}

TEST(LevelHubPagesTest, DailyTabOpensOnTheFirstOpenUnpassedMapByID) {
    using M = LevelHubPages::DailyMap;
    // Order (3, 5, 1, 2, 4, 6, 7): map 3 open and passed, map 5 open: page 2.
    std::vector<M> order = {{3, true, true}, {5, true, false}, {1}, {2}, {4}, {6}, {7}};
    EXPECT_EQ(LevelHubPages::firstDailyPage(order), 2);
    // Every open map passed: the first open one by id (map 3, page 1).
    order[1].passed = true;
    EXPECT_EQ(LevelHubPages::firstDailyPage(order), 1);
    // Ascending id, not page order: map 4 (page 5) before map 6 (page 6).
    order = {{3}, {5}, {1}, {2}, {4, true, false}, {6, true, false}, {7}};
    EXPECT_EQ(LevelHubPages::firstDailyPage(order), 5);
    // Nothing open today, or no maps at all: page 1.
    EXPECT_EQ(LevelHubPages::firstDailyPage({{3}, {5}}), 1);
    EXPECT_EQ(LevelHubPages::firstDailyPage({}), 1);
}

TEST(LevelHubPagesTest, OpeningReadsTabNamesAndNumbersAndTheDailyRecordReopensItsPage) {
    using platform::Json;
    struct Case {
        Json data;
        const char* tab;
        std::optional<int64_t> page;
        bool animate;
    };
    const std::vector<Case> cases = {
        {Json::object(), "level", std::nullopt, true},
        {Json(nullptr), "level", std::nullopt, true},
        {{{"selViewIndex", 2}}, "elite", std::nullopt, true},                    // system 602
        {{{"selViewIndex", "4"}}, "dungeon", std::nullopt, true},
        {{{"tag", "dungeon"}, {"selViewIndex", "dungeon"}}, "dungeon", std::nullopt, true},
        {{{"bAni", false}, {"tag", "level"}, {"selViewIndex", "elite"}}, "elite", std::nullopt, true},
        {{{"flag", false}, {"selViewIndex", "daily"}, {"index", 3}}, "daily", 3, false},
        {{{"flag", false}, {"selViewIndex", 3}, {"index", "2"}}, "daily", 2, false},
        {{{"selViewIndex", 9}}, "level", std::nullopt, true},
        {{{"selViewIndex", "pirates"}, {"index", 0}}, "level", std::nullopt, true},
    };
    for (const Case& c : cases) {
        const auto opening = LevelHubPages::readOpening(c.data);
        EXPECT_EQ(opening.tab, c.tab) << c.data.dump();
        EXPECT_EQ(opening.page, c.page) << c.data.dump();
        EXPECT_EQ(opening.animate, c.animate) << c.data.dump();
    }
    // Leaving on the daily tab and coming back reopens that page, without the entrance.
    const auto back = LevelHubPages::readOpening(LevelHubPages::dailyRecord(5));
    EXPECT_EQ(back.tab, "daily");
    EXPECT_EQ(back.page, std::optional<int64_t>(5));
    EXPECT_FALSE(back.animate);
}

std::vector<ChapterMapItems::Point> column(int n) {
    std::vector<ChapterMapItems::Point> points;
    for (int i = 1; i <= n; ++i) points.push_back({100.0, 150.0 * i});
    return points;
}

TEST(ChapterMapItemsTest, PlacesBarriersAndBoxesAndCentresTheNextItem) {
    using B = ChapterMapItems::Barrier;
    // Chapter 2: 201 and 202 passed, a box after 205.
    const std::vector<B> chapter = {{201}, {202}, {203, true}, {204, true}, {205, true, true}};
    size_t dropped = 9;
    const auto items = ChapterMapItems::place(chapter, column(10), &dropped);
    const std::vector<ChapterMapItems::Item> want = {{201, false}, {202, false}, {203, false},
                                                     {204, false}, {205, false}, {205, true}};
    EXPECT_EQ(items, want);
    EXPECT_EQ(dropped, 0u);
    EXPECT_DOUBLE_EQ(items[5].at.y, 900.0);
    EXPECT_EQ(ChapterMapItems::startItem(chapter, items), 4u);

    const double area = 600;
    EXPECT_DOUBLE_EQ(ChapterMapItems::contentHeight(items, area), 1000.0);
    EXPECT_DOUBLE_EQ(ChapterMapItems::startOffset(items, 4, area), 300.0 - 600.0);
    // Near the top or bottom the offset stays inside the content.
    EXPECT_DOUBLE_EQ(ChapterMapItems::startOffset(items, 1, area), 0.0);
    EXPECT_DOUBLE_EQ(ChapterMapItems::startOffset(items, 6, area), -400.0);

    // All passed: no item after c, so item c (the last) is the target.
    const std::vector<B> done = {{101}, {102, false, true}};
    EXPECT_EQ(ChapterMapItems::startItem(done, ChapterMapItems::place(done, column(3))), 3u);
    EXPECT_EQ(ChapterMapItems::startItem(done, {}), 0u);
}

TEST(ChapterMapItemsTest, ReadsALayoutRowsPointsInOrderUpToTheFirstGap) {
    using platform::Json;
    const auto points = ChapterMapItems::pointsOf(
        Json::parse(R"({"index": 2, "pos_2": [30, 40.5], "pos_1": [10, 20], "pos_3": [1], "pos_4": [5, 6]})"));
    ASSERT_EQ(points.size(), 2u);
    EXPECT_DOUBLE_EQ(points[0].x, 10);
    EXPECT_DOUBLE_EQ(points[1].y, 40.5);
    EXPECT_TRUE(ChapterMapItems::pointsOf(Json::parse(R"({"pos_1": ["a", 2]})")).empty());
    EXPECT_TRUE(ChapterMapItems::pointsOf(Json()).empty());
}

TEST(ChapterMapItemsTest, LeavesOutItemsBeyondTheLayoutsPoints) {
    using B = ChapterMapItems::Barrier;
    const std::vector<B> chapter = {{101, false, true}, {102, false, true}, {103}};
    size_t dropped = 0;
    const auto items = ChapterMapItems::place(chapter, column(3), &dropped);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items.back(), (ChapterMapItems::Item{102, false}));
    EXPECT_EQ(dropped, 2u);
    // c = 2 reached + 1 box placed = 3: the target clamps to the items that stand.
    EXPECT_EQ(ChapterMapItems::startItem(chapter, items), 3u);
    EXPECT_TRUE(ChapterMapItems::place(chapter, {}).empty());
}

TEST(ChapterMapItemsTest, JumpCountsTheBoxesBeforeTheBarrierAndTheBarFillsSafely) {
    using B = ChapterMapItems::Barrier;
    const std::vector<B> chapter = {{301}, {302, false, true}, {303}, {304, false, true}, {305, true}, {306, true, true}};
    EXPECT_EQ(ChapterMapItems::jumpItem(chapter, 305), 7u);
    EXPECT_EQ(ChapterMapItems::jumpItem(chapter, 301), 1u);
    EXPECT_EQ(ChapterMapItems::jumpItem(chapter, 303), 4u);
    const auto items = ChapterMapItems::place(chapter, column(10));
    EXPECT_EQ(items[6], (ChapterMapItems::Item{305, false}));

    EXPECT_DOUBLE_EQ(ChapterMapItems::starPercent(0, 0), 0.0);
    EXPECT_DOUBLE_EQ(ChapterMapItems::starPercent(5, 0), 0.0);
    EXPECT_DOUBLE_EQ(ChapterMapItems::starPercent(9, 36), 25.0);
    EXPECT_DOUBLE_EQ(ChapterMapItems::starPercent(36, 36), 100.0);
}

TEST(ChapterMapItemsTest, TheViewShowsTheAskedChapterElseTheNextElseTheLastListed) {
    const std::vector<int64_t> listed = {1, 2, 3};
    EXPECT_EQ(ChapterMapItems::chapterToShow(2, 3, listed), 2);
    EXPECT_EQ(ChapterMapItems::chapterToShow(std::nullopt, 3, listed), 3);
    EXPECT_EQ(ChapterMapItems::chapterToShow(0, 2, listed), 2);
    // The campaign complete: the next chapter is past the list.
    EXPECT_EQ(ChapterMapItems::chapterToShow(std::nullopt, 4, listed), 3);
    EXPECT_EQ(ChapterMapItems::chapterToShow(9, 2, listed), 3);
    EXPECT_EQ(ChapterMapItems::chapterToShow(1, 1, {}), 0);
}

TEST(PassChapterTypingTest, TypesWholeCharactersAndTimesTheStamp) {
    const std::string twenty(20, 'a');
    EXPECT_NEAR(PassChapterTyping::stampTime(twenty), 1.2, 1e-9);
    EXPECT_NEAR(PassChapterTyping::touchTime(twenty), 1.7, 1e-9);
    EXPECT_EQ(PassChapterTyping::steps(twenty).size(), 20u);

    // "a", a three-byte character, "b".
    const std::string mixed = "a\xE4\xB8\xAD" "b";
    EXPECT_EQ(PassChapterTyping::steps(mixed),
              (std::vector<std::string>{"a", "a\xE4\xB8\xAD", "a\xE4\xB8\xAD" "b"}));
    EXPECT_NEAR(PassChapterTyping::stampTime(mixed), 0.35, 1e-9);

    // A text cut inside its last character: the lead byte takes only the byte left, and
    // the last step is the whole text, never more.
    const std::string cut = std::string("ab\xE4\xB8\xAD") + "\xE4\xB8";
    const auto steps = PassChapterTyping::steps(cut);
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[2], "ab\xE4\xB8\xAD");
    EXPECT_EQ(steps.back(), cut);
    EXPECT_TRUE(PassChapterTyping::steps("").empty());
    EXPECT_NEAR(PassChapterTyping::stampTime(""), 0.2, 1e-9);
}

}  // namespace
