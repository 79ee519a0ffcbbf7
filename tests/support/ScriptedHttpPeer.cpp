/*
 * Plays a scripted HTTP server on a loopback port, with a thread of its own that accepts
 * connections one after another. The test's calls only queue steps under _mutex and wake that
 * thread; run() takes them in order once the request head has arrived. Closing a connection leaves
 * the remaining steps queued for the next one. Waits on sockets and on the queue are cut into 50
 * ms slices, so that the stop flag and the deadline are noticed.
 */
#include "support/ScriptedHttpPeer.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace platform::test {
namespace {

using Clock = std::chrono::steady_clock;

// send() may take only a part, hence the loop. MSG_NOSIGNAL turns a client that has gone into an
// error here; otherwise SIGPIPE could end the test process.
bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Reads up to the end of the request head; false when the client left or time ran out.
bool readHead(int fd, Clock::time_point deadline) {
    std::string head;
    char buffer[4096];
    // The whole text is searched each time, since the blank line may arrive split over two reads.
    // Anything read after it is dropped with the buffer.
    while (head.find("\r\n\r\n") == std::string::npos) {
        // The head is also bounded in size, at 1 MiB, so a client that never ends it cannot fill
        // memory.
        if (Clock::now() > deadline || head.size() > (1 << 20)) return false;
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0) continue;
        ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        // Zero means the client closed its side, a negative value an error; either ends the
        // connection.
        if (n <= 0) return false;
        head.append(buffer, static_cast<size_t>(n));
    }
    return true;
}

}  // namespace

ScriptedHttpPeer::ScriptedHttpPeer() {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port was left 0, so the system picks a free one at bind and getsockname() tells which.
    // Tests running at once therefore do not collide.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(fd, 4) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        // _listenFd stays -1, which is how started() reports the failure.
        return;
    }
    _port = ntohs(address.sin_port);
    // Port and descriptor are set before the thread starts; both sides read them later without the
    // lock.
    _listenFd = fd;
    _thread = std::thread([this] { run(); });
}

ScriptedHttpPeer::~ScriptedHttpPeer() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    // The thread polls _listenFd, so it must have ended before the descriptor is closed. It is not
    // joinable when the constructor gave up.
    if (_thread.joinable()) _thread.join();
    if (_listenFd >= 0) ::close(_listenFd);
}

std::string ScriptedHttpPeer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

void ScriptedHttpPeer::push(Step step) {
    {
        std::lock_guard lock(_mutex);
        _steps.push_back(std::move(step));
    }
    _wake.notify_all();
}

void ScriptedHttpPeer::send(std::string bytes) { push({Step::bytes, std::move(bytes), 0}); }
void ScriptedHttpPeer::stream(int64_t bytes) { push({Step::filler, {}, bytes}); }
void ScriptedHttpPeer::close() { push({Step::closeIt, {}, 0}); }

int64_t ScriptedHttpPeer::bytesSent() const {
    std::lock_guard lock(_mutex);
    return _sent;
}

void ScriptedHttpPeer::run() {
    // One deadline for the whole life of the thread, counted from its start and not anew for each
    // connection.
    const auto deadline = Clock::now() + std::chrono::milliseconds(static_cast<int64_t>(kRealTimeCapSeconds * 1000));
    // Takes _mutex, which is not recursive: never call it with the lock held.
    auto stopping = [&] {
        std::lock_guard lock(_mutex);
        return _stopping || Clock::now() > deadline;
    };
    while (!stopping()) {
        pollfd p{_listenFd, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0) continue;
        int fd = ::accept4(_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        {
            std::lock_guard lock(_mutex);
            // bytesSent() counts one connection, so the total of the previous one is gone once the
            // next is accepted.
            _sent = 0;
        }
        bool open = readHead(fd, deadline);
        while (open) {
            Step step;
            {
                std::unique_lock lock(_mutex);
                _wake.wait_until(lock, std::min(deadline, Clock::now() + std::chrono::milliseconds(50)),
                                 [&] { return _stopping || !_steps.empty(); });
                // Tests the flag directly instead of calling stopping(), because the lock is held
                // here.
                if (_stopping || Clock::now() > deadline) break;
                // The slice ran out with nothing queued; the connection stays open for steps the
                // test may still add.
                if (_steps.empty()) continue;
                step = std::move(_steps.front());
                _steps.pop_front();
            }
            if (step.kind == Step::closeIt) break;
            if (step.kind == Step::bytes) {
                // Sent without the lock, so the test can queue steps and read the count while a
                // send blocks.
                open = writeAll(fd, step.data.data(), step.data.size());
                std::lock_guard lock(_mutex);
                _sent += static_cast<int64_t>(step.data.size());
                continue;
            }
            const std::string chunk(64 * 1024, 'x');
            // Goes out in pieces of at most 64 KiB: 150000 bytes make 65536, 65536 and 18928. The
            // stop flag is looked at between pieces.
            for (int64_t left = step.count; open && left > 0 && !stopping();) {
                size_t n = static_cast<size_t>(std::min<int64_t>(left, static_cast<int64_t>(chunk.size())));
                open = writeAll(fd, chunk.data(), n);
                if (!open) break;
                left -= static_cast<int64_t>(n);
                // Released at the end of each round, before the loop condition calls stopping().
                std::lock_guard lock(_mutex);
                _sent += static_cast<int64_t>(n);
            }
        }
        ::close(fd);
    }
}

}  // namespace platform::test
