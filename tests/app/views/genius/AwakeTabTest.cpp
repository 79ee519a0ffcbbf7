// The awakening tab against a copy of the sample world: role level 40 with 40000 gold and
// 2 awake pills; awake items 80001 x5, 80003 x2, 80005 x6, 80006 x3. Pets of kind 10010
// (quality 1, twelve awakening steps): 106 (level 45, awake level 0) and the untouched free
// 107; 109 (level 60) at awake level 9 wearing all four items of step 10; 110 (level 60)
// at awake level 10 wearing the four of step 11; 111 at its cap (12); 112 (level 50) at
// awake level 2 wearing the first item of step 3, whose last item (80007) can be composed.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/common/c_AwakeItem.h"
#include "app/common/c_Icon.h"
#include "app/tips/awake/AwakeItemInfoTips.h"
#include "app/tips/awake/AwakeItemPreview.h"
#include "app/views/ViewWorldFixture.h"
#include "app/views/genius/FuncsView.h"
#include "app/views/genius/GeniusAwakeLevelUp.h"
#include "app/views/genius/GeniusAwakeView.h"
#include "config/Texts.h"
#include "data/AwakeItem.h"
#include "data/Pet.h"
#include "managers/PetManager.h"
#include "platform/core/JsonField.h"
#include "platform/fs/FileUtils.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

using platform::Json;
using platform::JsonField;

// Runs the real development frame at tab 5 on a copied world and checks what wearing, awakening,
// composing and previewing do to the tab. The usual path is openTab, a tap through tapNode,
// world.pumpUntil for the server's answer, and then harness().advance for animation time, because
// the effects under test start from the answer. Dialogs are not children of the tab, so tip()
// looks for them in the shared tips layer. The open frame is held in _frame, and opening another
// tab first takes the old frame off the scene.
class AwakeTabTest : public ViewWorldFixture {
protected:
    AwakeTabTest()
        : ViewWorldFixture([](Json& data) {
              data["roleDB"]["level"] = 40;
              data["roleDB"]["gold"] = 40000;
              data["itemDB"]["40551"] = 2;
              Json& pets = data["petDB"];
              for (const char* id : {"106", "107"}) pets[id]["id"] = 10010;
              pets["106"]["level"] = 45;
              // Copied by value after kind and level are set, so each pet added below starts as
              // kind 10010 and nothing written to it reaches 106.
              const Json base = pets["106"];
              auto add = [&](const char* id, int64_t level, Json awake) {
                  pets[id] = base;
                  pets[id]["level"] = level;
                  pets[id]["grade"] = 1;  // no copy of the others
                  pets[id]["awake"] = std::move(awake);
              };
              add("109", 60, {{"level", 9}, {"wear", {80008, 80003, 80005, 80006}}});
              add("110", 60, {{"level", 10}, {"wear", {80001, 80003, 80005, 80006}}});
              add("111", 60, {{"level", 12}, {"wear", {0, 0, 0, 0}}});
              // Wear lists the item ids in slot order, with 0 for an empty slot: here the first
              // slot holds 80002 and the other three are open.
              add("112", 50, {{"level", 2}, {"wear", {80002, 0, 0, 0}}});
          }) {}
    ~AwakeTabTest() override {
        // A derived destructor runs before its base's, so the frame leaves the scene while the
        // world fixture still stands.
        if (_frame) _frame->removeFromParent();
    }

    // Puts a new frame into the running scene before handing it the pet's id, then returns the
    // panel it shows. The result is null if that panel is not the awakening tab, which is why
    // callers assert it before use.
    std::shared_ptr<GeniusAwakeView> openTab(int64_t pet, int64_t idex = 0) {
        if (_frame) _frame->removeFromParent();
        _frame = platform::ui::create<FuncsView>();
        platform::Director::getInstance().getRunningScene()->addChild(_frame);
        _frame->receive(Json{{"selViewIndex", 5}, {"data", pet}, {"idex", idex}});
        harness().advance(0.7);
        return std::dynamic_pointer_cast<GeniusAwakeView>(_frame->getCurLayer());
    }
    // Gives the first dialog of type T in the tips layer, or null, so it also serves to check that
    // none opened. A dialog left there would be found by a later call in the same test.
    template <class T>
    std::shared_ptr<T> tip() const {
        for (const auto& child : g_sceneManager->getTipsLayer()->getChildren())
            if (auto found = std::dynamic_pointer_cast<T>(child)) return found;
        return nullptr;
    }
    std::vector<int> states(const GeniusAwakeView& tab) const {
        std::vector<int> out;
        for (auto* slot : tab.slots()) out.push_back(slot->state());
        return out;
    }
    // A failed ASSERT leaves only this helper, not the calling test. The 0.6 seconds let whatever
    // the tap started play before the caller looks.
    void tapNode(const std::shared_ptr<platform::Node>& node) {
        ASSERT_TRUE(node);
        EXPECT_TRUE(harness().tap(*node));
        harness().advance(0.6);
    }

    std::shared_ptr<FuncsView> _frame;
};

TEST_F(AwakeTabTest, FourWearsRaiseBonusLinesAndLightTheAwakenButton) {
    auto tab = openTab(106);
    ASSERT_TRUE(tab);
    EXPECT_EQ(tab->text("lblStar"), texts::get(101201, 0, 0));
    using S = c_AwakeItem;
    // All four items of step 1 are in the bag but none is worn, so each slot reads as owned and
    // the awaken button must stay dark.
    EXPECT_EQ(states(*tab), (std::vector<int>{S::Avaliable, S::Avaliable, S::Avaliable, S::Avaliable}));
    EXPECT_FALSE(tab->hasHighlight()) << "owned is not worn";
    EXPECT_FALSE(tab->part("ProjectNode_2")->isVisible()) << "step 1 takes no copies";
    EXPECT_EQ(tab->part("nodePills")->getPositionX(), GeniusAwakeView::kPillsMiddleX);

    for (size_t i = 0; i < 4; ++i) {
        auto* slot = tab->slots()[i];
        // The id is read before the tap, since the wear redraws the slots and the bonus line is
        // looked up by this id afterwards.
        const int64_t id = slot->data()->getID();
        tapNode(slot->icon()->self()->findByName("bg"));
        auto info = tip<AwakeItemInfoTips>();
        ASSERT_TRUE(info) << i;
        EXPECT_EQ(info->style(), AwakeItemInfoTips::Equip);
        tapNode(info->contentNode()->findByName("btnEquip"));
        // The size is tested before the index, so a slot list that is empty or shorter while the
        // answer is being applied is never read past its end.
        ASSERT_TRUE(world.pumpUntil([&] { return tab->slots().size() == 4 && tab->slots()[i]->state() == S::Default; })) << i;
        const auto row = g_clientDB->getBaseVoById("wakeitem", id);
        // The expected line is built from the item's own table row, as effect name, " +" and
        // value, so it follows the table if the numbers there change.
        const std::string line = *g_clientDB->getEffectTypeStr(JsonField::wholeOr(*row, "effectType1", 0)) + " +" +
                                 std::to_string(JsonField::wholeOr(*row, "effectValue1", 0));
        ASSERT_FALSE(tab->lastLines().empty()) << i;
        EXPECT_EQ(tab->lastLines().front(), line) << i;
        // Three worn items are not enough: the highlight must be off for i = 0, 1 and 2 and come
        // on with the fourth wear.
        EXPECT_EQ(tab->hasHighlight(), i == 3) << i;
    }
    // Wearing takes one copy from the bag: 80003 began with 2.
    EXPECT_EQ(g_awakeItemManager->getItem(80003)->getCount(), 1);
}

TEST_F(AwakeTabTest, AWholeStarOpensTheStarDialogWhichLightsAStarAfterASecond) {
    auto tab = openTab(109);
    ASSERT_TRUE(tab);
    ASSERT_TRUE(tab->hasHighlight());
    tapNode(tab->part("btnAwake"));
    // The pet's record changes as soon as the answer arrives, while the tab is still to play the
    // awakening. Level 10 here therefore does not mean the screen has finished.
    ASSERT_TRUE(world.pumpUntil([&] { return g_petManager->getPetByID(109)->getAwakeLevel() == 10; }));
    harness().advance(0.05);
    EXPECT_TRUE(tab->touchesOff()) << "no touches while the awakening plays";
    EXPECT_FALSE(tab->hasHighlight());
    // The flight, the wait and the effect; then the dialog.
    std::shared_ptr<GeniusAwakeLevelUp> dialog;
    // Steps of 0.05 seconds, for 5 seconds at most, catch the dialog when it is no more than one
    // step old. The timing below relies on that: 0.9 more seconds make at most 0.95, still under
    // the one-second wait, and another 0.6 bring it to at least 1.5, past it.
    for (int i = 0; i < 100 && !dialog; ++i) {
        harness().advance(0.05);
        dialog = tip<GeniusAwakeLevelUp>();
    }
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(tab->touchesOff());
    EXPECT_EQ(dialog->litStars(), 0);
    harness().advance(0.9);
    EXPECT_EQ(dialog->litStars(), 0) << "the stars wait one second";
    harness().advance(0.6);
    EXPECT_EQ(dialog->litStars(), 1);
    // Ten steps make a star, so awake level 10 reads as star 1, step 0.
    EXPECT_EQ(tab->text("lblStar"), texts::get(101201, 1, 0));
    EXPECT_TRUE(tab->part("star1") && std::dynamic_pointer_cast<platform::ui::Widget>(tab->part("star1"))->isEnabled());
    // The dialog's lighting ends with it.
    dialog->removeFromParent();
    // Time runs on after the removal, so that a timer outliving the dialog would fire inside this
    // test.
    harness().advance(1.0);
}

TEST_F(AwakeTabTest, AStepWithinAStarRaisesTheSummedLines) {
    auto tab = openTab(110);
    ASSERT_TRUE(tab);
    tapNode(tab->part("btnAwake"));
    ASSERT_TRUE(world.pumpUntil([&] { return g_petManager->getPetByID(110)->getAwakeLevel() == 11; }));
    // Long enough for the whole animation to end, so a missing star dialog means that none opens
    // for level 11, not that it is still to come.
    harness().advance(2.0);
    EXPECT_FALSE(tip<GeniusAwakeLevelUp>());
    // 80001 (type 1 +30), 80003 (3 +15), 80005 (1 +5), 80006 (2 +50).
    std::vector<std::string> expected = {texts::get(101205), *g_clientDB->getEffectTypeStr(1) + " +35",
                                         *g_clientDB->getEffectTypeStr(2) + " +50", *g_clientDB->getEffectTypeStr(3) + " +15"};
    // Items of the same effect type share one line: type 1 gets 30 + 5 = 35. The comparison is
    // exact, so the heading must come first and the types must follow in the order 1, 2, 3.
    EXPECT_EQ(tab->lastLines(), expected);
    EXPECT_FALSE(tab->touchesOff());
}

// Each in its own process: the effect file, once loaded, is kept for the run.
TEST_F(AwakeTabTest, TouchesComeBackWhenTheEffectCannotBeMade) {
    // An effect file that gives no armature of its name: the step ends on the next frame.
    platform::test::TempDir art;
    art.write("animation/scene/eft_ui_95/eft_ui_95.json",
              R"({"name": "other", "fps": 30, "bones": [], "movements": [{"name": "play", "duration": 10}]})");
    auto& files = platform::FileUtils::getInstance();
    // Search paths belong to the shared file utilities, so the old list is kept and put back at
    // the end.
    const auto paths = files.getSearchPaths();
    auto withArt = paths;
    // Placed in front, so the temporary effect file is found before the real one of the same name.
    withArt.insert(withArt.begin(), art.path());
    files.setSearchPaths(withArt);
    auto tab = openTab(110);
    ASSERT_TRUE(tab);
    tapNode(tab->part("btnAwake"));
    ASSERT_TRUE(world.pumpUntil([&] { return g_petManager->getPetByID(110)->getAwakeLevel() == 11; }));
    harness().advance(0.8);
    EXPECT_FALSE(tab->touchesOff());
    EXPECT_FALSE(tab->lastLines().empty()) << "the step still shows its result";
    files.setSearchPaths(paths);
}

TEST_F(AwakeTabTest, TouchesComeBackWhenTheTabLeavesDuringTheEffect) {
    auto tab = openTab(109);
    tapNode(tab->part("btnAwake"));
    ASSERT_TRUE(world.pumpUntil([&] { return g_petManager->getPetByID(109)->getAwakeLevel() == 10; }));
    harness().advance(0.05);
    ASSERT_TRUE(tab->touchesOff());
    _frame->removeFromParent();
    _frame.reset();
    // Checked without advancing time: touches must return as part of leaving the scene, not
    // through a timer that may no longer run. The test's own pointer keeps the tab alive for the
    // question.
    EXPECT_FALSE(tab->touchesOff());
    harness().advance(3.0);
    EXPECT_FALSE(tip<GeniusAwakeLevelUp>()) << "a tab that has gone opens nothing";
}

TEST_F(AwakeTabTest, ThePreviewListsAtMostFiveRowsAndNeverTheCap) {
    struct Case {
        int64_t pet;
        std::vector<int64_t> wakeTimes;
        bool button;
    };
    // The list starts at the step after the current level. Level 0 gives 1 to 5, cut off at five
    // rows; level 9 gives 10 and 11 and stops short of the cap, 12.
    for (const Case& c : std::vector<Case>{{106, {1, 2, 3, 4, 5}, true}, {109, {10, 11}, true}}) {
        auto tab = openTab(c.pet);
        std::vector<int64_t> got;
        for (const Json& row : tab->previewRows()) got.push_back(row.value("wakeTime", int64_t{0}));
        EXPECT_EQ(got, c.wakeTimes) << c.pet;
        EXPECT_EQ(tab->part("btnPreview")->isVisible(), c.button) << c.pet;
    }
    auto tab = openTab(106);
    tapNode(tab->part("btnPreview"));
    auto preview = tip<AwakeItemPreview>();
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->rowCount(), 5u);
    preview->removeFromParent();
}

TEST_F(AwakeTabTest, AtTheCapTheNeedsAndTheSlotRowGo) {
    auto tab = openTab(106);
    ASSERT_EQ(tab->slots().size(), 4u);
    // The same tab is switched from 106 to 111 rather than opened anew, so slots left over from
    // the first pet would show up here.
    tab->updateView(g_petManager->getPetByID(111));
    EXPECT_TRUE(tab->slots().empty()) << "no old slots after a switch to a pet at its cap";
    EXPECT_FALSE(tab->part("nodeIcon")->isVisible());
    EXPECT_TRUE(tab->part("lblMax")->isVisible());
    EXPECT_FALSE(std::dynamic_pointer_cast<platform::ui::Widget>(tab->part("btnAwake"))->isEnabled());
    EXPECT_FALSE(tab->part("btnPreview")->isVisible());
    // A press at the cap sends nothing.
    tab->onAwakeClicked();
    // The handler was called directly because the button is disabled, so its own check has to stop
    // the request.
    harness().advance(0.3);
    EXPECT_EQ(received("petAwake"), 0u);
}

TEST_F(AwakeTabTest, TheStarDialogNamesTheTalentOrSaysThereIsNone) {
    auto pet = g_petManager->getPetByID(109);
    auto textOf = [](const std::shared_ptr<platform::Node>& node) {
        auto label = std::dynamic_pointer_cast<platform::ui::Text>(node);
        return label ? label->getString() : "<none>";
    };
    // Step 10 of 10010 unlocks talent 2.
    pet->setAwake(Json{{"level", 10}, {"wear", {0, 0, 0, 0}}});
    auto dialog = GeniusAwakeLevelUp::open(pet);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(textOf(dialog->part("lblGradeName")), g_clientDB->table("waketalent").findById(2)->value("name", ""));
    EXPECT_TRUE(dialog->part("lblName1")->isVisible());
    const std::string name = pet->getBase()->value("name", "");
    EXPECT_EQ(textOf(dialog->part("lblName")), name + "  1" + texts::get(GeniusAwakeLevelUp::kStarText));
    dialog->removeFromParent();
    harness().advance(0.3);
    // A row whose talent names no row: the "no talent" line and no description.
    pet->setAwake(Json{{"level", 5}, {"wear", {0, 0, 0, 0}}});
    auto none = GeniusAwakeLevelUp::open(pet);
    ASSERT_TRUE(none);
    EXPECT_EQ(textOf(none->part("lblGradeName")), texts::get(101226));
    EXPECT_FALSE(none->part("lblName1")->isVisible());
    none->removeFromParent();
}

TEST_F(AwakeTabTest, AComposeRedrawsTheTabSoTheSlotTurnsOwned) {
    auto tab = openTab(112);
    ASSERT_TRUE(tab);
    using S = c_AwakeItem;
    EXPECT_EQ(states(*tab), (std::vector<int>{S::Default, S::Avaliable, S::Avaliable, S::Compose}));
    Heard compose;
    send("composeAwakeItem", compose, {{"itemID", 80007}});
    // Waits for a refusal as well as a reply, so a refused compose ends the wait at once and the
    // next line prints its code.
    ASSERT_TRUE(world.pumpUntil([&] { return compose.replies + compose.failures > 0; }));
    ASSERT_EQ(compose.replies, 1) << compose.code;
    // Composing uses two 80005 and one 80006, and 6 and 3 were held. The third slot's 80005
    // therefore stays owned, and only the last slot changes.
    EXPECT_EQ(states(*tab), (std::vector<int>{S::Default, S::Avaliable, S::Avaliable, S::Avaliable}));
}

}  // namespace
