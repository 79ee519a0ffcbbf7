/*
 * Serves one accepted connection from its first request to its close. Each round waits for data,
 * has the ConnectionStream read a bounded head, works out from that head whether a body follows,
 * and only then lets the HTTP library parse and answer through the same stream. An oversized head,
 * or a body on a method whose body the library leaves unread, is refused before the library is
 * called.
 */
#include "devserver/RequestHeadServer.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "devserver/ConnectionStream.h"

namespace devserver {

namespace {

bool sameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The casts matter: std::tolower is undefined for a negative char, which a byte
               // above 127 can be.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

// What a head says of its body: whether one follows, and the method.
struct BodyOfHead {
    std::string_view method;
    bool hasBody = false;
};

// The method is the text before the first space, so "GET /a HTTP/1.1" gives "GET". Lines without a
// colon, such as the blank one ending the head, are skipped. The method is a view into `head` and
// is valid only as long as that text.
BodyOfHead bodyOf(std::string_view head) {
    BodyOfHead found;
    size_t lineEnd = head.find('\n');
    std::string_view requestLine = head.substr(0, lineEnd);
    found.method = requestLine.substr(0, requestLine.find(' '));
    while (lineEnd != std::string_view::npos) {
        const size_t start = lineEnd + 1;
        lineEnd = head.find('\n', start);
        std::string_view line = head.substr(start, lineEnd == std::string_view::npos ? lineEnd : lineEnd - start);
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string_view name = trimmed(line.substr(0, colon)), value = trimmed(line.substr(colon + 1));
        // Transfer-Encoding counts whatever its value. For Content-Length, "0", "000" and an empty
        // value mean no body, while "12" or "abc" announce one.
        if (sameText(name, "Transfer-Encoding")) found.hasBody = true;
        // Anything but a length of nothing announces a body (an unreadable length too).
        if (sameText(name, "Content-Length") && value.find_first_not_of('0') != std::string_view::npos)
            found.hasBody = true;
    }
    return found;
}

// The comparison is case-sensitive, so a "post" with a body is refused.
bool libraryReadsBodyOf(std::string_view method) {
    return method == "POST" || method == "PUT" || method == "PATCH" || method == "DELETE";
}

constexpr std::string_view kTooLarge =
    "HTTP/1.1 431 Request Header Fields Too Large\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
constexpr std::string_view kBadRequest = "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

}  // namespace

bool RequestHeadServer::process_and_close_socket(socket_t sock) {
    bool served = false;
    {
        // The inner scope ends the stream's life before the socket is shut down and closed below.
        ConnectionStream stream(sock, read_timeout_sec_, read_timeout_usec_, write_timeout_sec_, write_timeout_usec_);
        // At most keep_alive_max_count_ requests are served, and svr_sock_ is looked at again
        // before each one, so a stopped server takes no further request from this connection.
        for (size_t left = keep_alive_max_count_; left > 0 && svr_sock_ != INVALID_SOCKET; --left) {
            if (!stream.awaitData(keep_alive_timeout_sec_)) break;
            const ConnectionStream::Head head = stream.readHead(kMaxLineBytes, kMaxHeadBytes);
            if (head == ConnectionStream::Head::closed) break;
            if (head == ConnectionStream::Head::tooLarge) {
                stream.refuse(kTooLarge, kLingerSeconds);
                break;
            }
            const BodyOfHead body = bodyOf(stream.head());
            if (body.hasBody && !libraryReadsBodyOf(body.method)) {
                stream.refuse(kBadRequest, kLingerSeconds);
                break;
            }
            bool closed = false;
            stream.hold(true);
            // The second argument asks the library to close after this answer: for the last
            // request allowed, and for one with a body.
            served = process_request(stream, left == 1 || body.hasBody, closed, nullptr);
            stream.hold(false);
            // A head the library refused before reading all of it leaves its rest behind,
            // which is no request.
            if (!served || closed || body.hasBody || !stream.headTaken()) break;
        }
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return served;
}

}  // namespace devserver
