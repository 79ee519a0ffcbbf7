/*
 * Checks the debug printing functions by capturing the log and comparing its lines. One call makes
 * one captured line, whether it joins values with tabs, fills a format or dumps a table. The
 * global debug level decides whether anything is printed at all, so each case sets it first.
 */
#include "engine/DebugLog.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/DebugLevel.h"
#include "platform/core/Log.h"

namespace {

using platform::Json;

class DebugLogTest : public ::testing::Test {
protected:
    // The level is global. The value read when the fixture was built is put back, so that a case
    // cannot change what later tests print.
    void TearDown() override { DebugLevel::set(saved); }
    int saved = DebugLevel::get();
    platform::LogCapture capture;
};

TEST_F(DebugLogTest, LogJoinsItsArgumentsWithTabs) {
    DebugLevel::set(1);
    // A whole double prints without its fraction: 2.0 comes out as "2", while 1.5 stays as it is.
    DebugLog::log("key", 7, 1.5, 2.0, true, std::string("x"));
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0], "key\t7\t1.5\t2\ttrue\tx");
}

TEST_F(DebugLogTest, LogfFormatsSafelyWhateverTheFormat) {
    DebugLevel::set(1);
    DebugLog::logf("%d pets, %s", 3, "ok");
    DebugLog::logf("%d of %d: %s%n", 5);  // more placeholders than arguments, and a %n
    DebugLog::logf("100%");
    ASSERT_EQ(capture.lines().size(), 3u);
    EXPECT_EQ(capture.lines()[0], "3 pets, ok");
    // The one argument fills the first placeholder. Those left over, and the "%n", stay in the
    // line as plain text.
    EXPECT_EQ(capture.lines()[1], "5 of %d: %s%n");
    EXPECT_EQ(capture.lines()[2], "100%");
}

TEST_F(DebugLogTest, LogtDumpsTablesAndPrintsOtherValues) {
    DebugLevel::set(1);
    DebugLog::logt(Json{{"a", 1}});
    DebugLog::logt(Json(12));
    DebugLog::logt(Json("text"));
    ASSERT_EQ(capture.lines().size(), 3u);
    // Only part of the line is compared, so the dump may carry other text around the table.
    EXPECT_NE(capture.lines()[0].find("{\n  [\"a\"]=1\n}"), std::string::npos);
    EXPECT_EQ(capture.lines()[1], "12");
    EXPECT_EQ(capture.lines()[2], "text");
}

TEST_F(DebugLogTest, NothingPrintsAtDebugZero) {
    DebugLevel::set(0);
    DebugLog::log("a");
    DebugLog::logt(Json{{"a", 1}});
    DebugLog::logt(Json());
    DebugLog::logf("%d", 1);
    EXPECT_TRUE(capture.lines().empty());
}

}  // namespace
