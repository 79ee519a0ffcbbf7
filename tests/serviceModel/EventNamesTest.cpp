#include "serviceModel/EventNames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A few rows of each kind of table, the irregular names above all: listeners and
// senders meet only if the text is exactly this.
TEST(EventNamesTest, ConstantsResolveToTheirEventNames) {
    const std::pair<const char*, const char*> rows[] = {
        {TOPUP_MSG::TOPUP_GIFT_UPDATE, "topup_gift_updata"},
        {GUILD_MSG::UPDATE_GUILD_ITEM_COUNT, "updata_guild_item_count"},
        {TITLE_MSG::USE_TITLE, "user_title"},
        {MODIFY_MSG::BATTLENUM, "modify_BATTLENUM"},
        {MODIFY_MSG::STAR, "modify_STAR"},
        {MODIFY_MSG::MODIFY_MSG_, "modify_msg_"},
        {MODIFY_MSG::FIGHTVALUE, "modify_fightvar"},
        {BATTLE_MSG::UPDATE_AUTO_NEXT_ROUND_EVT, "update_auto_next_round"},
        {BATTLE_MSG::ENEMY_ENTRANCE_EVT, "enemy_entrance"},
        {CITY_MSG::NEW_CHANGE_VIEW, "newChangeView"},
        {CITY_MSG::SETHFCMD, "setheadfoot"},
        {TEAM_MSG::PETADDTOTEAM, "teamPetAdd"},
        {NETWORK_MSG::ERRORTIP, "netmsg_errortip"},
        {AWARD_CENTER::GET_DATA, "AwardCenterGetData"},
        {FIGHT_INFO::UPDATEFIGHTPOINT, "fightRedPoint"},
        {CLOCK_MSG::CLOCK_MALL, "clock_mall_msg_"},
        {SELETE_PET::SET_IDEX, "set_pet_idex"},
        {CHAT_MSG::MESSAGE, "chat_message"},
        {ENERGY::REVENGE_NUM, "energy_revenge_num"},
    };
    for (auto [constant, text] : rows) EXPECT_STREQ(constant, text);
}

TEST(EventNamesTest, EnumerationsHaveTheirNumbers) {
    EXPECT_EQ(Arrange_PetToType::Formation, 1);
    EXPECT_EQ(Arrange_PetToType::BattlePet, 4);
    EXPECT_EQ(Handup_BarrierStatus::Finding, 1);
    EXPECT_EQ(Handup_BarrierStatus::Fighting, 3);
}

}  // namespace
