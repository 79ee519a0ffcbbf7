// The members screen of a vice leader of "Tide" (level 2, 6 of 30 members): the guild's
// information with both notices, and the members tab with the leader, two vice leaders,
// the player's own row and two plain members.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/scenes/CityScene.h"
#include "app/utility/lazy.h"
#include "app/views/CityScreens.h"
#include "app/views/guild/GuildInfoView.h"
#include "managers/GuildManager.h"
#include "platform/scene/Sprite.h"

namespace {

using platform::Json;

// Fills the stores by hand so that the pictures do not depend on a world's answers; each test then
// compares the finished screen with a stored image.
class GuildInfoScreens : public CityScreens {
protected:
    // The base class is set up first and openCity() comes last, when the role and guild data are
    // already in the stores.
    void SetUp() override {
        CityScreens::SetUp();
        g_selfModel->getRoleVo() = Json{{"roleName", "Mira"}, {"level", 40}, {"exp", 50}, {"roleID", 77},
                                        {"gold", 1234},       {"mp", 30},    {"hp", 40},  {"diamond", 560}};
        g_guildManager->setBaseInfo({{"alliance_id", "7"}, {"level", 2}, {"exp", 2500}, {"alliance_name", "Tide"},
                                     {"member_num", 6}, {"leader_name", "Oren"}, {"symbol", 2}, {"frame", 2},
                                     {"internal_notice", "War sign-up is open: officers, register today."},
                                     {"external_notice", ""}});
        g_guildManager->setSelfInfo({{"rank", 1}, {"honor", 40}});
        // Two waiting applications are what lights the red point the information tab is checked
        // for.
        g_guildManager->setAllianceApplyNum(2);
        openCity();
    }
};

TEST_F(GuildInfoScreens, TheInformationTabOfAViceLeader) {
    auto view = show<GuildInfoView>(GuildInfoView::FOLDER, GuildInfoView::VIEW);
    ASSERT_TRUE(view);
    harness().advance(1.5);
    EXPECT_TRUE(view->redPoint()->isVisible());
    EXPECT_TRUE(looksLike("guild_members_info"));
}

TEST_F(GuildInfoScreens, TheMembersTabWithTheLeaderFirst) {
    auto view = show<GuildInfoView>(GuildInfoView::FOLDER, GuildInfoView::VIEW);
    ASSERT_TRUE(view);
    view->setCurrentCheckBox(2);
    // Heartbeats are counted back from one reading of the server time, so the ages shown do not
    // change with the day the test runs.
    const int64_t now = lazy::nowServerTime();
    // Derives the remaining numbers from the role id, so rows differ yet stay the same on every
    // run. Id 77 gives level 30 + 77 % 9 = 35, VIP 1, power 22700, honour 277 and charge 77 % 3 *
    // 10 = 20.
    auto row = [now](int64_t id, const char* name, int64_t rank, int64_t away, int64_t face) {
        return Json{{"roleID", id},  {"name", name},   {"rank", rank},        {"face", face},
                    {"lvl", 30 + id % 9}, {"vip", id % 2}, {"power", 15000 + id * 100}, {"honor", 200 + id},
                    {"charge", id % 3 * 10}, {"heartbeat", now - away}};
    };
    // The rows arrive unsorted, with the leader third, so the picture also depends on the screen's
    // own sorting. The absences run from 0 seconds to 8 days to show different wordings.
    view->onMembers(Json::array({row(5, "Pip", 0, 2 * 3600, 2), row(77, "Mira", 1, 0, 1), row(9, "Oren", 2, 8 * 86400, 3),
                                 row(3, "Ivo", 1, 60, 4), row(2, "Ada", 0, 3 * 86400, 5), row(7, "Vera", 1, 600, 1)}));
    harness().advance(1.5);  // the rows have flown in
    EXPECT_TRUE(looksLike("guild_members_list"));
}

}  // namespace
