// The guild hall of "Tide" (level 1, 24 of 25 members) as its leader sees it with a dialog
// over it: the applicant review with two players waiting (the first a VIP), and the guild
// ranking's level tab with five guilds, the player's guild fourth.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/scenes/CityScene.h"
#include "app/views/CityScreens.h"
#include "app/views/guild/GuildApplyCheckView.h"
#include "app/views/guild/GuildMainView.h"
#include "app/views/guild/GuildRank.h"
#include "managers/GuildManager.h"
#include "managers/TipManager.h"

namespace {

using platform::Json;

// The fixture builds the whole scene beneath the dialogs: it fills the role and guild stores by
// hand, opens the city and shows the hall, so a test body just puts its own dialog on the tips
// layer, feeds it data and compares the picture.
class GuildReviewScreens : public CityScreens {
protected:
    void SetUp() override {
        CityScreens::SetUp();
        g_selfModel->getRoleVo() = Json{{"roleName", "Mira"}, {"level", 40}, {"exp", 50}, {"roleID", 77},
                                        {"gold", 1234},       {"mp", 30},    {"hp", 40},  {"diamond", 560}};
        g_guildManager->setBaseInfo({{"alliance_id", "7"}, {"level", 1}, {"exp", 400}, {"alliance_name", "Tide"},
                                     {"member_num", 24}, {"internal_notice", "Donate daily, the chests are close."}});
        g_guildManager->setSelfInfo({{"rank", 2}, {"honor", 40}});
        g_guildManager->setChargeInfo({{"allianceLvl", 1}});
        g_guildManager->updateShopRefleshSignal();
        g_guildManager->setAllianceSignal(Json::object());
        openCity();
        auto hall = show<GuildMainView>(GuildMainView::FOLDER, GuildMainView::VIEW);
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs over a missing
        // hall.
        ASSERT_TRUE(hall);
        hall->onInfoRsp();  // no server answers here: the store holds the guild
        harness().advance(1.0);
    }
};

TEST_F(GuildReviewScreens, TheApplicantReviewOverTheHall) {
    g_tipManager->showGuildApplyCheckView();
    harness().advance(0.5);
    auto layer = g_sceneManager->getTipsLayer();
    ASSERT_TRUE(layer);
    std::shared_ptr<GuildApplyCheckView> view;
    // The dialog is looked up by its type among the layer's children. The loop does not stop at a
    // match, so with two such dialogs the last one would be taken.
    for (const auto& child : layer->getChildren())
        if (auto found = std::dynamic_pointer_cast<GuildApplyCheckView>(child)) view = found;
    ASSERT_TRUE(view);
    // The list is handed to the view's handler directly, as SetUp does for the hall, with vip 3 on
    // the first row and 0 on the second so that the picture holds both cases.
    view->onList(Json::array({{{"apply_id", 1}, {"roleID", 601}, {"name", "Wren"}, {"face", 3}, {"lvl", 29},
                               {"vip", 3}, {"power", 1234567}},
                              {{"apply_id", 2}, {"roleID", 602}, {"name", "Moss"}, {"face", 1}, {"lvl", 24},
                               {"vip", 0}, {"power", 86000}}}));
    harness().advance(0.5);
    EXPECT_EQ(view->cells().size(), 2u);
    EXPECT_TRUE(looksLike("h80a-guild_applicant_review"));
}

TEST_F(GuildReviewScreens, TheRankingLevelTabOverTheHall) {
    auto node = g_sceneManager->showCCSView(GuildRank::NAME, g_sceneManager->getTipsLayer());
    ASSERT_TRUE(node);
    // showCCSView gives back a scene node; the object that has updateView is fetched from it with
    // viewOf, so both steps are asserted.
    auto* ranking = c_Base::viewOf<GuildRank>(node.get());
    ASSERT_TRUE(ranking);
    auto guild = [](const char* name, int64_t level, const char* leader, int64_t members, int64_t symbol,
                    int64_t frame) {
        return Json{{"alliance_name", name}, {"level", level},   {"leader_name", leader},
                    {"member_num", members}, {"symbol", symbol}, {"frame", frame}};
    };
    // The rows stand in falling order of level, with Tide before Fen at the shared level 1, so the
    // 4 passed as myrank below agrees with Tide's place in the list.
    const Json list = Json::array({guild("Summit", 5, "Astra", 44, 3, 3), guild("Harbor", 4, "Bryn", 38, 2, 3),
                                   guild("Dune", 3, "Cato", 30, 1, 2), guild("Tide", 1, "Mira", 24, 2, 1),
                                   guild("Fen", 1, "Oren", 9, 1, 1)});
    ranking->updateView(Json{{"list", list}, {"myrank", 4}});
    harness().advance(1.5);  // the rows have flown in
    EXPECT_TRUE(looksLike("h80a-guild_ranking"));
}

}  // namespace
