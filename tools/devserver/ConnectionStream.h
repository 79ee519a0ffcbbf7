#pragma once
// One accepted connection of the devserver's HTTP port, as the HTTP library reads and
// writes it, kept for the whole connection: bytes read past one request (the next
// pipelined request) wait in its buffer for the next, where the library's own stream
// would drop them with the request.
//
// Before the library parses a request, readHead() takes its head off the socket within
// fixed bounds, so a line or head that never ends costs at most those bytes.
#include <httplib.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace devserver {

class ConnectionStream : public httplib::Stream {
public:
    enum class Head {
        complete,  // the head up to its blank line is in the buffer
        tooLarge,  // a line or the head passed its bound
        closed,    // the peer closed, failed or fell silent before a whole head came
    };

    ConnectionStream(socket_t sock, time_t readSeconds, time_t readMicroseconds, time_t writeSeconds,
                     time_t writeMicroseconds);

    // Reads until the buffer holds a whole request head: the request line and the header
    // lines up to the first line that is only CR LF. A line longer than `maxLineBytes`
    // (its line end counted) or a head longer than `maxHeadBytes` stops the reading.
    Head readHead(size_t maxLineBytes, size_t maxHeadBytes);
    // The head readHead() found, while nothing of it has been read.
    std::string_view head() const;
    // Whether the library read the whole head that readHead() found.
    bool headTaken() const { return _offset >= _headEnd; }
    // Whether bytes of a next request wait already, or the socket becomes readable
    // within `seconds`.
    bool awaitData(time_t seconds) const;
    // Sends a whole answer made here (a refusal), then stops sending and reads what the
    // peer still sends for at most `lingerSeconds`, so the answer is not lost to a reset
    // of a connection closed with unread bytes.
    void refuse(std::string_view answer, double lingerSeconds);

    // While held, what is written waits in the socket to leave together (an answer's head
    // and body in one packet, one wake-up of the client); letting go sends it.
    void hold(bool held);

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return _sock; }

private:
    bool waitFor(short events, time_t seconds, time_t microseconds) const;

    socket_t _sock;
    time_t _readSeconds, _readMicroseconds, _writeSeconds, _writeMicroseconds;
    std::string _buffer;    // bytes read from the socket
    size_t _offset = 0;     // of the first byte the library has not read yet
    size_t _headEnd = 0;    // just past the head readHead() found
    mutable std::optional<std::pair<std::string, int>> _remote, _local;  // address and port of each end
};

}  // namespace devserver
