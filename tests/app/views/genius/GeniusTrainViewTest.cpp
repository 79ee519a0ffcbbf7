// The culture tab against the sample world: the candidates the world sends and the button
// table they give, what a culture may cost before anything is sent, the take-over with its
// refresh 1.5 s later on the virtual clock, the lock that a failed take-over lifts, the cost
// panel against the control values, the one-key tests, and moving between team pets.
#include "app/views/genius/GeniusTrainView.h"

#include "TrainWorldFixture.h"
#include "app/tips/SysTip.h"
#include "app/views/genius/OneKeyTrain.h"
#include "platform/ui/LayoutReader.h"
#include "config/Texts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

namespace {

using State = GeniusTrainView::State;

// Drives GeniusTrainView with taps against scripted answers to cultureRand, cultureReplace and
// petOneKeyTrain. A test writes the pet's culture, the herb count and the role's level or
// diamonds, opens the view, taps a part by name and pumps until the lock lifts; then it checks the
// view, the record and the request that was sent. The view reads its data when it opens, so a
// later change to the record needs updateUI() before the view is checked. Pet, role and item
// counts outlive a view, so loops that open several views set their starting values again on each
// pass.
class GeniusTrainViewTest : public TrainWorldFixture {
protected:
    // idex is the pet's place in the team, counted from 1; a pet outside the team is opened with
    // 0. The caller takes the view off its parent before it opens another one.
    std::shared_ptr<GeniusTrainView> open(int64_t petID = 101, int64_t idex = 1) {
        auto view = place(platform::ui::create<GeniusTrainView>(pet(petID), idex));
        harness().advance(0.6);  // the frames have slid in
        return view;
    }
    // The world answers the next cultures with this candidate and what it spent.
    void scriptCulture(const Json& culture, int64_t itemNum = 5, int64_t diamonds = 0) {
        // The values are captured by copy because the handler runs after this helper has returned.
        // The answer names pet 101 whatever was asked, so it fits only views opened on the default
        // pet. itemNum and diamonds are the amounts spent, not what is left.
        world.server().onAct("cultureRand", [culture, itemNum, diamonds](const Json&, const devserver::Request&) {
            return Reply::success({{"petID", "101"}, {"petData", petData(culture)}, {"itemID", 40531},
                                   {"itemNum", itemNum}, {"diamondExpend", diamonds}});
        });
    }
    // Tests that want to see the lock while a reply is under way tap through the harness directly,
    // since the 0.25 s here would outlast their 0.05 s delay. The fatal check on the part leaves
    // only this helper; the calling test goes on.
    void tap(const GeniusTrainView& view, const char* name) {
        auto node = view.part(name);
        ASSERT_TRUE(node) << name;
        harness().tap(*node);
        harness().advance(0.25);  // past the touch guard
    }
    // This lookup and the next use the part without a null check, so the name has to exist in the
    // layout.
    static bool shown(const GeniusTrainView& view, const char* name) { return view.part(name)->isVisible(); }
    static float x(const GeniusTrainView& view, const char* name) { return view.part(name)->getPositionX(); }
};

TEST_F(GeniusTrainViewTest, TheWorldsCandidatesGiveTheButtonTablesStates) {
    setCount(40531, 60);
    // The candidate's four numbers are hp, atk, def and spe, in the order of changes and arrows.
    // Losses show as +0 when no attribute gains, but as -2 once another one does. The last two
    // rows share one candidate and differ only in the tapped button, which decides whether the
    // single or the ten-fold button stays. okX and onceX are compared only when their button
    // shows, so 0 fills the unused places.
    const struct {
        const char* what;
        Json culture;
        const char* button;
        State state;
        bool ok, once, ten;
        float okX, onceX;
        std::vector<std::string> changes;
        std::vector<bool> arrows;
    } cases[] = {
        {"no gain counts as none", candidate(-3, -1, 0, -2), "btnOnceTrain", State::idle, false, true, true, 0,
         GeniusTrainView::kMiddlePlace, {"+0", "+0", "+0", "+0"}, {false, false, false, false}},
        {"gains alone", candidate(5, 0, 2, 1), "btnOnceTrain", State::gain, true, false, false,
         GeniusTrainView::kMiddlePlace, 0, {"+5", "+0", "+2", "+1"}, {true, false, true, true}},
        {"mixed after once", candidate(5, -2, 0, 0), "btnOnceTrain", State::mixed, true, true, false,
         GeniusTrainView::kLeftPlace, GeniusTrainView::kRightPlace, {"+5", "-2", "+0", "+0"}, {true, false, false, false}},
        {"mixed after ten", candidate(5, -2, 0, 0), "btnTenTrain", State::mixed, true, false, true,
         GeniusTrainView::kLeftPlace, 0, {"+5", "-2", "+0", "+0"}, {true, false, false, false}},
    };
    world.server().setDelay(0.05);  // the lock stands while the reply is on its way
    for (const auto& c : cases) {
        // 60 herbs cover even the ten-fold culture, which needs 10 x 5 = 50. The scripted answer
        // reports 5 spent for both buttons, so the count ends at 55 in the ten-fold case too: the
        // reply decides, not the tapped button.
        setCount(40531, 60);
        // The previous case left its candidate in the pet's record; without this the next view
        // would not open idle.
        pet(101)->setCulture(candidate(0, 0, 0, 0));
        auto view = open();
        ASSERT_EQ(view->state(), State::idle) << c.what;
        scriptCulture(c.culture);
        // The server's count runs on through the cases, so each one compares with the count before
        // its own tap.
        const size_t sent = received("cultureRand");
        harness().tap(*view->part(c.button));
        EXPECT_TRUE(view->isLocked()) << c.what;
        ASSERT_TRUE(until([&] { return !view->isLocked(); })) << c.what;
        ASSERT_EQ(received("cultureRand"), sent + 1) << c.what;
        // senior carries the mode, 0 for the normal one here and 1 for the diamond one in a later
        // test; accu tells the ten-fold culture from the single one.
        const Json params = Json::parse(world.server().lastRequest("cultureRand")->paramsText);
        EXPECT_EQ(params["senior"], 0) << c.what;
        EXPECT_EQ(params["accu"], std::string(c.button) == "btnTenTrain" ? 1 : 0) << c.what;

        EXPECT_EQ(view->state(), c.state) << c.what;
        EXPECT_EQ(shown(*view, "btnOK"), c.ok) << c.what;
        EXPECT_EQ(shown(*view, "btnOnceTrain"), c.once) << c.what;
        EXPECT_EQ(shown(*view, "btnTenTrain"), c.ten) << c.what;
        EXPECT_FALSE(shown(*view, "Button_1")) << c.what << ": role level 5";
        if (c.ok) {
            EXPECT_EQ(x(*view, "btnOK"), c.okX) << c.what;
        }
        if (c.once) {
            EXPECT_EQ(x(*view, "btnOnceTrain"), c.onceX) << c.what;
        }
        for (int n = 1; n <= 4; ++n) {
            const std::string suffix = std::to_string(n);
            EXPECT_EQ(view->text("value_add_" + suffix), c.changes[static_cast<size_t>(n - 1)]) << c.what << " " << n;
            EXPECT_EQ(shown(*view, ("addSprite_" + suffix).c_str()), c.arrows[static_cast<size_t>(n - 1)]) << c.what << " " << n;
        }
        auto minus = std::dynamic_pointer_cast<platform::ui::Text>(view->part("value_add_2"));
        // Goes by the shown text, not by the candidate: the first case has -1 for this attribute
        // too but shows it as +0.
        if (c.changes[1] == "-2") {
            EXPECT_EQ(minus->getTextColor().rgb(), (platform::Color3B{255, 0, 0})) << c.what;
        }
        EXPECT_EQ(count(40531), 55) << c.what << ": the reply took what it reported";
        view->removeFromParent();
        harness().advance(0.3);
    }
    world.server().setDelay(0);
}

TEST_F(GeniusTrainViewTest, TheOneKeyButtonShowsFromRoleLevel40) {
    // 39 and 40 are the two sides of the limit. The level is written before open(), since nothing
    // asks the view to update afterwards.
    for (const auto& [level, shownAt] : {std::pair{39, false}, {40, true}}) {
        g_selfModel->getRoleVo()["level"] = level;
        auto view = open();
        EXPECT_EQ(shown(*view, "Button_1"), shownAt) << level;
        view->removeFromParent();
    }
}

// Each row is one unit short: 4 herbs of 5, 49 of 10 x 5, 2 of 3, 9 diamonds of 10, 99 of 10 x 10.
// The other resource is sufficient in every row, at times exactly, as with 30 herbs for ten
// diamond cultures, so only one check can refuse. Missing herbs lead to the ways to obtain them,
// missing diamonds to the recharge question.
TEST_F(GeniusTrainViewTest, OneItemOrDiamondBelowTheNeedSendsNothingAndOpensTheWayToGetIt) {
    // Normal: 5 herbs a culture; diamond: 3 herbs and 10 diamonds (Control.json).
    const struct {
        int mode;
        const char* button;
        int64_t herbs, diamonds;
        bool obtainWay, recharge;
    } cases[] = {
        {GeniusTrainView::NormalTrain, "btnOnceTrain", 4, 200, true, false},
        {GeniusTrainView::NormalTrain, "btnTenTrain", 49, 200, true, false},
        {GeniusTrainView::DiamondTrain, "btnOnceTrain", 2, 200, true, false},
        {GeniusTrainView::DiamondTrain, "btnOnceTrain", 3, 9, false, true},
        {GeniusTrainView::DiamondTrain, "btnTenTrain", 30, 99, false, true},
    };
    for (const auto& c : cases) {
        setCount(40531, c.herbs);
        g_selfModel->getRoleVo()["diamond"] = c.diamonds;
        // Both collections keep what the row before has opened, and the checks below must see this
        // row's windows only.
        confirms.clear();
        clearTips();
        auto view = open();
        view->onSelect(c.mode);
        tap(*view, c.button);
        // Gives a request that was sent by mistake the time to reach the server; without the wait
        // a count of 0 would prove little.
        world.pumpFor(0.2);
        EXPECT_EQ(received("cultureRand"), 0u) << c.button << " " << c.herbs;
        EXPECT_FALSE(view->isLocked());
        EXPECT_EQ(obtainWayShown(), c.obtainWay) << c.button << " " << c.herbs;
        // Fatal, because confirms[0] is read right after it.
        ASSERT_EQ(confirms.size(), c.recharge ? 1u : 0u) << c.button << " " << c.herbs;
        if (c.recharge) {
            EXPECT_EQ(confirms[0].title, texts::get(GeniusTrainView::kTextRechargeTitle));
            EXPECT_EQ(confirms[0].buttons, (std::vector<std::string>{texts::get(101222), texts::get(101223)}));
        }
        view->removeFromParent();
        harness().advance(0.3);
    }
    // Exactly the need is enough: the culture goes.
    setCount(40531, 3);
    g_selfModel->getRoleVo()["diamond"] = 10;
    // The answer reports 3 herbs and 10 diamonds spent, all the player holds, so both counts end
    // at 0.
    scriptCulture(candidate(1, 1, 1, 1), 3, 10);
    auto view = open();
    view->onSelect(GeniusTrainView::DiamondTrain);
    tap(*view, "btnOnceTrain");
    ASSERT_TRUE(until([&] { return received("cultureRand") == 1 && !view->isLocked(); }));
    EXPECT_EQ(Json::parse(world.server().lastRequest("cultureRand")->paramsText)["senior"], 1);
    EXPECT_EQ(g_selfModel->getDiamond(), 0);
    EXPECT_EQ(count(40531), 0);
}

TEST_F(GeniusTrainViewTest, KeepingFliesTheChangesAndRefreshesOneAndAHalfSecondsLaterUnlessTheTabLeft) {
    // Each attribute is a pair of the trained value and the waiting change. The answer has 5, 0, 2
    // and 1 in the first places and zeros in the second, so no candidate is left after the
    // take-over.
    world.server().onAct("cultureReplace", [](const Json&, const devserver::Request&) {
        return Reply::success(
            {{"petID", "101"}, {"petData", petData({{"hp", {5, 0}}, {"atk", {0, 0}}, {"def", {2, 0}}, {"spe", {1, 0}}})}});
    });
    double repliedAt = 0;
    // The 1.5 s are measured from this event, not from the tap, because tap() and until() move the
    // clock on by amounts the test does not fix.
    auto replied = g_gameContext->addEvt(MODIFY_MSG::MODIFY_MSG_, [&](Json&) { repliedAt = world.clock().now(); });
    for (bool leave : {false, true}) {
        // The first pass has used up its candidate, so the second needs a new one before its view
        // opens.
        pet(101)->setCulture(candidate(5, 0, 2, 1));
        auto view = open();
        ASSERT_EQ(view->state(), State::gain);
        const std::string before = view->text("value_1");
        tap(*view, "btnOK");
        ASSERT_TRUE(until([&] { return view->hasRefreshPending(); }));
        EXPECT_TRUE(view->isLocked()) << "the lock stays while the result shows";
        EXPECT_FALSE(shown(*view, "addSprite_1")) << "the arrows hide at once";
        EXPECT_EQ(view->text("value_1"), before) << "the frames wait for the refresh";
        EXPECT_EQ(pet(101)->getCulture()["hp"][0], 5) << "the record has the trained value";
        // 2.0 s go past the moment the refresh was due. The test still holds the view, so its text
        // can be read after it has left the scene.
        if (leave) {
            view->removeFromParent();
            harness().advance(2.0);
            EXPECT_FALSE(view->hasRefreshPending());
            EXPECT_EQ(view->text("value_1"), before) << "no refresh ran after leaving";
            continue;
        }
        // Stops 1.45 s after the reply, when the refresh must still be waiting; the next 0.1 s
        // lead to 1.55 s, when it must have run. The two steps enclose the 1.5 s without depending
        // on the exact tick.
        harness().advance(repliedAt + 1.45 - world.clock().now());
        EXPECT_TRUE(view->hasRefreshPending());
        harness().advance(0.1);
        EXPECT_FALSE(view->hasRefreshPending());
        EXPECT_EQ(view->text("value_1"), "5/" + std::to_string(pet(101)->getMaxTrainValue(1)));
        EXPECT_EQ(view->state(), State::idle);
        EXPECT_FALSE(view->isLocked());
        view->removeFromParent();
    }
}

TEST_F(GeniusTrainViewTest, AFailedTakeOverLiftsTheLock) {
    world.server().onAct("cultureReplace",
                         [](const Json&, const devserver::Request&) { return Reply::error("common_game_praram"); });
    pet(101)->setCulture(candidate(5, 0, 2, 1));
    auto view = open();
    // The delay keeps the error on its way long enough for the check right after the tap to find
    // the view locked.
    world.server().setDelay(0.05);
    harness().tap(*view->part("btnOK"));
    EXPECT_TRUE(view->isLocked());
    ASSERT_TRUE(until([&] { return received("cultureReplace") == 1 && !view->isLocked(); }));
    // The button has to work again, since the candidate is still there and the player may try once
    // more.
    EXPECT_TRUE(std::dynamic_pointer_cast<platform::ui::Button>(view->part("btnOK"))->isEnabled());
    EXPECT_EQ(view->state(), State::gain) << "the candidate still waits";
    EXPECT_FALSE(view->hasRefreshPending());
}

TEST_F(GeniusTrainViewTest, TheCostPanelComparesEachModesCountWithItsOwnNeed) {
    // 6 herbs cover both needs, 4 cover the diamond mode's 3 but not the normal 5, and 2 cover
    // neither. Exactly 5 herbs or 10 diamonds stay white; 9 diamonds turn red.
    const struct {
        int64_t herbs, diamonds;
        bool normalRed, specialRed, dollarRed;
    } cases[] = {{6, 200, false, false, false}, {4, 200, true, false, false}, {2, 10, true, true, false}, {5, 9, false, false, true}};
    for (const auto& c : cases) {
        setCount(40531, c.herbs);
        g_selfModel->getRoleVo()["diamond"] = c.diamonds;
        auto view = open();
        auto colour = [&](const char* name) {
            return std::dynamic_pointer_cast<platform::ui::Text>(view->part(name))->getTextColor().rgb();
        };
        const platform::Color3B red{255, 0, 0}, white{255, 255, 255};
        EXPECT_EQ(view->text("normalCost"), std::to_string(c.herbs));
        EXPECT_EQ(view->text("normalCountExplain"), "/5");
        EXPECT_EQ(view->text("specialCountExplain"), "/3");
        // dollarCost shows the need, not the player's diamonds as normalCost shows the herbs held;
        // only its colour depends on what the role owns.
        EXPECT_EQ(view->text("dollarCost"), "10");
        EXPECT_EQ(colour("normalCost"), c.normalRed ? red : white) << c.herbs;
        EXPECT_EQ(colour("specialCost"), c.specialRed ? red : white) << c.herbs;
        EXPECT_EQ(colour("dollarCost"), c.dollarRed ? red : white) << c.diamonds;
        view->removeFromParent();
    }
}

TEST_F(GeniusTrainViewTest, AMaximumOfZeroCountsAsOneAndTheGaugeStopsAtTheTop) {
    auto odd = pet(101);
    odd->setCulture({{"hp", {3, 0}}, {"atk", {0, 0}}, {"def", {0, 0}}, {"spe", {0, 0}}});
    // Kept as a copy, because the next line overwrites the record and the second half of the test
    // needs the real level back.
    const Json level = odd->getData()["level"];
    odd->getData()["level"] = 999;  // no "petLevel" row: every maximum is 0
    auto view = open();
    EXPECT_EQ(view->text("value_1"), "3/1");
    EXPECT_EQ(view->frame(1).maxValue, 1);
    // 3 of a maximum taken as 1 would be 300 %, far beyond the gauge's span.
    EXPECT_EQ(view->gaugeLevel(1), GeniusTrainView::kGaugeLow + GeniusTrainView::kGaugeSpan) << "capped at 100 %";
    EXPECT_EQ(view->gaugeLevel(2), GeniusTrainView::kGaugeLow);
    odd->getData()["level"] = level;
    view->updateUI();
    const int64_t max = odd->getMaxTrainValue(1);
    // Keeps the next check below the cap, so it tests the rounding.
    ASSERT_GT(max, 3);
    // Rounds down twice: first the percentage, then its share of the span. With a maximum of 40,
    // for instance, 3 points give 7.5 %, which counts as 7 before the span is multiplied.
    EXPECT_EQ(view->gaugeLevel(1), GeniusTrainView::kGaugeLow + std::floor(GeniusTrainView::kGaugeSpan * std::floor(300.0 / max) / 100));
}

TEST_F(GeniusTrainViewTest, OneKeyAsksInItsOrder) {
    // The level that opens one-key training, and 60 herbs, more than the 50 needed, so at first
    // only the pending candidate can stop it.
    g_selfModel->getRoleVo()["level"] = 40;
    setCount(40531, 60);
    auto view = open();
    auto floated = [&](int id) {
        auto all = floatingTexts();
        return std::find(all.begin(), all.end(), texts::get(id)) != all.end();
    };
    // A candidate pending.
    pet(101)->setCulture(candidate(1, 0, 0, 0));
    view->updateUI();
    view->oneKeyUpgrade();
    EXPECT_TRUE(floated(GeniusTrainView::kTextPending));
    // Cleared after each message, because floated() searches all texts on display and would find
    // an old one again.
    clearTips();
    // Every attribute at its maximum; one above its maximum is not at it.
    Json top = Json::object();
    const char* fields[] = {"hp", "atk", "def", "spe"};
    // The second number is 0, so no candidate is pending and the check for the maximum is reached.
    for (int n = 1; n <= 4; ++n) top[fields[n - 1]] = {pet(101)->getMaxTrainValue(n), 0};
    pet(101)->setCulture(top);
    view->updateUI();
    harness().advance(0.3);
    view->oneKeyUpgrade();
    EXPECT_TRUE(floated(GeniusTrainView::kTextAllMax));
    clearTips();
    top["spe"][0] = pet(101)->getMaxTrainValue(4) + 1;
    pet(101)->setCulture(top);
    view->updateUI();
    EXPECT_FALSE(view->isAttrMax());
    // Ten times the need is enough; one less is not.
    pet(101)->setCulture(candidate(0, 0, 0, 0));
    view->updateUI();
    setCount(40531, 49);
    harness().advance(0.3);
    view->oneKeyUpgrade();
    EXPECT_TRUE(floated(GeniusTrainView::kTextTooFew));
    clearTips();
    setCount(40531, 50);
    harness().advance(0.3);
    view->oneKeyUpgrade();
    EXPECT_FALSE(floated(GeniusTrainView::kTextTooFew));
    SysTip* ask = nullptr;
    // Other tips can lie in the same layer, so the type picks the window; with several of them the
    // last child wins.
    for (const auto& tip : g_tipManager->getTipsLayer()->getChildren())
        if (auto* sys = dynamic_cast<SysTip*>(tip.get())) ask = sys;
    ASSERT_NE(ask, nullptr) << "the confirmation opens";
    // Its confirm opens the dialog for this pet, in the tab's mode, which sends its first try.
    world.server().onAct("petOneKeyTrain", [](const Json&, const devserver::Request&) {
        return Reply::error("pet_culture_item");
    });
    harness().advance(0.3);
    // The petOneKeyTrain handler has to be in place before this tap, since the dialog sends its
    // first try by itself.
    harness().tap(*platform::ui::LayoutReader::find(ask->contentNode(), "btn_confirm"));
    OneKeyTrain* dialog = nullptr;
    for (const auto& tip : g_tipManager->getTipsLayer()->getChildren())
        if (auto* d = dynamic_cast<OneKeyTrain*>(tip.get())) dialog = d;
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(until([&] { return received("petOneKeyTrain") == 1; }));
    EXPECT_EQ(Json::parse(world.server().lastRequest("petOneKeyTrain")->paramsText)["senior"], 0);
}

TEST_F(GeniusTrainViewTest, ACultureRefusalRefreshesAndUnlocksWithTheRecordAsItWas) {
    world.server().onAct("cultureRand", [](const Json&, const devserver::Request&) { return Reply::error("pet_culture_item"); });
    auto view = open();
    // Read before the tap as the reference: a refused culture must not cost any herbs.
    const int64_t herbs = count(40531);
    world.server().setDelay(0.05);
    harness().tap(*view->part("btnOnceTrain"));
    EXPECT_TRUE(view->isLocked());
    ASSERT_TRUE(until([&] { return received("cultureRand") == 1 && !view->isLocked(); }));
    EXPECT_EQ(view->state(), State::idle);
    EXPECT_EQ(count(40531), herbs);
    EXPECT_TRUE(floatingTexts().empty()) << "the item refusal shows nothing";
}

TEST_F(GeniusTrainViewTest, TheArrowsMoveAlongTheTeamAndKeepTheMode) {
    std::vector<int64_t> heard;
    // Records each announced move, so an empty list below means that the arrow did nothing.
    auto listen = g_gameContext->addEvt(SELETE_PET::SET_IDEX, [&](Json& event) { heard.push_back(event["param"]["idex"]); });
    auto view = open(101, 1);
    view->onSelect(GeniusTrainView::DiamondTrain);
    view->changePetLeft();
    EXPECT_TRUE(heard.empty()) << "the first team pet has nobody on its left";
    EXPECT_EQ(view->getData()->getID(), 101);
    const auto& team = g_petManager->getTeamPetList();
    view->changePetRight();
    ASSERT_EQ(heard, (std::vector<int64_t>{2}));
    EXPECT_EQ(view->getData(), team[1]);
    EXPECT_EQ(view->trainType(), GeniusTrainView::DiamondTrain);
    EXPECT_TRUE(shown(*view, "specialSprite"));
    // The view already stands on the second pet, so the loop starts at index 2 and ends on the
    // last one: two more moves for a team of four.
    for (size_t i = 2; i < team.size(); ++i) view->changePetRight();
    heard.clear();
    view->changePetRight();
    EXPECT_TRUE(heard.empty()) << "the last team pet has nobody on its right";
    view->removeFromParent();

    // A pet outside the team has no neighbours to move to, so both arrows are hidden.
    auto outside = open(104, 0);
    EXPECT_FALSE(shown(*outside, "btn_left"));
    EXPECT_FALSE(shown(*outside, "btn_right"));
}

}  // namespace
