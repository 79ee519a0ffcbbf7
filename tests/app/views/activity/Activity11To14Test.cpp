// The hub's list pages of types 11 to 14 against a copy of the sample world: what each
// row shows for its record (buttons, labels, progress, the descriptions), the order of the
// rows whatever order they came in, the claims through the world's own answers (what each
// sends, what the reply takes and pays, the state in place after it) and the refusals,
// which change nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/components/RichLabel.h"
#include "app/layer/l_RewardChoose.h"
#include "app/views/ViewWorldFixture.h"
#include "app/views/activity/Activity11.h"
#include "app/views/activity/Activity12.h"
#include "app/views/activity/Activity13.h"
#include "app/views/activity/Activity14.h"
#include "app/views/activity/ActivityCell11.h"
#include "app/views/activity/ActivityCell12.h"
#include "app/views/activity/ActivityCell13.h"
#include "app/views/activity/ActivityCell14.h"
#include "app/views/activity/ActivityPageTable.h"
#include "app/views/activity/ChargeSpriteTip.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/ActivityManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"
#include "support/SourceTree.h"

namespace {

using platform::Json;
using platform::JsonField;

// The sample world's activities of these types.
constexpr int64_t kUse = 11, kTotal = 12, kOnce = 13, kDays = 14;

// Reads the source tree's own file, not the copy the server works on. Each call parses it afresh,
// so a test may edit its result without touching another's.
Json sampleConfig() {
    std::ifstream in(platform::test::sourceFolder() + "tools/devserver/world/acts/queryActivityConfig.json");
    return Json::parse(in, nullptr, false)["data"];
}

// What the world's role has done in them: two draughts drunk of five and ten, the pets
// fed (taken); 700 topped up in total; one top-up of 300; day 1 taken, day 2 claimable.
Json worldRecords() {
    // The shape differs by type. Type 11 has one record per row, with the amounts used by item id.
    // Types 12 and 13 have one record per activity, with `awardNum` keyed by row number; `accu` is
    // a sum, while type 13's `complete` counts top-ups by their amount. Type 14 marks each day in
    // `s`: 1 can be claimed, 2 is taken.
    return {{"11", {{"1", {{"awardNum", 0}, {"objects", {{"41202", 7}}}}},
                    {"2", {{"awardNum", 0}, {"objects", {{"41202", 7}}}}},
                    {"3", {{"awardNum", 1}, {"objects", {{"45116", 3}}}}}}},
            {"12", {{"accu", 700}, {"awardNum", Json::object()}}},
            {"13", {{"complete", {{"300", 1}}}, {"awardNum", Json::object()}}},
            {"14", {{"complete", {{"1", {{"s", 2}}}, {"2", {{"s", 1}}}}}}}};
}

// Two states matter here and can be set apart. The client's store decides what a cell shows, and
// page() overwrites it. The server's copy of the world decides whether a claim is paid, and it
// remembers the claims made in the same test. Putting the store back without the server gives a
// stale cell, which is how the refusals of rows already taken are made.
class ActivityList11To14Test : public ViewWorldFixture {
protected:
    ActivityList11To14Test()
        : ViewWorldFixture(
              [this](Json& data) {
                  data["roleDB"]["level"] = 80;
                  // The world keeps the activity records in the role's extension.
                  const std::string extras = _folder.path() + "acts/roleInfoEx.json";
                  // The callback runs while the base classes are being built. The folder already
                  // exists by then, but this class's own members do not, so nothing declared below
                  // may be used in it.
                  Json ex = Json::parse(std::ifstream(extras));
                  ex["data"]["dailyDB"] = {{"activityDB", worldRecords()}};
                  // The temporary stream is closed at the end of the statement, so the file is
                  // complete on disk before the server reads it.
                  std::ofstream(extras) << ex.dump();
              },
              {&g_activityManager}) {
        // An opener that is already installed is left alone. `_vipHeard` remembers whether this
        // fixture put its own in, so that the destructor removes only that one.
        if (!TipManager::hasOpener("VipTips")) {
            TipManager::setOpener("VipTips", [this](const TipManager::TipArgs& args) {
                vipModes.push_back(args.arg("mode"));
                return platform::Node::create();
            });
            _vipHeard = true;
        }
        // `_act` already has its initial value of 11 here, since members are initialised before
        // the constructor's body. page() moves the subscription when a test turns to another
        // activity.
        events = g_gameContext->addEvt(ActivityPage::eventName(_act), [this](Json& e) { heard.push_back(e["param"]); });
    }
    ~ActivityList11To14Test() override {
        // The opener captures `this`, so it must not outlive the fixture.
        if (_vipHeard) TipManager::setOpener("VipTips", nullptr);
        if (_page) _page->removeFromParent();
    }

    // By default the type equals the id, as it does for the sample activities 11 to 14. Fields in
    // `more` are added last and win over the defaults.
    static Json entry(int64_t act, Json more = Json::object()) {
        Json made = {{"activity", act},          {"tp", act},
                     {"name", "Spring days"},    {"prompt", "Come back each day."},
                     {"picture_resources", "pet10001"},
                     {"to_end_time", "20991231235959"}, {"podium_deadline", "20990102030405"}};
        for (const auto& [key, value] : more.items()) made[key] = value;
        return made;
    }
    // The page of `P` for activity `act` over these reward rows and this record (none when
    // null), on the stage, filled and settled. The activity's event is heard from then on.
    template <class P>
    std::shared_ptr<P> page(int64_t act, const Json& rows, const Json& progress = Json(), Json more = Json::object()) {
        // Each setValue replaces a whole block: afterwards the store knows the rows and the record
        // of this one activity only. A null `progress` leaves the records an empty object, which
        // is how tests show a page without a record.
        g_activityManager->setValue("activityCaseConfig", Json{{std::to_string(act), rows}});
        g_activityManager->setValue("activityDB", progress.is_null() ? Json::object() : Json{{std::to_string(act), progress}});
        if (_page) _page->removeFromParent();
        // Subscribing again only on a change keeps one registration per activity, so an event is
        // noted once. `heard` is not cleared, so its counts run through the whole test, over
        // several pages.
        if (act != _act) {
            _act = act;
            events = g_gameContext->addEvt(ActivityPage::eventName(act), [this](Json& e) { heard.push_back(e["param"]); });
        }
        auto made = platform::ui::create<P>(entry(act, std::move(more)));
        platform::Director::getInstance().getRunningScene()->addChild(made);
        // The page is filled only after it stands on the stage, and the second that follows lets
        // its cells settle before a test taps them.
        made->updateView();
        _page = made;
        harness().advance(1);
        return made;
    }
    // The page of the sample activity over the world's own rows and record.
    template <class P>
    std::shared_ptr<P> worldPage(int64_t act, Json more = Json::object()) {
        // The rows and the record are the same ones the server's copy starts with, so a claim on
        // this page meets a server that agrees with it, until the first successful claim.
        return page<P>(act, sampleConfig()["activityCaseConfig"][std::to_string(act)], worldRecords()[std::to_string(act)],
                       std::move(more));
    }
    // What the world was sent for `act`, without the request's own routing.
    std::vector<Json> sent(const std::string& act) {
        // Lists the requests in the order they were sent since the server started. With `act` and
        // `mod` removed, what is left can be compared exactly, so an extra parameter fails a test
        // just as a missing one does.
        std::vector<Json> params;
        for (const auto& request : world.server().requests())
            if (request.act == act) {
                Json p = Json::parse(request.paramsText, nullptr, false);
                p.erase("act");
                p.erase("mod");
                params.push_back(p);
            }
        return params;
    }
    // The world's configuration replaced (its answers read it at each claim).
    void worldConfig(const Json& data) const {
        // Writes the full reply, envelope included, into the test's copy of the world. The
        // client's store does not change by this; a test that wants both to agree must also pass
        // the same rows to page().
        std::ofstream(_folder.path() + "acts/queryActivityConfig.json") << Json{{"code", "success"}, {"data", data}}.dump();
    }

    template <class C>
    static std::shared_ptr<C> cellAt(const ActivityListPage& page, size_t i) {
        // Null when the index is past the end or the cell is of another class, so tests assert the
        // result before using it.
        return i < page.cells().size() ? std::dynamic_pointer_cast<C>(page.cells()[i]) : nullptr;
    }
    template <class C>
    static std::shared_ptr<C> cellOf(const ActivityListPage& page, int64_t number) {
        // Finds a row by its own number, because the pages sort their cells and an index says
        // nothing about which row stands there. A cell without a number counts as 0.
        for (const auto& cell : page.cells())
            if (auto c = std::dynamic_pointer_cast<C>(cell); c && JsonField::wholeOr(c->row(), "number_1", 0) == number) return c;
        return nullptr;
    }
    static std::vector<int64_t> order(const ActivityListPage& page) {
        // Reads the page's sorted rows and not its cells, so the result does not depend on cells
        // having been made.
        std::vector<int64_t> numbers;
        for (const Json& row : page.rows()) numbers.push_back(JsonField::wholeOr(row, "number_1", 0));
        return numbers;
    }
    using Screen = platform::ui::Screen<platform::Node>;
    // The same name may be a button or a plain text, so the button's title is tried first. A part
    // that is neither gives an empty string.
    static std::string label(const Screen& cell, const char* name) {
        if (auto button = cell.optionalPart<platform::ui::Button>(name)) return button->getTitleText();
        return textOf(cell.part(name));
    }
    // A part missing from the layout counts as not visible, so a check for false does not tell a
    // hidden part from an absent one. The type 14 test asks for the absent top-up button
    // separately.
    static bool visible(const Screen& cell, const char* name) {
        auto node = cell.optionalPart(name);
        return node && node->isVisible();
    }
    static bool enabled(const Screen& cell, const char* name) {
        auto button = cell.part<platform::ui::Button>(name);
        return button && button->isEnabled();
    }
    // The strip's items carry their object id as tag, so the tags in list order tell which rewards
    // are shown.
    static std::vector<int64_t> stripIds(const Screen& cell) {
        std::vector<int64_t> ids;
        for (const auto& item : cell.part<platform::ui::ListView>("lv")->getItems()) ids.push_back(item->getTag());
        return ids;
    }
    // Taps a choice row's claim and picks the entry at `at` in the reward choice.
    bool choose(const Screen& cell, int at) {
        harness().advance(1);  // past the choice's guard against a double tap
        if (!harness().tap(*cell.part("btnDraw"))) return false;
        harness().advance(0.05);
        // The dialog is looked up in the tips layer. False is returned when the tap missed, no
        // dialog opened or the world did not settle, so a test can assert the whole sequence in
        // one line.
        auto dialog = tipOf<l_RewardChoose>();
        if (!dialog) return false;
        // Positions count from 1: with groups 1 to 4 on offer, 3 picks the entry of group 3. The
        // confirm handler is called directly, without a tap on the dialog's button.
        dialog->ChooseItem(at);
        dialog->handlerBtn();
        const bool settled = world.settle();
        harness().advance(1);  // the dialog's closing
        return settled;
    }
    // Reads what the client's store holds now. The activity must have a record there, since the
    // lookup does not supply one.
    const Json& storeRecord(int64_t act) const { return g_activityManager->getActivityDB()[std::to_string(act)]; }

    std::vector<Json> vipModes, heard;
    bool _vipHeard = false;
    int64_t _act = kUse;
    platform::Registration events;
    std::shared_ptr<platform::Node> _page;
};

// A row with a fixed reward (`optional` 0) that is not of the top-up kind (`tp` 0). Its reward
// count follows its number, so row 3 pays 300. Values in `more` replace the defaults, and a null
// does so too, which is how a row without a named form is made.
Json useRow(int64_t number, int64_t item, int64_t goal, Json more = Json::object()) {
    Json row = {{"number_1", number}, {"item_id", item}, {"consumption_number", goal}, {"tp", 0}, {"optional", 0},
                {"prompt", "Drink ; in all"}, {"rewardid1", 43001}, {"reward_number1", 100 * number}};
    for (const auto& [key, value] : more.items()) row[key] = value;
    return row;
}

TEST_F(ActivityList11To14Test, EachTypeHasItsPageInTheHubsTable) {
    for (int64_t tp : {11, 12, 13, 14}) EXPECT_TRUE(ActivityPageTable::has(tp)) << tp;
    auto made = ActivityPageTable::make(entry(kDays, {{"tp", 14}}));
    ASSERT_TRUE(made);
    EXPECT_TRUE(std::dynamic_pointer_cast<Activity14>(made));
}

TEST_F(ActivityList11To14Test, ConsumptionRowsShowTheirStateAtAboveAndBelowTheGoalByTheirOwnTp) {
    struct Case {
        const char* why;
        Json row;
        int64_t used;
        int64_t awarded;
        const char* progress;
        bool claim, claimEnabled, topUp, taken;
    };
    // Below the goal a row with `tp` 1 offers the top-up in place of the claim, while rows of
    // another `tp` keep a disabled claim. From the goal on, each untaken row shows the claim, but
    // it is enabled only for `optional` 0 or 1. The progress stops at the goal, so 9 used of 5
    // reads "5/5".
    const std::vector<Case> cases = {
        {"top-up row below its goal", useRow(1, 41202, 5, {{"tp", 1}}), 4, 0, "4/5", false, false, true, false},
        {"top-up row at its goal", useRow(1, 41202, 5, {{"tp", 1}}), 5, 0, "5/5", true, true, false, false},
        {"top-up row above its goal", useRow(1, 41202, 5, {{"tp", 1}}), 9, 0, "5/5", true, true, false, false},
        {"other row below its goal", useRow(1, 41202, 5), 0, 0, "0/5", true, false, false, false},
        {"other row at its goal", useRow(1, 41202, 5, {{"tp", 2}}), 5, 0, "5/5", true, true, false, false},
        {"a choice row reached", useRow(1, 41202, 5, {{"optional", 1}}), 5, 0, "5/5", true, true, false, false},
        {"neither fixed nor a choice, reached", useRow(1, 41202, 5, {{"optional", 2}}), 5, 0, "5/5", true, false, false, false},
        {"no form named, reached", useRow(1, 41202, 5, {{"optional", nullptr}}), 5, 0, "5/5", true, false, false, false},
        {"top-up row neither fixed nor a choice", useRow(1, 41202, 5, {{"tp", 1}, {"optional", 3}}), 6, 0, "5/5", true, false, false, false},
        {"taken", useRow(1, 41202, 5, {{"tp", 1}}), 9, 1, "", false, false, false, true},
    };
    for (const Case& c : cases) {
        // The record is keyed by the row's number and counts by item id. The award count decides
        // over the amount used: the last case has 9 of 5 but shows only the taken label.
        auto view = page<Activity11>(kUse, {{"1", c.row}}, {{"1", {{"awardNum", c.awarded}, {"objects", {{"41202", c.used}}}}}});
        auto cell = cellAt<ActivityCell11>(*view, 0);
        ASSERT_TRUE(cell) << c.why;
        if (!c.taken) EXPECT_EQ(label(*cell, "lblProgress"), c.progress) << c.why;
        EXPECT_EQ(visible(*cell, "lblProgress"), !c.taken) << c.why;
        EXPECT_EQ(visible(*cell, "lblTitle"), !c.taken) << c.why;
        EXPECT_EQ(visible(*cell, "btnDraw"), c.claim) << c.why;
        // Whether the claim is enabled is asked only where it is visible; on a top-up or taken row
        // its state has no meaning.
        if (c.claim) EXPECT_EQ(enabled(*cell, "btnDraw"), c.claimEnabled) << c.why;
        EXPECT_EQ(visible(*cell, "btnRecharge"), c.topUp) << c.why;
        EXPECT_EQ(visible(*cell, "lblDraw"), c.taken) << c.why;
    }
    // A row without a record has used nothing.
    auto fresh = page<Activity11>(kUse, {{"1", useRow(1, 41202, 5)}});
    EXPECT_EQ(label(*cellAt<ActivityCell11>(*fresh, 0), "lblProgress"), "0/5");
    EXPECT_EQ(label(*cellAt<ActivityCell11>(*fresh, 0), "lblTitle"), texts::get(ActivityCell11::kTextTitle));
    EXPECT_EQ(label(*cellAt<ActivityCell11>(*fresh, 0), "btnDraw"), texts::get(ActivityCell11::kTextClaim));
    EXPECT_EQ(textOf(fresh->part("lblTitle1")), texts::get(Activity11::kTextTime1));
    EXPECT_EQ(textOf(fresh->part("lblTitle2")), texts::get(Activity11::kTextTime2));
}

TEST_F(ActivityList11To14Test, AConsumptionRowsDescriptionPutsTheItemAndItsAmountBetweenThePromptsPieces) {
    struct Case {
        const char* prompt;
        const char* first;
        const char* second;
    };
    // The prompt is split at the semicolon and the item stands in the gap. The amount is the row's
    // goal: 5 gives "x5". When a piece is empty, its label still exists and holds an empty string.
    for (const Case& c : std::vector<Case>{{"Drink ; in all", "Drink ", " in all"},
                                           {"Drink ;", "Drink ", ""},
                                           {"Drink all of it", "Drink all of it", ""},  // no ";": all first piece
                                           {"", "", ""}}) {
        auto view = page<Activity11>(kUse, {{"1", useRow(1, 41202, 5, {{"prompt", c.prompt}})}});
        auto cell = cellAt<ActivityCell11>(*view, 0);
        ASSERT_TRUE(cell) << c.prompt;
        auto panel = cell->part("Panel");
        auto first = std::dynamic_pointer_cast<platform::ui::Text>(panel->getChildByName("lblPrompt1"));
        auto second = std::dynamic_pointer_cast<platform::ui::Text>(panel->getChildByName("lblPrompt2"));
        auto desc = cell->part<platform::ui::Text>("lblDesc");
        ASSERT_TRUE(first && second && desc) << c.prompt;
        EXPECT_EQ(first->getString(), c.first) << c.prompt;
        EXPECT_EQ(desc->getString(), "Stamina Draught x5") << "the item's name from its table row, then the amount";
        EXPECT_EQ(desc->getTextColor(), ActivityCell11::kHighlight);
        EXPECT_EQ(second->getString(), c.second) << c.prompt;
        // One after another on the description's line.
        EXPECT_FLOAT_EQ(desc->getPosition().x, first->getPosition().x + first->getContentSize().width) << c.prompt;
        // Each label starts where the one before it ends, so the positions depend on the measured
        // widths. If a text changes after the layout, the labels to its right have to be placed
        // again.
        EXPECT_FLOAT_EQ(second->getPosition().x, desc->getPosition().x + desc->getContentSize().width) << c.prompt;
        EXPECT_FLOAT_EQ(second->getPosition().y, first->getPosition().y);
    }
}

// Every page orders its rows by one key, so the order does not hang on the order the rows
// came in: each list is shown the same for every arrangement of its rows in the store.
TEST_F(ActivityList11To14Test, EveryPagesOrderIsTheSameWhateverOrderTheRowsCameIn) {
    struct Case {
        const char* what;
        std::function<std::vector<int64_t>(const Json& rows)> shown;
        std::vector<Json> rows;
        std::vector<int64_t> expected;
    };
    // Rows 3 and 5 are taken and go last. Of the rest, row 4 has the greater item 45116; rows 2
    // and 1 share 41202 with amounts 5 and 10; row 6 has the smallest item, 41201. The taken two
    // follow the same rule among themselves, which gives 4, 2, 1, 6, 3, 5.
    const Json useProgress = {{"3", {{"awardNum", 1}}}, {"5", {{"awardNum", 1}}}};
    const std::vector<Case> cases = {
        {"consumption: untaken first, then the greater item, then the smaller amount",
         [&](const Json& rows) { return order(*page<Activity11>(kUse, rows, useProgress)); },
         {useRow(1, 41202, 10), useRow(2, 41202, 5), useRow(3, 45116, 3), useRow(4, 45116, 20), useRow(5, 41202, 1),
          useRow(6, 41201, 1)},
         {4, 2, 1, 6, 3, 5}},
        {"grouped total: untaken first, then by number",
         [&](const Json& rows) { return order(*page<Activity12>(kTotal, rows, {{"accu", 50}, {"awardNum", {{"2", 1}, {"4", 1}}}})); },
         {{{"number_1", 4}}, {{"number_1", 1}}, {{"number_1", 2}}, {{"number_1", 3}}},
         {1, 3, 2, 4}},
        {"single large top-up: untaken first, then by number",
         [&](const Json& rows) { return order(*page<Activity13>(kOnce, rows, {{"awardNum", {{"1", 1}}}})); },
         {{{"number_1", 3}}, {{"number_1", 1}}, {{"number_1", 2}}},
         {2, 3, 1}},
        {"days: claimable, taken, expired, then the rest",
         [&](const Json& rows) {
             // With day 4 as today, day 2 is marked claimable, days 1 and 5 are taken, and day 3
             // is past without a mark, so it has expired. Days 4 and 6 are the rest. Within each
             // kind the smaller day comes first: 2, 1, 5, 3, 4, 6.
             g_activityManager->setValue("openDay", 4);
             return order(*page<Activity14>(kDays, rows, {{"complete", {{"2", {{"s", 1}}}, {"5", {{"s", 2}}}, {"1", {{"s", 2}}}}}}));
         },
         {{{"number_1", 1}}, {{"number_1", 2}}, {{"number_1", 3}}, {{"number_1", 4}}, {{"number_1", 5}}, {{"number_1", 6}}},
         {2, 1, 5, 3, 4, 6}},
    };
    for (const Case& c : cases) {
        // Each row first once, the rest after it in turn, forwards and backwards.
        const size_t n = c.rows.size();
        // This gives 2n arrangements, so 12 for six rows.
        for (size_t first = 0; first < n; ++first)
            for (bool backwards : {false, true}) {
                // The store lists its rows by key: the keys give the arrangement.
                Json rows = Json::object();
                for (size_t k = 0; k < n; ++k) {
                    // For four rows and `first` 1 the indices are 1, 2, 3, 0 forwards and 1, 0, 3,
                    // 2 backwards. Adding n before subtracting k keeps the unsigned sum from
                    // wrapping below zero.
                    const size_t at = backwards ? (first + n - k) % n : (first + k) % n;
                    rows[std::string(1, static_cast<char>('a' + k))] = c.rows[at];
                }
                ASSERT_EQ(c.shown(rows), c.expected) << c.what << ", rows in the order " << rows.dump();
            }
    }
}

TEST_F(ActivityList11To14Test, AConsumptionClaimSendsItsRowAndItsChoiceAndShowsTakenInPlace) {
    auto view = worldPage<Activity11>(kUse);
    // Row 3 has the greater item, but it is already taken, and that puts it last.
    EXPECT_EQ(order(*view), (std::vector<int64_t>{1, 2, 3})) << "the draughts' rows first, the smaller amount first";
    auto fixed = cellOf<ActivityCell11>(*view, 1), choice = cellOf<ActivityCell11>(*view, 2);
    ASSERT_TRUE(fixed && choice);
    EXPECT_TRUE(visible(*fixed, "btnDraw"));
    EXPECT_TRUE(visible(*choice, "btnRecharge")) << "7 of 10 drunk";

    // The world refuses a row not reached: nothing changes.
    choice->onDrawClicked();
    harness().advance(0.05);
    // choose() cannot be used here: it taps the claim button, which this row hides below its goal.
    // So the handler is called directly and the dialog is worked by hand. Its second entry is
    // 45117, the value expected in `choose`.
    auto dialog = tipOf<l_RewardChoose>();
    ASSERT_TRUE(dialog);
    dialog->ChooseItem(2);
    dialog->handlerBtn();
    ASSERT_TRUE(world.settle());
    harness().advance(1);
    ASSERT_EQ(sent(ActivityCell11::kClaim), std::vector<Json>({{{"actID", kUse}, {"joinID", 2}, {"choose", 45117}}}));
    EXPECT_FALSE(choice->taken());
    EXPECT_TRUE(visible(*choice, "btnRecharge"));
    EXPECT_FALSE(visible(*choice, "lblDraw"));
    // The activity's event is sent only after a successful claim, so a refusal must leave this
    // list empty.
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(JsonField::wholeOr(storeRecord(kUse)["2"], "awardNum", -1), 0);

    // The fixed row: sent without a choice, paid, taken in place; the table stays.
    ASSERT_TRUE(harness().tap(*fixed->part("btnDraw")));
    ASSERT_TRUE(world.settle());
    ASSERT_EQ(sent(ActivityCell11::kClaim).size(), 2u);
    EXPECT_EQ(sent(ActivityCell11::kClaim)[1], Json({{"actID", kUse}, {"joinID", 1}}));
    EXPECT_TRUE(visible(*fixed, "lblDraw"));
    EXPECT_FALSE(visible(*fixed, "btnDraw") || visible(*fixed, "lblProgress") || visible(*fixed, "lblTitle"));
    // The claim changes the cell where it stands. The same cell object is still first in the list,
    // although its row now sorts last; the new order comes with the next updateView.
    EXPECT_EQ(view->cells().front(), fixed);
    EXPECT_EQ(heard, std::vector<Json>({{{"activity", kUse}}}));
    EXPECT_EQ(JsonField::wholeOr(storeRecord(kUse)["1"], "awardNum", 0), 1) << "the reply's record is the store's";
    // The next refresh reads it: the taken rows go last, the greater item first.
    view->updateView();
    // Rows 3 and 1 are both taken now. Row 3 goes ahead of row 1 because its item 45116 is greater
    // than 41202.
    EXPECT_EQ(order(*view), (std::vector<int64_t>{2, 3, 1}));
}

TEST_F(ActivityList11To14Test, GroupedTotalRowsShowTheirGroupsAndOnlyTheTopUpBelowTheirAmount) {
    // Ids and counts of a group are paired by position. Group 1's third entry has id 0, group 3
    // has only zeros, and the number 30 leaves a gap after 3: together they test that empty
    // entries are passed over and that the groups need not be numbered in sequence.
    const Json groups = {{"rewardid1", {43501, 45116, 0}}, {"reward_number1", {50, 2, 9}}, {"rewardid2", {45117}},
                         {"reward_number2", {1}}, {"rewardid3", {0, 0}}, {"reward_number3", {1, 1}},
                         {"rewardid30", {45115}}, {"reward_number30", {3}}};
    Json rows = {{"1", {{"number_1", 1}, {"Recharge_number", 100}, {"optional", 0}}},
                 {"2", {{"number_1", 2}, {"Recharge_number", 300}, {"optional", 2}}},
                 {"3", {{"number_1", 3}, {"Recharge_number", 600}}}};
    // All three rows get the same groups, so they differ only in amount and form.
    for (auto& [key, row] : rows.items()) row.update(groups);
    auto view = page<Activity12>(kTotal, rows, {{"accu", 450}, {"awardNum", {{"1", 1}}}});
    EXPECT_EQ(order(*view), (std::vector<int64_t>{2, 3, 1}));
    struct Case {
        int64_t number;
        const char* progress;
        bool claim, topUp, taken;
    };
    // With 450 topped up, the amount shown is capped at the row's own: 300/300 for row 2 and
    // 450/600 for row 3. Row 1 is taken, and its label still carries the full 100/100.
    for (const Case& c : std::vector<Case>{{2, "300/300", true, false, false},   // above the amount
                                           {3, "450/600", false, true, false},   // below: never a disabled claim
                                           {1, "100/100", false, false, true}}) {
        auto cell = cellOf<ActivityCell12>(*view, c.number);
        ASSERT_TRUE(cell) << c.number;
        EXPECT_EQ(label(*cell, "lblProgress"), c.progress) << c.number;
        EXPECT_EQ(visible(*cell, "btnDraw"), c.claim) << c.number;
        if (c.claim) EXPECT_TRUE(enabled(*cell, "btnDraw")) << c.number;
        EXPECT_EQ(visible(*cell, "btnRecharge"), c.topUp) << c.number;
        EXPECT_EQ(visible(*cell, "lblDraw"), c.taken) << c.number;
        // The strip: group 1's entries with an id and a count.
        EXPECT_EQ(stripIds(*cell), (std::vector<int64_t>{43501, 45116})) << c.number;
    }
    // The pet row says how many groups it has: 1, 2 and 30 (group 3 names no id).
    EXPECT_EQ(label(*cellOf<ActivityCell12>(*view, 2), "lblDesc"), texts::get(ActivityCell12::kTextPetsDesc, 300, 3));
    // Row 3 names no `optional` and gets the plain description, without a number of groups.
    EXPECT_EQ(label(*cellOf<ActivityCell12>(*view, 3), "lblDesc"), texts::get(ActivityCell12::kTextDesc, 600));
    // The groups keep the numbers from their field names: 1, 2 and 30. A zero id inside a group
    // that has other ids stays in this list and is left out only by the strip.
    EXPECT_EQ(ActivityCell12::groupsOf(rows["1"]),
              Json({{{"group", 1}, {"objID", {43501, 45116, 0}}, {"objCount", {50, 2, 9}}},
                    {{"group", 2}, {"objID", {45117}}, {"objCount", {1}}},
                    {{"group", 30}, {"objID", {45115}}, {"objCount", {3}}}}));
    // Without a record nothing is topped up or taken.
    auto fresh = page<Activity12>(kTotal, rows);
    EXPECT_EQ(label(*cellOf<ActivityCell12>(*fresh, 1), "lblProgress"), "0/100");
    EXPECT_TRUE(visible(*cellOf<ActivityCell12>(*fresh, 1), "btnRecharge"));
}

TEST_F(ActivityList11To14Test, GroupedTotalClaimsSendTheirFormsChoiceAndTheWorldPaysThem) {
    auto view = worldPage<Activity12>(kTotal);
    auto fixed = cellOf<ActivityCell12>(*view, 1), choice = cellOf<ActivityCell12>(*view, 2);
    ASSERT_TRUE(fixed && choice);
    ASSERT_TRUE(harness().tap(*fixed->part("btnDraw")));
    ASSERT_TRUE(world.settle());
    // A fixed row sends its number alone. The choices and groups are added only for a row that
    // offers a choice.
    ASSERT_EQ(sent(ActivityCell12::kClaim), std::vector<Json>({{{"actID", kTotal}, {"topupID", 1}}}));
    EXPECT_TRUE(fixed->taken());
    EXPECT_TRUE(visible(*fixed, "lblDraw"));
    EXPECT_FALSE(visible(*fixed, "btnDraw"));
    EXPECT_EQ(heard.size(), 1u);

    // One of four, groups 1 to 4 all offered: the third is group 3's entry, at position 3.
    const int64_t gold = g_selfModel->getRoleVo().value("gold", Json(0)).get<int64_t>();
    // The role's gold is read just before this claim, so the difference of 20000 is the payment
    // for the chosen entry and nothing from the first claim.
    ASSERT_TRUE(choose(*choice, 3));
    ASSERT_EQ(sent(ActivityCell12::kClaim).size(), 2u);
    // `chooses` and `groups` are parallel lists: the entry at one index was picked from the group
    // at the same index.
    EXPECT_EQ(sent(ActivityCell12::kClaim)[1], Json({{"actID", kTotal}, {"topupID", 2}, {"chooses", {43001}}, {"groups", {3}}}));
    EXPECT_TRUE(choice->taken());
    EXPECT_EQ(g_selfModel->getRoleVo()["gold"].get<int64_t>(), gold + 20000) << "the world paid the chosen entry";
    EXPECT_EQ(heard.size(), 2u);
    // Taken before: refused, nothing changes in the cell that asks again.
    auto again = page<Activity12>(kTotal, sampleConfig()["activityCaseConfig"]["12"], {{"accu", 700}, {"awardNum", Json::object()}});
    // Only the client's records were put back to untaken. The server still has row 2 as claimed,
    // so the cell offers the claim and its request goes out, but the answer is a refusal.
    auto stale = cellOf<ActivityCell12>(*again, 2);
    ASSERT_TRUE(choose(*stale, 1));
    EXPECT_EQ(sent(ActivityCell12::kClaim).size(), 3u);
    EXPECT_FALSE(stale->taken());
    EXPECT_TRUE(visible(*stale, "btnDraw"));
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(ActivityList11To14Test, AChoiceOfFourWithAGroupLeftOutSendsThePositionInTheOffer) {
    // Group 2's first entry names no count: the offer is groups 1, 3 and 4.
    Json config = sampleConfig();
    // A reference into `config`, so the edit below reaches both the server's file and the rows
    // given to the page.
    Json& row = config["activityCaseConfig"]["12"]["2"];
    row["reward_number2"] = {0};
    worldConfig(config);
    // The offer is made of the first entry of each group, and a group whose first entry has no
    // count drops out. Groups 1, 3 and 4 then stand at positions 1, 2 and 3.
    EXPECT_EQ(ActivityCell12::choiceList(row),
              Json({{{"objID", 43501}, {"objCount", 100}}, {{"objID", 43001}, {"objCount", 20000}}, {{"objID", 45116}, {"objCount", 5}}}));
    auto view = page<Activity12>(kTotal, config["activityCaseConfig"]["12"], worldRecords()["12"]);
    auto choice = cellOf<ActivityCell12>(*view, 2);
    ASSERT_TRUE(choice);
    const int64_t gold = g_selfModel->getRoleVo().value("gold", Json(0)).get<int64_t>();
    ASSERT_TRUE(choose(*choice, 2));
    // The same reward as in the test before, 43001 of group 3, but now the request says 2: what is
    // sent is the position in the offer, not the group's own number.
    ASSERT_EQ(sent(ActivityCell12::kClaim), std::vector<Json>({{{"actID", kTotal}, {"topupID", 2}, {"chooses", {43001}}, {"groups", {2}}}}));
    EXPECT_TRUE(choice->taken());
    EXPECT_EQ(g_selfModel->getRoleVo()["gold"].get<int64_t>(), gold + 20000);
}

TEST_F(ActivityList11To14Test, APetChoiceRowOpensTheDialogAndTakesItsSuccessForItsOwnRowOnly) {
    auto view = worldPage<Activity12>(kTotal);
    auto pets = cellOf<ActivityCell12>(*view, 3), other = cellOf<ActivityCell12>(*view, 1);
    ASSERT_TRUE(pets && other);
    EXPECT_TRUE(visible(*pets, "btnDraw"));
    pets->onDrawClicked();  // below the list's fold
    harness().advance(0.3);
    auto dialog = tipOf<ChargeSpriteTip>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->getNum(), 2) << "the row's two groups";
    EXPECT_TRUE(sent(ActivityCell12::kClaim).empty()) << "the dialog claims, not the cell";
    // The dialog's claim: one pet of each group, through the world.
    for (const auto& [group, pet] : std::vector<std::pair<int, int>>{{1, 10002}, {2, 10004}}) {
        // Each pick reaches the dialog as an event that names its group. The dialog gathers them,
        // and onSure sends them in one request, with groups 1 and 2 in line with pets 10002 and
        // 10004.
        Json event = {{"name", ACTIVITY_MSG::TAKE_CHARGE_SPRITE}, {"param", {{"group", group}, {"petId", pet}}}};
        g_gameContext->dispatchEvt(event);
    }
    dialog->onSure();
    ASSERT_TRUE(world.settle());
    ASSERT_EQ(sent(ActivityCell12::kClaim),
              std::vector<Json>({{{"actID", kTotal}, {"topupID", 3}, {"groups", {1, 2}}, {"chooses", {10002, 10004}}}}));
    // The cell did not send this claim itself. It learns of the success from the dialog's done
    // event, which goes to every listening cell, so each has to compare the event's row with its
    // own.
    EXPECT_TRUE(pets->taken());
    EXPECT_TRUE(visible(*pets, "lblDraw"));
    EXPECT_FALSE(visible(*pets, "btnDraw"));
    EXPECT_FALSE(other->taken()) << "another row of the activity stays";
    EXPECT_TRUE(visible(*other, "btnDraw"));
    EXPECT_EQ(heard, std::vector<Json>({{{"activity", kTotal}}}));

    // A cell rebuilt for the row is matched by the row's values, a number given as text too;
    // a row of another activity or number is not its own.
    auto rebuilt = page<Activity12>(kTotal, sampleConfig()["activityCaseConfig"]["12"], worldRecords()["12"]);
    auto cell = cellOf<ActivityCell12>(*rebuilt, 3);
    ASSERT_TRUE(cell);
    // Three near misses: another activity with the right row, the right activity with another row,
    // and the right activity with no row number. In none of them may the cell mark itself taken.
    for (const Json& data : {Json{{"actID", kTotal + 1}, {"number_1", 3}}, Json{{"actID", kTotal}, {"number_1", 2}},
                             Json{{"actID", kTotal}}}) {
        g_gameContext->dispatchEvt(Json{{"name", ChargeSpriteTip::kDoneEvent}, {"param", {{"data", data}}}});
        EXPECT_FALSE(cell->taken()) << data.dump();
    }
    // Both values are text here, and they match the row's numbers 12 and 3 all the same.
    g_gameContext->dispatchEvt(Json{{"name", ChargeSpriteTip::kDoneEvent}, {"param", {{"data", {{"actID", "12"}, {"number_1", "3"}}}}}});
    EXPECT_TRUE(cell->taken());
    // A cell that left the stage hears nothing more.
    const size_t before = heard.size();
    // updateView replaces the cells, while `cell` keeps the old one alive off the stage. If that
    // one were still listening, the event below would be answered twice and the count would grow
    // by 2.
    rebuilt->updateView();
    g_gameContext->dispatchEvt(Json{{"name", ChargeSpriteTip::kDoneEvent}, {"param", {{"data", {{"actID", kTotal}, {"number_1", 3}}}}}});
    EXPECT_EQ(heard.size(), before + 1) << "only the new cell of row 3 answers";
}

TEST_F(ActivityList11To14Test, OneLargeTopUpUnlocksEveryRowAndSmallerOnesNothing) {
    // Only row "1" carries an amount. It is the threshold for the whole page, and so rows 2 and 3
    // do without one.
    const Json rows = {{"1", {{"number_1", 1}, {"Recharge_number", 300}, {"rewardid1", 43501}, {"reward_number1", 10}}},
                       {"2", {{"number_1", 2}, {"rewardid1", 43001}, {"reward_number1", 10}}},
                       {"3", {{"number_1", 3}, {"rewardid1", 45116}, {"reward_number1", 1}}}};
    struct Case {
        const char* why;
        Json rows;
        Json complete;
        bool open;
    };
    // A single top-up must reach 300, and its count must be above zero. Smaller ones are not added
    // up: 9 of 100 and 5 of 298 come to far more than 300 and still open nothing. Without a row
    // "1" there is no threshold, and even 648 leaves the rows shut.
    for (const Case& c : std::vector<Case>{
             {"one top-up of the amount", rows, {{"300", 1}}, true},
             {"one larger top-up", rows, {{"648", 1}}, true},
             {"many smaller ones", rows, {{"100", 9}, {"298", 5}}, false},
             {"the amount counted zero times", rows, {{"300", 0}}, false},
             {"no top-up", rows, Json::object(), false},
             {"no row \"1\"", Json{{"2", rows["2"]}, {"3", rows["3"]}}, {{"648", 1}}, false}}) {
        auto view = page<Activity13>(kOnce, c.rows, {{"complete", c.complete}, {"awardNum", {{"3", 1}}}});
        for (const auto& cell : view->cells()) {
            auto row = std::dynamic_pointer_cast<ActivityCell13>(cell);
            ASSERT_TRUE(row) << c.why;
            // Row 3 is taken in each case, so every page shows both kinds of row. Its taken label
            // is visible even while the page is shut, next to the top-up button.
            const bool taken = JsonField::wholeOr(row->row(), "number_1", 0) == 3;
            EXPECT_EQ(visible(*row, "btnRecharge"), !c.open) << c.why;
            EXPECT_EQ(visible(*row, "btnDraw"), c.open && !taken) << c.why;
            EXPECT_EQ(visible(*row, "lblProgress"), c.open) << c.why;
            // An open row has one claim, so the label says 1 left, or 0 once the row is taken.
            if (c.open) EXPECT_EQ(label(*row, "lblProgress"), texts::get(ActivityCell13::kTextLeft, taken ? 0 : 1)) << c.why;
            EXPECT_EQ(visible(*row, "lblDraw"), taken) << c.why;
            EXPECT_FALSE(visible(*row, "lblDesc") || visible(*row, "lblTitle")) << c.why;
        }
    }
    // The header: both descriptions in rich text in place of the plain one.
    auto view = page<Activity13>(kOnce, rows, Json(), {{"prompt", "Top up [fontColor=ffd200]300[/fontColor] at once"},
                                                        {"promptlinghou", "Every row opens"}});
    EXPECT_FALSE(view->part("lblDesc")->isVisible());
    auto top = view->part("top");
    auto prompt = std::dynamic_pointer_cast<RichLabel>(top->getChildByName("richPrompt"));
    auto second = std::dynamic_pointer_cast<RichLabel>(top->getChildByName("richPromptSecond"));
    ASSERT_TRUE(prompt && second && top->getChildByName("imgDivider"));
    // getTextStr returns the text with its colour tags as it was set, not the words as drawn.
    EXPECT_EQ(prompt->getTextStr(), std::optional<std::string>("Top up [fontColor=ffd200]300[/fontColor] at once"));
    EXPECT_EQ(prompt->getDimensions().width, Activity13::kPromptWidth);
    EXPECT_EQ(second->getTextStr(), std::optional<std::string>("Every row opens"));
    EXPECT_EQ(textOf(view->part("lblTitle1")), texts::get(Activity13::kTextTime1));
}

TEST_F(ActivityList11To14Test, ALargeTopUpClaimShowsNoClaimsLeftAndARefusalChangesNothing) {
    auto view = worldPage<Activity13>(kOnce);
    auto choice = cellOf<ActivityCell13>(*view, 2), fixed = cellOf<ActivityCell13>(*view, 1);
    ASSERT_TRUE(choice && fixed);
    ASSERT_TRUE(choose(*choice, 2));
    // A choice of this type is sent as the single value `choose`, here the second entry's id, and
    // not as the lists that type 12 uses.
    ASSERT_EQ(sent(ActivityCell13::kClaim), std::vector<Json>({{{"actID", kOnce}, {"topupID", 2}, {"choose", 43001}}}));
    EXPECT_EQ(label(*choice, "lblProgress"), texts::get(ActivityCell13::kTextNoneLeft));
    EXPECT_FALSE(visible(*choice, "btnDraw"));
    EXPECT_TRUE(visible(*choice, "lblDraw"));
    EXPECT_EQ(heard.size(), 1u);
    // The reply's record has gone into the store, where a taken row is a key in `awardNum`.
    EXPECT_TRUE(storeRecord(kOnce)["awardNum"].contains("2"));

    // A cell still showing row 2 untaken asks again: the world refuses, nothing changes.
    auto stale = page<Activity13>(kOnce, sampleConfig()["activityCaseConfig"]["13"], worldRecords()["13"]);
    // The store was put back to the first records, but the server remembers the claim of row 2.
    auto again = cellOf<ActivityCell13>(*stale, 2);
    ASSERT_TRUE(choose(*again, 1));
    EXPECT_EQ(sent(ActivityCell13::kClaim).size(), 2u);
    EXPECT_TRUE(visible(*again, "btnDraw"));
    EXPECT_EQ(label(*again, "lblProgress"), texts::get(ActivityCell13::kTextLeft, 1));
    EXPECT_EQ(heard.size(), 1u);

    // The refusal of row 2 does not block the page: the fixed row 1 can still be claimed, and it
    // is sent without a choice.
    ASSERT_TRUE(harness().tap(*cellOf<ActivityCell13>(*stale, 1)->part("btnDraw")));
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(sent(ActivityCell13::kClaim).back(), Json({{"actID", kOnce}, {"topupID", 1}}));
}

TEST_F(ActivityList11To14Test, DaysAreReadAgainstTheirDayReferenceAndTheLastDaySaysItsOwn) {
    const Json rows = {{"1", {{"number_1", 1}}}, {"2", {{"number_1", 2}, {"Day_number", 2}}}, {"3", {{"number_1", 3}}},
                       {"4", {{"number_1", 4}}}, {"5", {{"number_1", 5}}}};
    // Only 2 (taken) and 1 (claimable) are marks the page knows. Day 2 with 7 and day 5 with 0 are
    // treated like day 3, which has no mark at all.
    const Json progress = {{"complete", {{"1", {{"s", 2}}}, {"2", {{"s", 7}}}, {"4", {{"s", 1}}}, {"5", {{"s", 0}}}}}};
    // The two references are set apart on purpose. Measured against open day 4, the unmarked days
    // 2 and 3 are past and expire. Measured against register day 2, only day 1 is past, and that
    // one is taken, so nothing expires.
    g_activityManager->setValue("openDay", 4);
    g_activityManager->setValue("registerDay", 2);
    struct Case {
        const char* why;
        Json more;
        std::vector<int64_t> expired;
    };
    for (const Case& c : std::vector<Case>{{"the server's open days", Json::object(), {2, 3}},
                                           {"time_type 6: the days since registering", {{"time_type", 6}}, {}}}) {
        auto view = page<Activity14>(kDays, rows, progress, c.more);
        for (int64_t day = 1; day <= 5; ++day) {
            auto cell = cellOf<ActivityCell14>(*view, day);
            ASSERT_TRUE(cell) << c.why << " " << day;
            const bool expired = std::find(c.expired.begin(), c.expired.end(), day) != c.expired.end();
            const bool taken = day == 1, claimable = day == 4;
            EXPECT_FALSE(cell->optionalPart("btnRecharge")) << "no top-up on a day";
            // One label serves both ends: a taken and an expired day differ only in its text and
            // colour.
            EXPECT_EQ(visible(*cell, "lblDraw"), taken || expired) << c.why << " " << day;
            if (expired) {
                EXPECT_EQ(label(*cell, "lblDraw"), texts::get(ActivityCell14::kTextExpired)) << c.why << " " << day;
                EXPECT_EQ(cell->part<platform::ui::Text>("lblDraw")->getTextColor(), ActivityCell14::kExpiredColour);
            } else if (taken) {
                EXPECT_EQ(label(*cell, "lblDraw"), texts::get(ActivityCell14::kTextTaken));
            }
            EXPECT_EQ(visible(*cell, "btnDraw"), !taken && !expired) << c.why << " " << day;
            // A day that is neither taken nor expired keeps its claim button, but it is enabled
            // only with the claimable mark. Day 5 shows it disabled under both references.
            if (!taken && !expired) EXPECT_EQ(enabled(*cell, "btnDraw"), claimable) << c.why << " " << day;
            EXPECT_EQ(visible(*cell, "lblProgress"), !taken && !expired) << c.why << " " << day;
            // The progress text is compared for hidden labels too: it is 1/1 for the claimable day
            // and 0/1 for each other day, the taken one included.
            EXPECT_EQ(label(*cell, "lblProgress"), claimable ? "1/1" : "0/1") << c.why << " " << day;
        }
    }
    auto view = page<Activity14>(kDays, rows, progress);
    EXPECT_EQ(label(*cellOf<ActivityCell14>(*view, 1), "lblDesc"), texts::get(ActivityCell14::kTextDay, 1));
    EXPECT_EQ(label(*cellOf<ActivityCell14>(*view, 2), "lblDesc"), texts::get(ActivityCell14::kTextDayNumbered, 2));
    // The last row's text names the days before it: 5 - 1 = 4.
    EXPECT_EQ(label(*cellOf<ActivityCell14>(*view, 5), "lblDesc"), texts::get(ActivityCell14::kTextLast, 4));
    EXPECT_EQ(label(*cellOf<ActivityCell14>(*view, 1), "btnDraw"), texts::get(ActivityCell14::kTextClaim));
    EXPECT_EQ(ActivityCell14::describe(5, 5, true), texts::get(ActivityCell14::kTextLastNumbered));
    // The summary checked next does not look at the marks. Days 1, 2 and 4 count, with s of 2, 7
    // and 1, and day 5 is left out, which makes 3.
    EXPECT_EQ(view->lastDay(), 5);
    // The summary counts the days of `complete` but the one equal to the number of rows (5).
    EXPECT_EQ(view->summary()->getTextStr(),
              std::optional<std::string>(texts::get(Activity14::kTextSummary) + "[fontColor=78e678]3[/fontColor]" +
                                         texts::get(Activity14::kTextDays)));
    // With two rows, the keys "2" and "02" both read as day 2 and are left out. "5" and "x"
    // remain, so a key that is not a number still counts.
    EXPECT_EQ(Activity14::completedCount({{"2", 1}, {"02", 1}, {"5", 1}, {"x", 1}}, 2), 2) << "\"02\" is day 2";
    // Without a record every day before today has expired and nothing is counted.
    auto fresh = page<Activity14>(kDays, rows);
    // Days 1 to 3 have expired and come before 4 and 5, so the order looks unsorted by state
    // although it is not. Day 4 is today, but without a mark its claim stays disabled.
    EXPECT_EQ(order(*fresh), (std::vector<int64_t>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(visible(*cellOf<ActivityCell14>(*fresh, 3), "lblDraw"));
    EXPECT_FALSE(enabled(*cellOf<ActivityCell14>(*fresh, 4), "btnDraw"));
    // The count stands between the colour tags, so "]0[" finds a zero count without repeating the
    // full text.
    EXPECT_NE(fresh->summary()->getTextStr()->find("]0["), std::string::npos);
}

TEST_F(ActivityList11To14Test, ADayClaimSendsItsDayAndARefusalChangesNothing) {
    // Set before the page is made: day 2 becomes today, so the unmarked days 3 to 5 lie ahead and
    // none has expired.
    g_activityManager->setValue("openDay", 2);
    auto view = worldPage<Activity14>(kDays);
    EXPECT_EQ(order(*view), (std::vector<int64_t>{2, 1, 3, 4, 5}));
    auto today = cellOf<ActivityCell14>(*view, 2), later = cellOf<ActivityCell14>(*view, 3);
    ASSERT_TRUE(today && later);
    // A day not marked: its button is disabled; asked all the same, the world refuses.
    later->onDrawClicked();
    ASSERT_TRUE(world.settle());
    // The handler sends the claim even for a day that is not marked. Only the disabled button
    // holds it back on the client, and the server has the last word.
    ASSERT_EQ(sent(ActivityCell14::kClaim), std::vector<Json>({{{"actID", kDays}, {"topupID", 3}}}));
    EXPECT_FALSE(later->taken());
    EXPECT_TRUE(visible(*later, "btnDraw"));
    EXPECT_TRUE(heard.empty());

    ASSERT_TRUE(harness().tap(*today->part("btnDraw")));
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(sent(ActivityCell14::kClaim).back(), Json({{"actID", kDays}, {"topupID", 2}}));
    EXPECT_TRUE(today->taken());
    EXPECT_TRUE(visible(*today, "lblDraw"));
    EXPECT_FALSE(visible(*today, "btnDraw") || visible(*today, "lblProgress") || visible(*today, "lblTitle"));
    EXPECT_EQ(heard, std::vector<Json>({{{"activity", kDays}}}));
    // The mark of day 2 was 1 before the claim. The 2 comes from the reply's record, now in the
    // store.
    EXPECT_EQ(storeRecord(kDays)["complete"]["2"]["s"], 2);
}

}  // namespace
