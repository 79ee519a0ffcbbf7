#include "devserver/ChatServer.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/core/JsonField.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"

namespace devserver {

namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;
namespace asio = boost::asio;
using tcp = asio::ip::tcp;

namespace {

std::string refusal(const char* code, const char* act = nullptr) {
    nlohmann::json reply = {{"code", code}};
    if (act) reply["act"] = act;
    return reply.dump();
}

}  // namespace

struct ChatServer::Impl {
    // Bounds: one frame received, the frames and bytes queued for one client, and the
    // received frames kept for tests.
    static constexpr size_t kMaxFrameBytes = 64 * 1024;
    static constexpr size_t kMaxQueuedFrames = 1024;
    static constexpr size_t kMaxQueuedBytes = 4 << 20;
    static constexpr size_t kFrameWindow = 256;

    struct Session : std::enable_shared_from_this<Session> {
        Session(Impl& owner, int id, tcp::socket socket) : owner(owner), id(id), ws(std::move(socket)) {}

        Impl& owner;
        int id;
        websocket::stream<beast::tcp_stream> ws;
        beast::flat_buffer buffer;
        std::deque<std::string> outbox;
        size_t queuedBytes = 0;
        // The logged-in speaker's fields; nothing before the login.
        std::optional<nlohmann::json> speaker;
        bool open = false;
        bool closing = false;
        bool forgotten = false;  // gone from the server's list; owes nothing more

        void begin() {
            // Chat frames are small and go one by one: each leaves at once instead of
            // waiting for the acknowledgement of the last.
            beast::error_code ignored;
            beast::get_lowest_layer(ws).socket().set_option(tcp::no_delay(true), ignored);
            ws.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
            ws.read_message_max(kMaxFrameBytes);
            auto self = shared_from_this();
            ws.async_accept([self](beast::error_code ec) {
                if (ec) return self->owner.forget(self->id);
                self->open = true;
                self->owner.recount();
                self->read();
            });
        }

        void read() {
            auto self = shared_from_this();
            ws.async_read(buffer, [self](beast::error_code ec, size_t) {
                if (ec) return self->owner.forget(self->id);
                std::string text = beast::buffers_to_string(self->buffer.data());
                self->buffer.consume(self->buffer.size());
                self->owner.onFrame(self->id, text);
                self->read();
            });
        }

        void send(std::string text) {
            if (!open || closing || forgotten) return;
            if (outbox.size() >= kMaxQueuedFrames || queuedBytes + text.size() > kMaxQueuedBytes) {
                // A client that does not read falls behind; it is dropped rather than
                // buffered for without end.
                platform::Log::warning("devserver: chat client {} fell behind; closing it", id);
                // A write in flight still reads the queue's front: the queue goes with
                // the session, once its handlers have ended.
                auto self = shared_from_this();
                beast::error_code ec;
                beast::get_lowest_layer(ws).socket().close(ec);
                closing = true;
                ++owner.closes;
                return owner.forget(id);
            }
            queuedBytes += text.size();
            outbox.push_back(std::move(text));
            ++owner.unwritten;
            if (outbox.size() == 1) writeNext();
        }

        void writeNext() {
            auto self = shared_from_this();
            ws.text(true);
            ws.async_write(asio::buffer(outbox.front()), [self](beast::error_code ec, size_t) {
                if (ec) return self->owner.forget(self->id);
                if (!self->forgotten) --self->owner.unwritten;
                self->queuedBytes -= self->outbox.front().size();
                self->outbox.pop_front();
                if (!self->outbox.empty()) self->writeNext();
            });
        }

        void close() {
            if (!open || closing || forgotten) return;
            closing = true;
            ++owner.closes;
            auto self = shared_from_this();
            ws.async_close(websocket::close_code::normal, [self](beast::error_code) { self->owner.forget(self->id); });
        }
    };

    ChatServer* outer = nullptr;
    asio::io_context io;
    tcp::acceptor acceptor{io};
    std::thread thread;
    int boundPort = 0;
    int nextId = 1;
    std::map<int, std::shared_ptr<Session>> sessions;  // io thread only

    mutable std::mutex mutex;  // guards what other threads read or set
    Handler handler;
    Gone gone;
    Login login;
    bool refusing = false;
    size_t refused = 0;
    std::deque<std::string> frames;
    size_t framesReceived = 0;
    size_t connected = 0;
    // What a pumping loop may wait on (read from any thread).
    std::atomic<size_t> handled{0};
    std::atomic<int64_t> unwritten{0};  // frames queued to sessions still listed
    std::atomic<int64_t> closes{0};     // closes of sessions still listed
    std::atomic<int64_t> posted{0};     // calls posted to the thread and not run yet

    // Runs `work` on the server's thread, counted as owed until it has run.
    template <typename Work>
    void post(Work work) {
        ++posted;
        asio::post(io, [this, work = std::move(work)]() mutable {
            work();
            --posted;
        });
    }

    void accept() {
        acceptor.async_accept([this](beast::error_code ec, tcp::socket socket) {
            if (ec) return;  // the acceptor was closed
            {
                std::lock_guard lock(mutex);
                if (refusing) {
                    ++refused;
                    beast::error_code ignored;
                    socket.close(ignored);
                    return accept();
                }
            }
            int id = nextId++;
            auto session = std::make_shared<Session>(*this, id, std::move(socket));
            sessions[id] = session;
            session->begin();
            accept();
        });
    }

    void forget(int id) {
        auto it = sessions.find(id);
        if (it == sessions.end()) return;
        // What it still had queued is never written now.
        it->second->forgotten = true;
        unwritten -= static_cast<int64_t>(it->second->outbox.size());
        if (it->second->closing) --closes;
        sessions.erase(it);
        recount();
        Gone g;
        {
            std::lock_guard lock(mutex);
            g = gone;
        }
        if (g) g(id);
    }

    // Connections whose handshake is done and that are not closed yet.
    void recount() {
        size_t open = 0;
        for (auto& [id, session] : sessions) open += session->open ? 1 : 0;
        std::lock_guard lock(mutex);
        connected = open;
    }

    void onFrame(int id, const std::string& text) {
        Handler h;
        {
            std::lock_guard lock(mutex);
            frames.push_back(text);
            while (frames.size() > kFrameWindow) frames.pop_front();
            ++framesReceived;
            h = handler;
        }
        if (h)
            h(*outer, id, text);
        else
            relay(id, text);
        ++handled;
    }

    // The relay, on the server's thread.
    void relay(int id, const std::string& text) {
        auto it = sessions.find(id);
        if (it == sessions.end()) return;
        Session& session = *it->second;
        std::string why;
        // The client's own reader takes no deeper frame; refused while it is read, a deep
        // frame is never copied or written out, whose recursion would overflow the stack.
        std::optional<nlohmann::json> frame =
            platform::JsonReader::parse(text, "devserver: chat", platform::JsonReader::kDefaultDepth, &why);
        if (!frame || !frame->is_object()) return session.send(refusal("common_game_praram"));
        if (platform::JsonField::textOr(*frame, "act", "") == "login") return logIn(session, *frame);
        if (!session.speaker) return session.send(refusal("common_offline_outtime"));
        for (auto field = session.speaker->begin(); field != session.speaker->end(); ++field)
            (*frame)[field.key()] = field.value();
        sendAll(nlohmann::json{{"code", "success"}, {"data", *frame}}.dump());
    }

    // On the server's thread: in order with what the thread sends next.
    void sendAll(const std::string& text) {
        auto all = sessions;  // a client that fell behind is forgotten while sending
        for (auto& [id, session] : all) session->send(text);
    }

    void logIn(Session& session, const nlohmann::json& frame) {
        Login check;
        {
            std::lock_guard lock(mutex);
            check = login;
        }
        std::optional<std::string> speaker;
        if (check)
            speaker = check(platform::JsonField::textOr(frame, "uuid", ""), platform::JsonField::textOr(frame, "token", ""));
        if (!speaker) return session.send(refusal("common_offline_outtime", "login"));
        auto fields = nlohmann::json::parse(*speaker, nullptr, false);
        if (!fields.is_object()) return session.send(refusal("role_not_exist", "login"));
        session.speaker = std::move(fields);
        session.send(nlohmann::json{{"code", "success"}, {"act", "login"}}.dump());
    }
};

ChatServer::ChatServer() : _impl(std::make_unique<Impl>()) { _impl->outer = this; }

ChatServer::~ChatServer() { stop(); }

bool ChatServer::start(int port) {
    if (_impl->thread.joinable()) return true;
    beast::error_code ec;
    tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port));
    auto& acceptor = _impl->acceptor;
    acceptor.open(endpoint.protocol(), ec);
    if (!ec) acceptor.set_option(asio::socket_base::reuse_address(true), ec);
    if (!ec) acceptor.bind(endpoint, ec);
    if (!ec) acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) {
        platform::Log::error("devserver: the chat endpoint cannot listen on port " + std::to_string(port) + ": " +
                             ec.message());
        acceptor.close(ec);
        return false;
    }
    _impl->boundPort = acceptor.local_endpoint().port();
    // A loop that an earlier stop() ended runs nothing until it is restarted.
    _impl->io.restart();
    _impl->accept();
    _impl->thread = std::thread([impl = _impl.get()] { impl->io.run(); });
    return true;
}

void ChatServer::stop() {
    if (!_impl->thread.joinable()) return;
    asio::post(_impl->io, [impl = _impl.get()] {
        beast::error_code ec;
        impl->acceptor.close(ec);
        for (auto& [id, session] : impl->sessions) beast::get_lowest_layer(session->ws).socket().close(ec);
        impl->sessions.clear();
        impl->io.stop();
    });
    _impl->thread.join();
    _impl->unwritten = 0;
    _impl->closes = 0;
    _impl->posted = 0;
    std::lock_guard lock(_impl->mutex);
    _impl->connected = 0;
}

int ChatServer::port() const { return _impl->boundPort; }

void ChatServer::setHandler(Handler handler) {
    std::lock_guard lock(_impl->mutex);
    _impl->handler = std::move(handler);
}

void ChatServer::setGone(Gone gone) {
    std::lock_guard lock(_impl->mutex);
    _impl->gone = std::move(gone);
}

void ChatServer::refuseConnections(bool refuse) {
    std::lock_guard lock(_impl->mutex);
    _impl->refusing = refuse;
}

size_t ChatServer::refusedCount() const {
    std::lock_guard lock(_impl->mutex);
    return _impl->refused;
}

void ChatServer::setLogin(Login login) {
    std::lock_guard lock(_impl->mutex);
    _impl->login = std::move(login);
}

void ChatServer::broadcast(const std::string& text) {
    _impl->post([impl = _impl.get(), text] { impl->sendAll(text); });
}

void ChatServer::sendTo(int client, const std::string& text) {
    _impl->post([impl = _impl.get(), client, text] {
        auto it = impl->sessions.find(client);
        if (it != impl->sessions.end()) it->second->send(text);
    });
}

void ChatServer::closeAll() {
    _impl->post([impl = _impl.get()] {
        auto sessions = impl->sessions;  // a close may finish at once and forget the session
        for (auto& [id, session] : sessions) session->close();
    });
}

size_t ChatServer::clientCount() const {
    std::lock_guard lock(_impl->mutex);
    return _impl->connected;
}

std::vector<std::string> ChatServer::received() const {
    std::lock_guard lock(_impl->mutex);
    return {_impl->frames.begin(), _impl->frames.end()};
}

size_t ChatServer::receivedCount() const {
    std::lock_guard lock(_impl->mutex);
    return _impl->framesReceived;
}

size_t ChatServer::handledCount() const { return _impl->handled; }

size_t ChatServer::pendingCount() const {
    const int64_t owed = _impl->unwritten + _impl->closes + _impl->posted;
    return owed > 0 ? static_cast<size_t>(owed) : 0;
}

}  // namespace devserver
