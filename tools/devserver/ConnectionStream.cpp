#include "devserver/ConnectionStream.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cstring>
#include <tuple>

namespace devserver {

namespace {

constexpr size_t kChunkBytes = 4096;

void addressOf(const sockaddr_storage& address, std::string& ip, int& port) {
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        ::inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        ::inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        port = ntohs(v6.sin6_port);
    }
    ip = text;
}

// One end of the connection, as `ask` (getpeername or getsockname) tells it: its address
// and port; an empty address and -1 when the socket cannot say.
std::pair<std::string, int> endOf(socket_t sock, int (*ask)(int, sockaddr*, socklen_t*)) {
    std::pair<std::string, int> end{std::string(), -1};
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (ask(sock, reinterpret_cast<sockaddr*>(&address), &length) == 0) addressOf(address, end.first, end.second);
    return end;
}

}  // namespace

ConnectionStream::ConnectionStream(socket_t sock, time_t readSeconds, time_t readMicroseconds, time_t writeSeconds,
                                   time_t writeMicroseconds)
    : _sock(sock),
      _readSeconds(readSeconds),
      _readMicroseconds(readMicroseconds),
      _writeSeconds(writeSeconds),
      _writeMicroseconds(writeMicroseconds) {}

ConnectionStream::Head ConnectionStream::readHead(size_t maxLineBytes, size_t maxHeadBytes) {
    // What the last request left unread comes first.
    _buffer.erase(0, _offset);
    _offset = 0;
    _headEnd = 0;
    size_t lineStart = 0, scanned = 0;
    bool firstLine = true;
    for (;;) {
        for (; scanned < _buffer.size(); ++scanned) {
            if (_buffer[scanned] != '\n') continue;
            const size_t lineEnd = scanned + 1;
            if (lineEnd - lineStart > maxLineBytes || lineEnd > maxHeadBytes) return Head::tooLarge;
            // The library ends a head only at a line of CR LF; the request line never does.
            const bool blank = lineEnd - lineStart == 2 && _buffer[lineStart] == '\r';
            if (blank && !firstLine) {
                _headEnd = lineEnd;
                return Head::complete;
            }
            firstLine = false;
            lineStart = lineEnd;
        }
        if (_buffer.size() - lineStart > maxLineBytes || _buffer.size() > maxHeadBytes) return Head::tooLarge;
        // What has arrived is taken at once; only an empty socket is waited on.
        char chunk[kChunkBytes];
        ssize_t n = ::recv(_sock, chunk, sizeof chunk, MSG_DONTWAIT);
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!waitFor(POLLIN, _readSeconds, _readMicroseconds)) return Head::closed;
            n = ::recv(_sock, chunk, sizeof chunk, 0);
        }
        if (n <= 0) return Head::closed;
        _buffer.append(chunk, static_cast<size_t>(n));
    }
}

std::string_view ConnectionStream::head() const {
    if (_headEnd <= _offset) return {};
    return std::string_view(_buffer).substr(_offset, _headEnd - _offset);
}

bool ConnectionStream::awaitData(time_t seconds) const {
    return _offset < _buffer.size() || waitFor(POLLIN, seconds, 0);
}

void ConnectionStream::refuse(std::string_view answer, double lingerSeconds) {
    write(answer.data(), answer.size());
    ::shutdown(_sock, SHUT_WR);
    using namespace std::chrono;
    const auto until = steady_clock::now() + duration_cast<steady_clock::duration>(duration<double>(lingerSeconds));
    char discard[kChunkBytes];
    for (auto now = steady_clock::now(); now < until; now = steady_clock::now()) {
        const auto left = duration_cast<milliseconds>(until - now).count() + 1;
        pollfd p{_sock, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left)) <= 0) return;
        if (::recv(_sock, discard, sizeof discard, 0) <= 0) return;
    }
}

bool ConnectionStream::is_readable() const {
    return _offset < _buffer.size() || waitFor(POLLIN, _readSeconds, _readMicroseconds);
}

bool ConnectionStream::is_writable() const { return waitFor(POLLOUT, _writeSeconds, _writeMicroseconds); }

ssize_t ConnectionStream::read(char* ptr, size_t size) {
    if (_offset < _buffer.size()) {
        const size_t n = std::min(size, _buffer.size() - _offset);
        std::memcpy(ptr, _buffer.data() + _offset, n);
        _offset += n;
        return static_cast<ssize_t>(n);
    }
    if (!waitFor(POLLIN, _readSeconds, _readMicroseconds)) return -1;
    return ::recv(_sock, ptr, size, 0);
}

ssize_t ConnectionStream::write(const char* ptr, size_t size) {
    // The socket takes the bytes at once unless its buffer is full; only then is the
    // write's time limit waited out.
    const ssize_t sent = ::send(_sock, ptr, size, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) return sent;
    if (!is_writable()) return -1;
    return ::send(_sock, ptr, size, MSG_NOSIGNAL);
}

void ConnectionStream::hold(bool held) {
    const int on = held ? 1 : 0;
    ::setsockopt(_sock, IPPROTO_TCP, TCP_CORK, &on, sizeof on);
}

// A connection's two ends stay what they were for its whole life: each is asked of the
// socket once, at the first request that wants it.
void ConnectionStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    if (!_remote) _remote = endOf(_sock, ::getpeername);
    std::tie(ip, port) = *_remote;
}

void ConnectionStream::get_local_ip_and_port(std::string& ip, int& port) const {
    if (!_local) _local = endOf(_sock, ::getsockname);
    std::tie(ip, port) = *_local;
}

bool ConnectionStream::waitFor(short events, time_t seconds, time_t microseconds) const {
    pollfd p{_sock, events, 0};
    const auto milliseconds = static_cast<int>(seconds * 1000 + microseconds / 1000);
    for (;;) {
        int ready = ::poll(&p, 1, milliseconds);
        if (ready < 0 && errno == EINTR) continue;
        return ready > 0;
    }
}

}  // namespace devserver
