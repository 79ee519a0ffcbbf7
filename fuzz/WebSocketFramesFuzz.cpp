// Frames from a chat server: after a sound handshake the server sends the input's bytes
// as they stand. The client gives at most one open, messages, at most one error and one
// close, in that order and nothing after, keeps its queue within its ceiling and ends
// when the server goes.
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <cstdint>
#include <thread>

#include "FuzzSupport.h"
#include "platform/net/WebSocketClient.h"

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using tcp = asio::ip::tcp;

struct Listener {
    int fd = -1;
    int port = 0;
    Listener() {
        fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 4) != 0 ||
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            std::abort();
        port = ntohs(address.sin_port);
    }
};

bool readable(int fd, int milliseconds) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, milliseconds) > 0;
}

// One connection: the handshake, the input's bytes, then the end of sending; reads what
// the client says until it closes.
void serve(int listenFd, std::string_view bytes) {
    if (!readable(listenFd, 2000)) return;
    int fd = ::accept(listenFd, nullptr, nullptr);
    if (fd < 0) return;
    asio::io_context io;
    beast::error_code ec;
    beast::websocket::stream<tcp::socket> ws(io);
    beast::get_lowest_layer(ws).assign(tcp::v4(), fd, ec);
    if (ec) {
        ::close(fd);
        return;
    }
    ws.accept(ec);
    if (!ec) {
        size_t done = 0;
        while (done < bytes.size()) {
            ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (n <= 0) break;
            done += static_cast<size_t>(n);
        }
    }
    ::shutdown(fd, SHUT_WR);
    char discard[4096];
    while (readable(fd, 2000) && ::recv(fd, discard, sizeof discard, 0) > 0) {
    }
    beast::get_lowest_layer(ws).close(ec);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quiet();
    static Listener listener;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::thread peer([&] { serve(listener.fd, bytes); });

    std::string events;  // o open, m message, e error, c close
    {
        platform::WebSocketClient socket;
        platform::WebSocketClient::Listener l;
        l.onOpen = [&] { events += 'o'; };
        l.onMessage = [&](const std::string&) { events += 'm'; };
        l.onError = [&](const std::string&) { events += 'e'; };
        l.onClose = [&] { events += 'c'; };
        FUZZ_CHECK(socket.open("ws://127.0.0.1:" + std::to_string(listener.port) + "/chat", l));
        const auto start = std::chrono::steady_clock::now();
        while (events.find('c') == std::string::npos) {
            FUZZ_CHECK(std::chrono::steady_clock::now() - start < std::chrono::seconds(10));
            platform::WebSocketClient::pollAll();
            FUZZ_CHECK(socket.queuedBytes() <= platform::WebSocketClient::kMaxQueuedBytes);
            platform::WebSocketClient::waitForActivity(0.002);
        }
        for (int i = 0; i < 4; ++i) platform::WebSocketClient::pollAll();
    }
    peer.join();
    // o m* e? c, or e c when the handshake failed.
    size_t at = 0;
    if (at < events.size() && events[at] == 'o')
        while (++at < events.size() && events[at] == 'm') {
        }
    if (at < events.size() && events[at] == 'e') ++at;
    FUZZ_CHECK(at + 1 == events.size() && events[at] == 'c');
    return 0;
}
