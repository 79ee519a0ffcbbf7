// The gold mine page against the sample world: the count, price and button over the digs
// made and the VIP allowance, the refusal for too few diamonds, the dig's mask through its
// effect and the request after it, a page gone mid-effect, an effect that cannot be made,
// a paid dig's find, and the gold box dialog with its take.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/components/RichLabel.h"
#include "app/network/Http.h"
#include "app/tips/STipGetReward.h"
#include "app/utility/ArmatureHelpers.h"
#include "app/views/ViewWorldFixture.h"
#include "app/views/activity/GoldMine.h"
#include "app/views/activity/GoldMineTip.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/ActivityManager.h"
#include "managers/TipManager.h"
#include "platform/fs/FileUtils.h"
#include "platform/ui/Button.h"
#include "serviceModel/SelfModel.h"

namespace {

using platform::Json;

// The tests drive one page through the whole course of a dig: the tap, the mask and effect, the
// request to the sample world, and the refreshed labels with the raised event. page() sets the
// client's state and builds a new page over it, and digToTheEnd() carries a dig through to its
// answer. Time moves only by harness().advance() and answers come in by world.settle(), so a test
// can stop mid-effect and look. The mask count, the server's request count and the heard events
// are the evidence compared at each stop.
constexpr int64_t kAct = 104;

class GoldMineTest : public ViewWorldFixture {
protected:
    // `vip` indexes kExps, so it must be 0 to 5. It goes into the fixture's data as both level and
    // experience, whereas page() later changes only g_selfModel.
    explicit GoldMineTest(int64_t vip = 0)
        : ViewWorldFixture([vip](Json& data) { data["vipDB"] = {{"vipLevel", vip}, {"vipExp", kExps[vip]}}; },
                           {&g_activityManager}) {
        events = g_gameContext->addEvt(ActivityPage::eventName(kAct), [this](Json& e) { heard.push_back(e["param"]); });
    }
    // The lookup dictionary belongs to a shared FileUtils instance, so an entry left by one test
    // would still redirect files in the next.
    ~GoldMineTest() override {
        if (_page) _page->removeFromParent();
        platform::FileUtils::getInstance().setFilenameLookupDictionary({});
    }
    // The index is the VIP level and the value the experience set for it: level 2 is given 300.
    static constexpr int64_t kExps[] = {0, 60, 300, 1000, 3000, 10000};

    // The page over this progress at VIP `vip`, with `diamonds`.
    std::shared_ptr<GoldMine> page(const Json& progress = Json::object(), int64_t vip = -1, int64_t diamonds = -1) {
        // Negative numbers and an empty progress mean "leave as it is", so page() alone shows what
        // the world delivered. A value set by an earlier call therefore stays in force until it is
        // passed again.
        if (vip >= 0) g_selfModel->setVipDB({{"vipExp", kExps[vip]}});
        if (diamonds >= 0) g_selfModel->getRoleVo()["diamond"] = diamonds;
        if (!progress.empty()) g_activityManager->setValue("goldMineDB", progress);
        if (_page) _page->removeFromParent();
        _page = platform::ui::create<GoldMine>(Json{{"activity", kAct}, {"tp", GoldMine::kType}});
        platform::Director::getInstance().getRunningScene()->addChild(_page);
        _page->updateView();
        harness().advance(0.1);
        return _page;
    }
    std::shared_ptr<platform::ui::Button> digButton() const { return _page->part<platform::ui::Button>("btnDig"); }
    bool shown(const char* name) const { return _page->part(name)->isVisible(); }
    std::string shownText(const char* name) const { return textOf(_page->part(name)); }
    bool effectPlaying() const { return _page->getChildByName(GoldMine::kDigEffect) != nullptr; }
    int masks() const { return g_http->getMaskCount(); }
    size_t digsSent() { return world.server().requestCount("digGoldMine"); }
    // ASSERT_TRUE needs a function returning void, and a failure returns from this helper only;
    // the calling test runs on.
    void tapDig() { ASSERT_TRUE(harness().tap(*digButton())); }
    // The dig's effect ends and its request is answered.
    void digToTheEnd() {
        tapDig();
        // Two seconds outlast the effect, which is still playing after one; the request leaves
        // only when it ends.
        harness().advance(2);
        world.settle();
    }

    // Declared before `events`, so it is destroyed after the registration whose callback writes
    // into it.
    std::vector<Json> heard;
    platform::Registration events;
    std::shared_ptr<GoldMine> _page;
};

TEST_F(GoldMineTest, TheCountPriceAndButtonFollowTheDigsMadeAndTheVipAllowance) {
    struct Case {
        int64_t digNum, vip;  // VIP n allows n paid digs
        const char* count;
        const char* price;  // "" when none shows
        bool canDig;
    };
    // Three digs are free. With 4 made at VIP 5, one paid dig is used, so 5 - (4 - 3) leaves 4.
    // With 6 made at VIP 1 the sum is 1 - 3 = -2, which must show as 0.
    const std::vector<Case> cases = {
        {0, 0, "3", "", true},
        {2, 0, "1", "", true},
        {3, 0, "0", "", false},   // no paid dig at VIP 0
        {4, 5, "4", "20", true},  // the second paid dig's price
        {3, 2, "2", "10", true},
        {6, 1, "0", "", false},   // past the allowance (the level fell): no count below 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "digNum " << c.digNum << " at VIP " << c.vip);
        page({{"digNum", c.digNum}, {"digRound", 1}}, c.vip);
        EXPECT_EQ(shownText("lblNum"), c.count);
        // The wording turns on the digs made, not on what is left: 3 digs at VIP 0 already read as
        // paid, though none is allowed.
        EXPECT_EQ(shownText("lblDesc2"),
                  texts::get(c.digNum < 3 ? GoldMine::kTextFreeLeft : GoldMine::kTextPaidLeft));
        const bool priced = *c.price != '\0';
        EXPECT_EQ(shown("lblzsNum"), priced);
        EXPECT_EQ(shown("imgzs"), priced);
        if (priced) EXPECT_EQ(shownText("lblzsNum"), c.price);
        EXPECT_EQ(digButton()->isEnabled(), c.canDig);
        EXPECT_FALSE(shown("imgTitle")) << "the box is not ready";
        EXPECT_FALSE(shown("btnMine")) << "the box's opener stays hidden";
    }
    // Six rounds make the box ready. No VIP is passed, so the last case's level 1 still holds.
    page({{"digNum", 0}, {"digRound", 6}});
    EXPECT_TRUE(shown("imgTitle")) << "the box is ready";
    EXPECT_EQ(digButton()->getTitleText(), texts::get(GoldMine::kTextDig));
}

TEST_F(GoldMineTest, TooFewDiamondsFloatTheirTextAndNothingPlays) {
    page({{"digNum", 3}, {"digRound", 3}}, 1, 9);  // the first paid dig costs 10
    tapDig();
    EXPECT_TRUE(showsText(texts::get(GoldMine::kTextNoDiamonds)));
    EXPECT_FALSE(effectPlaying());
    EXPECT_EQ(masks(), 0);
    // Waiting as long as a full dig would take catches a request sent late, not just one sent at
    // the tap.
    harness().advance(2);
    world.settle();
    EXPECT_EQ(digsSent(), 0u);
}

TEST_F(GoldMineTest, ADigHoldsTheMaskThroughItsEffectThenSendsRefreshesAndRaisesTheEvent) {
    page();
    EXPECT_EQ(shownText("lblNum"), "3");
    tapDig();
    EXPECT_TRUE(effectPlaying());
    EXPECT_EQ(masks(), 1) << "no touch gets through while the pickaxe swings";
    harness().advance(1);
    EXPECT_EQ(masks(), 1);
    EXPECT_EQ(digsSent(), 0u) << "the dig goes when the effect ends";
    harness().advance(1);
    world.settle();
    EXPECT_FALSE(effectPlaying()) << "the effect took itself away";
    EXPECT_FALSE(_page->holdsMask());
    EXPECT_EQ(masks(), 0) << "the page's mask and the request's both came down";
    EXPECT_EQ(digsSent(), 1u);
    EXPECT_EQ(shownText("lblNum"), "2");
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], Json({{"activity", kAct}}));
    EXPECT_FALSE(tipOf<STipGetReward>()) << "a free dig finds nothing: no reward dialog";
}

// The fixture's pointer keeps the page object alive, so it is the removal from the scene, not
// destruction, that must lower the mask and cancel the dig.
TEST_F(GoldMineTest, APageGoneMidEffectLeavesNoMaskAndSendsNothing) {
    page();
    tapDig();
    harness().advance(0.5);
    ASSERT_EQ(masks(), 1);
    _page->removeFromParent();
    EXPECT_EQ(masks(), 0) << "every touch would stay blocked";
    harness().advance(3);
    world.settle();
    EXPECT_EQ(digsSent(), 0u);
    EXPECT_EQ(masks(), 0);
    EXPECT_TRUE(heard.empty());
}

TEST_F(GoldMineTest, AnEffectThatCannotBeMadeLetsTheMaskDownAtOnceAndTheDigGoes) {
    // The effect's file is redirected to a path meant to hold nothing, which has to be in place
    // before the tap.
    platform::FileUtils::getInstance().setFilenameLookupDictionary(
        {{armatureFilePath("scene", GoldMine::kDigEffect), "animation/scene/none/none.json"}});
    page();
    tapDig();
    EXPECT_FALSE(effectPlaying());
    EXPECT_FALSE(_page->holdsMask());
    // No time is advanced after the tap: with no effect to wait for, the dig must already be on
    // its way.
    world.settle();
    EXPECT_EQ(digsSent(), 1u);
    EXPECT_EQ(masks(), 0);
    EXPECT_EQ(shownText("lblNum"), "2");
}

class GoldMinePaidTest : public GoldMineTest {
protected:
    // The paid dig is answered by the world, so VIP 1 goes into its data from the start instead of
    // only into the client's model.
    GoldMinePaidTest() : GoldMineTest(1) {}
};

TEST_F(GoldMinePaidTest, APaidDigTakesItsPriceAndShowsItsFindThenTheAllowanceIsSpent) {
    // The empty braces leave the progress unset, so the count starts from the world's own and the
    // three free digs are really made.
    page({}, 1, 50);
    for (int dig = 0; dig < 3; ++dig) digToTheEnd();
    EXPECT_EQ(shownText("lblNum"), "1");
    EXPECT_EQ(shownText("lblzsNum"), "10");
    EXPECT_FALSE(tipOf<STipGetReward>());
    digToTheEnd();
    // The three free digs cost nothing and the fourth takes 10, so 50 becomes 40.
    EXPECT_EQ(g_selfModel->getDiamond(), 40);
    EXPECT_TRUE(tipOf<STipGetReward>()) << "the paid dig's gold is shown";
    EXPECT_EQ(shownText("lblNum"), "0");
    EXPECT_FALSE(digButton()->isEnabled());
    EXPECT_FALSE(shown("lblzsNum"));
    EXPECT_EQ(heard.size(), 4u);
}

TEST_F(GoldMineTest, TheBoxDialogShowsTheGoldAndItsTakeIsOnOnlyWhenTheBoxIsReady) {
    // Four rounds of the six leave 2 wanting, and the dialog's text is built from that 2 and the
    // 4000 gathered.
    page({{"digNum", 2}, {"digRound", 4}, {"digAccu", 4000}});
    _page->onMineClicked();
    harness().advance(0.5);
    auto tip = tipOf<GoldMineTip>();
    ASSERT_TRUE(tip);
    auto draw = tip->part<platform::ui::Button>("btnDraw");
    ASSERT_TRUE(draw);
    EXPECT_FALSE(draw->isEnabled()) << "two rounds still wanting";
    ASSERT_TRUE(tip->stateLabel());
    EXPECT_EQ(tip->stateLabel()->getTextStr().value_or(""), texts::get(GoldMineTip::kTextState, 4000, 2));
    ASSERT_TRUE(harness().tap(platform::Vec2(20, 20)));  // beside the dialog
    harness().advance(0.5);
    EXPECT_FALSE(tipOf<GoldMineTip>()) << "a touch beside it closes it";

    // The take is answered by this scripted reply, so the test fixes both the emptied progress and
    // the 6000 gold that must reach the player.
    world.server().onAct("takeGoldMineBox", [](const Json&, const devserver::Request&) {
        return devserver::Reply::success(Json{{"goldMineDB", {{"digNum", 2}, {"digRound", 0}, {"digAccu", 0}}}, {"goldAccu", 6000}});
    });
    const int64_t gold = g_selfModel->getGold();
    page({{"digNum", 2}, {"digRound", 6}, {"digAccu", 6000}});
    _page->onMineClicked();
    harness().advance(0.5);
    tip = tipOf<GoldMineTip>();
    ASSERT_TRUE(tip);
    draw = tip->part<platform::ui::Button>("btnDraw");
    ASSERT_TRUE(draw && draw->isEnabled());
    ASSERT_TRUE(harness().tap(*draw));
    world.settle();
    harness().advance(0.5);
    EXPECT_FALSE(tipOf<GoldMineTip>());
    EXPECT_EQ(world.server().requestCount("takeGoldMineBox"), 1u);
    EXPECT_EQ(g_selfModel->getGold(), gold + 6000);
    // The default of -1 tells a missing digRound from a real 0, so this passes only if the reply's
    // progress replaced the 6 set above.
    EXPECT_EQ(g_activityManager->getGoldMineDB().value("digRound", -1), 0);
}

}  // namespace
