// The food-pet chooser and the copies chooser without a server: their limits (a sixth food
// pet, a further one once the chosen experience reaches the role level, a copy beyond the
// need), unchoosing at any time, the order of the chosen copies, and what each hands back.
//
// Pet 1 (10001, quality 3) stands at level 10 under role level 12: the way to the role level
// is 880 + 960 = 1840 experience. A level-1 pet of 10006 gives 100, a level-5 one 1000.
#include <gtest/gtest.h>

#include <concepts>
#include <nlohmann/json.hpp>

#include "app/components/SeleSpriteCell.h"
#include "app/components/SourceListView.h"
#include "app/layer/LayerFixture.h"
#include "app/views/ChosExp.h"
#include "app/views/ViewMaker.h"
#include "app/views/genius/ChosGradePet.h"
#include "data/Pet.h"
#include "managers/PetManager.h"
#include "platform/scene/Label.h"
#include "platform/ui/Text.h"
#include "support/RosterPet.h"

namespace {

using platform::Json;

// Runs the choosers on managers filled by hand. SetUp() gives the two team pets they choose for,
// each test adds its own food pets or copies, and what a chooser hands back is read from the last
// view change in views.
class GrowthChoosersTest : public LayerFixture {
protected:
    void SetUp() override {
        LayerFixture::SetUp();
        g_selfModel->setLevel(12);
        addPet(10001, 1, {{"formation", 1}, {"formation_p", 3}, {"level", 10}});
        // Pet 2 is the one the copies are chosen for. It shares kind 10001 with pet 1, yet neither
        // may turn up among the candidates.
        addPet(10001, 2, {{"formation", 2}, {"formation_p", 7}, {"level", 20}, {"grade", 1}});
    }
    void TearDown() override {
        // The views go before the base class tears down the scene and managers they were opened
        // on.
        for (auto& view : _views) view->removeFromParent();
        _views.clear();
        LayerFixture::TearDown();
    }
    // The view joins the scene before it receives its data, and the clock then runs 0.35 seconds
    // before a test touches it.
    template <class T>
    std::shared_ptr<T> open(const Json& data) {
        auto view = makeView<T>();
        _scene->addChild(view);
        view->receive(data);
        _views.push_back(view);
        harness().advance(0.35);
        return view;
    }
    // The floating messages on the tips layer.
    bool flew(int id) const {
        // The whole text must match, and a message from an earlier tap counts as well, so
        // clearTips() has to run before the taps in question.
        std::vector<std::string> shown;
        collect(g_sceneManager->getTipsLayer(), shown);
        return std::find(shown.begin(), shown.end(), text(id)) != shown.end();
    }
    // Walks the tree depth first, adding a label's own string before those of its children; a null
    // node adds nothing.
    static void collect(const platform::NodePtr& node, std::vector<std::string>& out) {
        if (!node) return;
        if (auto label = std::dynamic_pointer_cast<platform::Label>(node)) out.push_back(label->getString());
        for (const auto& child : node->getChildren()) collect(child, out);
    }
    void clearTips() { TipManager::clearLayer(*g_sceneManager->getTipsLayer()); }
    // The index counts from 0. The touch goes straight to the view's listener, so the wait
    // afterwards is needed for the next click to be accepted.
    template <class T>
    void click(const std::shared_ptr<T>& view, int index) {
        view->listView()->jumpToRow(index, 0);  // the cell is made once it comes into view
        harness().advance(0.05);
        view->onTouchListener(index, false);
        harness().advance(0.25);  // past the touch guard
    }
    // A slot holding 0 is empty: {101, 100, 0, 0, 0} counts as 2.
    static int64_t chosenSlots(const Json& slots) {
        int64_t n = 0;
        for (const Json& slot : slots) n += slot.get<int64_t>() != 0;
        return n;
    }

    std::vector<std::shared_ptr<platform::Node>> _views;
};

TEST_F(GrowthChoosersTest, TheFoodChooserStopsAtFivePetsAndAtTheRoleLevelsExperience) {
    // Each case meets one limit while the other is still far off. Five level-1 pets give 5 * 100 =
    // 500 of 1840 experience, so the sixth fails for lack of a slot. Two level-5 pets give 2000,
    // past 1840, so the third fails with three slots still empty.
    const struct {
        const char* why;
        int pets;
        int64_t level;  // of each food pet
        int chosen;     // what the taps on every cell leave chosen
        int refusal;
    } cases[] = {
        {"a sixth pet", 6, 1, 5, ChosExp::kTextFull},
        {"a third once two reach the role level", 3, 5, 2, ChosExp::kTextEnough},
    };
    for (const auto& c : cases) {
        for (int i = 0; i < c.pets; ++i) addPet(10006, 100 + i, {{"level", c.level}});
        auto chooser = open<ChosExp>(Json{{"data", 1}, {"addition", {0, 0, 0, 0, 0}}});
        EXPECT_EQ(chooser->getNeedMaxExp(), 1840) << c.why;
        // The label shows only the way to the next level, 880, while getNeedMaxExp() covers both
        // levels up to the role level.
        EXPECT_EQ(chooser->needExpLabel()->getString(), "880") << c.why;
        ASSERT_EQ(chooser->listView()->numberOfRows(), c.pets) << c.why;
        clearTips();
        // The cells are tapped in list order, so in both cases the refused pet is the last one.
        for (int i = 0; i < c.pets; ++i) click(chooser, i);
        EXPECT_EQ(chosenSlots(*chooser->getSelectList()), c.chosen) << c.why;
        EXPECT_TRUE(flew(c.refusal)) << c.why;
        chooser->listView()->jumpToRow(c.pets - 1, 0);
        harness().advance(0.05);
        ASSERT_TRUE(chooser->cellAt(c.pets - 1)) << c.why;
        EXPECT_FALSE(chooser->cellAt(c.pets - 1)->isSelected()) << c.why;
        EXPECT_EQ(chooser->getExpLabel()->getString(), std::to_string(chooser->chosenExp())) << c.why;
        // Unchoosing always works, at the limit too.
        click(chooser, 0);
        EXPECT_EQ(chosenSlots(*chooser->getSelectList()), c.chosen - 1) << c.why;
        ASSERT_TRUE(chooser->cellAt(0)) << c.why;
        EXPECT_FALSE(chooser->cellAt(0)->isSelected()) << c.why;
        // The slot is emptied where it stands and the later choices do not move up, so the list
        // can have a gap at its front.
        EXPECT_EQ((*chooser->getSelectList())[0], 0) << "the first slot holding it is cleared: " << c.why;
        chooser->removeFromParent();
        // The food pets are deleted so that the next case, which uses the same IDs from 100, lists
        // only its own.
        for (int i = 0; i < c.pets; ++i) g_petManager->deletePet(100 + i);
    }
}

TEST_F(GrowthChoosersTest, TheFoodChooserChangesTheCallersListAndHandsBackWhatItShould) {
    for (int i = 0; i < 3; ++i) addPet(10006, 100 + i, {{"level", 1}});
    auto list = std::make_shared<Json>(Json::array({101, 0, 0, 0, 0}));
    // open() would pass the choice inside a Json value; receiveList() takes the shared pointer
    // itself, which is what lets the caller see the changes.
    auto chooser = platform::ui::create<ChosExp>();
    _scene->addChild(chooser);
    _views.push_back(chooser);
    chooser->receiveList(g_petManager->getPetByID(1), list);
    harness().advance(0.35);
    ASSERT_TRUE(chooser->cellAt(1)->isSelected()) << "101 stands second in the list";
    click(chooser, 0);
    EXPECT_EQ(*list, Json::array({101, 100, 0, 0, 0})) << "the caller's own list, changed in place";
    // This compares pointers, so an equal copy of the list would fail.
    EXPECT_EQ(chooser->getSelectList(), list);

    // Closing hands back the choice the chooser was opened with, without pet 100. confirm(),
    // called on the same chooser afterwards, hands back the changed one.
    chooser->closeBtnClick();
    ASSERT_FALSE(views.empty());
    EXPECT_EQ(views.back()["view"], "FuncsView");
    EXPECT_EQ(views.back()["data"], (Json{{"selViewIndex", 1}, {"data", 1}, {"addition", {101, 0, 0, 0, 0}}}));
    chooser->confirm();
    EXPECT_EQ(views.back()["data"]["addition"], Json::array({101, 100, 0, 0, 0}));
}

TEST_F(GrowthChoosersTest, TheCopiesChooserTakesNoMoreThanTheNeedAndKeepsTheOrderChosen) {
    for (int i = 0; i < 3; ++i) addPet(10001, 200 + i);
    addPet(10001, 210, {{"exp", 5}});  // touched: no copy
    auto chooser = open<ChosGradePet>(
        Json{{"data", 2}, {"selUsePetList", Json::array()}, {"needPetCount", 2}, {"needPetQuality", 3}, {"idex", 2}});
    ASSERT_EQ(chooser->listView()->numberOfRows(), 3);
    // The IDs are read from the candidates, so the test does not depend on how the chooser sorts
    // equal copies.
    const int64_t second = chooser->candidates()[1]->getID(), first = chooser->candidates()[0]->getID(),
                  third = chooser->candidates()[2]->getID();
    // Tapped against the list order, so that {second, first} below can only come from the order of
    // choosing.
    click(chooser, 1);
    click(chooser, 0);
    EXPECT_EQ(chooser->countLabel()->getString(), "2/2");
    clearTips();
    click(chooser, 2);
    EXPECT_TRUE(flew(ChosGradePet::kTextEnough));
    EXPECT_FALSE(chooser->cellAt(2)->isSelected());
    EXPECT_EQ(chooser->getSelectList(), (std::vector<int64_t>{second, first}));
    click(chooser, 1);  // unchoosing at the limit
    click(chooser, 2);
    // Taking second out of {second, first} leaves {first}, and third is then added at the end.
    EXPECT_EQ(chooser->getSelectList(), (std::vector<int64_t>{first, third}));

    // Unlike the food chooser, closing this one hands back the current choice, not the empty one
    // it was opened with. The idex it was given comes back unchanged.
    chooser->closeBtnClick();
    ASSERT_FALSE(views.empty());
    EXPECT_EQ(views.back()["view"], "FuncsView");
    EXPECT_EQ(views.back()["data"], (Json{{"selViewIndex", 2}, {"data", 2}, {"addition", {first, third}}, {"idex", 2}}));
}

}  // namespace
