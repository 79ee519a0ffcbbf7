// A chat server that sends faster than the game takes its messages: one poll does a
// bounded share of the work and the queue of waiting messages has a ceiling.
#include <malloc.h>
#include <time.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/net/WebSocketClient.h"
#include "support/FloodingChatPeer.h"
#include "support/Harness.h"
#include "support/LoopbackSocket.h"


using namespace platform;
using platform::test::FloodingChatPeer;

namespace {

using platform::test::liveHeapBytes;

constexpr double kRealTimeCapSeconds = 20.0;

double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double realSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// What one client heard: its events in order, and whether the peer's numbered messages
// came in order without a gap.
struct Heard {
    std::vector<std::string> events;  // "open", "error", "close"; messages are counted
    int64_t messages = 0;
    int64_t outOfOrder = 0;
    size_t thisPoll = 0;
    std::function<void()> perMessage;

    WebSocketClient::Listener listener() {
        WebSocketClient::Listener l;
        l.onOpen = [this] { events.push_back("open"); };
        l.onMessage = [this](const std::string& text) {
            if (FloodingChatPeer::numberOf(text) != messages) ++outOfOrder;
            ++messages;
            ++thisPoll;
            if (perMessage) perMessage();
        };
        l.onClose = [this] { events.push_back("close"); };
        l.onError = [this](const std::string&) { events.push_back("error"); };
        return l;
    }
    bool has(const std::string& event) const { return std::find(events.begin(), events.end(), event) != events.end(); }
};

// Polls (with a short wait for the network between) until `done` holds or the real-time
// cap passes.
bool pollUntil(const std::function<bool()>& done) {
    const double cap = realSeconds() + kRealTimeCapSeconds;
    while (!done()) {
        if (realSeconds() > cap) return false;
        WebSocketClient::pollAll();
        WebSocketClient::waitForActivity(0.002);
    }
    return true;
}

}  // namespace

TEST(WebSocketFlood, EachPollTakesABoundedShareAndTheMessagesComeInOrder) {
    SystemClock::setCurrent(nullptr);  // the budget is real time here
    FloodingChatPeer peer(100);
    ASSERT_TRUE(peer.started());
    WebSocketClient socket;
    Heard heard;
    ASSERT_TRUE(socket.open(peer.url(), heard.listener()));
    ASSERT_TRUE(pollUntil([&] { return heard.has("open") || heard.has("close"); }));
    ASSERT_EQ(heard.events, std::vector<std::string>{"open"});

    // Frames of the game, back to back: every poll finds the peer's messages waiting.
    std::vector<double> wall, cpu;
    size_t mostInOnePoll = 0, mostQueued = 0;
    const double cap = realSeconds() + kRealTimeCapSeconds;
    while (heard.messages < 20000 && realSeconds() < cap && !heard.has("close")) {
        heard.thisPoll = 0;
        const double wall0 = realSeconds(), cpu0 = threadSeconds();
        WebSocketClient::pollAll();
        cpu.push_back(threadSeconds() - cpu0);
        wall.push_back(realSeconds() - wall0);
        mostInOnePoll = std::max(mostInOnePoll, heard.thisPoll);
        mostQueued = std::max(mostQueued, socket.queuedBytes());
    }
    ASSERT_GE(heard.messages, 20000) << "the flood did not get through";
    EXPECT_EQ(heard.outOfOrder, 0);
    EXPECT_LE(mostInOnePoll, WebSocketClient::kMessagesPerPoll);
    EXPECT_LE(mostQueued, WebSocketClient::kMaxQueuedBytes);

    // The cap stops the work once the budget of 2 ms is spent: what a poll costs the game
    // thread stays within twice that. The processor time of the thread is what the cap
    // controls; the wall time also holds the machine's other work, and is reported. One
    // poll in a hundred may be slowed by what the cap cannot control (a page fault, the
    // sanitizer's allocator); the exact share of each poll is the virtual-clock test's.
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    const auto at = [](const std::vector<double>& v, double q) { return v[static_cast<size_t>(q * (v.size() - 1))]; };
    EXPECT_LE(at(cpu, 0.99), 0.004) << "99% of polls within " << at(cpu, 0.99) * 1e3 << " ms of processor time";
    std::printf("[ flood    ] %zu polls, %lld messages, at most %zu in one poll, at most %zu bytes waiting\n",
                wall.size(), static_cast<long long>(heard.messages), mostInOnePoll, mostQueued);
    std::printf("[ flood    ] poll processor time: median %.3f ms, 99%% %.3f ms, max %.3f ms\n", at(cpu, 0.5) * 1e3,
                at(cpu, 0.99) * 1e3, cpu.back() * 1e3);
    std::printf("[ flood    ] poll wall time:      median %.3f ms, 99%% %.3f ms, max %.3f ms\n", at(wall, 0.5) * 1e3,
                at(wall, 0.99) * 1e3, wall.back() * 1e3);
}

TEST(WebSocketFlood, ASlowListenerGetsTheTimeBudgetAndABacklogOverTheCeilingClosesTheConnection) {
    // The listener takes 1.5 ms of the (virtual) clock per message: two messages fit in
    // one poll's 2 ms, and the rest wait while the peer goes on sending.
    struct Case {
        const char* name;
        size_t messageBytes;
        bool slowListener;
    };
    const Case cases[] = {
        {"a backlog of 16 KB messages", 16 * 1024, true},
        {"one message larger than the ceiling", WebSocketClient::kMaxQueuedBytes + 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::test::Harness harness;
        LogCapture logged;
        {
            FloodingChatPeer peer(c.messageBytes);
            ASSERT_TRUE(peer.started());
            WebSocketClient socket;
            Heard heard;
            if (c.slowListener) heard.perMessage = [&] { harness.clock().advance(0.0015); };
            ASSERT_TRUE(socket.open(peer.url(), heard.listener()));
            size_t mostInOnePoll = 0, mostQueued = 0, mostHeap = 0;
            const size_t heapBefore = liveHeapBytes();
            int64_t messagesAtClose = -1;
            const double cap = realSeconds() + kRealTimeCapSeconds;
            while (!heard.has("close") && realSeconds() < cap) {
                heard.thisPoll = 0;
                WebSocketClient::pollAll();
                mostInOnePoll = std::max(mostInOnePoll, heard.thisPoll);
                mostQueued = std::max(mostQueued, socket.queuedBytes());
                mostHeap = std::max(mostHeap, liveHeapBytes());
                if (heard.has("close")) messagesAtClose = heard.messages;
                WebSocketClient::waitForActivity(0.002);
            }
            ASSERT_TRUE(heard.has("close"));
            // The waiting messages and the one being read, beside the peer's own buffers.
            const long grown = static_cast<long>(mostHeap) - static_cast<long>(heapBefore);
            std::printf("[ flood    ] %s: closed after %lld messages, at most %zu bytes waiting, heap %+ld KB\n",
                        c.name, static_cast<long long>(heard.messages), mostQueued, grown / 1024);
            EXPECT_LT(grown, 16L << 20);
            EXPECT_EQ(heard.events, (std::vector<std::string>{"open", "error", "close"}));
            EXPECT_EQ(socket.getReadyState(), WebSocketClient::State::closed);
            EXPECT_EQ(socket.queuedBytes(), 0u);
            EXPECT_LE(mostQueued, WebSocketClient::kMaxQueuedBytes);
            if (c.slowListener) {
                EXPECT_EQ(mostInOnePoll, 2u);
                EXPECT_GT(heard.messages, 0);
            } else {
                EXPECT_EQ(heard.messages, 0);
            }
            EXPECT_EQ(heard.outOfOrder, 0);
            const auto line = std::find_if(logged.lines().begin(), logged.lines().end(), [](const std::string& text) {
                return text.starts_with("websocket: ") && text.find("closing") != std::string::npos;
            });
            EXPECT_NE(line, logged.lines().end());

            // Nothing comes after the close; the chat's reconnect finds the server again.
            pollUntil([&] { return !WebSocketClient::hasWork(); });
            EXPECT_EQ(heard.messages, messagesAtClose);
            Heard again;
            ASSERT_TRUE(socket.open(peer.url(), again.listener()));
            ASSERT_TRUE(pollUntil([&] { return again.has("open") || again.has("close"); }));
            // The peer floods the new connection too, so its own close may follow in the
            // same poll; what counts is that it opened.
            ASSERT_FALSE(again.events.empty());
            EXPECT_EQ(again.events.front(), "open");
        }
    }
}
