// Text from outside becomes a value only when it nests no deeper than the limit; deeper
// text is refused while it is read, with one line naming where it came from.
#include "platform/core/JsonReader.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/Log.h"

using platform::Json;
using platform::JsonReader;
using platform::LogCapture;

namespace {

// `levels` arrays (or objects under "a") inside one another around a 1.
std::string nested(size_t levels, bool objects = false) {
    std::string text;
    text.reserve(levels * 6 + 1);
    for (size_t i = 0; i < levels; ++i) text += objects ? "{\"a\":" : "[";
    text += "1";
    for (size_t i = 0; i < levels; ++i) text += objects ? "}" : "]";
    return text;
}

}  // namespace

TEST(JsonReader, ReadsWhatTheParserReadsUpToTheLimit) {
    const std::string plain = R"({"code":"success","data":{"list":[1,2.5,"x",null,true]},"n":-3})";
    auto value = JsonReader::parse(plain, "test");
    ASSERT_TRUE(value);
    EXPECT_EQ(*value, Json::parse(plain));

    for (bool objects : {false, true}) {
        LogCapture log;
        EXPECT_TRUE(JsonReader::parse(nested(JsonReader::kDefaultDepth, objects), "test")) << objects;
        EXPECT_TRUE(JsonReader::parse(nested(10, objects), "test", 10)) << objects;
        EXPECT_TRUE(log.lines().empty());
    }
}

TEST(JsonReader, RefusesDeeperNestingWithOneLineNamingTheSource) {
    struct Case {
        size_t levels;
        size_t limit;
        bool objects;
    };
    const Case cases[] = {
        {JsonReader::kDefaultDepth + 1, JsonReader::kDefaultDepth, false},
        {JsonReader::kDefaultDepth + 1, JsonReader::kDefaultDepth, true},
        {11, 10, false},
        {10'000, JsonReader::kDefaultDepth, false},
        {10'000, JsonReader::kDefaultDepth, true},
        {200'000, JsonReader::kDefaultDepth, false},
        {200'000, JsonReader::kDefaultDepth, true},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_FALSE(JsonReader::parse(nested(c.levels, c.objects), "the reply to roleInfo", c.limit)) << c.levels;
        ASSERT_EQ(log.lines().size(), 1u) << c.levels;
        EXPECT_TRUE(log.contains("the reply to roleInfo: refused, nested deeper than " + std::to_string(c.limit) +
                                 " levels"))
            << log.lines().front();
        // A caller that asks why reports it itself.
        log.clear();
        std::string error;
        EXPECT_FALSE(JsonReader::parse(nested(c.levels, c.objects), "the reply to roleInfo", c.limit, &error));
        EXPECT_EQ(error, "nested deeper than " + std::to_string(c.limit) + " levels");
        EXPECT_TRUE(log.lines().empty());
    }
    // Unclosed brackets are refused at the limit too, long before the text ends.
    LogCapture log;
    EXPECT_FALSE(JsonReader::parse(std::string(200'000, '['), "endless", 128));
    EXPECT_TRUE(log.contains("endless: refused, nested deeper than 128 levels"));
}

TEST(JsonReader, TextThatIsNotJsonGivesNothingAndSaysWhyOnlyWhenAsked) {
    for (const char* text : {"", "{oops", "[1,]", "{\"a\":1} trailing", "<html>busy</html>", "[1] [2]"}) {
        LogCapture log;
        std::string error;
        EXPECT_FALSE(JsonReader::parse(text, "test", JsonReader::kDefaultDepth, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_TRUE(log.lines().empty()) << text;  // the caller's own path says what failed
    }
}
