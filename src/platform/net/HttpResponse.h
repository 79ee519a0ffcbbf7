#pragma once
// What a finished HTTP request left: the transport error code, the HTTP status and the
// body. Filled by the client before the request's listener is called.
#include <cstdint>
#include <string>

namespace platform {

class HttpResponse {
public:
    // The transport's error code (curl's numbering): 0 when the exchange went through.
    // 28 is a time-out, 7 a refused connection, 52 a connection closed without a reply.
    int errorCode = 0;
    // A short description of the transport error; empty when there was none.
    std::string errorMessage;
    // The HTTP status code; 0 when no reply arrived.
    long statusCode = 0;
    // The body as text. For a request that saves to a file it stays empty when the
    // body went to the file (a reply with a status outside 200..299 is kept here
    // instead, and the file is not touched).
    std::string body;
    // The file the body was saved to; empty unless it was saved.
    std::string savedPath;
    // Bytes of body received, and the announced total (0 when not announced).
    int64_t received = 0;
    int64_t total = 0;

    bool succeeded() const { return errorCode == 0 && statusCode >= 200 && statusCode < 300; }
};

}  // namespace platform
