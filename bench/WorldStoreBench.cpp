// The local world's state-changing requests over loopback HTTP, one kept-alive connection:
// each iteration moves a pet of the role to another cell (a formation change, one
// transaction that reads the role and writes its pets back). Run over 10,000 requests
// against a database file (write-ahead log, as the devserver run by hand keeps it) and the
// same against a database in memory. Reported: µs per request of each, the file's time over
// memory's (printed after the second run), and the file's size after the requests.
#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <filesystem>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <string>

#include "devserver/DevServer.h"
#include "devserver/RequestSigning.h"
#include "platform/crypto/UriCodec.h"

#ifndef WORLD_STORE_BENCH_WORLD
#define WORLD_STORE_BENCH_WORLD "tools/devserver/world"
#endif

namespace {

using platform::Json;

constexpr int kRequests = 10000;
double g_fileSeconds = 0;  // per request, from the file's run

int64_t sizeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? static_cast<int64_t>(st.st_size) : 0;
}

// A request as the client signs it: its session token, and a time that goes forward by
// at least a second each request, so that the world neither refuses it as a copy nor as
// one from outside the session.
std::string signedPath(const Json& params, const std::string& uuid, const std::string& token, int64_t& lastTm) {
    const std::string text = params.dump();
    lastTm = std::max<int64_t>(lastTm + 1, static_cast<int64_t>(std::time(nullptr)));
    const std::string tm = std::to_string(lastTm);
    return "/game.php?params=" + platform::UriCodec::encode(text) + "&uuid=" + uuid + "&token=" + token + "&tm=" + tm +
           "&sign=" + devserver::RequestSigning::requestSign(devserver::RequestSigning::DEFAULT_KEY, uuid, tm, text);
}

void BM_StateChangingRequests(benchmark::State& state, bool onFile) {
    const std::string folder = std::filesystem::temp_directory_path() / "petclient-world-bench";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string file = folder + "/world.sqlite";
    devserver::DevServer::Options options;
    options.worldDir = WORLD_STORE_BENCH_WORLD;
    if (onFile) options.dataFile = file;
    devserver::DevServer server(options);
    if (!server.start()) {
        state.SkipWithError("the devserver does not start");
        return;
    }
    const std::string uuid = server.logIn("bench");
    const std::string token = server.sessionToken(uuid);
    int64_t lastTm = 0;
    httplib::Client client("127.0.0.1", server.port());
    client.set_keep_alive(true);
    int cell = 0;
    int64_t failed = 0;
    const auto began = std::chrono::steady_clock::now();
    for (auto _ : state) {
        cell = cell % 20 + 1;
        const Json params = {{"mod", "PetManager"}, {"act", "adjustFormation"}, {"formation_p", {{"101", cell}}}};
        auto result = client.Get(signedPath(params, uuid, token, lastTm));
        if (!result || result->body.find("\"success\"") == std::string::npos) ++failed;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    const double perRequest = state.iterations() ? seconds / static_cast<double>(state.iterations()) : 0;
    server.stop();
    state.counters["failed"] = static_cast<double>(failed);
    state.counters["per_request_us"] = perRequest * 1e6;
    if (onFile) {
        g_fileSeconds = perRequest;
        state.counters["db_bytes"] = static_cast<double>(sizeOf(file) + sizeOf(file + "-wal"));
        std::printf("file: %.1f us per request; after %lld requests the database is %lld bytes and its log %lld\n",
                    perRequest * 1e6, static_cast<long long>(state.iterations()),
                    static_cast<long long>(sizeOf(file)), static_cast<long long>(sizeOf(file + "-wal")));
    } else if (perRequest > 0 && g_fileSeconds > 0) {
        state.counters["file_over_memory"] = g_fileSeconds / perRequest;
        std::printf("memory: %.1f us per request; file / memory = %.2f\n", perRequest * 1e6, g_fileSeconds / perRequest);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace

// Fixed counts and real time: the requests wait on the server's threads.
BENCHMARK_CAPTURE(BM_StateChangingRequests, file, true)->Iterations(kRequests)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_StateChangingRequests, memory, false)->Iterations(kRequests)->UseRealTime()->Unit(benchmark::kMicrosecond);
