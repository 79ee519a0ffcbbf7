// The devserver's reading of request heads, over raw sockets: heads over their bounds are
// refused without being held in memory, a body nothing reads is refused, and pipelined
// requests are answered in order.
#include <gtest/gtest.h>
#include <malloc.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "devserver/DevServer.h"
#include "devserver/RequestHeadServer.h"
#include "support/LoopbackSocket.h"


using devserver::DevServer;
using devserver::Reply;
using devserver::RequestHeadServer;
using Clock = std::chrono::steady_clock;

namespace {

using platform::test::connectToLoopback;
using platform::test::liveHeapBytes;
using platform::test::sendAll;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// A client socket on the server's port; closed when it goes.
class RawClient {
public:
    explicit RawClient(int port) : _fd(connectToLoopback(port)) {}
    ~RawClient() {
        if (_fd >= 0) ::close(_fd);
    }
    bool connected() const { return _fd >= 0; }

    // False once the server stopped taking bytes.
    bool send(const std::string& bytes) { return sendAll(_fd, bytes); }

    // The next whole answer (head and a body of its Content-Length); "" when the server
    // closed first or 5 s passed.
    std::string reply() {
        const auto start = Clock::now();
        for (;;) {
            const size_t headEnd = _data.find("\r\n\r\n");
            if (headEnd != std::string::npos) {
                const size_t at = _data.find("Content-Length: ");
                const size_t length = at == std::string::npos || at > headEnd ? 0 : std::stoul(_data.substr(at + 16));
                if (_data.size() >= headEnd + 4 + length) {
                    std::string one = _data.substr(0, headEnd + 4 + length);
                    _data.erase(0, one.size());
                    return one;
                }
            }
            if (!receive(5.0 - secondsSince(start))) return "";
        }
    }

    // True when the server closes the connection within 3 s, sending nothing more.
    bool closedByServer() {
        const auto start = Clock::now();
        const size_t before = _data.size();
        while (!_eof && secondsSince(start) < 3.0) receive(3.0 - secondsSince(start));
        return _eof && _data.size() == before;
    }

private:
    // Reads what came within `seconds`; false on the end of the stream or a timeout.
    bool receive(double seconds) {
        if (seconds <= 0) return false;
        pollfd p{_fd, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(seconds * 1000) + 1) <= 0) return false;
        char buffer[16384];
        ssize_t n = ::recv(_fd, buffer, sizeof buffer, 0);
        if (n <= 0) {
            _eof = true;
            return false;
        }
        _data.append(buffer, static_cast<size_t>(n));
        return true;
    }

    int _fd = -1;
    std::string _data;
    bool _eof = false;
};

std::string status(const std::string& reply) { return reply.substr(0, reply.find("\r\n")); }

const std::string kRequestLine = "GET /worldinfo? HTTP/1.1\r\n";

}  // namespace

TEST(DevServerHeads, LinesAndHeadsOverTheirBoundsAreAnswered431AndClosed) {
    DevServer server;
    ASSERT_TRUE(server.start());
    // A header line of `bytes` with its line end.
    const auto headerLine = [](const std::string& name, size_t bytes) {
        return name + ": " + std::string(bytes - name.size() - 4, 'v') + "\r\n";
    };
    std::string longHead = kRequestLine;
    for (int i = 0; longHead.size() <= RequestHeadServer::kMaxHeadBytes; ++i)
        longHead += headerLine("X-Pad-" + std::to_string(i), 4000);
    std::string fullHead = kRequestLine;
    for (int i = 0; fullHead.size() + 4002 < RequestHeadServer::kMaxHeadBytes; ++i)
        fullHead += headerLine("X-Pad-" + std::to_string(i), 4000);

    const struct {
        const char* name;
        std::string bytes;
        const char* expected;
    } cases[] = {
        {"a request line over 8 KB, unfinished", "GET /" + std::string(9000, 'a'), "HTTP/1.1 431 Request Header Fields Too Large"},
        {"a request line of 8 KB", "GET /worldinfo?" + std::string(8192 - 26, 'a') + " HTTP/1.1\r\n\r\n", "HTTP/1.1 200 OK"},
        {"a header line of 8 KB", kRequestLine + headerLine("X-Long", 8192) + "\r\n", "HTTP/1.1 200 OK"},
        {"a header line of 8 KB and one byte", kRequestLine + headerLine("X-Long", 8193) + "\r\n", "HTTP/1.1 431 Request Header Fields Too Large"},
        {"a head just under 64 KB", fullHead + "\r\n", "HTTP/1.1 200 OK"},
        {"a head over 64 KB of short lines", longHead + "\r\n", "HTTP/1.1 431 Request Header Fields Too Large"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RawClient client(server.port());
        ASSERT_TRUE(client.connected());
        client.send(c.bytes);
        const std::string reply = client.reply();
        EXPECT_EQ(status(reply), c.expected) << reply.substr(0, 200);
        if (std::string(c.expected).find("431") != std::string::npos) {
            EXPECT_NE(reply.find("Connection: close"), std::string::npos);
            EXPECT_TRUE(client.closedByServer());
        }
    }

    // A line that never ends is cut at its bound, not held until a watchdog notices.
    const size_t heapBefore = liveHeapBytes();
    const auto start = Clock::now();
    RawClient client(server.port());
    ASSERT_TRUE(client.send("GET /"));
    const std::string chunk(64 * 1024, 'a');
    size_t sent = 0;
    for (int i = 0; i < 256 && client.send(chunk); ++i) sent += chunk.size();
    const std::string reply = client.reply();
    const long grown = static_cast<long>(liveHeapBytes()) - static_cast<long>(heapBefore);
    std::printf("[ figures  ] endless request line: %zu KB sent, answered after %.3f s, heap %+ld KB\n", sent / 1024,
                secondsSince(start), grown / 1024);
    EXPECT_EQ(status(reply), "HTTP/1.1 431 Request Header Fields Too Large");
    EXPECT_LT(grown, 1L << 20);
    EXPECT_EQ(server.requests().size(), 3u);  // the three heads within the bounds
}

TEST(DevServerHeads, AGetWithABodyIsAnswered400AndClosed) {
    DevServer server;
    ASSERT_TRUE(server.start());
    const struct {
        const char* name;
        std::string head;
        bool refused;
    } cases[] = {
        {"a length", "Content-Length: 5\r\n", true},
        {"a chunked body", "Transfer-Encoding: chunked\r\n", true},
        {"a length that is no number", "Content-Length: five\r\n", true},
        {"a length of nothing", "Content-Length: 0\r\n", false},
        {"no body", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = server.requests().size();
        RawClient client(server.port());
        ASSERT_TRUE(client.connected());
        // The body's bytes form a request of their own, which must not be answered.
        const std::string body = c.refused ? "GET /worldinfo? HTTP/1.1\r\n\r\n" : "";
        client.send(kRequestLine + "Host: 127.0.0.1\r\n" + c.head + "\r\n" + body);
        EXPECT_EQ(status(client.reply()), c.refused ? "HTTP/1.1 400 Bad Request" : "HTTP/1.1 200 OK");
        if (c.refused) {
            EXPECT_TRUE(client.closedByServer());
            EXPECT_EQ(server.requests().size(), before);
        } else {
            // The connection stays for the next request.
            client.send(kRequestLine + "\r\n");
            EXPECT_EQ(status(client.reply()), "HTTP/1.1 200 OK");
            EXPECT_EQ(server.requests().size(), before + 2);
        }
    }
}

TEST(DevServerHeads, PipelinedRequestsAreAnsweredInOrder) {
    DevServer server;
    ASSERT_TRUE(server.start());
    for (int i = 1; i <= 5; ++i)
        server.onRoute("/p" + std::to_string(i), [i](const devserver::Request&) { return Reply::raw("answer " + std::to_string(i)); });

    RawClient client(server.port());
    ASSERT_TRUE(client.connected());
    std::string five;
    for (int i = 1; i <= 5; ++i)
        five += "GET /p" + std::to_string(i) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + (i == 5 ? "Connection: close\r\n" : "") + "\r\n";
    ASSERT_TRUE(client.send(five));  // all five at once, before any answer
    for (int i = 1; i <= 5; ++i) {
        const std::string reply = client.reply();
        EXPECT_EQ(status(reply), "HTTP/1.1 200 OK") << i;
        EXPECT_TRUE(reply.ends_with("\r\n\r\nanswer " + std::to_string(i))) << reply;
    }
    EXPECT_TRUE(client.closedByServer());
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 5u);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(requests[i - 1].path, "/p" + std::to_string(i));
}
