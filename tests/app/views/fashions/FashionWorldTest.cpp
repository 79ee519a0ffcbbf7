// The outfit screen against a copy of the sample world. The world's role (level 40, face 1
// whose pet is 10001) owns the general outfits 100001 (level 3, two herbs fed) and 100005
// (level 1, nothing grows with its level) and 100003, bound to its face's pet; nothing is
// worn. 100002 and 100006 are general outfits not owned; 100004 belongs to another face.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "app/common/c_Base.h"
#include "app/components/RichLabel.h"
#include "app/tips/TipConfirm.h"
#include "app/views/ViewWorldFixture.h"
#include "app/views/fashions/FashionHallView.h"
#include "app/views/fashions/FashionMainView.h"
#include "app/views/fashions/FashionRebornView.h"
#include "app/views/fashions/FashionStrongView.h"
#include "app/views/fashions/MachaCell.h"
#include "app/views/fashions/MachasNode.h"
#include "app/views/fashions/RebPreView.h"
#include "config/Texts.h"
#include "data/Item.h"
#include "managers/ItemManager.h"
#include "managers/MechaManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"

namespace {

using platform::Json;
using platform::JsonField;

class FashionWorldTest : public ViewWorldFixture {
protected:
    FashionWorldTest() : ViewWorldFixture([](Json& data) { data["roleDB"]["level"] = 40; }) {}

    std::shared_ptr<FashionMainView> open(const Json& data = Json::object()) {
        auto view = openView<FashionMainView>(data);
        EXPECT_TRUE(world.settle());
        harness().advance(0.2);
        return view;
    }
    static std::vector<int64_t> stripIDs(const FashionMainView& view) {
        std::vector<int64_t> ids;
        for (const auto& cell : view.strip()->cells()) ids.push_back(JsonField::wholeOr(cell->getData(), "ID", 0));
        return ids;
    }
    static size_t indexOf(const FashionMainView& view, int64_t id) {
        const auto ids = stripIDs(view);
        return static_cast<size_t>(std::find(ids.begin(), ids.end(), id) - ids.begin());
    }
    static int64_t selected(const FashionMainView& view) {
        return JsonField::wholeOr(view.strip()->getSelectedItemData(), "ID", 0);
    }
    template <class T>
    static std::shared_ptr<T> tabOf(const FashionMainView& view) {
        return std::dynamic_pointer_cast<T>(view.currentTabView());
    }
    bool obtainWayOpen() const {
        for (const auto& child : g_sceneManager->getTipsLayer()->getChildren())
            if (c_Base::classNameOf(*child) == "l_ObtainWay") return true;
        return false;
    }
    bool tipsShow(const std::string& text) const {
        const auto all = platform::test::Harness::labelTexts(*g_sceneManager->getTipsLayer(), true);
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    void clearTips() { TipManager::clearLayer(*g_tipManager->getTipsLayer()); }
    Json sent(const std::string& act) {
        auto request = world.server().lastRequest(act);
        return request ? Json::parse(request->paramsText, nullptr, false) : Json();
    }
};

TEST_F(FashionWorldTest, TheScreenOpensOnTheHallOnceTheCollectionCame) {
    const size_t before = world.server().requestCount("mechaGetData");
    // The collection is held back while the screen is looked at before it came: the
    // opening frames would otherwise take a quick answer in.
    world.server().setDelay(1.5);
    auto view = openView<FashionMainView>();
    EXPECT_FALSE(view->currentIndex());
    world.server().setDelay(0);
    ASSERT_TRUE(world.settle());
    harness().advance(0.2);
    EXPECT_EQ(world.server().requestCount("mechaGetData"), before + 1);
    ASSERT_EQ(view->currentIndex(), FashionMainView::kHall);
    // The face's own outfit first, then owned, then not owned by order; no other face's.
    EXPECT_EQ(stripIDs(*view), (std::vector<int64_t>{100003, 100001, 100005, 100002, 100006}));
    // Nothing is worn: the first of the strip is shown, the face's outfit without its panel.
    EXPECT_EQ(selected(*view), 100003);
    auto hall = tabOf<FashionHallView>(*view);
    ASSERT_TRUE(hall);
    EXPECT_EQ(JsonField::wholeOr(hall->entry(), "ID", 0), 100003);
    EXPECT_FALSE(hall->part("attrPanel")->isVisible());
    EXPECT_TRUE(hall->part("btnWear")->isVisible());
    EXPECT_TRUE(view->isTabEnabled(FashionMainView::kEnhance));
}

TEST_F(FashionWorldTest, WearingMovesTheWornMarkAndKeepsTheSelection) {
    auto view = open();
    view->strip()->onCellTapped(indexOf(*view, 100001));
    auto hall = tabOf<FashionHallView>(*view);
    ASSERT_EQ(JsonField::wholeOr(hall->entry(), "ID", 0), 100001);
    EXPECT_TRUE(hall->part("attrPanel")->isVisible());
    ASSERT_TRUE(harness().tap(*hall->part("btnWear")));
    ASSERT_TRUE(world.settle());
    harness().advance(0.2);
    EXPECT_EQ(JsonField::wholeAt(sent("mechaUsemecha"), "mechaId"), 100001);
    EXPECT_EQ(JsonField::wholeOr(g_mechaManager->recordOf(100001), "state", 0), 2);
    EXPECT_TRUE(tipsShow(texts::get(FashionHallView::kTextWorn)));
    EXPECT_EQ(selected(*view), 100001);
    hall = tabOf<FashionHallView>(*view);
    EXPECT_EQ(JsonField::wholeOr(hall->entry(), "state", 0), 2);
    EXPECT_FALSE(hall->part("btnWear")->isVisible());
    const auto& cell = view->strip()->cells()[indexOf(*view, 100001)];
    EXPECT_TRUE(cell->part("imgWorn")->isVisible());
    EXPECT_EQ(view->strip()->markedIndex(), indexOf(*view, 100001));
}

TEST_F(FashionWorldTest, AnOutfitNotOwnedOffersItsObtainWaysAndChangesNothing) {
    auto view = open();
    const size_t before = world.server().requestCount();
    view->strip()->onCellTapped(indexOf(*view, 100002));
    harness().advance(0.2);
    EXPECT_TRUE(obtainWayOpen());
    EXPECT_EQ(selected(*view), 100003);
    EXPECT_EQ(JsonField::wholeOr(tabOf<FashionHallView>(*view)->entry(), "ID", 0), 100003);
    EXPECT_EQ(world.server().requestCount(), before);
}

TEST_F(FashionWorldTest, OpeningTheEnhanceTabWithAnOutfitShowsItThere) {
    auto view = open();
    view->receive({{"selViewIndex", 2}, {"macha", *g_mechaManager->entryOf(100001)}});
    harness().advance(0.2);
    ASSERT_EQ(view->currentIndex(), FashionMainView::kEnhance);
    auto strong = tabOf<FashionStrongView>(*view);
    ASSERT_TRUE(strong);
    EXPECT_EQ(JsonField::wholeOr(strong->entry(), "ID", 0), 100001);
    // The enhance strip holds the general outfits only.
    EXPECT_EQ(stripIDs(*view), (std::vector<int64_t>{100001, 100005, 100002, 100006}));
    EXPECT_EQ(textOf(strong->part("lblRowCur1")), "Lv.3");
    EXPECT_EQ(textOf(strong->part("lblRowNext1")), "Lv.4");
    EXPECT_EQ(strong->price().gold, 800);
    EXPECT_EQ(strong->price().itemID, 40531);
    EXPECT_EQ(textOf(strong->part("lblItemCount")), "6/2");
}

TEST_F(FashionWorldTest, AnEnhanceAnimatesThenShowsTheNewLevelAndAPressCutsItShort) {
    auto view = open({{"selViewIndex", 2}});
    auto strong = tabOf<FashionStrongView>(*view);
    ASSERT_TRUE(strong);
    ASSERT_EQ(JsonField::wholeOr(strong->entry(), "ID", 0), 100001);
    strong->onEnhance();
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(JsonField::wholeAt(sent("mechaEnhance"), "mechaId"), 100001);
    EXPECT_TRUE(strong->isAnimating());
    // The rows keep the old values while the labels fly.
    EXPECT_EQ(textOf(strong->part("lblRowCur1")), "Lv.3");
    EXPECT_EQ(g_selfModel->getGold(), 5000 - 800);
    harness().advance(0.5);
    EXPECT_TRUE(strong->isAnimating());
    // A press during it cuts it short, shows level 4 and sends the next level at once.
    const size_t before = world.server().requestCount("mechaEnhance");
    strong->onEnhance();
    EXPECT_FALSE(strong->isAnimating());
    EXPECT_EQ(textOf(strong->part("lblRowCur1")), "Lv.4");
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(world.server().requestCount("mechaEnhance"), before + 1);
    EXPECT_TRUE(strong->isAnimating());
    harness().advance(3);
    EXPECT_FALSE(strong->isAnimating());
    EXPECT_EQ(textOf(strong->part("lblRowCur1")), "Lv.5");
    EXPECT_EQ(textOf(strong->part("lblRowNext1")), "Lv.6");
    EXPECT_EQ(strong->price().gold, 600 * 2);
}

// The Scout Vest grows nothing with its level: its animation ends with the level's count,
// and the tab then shows the new level and the next price without another press.
TEST_F(FashionWorldTest, AnOutfitThatGrowsNothingEndsItsAnimationWithTheLevelsCount) {
    auto view = open({{"selViewIndex", 2}, {"macha", *g_mechaManager->entryOf(100005)}});
    auto strong = tabOf<FashionStrongView>(*view);
    ASSERT_TRUE(strong);
    ASSERT_EQ(JsonField::wholeOr(strong->entry(), "ID", 0), 100005);
    // Level 2 of quality 1 feeds no item.
    EXPECT_EQ(strong->price().itemID, 0);
    strong->onEnhance();
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(JsonField::wholeAt(sent("mechaEnhance"), "mechaId"), 100005);
    EXPECT_TRUE(strong->isAnimating());
    harness().advance(3);
    EXPECT_FALSE(strong->isAnimating());
    EXPECT_EQ(textOf(strong->part("lblRowCur1")), "Lv.2");
    EXPECT_EQ(strong->price().gold, 100 * 3 * 4);
}

TEST_F(FashionWorldTest, EnhanceChecksStopAtGoldThenItemsWithoutARequest) {
    auto view = open({{"selViewIndex", 2}});
    auto strong = tabOf<FashionStrongView>(*view);
    ASSERT_TRUE(strong);
    const size_t before = world.server().requestCount("mechaEnhance");
    g_selfModel->getRoleVo()["gold"] = 799;
    g_itemManager->getItem(40531)->setCount(0);
    strong->onEnhance();
    EXPECT_TRUE(obtainWayOpen());
    // With the gold, the missing herbs are next.
    clearTips();
    harness().advance(0.3);
    g_selfModel->getRoleVo()["gold"] = 800;
    strong->updateWithData(strong->entry());
    strong->onEnhance();
    EXPECT_TRUE(obtainWayOpen());
    EXPECT_EQ(world.server().requestCount("mechaEnhance"), before);
}

TEST_F(FashionWorldTest, DecomposingPreviewsTheFeedsThenTheOutfitAndShowsWhatCameBack) {
    auto view = open({{"selViewIndex", 3}});
    auto reborn = tabOf<FashionRebornView>(*view);
    ASSERT_TRUE(reborn);
    EXPECT_EQ(textOf(reborn->part("lblPrice")), "50");
    EXPECT_EQ(textOf(reborn->part("lblNote")), texts::get(FashionRebornView::kTextReturns));
    reborn->onDecompose();
    auto preview = tipOf<RebPreView>();
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->shownIDs(), (std::vector<int64_t>{40531, 100001}));
    // One diamond short opens the top-up offer and sends nothing.
    const size_t before = world.server().requestCount("mechaDecompose");
    g_selfModel->getRoleVo()["diamond"] = 49;
    preview->onConfirm();
    harness().advance(0.3);
    EXPECT_TRUE(tipOf<TipConfirm>());
    EXPECT_EQ(world.server().requestCount("mechaDecompose"), before);
    clearTips();
    harness().advance(0.3);
    // Exactly the price is enough.
    g_selfModel->getRoleVo()["diamond"] = 50;
    reborn->onDecompose();
    preview = tipOf<RebPreView>();
    ASSERT_TRUE(preview);
    preview->onConfirm();
    ASSERT_TRUE(world.settle());
    harness().advance(0.5);
    EXPECT_EQ(world.server().requestCount("mechaDecompose"), before + 1);
    EXPECT_EQ(g_selfModel->getDiamond(), 0);
    // The herbs came back and show in the reward tip; the tab redraws at level 1.
    EXPECT_EQ(g_itemManager->getItem(40531)->getCount(), 8);
    EXPECT_TRUE(tipsShow(g_clientDB->getBaseDataByID(40531).first->value("name", "?")));
    reborn = tabOf<FashionRebornView>(*view);
    EXPECT_EQ(JsonField::wholeOr(reborn->entry(), "level", 0), 1);
    EXPECT_EQ(textOf(reborn->part("lblNote")), texts::get(FashionRebornView::kTextNothing));
    EXPECT_FALSE(reborn->part("imgLevelBg")->isVisible());
    // At level 1 the button only says so.
    clearTips();
    reborn->onDecompose();
    EXPECT_FALSE(tipOf<RebPreView>());
    EXPECT_TRUE(tipsShow(texts::get(FashionRebornView::kTextLevelOne)));
}

}  // namespace
