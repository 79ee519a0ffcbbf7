// The outfit collection and its bonuses over a small set of tables: the grown values by
// level, the set sums with and without ownership, the talents unlocked by level, the
// strip's order, the price of a level, and one outfit however its id is written.
#include "managers/MechaManager.h"

#include <gtest/gtest.h>

#include "config/ConfigFixture.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

namespace {

using platform::Json;

// Checks g_mechaManager against small tables written to a temporary folder, so every expected
// number can be worked out from the rows in SetUp. A test hands the manager the player's records
// with setMechaDB, which replaces the earlier ones, and then asks for bonuses, talents, strip
// entries or prices. Those answers join the records with the tables. The face chosen in SetUp
// decides which character outfit the strip shows, and a listener counts the change events sent
// when an outfit is gained.
class MechaManagerTest : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        useTempFolder();
        // Outfits with petId 0, or with no petId as in 100005, are general, and the others belong
        // to one character. Columns left out or holding type 0 give no bonus entry.
        writeTable("mecha.json", Json::parse(R"([
            {"ID": 100001, "name": "Walker", "quality": 3, "order": 2, "petId": 0,
             "effectBaseType1": 1, "effectBaseValue1": 100, "effectBaseType2": 0, "effectBaseValue2": 0,
             "effectGrowType1": 2, "effectGrowValue1": 12.5, "effectGrowType2": 0, "effectGrowValue2": 0,
             "effectGrowType3": 51, "effectGrowValue3": 15, "effectGrowType4": 0, "effectGrowValue4": 0},
            {"ID": 100002, "name": "Guard", "quality": 2, "order": 1, "petId": 0, "effectBaseType1": 2, "effectBaseValue1": 50},
            {"ID": 100003, "name": "Cloak", "quality": 1, "order": 9, "petId": 10001},
            {"ID": 100004, "name": "Mantle", "quality": 1, "order": 0, "petId": 10002},
            {"ID": 100005, "name": "Vest", "quality": 1, "order": 3}])"));
        // Both sets carry type 1, so their sum must be merged. Set 1 names type 51 before type 1,
        // which lets the tests tell row order from sorted order.
        writeTable("mechaList.json", Json::parse(R"([
            {"ID": 2, "needMecha": [100005], "effectType1": 1, "effectValue1": 150, "effectType2": 4, "effectValue2": 50},
            {"ID": 1, "needMecha": [100001, 100002], "effectType1": 51, "effectValue1": 300, "effectType2": 1, "effectValue2": 200}])"));
        // The level 6 row stands before the level 3 row on purpose: the tests expect the talents
        // by rising level, whatever the file's order.
        writeTable("mechaTalent.json", Json::parse(R"([
            {"id": 2, "mechaId": 100001, "mechaLevel": 6, "effectType1": 103, "effectValue1": 200},
            {"id": 1, "mechaId": 100001, "mechaLevel": 3, "effectType1": 103, "effectValue1": 100, "effectType2": -1, "effectValue2": 9},
            {"id": 3, "mechaID": 100002, "mechaLevel": 1, "effectType1": 104, "effectValue1": 5}])"));
        writeTable("mechaLevel.json", Json::parse(R"([
            {"level": 2, "useGold3": 400, "useObjId3": 0, "useObj3": 0},
            {"level": 3, "useGold3": 600, "useObjId3": 40531, "useObj3": 2}])"));
        // The face text ties a face to a character: face 1 is "pet10001" and so matches the outfit
        // whose petId is 10001.
        writeTable("face.json", Json::parse(R"([{"id": 1, "face": "pet10001"}, {"id": 2, "face": "pet10002"}])"));
        ClientDB& db = makeStore();
        db.loadTable("mecha", "mecha.json");
        db.loadTable("mechalist", "mechaList.json");
        db.loadTable("mechatalent", "mechaTalent.json");
        // This table is keyed by its level column, since its rows have no id.
        db.loadTable("mechalevel", "mechaLevel.json", std::string("level"));
        db.loadTable("face", "face.json");
        makeManagers();
        g_selfModel->setFaceID(1);
        listening = g_gameContext->addEvt(MODIFY_MSG::MODIFY_MSG_, [this](Json&) { ++modifyEvents; });
    }
    // As the tests use it, state 2 is worn and 1 is owned but not worn. An outfit without a record
    // reads as state 0.
    static Json record(int64_t id, int64_t state, int64_t level) {
        return {{"mechaID", id}, {"state", state}, {"level", level}, {"feeds", Json::object()}};
    }
    // Reduces entries to type and value but keeps their order, so a comparison checks the order as
    // well.
    static std::vector<std::pair<int64_t, double>> pairs(const std::vector<MechaManager::AttrEntry>& entries) {
        std::vector<std::pair<int64_t, double>> out;
        for (const auto& e : entries) out.emplace_back(e.effectType, e.effectValue);
        return out;
    }

    platform::Registration listening;
    int modifyEvents = 0;
};

TEST_F(MechaManagerTest, GrownValuesRiseByOneStepPerLevelAboveOneRoundedDown) {
    struct Case {
        int64_t level;
        double hp, percent;
    };
    // The growth is the step times (level - 1). At level 2 the 12.5 step gives 12.5, cut to 12,
    // and at level 5 it gives 12.5 x 4 = 50 exactly, so the rounding applies to the total and not
    // to each step. At level 1 the entries stay in the list with value 0.
    for (const Case& c : {Case{1, 0, 0}, Case{2, 12, 15}, Case{5, 50, 60}}) {
        g_mechaManager->setMechaDB(Json::array({record(100001, 2, c.level)}));
        // Without an id the question is about the worn outfit, here the record with state 2.
        const auto worn = g_mechaManager->getFashionAttValueByID();
        EXPECT_EQ(pairs(worn.base), (std::vector<std::pair<int64_t, double>>{{1, 100}})) << c.level;
        EXPECT_EQ(pairs(worn.add), (std::vector<std::pair<int64_t, double>>{{2, c.hp}, {51, c.percent}})) << c.level;
        EXPECT_EQ(pairs(g_mechaManager->getFashionAttValueByID(100001).add), pairs(worn.add));
    }
    // Asked by id, an outfit not owned keeps its fixed values and grows by nothing.
    g_mechaManager->setMechaDB(Json());
    const auto notOwned = g_mechaManager->getFashionAttValueByID(100001);
    EXPECT_EQ(pairs(notOwned.base).size(), 1u);
    EXPECT_EQ(pairs(notOwned.add), (std::vector<std::pair<int64_t, double>>{{2, 0}, {51, 0}}));
}

TEST_F(MechaManagerTest, WithoutAWornOutfitOnlyCompleteSetsCount) {
    // Outfit 100001 is at level 6, enough for both its talents, yet it gives none because nothing
    // is worn. Sets need only ownership, so their bonuses still count.
    g_mechaManager->setMechaDB(Json::array({record(100001, 1, 6), record(100002, 1, 1), record(100005, 1, 1)}));
    const auto worn = g_mechaManager->getFashionAttValueByID();
    EXPECT_TRUE(worn.base.empty());
    EXPECT_TRUE(worn.add.empty());
    EXPECT_TRUE(g_mechaManager->getMechaTalValueByID().empty());
    // Both sets are complete: attack 200 + 150 is one entry, by ascending type.
    EXPECT_EQ(pairs(g_mechaManager->getMechaAttValueByID()),
              (std::vector<std::pair<int64_t, double>>{{1, 350}, {4, 50}, {51, 300}}));
}

TEST_F(MechaManagerTest, ASetMissingAMemberAddsNothingUnlessOwnershipIsIgnored) {
    // Set 1 also needs 100002 and set 2 needs 100005, so wearing 100001 completes neither.
    g_mechaManager->setMechaDB(Json::array({record(100001, 2, 1)}));
    EXPECT_TRUE(g_mechaManager->getMechaAttValueByID().empty());
    EXPECT_TRUE(g_mechaManager->getMechaAttValueByID(1).empty());
    // One set asked by id lists its effects in the row's own order, 51 before 1. The sum over all
    // sets below is sorted by type.
    EXPECT_EQ(pairs(g_mechaManager->getMechaAttValueByID(1, true)),
              (std::vector<std::pair<int64_t, double>>{{51, 300}, {1, 200}}));
    EXPECT_EQ(pairs(g_mechaManager->getMechaAttValueByID(std::nullopt, true)),
              (std::vector<std::pair<int64_t, double>>{{1, 350}, {4, 50}, {51, 300}}));
    // An unknown set id gives an empty list, not a failure.
    EXPECT_TRUE(g_mechaManager->getMechaAttValueByID(99).empty());
}

TEST_F(MechaManagerTest, ATalentAtExactlyTheLevelIsUnlocked) {
    struct Case {
        int64_t level;
        std::vector<int64_t> unlocked;
    };
    for (const Case& c : {Case{2, {}}, Case{3, {3}}, Case{6, {3, 6}}}) {
        g_mechaManager->setMechaDB(Json::array({record(100001, 2, c.level)}));
        std::vector<int64_t> levels;
        for (const auto& t : g_mechaManager->getMechaTalValueByID()) levels.push_back(t.level);
        EXPECT_EQ(levels, c.unlocked) << c.level;
    }
    // Types of 0 or less are no effect; `all` lists every talent row of the outfit.
    const auto all = g_mechaManager->getMechaTalValueByID(100001, true);
    ASSERT_EQ(all.size(), 2u);
    // The row's second effect has type -1, so its value 9 is dropped.
    EXPECT_EQ(pairs(all[0].effect), (std::vector<std::pair<int64_t, double>>{{103, 100}}));
    // The older rows that name their outfit `mechaID` count too.
    g_mechaManager->setMechaDB(Json::array({record(100002, 2, 1)}));
    EXPECT_EQ(g_mechaManager->getMechaTalValueByID().size(), 1u);
    // Outfit 100001 has no record any more, so without `all` its talents stay locked.
    EXPECT_TRUE(g_mechaManager->getMechaTalValueByID(100001).empty());
}

TEST_F(MechaManagerTest, AnOutfitIdWrittenAsTextOrNumberNamesOneOutfit) {
    // The keys "a", "b" and "c" don't identify the outfit; the mechaID inside does. The text and
    // the number fall together into one record, which ends with level 5 from "b", and "x" is
    // dropped because it is no number.
    g_mechaManager->setMechaDB(Json::parse(R"({"a": {"mechaID": "100001", "level": 4, "state": 1},
        "b": {"mechaID": 100001, "level": 5, "state": 2}, "c": {"mechaID": "x"}})"));
    EXPECT_EQ(g_mechaManager->getMechaDB().size(), 1u);
    EXPECT_TRUE(g_mechaManager->hasGetMecha(100001));
    ASSERT_TRUE(g_mechaManager->recordOf(100001));
    // The id is kept as a number even though one entry gave it as text.
    EXPECT_EQ((*g_mechaManager->recordOf(100001))["mechaID"], 100001);
    EXPECT_EQ((*g_mechaManager->recordOf(100001))["level"], 5);
    // Gaining it now changes nothing and tells no one; a new outfit is recorded and told.
    g_mechaManager->updateMacha(100001);
    EXPECT_EQ(modifyEvents, 0);
    EXPECT_EQ((*g_mechaManager->recordOf(100001))["level"], 5);
    g_mechaManager->updateMacha(100002);
    EXPECT_EQ(modifyEvents, 1);
    // A gained outfit starts at level 1, owned but not worn, with empty feeds.
    EXPECT_EQ(*g_mechaManager->recordOf(100002), Json::parse(R"({"level": 1, "state": 1, "mechaID": 100002, "feeds": {}})"));
}

TEST_F(MechaManagerTest, TheStripPutsTheFacesOutfitFirstThenWornOwnedNotOwnedByOrder) {
    // The worn outfit has order 3 and the owned one order 2, while the one not owned has order 1.
    // The expected order is therefore the reverse of what `order` alone would give, which shows
    // that it only ranks outfits of equal state.
    g_mechaManager->setMechaDB(Json::array({record(100005, 2, 1), record(100001, 1, 3)}));
    auto ids = [](const std::vector<Json>& entries) {
        std::vector<int64_t> out;
        for (const auto& e : entries) out.push_back(e["ID"].get<int64_t>());
        return out;
    };
    // The other face's outfit never shows; without the hall only the general ones.
    EXPECT_EQ(ids(g_mechaManager->stripEntries(true)), (std::vector<int64_t>{100003, 100005, 100001, 100002}));
    EXPECT_EQ(ids(g_mechaManager->stripEntries(false)), (std::vector<int64_t>{100005, 100001, 100002}));
    const auto strip = g_mechaManager->stripEntries(false);
    EXPECT_EQ(strip[1]["level"], 3);
    // An outfit without a record is filled in with state 0, level 1 and empty feeds, so strip
    // readers find the same fields on every entry here.
    EXPECT_EQ(strip[2]["state"], 0);
    EXPECT_EQ(strip[2]["level"], 1);
    EXPECT_TRUE(strip[2]["feeds"].empty());
    EXPECT_TRUE(g_mechaManager->ownsGeneralMecha());
    g_mechaManager->setMechaDB(Json::array({record(100003, 2, 1)}));
    // The only owned outfit belongs to a character, so it doesn't count as general, even when
    // worn.
    EXPECT_FALSE(g_mechaManager->ownsGeneralMecha());
    g_selfModel->setFaceID(2);
    // The strip follows the current face: after the change to face 2, outfit 100004 takes the
    // first place.
    EXPECT_EQ(ids(g_mechaManager->stripEntries(true)).front(), 100004);
}

TEST_F(MechaManagerTest, ALevelsPriceIsReadInTheColumnsOfTheQuality) {
    // The arguments are level and quality, and the quality picks the column suffix: quality 3
    // reads useGold3, useObjId3 and useObj3. An item id of 0 means that gold alone is asked.
    auto two = g_mechaManager->priceOf(2, 3);
    ASSERT_TRUE(two);
    EXPECT_EQ(two->gold, 400);
    EXPECT_EQ(two->itemID, 0);
    auto three = g_mechaManager->priceOf(3, 3);
    ASSERT_TRUE(three);
    EXPECT_EQ(three->itemID, 40531);
    EXPECT_EQ(three->itemCount, 2);
    // A level without a row has no price, so callers must test the result before reading it.
    EXPECT_FALSE(g_mechaManager->priceOf(4, 3));
    // setOf finds the set whose needMecha lists the outfit, owned or not, and is empty for an
    // outfit in no set.
    ASSERT_TRUE(g_mechaManager->setOf(100002));
    EXPECT_EQ((*g_mechaManager->setOf(100002))["ID"], 1);
    EXPECT_FALSE(g_mechaManager->setOf(100003));
}

}  // namespace
