// The equipment sale: choosing by tap and by quality (the cap of 100, which a quick choice
// may pass, and the messages of each refusal), the detail browser behind a cell's icon, and
// the sale itself against the world: the confirmation, the gold it brings and the emptied
// choice. The world's free pieces list as 203 (30021, 400 gold and 300 fed), 209 (30041,
// 800), then the quality-2 pieces 202, 208 and 207.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/components/SourceListView.h"
#include "app/layer/l_DetailedInfo.h"
#include "app/tips/QualityTip2.h"
#include "app/tips/TipConfirm.h"
#include "app/views/equip/GearWorldFixture.h"
#include "app/views/equip/SellEquipCell.h"
#include "app/views/equip/SellEquipView.h"
#include "config/Texts.h"
#include "data/Equip.h"

namespace {

using platform::Json;

class SellEquipViewTest : public GearWorldFixture {
protected:
    // Opens the sale and forgets the requests made so far, so that sent() holds only what the test
    // causes.
    std::shared_ptr<SellEquipView> panel() {
        auto view = open<SellEquipView>();
        world.server().clearRequests();
        return view;
    }
    // `count` pieces of a configuration id, server ids from `first`.
    static std::vector<std::shared_ptr<Equip>> pieces(int64_t config, int count, int64_t first) {
        std::vector<std::shared_ptr<Equip>> made;
        for (int i = 0; i < count; ++i) {
            // These pieces are put straight into a view's list and are never given to the
            // equipment manager, so they suit tests of choosing but not of selling.
            auto piece = std::make_shared<Equip>(config);
            piece->setData(first + i, Json{{"id", config}, {"enhance", 1}});
            made.push_back(piece);
        }
        return made;
    }
    // Positions count from 1 as in the view's selectAt(), while the rows of the list count from 0.
    // The cell is the first child of its row's holder; a missing row or an empty holder gives
    // null.
    SellEquipCell* cellAt(const std::shared_ptr<SellEquipView>& view, int position) {
        auto holder = view->listView()->rowAt(position - 1);
        return holder && !holder->getChildren().empty() ? dynamic_cast<SellEquipCell*>(holder->getChildren().front().get())
                                                        : nullptr;
    }
    // Taps the cell on its price label, away from the icon, which would open the detail browser
    // instead of choosing the piece.
    void tapCell(const std::shared_ptr<SellEquipView>& view, int position) {
        auto* cell = cellAt(view, position);
        ASSERT_NE(cell, nullptr) << position;
        harness().tap(*cell->part("lblExp"));
        harness().advance(0.25);
    }
    std::vector<std::string> messages() { return platform::test::Harness::labelTexts(*g_tipManager->getTipsLayer()); }
    // Looks through all the messages still on the tips layer, old ones included. A test that
    // expects a text to be absent, or to come a second time, has to clear the layer first.
    bool said(const std::string& text) {
        const auto all = messages();
        return std::find(all.begin(), all.end(), text) != all.end();
    }
};

TEST_F(SellEquipViewTest, TappedPiecesSellThroughTheConfirmationAndTheChoiceEmpties) {
    auto view = panel();
    ASSERT_EQ(view->list().size(), 5u);
    EXPECT_EQ(view->list()[0]->getID(), 203);
    EXPECT_EQ(view->list()[1]->getID(), 209);
    tapCell(view, 1);
    tapCell(view, 2);
    EXPECT_EQ(view->countLabel()->getString(), "2");
    // 203 brings 400 + 300 = 700 and 209 brings 800.
    EXPECT_EQ(view->goldLabel()->getString(), "1500");

    view->onCmd(1);
    harness().advance(0.3);  // the dialog has popped in
    auto confirm = tipOf<TipConfirm>();
    ASSERT_NE(confirm, nullptr);
    // btn2 confirms the sale; btn1 of the same dialog leads to decomposing.
    auto sell = confirm->contentNode()->findByName("btn2");
    ASSERT_NE(sell, nullptr);
    harness().tap(*sell);
    ASSERT_TRUE(world.pumpUntil([&] { return view->list().size() == 3; }));
    // One request carries both ids, in the order of the list.
    EXPECT_EQ(sent("equipSale"), (std::vector<Json>{{{"equips", {203, 209}}}}));
    EXPECT_TRUE(said(texts::get(SellEquipView::kTextSold, 1500))) << "the world pays what the bar showed";
    EXPECT_EQ(view->countLabel()->getString(), "0");
    EXPECT_EQ(view->goldLabel()->getString(), "0");
    EXPECT_EQ(g_equipManager->getEquipBySvrID(203), nullptr);
    EXPECT_EQ(g_selfModel->getGold(), 100000 + 1500);
    // After the sale another piece stands in the first row, and it must not take over the mark of
    // the one sold from there.
    EXPECT_FALSE(cellAt(view, 1)->isSelected()) << "a new list starts with nothing chosen";
}

TEST_F(SellEquipViewTest, TheFirstButtonLeadsToDecomposingAndNothingChosenSaysSo) {
    auto view = panel();
    // With nothing chosen the command stops at a message, before the confirmation is made.
    view->onCmd(1);
    EXPECT_TRUE(said(texts::get(SellEquipView::kTextNothing)));
    EXPECT_EQ(tipOf<TipConfirm>(), nullptr);
    tapCell(view, 1);
    view->onCmd(1);
    harness().advance(0.3);  // the dialog has popped in
    auto confirm = tipOf<TipConfirm>();
    ASSERT_NE(confirm, nullptr);
    harness().tap(*confirm->contentNode()->findByName("btn1"));
    world.pumpFor(0.5);
    // Leaving for decomposing must not sell the chosen piece on the way.
    EXPECT_TRUE(sent("equipSale").empty());
    ASSERT_FALSE(views.empty());
    EXPECT_EQ(views.back().value("view", ""), "RecycleSystemView") << views.back().dump();
    EXPECT_EQ(views.back().value("folder", ""), "recycle");
}

TEST_F(SellEquipViewTest, TheCapOfAHundredAndTheQuickChoiceByQuality) {
    auto view = panel();
    // 100 greens (30032, quality 5) and two blues (30001, quality 4), in that order.
    auto list = pieces(30032, 100, 1000);
    for (auto& blue : pieces(30001, 2, 2000)) list.push_back(blue);
    view->initListData(list);
    auto tick = platform::Node::create();

    view->updListByQuality(5, true, tick);
    EXPECT_EQ(view->countLabel()->getString(), "100");
    view->selectAt(101, false);
    EXPECT_TRUE(said(texts::get(SellEquipView::kTextLimit))) << "a hundred chosen: no more by hand";
    EXPECT_EQ(view->countLabel()->getString(), "100");
    // A chosen piece is let go even at the cap. This makes room for one: the blue at 101 chosen
    // next brings the count back to 100, now 99 greens and a blue.
    view->selectAt(1, false);
    EXPECT_EQ(view->countLabel()->getString(), "99") << "a chosen one may always go";
    view->selectAt(101, false);
    // One blue is already chosen by hand, so only the other is added: 100 + 1 = 101, not 102.
    view->updListByQuality(4, true, tick);
    EXPECT_EQ(view->countLabel()->getString(), "101") << "the quick choice passes the hundred";
    // Position 1 was let go above, so this tap would choose it again and is refused.
    view->selectAt(1, false);
    EXPECT_EQ(view->countLabel()->getString(), "101") << "past the hundred, taps only let go";
    // Lets go of the 99 greens still chosen and leaves both blues, worth 500 gold each.
    view->updListByQuality(5, false, tick);
    EXPECT_EQ(view->countLabel()->getString(), "2") << "unticking lets go of every green, by hand or not";
    EXPECT_EQ(view->goldLabel()->getString(), "1000");
    EXPECT_TRUE(tick->isVisible());

    struct Case {
        const char* why;
        std::vector<std::shared_ptr<Equip>> listed;
        int64_t quality;
        std::string message;
        // Whether the mark handed to the quick choice is visible afterwards: a choice that finds
        // no piece of its quality must not leave it ticked.
        bool tickShown;
    };
    const std::vector<Case> cases = {
        {"greens asked, only blues listed", pieces(30001, 3, 3000), 5, texts::get(SellEquipView::kTextNoneOfQuality),
         false},
        {"blues asked and listed", pieces(30001, 3, 3000), 4, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A message of an earlier step would satisfy said(), so each case starts with an empty
        // layer.
        TipManager::clearLayer(*g_tipManager->getTipsLayer());
        view->initListData(c.listed);
        auto mark = platform::Node::create();
        view->updListByQuality(c.quality, true, mark);
        EXPECT_EQ(mark->isVisible(), c.tickShown);
        if (!c.message.empty()) EXPECT_TRUE(said(c.message));
    }

    // Nothing plainer than quality 3 listed: no quality dialog.
    TipManager::clearLayer(*g_tipManager->getTipsLayer());
    view->initListData(pieces(30011, 2, 4000));
    view->onCmd(2);
    EXPECT_TRUE(said(texts::get(SellEquipView::kTextNoQuality)));
}

TEST_F(SellEquipViewTest, ACellShowsItsPieceAndItsIconOpensTheBrowserWithoutChoosing) {
    // 203 (30021, 400 gold) at enhance 2 and star 3, fed 300 gold and refined once.
    auto piece = g_equipManager->getEquipBySvrID(203);
    // Set before the view opens, so that the list and its cells are built from these values.
    piece->setData(203, Json{{"id", 30021}, {"enhance", 2}, {"refine", 1}, {"feeds", {{"gold", 300}}},
                             {"star", {{"level", 3}, {"exp", 0}}}});
    auto view = panel();
    auto* cell = cellAt(view, 1);
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(cell->getData()->getID(), 203);
    EXPECT_EQ(textOf(cell->part("lblExp")), "700") << "sellGold and the gold fed";
    // The two literals at the end join into ": 2" before the addition.
    EXPECT_EQ(textOf(cell->part("lblLv")), texts::get(SellEquipCell::kTextLevel) + ": " "2");
    EXPECT_TRUE(cell->part("Image_18")->isVisible());
    EXPECT_EQ(textOf(cell->part("Label_19_2")), texts::get(SellEquipCell::kTextRefine, 1));
    int stars = 0;
    // Each visible star adds 1, so the sum is the number of stars shown.
    for (int k = 1; k <= 5; ++k) stars += cell->part(("star" + std::to_string(k)).c_str())->isVisible();
    EXPECT_EQ(stars, 3);

    // The icon lies inside the cell, so its tap must not pass on to the cell and choose the piece
    // as well.
    harness().tap(*cell->part("Button_iconBg"));
    harness().advance(0.3);
    EXPECT_TRUE(shownOn<l_DetailedInfo>());
    EXPECT_EQ(view->countLabel()->getString(), "0");
    EXPECT_FALSE(cell->isSelected());
}

TEST_F(SellEquipViewTest, OpenedWithNothingToSellItSaysSoOnce) {
    // The only piece left has an owner, and the sale lists free pieces only, so its list is empty.
    g_equipManager->setEquipDB(Json{{"201", {{"id", 30001}, {"owner", 101}}}});
    auto view = panel();
    EXPECT_TRUE(view->list().empty());
    EXPECT_TRUE(said(texts::get(SellEquipView::kTextEmpty)));
    TipManager::clearLayer(*g_tipManager->getTipsLayer());
    // Goes through the end of a sale with the list still empty. The layer was cleared just before,
    // so the opening message would be seen if it came again.
    view->success_sell(0);
    EXPECT_FALSE(said(texts::get(SellEquipView::kTextEmpty))) << "only at opening";
}

TEST_F(SellEquipViewTest, ItsReturnLeadsBackAndLeavingOtherwiseRecordsItself) {
    // Nothing recorded: the return button leads to the equipment list, and records nothing.
    auto view = panel();
    (void)g_sceneManager->getLastLayerInfo(true);  // nothing recorded
    views.clear();
    // The return button only asks for the next view; the view itself is removed by hand below, and
    // that removal is where a record could be made.
    view->closeBtnClick();
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0].value("view", ""), "EquipView");
    view->removeFromParent();
    _view.reset();
    // The type is checked first because value() throws on JSON that is not an object, and && stops
    // there when nothing is recorded.
    EXPECT_FALSE(g_sceneManager->getLastLayerInfo().is_object() &&
                 g_sceneManager->getLastLayerInfo().value("view", "") == SellEquipView::VIEW);

    // Left another way (to the recycling hub), it records itself for a later return.
    view = panel();
    // Removed without the return button, so this time the removal has to leave a record of the
    // view and its folder.
    view->removeFromParent();
    _view.reset();
    const Json record = g_sceneManager->getLastLayerInfo(true);
    EXPECT_EQ(record.value("view", ""), SellEquipView::VIEW) << record.dump();
    EXPECT_EQ(record.value("folder", ""), SellEquipView::FOLDER);
}

TEST_F(SellEquipViewTest, TheQualityDialogsRowsChooseGreensAndBlues) {
    auto view = panel();
    auto list = pieces(30032, 2, 1000);  // greens
    for (auto& blue : pieces(30001, 1, 2000)) list.push_back(blue);
    view->initListData(list);
    view->onCmd(2);
    harness().advance(0.3);
    auto tip = tipOf<QualityTip2>();
    ASSERT_NE(tip, nullptr);
    // The taps go to one open dialog and the counts are totals: two greens, then the blue added
    // for 3, then the greens let go again, which leaves the blue.
    const struct {
        const char* row;
        const char* count;
    } taps[] = {{"btn2", "2"}, {"btn3", "3"}, {"btn2", "1"}};
    for (const auto& t : taps) {
        harness().tap(*tip->contentNode()->findByName(t.row));
        harness().advance(0.1);
        EXPECT_EQ(view->countLabel()->getString(), t.count) << t.row;
    }
}

}  // namespace
