// The popularity board in the city as a player sees it: four players and the player's own
// row with its slogan and edit button, over the panel with the praises received and the
// two reward lines.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/views/CityScreens.h"
#include "app/views/poprank/PopRankView.h"
#include "managers/RankManager.h"
#include "serviceModel/SelfModel.h"

namespace {

using platform::Json;

class PopRankScreens : public CityScreens {
protected:
    void SetUp() override {
        CityScreens::SetUp();
        _singletons->create({&g_rankManager});
        g_selfModel->getRoleVo() = Json{{"roleName", "Mira"}, {"level", 60}, {"exp", 50}, {"roleID", 7},
                                        {"gold", 1234},       {"mp", 30},    {"hp", 40},  {"diamond", 560}};
        openCity();
    }
};

TEST_F(PopRankScreens, ThePopularityBoardWithThePlayersOwnRow) {
    auto player = [](const char* name, int64_t face, int64_t vip, int64_t level, int64_t power, int64_t praise,
                     const char* guild) {
        return Json{{"name", name}, {"face", face},   {"vip", vip},           {"lvl", level},
                    {"power", power}, {"praise", praise}, {"alliance_name", guild}, {"heartbeat", 60}};
    };
    Json hots = {{"11", player("Bea", 3, 2, 48, 310000, 30, "Tide")},
                 {"12", player("Aldo", 2, 1, 60, 520000, 12, "Tide")},
                 {"7", player("Mira", 1, 0, 60, 150000, 9, "")},
                 {"13", player("Cyr", 4, 3, 35, 90000, 2, "")}};
    hots["7"]["notice"] = "Praise me & I praise you!";
    hots["12"]["notice"] = "";
    g_rankManager->setRankByType(3, {11, 12, 7, 13}, hots);
    g_rankManager->setMyRank(3);
    g_rankManager->setMyPraise(9);
    g_rankManager->setLuckSeat({2});
    auto view = show<PopRankView>("poprank", "PopRankView");
    ASSERT_TRUE(view);
    view->setCurrentCheckBox(3);
    view->onBoard(3);
    harness().advance(0.4);  // the rows have slid in
    EXPECT_TRUE(looksLike("poprank_popularity_own_row"));
}

}  // namespace
