// The guild war's tips against a copy of the sample world whose role is a member of guild
// 7 "Tide" at war: the rankings keep the world's order and fields, closing the guild
// ranking empties the tips over the territory, the report's lines pick their texts by side
// and destruction with the player's name escaped, the rewards space their icons by count,
// the item icon takes its quality's frame, and
// the help opens at the sign-up.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/components/RichLabel.h"
#include "app/tips/ItemInfoTips.h"
#include "app/views/ViewWorldFixture.h"
#include "app/views/guild/GuildBattleHelpTip.h"
#include "app/views/guild/GuildBattleReport.h"
#include "app/views/guild/GuildBattleReportCell.h"
#include "app/views/guild/GuildBattleReward.h"
#include "app/views/guild/GuildBattleRewardCell.h"
#include "app/views/guild/GuildPop.h"
#include "app/views/guild/GuildPopCell.h"
#include "app/views/guild/GuildRegister.h"
#include "app/views/guild/g_Icon.h"
#include "config/Texts.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"
#include "platform/scene/Director.h"

namespace {

using platform::Json;

class GuildWarTipsWorldTest : public ViewWorldFixture {
protected:
    // The lambda edits the world's data before the tests run. The guild ranking is out of order on
    // purpose, with place 3 before place 1, and its first row holds both battleScore 70 and
    // battle_score 1; a view that sorted the rows or read the wrong field would therefore show it.
    GuildWarTipsWorldTest()
        : ViewWorldFixture([](Json& data) {
              data["roleDB"]["level"] = 30;
              data["guildDB"] = {
                  {"allianceDB", {{"alliance_id", "7"}, {"level", 2}, {"alliance_name", "Tide"}, {"sid", 11}}},
                  {"memberDB", {{"rank", 0}}},
                  {"signal", {{"alliance_battle_state", 5}}},
                  {"cityDB", Json::object()},
                  {"war",
                   {{"guildRank",
                     {{"rank", 4},
                      {"list", Json::array({{{"rank", 3}, {"alliance_name", "Ebb"}, {"level", 2}, {"battleScore", 70},
                                             {"battle_score", 1}},
                                            {{"rank", 1}, {"alliance_name", "Tide"}, {"level", 3}, {"battleScore", 90}}})}}},
                    {"roleRank",
                     {{"rank", 2},
                      {"list", Json::array({{{"rank", 2}, {"name", "Bo"}, {"level", 31}, {"score", 9}}})}}}}}};
          }) {}
    // Gives an empty string when the item is no GuildPopCell, so a wrong cell type fails the text
    // comparison instead of crashing the test.
    static std::string labelOf(const std::shared_ptr<platform::ui::Widget>& item, const char* name) {
        auto cell = std::dynamic_pointer_cast<GuildPopCell>(item);
        return cell ? textOf(cell->part(name)) : "";
    }
};

TEST_F(GuildWarTipsWorldTest, TheRankingsKeepTheWorldsOrderAndTheirOwnFields) {
    auto node = g_tipManager->showTipLayer(GuildRegister::NAME);
    auto reg = std::dynamic_pointer_cast<GuildRegister>(node);
    ASSERT_TRUE(reg);
    EXPECT_EQ(textOf(reg->contentNode()->findByName("lblOwnPlace")), "") << "empty until the reply";
    // The list is filled by a reply from the world, not by opening the tip, so the world has to be
    // pumped until both rows are there. Reading the rows before that would index an empty list.
    ASSERT_TRUE(world.pumpUntil([&] { return reg->list()->getItemCount() == 2; }));
    EXPECT_EQ(textOf(reg->contentNode()->findByName("lblOwnPlace")), texts::get(GuildRegister::kTextOwnPlace, 4));
    const auto& rows = reg->list()->getItems();
    EXPECT_EQ(labelOf(rows[0], "lblRank"), "3") << "the reply's order, not the places'";
    EXPECT_EQ(labelOf(rows[0], "lblName"), "Ebb");
    EXPECT_EQ(labelOf(rows[0], "lblScore"), "70") << "battleScore, not battle_score";
    EXPECT_EQ(labelOf(rows[1], "lblName"), "Tide");

    Heard ranks;
    send("AllianceRoleRankScore", ranks);
    ASSERT_TRUE(world.pumpUntil([&] { return ranks.replies == 1; }));
    // The pop is built from what the manager holds, so it has to come after the reply counted in
    // ranks. Its own place is the bare number 2, unlike the guild ranking, which wraps the place
    // in a text.
    GuildPop pop(g_guildManager->getRoleRankScore());
    ASSERT_EQ(pop.list()->getItemCount(), 1u);
    EXPECT_EQ(labelOf(pop.list()->getItem(0), "lblName"), "Bo");
    EXPECT_EQ(labelOf(pop.list()->getItem(0), "lblScore"), "9");
    EXPECT_EQ(textOf(pop.contentNode()->findByName("lblOwnPlace")), "2");
    // The row does carry a name, so the empty label shows that it is the kind, not missing data,
    // that decides whether the labels are filled.
    auto odd = platform::ui::create<GuildPopCell>(Json{{"rank", 1}, {"name", "x"}}, "Other");
    EXPECT_EQ(textOf(odd->part("lblName")), "") << "another kind leaves the layout's labels";
}

TEST_F(GuildWarTipsWorldTest, ClosingTheGuildRankingAsksForTheTerritoryAndEmptiesTheTips) {
    auto reg = std::dynamic_pointer_cast<GuildRegister>(g_tipManager->showTipLayer(GuildRegister::NAME));
    ASSERT_TRUE(reg);
    // A second tip is opened over the ranking so that closing the ranking can be seen to remove
    // more than itself.
    g_tipManager->showTipLayer(GuildBattleHelpTip::NAME);
    harness().advance(0.5);
    reg->onClose();
    EXPECT_FALSE(tipOf<GuildRegister>());
    EXPECT_FALSE(tipOf<GuildBattleHelpTip>()) << "every tip over the territory goes";
    ASSERT_FALSE(views.empty());
    // Looks at the last view asked for: closing leads back to the territory.
    EXPECT_EQ(views.back().value("view", ""), "GuildTerritoryInfoView");
}

TEST_F(GuildWarTipsWorldTest, AReportLinePicksItsTextBySideAndDestructionAndEscapesTheName) {
    // The position texts are counted from 0 while a row's position counts from 1, so position 2
    // takes entry 1.
    const std::string pos2 = texts::get(GuildBattleReportCell::kTextPositions[1]);
    struct Case {
        const char* name;
        Json row;
        std::string text;
        bool icon;
    };
    // Side and destruction together choose one of four texts. The cityID may come as the string
    // "2" or the number 2 and reads the same. Damage keeps its fraction, 12.5 giving "12.5", while
    // 40 gives "40" with no decimals. Position 7 has no text and leaves an empty string in the
    // line. A side that is neither 0 nor 1, here 5, takes the other side's text but hides the
    // icon.
    const Case cases[] = {
        {"own side destroyed", {{"aid", 1}, {"destroy", 1}, {"name", "Ann"}, {"cityID", "2"}, {"position", 2}, {"damage", 5}},
         texts::get(GuildBattleReportCell::kTextOwnDestroyed, "Ann", 2), true},
        {"own side struck", {{"aid", 1}, {"destroy", 0}, {"name", "Ann"}, {"cityID", 2}, {"position", 2}, {"damage", 12.5}},
         texts::get(GuildBattleReportCell::kTextOwnStruck, "Ann", 2, pos2, "12.5"), true},
        {"other side destroyed", {{"aid", 0}, {"destroy", 1}, {"name", "Bo"}, {"cityID", 3}},
         texts::get(GuildBattleReportCell::kTextOtherDestroyed, "Bo", 3), true},
        {"other side struck at no position", {{"aid", 0}, {"destroy", 0}, {"name", "Bo"}, {"cityID", 3}, {"position", 7}, {"damage", 40}},
         texts::get(GuildBattleReportCell::kTextOtherStruck, "Bo", 3, "", "40"), true},
        {"an unknown side", {{"aid", 5}, {"destroy", 1}, {"name", "Cy"}, {"cityID", 1}},
         texts::get(GuildBattleReportCell::kTextOtherDestroyed, "Cy", 1), false},
        {"markup in a name", {{"aid", 1}, {"destroy", 1}, {"name", "[color=ff0000]X"}, {"cityID", 1}},
         texts::get(GuildBattleReportCell::kTextOwnDestroyed, RichLabel::escapePlayerText("[color=ff0000]X"), 1), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GuildBattleReportCell::lineOf(c.row), c.text);
        // The same row is also built as a cell, because the line's text comes from a static
        // function while the icon's visibility can be seen only on a finished cell.
        auto cell = platform::ui::create<GuildBattleReportCell>(c.row);
        EXPECT_EQ(cell->part("imgIcon")->isVisible(), c.icon);
    }
    EXPECT_NE(GuildBattleReportCell::lineOf({{"aid", 1}, {"destroy", 1}, {"name", "[b]"}, {"cityID", 1}}).find("[b]"),
              0u);
    // An empty list is a valid report: it has no lines and hides the place label, but still sets
    // its title.
    GuildBattleReport empty(Json{{"list", Json::array()}});
    EXPECT_EQ(empty.list()->getItemCount(), 0u);
    EXPECT_FALSE(empty.contentNode()->findByName("lblPlace")->isVisible());
    EXPECT_EQ(textOf(empty.contentNode()->findByName("lblTitle")), texts::get(GuildBattleReport::kTextTitle));
}

// The title ids run downwards: row 0 has 203575 and row 9 has 203566, which is 203575 - 9. The
// first row also stands highest, since y grows upwards.
TEST_F(GuildWarTipsWorldTest, TheRewardsListTenTiersAndSpaceTheirIconsByCount) {
    GuildBattleReward tip;
    ASSERT_EQ(tip.rows().size(), 10u);
    EXPECT_EQ(textOf(tip.rows()[0]->part("lblTitle")), texts::get(203575));
    EXPECT_EQ(textOf(tip.rows()[9]->part("lblTitle")), texts::get(203566));
    EXPECT_GT(tip.rows()[0]->getPositionY(), tip.rows()[1]->getPositionY());
    // Rows 101, 102, 103 hold one, two and three items.
    const struct {
        size_t row;
        size_t icons;
        // The distance between icons, also used as the first icon's x. With a step of 170 two
        // icons stand at 170 and 340; three icons take the narrower 130 and stand at 130, 260 and
        // 390.
        float step;
    } cases[] = {{0, 1, 170}, {1, 2, 170}, {2, 3, 130}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        const auto& icons = tip.rows()[c.row]->icons();
        // This has to be an ASSERT: with a wrong count the loop below would check too few or too
        // many positions and blur the failure.
        ASSERT_EQ(icons.size(), c.icons);
        for (size_t k = 0; k < icons.size(); ++k) {
            EXPECT_FLOAT_EQ(icons[k]->getPositionX(), c.step * static_cast<float>(k + 1));
            EXPECT_FLOAT_EQ(icons[k]->getPositionY(), GuildBattleRewardCell::kIconHeight);
        }
    }
    EXPECT_EQ(textOf(tip.rows()[0]->icons()[0]->part("lblCount")), "1000");
}

TEST_F(GuildWarTipsWorldTest, TheItemIconTakesItsQualitysFrame) {
    // The samples from 1 to 7 fit 507 minus the quality: 1 gives 506, 6 gives 501 and 7 gives 500.
    // Quality 9 stays at 500 instead of running on to 498, and quality 0 has a frame of its own,
    // 525.
    const struct {
        int64_t quality;
        const char* frame;
    } frames[] = {{0, "ui/public/public_525.png"}, {1, "ui/public/public_506.png"}, {6, "ui/public/public_501.png"},
                  {7, "ui/public/public_500.png"}, {9, "ui/public/public_500.png"}};
    for (const auto& f : frames) EXPECT_EQ(g_Icon::frameOf(f.quality), f.frame) << f.quality;

    auto icon = platform::ui::create<g_Icon>(43553, 100);
    EXPECT_FLOAT_EQ(icon->getScale(), g_Icon::kScale);
    // The frame is compared through frameOf(3), so this line checks that the icon looks up the
    // item's quality; the file names themselves are covered by the table above.
    EXPECT_EQ(std::dynamic_pointer_cast<platform::ui::ImageView>(icon->part("imgBg"))->getRenderFile(),
              g_Icon::frameOf(3)) << "the honour currency's quality";
    EXPECT_EQ(textOf(icon->part("lblCount")), "100");
}

// The content text follows the stage: stage 1 shows 203611 and stage 3 shows 203613. The loop goes
// over all four arrows, so an arrow left on from the opening stage would be noticed.
TEST_F(GuildWarTipsWorldTest, TheHelpOpensAtTheSignUpAndShowsOneArrow) {
    GuildBattleHelpTip tip;
    EXPECT_EQ(tip.stage(), 1);
    EXPECT_EQ(textOf(tip.contentNode()->findByName("lblContent")), texts::get(203611));
    EXPECT_EQ(textOf(tip.contentNode()->findByName("lblLine1")), texts::get(203543));
    tip.showStage(3);
    for (int s = 1; s <= 4; ++s)
        EXPECT_EQ(tip.contentNode()->findByName("imgArrow" + std::to_string(s))->isVisible(), s == 3) << s;
    EXPECT_EQ(textOf(tip.contentNode()->findByName("lblContent")), texts::get(203613));
}

}  // namespace
