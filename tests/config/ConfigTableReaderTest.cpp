#include "config/ConfigTableReader.h"

#include "ConfigFixture.h"
#include "engine/ProtectedNumber.h"

namespace {

// A table written out whole: its form, key field, keys in order and rows, so that two
// reads of one file can be compared.
std::string describe(const ConfigTable& table) {
    platform::Json out = {{"form", static_cast<int>(table.form())}, {"keyField", table.keyField()}};
    platform::Json keys = platform::Json::array();
    for (const ConfigKey& key : table.keys()) keys.push_back((key.isText() ? "text " : "number ") + key.toString());
    out["keys"] = keys;
    platform::Json rows = platform::Json::array();
    table.forEachRow([&](const platform::Json& row) { rows.push_back(row); });
    out["rows"] = rows;
    out["raw"] = table.rawValue();
    return out.dump();
}

class ConfigTableReaderTest : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        ConfigLoader::resetConfigTextNode();
    }
    void TearDown() override {
        ConfigLoader::resetConfigTextNode();
        ConfigFixture::TearDown();
    }

    // The file read twice: before the configuration texts are read (the rows wait for the
    // end of the file) and after (text ids are resolved as the rows arrive).
    std::pair<std::string, std::string> readBothWays(const std::string& file,
                                                     const std::optional<std::string>& key = std::nullopt) {
        ConfigLoader::resetConfigTextNode();
        auto waiting = ConfigLoader::loadJsonConfig("config/" + file, key);
        ConfigLoader::getConfigTextByID(5);  // the texts are read now, whatever the file held
        EXPECT_TRUE(ConfigLoader::configTextsRead()) << file;
        auto asTheyCome = ConfigLoader::loadJsonConfig("config/" + file, key);
        EXPECT_TRUE(waiting && asTheyCome) << file;
        if (!waiting || !asTheyCome) return {};
        return {describe(*waiting), describe(*asTheyCome)};
    }
};

TEST_F(ConfigTableReaderTest, RowsReadAsTheyComeEqualRowsResolvedAfterTheFile) {
    useFixture("config");
    const std::vector<std::pair<const char*, std::optional<std::string>>> files = {
        {"texts.json", std::nullopt},     {"keyedLower.json", std::nullopt}, {"keyedUpper.json", std::nullopt},
        {"keyedMixed.json", std::nullopt}, {"listTable.json", std::nullopt},  {"listTable.json", "level"},
        {"nameKey.json", "name"},         {"skills.json", std::nullopt},     {"notArray.json", std::nullopt},
        {"emptyArray.json", std::nullopt}, {"TextNode.json", std::nullopt},
    };
    for (const auto& [file, key] : files) {
        auto [waiting, asTheyCome] = readBothWays(file, key);
        EXPECT_EQ(waiting, asTheyCome) << file;
    }
}

TEST_F(ConfigTableReaderTest, KeysAreReadBeforeTheirTextIsResolvedAndRepeatedFieldsKeepTheLast) {
    useTempFolder();
    _temp->write("config/ConfigTextNode.json", R"([{"id": 5, "value": "Five"}, {"id": 900001, "value": "Flame"},
                                                  {"id": 900002, "value": "Fox"}])");
    // The key field is a text field too; the second row repeats a field and a force field.
    _temp->write("config/keyedTexts.json", R"([
        {"id": "900001", "title": "900002", "enemy1Force": [7, 1]},
        {"id": "900002", "title": "900001", "title": "5", "enemy1Force": [1, 0], "enemy1Force": [9, 2]},
        {"title": "900001"},
        [1, 2],
        {"id": "900002", "title": "no text"}
    ])");
    auto [waiting, asTheyCome] = readBothWays("keyedTexts.json");
    EXPECT_EQ(waiting, asTheyCome);

    auto table = ConfigLoader::loadJsonConfig("config/keyedTexts.json");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->size(), 2u);  // the rows without a key are left out; an equal key replaces
    const platform::Json& first = *table->findById(900001);
    EXPECT_EQ(first["id"], "Flame");
    EXPECT_EQ(first["title"], "Fox");
    EXPECT_EQ(GN(first["enemy1Force"][0]), 7);
    const platform::Json& second = *table->findById(900002);
    EXPECT_EQ(second["id"], "Fox");
    EXPECT_EQ(second["title"], "no text");
    EXPECT_FALSE(second.contains("enemy1Force"));
    ASSERT_EQ(table->keys().size(), 2u);
    EXPECT_EQ(table->keys()[0], ConfigKey(900001));
    EXPECT_EQ(table->keys()[1], ConfigKey(900002));

    _temp->write("config/repeated.json", R"([{"id": 1}, {"id": 2, "title": "900001", "title": "5",
                                             "enemy1Force": [1, 0], "enemy1Force": [9, 2]}])");
    auto repeated = ConfigLoader::loadJsonConfig("config/repeated.json");
    ASSERT_TRUE(repeated);
    const platform::Json& row = *repeated->findById(2);
    EXPECT_EQ(row["title"], "5");  // not a text field (the first row has no title): kept as written
    EXPECT_EQ(GN(row["enemy1Force"][0]), 9);
    EXPECT_EQ(row["enemy1Force"][1], 2);
}

TEST_F(ConfigTableReaderTest, ABrokenFileGivesNothingAndReadsNoTexts) {
    useTempFolder();
    _temp->write("config/ConfigTextNode.json", R"([{"id": 900001, "value": "Flame"}])");
    for (const char* text : {R"([{"id": 1, "title": "900001"}, {"id": 2, "title": "900001"}, {"id": 3,)",
                             R"([{"id": 1, "title": "900001"}] trailing)", R"({"a": [1, 2})"}) {
        _temp->write("config/broken.json", text);
        EXPECT_FALSE(ConfigLoader::loadJsonConfig("config/broken.json")) << text;
        EXPECT_FALSE(ConfigLoader::configTextsRead()) << text;
    }
    // Once the texts are read, a broken file still gives nothing.
    ASSERT_EQ(ConfigLoader::getConfigTextByID(900001), "Flame");
    EXPECT_FALSE(ConfigLoader::loadJsonConfig("config/broken.json"));
}

TEST_F(ConfigTableReaderTest, NestedValuesKeepTheirShape) {
    useTempFolder();
    const platform::Json rows = platform::Json::parse(R"([
        {"id": 1, "list": [[1, [2, []]], {"a": [true, null, -3, 2.5, 18446744073709551615]}], "obj": {"x": {"y": []}}},
        {"id": 2, "list": [], "obj": {}, "deep": [[[[[[[[[[1]]]]]]]]]]}
    ])");
    writeTable("nested.json", rows);
    auto table = ConfigLoader::loadJsonConfig("config/nested.json", std::nullopt, /*splitText=*/false);
    ASSERT_TRUE(table);
    EXPECT_EQ(*table->findById(1), rows[0]);
    EXPECT_EQ(*table->findById(2), rows[1]);
    EXPECT_EQ((*table->findById(1))["list"][1]["a"][4].get<uint64_t>(), 18446744073709551615ull);
}

}  // namespace
