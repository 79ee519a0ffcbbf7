// The relic enhance page and its food picker without a server: the preview, gold, exp to
// the cap and automatic pick as one table of worked cases (with the cut at the cap), the
// picker's limits and its way back with the places, and the page's refusals.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/layer/LayerFixture.h"
#include "app/views/holy/ChosExp.h"
#include "app/views/holy/SeleHolyCell.h"
#include "app/views/holy/StrongFunc.h"
#include "config/Texts.h"
#include "data/Holy.h"
#include "managers/HolyManager.h"
#include "managers/TipManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

using platform::Json;
using holy::ChosExp;
using holy::StrongFunc;

// Works on one relic, id 1, and keeps at most one page or picker in the scene at a time, held in
// _node. The helpers page and picker replace whatever was there.
class HolyEnhanceTest : public LayerFixture {
protected:
    void SetUp() override {
        LayerFixture::SetUp();
        // Quality 3: need(3) = 100, need(4) = 200, need(5) = 200.
        row("holyLevel", 4)["needExp3"] = 100;
        // The exp that level n needs stands in row n + 1, so need(4) is set in row 5. Many
        // expected numbers below come from these three rows; changing one changes them too.
        row("holyLevel", 5)["needExp3"] = 200;
        row("holyLevel", 6)["needExp3"] = 200;
        // Relic 1 of 60001 (quality 3, cap 5) at level 3 with 30 exp; cheap food 11 to 14
        // (60032, 100 exp each); a precious relic 20 (60011, quality 1).
        row("holy", 60001)["UpgradeLimit"] = 5;
        row("holy", 60032)["expSupport"] = 100;
        // The keys are the relic ids as strings; the tests ask for them as numbers. The food has
        // no enhance or exp of its own, so each cheap relic counts as exactly its 100 exp.
        g_holyManager->setHolyDB(Json{{"1", {{"id", 60001}, {"enhance", 3}, {"exp", 30}}},
                                      {"11", {{"id", 60032}}},
                                      {"12", {{"id", 60032}}},
                                      {"13", {{"id", 60032}}},
                                      {"14", {{"id", 60032}}},
                                      {"20", {{"id", 60011}}}});
    }
    // The view is taken off the scene and released before the base fixture tears down.
    void TearDown() override {
        if (_node) _node->removeFromParent();
        _node.reset();
        LayerFixture::TearDown();
    }
    // Builds a fresh page for relic 1, with addition as the ids in the five places and 0 for an
    // empty one. A test that changes the relic or the food afterwards calls page() again to have
    // the page built on the new state.
    std::shared_ptr<StrongFunc> page(const Json& addition = Json::array()) {
        if (_node) _node->removeFromParent();
        auto made = platform::ui::create<StrongFunc>(g_holyManager->getHoly(1), addition);
        _scene->addChild(made);
        _node = made;
        harness().advance(0.3);
        return made;
    }
    // The picker is created without arguments and learns its relic and places through receive,
    // after it has joined the scene.
    std::shared_ptr<ChosExp> picker(const Json& addition) {
        if (_node) _node->removeFromParent();
        auto made = platform::ui::create<ChosExp>();
        _scene->addChild(made);
        made->receive(Json{{"data", 1}, {"addition", addition}});
        _node = made;
        harness().advance(0.3);
        return made;
    }
    std::vector<std::string> tipTexts() const {
        auto tips = g_sceneManager->getTipsLayer();
        return tips ? platform::test::Harness::labelTexts(*tips) : std::vector<std::string>{};
    }
    // Compares whole label texts, so a tip that merely contains the text does not count. Tips stay
    // on the layer, so clear it first when an earlier tip could already have matched.
    bool flew(int text) const {
        const auto shown = tipTexts();
        return std::find(shown.begin(), shown.end(), texts::get(text)) != shown.end();
    }

    std::shared_ptr<platform::Node> _node;
};

TEST_F(HolyEnhanceTest, ThePreviewGoldAndCapFollowTheWorkedCases) {
    struct Case {
        const char* why;
        int64_t level, exp, chosen, cap;
        int levels;
    };
    // From level 3 with 30 exp the first step lacks 100 - 30 = 70, and the chosen exp has to
    // exceed it: 70 gives no level, 71 gives one. With 400 the sums 70 and 270 are passed and 470
    // is not, so two levels; a cap of 4 cuts that to one.
    const std::vector<Case> cases{
        {"70 only fills level 3", 3, 30, 70, 10, 0},
        {"71 passes it", 3, 30, 71, 10, 1},
        {"400: r goes 70, 270, 470", 3, 30, 400, 10, 2},
        {"the count stops at the cap", 3, 30, 400, 4, 1},
        {"at the cap nothing more", 5, 0, 1000, 5, 0},
        {"a level without exp ends the count", 5, 0, 100000, 99, 2},
    };
    // These are need(6) = 300 and need(7) = 0, for the last case: from level 5 the count passes
    // levels 5 and 6 and stops at level 7, whose need of 0 means no further level, however much
    // exp is chosen.
    row("holyLevel", 7)["needExp3"] = 300;
    row("holyLevel", 8)["needExp3"] = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(StrongFunc::previewLevels(c.level, c.exp, c.chosen, c.cap, 3), c.levels);
    }
    // Gold equals the chosen exp at level 20 and is twice that at level 21.
    EXPECT_EQ(StrongFunc::goldFor(20, 500), 500);
    EXPECT_EQ(StrongFunc::goldFor(21, 500), 1000);
    // 70 to finish level 3 plus 200 for level 4 reach the cap 5, which makes 270.
    EXPECT_EQ(StrongFunc::expToCap(3, 30, 5, 3), 270);
}

TEST_F(HolyEnhanceTest, TheAutoPickTakesCheapFoodUntilTheCapIsCovered) {
    std::vector<std::shared_ptr<Holy>> four;
    for (int64_t id : {11, 12, 13, 14}) four.push_back(g_holyManager->getHoly(id));
    // The pick goes on until the sum covers the need: 200 falls short of 250, 300 does not. When
    // even all four, worth 400, cannot cover 1000, they are all taken and nothing is refused.
    EXPECT_EQ(StrongFunc::autoPick(four, 250).size(), 3u) << "300 covers 250";
    EXPECT_EQ(StrongFunc::autoPick(four, 1000).size(), 4u);
    // On the page: N = 270, so three of the four cheap relics, never the precious one.
    auto made = page(Json{20, 11, 12, 13, 14});
    // The page starts with five full places, the precious relic 20 in the first. The automatic
    // pick replaces them instead of adding to them, and the places it does not need become 0.
    made->onCmd("auto");
    EXPECT_EQ(made->placesJson(), (Json{11, 12, 13, 0, 0}));
    EXPECT_EQ(made->chosenExp(), 300);
    EXPECT_EQ(made->gold(), 300);
    EXPECT_EQ(made->levels(), 2) << "300 more from level 3 at 30: the cap 5";
    // An empty place shows its add button and hides the button of a chosen relic.
    EXPECT_TRUE(made->part("btnAdd4")->isVisible());
    EXPECT_FALSE(made->part("btn4")->isVisible());
    EXPECT_EQ(made->textOf("lblAddlv"), "+2");
}

TEST_F(HolyEnhanceTest, CancellingAPlaceLowersTheExpAndTheGold) {
    auto made = page(Json{11, 0, 12, 13, 0});
    EXPECT_EQ(made->chosenExp(), 300);
    EXPECT_EQ(made->textOf("lblGold"), "300");
    // Places are counted from 1, so this empties the third, relic 12. Relic 13 stays in the
    // fourth: the places do not close up. The level and the exp shown stay at 3/5 and 30/100,
    // because choosing food does not yet change the relic.
    made->onCancel(3);
    EXPECT_EQ(made->placesJson(), (Json{11, 0, 0, 13, 0}));
    EXPECT_EQ(made->chosenExp(), 200);
    EXPECT_EQ(made->textOf("lblGold"), "200");
    EXPECT_EQ(made->textOf("lbllv"), "3/5");
    EXPECT_EQ(made->textOf("lblGetExp"), "30/100");
}

TEST_F(HolyEnhanceTest, TheButtonsRefuseAtTheCapWithoutFoodAndWithoutCandidates) {
    auto made = page();
    made->onCmd("grd");
    EXPECT_TRUE(flew(StrongFunc::kTextNoFood));
    // Relic 20 is still owned, yet the automatic pick finds no candidate, because precious food
    // does not count for it.
    for (int64_t id : {11, 12, 13, 14}) g_holyManager->delHoly(id);
    made->onCmd("auto");
    EXPECT_TRUE(flew(StrongFunc::kTextNoCandidate));
    // Level 5 equals the UpgradeLimit set in SetUp. The new page has no food either, but "grd"
    // answers with the cap's text, so the cap is checked before the food.
    g_holyManager->getHoly(1)->setEnhance(5);
    made = page();
    views.clear();
    for (const char* cmd : {"auto", "grd"}) {
        // Without clearing, the tip of "auto" would still be there and would satisfy the check for
        // "grd".
        TipManager::clearLayer(*g_tipManager->getTipsLayer());
        made->onCmd(cmd);
        EXPECT_TRUE(flew(StrongFunc::kTextAtCap)) << cmd;
    }
    made->onAddHero(1);
    EXPECT_TRUE(views.empty()) << "no picker at the cap";
}

TEST_F(HolyEnhanceTest, AnAddButtonOpensThePickerWithThePlaces) {
    auto made = page(Json{0, 11, 0, 0, 0});
    // Drops requests recorded earlier, so that the size of 1 below counts this tap alone.
    views.clear();
    made->onAddHero(1);
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0]["view"], "ChosExp");
    // All five places travel along, the empty ones as 0, so the picker can keep relic 11 in the
    // second place.
    EXPECT_EQ(views[0]["data"], (Json{{"data", 1}, {"addition", {0, 11, 0, 0, 0}}}));
}

TEST_F(HolyEnhanceTest, ThePickerFillsTheLowestPlaceAndRefusesPastTheCapOrFivePlaces) {
    auto chooser = picker(Json{0, 11, 0, 0, 0});
    EXPECT_EQ(chooser->toCap(), 270);
    EXPECT_EQ(chooser->chosenLabel()->getString(), texts::get(ChosExp::kTextChosen) + "100");
    // The needed exp is what level 3 still lacks, 100 - 30 = 70. It is neither the 270 to the cap
    // nor reduced by the 100 already chosen.
    EXPECT_EQ(chooser->neededLabel()->getString(), texts::get(ChosExp::kTextNeeded) + "70");
    // Relic 12 goes to place 1; place 2 is taken by 11, so 13 goes to place 3.
    chooser->changeSelectList(12, true);
    chooser->changeSelectList(13, true);
    EXPECT_EQ(chooser->places(), (std::array<int64_t, 5>{12, 11, 13, 0, 0})) << "lowest empty places first";
    // 300 chosen covers 270: a further tick is refused.
    EXPECT_FALSE(chooser->canSelect(100));
    EXPECT_TRUE(flew(ChosExp::kTextEnough));
    // Without relic 11 the sum is 200, below 270, so one more tick is allowed whatever it is
    // worth: 500 would bring it to 700. What counts is the sum before the tick.
    chooser->changeSelectList(11, false);
    EXPECT_EQ(chooser->places(), (std::array<int64_t, 5>{12, 0, 13, 0, 0}));
    EXPECT_TRUE(chooser->canSelect(500)) << "the last tick may pass the cap";
    // Five places full.
    row("holy", 60001)["UpgradeLimit"] = 60;
    chooser = picker(Json{11, 12, 13, 14, 20});
    TipManager::clearLayer(*g_tipManager->getTipsLayer());
    EXPECT_FALSE(chooser->canSelect(1));
    EXPECT_TRUE(flew(ChosExp::kTextFull));
}

TEST_F(HolyEnhanceTest, ATapOnACellOrItsIconTicksItAndThePlacesFollow) {
    auto chooser = picker(Json{0, 0, 0, 0, 0});
    ASSERT_FALSE(chooser->candidates().empty());
    auto cell = chooser->cellAt(0);
    ASSERT_NE(cell, nullptr);
    // The id is read from the cell, so the test does not depend on the order in which the picker
    // lists its candidates.
    const int64_t first = cell->getData()->getID();
    chooser->onCellTap(0);
    EXPECT_TRUE(cell->isSelected());
    EXPECT_EQ(chooser->places()[0], first);
    // The icon acts as the cell: the tick and the places go together.
    cell->btnIconClick();
    // The second tap undoes the first through the icon, and the place falls back to 0 along with
    // the chosen exp.
    EXPECT_FALSE(cell->isSelected());
    EXPECT_EQ(chooser->places()[0], 0);
    EXPECT_EQ(chooser->chosenLabel()->getString(), texts::get(ChosExp::kTextChosen) + "0");
}

TEST_F(HolyEnhanceTest, ThePickerGoesBackWithThePlacesAndAsksForPreciousFood) {
    auto chooser = picker(Json{0, 11, 0, 0, 0});
    views.clear();
    chooser->changeSelectList(12, true);
    chooser->confirm();
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0]["view"], "FuncsView");
    // Confirming hands the page the changed places, with relic 12 now in the first.
    EXPECT_EQ(views[0]["data"], (Json{{"selViewIndex", 1}, {"data", 1}, {"addition", {12, 11, 0, 0, 0}}}));
    // The return button: the places as they came.
    views.clear();
    // Going back drops the ticks: relic 12 is still chosen in the picker, but the places sent are
    // those that receive was given.
    chooser->closeBtnClick();
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0]["data"]["addition"], (Json{0, 11, 0, 0, 0}));
    // A precious relic asks first and nothing leaves until the second button.
    views.clear();
    chooser->changeSelectList(20, true);
    chooser->confirm();
    // With a precious relic among the places, confirm shows a question and asks for no view yet.
    EXPECT_TRUE(views.empty());
    const auto shown = tipTexts();
    EXPECT_NE(std::find(shown.begin(), shown.end(), texts::get(ChosExp::kTextPrecious)), shown.end());
}

TEST_F(HolyEnhanceTest, APlaceWhoseRelicHasGoneIsEmpty) {
    // The relic goes before either view is built, while its id is still in the places handed over.
    // Picker and page both turn the unknown id into 0 and leave the other places where they are,
    // so only relic 11's 100 exp counts.
    g_holyManager->delHoly(12);
    auto chooser = picker(Json{11, 12, 0, 0, 0});
    EXPECT_EQ(chooser->places(), (std::array<int64_t, 5>{11, 0, 0, 0, 0}));
    auto made = page(Json{11, 12, 0, 0, 0});
    EXPECT_EQ(made->placesJson(), (Json{11, 0, 0, 0, 0}));
    EXPECT_EQ(made->chosenExp(), 100);
}

}  // namespace
