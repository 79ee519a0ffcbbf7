// The guild copy's chapter list, its bars and its reset dialog against a copy of the sample
// world whose role leads (or belongs to) guild 7 with map 1 passed yesterday and map 2 being
// fought; the shipped table holds eight maps. Every window of the copy reads the server's
// hour in the server's zone (UTC+8 here): each case runs under two device zones and must
// come out the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "app/tips/SysTip.h"
#include "app/utility/lazy.h"
#include "app/components/SourceListView.h"
#include "app/views/ViewWorldFixture.h"
#include "app/views/guild/GuildChapterChoose.h"
#include "app/views/guild/GuildCopy.h"
#include "app/views/guild/GuildCopyBtm.h"
#include "app/views/guild/GuildCopyCell.h"
#include "app/views/guild/GuildCopyTop.h"
#include "config/Texts.h"
#include "managers/GuildManager.h"
#include "managers/MonsterManager.h"
#include "managers/SceneManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace {

using platform::Json;

// The same 8 hours as the PETCLIENT_SERVER_UTC_OFFSET that Zones sets; the two have to agree, or
// at() would no longer name the server's hours.
constexpr int64_t kServerOffset = 8 * 3600;
constexpr int64_t kDay = 1767225600 - kServerOffset;  // 2026-01-01 00:00 on the server's clock

// Hours and minutes counted from the server's midnight: at(9, 59) is kDay + 35940.
int64_t at(int hour, int minute = 0) { return kDay + hour * 3600 + minute * 60; }

// The device's zone and the server's, set for one test and put back after it.
class Zones {
public:
    // TZ is copied before it is overwritten, and tzset makes the C library take up the new zone.
    explicit Zones(const char* deviceZone) {
        if (const char* tz = std::getenv("TZ")) _tz = tz;
        ::setenv("TZ", deviceZone, 1);
        ::tzset();
        ::setenv("PETCLIENT_SERVER_UTC_OFFSET", "8", 1);
    }
    ~Zones() {
        ::unsetenv("PETCLIENT_SERVER_UTC_OFFSET");
        // An empty _tz stands for a variable that was not set, so it is removed and not set to an
        // empty text. The last tzset brings the old zone back into force.
        if (_tz.empty())
            ::unsetenv("TZ");
        else
            ::setenv("TZ", _tz.c_str(), 1);
        ::tzset();
    }

private:
    std::string _tz;
};

Json stations(int64_t hp) { return {{"3", hp}, {"8", hp}, {"13", hp}}; }

// The rank is a parameter because the reset mark depends on it: in these tests rank 2 may move the
// mark and rank 1 may not. With three challenges left and two bought, VIP 1 has one more purchase,
// which leads to four challenges.
Json guildWith(int64_t rank) {
    Json map2 = {{"win", 0}, {"time", 0}};
    for (const char* g : {"1", "2", "3"}) map2[g] = {{"win", 0}, {"killName", ""}, {"monster", stations(1000)}};
    // Passed at noon on the day before. The earlier-day refusal needs this: the hour would allow
    // entry, only the date does not.
    Json map1 = {{"win", 1}, {"time", at(12) - 86400}};
    for (const char* g : {"1", "2", "3"}) map1[g] = {{"win", 1}, {"killName", "Wanderer"}, {"monster", stations(0)}};
    return {{"allianceDB", {{"alliance_id", 7}, {"level", 2}, {"alliance_name", "Tide"}}},
            {"memberDB", {{"rank", rank}, {"honor", 40}}},
            {"signal", Json::object()},
            {"copyDB",
             {{"maxMap", 2},
              {"resetMap", 1},
              {"challenge_num", 3},
              {"buy_challenge_num", 2},
              {"maps", {{"1", map1}, {"2", map2}}}}}};
}

class GuildCopyWorldTest : public ViewWorldFixture, public ::testing::WithParamInterface<const char*> {
protected:
    // The zones are set in the initializer list, so they are in force before the body sends the
    // first query. The fixture's base is built before them.
    GuildCopyWorldTest()
        : ViewWorldFixture([](Json& data) {
              data["roleDB"]["level"] = 30;
              data["vipDB"] = {{"vipLevel", 1}, {"vipExp", 60}};  // VIP 1 buys three challenges
              data["guildDB"] = guildWith(2);
          },
                           {&g_monsterManager}),
          _zones(GetParam()) {
        // `now` is read anew on each call, so assigning to it in a test moves the server's clock
        // for views that are already open.
        lazy::setServerTimeSource([this] { return now; });
        query();
    }
    // The lambda holds `this`, so it is dropped before the members and the base go. _zones then
    // puts the device's zone back.
    ~GuildCopyWorldTest() override { lazy::setServerTimeSource(nullptr); }

    // Returns only after the reply, so a test finds the guild's state already stored.
    void query() {
        Heard heard;
        send("QureyGuildCopyData", heard);
        EXPECT_TRUE(world.pumpUntil([&] { return heard.replies == 1; }));
    }
    // Looks only among the cells made so far. A map whose row has not come into view gives
    // nullptr, which the list test uses as proof that rows are made on demand.
    std::shared_ptr<GuildCopyCell> cellOf(const std::shared_ptr<GuildCopy>& view, int64_t id) {
        for (const auto& cell : view->cells())
            if (cell->mapID() == id) return cell;
        return nullptr;
    }
    // Names come from the configuration table through the same lookup as the views, so the tests
    // do not spell them out. The id has to be one the table holds.
    static std::string mapName(int64_t id) { return texts::name(g_guildManager->getConfigMapDataById(id)->at("name")); }
    bool floats(const std::string& text) const {
        const auto all = floatingTexts();
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    // Removes earlier messages and dialogs, so the next floats or tipOf can find only what the
    // next step produced.
    void clearTips() {
        if (auto layer = g_sceneManager->getTipsLayer()) layer->removeAllChildren();
        harness().advance(0.3);
    }

    int64_t now = at(12);
    Zones _zones;
};

// Row k holds map 5 - k, so rows 2 to 4 are maps 3, 2 and 1. The list has to open far enough down
// to show these three whole, with the two highest maps above its window.
TEST_P(GuildCopyWorldTest, EightMapsAtMapTwoListFiveToOneWithMapsOneToThreeInView) {
    auto view = openView<GuildCopy>();
    auto* list = view->list();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->numberOfRows(), 5);
    // The list opens at its third row: maps 1 to 3 lie inside its window, and map 5, above
    // it, has no row made yet.
    const auto [first, offset] = list->firstVisibleRow();
    // The first visible row's top plus the offset into it is how far the list is scrolled. A row
    // lies in view when its top and bottom fall between that depth and depth + height, with half a
    // unit for rounding.
    const float depth = list->rowTop(first) + offset, height = list->getContentSize().height;
    for (int k = 2; k <= 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_GE(list->rowTop(k), depth - 0.5f);
        EXPECT_LE(list->rowTop(k) + GuildCopyCell::kHeight, depth + height + 0.5f);
    }
    for (int64_t id : {1, 2, 3}) EXPECT_TRUE(cellOf(view, id)) << id;
    EXPECT_FALSE(cellOf(view, 5)) << "rows are made as they come into view";

    EXPECT_EQ(textOf(cellOf(view, 1)->part("lblStatus")), texts::get(GuildCopyCell::kTextPassed));
    EXPECT_TRUE(cellOf(view, 1)->part("imgPass")->isVisible());
    EXPECT_TRUE(cellOf(view, 2)->fightEffect()) << "the fight mark plays at 12:00";
    // A closed map names the one that has to be passed before it, here map 2 for map 3.
    EXPECT_EQ(textOf(cellOf(view, 3)->part("lblStatus")), texts::get(GuildCopyCell::kTextAfter) + mapName(2));
    EXPECT_EQ(textOf(view->top()->part("lblName")), mapName(2));

    // Scrolled to the top, the rows read 5 to 1 from the top.
    list->jumpToRow(0, 0);
    const struct {
        int64_t id;
        GuildCopyCell::Status status;
        bool mirrored;
    } rows[] = {{5, GuildCopyCell::CLOSE, false},
                {4, GuildCopyCell::CLOSE, true},
                {3, GuildCopyCell::CLOSE, false},
                {2, GuildCopyCell::FIGHT, true},
                {1, GuildCopyCell::PASSED, false}};
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(rows[k].id);
        // A row outside the window may not exist yet, so the list is moved to it before its cell
        // is read.
        if (!list->rowAt(k)) list->jumpToRow(k, 0);
        auto cell = std::dynamic_pointer_cast<GuildCopyCell>(list->cellIn(k));
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->mapID(), rows[k].id) << "the highest map at the top";
        EXPECT_EQ(cell->status(), rows[k].status);
        // Rows alternate between plain and mirrored, starting with a plain one for map 5.
        EXPECT_EQ(cell->mirrored(), rows[k].mirrored);
    }
    // The loop may have scrolled away, and cellOf finds only rows that have been made. Maps 4 and
    // 5 show no status at all; among the closed maps only map 3, next after the fought one,
    // explains itself.
    list->jumpToRow(0, 0);
    for (int64_t id : {4, 5}) EXPECT_FALSE(cellOf(view, id)->part("statusPanel")->isVisible()) << id;
}

// The cell's percentage and bar width follow the life left in the whole map. A stored life far
// above the full value must still read 100% and fill the bar, and no life at all must read 0% with
// no width.
TEST_P(GuildCopyWorldTest, TheFoughtMapsShareHoldsBetweenNoneAndAll) {
    const struct {
        int64_t hp;
        const char* percent;
        float width;
    } cases[] = {{999999, "100%", GuildCopyCell::kBarWidth}, {0, "0%", 0}, {500, "50%", GuildCopyCell::kBarWidth / 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hp);
        Json state = g_guildManager->getSvrGuildCopyData();
        // Group 1 of map 2 is three stations of 3000 life: the others stand untouched.
        for (const char* g : {"1", "2", "3"}) {
            const double full = g_guildManager->getMonsterHpValue(2, std::stoi(g)) / 3;
            // The 500 in the table is only a mark for half: it is replaced by half of each group's
            // own station life, for example 1500 where a station has 3000. The other two cases use
            // their number as it stands.
            const int64_t hp = c.hp == 500 ? static_cast<int64_t>(full / 2) : c.hp;
            state["mapData"]["2"][g]["monster"] = stations(hp);
        }
        g_guildManager->setSvrGuildCopyData(state);
        // The cell is built after the store has changed, because each case checks what a new cell
        // draws.
        auto cell = platform::ui::create<GuildCopyCell>(*g_guildManager->getConfigMapDataById(2));
        EXPECT_EQ(textOf(cell->part("lblPercent")), c.percent);
        EXPECT_NEAR(cell->part("imgBar")->getContentSize().width, c.width, 1);
    }
}

// The refusals come from different rules: the map before is not passed, the map was passed on an
// earlier day, or the hour is too early. None of them may ask the server for the map.
TEST_P(GuildCopyWorldTest, TapsAreRefusedByTheMapsStateAndTheHourThenOpenTheStage) {
    auto view = openView<GuildCopy>();
    cellOf(view, 4)->choose();
    EXPECT_TRUE(floats(texts::get(GuildCopyCell::kTextPassFirst) + mapName(3)));
    clearTips();
    cellOf(view, 1)->choose();
    EXPECT_TRUE(floats(texts::get(GuildCopyCell::kTextEarlierDay))) << "passed yesterday, even at noon";
    clearTips();
    // One minute before ten, the map being fought still refuses.
    now = at(9, 59);
    cellOf(view, 2)->choose();
    EXPECT_TRUE(floats(texts::get(GuildCopyCell::kTextLeft)));
    EXPECT_EQ(received("guideCopyGetMapInfo"), 0u);

    now = at(23, 30);  // a map can be entered until midnight; a real tap on its frame
    // The earlier taps called choose() directly; this one goes through the harness to the cell's
    // frame. It also shows that entry is still possible after 22:00, when fighting has stopped.
    ASSERT_TRUE(harness().tap(*cellOf(view, 2)->part("frame")));
    ASSERT_TRUE(world.pumpUntil([&] { return !views.empty(); }));
    EXPECT_EQ(views.back()["view"], "GuildCopyType");
    EXPECT_EQ(received("guideCopyGetMapInfo"), 1u);
    EXPECT_TRUE(platform::JsonField::wholeAt(g_guildManager->getDataBeforeExitMainView(), "row")) << "the place is saved";
}

// First the closed hours, where one message replaces the recovery panel, the challenge count and
// the add button. Then the recovery at ten: with nothing left on the countdown, one tick grants a
// challenge and starts the next wait.
TEST_P(GuildCopyWorldTest, AfterTenAtNightTheBarsNameTheHoursAndAtTenTheCountGrantsAChallenge) {
    now = at(23, 30);
    auto view = openView<GuildCopy>();
    EXPECT_FALSE(cellOf(view, 2)->fightEffect()) << "no fight mark after 22:00";
    auto* bottom = view->bottom();
    EXPECT_TRUE(bottom->part("lblClosed")->isVisible());
    EXPECT_EQ(textOf(bottom->part("lblClosed")), texts::get(GuildCopyBtm::kTextClosed));
    for (const char* hidden : {"recoverPanel", "lblChallenge", "imgAdd"}) EXPECT_FALSE(bottom->part(hidden)->isVisible());
    EXPECT_EQ(textOf(view->top()->part("lblTime")), texts::get(GuildCopyTop::kTextRestart, 2));

    now = at(10);
    // The remaining time is set before the view is opened again, and `bottom` is fetched anew
    // because the old pointer belongs to the first view.
    g_guildManager->setFightLeftTime(0);
    view = openView<GuildCopy>();
    bottom = view->bottom();
    const int64_t before = g_guildManager->getTotalChallegeNum();
    bottom->tick();
    EXPECT_EQ(g_guildManager->getTotalChallegeNum(), before + 1);
    // The new wait starts at 7200 seconds and has already lost one: 7199 is 1 hour, 59 minutes and
    // 59 seconds, as the clock label reads below.
    EXPECT_EQ(bottom->recoverCount(), 7199);
    EXPECT_EQ(textOf(bottom->part("lblChallenge")), texts::get(GuildCopyBtm::kTextChallenges) + std::to_string(before + 1));
    EXPECT_EQ(textOf(bottom->part("lblRecoverTime")), texts::get(GuildCopyBtm::kTextClock, 1, 59, 59));
}

// The price of 60 belongs to the third purchase, two being on record. The reply brings the
// purchases to three and the challenges from three to four.
TEST_P(GuildCopyWorldTest, TheThirdPurchaseCostsItsPriceAndTheReplyRaisesTheCount) {
    auto view = openView<GuildCopy>();
    view->bottom()->onBuy();
    auto ask = tipOf<SysTip>();
    ASSERT_TRUE(ask);
    EXPECT_EQ(textOf(platform::ui::LayoutReader::find(ask->contentNode(), "lb_cn")), texts::get(GuildCopyBtm::kTextAsk, 60));
    harness().advance(0.5);
    auto ok = platform::ui::LayoutReader::find(ask->contentNode(), "btn_confirm");
    ASSERT_TRUE(ok && harness().tap(*ok));
    // The counts change with the world's answer and not with the tap, so the test waits for the
    // stored number.
    ASSERT_TRUE(world.pumpUntil([&] { return g_guildManager->getBuyChallegeNum() == 3; }));
    EXPECT_EQ(g_guildManager->getTotalChallegeNum(), 4);
    EXPECT_EQ(textOf(view->bottom()->part("lblChallenge")), texts::get(GuildCopyBtm::kTextChallenges) + "4");

    // The first question has to be cleared away, or the check that no dialog appears would find
    // it.
    clearTips();
    view->bottom()->onBuy();  // VIP 1 buys three
    EXPECT_TRUE(floats(texts::get(GuildCopyBtm::kTextLimit)));
    EXPECT_FALSE(tipOf<SysTip>());
}

// Choosing moves the mark only inside the dialog; closing is what sends it. For rank 1 the mark
// stays on 1 and closing sends nothing, for rank 2 one request goes out and the stored type
// follows the reply.
TEST_P(GuildCopyWorldTest, OnlyTheLeaderMovesTheResetMarkAndSendsItOnClosing) {
    openView<GuildCopy>();
    g_guildManager->setSelfInfo({{"rank", 1}});
    auto dialog = std::make_shared<GuildChapterChoose>();
    EXPECT_EQ(textOf(dialog->part("lblHeader")), texts::get(GuildChapterChoose::kTextHeader, 2));
    dialog->choose(2);
    EXPECT_TRUE(floats(texts::get(GuildChapterChoose::kTextLeaderOnly)));
    EXPECT_EQ(dialog->marked(), 1);
    dialog->onClose();
    // A request sent by mistake gets 0.3 seconds to reach the world before the count is checked.
    world.pumpFor(0.3);
    EXPECT_EQ(received("guildCopyResetMap"), 0u);

    g_guildManager->setSelfInfo({{"rank", 2}});
    // `leader` keeps the dialog alive while the plain pointer taken from it is used.
    auto leader = g_tipManager->showTipLayer("GuildChapterChoose");
    auto* choose = dynamic_cast<GuildChapterChoose*>(leader.get());
    ASSERT_TRUE(choose);
    choose->choose(2);
    EXPECT_EQ(choose->marked(), 2);
    choose->onClose();
    ASSERT_TRUE(world.pumpUntil([&] { return g_guildManager->getResetType() == 2; }));
    EXPECT_EQ(received("guildCopyResetMap"), 1u);
}

// The constructor's query has already been counted, so the test looks for a number above `before`
// and not for a fixed one.
TEST_P(GuildCopyWorldTest, AResetCountdownReachingNoughtAsksTheServerAndRebuildsTheList) {
    g_guildManager->setResetTime(2);
    auto view = openView<GuildCopy>();
    const size_t before = received("qureyGuildCopyData");
    // Holding the old cell keeps its address in use, so a different pointer in the list really
    // means a newly made cell.
    const auto first = view->cells().front();
    harness().advance(2.2);
    ASSERT_TRUE(world.pumpUntil([&] { return received("qureyGuildCopyData") > before; }));
    ASSERT_TRUE(world.pumpUntil([&] { return view->cells().front() != first; })) << "built from the reply";
    EXPECT_EQ(g_guildManager->getHistoryMaxMap(), 2) << "the store keeps what the server said";
    // The test itself had set the count to 2, so a greater number can only have come with the
    // reply.
    EXPECT_GT(view->top()->resetCount(), 2);
}

// "XYZ+9" means nine hours behind UTC, 17 behind the server: 09:59 on the server is 16:59 of the
// day before on that device. Both the hour and the date would go wrong if the device's zone were
// used.
INSTANTIATE_TEST_SUITE_P(DeviceZones, GuildCopyWorldTest, ::testing::Values("UTC0", "XYZ+9"));

}  // namespace
