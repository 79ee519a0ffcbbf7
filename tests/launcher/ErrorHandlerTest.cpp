#include "launcher/ErrorHandler.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/Log.h"

namespace {

TEST(ErrorHandlerTest, AFrameThatThrowsIsReportedAndTheNextFrameRuns) {
    platform::LogCapture log;
    int frames = 0;
    auto frame = [&] {
        ++frames;
        if (frames == 2) throw std::runtime_error("attempt to index a nil value");
    };
    std::vector<bool> results;
    for (int i = 0; i < 3; ++i) results.push_back(ErrorHandler::runFrameGuarded(frame));
    EXPECT_EQ(results, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(frames, 3);

    const auto& lines = log.lines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.front(), std::string(40, '-'));
    EXPECT_EQ(lines[1], "ERROR: attempt to index a nil value");
    EXPECT_EQ(lines.back(), std::string(40, '-'));
    EXPECT_GT(lines.size(), 3u);  // the stack between them
}

TEST(ErrorHandlerTest, AnythingThrownIsCaught) {
    platform::LogCapture log;
    EXPECT_FALSE(ErrorHandler::runFrameGuarded([] { throw 42; }));
    EXPECT_TRUE(log.contains("ERROR: an exception that is not a std::exception"));
}

}  // namespace
