// The hub's VIP gifts page against the sample world: the daily list by the player's VIP
// level, its take through the world, the weekly pack's refusals on the client and its
// purchase, and the countdown to the weekly reset on the virtual clock.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/tips/TipConfirm.h"
#include "app/views/ViewWorldFixture.h"
#include "app/views/activity/ActivityView.h"
#include "app/views/activity/VipGift.h"
#include "app/views/activity/VipGiftCell.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/ActivityManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/LocalTime.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"
#include "serviceModel/SelfModel.h"

namespace {

using platform::Json;
using platform::JsonField;

constexpr int64_t kAct = 4411;

class VipGiftTest : public ViewWorldFixture {
protected:
    VipGiftTest() : ViewWorldFixture([](Json& data) { data["roleDB"]["level"] = 80; }, {&g_activityManager}) {
        events = g_gameContext->addEvt(ActivityPage::eventName(kAct), [this](Json& e) { heard.push_back(e["param"]); });
        // The VIP panel has not landed: what a top-up hands over is heard here.
        if (!TipManager::hasOpener("VipTips")) {
            TipManager::setOpener("VipTips", [this](const TipManager::TipArgs& args) {
                vipModes.push_back(args.arg("mode"));
                return platform::Node::create();
            });
            _vipHeard = true;
        }
    }
    ~VipGiftTest() override {
        if (_vipHeard) TipManager::setOpener("VipTips", nullptr);
        if (_page) _page->removeFromParent();
    }

    // The page at VIP `exp` (level 3 from 1000, level 4 from 3000) with this progress, on `tab`.
    std::shared_ptr<VipGift> page(int64_t exp, const Json& progress, int tab = 1) {
        g_selfModel->setVipDB({{"vipExp", exp}});
        g_activityManager->setValue("actVipDB", progress);
        if (_page) _page->removeFromParent();
        auto made = platform::ui::create<VipGift>(Json{{"activity", kAct}, {"tp", VipGift::kType}});
        platform::Director::getInstance().getRunningScene()->addChild(made);
        made->updateView();
        if (tab != 1) made->setCurrentCheckBox(tab);
        _page = made;
        harness().advance(1);
        return made;
    }
    void answer(const std::string& act, const Json& data) {
        world.server().onAct(act, [this, act, data](const Json& params, const devserver::Request&) {
            Json p = params;
            p.erase("act");
            p.erase("mod");
            sent.push_back({{"act", act}, {"params", p}});
            return devserver::Reply::success(data);
        });
    }
    std::shared_ptr<platform::Node> weeklyPart(const VipGift& view, const char* name) {
        return platform::ui::findPart<platform::Node>(view.weekly(), name, "test");
    }
    static std::string labelOf(const std::shared_ptr<platform::Node>& node) {
        if (auto button = std::dynamic_pointer_cast<platform::ui::Button>(node)) return button->getTitleText();
        return textOf(node);
    }
    void confirm(int button) {
        auto tip = tipOf<TipConfirm>();
        ASSERT_TRUE(tip) << "no confirmation";
        harness().advance(0.5);  // the dialog's opening
        ASSERT_TRUE(harness().tap(*platform::ui::LayoutReader::find(tip->contentNode(), button == 2 ? "btn2" : "btn1")));
        world.settle();
    }
    static bool asks(const std::string& text) {
        auto tip = tipOf<TipConfirm>();
        if (!tip) return false;
        std::function<bool(const platform::Node&)> has = [&](const platform::Node& node) {
            if (auto* t = dynamic_cast<const platform::ui::Text*>(&node); t && t->getString() == text) return true;
            if (auto* l = dynamic_cast<const platform::Label*>(&node); l && l->getString() == text) return true;
            for (const auto& child : node.getChildren())
                if (child && has(*child)) return true;
            return false;
        };
        return has(*tip);
    }
    void closeTips() {
        while (auto tip = tipOf<TipConfirm>()) tip->removeFromParent();
        // A second confirmation within a moment of the last is taken for a double tap.
        harness().advance(1);
    }

    std::vector<Json> sent, heard, vipModes;
    bool _vipHeard = false;
    platform::Registration events;
    std::shared_ptr<VipGift> _page;
};

TEST_F(VipGiftTest, TheDailyListShowsTheOwnLevelToTakeAndTheNextWithTheMissingExperience) {
    auto view = page(1500, {{"vipDaily", -1}, {"vipWeekly", Json::array()}});
    ASSERT_EQ(g_selfModel->getMyVipLevel(), 3);
    ASSERT_EQ(view->cells().size(), 2u);
    auto own = std::dynamic_pointer_cast<VipGiftCell>(view->cells()[0]);
    auto next = std::dynamic_pointer_cast<VipGiftCell>(view->cells()[1]);
    ASSERT_TRUE(own && next);
    EXPECT_EQ(textOf(own->part("lblDesc")), texts::get(VipGiftCell::kTextDesc, 3));
    EXPECT_TRUE(own->part("btnDraw")->isVisible());
    EXPECT_FALSE(own->part("btnRecharge")->isVisible());
    EXPECT_FALSE(own->part("lblDraw")->isVisible());
    EXPECT_FALSE(own->part("lblTitle")->isVisible());
    EXPECT_EQ(textOf(next->part("lblDesc")), texts::get(VipGiftCell::kTextDesc, 4));
    EXPECT_TRUE(next->part("btnRecharge")->isVisible());
    EXPECT_FALSE(next->part("btnDraw")->isVisible());
    // Level 4 needs 3000 experience; 1500 are held.
    auto missing = next->part("Panel")->getChildByName("lblMissing");
    ASSERT_TRUE(missing);
    EXPECT_EQ(textOf(missing), texts::get(VipGiftCell::kTextMissing, 1500));
    // The gift of level 3: gold and two of the items.
    EXPECT_EQ(VipGiftCell::rewardList(own->row()).size(), 2u);

    // The take goes to the world; the mark replaces the button and the hub hears of it.
    answer("Activity.takeVipDailyAward", {{"actVipDB", {{"vipDaily", 3}, {"vipWeekly", Json::array()}}}});
    ASSERT_TRUE(harness().tap(*own->part("btnDraw")));
    ASSERT_TRUE(world.settle());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["params"], Json::object());
    EXPECT_FALSE(own->part("btnDraw")->isVisible());
    EXPECT_TRUE(own->part("lblDraw")->isVisible());
    EXPECT_EQ(JsonField::wholeOr(g_activityManager->getActVipDB(), "vipDaily", -1), 3);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0]["activity"], kAct);

    // Taken at level 3, then a level-up the same day: level 4 can be taken.
    auto after = page(3000, {{"vipDaily", 3}, {"vipWeekly", Json::array()}});
    ASSERT_FALSE(after->cells().empty());
    auto four = std::dynamic_pointer_cast<VipGiftCell>(after->cells()[0]);
    EXPECT_EQ(JsonField::wholeOr(four->row(), "vip", 0), 4);
    EXPECT_TRUE(four->part("btnDraw")->isVisible());
}

TEST_F(VipGiftTest, TheDailyRowsAreTheOwnLevelAndTheNextOneOnlyTheOwnAtTheTop) {
    struct Case {
        int64_t level;
        std::vector<int64_t> shown;
    };
    for (const Case& c : std::vector<Case>{{0, {0, 1}}, {3, {3, 4}}, {14, {14, 15}}, {15, {15}}, {16, {}}, {-1, {0}}}) {
        std::vector<int64_t> levels;
        for (const Json& row : VipGift::dailyRows(c.level)) levels.push_back(JsonField::wholeOr(row, "vip", -9));
        EXPECT_EQ(levels, c.shown) << "VIP " << c.level;
    }
    EXPECT_EQ(VipGift::tableRows().size(), 16u);
}

TEST_F(VipGiftTest, TheWeeklyPackIsRefusedForTheLevelThenTheDiamondsAndOtherwiseBought) {
    auto view = page(1500, {{"vipDaily", 3}, {"vipWeekly", {1}}}, 2);
    ASSERT_TRUE(view->weekly());
    EXPECT_EQ(view->selectedLevel(), 0);
    EXPECT_EQ(labelOf(weeklyPart(*view, "lbl_1")), texts::get(VipGift::kTextPackName, 0));
    EXPECT_EQ(labelOf(weeklyPart(*view, "lblPrice")), "30");
    EXPECT_EQ(labelOf(weeklyPart(*view, "lblOrigPrice")), "60");
    EXPECT_TRUE(weeklyPart(*view, "btnBuy")->isVisible());
    // Level 1 was bought this week.
    view->selectLevel(1);
    EXPECT_FALSE(weeklyPart(*view, "btnBuy")->isVisible());
    EXPECT_TRUE(weeklyPart(*view, "lblBuy")->isVisible());

    answer("Activity.buyVipWeeklyAward", {{"actVipDB", {{"vipDaily", 3}, {"vipWeekly", {1, 3}}}}, {"diamond", 240}});
    // Level 4 is above the player's 3.
    view->selectLevel(4);
    view->onBuy();
    EXPECT_TRUE(asks(texts::get(VipGift::kTextLevelLow, 4)));
    // Its right button leads to the top-up.
    confirm(2);
    EXPECT_EQ(vipModes, std::vector<Json>{Json("CHARGE")});
    closeTips();
    // Level 3 with too few diamonds.
    g_selfModel->addDiamond(100 - g_selfModel->getDiamond());
    view->selectLevel(3);
    EXPECT_EQ(labelOf(weeklyPart(*view, "lblPrice")), "240");
    view->onBuy();
    EXPECT_TRUE(asks(texts::get(VipGift::kTextDiamondsShort)));
    closeTips();
    world.settle();
    EXPECT_TRUE(sent.empty());

    // Enough: asked, then bought; the mark replaces the button.
    g_selfModel->addDiamond(1000 - g_selfModel->getDiamond());
    view->onBuy();
    EXPECT_TRUE(asks(texts::get(VipGift::kTextAskBuy, 3)));
    confirm(2);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["params"], Json({{"vipLevel", 3}}));
    EXPECT_FALSE(weeklyPart(*view, "btnBuy")->isVisible());
    EXPECT_TRUE(weeklyPart(*view, "lblBuy")->isVisible());
    EXPECT_EQ(g_activityManager->getActVipDB()["vipWeekly"], Json::array({1, 3}));
}

TEST_F(VipGiftTest, TheCountdownRunsToMondayAndStopsAtZeroAndWhenThePageGoes) {
    // Sunday 3 January 2027, 23:00 local.
    const int64_t sunday = platform::LocalTime::toEpoch(2027, 1, 3, 23, 0, 0);
    ASSERT_EQ(platform::LocalTime::weekday(sunday), 0);
    EXPECT_EQ(VipGift::secondsToMonday(sunday), 3600);
    EXPECT_EQ(VipGift::countdownText(3600), texts::get(VipGift::kTextCountdown, 0, 1, 0, 0));
    EXPECT_EQ(VipGift::secondsToMonday(sunday + 3600), 7 * 86400);
    EXPECT_EQ(VipGift::countdownText(-5), texts::get(VipGift::kTextCountdown, 0, 0, 0, 0));
    EXPECT_EQ(VipGift::countdownText(90061), texts::get(VipGift::kTextCountdown, 1, 1, 1, 1));

    g_svrManager->setServerTime(sunday + 3600 - 3);
    auto view = page(1500, {{"vipDaily", -1}, {"vipWeekly", Json::array()}}, 2);
    // The page settled a second after it opened.
    EXPECT_EQ(view->countdown(), 2);
    EXPECT_TRUE(view->countdownRunning());
    harness().advance(5);
    EXPECT_EQ(view->countdown(), 0);
    EXPECT_FALSE(view->countdownRunning());
    EXPECT_EQ(labelOf(weeklyPart(*view, "lblCD")), texts::get(VipGift::kTextCountdown, 0, 0, 0, 0));

    // A redraw restarts the one countdown; paging away and leaving the stage stop it.
    g_svrManager->setServerTime(sunday);
    view->updateView();
    EXPECT_TRUE(view->countdownRunning());
    EXPECT_EQ(view->countdown(), 3600);
    view->onDisappear();
    EXPECT_FALSE(view->countdownRunning());
    harness().advance(3);
    EXPECT_EQ(view->countdown(), 3600);
    view->updateView();
    ASSERT_TRUE(view->countdownRunning());
    view->removeFromParent();
    EXPECT_FALSE(view->countdownRunning());
    // The daily tab runs none.
    auto daily = page(1500, {{"vipDaily", -1}, {"vipWeekly", Json::array()}}, 1);
    EXPECT_FALSE(daily->countdownRunning());
}

}  // namespace

namespace {

// The more menu's VIP gifts open the hub on the sample world's type-100 activity; a type
// the world does not list opens the hub on its first page.
TEST_F(VipGiftTest, TheVipGiftsEntranceOpensTheHubOnItsPage) {
    for (const auto& [type, wanted] : {std::pair<int64_t, int64_t>{VipGift::kType, 100}, {999, 0}}) {
        SCOPED_TRACE(type);
        views.clear();
        g_sceneManager->changeViewBySysID(2300, {{"tp", type}});
        ASSERT_EQ(views.size(), 1u);
        EXPECT_EQ(views.back().value("view", ""), ActivityView::VIEW);
        auto hub = openView<ActivityView>(views.back().value("data", Json::object()));
        ASSERT_TRUE(world.pumpUntil([&] { return hub->acts().size() > 0; }));
        harness().advance(0.5);
        const int at = hub->getCurPageIndex();
        if (wanted == 0) {
            EXPECT_EQ(at, 1);
            continue;
        }
        EXPECT_EQ(JsonField::wholeOr(hub->acts()[size_t(at - 1)], "activity", 0), wanted);
        EXPECT_TRUE(std::dynamic_pointer_cast<VipGift>(hub->pageContent(at)));
    }
}

}  // namespace
