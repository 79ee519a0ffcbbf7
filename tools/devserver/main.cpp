// The local game world, run by hand: serves the built-in world or a world folder on
// 127.0.0.1 until it is interrupted.
//
//   devserver [--port 18080] [--chat-port 18081] [--world tools/devserver/world] [--unsigned] [--lenient]
//             [--every-account-plays] [--draw-seed N] [--data FILE] [--fresh] [--trust-channels]
//
// The world is kept in a database file, world.sqlite in $XDG_DATA_HOME/petclient/ (else
// ~/.local/share/petclient/), made on first use, or the FILE of --data; --fresh empties it
// first. A file that cannot be opened, or that fails its checks, stops the server with a
// message naming it, and is left as it is.
//
// Run by hand, an account must be registered (or come through a channel's login) before it
// logs in, and an account registered here meets role creation before it has a role;
// --every-account-plays gives every account the sample world's role on its first request,
// as the tests' worlds do. A channel's login cannot be checked here, so it is refused;
// --trust-channels, meant for tests, lets it in on the channel's word.
//
// The world folder's draws drop pets picked by a seeded generator; the same seed (a fixed
// one by default, or --draw-seed) gives the same pets to the same play.
//
// The default port is the one the shipped res/version.json names, so the client finds it.
//
// The signing key is the client's setting: the environment variable PETCLIENT_GAME_KEY,
// else the build default.
#include <pthread.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "devserver/DevServer.h"
#include "devserver/WorldStore.h"

namespace {

bool isKey(const std::string& value) {
    if (value.size() != 32) return false;
    for (char c : value)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
    return true;
}

bool readPort(const char* text, int& port) {
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 0 || value > 65535) return false;
    port = static_cast<int>(value);
    return true;
}

bool readSeed(const char* text, uint64_t& seed) {
    char* end = nullptr;
    errno = 0;
    unsigned long long value = std::strtoull(text, &end, 10);
    if (end == text || *end != '\0' || *text == '-' || errno == ERANGE) return false;
    seed = value;
    return true;
}

int usage() {
    std::fprintf(stderr,
                 "usage: devserver [--port N] [--chat-port N] [--world DIR] [--unsigned] [--lenient] "
                 "[--every-account-plays] [--draw-seed N] [--data FILE] [--fresh] [--trust-channels]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    devserver::DevServer::Options options;
    options.port = 18080;
    options.newPlayers = true;
    bool chatPortGiven = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool hasValue = i + 1 < argc;
        if (arg == "--port" && hasValue) {
            if (!readPort(argv[++i], options.port)) return usage();
        } else if (arg == "--chat-port" && hasValue) {
            if (!readPort(argv[++i], options.chatPort)) return usage();
            chatPortGiven = true;
        } else if (arg == "--world" && hasValue) {
            options.worldDir = argv[++i];
        } else if (arg == "--unsigned") {
            options.requireSignature = false;
        } else if (arg == "--lenient") {
            options.strict = false;
        } else if (arg == "--every-account-plays") {
            options.newPlayers = false;
        } else if (arg == "--draw-seed" && hasValue) {
            if (!readSeed(argv[++i], options.drawSeed)) return usage();
        } else if (arg == "--data" && hasValue) {
            options.dataFile = argv[++i];
            if (options.dataFile.empty()) return usage();
        } else if (arg == "--fresh") {
            options.fresh = true;
        } else if (arg == "--trust-channels") {
            options.trustChannels = true;
        } else {
            return usage();
        }
    }
    if (options.dataFile.empty()) options.dataFile = devserver::WorldStore::defaultPath();
    if (!chatPortGiven && options.port != 0 && options.port < 65535) options.chatPort = options.port + 1;
    if (const char* key = std::getenv("PETCLIENT_GAME_KEY")) {
        if (isKey(key))
            options.gameKey = key;
        else
            std::fprintf(stderr,
                         "devserver: PETCLIENT_GAME_KEY does not have the required form; the default is used\n");
    }

    // The signals are taken by this thread alone, so the server threads never see them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    devserver::DevServer server(options);
    if (!server.storeFailure().empty()) {
        std::fprintf(stderr, "%s\n", server.storeFailure().c_str());
        return 1;
    }
    if (!server.start()) return 1;
    std::printf("devserver: world information  %s\n", server.worldInfoUrl().c_str());
    std::printf("devserver: version file       %s\n", server.versionFileUrl().c_str());
    std::printf("devserver: server list        %s\n", server.serverListUrl().c_str());
    std::printf("devserver: game server        %s\n", server.gameServerUrl().c_str());
    std::printf("devserver: chat               %s\n", server.chatUrl().c_str());
    if (!options.worldDir.empty()) std::printf("devserver: world folder       %s\n", options.worldDir.c_str());
    std::printf("devserver: world database     %s\n", options.dataFile.c_str());
    std::fflush(stdout);

    int received = 0;
    sigwait(&signals, &received);
    std::printf("devserver: stopping\n");
    server.stop();
    return 0;
}
