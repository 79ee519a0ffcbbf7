// The relic list and its host without a server: the order (the manager's own list, sorted
// in place), cells that unfold and fold, the closed tabs' answers, the count box against
// the bag limit, the place the list comes back to after the unfolded relic moved, and the
// host that resolves its relic by server id, greys closed tabs and hands its page the food.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/components/SourceListView.h"
#include "app/components/UIGroup.h"
#include "app/components/UISelectButton.h"
#include "app/layer/LayerFixture.h"
#include "app/views/EmptyBag.h"
#include "app/views/holy/FuncsView.h"
#include "app/views/holy/HolyCell.h"
#include "app/views/holy/HolyView.h"
#include "app/views/holy/StrongFunc.h"
#include "config/Texts.h"
#include "data/Holy.h"
#include "managers/HolyManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TipManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

using platform::Json;
using holy::FuncsView;
using holy::HolyCell;
using holy::HolyView;

// Drives the relic list and the host page that holds the enhance and refine tabs, each put
// straight into a test scene with seven relics. The open() helper builds the list and host() the
// tab page; both replace the previous one and run the clock before the test looks. Three
// numberings meet here: server ids name relics, list positions count from 1 in sorted order, and
// tab numbers count from 1 as well, which is why tabName takes one off for the vector. View
// changes are not followed but collected in views, where the tests read which view was asked for
// and with what data.
std::string tabName(int i) { return g_systemModelManager->getSystemFuncsNames("holy")->at(i - 1); }

class HolyViewTest : public LayerFixture {
protected:
    // Level 50 is above the levels at which both tabs open, so a tab is closed by level just where
    // a test lowers it.
    void SetUp() override {
        LayerFixture::SetUp();
        g_selfModel->setLevel(50);
        // In list order: 3 worn; 6 and 7 (enhance 3, refine 1: config id decides); 5
        // (enhance 3); 8 (enhance 2); 1 (enhance 1); 2, the exp relic, last.
        g_holyManager->setHolyDB(Json{{"1", {{"id", 60001}, {"enhance", 1}}},
                                      {"2", {{"id", 60031}, {"enhance", 9}}},
                                      {"3", {{"id", 60032}, {"enhance", 1}, {"owner", 7}}},
                                      {"5", {{"id", 60001}, {"enhance", 3}}},
                                      {"6", {{"id", 60001}, {"enhance", 3}, {"refine", 1}}},
                                      {"7", {{"id", 60002}, {"enhance", 3}, {"refine", 1}}},
                                      {"8", {{"id", 60002}, {"enhance", 2}}}});
    }
    // Either view may be unset, depending on the test. Both leave the scene before the base
    // fixture goes down.
    void TearDown() override {
        if (_view) _view->removeFromParent();
        _view.reset();
        if (_host) _host->removeFromParent();
        _host.reset();
        LayerFixture::TearDown();
    }
    // With no params receive is not called at all, as on a first visit; a record from returnRecord
    // goes through receive, as on coming back. The short advance lets the list build its cells
    // before a test asks for them.
    std::shared_ptr<HolyView> open(const Json& params = nullptr) {
        if (_view) _view->removeFromParent();
        _view = platform::ui::create<HolyView>();
        _scene->addChild(_view);
        if (!params.is_null()) _view->receive(params);
        harness().advance(0.35);
        return _view;
    }
    // Reads the order through the view rather than the manager, so a test can compare the two.
    std::vector<int64_t> listed() const {
        std::vector<int64_t> out;
        for (int p = 1; p <= _view->holyCount(); ++p) out.push_back(_view->holyAt(p)->getID());
        return out;
    }
    // Null when there is no cell at that position, so callers check it before use.
    HolyCell* cell(int position) const { return dynamic_cast<HolyCell*>(_view->cellAt(position).get()); }
    // Scrolls the row into view first, since a cell far down may not be made yet. Rows count from
    // 0 and positions from 1, hence the minus one. It moves the list, so a test that checks the
    // scroll must set its own place afterwards.
    HolyCell* shown(int position) const {
        _view->listView()->jumpToRow(position - 1, 0);
        return cell(position);
    }
    // Returns void because ASSERT_NE needs it. A failure ends this helper but not the calling
    // test, so callers check the cell again themselves. The advance covers the drawer's movement.
    void tapCell(int position) {
        ASSERT_NE(shown(position), nullptr) << position;
        harness().tap(*cell(position)->part("lblLv"));
        harness().advance(0.6);
    }
    std::vector<std::string> tipTexts() const {
        auto tips = g_sceneManager->getTipsLayer();
        return tips ? platform::test::Harness::labelTexts(*tips) : std::vector<std::string>{};
    }
    // A missing cell or label gives a text that matches no expected value, so the comparison fails
    // readably instead of crashing.
    std::string labelOf(HolyCell* c, const std::string& name) const {
        auto label = c ? std::dynamic_pointer_cast<platform::ui::Text>(c->part(name)) : nullptr;
        return label ? label->getString() : std::string("(none)");
    }
    // The host is in the scene before it receives its params, and it is receive that tells it
    // which relic and tab to show.
    std::shared_ptr<FuncsView> host(const Json& params) {
        if (_host) _host->removeFromParent();
        _host = platform::ui::create<FuncsView>();
        _scene->addChild(_host);
        _host->receive(params);
        harness().advance(0.3);
        return _host;
    }

    std::shared_ptr<HolyView> _view;
    std::shared_ptr<FuncsView> _host;
};

TEST_F(HolyViewTest, TheListSortsTheManagersOwnListWornThenOrdinaryThenQualityEnhanceRefineAndConfigID) {
    // A better relic (quality 1) comes before all the ordinary ones of quality 3.
    g_holyManager->addHolyBySvrID(9, 60011);
    open();
    // Relic 3 is worn; 9 has the better quality; 6 and 7 tie on enhance 3 and refine 1, so config
    // id 60001 goes before 60002; 5 has the same enhance but no refine; 8 and 1 follow with
    // enhance 2 and 1. Relic 2 has enhance 9 and still comes last, being the exp relic.
    const std::vector<int64_t> order{3, 9, 6, 7, 5, 8, 1, 2};
    EXPECT_EQ(listed(), order);
    // The manager's list is read after the view has opened. Whoever walks that list later meets
    // the relics in this order too.
    std::vector<int64_t> bag;
    for (const auto& relic : g_holyManager->getHolyList()) bag.push_back(relic->getID());
    EXPECT_EQ(bag, order) << "the bag itself is sorted";
    // Position 3 is relic 6 with refine 1; position 5 is relic 5 with enhance 3 and no refine.
    EXPECT_EQ(labelOf(shown(3), "Label_19"), "1" + texts::get(HolyCell::kTextRefine));
    EXPECT_TRUE(shown(3)->part("Image_18")->isVisible());
    EXPECT_FALSE(shown(5)->part("Image_18")->isVisible()) << "no badge without refine";
    EXPECT_EQ(labelOf(shown(5), "lblLv"), "3" + texts::get(HolyCell::kTextLevel));
    EXPECT_EQ(labelOf(shown(5), "lalTypeName"), "[" + HolyManager::getHolyTypeName(1) + "]");
    // 60001's second effect, a per cent type: 100 + 2 x 10 at level 3.
    EXPECT_EQ(labelOf(shown(5), "lblAttr_1_0"), "+1.2%");
    EXPECT_FALSE(_view->emptyBag() && _view->emptyBag()->isVisible());
}

TEST_F(HolyViewTest, AnEmptyBagShowsThePlaceholderOfTheRelicKind) {
    // An empty object replaces the seven relics of the fixture, so the list has no rows at all.
    g_holyManager->setHolyDB(Json::object());
    open();
    ASSERT_NE(_view->emptyBag(), nullptr);
    EXPECT_TRUE(_view->emptyBag()->isVisible());
}

// One drawer at most is open. Without relic 9 the order is 3, 6, 7, 5, 8, 1, 2, so position 2 is
// relic 6. Folding clears both the position (to nullopt) and the selected id (to 0).
TEST_F(HolyViewTest, TappedCellsUnfoldFoldAndMoveTheDrawer) {
    open();
    tapCell(2);
    EXPECT_EQ(_view->unfolded(), 2);
    EXPECT_EQ(_view->selectedID(), 6);
    ASSERT_NE(cell(2), nullptr);
    EXPECT_TRUE(cell(2)->isOpenTaskInfo());
    tapCell(2);
    EXPECT_EQ(_view->unfolded(), std::nullopt) << "the unfolded cell folds again";
    EXPECT_EQ(_view->selectedID(), 0);
    // The second tap lands while position 4 is unfolded: it must close that one and open its own
    // in the same step.
    tapCell(4);
    tapCell(1);
    EXPECT_EQ(_view->unfolded(), 1) << "another cell takes the drawer";
    EXPECT_FALSE(shown(4)->isOpenTaskInfo());
}

TEST_F(HolyViewTest, ClosedTabsExplainThemselvesAndOpenTabsOpenTheHost) {
    struct Case {
        const char* why;
        int64_t roleLevel;
        int64_t relic;
        int button;
        std::string message;   // the floating message; "" when the host opens
    };
    // The exp relic is tried at level 60, above both tabs' levels, so its refusal comes from the
    // kind of relic and not from the level. The last two cases sit exactly on 20 and 40: reaching
    // the level is enough.
    const std::vector<Case> cases{
        {"exp relic, enhance", 60, 2, 1, texts::get(HolyCell::kTextExpClosed, tabName(1))},
        {"exp relic, refine", 60, 2, 2, texts::get(HolyCell::kTextExpClosed, tabName(2))},
        {"refine below its level", 20, 8, 2, texts::get(HolyCell::kTextTeamLevel, 40, tabName(2))},
        {"enhance open at 20", 20, 8, 1, ""},
        {"refine open at 40", 40, 8, 2, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The level is set before the list is opened, so the cells are built for the level of the
        // case.
        g_selfModel->setLevel(c.roleLevel);
        open();
        // The table names relics by server id while taps go by position, so the position is looked
        // up: relic 8 is fifth and relic 2 seventh.
        int position = 0;
        for (int p = 1; p <= _view->holyCount(); ++p)
            if (_view->holyAt(p)->getID() == c.relic) position = p;
        tapCell(position);
        ASSERT_NE(cell(position), nullptr);
        ASSERT_TRUE(cell(position)->isOpenTaskInfo());
        // Cleared after the tap and before the command, so what is found below comes from onCmd
        // alone and not from an earlier case.
        views.clear();
        TipManager::clearLayer(*g_tipManager->getTipsLayer());
        cell(position)->onCmd(c.button);
        harness().advance(0.1);
        if (c.message.empty()) {
            ASSERT_EQ(views.size(), 1u);
            EXPECT_EQ(views[0]["view"], "FuncsView");
            // The host gets the tab number and the server id, never the position, which would go
            // stale as soon as the list is sorted again.
            EXPECT_EQ(views[0]["data"], (Json{{"selViewIndex", c.button}, {"data", c.relic}}));
        } else {
            EXPECT_TRUE(views.empty());
            const auto shownTexts = tipTexts();
            EXPECT_NE(std::find(shownTexts.begin(), shownTexts.end(), c.message), shownTexts.end()) << c.message;
        }
    }
    // The exp relic's drawer labels say why, for both tabs.
    open();
    // The exp relic sorts last of the seven.
    tapCell(7);
    ASSERT_NE(cell(7), nullptr);
    EXPECT_EQ(labelOf(cell(7), "lbl1"), texts::get(HolyCell::kTextExpRelic) + tabName(1));
    EXPECT_EQ(labelOf(cell(7), "lbl2"), texts::get(HolyCell::kTextExpRelic) + tabName(2));
}

TEST_F(HolyViewTest, TheCountBoxTurnsRedAtTheBagLimitWhateverThatLimitIs) {
    // The limit is read from the manager, and the fixture's seven relics must leave room to stop
    // one short of it. Each added id is 100 plus the current count, starting at 107, so no id
    // repeats.
    const int64_t limit = g_holyManager->getHolyMaxNum();
    ASSERT_GT(limit, 8);
    ASSERT_NE(limit, 120) << "the limit must differ from the old fixed count for this to tell";
    while (g_holyManager->getHolyNum() < limit - 1) g_holyManager->addHolyBySvrID(100 + g_holyManager->getHolyNum(), 60032);
    open();
    EXPECT_EQ(_view->countLabel()->getTextColor(), platform::Color4B(255, 255, 255, 255)) << "one short";
    EXPECT_EQ(_view->countLabel()->getString(),
              texts::get(HolyView::kTextCount) + std::to_string(limit - 1) + "/" + std::to_string(limit));
    // One more relic makes the count equal to the limit, which is already enough for red. The list
    // is opened again so that the box is drawn from the new count.
    g_holyManager->addHolyBySvrID(99999, 60032);
    open();
    EXPECT_EQ(_view->countLabel()->getTextColor(), platform::Color4B(226, 48, 24, 255)) << "at the limit";
}

// The way back is stored as a record with the unfolded relic and the scroll place. On return the
// relic is found by id, and the first visible position moves by as many places as the relic did.
TEST_F(HolyViewTest, ComingBackFollowsTheUnfoldedRelicAndShiftsTheScrollWithIt) {
    open();
    tapCell(5);
    ASSERT_EQ(_view->unfolded(), 5);
    ASSERT_EQ(_view->selectedID(), 8);
    // Row 3 counted from 0 is position 4, with an offset of 10. That is the place the record
    // keeps.
    _view->listView()->jumpToRow(3, 10);
    const Json record = _view->returnRecord();
    EXPECT_EQ(record["view"], "HolyView");
    // Enhanced meanwhile, relic 8 now sorts second.
    g_holyManager->getHoly(8)->setEnhance(5);
    open(record);
    EXPECT_EQ(listed()[1], 8);
    EXPECT_EQ(_view->unfolded(), 2);
    EXPECT_EQ(_view->firstVisible(), std::make_pair(1, 10.0f)) << "4 moved up by the same 3 places";
    ASSERT_NE(cell(2), nullptr);
    EXPECT_TRUE(cell(2)->isOpenTaskInfo());
    // A relic that has gone takes its drawer with it.
    const Json again = _view->returnRecord();
    // Deleted after the record was taken, so the record names an id the bag no longer has. The
    // list must open with nothing unfolded rather than unfold whichever relic stands in that
    // place.
    g_holyManager->delHoly(8);
    open(again);
    EXPECT_EQ(_view->unfolded(), std::nullopt);
    EXPECT_EQ(_view->selectedID(), 0);
}

// The icon leaves the selection alone but stores a scroll place, and the return record carries
// that same value, so the list can come back to the cell.
TEST_F(HolyViewTest, TheIconMarksItsCellAndOpensTheInformationTip) {
    open();
    ASSERT_NE(shown(2), nullptr);
    TipManager::clearLayer(*g_tipManager->getTipsLayer());
    cell(2)->btnIconClick();
    EXPECT_EQ(_view->selectedID(), 0) << "the icon does not unfold";
    EXPECT_NE(_view->scrollPos(), 0.0f) << "the icon's cell height is kept";
    EXPECT_EQ(_view->returnRecord()["scrollPos"], _view->scrollPos());
}

TEST_F(HolyViewTest, TheSaleButtonOpensTheRelicSale) {
    open();
    views.clear();
    _view->sellHolys();
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0]["view"], "SellHolyView");
}

TEST_F(HolyViewTest, TheHostFindsItsRelicByServerIDGreysClosedTabsAndLeavesThroughTheList) {
    // Level 20 lies between the two tabs: enhance is open there and refine is not.
    g_selfModel->setLevel(20);
    host(Json{{"data", 8}, {"selViewIndex", 1}});
    ASSERT_NE(_host->relic(), nullptr);
    EXPECT_EQ(_host->relic()->getID(), 8);
    EXPECT_FALSE(_host->isTabDisabled(1));
    EXPECT_TRUE(_host->isTabDisabled(2)) << "refine opens at level 40";
    EXPECT_NE(dynamic_cast<holy::StrongFunc*>(_host->currentPage().get()), nullptr);
    // The exp relic has both tabs closed; the host still shows the tab asked for.
    host(Json{{"data", 2}, {"selViewIndex", 1}});
    EXPECT_TRUE(_host->isTabDisabled(1));
    EXPECT_TRUE(_host->isTabDisabled(2));
    // No relic: no page.
    host(Json{{"data", 4242}, {"selViewIndex", 1}});
    EXPECT_EQ(_host->currentPage(), nullptr);
}

TEST_F(HolyViewTest, TheHostHandsTheFoodToTheEnhancePageAndATabSwitchEmptiesIt) {
    g_selfModel->setLevel(60);
    // The config row of relic 8 is changed before the host is built, so the enhance page works
    // with this limit from the start.
    row("holy", 60002)["UpgradeLimit"] = 50;
    host(Json{{"data", 8}, {"selViewIndex", 1}, {"addition", {1, 0, 5, 0, 0}}});
    auto* page = dynamic_cast<holy::StrongFunc*>(_host->currentPage().get());
    ASSERT_NE(page, nullptr);
    // The places keep their gaps: the food in the third place is not moved up into the empty
    // second.
    EXPECT_EQ(page->placesJson(), (Json{1, 0, 5, 0, 0}));
    // The player's tab switch and back.
    _host->onClick(*_host->getGroup()->getButtonByIndex(2));
    harness().advance(0.3);
    _host->onClick(*_host->getGroup()->getButtonByIndex(1));
    harness().advance(0.3);
    // The pointer is fetched again because a tab switch may have destroyed the page it pointed to.
    // The food came with the host's params and is used once, so the page that comes back has five
    // empty places.
    page = dynamic_cast<holy::StrongFunc*>(_host->currentPage().get());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->placesJson(), (Json{0, 0, 0, 0, 0}));
}

TEST_F(HolyViewTest, TheHostRecordsItselfUnlessLeftByItsReturnButton) {
    host(Json{{"data", 8}, {"selViewIndex", 1}});
    // Leaving by any way but the return button writes a record, with the relic's server id and the
    // tab, from which the host can be opened again.
    _host->removeFromParent();
    const Json recorded = g_sceneManager->getLastLayerInfo(true);
    EXPECT_EQ(recorded.value("view", ""), "FuncsView");
    EXPECT_EQ(recorded["data"]["data"], 8);
    EXPECT_EQ(recorded["data"]["selViewIndex"], 1);
    _host.reset();
    host(Json{{"data", 8}, {"selViewIndex", 1}});
    views.clear();
    // The return button asks for the relic list instead. The last recorded view is read, as that
    // is where the player ends up.
    _host->closeBtnClick();
    harness().advance(0.3);
    ASSERT_FALSE(views.empty());
    EXPECT_EQ(views.back()["view"], "HolyView");
}

}  // namespace
