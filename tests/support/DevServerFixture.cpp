#include "support/DevServerFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "devserver/ChatServer.h"
#include "devserver/RequestSigning.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/WebSocketClient.h"
#include "support/SourceTree.h"

namespace platform::test {

DevServerFixture::DevServerFixture(devserver::DevServer::Options options)
    : _gameKey(options.gameKey), _options(options) {
    _server = std::make_unique<devserver::DevServer>(std::move(options));
    _started = _server->start();
    _chatBase = static_cast<int64_t>(WebSocketClient::framesWritten());
}

bool DevServerFixture::restart() {
    devserver::DevServer::Options options = _options;
    options.port = _server->port();
    options.chatPort = _server->chatPort();
    _server->stop();
    _server.reset();
    _server = std::make_unique<devserver::DevServer>(std::move(options));
    _started = _server->start();
    // Frames in flight to the old server went with it.
    _chatBase = static_cast<int64_t>(WebSocketClient::framesWritten());
    return _started;
}

DevServerFixture::~DevServerFixture() {
    HttpClient::getInstance().cancelAll();
    _server->stop();
}

void DevServerFixture::pump() {
    awaitAnswers();
    _harness.step();
    HttpClient& http = HttpClient::getInstance();
    bool httpWork = http.getActiveCount() > 0;
    bool socketWork = WebSocketClient::isBusy() || chatOwed();
    if (httpWork) http.waitForActivity(0.005);
    if (socketWork) WebSocketClient::waitForActivity(httpWork ? 0.001 : 0.005);
    if (!httpWork && !socketWork) std::this_thread::yield();
}

bool DevServerFixture::chatOwed() {
    devserver::ChatServer& chat = _server->chat();
    const auto written = static_cast<int64_t>(WebSocketClient::framesWritten());
    const auto handled = static_cast<int64_t>(chat.handledCount());
    if (!WebSocketClient::hasWork()) {
        // No connection: whatever was in flight went with it.
        _chatBase = written - handled;
        return false;
    }
    return chat.pendingCount() > 0 || written - _chatBase > handled;
}

void DevServerFixture::awaitAnswers() {
    // A request the server is answering ends on its answer, never on the clock: however
    // long a loaded machine keeps the server's threads waiting, no frame runs meanwhile,
    // so neither a test's virtual deadline nor the client's own time-out passes first.
    // Only the requests open when the wait begins are awaited: one that their answers
    // start waits for the next frame, as it would on an idle machine, so a test still
    // sees each step of a chain. Requests the script holds or delays, and those to other
    // peers, let the clock run, as their tests want.
    HttpClient& http = HttpClient::getInstance();
    const std::string origin = _server->baseUrl() + "/";
    std::vector<std::weak_ptr<HttpRequest>> awaited;
    for (const auto& open : http.getActiveRequests())
        if (auto request = open.lock(); request && request->getUrl().compare(0, origin.size(), origin) == 0)
            awaited.push_back(open);
    auto answering = [&] {
        size_t open = 0;
        for (const auto& request : awaited)
            if (auto r = request.lock(); r && r->getState() == HttpRequest::State::running) ++open;
        return _server->isRunning() && open > _server->waitingOnPurpose();
    };
    if (!answering()) {
        _hung = false;
        return;
    }
    if (_hung) return;
    const auto cap = std::chrono::steady_clock::now() + std::chrono::duration<double>(kRealTimeCapSeconds);
    while (answering()) {
        if (std::chrono::steady_clock::now() > cap) {
            // A hang, not a slow answer: frames run again so that the test can fail.
            _hung = true;
            return;
        }
        http.waitForActivity(0.05);
        http.poll();
    }
}

bool DevServerFixture::settle(double virtualSeconds) {
    return pumpUntil([] { return HttpClient::getInstance().getActiveCount() == 0; }, virtualSeconds);
}

bool DevServerFixture::pumpUntil(const std::function<bool()>& condition, double virtualSeconds) {
    // Only the virtual deadline ends the wait: every frame moves the clock (a hung answer
    // ends its own wait), so a loaded machine that draws frames slowly still runs all the
    // virtual time a test asked for, where a cap in real time would end a long wait early.
    const double deadline = clock().now() + virtualSeconds;
    while (!condition()) {
        if (clock().now() + 1e-9 >= deadline) return false;
        pump();
    }
    return true;
}

void DevServerFixture::pumpFor(double virtualSeconds) {
    pumpUntil([] { return false; }, virtualSeconds);
}

bool DevServerFixture::awaitServer(const std::function<bool()>& condition) const {
    const auto realCap = std::chrono::steady_clock::now() + std::chrono::duration<double>(kRealTimeCapSeconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > realCap) return false;
        std::this_thread::yield();
    }
    return true;
}

bool DevServerFixture::writeVersionFile(const std::string& folder, const std::string& version) const {
    std::string path = folder;
    if (!path.empty() && path.back() != '/') path.push_back('/');
    path += "version.json";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << Json::array({{{"version", version}, {"url", _server->worldInfoUrl()}}}).dump();
    return static_cast<bool>(out.flush());
}

std::string DevServerFixture::signedGameUrl(const std::string& paramsText, const std::string& uuid,
                                            const std::string& givenTm, const std::optional<std::string>& givenToken,
                                            const std::string& ver) {
    std::string tm = givenTm;
    if (tm.empty()) {
        _lastTm = std::max(_lastTm + 1, static_cast<int64_t>(std::floor(clock().epochSeconds())));
        tm = std::to_string(_lastTm);
    }
    const std::string token = givenToken ? *givenToken : _server->sessionToken(uuid);
    std::string sign = devserver::RequestSigning::requestSign(_gameKey, uuid, tm, paramsText);
    return _server->gameServerUrl() + "?params=" + paramsText + "&uuid=" + uuid + "&token=" + token + "&tm=" + tm +
           "&ver=" + ver + "&sign=" + sign;
}

platform::Json DevServerFixture::sendSigned(const platform::Json& params, const std::string& uuid) {
    return fetch(signedGameUrl(params.dump(), uuid));
}

platform::Json DevServerFixture::fetch(const std::string& url) {
    auto request = HttpRequest::create(url);
    auto body = std::make_shared<std::string>();
    auto ended = std::make_shared<bool>(false);
    request->setListener([body, ended](HttpEvent, const HttpResponse& response) {
        *body = response.body;
        *ended = true;
    });
    EXPECT_TRUE(request->start());
    EXPECT_TRUE(pumpUntil([&] { return *ended; })) << url.substr(0, url.find('?'));  // the query holds secrets
    return platform::Json::parse(*body, nullptr, false);
}

devserver::DevServer::Options DevServerFixture::sampleWorld() {
    devserver::DevServer::Options options;
    options.worldDir = sourceFolder() + "tools/devserver/world";
    return options;
}

}  // namespace platform::test
