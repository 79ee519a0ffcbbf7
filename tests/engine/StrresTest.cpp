// The registry of named texts: lookups, the blank-if-lack switch and the three formatters.
#include <gtest/gtest.h>

#include "engine/strres.h"

namespace {

// The registry is a singleton, so each test adds its two texts afresh and clears them afterwards.
class Strres : public ::testing::Test {
protected:
    void SetUp() override {
        r.addString("hello", "Hello %s, you have %d pets");
        r.addString("order", "{2} before {1}, {3} stays, {1} again");
    }
    void TearDown() override { r.clear(); }
    strres& r = strres::getInstance();
};

TEST_F(Strres, AMissingKeyGivesNothingOrTheEmptyText) {
    EXPECT_TRUE(r.hasKey("hello"));
    EXPECT_FALSE(r.hasKey("nope"));
    // By default nullopt tells a missing key from a text that is really empty.
    EXPECT_EQ(r.get("nope"), std::nullopt);
    EXPECT_EQ(r.format("nope", 1), std::nullopt);
    EXPECT_EQ(r.formatWithIndex("nope", 1), std::nullopt);
    // With the switch on, that difference is gone: lookups and formatters alike give "" for a
    // missing key.
    r.setReturnBlankIfLack(true);
    EXPECT_EQ(r.get("nope"), "");
    EXPECT_EQ(r.formatWithArray("nope", {}), "");
    EXPECT_EQ(r.formatWithIndex("nope", 1), "");
}

TEST_F(Strres, FormatsPrintfStyleWithoutReadingPastTheArguments) {
    EXPECT_EQ(r.format("hello", "Ann", 3), "Hello Ann, you have 3 pets");
    EXPECT_EQ(r.formatWithArray("hello", {TextArg(std::string("Bo")), TextArg(int64_t(1))}), "Hello Bo, you have 1 pets");
    // With one argument for two placeholders, the second stays in the text as written.
    EXPECT_EQ(r.format("hello", "Cy"), "Hello Cy, you have %d pets");
}

TEST_F(Strres, IndexFormatInsertsArgumentsLiterally) {
    // Indexes count from one and may repeat or come out of order. {3} has no argument here and is
    // left standing.
    EXPECT_EQ(r.formatWithIndex("order", "a", "b"), "b before a, {3} stays, a again");
    // An argument that looks like a placeholder is not replaced again.
    EXPECT_EQ(r.formatWithIndex("order", "{2}", "%d", 2.5), "%d before {2}, 2.5 stays, {2} again");
}

}  // namespace
