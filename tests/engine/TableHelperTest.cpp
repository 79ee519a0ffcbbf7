#include "engine/TableHelper.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>

#include "platform/core/Log.h"

namespace {

using platform::Json;

// A dump with every table identity replaced by "T", so that it can be compared.
std::string withoutIdentities(const std::string& dump) {
    return std::regex_replace(dump, std::regex("table: 0x[0-9a-fA-F]+|table: \\(nil\\)"), "T");
}

TEST(TableHelperTest, FindGivesTheKeyOfAValue) {
    Json object = {{"a", 1}, {"b", "x"}};
    EXPECT_EQ(TableHelper::find(object, "x"), Json("b"));
    EXPECT_EQ(TableHelper::find(object, 2), std::nullopt);
    Json array = {10, 20, 30};
    EXPECT_EQ(TableHelper::find(array, 20), Json(2));  // positions count from 1
    EXPECT_EQ(TableHelper::find(array, "20"), std::nullopt);
    EXPECT_EQ(TableHelper::find(Json(5), 5), std::nullopt);
}

TEST(TableHelperTest, EmptinessOfTables) {
    EXPECT_TRUE(TableHelper::tableIsEmpty(Json::object()));
    EXPECT_TRUE(TableHelper::tableIsEmpty(Json::array()));
    EXPECT_TRUE(TableHelper::tableIsEmpty(Json()));
    EXPECT_FALSE(TableHelper::tableIsEmpty(Json{{"a", false}}));
    EXPECT_FALSE(TableHelper::tableIsEmpty(Json::array({Json()})));
}

TEST(TableHelperTest, TostringDumpsNestedTablesOneLevelDeeper) {
    Json table = {{"name", "pet"}, {"lv", 3}, {"rate", 1.5}, {"on", true}, {"list", {7, "x"}}};
    const std::string expected =
        "T\n"
        "{\n"
        "  [\"list\"]=T\n"
        "  {\n"
        "    [1]=7\n"
        "    [2]=\"x\"\n"
        "  }\n"
        "  [\"lv\"]=3\n"
        "  [\"name\"]=\"pet\"\n"
        "  [\"on\"]=true\n"
        "  [\"rate\"]=1.5\n"
        "}";
    EXPECT_EQ(withoutIdentities(TableHelper::tostring(table)), expected);
    EXPECT_EQ(withoutIdentities(TableHelper::tostring(Json::object(), "  ")), "T\n  {\n  }");
}

TEST(TableHelperTest, ATableHoldingItselfEnds) {
    // JSON tables are values: putting a table into itself stores a copy, so the dump ends.
    Json table = {{"a", 1}};
    for (int i = 0; i < 3; ++i) table["self"] = table;
    const std::string dump = TableHelper::tostring(table);
    EXPECT_EQ(std::count(dump.begin(), dump.end(), '{'), 4);
}

TEST(TableHelperTest, NothingLogsAndDumpsAnEmptyTable) {
    platform::LogCapture capture;
    EXPECT_EQ(withoutIdentities(TableHelper::tostring(Json())), "T\n{\n}");
    EXPECT_TRUE(capture.contains("logt的数据为空"));
}

}  // namespace
