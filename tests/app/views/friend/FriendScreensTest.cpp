// The friend view in the city as a player sees it: tab 1 with four friends, one online,
// one already gifted, one in a guild with a title, and the gifts tab's red point.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/views/CityScreens.h"
#include "app/views/friend/FriendView.h"
#include "managers/FriendManager.h"
#include "managers/RiskManager.h"
#include "managers/TitleManager.h"
#include "platform/scene/Sprite.h"
#include "serviceModel/SelfModel.h"

namespace {

using platform::Json;

class FriendScreens : public CityScreens {
protected:
    void SetUp() override {
        CityScreens::SetUp();
        // The managers must exist before the lines below fill them.
        _singletons->create({&g_friendManager, &g_riskManager, &g_titleManager});
        g_selfModel->getRoleVo() = Json{{"roleName", "Mira"}, {"level", 40}, {"exp", 50}, {"roleID", 7},
                                        {"gold", 1234},       {"mp", 12},    {"hp", 40},  {"diamond", 560}};
        // The interval is the number of seconds since the player was seen. The online mark ends at
        // 300, so Aldo with 40 is online, while Dana with 600, Bea with two hours and Cyr with
        // three days are not.
        auto player = [](const char* name, int64_t lvl, int64_t face, int64_t power, const char* guild,
                         int64_t title, int64_t interval) {
            return Json{{"name", name},        {"lvl", lvl},     {"face", face},        {"power", power},
                        {"alliance_name", guild}, {"title", title}, {"interval", interval}};
        };
        // Each id in listDB has its player in the hots under the same id as a string. Bea's gift
        // waits in mpRecv, and Dana in mpSend has had hers.
        g_friendManager->setValue(
            "friendDB",
            {{"listDB", {11, 12, 13, 14}},
             {"blacklistDB", Json::array()},
             {"mpDB", {{"mpNum", 2}, {"mpRecv", {12}}, {"mpSend", {14}}}},
             {"hots",
              {{"11", player("Aldo", 60, 2, 520000, "Tide", 1, 40)},
               {"12", player("Bea", 48, 3, 1234567, "", 0, 2 * 3600)},
               {"13", player("Cyr", 35, 4, 90000, "Dawn", 0, 3 * 86400)},
               {"14", player("Dana", 22, 5, 40000, "", 0, 600)}}}});
        // Lights the gifts tab's red point; no request count is set, so tab 4 stays dark.
        g_riskManager->setFriendMpNum(1);
        openCity();
    }
};

TEST_F(FriendScreens, TheFriendsTab) {
    auto view = show<FriendView>(FriendView::FOLDER, FriendView::VIEW);
    ASSERT_TRUE(view);
    // Called by hand in place of a server's answer for tab 1, which brings the rows in.
    view->onQueried(1);
    harness().advance(1.0);  // the rows have slid in
    ASSERT_EQ(view->rows().size(), 4u);
    EXPECT_TRUE(view->redPoint(2)->isVisible());
    EXPECT_FALSE(view->redPoint(4)->isVisible());
    EXPECT_TRUE(looksLike("friend_friends_tab"));
}

}  // namespace
