// The title screens against a copy of the sample world, whose bag is edited to hold title
// items: the eight looks of a cell, the tabs from the main view and by header taps, a title
// activated, worn and taken off through its dialogs and the world's title acts, the get and
// go buttons by group, the league's dialog, and the way back restoring the tab and scroll.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/views/ViewWorldFixture.h"
#include "app/views/league/LeagueRank.h"
#include "app/views/league/LeagueRankRewCell.h"
#include "app/views/title/ActivateTip.h"
#include "app/views/title/TitleCell.h"
#include "app/views/title/TitleType.h"
#include "app/views/title/TitleView.h"
#include "app/views/title/TitleWearTip.h"
#include "config/Texts.h"
#include "managers/TipManager.h"
#include "managers/TitleManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"

namespace {

using platform::Json;
using platform::JsonField;
using Look = TitleCell::Look;
using Badge = TitleCell::Badge;
using Time = TitleCell::Time;
using Action = TitleCell::Action;

// Drives the title view, its cells and its dialogs through their click handlers and reads the
// outcome from the cells, from g_titleManager and from the views asked for. Acts that reach the
// world follow one path: a cell opens a dialog, the dialog's button sends the act, the test pumps
// until the manager holds the answer, and a short advance lets the cells redraw. One test needs no
// world and checks the static rules for looks, days and tabs directly.
class TitleWorldTest : public ViewWorldFixture {
protected:
    // The function edits the sample data for this fixture. Both items are single, so each of the
    // two titles starts without a record but ready to activate.
    TitleWorldTest()
        : ViewWorldFixture([](Json& data) {
              data["roleDB"]["level"] = 30;
              data["itemDB"]["48006"] = 1;  // activates title 2001
              data["itemDB"]["48007"] = 1;  // activates title 2002
          }) {}
    std::shared_ptr<TitleView> open(const Json& data = {{"index", 1}}) { return openView<TitleView>(data); }
    std::vector<int64_t> shownTitles(const TitleView& view) const {
        std::vector<int64_t> ids;
        for (const auto& cell : view.cells()) ids.push_back(cell->titleId());
        return ids;
    }
    // Goes the whole way from the cell's button to the manager's record, so the title must have
    // its item and no record yet. A failed ASSERT leaves only this helper, not the test that
    // called it; the caller's next checks then run on a title that was not activated.
    void activate(TitleView& view, int64_t title) {
        view.cellOf(title)->btnClick();
        auto tip = tipOf<ActivateTip>();
        ASSERT_TRUE(tip);
        tip->onConfirm();
        ASSERT_TRUE(world.pumpUntil([&] { return g_titleManager->getTitleSvrInfoById(title).has_value(); }));
        harness().advance(0.3);
    }
    // Matches a whole label, not a part of one, among the texts on the tips layer.
    bool tipsShow(const std::string& text) const {
        const auto all = platform::test::Harness::labelTexts(*g_sceneManager->getTipsLayer(), true);
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    // Gives an empty text when the node is missing, is no button or has no title, so a wrong part
    // shows up as a failed comparison and not as a crash.
    static std::string buttonText(const std::shared_ptr<platform::Node>& node) {
        auto button = std::dynamic_pointer_cast<platform::ui::Button>(node);
        return button && button->getTitleRenderer() ? button->getTitleRenderer()->getString() : "";
    }
};

// Nine rows give eight different looks, because a record without a state must look the same as no
// record and no item. The last value of a look is the status that the other tests read: 0 can be
// activated, 1 is worn, 2 is owned, and nothing where no status applies.
TEST(TitleCellLooks, EightLooksByRecordEffectAndState) {
    // The type defaults to 1; the permanent rows pass type 3 and an end time of 0.
    auto record = [](int64_t effect, int64_t state, int64_t end, int64_t type = 1) {
        return std::optional<Json>(Json{{"effect", effect}, {"state", state}, {"activation_time", end}, {"type", type}});
    };
    struct Case {
        const char* what;
        std::optional<Json> record;
        int64_t group;
        bool item;
        Look look;
    };
    const std::vector<Case> cases = {
        {"none, no item", std::nullopt, 1, false, {Badge::Hidden, Time::Hidden, Action::None, true, std::nullopt}},
        {"none, item", std::nullopt, 1, true, {Badge::Hidden, Time::Hidden, Action::Activate, false, 0}},
        {"worn, permanent", record(1, 1, 0, 3), 20, false, {Badge::Worn, Time::Permanent, Action::None, false, 1}},
        {"worn, timed", record(1, 1, 99), 1, false, {Badge::Worn, Time::Days, Action::None, false, 1}},
        {"owned, permanent", record(1, 2, 0, 3), 20, false, {Badge::Hidden, Time::Permanent, Action::Wear, false, 2}},
        {"owned, timed", record(1, 0, 99), 20, false, {Badge::Owned, Time::Days, Action::None, false, 2}},
        {"no bonus, owned", record(0, 2, 99), 1, false, {Badge::Hidden, Time::Days, Action::Wear, false, 2}},
        {"no bonus, worn", record(0, 1, 99), 1, false, {Badge::Shown, Time::ShownUnwritten, Action::None, false, std::nullopt}},
        {"a record without state", std::optional<Json>(Json{{"effect", 1}}), 1, false,
         {Badge::Hidden, Time::Hidden, Action::None, true, std::nullopt}},
    };
    for (const Case& c : cases) EXPECT_TRUE(TitleCell::lookOf(c.record, c.group, c.item) == c.look) << c.what;
    // The end lies 164160 s after the given time of 1000. Divided by 86400 that is 1.9, and the
    // part of a day is dropped, which leaves 1.
    EXPECT_EQ(TitleCell::remainingDays(Json{{"activation_time", 1000 + 86400 * 19 / 10}}, 1000), 1) << "1.9 days";
    EXPECT_EQ(TitleView::tabOfGroup(20), 4);
    EXPECT_EQ(TitleView::scrollFor(4), 0) << "the end of the list";
}

TEST_F(TitleWorldTest, FromTheMainViewTabOneOpensAtTheTopAndHeadersSwitchOneTab) {
    auto view = open();
    EXPECT_EQ(view->openTab(), 1);
    EXPECT_EQ(shownTitles(*view), (std::vector<int64_t>{1, 2}));
    EXPECT_EQ(view->headers().size(), 4u);
    // The position is taken before jumpToTop and must be unchanged after it, which shows that the
    // list already stood at the top.
    const auto top = view->list()->getInnerContainerPosition().y;
    view->list()->jumpToTop();
    EXPECT_EQ(view->list()->getInnerContainerPosition().y, top);
    // Tapping the header of the open tab closes it and leaves no tab open and no cells; tapping
    // another then opens that one alone.
    view->Click(1);
    EXPECT_FALSE(view->openTab().has_value());
    EXPECT_TRUE(view->cells().empty());
    view->Click(3);
    EXPECT_EQ(view->openTab(), 3);
    EXPECT_EQ(shownTitles(*view), (std::vector<int64_t>{1001, 1002, 1003, 1004, 1005}));
    // A title_id in place of an index makes the view find the tab itself: 999 falls back to tab 1,
    // and 2002 leads to tab 4.
    auto unknown = open({{"title_id", 999}});
    EXPECT_EQ(unknown->openTab(), 1) << "a title without a row opens the first tab";
    auto permanent = open({{"title_id", 2002}});
    EXPECT_EQ(permanent->openTab(), 4);
}

TEST_F(TitleWorldTest, ActivatingWearingAndTakingOffRedrawTheCells) {
    auto view = open({{"index", 4}});
    // Status 0 comes from the item in the bag: title 2001 has no record yet.
    EXPECT_EQ(view->cellOf(2001)->look().status, 0);
    activate(*view, 2001);
    EXPECT_EQ(view->cellOf(2001)->look().status, 2);
    EXPECT_EQ(view->cellOf(2001)->look().time, Time::Permanent);
    activate(*view, 2002);
    EXPECT_TRUE(view->cellOf(2002)->part("lblTime")->isVisible());
    EXPECT_FALSE(textOf(view->cellOf(2002)->part("lblTime")).empty()) << "ten days, less the seconds gone";

    // With a record in place, goTo leads to the wear dialog. The wait is on getMyTitleId, since
    // the title counts as worn only once the manager says so.
    view->cellOf(2001)->goTo();
    auto wear = tipOf<TitleWearTip>();
    ASSERT_TRUE(wear);
    EXPECT_EQ(buttonText(wear->part("btnAction")), texts::get(TitleWearTip::kTextWear));
    wear->onAction();
    ASSERT_TRUE(world.pumpUntil([] { return g_titleManager->getMyTitleId() == 2001; }));
    harness().advance(0.3);
    EXPECT_EQ(view->cellOf(2001)->look().status, 1);
    EXPECT_EQ(view->cellOf(2001)->look().badge, Badge::Worn);

    // The same button that opened ActivateTip inside activate() now opens the wear dialog, because
    // 2002 is owned. Nobody takes 2001 off first: wearing 2002 moves 2001 back from status 1 to 2.
    view->cellOf(2002)->btnClick();  // wearing another: every cell redraws
    auto other = tipOf<TitleWearTip>();
    ASSERT_TRUE(other);
    other->onAction();
    ASSERT_TRUE(world.pumpUntil([] { return g_titleManager->getMyTitleId() == 2002; }));
    harness().advance(0.3);
    EXPECT_EQ(view->cellOf(2001)->look().status, 2);
    EXPECT_EQ(view->cellOf(2002)->look().status, 1);

    // On a worn title the dialog's action takes it off. The manager then has no worn title at all,
    // and the cell returns to status 2, not 0, as the title stays owned.
    view->cellOf(2002)->goTo();
    auto off = tipOf<TitleWearTip>();
    ASSERT_TRUE(off);
    EXPECT_EQ(buttonText(off->part("btnAction")), texts::get(TitleWearTip::kTextTakeOff));
    off->onAction();
    ASSERT_TRUE(world.pumpUntil([] { return !g_titleManager->getMyTitleId().has_value(); }));
    harness().advance(0.3);
    EXPECT_EQ(view->cellOf(2002)->look().status, 2);
}

TEST_F(TitleWorldTest, GetAndGoButtonsByGroupAndTheLeaguesDialog) {
    open({{"index", 4}})->cellOf(2001)->getClick();
    EXPECT_TRUE(tipsShow(texts::get(TitleCell::kTextNoSource))) << "a permanent title has no place to go";
    EXPECT_TRUE(views.empty());
    // Clears the first message away; otherwise it could satisfy the next tipsShow, which looks for
    // the same text.
    TipManager::clearLayer(*g_sceneManager->getTipsLayer());
    auto view = open({{"index", 3}});
    view->cellOf(1001)->getClick();
    EXPECT_TRUE(tipsShow(texts::get(TitleCell::kTextNoSource)));
    EXPECT_TRUE(views.empty());
    // For the same title, getClick shows only a message, while goTo opens a dialog whose go button
    // is visible and whose action button is hidden, as the title has no record to wear.
    view->cellOf(1001)->goTo();
    auto info = tipOf<TitleWearTip>();
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->part("btnGo")->isVisible());
    EXPECT_FALSE(info->part("btnAction")->isVisible());
    info->onGo();
    harness().advance(0.3);
    ASSERT_FALSE(views.empty()) << "a festival title's dialog leads to its place";

    harness().advance(0.3);
    // Passing the title id alone gives the mode that only closes. Title 2001 was never activated
    // here, so a record after onAction would mean that the button did more than close.
    g_tipManager->showTipLayerWithParams(TitleWearTip::NAME, Json::array({2001}));
    auto league = tipOf<TitleWearTip>();
    ASSERT_TRUE(league);
    EXPECT_EQ(buttonText(league->part("btnAction")), texts::get(TitleWearTip::kTextClose));
    league->onAction();
    harness().advance(0.3);
    EXPECT_FALSE(g_titleManager->getTitleSvrInfoById(2001).has_value()) << "it only closes";
}

// A league rank-reward row opens the title its item gives, in the mode that only closes,
// above a dialog already open at a higher depth than the tips layer's own.
TEST_F(TitleWorldTest, TheLeaguesRowOpensTheTitleDialogAboveTheOtherDialogs) {
    auto other = platform::Node::create();
    g_tipManager->addChild(other, 100);
    const auto row = g_clientDB->getBaseVoById("leaguerankreward", 1);
    ASSERT_TRUE(row);
    ASSERT_TRUE(LeagueRank::titleOf(*row));
    // The cell is a plain pointer into the node, so made must stay alive as long as the cell is
    // used.
    auto made = c_Base::createNode_ccs(LeagueRankRewCell::NAME);
    auto* cell = made ? c_Base::viewOf<LeagueRankRewCell>(made.get()) : nullptr;
    ASSERT_TRUE(cell);
    cell->setData(*row);
    cell->onTitle();
    harness().step();
    auto tip = tipOf<TitleWearTip>();
    ASSERT_TRUE(tip) << "the league's row opened no title dialog";
    EXPECT_EQ(textOf(tip->part("lblDesc")), texts::name(LeagueRank::titleOf(*row)->value("desc", Json())));
    EXPECT_EQ(buttonText(tip->part("btnAction")), texts::get(TitleWearTip::kTextClose));
    EXPECT_GT(tip->getLocalZOrder(), other->getLocalZOrder());
    const auto& shown = g_sceneManager->getTipsLayer()->getChildren();
    // Compares with every other child of the tips layer, not just the node added above, so the
    // dialog must be strictly the highest.
    int highest = 0;
    for (const auto& child : shown)
        if (child != tip) highest = std::max(highest, child->getLocalZOrder());
    EXPECT_GT(tip->getLocalZOrder(), highest) << "drawn above every other dialog";
    tip->onAction();
    harness().advance(0.3);
    EXPECT_FALSE(tipOf<TitleWearTip>());
    EXPECT_FALSE(g_titleManager->getTitleSvrInfoById(1).has_value()) << "it only closes";
}

TEST_F(TitleWorldTest, LeavingRemembersTheTabAndTheScroll) {
    auto view = open({{"index", 3}});
    // Position 0 is the end of the list, as scrollFor(4) shows, so -100 stands 100 px short of it
    // and differs from that end position.
    view->list()->setInnerContainerPosition({0, -100});
    view->removeFromParent();  // the city changes to another view
    const Json record = g_sceneManager->getLastLayerInfo();
    EXPECT_EQ(record["view"], "TitleView");
    EXPECT_EQ(record["data"]["index"], 3);
    // The new view is given nothing but the data part of the record, which therefore has to be
    // enough to bring back both tab 3 and the scroll.
    auto back = open(record["data"]);
    EXPECT_EQ(back->openTab(), 3);
    EXPECT_FLOAT_EQ(back->list()->getInnerContainerPosition().y, -100);
}

}  // namespace
