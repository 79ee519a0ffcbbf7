#pragma once
// The devserver's HTTP server: the HTTP library's server, each of whose connections is
// read through a ConnectionStream that bounds the request heads and keeps pipelined
// requests, the library parsing and answering every request as before.
//
// What a connection may send:
// - a line of a request head is at most kMaxLineBytes (its line end counted) and a head
//   at most kMaxHeadBytes: beyond either the answer is 431 and the connection closes,
//   without the rest being read into memory;
// - a body only with a method whose body the library reads (POST, PUT, PATCH, DELETE),
//   and then the connection closes after the answer; a body on any other method (a GET
//   with a body) is answered 400 and the connection closes, as its bytes would otherwise
//   be taken for the next request;
// - requests one after another on a kept-alive connection, also sent before their
//   answers came (pipelined): they are answered in order.
#include <httplib.h>

#include <cstddef>

namespace devserver {

class RequestHeadServer : public httplib::Server {
public:
    static constexpr size_t kMaxLineBytes = 8 * 1024;
    static constexpr size_t kMaxHeadBytes = 64 * 1024;
    // How long a refused connection is read (and what it sends dropped) before it closes.
    static constexpr double kLingerSeconds = 1.0;

private:
    bool process_and_close_socket(socket_t sock) override;
};

}  // namespace devserver
