#include "config/ConfigTableReader.h"

#include "ConfigFixture.h"
#include "engine/ProtectedNumber.h"
#include "platform/core/Log.h"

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

// A value written out with the kind of every number, which equality and dump() blur
// (1 and 1.0 are equal; an unsigned and a signed 5 dump alike).
std::string typed(const platform::Json& value) {
    using T = platform::Json::value_t;
    switch (value.type()) {
        case T::object: {
            std::string out = "{";
            for (const auto& [name, item] : value.items()) out += platform::Json(name).dump() + ":" + typed(item) + ",";
            return out + "}";
        }
        case T::array: {
            std::string out = "[";
            for (const auto& item : value) out += typed(item) + ",";
            return out + "]";
        }
        case T::number_unsigned: return "u" + value.dump();
        case T::number_integer: return "i" + value.dump();
        case T::number_float: return "f" + value.dump();
        default: return value.dump();
    }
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

// Every text reads exactly as the parser reads it, or fails as it fails: strings with
// escapes and UTF-8 (well formed or not), numbers of every kind and range, literals and
// broken structure, deep nesting and a byte-order mark.
TEST_F(ConfigTableReaderTest, TextsReadAsTheParserReadsThem) {
    useTempFolder();
    // As deep as the reader takes (a value inside a row inside the table); deeper is
    // refused, as ATableNestedPastTheReadersLimitIsNotLoaded shows.
    std::string deep = std::string(125, '[') + "1" + std::string(125, ']');
    const std::vector<std::string> values = {
        R"("plain")", R"("")", R"("esc \" \\ \/ \b \f \n \r \t end")", R"("\u00e9\ud83d\ude00")", R"("bad \x")",
        R"("\u0041\u00C9\u25b2\uFFFF\u0000")", R"("\udc00")", R"("\ud83d")", R"("\ud83d x")", R"("\ud83d\u0041")",
        R"("\ud83d\udbff")", R"("\u00g1")", R"("\u12")", R"("\u")",
        "\"\xC3\xA9 \xE4\xB8\xAD \xF0\x9F\x98\x80 \x7F\"", "\"\xC3\x28\"", "\"\xED\xA0\x80\"",
        "\"\xF4\x90\x80\x80\"", "\"\xE0\x80\xAF\"", "\"\xC0\xAF\"", "\"\xE4\xB8\"", "\"tab\there\"", R"("open)",
        "0", "-0", "01", "1.5", "-2.25e3", "1E+2", "2e-3", "1e-400", "1e400", "18446744073709551615",
        "18446744073709551616", "-9223372036854775808", "-9223372036854775809", "1.", ".5", "-", "2e", "+1",
        "true", "false", "null", "tru", "nulls", "[]", "{}", "[1,]", R"({"a":1,})", R"({"a" 1})", "[1 2]",
        R"( { "a" : [ 1 , { "b" : null } ] , "a" : 2 } )", "\t[\r\n1\n]\t", deep};
    for (const auto& value : values) {
        for (const std::string& text : {"{\"v\": " + value + "}", "[{\"id\": 1, \"v\": " + value + "}]"}) {
            _temp->write("config/case.json", text);
            auto table = ConfigLoader::loadJsonConfig("config/case.json", std::nullopt, /*splitText=*/false);
            auto parsed = platform::Json::parse(text, nullptr, /*allow_exceptions=*/false);
            if (parsed.is_discarded()) {
                EXPECT_FALSE(table) << text;
                continue;
            }
            ASSERT_TRUE(table) << text;
            const platform::Json& read = text.front() == '{' ? table->rawValue() : *table->findById(1);
            EXPECT_EQ(typed(read), typed(text.front() == '{' ? parsed : parsed[0])) << text;
        }
    }
    for (const char* text : {"\xEF\xBB\xBF[{\"id\": 1, \"v\": 2}]", "[{\"id\": 1, \"v\": 2}]  \n"}) {
        _temp->write("config/case.json", text);
        auto table = ConfigLoader::loadJsonConfig("config/case.json", std::nullopt, /*splitText=*/false);
        ASSERT_TRUE(table) << text;
        EXPECT_EQ(typed(*table->findById(1)), R"({"id":u1,"v":u2,})") << text;
    }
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

TEST_F(ConfigTableReaderTest, ATableNestedPastTheReadersLimitIsNotLoaded) {
    // A row whose field holds arrays inside arrays; the reader's own limit passes.
    auto table = [](size_t levels) {
        return R"([{"id":1,"deep":)" + std::string(levels, '[') + std::string(levels, ']') + "}]";
    };
    auto kept = ConfigTableReader::read(table(100), "config/ok.json", std::nullopt, false);
    ASSERT_TRUE(kept);
    EXPECT_NE(kept->findById(1), nullptr);
    for (size_t levels : {size_t(10'000), size_t(200'000)}) {
        for (bool splitText : {false, true}) {
            platform::LogCapture log;
            EXPECT_FALSE(ConfigTableReader::read(table(levels), "config/deep.json", std::nullopt, splitText)) << levels;
            ASSERT_EQ(log.lines().size(), 1u) << levels;
            EXPECT_TRUE(log.contains("config/deep.json: refused, nested deeper than 128 levels")) << log.lines()[0];
        }
    }
    // The parser's path for text the scanner leaves to it (a byte-order mark) keeps the limit too.
    platform::LogCapture log;
    const std::string escaped = "\xEF\xBB\xBF" + table(10'000);
    EXPECT_FALSE(ConfigTableReader::read(escaped, "config/escaped.json", std::nullopt, false));
    EXPECT_TRUE(log.contains("config/escaped.json: refused"));
}
