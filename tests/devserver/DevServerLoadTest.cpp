// The local world under a careless or hostile client: leaked idle and trickling
// connections, a large body, a long run of requests and a chat client that never reads.
// Every case is bounded in count and in real time, and prints what it measured.
#include <gtest/gtest.h>
#include <malloc.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "devserver/DevServer.h"
#include "support/LoopbackSocket.h"


using devserver::DevServer;
using Clock = std::chrono::steady_clock;

namespace {

using platform::test::connectToLoopback;
using platform::test::liveHeapBytes;
using platform::test::sendAll;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Reads one reply (head and a body of its Content-Length) within `seconds`; "" when
// the connection closed first or time ran out.
std::string readReply(int fd, double seconds) {
    // The buffer is parsed before each wait, so a reply that has fully arrived returns without
    // another poll. A Content-Length found after the blank line belongs to the body and counts as
    // 0, as does a missing one. Bytes past the reply are dropped, so callers send one request and
    // read its reply before sending the next.
    const auto start = Clock::now();
    std::string data;
    char buffer[16384];
    for (;;) {
        size_t headEnd = data.find("\r\n\r\n");
        if (headEnd != std::string::npos) {
            size_t at = data.find("Content-Length: ");
            // The header name with its colon and blank is 16 characters, so the number starts at
            // `at + 16`; stoul stops at the line end.
            size_t length = at == std::string::npos || at > headEnd ? 0 : std::stoul(data.substr(at + 16));
            if (data.size() >= headEnd + 4 + length) return data.substr(0, headEnd + 4 + length);
        }
        double left = seconds - secondsSince(start);
        if (left <= 0) return "";
        pollfd p{fd, POLLIN, 0};
        // The cast cuts fractions, so 0.4 ms left would give a timeout of 0 and a busy loop; the
        // added 1 prevents that. A timeout or an interrupted poll goes round again, and the check
        // of `left` ends the loop.
        if (::poll(&p, 1, static_cast<int>(left * 1000) + 1) <= 0) continue;
        ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) return "";
        data.append(buffer, static_cast<size_t>(n));
    }
}

// True when the server closes the connection within `seconds`.
bool closedWithin(int fd, double seconds) {
    // Bytes that arrive are read and thrown away, so a last reply from the server isn't taken for
    // a close; only end of stream or a socket error is. With zero or negative `seconds` the socket
    // isn't looked at and the answer is false.
    const auto start = Clock::now();
    char buffer[4096];
    while (secondsSince(start) < seconds) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0) continue;
        if (::recv(fd, buffer, sizeof buffer, 0) <= 0) return true;
    }
    return false;
}

const std::string kPlainGet = "GET /worldinfo? HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

}  // namespace

TEST(DevServerUnderLoad, AnswersAPlainRequestWithinASecondWhileLeakedConnectionsAreOpen) {
    DevServer server;
    ASSERT_TRUE(server.start());
    std::vector<int> leaked;
    for (int i = 0; i < 32; ++i) {
        int fd = connectToLoopback(server.port());
        ASSERT_GE(fd, 0);
        // Odd connections stall inside the Host line and even ones send nothing, which gives 16 of
        // each kind.
        if (i % 2) sendAll(fd, "GET /worldinfo? HTTP/1.1\r\nHost: 127.");  // a head that never ends
        leaked.push_back(fd);
    }
    for (int round = 0; round < 3; ++round) {
        int fd = connectToLoopback(server.port());
        const auto start = Clock::now();
        ASSERT_TRUE(sendAll(fd, kPlainGet));
        std::string reply = readReply(fd, 5.0);
        const double took = secondsSince(start);
        std::printf("[ figures  ] plain request beside 32 leaked connections: %.3f s\n", took);
        // rfind from position 0 matches only at the very start, so this is a prefix test, and an
        // empty reply from a timeout fails it too.
        EXPECT_EQ(reply.rfind("HTTP/1.1 200", 0), 0u) << reply;
        EXPECT_LT(took, 1.0);
        ::close(fd);
    }
    // The leaked ones are closed by the server once their head is overdue.
    const auto start = Clock::now();
    int closed = 0;
    // All 32 sockets share one budget of 6 seconds: if the first takes 4 to close, the rest have 2
    // left between them.
    for (int fd : leaked) closed += closedWithin(fd, 6.0 - secondsSince(start)) ? 1 : 0;
    std::printf("[ figures  ] %d of 32 leaked connections closed by the server after %.2f s\n", closed,
                secondsSince(start));
    EXPECT_EQ(closed, 32);
    for (int fd : leaked) ::close(fd);
}

TEST(DevServerUnderLoad, RefusesALargeBodyWithoutReadingIt) {
    DevServer server;
    ASSERT_TRUE(server.start());
    // Measured once the server is up, so its startup allocations don't count as growth.
    const size_t heapBefore = liveHeapBytes();
    int fd = connectToLoopback(server.port());
    // The declared length is 512 MB, but at most 8 MB follow, so the reply has to come from the
    // head and not from a finished body.
    ASSERT_TRUE(sendAll(fd, "POST /game.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 536870912\r\n\r\n"));
    const std::string chunk(1 << 20, 'b');
    for (int i = 0; i < 8; ++i)
        if (!sendAll(fd, chunk)) break;  // the server may already have hung up
    std::string reply = readReply(fd, 5.0);
    EXPECT_EQ(reply.rfind("HTTP/1.1 413", 0), 0u) << reply.substr(0, 200);
    ::close(fd);
    // Both sizes are made signed first, because the heap may have shrunk and an unsigned
    // difference would wrap.
    const long grown = static_cast<long>(liveHeapBytes()) - static_cast<long>(heapBefore);
    std::printf("[ figures  ] heap after a 512 MB POST: %+ld KB\n", grown / 1024);
    EXPECT_LT(grown, 16L << 20);
}

TEST(DevServerUnderLoad, KeepsARecentWindowOfRequestsThroughALongRun) {
    constexpr int kRequests = 6000;
    DevServer server;
    ASSERT_TRUE(server.start());
    const std::string params = "{\"act\":\"roleInfo\",\"mod\":\"Player\",\"pad\":\"" + std::string(4000, 'p') + "\"}";
    const std::string request = "GET /game.php?params=" + params + "&uuid=u&tm=1&sign=x HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    const size_t heapBefore = liveHeapBytes();
    const auto start = Clock::now();
    int fd = -1;
    int answered = 0;
    // A failed round takes back its count with `--i` and repeats on a new connection, so without
    // the 60-second limit a server that never answers would keep this loop going forever.
    for (int i = 0; i < kRequests && secondsSince(start) < 60.0; ++i) {
        if (fd < 0) fd = connectToLoopback(server.port());
        if (!sendAll(fd, request) || readReply(fd, 5.0).empty()) {  // the server ended a kept-alive connection
            ::close(fd);
            fd = -1;
            --i;
            continue;
        }
        ++answered;
    }
    if (fd >= 0) ::close(fd);
    const double took = secondsSince(start);
    const long grown = static_cast<long>(liveHeapBytes()) - static_cast<long>(heapBefore);
    std::printf("[ figures  ] %d requests in %.2f s; heap %+ld KB; %zu kept\n", answered, took, grown / 1024,
                server.requests().size());
    ASSERT_EQ(answered, kRequests);
    // The server is new in this test, so its count starts at zero. Equality also requires that a
    // request sent again after a failed round was counted only once.
    EXPECT_EQ(server.requestCount(), size_t{kRequests});
    EXPECT_EQ(server.requestCount("roleInfo"), size_t{kRequests});
    EXPECT_LE(server.requests().size(), 256u);
    EXPECT_EQ(server.recentRequests(3).size(), 3u);
    ASSERT_TRUE(server.lastRequest("roleInfo"));
    EXPECT_EQ(server.lastRequest("roleInfo")->paramsText, params);
    EXPECT_LT(grown, 32L << 20);
}

TEST(DevServerUnderLoad, ClosesAChatClientThatDoesNotReadAndKeepsRecentFrames) {
    namespace beast = boost::beast;
    namespace asio = boost::asio;
    DevServer server;
    ASSERT_TRUE(server.start());
    asio::io_context io;
    auto open = [&](beast::websocket::stream<asio::ip::tcp::socket>& ws) {
        asio::ip::tcp::resolver resolver(io);
        asio::connect(ws.next_layer(), resolver.resolve("127.0.0.1", std::to_string(server.chatPort())));
        ws.handshake("127.0.0.1", "/chat");
    };
    // The order of opening matters: the pushes below go to client 2, which has to be the deaf one.
    beast::websocket::stream<asio::ip::tcp::socket> talker(io), deaf(io);
    open(talker);
    open(deaf);
    // Every wait below counts from this moment, so the 20-second limits include the time already
    // spent on earlier steps.
    const auto start = Clock::now();
    while (server.chat().clientCount() < 2 && secondsSince(start) < 5.0) std::this_thread::yield();
    ASSERT_EQ(server.chat().clientCount(), 2u);

    // Frames received: a bounded window and the count. The talker reads its echoes.
    constexpr int kFrames = 600;
    beast::flat_buffer buffer;
    // The text is a temporary, which is enough because write is synchronous and returns before the
    // string is destroyed.
    for (int i = 0; i < kFrames; ++i) talker.write(asio::buffer("{\"n\":" + std::to_string(i) + "}"));
    const size_t heapBefore = liveHeapBytes();
    // The deaf client never reads while the server pushes far more than it may queue.
    const std::string frame(16 * 1024, 'f');
    // 4000 frames of 16 KB are about 62 MB, nearly twice the 32 MB allowed below, so a server that
    // queued them all would fail the heap check.
    for (int i = 0; i < 4000; ++i) server.chat().sendTo(2, frame);
    while (server.chat().clientCount() > 1 && secondsSince(start) < 20.0) std::this_thread::yield();
    const long grown = static_cast<long>(liveHeapBytes()) - static_cast<long>(heapBefore);
    std::printf("[ figures  ] 64 MB pushed to a chat client that does not read: closed after %.2f s, heap %+ld KB\n",
                secondsSince(start), grown / 1024);
    EXPECT_EQ(server.chat().clientCount(), 1u);
    EXPECT_LT(grown, 32L << 20);
    while (server.chat().receivedCount() < size_t{kFrames} && secondsSince(start) < 20.0) std::this_thread::yield();
    EXPECT_EQ(server.chat().receivedCount(), size_t{kFrames});
    auto kept = server.chat().received();
    EXPECT_LE(kept.size(), 256u);
    ASSERT_FALSE(kept.empty());
    // The window drops from the front: the newest frame, number 599, has to be last.
    EXPECT_EQ(kept.back(), "{\"n\":" + std::to_string(kFrames - 1) + "}");
    beast::error_code ec;
    // The error code overload keeps a failed close from throwing, which matters for the deaf
    // socket, whose other end is already gone.
    talker.next_layer().close(ec);
    deaf.next_layer().close(ec);
}
