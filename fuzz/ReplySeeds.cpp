// The seeds of fuzz_reply: the local world's answer to every request of the game's
// request table, in that target's input form (the key, a zero byte, then an even byte
// and the reply's `data`, or an odd byte and the whole body of a refusal). The sample
// world is started with a fresh database in memory and its role raised to a level where
// every feature is open, with currencies to spend; one account logs in, and each key is
// sent once, signed, in the table's order, with no parameters beyond its `mod` and
// `act`: the answers are the world's own, refusals included.
//
//   fuzz_reply_seeds <folder>     (run from the source tree's root, as scripts/fuzz does)
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "devserver/DevServer.h"
#include "devserver/RequestSigning.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpRequest.h"

namespace {

// The body of one GET, or nothing when the transport failed or took over 10 s.
std::optional<std::string> fetch(const std::string& url) {
    auto body = std::make_shared<std::optional<std::string>>();
    auto ended = std::make_shared<bool>(false);
    auto request = platform::HttpRequest::create(url, [body, ended](platform::HttpEvent event,
                                                                     const platform::HttpResponse& response) {
        if (event == platform::HttpEvent::completed) *body = response.body;
        *ended = true;
    });
    if (!request->start()) return std::nullopt;
    auto& http = platform::HttpClient::getInstance();
    const auto cap = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!*ended && std::chrono::steady_clock::now() < cap) {
        http.waitForActivity(0.05);
        http.poll();
    }
    if (!*ended) http.cancel(*request);
    return *body;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_reply_seeds <folder>\n");
        return 2;
    }
    platform::Log::setSink([](platform::LogLevel, std::string_view) {});
    const std::filesystem::path folder = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);

    std::ifstream tableFile("res/protocol/requestCmd.json");
    const std::string tableText((std::istreambuf_iterator<char>(tableFile)), {});
    auto table = platform::JsonReader::parse(tableText, "seeds: request table");
    if (!table || !table->is_object()) {
        std::fprintf(stderr, "fuzz_reply_seeds: res/protocol/requestCmd.json cannot be read\n");
        return 1;
    }

    // A copy of the sample world whose role has every feature open.
    const std::filesystem::path world = std::filesystem::temp_directory_path() / "petclient-reply-seeds";
    std::filesystem::remove_all(world, ec);
    std::filesystem::copy("tools/devserver/world", world, std::filesystem::copy_options::recursive, ec);
    if (ec) {
        std::fprintf(stderr, "fuzz_reply_seeds: the sample world cannot be copied: %s\n", ec.message().c_str());
        return 1;
    }
    {
        const std::filesystem::path roleFile = world / "acts" / "roleInfo.json";
        std::ifstream in(roleFile);
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        auto reply = platform::JsonReader::parse(text, "seeds: role");
        if (!reply || !reply->is_object()) {
            std::fprintf(stderr, "fuzz_reply_seeds: the sample role cannot be read\n");
            return 1;
        }
        platform::Json& role = (*reply)["data"]["roleDB"];
        role["level"] = 80;
        for (const char* currency : {"gold", "diamond", "honor", "titan", "prestige", "spirit", "medal"})
            role[currency] = 1000000;
        for (const char* energy : {"hp", "mp", "wp"}) role[energy] = 100;
        std::ofstream(roleFile, std::ios::trunc) << reply->dump();
    }

    devserver::DevServer::Options options;
    options.worldDir = world.string();
    devserver::DevServer server(options);
    if (!server.start()) {
        std::fprintf(stderr, "fuzz_reply_seeds: the local world did not start\n");
        return 1;
    }
    const std::string uuid = server.logIn("seeds");
    const std::string tm = "1767225600";

    int answered = 0, successes = 0;
    for (const auto& [key, row] : table->items()) {
        if (!row.is_object() || !row.contains("mod") || !row.contains("act")) continue;
        const std::string params = platform::Json{{"mod", row["mod"]}, {"act", row["act"]}}.dump();
        const std::string sign =
            devserver::RequestSigning::requestSign(devserver::RequestSigning::DEFAULT_KEY, uuid, tm, params);
        auto body = fetch(server.gameServerUrl() + "?params=" + params + "&uuid=" + uuid + "&token=&tm=" + tm +
                          "&ver=10000000&sign=" + sign);
        if (!body) continue;
        auto reply = platform::JsonReader::parse(*body, "seeds: reply");
        std::string seed = key + '\0';
        if (reply && reply->is_object() && reply->value("code", "") == "success") {
            seed += '\0';
            seed += reply->contains("data") ? (*reply)["data"].dump() : "{}";
            ++successes;
        } else {
            seed += '\1';
            seed += *body;
        }
        std::ofstream(folder / key, std::ios::binary | std::ios::trunc).write(seed.data(),
                                                                             static_cast<std::streamsize>(seed.size()));
        ++answered;
    }
    server.stop();
    std::filesystem::remove_all(world, ec);
    std::printf("fuzz_reply_seeds: %d requests answered, %d of them successes\n", answered, successes);
    return answered > 0 ? 0 : 1;
}
