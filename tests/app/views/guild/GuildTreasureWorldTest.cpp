// The guild copy's treasure screen against a copy of the sample world whose guild has
// felled groups 1 and 3 of map 1 (another member opened box 4 of group 1) and not group 2.
// A fallen group shows a closed box with its label, a second box of a group and a box of a
// standing group are refused before anything is sent, a box another member took first is
// refused by the world and the list reloads, the boxes are exactly the configured ones
// (thirty in ten rows for counts 1 and 29), and the countdown reads the server's clock at
// 22:00 in the server's zone, under two device zones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "app/common/c_GuildAwardIcon.h"
#include "app/common/c_GuildBox.h"
#include "app/common/c_Icon.h"
#include "app/tips/ItemInfoTips.h"
#include "app/utility/lazy.h"
#include "app/views/ViewWorldFixture.h"
#include "app/views/guild/GuildBaoZangBtn.h"
#include "app/views/guild/GuildBaoZangCell.h"
#include "app/views/guild/GuildBaoZangLayer.h"
#include "app/views/guild/GuildBaoZangOverViewCell.h"
#include "app/views/guild/GuildBaoZangOverViewTip.h"
#include "config/Texts.h"
#include "managers/GuildManager.h"
#include "managers/MonsterManager.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "serviceModel/SelfModel.h"

namespace {

using platform::Json;

// 1767225600 is midnight in UTC; the server's midnight comes 8 hours earlier, at 1767196800.
// Adding h * 3600 to kDay therefore gives h o'clock on the server.
constexpr int64_t kDay = 1767225600 - 8 * 3600;  // 2026-01-01 00:00 on the server's clock (UTC+8)

// One flag drives the three fields together, so a felled group has a killer's name and 0 for its
// monster, and a standing one has neither.
Json group(int win) { return {{"win", win}, {"killName", win ? "Ash" : ""}, {"monster", {{"3", win ? 0 : 500}}}}; }

// The parts must agree with one another: awardBox names groups 1 and 3, the same two that are won
// in the map. Box 4 holds 10, which is why the overview later counts 27 of 28 boxes of that
// amount.
Json guild() {
    Json opened = Json::array({{{"slot", 4}, {"roleID", 9}, {"name", "Birch"}, {"num", 10}}});
    Json map = {{"win", 0}, {"time", 0}, {"1", group(1)}, {"2", group(0)}, {"3", group(1)}};
    Json copy = {{"maxMap", 1},
                 {"maps", {{"1", map}}},
                 {"awardBox", {{"1", {{"1", 1}, {"3", 1}}}}},
                 {"treasure", {{"1", {{"1", {{"list", opened}}}}}}}};
    return {{"allianceDB", {{"alliance_id", 7}, {"level", 2}}}, {"memberDB", {{"rank", 0}}}, {"copyDB", copy}};
}

// The parameter is a TZ string, so each test runs once per device zone. The guild's data is
// fetched before a test body starts, and the tests read it through g_guildManager and the views.
class GuildTreasureWorldTest : public ViewWorldFixture, public ::testing::WithParamInterface<const char*> {
protected:
    GuildTreasureWorldTest()
        : ViewWorldFixture([](Json& data) {
              data["roleDB"]["level"] = 30;
              data["guildDB"] = guild();
          },
                           {&g_monsterManager}) {
        // The old zone is copied because setenv may invalidate the pointer getenv returned. An
        // empty _tz makes the destructor unset TZ again.
        if (const char* tz = std::getenv("TZ")) _tz = tz;
        ::setenv("TZ", GetParam(), 1);
        ::tzset();
        ::setenv("PETCLIENT_SERVER_UTC_OFFSET", "8", 1);
        // The source reads now afresh at each call, so a test moves the server's clock by
        // assigning to now.
        lazy::setServerTimeSource([this] { return now; });
        for (const auto& [key, params] : {std::pair<const char*, Json>{"QureyGuildCopyData", Json::object()},
                                          {"GuildCopyBaoZangList", {{"sceneID", 0}, {"mapID", 1}}}}) {
            // Each request is answered before the next goes out, so the treasure list arrives
            // after the copy's data. A constructor cannot use ASSERT_TRUE, which returns from the
            // function, hence EXPECT_TRUE.
            Heard heard;
            send(key, heard, params);
            EXPECT_TRUE(world.pumpUntil([&] { return heard.replies == 1; })) << key;
        }
    }
    ~GuildTreasureWorldTest() override {
        // The time source captured this, so it is dropped before the fixture goes away.
        lazy::setServerTimeSource(nullptr);
        ::unsetenv("PETCLIENT_SERVER_UTC_OFFSET");
        if (_tz.empty())
            ::unsetenv("TZ");
        else
            ::setenv("TZ", _tz.c_str(), 1);
        ::tzset();
    }
    std::shared_ptr<GuildBaoZangLayer> open() {
        return openView<GuildBaoZangLayer>(*g_guildManager->getConfigMapDataById(1));
    }
    // Looks the slot up in the rows as they are now and gives nullptr when no row has it. A reload
    // replaces the rows, so call this again after one instead of keeping the pointer.
    c_GuildBox* box(const std::shared_ptr<GuildBaoZangLayer>& view, int64_t slot) {
        for (const auto& row : view->rows())
            for (const auto& b : row->boxes())
                if (b->slot() == slot) return b;
        return nullptr;
    }
    bool floats(const std::string& text) const {
        const auto all = floatingTexts();
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    int64_t now = kDay + 12 * 3600;
    std::string _tz;
};

TEST_P(GuildTreasureWorldTest, AFallenGroupOpensOneBoxAndASecondOrAStandingOneIsRefused) {
    auto view = open();
    EXPECT_EQ(view->button(1)->status(), 1);
    EXPECT_TRUE(view->button(1)->part("lblText")->isVisible()) << "a closed box with its label";
    EXPECT_EQ(view->button(2)->status(), 0);
    EXPECT_FALSE(view->button(2)->part("lblText")->isVisible());
    ASSERT_EQ(view->rows().size(), 10u);
    ASSERT_TRUE(box(view, 4));
    EXPECT_TRUE(box(view, 4)->isOpened()) << "another member's box shows open";
    EXPECT_EQ(textOf(box(view, 4)->part("lblName")), "Birch");

    box(view, 1)->onTap();
    // Two waits, because the manager learns of the opened box and the view rebuilds its list
    // separately. The box is looked up anew on each pass.
    ASSERT_TRUE(world.pumpUntil([&] { return g_guildManager->getBaoZangStatusByType(1); }));
    ASSERT_TRUE(world.pumpUntil([&] { return box(view, 1) && box(view, 1)->isOpened(); })) << "the list reloads";
    EXPECT_EQ(textOf(view->part("lblStatus")), texts::get(GuildBaoZangLayer::kTextMine));
    // Counted after the first opening, so an unchanged count below proves that neither refusal
    // sent a request.
    const size_t sent = received("guildCopyGetAwardBox");
    box(view, 2)->onTap();
    EXPECT_TRUE(floats(texts::get(c_GuildBox::kTextOpenedOne)));
    EXPECT_EQ(received("guildCopyGetAwardBox"), sent);

    const auto before = view->rows().front();
    view->selectGroup(2);
    // Until the first row changes the view still holds group 1's boxes, and the tap below would
    // land on one of those.
    ASSERT_TRUE(world.pumpUntil([&] { return view->rows().front() != before; }));
    box(view, 1)->onTap();
    // A refusal gives no reply to wait for, so a fixed time passes in which a stray request would
    // show up.
    world.pumpFor(0.3);
    EXPECT_TRUE(floats(texts::get(c_GuildBox::kTextStanding)));
    EXPECT_EQ(received("guildCopyGetAwardBox"), sent);
}

TEST_P(GuildTreasureWorldTest, ABoxTakenFirstByAnotherIsRefusedAndTheListReloads) {
    auto view = open();
    // Another member opens box 7 of group 3 while the screen still shows it closed.
    world.server().onAct("guildCopyGetAwardBox", [](const Json&, const devserver::Request&) {
        // Just the opening is overridden; the list request keeps the world's usual answer, so the
        // reload can still succeed.
        devserver::Reply refused = devserver::Reply::error("alliance_copy_box_taken");
        refused.dataText = Json{{"list", Json::array()}}.dump();
        return refused;
    });
    const auto before = view->rows().front();
    view->selectGroup(3);
    ASSERT_TRUE(world.pumpUntil([&] { return view->rows().front() != before; }));
    // Counted once group 3 is on screen, so that the load made by switching groups is not mistaken
    // for the reload.
    const size_t lists = received("guildCopyBaoZangList");
    box(view, 7)->onTap();
    ASSERT_TRUE(world.pumpUntil([&] { return received("guildCopyBaoZangList") > lists; })) << "reloads";
    world.pumpFor(0.5);
    EXPECT_TRUE(floats(texts::get(199306)));
    // A refused opening must not use up the member's one box of the group.
    EXPECT_FALSE(g_guildManager->getBaoZangStatusByType(3));
}

TEST_P(GuildTreasureWorldTest, TheCountdownReadsTheServersClockAndNeverGoesBelowNought) {
    // The target is 22:00 up to and including that second, then midnight. Noon leaves 79200 -
    // 43200 = 36000 seconds; 22:00:01 leaves 86400 - 79201 = 7199.
    const struct {
        int64_t at, left;
        int text;
    } cases[] = {{kDay + 22 * 3600, 0, GuildBaoZangLayer::kTextToClose},
                 {kDay + 22 * 3600 + 1, 7199, GuildBaoZangLayer::kTextToMidnight},
                 {kDay + 12 * 3600, 36000, GuildBaoZangLayer::kTextToClose}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        now = c.at;
        auto view = open();
        EXPECT_EQ(view->countdown(), c.left);
        // The expected text splits the seconds the same way: 7199 gives 7199 / 3600 = 1, 119 % 60
        // = 59 and 7199 % 60 = 59.
        EXPECT_EQ(textOf(view->part("lblStatus")),
                  texts::get(GuildBaoZangLayer::kTextClock, c.left / 3600, c.left / 60 % 60, c.left % 60) + texts::get(c.text));
    }
    now = kDay + 22 * 3600;
    auto view = open();
    now += 1;
    // The tick is called by hand with the clock moved first, so the result does not depend on real
    // time.
    view->tick();
    EXPECT_EQ(view->countdown(), 7199) << "from 0 it counts again to midnight";
    for (int i = 0; i < 3; ++i) {
        now += 1;
        view->tick();
    }
    EXPECT_EQ(view->countdown(), 7196);
}

TEST_P(GuildTreasureWorldTest, TheListHoldsExactlyTheConfiguredBoxes) {
    auto view = open();
    const auto before = view->rows().front();
    view->selectGroup(3);  // counts 1 and 29
    ASSERT_TRUE(world.pumpUntil([&] { return view->rows().front() != before; }));
    // 1 + 29 = 30 boxes at three to a row make ten full rows, with slots running on from 1 to 30
    // across both amounts.
    ASSERT_EQ(view->rows().size(), 10u);
    size_t boxes = 0;
    for (const auto& row : view->rows()) boxes += row->boxes().size();
    EXPECT_EQ(boxes, 30u);
    EXPECT_TRUE(box(view, 30) && !box(view, 31));

    // A treasure of 31 boxes leaves one in its last row.
    Json row = *g_guildManager->getConfigMapDataById(1);
    // row is a copy, so the manager's configuration stays as it was. 2 + 29 = 31 boxes fill ten
    // rows and put slot 31 alone in an eleventh.
    row["group3TreasureBoxCount"] = Json::array({2, 29});
    // The rows are checked straight after this call, so receive must rebuild them before it
    // returns.
    view->receive(row);
    ASSERT_EQ(view->rows().size(), 11u);
    EXPECT_EQ(view->rows().back()->boxes().size(), 1u);
    EXPECT_EQ(view->rows().back()->boxes()[0]->slot(), 31);
}

TEST_P(GuildTreasureWorldTest, TheOverviewsCountdownAtTenAtNightAndASecondAfter) {
    const struct {
        int64_t at, left;
        const char* shown;
    } cases[] = {{kDay + 22 * 3600, 0, "0:0:0"}, {kDay + 22 * 3600 + 1, 7199, "1:59:59"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        now = c.at;
        // The tip of the previous round is removed first, or tipOf could find that one instead of
        // the new one.
        if (auto layer = g_sceneManager->getTipsLayer()) layer->removeAllChildren();
        harness().advance(0.3);
        g_tipManager->showTipLayerWithParams("GuildBaoZangOverViewTip", Json::array({*g_guildManager->getConfigMapDataById(1)}));
        auto tip = tipOf<GuildBaoZangOverViewTip>();
        ASSERT_TRUE(tip);
        EXPECT_EQ(tip->countdown(), c.left);
        EXPECT_EQ(textOf(tip->part("lblTime")), c.shown);
    }
    // From 0 the overview counts again from the server's clock, to midnight.
    now = kDay + 22 * 3600;
    if (auto layer = g_sceneManager->getTipsLayer()) layer->removeAllChildren();
    harness().advance(0.3);
    g_tipManager->showTipLayerWithParams("GuildBaoZangOverViewTip", Json::array({*g_guildManager->getConfigMapDataById(1)}));
    auto tip = tipOf<GuildBaoZangOverViewTip>();
    ASSERT_TRUE(tip);
    // Two seconds pass but one tick follows: 86400 - 79202 = 7198 shows that the count is taken
    // from the clock, not lowered by one per tick.
    now += 2;
    tip->tick();
    EXPECT_EQ(tip->countdown(), 7198);
    EXPECT_EQ(textOf(tip->part("lblTime")), "1:59:58");
}

// A box the member opened in a group that stands again (the copy was reset since) makes a
// further box of that group a second box: that refusal comes first.
TEST_P(GuildTreasureWorldTest, ASecondBoxIsRefusedAsSuchEvenInAStandingGroup) {
    Json info = Json::object();
    // A group without an entry becomes an empty object, so the update carries all three groups.
    for (int g = 1; g <= 3; ++g) info[std::to_string(g)] = g_guildManager->getBaoZangInfoByType(g).value_or(Json::object());
    info["2"]["list"].push_back({{"slot", 5}, {"roleID", g_selfModel->getRoleID()}, {"name", "Wanderer"}, {"num", 10}});
    g_guildManager->updateTreasureInfo(0, info);
    // Both reasons to refuse must hold at once, otherwise the test would say nothing about which
    // comes first.
    ASSERT_FALSE(g_guildManager->isBaoZangCanGet(1, 2));
    // closed is a plain pointer into widget, so widget has to stay in scope until the tap is done.
    auto widget = c_GuildBox::make(1, 2, 1);
    auto* closed = c_Base::viewOf<c_GuildBox>(widget.get());
    ASSERT_TRUE(closed && !closed->isOpened());
    const size_t sent = received("guildCopyGetAwardBox");
    closed->onTap();
    world.pumpFor(0.3);
    EXPECT_TRUE(floats(texts::get(c_GuildBox::kTextOpenedOne)));
    EXPECT_FALSE(floats(texts::get(c_GuildBox::kTextStanding)));
    EXPECT_EQ(received("guildCopyGetAwardBox"), sent);
}

// The item of an opened box and the icon of a prize answer a tap with the item's information.
TEST_P(GuildTreasureWorldTest, AnOpenedBoxsItemAndAPrizeOpenTheItemsInformation) {
    auto view = open();
    ASSERT_TRUE(box(view, 4) && box(view, 4)->isOpened());
    c_Icon* item = box(view, 4)->item();
    ASSERT_TRUE(item);
    ASSERT_TRUE(harness().tap(*item->getUI("bg")));
    harness().advance(0.3);
    auto info = tipOf<ItemInfoTips>();
    ASSERT_TRUE(info) << "the opened box's item shows its information";
    // With this one gone, the check at the end can only find the information opened by the prize.
    info->removeFromParent();
    harness().advance(0.3);
    EXPECT_FALSE(box(view, 1)->item()) << "a closed box shows no item";

    g_tipManager->showTipLayerWithParams("GuildBaoZangOverViewTip", Json::array({*g_guildManager->getConfigMapDataById(1)}));
    auto tip = tipOf<GuildBaoZangOverViewTip>();
    ASSERT_TRUE(tip && !tip->cell()->icons().empty());
    harness().advance(0.5);
    c_Icon* prize = tip->cell()->icons()[0]->item();
    ASSERT_TRUE(prize);
    ASSERT_TRUE(harness().tap(*prize->getUI("bg")));
    harness().advance(0.3);
    EXPECT_TRUE(tipOf<ItemInfoTips>()) << "the prize shows its item's information";
}

TEST_P(GuildTreasureWorldTest, TheOverviewCountsTheClosedBoxesOfEachAmountAndMarksTheRareOnes) {
    now = kDay + 22 * 3600 + 1;
    auto view = open();
    g_tipManager->showTipLayerWithParams("GuildBaoZangOverViewTip", Json::array({*g_guildManager->getConfigMapDataById(1)}));
    auto tip = tipOf<GuildBaoZangOverViewTip>();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->countdown(), 7199);
    EXPECT_EQ(textOf(tip->part("lblTime")), "1:59:59");
    // Group 1: 28 boxes of 10 (one opened by Birch) and 2 of 50.
    ASSERT_EQ(tip->cell()->icons().size(), 2u);
    // Of the 28 boxes of 10, Birch's box 4 is open, which leaves 27.
    EXPECT_EQ(textOf(tip->cell()->icons()[0]->part("lblLeft")), texts::get(105011) + ":27/28");
    EXPECT_FALSE(tip->cell()->icons()[0]->effect());
    EXPECT_TRUE(tip->cell()->icons()[1]->effect()) << "two boxes: rare";
    // The cell is asked for its icons again after the switch. Group 3 has no opened box in the
    // data, so its 29 boxes are still 29 of 29.
    tip->selectTab(3);
    ASSERT_EQ(tip->cell()->icons().size(), 2u);
    EXPECT_EQ(textOf(tip->cell()->icons()[0]->part("lblAmount")), "x100");
    EXPECT_TRUE(tip->cell()->icons()[0]->effect()) << "one box: rare";
    EXPECT_EQ(textOf(tip->cell()->icons()[1]->part("lblLeft")), texts::get(105011) + ":29/29");
}

// In a POSIX TZ string a plus sign means west, so XYZ+9 is nine hours behind UTC. When the server
// reads 22:00 these devices read 14:00 and 05:00, so a countdown taken from the device's clock
// would fail under both.
INSTANTIATE_TEST_SUITE_P(DeviceZones, GuildTreasureWorldTest, ::testing::Values("UTC0", "XYZ+9"));

}  // namespace
