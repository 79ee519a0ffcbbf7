#pragma once
// One HTTP GET: the address, a time-out, where the body goes, and the listeners that
// hear how it ends. Made with create(), configured, then start()ed; the client keeps
// it alive until its last event, so a caller may let go of it after start().
//
// Events (all on the game thread, from the client's poll):
// - "completed": a reply arrived, whatever its status (a 500 is a completed request);
// - "failed": the transport failed: refused, dropped, timed out, or the body could not
//   be stored. The response carries the transport error code.
// Exactly one of them ends every started request, unless it is cancelled first or its
// owner is gone. Progress reports (bytes received, announced total) come before it.
//
// The time-outs run on the program's clock (the virtual clock in tests). A game request
// still open 15 s after start() fails with code 28. A download (a request with a response
// file) has no total time-out unless one is set: it fails with code 28 when no bytes came
// for its idle time-out, so a slow but live patch download completes. A request that
// times out after its status line arrived still reports that status.
//
// No reply grows without bound: a body above the request's byte limit (for a download,
// above the size its caller expects) fails with TOO_LARGE_ERROR, and a download whose
// received size is not the expected or announced one fails with SIZE_MISMATCH_ERROR.
// Either way the response file keeps what it had.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/net/HttpResponse.h"
#include "platform/net/HttpUrl.h"

namespace platform {

class HttpClient;

enum class HttpEvent { completed, failed };

class HttpRequest : public std::enable_shared_from_this<HttpRequest> {
public:
    using Listener = std::function<void(HttpEvent event, const HttpResponse& response)>;
    using ProgressListener = std::function<void(int64_t received, int64_t total)>;

    enum class State { idle, running, completed, failed, cancelled };

    static constexpr double DEFAULT_TIMEOUT = 15.0;
    // The transport code of a request that ran out of time.
    static constexpr int TIMEOUT_ERROR = 28;
    // The transport code of a reply larger than the request allows (curl's own for it).
    static constexpr int TOO_LARGE_ERROR = 63;
    // The transport code of a download that ended at another size than it should have.
    static constexpr int SIZE_MISMATCH_ERROR = 18;
    // Bytes a reply held in memory may have: the largest game reply, with ample room.
    static constexpr int64_t DEFAULT_MAX_REPLY_BYTES = int64_t{16} << 20;
    // Bytes a download of unknown size may have: the largest patch, with ample room.
    static constexpr int64_t DEFAULT_MAX_DOWNLOAD_BYTES = int64_t{512} << 20;
    static constexpr double DEFAULT_IDLE_TIMEOUT = 30.0;

    using QueryPairs = HttpUrl::QueryPairs;

    // The address as the caller built it, unencoded (see HttpUrl for the transport form).
    static std::shared_ptr<HttpRequest> create(std::string url, Listener listener = {});
    // An address without its query, and the query as ordered name/value pairs, each
    // encoded whole at the transport: a value may hold any text, '&' and '=' included.
    static std::shared_ptr<HttpRequest> create(std::string address, QueryPairs query, Listener listener = {});
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    // The name of an event: "completed" or "failed".
    static const char* eventName(HttpEvent event);

    // The address as plain text (for the pairs form: the pairs joined, nothing encoded).
    const std::string& getUrl() const { return _url; }
    // The pairs of the pairs form; empty for an address given whole.
    const QueryPairs& getQuery() const { return _query; }
    // What goes on the wire: the address in transport form.
    std::string getTransportUrl() const;

    // Seconds; a value that is not a positive number is ignored. Default 15 s, which a
    // download only keeps when it is set.
    void setTimeout(double seconds);
    double getTimeout() const { return _timeout; }
    // Seconds without a byte after which a download fails; ignored like setTimeout.
    void setIdleTimeout(double seconds);
    double getIdleTimeout() const { return _idleTimeout; }

    // Bytes the body may have; a value below 0 is ignored. For a download it bounds a
    // body of unknown size (default DEFAULT_MAX_DOWNLOAD_BYTES; a download's error page
    // is kept to DEFAULT_MAX_REPLY_BYTES); for the rest, the body kept in memory
    // (default DEFAULT_MAX_REPLY_BYTES).
    void setMaxReplyBytes(int64_t bytes);
    int64_t getMaxReplyBytes() const;
    // The exact size a download must have (the size the version file gives); it is
    // also its bound. A value below 0 is ignored. -1 while unknown: then a download
    // must have the size the server announces, when it announces one.
    void setExpectedSize(int64_t bytes);
    int64_t getExpectedSize() const { return _expectedSize; }

    void setListener(Listener listener) { _listener = std::move(listener); }
    void setProgressListener(ProgressListener listener) { _progress = std::move(listener); }

    // Streams the body to this file: written to a temporary file next to it and renamed
    // over it when a reply with a status in 200..299 has fully arrived; the temporary
    // file is removed on any failure, and the target keeps what it had. The folder must
    // exist.
    void setResponseFile(std::string path) { _responseFile = std::move(path); }
    const std::string& getResponseFile() const { return _responseFile; }

    // Events are delivered only while the owner lives; once it is gone the request is
    // dropped silently (a reply that arrives after its view left is harmless).
    void setOwner(std::weak_ptr<const void> owner);

    // Hands the request to the client (the program's client by default). False when it
    // cannot be made (not idle, an address that is not http or https, a response file
    // that cannot be created): then no event will ever come.
    bool start();
    bool start(HttpClient& client);
    // Stops the request; no event comes after this. Harmless when it already ended.
    void cancel();

    State getState() const { return _state; }
    const HttpResponse& getResponse() const { return _response; }
    int getErrorCode() const { return _response.errorCode; }
    long getResponseStatusCode() const { return _response.statusCode; }
    const std::string& getResponseString() const { return _response.body; }

private:
    friend class HttpClient;
    HttpRequest(std::string url, Listener listener);
    bool ownerGone() const { return _hasOwner && _owner.expired(); }

    std::string _url;
    std::string _address;  // the pairs form's address; empty for an address given whole
    QueryPairs _query;
    bool _pairsForm = false;
    double _timeout = DEFAULT_TIMEOUT;
    bool _timeoutSet = false;
    double _idleTimeout = DEFAULT_IDLE_TIMEOUT;
    int64_t _maxReplyBytes = -1;  // -1: the default for the request's kind
    int64_t _expectedSize = -1;
    Listener _listener;
    ProgressListener _progress;
    std::string _responseFile;
    std::weak_ptr<const void> _owner;
    bool _hasOwner = false;

    State _state = State::idle;
    HttpResponse _response;
    HttpClient* _client = nullptr;  // set while the client holds the request
};

}  // namespace platform
