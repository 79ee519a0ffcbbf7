/*
 * Checks the lookup rules that g_clientDB applies to its tables: which row a level selects, what a
 * missing row or field gives, and how amounts are clamped or rejected. A fixture writes JSON rows
 * to a temporary folder and loads them into a named field of the store, so the rules read data
 * that has gone through the loader. Rules that also depend on the player, the pet manager or the
 * level manager get those globals created inside the test, and the moment of creation matters
 * where a manager reads a table when it is made. Random draws are replaced by fixed sequences. The
 * last test needs no fixture and checks the store's number conversion directly.
 */
#include "config/ConfigRules.h"
#include "config/ConfigStore.h"

#include <limits>

#include "ConfigFixture.h"
#include "platform/core/Random.h"

namespace {

// Shared set-up for the rule tests. The helpers below build tables whose numbers differ from row
// to row, so an expected value also tells which row a rule has read.
class ConfigRulesTest : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        useTempFolder();
        makeStore();
    }
    // The sources set by the tests are lambdas that hold references to local variables of the test
    // body. Those locals are gone once the body returns, so the source is cleared here before
    // anything else can draw from it.
    void TearDown() override {
        platform::Random::current().setSource(nullptr);
        ConfigFixture::TearDown();
    }
    // Writes a table and loads it into `field`.
    void table(const std::string& field, const std::string& file, const Json& rows,
               const std::optional<std::string>& key = std::nullopt) {
        // The file has to exist before loadTable reads it. Calling this again with the same field
        // replaces the table held there, which the control and out-of-range tests rely on.
        writeTable(file, rows);
        g_clientDB->loadTable(field, file, key);
    }
    // Builds levels 1 to count, where needExp3 is ten times the level and culture is 1 plus a
    // tenth of it. A result of 50 therefore comes from row 5, and a culture of 1.2 from row 2. The
    // 3 at the end of needExp3 matches the second argument the tests pass to getNeedExp and
    // getPetAllExp.
    void petLevels(int count) {
        Json rows = Json::array();
        for (int l = 1; l <= count; ++l)
            rows.push_back({{"id", l}, {"level", l}, {"needExp3", 10 * l}, {"culture", 1 + l / 10.0}});
        table("petlevel", "petLevel.json", rows);
    }
    // Ids are numbered from 1 in the order given, so two entries with the same name stay two rows
    // and their order decides which comes first. Values are stored as texts, and the rules have to
    // turn them into numbers.
    void controls(const std::vector<std::pair<std::string, std::string>>& values) {
        Json rows = Json::array();
        int id = 1;
        for (auto& [name, value] : values) rows.push_back({{"id", id++}, {"name", name}, {"value", value}});
        table("control", "Control.json", rows);
    }
};

TEST_F(ConfigRulesTest, PetExperienceIsClampedBelowTheHighestLevel) {
    petLevels(5);
    struct Case {
        int64_t level;
        int64_t need;
    };
    // The need to leave a level is the next row's; at or above the top it is the top row's.
    for (auto [level, need] : {Case{1, 20}, Case{4, 50}, Case{5, 50}, Case{9, 50}})
        EXPECT_EQ(g_clientDB->getNeedExp(level, 3), need) << level;
    g_petManager = std::make_unique<PetManager>();  // the manager's highest level, the same rule
    EXPECT_EQ(g_petManager->getMaxPetLevel(), 5);
    EXPECT_EQ(g_clientDB->getNeedExp(5, 3), 50);
    // The total includes the row of the level itself: 10 + 20 + 30 = 60 for level 3. This differs
    // from getNeedExp, which looks one row ahead.
    EXPECT_EQ(g_clientDB->getPetAllExp(3, 3), 60);
    EXPECT_EQ(g_clientDB->getPetAllExp(0, 3), 0);
    EXPECT_EQ(g_clientDB->getTrainCoefficient(2), 1.2);
    // The coefficient is not clamped: level 6 has no row and gives an empty result instead of the
    // value of level 5.
    EXPECT_FALSE(g_clientDB->getTrainCoefficient(6));
}

TEST_F(ConfigRulesTest, TheHighestPetLevelIsTheTablesWhenTheManagerCameFirst) {
    g_petManager = std::make_unique<PetManager>();  // made before petlevel: it holds 0
    petLevels(5);
    // Both levels end at row 5: 9 is clamped down to it and 4 looks one row ahead. The limit must
    // come from the loaded table, because the manager still holds 0.
    EXPECT_EQ(g_clientDB->getNeedExp(9, 3), 50);
    EXPECT_EQ(g_clientDB->getNeedExp(4, 3), 50);
}

TEST_F(ConfigRulesTest, RoleLevelRowsAreClampedAtTheHighestRoleLevel) {
    // These rows have no id field, so the key field LV is named explicitly for lookups by level to
    // work.
    table("exp", "exp.json", Json::parse(R"([
        {"LV": 1, "Exp": 100, "awardPhysical": 10, "awardSpirit": 5, "mapEliteRewardExp": 100, "mapEliteRewardGold": 3},
        {"LV": 2, "Exp": 200, "awardPhysical": 11, "awardSpirit": 6, "mapEliteRewardExp": 3, "mapEliteRewardGold": 50},
        {"LV": 3, "Exp": 300, "awardPhysical": 12, "awardSpirit": 7, "mapEliteRewardExp": 8, "mapEliteRewardGold": 9}])"),
          "LV");
    // As with pets, the amount needed to leave level 1 stands in row 2. Levels 3 and 30 both read
    // the top row, 300.
    EXPECT_EQ(g_clientDB->getExpForLvup(1), 200);
    EXPECT_EQ(g_clientDB->getExpForLvup(3), 300);
    EXPECT_EQ(g_clientDB->getExpForLvup(30), 300);
    // Rewards come from the row of the level itself, not the next one: level 2 gives 11 and 6.
    // Level 99 falls back to row 3.
    EXPECT_EQ(g_clientDB->getHpMpRewardForLv(2), std::make_pair(int64_t(11), int64_t(6)));
    EXPECT_EQ(g_clientDB->getHpMpRewardForLv(99), std::make_pair(int64_t(12), int64_t(7)));
    // Experience and gold scale with the energy spent, five per fight, rounded down.
    EXPECT_EQ(g_clientDB->getEliteExpMoneyForLv(1, 6), std::make_pair(int64_t(120), int64_t(3)));
    // Each amount is multiplied by the energy and divided by 5. With 3 energy, 100 gives 60 and 3
    // gives 1.8, kept as 1. With 6 energy on level 2, 3 gives 3.6, kept as 3, and 50 gives 60.
    EXPECT_EQ(g_clientDB->getEliteExpMoneyForLv(1, 3), std::make_pair(int64_t(60), int64_t(1)));
    EXPECT_EQ(g_clientDB->getEliteExpMoneyForLv(2, 6), std::make_pair(int64_t(3), int64_t(60)));
}

TEST_F(ConfigRulesTest, LevelCostsPastTheEndOfTheirTableAreZero) {
    table("equiplevel", "equipLevel.json", Json::parse(R"([{"id": 1, "useGold2": 10}, {"id": 2, "useGold2": 20}])"));
    table("equiprefinelv", "equipRefineLevel.json", Json::parse(R"([{"id": 1, "refineExp4": 7}])"));
    table("holyLevel", "holyLevel.json", Json::parse(R"([{"id": 1, "needExp1": 5}, {"id": 2, "needExp1": 6}])"));
    // The cost of going from level 1 to 2 is in the row with id 2, field useGold2. Level 2 would
    // need row 3, and here a missing row means 0, whereas the role and pet experience rules repeat
    // the top row.
    EXPECT_EQ(g_clientDB->getGoldForLvEquip(1, 2), 20);
    EXPECT_EQ(g_clientDB->getGoldForLvEquip(2, 2), 0);
    EXPECT_EQ(g_clientDB->getGoldForLvEquip(0, 5), 0);  // the row exists, the quality's field does not
    // Refining starts at level 0, which reads row 1. The second argument picks the field, here
    // refineExp4.
    EXPECT_EQ(g_clientDB->getExpForRefine(0, 4), 7);
    EXPECT_EQ(g_clientDB->getExpForRefine(1, 4), 0);
    EXPECT_EQ(g_clientDB->getHolyLvUpNdExp(1, 1), 6);
    EXPECT_EQ(g_clientDB->getHolyLvUpNdExp(2, 1), 0);
}

TEST_F(ConfigRulesTest, RowsFoundByTheirFields) {
    table("holypurify", "holyRefineLevel.json",
          Json::parse(R"([{"id": 1, "holyId": 60001, "refineTime": 1}, {"id": 2, "holyId": 60001, "refineTime": 2}])"));
    table("petadvance", "petAdvance.json", Json::parse(R"([{"id": 1, "petId": 10001, "advanceTime": 1, "gold": 5},
        {"id": 2, "petId": 10001, "advanceTime": 2, "gold": 9}, {"id": 3, "petId": 10002, "advanceTime": 1}])"));
    table("petpotential", "petPotential.json", Json::parse(R"([{"id": 1}, {"id": 2}, {"id": 4}])"));
    // This table is keyed by its index field, since its rows have no id.
    table("petwake", "petWake.json",
          Json::parse(R"([{"index": 10001001, "petId": 10001, "wakeTime": 1, "effect1": 5, "effect2": 6, "effect5": 7}])"),
          "index");
    table("item", "item.json", Json::parse(R"([{"ID": 45505, "effect": 10}, {"ID": 40001}])"));
    table("talent", "talent.json", Json::parse(R"([{"id": 3, "name": "Keen"}])"));

    // The purify lookup takes the times already done and returns the row for the next one: 1 finds
    // refineTime 2, and 2 finds nothing. Its arguments are time first, then relic id.
    EXPECT_EQ((*g_clientDB->getHolyPurifyCfg(1, 60001))["id"], 2);
    EXPECT_FALSE(g_clientDB->getHolyPurifyCfg(2, 60001));
    // In contrast, the advance lookup takes the pet id first and matches the given advanceTime
    // exactly. Pet 10002 has only time 1, so asking for time 2 gives nothing.
    EXPECT_EQ((*g_clientDB->getAdvanceNeed(10001, 2))["gold"], 9);
    EXPECT_FALSE(g_clientDB->getAdvanceNeed(10002, 2));
    EXPECT_EQ(g_clientDB->getMaxAdvance(10001), 2);
    EXPECT_EQ(g_clientDB->getMaxPotential(), 2);  // counted from 1 up to the first missing key
    // The three numbers are effect1, effect2 and effect5. When no row matches, the caller gets
    // three zeros, so an absent row cannot be told from one whose effects are all zero.
    EXPECT_EQ(g_clientDB->getPetAwakeAttr(10001, 1), std::make_tuple(5.0, 6.0, 7.0));
    EXPECT_EQ(g_clientDB->getPetAwakeAttr(10001, 2), std::make_tuple(0.0, 0.0, 0.0));
    EXPECT_EQ(g_clientDB->getPurifyStoneExp(45505), 10);
    // The item exists but has no effect field, which counts as 0 experience.
    EXPECT_EQ(g_clientDB->getPurifyStoneExp(40001), 0);
    EXPECT_EQ((*g_clientDB->getTalent(3))["name"], "Keen");
    EXPECT_FALSE(g_clientDB->getTalent(4));
}

TEST_F(ConfigRulesTest, APurchaseBeyondTheLastConfiguredOneIsFree) {
    table("costCount", "costCount.json", Json::parse(R"([
        {"id": 1, "costType": 401, "count": 1, "cost": 50}, {"id": 2, "costType": 401, "count": 2, "cost": 100},
        {"id": 3, "costType": 402, "count": 1, "cost": 70}])"));
    // A cost is found by type and purchase number together: type 401, second purchase, is 100. No
    // third row exists, so the third purchase costs 0, the same answer as for a type with no rows.
    EXPECT_EQ(g_clientDB->getCostCountByTypeAndTime(401, 2), 100);
    EXPECT_EQ(g_clientDB->getCostCountByTypeAndTime(401, 3), 0);
    EXPECT_EQ(g_clientDB->getCostCountByTypeAndTime(101, 1), 0);
    EXPECT_EQ(g_clientDB->getCostCountByType(401), 2);
    EXPECT_EQ(g_clientDB->getCostCountByType(999), 0);

    table("vip", "Vip.json", Json::parse(R"([{"id": 1, "lv": 0}, {"id": 2, "lv": 1}, {"id": 3, "lv": 2}])"));
    // The result is the highest lv, not the highest id or the number of rows, both of which are 3
    // here.
    EXPECT_EQ(g_clientDB->getMaxVipLevel(), 2);
}

TEST_F(ConfigRulesTest, ControlValuesByName) {
    controls({{"role_hp_max", "150"}, {"role_mp_max", "100"}, {"pet_grow_base_att", "1.2"},
              {"potential_open_level", "25"}, {"pet_exp_pet_id", "10007;10008;10009"},
              {"pet_exp_pet_value", "500;2000;800"}, {"holy_exp_pet_id", "60001;60002"}, {"holy_exp_pet_value", "3;9"},
              {"pet_exp_item_value", "100"}, {"holy_exp_item_id", "45061"}});
    EXPECT_EQ(g_clientDB->getCtrlCfgBtName("role_hp_max")->value("value", ""), "150");
    EXPECT_FALSE(g_clientDB->getCtrlCfgBtName("nothing_like_it"));
    EXPECT_EQ(g_clientDB->getMaxHp(), 150);
    EXPECT_EQ(g_clientDB->getMaxMp(), 100);
    // The argument completes the control name, so "att" reads pet_grow_base_att. No row exists for
    // "speed", and the result is empty, not 0.
    EXPECT_EQ(g_clientDB->getGrowBase("att"), 1.2);
    EXPECT_FALSE(g_clientDB->getGrowBase("speed"));
    EXPECT_EQ(g_clientDB->getPortantial(), 25);
    EXPECT_FALSE(g_clientDB->getLimitTimeShopOpenLevel());

    // Ids and values are two texts split at ";" and paired by position, so 10008 belongs to 2000.
    // The list is then ordered by expSupport from high to low: 2000, 800, 500.
    EXPECT_EQ(g_clientDB->getExpPets(), Json::parse(R"([{"ID": 10008, "expSupport": 2000},
        {"ID": 10009, "expSupport": 800}, {"ID": 10007, "expSupport": 500}])"));
    EXPECT_TRUE(g_clientDB->isExpPet(10009));
    EXPECT_FALSE(g_clientDB->isExpPet(10001));
    // The same ordering puts 60002 first, since its value 9 is above 3.
    EXPECT_EQ(g_clientDB->getExpHolys()[0]["ID"], 60002);
    // One of the pair missing: 0 for the pet item, absent for the relic item.
    EXPECT_EQ(g_clientDB->getPetExpItem(), Json::parse(R"({"id": 0, "value": 100})"));
    EXPECT_EQ(g_clientDB->getHolyExpItem(), Json::parse(R"({"id": 45061})"));
}

TEST_F(ConfigRulesTest, AttributeTexts) {
    table("effecttype", "effectType.json", Json::parse(R"([
        {"id": 1, "descTxt": "Attack", "descPercent": 0}, {"id": 51, "descTxt": "Attack", "descPercent": 1},
        {"id": 56, "descPercent": 0}])"));
    // Where descPercent is 1 the value is in hundredths of a percent: 1550 / 100 gives "15.5%".
    // Trailing zeros are dropped, so 500 becomes "5%" and not "5.00%".
    EXPECT_EQ(g_clientDB->getAttrChangeStr(51, 1550), "15.5%");
    EXPECT_EQ(g_clientDB->getAttrChangeStr(51, 500), "5%");
    EXPECT_EQ(g_clientDB->getAttrChangeStr(1, 120), "120");
    // A type without a row is shown as a plain number, as if descPercent were 0.
    EXPECT_EQ(g_clientDB->getAttrChangeStr(999, 7), "7");
    EXPECT_EQ(g_clientDB->getEffectTypeStr(1), "Attack");
    // The capture has to exist before the call whose message it should catch. Row 56 has no
    // descTxt, so the text is absent and the log names the id.
    platform::LogCapture log;
    EXPECT_FALSE(g_clientDB->getEffectTypeStr(56));
    EXPECT_TRUE(log.contains("56"));
}

TEST_F(ConfigRulesTest, ListsForShopsAndPreviews) {
    table("pet", "pet.json", Json::parse(R"([
        {"ID": 1, "drawJuniorRewardShow": 1, "drawMediumRewardShow": 0, "drawSeniorRewardShow": 0},
        {"ID": 2, "drawJuniorRewardShow": 0, "drawMediumRewardShow": 1, "drawSeniorRewardShow": 1},
        {"ID": 3, "drawJuniorRewardShow": 0, "drawMediumRewardShow": 0, "drawSeniorRewardShow": 1}])"));
    auto ids = [](const Json& rows) {
        std::vector<int64_t> out;
        for (const auto& row : rows) out.push_back(row["ID"].get<int64_t>());
        return out;
    };
    EXPECT_EQ(ids(g_clientDB->getPreViewPetByTypes(1)), (std::vector<int64_t>{1}));
    // The argument selects the column: 1 reads drawJuniorRewardShow and 3 reads
    // drawSeniorRewardShow. There is no column for 4, so that list is empty.
    EXPECT_EQ(ids(g_clientDB->getPreViewPetByTypes(3)), (std::vector<int64_t>{2, 3}));
    EXPECT_TRUE(g_clientDB->getPreViewPetByTypes(4).empty());

    table("item", "item.json", Json::parse(R"([
        {"ID": 40001, "package": 1, "previewShowIcon": [43001, 40531], "previewShowCount": [5000, 5]},
        {"ID": 40003, "package": 0, "previewShowIcon": [43001, 40531], "previewShowCount": [100]}])"));
    // Icons and counts are joined by position into id and count pairs. Lists of unequal length
    // cannot be paired, so the next item gives an empty list and a log message instead of a
    // partial reward.
    EXPECT_EQ(g_clientDB->getGiftRewardByTypeId(40001),
              Json::parse(R"([{"id": 43001, "count": 5000}, {"id": 40531, "count": 5}])"));
    platform::LogCapture log;
    EXPECT_TRUE(g_clientDB->getGiftRewardByTypeId(40003).empty());  // lists of different length
    EXPECT_TRUE(log.contains("#ids != #nums"));

    table("vip", "Vip.json", Json::parse(R"([{"id": 1, "lv": 0}, {"id": 2, "lv": 1}, {"id": 3, "lv": 2}])"));
    // The vip rows are loaded before the lists are built. Three rows give two entries, since the
    // row with lv 0 is left out and the first entry has lv 1.
    g_clientDB->initShopList();
    EXPECT_EQ(g_clientDB->getShopList().size(), 1u);
    ASSERT_EQ(g_clientDB->getVipList().size(), 2u);
    EXPECT_EQ(g_clientDB->getVipList()[0]["base"]["lv"], 1);

    table("jdVipPackage", "jdVipPackage.json", Json::parse(R"([
        {"id": 1, "itemId": 40101, "sort": 3}, {"id": 2, "itemId": 40102, "sort": 1}, {"id": 3, "itemId": 40103, "sort": 2}])"));
    g_selfModel = std::make_unique<SelfModel>();
    // Package 40103 is recorded for the player and therefore appears in neither list below.
    g_selfModel->getVipDB()["package"] = {40103};
    auto items = [](const Json& rows) {
        std::vector<int64_t> out;
        for (const auto& row : rows) out.push_back(row["itemId"].get<int64_t>());
        return out;
    };
    // With true, the rows come in rising sort order: 40102 has sort 1 and 40101 has sort 3. With
    // false the order is reversed, which for these rows is also their order in the table.
    EXPECT_EQ(items(g_clientDB->getGiftList(true)), (std::vector<int64_t>{40102, 40101}));
    EXPECT_EQ(items(g_clientDB->getGiftList(false)), (std::vector<int64_t>{40101, 40102}));

    table("shop", "shop.json", Json::parse(R"([{"ID": 5, "name": "pets"}])"));
    table("store", "store.json", Json::parse(R"([{"id": 9, "itemId": 1}])"));
    EXPECT_EQ((*g_clientDB->getShopByID(5))["name"], "pets");
    EXPECT_EQ((*g_clientDB->getStoreByID(9))["itemId"], 1);
    EXPECT_FALSE(g_clientDB->getItemByID(1));
}

TEST_F(ConfigRulesTest, TheCampaignBoxListStopsAtElevenRows) {
    Json rows = Json::array();
    for (int i = 15; i >= 1; --i)  // written out of order; boxes on every barrier
        rows.push_back({{"id", 10100 + i}, {"mapdataID", 10100 + i}, {"boxRewardShowIcon", {43001}}});
    // The sixteenth row has an empty box list and must not be collected, which is why 15 rows are
    // expected below.
    rows.push_back({{"id", 10200}, {"mapdataID", 10200}, {"boxRewardShowIcon", Json::array()}});
    table("mapdata", "mapData.json", rows);
    // The reward list is built from the mapdata rows, so the table must be loaded first. The
    // result is ordered by mapdataID, although the rows were written from 10115 down to 10101.
    g_clientDB->buildMapRewardData();
    EXPECT_EQ(g_clientDB->mapRewardData().size(), 15u);
    EXPECT_EQ(g_clientDB->mapRewardData()[0]["mapdataID"], 10101);

    g_levelManager = std::make_unique<LevelManager>();  // before the map record: every box "not yet"
    Json ten = g_clientDB->getMapRewardTenData();
    // Despite the method's name, the limit is eleven rows: positions 0 to 10 hold barriers 10101
    // to 10111, and the remaining four are cut off.
    ASSERT_EQ(ten.size(), 11u);
    EXPECT_EQ(ten[0]["mapdataID"], 10101);
    EXPECT_EQ(ten[10]["mapdataID"], 10111);
    for (const auto& row : ten) EXPECT_EQ(row["rewardBoxStatu"], 3);
    EXPECT_EQ((*g_clientDB->table("mapdata").findById(10105))["rewardBoxStatu"], 3);  // written into the table
}

TEST_F(ConfigRulesTest, DialogsOfTheMapAndTheCity) {
    table("dialog", "dialog.json", Json::parse(R"([
        {"id": 1, "type": 1, "mapDataID": 10105}, {"id": 2, "type": 4, "mapDataID": 10105},
        {"id": 3, "type": 4, "mapDataID": 10205}])"));
    // The chapter is the map id without its last two digits, so 10105 belongs to chapter 101. Row
    // 1 has the same map but type 1, and only the type 4 row is accepted.
    EXPECT_EQ((*g_clientDB->getPassChapterDialog(101))["id"], 2);
    EXPECT_EQ((*g_clientDB->getPassChapterDialog(102))["id"], 3);
    EXPECT_FALSE(g_clientDB->getPassChapterDialog(103));

    table("mapItemPoint", "mapItemPoint.json", Json::parse(R"([{"index": 4, "pos_1": [10, 20]}])"), "index");
    EXPECT_EQ((*g_clientDB->getMapItemPos(4))["pos_1"], Json::parse("[10, 20]"));
    EXPECT_FALSE(g_clientDB->getMapItemPos(5));

    table("actorDialog", "actorDialog.json", Json::parse(R"([
        {"id": 1, "openLv": 30, "dialog": "late"}, {"id": 2, "openLv": 10, "dialog": "early"},
        {"id": 3, "openLv": 0, "dialog": "first"}])"));
    g_selfModel = std::make_unique<SelfModel>();
    g_selfModel->getRoleVo()["level"] = 0;
    // No row opens below level 0: the draw ends with the row that opens first.
    EXPECT_EQ((*g_clientDB->getRandActorDialog())["dialog"], "first");

    g_selfModel->getRoleVo()["level"] = 20;
    // With three rows, a draw of 0.5 lands on the second. At level 20, row 1 opens too late at 30
    // and is drawn again. The first call therefore uses two draws and the second call continues
    // with the third.
    std::vector<double> draws = {0.0, 0.99, 0.5};  // rows 1 (too high), 3, then 2
    size_t next = 0;
    // The modulo restarts the sequence when it runs out, so a rule that draws more often than
    // expected does not read past the end of the vector.
    platform::Random::current().setSource([&] { return draws[next++ % draws.size()]; });
    EXPECT_EQ((*g_clientDB->getRandActorDialog())["dialog"], "first");
    EXPECT_EQ((*g_clientDB->getRandActorDialog())["dialog"], "early");
}

// Numbers a table may hold that no whole amount can: each rule reads them as no number.
// `asReal` is what a rule that reads the value as a real number and rounds it keeps:
// 2^53 + 1 reaches it as the double 2^53, the edge of the range.
struct OutOfRange {
    // Either a JSON number or a text, because table cells may hold a number in both forms.
    platform::Json value;
    // Stays 0 for values that are no usable number even when read as a real number.
    int64_t asReal = 0;
};

std::vector<OutOfRange> outOfRangeValues() {
    using platform::Json;
    // 2^53 is 9007199254740992. Above it, a double can no longer hold every whole number. The
    // value 2^53 + 1 lies halfway between two doubles and rounds to the even one, 2^53, which is
    // why the last two entries expect kTop.
    constexpr int64_t kTop = int64_t(1) << 53;
    return {{Json(1e30)},
            {Json("1e300")},
            {Json(int64_t(9'000'000'000'000'000'000))},
            {Json(-1e30)},
            {Json(std::numeric_limits<uint64_t>::max())},
            {Json("NaN")},
            {Json("nan")},
            {Json("inf")},
            {Json("-Infinity")},
            {Json("0x1p70")},
            {Json(kTop + 1), kTop},
            {Json(std::to_string(kTop + 1)), kTop}};
}

// The control values are found through an index by name, built once; a table loaded or
// set again, or removed, is what the next lookup sees. Two rows of one name: the first.
TEST_F(ConfigRulesTest, ControlValuesFollowTheControlTableAsItIsReplaced) {
    // role_hp_max appears twice, and 150 is expected because the first row wins over the later
    // 999.
    controls({{"role_hp_max", "150"}, {"role_mp_max", "100"}, {"role_hp_max", "999"}});
    EXPECT_EQ(g_clientDB->getMaxHp(), 150);
    EXPECT_EQ(g_clientDB->getMaxMp(), 100);

    controls({{"role_hp_max", "200"}});
    EXPECT_EQ(g_clientDB->getMaxHp(), 200);
    // The new table has no role_mp_max row. An index kept from the old table would still answer
    // 100 here.
    EXPECT_EQ(g_clientDB->getMaxMp(), std::nullopt);

    // setTable takes a table built in memory, without a file, so this covers the second way of
    // replacing one. The table is moved into the store and not used afterwards.
    ConfigTable set = ConfigTable::keyed("id");
    set.put(ConfigKey(1), Json{{"id", 1}, {"name", "role_mp_max"}, {"value", "70"}});
    g_clientDB->setTable("control", std::move(set));
    EXPECT_EQ(g_clientDB->getMaxHp(), std::nullopt);
    EXPECT_EQ(g_clientDB->getMaxMp(), 70);

    g_clientDB->removeTable("control");
    EXPECT_EQ(g_clientDB->getMaxMp(), std::nullopt);
    EXPECT_FALSE(g_clientDB->getCtrlCfgBtName("role_mp_max"));
}

TEST_F(ConfigRulesTest, TableNumbersBeyondTheRangeReadAsNoNumber) {
    for (const auto& c : outOfRangeValues()) {
        // All checks below run once per value, so the trace adds the current value to a failure
        // message.
        SCOPED_TRACE(c.value.dump());
        const Json& v = c.value;
        // Two levels of the same size: their sum is the other way past the range.
        table("petlevel", "petLevel.json", Json::array({{{"id", 1}, {"level", 1}, {"needExp3", v}},
                                                         {{"id", 2}, {"level", 2}, {"needExp3", v}},
                                                         {{"id", 3}, {"level", 3}, {"needExp3", 4}}}));
        table("exp", "exp.json",
              Json::array({{{"LV", 1}, {"Exp", v}, {"awardPhysical", v}, {"awardSpirit", v},
                            {"mapEliteRewardExp", v}, {"mapEliteRewardGold", v}},
                           {{"LV", 2}, {"Exp", v}}}),
              "LV");
        table("equiplevel", "equipLevel.json", Json::array({{{"id", 1}, {"useGold2", v}}}));
        table("equiprefinelv", "equipRefineLevel.json", Json::array({{{"id", 1}, {"refineExp2", v}}}));
        table("holyLevel", "holyLevel.json", Json::array({{{"id", 1}, {"needExp2", v}}}));
        table("costCount", "costCount.json", Json::array({{{"id", 1}, {"costType", 401}, {"count", 1}, {"cost", v}}}));
        // The ids are taken from the current size plus one, giving 1 to 5. They must differ, since
        // a later row with an equal key would replace the earlier one.
        Json controlRows = Json::array();
        for (const char* name : {"role_hp_max", "role_mp_max", "potential_open_level", "limited_time_discount_level",
                                 "arena_open_level"})
            controlRows.push_back({{"id", controlRows.size() + 1}, {"name", name}, {"value", v}});
        table("control", "Control.json", controlRows);

        // Level 0 looks one row ahead and so reads row 1, which holds the value under test. The
        // same holds for the level-up, equipment, refine and relic checks below that pass 0.
        EXPECT_EQ(g_clientDB->getNeedExp(0, 3), 0);
        // The two unusable rows add nothing and do not spoil the sum, so only the 4 of row 3
        // remains.
        EXPECT_EQ(g_clientDB->getPetAllExp(3, 3), 4);
        EXPECT_EQ(g_clientDB->getExpForLvup(0), 0);
        EXPECT_EQ(g_clientDB->getHpMpRewardForLv(1), std::make_pair(int64_t(0), int64_t(0)));
        // Five energy is exactly one fight, so the reward equals the table value itself. This rule
        // reads real numbers, so 2^53 + 1 gives 2^53 here while the whole-number rules give 0.
        EXPECT_EQ(g_clientDB->getEliteExpMoneyForLv(1, 5), std::make_pair(c.asReal, c.asReal));
        EXPECT_EQ(g_clientDB->getGoldForLvEquip(0, 2), 0);
        EXPECT_EQ(g_clientDB->getExpForRefine(0, 2), 0);
        EXPECT_EQ(g_clientDB->getHolyLvUpNdExp(0, 2), 0);
        EXPECT_EQ(g_clientDB->getCostCountByTypeAndTime(401, 1), 0);
        EXPECT_EQ(g_clientDB->getMaxHp(), std::nullopt);
        EXPECT_EQ(g_clientDB->getMaxMp(), std::nullopt);
        EXPECT_EQ(g_clientDB->getPortantial(), std::nullopt);
        EXPECT_EQ(g_clientDB->getLimitTimeShopOpenLevel(), std::nullopt);
        // The manager is created anew on every pass, after the control table with the current
        // value has been loaded.
        g_systemModelManager = std::make_unique<SystemFuncsManager>();
        EXPECT_EQ(g_systemModelManager->getSystemOpenTeamLv(1200), std::nullopt);  // the arena's level
    }
}

TEST_F(ConfigRulesTest, TotalsAndLevelsStopAtTheLargestAmount) {
    constexpr int64_t kTop = int64_t(1) << 53;
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    table("petlevel", "petLevel.json", Json::array({{{"id", 1}, {"level", 1}, {"needExp3", kTop}},
                                                     {{"id", 2}, {"level", 2}, {"needExp3", kTop}},
                                                     {{"id", 3}, {"level", 3}, {"needExp3", 5}}}));
    table("exp", "exp.json", Json::parse(R"([{"LV": 1, "Exp": 10, "mapEliteRewardExp": 3, "mapEliteRewardGold": -3}])"),
          "LV");
    // The sum 2^53 + 2^53 stops at 2^53, and the 5 of row 3 does not push it further.
    EXPECT_EQ(g_clientDB->getPetAllExp(2, 3), kTop);
    EXPECT_EQ(g_clientDB->getPetAllExp(3, 3), kTop);
    // A level far past the table walks the table, not the levels, and adds nothing more.
    EXPECT_EQ(g_clientDB->getPetAllExp(kMax, 3), kTop);
    EXPECT_EQ(g_clientDB->getPetAllExp(kMin, 3), 0);
    // Levels at the ends of the 64-bit range ask for rows no table has.
    EXPECT_EQ(g_clientDB->getNeedExp(kMax, 3), 5);
    EXPECT_EQ(g_clientDB->getNeedExp(kMin, 3), 0);
    EXPECT_EQ(g_clientDB->getExpForLvup(kMax), 10);
    EXPECT_EQ(g_clientDB->getGoldForLvEquip(kMax, 1), 0);
    EXPECT_EQ(g_clientDB->getExpForRefine(kMax, 1), 0);
    EXPECT_EQ(g_clientDB->getHolyLvUpNdExp(kMax, 1), 0);
    EXPECT_EQ(g_clientDB->getHolyPurifyCfg(kMax, 60001), nullptr);
    // Energy without bound: a reward past the range is none, as a broken row is.
    EXPECT_EQ(g_clientDB->getEliteExpMoneyForLv(1, kMax), std::make_pair(int64_t(0), int64_t(0)));
    EXPECT_EQ(g_clientDB->getEliteExpMoneyForLv(1, kMin), std::make_pair(int64_t(0), int64_t(0)));
}

TEST_F(ConfigRulesTest, CityDialogsPastAGapInTheKeysStillTakePart) {
    // Keys 1, 2 and 4: the only row the player has reached is the one past the gap.
    table("actorDialog", "actorDialog.json", Json::parse(R"([
        {"id": 1, "openLv": 10, "dialog": "later"}, {"id": 2, "openLv": 20, "dialog": "latest"},
        {"id": 4, "openLv": 0, "dialog": "reached"}])"));
    g_selfModel = std::make_unique<SelfModel>();
    g_selfModel->getRoleVo()["level"] = 5;
    std::vector<double> draws = {0.0, 0.5, 0.99};
    size_t next = 0;
    platform::Random::current().setSource([&] { return draws[next++ % draws.size()]; });
    // The draw has to pick among the rows that exist. Counting keys upwards from 1 to the first
    // missing one would stop at 2 and never offer the row with id 4, the only one open at level 5.
    for (int i = 0; i < 3; ++i) EXPECT_EQ((*g_clientDB->getRandActorDialog())["dialog"], "reached");
    // Nothing reached: the row that opens first, wherever it stands.
    g_selfModel->getRoleVo()["level"] = 0;
    EXPECT_EQ((*g_clientDB->getRandActorDialog())["dialog"], "reached");
}

}  // namespace

// Reads numbers the way every table lookup does.
struct TableNumbers : ConfigStore {
    using ConfigStore::toInt;
};

// The second argument of toInt is the fallback, and -1 is used because no valid case here yields
// it. Fractions are rounded down, not cut off: 7.9 gives 7, but -3.5 gives -4. Amounts outside the
// range and texts that are no number give the fallback.
TEST(ConfigStoreNumbers, WholeNumbersBeyondRangeReadAsNoNumber) {
    struct Case { platform::Json value; int64_t expected; };
    for (const auto& c : std::vector<Case>{{platform::Json(42), 42},
                                           {platform::Json(7.9), 7},
                                           {platform::Json("12"), 12},
                                           {platform::Json(-3.5), -4},
                                           {platform::Json(1e300), -1},
                                           {platform::Json(-1e300), -1},
                                           {platform::Json(18446744073709551615ull), -1},
                                           {platform::Json("abc"), -1}}) {
        EXPECT_EQ(TableNumbers::toInt(c.value, -1), c.expected) << c.value.dump();
    }
}
