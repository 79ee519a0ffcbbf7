#pragma once
// The program's HTTP client: GET requests on libcurl's multi interface, driven by
// poll() from the main loop, so every listener runs on the game thread. Nothing blocks:
// poll() moves the transfers on and delivers what has happened since the last call.
//
// A client registers itself with the director as a poller when a request starts (and
// again at the first request after the director was replaced). Without a director,
// poll() must be called by hand.
#include <cstddef>
#include <memory>
#include <vector>

namespace platform {

class HttpRequest;

class HttpClient {
public:
    static HttpClient& getInstance();

    HttpClient();
    // Drops every open request without an event.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts the request (see HttpRequest::start). False when it cannot be made.
    bool send(const std::shared_ptr<HttpRequest>& request);
    // Stops one request without an event.
    void cancel(HttpRequest& request);
    // Stops every open request without an event.
    void cancelAll();

    // Moves the transfers on and delivers progress, "completed" and "failed" events,
    // and fails the requests whose time-out has passed on the program's clock. A call
    // from inside a listener does nothing.
    void poll();
    // Waits until a socket of an open request is ready or `maxSeconds` of real time
    // pass; returns at once when nothing is open. For loops that pump the main loop
    // while a local server works (tests); the game never calls it.
    void waitForActivity(double maxSeconds);

    // Requests started and not yet ended.
    size_t getActiveCount() const;
    // The same requests, for loops that wait on one server's answers (tests).
    std::vector<std::weak_ptr<HttpRequest>> getActiveRequests() const;

private:
    struct Impl;
    void ensurePolled();
    // Shared so that poll() can tell, through a weak reference, whether a listener
    // destroyed the client while it was being served.
    std::shared_ptr<Impl> _impl;
};

}  // namespace platform
