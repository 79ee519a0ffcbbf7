// The outfit screen in the city, without a server: the collection is set as a reply would
// set it and the screen is refreshed as the reply would. The player (level 40, face 1
// whose pet is 10001) owns 100001 (level 3, worn, two herbs fed) and the face's 100003;
// six herbs in the bag. Each tab, the talent list, the decompose preview and the outfit
// information tip are pictured; the rules that need no server are checked here too.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/common/ScreenFixture.h"
#include "app/layer/LayerFixture.h"
#include "app/scenes/CityScene.h"
#include "app/views/fashions/AlbumCell.h"
#include "app/views/fashions/AlbumNode.h"
#include "app/views/fashions/FashionAlbumView.h"
#include "app/views/fashions/FashionHallView.h"
#include "app/views/fashions/FashionMainView.h"
#include "app/views/fashions/FashionRebornView.h"
#include "app/views/fashions/FashionStrongView.h"
#include "app/views/fashions/MachaCell.h"
#include "app/views/fashions/MachaInfoView.h"
#include "app/views/fashions/MachaSkInfView.h"
#include "app/views/fashions/MachasNode.h"
#include "app/views/fashions/RebPreView.h"
#include "config/Texts.h"
#include "managers/ItemManager.h"
#include "managers/MechaManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Label.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

using platform::Json;
using platform::JsonField;

// Builds one outfit as the collection's reply holds it. State 1 is owned and 2 is worn; feeds maps
// an item's ID, written as a string, to the number fed.
Json record(int64_t id, int64_t state, int64_t level, Json feeds = Json::object()) {
    return {{"mechaID", id}, {"state", state}, {"level", level}, {"feeds", std::move(feeds)}};
}

// Sets up the city with a known collection. show() opens the outfit screen on a tab, tabOf() gives
// that tab with its own type, and tipOf() finds the dialog it opened.
class FashionScreens : public LayerFixtureOn<ScreenFixture> {
protected:
    // The role, bag and outfits are put in place before the city is created, so whatever it reads
    // on the way up already sees them. The top layers come once the scene runs, and the dialogs of
    // the cases stand on one of them.
    void SetUp() override {
        LayerFixtureOn<ScreenFixture>::SetUp();
        g_selfModel->getRoleVo() = Json{{"roleName", "Mira"}, {"level", 40}, {"exp", 50}, {"roleID", 77},
                                        {"gold", 5000},       {"diamond", 200}};
        g_selfModel->setFaceID(1);
        // These six lie in the bag and are apart from the two already fed to 100001.
        g_itemManager->addItemByID(40531, 6);
        g_mechaManager->setMechaDB(Json::array({record(100001, 2, 3, {{"40531", 2}}), record(100003, 1, 1)}));
        _city = CityScene::create(Json::object());
        harness().runScene(_city);
        g_sceneManager->addTopLayers(*_city);
        harness().advance(0.6);
    }
    // Opens the screen the way the game does, through the city's change of view. The data may
    // carry selViewIndex: 2 is the enhance tab, 3 decompose and 4 the album, and without it the
    // hall opens.
    std::shared_ptr<FashionMainView> show(const Json& data = Json::object()) {
        _city->onChangeView(Json{{"folder", "fashions"}, {"view", "FashionMainView"}, {"data", data}});
        harness().advance(0.6);
        // Null when the view was not opened, which is why the cases check the result before using
        // it.
        auto view = std::dynamic_pointer_cast<FashionMainView>(_city->getContentLayer()->getChildByName("FashionMainView"));
        // What the collection's reply does.
        if (view) view->onDataRsp();
        harness().advance(0.3);
        return view;
    }
    // Null when another kind of tab is open, so a case that checks the result also checks the tab.
    template <class T>
    static std::shared_ptr<T> tabOf(const FashionMainView& view) {
        return std::dynamic_pointer_cast<T>(view.currentTabView());
    }
    // Looks only at the layer's direct children and returns the first match. A case that opens a
    // second dialog of one type must close the first, or it gets the old one back.
    template <class T>
    static std::shared_ptr<T> tipOf() {
        for (const auto& child : g_sceneManager->getTipsLayer()->getChildren())
            if (auto tip = std::dynamic_pointer_cast<T>(child)) return tip;
        return nullptr;
    }
    // Gives an empty string for a missing node or one that is no Text, so a wrong part fails a
    // comparison without a crash.
    static std::string textOf(const std::shared_ptr<platform::Node>& node) {
        auto label = std::dynamic_pointer_cast<platform::ui::Text>(node);
        return label ? label->getString() : "";
    }
    // True only for a label whose whole text is the same; a part of it is not enough.
    bool tipsShow(const std::string& text) const {
        const auto all = platform::test::Harness::labelTexts(*g_sceneManager->getTipsLayer(), true);
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    // Empties the tips layer, so that a message found afterwards can only come from the step being
    // tested.
    void clearTips() { TipManager::clearLayer(*g_tipManager->getTipsLayer()); }

    std::shared_ptr<CityScene> _city;
};

// The hall on the worn Walker: its card, base and grown attributes, no wear button; the
// strip with the face's own outfit first and the worn one marked.
TEST_F(FashionScreens, TheHallWithTheStrip) {
    auto view = show();
    ASSERT_TRUE(view);
    ASSERT_EQ(view->currentIndex(), FashionMainView::kHall);
    // The screen starts on the worn outfit, although the face's own stands before it in the strip.
    EXPECT_EQ(JsonField::wholeOr(view->strip()->getSelectedItemData(), "ID", 0), 100001);
    auto hall = tabOf<FashionHallView>(*view);
    ASSERT_TRUE(hall);
    EXPECT_FALSE(hall->part("btnWear")->isVisible());
    EXPECT_TRUE(looksLike("fashion_hall"));
}

TEST_F(FashionScreens, TheEnhanceTabAndItsTalentList) {
    auto view = show({{"selViewIndex", 2}});
    ASSERT_EQ(view->currentIndex(), FashionMainView::kEnhance);
    auto strong = tabOf<FashionStrongView>(*view);
    ASSERT_TRUE(strong);
    // The nearest locked talent: level 6's.
    EXPECT_NE(textOf(strong->part("lblTalent")).find(", lv 6"), std::string::npos);
    EXPECT_TRUE(looksLike("fashion_enhance"));
    strong->onTalents();
    harness().advance(0.5);
    auto list = tipOf<MachaSkInfView>();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->cells().size(), 3u);
    EXPECT_TRUE(looksLike("fashion_talent_list"));
}

// Feeds made-up levels into the tab to reach the three special cases of the price: no next level,
// a next level above the role's cap, and a level that costs gold only.
TEST_F(FashionScreens, TheTopLevelReadsUnknownAndTheCapRefusesWithoutARequest) {
    auto view = show({{"selViewIndex", 2}});
    auto strong = tabOf<FashionStrongView>(*view);
    ASSERT_TRUE(strong);
    // The table ends at 45: nothing after it.
    Json top = *g_mechaManager->entryOf(100001);
    top["level"] = 45;
    strong->updateWithData(top);
    EXPECT_TRUE(strong->price().top);
    EXPECT_EQ(textOf(strong->part("lblRowNext1")), "???");
    EXPECT_EQ(textOf(strong->part("lblRowNext2")), "???");
    EXPECT_TRUE(strong->part("lblTop")->isVisible());
    EXPECT_EQ(textOf(strong->part("lblTop")), texts::get(113016));
    EXPECT_FALSE(strong->part("btnEnhance")->isVisible());
    EXPECT_EQ(textOf(strong->part("lblTalent")), texts::get(113018));
    // Level 40 at role level 20: the table holds 41, the cap says no.
    Json capped = top;
    capped["level"] = 40;
    g_selfModel->getRoleVo()["level"] = 20;
    // Gold and herbs in plenty, so that the refusal can only come from the cap and not from the
    // cost.
    g_selfModel->getRoleVo()["gold"] = 100000;
    g_itemManager->addItemByID(40531, 100);
    strong->updateWithData(capped);
    // Row 41 exists, so this is not the top of the table; only the role's level stands in the way.
    EXPECT_FALSE(strong->price().top);
    clearTips();
    strong->onEnhance();
    EXPECT_TRUE(tipsShow(texts::get(113020)));
    // A level that feeds no item shows only the gold.
    Json first = capped;
    first["level"] = 1;
    strong->updateWithData(first);
    // An item ID of 0 stands for no item. The icon and the count are then hidden, so that no empty
    // picture is shown.
    EXPECT_EQ(strong->price().itemID, 0);
    EXPECT_FALSE(strong->part("itemIcon")->isVisible());
    EXPECT_FALSE(strong->part("lblItemCount")->isVisible());
    EXPECT_TRUE(strong->part("lblGold")->isVisible());
}

// The face's outfit comes with the pet and cannot be enhanced or decomposed. A player who owns
// nothing else has no use for those two tabs.
TEST_F(FashionScreens, OnlyPetBoundOutfitsKeepEnhanceAndDecomposeShut) {
    g_mechaManager->setMechaDB(Json::array({record(100003, 2, 1)}));
    auto view = show();
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->isTabEnabled(FashionMainView::kEnhance));
    EXPECT_FALSE(view->isTabEnabled(FashionMainView::kDecompose));
    EXPECT_FALSE(view->tab(FashionMainView::kEnhance)->isEnabled());
    // Calls the handler directly, which a disabled button would not do, to show that the handler
    // refuses the tab as well.
    view->onTabTapped(FashionMainView::kEnhance);
    EXPECT_EQ(view->currentIndex(), FashionMainView::kHall);
    view->onTabTapped(FashionMainView::kAlbum);
    EXPECT_EQ(view->currentIndex(), FashionMainView::kAlbum);
    // The album shows whole sets and needs no single outfit selected, so the strip goes.
    EXPECT_FALSE(view->strip()->isVisible());
}

TEST_F(FashionScreens, TheDecomposeTabAndItsPreview) {
    auto view = show({{"selViewIndex", 3}});
    auto reborn = tabOf<FashionRebornView>(*view);
    ASSERT_TRUE(reborn);
    EXPECT_EQ(textOf(reborn->part("lblLevel")), "Lv.3");
    EXPECT_TRUE(looksLike("fashion_decompose"));
    reborn->onDecompose();
    harness().advance(0.5);
    auto preview = tipOf<RebPreView>();
    ASSERT_TRUE(preview);
    // The herbs fed come first and the outfit itself last. The two herbs are one entry, since an
    // item is listed by its ID.
    EXPECT_EQ(preview->shownIDs(), (std::vector<int64_t>{40531, 100001}));
    EXPECT_TRUE(looksLike("fashion_decompose_preview"));
}

TEST_F(FashionScreens, TheAlbumEndsWithTheUnknownSetAndItsPanelStaysShutWithoutACompleteSet) {
    auto view = show({{"selViewIndex", 4}});
    auto album = tabOf<FashionAlbumView>(*view);
    ASSERT_TRUE(album);
    // The two sets of the table and the closing cell that reads unknown.
    ASSERT_EQ(album->cells().size(), 3u);
    EXPECT_EQ(album->cells()[0]->outfits(), (std::vector<int64_t>{100001, 100002}));
    // Only 100001 is owned of this pair, and a set needs all its members.
    EXPECT_FALSE(album->cells()[0]->isComplete());
    EXPECT_EQ(textOf(album->cells().back()->part("Text_3")), "???");
    ASSERT_TRUE(album->panel());
    EXPECT_FALSE(album->panel()->canOpen());
    EXPECT_TRUE(album->panel()->part("Text_2")->isVisible());
    EXPECT_EQ(textOf(album->panel()->part("Text_2")), texts::get(113034));
    // A direct call has to be refused too, since a panel without a complete set has nothing to
    // list.
    album->panel()->showMore();
    EXPECT_FALSE(album->panel()->isOpen());
    EXPECT_TRUE(looksLike("fashion_album"));
}

// A set member or an owned record naming an outfit the tables lack is left out (with a log
// line), never an empty picture or cell.
TEST_F(FashionScreens, OutfitsTheTablesLackAreLeftOut) {
    // row() gives access to the table's own row, so this must come before show() builds the
    // screen. The unknown ID stands between two real ones to show that those keep their order.
    row("mechalist", 1)["needMecha"] = Json::array({100001, 999999, 100002});
    g_mechaManager->setMechaDB(Json::array({record(999999, 1, 4), record(100003, 2, 1)}));
    // An owned record counts as a general outfit only if the tables know it. The only other one is
    // bound to the pet, so the answer is no.
    EXPECT_FALSE(g_mechaManager->ownsGeneralMecha());
    auto view = show();
    ASSERT_TRUE(view);
    for (const auto& cell : view->strip()->cells()) EXPECT_NE(JsonField::wholeOr(cell->getData(), "ID", 0), 999999);
    view->onTabTapped(FashionMainView::kAlbum);
    auto album = tabOf<FashionAlbumView>(*view);
    ASSERT_TRUE(album);
    EXPECT_EQ(album->cells()[0]->outfits(), (std::vector<int64_t>{100001, 100002}));
}

// Being owned is enough for a set: of the four outfits only 100001 is worn. Bonuses of one type
// are added over both sets, so the panel has three rows and not four.
TEST_F(FashionScreens, TwoCompleteSetsOfOneTypeShowOneSummedEntry) {
    g_mechaManager->setMechaDB(Json::array(
        {record(100001, 2, 3), record(100002, 1, 1), record(100005, 1, 1), record(100006, 1, 1)}));
    auto view = show({{"selViewIndex", 4}});
    auto album = tabOf<FashionAlbumView>(*view);
    ASSERT_TRUE(album);
    EXPECT_TRUE(album->cells()[0]->isComplete());
    EXPECT_TRUE(album->panel()->canOpen());
    // Attack 200 + 150, defence 50 and the per-cent 300 of the first set.
    const auto rows = album->panel()->rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].second, "350");
    // Per-cent values are kept in hundredths of a per cent: 300 is shown as 3.0%.
    EXPECT_EQ(rows[2].second, "3.0%");
}

TEST_F(FashionScreens, TheTipOfAnOutfitNotOwnedAndTheAlbumsWayToTheEnhanceTab) {
    g_selfModel->getRoleVo()["level"] = 20;
    auto view = show({{"selViewIndex", 4}});
    auto album = tabOf<FashionAlbumView>(*view);
    ASSERT_TRUE(album);
    // The Guardian (not owned) from the first set's second picture.
    album->cells()[0]->onPicture(2);
    harness().advance(0.5);
    auto tip = tipOf<MachaInfoView>();
    ASSERT_TRUE(tip);
    auto stg = tip->section("MachaStg");
    ASSERT_TRUE(stg);
    // An outfit not owned is shown at level 1. The cap after the stroke is twice the role's level:
    // 2 * 20 = 40.
    EXPECT_EQ(textOf(stg->findByName("lblLevel")), "1/40");
    // At level 1 nothing has grown yet, so the grown attribute reads 0.
    EXPECT_NE(textOf(stg->findByName("lblGrow1")).find(" 0"), std::string::npos);
    EXPECT_FALSE(std::dynamic_pointer_cast<platform::ui::Button>(stg->findByName("btnEnhance"))->isEnabled());
    EXPECT_TRUE(tip->section("MachaTal"));
    EXPECT_TRUE(tip->section("MachaSuit"));
    EXPECT_TRUE(looksLike("fashion_info_tip"));
    // The tip must be gone before the next one opens, because tipOf() would return the older of
    // the two.
    tip->onClickBack();
    harness().advance(0.3);

    // The owned Walker's enhance button opens the enhance tab on it.
    g_selfModel->getRoleVo()["level"] = 40;
    album->cells()[0]->onPicture(1);
    harness().advance(0.5);
    tip = tipOf<MachaInfoView>();
    ASSERT_TRUE(tip);
    // One press does three things, checked below in turn: it closes the tip, changes to the
    // enhance tab and takes the outfit along.
    tip->onStgCallback();
    harness().advance(0.5);
    EXPECT_FALSE(tipOf<MachaInfoView>());
    ASSERT_EQ(view->currentIndex(), FashionMainView::kEnhance);
    auto strong = tabOf<FashionStrongView>(*view);
    ASSERT_TRUE(strong);
    EXPECT_EQ(JsonField::wholeOr(strong->entry(), "ID", 0), 100001);
}

TEST_F(FashionScreens, AnOutfitWithoutTalentsOrSetHasNeitherSectionAndNamesGoDownOneCharacterALine) {
    // The reference matters: without it the new name would go into a copy, and the tip would still
    // read the old one from the table.
    auto& face = row("mecha", 100003);
    face["name"] = "Ñandú";
    // The tip manager can show the tip by itself, so the outfit screen is not opened here.
    g_tipManager->showMechaInfoTip(*g_mechaManager->entryOf(100003));
    harness().advance(0.5);
    auto tip = tipOf<MachaInfoView>();
    ASSERT_TRUE(tip);
    EXPECT_FALSE(tip->section("MachaTal"));
    EXPECT_FALSE(tip->section("MachaSuit"));
    EXPECT_TRUE(tip->section("MachaDes"));
    // Five characters, seven bytes: five labels.
    auto names = tip->part("nameNode");
    ASSERT_TRUE(names);
    ASSERT_EQ(names->getChildren().size(), 5u);
    auto second = std::dynamic_pointer_cast<platform::Label>(names->getChildren()[1]);
    ASSERT_TRUE(second);
    // A split by bytes would put the second half of the first letter here. A plain "a" shows that
    // the split goes by whole UTF-8 characters.
    EXPECT_EQ(second->getString(), "a");
    auto first = std::dynamic_pointer_cast<platform::Label>(names->getChildren()[0]);
    EXPECT_EQ(first->getString(), "Ñ");
}

}  // namespace
