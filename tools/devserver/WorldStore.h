#pragma once
// Where the local world keeps every player's state: one SQLite database (a file, or a
// private one in memory for tests that need no file). It holds the accounts (name, a
// salted digest of the client's password digest, aUUID, login track, finished tutorial
// steps) and, per account and game server, one role: its name, level and id, and its
// state as the blocks the role replies carry (roleDB, vipDB, petDB, ..., the award list,
// the draws record, the extended information), each block a JSON text.
//
// The file carries this program's application id and a schema version; a file of an
// older version is migrated step by step, one that fails its integrity check, belongs to
// another program, lacks the tables or comes from a newer version is refused with a
// message naming it and is left as it was. The journal is a write-ahead log.
//
// Work runs in transact(): one transaction on a connection of its own (a small pool, so
// requests of several clients run in parallel), its writes in this process's write turn
// on the one connection that writes (SQLite's write lock waits up to kBusyMilliseconds
// for other processes). A transaction's changes are kept
// whole or not at all. Work that reads only rows nobody else writes meanwhile (an
// account's own, while its requests take turns) may take the write lock at its first
// write instead of at once, so that the lock is held only as long as the write.
// Every connection keeps its statements compiled (see Database::reuse).
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "devserver/Database.h"
#include "devserver/RoleMemo.h"
#include <nlohmann/json.hpp>

#include "platform/core/Json.h"

namespace devserver {

class WorldStore {
public:
    static constexpr int64_t kSchemaVersion = 1;
    static constexpr int64_t kApplicationId = 0x50657457;  // "PetW"
    static constexpr int kBusyMilliseconds = 10000;
    static constexpr size_t kConnections = 8;
    // The log's growth, in pages, past which it is copied back into the file, as SQLite's
    // own automatic checkpoint would at each commit once the log is that long: by a thread
    // of the store's with a connection of its own, so that no request waits for the disk
    // (by the commit itself, after it let go of the write turn, should that connection be
    // refused).
    static constexpr int kCheckpointPages = 1000;
    static constexpr const char* IN_MEMORY = ":memory:";

    struct Opened {
        std::unique_ptr<WorldStore> store;
        std::string error;  // names the file
    };
    // Opens the database at `path` (IN_MEMORY or empty: a private one in memory), making
    // the file and its folder when they are missing. `fresh` empties a sound database
    // before use.
    static Opened open(const std::string& path, bool fresh = false);
    // world.sqlite in $XDG_DATA_HOME/petclient/, else ~/.local/share/petclient/.
    static std::string defaultPath();

    struct Account {
        int64_t id = 0;
        std::string name;
        std::string aUUID;
        std::string passwdSalt;  // hex; empty for an account made without a password
        std::string passwdHash;  // hex
        bool registered = false;
        platform::Json loginTrack = platform::Json::array();
        platform::Json guide = platform::Json::array();
    };
    struct RoleLine {
        int64_t gameID = 0;
        std::string roleName;
        int64_t level = 1;
    };

    // When a transaction takes the write lock.
    enum class Lock {
        atOnce,        // before the work: everything it reads stays as read until it ends
        atFirstWrite,  // at the work's first write: each read before it stands alone
    };

    // A request's part of the store: the statements of one transaction.
    class Session {
    public:
        // With a store, the session writes in the store's turn and keeps the roles it
        // writes in its memo.
        Session(Database& database, Lock lock, WorldStore* store = nullptr);
        ~Session();
        Session(const Session&) = delete;
        Session& operator=(const Session&) = delete;
        std::optional<Account> accountByName(const std::string& name);
        std::optional<Account> accountById(const std::string& aUUID);
        // Adds the account; its id is set. False on a failure (a taken name among them).
        bool addAccount(Account& account);
        bool saveAccountTrack(const Account& account);
        std::vector<RoleLine> rolesOf(int64_t accountId);

        bool hasRole(int64_t accountId, int64_t gameID);
        // The role's blocks as one object; nothing when the account has no role there.
        std::optional<platform::Json> loadRole(int64_t accountId, int64_t gameID);
        // The role's blocks as stored, with the text of each; nothing when the account has
        // no role there. Only blocks whose text changed since the role was last written
        // through writeRole are parsed (see RoleMemo).
        std::optional<RoleMemo::Role> readRole(int64_t accountId, int64_t gameID);
        // Writes the blocks of `after` whose value differs from the role as readRole gave it
        // (`before`, whose texts it takes), removes those it lacks, and updates the role's
        // name and level; once committed, the written role is kept for the account's next
        // request.
        bool writeRole(int64_t accountId, int64_t gameID, RoleMemo::Role&& before, platform::Json&& after);
        // Makes the role with the blocks of `state` (its name and level from its roleDB).
        bool addRole(int64_t accountId, int64_t gameID, const platform::Json& state);
        // Writes the blocks that differ from `before`, and the role's name and level.
        bool saveRole(int64_t accountId, int64_t gameID, const platform::Json& before, const platform::Json& after);
        // Whether a role of another account on the server has the name.
        bool nameTaken(int64_t gameID, const std::string& name, int64_t exceptAccount);
        int64_t highestRoleId(int64_t gameID);

    private:
        friend class WorldStore;
        // Takes the write lock unless it is held; false when it cannot be had.
        bool writing();
        // Before the write lock, the reads share one read transaction (one look at the
        // log instead of one for each), which ends as the lock is taken or the work ends.
        void reading();
        void endReading();
        // Keeps what was written; true also when nothing was.
        bool commit();

        bool writeLine(int64_t accountId, int64_t gameID, const platform::Json& state);

        Database* _db;     // the connection the statements run on: the writer's in the write turn
        Database& _home;   // the connection the session was given
        std::mutex* _writers;
        std::unique_lock<std::mutex> _writing;  // released after the transaction ends
        std::optional<Database::Transaction> _transaction;
        RoleMemo* _memo;
        WorldStore* _store;
        // The role writeRole wrote, kept in the memo when the transaction commits.
        struct Written {
            int64_t accountId;
            int64_t gameID;
            RoleMemo::Role role;
        };
        std::optional<Written> _written;
        bool _groupsReads;
        bool _reading = false;
    };

    ~WorldStore();
    WorldStore(const WorldStore&) = delete;
    WorldStore& operator=(const WorldStore&) = delete;

    // Runs `work` in one transaction: kept when it returns true, rolled back otherwise
    // (also when it throws, the exception going on to the caller). False when the
    // transaction could not begin or commit (logged) or work refused. The connection goes
    // back to the pool on every path. With Lock::atFirstWrite the caller sees to it that
    // nobody changes what the work reads before it writes (AccountTurns).
    bool transact(const std::function<bool(Session&)>& work, Lock lock = Lock::atOnce);
    const std::string& path() const { return _path; }
    bool inMemory() const { return _memory; }

private:
    WorldStore() = default;
    static std::optional<std::string> prepare(Database& database, bool fresh);
    static bool migrate(Database& database, int64_t from);
    class Lease;
    std::optional<Database> take();
    static std::optional<Database> openAnother(const std::string& path);
    void giveBack(Database database);

    std::string _path;
    bool _memory = false;
    RoleMemo _memo;
    // This process's writers queue here rather than at SQLite's write lock, whose busy
    // handler would have a second writer sleep for milliseconds while the first takes
    // less than one. The lock's busy time-out stays for other processes.
    std::mutex _writers;
    // The connection every write of this process goes through, in the write turn (none
    // for a database in memory, whose one connection writes).
    std::optional<Database> _writer;
    // The log's size at the last checkpoint, and whether one is running.
    std::atomic<int> _checkpointedAt{0};
    std::atomic<bool> _checkpointing{false};
    void checkpointIfDue(Database& database, int logPages);
    void checkpointer(Database database);
    std::mutex _checkpointMutex;
    std::condition_variable _checkpointWake;
    int _checkpointDue = 0;  // the log's pages a commit saw past the mark; 0: none asked
    bool _closing = false;
    std::thread _checkpointer;
    std::mutex _mutex;
    std::condition_variable _returned;
    std::vector<Database> _idle;
    size_t _open = 0;
};

}  // namespace devserver
