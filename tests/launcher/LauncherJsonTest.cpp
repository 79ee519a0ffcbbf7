#include "launcher/LauncherJson.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/DebugLevel.h"
#include "platform/core/Log.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using platform::Json;

class LauncherJsonTest : public ::testing::Test {
protected:
    void TearDown() override { DebugLevel::set(1); }
    std::string write(const std::string& name, const std::string& text) {
        fs::path p = _dir / name;
        std::ofstream(p) << text;
        return p.string();
    }
    platform::test::TempDir _tmp;
    fs::path _dir{_tmp.path()};
};

TEST_F(LauncherJsonTest, DecodeFailureIsReportedOnlyAboveDebugLevelOne) {
    {
        platform::LogCapture log;
        EXPECT_FALSE(LauncherJson::decode("{oops"));
        EXPECT_TRUE(log.lines().empty());
    }
    DebugLevel::set(2);
    platform::LogCapture log;
    EXPECT_FALSE(LauncherJson::decode("{oops"));
    EXPECT_FALSE(LauncherJson::encode(Json(std::string("\xff\xfe"))));  // not UTF-8
    EXPECT_TRUE(log.contains("json.decode() - decoding failed: "));
    EXPECT_TRUE(log.contains("json.encode() - encoding failed: "));
    EXPECT_EQ(LauncherJson::decode(R"({"a":[1,null]})")->at("a")[1], LauncherJson::null());
}

TEST_F(LauncherJsonTest, TextNestedPastTheReadersLimitDecodesToNothing) {
    for (size_t levels : {size_t(10'000), size_t(200'000)}) {
        platform::LogCapture log;
        EXPECT_FALSE(LauncherJson::decode(std::string(levels, '[') + std::string(levels, ']'))) << levels;
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains("json.decode(): refused, nested deeper than 128 levels"));
    }
    EXPECT_TRUE(LauncherJson::decode(std::string(128, '[') + std::string(128, ']')));
}

TEST_F(LauncherJsonTest, LoadJsonConfigChoosesTheKeyField) {
    // `ID` without `id` indexes by `ID`.
    auto byUpper = LauncherJson::loadJsonConfig(write("upper.json", R"([{"ID":3,"v":"c"},{"ID":4,"v":"d"}])"));
    ASSERT_TRUE(byUpper);
    EXPECT_EQ(byUpper->keyField(), "ID");
    ASSERT_TRUE(byUpper->findById(4));
    EXPECT_EQ(byUpper->findById(4)->at("v"), "d");

    // `id` comes first when a row has several; a given key wins over both.
    auto path = write("both.json", R"([{"id":1,"Id":9,"code":"x"}])");
    EXPECT_EQ(LauncherJson::loadJsonConfig(path)->keyField(), "id");
    auto byCode = LauncherJson::loadJsonConfig(path, "code");
    EXPECT_EQ(byCode->keyField(), "code");
    EXPECT_TRUE(byCode->findByJsonKey("x"));

    // No key field in the first row: the content as it came.
    auto plain = LauncherJson::loadJsonConfig(write("nokey.json", R"([{"fileName":"a.png"}])"));
    EXPECT_FALSE(plain->isKeyed());
    EXPECT_EQ(plain->rawValue()[0]["fileName"], "a.png");
}

TEST_F(LauncherJsonTest, LoadJsonConfigKeepsOtherContentAsItCame) {
    auto empty = LauncherJson::loadJsonConfig(write("empty.json", "[]"));
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->isKeyed());
    EXPECT_EQ(empty->rawValue(), Json::array());

    auto object = LauncherJson::loadJsonConfig(write("object.json", R"({"id":5,"a":1})"));
    EXPECT_FALSE(object->isKeyed());
    EXPECT_EQ(object->rawValue()["a"], 1);
    EXPECT_EQ(object->findById(5), nullptr);

    EXPECT_FALSE(LauncherJson::loadJsonConfig((_dir / "absent.json").string()));
    EXPECT_FALSE(LauncherJson::loadJsonConfig(write("broken.json", "[{")));
}

TEST_F(LauncherJsonTest, NumericKeyTextsBecomeNumbersExceptForName) {
    auto texts = LauncherJson::loadJsonConfig(
        write("texts.json", R"([{"id":"100009","value":"Retry"},{"id":7.0,"value":"seven"},{"id":"abc","value":"x"},
                                {"value":"no id"},{"id":100009,"value":"again"}])"));
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->size(), 3u);  // the row without an id is left out
    EXPECT_EQ(texts->findById(100009)->at("value"), "again");  // a later row replaces an earlier one
    EXPECT_EQ(texts->findById(7)->at("value"), "seven");        // 7 and 7.0 are one key
    EXPECT_EQ(texts->findByJsonKey("abc")->at("value"), "x");
    EXPECT_EQ(texts->findByJsonKey("100009"), nullptr);

    auto names = LauncherJson::loadJsonConfig(write("names.json", R"([{"name":"12","v":1}])"), "name");
    EXPECT_TRUE(names->findByJsonKey("12"));
    EXPECT_EQ(names->findById(12), nullptr);
}

TEST_F(LauncherJsonTest, RowsWithoutAUsableKeyAreLeftOutWithALogLine) {
    platform::LogCapture log;
    auto table = LauncherJson::loadJsonConfig(
        write("keys.json", R"([{"id":1,"value":"one"},{"id":true},{"id":null},"not a row",{"id":[2]},{"id":"3"}])"));
    ASSERT_TRUE(table);
    EXPECT_EQ(table->size(), 2u);
    EXPECT_EQ(table->findById(1)->at("value"), "one");
    EXPECT_TRUE(table->findById(3));
    for (int row : {2, 3, 4, 5})
        EXPECT_TRUE(log.contains("launcher table: row " + std::to_string(row) + " has no id")) << row;
}

}  // namespace
