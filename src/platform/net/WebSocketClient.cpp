#include "platform/net/WebSocketClient.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <deque>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/net/HttpUrl.h"
#include "platform/scene/Director.h"

namespace platform {

namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;
namespace asio = boost::asio;
using tcp = asio::ip::tcp;

namespace {
constexpr auto kConnectTimeout = std::chrono::seconds(30);
}

// The event loop every client shares, and the clients that have events to deliver.
struct WebSocketClient::Service {
    asio::io_context io;
    std::vector<std::weak_ptr<Core>> cores;
    bool polling = false;
    Registration poller;  // with the director of the run; inert once that director went
    // What the poll under way has done so far (reads also count outside a poll, where
    // nothing looks at them).
    size_t readThisPoll = 0;
    size_t deliveredThisPoll = 0;
    size_t framesWritten = 0;

    static Service& get() {
        static Service service;
        return service;
    }

    void ensurePolled() {
        // A replaced director dropped our poller with the rest of its registrations: the
        // next connection registers again.
        if (poller.isRegistered()) return;
        Director* director = Director::current();
        if (!director) return;
        poller = director->addPoller([] { WebSocketClient::pollAll(); });
    }

    // Runs the network work that is ready, until the poll's share of messages was read
    // or `until` (platform clock) has passed; what is left runs at the next poll.
    void runReady(double until) {
        if (io.stopped()) io.restart();
        const Clock& clock = SystemClock::current();
        while (readThisPoll < kMessagesPerPoll && clock.now() < until)
            if (io.poll_one() == 0) break;
    }
};

struct WebSocketClient::Core : std::enable_shared_from_this<Core> {
    enum class Kind { open, message, close, error };
    struct Event {
        Kind kind;
        std::string text;
    };

    explicit Core(asio::io_context& io) : resolver(io), ws(io) {}

    tcp::resolver resolver;
    websocket::stream<beast::tcp_stream> ws;
    beast::flat_buffer buffer;
    std::deque<std::string> outbox;
    bool writing = false;
    State state = State::connecting;
    bool closeQueued = false;
    bool detached = false;
    std::deque<Event> events;
    size_t queuedBytes = 0;  // of the message events waiting
    Listener listener;
    std::string hostHeader;
    std::string target;

    void queue(Kind kind, std::string text = {}) { events.push_back({kind, std::move(text)}); }

    // The one close event of this connection.
    void finishClosed() {
        state = State::closed;
        if (closeQueued) return;
        closeQueued = true;
        queue(Kind::close);
    }

    void dropSocket() {
        beast::error_code ignored;
        resolver.cancel();
        beast::get_lowest_layer(ws).socket().close(ignored);
    }

    void fail(const std::string& what, beast::error_code ec) {
        if (state == State::closed) return;
        queue(Kind::error, what + ": " + ec.message());
        finishClosed();
        dropSocket();
    }

    void start(const std::string& host, int port) {
        auto self = shared_from_this();
        resolver.async_resolve(
            host, std::to_string(port),
            [self](beast::error_code ec, tcp::resolver::results_type results) { self->onResolved(ec, results); });
    }

    void onResolved(beast::error_code ec, const tcp::resolver::results_type& results) {
        if (state != State::connecting) return;
        if (ec) return fail("could not resolve the chat server", ec);
        auto self = shared_from_this();
        beast::get_lowest_layer(ws).expires_after(kConnectTimeout);
        beast::get_lowest_layer(ws).async_connect(
            results, [self](beast::error_code ec, const tcp::endpoint&) { self->onConnected(ec); });
    }

    void onConnected(beast::error_code ec) {
        if (state != State::connecting) return;
        if (ec) return fail("could not connect to the chat server", ec);
        beast::get_lowest_layer(ws).expires_never();
        // Chat frames are small and go one by one: each leaves at once instead of waiting
        // for the acknowledgement of the last.
        beast::error_code ignored;
        beast::get_lowest_layer(ws).socket().set_option(tcp::no_delay(true), ignored);
        ws.set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
        // A message too large for the queue is refused while it is read.
        ws.read_message_max(kMaxQueuedBytes);
        auto self = shared_from_this();
        ws.async_handshake(hostHeader, target, [self](beast::error_code ec) { self->onHandshake(ec); });
    }

    void onHandshake(beast::error_code ec) {
        if (state != State::connecting) return;
        if (ec) return fail("the chat server refused the connection", ec);
        state = State::open;
        queue(Kind::open);
        readNext();
    }

    void readNext() {
        auto self = shared_from_this();
        ws.async_read(buffer, [self](beast::error_code ec, size_t) { self->onRead(ec); });
    }

    void onRead(beast::error_code ec) {
        if (state == State::closed) return;
        if (ec == websocket::error::closed) {
            finishClosed();
            dropSocket();
            return;
        }
        if (ec == websocket::error::message_too_big) return overflow();
        if (ec) {
            if (state == State::closing) return;  // our own close is finishing
            return fail("the chat connection broke", ec);
        }
        ++Service::get().readThisPoll;
        if (queuedBytes + buffer.size() > kMaxQueuedBytes) return overflow();
        queuedBytes += buffer.size();
        queue(Kind::message, beast::buffers_to_string(buffer.data()));
        buffer.consume(buffer.size());
        readNext();
    }

    // The server sends faster than the game takes its messages: the connection goes, with
    // what waits, before it can hold more memory.
    void overflow() {
        const size_t dropped = std::erase_if(events, [](const Event& e) { return e.kind == Kind::message; });
        Log::warning("websocket: the chat server sent more than {} bytes the game has not taken yet; closing, {} "
                     "waiting messages dropped",
                     kMaxQueuedBytes, dropped);
        queuedBytes = 0;
        buffer.consume(buffer.size());
        queue(Kind::error, "the chat server sent too much at once");
        finishClosed();
        dropSocket();
    }

    void writeNext() {
        writing = true;
        ws.text(true);
        auto self = shared_from_this();
        ws.async_write(asio::buffer(outbox.front()), [self](beast::error_code ec, size_t) { self->onWritten(ec); });
    }

    void onWritten(beast::error_code ec) {
        writing = false;
        if (state == State::closed) return;
        if (ec) {
            if (state == State::closing) return;
            return fail("a chat message could not be sent", ec);
        }
        ++Service::get().framesWritten;
        outbox.pop_front();
        if (!outbox.empty() && state == State::open) writeNext();
    }

    void beginClose() {
        if (state == State::connecting) {
            finishClosed();
            dropSocket();
            return;
        }
        if (state != State::open) return;
        state = State::closing;
        auto self = shared_from_this();
        ws.async_close(websocket::close_code::normal, [self](beast::error_code) {
            self->finishClosed();
            self->dropSocket();
        });
    }

    // Delivers the waiting events in order; a message waits for the next poll once this
    // one has delivered its share or `until` (platform clock) has passed.
    void deliver(Service& service, double until) {
        const Clock& clock = SystemClock::current();
        while (!events.empty() && !detached) {
            if (events.front().kind == Kind::message) {
                const size_t done = service.deliveredThisPoll;
                if (done > 0 && (done >= kMessagesPerPoll || clock.now() >= until)) return;
                ++service.deliveredThisPoll;
                queuedBytes -= events.front().text.size();
            }
            Event e = std::move(events.front());
            events.pop_front();
            // Copies: a listener may replace or destroy the listener being called. One that
            // throws is logged; the connection's later events still come.
            try {
                call(e);
            } catch (const std::exception& error) {
                Log::error(std::string("websocket: a listener failed: ") + error.what());
            } catch (...) {
                Log::error("websocket: a listener failed");
            }
        }
    }

    void call(const Event& e) {
        switch (e.kind) {
            case Kind::open:
                if (auto f = listener.onOpen) f();
                break;
            case Kind::message:
                if (auto f = listener.onMessage) f(e.text);
                break;
            case Kind::close:
                if (auto f = listener.onClose) f();
                break;
            case Kind::error:
                if (auto f = listener.onError) f(e.text);
                break;
        }
    }
};

WebSocketClient::WebSocketClient() = default;

WebSocketClient::~WebSocketClient() {
    if (!_core) return;
    _core->detached = true;
    _core->listener = {};
    _core->events.clear();
    _core->queuedBytes = 0;
    if (_core->state != State::closed) {
        _core->state = State::closed;
        _core->closeQueued = true;
        _core->dropSocket();
    }
}

bool WebSocketClient::open(const std::string& url, Listener listener) {
    if (_core && _core->state != State::closed) return false;
    Service& service = Service::get();
    if (_core) _core->detached = true;  // a finished connection keeps no events
    _core = std::make_shared<Core>(service.io);
    _core->listener = std::move(listener);
    service.cores.push_back(_core);
    service.ensurePolled();

    auto parts = HttpUrl::parse(url);
    if (!parts || parts->scheme != "ws") {
        std::string why = parts ? "only ws:// addresses are supported, not " + parts->scheme + "://"
                                : std::string("not a WebSocket address");
        Log::warning("websocket: " + why);
        _core->queue(Core::Kind::error, why);
        _core->finishClosed();
        return false;
    }
    _core->hostHeader = parts->host + ":" + std::to_string(parts->port);
    _core->target = HttpUrl::encodeTarget(parts->target);
    _core->start(parts->host, parts->port);
    return true;
}

bool WebSocketClient::send(const std::string& text) {
    if (!_core || _core->state != State::open) return false;
    _core->outbox.push_back(text);
    if (!_core->writing) _core->writeNext();
    return true;
}

void WebSocketClient::close() {
    if (_core) _core->beginClose();
}

WebSocketClient::State WebSocketClient::getReadyState() const { return _core ? _core->state : State::closed; }

size_t WebSocketClient::queuedBytes() const { return _core ? _core->queuedBytes : 0; }

void WebSocketClient::pollAll() {
    Service& service = Service::get();
    if (service.polling) return;
    service.polling = true;
    struct Guard {
        Service& service;
        ~Guard() { service.polling = false; }
    } guard{service};
    // Half the time for the network, the rest for the listeners.
    const double start = SystemClock::current().now();
    service.readThisPoll = 0;
    service.deliveredThisPoll = 0;
    service.runReady(start + kSecondsPerPoll / 2);
    // Deliver from a copy: listeners may open new clients or destroy old ones.
    std::vector<std::shared_ptr<Core>> live;
    live.reserve(service.cores.size());
    for (auto& weak : service.cores)
        if (auto core = weak.lock()) live.push_back(std::move(core));
    for (auto& core : live) core->deliver(service, start + kSecondsPerPoll);
    // A closed connection with nothing left to say needs no more polling; its last
    // handlers hold it until they have run.
    std::erase_if(service.cores, [](const std::weak_ptr<Core>& weak) {
        auto core = weak.lock();
        return !core || core->detached || (core->state == State::closed && core->events.empty());
    });
}

void WebSocketClient::waitForActivity(double maxSeconds) {
    Service& service = Service::get();
    if (service.polling || !(maxSeconds > 0)) return;
    if (service.io.stopped()) service.io.restart();
    auto wait = std::chrono::microseconds(static_cast<int64_t>(std::min(maxSeconds, 1.0) * 1e6));
    service.io.run_one_for(wait);
}

bool WebSocketClient::hasWork() {
    Service& service = Service::get();
    for (auto& weak : service.cores)
        if (auto core = weak.lock(); core && (core->state != State::closed || !core->events.empty())) return true;
    return false;
}

bool WebSocketClient::isBusy() {
    for (auto& weak : Service::get().cores)
        if (auto core = weak.lock(); core && !core->detached &&
                                     (core->state == State::connecting || core->state == State::closing || core->writing))
            return true;
    return false;
}

size_t WebSocketClient::framesWritten() { return Service::get().framesWritten; }

}  // namespace platform
