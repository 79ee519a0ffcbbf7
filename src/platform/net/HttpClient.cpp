#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpUrl.h"
#include "platform/scene/Director.h"

namespace platform {
namespace {

// Curl's own time limit is only a backstop behind the program-clock time-out, for a
// transfer that nobody polls any more.
constexpr double kBackstopSeconds = 60.0;

void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Where an address goes, without its query (which may carry a token or a signature).
std::string describe(const std::string& url) {
    auto parts = HttpUrl::parse(url);
    if (!parts) return "an unusable address";
    std::string path = parts->target.substr(0, parts->target.find('?'));
    return parts->scheme + "://" + parts->host + ":" + std::to_string(parts->port) + path;
}

void removeQuietly(const std::string& path) {
    if (path.empty()) return;
    std::error_code ec;
    std::filesystem::remove(path, ec);
}

}  // namespace

struct HttpClient::Impl {
    struct Transfer {
        std::shared_ptr<HttpRequest> request;
        CURL* easy = nullptr;
        double startedAt = 0;
        std::string body;
        // Saving to a file: the temporary file, and whether the body goes there (decided
        // by the status when the first bytes arrive).
        std::FILE* file = nullptr;
        std::string tempPath;
        bool decided = false;
        bool bodyToFile = false;
        bool writeFailed = false;
        // Bounds on the body: in the file, and kept in memory (the whole reply, or a
        // download's error page); the exact size a download must have, or -1.
        int64_t fileLimit = 0;
        int64_t memoryLimit = 0;
        int64_t expected = -1;
        int64_t written = 0;  // body bytes taken, wherever they went
        bool tooLarge = false;
        bool sizeMismatch = false;
        // Time-outs on the program's clock (0: none): the whole request, and no bytes
        // for this long since the last poll that saw some.
        double totalTimeout = 0;
        double idleTimeout = 0;
        double lastActivityAt = 0;
        int64_t seenWritten = 0;
        int64_t received = 0;
        int64_t total = 0;
        int64_t reported = -1;
        char errorBuffer[CURL_ERROR_SIZE] = {};
    };

    // An event found by poll(), delivered after the transfers have been moved on.
    struct Pending {
        std::shared_ptr<HttpRequest> request;
        bool isProgress = false;
        int64_t received = 0;
        int64_t total = 0;
        HttpEvent event = HttpEvent::completed;
        HttpResponse response;
    };

    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers;
    bool polling = false;
    Registration poller;  // with the director of the run; inert once that director went

    static size_t onWrite(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        size_t bytes = size * count;
        if (t->file && !t->decided) {
            long status = 0;
            curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
            t->decided = true;
            t->bodyToFile = status >= 200 && status < 300;
            curl_off_t announced = -1;
            curl_easy_getinfo(t->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
            if (t->bodyToFile && t->expected >= 0 && announced >= 0 && announced != t->expected) {
                t->sizeMismatch = true;
                return 0;
            }
        }
        const bool toFile = t->file && t->bodyToFile;
        const int64_t limit = toFile ? t->fileLimit : t->memoryLimit;
        if (static_cast<int64_t>(bytes) > limit - t->written) {
            t->tooLarge = true;
            return 0;  // makes curl stop with a write error; nothing more is kept
        }
        t->written += static_cast<int64_t>(bytes);
        if (toFile) {
            if (std::fwrite(data, 1, bytes, t->file) != bytes) {
                t->writeFailed = true;
                return 0;  // makes curl stop with a write error
            }
        } else {
            t->body.append(data, bytes);
        }
        return bytes;
    }

    static int onProgress(void* user, curl_off_t dltotal, curl_off_t dlnow, curl_off_t, curl_off_t) {
        auto* t = static_cast<Transfer*>(user);
        t->received = static_cast<int64_t>(dlnow);
        t->total = static_cast<int64_t>(dltotal);
        return 0;
    }

    // Takes the transfer off curl and closes its temporary file. `keepFile` leaves the
    // finished temporary file for the caller to rename.
    void release(Transfer& t, bool keepFile = false) {
        if (t.easy) {
            curl_multi_remove_handle(multi, t.easy);
            curl_easy_cleanup(t.easy);
            t.easy = nullptr;
        }
        if (t.file) {
            std::fclose(t.file);
            t.file = nullptr;
        }
        if (!keepFile) removeQuietly(t.tempPath);
    }

    std::unique_ptr<Transfer> take(Transfer* which) {
        auto it = std::find_if(transfers.begin(), transfers.end(), [&](auto& t) { return t.get() == which; });
        if (it == transfers.end()) return nullptr;
        auto owned = std::move(*it);
        transfers.erase(it);
        return owned;
    }

    Pending finish(Transfer& t, CURLcode result) {
        Pending p;
        p.request = t.request;
        long status = 0;
        if (t.easy) curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        const std::string target = t.request->getResponseFile();
        const bool savingFile = !t.tempPath.empty();
        if (savingFile && !t.decided) t.bodyToFile = status >= 200 && status < 300;
        curl_off_t announced = -1;
        if (t.easy) curl_easy_getinfo(t.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
        bool fileClosed = true;  // a failing close can lose the last bytes of the body
        if (t.file) {
            fileClosed = std::fclose(t.file) == 0;
            t.file = nullptr;
        }
        release(t, /*keepFile=*/true);

        p.response.statusCode = status;
        p.response.received = t.received;
        p.response.total = t.total;
        p.response.body = std::move(t.body);
        const int64_t mustHave = t.expected >= 0 ? t.expected : static_cast<int64_t>(announced);
        if (result == CURLE_OK && savingFile && t.bodyToFile && mustHave >= 0 && t.written != mustHave) {
            // A peer that closes early without announcing a length, or a length that
            // differs from the one the caller expects: the file is not what was asked for.
            result = CURLE_PARTIAL_FILE;
            t.sizeMismatch = true;
        }
        if (result == CURLE_OK) {
            p.event = HttpEvent::completed;
            if (savingFile && t.bodyToFile) {
                std::error_code ec;
                if (fileClosed)
                    std::filesystem::rename(t.tempPath, target, ec);
                else
                    ec = std::make_error_code(std::errc::io_error);
                if (ec) {
                    p.event = HttpEvent::failed;
                    p.response.errorCode = CURLE_WRITE_ERROR;
                    p.response.errorMessage = "the body could not be moved to its file";
                    Log::warning("http: could not move a download into {}: {}", target, ec.message());
                } else {
                    p.response.savedPath = target;
                }
            }
        } else {
            p.event = HttpEvent::failed;
            p.response.errorCode = static_cast<int>(result);
            p.response.errorMessage = t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(result);
            if (t.writeFailed) p.response.errorMessage = "the body could not be written to its file";
            if (t.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
                p.response.errorCode = HttpRequest::TOO_LARGE_ERROR;
                p.response.errorMessage = "the reply is larger than the request allows";
            } else if (t.sizeMismatch) {
                p.response.errorCode = HttpRequest::SIZE_MISMATCH_ERROR;
                p.response.errorMessage = "the download is not the size it should be";
            }
            if (savingFile && t.bodyToFile) p.response.body.clear();
        }
        removeQuietly(t.tempPath);  // still there unless it was renamed
        return p;
    }
};

HttpClient& HttpClient::getInstance() {
    static HttpClient instance;
    return instance;
}

HttpClient::HttpClient() : _impl(std::make_shared<Impl>()) {
    initCurlOnce();
    _impl->multi = curl_multi_init();
    if (!_impl->multi) Log::error("http: the transfer engine could not be created; requests will not start");
}

HttpClient::~HttpClient() {
    cancelAll();
    _impl->poller.reset();
    if (_impl->multi) curl_multi_cleanup(_impl->multi);
}

void HttpClient::ensurePolled() {
    // A replaced director dropped our poller with the rest of its registrations: the next
    // request registers again.
    if (_impl->poller.isRegistered()) return;
    Director* director = Director::current();
    if (!director) return;
    _impl->poller = director->addPoller([this] { poll(); });
}

bool HttpClient::send(const std::shared_ptr<HttpRequest>& request) {
    if (!request || request->_state != HttpRequest::State::idle || !_impl->multi) return false;
    auto parts = HttpUrl::parse(request->_url);
    if (!parts || (parts->scheme != "http" && parts->scheme != "https")) {
        Log::warning("http: not an http or https address: " + describe(request->_url));
        return false;
    }

    auto t = std::make_unique<Impl::Transfer>();
    t->request = request;
    if (!request->_responseFile.empty()) {
        t->tempPath = request->_responseFile + ".part";
        t->file = std::fopen(t->tempPath.c_str(), "wb");
        if (!t->file) {
            Log::warning("http: cannot create " + t->tempPath + " for a download");
            return false;
        }
    }
    t->easy = curl_easy_init();
    if (!t->easy) {
        _impl->release(*t);
        Log::warning("http: cannot create a request to " + describe(request->_url));
        return false;
    }

    const std::string transportUrl = request->getTransportUrl();
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, transportUrl.c_str());
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Impl::onWrite);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &Impl::onProgress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    const bool download = !request->_responseFile.empty();
    t->expected = download ? request->_expectedSize : -1;
    t->fileLimit = t->expected >= 0 ? t->expected : request->getMaxReplyBytes();
    t->memoryLimit = download ? HttpRequest::DEFAULT_MAX_REPLY_BYTES : request->getMaxReplyBytes();
    // Curl refuses an announced length above the bound before any byte, and with a bound
    // set it refuses a length too large to read instead of reading on to the close.
    const curl_off_t curlLimit = std::max<curl_off_t>({t->fileLimit, t->memoryLimit, 1});
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curlLimit);
    t->totalTimeout = !download || request->_timeoutSet ? request->_timeout : 0.0;
    t->idleTimeout = download ? request->_idleTimeout : 0.0;
    const double backstop = (t->totalTimeout > 0 ? t->totalTimeout : t->idleTimeout) + kBackstopSeconds;
    const auto backstopMs = static_cast<long>(std::lround(backstop * 1000.0));
    if (t->totalTimeout > 0) curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, backstopMs);
    if (t->idleTimeout > 0) {
        curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, static_cast<long>(std::ceil(backstop)));
    }
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, backstopMs);
    if (curl_multi_add_handle(_impl->multi, e) != CURLM_OK) {
        _impl->release(*t);
        Log::warning("http: cannot start a request to " + describe(request->_url));
        return false;
    }

    t->startedAt = SystemClock::current().now();
    t->lastActivityAt = t->startedAt;
    request->_response = HttpResponse{};
    request->_state = HttpRequest::State::running;
    request->_client = this;
    _impl->transfers.push_back(std::move(t));
    ensurePolled();
    return true;
}

void HttpClient::cancel(HttpRequest& request) {
    if (request._state != HttpRequest::State::running) return;
    request._state = HttpRequest::State::cancelled;
    request._client = nullptr;
    for (auto& t : _impl->transfers) {
        if (t->request.get() != &request) continue;
        auto owned = _impl->take(t.get());
        _impl->release(*owned);
        return;  // `request` may go with `owned`
    }
}

void HttpClient::cancelAll() {
    auto transfers = std::move(_impl->transfers);
    _impl->transfers.clear();
    for (auto& t : transfers) {
        t->request->_state = HttpRequest::State::cancelled;
        t->request->_client = nullptr;
        _impl->release(*t);
    }
}

size_t HttpClient::getActiveCount() const { return _impl->transfers.size(); }

std::vector<std::weak_ptr<HttpRequest>> HttpClient::getActiveRequests() const {
    std::vector<std::weak_ptr<HttpRequest>> active;
    for (const auto& t : _impl->transfers) active.push_back(t->request);
    return active;
}

void HttpClient::waitForActivity(double maxSeconds) {
    if (_impl->transfers.empty() || !_impl->multi || !(maxSeconds > 0)) return;
    int ms = static_cast<int>(std::clamp(maxSeconds * 1000.0, 0.0, 1000.0));
    int ready = 0;
    curl_multi_poll(_impl->multi, nullptr, 0, ms, &ready);
}

void HttpClient::poll() {
    Impl& impl = *_impl;
    if (impl.polling || !impl.multi) return;
    impl.polling = true;
    // Cleared however the call ends, unless a listener destroyed the client.
    struct Guard {
        std::weak_ptr<Impl> impl;
        ~Guard() {
            if (auto live = impl.lock()) live->polling = false;
        }
    } guard{_impl};
    std::vector<Impl::Pending> pending;

    // Requests whose owner left are dropped before any work is done for them.
    for (size_t i = 0; i < impl.transfers.size();) {
        auto& req = impl.transfers[i]->request;
        if (!req->ownerGone()) {
            ++i;
            continue;
        }
        req->_state = HttpRequest::State::cancelled;
        req->_client = nullptr;
        auto owned = impl.take(impl.transfers[i].get());
        impl.release(*owned);
    }

    // A connection opened by one pass only sends its request on the next: run a second
    // pass at once, so a request never waits a frame (however long) between its
    // connection and its head, which a server may take for an idle connection and close.
    int running = 0;
    curl_multi_perform(impl.multi, &running);
    if (running > 0) curl_multi_perform(impl.multi, &running);

    for (auto& t : impl.transfers) {
        if (t->received == t->reported) continue;
        t->reported = t->received;
        Impl::Pending p;
        p.request = t->request;
        p.isProgress = true;
        p.received = t->received;
        p.total = t->total;
        pending.push_back(std::move(p));
    }

    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(impl.multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        char* privateData = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &privateData);
        auto* raw = reinterpret_cast<Impl::Transfer*>(privateData);
        CURLcode result = msg->data.result;
        auto owned = impl.take(raw);
        if (!owned) continue;
        pending.push_back(impl.finish(*owned, result));
    }

    const double now = SystemClock::current().now();
    for (size_t i = 0; i < impl.transfers.size();) {
        Impl::Transfer& t = *impl.transfers[i];
        if (t.written != t.seenWritten) {
            t.seenWritten = t.written;
            t.lastActivityAt = now;
        }
        const bool totalOver = t.totalTimeout > 0 && now - t.startedAt + 1e-9 >= t.totalTimeout;
        const bool idleOver = t.idleTimeout > 0 && now - t.lastActivityAt + 1e-9 >= t.idleTimeout;
        if (!totalOver && !idleOver) {
            ++i;
            continue;
        }
        long status = 0;  // a status line that arrived is still reported
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        auto owned = impl.take(&t);
        impl.release(*owned);
        Impl::Pending p;
        p.request = owned->request;
        p.response.statusCode = status;
        p.event = HttpEvent::failed;
        p.response.errorCode = HttpRequest::TIMEOUT_ERROR;
        p.response.errorMessage = "no reply within the time-out";
        p.response.received = owned->received;
        p.response.total = owned->total;
        pending.push_back(std::move(p));
    }

    // Listeners may start, cancel or drop requests; each event is checked against the
    // request's state just before it is delivered. A listener that throws is logged and
    // the others are still served, so no request is left without its end.
    std::weak_ptr<Impl> alive = _impl;
    for (auto& p : pending) {
        HttpRequest& req = *p.request;
        if (req._state != HttpRequest::State::running) continue;
        if (req.ownerGone()) {
            req._state = HttpRequest::State::cancelled;
            req._client = nullptr;
            continue;
        }
        try {
            if (p.isProgress) {
                if (auto listener = req._progress) listener(p.received, p.total);
            } else {
                req._state =
                    p.event == HttpEvent::completed ? HttpRequest::State::completed : HttpRequest::State::failed;
                req._client = nullptr;
                req._response = std::move(p.response);
                if (auto listener = req._listener) listener(p.event, req._response);
            }
        } catch (const std::exception& e) {
            Log::error(std::string("http: a request listener failed: ") + e.what());
        } catch (...) {
            Log::error("http: a request listener failed");
        }
        if (alive.expired()) return;  // a listener destroyed this client
    }
}

}  // namespace platform
