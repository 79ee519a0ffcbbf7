// The summoning tab against the sample world: what the tab shows from a draw record, how
// the countdowns fall on the virtual clock, which draws it lets out (and with what), and
// what the junior and medium popup and the camp choice show. The picture of the tab is
// drawn on SDL's offscreen driver.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/common/ScreenFixture.h"
#include "app/common/c_Base.h"
#include "app/layer/l_CallTip.h"
#include "app/layer/l_CallTipTwo.h"
#include "app/layer/l_campCycle.h"
#include "app/network/ServerLinkFixture.h"
#include "app/scene/s_drawSpecial.h"
#include "app/scene/s_drawTen.h"
#include "app/scene/s_newPetShow.h"
#include "app/common/c_nextRandom.h"
#include "app/views/mall/CallView.h"
#include "app/views/mall/DrawTenInfo.h"
#include "platform/scene/Layer.h"
#include "config/GlobalConstants.h"
#include "managers/ActivityManager.h"
#include "managers/GuideManager.h"
#include "managers/ItemManager.h"
#include "managers/MallManager.h"
#include "managers/ModelBinding.h"
#include "managers/PetManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/UIHelper.h"
#include "platform/scene/Director.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

using platform::Json;

std::string textOf(const c_Base& view, const std::string& name) {
    auto t = std::dynamic_pointer_cast<platform::ui::Text>(view.getUI(name));
    return t ? t->getString() : std::string("<none>");
}
// A missing node counts as not shown, so expecting false does not prove that the node exists.
bool shown(const c_Base& view, const std::string& name) {
    auto n = view.getUI(name);
    return n && n->isVisible();
}

// Works against a logged-in role: a test gives open() a draw record, calls the view's request
// methods, then reads what the world received through sent() and which dialogs came up through
// confirms. Views are added to the running scene, so a test that opens several removes each one
// itself.
class CallViewTest : public ServerLinkFixture {
protected:
    CallViewTest() {
        for (int group = 2; group < ClientDB::GROUP_COUNT; ++group) g_clientDB->loadConfig(group);
        singletons.create({&g_systemModelManager, &g_uiHelper, &g_itemManager, &g_petManager, &g_mallManager,
                           &g_activityManager, &g_guideManager});
        ModelBinding::install();
        c_Base::install();
        // Stands in for the confirm dialog: the arguments are kept for the test and a bare node is
        // returned in place of the real layout. The lambda holds this, which is why the destructor
        // has to clear the opener.
        TipManager::setOpener("TipConfirm", [this](const TipManager::TipArgs& args) {
            confirms.push_back(args);
            return platform::Node::create();
        });
        // The login brings the role's data into the client. Its request is cleared afterwards, so
        // the counts in the tests start from zero.
        Heard login;
        send("RoleInfo", login, {{"device_id", "d"}});
        EXPECT_TRUE(world.pumpUntil([&] { return login.replies == 1; }));
        world.server().clearRequests();
    }
    ~CallViewTest() override {
        TipManager::setOpener("TipConfirm", nullptr);
        ModelBinding::uninstall();
    }

    // The record is set before the view is created, so the first picture of the tab already shows
    // it. Calling this again replaces holder but does not take the earlier view out of the scene;
    // the tests do that with removeFromParent().
    CallView* open(const Json& record) {
        g_selfModel->setDrawDB(record);
        holder = CallView::create();
        if (!holder) return nullptr;
        platform::Director::getInstance().getRunningScene()->addChild(holder);
        return c_Base::viewOf<CallView>(holder.get());
    }
    // Sets the amount outright, so a test need not undo it.
    void diamonds(int64_t n) { g_selfModel->getRoleVo()["diamond"] = n; }
    // Adds to the count and does not set it, so a test that runs several cases has to take the
    // tickets back.
    void tickets(int64_t type, int64_t n) { g_svrManager->dealWithItemData(type, n, true); }
    // The requests of an action the world received after `pump`ing the client a while.
    size_t sent(const std::string& act) {
        // Half a second passes on every call, also when nothing is expected, because a request
        // that was not sent can only be shown by waiting. The count covers everything since the
        // last clearRequests().
        world.pumpFor(0.5);
        return received(act);
    }
    // Counts only the confirms titled with text 112018. Others, such as the bag-full dialog, are
    // in confirms too but do not add to this number.
    int recharges() const {
        int n = 0;
        for (const auto& c : confirms) n += c.title == text(112018);
        return n;
    }

    std::vector<TipManager::TipArgs> confirms;
    std::shared_ptr<platform::Node> holder;
};

TEST_F(CallViewTest, TheTabShowsPricesFreeStatesAndCountdowns) {
    // An empty string in the expected texts means that the label is hidden. The senior amounts
    // show the price cycle: a count of 14 gives the last price, x300, and 15 starts again at x100.
    struct Case {
        const char* what;
        Json record;
        std::string juniorFree, juniorTime, mediumTime, seniorAmount;
        bool juniorCost, mediumFree;
    };
    // The free label counts what is left: one draw used of five reads 4/5. The waiting time of
    // 3725 seconds is 1 hour, 2 minutes and 5 seconds. With all five used, the 600 seconds still
    // in the record are not shown, and a negative medium time counts as free.
    const std::vector<Case> cases{
        {"all free", {{"juniorFreeCount", 1}, {"juniorFreeTime", 0}, {"mediumFreeTime", 0}, {"seniorCount", 0}},
         "Free(4/5)", "", "", "x100", false, true},
        {"both waiting",
         {{"juniorFreeCount", 2}, {"juniorFreeTime", 3725}, {"mediumFreeTime", 59}, {"seniorCount", 14}},
         "", "Free in 01:02:05", "Free in 00:00:59", "x300", true, false},
        {"free junior draws used: no countdown",
         {{"juniorFreeCount", 5}, {"juniorFreeTime", 600}, {"mediumFreeTime", -5}, {"seniorCount", 15}},
         "", "", "", "x100", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* view = open(c.record);
        ASSERT_TRUE(view);
        // A hidden label is compared as empty, whatever text it may still hold.
        EXPECT_EQ(shown(*view, "free1") ? textOf(*view, "free1") : "", c.juniorFree);
        EXPECT_EQ(shown(*view, "lbl_time1") ? textOf(*view, "lbl_time1") : "", c.juniorTime);
        EXPECT_EQ(shown(*view, "lbl_time2") ? textOf(*view, "lbl_time2") : "", c.mediumTime);
        EXPECT_EQ(shown(*view, "costDollorSprite1"), c.juniorCost);
        EXPECT_EQ(shown(*view, "free2"), c.mediumFree);
        EXPECT_EQ(textOf(*view, "lbl_3"), c.seniorAmount);
        if (!c.mediumFree) EXPECT_EQ(textOf(*view, "lbl_2"), "x280");  // no medium ticket: diamonds
        // The next open() would otherwise leave this view in the scene beside the new one.
        holder->removeFromParent();
    }
}

TEST_F(CallViewTest, TheCountdownFallsEachSecondAndTheRedPointsFollow) {
    // Two and three seconds make the countdowns end one after the other, so each step below
    // changes one thing: at 2 seconds the junior draw is free, at 3 the medium one.
    auto* view = open({{"juniorFreeCount", 0}, {"juniorFreeTime", 2}, {"mediumFreeTime", 3}});
    ASSERT_TRUE(view);
    EXPECT_FALSE(shown(*view, "imgRedPoint1"));
    EXPECT_FALSE(shown(*view, "imgRedPoint2"));
    world.harness().advance(1.0);
    EXPECT_EQ(textOf(*view, "lbl_time1"), "Free in 00:00:01");
    EXPECT_EQ(textOf(*view, "lbl_time2"), "Free in 00:00:02");
    world.harness().advance(1.0);
    EXPECT_FALSE(shown(*view, "lbl_time1"));
    // No free draw was used in this record, so all five are left once the wait is over.
    EXPECT_EQ(textOf(*view, "free1"), "Free(5/5)");
    world.harness().advance(1.0);
    EXPECT_TRUE(shown(*view, "free2"));
    // The red points are the mall's answers, read when the tab refreshes them.
    view->updateRedPoint();
    EXPECT_TRUE(shown(*view, "imgRedPoint1"));
    EXPECT_TRUE(shown(*view, "imgRedPoint2"));
}

// Levels 4 and 5 stand on either side of the limit. The tab is opened anew after the change of
// level.
TEST_F(CallViewTest, NoSeniorButtonBelowItsLevel) {
    g_selfModel->getRoleVo()["level"] = 4;
    auto* view = open(Json::object());
    ASSERT_TRUE(view);
    EXPECT_FALSE(shown(*view, "btn_3"));
    holder->removeFromParent();
    g_selfModel->getRoleVo()["level"] = 5;
    view = open(Json::object());
    EXPECT_TRUE(shown(*view, "btn_3"));
}

// Each row gives the role just enough to pay, or one step too little: 280 diamonds against 279 for
// a medium draw, 110 against 109 for a senior one. The medium ten-draw costs 2520, nine times the
// single price, so 280 is refused there. Diamonds never pay for a junior draw: even 9999 end in
// the message about tickets.
TEST_F(CallViewTest, EachDrawIsLetOutOnlyWhenItCanBePaidAndThereIsRoom) {
    struct Case {
        const char* what;
        Json record;
        int64_t juniorTickets, mediumTickets, diamonds;
        int kind;  // 1 junior, 2 medium, 3 senior
        int ten;
        const char* act;  // sent, or null
        bool noTicketMessage, recharge;
    };
    // All junior free draws are used and the medium one is 100 seconds away, so only tickets or
    // diamonds can pay. A senior count of 1 selects the second price of the cycle, 110.
    const Json used = {{"juniorFreeCount", 5}, {"juniorFreeTime", 100}, {"mediumFreeTime", 100}, {"seniorCount", 1}};
    const Json free = {{"juniorFreeCount", 0}, {"juniorFreeTime", 0}, {"mediumFreeTime", 0}, {"seniorCount", 1}};
    const std::vector<Case> cases{
        {"junior by ticket", used, 1, 0, 0, 1, 0, "drawJunior", false, false},
        {"junior free", free, 0, 0, 0, 1, 0, "drawJunior", false, false},
        {"junior: neither", used, 0, 0, 9999, 1, 0, nullptr, true, false},
        {"medium by ticket", used, 0, 1, 0, 2, 0, "drawMedium", false, false},
        {"medium free", free, 0, 0, 0, 2, 0, "drawMedium", false, false},
        {"medium by diamonds", used, 0, 0, 280, 2, 0, "drawMedium", false, false},
        {"medium: diamonds short", used, 0, 0, 279, 2, 0, nullptr, false, true},
        {"medium ten by diamonds", used, 0, 0, 2520, 2, 1, "drawMedium", false, false},
        {"medium ten: one price is not enough", used, 0, 0, 280, 2, 1, nullptr, false, true},
        {"medium ten: ten tickets", used, 0, 10, 0, 2, 1, "drawMedium", false, false},
        {"senior", used, 0, 0, 110, 3, 0, "drawSenior", false, false},
        {"senior: diamonds short", used, 0, 0, 109, 3, 0, nullptr, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Requests and confirms are emptied before every case, as the expected numbers are for one
        // case alone.
        world.server().clearRequests();
        confirms.clear();
        diamonds(c.diamonds);
        if (c.juniorTickets) tickets(ITEM_JUNIOR_CALL, c.juniorTickets);
        if (c.mediumTickets) tickets(ITEM_MEDIUM_CALL, c.mediumTickets);
        auto* view = open(c.record);
        ASSERT_TRUE(view);
        if (c.kind == 1) view->requestJunior(c.ten);
        if (c.kind == 2) view->requestMedium(c.ten);
        if (c.kind == 3) view->requestSenior(2);
        // All three actions are checked, so a draw sent under the wrong name fails as well as one
        // not sent.
        for (const char* act : {"drawJunior", "drawMedium", "drawSenior"})
            EXPECT_EQ(sent(act), c.act && std::string(c.act) == act ? 1u : 0u) << act;
        if (c.act) {
            auto request = world.server().lastRequest(c.act);
            ASSERT_TRUE(request);
            const Json params = Json::parse(request->paramsText);
            // A senior draw carries the chosen camp, the others the ten flag. The default of -1
            // makes a missing flag fail even where 0 is expected.
            if (c.kind == 3)
                EXPECT_EQ(params.value("campID", 0), 2);
            else
                EXPECT_EQ(params.value("ten", -1), c.ten);
        }
        EXPECT_EQ(showsText(text(112013)), c.noTicketMessage);
        EXPECT_EQ(recharges(), c.recharge ? 1 : 0);
        holder->removeFromParent();
        // Tickets left over would pay in a later case: the one from "medium by ticket" would let
        // "medium: diamonds short" through.
        if (c.juniorTickets) g_itemManager->updateMyItemCountByTypeID(ITEM_JUNIOR_CALL, -c.juniorTickets);
        if (c.mediumTickets) g_itemManager->updateMyItemCountByTypeID(ITEM_MEDIUM_CALL, -c.mediumTickets);
        g_tipManager->getTipsLayer()->removeAllChildren();
    }
}

TEST_F(CallViewTest, ADrawNeedsRoomForItsPets) {
    // Eleven free places: a junior ten-draw (ten pets) goes out, a medium one (twelve)
    // opens the bag-full dialog instead.
    tickets(ITEM_JUNIOR_CALL, 10);
    tickets(ITEM_MEDIUM_CALL, 10);
    // Fills the bag with single pets, each under an id of its own, until 11 places are free. If
    // fewer were free from the start the loop would not run, and the ASSERT below would stop the
    // test.
    for (int64_t id = 900; g_petManager->getPetsMaxNum() - g_petManager->getPetsNum() > 11; ++id)
        g_svrManager->dealWithDropDB({{"dropType", 17}, {"objectID", 10001}, {"objectCount", 1}, {"petID", id}});
    ASSERT_EQ(g_petManager->getPetsMaxNum() - g_petManager->getPetsNum(), 11);
    auto* view = open({{"juniorFreeCount", 5}});
    ASSERT_TRUE(view);
    // Both ten-draws are asked for before anything is pumped, so they are judged on the same 11
    // places: 10 pets fit, 12 do not.
    view->requestJunior(1);
    view->requestMedium(1);
    EXPECT_EQ(sent("drawJunior"), 1u);
    EXPECT_EQ(sent("drawMedium"), 0u);
    ASSERT_EQ(confirms.size(), 1u);
    // A single medium draw is still let out after the refused ten.
    view->requestMedium(0);
    EXPECT_EQ(sent("drawMedium"), 1u);
}

TEST_F(CallViewTest, ADragAcrossAButtonSendsNoCommand) {
    auto* view = open({{"juniorFreeCount", 0}});
    ASSERT_TRUE(view);
    auto button = view->getUI("btn_1");
    ASSERT_TRUE(button);
    // The finger goes down on the button but moves 31 units before it lifts. The plain tap on the
    // same button afterwards opens the popup, which shows that it was the drag, and not a dead
    // button, that kept it closed.
    ASSERT_TRUE(world.harness().drag(*button, {0, 31}));
    world.harness().advance(0.3);
    EXPECT_FALSE(view->getCallTip());
    ASSERT_TRUE(world.harness().tap(*button));
    world.harness().advance(0.3);
    EXPECT_TRUE(view->getCallTip());
}

TEST_F(CallViewTest, ADrawReplyWithoutDropsOpensNoScreenAndStillRefreshes) {
    auto* view = open({{"juniorFreeCount", 0}, {"juniorFreeTime", 0}});
    ASSERT_TRUE(view);
    // The reply carries no drops but a new draw record. The label reading one minute below shows
    // that the record was taken over although no result screen opened.
    world.server().onAct("drawJunior", [](const Json&, const devserver::Request&) {
        return Reply::success({{"dropData", Json::array()}, {"drawDB", {{"juniorFreeCount", 1}, {"juniorFreeTime", 60}}}});
    });
    view->requestJunior(0);
    world.pumpFor(0.5);
    EXPECT_EQ(g_tipManager->getTipsLayer()->getChildren().size(), 0u);
    EXPECT_EQ(textOf(*view, "lbl_time1"), "Free in 00:01:00");
}

TEST_F(CallViewTest, TheMediumPopupPricesTheTenDrawWithTheRebate) {
    // The control entry names activity 70, and the case list under "70" holds the multiple of
    // 0.75.
    g_activityManager->setData({{"activityControlConfig", {{"a", {{"tp", 7}, {"activity", 70}, {"needLevel", 1}}}}},
                                {"activityCaseConfig", {{"70", {{"1", {{"type", 5}, {"multiple", 0.75}}}}}}}});
    // One diamond below the reduced price and exactly at it. The ten button must be off at 1889
    // and on at 1890.
    for (int64_t have : {1889, 1890}) {
        SCOPED_TRACE(have);
        diamonds(have);
        auto* view = open({{"mediumFreeTime", 100}, {"mediumCount", 20}});
        ASSERT_TRUE(view);
        view->requestCall(2);
        auto tipNode = view->getCallTip();
        ASSERT_TRUE(tipNode);
        auto* tip = c_Base::viewOf<l_CallTip>(tipNode.get());
        ASSERT_TRUE(tip);
        // The rebate is for the ten-draw alone: the single price stays at 280.
        EXPECT_EQ(textOf(*tip, "price_1"), " x280");
        EXPECT_EQ(textOf(*tip, "price_2"), " x1890");  // 2520 x 0.75
        auto ten = std::dynamic_pointer_cast<platform::ui::Button>(tip->getUI("Button_right"));
        EXPECT_EQ(ten->isEnabled(), have >= 1890);
        EXPECT_EQ(tip->previewCount(), 9u);  // the pet rows with a medium preview flag
        g_tipManager->getTipsLayer()->removeAllChildren();
        holder->removeFromParent();
        world.harness().advance(0.3);  // the opener refuses a second popup within 0.2 s
    }
}

TEST_F(CallViewTest, AJuniorPopupWithAFreeDrawShowsOneButtonAlone) {
    auto* view = open({{"juniorFreeCount", 2}, {"juniorFreeTime", 0}});
    ASSERT_TRUE(view);
    view->requestCall(1);
    auto* tip = c_Base::viewOf<l_CallTip>(view->getCallTip().get());
    ASSERT_TRUE(tip);
    EXPECT_FALSE(shown(*tip, "Panel_right"));
    // With the right panel hidden, the left one moves to the place kept for a panel standing
    // alone.
    EXPECT_FLOAT_EQ(tip->getUI("Panel_left")->getPositionX(), l_CallTip::kAloneX);
    EXPECT_EQ(textOf(*tip, "freeLabel"), "Free(3/5)");
    // A second press while it is shown opens nothing more.
    world.harness().advance(0.3);
    view->requestCall(1);
    EXPECT_EQ(g_tipManager->getTipsLayer()->getChildren().size(), 1u);
    // Its close empties the tips layer and the tab forgets it.
    tip->onButtonClose();
    EXPECT_FALSE(view->getCallTip());
    EXPECT_EQ(g_tipManager->getTipsLayer()->getChildren().size(), 0u);
}

TEST_F(CallViewTest, ACampPickedOpensNothingWithoutTheSeniorPopupAndTheChoiceCloses) {
    auto* view = open(Json::object());
    ASSERT_TRUE(view);
    view->requestCall(3);
    auto tips = g_tipManager->getTipsLayer();
    // requestCall() does not hand the choice back, so it is searched for among the children of the
    // tips layer; viewOf gives null for a child with another view.
    l_campCycle* choice = nullptr;
    for (const auto& child : tips->getChildren())
        if (auto* found = c_Base::viewOf<l_campCycle>(child.get())) choice = found;
    ASSERT_TRUE(choice);
    EXPECT_EQ(textOf(*choice, "titleLabel"), text(112049));
    choice->onButtonClose();
    EXPECT_EQ(tips->getChildren().size(), 0u);
}

TEST_F(CallViewTest, TheSeniorPopupShowsTheNextOfTheCycleForItsCamp) {
    diamonds(500);
    // The cycle has 15 steps, so a count of 16 stands at its second one: the price is 110, as it
    // is for a count of 1, and the rate is 5.
    auto* view = open({{"seniorCount", 16}});
    ASSERT_TRUE(view);
    view->requestCall(3);
    l_campCycle* choice = nullptr;
    for (const auto& child : g_tipManager->getTipsLayer()->getChildren())
        if (auto* found = c_Base::viewOf<l_campCycle>(child.get())) choice = found;
    ASSERT_TRUE(choice);
    // Picking the camp replaces the choice with the senior popup, which the tab then returns from
    // getCallTip().
    choice->onCamp(2);
    auto* tip = c_Base::viewOf<l_CallTipTwo>(view->getCallTip().get());
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->getSeniorCamp(), 2);
    EXPECT_EQ(textOf(*tip, "totalCount"), g_clientDB->getTextByID(112006, 1));
    EXPECT_EQ(textOf(*tip, "price_1"), " x110");
    EXPECT_DOUBLE_EQ(l_CallTipTwo::nextRate(16), 5);
    EXPECT_EQ(textOf(*tip, "typeNames"), text(101002));
    EXPECT_EQ(tip->previewCount(), 3u);  // the camp's own senior pets
    // The draw goes out from the popup itself, and the request must name the camp picked before.
    tip->onClick(0);
    EXPECT_EQ(sent("drawSenior"), 1u);
    EXPECT_EQ(Json::parse(world.server().lastRequest("drawSenior")->paramsText).value("campID", 0), 2);

    // Camp 3 has one senior pet: its card stands still.
    tip->onButtonClose();
    // Lets the opener's 0.2 seconds pass, or the next popup would be refused.
    world.harness().advance(0.3);
    view->requestCall(3);
    // The choice is searched for again, because the pointer from the first round belonged to a
    // choice that has been used up.
    for (const auto& child : g_tipManager->getTipsLayer()->getChildren())
        if (auto* found = c_Base::viewOf<l_campCycle>(child.get())) choice = found;
    choice->onCamp(3);
    tip = c_Base::viewOf<l_CallTipTwo>(view->getCallTip().get());
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->previewCount(), 1u);
    auto cards = tip->getUI("Panel_pet")->getChildren();
    ASSERT_EQ(cards.size(), 1u);
    const float x = cards.front()->getPositionX();
    // A whole second is long enough for a moving row to shift; the card has to keep exactly the
    // same position.
    world.harness().advance(1);
    EXPECT_EQ(cards.front()->getPositionX(), x);
}

TEST_F(CallViewTest, AMissingOrBadSeniorPriceIsNoPriceAndTheRatesKeepEveryPiece) {
    // The place in the list is the count modulo 15, not modulo the length of the list. With three
    // prices a count of 14 therefore finds nothing, while 15 is back at the first.
    const std::vector<std::string> prices{"100", "abc", "120"};
    EXPECT_EQ(CallView::seniorPrice(prices, 0), 100);
    EXPECT_EQ(CallView::seniorPrice(prices, 1), std::nullopt);   // not a number
    EXPECT_EQ(CallView::seniorPrice(prices, 14), std::nullopt);  // past the list
    EXPECT_EQ(CallView::seniorPrice(prices, 15), 100);           // the cycle starts again
    // Empty pieces are kept, the one after the last separator too. Dropping them would move every
    // later entry one place forward, and a count would read its neighbour's rate.
    EXPECT_EQ(l_CallTipTwo::stringToTable("1;;2;", ';'), (std::vector<std::string>{"1", "", "2", ""}));
    // The sample rates: entry 8 is empty and entry 13 not a number.
    EXPECT_DOUBLE_EQ(l_CallTipTwo::nextRate(7), 0);
    // Entries count from 1 while the draw count starts at 0, so a count of 12 reads entry 13. An
    // unreadable entry gives a rate of 0.
    EXPECT_DOUBLE_EQ(l_CallTipTwo::nextRate(12), 0);
    EXPECT_DOUBLE_EQ(l_CallTipTwo::nextRate(14), 100);
}

// Draws the popups, the result screens and the tab without a world server: the record is set by
// hand, and looksLike() checks the picture under the name it is given.
class CallViewScreenTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // The shipped result layouts, not the test fixtures' stand-ins of the same names.
        platform::FileUtils::getInstance().addSearchPath(platform::test::sourceFolder() + "res/", true);
        g_clientDB->loadAll();
        _singletons->create({&g_svrManager, &g_selfModel, &g_itemManager, &g_petManager, &g_mallManager,
                             &g_uiHelper, &g_activityManager, &g_tipManager});
        // A fixed time, set once g_svrManager exists, keeps anything drawn from the clock the same
        // in each run.
        g_svrManager->setServerTime(1799150400);
        g_selfModel->getRoleVo()["diamond"] = 3000;
        g_selfModel->setDrawDB({{"juniorFreeCount", 2}, {"juniorFreeTime", 0}, {"mediumFreeTime", 5025},
                                {"mediumCount", 13}, {"seniorCount", 3}});
    }
    // Opens a result screen by name in the tips layer and makes it visible by hand, so the picture
    // does not depend on the state it was created in. Null when the view could not be made.
    std::shared_ptr<platform::Node> open(const std::string& name) {
        auto view = g_sceneManager->showCCSView(name, tips(), true, false, true);
        if (view) view->setVisible(true);
        return view;
    }
};

TEST_F(CallViewScreenTest, TheMediumPopup) {
    // The waiting time is the one in the record: 5025 seconds, or 1 hour, 23 minutes and 45
    // seconds. The callback does nothing, as no button is pressed.
    auto popup = g_tipManager->showCallTip([](const Json&) {}, 2, Json(5025));
    ASSERT_TRUE(popup);
    harness().advance(0.5);
    EXPECT_TRUE(looksLike("l_CallTip_medium"));
}

TEST_F(CallViewScreenTest, TheSeniorPopup) {
    auto popup = g_tipManager->showCallTip([](const Json&) {}, 3, Json(), {}, 2);
    ASSERT_TRUE(popup);
    harness().advance(0.5);
    EXPECT_TRUE(looksLike("l_CallTipTwo"));
}

TEST_F(CallViewScreenTest, TheCampChoice) {
    auto choice = g_sceneManager->showCCSView(l_campCycle::NAME, tips());
    ASSERT_TRUE(choice);
    harness().advance(0.3);
    EXPECT_TRUE(looksLike("l_campCycle"));
}

TEST_F(CallViewScreenTest, TheSingleResultAfterItsEffect) {
    auto screen = open(s_newPetShow::NAME);
    ASSERT_TRUE(screen);
    c_Base::viewOf<s_newPetShow>(screen.get())
        ->setData({{"dropType", 17}, {"objectID", 10003}, {"objectCount", 1}, {"petID", 9}}, 2);
    // The picture is taken after 1.5 seconds, when the opening effect has run out; an earlier
    // moment would catch it half way.
    harness().advance(1.5);
    EXPECT_TRUE(looksLike("s_newPetShow"));
}

TEST_F(CallViewScreenTest, TheSpecialReveal) {
    auto screen = open(s_drawSpecial::NAME);
    ASSERT_TRUE(screen);
    c_Base::viewOf<s_drawSpecial>(screen.get())
        ->setDropData({{"dropType", 17}, {"objectID", 10005}, {"objectCount", 1}, {"petID", 9}}, 3);
    harness().advance(0.6);
    EXPECT_TRUE(looksLike("s_drawSpecial"));
}

TEST_F(CallViewScreenTest, TheTenDrawWhenAllIsSeen) {
    auto screen = open(s_drawTen::NAME);
    ASSERT_TRUE(screen);
    Json drops = Json::array();
    // Twelve pets, as many as a medium ten-draw gives. The objects alternate between 10003 and
    // 10007, and each pet has an id of its own, 100 to 111.
    for (int i = 0; i < 12; ++i)
        drops.push_back({{"dropType", 17}, {"objectID", 10003 + (i % 2) * 4}, {"objectCount", 1}, {"petID", 100 + i}});
    auto* ten = c_Base::viewOf<s_drawTen>(screen.get());
    // The tap comes before the drops, so they are all shown together once set, and half a second
    // is enough for the picture.
    ten->onTap();  // all at once
    ten->setData(drops, 2);
    harness().advance(0.5);
    EXPECT_TRUE(looksLike("s_drawTen"));
}

TEST_F(CallViewScreenTest, TheTab) {
    // Above the level of 5 that the senior button needs, so all three draws are in the picture.
    g_selfModel->getRoleVo()["level"] = 10;
    auto holder = CallView::create();
    ASSERT_TRUE(holder);
    _scene->addChild(holder);
    harness().advance(0.1);
    EXPECT_TRUE(looksLike("CallView"));
}

}  // namespace

namespace {

// Needs neither a world server nor a draw record: the drops are handed straight to the view.
class DrawTenInfoTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        g_clientDB->loadAll();
        _singletons->create({&g_selfModel, &g_itemManager, &g_petManager, &g_uiHelper, &g_tipManager});
    }
};

// The points lie on a circle of radius 250 around (320, 530). The first is at 18 degrees and the
// third at 90, which makes 36 degrees from one to the next. Sine of 18 degrees is about 0.309, so
// the first point is at a height of about 607.25.
TEST_F(DrawTenInfoTest, TheTargetsStandOnTheCircle) {
    for (int i = 1; i <= DrawTenInfo::POINT_COUNT; ++i) {
        const auto p = DrawTenInfo::targetPoint(i);
        EXPECT_NEAR(std::hypot(p.x - 320, p.y - 530), 250, 0.01) << i;
    }
    EXPECT_NEAR(DrawTenInfo::targetPoint(1).y, 530 + 250 * std::sin(18 * 3.14159265 / 180), 0.01);
    EXPECT_NEAR(DrawTenInfo::targetPoint(3).x, 320, 0.01);  // 90 degrees: straight above
}

TEST_F(DrawTenInfoTest, EachDropFliesToItsPointThenTheButtonsAppear) {
    auto holder = platform::Layer::create();
    // The view is attached to a bare layer here and not loaded from a layout, so runInit() has to
    // be called by hand before the children it makes can be looked up.
    auto* info = dynamic_cast<DrawTenInfo*>(c_Base::setBaseClass(holder, "scene", DrawTenInfo::NAME));
    ASSERT_TRUE(info);
    info->runInit();
    _scene->addChild(holder);
    EXPECT_TRUE(holder->getChildByName("bg"));
    info->setData(Json::array({{{"dropType", 17}, {"objectID", 10003}, {"objectCount", 1}},
                               {{"dropType", 18}, {"objectID", 20005}, {"objectCount", 30}}}));
    // Each drop takes about a second. At 0.2 the first is still on show, at 1.0 it has reached its
    // point and the second is being explained, and at 2.0 both are done.
    harness().advance(0.2);
    EXPECT_FALSE(holder->findByName("explainLabel")->isVisible());  // a pet
    harness().advance(0.8);
    EXPECT_EQ(info->shownCount(), 1u);
    auto explain = std::dynamic_pointer_cast<platform::ui::Text>(holder->findByName("explainLabel"));
    ASSERT_TRUE(explain);
    EXPECT_TRUE(explain->isVisible());  // a soul stone
    EXPECT_EQ(explain->getString(), g_clientDB->getTextByID(DrawTenInfo::TEXT_STONES, 30));
    harness().advance(1.0);
    EXPECT_TRUE(info->isOver());
    // The cards are numbered from 1, so the second drop is headCard_2 and ends at targetPoint(2).
    auto head = holder->getChildByName("headCard_2");
    ASSERT_TRUE(head);
    EXPECT_NEAR(head->getPositionX(), DrawTenInfo::targetPoint(2).x, 0.5);
    EXPECT_TRUE(looksLike("DrawTenInfo"));
    auto close = holder->getChildByName("btnClose");
    ASSERT_TRUE(close);
    // Closing takes the layer out of the scene. The test's own reference keeps it alive, so its
    // parent can still be asked for.
    info->onClose();
    EXPECT_FALSE(holder->getParent());
}

TEST_F(DrawTenInfoTest, TheRateLabelShowsItsMultiplier) {
    auto widget = c_Base::createNode_ccs(c_nextRandom::NAME);
    ASSERT_TRUE(widget);
    // The multiplier is passed as text and shown as given behind an "x", with no rounding of the
    // 2.5.
    c_Base::viewOf<c_nextRandom>(widget.get())->setMagnification("2.5");
    auto label = std::dynamic_pointer_cast<platform::ui::Text>(widget->findByName("drawLabel_4"));
    EXPECT_EQ(label->getString(), "x2.5");
    EXPECT_TRUE(label->isOutlined());
}

}  // namespace
