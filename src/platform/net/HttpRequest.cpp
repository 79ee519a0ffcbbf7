/*
 * Builds a request and keeps its settings; the client carries out the transfer. start() hands the
 * client a shared pointer to this object, and cancel() goes back through the client for as long as
 * `_client` is set.
 */
#include "platform/net/HttpRequest.h"

#include <cmath>

#include "platform/net/HttpClient.h"

namespace platform {

HttpRequest::HttpRequest(std::string url, Listener listener) : _url(std::move(url)), _listener(std::move(listener)) {}

HttpRequest::~HttpRequest() = default;

std::shared_ptr<HttpRequest> HttpRequest::create(std::string url, Listener listener) {
    return std::shared_ptr<HttpRequest>(new HttpRequest(std::move(url), std::move(listener)));
}

std::shared_ptr<HttpRequest> HttpRequest::create(std::string address, QueryPairs query, Listener listener) {
    auto request =
        std::shared_ptr<HttpRequest>(new HttpRequest(HttpUrl::joinQuery(address, query), std::move(listener)));
    // These moves come after joinQuery(), which still reads both values to build the plain
    // address.
    request->_address = std::move(address);
    request->_query = std::move(query);
    request->_pairsForm = true;
    return request;
}

std::string HttpRequest::getTransportUrl() const {
    // Encodes from the stored pairs, because `_url` no longer shows which '&' was part of a value:
    // for x = "1&2" it holds "x=1&2", while the wire gets "x=1%262".
    if (_pairsForm) return HttpUrl::encodeWithQuery(_address, _query);
    return HttpUrl::encodeForTransport(_url);
}

const char* HttpRequest::eventName(HttpEvent event) { return event == HttpEvent::completed ? "completed" : "failed"; }

void HttpRequest::setTimeout(double seconds) {
    if (!std::isfinite(seconds) || !(seconds > 0)) return;
    _timeout = seconds;
    _timeoutSet = true;
}

void HttpRequest::setIdleTimeout(double seconds) {
    if (std::isfinite(seconds) && seconds > 0) _idleTimeout = seconds;
}

void HttpRequest::setMaxReplyBytes(int64_t bytes) {
    if (bytes >= 0) _maxReplyBytes = bytes;
}

int64_t HttpRequest::getMaxReplyBytes() const {
    if (_maxReplyBytes >= 0) return _maxReplyBytes;
    // The file is looked at on each call, so the order of setResponseFile() and setMaxReplyBytes()
    // does not matter.
    return _responseFile.empty() ? DEFAULT_MAX_REPLY_BYTES : DEFAULT_MAX_DOWNLOAD_BYTES;
}

void HttpRequest::setExpectedSize(int64_t bytes) {
    if (bytes >= 0) _expectedSize = bytes;
}

void HttpRequest::setOwner(std::weak_ptr<const void> owner) {
    _owner = std::move(owner);
    // An expired weak pointer looks like one never set; the flag tells them apart.
    _hasOwner = true;
}

bool HttpRequest::start() { return start(HttpClient::getInstance()); }

bool HttpRequest::start(HttpClient& client) { return client.send(shared_from_this()); }

void HttpRequest::cancel() {
    if (_client) {
        _client->cancel(*this);
        return;
    }
    // A request that completed or failed keeps that state.
    if (_state == State::idle || _state == State::running) _state = State::cancelled;
}

}  // namespace platform
