/*
 * Checks how a keyed table files its rows and finds them again. A JSON value or a text is first
 * turned into a ConfigKey, and that key is used both to put a row and to look it up. The cases
 * settle which forms count as the same key, and that the key list keeps the order of first
 * insertion through replacements and copies.
 */
#include "engine/ConfigTable.h"

#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>

using platform::Json;

TEST(ConfigTable, RowKeysNameOneRowEachWhateverTheirForm) {
    ConfigTable table = ConfigTable::keyed("id");
    const std::vector<std::pair<Json, const char*>> rows = {
        {Json(7), "seven"},
        {Json(-1), "minus one"},
        {Json(std::numeric_limits<uint64_t>::max()), "largest"},  // must not wrap onto -1
        {Json("abc"), "word"},
        {Json(2.5), "fraction"},
    };
    for (const auto& [key, name] : rows) table.put(*ConfigKey::fromJson(key), Json{{"name", name}});
    // Five rows for five keys: none of them fell together with another.
    ASSERT_EQ(table.size(), rows.size());

    // Gives "none" both when the value makes no key and when the key has no row, so a lookup never
    // goes through an empty result.
    auto name = [&](const Json& key, bool textStaysText = false) {
        auto k = ConfigKey::fromJson(key, textStaysText);
        const Json* row = k ? table.findById(*k) : nullptr;
        return row ? row->value("name", std::string()) : std::string("none");
    };
    EXPECT_EQ(name(Json(7.0)), "seven");  // 7 and 7.0 are one key
    EXPECT_EQ(name(Json("7")), "seven");  // a text of digits is the number
    EXPECT_EQ(name(Json("7"), /*textStaysText=*/true), "none");
    EXPECT_EQ(name(Json(-1)), "minus one");
    EXPECT_EQ(name(Json(std::numeric_limits<uint64_t>::max())), "largest");
    EXPECT_EQ(name(Json("abc")), "word");
    EXPECT_EQ(name(Json("2.5")), "fraction");
    EXPECT_EQ(name(Json(true)), "none");
    EXPECT_FALSE(ConfigKey::fromJson(Json(nullptr)));
}

TEST(ConfigTable, KeysFollowTheRowsThroughReplacementsAndCopies) {
    ConfigTable table = ConfigTable::keyed("id");
    table.put(ConfigKey(7), Json{{"name", "seven"}});
    table.put(ConfigKey::fromText("abc"), Json{{"name", "word"}});
    table.put(*ConfigKey::fromJson(Json(2.5)), Json{{"name", "fraction"}});
    // A key list built by this call must not go stale: the rows put below have to appear in the
    // next one.
    EXPECT_EQ(table.keys().size(), 3u);  // asked for once before more rows come
    table.put(ConfigKey(7), Json{{"name", "seven again"}});  // keeps its place
    table.put(ConfigKey(-1), Json{{"name", "minus one"}});

    const std::vector<ConfigKey> expected = {ConfigKey(7), ConfigKey::fromText("abc"), *ConfigKey::fromJson(Json(2.5)),
                                             ConfigKey(-1)};
    // The replaced 7 is still first and was not added again, so five puts after all give four
    // keys, with -1 at the end.
    EXPECT_EQ(table.keys(), expected);
    EXPECT_EQ(table.findById(7)->value("name", ""), "seven again");
    EXPECT_EQ(table.size(), 4u);

    ConfigTable copy = table;
    copy.put(ConfigKey(8), Json{{"name", "eight"}});
    // The copy has its own rows and keys: its fifth key leaves the table it came from at four.
    EXPECT_EQ(table.keys(), expected);
    ASSERT_EQ(copy.keys().size(), 5u);
    EXPECT_EQ(copy.keys().back(), ConfigKey(8));
    EXPECT_EQ(copy.findById(ConfigKey::fromText("abc"))->value("name", ""), "word");
    EXPECT_FALSE(copy.findById(ConfigKey::fromText("7")));  // the text "7" is not the number 7
}
