#include "config/GlobalConstants.h"

#include <gtest/gtest.h>

#include "ConfigFixture.h"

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

// The attributes a player grows are described by the shipped attribute table, and the
// code that shows a change reads the row of the attribute's number: a misnumbered
// constant lands on another row (or none) and shows the wrong text or form.
class ShippedAttributeTable : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        makeStore().loadAll();
    }
};

TEST_F(ShippedAttributeTable, GrownAttributesShowInTheirOwnForm) {
    struct Case {
        int type;
        bool percent;
    };
    const Case cases[] = {
        {TYP_ATK, false},     {TYP_HP, false},        {TYP_DEF1, false},     {TYP_DEF2, false},
        {TYP_DEF, false},     {TYP_SPEED, false},     {TYP_ATKPER, true},    {TYP_HPPER, true},
        {TYP_DEF1PER, true},  {TYP_DEF2PER, true},    {TYP_DEFPER, true},    {TYP_EXACT, true},
        {TYP_DODGE, true},    {TYP_CRIT, true},       {TYP_UNCRIT, true},    {TYP_SUBHURT, true},
        {TYP_ADDHURT, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(g_clientDB->getAttrChangeStr(c.type, 1550), c.percent ? "15.5%" : "1550") << c.type;
        EXPECT_TRUE(g_clientDB->getEffectTypeStr(c.type)) << c.type;
    }
}

// These numbers arrive only in the server's records (task conditions, battle states) and
// are compared there, so their values are the agreement itself.
TEST(GlobalConstantsTest, ServerConditionAndStateNumbers) {
    const std::pair<int, int> rows[] = {
        {TYP_SUBCURE, 167},    {TYP_DIZZ, 301},       {TYP_MAXHP, 317},      {T_DODGE, 1000},
        {T_CRIT, 1001},        {T_EUIQP_PURIFY_CNT, 602}, {T_NOR_BARRIRER, 103}, {T_PET_AWAKE, 715},
        {T_LOGIN, 1201},       {T_ELITE_CHALLENGE, 1503},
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
