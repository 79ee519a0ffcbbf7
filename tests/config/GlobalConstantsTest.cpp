#include "config/GlobalConstants.h"

#include <gtest/gtest.h>

namespace {

TEST(GlobalConstantsTest, CurrencyIdsFallInTheItemKind) {
    // The kind of an id is its whole part divided by 10000.
    for (int id : {ITEM_GOLD, ITEM_DIAMOND, ITEM_HP, ITEM_MP, ITEM_VIP_EXP, ITEM_STAR_ENERGY})
        EXPECT_EQ(id / 10000, T_ITEM) << id;
    EXPECT_EQ(100001 / 10000, T_MACHA);
    EXPECT_EQ(ITEM_GOLD, 43001);
    EXPECT_EQ(ITEM_DIAMOND, 43501);
    EXPECT_EQ(T_TITLE_ITEM, 16);
}

TEST(GlobalConstantsTest, ItemNamesGiveTheNameTextIds) {
    const std::pair<int, int> rows[] = {
        {ITEM_GOLD, 200112}, {ITEM_DIAMOND, 200113}, {ITEM_ORDER, 200119},
        {ITEM_HP, 200122},   {ITEM_BTTALEPETCOIN, 200131}, {ITEM_STAR_ENERGY, 200132},
    };
    for (auto [typeID, textID] : rows) EXPECT_EQ(ITEM_NAMES.find(typeID), textID) << typeID;
    EXPECT_EQ(ITEM_NAMES.size(), 21u);
    EXPECT_FALSE(ITEM_NAMES.find(ITEM_VIP_EXP));  // VIP experience has no name
    EXPECT_FALSE(ITEM_NAMES.find(ITEM_TRAIN));
    static_assert(ITEM_NAMES.find(ITEM_SPIRIT) == 200118);
}

TEST(GlobalConstantsTest, AttributeAndConditionNumbers) {
    const std::pair<int, int> rows[] = {
        {TYP_ATK, 1},       {TYP_DEF, 5},          {TYP_ATKPER, 51},      {TYP_SPEED, 56},
        {TYP_EXACT, 101},   {TYP_ADDHURT, 106},    {TYP_SUBCURE, 167},    {TYP_DIZZ, 301},
        {TYP_MAXHP, 317},   {T_DODGE, 1000},       {T_CRIT, 1001},        {T_EUIQP_PURIFY_CNT, 602},
        {T_NOR_BARRIRER, 103}, {T_PET_AWAKE, 715}, {T_LOGIN, 1201},       {T_ELITE_CHALLENGE, 1503},
    };
    for (auto [constant, value] : rows) EXPECT_EQ(constant, value);
}

TEST(GlobalConstantsTest, ListsAndWords) {
    EXPECT_EQ(LevelMainMapTag[0], "level");
    EXPECT_EQ(LevelMainMapTag[3], LevelMainMapName::Dungeon);
    EXPECT_EQ(ACTIVESKILL_FORCE[2], "ally1Force");
    EXPECT_EQ(NUM_CHINESE[1], "1");
    EXPECT_EQ(NUM_CHINESE[10], "10");
    EXPECT_EQ(NUM_CHINESE[0], "");
    EXPECT_EQ(NUM_CHINESE[11], "");
    EXPECT_EQ(SHOP_TYPE::kBattlePetShop, 5);
    EXPECT_EQ(GUILD_BATTLE_STATUS::kFinish, 6);
    EXPECT_EQ(GLOBAL_MASK_OPACITY, 200);
}

}  // namespace
