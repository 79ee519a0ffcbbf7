// The first-recharge gift and the top-up rebate against the sample world, whose role has
// taken step 10207 and can claim steps 10208 and 10209 (and holds a rebate where a test
// says): the reward row centred for two and four rewards, one control for each state,
// claims moving the page on through the world, a top-up asking the daily data once, a
// refused claim changing nothing; the rebate dialog's claim, and its opener with no
// rebate to show.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/components/RichLabel.h"
#include "app/tips/ChargeRebate/ChargeRebateTips.h"
#include "app/views/ViewWorldFixture.h"
#include "app/views/activity/FirstRechargeGift.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "engine/ConfigTable.h"
#include "engine/Context.h"
#include "managers/ActivityManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/ui/ImageView.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"
#include "support/SourceTree.h"

namespace {

using platform::Json;
using platform::JsonField;

// Seeds the world's role, loads its daily data into the store, builds a page or dialog from the
// store and taps it, then compares the controls shown with what the world granted or refused.
// Every page reads the store as it stands when page() is called, so a test changes the store first
// and builds afterwards. Some tests make the store disagree with the world on purpose, to reach a
// refusal or to see a reply correct the page. The rebate tests build on the same fixture with
// another seed.
constexpr int64_t kEntry = 10207;  // the hub's first-recharge entry

// In the field s, 2 is a step already taken and 1 a step that can be claimed. With these values
// the current step is 10208, and claiming it leads to 10209, which is claimable at once.
Json steps() {
    return {{"10207", {{"s", 2}, {"v", 6}}}, {"10208", {{"s", 1}, {"v", 30}}}, {"10209", {{"s", 1}, {"v", 98}}}};
}

class FirstRechargeGiftTest : public ViewWorldFixture {
protected:
    // A subclass that passes its own seed replaces this one, it does not add to it: the rebate
    // tests' seed sets no steps.
    explicit FirstRechargeGiftTest(const std::function<void(Json&)>& extended = [](Json& ex) { ex["dailyDB"]["topupDB"] = steps(); })
        : ViewWorldFixture([](Json&) {}, {&g_activityManager}, extended) {
        events = g_gameContext->addEvt(ActivityPage::eventName(kEntry), [this](Json& e) { heard.push_back(e["param"]); });
        // Installed only when nobody has registered the dialog yet. _vipHeard remembers whether
        // this fixture did so, and the destructor removes the opener only in that case.
        if (!TipManager::hasOpener("VipTips")) {
            TipManager::setOpener("VipTips", [this](const TipManager::TipArgs& args) {
                vipModes.push_back(args.arg("mode"));
                return platform::Node::create();
            });
            _vipHeard = true;
        }
        // The daily data, as the hub asks them before it builds a page.
        Heard daily;
        // The store must hold the reply before the test body runs, since pages are drawn from it.
        // The check is an EXPECT because a constructor cannot use the ASSERT macros, which return
        // from the function.
        send("queryDailyDB", daily);
        EXPECT_TRUE(world.pumpUntil([&] { return daily.replies == 1; }));
    }
    ~FirstRechargeGiftTest() override {
        // The opener captures this fixture, so it must go before the fixture does; a later call
        // would reach a dead object.
        if (_vipHeard) TipManager::setOpener("VipTips", nullptr);
        if (_page) _page->removeFromParent();
        // A test sets this global to 1. Without the reset, top-ups would stay closed for the tests
        // that run after it in the same process.
        CHARGE_NOT_AVALIABLE = 0;
    }
    // The page on the stage at the store's step, drawn as the hub draws it.
    std::shared_ptr<FirstRechargeGift> page() {
        // The former page leaves the stage first, so that one page at a time reacts to events and
        // claims.
        if (_page) _page->removeFromParent();
        auto made = platform::ui::create<FirstRechargeGift>(Json{{"activity", kEntry}, {"tp", FirstRechargeGift::kType}});
        platform::Director::getInstance().getRunningScene()->addChild(made);
        made->updateView();
        _page = made;
        harness().advance(0.5);
        return made;
    }
    // A part that does not exist counts as hidden. Only the node's own flag is read, not those of
    // its parents.
    static bool visible(const FirstRechargeGift& view, const char* name) {
        auto node = view.part(name);
        return node && node->isVisible();
    }
    // The one control shown of the three.
    static std::string control(const FirstRechargeGift& view) {
        // Every visible control is added to the name, so a page that wrongly shows two yields
        // "btnRecharge+btnDraw" and one that shows none yields "", and neither equals an expected
        // single name.
        std::string shown;
        for (const char* name : {"btnRecharge", "btnDraw", "lblDraw"})
            if (visible(view, name)) shown += shown.empty() ? name : std::string("+") + name;
        return shown;
    }
    static std::string picture(const FirstRechargeGift& view) {
        auto image = view.part<platform::ui::ImageView>("Image_17");
        return image ? image->getRenderFile() : "";
    }
    bool tapPart(const FirstRechargeGift& view, const char* name) {
        auto node = view.part(name);
        const bool tapped = node && harness().tap(*node);
        // settle() stands first so that the world is run to rest even when the tap missed. The
        // result is true only if both succeeded.
        return world.settle() && tapped;
    }

    std::vector<Json> heard;
    std::vector<Json> vipModes;
    platform::Registration events;
    std::shared_ptr<FirstRechargeGift> _page;
    bool _vipHeard = false;
};

TEST_F(FirstRechargeGiftTest, TheRewardRowIsCentredForTwoAndForFourRewards) {
    std::ifstream in(platform::test::sourceFolder() + "tests/fixtures/activity/firstRechargeRewards.json");
    const Json fixtures = Json::parse(in, nullptr, false);
    struct Case {
        const char* rows;
        std::vector<float> xs;
    };
    // Neighbours stand 102 points apart in both rows: 270 and 372 for two rewards, 150 to 456 for
    // four. Only the starting point moves with the number of rewards.
    for (const Case& c : std::vector<Case>{{"two", {270, 372}}, {"four", {150, 252, 354, 456}}}) {
        ConfigTable table = ConfigTable::keyed("ID");
        for (const Json& row : fixtures[c.rows]) table.put(ConfigKey::fromNumber(row["ID"].get<double>()), row);
        // Each case installs a whole new table, so the four-reward case keeps nothing of the
        // two-reward one.
        g_clientDB->setTable("activitydailytopup", table);
        g_activityManager->setFirstGiftConfig(Json(kEntry));
        auto view = page();
        std::vector<float> shown;
        // Hidden icons are left out of the list, so comparing it with the expected positions
        // checks the number of icons as well as their places.
        for (int i = 1; i <= FirstRechargeGift::kIcons; ++i)
            if (auto icon = view->part("ProjectNode_" + std::to_string(i)); icon && icon->isVisible())
                shown.push_back(icon->getPositionX());
        EXPECT_EQ(shown, c.xs) << c.rows;
    }
}

// Only 1 offers the claim and only 2 shows the taken label among these cases; 0, the unknown state
// 3 and a record without a state all fall back to the top-up button. The step's id and picture
// stay the same throughout, as they depend on the step and not on its state.
TEST_F(FirstRechargeGiftTest, EachStateOfTheStepShowsOneControl) {
    struct Case {
        Json progress;
        const char* control;
    };
    for (const Case& c : std::vector<Case>{{{{"s", 1}}, "btnDraw"},
                                           {{{"s", 2}}, "lblDraw"},
                                           {{{"s", 0}}, "btnRecharge"},
                                           {{{"s", 3}}, "btnRecharge"},
                                           {Json::object(), "btnRecharge"}}) {
        g_activityManager->setFirstGiftConfig(Json(10208));
        g_activityManager->setFirstGift({{"10208", c.progress}});
        auto view = page();
        EXPECT_EQ(control(*view), c.control) << c.progress.dump();
        EXPECT_EQ(view->firstID(), 10208);
        EXPECT_EQ(picture(*view), "ui/activity/activity_05701.png");
    }
}

TEST_F(FirstRechargeGiftTest, ClaimingAStepMovesToTheNextAndTheLastLeavesTheTakenLabel) {
    ASSERT_EQ(g_activityManager->getFirstGiftActivity(), Json(10208)) << "the world names the role's current step";
    auto view = page();
    ASSERT_EQ(control(*view), "btnDraw");
    // Read before the tap, so the gain can be checked as a difference whatever the role started
    // with.
    const int64_t diamonds = g_selfModel->getDiamond();
    ASSERT_TRUE(tapPart(*view, "btnDraw"));
    ASSERT_EQ(received("takeTopupAward"), 1u);
    EXPECT_EQ(JsonField::wholeOr(Json::parse(world.server().lastRequest("takeTopupAward")->paramsText), "actID", 0), 10208);
    EXPECT_EQ(g_selfModel->getDiamond(), diamonds + 200) << "the step's diamonds";
    // The page is the same object as before the claim: it moves itself on to the next step, with a
    // new picture and that step's own control.
    EXPECT_EQ(view->firstID(), 10209);
    EXPECT_EQ(picture(*view), "ui/activity/activity_05702.png");
    EXPECT_EQ(control(*view), "btnDraw") << "the world marks 10209 claimable too";
    // The event names the hub's entry 10207, not the claimed step 10208, because listeners know
    // the page by its entry.
    EXPECT_EQ(heard, (std::vector<Json>{Json{{"activity", kEntry}}}));

    // There is no step to follow 10209, so the page keeps its id and picture and only the control
    // changes, from the claim button to the taken label.
    ASSERT_TRUE(tapPart(*view, "btnDraw"));
    EXPECT_EQ(JsonField::wholeOr(Json::parse(world.server().lastRequest("takeTopupAward")->paramsText), "actID", 0), 10209);
    EXPECT_EQ(view->firstID(), 10209) << "no step after the last";
    EXPECT_EQ(picture(*view), "ui/activity/activity_05702.png");
    EXPECT_EQ(control(*view), "lblDraw");
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(FirstRechargeGiftTest, ATopUpAsksTheDailyDataOnceAndShowsTheClaimItMade) {
    // The store still holds 10208 waiting for its top-up; the world has credited it.
    g_activityManager->setFirstGift({{"10208", {{"s", 0}}}});
    auto view = page();
    ASSERT_EQ(control(*view), "btnRecharge");
    // The constructor has already asked once, so the requests are counted from here.
    const size_t before = received("queryDailyDB");
    g_gameContext->dispatchEvt(Json{{"name", TOPUP_MSG::TOPUP}, {"data", Json::object()}});
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(received("queryDailyDB"), before + 1);
    // The reply replaces the store's state 0 for 10208 by the world's 1, and the open page redraws
    // from it without being rebuilt.
    EXPECT_EQ(control(*view), "btnDraw");

    // Off the stage it hears no top-up.
    view->removeFromParent();
    // The test still holds the view, so it is leaving the stage, not being destroyed, that must
    // stop it listening.
    g_gameContext->dispatchEvt(Json{{"name", TOPUP_MSG::TOPUP}, {"data", Json::object()}});
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(received("queryDailyDB"), before + 1);
}

TEST_F(FirstRechargeGiftTest, ARefusedClaimChangesNothingAndTheTopUpButtonOpensTheTopUpPage) {
    // The store believes 10207 claimable; the world has it taken.
    g_activityManager->setFirstGiftConfig(Json(kEntry));
    g_activityManager->setFirstGift({{"10207", {{"s", 1}}}});
    auto view = page();
    ASSERT_EQ(view->firstID(), 10207);
    ASSERT_EQ(control(*view), "btnDraw");
    // The request does go out, since the store says claimable, and the world refuses it because
    // its own record of 10207 is 2. The page then keeps its step and its button and sends no
    // event.
    ASSERT_TRUE(tapPart(*view, "btnDraw"));
    EXPECT_EQ(received("takeTopupAward"), 1u);
    EXPECT_EQ(view->firstID(), 10207);
    EXPECT_EQ(control(*view), "btnDraw");
    EXPECT_TRUE(heard.empty());

    g_activityManager->setFirstGift({{"10207", {{"s", 0}}}});
    // Built again so that the page shows the state 0 just put into the store.
    view = page();
    ASSERT_TRUE(tapPart(*view, "btnRecharge"));
    EXPECT_EQ(vipModes, (std::vector<Json>{Json("CHARGE")}));
    CHARGE_NOT_AVALIABLE = 1;
    harness().advance(1);
    // With top-ups unavailable the same tap floats text 190005 instead of opening the dialog, so
    // the number of modes heard stays at 1.
    ASSERT_TRUE(tapPart(*view, "btnRecharge"));
    EXPECT_EQ(vipModes.size(), 1u);
    const auto floated = floatingTexts();
    EXPECT_NE(std::find(floated.begin(), floated.end(), texts::get(190005)), floated.end());
}

// The world holds a top-up rebate for the role.
class ChargeRebateTipsTest : public FirstRechargeGiftTest {
protected:
    // The base constructor has fetched the daily data by the time this body runs, so the rebate
    // seeded here is already in the store when a test begins.
    ChargeRebateTipsTest()
        : FirstRechargeGiftTest([](Json& ex) { ex["dailyDB"]["topupRebate"] = {{"money", 6}, {"diamond", 60}, {"vipExp", 60}}; }) {
        icons = g_gameContext->addEvt(CITY_MSG::UPDATE_MAIN_ICON, [this](Json&) { ++redraws; });
    }
    // Returns null when there is no rebate to show, because the opener then gives no dialog.
    std::shared_ptr<ChargeRebateTips> open() {
        auto tip = std::dynamic_pointer_cast<ChargeRebateTips>(g_tipManager->showTipLayer(ChargeRebateTips::NAME));
        harness().advance(0.5);
        return tip;
    }
    static bool shown(const ChargeRebateTips& tip, const char* name) {
        auto node = tip.part(name);
        return node && node->isVisible();
    }
    int redraws = 0;
    platform::Registration icons;
};

TEST_F(ChargeRebateTipsTest, TheRebateIsClaimedOnceTheDialogStaysAndTheCityRedrawsItsIcons) {
    ASSERT_TRUE(g_activityManager->isChargeRebateOpen()) << "the daily data brought the rebate";
    auto tip = open();
    ASSERT_TRUE(tip);
    EXPECT_EQ(textOf(tip->part("lblTitle")), texts::get(ChargeRebateTips::kTextTitle));
    ASSERT_TRUE(tip->description());
    // The 6 and the two 60s are the seeded money, diamond and vipExp, passed to the text as
    // strings.
    EXPECT_EQ(tip->description()->getTextStr().value_or(""), texts::get(ChargeRebateTips::kTextDesc, 130, "6", "60", "60"));
    EXPECT_LE(tip->description()->getLabelSize().width, ChargeRebateTips::kLineWidth);
    EXPECT_FALSE(shown(*tip, "Text_16"));
    EXPECT_TRUE(shown(*tip, "Button_5"));

    const int64_t diamonds = g_selfModel->getDiamond();
    ASSERT_TRUE(harness().tap(*tip->part("Button_5")));
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(g_selfModel->getDiamond(), diamonds + 60);
    // The claim clears the rebate from the store as well as changing the dialog. The opener's
    // refusal further down rests on this.
    EXPECT_FALSE(g_activityManager->isChargeRebateOpen());
    EXPECT_TRUE(shown(*tip, "Text_16"));
    EXPECT_FALSE(shown(*tip, "Button_5"));
    EXPECT_EQ(redraws, 1);
    EXPECT_TRUE(tip->getParent()) << "the dialog stays until closed";

    ASSERT_TRUE(harness().tap(*tip->part("btnClose_2")));
    harness().advance(0.5);
    EXPECT_FALSE(tip->getParent());
    // Taken: there is nothing more to open.
    platform::LogCapture log;
    // The capture must exist before this call, since the check after it reads what the opener
    // logged while declining.
    EXPECT_FALSE(g_tipManager->showTipLayer(ChargeRebateTips::NAME));
    EXPECT_TRUE(log.contains("no top-up rebate"));
}

// The store still shows a rebate the world no longer holds.
TEST_F(FirstRechargeGiftTest, ARefusedRebateClaimLeavesTheDialogAsItWas) {
    int redraws = 0;
    auto icons = g_gameContext->addEvt(CITY_MSG::UPDATE_MAIN_ICON, [&](Json&) { ++redraws; });
    // This test uses the base fixture, whose world was seeded without a rebate. Writing one into
    // the store alone lets the dialog open and makes the world refuse the claim.
    g_activityManager->setValue("topupRebate", Json{{"money", 6}, {"diamond", 60}, {"vipExp", 60}});
    auto tip = std::dynamic_pointer_cast<ChargeRebateTips>(g_tipManager->showTipLayer(ChargeRebateTips::NAME));
    ASSERT_TRUE(tip);
    harness().advance(0.5);
    const int64_t diamonds = g_selfModel->getDiamond();
    ASSERT_TRUE(harness().tap(*tip->part("Button_5")));
    ASSERT_TRUE(world.settle());
    // One request shows that the refusal came from the world and not from a check in the dialog.
    // Afterwards the button, the diamonds and the store's rebate must all be as before, and the
    // city is not asked to redraw.
    EXPECT_EQ(received("takeChargeRebateAward"), 1u);
    EXPECT_TRUE(tip->part("Button_5")->isVisible());
    EXPECT_FALSE(tip->part("Text_16")->isVisible());
    EXPECT_EQ(g_selfModel->getDiamond(), diamonds);
    EXPECT_EQ(redraws, 0);
    EXPECT_TRUE(g_activityManager->isChargeRebateOpen());
}

}  // namespace
