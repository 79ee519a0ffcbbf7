/*
 * Exercises the configuration store at three scales: the whole shipped data set, a fixture
 * folder's text table, and four tiny tables written to a temp folder. The shipped-data tests make
 * and load the store themselves, while the text and lookup fixtures fill it in SetUp, so their
 * tests go straight to g_clientDB. Text tests look at line breaks, formatting and missing ids.
 * Lookup tests look at how a row is found, that the caller gets its own copy, and which fields are
 * filled in on the way out.
 */
#include "config/ClientDB.h"

#include <nlohmann/json.hpp>

#include "ConfigFixture.h"

namespace {

class ClientDBTest : public ConfigFixture {};

// The shipped sample configuration, with the digest table the build wrote from it.
TEST_F(ClientDBTest, TheShippedConfigurationLoadsWholeWithItsDigests) {
    ClientDB& db = makeStore();
    db.loadAll();
    EXPECT_FALSE(confgMd5.isModify());
    EXPECT_GT(confgMd5.size(), 117u);
    // Groups count from 1 up to and including GROUP_COUNT. The field and file go into the failure
    // message because one assertion stands for every table.
    for (int group = 1; group <= ClientDB::GROUP_COUNT; ++group)
        for (const auto& entry : ClientDB::group(group))
            EXPECT_FALSE(db.table(entry.field).empty()) << entry.field << " " << entry.file;
    // A group number without tables gives an empty list, so a loop over it simply does nothing.
    EXPECT_TRUE(ClientDB::group(20).empty());

    // Names are configuration text ids, resolved at load; interface texts come by id.
    EXPECT_EQ(db.getBaseVoById("pet", 10001)->value("name", ""), "Emberfox");
    EXPECT_EQ(db.getTextByID(200112), "Gold");
    EXPECT_FALSE(db.getTextByID(100038).empty());
    // Derived fields exist once their groups are in.
    EXPECT_FALSE(db.mapRewardData().empty());
    EXPECT_FALSE(db.getVipList().empty());
}

// A name or description left as digits after the load names a configuration text the text
// table lacks: the player would read the id.
TEST_F(ClientDBTest, EveryShippedNameAndDescriptionReadsAsWords) {
    ClientDB& db = makeStore();
    db.loadAll();
    // Counts as an id when six or more characters are all digits or plus signs: "100038" is
    // caught, while "12345" is too short and "Level 100038" has letters. The length test also
    // keeps an empty text out, since the search finds no foreign character in it.
    auto isId = [](const platform::Json& value) {
        if (!value.is_string()) return false;
        const auto& text = value.get_ref<const std::string&>();
        return text.size() >= 6 && text.find_first_not_of("0123456789+") == std::string::npos;
    };
    for (int group = 1; group <= ClientDB::GROUP_COUNT; ++group)
        for (const auto& entry : ClientDB::group(group))
            db.table(entry.field).forEachRow([&](const platform::Json& row) {
                if (!row.is_object()) return;
                for (const char* field : {"name", "desc"})
                    if (auto it = row.find(field); it != row.end())
                        EXPECT_FALSE(isId(*it)) << entry.file << ": " << field << " " << it->dump();
            });
}

class ClientDBTextTest : public ConfigFixture {
protected:
    // The order matters: the base creates the singleton scope that makeStore uses, and the fixture
    // folder must be searched first before group 1 is read.
    void SetUp() override {
        ConfigFixture::SetUp();
        useFixture("config");
        makeStore().loadConfig1();
    }
};

TEST_F(ClientDBTextTest, WrittenLineBreaksBecomeLineBreaks) {
    EXPECT_EQ(g_clientDB->getTextByID(100002), "First\nSecond\n\nEnd");
    // A break that is already real stays as it is beside the converted one.
    EXPECT_EQ(g_clientDB->getTextByID(100006), "A real\nbreak\nand a written one");
}

TEST_F(ClientDBTextTest, FormatsOnlyWhenArgumentsAreGiven) {
    // Without arguments the placeholder comes back untouched, and so does the lone percent sign of
    // 100007.
    EXPECT_EQ(g_clientDB->getTextByID(100003), "Take %d gold");
    EXPECT_EQ(g_clientDB->getTextByID(100003, 5), "Take 5 gold");
    EXPECT_EQ(g_clientDB->getTextByID(100007), "100% sure");
    // Covers precision, padding on either side and hexadecimal: 99.5 prints as 99.50, "ab" is
    // padded in front, 7 is padded behind, and 255 becomes ff.
    EXPECT_EQ(g_clientDB->getTextByID(100008, 99.5, "ab", 7, 255), "99.50% done,    ab|7   |ff");
}

TEST_F(ClientDBTextTest, AMismatchedFormatFormatsWhatItCan) {
    // One argument for three placeholders fills the first and leaves the other two as written.
    EXPECT_EQ(g_clientDB->getTextByID(100004, "Ann"), "Ann has %d of %d");
    // The surplus fourth argument is dropped.
    EXPECT_EQ(g_clientDB->getTextByID(100004, 1, 2, 3, 4), "1 has 2 of 3");
    // A text given to a %d placeholder is put in as it is.
    EXPECT_EQ(g_clientDB->getTextByID(100003, "lots"), "Take lots gold");
}

TEST_F(ClientDBTextTest, AMissingIdGivesTheEmptyText) {
    // The capture must exist before the lookup, or the message would be missed.
    platform::LogCapture log;
    EXPECT_EQ(g_clientDB->getTextByID(999999), "");
    EXPECT_TRUE(log.contains("getTextByID==============没有发现文本：\t999999"));
    // The loader keyed "100002" under the number: the text of the digits finds nothing.
    EXPECT_FALSE(g_clientDB->getTextByName("100002"));
    EXPECT_EQ(g_clientDB->getTextByName("welcome", {std::string("Ann")}), "Welcome, Ann");
}

TEST_F(ClientDBTextTest, ABareNumberNamingAConfigurationTextIsReplacedAtLoad) {
    EXPECT_EQ(g_clientDB->getTextByID(100005), "Flame");
    EXPECT_TRUE(ConfigLoader::configTextNode());  // the text table came in with group 1
}

TEST(ClientDBStaticTest, ChangeText2TestReplacesEachWideCharacterByOneMark) {
    // The input holds characters of two, three and four bytes, and each becomes a single mark. The
    // second of the adjacent marks is written as \x3F because two question marks before an
    // exclamation mark form a trigraph in older C++ standards.
    EXPECT_EQ(ClientDB::changeText2Test("a\xC3\xA9z\xE4\xB8\xAD\xF0\x9F\x98\x80!"), "a?z?\x3F!");
    // These results match whole division by 10000: 43001 gives 4, 120003 gives 12, and 9999 gives
    // 0.
    EXPECT_EQ(ClientDB::kindOf(43001), 4);
    EXPECT_EQ(ClientDB::kindOf(120003), 12);
    EXPECT_EQ(ClientDB::kindOf(9999), 0);
}

class ClientDBLookupTest : public ConfigFixture {
protected:
    // The temp folder has to come before writeTable, which writes into it, and the store before
    // loadTable.
    void SetUp() override {
        ConfigFixture::SetUp();
        useTempFolder();
        writeTable("pet.json", Json::parse(R"([
            {"ID": 10005, "name": "Stonewing", "quality": 2, "dubbing": "stone", "skills": [1, [2, 3]], "info": {"a": 1}},
            {"ID": 18006, "name": "Drake", "instruction": "Team attack +%d"}])"));
        writeTable("equip.json", Json::parse(R"([{"ID": 30012, "name": "Crown"}])"));
        writeTable("animal.json", Json::parse(R"([{"ID": 110003, "name": "Hoof"}])"));
        writeTable("holyFragment.json", Json::parse(R"([{"ID": 70011, "holyId": 60001}])"));
        ClientDB& db = makeStore();
        db.loadTable("pet", "pet.json");
        db.loadTable("equip", "equip.json");
        db.loadTable("animal", "animal.json");
        // Registered in lower case although the file name is mixed, so the lookup by
        // "HolyFragment" shows that case is ignored.
        db.loadTable("holyfragment", "holyFragment.json");
    }
};

TEST_F(ClientDBLookupTest, RowsByTableNameInAnyCaseAndIdAsNumberOrDigits) {
    auto row = g_clientDB->getBaseVoById("Pet", "10005");
    ASSERT_TRUE(row);
    EXPECT_EQ((*row)["name"], "Stonewing");
    // A floating-point id with a whole value finds the same row as the integer.
    EXPECT_EQ(g_clientDB->getBaseVoById("PET", 10005.0)->value("name", ""), "Stonewing");
    EXPECT_EQ(g_clientDB->getBaseVoById("HolyFragment", 70011)->value("holyId", 0), 60001);
}

TEST_F(ClientDBLookupTest, TheCopyIsDeepAndItsChangesStayWithTheCaller) {
    auto row = g_clientDB->getBaseVoById("pet", 10005);
    (*row)["name"] = "changed";
    (*row)["skills"][1][0] = 99;
    (*row)["info"]["a"] = 5;
    // A shallow copy would pass the name check but let the nested array and object changes reach
    // the table.
    auto again = g_clientDB->getBaseVoById("pet", 10005);
    EXPECT_EQ((*again)["name"], "Stonewing");
    EXPECT_EQ((*again)["skills"][1][0], 2);
    EXPECT_EQ((*again)["info"]["a"], 1);
}

TEST_F(ClientDBLookupTest, AMissingDubbingBecomesEmpty) {
    // The fallback "?" tells an absent field from an empty one: row 18006 has no dubbing in its
    // table, yet the copy carries an empty text.
    EXPECT_EQ(g_clientDB->getBaseVoById("pet", 18006)->value("dubbing", "?"), "");
    EXPECT_EQ(g_clientDB->getBaseVoById("pet", 10005)->value("dubbing", "?"), "stone");
}

TEST_F(ClientDBLookupTest, TheDrakeDescriptionFollowsTheTeamLevel) {
    _singletons->create({&g_selfModel});
    // The bonus grows by 100 for each full ten levels, starting at 100: level 37 gives (3 + 1) *
    // 100 = 400. Levels 9 and 10 sit on either side of a step.
    const std::pair<int, const char*> cases[] = {{37, "Team attack +400"}, {9, "Team attack +100"}, {10, "Team attack +200"}};
    for (auto [level, text] : cases) {
        g_selfModel->getRoleVo()["level"] = level;
        EXPECT_EQ(g_clientDB->getBaseVoById("pet", 18006)->value("instruction", ""), text) << level;
    }
    // Only the copy is filled; the table keeps its placeholder.
    EXPECT_EQ((*g_clientDB->table("pet").findById(18006))["instruction"], "Team attack +%d");
}

TEST_F(ClientDBLookupTest, AMissingRowGivesNothingAndATraceOfTheCaller) {
    platform::LogCapture log;
    EXPECT_FALSE(g_clientDB->getBaseVoById("pet", 424242));
    EXPECT_TRUE(log.contains("\t  Error: have no this id\tpet\t424242"));
    EXPECT_TRUE(log.contains("   dump from: "));
    EXPECT_TRUE(log.contains("ClientDBTest.cpp"));
    // Two rulers of 34 equals signs belong to this one failure, so they are counted before the
    // further failed lookups below.
    EXPECT_EQ(log.count(std::string(34, '=')), 2u);
    // Tables no group loads, and ids that are no numbers, find nothing either.
    EXPECT_FALSE(g_clientDB->getBaseVoById("passiveSkill", 1));
    EXPECT_FALSE(g_clientDB->getBaseVoById("pet", "ten"));
}

TEST_F(ClientDBLookupTest, TheRowOfAnyObjectComesFromItsTypeId) {
    struct Case {
        int64_t typeID;
        int kind;
        const char* name;
    };
    // Kinds 2, 5 and 12 have no rows of their own here and borrow another kind's: 20005 finds pet
    // 10005, 50012 finds equip 30012, and 120003 finds animal 110003.
    const Case cases[] = {{10005, 1, "Stonewing"}, {20005, 2, "Stonewing"}, {30012, 3, "Crown"},
                          {50012, 5, "Crown"},     {110003, 11, "Hoof"},    {120003, 12, "Hoof"}};
    for (const auto& c : cases) {
        auto [row, kind] = g_clientDB->getBaseDataByID(c.typeID);
        EXPECT_EQ(kind, c.kind) << c.typeID;
        ASSERT_TRUE(row) << c.typeID;
        EXPECT_EQ((*row)["name"], c.name) << c.typeID;
    }
    auto [title, kind] = g_clientDB->getBaseDataByID(160001);
    EXPECT_FALSE(title);
    // The kind is still reported when no row is found, so a caller must test the row itself.
    EXPECT_EQ(kind, 16);
}

}  // namespace
