// The guild ranking against a copy of the sample world whose role (team level 30) is a
// member of guild 7 "Tide" (level 2, 12 members, copy reached map 2) in a world of seven
// guilds: one without a leader's name, one of a level the level table does not have, one
// whose furthest map is none of the copy's. The hall's sign opens the ranking on tab 1; each
// tab asks once and keeps its rows and scroll place; the rows show medals, places and the
// fallbacks of what a row lacks.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/components/SourceListView.h"
#include "app/components/UIGroup.h"
#include "app/components/UISelectButton.h"
#include "app/views/ViewWorldFixture.h"
#include "app/views/guild/GuildMainView.h"
#include "app/views/guild/GuildRank.h"
#include "app/views/guild/PopCell.h"
#include "config/Texts.h"
#include "managers/SceneManager.h"
#include "platform/ui/ImageView.h"

namespace {

using platform::Json;

// Leader, member count, symbol and frame are the same for each guild, so the rows differ just in
// what the two tabs sort by and in their names.
Json guild(int64_t id, const char* name, int64_t level, int64_t exp, int64_t chapter) {
    return {{"alliance_id", id}, {"alliance_name", name}, {"level", level},    {"exp", exp},
            {"leader_name", "Boss"}, {"member_num", 10},  {"chapter_max", chapter}, {"symbol", 2}, {"frame", 3}};
}

// The list is deliberately out of level order: Heath, at level 40, stands sixth here but must come
// first on the level tab. Tide and Moor share level 2, so their experience of 2500 and 10 decides
// between them.
Json rankedGuilds() {
    Json guilds = Json::array({guild(1, "Summit", 5, 900, 3), guild(2, "Harbor", 4, 100, 1),
                               guild(3, "Dune", 3, 50, 99), guild(7, "Tide", 2, 2500, 1),
                               guild(4, "Moor", 2, 10, 1), guild(5, "Heath", 40, 0, 1), guild(6, "Fen", 1, 0, 1)});
    // Index 4 is Moor. The row is picked by position, so a guild inserted before it would move the
    // missing leader to another row.
    guilds[4].erase("leader_name");
    return guilds;
}

class GuildRankWorldTest : public ViewWorldFixture {
protected:
    GuildRankWorldTest()
        : ViewWorldFixture([](Json& data) {
              data["roleDB"]["level"] = 30;
              // The role's own guild stands here and again in the world's list, with different
              // maps: its copy has reached 2 while its list row says 1. The copy tab's test relies
              // on that difference.
              data["guildDB"] = {
                  {"allianceDB",
                   {{"alliance_id", "7"}, {"alliance_name", "Tide"}, {"level", 2}, {"exp", 2500}, {"member_num", 12}}},
                  {"memberDB", {{"rank", 0}, {"honor", 0}}},
                  {"signal", Json::object()},
                  {"copyDB", {{"maxMap", 2}}},
                  {"worldDB", rankedGuilds()}};
          }) {}

    // The returned pointer does not own the view. It is good while the ranking stays on the tips
    // layer and is null when no node was made.
    GuildRank* openRanking() {
        auto node = g_sceneManager->showCCSView(GuildRank::NAME, g_sceneManager->getTipsLayer());
        EXPECT_TRUE(world.settle());
        harness().advance(0.5);
        return node ? c_Base::viewOf<GuildRank>(node.get()) : nullptr;
    }
    // Looks through the layer's direct children and returns null when the ranking is not there, so
    // the same helper proves both that it opened and that it closed.
    static GuildRank* rankingOnStage() {
        if (auto layer = g_sceneManager->getTipsLayer())
            for (const auto& child : layer->getChildren())
                if (auto* view = c_Base::viewOf<GuildRank>(child.get())) return view;
        return nullptr;
    }
    // The index starts at 0, so fourth place is index 3. The result is null when the table has no
    // cell for the row, which is why the tests jump to a lower row before asking for it.
    static PopCell* row(GuildRank& ranking, int index) {
        auto cell = ranking.table() ? ranking.table()->cellIn(index) : nullptr;
        return cell ? c_Base::viewOf<PopCell>(cell.get()) : nullptr;
    }
    // The fatal assertions need a function that returns void. When one fails it leaves this helper
    // alone, and the calling test goes on with its next line.
    void tapTab(GuildRank& ranking, int tab) {
        auto button = ranking.group()->getButtonByIndex(tab);
        ASSERT_TRUE(button);
        ASSERT_TRUE(harness().tap(*button));
        EXPECT_TRUE(world.settle());
        harness().advance(0.5);
    }
    // A missing cell reads as an empty text, so the comparison fails instead of the test crashing.
    static std::string rowText(PopCell* cell, const char* part) { return cell ? textOf(cell->getUI(part)) : ""; }
};

TEST_F(GuildRankWorldTest, TheHallsSignOpensTheLevelTabAndItsCloseButtonsCloseIt) {
    const size_t before = received("allianceInfo");
    auto hall = openView<GuildMainView>();
    ASSERT_TRUE(world.pumpUntil([&] { return received("allianceInfo") > before; }));
    ASSERT_TRUE(world.settle());
    harness().advance(0.5);
    auto sign = hall->part("RANK");
    ASSERT_TRUE(sign);
    ASSERT_TRUE(harness().tap(*sign));
    ASSERT_TRUE(world.settle());
    harness().advance(0.5);

    GuildRank* ranking = rankingOnStage();
    ASSERT_TRUE(ranking);
    EXPECT_EQ(ranking->selectedTab(), 1);
    EXPECT_EQ(received("allianceRank"), 1u);
    auto sent = world.server().lastRequest("allianceRank");
    ASSERT_TRUE(sent);
    // The raw parameter text is searched, so the check also covers that the tab is sent as a
    // number and not as a string.
    EXPECT_NE(sent->paramsText.find("\"type\":1"), std::string::npos) << sent->paramsText;
    EXPECT_EQ(ranking->table()->numberOfRows(), 7);
    // Levels 40, 5, 4 and 3 stand ahead of Tide, and its 2500 experience puts it before Moor at
    // the same level, which makes it fifth.
    EXPECT_EQ(textOf(ranking->getUI("lblMyRank")), texts::get(GuildRank::kTextPlace) + "5");
    EXPECT_FALSE(ranking->getUI("btnTab3")->isVisible()) << "the reward window's tabs stay hidden";

    auto close = ranking->getUI("btnBottom");
    ASSERT_TRUE(close && close->isVisible());
    ASSERT_TRUE(harness().tap(*close));
    harness().advance(0.5);
    EXPECT_FALSE(rankingOnStage());

    // Opened again, the ranking asks again: the kept replies went with the layer.
    harness().advance(0.3);
    ASSERT_TRUE(harness().tap(*sign));
    ASSERT_TRUE(world.settle());
    harness().advance(0.5);
    // The ranking is looked up again, as the pointer from before the close belongs to the view
    // that left the stage.
    ASSERT_TRUE(rankingOnStage());
    EXPECT_EQ(received("allianceRank"), 2u);
}

TEST_F(GuildRankWorldTest, RowsShowMedalsThenPlacesAndTheFallbacksOfWhatTheyLack) {
    GuildRank* ranking = openRanking();
    ASSERT_TRUE(ranking);
    // Level order: Heath (40), Summit (5), Harbor (4), Dune (3), Tide (2, 2500), Moor (2, 10), Fen.
    for (int i = 0; i < 3; ++i) {
        PopCell* cell = row(*ranking, i);
        ASSERT_TRUE(cell) << i;
        auto medal = std::dynamic_pointer_cast<platform::ui::ImageView>(cell->getUI("imgMedal"));
        EXPECT_TRUE(medal->isVisible());
        // The medal pictures run from 211 for the first place to 213 for the third, so the
        // zero-based row index is simply added.
        EXPECT_EQ(medal->getRenderFile(), "ui/public/public_" + std::to_string(211 + i) + ".png");
        EXPECT_FALSE(cell->getUI("lblPlace")->isVisible());
    }
    PopCell* heath = row(*ranking, 0);
    EXPECT_EQ(rowText(heath, "lblName"), "Heath");
    EXPECT_EQ(rowText(heath, "lblMember"), "10/30") << "a level without a row caps at 30";
    // Summit's level 5 is in the level table and gives 45, which tells a real lookup apart from
    // the fallback of 30 above.
    EXPECT_EQ(rowText(row(*ranking, 1), "lblMember"), "10/45");
    EXPECT_EQ(rowText(heath, "lblLeaderCap"), texts::get(PopCell::kTextLeader));
    EXPECT_FALSE(heath->getUI("lblChapter")->isVisible()) << "the level tab has no map line";
    // With the map line hidden, the leader line takes a position 32 above the member caption.
    EXPECT_FLOAT_EQ(heath->getUI("lblLeader")->getPositionY(), heath->getUI("lblMemberCap")->getPositionY() + 32);

    ranking->table()->jumpToRow(3, 0);
    // Index 3 is the first row without a medal, so the place label takes over there and shows 4.
    PopCell* dune = row(*ranking, 3);
    ASSERT_TRUE(dune);
    EXPECT_FALSE(dune->getUI("imgMedal")->isVisible());
    EXPECT_TRUE(dune->getUI("lblPlace")->isVisible());
    EXPECT_EQ(rowText(dune, "lblPlace"), "4");

    // A row without its fields, filled by hand: the defaults of each.
    dune->setData(PopCell::kChapterTab, 0, Json::object());
    EXPECT_TRUE(dune->getUI("imgMedal")->isVisible()) << "a missing place counts as the first";
    EXPECT_EQ(rowText(dune, "lblName"), texts::get(PopCell::kTextNone));
    EXPECT_EQ(rowText(dune, "lblLeader"), texts::get(PopCell::kTextNone));
    EXPECT_EQ(rowText(dune, "lblLevel"), "Lv.1");
    // A missing level counts as level 1, whose cap in the table is 25. It is not treated like
    // Heath's unknown level, which would give 30.
    EXPECT_EQ(rowText(dune, "lblMember"), "1/25");
    EXPECT_EQ(rowText(dune, "lblChapter"), "Reed Marsh") << "map 1 when the row names none";
}

TEST_F(GuildRankWorldTest, ATabShownAgainKeepsItsRowsAndPlaceWithoutARequest) {
    GuildRank* ranking = openRanking();
    ASSERT_TRUE(ranking);
    EXPECT_EQ(received("allianceRank"), 1u);
    // The jump goes 40 into row 3, so the comparison after the return covers the offset inside the
    // row as well as the row itself.
    ranking->table()->jumpToRow(3, 40);
    const auto place = ranking->table()->firstVisibleRow();
    EXPECT_EQ(place.first, 3);

    tapTab(*ranking, 2);
    EXPECT_EQ(ranking->selectedTab(), 2);
    EXPECT_EQ(received("allianceRank"), 2u);
    // Copy order: Dune (99: no map of the copy, yet the furthest), Summit (3), Tide (its copy's 2).
    PopCell* first = row(*ranking, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(rowText(first, "lblName"), "Dune");
    EXPECT_TRUE(first->getUI("lblChapter")->isVisible());
    EXPECT_EQ(rowText(first, "lblChapter"), texts::get(PopCell::kTextNone)) << "a map the copy does not have";
    EXPECT_EQ(rowText(row(*ranking, 1), "lblChapter"), "Salt Cliffs");
    EXPECT_EQ(rowText(row(*ranking, 2), "lblName"), "Tide");
    // Tide's list row says map 1, which would read "Reed Marsh". Map 2 is shown because the
    // guild's own copy record counts, and it also lifts Tide to third place, clear of the guilds
    // at map 1.
    EXPECT_EQ(rowText(row(*ranking, 2), "lblChapter"), "Ash Hollow");
    EXPECT_EQ(textOf(ranking->getUI("lblMyRank")), texts::get(GuildRank::kTextPlace) + "3");
    EXPECT_EQ(ranking->table()->firstVisibleRow().first, 0) << "a first showing starts at the top";

    tapTab(*ranking, 1);
    EXPECT_EQ(received("allianceRank"), 2u) << "the kept reply, no request";
    EXPECT_EQ(ranking->table()->numberOfRows(), 7);
    EXPECT_EQ(ranking->table()->firstVisibleRow(), place);
    EXPECT_EQ(rowText(row(*ranking, 3), "lblName"), "Dune");
    // The own place is restored with the rows: it reads 5 again after the copy tab had shown 3.
    EXPECT_EQ(textOf(ranking->getUI("lblMyRank")), texts::get(GuildRank::kTextPlace) + "5");

    tapTab(*ranking, 2);
    EXPECT_EQ(received("allianceRank"), 2u);
    EXPECT_EQ(rowText(row(*ranking, 0), "lblName"), "Dune");
}

TEST_F(GuildRankWorldTest, AnUnrankedGuildAnEmptyListAndARefusalThatKeepsNothing) {
    // The reply has no list at all, which must give an empty table, and a place of 0 stands for an
    // unranked guild.
    world.server().onAct("allianceRank", [](const Json&, const devserver::Request&) {
        return devserver::Reply::success({{"myrank", 0}});
    });
    GuildRank* ranking = openRanking();
    ASSERT_TRUE(ranking);
    EXPECT_EQ(ranking->table()->numberOfRows(), 0);
    EXPECT_EQ(textOf(ranking->getUI("lblMyRank")), texts::get(GuildRank::kTextUnranked));

    world.server().onAct("allianceRank", [](const Json&, const devserver::Request&) {
        return devserver::Reply::error("common_game_praram");
    });
    tapTab(*ranking, 2);
    EXPECT_EQ(received("allianceRank"), 2u);
    // Null means that nothing is kept for the tab. Tab 1's reply without a list is still a reply
    // and is kept, so the two tabs behave differently when they are tapped again below.
    EXPECT_TRUE(ranking->keptReply(2).is_null()) << "a refusal keeps nothing";
    EXPECT_EQ(ranking->table()->numberOfRows(), 0);

    // The server would now give both tabs a row. Tab 1 must not ask for it, while tab 2, refused
    // before, must.
    world.server().onAct("allianceRank", [](const Json&, const devserver::Request&) {
        return devserver::Reply::success({{"list", Json::array({guild(1, "Summit", 5, 0, 3)})}, {"myrank", 12}});
    });
    tapTab(*ranking, 1);
    EXPECT_EQ(received("allianceRank"), 2u) << "tab 1 kept its empty reply";
    tapTab(*ranking, 2);
    EXPECT_EQ(received("allianceRank"), 3u) << "the refused tab asks again";
    EXPECT_EQ(ranking->table()->numberOfRows(), 1);
    // The list holds a single row and Tide is not in it, so the 12 can come from the reply's own
    // field and not from counting rows.
    EXPECT_EQ(textOf(ranking->getUI("lblMyRank")), texts::get(GuildRank::kTextPlace) + "12");
}

}  // namespace
