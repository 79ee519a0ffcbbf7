/*
 * Listens on a loopback port and serves clients from a single thread, one connection after
 * another. The constructor binds and listens before it starts the thread, so a client can connect
 * as soon as a started peer is built. The thread then loops over accept, handshake and blocking
 * writes until one fails. Destruction shuts the sockets down to wake those calls, joins the thread
 * and closes the listener last.
 */
#include "support/FloodingChatPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <fmt/format.h>

namespace platform::test {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;
using tcp = asio::ip::tcp;

FloodingChatPeer::FloodingChatPeer(size_t messageBytes) : _messageBytes(std::max<size_t>(messageBytes, 10)) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port was left 0, so bind picks a free one and getsockname reads it back for the address.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 4) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        return;
    }
    _listenFd = fd;
    _port = ntohs(address.sin_port);
    _thread = std::thread([this] { run(); });
}

FloodingChatPeer::~FloodingChatPeer() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
        if (_listenFd >= 0) ::shutdown(_listenFd, SHUT_RDWR);  // ends a waiting accept
        if (_connectionFd >= 0) ::shutdown(_connectionFd, SHUT_RDWR);
    }
    if (_thread.joinable()) _thread.join();
    if (_listenFd >= 0) ::close(_listenFd);
}

std::string FloodingChatPeer::url() const { return fmt::format("ws://127.0.0.1:{}/chat", _port); }

// "0000000042xxx" gives 42; a text shorter than ten characters, or with a non-digit among the
// first ten, gives -1.
int64_t FloodingChatPeer::numberOf(const std::string& message) {
    if (message.size() < 10) return -1;
    int64_t number = 0;
    for (size_t i = 0; i < 10; ++i) {
        if (message[i] < '0' || message[i] > '9') return -1;
        number = number * 10 + (message[i] - '0');
    }
    return number;
}

void FloodingChatPeer::run() {
    asio::io_context io;
    for (;;) {
        int fd = ::accept(_listenFd, nullptr, nullptr);
        if (fd < 0) return;
        {
            // A connection accepted just as the destructor runs would miss its shutdown, so the
            // stop flag is checked under the same lock that publishes the descriptor.
            std::lock_guard lock(_mutex);
            if (_stopping) {
                ::close(fd);
                return;
            }
            _connectionFd = fd;
        }
        beast::error_code ec;
        websocket::stream<tcp::socket> ws(io);
        beast::get_lowest_layer(ws).assign(tcp::v4(), fd, ec);
        // The stream owns the descriptor only once assign has succeeded; before that it must be
        // closed by hand.
        if (ec) ::close(fd);
        if (!ec) ws.accept(ec);
        if (!ec) ++_connections;
        std::string message(_messageBytes, 'x');
        // Numbering restarts at 0 for each connection.
        for (int64_t number = 0; !ec; ++number) {
            const std::string digits = fmt::format("{:010}", number);
            message.replace(0, digits.size(), digits);
            ws.text(true);
            ws.write(asio::buffer(message), ec);
        }
        // Forgotten and closed under one lock, so the destructor cannot shut down a descriptor
        // number already reused for another socket.
        std::lock_guard lock(_mutex);
        _connectionFd = -1;
        beast::get_lowest_layer(ws).close(ec);
        if (_stopping) return;
    }
}

}  // namespace platform::test
