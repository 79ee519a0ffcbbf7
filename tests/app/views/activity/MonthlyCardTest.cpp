// The month-card page against the sample world: the platform's two cards from the top-up
// offers, what each day shows for the card's record (none, bought today, days missed, the
// last day, more days left than rows), where the list starts, the tab red points, a claim
// through the world (its solt and choose, the new VIP record, the redraw), the top-up
// button, and a platform whose offers lack a card.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/components/SourceListView.h"
#include "app/components/UIGroup.h"
#include "app/components/UISelectButton.h"
#include "app/layer/l_RewardChoose.h"
#include "app/views/ViewWorldFixture.h"
#include "app/views/activity/ActivityCell106.h"
#include "app/views/activity/ActivityPageTable.h"
#include "app/views/activity/MonthlyCard.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "engine/ConfigTable.h"
#include "engine/Context.h"
#include "managers/ActivityManager.h"
#include "managers/SdkManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListView.h"
#include "serviceModel/SelfModel.h"
#include "support/SourceTree.h"

namespace {

using platform::Json;
using platform::JsonField;
using State = ActivityCell106::State;

// The tests put card records into g_selfModel's VIP data, have ActivityPageTable make the page,
// draw it on the running scene and read back its rows, widgets and red points. Row states are
// worked out by ActivityCell106::stateOf from the page's own rows, so rows and drawn cells are
// checked against one rule. MonthlyCardTest keeps the shared setup: the activity's configuration,
// an opener that notes top-up requests, and the page now on stage. MonthlyCardClaimTest puts the
// records into the world's data as well, so that a claim makes the full trip to the server and
// back.
constexpr int64_t kAct = 3501;
// Both ids follow os * 1000000 plus a fixed part, here with os 1: 1000000 + 100030 and 1000000 +
// 100006.
constexpr int64_t kMonth = 1100030, kWeek = 1100006;

// The day of the term follows from remainDay: length - remainDay + 1. A 30-day card with 10 left
// is on day 30 - 10 + 1 = 21, and with 30 left on day 1. The `taken` list holds day numbers
// counted from 1.
Json cardRecord(int64_t remainDay, Json taken) {
    return {{"buyDay", "20261213"}, {"remainDay", remainDay}, {"useDay", std::move(taken)}, {"useToday", 0}};
}

// The sample world's activity configuration.
Json worldConfig() {
    std::ifstream in(platform::test::sourceFolder() + "tools/devserver/world/acts/queryActivityConfig.json");
    return Json::parse(in, nullptr, false)["data"];
}

class MonthlyCardTest : public ViewWorldFixture {
protected:
    // `edit` changes the world's data before the test's body runs; the default leaves it as it is.
    explicit MonthlyCardTest(const std::function<void(Json&)>& edit = [](Json&) {}) : ViewWorldFixture(edit, {&g_activityManager}) {
        // An opener that is already registered stays in place. _vipHeard remembers whether this
        // fixture installed its own, which decides both the cleanup and whether the tests may
        // expect anything in vipModes.
        if (!TipManager::hasOpener("VipTips")) {
            TipManager::setOpener("VipTips", [this](const TipManager::TipArgs& args) {
                vipModes.push_back(args.arg("mode"));
                return platform::Node::create();
            });
            _vipHeard = true;
        }
        // This replaces the whole case configuration with a single entry, keyed by the activity's
        // id as text, so no other activity's cases are present.
        g_activityManager->setValue("activityCaseConfig",
                                    Json{{std::to_string(kAct), worldConfig()["activityCaseConfig"][std::to_string(kAct)]}});
    }
    ~MonthlyCardTest() override {
        // The opener captures `this`, so it has to go before the fixture does; a later opening
        // would otherwise write into a destroyed vipModes.
        if (_vipHeard) TipManager::setOpener("VipTips", nullptr);
        if (_page) _page->removeFromParent();
        // The flag is a global that the top-up test sets to 1. Resetting it here, whichever way
        // the test ended, lets the next one start with top-up on.
        CHARGE_NOT_AVALIABLE = 0;
    }

    static Json entry() { return {{"activity", kAct}, {"tp", MonthlyCard::kType}, {"Tab1_name", "30 days"}, {"Tab2_name", "7 days"}}; }
    // The page over these card records, on the stage and drawn as the hub draws it, then
    // switched to `tab` (0: the tab it opened on).
    std::shared_ptr<MonthlyCard> page(const Json& cards, int tab = 0) {
        // The records have to be in the model before updateView, which draws from them. The claim
        // test passes this same node back in as `cards`; the JSON library's assignment takes its
        // right side by value, so the records survive that.
        g_selfModel->getVipDB()["mcard"] = cards;
        if (_page) _page->removeFromParent();
        auto made = std::dynamic_pointer_cast<MonthlyCard>(ActivityPageTable::make(entry()));
        // ASSERT_TRUE needs a function returning void, so a wrong page type is reported here and
        // handed on as null, which callers check with their own ASSERT_TRUE.
        EXPECT_TRUE(made);
        if (!made) return nullptr;
        platform::Director::getInstance().getRunningScene()->addChild(made);
        made->updateView();
        // The switch comes after the first draw, and only when the wanted tab is not already the
        // current one. With `tab` 0 the tests can see which tab the page chose by itself.
        if (tab != 0 && tab != made->getCurrentCheckBox()) made->setCurrentCheckBox(tab);
        _page = made;
        harness().advance(1);
        return made;
    }
    static Json card(int64_t remainDay, Json taken);
    // What each day of the current tab shows, day by day (through the row's own rule).
    static std::vector<State> states(const MonthlyCard& view) {
        std::vector<State> shown;
        // The row is const, so looking up "useDay" cannot create it: each row has to carry that
        // key, even when the card has no record. The numbers, in contrast, fall back to 0.
        for (const Json& row : view.rows())
            shown.push_back(ActivityCell106::stateOf(JsonField::wholeOr(row, "day", 0), JsonField::wholeOr(row, "count", 0),
                                                     JsonField::wholeOr(row, "remainDay", 0), row["useDay"]));
        return shown;
    }
    // The days (from 1) that show `state`.
    static std::vector<int> daysIn(const MonthlyCard& view, State state) {
        std::vector<int> days;
        const auto all = states(view);
        // The day is taken from the position, not from the row's "day" field, so the result holds
        // only while the rows run in day order from 1.
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i] == state) days.push_back(static_cast<int>(i) + 1);
        return days;
    }
    // Both ends are included: range(22, 30) gives nine days. A `from` above `to` gives an empty
    // list.
    static std::vector<int> range(int from, int to) {
        std::vector<int> days;
        for (int d = from; d <= to; ++d) days.push_back(d);
        return days;
    }
    // The row the list shows at that index (from 0), when in view.
    static std::shared_ptr<ActivityCell106> cellAt(const MonthlyCard& view, int index) {
        // Indexes count from 0 and days from 1, so day 3 is index 2. The result is null for a row
        // out of view, hence the ASSERT_TRUE after each lookup.
        return std::dynamic_pointer_cast<ActivityCell106>(view.list()->cellIn(index));
    }
    static bool visible(const platform::ui::Screen<platform::Node>& cell, const char* name) {
        // A part that does not exist counts as not visible.
        auto node = cell.part(name);
        return node && node->isVisible();
    }
    static bool tabShown(const MonthlyCard& view, int tab) {
        // Tabs are numbered from 1, as in setCurrentCheckBox and hasRedPoint.
        auto button = view.getGroup()->getButtonByIndex(tab);
        return button && button->isVisible();
    }
    static size_t choices() {
        size_t n = 0;
        for (const auto& child : g_sceneManager->getTipsLayer()->getChildren())
            n += std::dynamic_pointer_cast<l_RewardChoose>(child) && child->isVisible() ? 1 : 0;
        return n;
    }

    // The "mode" argument of each VipTips opening, in order; it stays empty when another opener
    // was already registered.
    std::vector<Json> vipModes;
    bool _vipHeard = false;
    std::shared_ptr<platform::Node> _page;
};

TEST_F(MonthlyCardTest, ThePlatformsOsPicksItsTwoCardsSortTwoOnTheFirstTab) {
    struct Case {
        const char* platform;
        const char* name;
        const char* channel;
        int os;
    };
    // The name "tw" alone does not lead to os 4: with channel 2000001 it does, on android and ios
    // alike, while android with channel 2000000 gets 1. A mac gets 2, the same as ios, even on the
    // channel that linux and windows use.
    for (const Case& c : std::vector<Case>{{"linux", "", "1000000", 1},
                                           {"windows", "", "1000000", 1},
                                           {"android", "", "1000000", 1},
                                           {"ios", "", "2000000", 2},
                                           {"mac", "", "1000000", 2},
                                           {"android", "tw", "2000001", 4},
                                           {"ios", "tw", "2000001", 4},
                                           {"android", "tw", "2000000", 1}}) {
        EXPECT_EQ(SdkManager::topupOs(c.platform, c.name, c.channel), c.os) << c.platform << " " << c.name << " " << c.channel;
        const auto cards = MonthlyCard::cardsOf(c.os);
        // The 30-day card comes first and the 7-day card second for each os; os 4 gives 4100030
        // and 4100006.
        EXPECT_EQ(cards[0].id, c.os * 1000000 + 100030) << c.os;
        EXPECT_EQ(cards[1].id, c.os * 1000000 + 100006) << c.os;
    }
    // This desktop run sells the os 1 cards.
    auto view = page(Json::object());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->cards()[0].id, kMonth);
    EXPECT_EQ(view->cards()[1].id, kWeek);
    EXPECT_TRUE(tabShown(*view, 1));
    EXPECT_TRUE(tabShown(*view, 2));
}

TEST_F(MonthlyCardTest, EachDayShowsWhatTheCardsRecordAllowsAndTheListStartsAtTheFirstDayToTake) {
    struct Case {
        const char* what;
        Json record;  // null: no record
        std::vector<int> claim, taken, notYet;
        // The day the list should start at, from 1: the first one to claim. With nothing to claim
        // it is 30 for a card on its last day, and 1 without a record or with more days left than
        // rows.
        int top;
        bool redPoint;
        std::string daysLeft;
    };
    // With 10 days left the card is on day 21, so days 3, 4 and 6 to 21 are open and 22 to 30 are
    // not yet. With 40 left the sum is 30 - 40 + 1 = -9, a day before the first row, so no row can
    // be claimed.
    const std::vector<Case> cases = {
        {"no record", Json(), {}, {}, {}, 1, false, texts::get(MonthlyCard::kTextNoRecord)},
        {"bought today", card(30, Json::array()), {1}, {}, range(2, 30), 1, true, texts::get(MonthlyCard::kTextDaysLeft, 30)},
        {"days missed", card(10, {1, 2, 5}), [] {
             std::vector<int> days = {3, 4};
             for (int d = 6; d <= 21; ++d) days.push_back(d);
             return days;
         }(), {1, 2, 5}, range(22, 30), 3, true, texts::get(MonthlyCard::kTextDaysLeft, 10)},
        {"the last day, all taken", card(1, [] { Json all = Json::array(); for (int d = 1; d <= 30; ++d) all.push_back(d); return all; }()),
         {}, range(1, 30), {}, 30, false, texts::get(MonthlyCard::kTextDaysLeft, 1)},
        {"more days left than rows", card(40, Json::array()), {}, {}, range(1, 30), 1, false, texts::get(MonthlyCard::kTextDaysLeft, 40)},
    };
    for (const Case& c : cases) {
        auto view = page(c.record.is_null() ? Json::object() : Json{{std::to_string(kMonth), c.record}});
        ASSERT_TRUE(view) << c.what;
        ASSERT_EQ(view->rows().size(), 30u) << c.what;
        // Without a record each day asks for a top-up, and the case's three lists are not looked
        // at.
        if (c.record.is_null()) {
            EXPECT_EQ(daysIn(*view, State::TopUp), range(1, 30)) << c.what;
        } else {
            EXPECT_EQ(daysIn(*view, State::Claim), c.claim) << c.what;
            EXPECT_EQ(daysIn(*view, State::Taken), c.taken) << c.what;
            EXPECT_EQ(daysIn(*view, State::NotYet), c.notYet) << c.what;
        }
        EXPECT_EQ(view->scrollRow(), c.top) << c.what;
        // The list counts rows from 0 and cannot start later than index 27, where the last three
        // rows fill it. A top of 3 gives index 2; a top of 30 would be index 29 and is held at 27.
        EXPECT_EQ(view->list()->firstVisibleRow().first, std::min(c.top - 1, 30 - 3)) << c.what << ": the list's own top";
        EXPECT_EQ(view->hasRedPoint(1), c.redPoint) << c.what;
        EXPECT_FALSE(view->hasRedPoint(2)) << c.what << ": the 7-day card has no record";
        // lblDesc_6_1 belongs to the 30-day card and lblDesc_6 to the 7-day one. Both are filled
        // in on each draw, although only the open tab's panel is visible.
        EXPECT_EQ(textOf(view->part("lblDesc_6_1")), c.daysLeft) << c.what;
        EXPECT_EQ(textOf(view->part("lblDesc_6")), texts::get(MonthlyCard::kTextNoRecord)) << c.what;
        EXPECT_TRUE(view->part("top_1")->isVisible()) << c.what;
        EXPECT_FALSE(view->part("top_2")->isVisible()) << c.what;
    }

    // The row the list shows at its top: its widgets follow its state.
    auto view = page({{std::to_string(kMonth), card(10, {1, 2, 5})}});
    // No jump is needed here: the page has already scrolled to day 3 by itself.
    auto first = cellAt(*view, 2);
    ASSERT_TRUE(first);
    EXPECT_EQ(textOf(first->part("lblDay")), texts::get(ActivityCell106::kTextDay, 3));
    EXPECT_TRUE(visible(*first, "btnSign"));
    EXPECT_TRUE(first->part("btnSign")->getChildByName("glow")) << "the claim's glow";
    EXPECT_FALSE(visible(*first, "btnRecharge"));
    EXPECT_FALSE(visible(*first, "lblState"));
    // Day 5, taken, and the row's rewards: the first of its own lists, then its slot.
    view->list()->jumpToRow(4, 0);
    // No time passes between the jump and the lookup, so the row's cell has to be there at once,
    // without waiting for a frame.
    auto fifth = cellAt(*view, 4);
    ASSERT_TRUE(fifth);
    EXPECT_EQ(textOf(fifth->part("lblState")), texts::get(ActivityCell106::kTextTaken));
    EXPECT_FALSE(visible(*fifth, "btnSign"));
    EXPECT_EQ(fifth->part<platform::ui::ListView>("lv")->getItems().size(), 2u);
    // Day 22: not yet, in red.
    view->list()->jumpToRow(21, 0);
    auto later = cellAt(*view, 21);
    ASSERT_TRUE(later);
    EXPECT_EQ(textOf(later->part("lblState")), texts::get(ActivityCell106::kTextNotYet));
    EXPECT_EQ(later->part<platform::ui::Text>("lblState")->getTextColor(), platform::Color4B(244, 67, 5, 255));
}

Json MonthlyCardTest::card(int64_t remainDay, Json taken) { return cardRecord(remainDay, std::move(taken)); }

// The world's role holds a 30-day card on day 21 of its term (days 1, 2 and 5 taken) and
// a 7-day card on its last day (days 1 to 6 taken).
class MonthlyCardClaimTest : public MonthlyCardTest {
protected:
    MonthlyCardClaimTest()
        : MonthlyCardTest([](Json& data) {
              // The records go into the server's data and not just the client's model, since the
              // server answers a claim from its own copy. The month card is on day 30 - 10 + 1 =
              // 21, the week card on day 7 - 1 + 1 = 7.
              data["vipDB"]["mcard"] = {{std::to_string(kMonth), cardRecord(10, {1, 2, 5})},
                                        {std::to_string(kWeek), cardRecord(1, {1, 2, 3, 4, 5, 6})}};
          }) {}
    std::vector<Json> sent() {
        std::vector<Json> params;
        // The server's log holds requests of all kinds, so the claims are picked out by act; their
        // indexes in the result follow the order of sending.
        for (const auto& request : world.server().requests())
            if (request.act == "takeMonthCardAward") params.push_back(Json::parse(request.paramsText, nullptr, false));
        return params;
    }
};

TEST_F(MonthlyCardClaimTest, AClaimSendsItsSlotAndChoiceKeepsTheNewRecordAndRedraws) {
    std::vector<Json> heard;
    // `events` is declared after `heard` and therefore destroyed before it, so the handler does
    // not outlive the vector it writes to.
    auto events = g_gameContext->addEvt(ActivityPage::eventName(kAct), [&](Json& e) { heard.push_back(e["param"]); });
    const Json cards = g_selfModel->getVipDB()["mcard"];
    ASSERT_TRUE(cards.contains(std::to_string(kMonth))) << "the login brought the world's cards";
    auto view = page(cards);
    ASSERT_TRUE(view);
    auto cell = cellAt(*view, 2);
    ASSERT_TRUE(cell);
    ASSERT_TRUE(harness().tap(*cell->part("btnSign")));
    // The claim is answered asynchronously; the record, the event and the redraw can be checked
    // only once the world has settled.
    ASSERT_TRUE(world.settle());
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(JsonField::wholeOr(sent()[0], "mcID", 0), kMonth);
    EXPECT_EQ(JsonField::wholeOr(sent()[0], "actID", 0), kAct);
    EXPECT_EQ(JsonField::wholeOr(sent()[0], "solt", 0), 3);
    // The default is -1 so that a request without `choose` fails; a default of 0 would look like
    // the expected value.
    EXPECT_EQ(JsonField::wholeOr(sent()[0], "choose", -1), 0);
    // The new day is added at the end, so the list is in order of claiming and not sorted: a day
    // has to be searched for, not compared with the last entry.
    EXPECT_EQ(g_selfModel->getVipDB()["mcard"][std::to_string(kMonth)]["useDay"], Json({1, 2, 5, 3}));
    EXPECT_EQ(heard, std::vector<Json>({{{"activity", kAct}}}));
    // Redrawn: day 3 taken, the list now starting at day 4.
    EXPECT_EQ(daysIn(*view, State::Taken), (std::vector<int>{1, 2, 3, 5}));
    EXPECT_EQ(view->scrollRow(), 4);
    EXPECT_TRUE(view->hasRedPoint(1));

    // The 7-day card's last day is a choice: the chosen reward goes as `choose`.
    view = page(g_selfModel->getVipDB()["mcard"], 2);
    EXPECT_FALSE(view->part("top_1")->isVisible());
    EXPECT_TRUE(view->part("top_2")->isVisible());
    // Days 1 to 6 are taken and the card is on day 7, so the list starts there, at index 6.
    ASSERT_EQ(view->scrollRow(), 7);
    auto last = cellAt(*view, 6);
    ASSERT_TRUE(last);
    ASSERT_TRUE(harness().tap(*last->part("btnSign")));
    // This tap opens a dialog instead of sending a claim, so a little time passes for it to
    // appear; the request leaves only after the choice is confirmed.
    harness().advance(0.05);
    auto dialog = tipOf<l_RewardChoose>();
    ASSERT_TRUE(dialog);
    dialog->ChooseItem(2);
    dialog->handlerBtn();
    ASSERT_TRUE(world.settle());
    ASSERT_EQ(sent().size(), 2u);
    // The slot is not the bare day on this card: day 7 goes out as 107, while day 3 of the 30-day
    // card went out as 3.
    EXPECT_EQ(JsonField::wholeOr(sent()[1], "solt", 0), 107);
    // ChooseItem was given 2, yet the request carries 43001: the choice is turned into the
    // reward's own number before it is sent.
    EXPECT_EQ(JsonField::wholeOr(sent()[1], "choose", 0), 43001);
    EXPECT_FALSE(view->hasRedPoint(2));
    EXPECT_EQ(daysIn(*view, State::Taken), range(1, 7));
}

TEST_F(MonthlyCardTest, TopUpButtonsOpenTheTopUpPageOrSayItIsOff) {
    auto view = page(Json::object());
    auto cell = cellAt(*view, 0);
    ASSERT_TRUE(cell);
    EXPECT_TRUE(visible(*cell, "btnRecharge"));
    EXPECT_FALSE(visible(*cell, "btnSign"));
    ASSERT_TRUE(harness().tap(*cell->part("btnRecharge")));
    if (_vipHeard) {
        EXPECT_EQ(vipModes, std::vector<Json>({"CHARGE"}));
    }
    // The same cell is tapped again without a redraw, so the flag has to be read at the moment of
    // the tap.
    CHARGE_NOT_AVALIABLE = 1;
    ASSERT_TRUE(harness().tap(*cell->part("btnRecharge")));
    if (_vipHeard) {
        EXPECT_EQ(vipModes.size(), 1u) << "top-up off: nothing opens";
    }
}

TEST_F(MonthlyCardTest, AMissingCardHidesItsTabAndWithNeitherThePageShowsItsFixedTextsAndNoDays) {
    // Offers without the 30-day card: its tab is hidden and the page opens on the 7-day card.
    const auto withoutSort = [](std::vector<int64_t> sorts) {
        ConfigTable offers = ConfigTable::keyed("id");
        // The file is read anew on each call, so the second table starts from the full set of
        // offers and not from what the first one left.
        std::ifstream in(platform::test::sourceFolder() + "res/config/topup.json");
        for (Json& offer : Json::parse(in)) {
            // Only offers of type 1 with a listed sort are dropped. One without a type reads as 0
            // and stays.
            const bool drop = JsonField::wholeOr(offer, "type", 0) == 1 &&
                              std::find(sorts.begin(), sorts.end(), JsonField::wholeOr(offer, "sort", 0)) != sorts.end();
            if (!drop) offers.put(ConfigKey(JsonField::wholeOr(offer, "id", 0)), offer);
        }
        return offers;
    };
    // Sort 2 is the 30-day card. The table is replaced before the page is made, because the page
    // picks its cards from it.
    g_clientDB->setTable("topup", withoutSort({2}));
    auto view = page(Json::object());
    ASSERT_TRUE(view);
    // An id of 0 stands for a card that the offers lack.
    EXPECT_EQ(view->cards()[0].id, 0);
    EXPECT_FALSE(tabShown(*view, 1));
    EXPECT_TRUE(tabShown(*view, 2));
    // page() was called without a tab, so opening on the second one is the page's own decision.
    EXPECT_EQ(view->getCurrentCheckBox(), 2);
    EXPECT_TRUE(view->part("top_2")->isVisible());
    EXPECT_EQ(view->rows().size(), 7u);

    g_clientDB->setTable("topup", withoutSort({1, 2}));
    view = page(Json::object());
    ASSERT_TRUE(view);
    EXPECT_FALSE(tabShown(*view, 1));
    EXPECT_FALSE(tabShown(*view, 2));
    EXPECT_TRUE(view->rows().empty());
    EXPECT_EQ(view->list()->numberOfRows(), 0);
    // With no card to show, the first tab's panel stays up and its day line reads as it does for a
    // card without a record.
    EXPECT_TRUE(view->part("top_1")->isVisible());
    EXPECT_EQ(textOf(view->part("lblDesc_1_1")), texts::get(MonthlyCard::kTextLine1));
    EXPECT_EQ(textOf(view->part("lblDesc_6_1")), texts::get(MonthlyCard::kTextNoRecord));
}

}  // namespace
