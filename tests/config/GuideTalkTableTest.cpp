// The demo battle's dialogue lines: the shipped table with its texts in place, and a
// table that is not one.
#include "config/GuideTalkTable.h"

#include "ConfigFixture.h"

namespace {

class GuideTalkTableTest : public ConfigFixture {};

TEST_F(GuideTalkTableTest, TheShippedLinesComeWithTheirTexts) {
    ClientDB& db = makeStore();
    db.loadAll();
    // The result is const, so the checks use at(): a missing key throws and fails the test, where
    // operator[] would be undefined.
    const Json lines = GuideTalkTable::load();
    for (int key = 100; key <= 125; ++key) {
        SCOPED_TRACE(key);
        const Json& line = lines.at(std::to_string(key));
        // Text ids run in step with the keys: 100 gives 127068, 104 gives 127072 and 125 gives
        // 127093.
        EXPECT_EQ(line.at("text"), db.getTextByID(127068 + key - 100));
        EXPECT_TRUE(line.at("side") == 1 || line.at("side") == -1);
        EXPECT_EQ(line.contains("tips"), key <= 104);
        if (key <= 104) EXPECT_EQ(line.at("tips"), db.getTextByID(127099));
    }
    // The field has three states: 1, 0 and absent.
    EXPECT_EQ(lines.at("102").at("angry"), 1);
    EXPECT_EQ(lines.at("109").at("angry"), 0);
    EXPECT_FALSE(lines.at("111").contains("angry"));
    EXPECT_EQ(lines.at("500").at("text"), db.getTextByID(127094));
    EXPECT_EQ(lines.at("501").at("tips"), db.getTextByID(127100));
    EXPECT_FALSE(lines.at("500").contains("side"));
    EXPECT_EQ(lines.at("1000").at("text"), db.getTextByID(127096));
    EXPECT_EQ(lines.at("1000").at("tips"), "");

    // This entry is itself a table of lines, with its own keys 100 and 101, apart from the outer
    // 100 and 101.
    const Json& demo = lines.at(GuideTalkTable::DEMO_KEY);
    EXPECT_EQ(demo.at("100").at("id"), "10006");  // a speaker id stays as written
    EXPECT_EQ(demo.at("100").at("side"), -1);
    EXPECT_EQ(demo.at("100").at("text"), db.getTextByID(127097));
    EXPECT_EQ(demo.at("101").at("id"), "10009");
    EXPECT_EQ(demo.at("101").at("text"), db.getTextByID(127098));
    EXPECT_EQ(demo.at("101").at("tips"), db.getTextByID(127099));
    // The comparisons above would also hold if both sides were empty, so two texts are checked for
    // content.
    for (const auto& text : {lines.at("100").at("text"), demo.at("101").at("text")})
        EXPECT_FALSE(text.get<std::string>().empty());
}

TEST_F(GuideTalkTableTest, AFileThatIsNoTableOfLinesGivesNoLines) {
    useTempFolder();
    makeStore();
    // The line inside is well formed, but a list has no keys to look lines up by; the result is an
    // empty object, not null.
    writeTable("GuideTalk.json", Json::array({{{"text", 127068}}}));
    EXPECT_EQ(GuideTalkTable::load(), Json::object());
    // An id without a text stays as written.
    writeTable("GuideTalk.json", {{"100", {{"side", 1}, {"text", 999999}}}});
    EXPECT_EQ(GuideTalkTable::load().at("100").at("text"), 999999);
}

}  // namespace
