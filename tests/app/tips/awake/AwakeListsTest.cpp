// The marked-items dialog, the awakening preview cells and the handbook against the sample
// world (awake items 80001 x5, 80003 x2, 80005 x6, 80006 x3; the mark limit is 3).
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/layer/l_Awake/HandBook.h"
#include "app/layer/l_Awake/HandBookCell.h"
#include "app/network/ServerLinkFixture.h"
#include "app/tips/awake/AwakeItemMark.h"
#include "app/tips/awake/AwakeItemMarkCell.h"
#include "app/tips/awake/AwakeItemPreviewCell.h"
#include "config/Texts.h"
#include "managers/AwakeItemManager.h"
#include "managers/BattlePetManager.h"
#include "managers/EquipManager.h"
#include "managers/GAudioManager.h"
#include "managers/GuildManager.h"
#include "managers/HolyManager.h"
#include "managers/ItemManager.h"
#include "managers/LevelManager.h"
#include "managers/MechaManager.h"
#include "managers/ModelBinding.h"
#include "managers/ObtainManager.h"
#include "managers/PetCalculateManager.h"
#include "managers/PetManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TitleManager.h"
#include "managers/UIHelper.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

namespace {

using platform::Json;

// Logs in to the sample world like the dialogs' fixture, so the managers hold the role's items
// before a test starts. Marks are made by request through the world, and the lists are read back
// from their cells, so a test compares what is displayed with what the manager holds.
class AwakeListsTest : public ServerLinkFixture {
protected:
    AwakeListsTest() {
        g_clientDB->loadAll();
        ModelBinding::install();
        singletons.create({&g_uiHelper, &g_itemManager, &g_petManager, &g_equipManager, &g_holyManager,
                           &g_battlePetManager, &g_systemModelManager, &g_petCalculateManager, &g_levelManager,
                           &g_guildManager, &g_audioManager, &g_awakeItemManager, &g_mechaManager, &g_titleManager,
                           &g_obtainManager});
        c_Base::install();
        Heard login;
        send("RoleInfo", login, {{"device_id", "d"}});
        // Not fatal, as gtest's fatal assertions can't be used in a constructor; a failed login
        // still lets the test body run.
        EXPECT_TRUE(world.pumpUntil([&] { return login.replies == 1; }));
    }
    ~AwakeListsTest() override { ModelBinding::uninstall(); }
    platform::test::Harness& harness() { return world.harness(); }
    // Asks the world directly, with no dialog involved. The pump also ends on a failure, so a
    // refused mark fails at the reply check at once. Each call adds one to the number of marks
    // requests received.
    void mark(int64_t id) {
        Heard heard;
        send("marks", heard, {{"type", 0}, {"itemID", id}});
        ASSERT_TRUE(world.pumpUntil([&] { return heard.replies + heard.failures > 0; }));
        ASSERT_EQ(heard.replies, 1) << id;
    }
    // Reads the ids from top to bottom. A row is a holder whose first child is the cell, so each
    // holder must have a child; a first child of another class is skipped.
    static std::vector<int64_t> cellIds(const AwakeItemMark& dialog) {
        std::vector<int64_t> ids;
        for (const auto& holder : dialog.list()->getItems())
            if (auto* cell = dynamic_cast<AwakeItemMarkCell*>(holder->getChildren().front().get())) ids.push_back(cell->id());
        return ids;
    }
    static std::string textOf(const platform::NodePtr& node) {
        auto label = std::dynamic_pointer_cast<platform::ui::Text>(node);
        // A null node or one that is no text gives the marker, which keeps it apart from an empty
        // label.
        return label ? label->getString() : "<none>";
    }
};

TEST_F(AwakeListsTest, TheMarkedItemsComeBestFirstAndLeaveThroughTheWorld) {
    {
        // Lives in its own block, so it is gone before the first mark is made.
        AwakeItemMark empty;
        EXPECT_TRUE(empty.showsEmpty());
        EXPECT_EQ(textOf(empty.contentNode()->findByName("lblNum")), "0/3");
    }
    // The server sends them in marking order; the dialog sorts by quality, then id.
    mark(80004);
    mark(80001);
    mark(80002);
    auto dialog = std::make_shared<AwakeItemMark>();
    g_sceneManager->getTipsLayer()->addChild(dialog);
    // 80001 comes last although its id is the lowest, so the id alone does not decide the order.
    EXPECT_EQ(cellIds(*dialog), (std::vector<int64_t>{80002, 80004, 80001}));
    EXPECT_EQ(g_awakeItemManager->getMarkData(), (Json{80002, 80004, 80001})) << "sorted in place";
    EXPECT_FALSE(dialog->showsEmpty());
    EXPECT_EQ(textOf(dialog->contentNode()->findByName("lblNum")), "3/3");
    // Row 2 is the last one, 80001, hence the 5 owned.
    auto first = std::dynamic_pointer_cast<AwakeItemMarkCell>(dialog->list()->getItem(2)->getChildren().front());
    EXPECT_EQ(textOf(first->part("lblNum")), texts::get(105011) + ": 5");

    // Takes the middle row first, then the top one, then the rest, so removal is tried at
    // different places in the list.
    for (int64_t id : {80004, 80002, 80001}) {
        dialog->onDelete(id);
        ASSERT_TRUE(world.pumpUntil([&] {
            // Read afresh on each poll, since the rows change when the reply comes in.
            const auto ids = cellIds(*dialog);
            return std::find(ids.begin(), ids.end(), id) == ids.end();
        })) << id;
    }
    EXPECT_TRUE(dialog->showsEmpty());
    EXPECT_EQ(textOf(dialog->contentNode()->findByName("lblNum")), "0/3");
    EXPECT_TRUE(g_awakeItemManager->getMarkData().empty());
    // A delete the server refuses (nothing marked any more) leaves the list alone.
    dialog->onDelete(80001);
    // Three marks and three deletes made six requests, so the refused one is the seventh.
    world.pumpUntil([&] { return received("marks") == 7u; });
    EXPECT_EQ(dialog->rowCount(), 0u);
}

TEST_F(AwakeListsTest, APreviewCellShowsTheItemsOfTheStepAfterItsRow) {
    // 10011's first step needs 80001 (5 owned) and 80002 (none).
    auto two = platform::ui::create<AwakeItemPreviewCell>(Json{{"index", 10011000}, {"wakeTime", 0}}, 1);
    EXPECT_TRUE(two->part("imgBg1")->isVisible());
    EXPECT_FALSE(two->part("imgBg2")->isVisible());
    EXPECT_TRUE(two->part("icon1")->isVisible());
    EXPECT_TRUE(two->part("icon2")->isVisible());
    // The cell has four places and this step needs two items, so the third and fourth stay hidden.
    EXPECT_FALSE(two->part("icon3")->isVisible());
    EXPECT_FALSE(two->part("lblNum4")->isVisible());
    EXPECT_EQ(textOf(two->part("lblNum1")), texts::get(101266) + "5");
    EXPECT_EQ(textOf(two->part("lblNum2")), texts::get(101266) + "0");
    EXPECT_TRUE(two->part("icon2")->findByName("imgDrak")->isVisible()) << "none owned: dark";
    EXPECT_FALSE(two->part("icon1")->findByName("imgDrak")->isVisible());

    // The top row has no next row: the title alone.
    auto top = platform::ui::create<AwakeItemPreviewCell>(*g_clientDB->getBaseVoById("petwake", 10010012), 3);
    EXPECT_EQ(textOf(top->part("lblTitle")), texts::get(101201, 1, 2));
    EXPECT_TRUE(top->part("imgBg2")->isVisible());
    for (const char* name : {"icon1", "icon2", "icon3", "icon4", "lblNum1"}) EXPECT_FALSE(top->part(name)->isVisible()) << name;
}

TEST_F(AwakeListsTest, TheHandbookGroupsEveryItemByQualityInCellsSizedToTheirRows) {
    // The heading takes 125 and each started row of four icons adds 150: 4 items give 125 + 150 =
    // 275, and 5 items need a second row and give 425.
    EXPECT_EQ(HandBook::rowHeight(0), 125) << "an empty group: the heading alone";
    EXPECT_EQ(HandBook::rowHeight(4), 275);
    EXPECT_EQ(HandBook::rowHeight(5), 425) << "four and one";

    auto layer = g_sceneManager->showCCSView(HandBook::NAME, g_sceneManager->getTipsLayer(), true, std::nullopt, true);
    ASSERT_TRUE(layer);
    auto* book = c_Base::viewOf<HandBook>(layer.get());
    ASSERT_TRUE(book);
    auto lv = book->list();
    ASSERT_EQ(lv->getItemCount(), 6u);
    // Qualities 6 down to 1 in the sample table: 1, 1, 1, 3, 3 and 1 items.
    const std::vector<size_t> counts = {1, 1, 1, 3, 3, 1};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(lv->getItem(static_cast<int>(i))->getContentSize().height, HandBook::rowHeight(counts[i])) << i;
        // The list item is a holder, and the cell's view hangs on its first child.
        auto* cell = c_Base::viewOf<HandBookCell>(lv->getItem(static_cast<int>(i))->getChildren().front().get());
        ASSERT_TRUE(cell) << i;
        EXPECT_EQ(cell->iconCount(), counts[i]) << i;
        // The first group is there at once and the others come in over time, so this has to be
        // checked before the clock moves.
        EXPECT_EQ(lv->getItem(static_cast<int>(i))->isVisible(), i == 0) << "only quality 6 at once";
    }
    // By 0.35 s the remaining five groups must have appeared as well.
    harness().advance(0.35);
    for (const auto& item : lv->getItems()) EXPECT_TRUE(item->isVisible());
}

}  // namespace
