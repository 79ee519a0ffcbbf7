// The sacred ranks and the room bonuses against the sample world: an unranked viewer sees
// the unranked text, "x0" twice and the target 300; rank 1 has no target rewards; the
// highest title has no next one; a title without effects says so in the dialog and in its
// cell; an empty board says so; a head asks for that player's team by its id; the room
// bonus dialog totals its cells, "0%" without a room.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/tips/OpponentInfo.h"
#include "app/views/sacred/SacredRank.h"
#include "app/views/sacred/SacredTeamBuffTips.h"
#include "app/views/sacred/SacredWorld.h"
#include "config/Texts.h"
#include "managers/TipManager.h"
#include "platform/ui/ListView.h"

namespace {

using platform::Json;

class SacredRankTest : public SacredWorld {
protected:
    std::shared_ptr<SacredRank> openRank() {
        auto rank = std::dynamic_pointer_cast<SacredRank>(g_tipManager->showTipLayerWithParams(SacredRank::NAME, Json()));
        EXPECT_TRUE(rank);
        return rank;
    }
    static std::string cellText(const std::shared_ptr<platform::Node>& cell, const char* name) {
        return cell ? textOf(cell->findByName(name)) : "";
    }
};

TEST_F(SacredRankTest, AnUnrankedViewerOnTheWorldsBoardOfTen) {
    auto rank = openRank();
    EXPECT_EQ(rank->cellCount(1), 0u) << "empty until the board answers";
    ASSERT_TRUE(world.pumpUntil([&] { return rank->tab() == 1; }));
    EXPECT_EQ(received("wonderleaderBoards"), 1u);
    EXPECT_EQ(rank->textOf("lblMyRank1"), texts::get(125096));
    EXPECT_EQ(rank->textOf("lblMyReward11"), "x0");
    EXPECT_EQ(rank->textOf("lblMyReward12"), "x0");
    EXPECT_EQ(rank->textOf("lblTargetRank"), "300");
    EXPECT_EQ(rank->textOf("lblTarget1"), "x200");
    EXPECT_TRUE(rank->part("imgTarget1")->isVisible());
    EXPECT_TRUE(rank->part("panel1")->isVisible());
    EXPECT_FALSE(rank->part("panel3")->isVisible());

    // Tab 1: every band by its first rank; a band of one rank reads 125130.
    ASSERT_EQ(rank->cellCount(1), 7u);
    EXPECT_EQ(cellText(rank->cell(1, 0), "lblRange"), texts::get(125130, 1));
    EXPECT_EQ(cellText(rank->cell(1, 1), "lblRange"), texts::get(125100, 2, 3));
    // Tab 2: the five titles in id order; 1005 has no effect and needs neither rank nor honour.
    ASSERT_EQ(rank->cellCount(2), 5u);
    EXPECT_EQ(cellText(rank->cell(2, 4), "lblEffect1"), texts::get(125132));
    EXPECT_EQ(cellText(rank->cell(2, 4), "lblNeedRank"), texts::get(125048));
    EXPECT_EQ(cellText(rank->cell(2, 0), "lblNeedRank"), "10");
    // Tab 3: ten players, medals for the first three.
    rank->chooseTab(3);
    EXPECT_TRUE(rank->part("panel3")->isVisible());
    EXPECT_FALSE(rank->part("panel1")->isVisible());
    ASSERT_EQ(rank->cellCount(3), 10u);
    EXPECT_FALSE(rank->part("lblEmpty")->isVisible());
    EXPECT_TRUE(rank->cell(3, 0)->findByName("imgMedal")->isVisible());
    EXPECT_FALSE(rank->cell(3, 3)->findByName("imgMedal")->isVisible());
    EXPECT_EQ(cellText(rank->cell(3, 3), "lblRank"), "4");
    EXPECT_EQ(cellText(rank->cell(3, 0), "lblReward1"), "x2000");
    EXPECT_EQ(cellText(rank->cell(3, 1), "lblName"), "Coral");

    // A head asks for that player's team by the entry's id; the reply opens it.
    auto head = rank->cell(3, 1)->findByName("head");
    ASSERT_TRUE(head && !head->getChildren().empty());
    harness().advance(0.3);
    harness().tap(*head->getChildren().front());
    ASSERT_TRUE(world.pumpUntil([&] { return received("queryRoleDetailInfo") == 1; }));
    std::string sent;
    for (const auto& request : world.server().requests())
        if (request.act == "queryRoleDetailInfo") sent = request.paramsText;
    EXPECT_EQ(Json::parse(sent).value("targetID", Json()), 2);
    EXPECT_TRUE(world.settle());
    EXPECT_TRUE(tipOf<OpponentInfo>()) << "the world answers a board player's detail";
}

TEST_F(SacredRankTest, RankOneTheHighestTitleATitleWithoutEffectsAndAnEmptyBoard) {
    g_sacredManager->setValue("titleID", 1001);
    auto rank = openRank();
    ASSERT_TRUE(world.pumpUntil([&] { return rank->tab() == 1; }));
    rank->onBoard({{"myRank", 1}, {"rankinfo", Json::array()}});
    EXPECT_EQ(rank->textOf("lblMyRank1"), "1");
    EXPECT_EQ(rank->textOf("lblMyReward11"), "x2000");
    EXPECT_EQ(rank->textOf("lblTargetRank"), texts::get(125097));
    for (const char* hidden : {"lblTarget1", "lblTarget2", "imgTarget1", "imgTarget2", "lblCapTargetReward"})
        EXPECT_FALSE(rank->part(hidden)->isVisible()) << hidden;
    EXPECT_EQ(rank->textOf("lblNextTitleName"), texts::get(125099));
    EXPECT_EQ(rank->textOf("lblNextTitleEffect"), "");
    EXPECT_FALSE(rank->textOf("lblTitleEffect").empty());
    EXPECT_NE(rank->textOf("lblTitleEffect"), texts::get(125098));
    EXPECT_TRUE(rank->part("lblEmpty")->isVisible());
    EXPECT_EQ(rank->textOf("lblEmpty"), texts::get(125090));
    EXPECT_EQ(rank->cellCount(3), 0u);

    g_sacredManager->setValue("titleID", 1005);
    rank->onBoard({{"myRank", 40}, {"rankinfo", Json::array()}});
    EXPECT_EQ(rank->textOf("lblTitleEffect"), texts::get(125098));
    EXPECT_EQ(rank->textOf("lblTargetRank"), "10") << "rank 40 in band 11-50: the band before ends at 10";
    EXPECT_EQ(rank->textOf("lblNextTitleEffect").find("+2%") != std::string::npos, true)
        << "1004 has one effect: " << rank->textOf("lblNextTitleEffect");
}

TEST_F(SacredRankTest, TheRoomBonusDialogTotalsItsCells) {
    g_sacredManager->setValue("roomInfo", {{"activeAdd", 10}, {"friendAdd", 5}, {"allianceAdd", 0}});
    auto buff = std::dynamic_pointer_cast<SacredTeamBuffTips>(
        g_tipManager->showTipLayerWithParams(SacredTeamBuffTips::NAME, Json()));
    ASSERT_TRUE(buff);
    EXPECT_EQ(buff->textOf(0, "lblTotal"), "15%");
    EXPECT_EQ(buff->textOf(1, "lblValue"), "10%");
    EXPECT_EQ(buff->textOf(2, "lblValue"), "5%");
    EXPECT_EQ(buff->textOf(3, "lblValue"), "0%");
    EXPECT_EQ(buff->textOf(3, "lblTitle"), texts::get(125014));
    EXPECT_GT(buff->part(1, "lblValue")->getPositionX(), buff->part(1, "lblTitle")->getPositionX());
    harness().advance(0.5);
    harness().tap(platform::Vec2(320, 480));
    harness().advance(0.3);
    EXPECT_FALSE(tipOf<SacredTeamBuffTips>()) << "a touch anywhere closes it";

    g_sacredManager->setValue("roomInfo", Json());
    auto none = std::dynamic_pointer_cast<SacredTeamBuffTips>(
        g_tipManager->showTipLayerWithParams(SacredTeamBuffTips::NAME, Json()));
    ASSERT_TRUE(none);
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(none->textOf(c, "lblValue"), "0%") << c;
    EXPECT_EQ(none->textOf(0, "lblTotal"), "0%");
}

}  // namespace
