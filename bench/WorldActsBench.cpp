// The local world's acts as a client sends them, against the same statements on raw SQLite.
//
// Each account plays rounds of nine acts: three formation changes, three award takes and
// three purchases, signed as the client signs them (its session token, a `tm` that goes
// forward, a fresh signature each time), over one kept-alive loopback connection per
// client, against the world's database file (write-ahead log, as the devserver run by
// hand keeps it).
//
// - One client: µs per act and its p50, for each act.
// - Raw SQLite: the statements one act makes on the same rows (the account read, the
//   role's presence and blocks read, the blocks the act changed written with their stored
//   text, the role's line and the account's track updated, in one write transaction),
//   prepared once. The one client plays as many rounds again on other accounts, and after
//   each of its acts raw SQLite does the same act on the same account in a page-for-page
//   copy of the world's file made before the clock runs (so that neither side's page
//   cache is emptied by the other's writes, and both meet the machine as it is then). The
//   blocks each act changes are found by a probe: one act of a spare account, its blocks
//   read before and after. `per_raw_sqlite` is the world's time per act over raw
//   SQLite's, both taken from those alternating acts.
// - Eight clients on eight accounts at once, each playing as many rounds as the one did:
//   `eight_per_one` is their acts per second over the one's; `p99_ms` their slowest
//   hundredth.
// The machine may be shared: the one client alone, the one beside raw SQLite and the eight
// take turns in slices of rounds, so that a change in the machine's load weighs on both
// sides of each ratio alike.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "devserver/DevServer.h"
#include "devserver/RequestSigning.h"
#include "platform/crypto/UriCodec.h"

#ifndef WORLD_ACTS_BENCH_WORLD
#define WORLD_ACTS_BENCH_WORLD "tools/devserver/world"
#endif

namespace {

using platform::Json;
using Clock = std::chrono::steady_clock;

constexpr int kRounds = 100;  // per client
constexpr int kClients = 8;
constexpr int kSlices = 5;  // turns of the one client and the eight
constexpr const char* kActs[] = {"adjustFormation", "takeAward", "buyObject"};
constexpr size_t kActCount = std::size(kActs);

// The parameters of the act's `turn`-th sending (0-2) in a round.
Json paramsOf(size_t act, int turn) {
    switch (act) {
        case 0: return {{"mod", "PetManager"}, {"act", "adjustFormation"}, {"formation_p", {{"101", turn + 1}}}};
        case 1: return {{"mod", "AwardCenter"}, {"act", "takeAward"}, {"awardID", turn + 1}};
        default: return {{"mod", "Mall"}, {"act", "buyObject"}, {"mallID", 1}, {"mallNum", 1}};
    }
}

// One account as its client holds it: its id, its session and the time of its last request.
struct Player {
    std::string uuid;
    std::string token;
    int64_t lastTm = 0;

    std::string path(const Json& params) {
        const auto wall = std::chrono::duration_cast<std::chrono::seconds>(
                              std::chrono::system_clock::now().time_since_epoch())
                              .count();
        lastTm = std::max<int64_t>(lastTm + 1, wall);
        const std::string tm = std::to_string(lastTm);
        const std::string text = params.dump();
        return "/game.php?params=" + platform::UriCodec::encode(text) + "&uuid=" + uuid + "&token=" + token +
               "&tm=" + tm + "&ver=1.0.0" + "&sign=" +
               devserver::RequestSigning::requestSign(devserver::RequestSigning::DEFAULT_KEY, uuid, tm, text);
    }
};

Player playerOf(devserver::DevServer& server, const std::string& name) {
    Player player;
    player.uuid = server.logIn(name);
    player.token = server.sessionToken(player.uuid);
    return player;
}

bool succeeded(const httplib::Result& result) {
    return result && result->status == 200 && result->body.find("\"code\":\"success\"") != std::string::npos;
}

// The time of each act a client sent, by act.
struct Timings {
    std::vector<double> seconds[kActCount];
    int64_t failed = 0;
    size_t count() const {
        size_t n = 0;
        for (const auto& s : seconds) n += s.size();
        return n;
    }
};

// One client: its kept-alive connection, playing rounds of its accounts. `beside`, when
// set, is run after each act with the account's index and the act.
struct Client {
    httplib::Client connection;
    explicit Client(int port) : connection("127.0.0.1", port) { connection.set_keep_alive(true); }

    template <typename Beside>
    void play(std::vector<Player>& players, size_t from, size_t to, Timings& timings, Beside&& beside) {
        for (size_t p = from; p < to; ++p)
            for (int turn = 0; turn < 3; ++turn)
                for (size_t act = 0; act < kActCount; ++act) {
                    const std::string path = players[p].path(paramsOf(act, turn));
                    const auto began = Clock::now();
                    auto result = connection.Get(path);
                    timings.seconds[act].push_back(std::chrono::duration<double>(Clock::now() - began).count());
                    if (!succeeded(result)) ++timings.failed;
                    beside(p, act);
                }
    }
};

// The processor time of the whole process (the world's threads and the clients').
double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double quantile(std::vector<double> values, double q) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<size_t>(q * static_cast<double>(values.size())))];
}

double mean(const std::vector<double>& values) {
    double sum = 0;
    for (double v : values) sum += v;
    return values.empty() ? 0 : sum / static_cast<double>(values.size());
}

// The raw SQLite side: one connection, its statements prepared once.
class RawWorld {
public:
    explicit RawWorld(const std::string& file) {
        sqlite3_open_v2(file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        sqlite3_busy_timeout(_db, 10000);
        exec("PRAGMA journal_mode=WAL");
        exec("PRAGMA synchronous=NORMAL");
        exec("PRAGMA foreign_keys=ON");
        // The world copies its log back on a thread of its own, never in a request: neither
        // does this side in an act.
        exec("PRAGMA wal_autocheckpoint=0");
        _account = prepare(
            "SELECT id, name, aUUID, passwd_salt, passwd_hash, registered, login_track, guide FROM accounts "
            "WHERE aUUID = ?1");
        // The world asks only whether the row is there; its name and level are read here
        // to write them back as the world does.
        _hasRole = prepare("SELECT role_name, level FROM roles WHERE account_id = ?1 AND game_id = ?2");
        _blocks = prepare("SELECT block, value FROM role_blocks WHERE account_id = ?1 AND game_id = ?2");
        _write = prepare(
            "INSERT INTO role_blocks(account_id, game_id, block, value) VALUES(?1, ?2, ?3, ?4) "
            "ON CONFLICT(account_id, game_id, block) DO UPDATE SET value = excluded.value");
        _role = prepare(
            "UPDATE roles SET role_name = ?1, level = ?2 "
            "WHERE account_id = ?3 AND game_id = ?4 AND (role_name <> ?1 OR level <> ?2)");
        _track = prepare(
            "UPDATE accounts SET login_track = ?1, guide = ?2 WHERE id = ?3 AND (login_track <> ?1 OR guide <> ?2)");
    }
    ~RawWorld() {
        for (sqlite3_stmt* s : {_account, _hasRole, _blocks, _write, _role, _track}) sqlite3_finalize(s);
        sqlite3_close_v2(_db);
    }
    RawWorld(const RawWorld&) = delete;
    RawWorld& operator=(const RawWorld&) = delete;

    // The role's blocks of the account as stored: name to text.
    std::map<std::string, std::string> blocksOf(const std::string& uuid) {
        std::map<std::string, std::string> blocks;
        const int64_t id = accountId(uuid);
        sqlite3_bind_int64(_blocks, 1, id);
        sqlite3_bind_int64(_blocks, 2, 1);
        while (sqlite3_step(_blocks) == SQLITE_ROW) blocks[column(_blocks, 0)] = column(_blocks, 1);
        sqlite3_reset(_blocks);
        return blocks;
    }

    // What the world does for one act of the account that changes `changed`.
    bool act(const std::string& uuid, const std::vector<std::string>& changed) {
        exec("BEGIN IMMEDIATE");
        sqlite3_bind_text(_account, 1, uuid.data(), static_cast<int>(uuid.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(_account) != SQLITE_ROW) return rollback(_account);
        const int64_t id = sqlite3_column_int64(_account, 0);
        const std::string track = column(_account, 6), guide = column(_account, 7);
        for (int c = 1; c < 6; ++c) column(_account, c);
        sqlite3_reset(_account);
        sqlite3_bind_int64(_hasRole, 1, id);
        sqlite3_bind_int64(_hasRole, 2, 1);
        const bool has = sqlite3_step(_hasRole) == SQLITE_ROW;
        const std::string name = has ? column(_hasRole, 0) : std::string();
        const int64_t level = has ? sqlite3_column_int64(_hasRole, 1) : 1;
        sqlite3_reset(_hasRole);
        if (!has) return rollback(nullptr);
        std::map<std::string, std::string> blocks;
        sqlite3_bind_int64(_blocks, 1, id);
        sqlite3_bind_int64(_blocks, 2, 1);
        while (sqlite3_step(_blocks) == SQLITE_ROW) blocks[column(_blocks, 0)] = column(_blocks, 1);
        sqlite3_reset(_blocks);
        for (const std::string& name : changed) {
            const std::string& value = blocks[name];
            sqlite3_bind_int64(_write, 1, id);
            sqlite3_bind_int64(_write, 2, 1);
            sqlite3_bind_text(_write, 3, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(_write, 4, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
            const bool written = sqlite3_step(_write) == SQLITE_DONE;
            sqlite3_reset(_write);
            if (!written) return rollback(nullptr);
        }
        sqlite3_bind_text(_role, 1, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(_role, 2, level);
        sqlite3_bind_int64(_role, 3, id);
        sqlite3_bind_int64(_role, 4, 1);
        sqlite3_step(_role);
        sqlite3_reset(_role);
        sqlite3_bind_text(_track, 1, track.data(), static_cast<int>(track.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(_track, 2, guide.data(), static_cast<int>(guide.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(_track, 3, id);
        sqlite3_step(_track);
        sqlite3_reset(_track);
        return exec("COMMIT");
    }

    // A page-for-page copy of the database, as it stands, in `path`.
    bool copyTo(const std::string& path) {
        sqlite3* copy = nullptr;
        bool done = sqlite3_open_v2(path.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK;
        sqlite3_backup* backup = done ? sqlite3_backup_init(copy, "main", _db, "main") : nullptr;
        done = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
        if (backup) sqlite3_backup_finish(backup);
        sqlite3_close_v2(copy);
        return done;
    }

private:
    sqlite3_stmt* prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(_db, sql, -1, &statement, nullptr);
        return statement;
    }
    bool exec(const char* sql) { return sqlite3_exec(_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    bool rollback(sqlite3_stmt* statement) {
        if (statement) sqlite3_reset(statement);
        exec("ROLLBACK");
        return false;
    }
    static std::string column(sqlite3_stmt* statement, int c) {
        const auto* text = sqlite3_column_text(statement, c);
        return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(statement, c)))
                    : std::string();
    }
    int64_t accountId(const std::string& uuid) {
        sqlite3_bind_text(_account, 1, uuid.data(), static_cast<int>(uuid.size()), SQLITE_TRANSIENT);
        const int64_t id = sqlite3_step(_account) == SQLITE_ROW ? sqlite3_column_int64(_account, 0) : 0;
        sqlite3_reset(_account);
        return id;
    }

    sqlite3* _db = nullptr;
    sqlite3_stmt *_account = nullptr, *_hasRole = nullptr, *_blocks = nullptr, *_write = nullptr, *_role = nullptr,
                 *_track = nullptr;
};

void BM_WorldActs(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "petclient-world-acts-bench";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string file = folder / "world.sqlite";
    const std::string rawFile = folder / "raw.sqlite";
    devserver::DevServer::Options options;
    options.worldDir = WORLD_ACTS_BENCH_WORLD;
    options.dataFile = file;
    devserver::DevServer server(options);
    if (!server.start()) {
        state.SkipWithError("the devserver does not start");
        return;
    }
    // Every account's role is made before the clock runs, by the login's role request.
    httplib::Client setup("127.0.0.1", server.port());
    setup.set_keep_alive(true);
    int made = 0;
    auto newPlayers = [&](int count) {
        std::vector<Player> players;
        for (int i = 0; i < count; ++i) {
            Player player = playerOf(server, "bench" + std::to_string(made++));
            setup.Get(player.path({{"mod", "Player"}, {"act", "roleInfo"}}));
            players.push_back(std::move(player));
        }
        return players;
    };
    std::vector<Player> one = newPlayers(kRounds);
    std::vector<Player> paired = newPlayers(kRounds);  // the one's accounts beside raw SQLite
    std::vector<std::vector<Player>> eight;
    for (int c = 0; c < kClients; ++c) eight.push_back(newPlayers(kRounds));
    // The blocks each act writes: one act of a spare account, its blocks before and after.
    std::vector<std::string> changed[kActCount];
    {
        Player probe = newPlayers(1).front();
        RawWorld reader(file);
        for (size_t act = 0; act < kActCount; ++act) {
            auto before = reader.blocksOf(probe.uuid);
            if (!succeeded(setup.Get(probe.path(paramsOf(act, 1))))) state.SkipWithError("a probe act is refused");
            for (const auto& [name, text] : reader.blocksOf(probe.uuid))
                if (before[name] != text) changed[act].push_back(name);
        }
        if (!reader.copyTo(rawFile)) state.SkipWithError("the world's file cannot be copied");
    }

    Timings single, beside;
    std::vector<Timings> many(kClients);
    double singleSeconds = 0, manySeconds = 0, singleCpu = 0, manyCpu = 0;
    std::vector<double> rawSeconds[kActCount];
    int64_t rawFailed = 0;
    {
        RawWorld raw(rawFile);
        Client oneClient(server.port());
        std::vector<std::unique_ptr<Client>> eightClients;
        for (int c = 0; c < kClients; ++c) eightClients.push_back(std::make_unique<Client>(server.port()));
        for (auto _ : state) {
            for (int slice = 0; slice < kSlices; ++slice) {
                const size_t from = static_cast<size_t>(kRounds * slice / kSlices);
                const size_t to = static_cast<size_t>(kRounds * (slice + 1) / kSlices);
                // The one client alone, for the eight's measure.
                const double cpuBefore = cpuSeconds();
                const auto sliceBegan = Clock::now();
                oneClient.play(one, from, to, single, [](size_t, size_t) {});
                singleSeconds += std::chrono::duration<double>(Clock::now() - sliceBegan).count();
                singleCpu += cpuSeconds() - cpuBefore;
                // The one client again on other accounts, raw SQLite's same act after each.
                oneClient.play(paired, from, to, beside, [&](size_t p, size_t act) {
                    const auto began = Clock::now();
                    if (!raw.act(paired[p].uuid, changed[act])) ++rawFailed;
                    rawSeconds[act].push_back(std::chrono::duration<double>(Clock::now() - began).count());
                });
                const auto began = Clock::now();
                const double cpuBeforeMany = cpuSeconds();
                std::vector<std::thread> clients;
                for (int c = 0; c < kClients; ++c)
                    clients.emplace_back([&, c] {
                        const auto at = static_cast<size_t>(c);
                        eightClients[at]->play(eight[at], from, to, many[at], [](size_t, size_t) {});
                    });
                for (auto& client : clients) client.join();
                manySeconds += std::chrono::duration<double>(Clock::now() - began).count();
                manyCpu += cpuSeconds() - cpuBeforeMany;
            }
        }
    }
    server.stop();

    std::vector<double> all;
    int64_t failed = single.failed + beside.failed;
    for (const Timings& t : many) {
        failed += t.failed;
        for (const auto& s : t.seconds) all.insert(all.end(), s.begin(), s.end());
    }
    const double oneRate = static_cast<double>(single.count()) / singleSeconds;
    size_t manyCount = 0;
    for (const Timings& t : many) manyCount += t.count();
    const double manyRate = static_cast<double>(manyCount) / manySeconds;
    // Neither side copies its log back within an act; the means still carry the rare slow
    // act of a loaded machine, which the medians leave out.
    for (size_t act = 0; act < kActCount; ++act) {
        const double perAct = mean(beside.seconds[act]), rawPerAct = mean(rawSeconds[act]);
        const double p50 = quantile(beside.seconds[act], 0.5), rawP50 = quantile(rawSeconds[act], 0.5);
        std::string blocks;
        for (const std::string& name : changed[act]) blocks += (blocks.empty() ? "" : ",") + name;
        std::printf("%-16s one client alone %.1f us per act (p50 %.1f us); beside raw SQLite %.1f us (p50 %.1f us), "
                    "raw SQLite %.1f us (p50 %.1f us; writes %s): "
                    "per_raw_sqlite %.2f (p50 %.2f)\n",
                    kActs[act], mean(single.seconds[act]) * 1e6, quantile(single.seconds[act], 0.5) * 1e6, perAct * 1e6,
                    p50 * 1e6, rawPerAct * 1e6, rawP50 * 1e6, blocks.c_str(),
                    perAct / rawPerAct, p50 / rawP50);
        state.counters[std::string(kActs[act]) + "_per_raw_sqlite"] = perAct / rawPerAct;
        state.counters[std::string(kActs[act]) + "_per_raw_sqlite_p50"] = p50 / rawP50;
    }
    std::printf("processor time per act (clients and world): one client %.1f us, eight %.1f us (%.1f processors busy)\n",
                singleCpu / static_cast<double>(single.count()) * 1e6,
                manyCpu / static_cast<double>(std::max<size_t>(manyCount, 1)) * 1e6, manyCpu / manySeconds);
    std::printf("one client %.0f acts/s; eight clients %.0f acts/s: eight_per_one %.2f, p50 %.2f ms, p99 %.2f ms; "
                "%lld refused, %lld raw failures\n",
                oneRate, manyRate, manyRate / oneRate, quantile(all, 0.5) * 1e3, quantile(all, 0.99) * 1e3,
                static_cast<long long>(failed), static_cast<long long>(rawFailed));
    state.counters["eight_per_one"] = manyRate / oneRate;
    state.counters["p99_ms"] = quantile(all, 0.99) * 1e3;
    state.counters["refused"] = static_cast<double>(failed + rawFailed);
    if (!std::getenv("WORLD_ACTS_KEEP")) std::filesystem::remove_all(folder);
}

}  // namespace

// One run of fixed size in real time: the acts wait on the server's threads.
BENCHMARK(BM_WorldActs)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
