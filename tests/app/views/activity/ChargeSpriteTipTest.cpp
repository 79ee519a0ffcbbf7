// The pet choice of a total top-up tier: a row per group with a slot for each of its first
// three pets above 0, a touch that chooses only when it ends near where it began, a count
// that falls with each group's first choice, and a confirmation that claims every group's
// pet from the local world and tells the tier's cell.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/common/c_SpriteChoose.h"
#include "app/views/ViewWorldFixture.h"
#include "app/views/activity/ChargeSpriteTip.h"
#include "app/views/activity/SpriteChooseCell.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/ActivityManager.h"
#include "platform/input/EventDispatcher.h"
#include "platform/scene/Director.h"

namespace {

using platform::Json;

// Opens the dialog on groups built as JSON, works its slots by raw touches or by calling
// chooseClick directly, and reads back the dialog's count, its choices and the requests the local
// world received. offer() writes the tier into the world's configuration and fills _row; open()
// then hands the same groups and _row to the dialog, so a test that expects its claim to be
// granted calls offer() first with the groups it opens. Tests that end before a claim skip offer()
// and leave _row null. Cells are found by group number wherever their order is not part of the
// test.
constexpr int64_t kActivity = 7812;

Json group(int64_t n, std::vector<int64_t> pets) {
    // Each pet's count is its place in the list and a pet of 0 gets a count of 0, so {10002, 0,
    // 10003} yields {1, 0, 3}. The differing counts keep the two lists the same length while
    // making a mix-up of places visible.
    Json counts = Json::array();
    for (size_t i = 0; i < pets.size(); ++i) counts.push_back(pets[i] > 0 ? int64_t(i + 1) : 0);
    return {{"group", n}, {"objID", pets}, {"objCount", counts}};
}

class ChargeSpriteTipTest : public ViewWorldFixture {
protected:
    ChargeSpriteTipTest() : ViewWorldFixture(nullptr, {&g_activityManager}) {}

    // The world's tier 1 of a type-12 activity offering these groups, reached at once.
    void offer(const std::vector<Json>& groups) {
        Json row = {{"number_1", 1}, {"Recharge_number", 0}, {"optional", 2}};
        // Each group becomes a pair of columns named by its number: group 2 fills rewardid2 and
        // reward_number2. Two groups with the same number would overwrite each other.
        for (const Json& g : groups) {
            const std::string n = std::to_string(g["group"].get<int64_t>());
            row["rewardid" + n] = g["objID"];
            row["reward_number" + n] = g["objCount"];
        }
        Json entry = {{"activity", kActivity}, {"tp", 12}, {"needLevel", 1}, {"bianhao", 1},
                      {"start_time", "20260101000000"}, {"to_end_time", "20991231235959"}};
        // The activity's id is the key in both tables, and the tier sits under "1", the same value
        // as its number_1 and as the number_1 of _row.
        Json reply = {{"code", "success"},
                      {"data",
                       {{"activityControlConfig", {{std::to_string(kActivity), entry}}},
                        {"activityCaseConfig", {{std::to_string(kActivity), {{"1", row}}}}}}}};
        // The unnamed stream dies at the end of this statement, which flushes and closes the file
        // before a later claim can make the world read it.
        std::ofstream(_folder.path() + "acts/queryActivityConfig.json") << reply.dump();
        _row = {{"actID", kActivity}, {"number_1", 1}};
    }
    std::shared_ptr<ChargeSpriteTip> open(const std::vector<Json>& groups) {
        harness().advance(0.25);  // past the same-class guard
        // A layer that was not shown, or that is of another class, comes back as null; tests check
        // the pointer where the opening itself is in question.
        auto tip = std::dynamic_pointer_cast<ChargeSpriteTip>(
            g_tipManager->showTipLayerWithParams(ChargeSpriteTip::NAME, Json::array({groups, _row})));
        harness().advance(0.5);
        return tip;
    }
    // Looks through the slots because the group number is read from a slot, not from the cell. A
    // slot without a pet is null and is skipped, so one filled slot is enough to find the group.
    // The pointer returned belongs to the dialog and must not be kept beyond it.
    static SpriteChooseCell* cellOf(const ChargeSpriteTip& tip, int64_t n) {
        for (const auto& cell : tip.cells())
            for (int i = 1; i <= SpriteChooseCell::kSlots; ++i)
                if (auto* slot = cell->slot(i); slot && slot->groupNumber() == n) return cell.get();
        return nullptr;
    }
    // Slots count from 1, and a place that offers no pet has a null slot, so {10002, 0, 10003}
    // gives {1, 3}.
    static std::vector<int> slotsShown(const SpriteChooseCell& cell) {
        std::vector<int> shown;
        for (int i = 1; i <= SpriteChooseCell::kSlots; ++i)
            if (cell.slot(i)) shown.push_back(i);
        return shown;
    }
    // A touch on the slot's area below its icon that ends `dy` points above where it began.
    void touch(c_SpriteChoose& slot, float dy) {
        auto area = slot.getUI("bg_");
        const platform::Vec2 at = area->convertToWorldSpace(platform::Vec2(area->getContentSize().width / 2, 12));
        auto& touches = platform::Director::getInstance().getEventDispatcher();
        // The touch ends exactly where its move went, so the distance at the end is the size of
        // dy. A step after each phase lets the scene run a frame between them, as it would under a
        // finger.
        touches.touchBegan(at);
        harness().step();
        touches.touchMoved(at + platform::Vec2(0, dy));
        harness().step();
        touches.touchEnded(at + platform::Vec2(0, dy));
        harness().step();
    }
    static std::string left(const ChargeSpriteTip& tip) { return textOf(tip.part("Text_16")); }
    bool floats(int id) const {
        const auto all = floatingTexts();
        return std::find(all.begin(), all.end(), texts::get(id)) != all.end();
    }
    // Gives a null value when no claim was sent. Parsing runs without exceptions, so malformed
    // text gives a discarded value rather than ending the test with a throw.
    Json lastClaim() {
        auto request = world.server().lastRequest(ChargeSpriteTip::kRequest);
        return request ? Json::parse(request->paramsText, nullptr, false) : Json();
    }

    Json _row;
};

TEST_F(ChargeSpriteTipTest, ARowOffersThePetsAboveZeroAmongItsFirstThree) {
    const struct {
        Json group;
        std::vector<int> shown;
    } rows[] = {
        {group(1, {10001}), {1}},
        {group(2, {10002, 0, 10003}), {1, 3}},
        {group(3, {10004, 10005, 10006, 10007}), {1, 2, 3}},  // the fourth pet is not offered
    };
    std::vector<Json> groups;
    for (const auto& r : rows) groups.push_back(r.group);
    auto tip = open(groups);
    ASSERT_TRUE(tip);
    ASSERT_EQ(tip->cells().size(), 3u);
    for (const auto& r : rows) {
        const int64_t n = r.group["group"].get<int64_t>();
        SCOPED_TRACE(n);
        auto* cell = cellOf(*tip, n);
        ASSERT_TRUE(cell);
        EXPECT_EQ(slotsShown(*cell), r.shown);
        // Slot i holds the pet at index i - 1 of the group's list, so slot 3 of group 2 must be
        // 10003.
        for (int i : r.shown) EXPECT_EQ(cell->slot(i)->petId(), r.group["objID"][size_t(i - 1)].get<int64_t>());
    }
}

// Ten points is the first distance that counts as a scroll, upwards or downwards, and nine still
// chooses. The two scrolls come first, while the choices are still empty, so that a wrong choice
// by either would show.
TEST_F(ChargeSpriteTipTest, ATouchThatTravelsTenPointsChoosesNothing) {
    auto tip = open({group(1, {10001, 10002})});
    auto* slot = tip->cells().front()->slot(2);
    ASSERT_TRUE(slot);
    touch(*slot, 10);
    EXPECT_TRUE(tip->choices().empty()) << "a scroll of the list";
    EXPECT_FALSE(slot->isSelected());
    touch(*slot, -10);
    EXPECT_TRUE(tip->choices().empty());
    touch(*slot, 9);
    EXPECT_EQ(tip->choices().at(1), 10002);
    EXPECT_TRUE(slot->isSelected());
    EXPECT_FLOAT_EQ(slot->getUI("bg_")->getScale(), c_SpriteChoose::kAreaScale);
}

// The count starts at the number of groups, here 2. The first choice in group 2 brings it to 1,
// the move from slot 1 to slot 3 replaces 10002 by 10003 without counting again, and the choice in
// group 1 brings it to 0.
TEST_F(ChargeSpriteTipTest, TheCountFallsOnlyWithAGroupsFirstChoice) {
    auto tip = open({group(2, {10002, 0, 10003}), group(1, {10001})});
    EXPECT_EQ(left(*tip), "2");
    auto* two = cellOf(*tip, 2);
    two->slot(1)->chooseClick();
    EXPECT_EQ(left(*tip), "1");
    two->slot(3)->chooseClick();
    EXPECT_EQ(left(*tip), "1") << "another pet of the same group";
    EXPECT_FALSE(two->slot(1)->isSelected());
    EXPECT_TRUE(two->slot(3)->isSelected());
    EXPECT_EQ(tip->choices().at(2), 10003);
    cellOf(*tip, 1)->slot(1)->chooseClick();
    EXPECT_EQ(left(*tip), "0");
}

TEST_F(ChargeSpriteTipTest, AConfirmationClaimsEveryGroupsPetAndTellsTheCell) {
    const std::vector<Json> groups = {group(1, {10001, 10002}), group(2, {10003}), group(3, {10004, 10005})};
    offer(groups);
    auto tip = open(groups);
    std::vector<Json> told;
    // The handler writes to told by reference; listener is declared after told and is therefore
    // destroyed before it.
    auto listener = g_gameContext->addEvt(ChargeSpriteTip::kDoneEvent, [&](Json& event) { told.push_back(event); });

    // Groups 1 and 3 are chosen and group 2 is left open, so the first confirmation must float the
    // missing text and send no request at all. The choices already made survive it: later only
    // group 2 is added.
    tip->cells()[0]->slot(2)->chooseClick();
    tip->cells()[2]->slot(1)->chooseClick();
    harness().tap(*tip->part("Button_13"));
    harness().advance(0.1);
    EXPECT_TRUE(floats(ChargeSpriteTip::kMissingText)) << "group 2 has no pet";
    EXPECT_EQ(received(ChargeSpriteTip::kRequest), 0u);

    tip->cells()[1]->slot(1)->chooseClick();
    harness().tap(*tip->part("Button_13"));
    // Waits for the done event rather than for the request, because the checks below need the
    // claim to have been answered as well as sent.
    ASSERT_TRUE(world.pumpUntil([&] { return !told.empty(); }));
    const Json claim = lastClaim();
    EXPECT_EQ(claim["actID"], kActivity);
    EXPECT_EQ(claim["topupID"], 1);
    ASSERT_EQ(claim["groups"].size(), 3u);
    ASSERT_EQ(claim["chooses"].size(), claim["groups"].size());
    // Groups and chooses are parallel lists, so pairs are compared through the group number and
    // the order of the groups does not matter. The equal sizes asserted above keep the index
    // within both lists.
    const std::map<int64_t, int64_t> expected = {{1, 10002}, {2, 10003}, {3, 10004}};
    for (size_t k = 0; k < 3; ++k)
        EXPECT_EQ(expected.at(claim["groups"][k].get<int64_t>()), claim["chooses"][k].get<int64_t>());
    EXPECT_EQ(told.size(), 1u);
    // The event carries the row that open() passed in, which is how a cell can tell that the claim
    // was its own tier's.
    EXPECT_EQ(told[0]["param"]["data"], _row);
    harness().advance(0.5);
    EXPECT_EQ(tip->getParent(), nullptr) << "closed after the claim";
}

TEST_F(ChargeSpriteTipTest, AGroupWhosePetsAllStandPastTheThirdIsNotCounted) {
    // Group 2 has its one pet in fourth place, outside the three slots. If it were counted, the
    // count would start at 2 and could never reach 0, and the confirmation would ask for a choice
    // nobody can make.
    const std::vector<Json> groups = {group(1, {10001}), group(2, {0, 0, 0, 10008})};
    offer(groups);
    auto tip = open(groups);
    EXPECT_EQ(tip->getNum(), 1) << "group 2 can never be chosen";
    EXPECT_EQ(left(*tip), "1");
    EXPECT_EQ(tip->cells().size(), 1u);
    tip->cells()[0]->slot(1)->chooseClick();
    // Confirms by a direct call, so this test does not depend on the button.
    tip->onSure();
    world.pumpFor(0.5);
    EXPECT_FALSE(floats(ChargeSpriteTip::kMissingText));
    EXPECT_EQ(received(ChargeSpriteTip::kRequest), 1u) << "the one choosable group is enough to confirm";
}

TEST_F(ChargeSpriteTipTest, TheCloseButtonSendsNothing) {
    auto tip = open({group(1, {10001})});
    // With the only group chosen, a confirmation would be complete. The missing request therefore
    // shows that closing does not claim, not that a choice was lacking.
    tip->cells()[0]->slot(1)->chooseClick();
    auto close = tip->part("ProjectNode_1");
    ASSERT_TRUE(close);
    auto button = close->getChildByName("btnClose");
    ASSERT_TRUE(button);
    harness().tap(*button);
    world.pumpFor(0.5);
    EXPECT_EQ(tip->getParent(), nullptr);
    EXPECT_EQ(received(ChargeSpriteTip::kRequest), 0u);
}

}  // namespace
