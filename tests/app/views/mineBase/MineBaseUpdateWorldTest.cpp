// The mine upgrades against a copy of the sample world: the role's private sites 1 (level
// 2), 2 (level 0), 3 (level 5, the limit) and public 11 (level 1), 12, 13 and 14 (locked);
// it holds 200 diamonds. Site 2 is edited one level below the limit where a test says so.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "app/tips/TipConfirm.h"
#include "app/views/ViewWorldFixture.h"
#include "app/views/mineBase/MineBaseUpdate.h"
#include "app/views/mineBase/MineBaseUpdateCell.h"
#include "config/Texts.h"
#include "managers/MineBaseManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/LayoutReader.h"

namespace {

using platform::Json;
using platform::JsonField;

// Checks the list of upgrades, from the rows it shows to a finished purchase. The fixture edits
// the world and fetches the record first, since the view is opened with the manager's sites. An
// upgrade then runs from the row through a confirm dialog, whose btn2 is tapped like a player
// would, to the server and back into the row, the role's diamonds and the manager's record. Tests
// find rows by mine id and count requests to prove when nothing was sent.
class MineBaseUpdateWorldTest : public ViewWorldFixture {
protected:
    // The level of site 2 is always written, so the default of 0 holds whatever the sample data
    // says.
    explicit MineBaseUpdateWorldTest(int64_t siteTwoLevel = 0)
        : ViewWorldFixture(
              [siteTwoLevel](Json& data) {
                  data["roleDB"]["level"] = 40;
                  data["mineBaseDB"]["MineDB"]["2"]["level"] = siteTwoLevel;
              },
              {&g_mineBaseManager}) {
        Heard base;
        send("MineGetData", base);
        EXPECT_TRUE(world.pumpUntil([&] { return base.replies == 1; }));
    }
    // Returns null when no row has that id. Several tests use the result unchecked, so they may
    // ask just for sites the world holds.
    std::shared_ptr<MineBaseUpdateCell> row(const MineBaseUpdate& view, int64_t mineID) const {
        for (const auto& cell : view.cells())
            if (JsonField::wholeOr(cell->site(), "mine_id", 0) == mineID) return cell;
        return nullptr;
    }
    // A part that does not exist counts as hidden.
    static bool shown(const MineBaseUpdateCell& cell, const char* name) {
        auto p = cell.part(name);
        return p && p->isVisible();
    }
    std::shared_ptr<TipConfirm> confirmShown() const {
        for (const auto& child : g_tipManager->getTipsLayer()->getChildren())
            if (auto tip = std::dynamic_pointer_cast<TipConfirm>(child)) return tip;
        return nullptr;
    }
    bool tipsShow(const std::string& text) const {
        const auto all = platform::test::Harness::labelTexts(*g_sceneManager->getTipsLayer(), true);
        return std::find(all.begin(), all.end(), text) != all.end();
    }
};

TEST_F(MineBaseUpdateWorldTest, RowsLockedAtTheLimitAndWithACost) {
    auto view = openView<MineBaseUpdate>({{"mineDB", g_mineBaseManager->getMineDB()}});
    ASSERT_EQ(view->cells().size(), 7u);
    std::vector<int64_t> order;
    for (const auto& cell : view->cells()) order.push_back(JsonField::wholeOr(cell->site(), "mine_id", 0));
    EXPECT_EQ(order, (std::vector<int64_t>{1, 2, 3, 11, 12, 13, 14}));
    // Each row is in exactly one of three states: locked, at the limit, or on offer with a cost.
    // The cost follows the current level, 20 from level 0 and 40 from level 1, and its label is
    // visible only with the upgrade button.
    const struct {
        int64_t site;
        bool notOpen, max, offer;
        int64_t cost;
    } cases[] = {{14, true, false, false, 0}, {3, false, true, false, 0}, {2, false, false, true, 20}, {11, false, false, true, 40}};
    for (const auto& c : cases) {
        auto cell = row(*view, c.site);
        ASSERT_TRUE(cell) << c.site;
        EXPECT_EQ(shown(*cell, "btnNotOpen"), c.notOpen) << c.site;
        EXPECT_EQ(shown(*cell, "imgMax"), c.max) << c.site;
        EXPECT_EQ(shown(*cell, "btnUpgrade"), c.offer) << c.site;
        EXPECT_EQ(shown(*cell, "lblCost"), c.offer) << c.site;
        if (c.offer) EXPECT_EQ(textOf(cell->part("lblCost")), texts::get(121084, c.cost)) << c.site;
    }
    EXPECT_EQ(textOf(row(*view, 1)->part("lblName")), texts::get(121006));
    EXPECT_EQ(textOf(row(*view, 11)->part("lblName")), texts::get(121007));
    EXPECT_EQ(textOf(row(*view, 1)->part("lblLevel")), "Lv.2");
    // Pressing a locked site explains itself with a tip naming 4000 and opens nothing.
    row(*view, 14)->onNotOpen();
    EXPECT_TRUE(tipsShow(texts::get(121030, 4000)));
    views.clear();
    view->onBack();
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0]["view"], "MineBaseView");
}

TEST_F(MineBaseUpdateWorldTest, TooFewDiamondsIsTheChargePromptAndSendsNothing) {
    auto view = openView<MineBaseUpdate>({{"mineDB", g_mineBaseManager->getMineDB()}});
    // Sets the diamonds to exactly 10, below the 20 that site 2 costs at level 0.
    g_selfModel->addDiamond(10 - g_selfModel->getDiamond());
    const size_t before = world.server().requestCount("mineUpgrade");
    row(*view, 2)->onUpgrade();
    auto confirm = confirmShown();
    ASSERT_TRUE(confirm);
    // The dialog gets time to appear before the tap, which goes through real touch handling and
    // not a direct call.
    harness().advance(0.3);
    harness().tap(*platform::ui::LayoutReader::find(confirm->contentNode(), "btn2"));
    // There is no reply to wait for, so the world is pumped for a while to let a wrongly sent
    // request arrive and be counted.
    world.pumpFor(0.3);
    EXPECT_EQ(world.server().requestCount("mineUpgrade"), before);
}

class MineBaseUpdateLastLevelTest : public MineBaseUpdateWorldTest {
protected:
    // Level 4 is one below the limit of 5, so a single upgrade reaches it.
    MineBaseUpdateLastLevelTest() : MineBaseUpdateWorldTest(4) {}
};

TEST_F(MineBaseUpdateLastLevelTest, TheLastUpgradeShowsItsCostThenTheMaxMark) {
    auto view = openView<MineBaseUpdate>({{"mineDB", g_mineBaseManager->getMineDB()}});
    auto cell = row(*view, 2);
    ASSERT_TRUE(cell);
    EXPECT_EQ(textOf(cell->part("lblCost")), texts::get(121084, 100)) << "the cost of row 2006";
    // This row is kept to compare pointers after the upgrade: being the same object proves that
    // the list was not rebuilt.
    auto other = row(*view, 1);
    cell->onUpgrade();
    auto confirm = confirmShown();
    ASSERT_TRUE(confirm);
    harness().advance(0.3);
    harness().tap(*platform::ui::LayoutReader::find(confirm->contentNode(), "btn2"));
    ASSERT_TRUE(world.settle());
    harness().advance(0.1);
    // The role's 200 diamonds less the cost of 100.
    EXPECT_EQ(g_selfModel->getDiamond(), 100);
    // The cell taken before the upgrade is read again, so the row must have been refreshed in
    // place.
    EXPECT_EQ(textOf(cell->part("lblLevel")), "Lv.5");
    EXPECT_TRUE(shown(*cell, "imgMax"));
    EXPECT_FALSE(shown(*cell, "btnUpgrade"));
    EXPECT_TRUE(tipsShow(texts::get(121029, texts::get(121085), 5)));
    EXPECT_EQ(other, row(*view, 1)) << "the other rows stay";
    // The manager's record has to carry the new level too, or the next view opened from it would
    // offer the upgrade again.
    EXPECT_EQ(JsonField::wholeOr(g_mineBaseManager->getMineDB()["2"], "level", 0), 5);
}

}  // namespace
