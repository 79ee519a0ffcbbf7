// The pet list without a server: what each tab lists and in which order, unfolding by
// taps, the function buttons' rules, the count box, the place the list comes back to, and
// the soul-stone cells that rebuild the list from inside the stone event.
//
// The roster: team pets 1 (10001), 2 (10002), 3 (10003) in team order, standby pet 4
// (10004), ally 5 (10005), untouched copies 6 and 7 (10006), exp pet 8 (10007).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/components/SourceListView.h"
#include "app/layer/LayerFixture.h"
#include "app/views/genius/GeniusCell.h"
#include "app/views/genius/GeniusView.h"
#include "app/views/genius/SpiriteCell.h"
#include "data/Pet.h"
#include "data/PetSpirit.h"
#include "config/Texts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"
#include "support/RosterPet.h"

namespace {

using platform::Json;

// Gives g_petManager a fixed roster, builds GeniusView on it and reads the result back through the
// view, its cells, the tips layer and the requested frames. Tabs and cell positions count from 1,
// while the name list and the list view's rows count from 0, hence the many "- 1". Cells come and
// go as the list scrolls, folds and rebuilds, so the helpers bring a row into view and look its
// cell up again each time. Leaving the scene stores a return record, which open() can hand to a
// new view.
std::string tabName(int tab) { return g_systemModelManager->getSystemFuncsNames("genius")->at(tab - 1); }

// Holds one view at a time: open() takes the former one off the scene, and TearDown removes the
// last one before the base class cleans up, because leaving the scene still writes to the scene
// manager.
class GeniusViewTest : public LayerFixture {
protected:
    void SetUp() override {
        LayerFixture::SetUp();
        addPet(10001, 1, {{"formation", 1}, {"formation_p", 3}, {"level", 20}});
        addPet(10002, 2, {{"formation", 2}, {"formation_p", 7}, {"level", 20}});
        addPet(10003, 3, {{"formation", 3}, {"formation_p", 9}, {"level", 20}});
        addPet(10004, 4, {{"wait_for_battle", 1}, {"level", 12}});
        addPet(10005, 5, {{"ally", 1}, {"level", 3}});
        addPet(10006, 6);
        addPet(10006, 7);
        addPet(10007, 8);
        g_petManager->updateInfo();
    }
    void TearDown() override {
        if (_view) _view->removeFromParent();
        _view.reset();
        LayerFixture::TearDown();
    }

    // Null params open the list plainly. Otherwise they are passed on once the view is in the
    // scene, in the form the return record has.
    std::shared_ptr<GeniusView> open(const Json& params = nullptr) {
        if (_view) _view->removeFromParent();
        _view = platform::ui::create<GeniusView>();
        _scene->addChild(_view);
        if (!params.is_null()) _view->receive(params);
        harness().advance(0.35);  // the list slides in
        return _view;
    }
    static std::vector<int64_t> ids(const std::vector<std::shared_ptr<Pet>>& pets) {
        std::vector<int64_t> out;
        for (const auto& pet : pets) out.push_back(pet->getID());
        return out;
    }
    // Returns 0 when the pet is not listed, which cannot be mistaken for a place because places
    // start at 1.
    int positionOf(int64_t id) const {
        const auto& pets = _view->pets();
        for (size_t i = 0; i < pets.size(); ++i)
            if (pets[i]->getID() == id) return static_cast<int>(i) + 1;
        return 0;
    }
    // Null when the position has no cell at the moment or holds another kind of cell. The pointer
    // does not keep the cell alive, so look it up again after anything that may rebuild the list.
    GeniusCell* cell(int position) const { return dynamic_cast<GeniusCell*>(_view->cellAt(position).get()); }
    // Brings the position into view and taps its card beside the buttons.
    void tapCell(int position) {
        _view->listView()->jumpToRow(position - 1, 0);
        ASSERT_NE(cell(position), nullptr) << position;
        harness().tap(*cell(position)->part("cellBg"));
        harness().advance(0.6);  // past the list's touch guard
    }
    // The cell must be unfolded already. A failed check leaves only this helper, so the caller has
    // to test the outcome itself.
    void tapButton(int position, int tab) {
        _view->listView()->jumpToRow(position - 1, 0);  // the unfolded panel in view
        ASSERT_NE(cell(position), nullptr);
        auto button = cell(position)->part("btn" + std::to_string(tab));
        ASSERT_NE(button, nullptr);
        harness().tap(*button);
        harness().advance(0.6);
    }
    std::vector<std::string> tipTexts() const {
        auto tips = g_sceneManager->getTipsLayer();
        return tips ? platform::test::Harness::labelTexts(*tips) : std::vector<std::string>{};
    }

    std::shared_ptr<GeniusView> _view;
};

// Pets 6 and 7 at their starting level come before pet 4 at level 12, because quality is compared
// before level.
TEST_F(GeniusViewTest, TabOneListsTheTeamInTeamOrderThenTheOthersAndTabTwoTheStoneKinds) {
    open();
    // The others: the ally first, then quality best first, grade and level highest first.
    EXPECT_EQ(ids(_view->pets()), (std::vector<int64_t>{1, 2, 3, 5, 6, 7, 4, 8}));
    EXPECT_TRUE(_view->saleButton()->isVisible());
    EXPECT_EQ(_view->countLabel()->getString(),
              text(GeniusView::kTextCount) + "8/" + std::to_string(g_petManager->getPetsMaxNum()));

    // One stone is enough to summon from 20005 and 30 from 20001, so counts of 1 and 31 put these
    // two ahead of 20003, whose 5 are too few.
    g_petManager->setStoneDB(Json{{"20003", 5}, {"20005", 1}, {"20001", 31}});
    _view->setCurrentCheckBox(2);
    std::vector<int64_t> kinds;
    for (const auto& stone : _view->stones()) kinds.push_back(stone->getID());
    // Kinds that can summon first, then quality best first.
    EXPECT_EQ(kinds, (std::vector<int64_t>{20005, 20001, 20003}));
    EXPECT_FALSE(_view->saleButton()->isVisible());
    EXPECT_EQ(_view->countLabel(), nullptr);
    ASSERT_NE(_view->redPoint(), nullptr);
    _view->updateRedPoint();
    EXPECT_TRUE(_view->redPoint()->isVisible());
}

TEST_F(GeniusViewTest, TapsUnfoldOneCellAtATime) {
    open();
    tapCell(2);
    EXPECT_EQ(_view->unfolded(), 2);
    EXPECT_TRUE(cell(2)->isUnfolded());
    EXPECT_EQ(_view->listView()->rowHeightAt(1), GeniusView::kUnfoldedHeight);
    tapCell(4);
    EXPECT_EQ(_view->unfolded(), 4);
    // Cell 2 may have been scrolled out of the list, so its fold state is checked only if it
    // exists; the row height below is checked either way.
    EXPECT_FALSE(cell(2) && cell(2)->isUnfolded());
    EXPECT_EQ(_view->listView()->rowHeightAt(1), GeniusView::kItemHeight);
    tapCell(4);
    EXPECT_EQ(_view->unfolded(), std::nullopt);
    EXPECT_FALSE(cell(4)->isUnfolded());
    // A second tap inside the guard's half second does nothing.
    _view->listView()->jumpToRow(0, 0);
    harness().tap(*cell(1)->part("cellBg"));
    // If this tap counted, it would fold the cell again and leave nothing unfolded.
    harness().tap(*cell(1)->part("cellBg"));
    EXPECT_EQ(_view->unfolded(), 1);
}

// Each refusing row passes the other rules and breaks one, such as role level 10 where culture
// wants 16, or pet level 30 where awakening wants 40. A silent refusal has neither a message nor
// an idex, so the test expects no text and no frame. An idex of 0 is a real value: the frame
// opens, but for a pet without a place in the team.
TEST_F(GeniusViewTest, TheFunctionButtonsFollowTheirRuleChain) {
    using Prepare = std::function<void(Pet&)>;
    using Message = std::function<std::string()>;
    struct Case {
        const char* why;
        int64_t roleLevel;
        int64_t pet;
        Prepare prepare;
        int tab;
        Message message;               // none: no floating message
        std::optional<int64_t> idex;  // the frame opens with it
    };
    const Prepare asItIs = [](Pet&) {};
    const std::vector<Case> cases = {
        {"an exp pet has no development", 60, 8, asItIs, 1,
         [] { return texts::get(GeniusCell::kTextCannot, tabName(1)); }, std::nullopt},
        {"culture waits for the team level", 10, 1, asItIs, 3,
         [] { return texts::get(GeniusCell::kTextTeamLevel, 16, tabName(3)); }, std::nullopt},
        {"awakening waits for the pet level", 60, 5, [](Pet& p) { p.setLevel(30); }, 5,
         [] { return texts::get(GeniusCell::kTextPetLevel, 40, tabName(5)); }, std::nullopt},
        {"an advance at its highest grade is silent", 60, 1, [](Pet& p) { p.setGrade(3); }, 2, nullptr, std::nullopt},
        {"potential at its highest level", 60, 1, [](Pet& p) { p.setPotential(Json{{"level", 10}, {"exp", 0}}); }, 4,
         [] { return texts::get(GeniusCell::kTextPotentialFull); }, std::nullopt},
        {"awakening at its highest level", 60, 5,
         [](Pet& p) {
             // 45 is above the 40 that awakening asks for, so only the full awakening level can
             // refuse here.
             p.setLevel(45);
             p.setAwake(Json{{"level", 2}, {"wear", {0, 0, 0, 0}}});
         },
         5, [] { return texts::get(GeniusCell::kTextAwakeFull); }, std::nullopt},
        {"a level-up at the role's level does not react", 20, 2, asItIs, 1, nullptr, std::nullopt},
        {"the third team pet opens with its index", 60, 3, asItIs, 2, nullptr, 3},
        {"a standby pet opens without one", 60, 4, asItIs, 1, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        g_selfModel->setLevel(c.roleLevel);
        auto pet = g_petManager->getPetByID(c.pet);
        // The rows share the pets, and some pets come up more than once, so the whole record is
        // copied here and put back at the end of the row.
        const Json before = pet->getData();
        c.prepare(*pet);
        open();
        // Frames and tips from the row before would otherwise count for this one.
        views.clear();
        TipManager::clearLayer(*g_tipManager->getTipsLayer());
        // Looked up after prepare and open(), because the changed values may move the pet in the
        // list.
        const int position = positionOf(c.pet);
        tapCell(position);
        // Stops the row if the unfolding failed; otherwise a missing button could pass for a
        // silent refusal.
        ASSERT_TRUE(cell(position) && cell(position)->isUnfolded());
        tapButton(position, c.tab);
        const auto shown = tipTexts();
        if (c.message)
            EXPECT_EQ(shown, std::vector<std::string>{c.message()});
        else
            EXPECT_TRUE(shown.empty()) << shown.front();
        if (c.idex) {
            ASSERT_EQ(views.size(), 1u);
            EXPECT_EQ(views[0]["view"], "FuncsView");
            EXPECT_EQ(views[0]["data"], (Json{{"selViewIndex", c.tab}, {"data", c.pet}, {"idex", *c.idex}}));
        } else {
            // The streamed front() is evaluated only when the check fails, and then there is at
            // least one entry.
            EXPECT_TRUE(views.empty()) << views.front().dump();
        }
        pet->getData() = before;
    }
}

TEST_F(GeniusViewTest, ALockedLabelSaysWhyAndAFullLevelUpSaysSo) {
    g_selfModel->setLevel(20);
    open();
    tapCell(1);  // pet 1: level 20, the role's level
    auto label = [&](int tab) { return std::dynamic_pointer_cast<platform::ui::Text>(cell(1)->part("lbl" + std::to_string(tab))); };
    EXPECT_EQ(label(1)->getString(), text(GeniusCell::kTextFull));
    // The button takes no touches at all, which is why a full level-up gives no message when
    // tapped.
    EXPECT_FALSE(std::dynamic_pointer_cast<platform::ui::Widget>(cell(1)->part("btn1"))->isTouchEnabled());
    EXPECT_FALSE(label(2)->isVisible());
    // Tab 4 has index 3 in states(); the label must repeat the message of the rule that locked it.
    EXPECT_EQ(label(4)->getString(), cell(1)->states()[3].value("message", ""));  // potential opens at 25
    EXPECT_TRUE(label(4)->isVisible());
}

TEST_F(GeniusViewTest, TheCountBoxTurnsRedAtTheLimit) {
    const int64_t limit = g_petManager->getPetsMaxNum();
    // At least one pet must be added below, so that the count reaches the limit through the loop.
    ASSERT_GT(limit, 8);
    for (int64_t id = 9; id <= limit; ++id) addPet(10006, id);
    open();
    EXPECT_EQ(_view->countLabel()->getTextColor(), platform::Color4B(226, 48, 24, 255));
}

TEST_F(GeniusViewTest, ARestoredPlacePastTheEndOfAShorterListShowsItsLastItem) {
    // Twelve more pets make 20, so the restored places 30 and 25 both lie past the end, and no pet
    // has id 999.
    for (int64_t id = 9; id <= 20; ++id) addPet(10006, id);
    open(Json{{"selViewIndex", 1}, {"firstVisibleItemIdx", {30, nullptr}}, {"offset", {40, 0}},
              {"selectedCellIndex", {25, nullptr}}, {"selCellID", {999, 0}}});
    ASSERT_EQ(_view->pets().size(), 20u);
    EXPECT_EQ(_view->unfolded(), std::nullopt) << "the unfolded pet is gone";
    EXPECT_NE(_view->cellAt(20), nullptr);
    // 0 stands for no unfolded pet; the vanished id must not be carried on into the next record.
    EXPECT_EQ(_view->returnRecord()["selCellID"][0], 0);
}

TEST_F(GeniusViewTest, TheReturnRecordHoldsEachTabsPlaceAndIsLeftOnExit) {
    for (int64_t id = 9; id <= 20; ++id) addPet(10006, id);
    open();
    // tapCell(7) jumps again, to row 6, so the record has 7 as the first visible item and not the
    // 6 this jump alone would give.
    _view->listView()->jumpToRow(5, 30);
    tapCell(7);
    const int64_t unfoldedID = _view->pets()[6]->getID();
    // Leaving the scene is what stores the record read next.
    _view->removeFromParent();
    const Json record = g_sceneManager->getLastLayerInfo(true);
    EXPECT_EQ(record["folder"], "genius");
    EXPECT_EQ(record["view"], "GeniusView");
    EXPECT_EQ(record["data"]["selViewIndex"], 1);
    EXPECT_EQ(record["data"]["selectedCellIndex"][0], 7);
    EXPECT_EQ(record["data"]["selCellID"][0], unfoldedID);
    EXPECT_EQ(record["data"]["firstVisibleItemIdx"][0], 7);

    // Drops the old view, so whatever the new one shows can only come from the record.
    _view = nullptr;
    open(record["data"]);
    EXPECT_EQ(_view->unfolded(), 7);
    EXPECT_EQ(_view->firstVisible().first, 7);
    ASSERT_NE(cell(7), nullptr);
    EXPECT_TRUE(cell(7)->isUnfolded());
}

TEST_F(GeniusViewTest, TheLastStoneOfAKindRebuildsTheTabFromInsideItsEvent) {
    g_petManager->setStoneDB(Json{{"20005", 1}, {"20001", 3}});
    open(Json{{"selViewIndex", 2}});
    ASSERT_EQ(_view->stones().size(), 2u);
    auto* stoneCell = dynamic_cast<SpiriteCell*>(_view->cellAt(1).get());
    ASSERT_NE(stoneCell, nullptr);
    EXPECT_TRUE(stoneCell->part("btn_right")->isVisible());
    // A weak pointer, so that the test itself does not keep the old cell alive; its expiry proves
    // that the rebuild let go of it.
    std::weak_ptr<platform::Node> before = _view->cellAt(1);
    // Every cell hears the event; the first one rebuilds the list under the others.
    g_petManager->updateSpirite(20005, -1);
    EXPECT_TRUE(before.expired());
    ASSERT_EQ(_view->stones().size(), 1u);
    EXPECT_EQ(_view->stones()[0]->getID(), 20001);
    // Looked up anew, since the rebuild has replaced the cell at this position and the pointer
    // from before must not be used.
    auto* left = dynamic_cast<SpiriteCell*>(_view->cellAt(1).get());
    ASSERT_NE(left, nullptr);
    // 3 stones of the 30 needed: the cell offers the way to get more instead of the summoning.
    EXPECT_TRUE(left->part("btn_get")->isVisible());
    EXPECT_TRUE(left->part("lblnotenough")->isVisible());
    // 3 + 30 = 33 reaches the 30 needed, so the button changes too. The test goes on using the
    // same cell pointer, which holds only because this kind stays in the list.
    g_petManager->updateSpirite(20001, 30);  // the count follows without a rebuild
    EXPECT_EQ(std::dynamic_pointer_cast<platform::ui::Text>(left->part("count_0"))->getString(), "33/30");
    EXPECT_TRUE(left->part("btn_right")->isVisible());
}

}  // namespace
