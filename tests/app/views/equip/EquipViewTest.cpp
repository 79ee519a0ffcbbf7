// The equipment list without a server: the order of tab 1 (the manager's own list, sorted
// in place), the count box against the bag limit, the drawer's rule chain, the fragment
// cells' compose offer, and the place the list comes back to, following a moved piece and
// forgetting a sold one.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/components/SourceListView.h"
#include "app/layer/LayerFixture.h"
#include "app/views/EmptyBag.h"
#include "app/views/equip/EquipCell.h"
#include "app/views/equip/EquipFragmentCell.h"
#include "app/views/equip/EquipView.h"
#include "config/Texts.h"
#include "data/Equip.h"
#include "data/EquipFragment.h"
#include "managers/EquipManager.h"
#include "managers/SystemFuncsManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

using platform::Json;

// Drawer buttons count from 1 and the list of names from 0, so button 2 reads element 1.
std::string entryName(int i) { return g_systemModelManager->getSystemFuncsNames("equip")->at(i - 1); }

// Keeps one equipment list in a bare scene, over a bag of six pieces that a test may replace
// before it opens the view. Positions count from 1 as in the view, while the rows of the list
// widget count from 0, so the helpers subtract one when they scroll. Taps go through the harness
// and move the clock on; what they cause is read back from the tips layer or from the recorded
// view requests.
class EquipViewTest : public LayerFixture {
protected:
    void SetUp() override {
        LayerFixture::SetUp();
        // Level 50 is past the level 30 that refine waits for and the level 45 that star rise
        // waits for, so a test that wants a closed entry has to lower it.
        g_selfModel->setLevel(50);
        // Worn: 6 (quality 1), 2 (quality 4). Free: 1 (quality 2, level 2), 4 (quality 2,
        // refine 2), 3 (quality 2), 5 (quality 3).
        g_equipManager->setEquipDB(Json{{"1", {{"id", 30011}, {"enhance", 2}}},
                                        {"2", {{"id", 30001}, {"enhance", 5}, {"owner", 7}}},
                                        {"3", {{"id", 30012}, {"enhance", 1}}},
                                        {"4", {{"id", 30012}, {"enhance", 1}, {"refine", 2}}},
                                        {"5", {{"id", 30021}, {"enhance", 1}}},
                                        {"6", {{"id", 30031}, {"enhance", 1}, {"owner", 7}}}});
    }
    // The view leaves the scene and is released while the layers and managers of the base fixture
    // still stand.
    void TearDown() override {
        if (_view) _view->removeFromParent();
        _view.reset();
        LayerFixture::TearDown();
    }
    // Replaces the view of an earlier call, so a test can open again after changing the data. The
    // view joins the scene before it receives its parameters, and with null parameters receive is
    // not called, which leaves the view on tab 1. A test that has removed the view itself sets
    // _view to null first.
    std::shared_ptr<EquipView> open(const Json& params = nullptr) {
        if (_view) _view->removeFromParent();
        _view = platform::ui::create<EquipView>();
        _scene->addChild(_view);
        if (!params.is_null()) _view->receive(params);
        harness().advance(0.35);
        return _view;
    }
    // Reads the ids through the view's own positions, so the result is the order shown and not the
    // order of the database keys.
    std::vector<int64_t> listed() const {
        std::vector<int64_t> out;
        for (int p = 1; p <= _view->pieceCount(); ++p) out.push_back(_view->pieceAt(p)->getID());
        return out;
    }
    int positionOf(int64_t id) const {
        for (int p = 1; p <= _view->pieceCount(); ++p)
            if (_view->pieceAt(p)->getID() == id) return p;
        return 0;
    }
    // Null when the position has no cell or the cell is of another kind. The pointer does not keep
    // the cell alive, so fetch it again after anything that rebuilds the list.
    EquipCell* cell(int position) const { return dynamic_cast<EquipCell*>(_view->cellAt(position).get()); }
    // The cell at that position, scrolled into view.
    EquipCell* shown(int position) const {
        _view->listView()->jumpToRow(position - 1, 0);
        return cell(position);
    }
    // Scrolls first, so the cell exists and lies where the tap lands: position 6 is row 5. The tap
    // on the attribute label toggles the drawer, and 0.6 seconds let it move. A failed assertion
    // here leaves only this helper, not the calling test.
    void tapCell(int position) {
        _view->listView()->jumpToRow(position - 1, 0);
        ASSERT_NE(cell(position), nullptr) << position;
        harness().tap(*cell(position)->part("lblAttr"));
        harness().advance(0.6);
    }
    // Presses button i of the drawer, counted from 1. The drawer has to be unfolded already, so
    // call tapCell for the same position first.
    void tapButton(int position, int i) {
        _view->listView()->jumpToRow(position - 1, 0);
        ASSERT_NE(cell(position), nullptr);
        auto button = cell(position)->part("btn" + std::to_string(i));
        ASSERT_NE(button, nullptr);
        harness().tap(*button);
        harness().advance(0.6);
    }
    // A missing tips layer gives an empty list, the same as a layer without text, so a test for
    // silence works in both cases.
    std::vector<std::string> tipTexts() const {
        auto tips = g_sceneManager->getTipsLayer();
        return tips ? platform::test::Harness::labelTexts(*tips) : std::vector<std::string>{};
    }
    // A part that is missing or is no text reads as "(none)", which makes the comparison fail with
    // a readable value instead of following a null pointer.
    std::string labelOf(EquipCell* c, const std::string& name) const {
        auto label = std::dynamic_pointer_cast<platform::ui::Text>(c->part(name));
        return label ? label->getString() : std::string("(none)");
    }

    std::shared_ptr<EquipView> _view;
};

TEST_F(EquipViewTest, TabOneSortsTheManagersOwnListWornFirstThenQualityEnhanceRefineAndIds) {
    open();
    // Worn pieces lead, by quality from low to high: 6 (quality 1), then 2 (quality 4). Of the
    // free pieces the three of quality 2 come first: 1 by its enhance level 2, then 4 by its
    // refine 2, then 3. Piece 5 with quality 3 ends the list.
    const std::vector<int64_t> order{6, 2, 1, 4, 3, 5};
    EXPECT_EQ(listed(), order);
    // Read from the manager after the view has opened, since it is the opening that sorts.
    std::vector<int64_t> bag;
    for (const auto& piece : g_equipManager->getEquipList()) bag.push_back(piece->getID());
    EXPECT_EQ(bag, order) << "the bag itself is sorted";
    EXPECT_TRUE(_view->saleButton()->isVisible());
    EXPECT_EQ(_view->countLabel()->getString(), texts::get(EquipView::kTextCount, 6, g_equipManager->getEquipMaxNum()));
    // The refine badge only on a refined piece; the type in brackets.
    ASSERT_NE(shown(4), nullptr);
    // Position 4 holds piece 4 with refine 2; position 5 holds piece 3, which has no refine, so
    // its badge stays hidden.
    EXPECT_TRUE(shown(4)->part("Image_16")->isVisible());
    EXPECT_EQ(labelOf(shown(4), "Label_17"), texts::get(EquipCell::kTextRefine, 2));
    EXPECT_FALSE(shown(5)->part("Image_16")->isVisible());
    EXPECT_EQ(labelOf(shown(3), "lblLv"), texts::get(EquipCell::kTextLevel, 2));  // piece 1
    EXPECT_EQ(labelOf(shown(3), "lblType"), "[" + EquipManager::getEquipTypeName(1) + "]");
}

TEST_F(EquipViewTest, TheCountBoxIsRedExactlyWhenTheBagIsAtItsLimit) {
    const int64_t limit = g_equipManager->getEquipMaxNum();
    // The six pieces of SetUp must leave room, or the bag could not be brought to one short of the
    // limit.
    ASSERT_GT(limit, 6);
    // The id is only a counter here and is not given to the pieces. Counting from 7 up to but not
    // including the limit adds limit - 7 pieces, which with the six present makes limit - 1.
    for (int64_t id = 7; id < limit; ++id) g_equipManager->addEquip(g_equipManager->createEquipByID(30032));
    open();
    EXPECT_EQ(_view->countLabel()->getTextColor(), platform::Color4B(255, 255, 255, 255)) << "one short";
    g_equipManager->addEquip(g_equipManager->createEquipByID(30032));
    // Opened anew so that the count and its colour are taken from the bag with the last piece in
    // it.
    open();
    EXPECT_EQ(_view->countLabel()->getTextColor(), platform::Color4B(226, 48, 24, 255)) << "at the limit";
}

// A per cent effect is held in hundredths: 250 / 100 gives 2.5, shown as "+2.5%". A flat effect is
// shown as a whole number, so the expected text casts the value to int.
TEST_F(EquipViewTest, ThePercentEffectReadsWithOneDecimal) {
    open();
    // Piece 5 (30021, at position 6): effect type 51, a per cent type, 250 at level 1.
    EXPECT_EQ(labelOf(shown(6), "lblAttr_1"), "+2.5%");
    // Piece 1 (30011, a flat effect) at level 2.
    EXPECT_EQ(labelOf(shown(3), "lblAttr_1"), "+" + std::to_string(static_cast<int>(g_equipManager->getEquipBySvrID(1)->getEffectValue())));
}

TEST_F(EquipViewTest, TheDrawerButtonsFollowTheirRuleChain) {
    // One press on one drawer button: the role level and the piece decide whether a message floats
    // up, the host opens, or nothing happens.
    struct Case {
        const char* why;
        int64_t roleLevel;
        Json piece;  // the piece shown, server id 9
        int button;
        // A function, so the text is looked up when the case is checked. The nullptr in the table
        // makes it empty, and that is what the test for a message below relies on.
        std::function<std::string()> message;  // none: no floating message
        bool opens;
    };
    // At role level 20 piece 30011 is stopped by level 30 for refine and 45 for stars. At level 50
    // the limits of the piece itself remain: its quality, its highest star 5, or its enhance
    // maximum.
    const std::vector<Case> cases = {
        {"a quality-6 piece has no enhance", 50, {{"id", 30033}}, 1,
         [] { return texts::get(EquipCell::kTextTeamLevel, 0, entryName(1)); }, false},
        {"refine waits for the team level", 20, {{"id", 30011}}, 2,
         [] { return texts::get(EquipCell::kTextTeamLevel, 30, entryName(2)); }, false},
        {"a quality-3 piece has no stars", 50, {{"id", 30021}}, 3, [] { return texts::get(EquipCell::kTextStarCannot); },
         false},
        {"star rise waits for the team level, which the message names", 20, {{"id", 30011}}, 3,
         [] { return texts::get(EquipCell::kTextStarLevel, 45); }, false},
        {"a piece at its highest star", 50, {{"id", 30011}, {"star", {{"level", 5}}}}, 3,
         [] { return texts::get(EquipCell::kTextStarFull); }, false},
        {"an enhance at its maximum is silent", 50, {{"id", 30011}, {"enhance", 500}}, 1, nullptr, false},
        {"an open enhance opens the host", 50, {{"id", 30011}}, 1, nullptr, true},
        {"an open star rise opens the host", 50, {{"id", 30011}}, 3, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        g_selfModel->setLevel(c.roleLevel);
        // Replaces the whole bag, so the piece under test is alone and stands at position 1. Level
        // and bag are set before open, as the cell is built from them.
        g_equipManager->setEquipDB(Json{{"9", c.piece}});
        open();
        // Requests and messages of the case before would otherwise be counted for this one.
        views.clear();
        TipManager::clearLayer(*g_tipManager->getTipsLayer());
        tapCell(1);
        ASSERT_TRUE(cell(1) && cell(1)->isOpenTaskInfo());
        tapButton(1, c.button);
        const auto shown = tipTexts();
        if (c.message)
            EXPECT_EQ(shown, std::vector<std::string>{c.message()});
        else
            EXPECT_TRUE(shown.empty()) << shown.front();
        // The host is asked for once, with the button number as its tab and the server id 9 of the
        // piece; a refused press must ask for no view at all.
        if (c.opens) {
            ASSERT_EQ(views.size(), 1u);
            EXPECT_EQ(views[0]["view"], "FuncsView");
            EXPECT_EQ(views[0]["data"], (Json{{"selViewIndex", c.button}, {"data", 9}}));
        } else {
            EXPECT_TRUE(views.empty()) << views.front().dump();
        }
    }
}

TEST_F(EquipViewTest, AClosedEntrysLabelSaysWhyAndAMaximumSaysSo) {
    g_selfModel->setLevel(20);
    g_equipManager->setEquipDB(Json{{"9", {{"id", 30011}, {"star", {{"level", 5}}}}}});
    open();
    tapCell(1);
    // Looks the label up through the current view on each call. The test opens a second view
    // further down, and a label held from the first would belong to a cell that is gone.
    auto label = [&](int i) { return std::dynamic_pointer_cast<platform::ui::Text>(cell(1)->part("lbl" + std::to_string(i))); };
    EXPECT_FALSE(label(1)->isVisible());
    // The states count from 0, so button 2 is compared with element 1. Enhance is open at level 20
    // and its label 1 stays hidden.
    EXPECT_EQ(label(2)->getString(), cell(1)->states()[1].value("message", ""));
    EXPECT_TRUE(label(2)->isVisible());
    g_selfModel->setLevel(50);
    open();
    // At level 50 the star entry is no longer closed by level, so what is left to say is that star
    // 5 is the highest.
    tapCell(1);
    EXPECT_TRUE(label(3)->isVisible());
    EXPECT_EQ(label(3)->getString(), texts::get(EquipCell::kTextFull));
}

TEST_F(EquipViewTest, TabTwoOffersComposingExactlyAtTheFragmentNumber) {
    // Kind 50011 is one short with 29 of 30, while 50021 has exactly the 10 it needs; together
    // they test both sides of the boundary.
    g_equipManager->setFragmentDB(Json{{"50011", 29}, {"50021", 10}});
    open(Json{{"selViewIndex", 2}});
    ASSERT_EQ(_view->fragments().size(), 2u);
    EXPECT_FALSE(_view->saleButton()->isVisible());
    EXPECT_EQ(_view->countLabel(), nullptr);
    ASSERT_NE(_view->redPoint(), nullptr);
    EXPECT_TRUE(_view->redPoint()->isVisible());
    // These two pointers are good only until the fragment counts change, since the tab then builds
    // new cells.
    auto* enough = dynamic_cast<EquipFragmentCell*>(_view->cellAt(1).get());
    auto* shortOne = dynamic_cast<EquipFragmentCell*>(_view->cellAt(2).get());
    ASSERT_TRUE(enough && shortOne);
    EXPECT_EQ(enough->equipID(), 30021) << "the one that composes comes first";
    EXPECT_TRUE(enough->part("btn_right_0")->isVisible());
    EXPECT_FALSE(enough->part("btn_get_0")->isVisible());
    EXPECT_EQ(std::dynamic_pointer_cast<platform::ui::Text>(enough->part("count_0_0"))->getTextColor(),
              platform::Color4B(0, 255, 0, 255));
    EXPECT_FALSE(shortOne->part("btn_right_0")->isVisible());
    EXPECT_TRUE(shortOne->part("btn_get_0")->isVisible());
    EXPECT_TRUE(shortOne->part("lblnotenough_0")->isVisible());
    EXPECT_EQ(std::dynamic_pointer_cast<platform::ui::Text>(shortOne->part("count_0_0"))->getString(), "29/30");
    // The last fragments of a kind going rebuild the tab from inside the event.
    std::weak_ptr<platform::Node> before = _view->cellAt(1);
    // Taking the last 10 of kind 50021 rebuilds the tab before the call returns; the clock is not
    // moved. The weak pointer shows that the old cell was really freed, which a shared one would
    // have prevented.
    g_equipManager->updateFragment(50021, -10);
    EXPECT_TRUE(before.expired());
    ASSERT_EQ(_view->fragments().size(), 1u);
    EXPECT_EQ(dynamic_cast<EquipFragmentCell*>(_view->cellAt(1).get())->equipID(), 30011);
}

TEST_F(EquipViewTest, AnEmptyListShowsTheEmptyBagOfItsKind) {
    g_equipManager->setEquipDB(Json::object());
    open();
    ASSERT_NE(_view->emptyBag(), nullptr);
    EXPECT_TRUE(_view->emptyBag()->isVisible());
    EXPECT_EQ(std::dynamic_pointer_cast<platform::ui::Text>(_view->emptyBag()->label())->getString(), texts::get(102039));
    // Changing the tab on the same view swaps the text of the empty bag, without a new open.
    _view->setCurrentCheckBox(2);
    EXPECT_EQ(std::dynamic_pointer_cast<platform::ui::Text>(_view->emptyBag()->label())->getString(), texts::get(102040));
}

TEST_F(EquipViewTest, TheReturnRecordFollowsAMovedPieceAndForgetsASoldOne) {
    // Twelve more pieces make 18 rows, so the list has somewhere to scroll and a place worth
    // remembering.
    for (int64_t id = 10; id < 22; ++id) g_equipManager->addEquip(g_equipManager->createEquipByID(30032));
    int64_t serial = 100;
    // Created pieces start with id 0. They get 100 to 111 here, because the record finds its piece
    // by id and equal ids could not be told apart.
    for (auto& piece : g_equipManager->getEquipList())
        if (piece->getID() == 0) piece->setID(serial++);
    open();
    _view->listView()->jumpToRow(4, 30);
    tapCell(6);
    ASSERT_EQ(_view->unfolded(), 6);
    const int64_t unfoldedID = _view->pieceAt(6)->getID();
    // Leaving the scene is what files the record with the scene manager. Its fields hold one entry
    // per tab, and index 0 is tab 1.
    _view->removeFromParent();
    const Json record = g_sceneManager->getLastLayerInfo(true);
    EXPECT_EQ(record["view"], "EquipView");
    EXPECT_EQ(record["data"]["selCellID"][0], unfoldedID);
    const int first = record["data"]["firstVisibleItemIdx"][0];

    // A better worn piece joins: the unfolded one moves one down, and the list with it.
    auto better = g_equipManager->createEquipByID(30031);
    // Worn and of quality 1, it sorts ahead of the unfolded piece: position 6 becomes 7 and the
    // first visible row grows by one. A view that remembered positions and not the id would unfold
    // the wrong piece.
    better->setData(500, Json{{"id", 30031}, {"owner", 7}});
    g_equipManager->addEquip(better);
    _view = nullptr;
    open(record["data"]);
    EXPECT_EQ(_view->unfolded(), 7);
    EXPECT_EQ(_view->pieceAt(7)->getID(), unfoldedID);
    EXPECT_EQ(_view->firstVisible().first, first + 1);
    ASSERT_NE(cell(7), nullptr);
    EXPECT_TRUE(cell(7)->isOpenTaskInfo());

    // Sold meanwhile: the drawer is forgotten.
    _view->removeFromParent();
    // Taken while the piece still exists, so the record names an id that the bag no longer knows
    // when the view opens again.
    const Json again = g_sceneManager->getLastLayerInfo(true);
    g_equipManager->delEquip(unfoldedID);
    _view = nullptr;
    open(again["data"]);
    EXPECT_EQ(_view->unfolded(), std::nullopt);
    // An id of 0 in the record stands for no unfolded piece.
    EXPECT_EQ(_view->returnRecord()["selCellID"][0], 0);

    // Back from the sale: the lists at their top, no drawer.
    Json fromSale = again["data"];
    // The rest of the record still holds the old scroll place, so the list starting at 1 shows
    // that this flag overrides it.
    fromSale["selState"] = true;
    _view = nullptr;
    open(fromSale);
    EXPECT_EQ(_view->unfolded(), std::nullopt);
    EXPECT_EQ(_view->firstVisible().first, 1);
}

}  // namespace
