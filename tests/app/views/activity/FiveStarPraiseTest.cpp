// The hub's praise page against the sample world (its activity 501 pays 50 diamonds and
// 20000 gold): the reward slots of the row, the taken state from the store, the claim
// through the world holding through a top-up's redraw, and a refused claim.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/common/c_Icon.h"
#include "app/views/ViewWorldFixture.h"
#include "data/BaseData.h"
#include "app/views/activity/FiveStarPraise.h"
#include "engine/Context.h"
#include "managers/ActivityManager.h"

namespace {

using platform::Json;

// Loads the world's daily data, builds the page from the store and reads which reward slots and
// which of the two controls it shows. progress() and row() rewrite the store for this one
// activity, and a page must be built after them to show the change. The claim tests turn on a
// claim being remembered in two places: the page knows it at once, while the store's progress
// stays as it was.
constexpr int64_t kAct = 501;

class FiveStarPraiseTest : public ViewWorldFixture {
protected:
    FiveStarPraiseTest() : ViewWorldFixture([](Json&) {}, {&g_activityManager}) {
        Heard daily;
        send("queryDailyDB", daily);
        EXPECT_TRUE(world.pumpUntil([&] { return daily.replies == 1; }));
        events = g_gameContext->addEvt(ActivityPage::eventName(kAct), [this](Json& e) { heard.push_back(e["param"]); });
    }
    ~FiveStarPraiseTest() override {
        if (_page) _page->removeFromParent();
    }
    std::shared_ptr<FiveStarPraise> page() {
        // Replacing the page also drops whatever the old one remembered of a claim, which the
        // refusal test depends on.
        if (_page) _page->removeFromParent();
        _page = platform::ui::create<FiveStarPraise>(Json{{"activity", kAct}, {"tp", FiveStarPraise::kType}});
        platform::Director::getInstance().getRunningScene()->addChild(_page);
        _page->updateView();
        harness().advance(0.5);
        return _page;
    }
    void progress(const Json& value) {
        // Works on a copy and writes it back, so other activities keep their progress. A null
        // value removes the record, which is a different case from a progress of 0.
        Json db = g_activityManager->getActivityDB();
        if (value.is_null())
            db.erase(std::to_string(kAct));
        else
            db[std::to_string(kAct)] = value;
        g_activityManager->setValue("activityDB", db);
    }
    void row(const Json& rewards) {
        Json cases = g_activityManager->getValue("activityCaseConfig");
        // Gives this activity a single tier and leaves the configuration of the others alone.
        cases[std::to_string(kAct)] = {{"1", rewards}};
        g_activityManager->setValue("activityCaseConfig", cases);
    }
    // The part must exist; a wrong name would dereference null.
    bool shown(const char* name) const { return _page->part(name)->isVisible(); }

    std::vector<Json> heard;
    platform::Registration events;
    std::shared_ptr<FiveStarPraise> _page;
};

TEST_F(FiveStarPraiseTest, EachRewardOfTheRowHasItsIconAndAnEmptySlotNone) {
    page();
    for (const char* slot : {"ProjectNode_1", "ProjectNode_2"}) EXPECT_TRUE(shown(slot)) << slot;
    EXPECT_FALSE(shown("ProjectNode_3"));
    auto first = c_Base::viewOf<c_Icon>(_page->part("ProjectNode_1").get());
    ASSERT_TRUE(first);
    ASSERT_TRUE(first->getData() && first->getData()->getBase());
    // Goes down to the item's base record, so the icon is checked by the item it holds and not
    // only by being visible.
    EXPECT_EQ(first->getData()->getBase()->value("ID", 0), 43501);

    // With one reward in the row the second slot must close again, while the world's own row
    // filled two.
    row({{"rewardid1", 43001}, {"reward_number1", 3000}});
    page();
    EXPECT_TRUE(shown("ProjectNode_1"));
    EXPECT_FALSE(shown("ProjectNode_2"));
    EXPECT_FALSE(shown("ProjectNode_3"));
}

TEST_F(FiveStarPraiseTest, OnlyAProgressOfOneIsTaken) {
    // No record, 0 and 2 all leave the button, so the page tests for exactly 1 and not for any
    // progress above 0.
    const std::vector<std::pair<Json, bool>> cases = {{Json(), false}, {0, false}, {2, false}, {1, true}};
    for (const auto& [value, taken] : cases) {
        SCOPED_TRACE(value.dump());
        progress(value);
        page();
        EXPECT_EQ(shown("lblDraw"), taken);
        EXPECT_EQ(shown("btnPraise"), !taken);
    }
}

TEST_F(FiveStarPraiseTest, AGrantedClaimStaysTakenThroughATopUpBeforeTheStoreKnows) {
    page();
    const int64_t diamonds = g_selfModel->getDiamond(), gold = g_selfModel->getGold();
    ASSERT_TRUE(harness().tap(*_page->part("btnPraise")));
    ASSERT_TRUE(world.settle());
    auto request = world.server().lastRequest("takeIOSFiveStart");
    ASSERT_TRUE(request);
    EXPECT_EQ(Json::parse(request->paramsText, nullptr, false)["actID"], kAct);
    EXPECT_EQ(g_selfModel->getDiamond(), diamonds + 50);
    EXPECT_EQ(g_selfModel->getGold(), gold + 20000);
    EXPECT_TRUE(shown("lblDraw"));
    EXPECT_FALSE(shown("btnPraise"));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], Json({{"activity", kAct}}));

    // The claim's reply leaves the store's progress as it was; a top-up redraws the page.
    EXPECT_NE(g_activityManager->getActivityDB().value(std::to_string(kAct), Json()), 1);
    _page->updateView();
    EXPECT_TRUE(shown("lblDraw"));
    EXPECT_FALSE(shown("btnPraise"));
}

TEST_F(FiveStarPraiseTest, ARefusedClaimKeepsTheButton) {
    page();
    ASSERT_TRUE(harness().tap(*_page->part("btnPraise")));
    ASSERT_TRUE(world.settle());
    // The first claim was granted and announced. Clearing the list lets the last check speak of
    // the refused claim alone.
    heard.clear();
    // A page made again before the store hears of the claim: the world refuses a second.
    page();
    ASSERT_TRUE(harness().tap(*_page->part("btnPraise")));
    ASSERT_TRUE(world.settle());
    // Both taps reached the world, so the second was refused there and not held back by the page.
    // The new page, drawn from the unchanged store, keeps its button.
    EXPECT_EQ(received("takeIOSFiveStart"), 2u);
    EXPECT_TRUE(shown("btnPraise"));
    EXPECT_FALSE(shown("lblDraw"));
    EXPECT_TRUE(heard.empty());
}

}  // namespace
