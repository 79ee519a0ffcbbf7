// A game server's reply through the whole way in: the HTTP client's checks, the send
// path's dispatch and the reply handler of the request the input names, which hands the
// reply to the model (the login's role record, pets, equipment, relics, items, missions,
// and every other feature's answer). The input is a request key of the game's request
// table, a zero byte, then the reply: its first byte chooses the form; even, the rest is
// the `data` of a reply the local world signs; odd, the rest is the whole body, sent
// unsigned as it stands. A name the table lacks, or one without a handler, picks a key
// by its hash, so that every input reaches a handler. Either way the client answers (the
// model filled, a refusal, a network error) and never crashes or hangs.
//
// Seeds: fuzz_reply_seeds asks the local world every request of the table and writes
// its answers in this form (scripts/fuzz runs it).
#include <algorithm>
#include <chrono>
#include <functional>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "app/network/Http.h"
#include "config/ClientDB.h"
#include "devserver/DevServer.h"
#include "managers/SingletonRegistry.h"
#include "managers/SvrManager.h"
#include "platform/core/Clock.h"
#include "platform/core/JsonReader.h"
#include "platform/fs/FileUtils.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"

namespace {

struct World {
    std::shared_ptr<platform::VirtualClock> clock = std::make_shared<platform::VirtualClock>();
    std::unique_ptr<devserver::DevServer> server;
    std::vector<std::string> keys;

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
        // The keys whose replies have a handler, in the table's order.
        auto table = platform::FileUtils::getInstance().readText(SvrManager::REQUEST_TABLE_FILE);
        auto rows = table ? platform::JsonReader::parse(*table, "fuzz: request table") : std::nullopt;
        if (rows && rows->is_object())
            for (const auto& [key, row] : rows->items())
                if (auto entry = g_svrManager->getRequestCmd(key); entry && g_svrManager->hasHandler(entry->cbk))
                    keys.push_back(key);
        FUZZ_CHECK(!keys.empty());
    }

    // The key the input names, or one picked by the name's hash.
    const std::string& keyFor(std::string_view name) const {
        auto it = std::lower_bound(keys.begin(), keys.end(), name);
        if (it != keys.end() && *it == name) return *it;
        return keys[std::hash<std::string_view>{}(name) % keys.size()];
    }

    // Frames until the request ended (its handler answered, or nothing is open any more),
    // bounded in virtual and in real time.
    void pumpUntil(const bool& done) {
        auto& http = platform::HttpClient::getInstance();
        const auto cap = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (int frame = 0; frame < 60 * 20 && !done && (frame < 2 || http.getActiveCount() > 0) &&
                            std::chrono::steady_clock::now() < cap;
             ++frame) {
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
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t end = input.find('\0');
    const std::string& key = world.keyFor(end == std::string_view::npos ? std::string_view() : input.substr(0, end));
    const std::string_view body = end == std::string_view::npos ? input : input.substr(end + 1);
    if (body.empty()) return 0;
    const bool whole = body[0] & 1;
    const std::string rest(body.substr(1));
    devserver::Reply reply = whole ? devserver::Reply::raw(rest) : devserver::Reply::success();
    if (!whole) reply.dataText = rest;
    // Served on the game server's path as it stands: the world's own act handling would
    // read the role record itself, and this is the client's reading under test.
    world.server->onRoute("/game.php", [reply](const devserver::Request&) { return reply; });

    // Shared: the login keeps the callback for its follow-ups, which may outlive this input.
    auto done = std::make_shared<bool>(false);
    g_svrManager->s_httpRequest(
        key, [done](const platform::Json&, const std::string&) { *done = true; }, platform::Json::object(),
        SvrManager::SendOptions{.onFailure = [done] { *done = true; }});
    world.pumpUntil(*done);
    // What the reply started (the login's follow-ups, a network-error dialog) ends here.
    platform::HttpClient::getInstance().cancelAll();
    g_http->leaveToLogin();
    return 0;
}
