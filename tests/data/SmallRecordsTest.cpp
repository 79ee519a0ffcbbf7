// Records that join a row to a little state: skills, barriers, mall goods, arena players,
// monsters and the counted parts of other objects.
#include <nlohmann/json.hpp>

#include "data/ArenaPlayer.h"
#include "data/EliteData.h"
#include "data/EquipFragment.h"
#include "data/Item.h"
#include "data/LevelData.h"
#include "data/PetSpirit.h"
#include "data/ShopGoods.h"
#include "data/ShopItem.h"
#include "data/SkillVo.h"
#include "data/monster.h"
#include "data/RecordsFixture.h"
#include "managers/MonsterManager.h"
#include "managers/UIHelper.h"

namespace {

using SmallRecordsTest = RecordsFixture;

TEST_F(SmallRecordsTest, SkillRowsFillTheirDefaults) {
    SkillVo scratch(SkillVo::KIND_PET, 1001);  // a row without type, efttype or shakeScene
    ASSERT_NE(scratch.getBase(), nullptr);
    EXPECT_EQ(scratch.getId(), 1001);
    EXPECT_EQ(scratch.getLevel(), 1);
    EXPECT_EQ(scratch.getAtkType(), 1);
    EXPECT_EQ(scratch.getEftType(), 0);
    EXPECT_DOUBLE_EQ(scratch.getFlyTime(), 0.25);
    EXPECT_FALSE(scratch.needShake());
    EXPECT_EQ(scratch.getAtkCount(), 1);
    // One element of an offset pair gives 0 for the other; a missing pair is (0, 0).
    EXPECT_EQ(scratch.getReviseEnemyTopxy(), std::make_pair(5.0, 0.0));
    EXPECT_EQ(scratch.getReviseEnemyBtmxy(), std::make_pair(3.0, -4.0));
    EXPECT_EQ(scratch.getReviseFriendTopxy(), std::make_pair(0.0, 0.0));
    auto top = scratch.getTopHurtResAndKey();
    ASSERT_TRUE(top);
    EXPECT_EQ(top->res, "hit_fire");
    EXPECT_EQ(top->key, "burst");
    EXPECT_FALSE(scratch.getBtmHurtResAndKey());  // an empty resource is none
    EXPECT_FALSE(scratch.getProcessEftResAndKey());
    EXPECT_EQ(scratch.getStartSound(), "claw.mp3");
    EXPECT_FALSE(scratch.getEndSound());

    SkillVo blaze(SkillVo::KIND_PET, 1002, 4);
    EXPECT_EQ(blaze.getLevel(), 4);
    EXPECT_EQ(blaze.getAtkType(), 2);
    EXPECT_EQ(blaze.getEftType(), 3);
    EXPECT_TRUE(blaze.needShake());
    ASSERT_TRUE(blaze.getBoomResAndkey());
    EXPECT_EQ(blaze.getBoomResAndkey()->key, "2");

    SkillVo battlePetSkill(SkillVo::KIND_BATTLE_PET, 2021);
    EXPECT_EQ(battlePetSkill.getAtkType(), 2);
}

TEST_F(SmallRecordsTest, ASkillWithoutIdHasOnlyItsLevel) {
    SkillVo none(SkillVo::KIND_PET, 0, 3);
    EXPECT_EQ(none.getBase(), nullptr);
    EXPECT_FALSE(none.getId());
    none.setLevel(5);
    EXPECT_EQ(none.getLevel(), 5);
    EXPECT_EQ(SkillVo(7, 1001).getBase(), nullptr);  // a kind without a skill table
}

TEST_F(SmallRecordsTest, BarriersTakeTheirStateFromTheServersArray) {
    LevelData level(305);
    EXPECT_EQ(level.getStar(), 0);
    EXPECT_FALSE(level.getForbidFight());
    level.setData(Json::array({3, 2, 1, 99}));
    EXPECT_EQ(level.getStar(), 3);
    EXPECT_EQ(level.getTimes(), 2);
    EXPECT_EQ(level.getResetTimes(), 1);
    EXPECT_EQ(level.getData()["times"], 2);
    // The chapter is the row's mapNum, the barrier within it its sceneNum.
    EXPECT_EQ(level.getSceneID(), 3);
    EXPECT_EQ(level.getLevelID(), 5);
    level.setForbidFight(true);
    EXPECT_TRUE(level.getForbidFight());

    EliteData elite(305);
    elite.setData(Json::array({3, 2, 1}));
    EXPECT_EQ(elite.getStar(), 3);
    EXPECT_EQ(elite.getTimes(), 2);
    EXPECT_EQ(elite.getData()["challengetimes"], 2);
    EXPECT_EQ(elite.getSceneID(), 3);
    // An elite barrier whose state names no stars reads two; no resets read 0.
    elite.setData(Json::array());
    EXPECT_EQ(elite.getStar(), 2);
    EXPECT_EQ(elite.getResetTimes(), 0);
    level.setData(Json::array());
    EXPECT_EQ(level.getStar(), 0);
}

// A currency-shop good reads its numbers through the field reader: ids sent as text are
// numbers, and a bare currency or price is a list of one.
TEST_F(SmallRecordsTest, AShopGoodReadsBareCurrenciesAsListsOfOne) {
    const ShopGoods one = ShopGoods::from(
        {{"ID", "3301"}, {"shopType", 3}, {"currencyType", 46001}, {"currencyValue", "80"}, {"limit", 2}, {"condType", 2}});
    EXPECT_EQ(one.ID, 3301);
    EXPECT_EQ(one.currencyType, (std::vector<int64_t>{46001}));
    EXPECT_EQ(one.currencyValue, (std::vector<int64_t>{80}));
    EXPECT_EQ(one.limit, 2);
    const ShopGoods two = ShopGoods::from({{"currencyType", {43555, "43001"}}, {"currencyValue", {20, 500}}});
    EXPECT_EQ(two.currencyType, (std::vector<int64_t>{43555, 43001}));
    EXPECT_EQ(two.currencyValue, (std::vector<int64_t>{20, 500}));
    const ShopGoods none = ShopGoods::from(Json("not a good"));
    EXPECT_EQ(none.ID, 0);
    EXPECT_TRUE(none.currencyType.empty());
}

TEST_F(SmallRecordsTest, MallGoodsAndArenaPlayersStartEmpty) {
    ShopItem goods;
    EXPECT_EQ(goods.getPriceValue(), 0);
    EXPECT_EQ(goods.getTimesValue(), 0);
    goods.setJDData({{"index", 4}, {"maxTime", 3}});
    goods.setPriceValue(120);
    EXPECT_EQ(goods.getJDData()["index"], 4);
    EXPECT_EQ(goods.getPriceValue(), 120);

    ArenaPlayer player(9001, 15, ArenaPlayer::ArenaChallenge);
    EXPECT_EQ(player.name, "");
    EXPECT_EQ(player.level, 0);
    EXPECT_EQ(player.power, 0);
    EXPECT_FALSE(player.ytdRank);
    player.setData({{"name", "Rook"}, {"lvl", 12}, {"face", 3}, {"power", 4500}, {"ytdRank", 18}});
    EXPECT_EQ(player.name, "Rook");
    EXPECT_EQ(player.level, 12);
    EXPECT_EQ(player.face, "pet10003");
    EXPECT_EQ(player.power, 4500);
    EXPECT_EQ(player.ytdRank, 18);
}

TEST_F(SmallRecordsTest, FacesComeFromFaceRowsOrPetRows) {
    struct Case {
        Json id;
        std::string face;
    };
    const std::vector<Case> cases = {
        {3, "pet10003"},       {"3", "pet10003"},  // a numeric text reads as its number
        {10025, "pet10025"},                       // from 10001 on: the pet's code1
        {5, "pet10001"},                           // no face row 5: face row 1
        {10099, "pet10001"},                       // no such pet either
        {"head", "pet10001"},  {nullptr, "pet10001"},
    };
    for (const auto& c : cases) EXPECT_EQ(g_uiHelper->getFaceResByID(c.id), c.face) << c.id;
}

TEST_F(SmallRecordsTest, IdConversionsKeepTheLastFourDigits) {
    EXPECT_EQ(UIHelper::getClientTypeByTypeID(120005), 12);
    EXPECT_EQ(UIHelper::convertStoneIDToPetID(20025), 10025);
    EXPECT_EQ(UIHelper::convertPetIDToStoneID(10025), 20025);
    EXPECT_EQ(UIHelper::convertFragmentIDToEquipID(50107), 30107);
    EXPECT_EQ(UIHelper::convertEquipIDToFragmentID(30107), 50107);
    // Soul stones and fragments made from either id lie over the same row and answer
    // their own id.
    for (int64_t id : {20025, 10025}) {
        PetSpirit stone(id);
        ASSERT_NE(stone.getBase(), nullptr);
        EXPECT_EQ((*stone.getBase())["ID"], 10025);
        EXPECT_EQ(stone.getID(), 20025);
    }
    for (int64_t id : {50107, 30107}) {
        EquipFragment fragment(id);
        ASSERT_NE(fragment.getBase(), nullptr);
        EXPECT_EQ((*fragment.getBase())["ID"], 30107);
        EXPECT_EQ(fragment.getID(), 50107);
    }
    Item pill(40551);
    pill.setCount(4);
    pill.AddCount();
    EXPECT_EQ(pill.getCount(), 4);
}

TEST_F(SmallRecordsTest, MonsterHitPointsAreRaisedByTheirPercentage) {
    EXPECT_EQ(g_monsterManager->getMonsterHp(401), 1250);
    EXPECT_EQ(g_monsterManager->getMonsterHp(402), 333);
    EXPECT_EQ(g_monsterManager->getMonsterHp(499), 0);

    auto slime = g_monsterManager->createMonsterByTypeID(401, {{"level", 7}});
    ASSERT_TRUE(slime);
    EXPECT_EQ(slime->getMyData()["level"], 7);
    EXPECT_EQ(g_monsterManager->createMonsterByTypeID(401)->getMyData()["level"], 0);
    EXPECT_EQ(g_monsterManager->createMonsterByTypeID(499), nullptr);
}

}  // namespace
