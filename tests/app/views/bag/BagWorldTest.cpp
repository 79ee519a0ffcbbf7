// The bag against a copy of the sample world with the bag's own tables: what each tab
// lists and in which order, what a row shows, where each use button leads, the potions'
// caps, opening boxes and packages singly, by choice and by one-key, and the one-key
// reveal on the virtual clock with its request mask.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "BagTables.h"
#include "app/components/UIGroup.h"
#include "app/components/UISelectButton.h"
#include "app/tips/OneKeyTip.h"
#include "app/views/ViewWorldFixture.h"
#include "app/views/bag/BagItem.h"
#include "app/views/bag/BagList.h"
#include "app/views/bag/BagView.h"
#include "app/views/bag/BoxRoom.h"
#include "app/views/bag/OneKeyChooseReward.h"
#include "app/views/bag/OneKeyUse.h"
#include "app/views/bag/OneKeyUseCell1.h"
#include "app/views/bag/OneKeyUseCell2.h"
#include "app/network/Http.h"
#include "config/Texts.h"
#include "data/BaseData.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListView.h"
#include "serviceModel/SelfModel.h"

namespace {

using platform::Json;
using platform::JsonField;
using namespace bagtest;

// Runs the bag against a test server whose item and potion requests are recorded in sent and
// answered by answer(). Tests act on the view, wait for the world to settle, and then compare the
// recorded requests with what the view shows.
class BagWorldTest : public ViewWorldFixture {
protected:
    BagWorldTest()
        : ViewWorldFixture([](Json& data) {
              // Level 60 lies below the 70 that kHighBox needs, and 50 hp leaves room below the
              // cap of 100 that install() sets.
              data["roleDB"]["level"] = 60;
              data["roleDB"]["hp"] = 50;
          }) {
        install();
        // The same handler serves all five acts. It captures act by value, so a request is stored
        // under the name it was registered for, and it stores the request before answering, so a
        // test sees it even while the reply is still on its way.
        for (const char* act : {"Item.openBox", "Item.openPkg", "Player.useHP", "Player.useMP", "Player.useWP"})
            world.server().onAct(act, [this, act](const Json& params, const devserver::Request&) {
                sent.push_back({act, params});
                return answer(act, params);
            });
    }
    // What the world answers: the opened or used items taken, no drops unless the test
    // set some.
    devserver::Reply answer(const std::string& act, const Json& params) {
        // Read as Json rather than as a number, so the id goes back in the type in which it was
        // sent.
        const Json id = params.value("itemID", Json(0));
        // A single opening sends no useNum, and the answer then counts one box.
        if (act == "Item.openBox")
            return devserver::Reply::success(
                {{"boxID", id}, {"useNum", params.value("useNum", Json(1))}, {"dropData", drops}});
        if (act == "Item.openPkg")
            return devserver::Reply::success({{"packageID", id}, {"useNum", 1}, {"dropData", drops}});
        // The act's name selects the energy: useHP gives hp, useMP gives mp, and the remaining one
        // gives wp.
        const char* energy = act == "Player.useHP" ? "hp" : act == "Player.useMP" ? "mp" : "wp";
        const int64_t before = JsonField::wholeOr(g_selfModel->getRoleVo(), energy, 0);
        // Every potion restores 20 here, whatever its effect in the table. That agrees with
        // kHpBig: two of them take 50 hp to 90. The reply carries the new total, not the gain.
        return devserver::Reply::success({{"roleDB", {{energy, before + 20 * params.value("itemCount", 1)}}},
                                          {"itemID", id},
                                          {"itemCount", params.value("itemCount", Json(1))}});
    }
    std::shared_ptr<BagView> open(int tab = 1) { return openView<BagView>({{"selViewIndex", tab}}); }
    // Reads the ids from the rows in list order, so one comparison covers both which items are
    // listed and how they are sorted.
    static std::vector<int64_t> shownIds(const BagView& view) {
        std::vector<int64_t> ids;
        for (const auto& row : view.list()->rows()) ids.push_back(row->itemID());
        return ids;
    }
    // Writes straight into the role record, with no request and no reply.
    void setEnergy(const char* name, int64_t value) { g_selfModel->getRoleVo()[name] = value; }
    // Sends nothing more once every answer has come.
    void settleRequests() { ASSERT_TRUE(world.settle()); }

    struct Sent {
        std::string act;
        Json params;
    };
    // What a request carried, without the act and module the link adds.
    Json params(size_t i) const {
        // Works on a copy, so the recorded request keeps its act and mod. An index past the last
        // request throws through at() and fails the test.
        Json p = sent.at(i).params;
        p.erase("act");
        p.erase("mod");
        return p;
    }
    std::vector<Sent> sent;
    // Read when a request is answered, so a test has to fill it before the click that opens the
    // box. Left empty, the opening succeeds without drops.
    Json drops = Json::array();
};

// ---- lists ------------------------------------------------------------------------------

TEST_F(BagWorldTest, TabOneListsTheBagsItemTypesWithCountsBySortAndTabTwoTheAwakeItemsById) {
    std::vector<std::pair<int64_t, int64_t>> counts;
    Json db = Json::object();
    // Two of every type are held, so a type absent from the expected list is left out because of
    // its type and not its count. Their sort is 100 - type: 41017 has 83 and comes before 41001
    // with 99.
    for (int64_t type = 1; type <= 17; ++type) db[std::to_string(41000 + type)] = 2;
    db[std::to_string(kHpPotion)] = 0;   // counts of 0 or below show nowhere
    db[std::to_string(kMpPotion)] = -1;
    db[std::to_string(kHpBig)] = 3;      // sort 1, as kHpNothing: equal sort follows the id
    db[std::to_string(kHpNothing)] = 3;
    g_itemManager->setItemDB(db);
    auto view = open();
    ASSERT_TRUE(view);
    // Types 1-5, 10, 11, 13, 16, 17; their sort runs against their ids.
    EXPECT_EQ(shownIds(*view), (std::vector<int64_t>{kHpBig, kHpNothing, 41017, 41016, 41013, 41011, 41010, 41005,
                                                     41004, 41003, 41002, 41001}));

    // The ids are given out of order and 80003 has a count of 0, so the tab must both sort and
    // filter to arrive at 80001, 80006.
    g_awakeItemManager->setAwakeItemDB({{"80006", 3}, {"80001", 5}, {"80003", 0}});
    view->setCurrentCheckBox(2);
    harness().advance(0.35);
    EXPECT_EQ(shownIds(*view), (std::vector<int64_t>{80001, 80006}));
    EXPECT_TRUE(view->handBookButton()->isVisible());
    // The handbook button belongs to the awake tab and is gone as soon as the tab changes, without
    // any time passing.
    view->setCurrentCheckBox(1);
    EXPECT_FALSE(view->handBookButton()->isVisible());
}

TEST_F(BagWorldTest, ARowShowsItsCountAndOneKeyButtonOnlyAboveOneAndNoUseButtonForTypeZero) {
    hold({{kBox, 1}, {kPackage, 4}, {kStuff, 1}});
    auto view = open();
    ASSERT_TRUE(view);
    struct Case {
        int64_t id;
        bool count, oneKey, use;
    };
    // kBox and kPackage both allow quick use, so the missing one-key button of kBox comes from its
    // count of 1. kStuff has button type 0 and therefore no use button.
    for (const Case& c : {Case{kBox, false, false, true}, Case{kPackage, true, true, true},
                          Case{kStuff, false, false, false}}) {
        SCOPED_TRACE(c.id);
        auto row = view->list()->rowOf(c.id);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->part("itemCnt")->isVisible(), c.count);
        EXPECT_EQ(row->part("btnOnekey")->isVisible(), c.oneKey);
        EXPECT_EQ(row->part("btn_open")->isVisible(), c.use);
    }
    EXPECT_EQ(textOf(view->list()->rowOf(kPackage)->part("itemCnt")), "x4");
}

TEST_F(BagWorldTest, TheAwakeTabIsDisabledBelowItsLevelAndTheWayBackKeepsTheTab) {
    auto view = open(2);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->getCurrentCheckBox(), 2);
    // The record names the tab under the same key, selViewIndex, that opening the view reads, so
    // coming back lands on tab 2 again.
    EXPECT_EQ(view->wayBackRecord(), (Json{{"folder", "bag"}, {"view", "BagView"}, {"selViewIndex", 2}}));

    g_selfModel->setLevel(10);  // below wake_need_level
    // A second bag is opened after the level has dropped, and its tab state is read from that new
    // view.
    auto low = open();
    ASSERT_TRUE(low);
    auto tab2 = low->getGroup()->getButtonByIndex(2);
    ASSERT_TRUE(tab2);
    EXPECT_TRUE(tab2->isDisable());
    EXPECT_FALSE(low->getGroup()->getButtonByIndex(1)->isDisable());
}

TEST_F(BagWorldTest, RowsRemovedAboveTheViewKeepTheVisibleRowsInPlace) {
    Json db = Json::object();
    // These are the ten types the first tab lists, so the bag starts with ten rows and is left
    // with nine after one record goes.
    for (int64_t type : {1, 2, 3, 4, 5, 10, 11, 13, 16, 17}) db[std::to_string(41000 + type)] = 2;
    g_itemManager->setItemDB(db);
    auto view = open();
    ASSERT_TRUE(view);
    harness().advance(0.4);
    // The list is longer than its view, so the content height minus the inner height is negative.
    // Half of it puts the inner container midway between its two ends.
    auto& list = *view->list()->listView();
    // Scrolled to the middle: neither the first nor the last row in view.
    const float lowest = list.getContentSize().height - list.getInnerContainerSize().height;
    list.setInnerContainerPosition(platform::Vec2(0, lowest / 2));
    // The row widgets stay at their places in the list; the one sixth from the top is watched.
    auto watched = view->list()->rows()[5];
    const float before = watched->convertToWorldSpace(platform::Vec2(0, 0)).y;
    // 41017 has the smallest sort and therefore stands in the first row, above the visible part.
    // Without a correction of the scroll position, the loss of one row's height would make the
    // visible rows jump.
    g_itemManager->updateMyItemCountByTypeID(41017, -2);  // the first record goes
    view->refresh();
    ASSERT_EQ(view->list()->rows().size(), 9u);
    // The same widget must still be sixth. If the list were rebuilt with new widgets, the height
    // compared below would belong to a row no longer shown.
    ASSERT_EQ(view->list()->rows()[5], watched);
    EXPECT_FLOAT_EQ(watched->convertToWorldSpace(platform::Vec2(0, 0)).y, before);
}

// ---- use buttons ------------------------------------------------------------------------

TEST_F(BagWorldTest, EachButtonTypeReachesItsScreen) {
    struct Case {
        int64_t buttonType;
        Json expected;  // the view change asked for; null: none
    };
    const std::vector<Case> cases = {
        {5, Json{{"folder", "genius"}, {"view", "GeniusView"}}},
        {6, Json{{"folder", "genius"}, {"view", "GeniusView"}}},
        {11, Json{{"folder", "genius"}, {"view", "GeniusView"}}},
        {13, Json{{"folder", "genius"}, {"view", "GeniusView"}}},
        {8, Json{{"folder", "equip"}, {"view", "EquipView"}}},
        {9, Json{{"folder", "holy"}, {"view", "HolyView"}}},
        {3, Json()},
        {4, Json()},
        {99, Json()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buttonType);
        // The whole item table is replaced by one row whose button type is the case at hand. The
        // item type stays 1, which the first tab lists.
        g_clientDB->setTable("item", itemTable({item(kStuff, 1, c.buttonType, 1)}));
        hold({{kStuff, 2}});
        auto view = open();
        ASSERT_TRUE(view);
        // Drops the changes recorded while the bag itself opened, so what is left afterwards comes
        // from the click.
        views.clear();
        view->onItemClicked(kStuff, 0);
        // Button types 3, 4 and 99 ask for no view, and an unknown type such as 99 must pass
        // quietly.
        if (c.expected.is_null()) {
            EXPECT_TRUE(views.empty());
            continue;
        }
        ASSERT_EQ(views.size(), 1u);
        EXPECT_EQ(views[0].value("folder", ""), c.expected["folder"]);
        EXPECT_EQ(views[0].value("view", ""), c.expected["view"]);
        EXPECT_EQ(views[0]["data"], (Json{{"posEffect", true}}));
    }
}

TEST_F(BagWorldTest, TheSystemButtonTypesGoThroughTheirSystems) {
    struct Case {
        int64_t buttonType;
        const char* view;
        Json data;
    };
    // For type 14 the item's effect, 2001, is handed on as the title id. An empty data object
    // means that just the view's name is compared.
    const std::vector<Case> cases = {
        {12, "constellationView", Json::object()},
        {14, "TitleView", Json{{"title_id", 2001}}},
        {15, "BattlePetView", Json::object()},
        {16, "BattlePetView", Json::object()},
        {17, "BattlePetView", Json::object()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buttonType);
        g_clientDB->setTable("item", itemTable({item(kStuff, 1, c.buttonType, 1, {{"effect", 2001}})}));
        hold({{kStuff, 2}});
        auto view = open();
        ASSERT_TRUE(view);
        views.clear();
        view->onItemClicked(kStuff, 0);
        ASSERT_EQ(views.size(), 1u);
        EXPECT_EQ(views[0].value("view", ""), c.view);
        // Compares the expected keys alone, so further fields in the data do not fail the test.
        for (auto& [key, value] : c.data.items()) EXPECT_EQ(views[0]["data"][key], value) << key;
    }
}

TEST_F(BagWorldTest, TheUseButtonDoesNothingWhileTheTouchGuardStands) {
    g_clientDB->setTable("item", itemTable({item(kStuff, 1, 8, 1)}));
    hold({{kStuff, 2}});
    auto view = open();
    ASSERT_TRUE(view);
    views.clear();
    // The guard covers the scene for a short time. The use right after it must be dropped, and the
    // same use one second later must go through.
    ASSERT_TRUE(g_sceneManager->showTouchSwallowLayer());
    // Goes through the row's own onUse and not the view's onItemClicked, because the guard is
    // tested at the button.
    view->list()->rowOf(kStuff)->onUse();
    EXPECT_TRUE(views.empty());
    harness().advance(1);
    view->list()->rowOf(kStuff)->onUse();
    EXPECT_EQ(views.size(), 1u);
}

// ---- potions ----------------------------------------------------------------------------

TEST_F(BagWorldTest, APotionThatWouldPassTheCapFloatsTheFullMessageAndSendsNothing) {
    hold({{kHpPotion, 5}, {kMpPotion, 5}, {kWpPotion, 5}});
    // Each potion gives 10 against a cap of 100: hp would reach 105, mp 101 and wp 110. The mp
    // case is the closest one, 9 short where 10 are given, and it still counts as full.
    setEnergy("hp", 95);  // 5 short of 100, the potion gives 10
    setEnergy("mp", 91);
    setEnergy("wp", 100);
    auto view = open();
    ASSERT_TRUE(view);
    // Each energy has its own message, and the count chooser must stay closed since there is no
    // count to offer.
    for (auto [id, text] : {std::pair{kHpPotion, 105019}, std::pair{kMpPotion, 105020}, std::pair{kWpPotion, 105021}}) {
        SCOPED_TRACE(id);
        view->onItemClicked(id, 0);
        EXPECT_TRUE(showsText(texts::get(text)));
        EXPECT_FALSE(tipOf<OneKeyTip>());
    }
    // Waits for the link to fall quiet first. Checking sent at once could miss a request still
    // under way.
    settleRequests();
    EXPECT_TRUE(sent.empty());
}

TEST_F(BagWorldTest, APotionOffersWhatFitsBelowTheCapAndSendsTheChosenCount) {
    hold({{kHpBig, 5}});
    setEnergy("hp", 50);
    auto view = open();
    ASSERT_TRUE(view);
    view->onItemClicked(kHpBig, 0);
    auto chooser = tipOf<OneKeyTip>();
    ASSERT_TRUE(chooser);
    EXPECT_EQ(chooser->getMaxCount(), 2);  // 50 missing, 20 a potion
    // After this command the confirmed request carries 2, which is also the largest count the
    // chooser allows.
    chooser->cmd("crejj");
    chooser->cmd("confirm");
    // The request reaches the server some time after the click, so the test pumps until it has
    // arrived and then settles until the reply has been handled.
    ASSERT_TRUE(world.pumpUntil([&] { return !sent.empty(); }));
    settleRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].act, "Player.useHP");
    EXPECT_EQ(JsonField::wholeOr(sent[0].params, "itemID", 0), kHpBig);
    EXPECT_EQ(JsonField::wholeOr(sent[0].params, "itemCount", 0), 2);
    EXPECT_TRUE(showsText(texts::get(105041)));
    // Five held less two used leave three, and the row shows it without the view being opened
    // again.
    EXPECT_EQ(textOf(view->list()->rowOf(kHpBig)->part("itemCnt")), "x3");
}

TEST_F(BagWorldTest, APotionThatRestoresNothingIsNotUsable) {
    hold({{kHpNothing, 5}});
    setEnergy("hp", 10);
    auto view = open();
    ASSERT_TRUE(view);
    view->onItemClicked(kHpNothing, 0);
    EXPECT_FALSE(tipOf<OneKeyTip>());
    settleRequests();
    EXPECT_TRUE(sent.empty());
    struct Case {
        int64_t cap, current, effect, owned, usable;
    };
    // The count is the room below the cap divided by the effect, rounded down and limited by what
    // is owned: 50 / 20 gives 2, 5 / 10 gives 0, and 100 / 10 gives 10 but 3 are owned. An effect
    // of 0 would divide by zero and a negative one would take energy away, so both give 0.
    for (const Case& c : {Case{100, 50, 20, 5, 2}, Case{100, 95, 10, 5, 0}, Case{100, 0, 10, 3, 3},
                          Case{100, 50, 0, 5, 0}, Case{100, 50, -5, 5, 0}})
        EXPECT_EQ(BagView::usableCount(c.cap, c.current, c.effect, c.owned), c.usable)
            << c.current << " of " << c.cap << " by " << c.effect;
}

// ---- opening ----------------------------------------------------------------------------

TEST_F(BagWorldTest, TheRoomNeedAddsAPlainBoxsPoolsAndTakesTheLargestOfAChoosableOne) {
    // A pool counts with its largest number, as the drawn entry is not known beforehand: petNum
    // {2, 1} counts as 2, and equipNum {1, 3, 1} as 3. The plain box adds its pools to 2 + 3 = 5
    // equipment, while the choosable one opens a single pool and needs the largest.
    const struct {
        int64_t id;
        BoxRoom::Need need;
    } cases[] = {
        {kPetBox, {4, 0, 0}},     // two pools of at most 2 pets
        {kPlainBox, {1, 5, 0}},   // 1 pet and 2 equipment, and 3 equipment
        {kChoosable, {2, 3, 0}},  // pets 2 or equipment 3: the largest of each
        {kBox, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        auto row = g_clientDB->getBaseVoById("item", c.id);
        ASSERT_TRUE(row) << c.id;
        EXPECT_EQ(BoxRoom::need(*row), c.need) << c.id;
    }
    // A record without rewards needs no room, and reading it must not fail.
    EXPECT_EQ(BoxRoom::need(Json::object()), BoxRoom::Need{});
}

TEST_F(BagWorldTest, ABoxBelowItsLevelFloatsTheMessageAndABoxAndAPackageSendTheirOpenings) {
    hold({{kHighBox, 2}, {kBox, 2}, {kPackage, 2}});
    auto view = open();
    ASSERT_TRUE(view);
    // The box needs level 70 and the role has 60. The first recorded request is later found to be
    // the opening of kBox, so this click sent nothing.
    view->onItemClicked(kHighBox, 0);
    EXPECT_TRUE(showsText(texts::get(BagView::kTextLowLevel)));
    view->onItemClicked(kBox, 0);
    ASSERT_TRUE(world.pumpUntil([&] { return sent.size() == 1; }));
    // The first reply is handled before the next click, which keeps the two requests in a fixed
    // order and the bag's counts up to date.
    settleRequests();
    view->onItemClicked(kPackage, 0);
    ASSERT_TRUE(world.pumpUntil([&] { return sent.size() == 2; }));
    settleRequests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].act, "Item.openBox");
    // A single box sends choose 0 and no useNum, whereas a package sends its useNum of 1 and no
    // choose.
    EXPECT_EQ(params(0), (Json{{"choose", 0}, {"itemID", kBox}}));
    EXPECT_EQ(sent[1].act, "Item.openPkg");
    EXPECT_EQ(params(1), (Json{{"useNum", 1}, {"itemID", kPackage}}));
    // Each reply took its item and the bag refreshed: one box left shows no count.
    EXPECT_FALSE(view->list()->rowOf(kBox)->part("itemCnt")->isVisible());
}

TEST_F(BagWorldTest, OneKeyAsksForFiftyWithoutRoomNeedsAndWhatTheFirstNeededStoreHoldsOtherwise) {
    hold({{kBox, 120}});
    auto view = open();
    ASSERT_TRUE(view);
    // The second argument 1 asks for the one-key opening, where 0 opens singly.
    view->onItemClicked(kBox, 1);
    ASSERT_TRUE(world.pumpUntil([&] { return !sent.empty(); }));
    // Of the 120 boxes held, one request asks for 50. This box's reward gives neither pets nor
    // equipment, so no store limits the number further.
    EXPECT_EQ(params(0), (Json{{"notShow", true}, {"itemID", kBox}, {"choose", 0}, {"useNum", 50}}));
    settleRequests();
    if (auto dialog = tipOf<OneKeyUse>()) dialog->removeFromParent();

    // Four pets a box: as many boxes as the free pet places hold.
    const int64_t free = g_petManager->getPetsMaxNum() - g_petManager->getPetsNum();
    // With fewer than four free places the division below would give 0 and the comparison would
    // say nothing about the limit.
    ASSERT_GE(free, 4) << "the sample role has room for a box";
    auto row = g_clientDB->getBaseVoById("item", kPetBox);
    // The number is the free places divided by the need of one box, limited by the boxes held.
    // With 9 places free and 4 pets a box, two boxes could be opened.
    EXPECT_EQ(BoxRoom::oneKeyNumber(*row, 30), std::min<int64_t>(free / 4, 30));
    EXPECT_EQ(BoxRoom::oneKeyNumber(*row, 1), 1);
    // A box of pets and equipment is bound by the pet room alone.
    auto mixed = g_clientDB->getBaseVoById("item", kPlainBox);
    // This box needs 1 pet and 5 equipment. Pets are looked at first and settle the number, so the
    // expected value is the free pet places over 1, whatever the equipment store holds.
    EXPECT_EQ(BoxRoom::oneKeyNumber(*mixed, 30), std::min<int64_t>(free, 30));
}

TEST_F(BagWorldTest, TheChoiceDialogCountsWithinTheOwnedAndSendsTheChosenReward) {
    hold({{kChoosable, 5}});
    auto view = open();
    ASSERT_TRUE(view);
    view->onItemClicked(kChoosable, 0);
    auto dialog = tipOf<OneKeyChooseReward>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->shownSlots(), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(dialog->part("slot4")->isVisible());
    EXPECT_EQ(dialog->selected(), 1);
    // The count starts at 1 and stays between 1 and the five boxes owned: 10 more stops at 5, 10
    // fewer stops at 1. Two single steps then make the 3 that is sent.
    dialog->change(10);
    EXPECT_EQ(dialog->number(), 5);
    dialog->change(1);
    EXPECT_EQ(dialog->number(), 5);
    dialog->change(-10);
    EXPECT_EQ(dialog->number(), 1);
    dialog->change(1);
    dialog->change(1);
    dialog->select(4);  // hidden: the choice stays
    EXPECT_EQ(dialog->selected(), 1);
    dialog->select(2);
    dialog->onConfirm();
    ASSERT_TRUE(world.pumpUntil([&] { return !sent.empty(); }));
    settleRequests();
    // The request carries the reward's id, kEquipReward, and not the number of the chosen slot.
    EXPECT_EQ(params(0), (Json{{"notShow", true}, {"itemID", kChoosable}, {"choose", kEquipReward}, {"useNum", 3}}));
}

TEST_F(BagWorldTest, TheChoiceDialogShowsOnlySlotsWithARewardId) {
    // One reward id stands beside three icons and two counts. The reward list decides how many
    // slots appear, because a slot without a reward id could not be sent as a choice.
    g_clientDB->setTable("item", itemTable({item(kChoosable, 2, 1, 7,
                      {{"rewardChoosable", 1}, {"reward", {kPetReward}},
                       {"previewShowIcon", {10001, 30001, 43001}}, {"previewShowCount", {1, 3}}})}));
    hold({{kChoosable, 2}});
    auto view = open();
    ASSERT_TRUE(view);
    view->onItemClicked(kChoosable, 0);
    auto dialog = tipOf<OneKeyChooseReward>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->shownSlots(), (std::vector<int>{1}));
}

TEST_F(BagWorldTest, SevenDropsRevealRowByRowUnderTheMaskAndTheBagRefreshesEachStep) {
    hold({{kBox, 7}});
    drops = Json::array();
    // The counts run from 10 to 16, so the seven drops differ although they share one object.
    for (int i = 0; i < 7; ++i) drops.push_back({{"dropType", 16}, {"objectID", 43001}, {"objectCount", 10 + i}});
    auto view = open();
    ASSERT_TRUE(view);
    view->onItemClicked(kBox, 1);
    auto dialog = tipOf<OneKeyUse>();
    ASSERT_TRUE(dialog);
    // Before the reply arrives the dialog counts all seven boxes as left.
    EXPECT_EQ(textOf(dialog->part("lblCount")), texts::get(OneKeyUse::kTextLeft, 7));
    // The first row comes with the reply itself, which is handled in real time. From here on the
    // virtual clock alone drives the reveal.
    ASSERT_TRUE(world.pumpUntil([&] { return !dialog->rows().empty(); }));
    EXPECT_TRUE(dialog->masked());
    EXPECT_EQ(dialog->rows().size(), 1u);
    // The step lies just past 0.06 s, so the second row has come and the third, due 0.3 s later,
    // has not.
    harness().advance(0.061);  // the first row waits 0.06 s
    EXPECT_EQ(dialog->rows().size(), 2u);
    harness().advance(0.3);
    EXPECT_EQ(dialog->rows().size(), 3u);
    // Four more steps of 0.3 s bring the rows from three to seven.
    for (int i = 0; i < 4; ++i) harness().advance(0.3);
    ASSERT_EQ(dialog->rows().size(), 7u);
    EXPECT_EQ(textOf(dialog->part("lblCount")), texts::get(OneKeyUse::kTextLeft, 0));
    EXPECT_TRUE(dialog->masked()) << "the mask stays until the last row's step is over";
    EXPECT_EQ(textOf(dialog->rows()[6]->part("lblHeading")), texts::get(OneKeyUseCell1::kTextHeading, 7));
    // The last row has a step of its own to finish. The mask, the done flag and the swap of the
    // stop button for the done button wait for its end.
    harness().advance(0.3);
    EXPECT_FALSE(dialog->masked());
    EXPECT_TRUE(dialog->done());
    EXPECT_TRUE(dialog->part("btnDone")->isVisible());
    EXPECT_FALSE(dialog->part("btnStop")->isVisible());
    // The global mask count is checked besides the dialog's own flag, since a mask that is not
    // given back would keep the screen blocked after the reveal.
    EXPECT_EQ(g_http->getMaskCount(), 0);
    // The opened boxes left the bag, and the bag's list with them.
    EXPECT_FALSE(view->list()->rowOf(kBox));
}

TEST_F(BagWorldTest, RemovingTheOneKeyDialogMidRevealStopsItAndGivesTheMaskBack) {
    hold({{kBox, 7}});
    drops = Json::array();
    for (int i = 0; i < 7; ++i) drops.push_back({{"dropType", 16}, {"objectID", 43001}, {"objectCount", 1}});
    auto view = open();
    ASSERT_TRUE(view);
    view->onItemClicked(kBox, 1);
    auto dialog = tipOf<OneKeyUse>();
    ASSERT_TRUE(dialog);
    // Stops the reveal with at least two rows out and others still to come, so a step is pending
    // when the dialog is removed.
    ASSERT_TRUE(world.pumpUntil([&] { return dialog->rows().size() >= 2; }));
    const int masks = g_http->getMaskCount();
    EXPECT_GE(masks, 1);
    // The test's own pointer keeps the dialog alive after it leaves the scene, so its rows and
    // mask state can still be read.
    dialog->removeFromParent();
    // Compared with the count taken just before, because other requests may hold masks of their
    // own: the dialog must give back exactly one.
    EXPECT_EQ(g_http->getMaskCount(), masks - 1);
    EXPECT_FALSE(dialog->masked());
    const size_t rows = dialog->rows().size();
    // Three seconds are more than the remaining steps would need, at most five rows of 0.3 s, so a
    // step that survived the removal would show here.
    harness().advance(3);
    EXPECT_EQ(dialog->rows().size(), rows) << "no reveal step runs after the dialog left";
    EXPECT_EQ(g_http->getMaskCount(), 0);
}

// A plain test without the fixture, since merging works on the drops alone and needs neither a
// world nor a dialog.
TEST(OneKeyUseCells, DropsMergeByIdInTheRowAndSortByIdInTheSummary) {
    const Json drops = Json::array({{{"objectID", 43001}, {"objectCount", 2}},
                                    {{"objectID", 10001}, {"objectCount", 1}},
                                    {{"objectID", 43001}, {"objectCount", 3}}});
    using Entries = std::vector<std::pair<int64_t, double>>;
    // The two drops of 43001 add up to 2 + 3 = 5 and keep the place of the first one. With the
    // second argument true the ids are sorted upwards, which moves 10001 to the front.
    EXPECT_EQ(OneKeyUseCell1::merged(drops), (Entries{{43001, 5}, {10001, 1}}));
    EXPECT_EQ(OneKeyUseCell1::merged(drops, true), (Entries{{10001, 1}, {43001, 5}}));
    // A null value in place of the drop list gives an empty result and no error.
    EXPECT_EQ(OneKeyUseCell1::merged(Json()), Entries{});
}

}  // namespace
