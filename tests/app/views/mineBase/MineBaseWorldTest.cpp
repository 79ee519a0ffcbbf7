// The mine base against a copy of the sample world. The world's role (10001) owns seven
// sites: private 1 (its own digging, ready), 2 (idle), 3 (idle, at the level limit); public
// 11 (a friend digging), 12 (collapsed), 13 (idle), 14 (locked). Its friend Mara (20002)
// has private 1 and 2, public 11 (the player digging there), 12 (collapsed), 13 (idle) and
// 14 (locked). The role has 600 points, 250 this week and 3 free diggers.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "app/tips/TipConfirm.h"
#include "app/views/ViewWorldFixture.h"
#include "app/views/mineBase/MineBaseView.h"
#include "app/views/mineBase/MineCell.h"
#include "app/views/mineBase/c_MineSite.h"
#include "config/Texts.h"
#include "managers/MineBaseManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/PageView.h"

namespace {

using platform::Json;
using platform::JsonField;

// Each test runs the real view against its own world. The tests then compare three places where a
// change must arrive: the view's site records (siteOf), the widgets that draw them (widgetOf) and
// the requests that reached the server.
class MineBaseWorldTest : public ViewWorldFixture {
protected:
    // Level 40 is above the 32 that text 121039 quotes, so the hall can be expected to open on the
    // own base.
    MineBaseWorldTest()
        : ViewWorldFixture([](Json& data) { data["roleDB"]["level"] = 40; }, {&g_mineBaseManager}) {}

    // Settling first lets the world's replies reach the view before a test reads it. The helper
    // returns a value, so it uses EXPECT: gtest's ASSERT macros work just in functions that return
    // void.
    std::shared_ptr<MineBaseView> openOwn() {
        auto view = openView<MineBaseView>();
        EXPECT_TRUE(world.settle());
        harness().advance(0.35);
        return view;
    }
    // Mara's sites as the friends' list brings them.
    Json marasSites() {
        // The wait ends on a reply or on a failure, so a refused request does not use up the whole
        // wait. Mara has to be the first friend in the reply, because entry 0 is taken.
        Heard friends;
        send("MineGetFriendMine", friends);
        EXPECT_TRUE(world.pumpUntil([&] { return friends.replies + friends.failures > 0; }));
        return friends.result["friendInfo"][0]["MineDB"];
    }
    // The sites handed over as "mineDB" make this a friend's base. Tests that rely on the player's
    // own stored record call openOwn first, since this helper does not load it.
    std::shared_ptr<MineBaseView> openFriend() {
        const Json sites = marasSites();
        auto view = openView<MineBaseView>({{"mineDB", sites}});
        harness().advance(0.35);
        return view;
    }
    // Hidden widgets are skipped because a page keeps three widgets even when it has fewer sites.
    // The result is null when no shown widget has the id, so callers that use it directly must ask
    // for a site on the base.
    static std::shared_ptr<c_MineSite> widgetOf(const MineBaseView& view, int64_t mineID) {
        for (const auto& cell : view.cells())
            for (const auto& site : cell->sites())
                if (site && site->isVisible() && JsonField::wholeOr(site->site(), "mine_id", 0) == mineID) return site;
        return nullptr;
    }
    // Sites are keyed by their id as text, 12 under "12". The result is a copy: read it again
    // after a repair to see the new state.
    static Json siteOf(const MineBaseView& view, int64_t mineID) { return view.mineDB()[std::to_string(mineID)]; }
    // Called before a step that looks for a tip, so that one left by an earlier step cannot
    // satisfy the check.
    void clearTips() { TipManager::clearLayer(*g_tipManager->getTipsLayer()); }
    // The whole label must match, so a text with numbers in it has to be built with the same
    // arguments the view uses.
    bool tipsShow(const std::string& text) const {
        const auto all = platform::test::Harness::labelTexts(*g_sceneManager->getTipsLayer(), true);
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    std::shared_ptr<TipConfirm> confirmShown() const {
        for (const auto& child : g_tipManager->getTipsLayer()->getChildren())
            if (auto tip = std::dynamic_pointer_cast<TipConfirm>(child)) return tip;
        return nullptr;
    }
};

TEST_F(MineBaseWorldTest, OpeningAsksForTheBaseAndShowsSevenSitesInPagesOfThree) {
    // The count is taken before opening and compared as a difference, so requests made earlier do
    // not matter.
    const size_t before = world.server().requestCount("mineGetData");
    auto view = openOwn();
    EXPECT_EQ(world.server().requestCount("mineGetData"), before + 1);
    ASSERT_TRUE(view->isSelfMineBase());
    ASSERT_EQ(view->pages()->getPageCount(), 3u);
    ASSERT_EQ(view->cells().size(), 3u);
    // Seven sites fill pages of 3, 3 and 1, so the third page shows its first widget and hides the
    // other two.
    const auto& last = view->cells()[2]->sites();
    EXPECT_TRUE(last[0]->isVisible());
    EXPECT_FALSE(last[1]->isVisible());
    EXPECT_FALSE(last[2]->isVisible());
    // Private first, then by id: 1 2 3 | 11 12 13 | 14.
    EXPECT_EQ(JsonField::wholeOr(view->cells()[1]->sites()[0]->site(), "mine_id", 0), 11);
    EXPECT_EQ(JsonField::wholeOr(last[0]->site(), "mine_id", 0), 14);
    EXPECT_EQ(textOf(view->part("lblAllScore")), texts::get(121062) + "600");
    EXPECT_EQ(textOf(view->part("lblWeekScore")), texts::get(121087) + "250");
    EXPECT_EQ(textOf(view->part("lblFreePet")), "3");
    EXPECT_FALSE(textOf(view->part("lblFreePetLine")).empty());
    EXPECT_FALSE(view->part("lblOwner")->isVisible());
    EXPECT_FALSE(view->part("btnBase")->isVisible());

    // The widgets show each state: the ready digging, the collapse and the lock.
    EXPECT_EQ(widgetOf(*view, 1)->tipShown(), c_MineSite::kTipReady);
    EXPECT_EQ(widgetOf(*view, 12)->tipShown(), c_MineSite::kTipCollapsed);
    EXPECT_EQ(widgetOf(*view, 14)->tipShown(), c_MineSite::kTipLocked);
    EXPECT_EQ(widgetOf(*view, 13)->tipShown(), "") << "an own idle public site calls nobody";
    EXPECT_EQ(textOf(widgetOf(*view, 12)->part("lblState")), texts::get(121009));

    // On the own base, with the team level past the hall's, the hall is asked for.
    clearTips();
    // views gathers the views asked for. Emptying it here makes the single entry below the work of
    // onHall.
    views.clear();
    view->onHall();
    EXPECT_EQ(views.size(), 1u) << "the outfit hall (system 4100) is asked for";
    EXPECT_FALSE(tipsShow(texts::get(121039, 32)));
}

TEST_F(MineBaseWorldTest, AHeldButtonGrowsToOnePointOneAndComesBack) {
    auto view = openOwn();
    auto help = view->part("btnHelp");
    ASSERT_TRUE(help);
    // The layout's own scale is the base of the comparison: the button grows to 1.1 times that,
    // not to a fixed 1.1.
    const float normal = help->getScaleX();
    float held = 0;
    // The scale has to be read inside the callback, while the button is down; after hold returns
    // it is back to normal.
    harness().hold(*help, 0.1, [&] { held = help->getScaleX(); });
    EXPECT_FLOAT_EQ(held, normal * 1.1f);
    EXPECT_FLOAT_EQ(help->getScaleX(), normal);
}

TEST_F(MineBaseWorldTest, ReturningWithTheOwnSitesShowsTheStoredOnes) {
    openOwn();
    // This is a copy, so raising site 2 to level 4 leaves the manager's record at 0. If the view
    // drew the sites it was handed, the label would read "Lv.4".
    Json stale = g_mineBaseManager->getMineDB();
    stale["2"]["level"] = 4;
    auto view = openView<MineBaseView>({{"mineDB", stale}});
    EXPECT_EQ(JsonField::wholeOr(siteOf(*view, 2), "level", -1), 0);
    EXPECT_EQ(textOf(widgetOf(*view, 2)->part("lblLevel")), "Lv.0");
}

TEST_F(MineBaseWorldTest, EverySiteTapOnTheOwnBase) {
    auto view = openOwn();
    // Site 12 is the one row that changes the world: its repair is what the checks after the loop
    // look at.
    const struct {
        int64_t site;
        bool opens;       // system 4020 with the site
        int text;         // the floating text, 0 for none
        bool repairs;     // "MineFixMine" sent at once
    } cases[] = {
        {2, true, 0, false},    // private idle
        {1, true, 0, false},    // private digging
        {14, false, 121040, false},
        {12, false, 0, true},
        {11, true, 0, false},   // public digging
        {13, true, 0, false},   // public idle
    };
    for (const auto& c : cases) {
        clearTips();
        views.clear();
        // Read afresh for each row, because the repair of site 12 raises the total for the rows
        // after it.
        const size_t fixes = world.server().requestCount("mineFixMine");
        view->onMineSiteClicked(siteOf(*view, c.site));
        ASSERT_TRUE(world.settle()) << c.site;
        harness().advance(0.1);
        if (c.opens) {
            ASSERT_EQ(views.size(), 1u) << c.site;
            EXPECT_EQ(views[0]["view"], "MineBaseShow") << c.site;
            EXPECT_EQ(views[0]["data"]["mineID"], c.site) << c.site;
            // The site view is handed the whole base along with the id. The owner of site 1 tells
            // whose base it is: 10001 here, 20002 on Mara's.
            EXPECT_EQ(views[0]["data"]["mineDB"]["1"]["role_id"], 10001) << c.site;
        } else {
            EXPECT_TRUE(views.empty()) << c.site;
        }
        if (c.text == 121040) {
            EXPECT_TRUE(tipsShow(texts::get(121040, 4000))) << c.site;
        }
        EXPECT_EQ(world.server().requestCount("mineFixMine"), fixes + (c.repairs ? 1 : 0)) << c.site;
    }
    // The free repair of the own site: no confirmation, the site idle at once.
    EXPECT_FALSE(confirmShown());
    // The widget and the view's record are checked separately, since a repair has to update both.
    EXPECT_EQ(JsonField::wholeOr(widgetOf(*view, 12)->site(), "state", -1), MineBaseManager::kIdle);
    EXPECT_EQ(JsonField::wholeOr(siteOf(*view, 12), "state", -1), MineBaseManager::kIdle);
}

TEST_F(MineBaseWorldTest, EverySiteTapOnAFriendsBaseAndThePaidRepair) {
    openOwn();  // the player's own sites are stored
    auto view = openFriend();
    ASSERT_FALSE(view->isSelfMineBase());
    // Private sites are refused with one text and the locked one with another. Site 12 is left out
    // because its tap asks for a confirmation, which is followed step by step below.
    const struct {
        int64_t site;
        bool opens;
        int text;
    } cases[] = {{1, false, 121041}, {2, false, 121041}, {14, false, 121042}, {11, true, 0}, {13, true, 0}};
    for (const auto& c : cases) {
        clearTips();
        views.clear();
        view->onMineSiteClicked(siteOf(*view, c.site));
        harness().advance(0.1);
        EXPECT_EQ(views.size(), c.opens ? 1u : 0u) << c.site;
        // The size is tested again because a failed EXPECT does not stop the test, and views[0]
        // must not be read from an empty list.
        if (c.opens && views.size() == 1) {
            EXPECT_EQ(views[0]["data"]["mineDB"]["1"]["role_id"], 20002) << c.site;
        }
        if (c.text) {
            EXPECT_TRUE(tipsShow(texts::get(c.text))) << c.site;
        }
    }

    clearTips();
    const size_t fixes = world.server().requestCount("mineFixMine");
    view->onMineSiteClicked(siteOf(*view, 12));
    auto confirm = confirmShown();
    ASSERT_TRUE(confirm) << "a friend's repair costs diamonds";
    EXPECT_EQ(world.server().requestCount("mineFixMine"), fixes) << "nothing before the confirmation";
    // The pointer is kept to prove later that the repair updated this very widget instead of
    // replacing it.
    auto site = widgetOf(*view, 12);
    ASSERT_TRUE(site);
    EXPECT_EQ(site->tipShown(), c_MineSite::kTipCollapsed);
    harness().advance(0.3);
    // The tap on btn2 is what sends the repair: the request count is unchanged before it and one
    // higher after it.
    harness().tap(*platform::ui::LayoutReader::find(confirm->contentNode(), "btn2"));
    ASSERT_TRUE(world.settle());
    harness().advance(0.1);
    EXPECT_EQ(world.server().requestCount("mineFixMine"), fixes + 1);
    // This is an absolute balance, so it changes with the sample world's starting diamonds as well
    // as with the price.
    EXPECT_EQ(g_selfModel->getDiamond(), 180);
    // The same widget, not a rebuilt page, now shows the idle public site of a friend.
    EXPECT_EQ(widgetOf(*view, 12), site);
    EXPECT_EQ(site->tipShown(), c_MineSite::kTipFriendIdle);
    EXPECT_EQ(textOf(site->part("lblState")), texts::get(121008));
    EXPECT_TRUE(tipsShow(texts::get(121089)));
    // The player's own sites stay as they were.
    EXPECT_EQ(JsonField::wholeOr(g_mineBaseManager->getMineDB()["1"], "role_id", 0), 10001);
    views.clear();
    // The tap passes the widget's updated record. With the collapsed one it would lead to the
    // confirmation again, not to the site view.
    view->onMineSiteClicked(site->site());
    ASSERT_EQ(views.size(), 1u) << "the repaired site opens the site view";
    EXPECT_EQ(views[0]["data"]["mineID"], 12);
}

TEST_F(MineBaseWorldTest, AFriendsBaseShowsItsOwnerAndThePlayersOwnFreeDiggers) {
    openOwn();  // the player's own record is stored
    auto view = openFriend();
    for (const char* name : {"lblAllScore", "lblWeekScore", "btnRank", "btnUpgrade"})
        EXPECT_FALSE(view->part(name)->isVisible()) << name;
    EXPECT_TRUE(view->part("lblOwner")->isVisible());
    EXPECT_EQ(textOf(view->part("lblOwner")), "Mara");
    // The 3 belongs to the player, not to Mara. It comes from the record that openOwn stored at
    // the start.
    EXPECT_EQ(textOf(view->part("lblFreePet")), "3");
    EXPECT_TRUE(view->part("btnBase")->isVisible());
    EXPECT_EQ(widgetOf(*view, 13)->tipShown(), c_MineSite::kTipFriendIdle);
    EXPECT_EQ(widgetOf(*view, 11)->tipShown(), c_MineSite::kTipReady) << "the player digs there, ready";
    clearTips();
    // The same call opened the hall on the own base. Here it ends in the text, although the role
    // is still level 40.
    view->onHall();
    EXPECT_TRUE(tipsShow(texts::get(121039, 32)));
    clearTips();
    view->onFreePetTapped();
    EXPECT_TRUE(tipsShow(texts::get(121044, 1500, 4)));

    // Back to the own base through the world.
    view->onBase();
    ASSERT_TRUE(world.settle());
    harness().advance(0.3);
    // The same view object switches from Mara's base to the own one; no second view is opened.
    EXPECT_TRUE(view->isSelfMineBase());
    EXPECT_FALSE(view->part("btnBase")->isVisible());
}

}  // namespace
