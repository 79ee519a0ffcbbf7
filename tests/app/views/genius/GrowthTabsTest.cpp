// The level-up and advance tabs against a copy of the sample world, tapping the widgets by
// name: role level 12 with 4000 gold (the price of levels 10 to 13 of a quality-3 pet);
// team pets 101 (10001, level 20, grade 1), 102 (10001, level 30, grade 2: its next row is
// the last) and 103 (10002, level 10); free untouched copies 110 and 111 of 10001; standby pet 104 (10004, level 3)
// whose next row needs two copies and item 40551; 6 of item 40531.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/tips/OneKeyTip.h"
#include "app/views/GradeSuccess.h"
#include "app/views/ViewWorldFixture.h"
#include "app/views/genius/FuncsView.h"
#include "app/views/genius/GradeFunc.h"
#include "app/views/genius/UpGradeFunc.h"
#include "config/ClientDB.h"
#include "data/Pet.h"
#include "managers/PetManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

using platform::Json;

// The sample world copied and changed as the header says.
class GrowthTabsTest : public ViewWorldFixture {
protected:
    GrowthTabsTest()
        : ViewWorldFixture([](Json& data) {
              data["roleDB"]["level"] = 12;
              data["roleDB"]["gold"] = 4000;
              Json& pets = data["petDB"];
              pets["101"]["level"] = 20;
              pets["101"]["grade"] = 1;
              // 102 gets the same kind as 101 and 103 a different one, so that moving between the
              // team pets shows both what happens to chosen copies that still fit and to those
              // that no longer do.
              pets["102"]["id"] = 10001;
              pets["102"]["level"] = 30;
              pets["102"]["grade"] = 2;
              pets["103"]["id"] = 10002;
              pets["103"]["level"] = 10;
              // Both start as the untouched record of 106 and only change kind, which makes them
              // usable as copies for 101 and for 102.
              for (const char* copy : {"110", "111"}) {
                  pets[copy] = pets["106"];
                  pets[copy]["id"] = 10001;
              }
              // The whole item table is replaced, so the account owns nothing but item 40531; a
              // need for any other item shows 0 owned.
              data["itemDB"] = {{"40531", 6}};
          }) {}
    // The frame leaves the scene while the world and the managers of the base class still exist.
    ~GrowthTabsTest() override {
        if (_frame) _frame->removeFromParent();
    }
    bool until(const std::function<bool()>& done) { return world.pumpUntil(done); }

    // Opens the tab inside a fresh FuncsView, removing the frame of an earlier call, so tables of
    // cases can call it in a loop. A null addition or source is left out of the data altogether.
    // The result is null when the frame's current layer is not a Tab.
    template <class Tab>
    std::shared_ptr<Tab> openTab(int tab, int64_t pet, int64_t idex, const Json& addition = nullptr,
                                 const Json& source = nullptr) {
        if (_frame) _frame->removeFromParent();
        _frame = platform::ui::create<FuncsView>();
        platform::Director::getInstance().getRunningScene()->addChild(_frame);
        Json data = {{"selViewIndex", tab}, {"data", pet}, {"idex", idex}};
        if (!addition.is_null()) data["addition"] = addition;
        if (!source.is_null()) data["source"] = source;
        _frame->receive(data);
        harness().advance(0.35);
        return std::dynamic_pointer_cast<Tab>(_frame->getCurLayer());
    }
    // Real seconds the world keeps a reply back, so that what a test checks while a reply
    // is on its way does not depend on how fast the machine answers.
    static constexpr double kReplyOnItsWay = 1.5;
    // The ASSERT only leaves this helper: with a null node the test is marked as failed but
    // carries on after the call.
    void tapNamed(const std::shared_ptr<platform::Node>& node) {
        ASSERT_TRUE(node);
        harness().tap(*node);
        harness().advance(0.05);
    }
    // Null when no such dialog is open, so tests use it to check both that the dialog came and
    // that it stayed away.
    std::shared_ptr<OneKeyTip> oneKeyTip() const {
        for (const auto& child : g_sceneManager->getTipsLayer()->getChildren())
            if (auto tip = std::dynamic_pointer_cast<OneKeyTip>(child)) return tip;
        return nullptr;
    }
    std::shared_ptr<GradeSuccess> resultDialog() const {
        for (const auto& child : g_sceneManager->getTipsLayer()->getChildren())
            if (auto tip = std::dynamic_pointer_cast<GradeSuccess>(child)) return tip;
        return nullptr;
    }
    bool obtainWayOpen() const {
        for (const auto& child : g_sceneManager->getTipsLayer()->getChildren())
            if (c_Base::classNameOf(*child) == "l_ObtainWay") return true;
        return false;
    }
    // Whether the open obtain-way panel shows the name of that object.
    bool obtainWayShows(int64_t typeID) const {
        const auto row = g_clientDB->getBaseDataByID(typeID).first;
        // Stays empty when the table has no such row. The loop below then refuses to match,
        // because an empty name would be found in every text.
        const std::string name = row ? row->value("name", "") : "";
        for (const auto& child : g_sceneManager->getTipsLayer()->getChildren())
            if (c_Base::classNameOf(*child) == "l_ObtainWay") {
                std::vector<std::string> shown;
                collect(child, shown);
                for (const auto& t : shown)
                    if (!name.empty() && t.find(name) != std::string::npos) return true;
            }
        return false;
    }
    // Gives the parameters of the last request for that act, or null Json when there was none. The
    // routing fields act and mod are dropped, so tests can compare the rest exactly, and an extra
    // parameter fails as surely as a missing one.
    Json lastParams(const std::string& act) {
        auto request = world.server().lastRequest(act);
        if (!request) return Json();
        Json params = Json::parse(request->paramsText);
        params.erase("act");
        params.erase("mod");
        return params;
    }
    std::string label(const std::shared_ptr<UpGradeFunc>& tab, const char* name) {
        return tab->part<platform::ui::Text>(name)->getString();
    }
    // A null node, or one that is not a widget, counts as not enabled.
    static bool enabled(const std::shared_ptr<platform::Node>& node) {
        auto widget = std::dynamic_pointer_cast<platform::ui::Widget>(node);
        return widget && widget->isEnabled();
    }

    // The frame of the last openTab() call. Tests read it to see whether the frame follows what
    // the tab inside it does.
    std::shared_ptr<FuncsView> _frame;
};

TEST_F(GrowthTabsTest, AOneKeyLevelUpBuysTheChosenLevelsAndFliesTheirGain) {
    auto tab = openTab<UpGradeFunc>(1, 103, 3);
    ASSERT_TRUE(tab);
    // The 4000 gold pays 880 + 960 + 1040 + 1120, four levels exactly, but the role level allows
    // only 12 - 10 = 2.
    EXPECT_EQ(tab->calLevelup(), 2) << "level 10 under role level 12, gold for four levels";
    EXPECT_EQ(label(tab, "lblGold"), "880");
    EXPECT_EQ(label(tab, "lblAddlv"), "+1");

    tapNamed(tab->part("btnOneKey"));
    auto tip = oneKeyTip();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->getMaxCount(), 2);
    tip->cmd("crej");
    tip->cmd("crej");
    ASSERT_EQ(tip->getNumber(), 2) << "the count stays within 1 to the maximum";
    // The checks that follow run before the world is pumped again, so they see the tab with its
    // request still unanswered.
    tip->cmd("confirm");
    EXPECT_EQ(tab->getCanUpLv(), 2);
    EXPECT_EQ(tab->getCurNeedGold(), 880 + 960);
    EXPECT_EQ(label(tab, "lblAddlv"), "+2");
    EXPECT_FALSE(enabled(tab->part("btnUpgrade"))) << "both buttons wait for the reply";
    EXPECT_FALSE(enabled(tab->part("btnOneKey")));
    // Copied now, because after the reply the tab previews a single level again and the two-level
    // gain could no longer be read.
    const auto gain = tab->preview();

    ASSERT_TRUE(until([&] { return g_petManager->getPetByID(103)->getLevel() == 12; }));
    harness().advance(0.1);
    EXPECT_EQ(lastParams("petUpgrade"), (Json{{"targetID", 103}, {"oneKey", 2}}));
    EXPECT_EQ(g_selfModel->getGold(), 4000 - 880 - 960);
    EXPECT_EQ(gain[0], (std::pair<double, double>{10, 12}));
    // The floats show the two-level gain beside the value labels.
    std::vector<std::string> floats;
    // The floats are added to the parent of the value labels, so their tag is what tells them from
    // the labels that belong there.
    for (const auto& child : tab->part("lbllv")->getParent()->getChildren())
        if (auto text = std::dynamic_pointer_cast<platform::Label>(child); text && child->getTag() == 7301)
            floats.push_back(text->getString());
    ASSERT_EQ(floats.size(), 6u);
    EXPECT_EQ(floats[0], "+2");
    EXPECT_EQ(tab->getCanUpLv(), 1) << "the next preview is one level";
    EXPECT_FALSE(tab->part("lblGold")->isVisible()) << "level 12 is the role level: nothing more to buy";
    EXPECT_TRUE(tab->part("lblMaxLable")->isVisible());
    EXPECT_EQ(label(tab, "lblMaxLable"), text(UpGradeFunc::kTextCap));
    EXPECT_FALSE(tab->part("btnUpgrade")->isVisible());
    // The button is hidden at the cap, yet it must be enabled again: the reply ends the wait even
    // when nothing more can be bought.
    EXPECT_TRUE(enabled(tab->part("btnUpgrade")));
}

// The count is the smallest of three limits. With 880 + 960 + 1039 = 2879 gold, two levels cost
// 1840 and the third would bring the sum to 2880, one more than there is, so the count is 2. From
// level 58 under role level 70 the table's top level 60 leaves 60 - 58 = 2, however much gold
// there is.
TEST_F(GrowthTabsTest, TheOneKeyCountStopsAtGoldRoleLevelAndTheLevelCap) {
    // Quality 3 from level 10: 880, 960, 1040, 1120 gold; the table's top level is 60.
    const struct {
        const char* why;
        int64_t petLevel, roleLevel, gold, count;
    } cases[] = {
        {"gold for four levels under role level 12", 10, 12, 4000, 2},
        {"gold for exactly one level", 10, 12, 880, 1},
        {"one gold short of a level", 10, 12, 879, 0},
        {"one level below the role level", 11, 12, 100000, 1},
        {"at the role level", 12, 12, 100000, 0},
        {"gold for two of four levels", 10, 14, 880 + 960 + 1039, 2},
        {"the level cap below the role level", 58, 70, 10000000, 2},
        {"at the level cap", 60, 70, 10000000, 0},
    };
    for (const auto& c : cases) {
        // Level and gold are set in the client's managers alone. calLevelup() works from those, so
        // no request is needed, and a fresh tab is opened for each case.
        g_petManager->getPetByID(103)->setLevel(c.petLevel);
        g_selfModel->getRoleVo()["level"] = c.roleLevel;
        g_selfModel->getRoleVo()["gold"] = c.gold;
        auto tab = openTab<UpGradeFunc>(1, 103, 3);
        EXPECT_EQ(tab->calLevelup(), c.count) << c.why;
    }
}

TEST_F(GrowthTabsTest, ASingleLevelUpBuysOneLevelAndGivesTheButtonBack) {
    auto tab = openTab<UpGradeFunc>(1, 103, 3);
    // Set before the tap, so that the reply cannot arrive and enable the button again before the
    // next check looks at it.
    world.server().setDelay(kReplyOnItsWay);
    tapNamed(tab->part("btnUpgrade"));
    EXPECT_FALSE(enabled(tab->part("btnUpgrade")));
    world.server().setDelay(0);
    ASSERT_TRUE(until([&] { return g_petManager->getPetByID(103)->getLevel() == 11; }));
    harness().advance(0.1);
    // The exact match also shows that a single purchase sends no oneKey count.
    EXPECT_EQ(lastParams("petUpgrade"), (Json{{"targetID", 103}})) << "never the chooser's list";
    EXPECT_TRUE(enabled(tab->part("btnUpgrade")));
    // The pet is now at level 11, whose step costs 960; the 880 paid was for level 10.
    EXPECT_EQ(label(tab, "lblGold"), "960") << "the next level's price";
    EXPECT_EQ(label(tab, "lbllv"), "11");
}

TEST_F(GrowthTabsTest, CapsRoleLevelAndShortGoldAnswerWithoutARequest) {
    const struct {
        const char* why;
        int64_t petLevel, gold;
        const char* button;
        int message;
        bool obtainWay;
    } cases[] = {
        {"single at the role level", 12, 4000, "btnUpgrade", UpGradeFunc::kTextCap, false},
        {"one-key at the role level", 12, 4000, "btnOneKey", UpGradeFunc::kTextCap, false},
        {"single at the pet level cap", 60, 4000, "btnUpgrade", UpGradeFunc::kTextCap, false},
        {"single short of gold", 10, 879, "btnUpgrade", UpGradeFunc::kTextNoGold, true},
        {"one-key short of gold", 10, 879, "btnOneKey", UpGradeFunc::kTextNoGold, true},
    };
    for (const auto& c : cases) {
        g_petManager->getPetByID(103)->setLevel(c.petLevel);
        g_selfModel->getRoleVo()["gold"] = c.gold;
        // The role level is raised above the pet's, so that the pet's own level cap is what stops
        // the purchase and not the role level. The end of the loop sets it back to 12 for the next
        // case.
        if (c.petLevel == 60) g_selfModel->getRoleVo()["level"] = 70;
        auto tab = openTab<UpGradeFunc>(1, 103, 3);
        // Takes away the message and the obtain-way panel of the case before, which would
        // otherwise satisfy this case's checks.
        TipManager::clearLayer(*g_sceneManager->getTipsLayer());
        // A hidden button is pressed as its handler would be.
        if (std::string(c.button) == "btnUpgrade")
            tab->onCmd("grd");
        else
            tab->oneKeyUpgrade();
        harness().advance(0.3);
        EXPECT_TRUE(showsText(text(c.message))) << c.why;
        EXPECT_EQ(obtainWayOpen(), c.obtainWay) << c.why;
        EXPECT_EQ(oneKeyTip(), nullptr) << c.why;
        g_selfModel->getRoleVo()["level"] = 12;
    }
    // Counted once for the whole table: none of the five presses may have reached the world.
    EXPECT_EQ(received("petUpgrade"), 0u);
}

TEST_F(GrowthTabsTest, ARefusedLevelUpGivesTheButtonsBackAndPricesOneLevelAgain) {
    // The scripted refusal stays in place for the whole test, so it answers both the single
    // purchase and the one-key purchase.
    world.server().onAct("petUpgrade", [](const Json&, const devserver::Request&) { return Reply::error("pet_level_role"); });
    auto tab = openTab<UpGradeFunc>(1, 103, 3);
    tapNamed(tab->part("btnUpgrade"));
    ASSERT_TRUE(until([&] { return received("petUpgrade") == 1; }));
    // The world counts a request before the client has handled the answer, so the enabled button
    // is a second thing to wait for.
    ASSERT_TRUE(until([&] { return enabled(tab->part("btnUpgrade")); }));
    EXPECT_TRUE(enabled(tab->part("btnOneKey")));

    harness().advance(0.3);
    // Calls what the dialog's confirm leads to, with two levels and their price of 1840, without
    // opening the dialog.
    tab->onOneKeyLevelUpEvent(2, 880 + 960);
    EXPECT_EQ(tab->getCanUpLv(), 2);
    ASSERT_TRUE(until([&] { return received("petUpgrade") == 2; }));
    ASSERT_TRUE(until([&] { return enabled(tab->part("btnUpgrade")); }));
    // The refusal must undo the two-level preview: the count goes from 2 back to 1 and the price
    // from 1840 to 880.
    EXPECT_EQ(tab->getCanUpLv(), 1);
    EXPECT_EQ(tab->getCurNeedGold(), 880);
    EXPECT_EQ(label(tab, "lblAddlv"), "+1");
    EXPECT_EQ(g_petManager->getPetByID(103)->getLevel(), 10);
}

TEST_F(GrowthTabsTest, TheOneKeyPurchaseCannotGoTwice) {
    auto tab = openTab<UpGradeFunc>(1, 103, 3);
    tapNamed(tab->part("btnOneKey"));
    ASSERT_TRUE(oneKeyTip());
    // The delay keeps the first purchase unanswered while the further presses are made; with a
    // quick reply they would be allowed again.
    world.server().setDelay(kReplyOnItsWay);
    // Confirmed without touching the count, which buys one level, so the pet is expected at 11.
    oneKeyTip()->cmd("confirm");
    // While the reply is on its way every further press does nothing.
    harness().advance(0.3);
    world.server().setDelay(0);
    // These are the three ways into a purchase: the one-key button, the dialog's confirmation and
    // the single button. Each has to notice by itself that a request is under way.
    tab->oneKeyUpgrade();
    tab->onOneKeyLevelUpEvent(1, 880);
    tab->onCmd("grd");
    ASSERT_TRUE(until([&] { return g_petManager->getPetByID(103)->getLevel() == 11; }));
    // Leaves time for a wrongly sent second request to show up before the requests are counted.
    harness().advance(0.5);
    EXPECT_EQ(received("petUpgrade"), 1u);
}

// Each case spoils a single need and leaves the others met, so the answer can only come from that
// need. Level and copies answer with a message; item and gold open the obtain-way panel.
TEST_F(GrowthTabsTest, TheAdvanceStopsAtItsFirstUnmetNeed) {
    struct Case {
        const char* why;
        // Runs after the new login and before the tab opens, so the tab is built on the spoiled
        // state.
        std::function<void()> setUp;
        // The copies handed to the tab as already chosen; the empty array is what makes the copies
        // case fail.
        Json chosen;
        int message;  // 0: none
        bool obtainWay;
    };
    const Case cases[] = {
        {"level", [] { g_petManager->getPetByID(101)->setLevel(19); }, Json::array({110}), GradeFunc::kTextLowLevel, false},
        {"item", [] { g_itemManager->updateMyItemCountByTypeID(40531, -5); }, Json::array({110}), 0, true},
        {"copies", [] {}, Json::array(), GradeFunc::kTextFewCopies, false},
        {"gold", [] { g_selfModel->getRoleVo()["gold"] = 1999; }, Json::array({110}), 0, true},
    };
    for (const auto& c : cases) {
        // A new role reply brings back the world's own values, so the level, item count or gold
        // spoiled by the case before does not carry over.
        Heard login;
        send("RoleInfo", login, {{"device_id", "d"}});
        ASSERT_TRUE(until([&] { return login.replies == 1; }));
        c.setUp();
        auto tab = openTab<GradeFunc>(2, 101, 1, c.chosen);
        ASSERT_TRUE(tab) << c.why;
        TipManager::clearLayer(*g_sceneManager->getTipsLayer());
        tapNamed(tab->part("Button_20"));
        harness().advance(0.3);
        // With message 0 there is no text to look for, and only the obtain-way check below
        // applies.
        if (c.message) {
            EXPECT_TRUE(showsText(text(c.message))) << c.why;
        }
        EXPECT_EQ(obtainWayOpen(), c.obtainWay) << c.why;
    }
    EXPECT_EQ(received("advanceGrade"), 0u);
}

TEST_F(GrowthTabsTest, AnAdvanceSendsTheCopiesInOrderAndOpensTheResult) {
    // Copy 111 is chosen although 110 is free too, so the request and the consumed pet show that
    // the choice was respected and not just the first copy taken.
    auto tab = openTab<GradeFunc>(2, 101, 1, Json::array({111}), "zhenRong");
    ASSERT_TRUE(tab);
    EXPECT_EQ(tab->part<platform::ui::Text>("lblhname")->getString(), g_petManager->getPetByID(101)->getBase()->value("name", "") + "+1");
    // The second slot counts chosen copies against needed ones. Once it is full, its add sign is
    // hidden.
    EXPECT_EQ(tab->part<platform::ui::Text>("lblItemNeed_2")->getString(), "1/1");
    EXPECT_FALSE(tab->part("imgAdd_2")->isVisible());
    tapNamed(tab->part("Button_20"));
    ASSERT_TRUE(until([&] { return g_petManager->getPetByID(101)->getGrade() == 2; }));
    harness().advance(0.1);
    EXPECT_EQ(lastParams("advanceGrade"), (Json{{"petID", 101}, {"others", {111}}, {"source", "zhenRong"}}));
    EXPECT_EQ(g_petManager->getPetByID(111), nullptr) << "the copy was consumed";
    auto dialog = resultDialog();
    ASSERT_TRUE(dialog);
    auto petLine = std::dynamic_pointer_cast<platform::ui::Text>(dialog->part("lblName"));
    ASSERT_TRUE(petLine);
    EXPECT_EQ(petLine->getString(), g_petManager->getPetByID(101)->getBase()->value("name", "") + "+2")
        << "the grade follows the name as the tab writes it";
    // The spent copy must leave the selection too, or the next advance would send a pet that no
    // longer exists. The slot then counts 0 of 1 for the next row.
    EXPECT_TRUE(tab->getSelUsePetList().empty());
    EXPECT_EQ(tab->part<platform::ui::Text>("lblItemNeed_2")->getString(), "0/1");
    EXPECT_TRUE(tab->part("Panel_22")->isVisible()) << "a further row is open";

    // Not the last row: closing the dialog only closes it, whatever the source.
    harness().advance(1.1);
    // Earlier view changes are dropped, so whatever is found afterwards comes from closing the
    // dialog.
    views.clear();
    harness().tap(*dialog->touchNode());
    harness().advance(0.5);
    EXPECT_TRUE(views.empty());
    EXPECT_EQ(resultDialog(), nullptr);
}

// A chosen copy is tied to a kind, not to one pet. 110 is of kind 10001 and so stays chosen on the
// way from 101 to 102, and is dropped at 103, which is of kind 10002.
TEST_F(GrowthTabsTest, CopiesChosenForOnePetAreNeverSentWithAnothersAdvance) {
    auto tab = openTab<GradeFunc>(2, 101, 1, Json::array({110}));
    // 102 is of the same kind: the copy stays chosen.
    tapNamed(tab->part("btn_right"));
    ASSERT_EQ(tab->getData()->getID(), 102);
    EXPECT_EQ(tab->getSelUsePetList(), std::vector<int64_t>{110});
    // The arrows change the pet inside the tab, and the frame around it has to follow, in its idex
    // as well as in its pet.
    EXPECT_EQ(_frame->getIdex(), 2);
    // 103 is another kind: the copy goes.
    tapNamed(tab->part("btn_right"));
    ASSERT_EQ(tab->getData()->getID(), 103);
    EXPECT_TRUE(tab->getSelUsePetList().empty());
    EXPECT_EQ(_frame->getIdex(), 3);
    EXPECT_EQ(_frame->getData()->getID(), 103);
    // At the last team pet the right arrow does nothing.
    tapNamed(tab->part("btn_right"));
    // There are three team pets, so the idex stays at 3 and does not wrap round to the first.
    EXPECT_EQ(tab->getIdex(), 3);
}

TEST_F(GrowthTabsTest, TheItemSlotOpensTheObtainWayOfTheRowsItem) {
    // Pet 104's row names item 40551, not the item of any other row.
    auto tab = openTab<GradeFunc>(2, 104, 0);
    ASSERT_TRUE(tab);
    // The pet was opened with idex 0, outside the team, so there is no neighbour for the arrow to
    // go to.
    EXPECT_FALSE(tab->part("btn_left")->isVisible());
    EXPECT_EQ(tab->part<platform::ui::Text>("lblItemNeed_1")->getString(), "0/1");
    tapNamed(tab->part("IconBgBtn_1"));
    harness().advance(0.3);
    ASSERT_TRUE(obtainWayOpen());
    EXPECT_TRUE(obtainWayShows(40551));
    // The negative check makes sure that the panel was opened for this row's item and does not
    // show the name of another one.
    EXPECT_FALSE(obtainWayShows(40521));
}

TEST_F(GrowthTabsTest, TheLastRowShowsTheCapPanelAndClosingTheResultOpensThePetList) {
    // 102 stands at grade 2 and its next row is the last, so this one advance takes it to the cap.
    auto tab = openTab<GradeFunc>(2, 102, 2, Json::array({111}));
    tapNamed(tab->part("Button_20"));
    ASSERT_TRUE(until([&] { return resultDialog() != nullptr; }));
    EXPECT_EQ(lastParams("advanceGrade"), (Json{{"petID", 102}, {"others", {111}}})) << "no source: none sent";
    EXPECT_TRUE(tab->part("Panel_max")->isVisible());
    EXPECT_FALSE(tab->part("Panel_22")->isVisible());
    EXPECT_EQ(tab->part<platform::ui::Text>("Text_max")->getString(), text(GradeFunc::kTextAtCap));
    auto dialog = resultDialog();
    // Cleared so that both checks below, nothing after the early tap and the pet list after the
    // late one, see only what the taps cause.
    views.clear();
    harness().tap(*dialog->touchNode());
    harness().advance(0.3);
    EXPECT_TRUE(views.empty()) << "a tap in the first second does nothing";
    EXPECT_NE(resultDialog(), nullptr);
    // Together with the 0.3 seconds before, the dialog is now at least 1.3 seconds old and accepts
    // the tap that closes it.
    harness().advance(1.0);
    harness().tap(*dialog->touchNode());
    harness().advance(0.5);
    ASSERT_FALSE(views.empty());
    EXPECT_EQ(views.back().value("view", ""), "GeniusView");
}

TEST_F(GrowthTabsTest, AClosedNextStepShowsTheCapPanelWrittenEitherWay) {
    struct Case {
        Json allow;
        bool cap;
    };
    // The flag may stand in the table as a boolean or as a number, and Json keeps the two apart;
    // false and 0 must both close the step, true and 1 must both open it.
    for (const Case& c : std::vector<Case>{{false, true}, {0, true}, {true, false}, {1, false}}) {
        // Pet 102 stands at grade 2 of kind 10001: row 3 is its next step.
        g_clientDB->findTable("petadvance")->forEachRow([&](Json& row) {
            if (platform::JsonField::wholeOr(row, "id", 0) == 3) row["isAllow"] = c.allow;
        });
        // Opened anew for each value, after the row was changed, so the panels are chosen from the
        // new flag.
        auto tab = openTab<GradeFunc>(2, 102, 2);
        ASSERT_TRUE(tab);
        EXPECT_EQ(tab->part("Panel_max")->isVisible(), c.cap) << c.allow.dump();
        EXPECT_EQ(tab->part("Panel_22")->isVisible(), !c.cap) << c.allow.dump();
    }
}

TEST_F(GrowthTabsTest, TheResultGivesTheScenesTouchesBackWhenItLeavesEarly) {
    auto tab = openTab<GradeFunc>(2, 101, 1, Json::array({111}));
    tapNamed(tab->part("Button_20"));
    ASSERT_TRUE(until([&] { return resultDialog() != nullptr; }));
    auto scene = platform::Director::getInstance().getRunningScene();
    // The probe lies on the scene itself, outside the tips layer, so a press reaches it only if
    // the scene accepts touches again.
    auto probe = platform::ui::Button::create("ui/public/public_030_up.png");
    int pressed = 0;
    // The listener holds a reference to the local counter, which is why the probe is removed
    // before the test ends.
    probe->addClickEventListener([&](platform::ui::Widget*) { ++pressed; });
    probe->setPosition(320, 480);
    scene->addChild(probe, 1000);
    // A view change in the first second takes the dialog away with the tips.
    TipManager::clearLayer(*g_sceneManager->getTipsLayer());
    // Past the tap guard of the press that sent the advance (a quick reply can open the
    // dialog inside it), still well inside the dialog's own timeout.
    harness().advance(SceneManager::kTouchSwallowSeconds + 0.1);
    harness().tap(*probe);
    EXPECT_EQ(pressed, 1) << "the scene takes touches again";
    probe->removeFromParent();
}

}  // namespace
