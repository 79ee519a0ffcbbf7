// The friends' mine bases and the mine boards against a copy of the sample world, the
// world's clock pinned. The role's friends: Mara (face 3, VIP 2, one of the role's diggers,
// its digging there ready, seen a minute ago) and Okon (a pet face, none of the role's
// diggers, four free, a day away). The weekly board ranks the role third among Mara
// (1 250 000 points) and Okon; the total board does not rank it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/views/ViewWorldFixture.h"
#include "app/views/mineBase/FriendMine.h"
#include "app/views/mineBase/FriendMineCell.h"
#include "app/views/mineBase/MineBaseRank.h"
#include "app/views/mineBase/MineBaseRankCell3.h"
#include "app/views/mineBase/MineBaseView.h"
#include "config/Texts.h"
#include "managers/MineBaseManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ListView.h"

namespace {

using platform::Json;
using platform::JsonField;

// Drives the friend list and the rank dialog as a player would: each opens through the tip
// manager, the world answers its requests, the harness lets the frames run, and the test then
// reads the named parts. The fixture raises the role to level 40 and gives the world's server and
// the client's server manager the same time, so that offline marks do not depend on the real date.
// Sorting and the empty states are also fed in directly through onList and onBoard, with no
// request behind them.
constexpr int64_t kNow = 1780315200;

class FriendMineWorldTest : public ViewWorldFixture {
protected:
    // The extra edit runs after the level is set, so a derived test can override it. It is
    // captured by value, and a null function simply means no further edits.
    explicit FriendMineWorldTest(const std::function<void(Json&)>& more = nullptr)
        : ViewWorldFixture(
              [more](Json& data) {
                  data["roleDB"]["level"] = 40;
                  if (more) more(data);
              },
              {&g_mineBaseManager}) {
        world.server().setServerTime(kNow);
        g_svrManager->setServerTime(kNow);
    }
    // Looks only at the direct children of the tips layer and returns the first of the wanted
    // type. A null result is how a test sees that a dialog has closed.
    template <class T>
    std::shared_ptr<T> dialog() const {
        for (const auto& child : g_tipManager->getTipsLayer()->getChildren())
            if (auto tip = std::dynamic_pointer_cast<T>(child)) return tip;
        return nullptr;
    }
    static std::string text(const std::shared_ptr<platform::Node>& node) { return textOf(node); }
    // A missing part counts as not shown, so EXPECT_FALSE(shown(...)) also passes when the part
    // does not exist at all.
    static bool shown(const std::shared_ptr<platform::Node>& node) { return node && node->isVisible(); }
};

TEST_F(FriendMineWorldTest, FriendsSortedWithTheOfflineAndReadyMarksAndEnterShowsTheirBase) {
    auto base = openView<MineBaseView>();
    ASSERT_TRUE(world.settle());
    harness().advance(0.3);
    auto list = std::dynamic_pointer_cast<FriendMine>(g_tipManager->showTipLayerWithParams(FriendMine::NAME, Json::object()));
    ASSERT_TRUE(list);
    // The list does not know the base view: the listener hands it the chosen friend's MineDB. It
    // holds base by reference, so base must outlive any choice made in the list.
    list->setChoiceListener([&base](const Json& entry) { base->showFriendBase(entry["MineDB"]); });
    ASSERT_TRUE(world.settle());
    harness().advance(0.3);
    ASSERT_EQ(list->cells().size(), 2u);
    auto mara = list->cells()[0];
    auto okon = list->cells()[1];
    EXPECT_EQ(text(mara->part("lblName")), "Mara");
    EXPECT_EQ(text(mara->part("lblMine")), texts::get(121051, 1));
    EXPECT_TRUE(shown(mara->part("imgReady")));
    EXPECT_FALSE(shown(mara->part("lblOffline")));
    EXPECT_TRUE(shown(mara->part("imgVip")));
    EXPECT_FALSE(shown(okon->part("imgReady")));
    EXPECT_TRUE(shown(okon->part("lblOffline")));
    EXPECT_EQ(text(okon->part("lblOffline")), texts::get(200192, 1));
    EXPECT_FALSE(shown(okon->part("imgVip")));
    EXPECT_FALSE(shown(list->part("lblEmpty")));
    // Okon's face 10001 is a pet's: its head is that pet.
    EXPECT_EQ(FriendMineCell::headPetId(10001), 10001);
    // A plain face number is turned into a pet id, 3 giving 10003, while 10001 above comes back
    // unchanged.
    EXPECT_EQ(FriendMineCell::headPetId(3), 10003);

    mara->onEnterBase();
    harness().advance(0.5);
    // Entering closes the list and switches the base view that is already open to the friend's
    // sites, so the same base object is read below.
    EXPECT_FALSE(dialog<FriendMine>());
    EXPECT_FALSE(base->isSelfMineBase());
    EXPECT_EQ(textOf(base->part("lblOwner")), "Mara");
}

TEST_F(FriendMineWorldTest, FriendsWithEqualCountsKeepTheReplysOrder) {
    FriendMine list;
    // B comes first because it alone has the role's diggers (selfPetNum 2). Among the rest D leads
    // with three free, and A and C tie on both counts, so they must stay in the order of the
    // reply; an unstable sort could swap them.
    list.onList(Json::array({{{"name", "A"}, {"selfPetNum", 0}, {"freeNum", 1}},
                             {{"name", "B"}, {"selfPetNum", 2}, {"freeNum", 0}},
                             {{"name", "C"}, {"selfPetNum", 0}, {"freeNum", 1}},
                             {{"name", "D"}, {"selfPetNum", 0}, {"freeNum", 3}}}));
    std::vector<std::string> names;
    for (const auto& cell : list.cells()) names.push_back(JsonField::textOr(cell->entry(), "name", ""));
    EXPECT_EQ(names, (std::vector<std::string>{"B", "D", "A", "C"}));
    // A second reply replaces the first one: the four cells go and the empty note appears.
    list.onList(Json::array());
    EXPECT_TRUE(list.cells().empty());
    EXPECT_TRUE(shown(list.part("lblEmpty")));
}

TEST_F(FriendMineWorldTest, TheBoardsTabByTab) {
    Heard base;
    send("MineGetData", base);
    ASSERT_TRUE(world.pumpUntil([&] { return base.replies == 1; }));
    auto rank = std::dynamic_pointer_cast<MineBaseRank>(g_tipManager->showTipLayerWithParams(MineBaseRank::NAME, Json::object()));
    ASSERT_TRUE(rank);
    EXPECT_EQ(rank->tab(), MineBaseRank::kRewards);
    EXPECT_EQ(rank->rows(), 3u);
    EXPECT_FALSE(shown(rank->part("myPanel")));

    // The requests are counted from here, so each board tab can be shown to ask exactly once: one
    // more after the weekly tab, two more after the total tab.
    const size_t asked = world.server().requestCount("mineGetRank");
    rank->selectTab(MineBaseRank::kWeekly);
    ASSERT_TRUE(world.settle());
    harness().advance(0.1);
    EXPECT_EQ(world.server().requestCount("mineGetRank"), asked + 1);
    EXPECT_EQ(rank->rows(), 3u);
    EXPECT_EQ(text(rank->part("lblMyRank")), "3");
    // Rank 3 falls in the reward row of ranks 2 to 10: 10000 and 100.
    EXPECT_TRUE(shown(rank->part("lblMine1")));
    EXPECT_EQ(text(rank->part("lblMine1")), std::string("Gold x10000"));
    EXPECT_EQ(text(rank->part("lblMine2")), std::string("Diamonds x100"));
    EXPECT_FALSE(shown(rank->part("lblMine3")));
    EXPECT_FALSE(shown(rank->part("lblEmpty")));
    // Sorted by rank: Mara first, her million and more in ten-thousands.
    auto list = std::dynamic_pointer_cast<platform::ui::ListView>(rank->part("rankList"));
    ASSERT_TRUE(list);
    auto first = list->getItems().front();
    auto name = first->findByName("lblName");
    EXPECT_EQ(textOf(name), "Mara");
    // Mara's 1 250 000 points divided by 10 000 give the 125 put into the text.
    EXPECT_EQ(textOf(first->findByName("lblScore")), texts::get(121062) + texts::get(200088, "125"));
    EXPECT_TRUE(shown(first->findByName("imgRank")));

    rank->selectTab(MineBaseRank::kTotal);
    ASSERT_TRUE(world.settle());
    harness().advance(0.1);
    EXPECT_EQ(world.server().requestCount("mineGetRank"), asked + 2);
    // Without a rank the label carries a text instead of a number. The two labels that held the
    // weekly reward now hold the role's 600 points and a text with 5000.
    EXPECT_EQ(text(rank->part("lblMyRank")), texts::get(121059));
    EXPECT_EQ(text(rank->part("lblMine1")), "600");
    EXPECT_EQ(text(rank->part("lblMine2")), texts::get(121014, 5000));
    EXPECT_EQ(rank->rows(), 1u);
    EXPECT_EQ(MineBaseRankCell3::shownFace(10001), 1) << "a pet face shows as face 1 on the total board";
    EXPECT_EQ(MineBaseRankCell3::shownFace(4), 4);

    // An empty board shows its note and no rows.
    rank->onBoard(MineBaseRank::kTotal, {{"myrank", 0}, {"needscore", 10}, {"rankinfo", Json::object()}});
    EXPECT_EQ(rank->rows(), 0u);
    EXPECT_TRUE(shown(rank->part("lblEmpty")));
    EXPECT_EQ(text(rank->part("lblEmpty")), texts::get(121018));
    // The reward rows must come back after an empty board, which shows that clearing one tab does
    // not harm another.
    rank->selectTab(MineBaseRank::kRewards);
    EXPECT_EQ(rank->rows(), 3u);
}

}  // namespace
