// The relic sale against the world: relics chosen by tap sell through a confirmation that
// names their number and price (its first button only closes), the quick choice's messages
// and cap, and a cell's price and icon. The world's free relics list as 303 (60021, quality
// 2, 300 gold, at enhance 2 with 10 exp: 300 + 300 + 10) then 302 (60011, quality 1, 1500).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/components/SourceListView.h"
#include "app/layer/l_DetailedInfo.h"
#include "app/tips/TipConfirm.h"
#include "app/views/equip/GearWorldFixture.h"
#include "app/views/holy/SellHolyCell.h"
#include "app/views/holy/SellHolyView.h"
#include "config/Texts.h"
#include "data/Holy.h"

namespace {

using platform::Json;

// The four tests open the sale panel through panel() and reach its rows through cellAt() or
// tapCell(), so row positions are counted from 1 in all of them.
class SellHolyViewTest : public GearWorldFixture {
protected:
    // Requests recorded while the panel opens are dropped here, so a later look at the server's
    // requests concerns just what the test itself set off.
    std::shared_ptr<SellHolyView> panel() {
        auto view = open<SellHolyView>();
        world.server().clearRequests();
        return view;
    }
    // The relics get consecutive ids: relics(60031, 3, 1000) makes 1000, 1001 and 1002. They are
    // returned to the caller and not entered in g_holyManager, so they serve for choosing, not for
    // a sale.
    static std::vector<std::shared_ptr<Holy>> relics(int64_t config, int count, int64_t first) {
        std::vector<std::shared_ptr<Holy>> made;
        for (int i = 0; i < count; ++i) {
            auto relic = std::make_shared<Holy>(config);
            relic->setData(first + i, Json{{"id", config}, {"enhance", 1}});
            made.push_back(relic);
        }
        return made;
    }
    // Position 1 is rowAt(0). The result is null when the row is missing, has no child yet, or
    // holds something other than a SellHolyCell, so callers check it first. The raw pointer does
    // not keep the cell alive.
    SellHolyCell* cellAt(const std::shared_ptr<SellHolyView>& view, int position) {
        auto holder = view->listView()->rowAt(position - 1);
        return holder && !holder->getChildren().empty() ? dynamic_cast<SellHolyCell*>(holder->getChildren().front().get())
                                                        : nullptr;
    }
    // The tap lands on the price label because the icon button opens the relic's details and
    // chooses nothing. The helper must return void for ASSERT_NE to compile, and a missing cell
    // ends this helper only, not the test that called it.
    void tapCell(const std::shared_ptr<SellHolyView>& view, int position) {
        auto* cell = cellAt(view, position);
        ASSERT_NE(cell, nullptr) << position;
        harness().tap(*cell->part("lblExp"));
        harness().advance(0.25);
    }
    // The whole label text has to match, so a message with another number in it does not count.
    // Any label still on the tips layer is searched, including one left from an earlier step.
    bool said(const std::string& text) {
        const auto all = platform::test::Harness::labelTexts(*g_tipManager->getTipsLayer());
        return std::find(all.begin(), all.end(), text) != all.end();
    }
};

TEST_F(SellHolyViewTest, TheConfirmationNamesNumberAndPriceAndOnlyItsSecondButtonSells) {
    auto view = panel();
    ASSERT_EQ(view->list().size(), 2u);
    EXPECT_EQ(view->list()[0]->getID(), 303);
    // Command 1 is the sale. With no relic chosen it gives a message; the same command further
    // down opens the confirmation.
    view->onCmd(1);
    EXPECT_TRUE(said(texts::get(SellHolyView::kTextNothing)));
    tapCell(view, 1);
    tapCell(view, 2);
    EXPECT_EQ(view->countLabel()->getString(), "2");
    // The bar adds up the two cells: 610 for relic 303 and 1500 for relic 302.
    EXPECT_EQ(view->goldLabel()->getString(), "2110");

    view->onCmd(1);
    harness().advance(0.3);  // the dialog has popped in
    auto confirm = tipOf<TipConfirm>();
    ASSERT_NE(confirm, nullptr);
    const auto shown = platform::test::Harness::labelTexts(*confirm);
    EXPECT_NE(std::find(shown.begin(), shown.end(), texts::get(SellHolyView::kTextConfirm, 2, 2110)), shown.end());
    harness().tap(*confirm->contentNode()->findByName("btn1"));
    // The world gets half a second to receive a sale, so the empty list of requests below means
    // that none was sent, not that it was read too early.
    world.pumpFor(0.5);
    EXPECT_TRUE(sent("holySale").empty());
    EXPECT_EQ(view->countLabel()->getString(), "2") << "the first button keeps the choice";

    harness().advance(0.3);
    // The two relics are still chosen after the first dialog, so the sale is asked for again
    // without tapping the cells.
    view->onCmd(1);
    harness().advance(0.3);
    confirm = tipOf<TipConfirm>();
    ASSERT_NE(confirm, nullptr);
    harness().tap(*confirm->contentNode()->findByName("btn2"));
    // The list empties only once the sale has gone through, so the checks below wait for that
    // result and not for a fixed time.
    ASSERT_TRUE(world.pumpUntil([&] { return view->list().empty(); }));
    // Comparing with a vector of one element also proves that both relics went in a single
    // request, in the order of the list.
    EXPECT_EQ(sent("holySale"), (std::vector<Json>{{{"holys", {303, 302}}}}));
    EXPECT_TRUE(said(texts::get(SellHolyView::kTextSold, 2110))) << "the world pays what the bar showed";
    EXPECT_EQ(view->countLabel()->getString(), "0");
    EXPECT_EQ(g_holyManager->getHoly(302), nullptr);
}

TEST_F(SellHolyViewTest, TheQuickChoicesMessagesAndTheCap) {
    auto view = panel();
    view->onCmd(2);
    EXPECT_TRUE(said(texts::get(SellHolyView::kTextNoQuality))) << "qualities 1 and 2 only";

    auto list = relics(60031, 100, 1000);  // quality 5
    // The one relic of config 60032 is appended last and so stands at position 101. It is not of
    // quality 5, which leaves exactly 100 relics for the quick choice below.
    for (auto& blue : relics(60032, 1, 2000)) list.push_back(blue);
    view->initListData(list);
    auto tick = platform::Node::create();
    view->updListByQuality(5, true, tick);
    EXPECT_EQ(view->countLabel()->getString(), "100");
    // With 100 relics chosen the cap is reached but not exceeded, so no relic has been refused so
    // far. Position 101 is the first one too many: it brings the message and the count stays at
    // 100.
    view->selectAt(101, false);
    EXPECT_TRUE(said(texts::get(SellHolyView::kTextLimit)));
    EXPECT_EQ(view->countLabel()->getString(), "100");

    // The new list has two relics and none of quality 5, so the same quick choice finds nothing
    // and leaves the tick hidden.
    view->initListData(relics(60032, 2, 3000));
    view->updListByQuality(5, true, tick);
    EXPECT_FALSE(tick->isVisible());
    EXPECT_TRUE(said(texts::get(SellHolyView::kTextNoneOfQuality)));
}

TEST_F(SellHolyViewTest, AnEnhancedRelicsCellPricesItsExperienceAndItsIconChoosesNothing) {
    // Quality 1 needs 400 and 600 for levels 1 and 2: 1500 + 1000 + 40.
    auto relic = g_holyManager->getHoly(302);
    // The relic is changed before the panel opens, so that its cell is built from these values.
    relic->setData(302, Json{{"id", 60011}, {"enhance", 3}, {"exp", 40}, {"refine", 2}});
    auto view = panel();
    // Relic 302 is listed behind 303, hence position 2.
    auto* cell = cellAt(view, 2);
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(cell->getData()->getID(), 302);
    EXPECT_EQ(textOf(cell->part("lblExp")), "2540");
    EXPECT_EQ(textOf(cell->part("Label_19_2")), "2" + texts::get(SellHolyCell::kTextRefine));
    EXPECT_FALSE(cell->part("starPanel")->isVisible());
    harness().tap(*cell->part("Button_iconBg"));
    harness().advance(0.3);
    EXPECT_TRUE(shownOn<l_DetailedInfo>());
    EXPECT_EQ(view->countLabel()->getString(), "0");
}

TEST_F(SellHolyViewTest, ItsReturnLeadsToTheRelicListAndItRecordsNothingOfItself) {
    auto view = panel();
    (void)g_sceneManager->getLastLayerInfo(true);  // nothing recorded
    // Views noted while the panel opened are dropped, so the single entry expected below can only
    // come from the return button.
    views.clear();
    view->closeBtnClick();
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0].value("folder", ""), "holy");
    EXPECT_EQ(views[0].value("view", ""), "HolyView");
    view = panel();
    // This time the panel is taken away without its return button, the other way of leaving that
    // could record it.
    view->removeFromParent();
    _view.reset();
    const Json record = g_sceneManager->getLastLayerInfo(true);
    // The record may be null, and value() throws on anything but an object, so the type is tested
    // first.
    EXPECT_FALSE(record.is_object() && record.value("view", "") == SellHolyView::VIEW) << record.dump();
}

}  // namespace
