// A game server's reply through the whole way in: the HTTP client's checks, the send
// path's dispatch and the login's role handler, which hands every block of the role
// record to the model (role, pets, equipment, relics, items, missions...). The first
// byte chooses the form: even, the rest is the `data` of a reply the local world signs;
// odd, the rest is the whole body, sent unsigned as it stands. Either way the client
// answers (the model filled, a refusal, a network error) and never crashes or hangs.
#include <chrono>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "FuzzSupport.h"
#include "app/network/Http.h"
#include "config/ClientDB.h"
#include "devserver/DevServer.h"
#include "managers/SingletonRegistry.h"
#include "managers/SvrManager.h"
#include "platform/core/Clock.h"
#include "platform/fs/FileUtils.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"

namespace {

struct World {
    std::shared_ptr<platform::VirtualClock> clock = std::make_shared<platform::VirtualClock>();
    std::unique_ptr<devserver::DevServer> server;

    World() {
        platform::SystemClock::setCurrent(clock);
        platform::Director::reset();
        platform::FileUtils::getInstance().setResourceRoot(".");
        SingletonRegistry::createAll();
        if (g_clientDB) g_clientDB->loadConfig1();
        platform::Director::getInstance().runWithScene(platform::Scene::create("CityScene"));
        devserver::DevServer::Options options;
        options.worldDir = "tools/devserver/world";
        options.strict = false;
        options.requireSignature = false;
        server = std::make_unique<devserver::DevServer>(options);
        FUZZ_CHECK(server->start());
        g_http->setGameSvr(server->gameServerUrl());
    }

    // Frames until the request ended, bounded in virtual and in real time.
    void pumpUntil(const bool& done) {
        auto& http = platform::HttpClient::getInstance();
        const auto cap = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (int frame = 0; frame < 60 * 20 && !done && std::chrono::steady_clock::now() < cap; ++frame) {
            clock->advance(1.0 / 60);
            platform::Director::getInstance().mainLoop(1.0f / 60);
            if (http.getActiveCount() > 0) http.waitForActivity(0.002);
        }
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quiet();
    static World world;
    if (size < 1) return 0;
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    devserver::Reply reply = (data[0] & 1) ? devserver::Reply::raw(rest) : devserver::Reply::success();
    if (!(data[0] & 1)) reply.dataText = rest;
    // Served on the game server's path as it stands: the world's own act handling would
    // read the role record itself, and this is the client's reading under test.
    world.server->onRoute("/game.php", [reply](const devserver::Request&) { return reply; });

    // Shared: the login keeps the callback for its follow-ups, which may outlive this input.
    auto done = std::make_shared<bool>(false);
    g_svrManager->s_httpRequest(
        "RoleInfo", [done](const platform::Json&, const std::string&) { *done = true; }, platform::Json::object(),
        SvrManager::SendOptions{.onFailure = [done] { *done = true; }});
    world.pumpUntil(*done);
    // What the reply started (the login's follow-ups, a network-error dialog) ends here.
    platform::HttpClient::getInstance().cancelAll();
    g_http->leaveToLogin();
    return 0;
}
