#pragma once
// A local world for a test: a devserver on free ports of 127.0.0.1 in the test process,
// a headless director on the virtual clock (the Harness), and a pump that runs frames
// until a condition holds or a virtual deadline passes.
//
// Before each frame the answers of the requests the server is working on are awaited in
// real time, so that a loaded machine delays a test but never runs its clock out; each
// frame then advances the virtual clock by 1/60 s and runs the main loop (which polls
// HTTP and WebSocket), and waits briefly on the network's sockets. No test sleeps:
// virtual time only moves frame by frame; a wait ends on its condition or its virtual
// deadline, and a real-time cap ends only a wait for an answer that would otherwise hang.
#include <functional>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "devserver/DevServer.h"
#include "platform/core/Json.h"
#include "support/Harness.h"

namespace platform::test {

class DevServerFixture {
public:
    static constexpr double kRealTimeCapSeconds = 30.0;

    explicit DevServerFixture(devserver::DevServer::Options options = {});
    // Drops the client's open requests, stops the server (releasing held requests) and
    // resets the director and the clock.
    ~DevServerFixture();
    DevServerFixture(const DevServerFixture&) = delete;
    DevServerFixture& operator=(const DevServerFixture&) = delete;

    // The options of a world without a game server's rules (routing by the request
    // table, accounts that must have logged in): for tests of the transport and of the
    // scripting alone.
    static devserver::DevServer::Options lenient(devserver::DevServer::Options options = {}) {
        options.strict = false;
        return options;
    }

    bool started() const { return _started; }
    devserver::DevServer& server() { return *_server; }
    Harness& harness() { return _harness; }
    VirtualClock& clock() { return _harness.clock(); }

    // Stops the server and starts a new one with the same options on the same ports, as
    // the program run again would: it has then only what its database file kept.
    bool restart();

    // The answers of the requests the server is working on, then one frame, then a short
    // wait for network activity: HTTP requests still open, or chat frames one side has
    // sent and the other has not taken yet. An open chat connection that nobody is
    // talking on is no reason to wait.
    void pump();
    // Waits in real time, without running frames, until every open request is answered
    // or held on purpose by the script (see DevServer::waitingOnPurpose); a request still
    // open after kRealTimeCapSeconds is taken for a hang, and frames run on past it.
    void awaitAnswers();
    // Frames until `condition` holds (true) or `virtualSeconds` have passed (false).
    bool pumpUntil(const std::function<bool()>& condition, double virtualSeconds = 30.0);
    // Frames for `virtualSeconds`.
    void pumpFor(double virtualSeconds);
    // Frames until no HTTP request is open, so that every answer the server has sent has
    // reached its callback (false when one is still open after `virtualSeconds`).
    bool settle(double virtualSeconds = 30.0);
    // Waits, without running frames, for the server's own threads to reach a state (a
    // socket the client dropped being noticed): bounded by real time only, since a
    // loaded machine can take longer than any number of idle frames.
    bool awaitServer(const std::function<bool()>& condition) const;

    // Points a client at this world: writes "version.json" ([{"version", "url"}]) into
    // the folder, its `url` being the world-information address. False when it cannot.
    bool writeVersionFile(const std::string& folder, const std::string& version = "v_1_0_0") const;
    // A game request address as the client builds it (nothing encoded), signed with the
    // server's key: <game server>?params=<paramsText>&uuid=..&token=..&tm=..&ver=..&sign=..
    // An empty `tm` is a new time for each address, one second above the last, so that no
    // two of them are the same request; no `token` is the account's session token.
    std::string signedGameUrl(const std::string& paramsText, const std::string& uuid = "",
                              const std::string& tm = "", const std::optional<std::string>& token = std::nullopt,
                              const std::string& ver = "10000000");
    // One signed game request of the account (`params` carries its mod and act), pumped
    // until it is answered: the reply's body as JSON (discarded when it is none).
    platform::Json sendSigned(const platform::Json& params, const std::string& uuid);
    // One request of the address, pumped until it is answered: the reply's body as JSON
    // (discarded when it is none).
    platform::Json fetch(const std::string& url);
    // The sample world of the source tree, as the README's main command serves it.
    static devserver::DevServer::Options sampleWorld();

private:
    Harness _harness;
    std::string _gameKey;
    devserver::DevServer::Options _options;
    std::unique_ptr<devserver::DevServer> _server;
    // Whether the chat owes the client something: a frame the client wrote that the
    // server has not handled, or work the server has not finished.
    bool chatOwed();

    bool _hung = false;
    // Frames the client wrote that this server never handled (to an earlier server, or
    // lost with a connection): taken again whenever no connection is open.
    int64_t _chatBase = 0;
    bool _started = false;
    int64_t _lastTm = 0;
};

}  // namespace platform::test
