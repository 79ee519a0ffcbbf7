/*
 * Keeps accounts and roles in an SQLite database and runs work on it in sessions. For a file, open
 * checks and migrates it, then sets up a pool of connections, one writer connection and a
 * checkpointer thread. transact leases a pooled connection; its Session reads there until the
 * first write moves it to the writer, where it holds the write turn up to commit. A role's state
 * is a JSON object stored as one row per top-level key, and readRole and writeRole use remembered
 * text and fingerprints to avoid parsing or writing unchanged blocks.
 */
#include "devserver/WorldStore.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/core/JsonField.h"
#include "platform/core/Log.h"

namespace devserver {

namespace {

using platform::Json;

// Each step takes the schema from the version before it to its own.
struct Migration {
    // Rises from step to step: migrate takes the steps in array order and skips those at or below
    // the file's version.
    int64_t version;
    const char* sql;
};

// A database past a step never runs it again, so a schema change goes in as a new step at the end,
// with kSchemaVersion raised to match. The cascades from accounts to roles to role_blocks work on
// connections with foreign_keys on, which is why each connection sets it.
const Migration kMigrations[] = {
    {1, R"(
CREATE TABLE accounts(
  id INTEGER PRIMARY KEY,
  name TEXT NOT NULL UNIQUE,
  aUUID TEXT NOT NULL UNIQUE,
  passwd_salt TEXT NOT NULL DEFAULT '',
  passwd_hash TEXT NOT NULL DEFAULT '',
  registered INTEGER NOT NULL DEFAULT 0,
  login_track TEXT NOT NULL DEFAULT '[]',
  guide TEXT NOT NULL DEFAULT '[]');
CREATE TABLE roles(
  account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
  game_id INTEGER NOT NULL,
  role_id INTEGER NOT NULL,
  role_name TEXT NOT NULL,
  level INTEGER NOT NULL DEFAULT 1,
  PRIMARY KEY(account_id, game_id));
CREATE INDEX roles_by_name ON roles(game_id, role_name);
CREATE TABLE role_blocks(
  account_id INTEGER NOT NULL,
  game_id INTEGER NOT NULL,
  block TEXT NOT NULL,
  value TEXT NOT NULL,
  PRIMARY KEY(account_id, game_id, block),
  FOREIGN KEY(account_id, game_id) REFERENCES roles(account_id, game_id) ON DELETE CASCADE) WITHOUT ROWID;
)"},
};

// prepare looks for these by name once the migrations have run, so a file that has the right
// version but lacks one of them is refused.
const char* const kTables[] = {"accounts", "roles", "role_blocks"};

// Makes every missing folder of the file's path.
void makeFolders(const std::string& path) {
    // Starting at 1 skips the root's slash: /a/b/world.sqlite makes /a and then /a/b. Results are
    // ignored, as the folder mostly exists already and a real failure shows when the database is
    // opened.
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        ::mkdir(path.substr(0, slash).c_str(), 0700);
}

Json parsed(const std::string& text, Json fallback) {
    Json value = Json::parse(text, nullptr, false);
    return value.is_discarded() ? fallback : value;
}

// Reads one row by the column order of the two SELECTs below; a column added to one of them has to
// be added to the other and here. Without a row it gives nothing.
std::optional<WorldStore::Account> readAccount(Database::Statement& statement) {
    if (!statement.step()) return std::nullopt;
    WorldStore::Account account;
    account.id = statement.integer(0);
    account.name = statement.text(1);
    account.aUUID = statement.text(2);
    account.passwdSalt = statement.text(3);
    account.passwdHash = statement.text(4);
    account.registered = statement.integer(5) != 0;
    account.loginTrack = parsed(statement.text(6), Json::array());
    account.guide = parsed(statement.text(7), Json::array());
    return account;
}

constexpr const char* kAccountByName =
    "SELECT id, name, aUUID, passwd_salt, passwd_hash, registered, login_track, guide FROM accounts WHERE name = ?1";
// The id asked for here is the aUUID text, not the integer key that the roles table refers to.
constexpr const char* kAccountById =
    "SELECT id, name, aUUID, passwd_salt, passwd_hash, registered, login_track, guide FROM accounts WHERE aUUID = ?1";

std::string roleNameOf(const Json& state) {
    const Json* role = platform::JsonField::find(state, "roleDB");
    return role ? platform::JsonField::textOr(*role, "roleName", "") : "";
}

int64_t roleFieldOf(const Json& state, const char* field, int64_t fallback) {
    const Json* role = platform::JsonField::find(state, "roleDB");
    return role ? platform::JsonField::wholeOr(*role, field, fallback) : fallback;
}

}  // namespace

std::string WorldStore::defaultPath() {
    const char* data = std::getenv("XDG_DATA_HOME");
    std::string folder;
    // A relative XDG_DATA_HOME is passed over like an unset one. With HOME=/home/u the result is
    // then /home/u/.local/share/petclient/world.sqlite; without HOME the path starts at the
    // current folder.
    if (data && *data == '/') {
        folder = data;
    } else {
        const char* home = std::getenv("HOME");
        folder = std::string(home && *home ? home : ".") + "/.local/share";
    }
    return folder + "/petclient/world.sqlite";
}

// A failure comes back as text in the result's error. The first connection checks the file and
// brings it to the current schema before others are opened, so those have just their own settings
// left to make.
WorldStore::Opened WorldStore::open(const std::string& path, bool fresh) {
    Opened result;
    std::unique_ptr<WorldStore> store(new WorldStore());
    store->_memory = path.empty() || path == IN_MEMORY;
    store->_path = store->_memory ? IN_MEMORY : path;
    if (!store->_memory) makeFolders(path);
    auto opened = Database::open(store->_path, true, kBusyMilliseconds);
    if (!opened.database) {
        result.error = "devserver: cannot open the world database " + store->_path + ": " + opened.error;
        return result;
    }
    if (auto refused = prepare(*opened.database, fresh)) {
        result.error = "devserver: the world database " + store->_path + " " + *refused +
                       "; it is left as it is (move it away, or name another file with --data)";
        return result;
    }
    opened.database->deferCheckpoints();
    // The connection that prepared the database becomes the pool's first and is counted in _open.
    // The writer and the checkpointer's connection below belong to neither the pool nor the count.
    store->_idle.push_back(std::move(*opened.database));
    store->_open = 1;
    // A private database in memory is its one connection's, which then writes too.
    if (!store->_memory) {
        store->_writer = openAnother(store->_path);
        if (!store->_writer) {
            result.error = "devserver: cannot open the world database " + store->_path + " for writing";
            return result;
        }
        // Without a connection of its own, a commit that finds the log long copies it back itself.
        if (auto own = openAnother(store->_path))
            store->_checkpointer =
                std::thread([raw = store.get(), own = std::move(*own)]() mutable { raw->checkpointer(std::move(own)); });
    }
    // Moving the unique_ptr leaves the store itself in place, so the raw pointer held by the
    // checkpointer thread stays good.
    result.store = std::move(store);
    return result;
}

// Checks the file before anything is written to it, then brings its schema up to date.
// The reason it is refused, when it is.
std::optional<std::string> WorldStore::prepare(Database& db, bool fresh) {
    auto check = db.scalar("PRAGMA integrity_check");
    if (!check) return "cannot be read (" + db.lastError() + ")";
    if (*check != "ok") return "fails its integrity check (" + *check + ")";
    const int64_t application = std::strtoll(db.scalar("PRAGMA application_id").value_or("0").c_str(), nullptr, 10);
    const int64_t version = std::strtoll(db.scalar("PRAGMA user_version").value_or("0").c_str(), nullptr, 10);
    const int64_t tables =
        std::strtoll(db.scalar("SELECT count(*) FROM sqlite_master").value_or("0").c_str(), nullptr, 10);
    // A new, empty file has application id 0 and no tables, and passes. Id 0 with tables, or
    // another program's id, is refused before anything is changed.
    if (application != kApplicationId && (application != 0 || tables > 0))
        return "is not a world database of this devserver";
    if (version > kSchemaVersion)
        return "has schema version " + std::to_string(version) + ", newer than this devserver's " +
               std::to_string(kSchemaVersion);
    // These follow the refusals because WAL mode is recorded in the file itself. foreign_keys has
    // to be set before migrate opens its transaction, as SQLite ignores the setting inside one.
    if (!db.exec("PRAGMA journal_mode=WAL") || !db.exec("PRAGMA synchronous=NORMAL") ||
        !db.exec("PRAGMA foreign_keys=ON"))
        return "cannot be set up (" + db.lastError() + ")";
    if (version < kSchemaVersion && !migrate(db, version))
        return "cannot be brought to schema version " + std::to_string(kSchemaVersion) + " (" + db.lastError() + ")";
    for (const char* table : kTables) {
        auto statement = db.prepare("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?1");
        statement.bind(1, table);
        if (!statement.step() || statement.integer(0) != 1)
            return std::string("fails its schema check (no table ") + table + ")";
    }
    // Empties the tables but keeps the schema and its version. Children go before their parents,
    // and the single transaction leaves the old rows in place if a delete or the commit fails.
    if (fresh) {
        Database::Transaction transaction(db);
        if (!transaction.began() || !db.exec("DELETE FROM role_blocks; DELETE FROM roles; DELETE FROM accounts;") ||
            !transaction.commit())
            return "cannot be emptied (" + db.lastError() + ")";
    }
    return std::nullopt;
}

// Runs the steps above `from` and stamps the file in one transaction, so a failure leaves the old
// version with its old tables. From 0, step 1 runs; from 1, none does.
bool WorldStore::migrate(Database& db, int64_t from) {
    Database::Transaction transaction(db);
    if (!transaction.began()) return false;
    for (const Migration& step : kMigrations) {
        if (step.version <= from) continue;
        if (!db.exec(step.sql)) return false;
        platform::Log::debug("devserver: world database at schema version {}", step.version);
    }
    // The stamp is kSchemaVersion and not the last step's number, so the two have to agree. Both
    // values live in the file header and roll back with the rest.
    if (!db.exec(("PRAGMA application_id=" + std::to_string(kApplicationId)).c_str()) ||
        !db.exec(("PRAGMA user_version=" + std::to_string(kSchemaVersion)).c_str()))
        return false;
    return transaction.commit();
}

WorldStore::~WorldStore() {
    {
        // Set under the mutex, so that the thread cannot miss it between testing its condition and
        // going to sleep. The join below has to finish before the members the thread uses are
        // destroyed.
        std::lock_guard lock(_checkpointMutex);
        _closing = true;
    }
    _checkpointWake.notify_one();
    if (_checkpointer.joinable()) _checkpointer.join();
}

// Hands out an idle connection, else opens one while fewer than kConnections are open, else waits
// for giveBack. It returns nothing when opening fails and there is no other connection whose
// return could be awaited.
std::optional<Database> WorldStore::take() {
    std::unique_lock lock(_mutex);
    for (;;) {
        if (!_idle.empty()) {
            Database database = std::move(_idle.back());
            _idle.pop_back();
            return database;
        }
        // A private database in memory is one connection's: its requests take turns.
        if (!_memory && _open < kConnections) {
            // The place is counted before the lock is let go, so threads that open at the same
            // time cannot go over kConnections together. The opening itself runs unlocked, and
            // others can take and return connections meanwhile.
            ++_open;
            lock.unlock();
            if (auto another = openAnother(_path)) return another;
            lock.lock();
            --_open;
            if (_open == 0) return std::nullopt;
        }
        _returned.wait(lock);
    }
}

std::optional<Database> WorldStore::openAnother(const std::string& path) {
    auto opened = Database::open(path, false, kBusyMilliseconds);
    // The file keeps its journal mode; the other settings are each connection's own, and
    // a connection left at full synchronisation would wait for the disk at every commit.
    if (opened.database && opened.database->exec("PRAGMA synchronous=NORMAL") &&
        opened.database->exec("PRAGMA foreign_keys=ON")) {
        opened.database->deferCheckpoints();
        return std::move(opened.database);
    }
    platform::Log::warning("devserver: cannot open another connection to {}: {}", path,
                           opened.database ? opened.database->lastError() : opened.error);
    return std::nullopt;
}

void WorldStore::giveBack(Database database) {
    {
        std::lock_guard lock(_mutex);
        _idle.push_back(std::move(database));
    }
    _returned.notify_one();
}

// Holds a connection taken from the pool and gives it back however the work ends: a
// request that throws must not keep it, or the pool runs dry and every request waits.
class WorldStore::Lease {
public:
    Lease(WorldStore& store, std::optional<Database> database) : _store(store), _database(std::move(database)) {}
    ~Lease() {
        if (_database) _store.giveBack(std::move(*_database));
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    Database* get() { return _database ? &*_database : nullptr; }

private:
    WorldStore& _store;
    std::optional<Database> _database;
};

// Decides by the log's growth since the last copy. With _checkpointedAt at 500 and pages at 40 the
// log has begun anew, so the growth counts as 40 and not as -460. The copy goes to the thread if
// there is one, else it runs on the caller's connection.
void WorldStore::checkpointIfDue(Database& database, int pages) {
    int last = _checkpointedAt.load();
    if (pages < last) last = 0;  // the log started over
    if (pages - last < kCheckpointPages) return;
    {
        std::lock_guard lock(_checkpointMutex);
        if (_checkpointer.joinable()) {
            // The copy waits for the disk: the checkpointer does it, not the request.
            _checkpointDue = pages;
            _checkpointWake.notify_one();
            return;
        }
    }
    // One caller copies at a time; another that arrives meanwhile leaves without waiting.
    if (_checkpointing.exchange(true)) return;
    database.checkpoint();
    _checkpointedAt = pages;
    _checkpointing = false;
}

void WorldStore::checkpointer(Database database) {
    std::unique_lock lock(_checkpointMutex);
    for (;;) {
        _checkpointWake.wait(lock, [&] { return _closing || _checkpointDue > 0; });
        if (_closing) return;
        // Requests made during a copy overwrite one another in this field and leave the latest
        // page count, so one pass answers them together.
        const int pages = _checkpointDue;
        _checkpointDue = 0;
        // Asked again while the last copy ran, for what that copy took already.
        const int last = _checkpointedAt.load();
        if (pages >= last && pages - last < kCheckpointPages) continue;
        // Unlocked for the copy, so that checkpointIfDue can post the next count without waiting
        // for the disk.
        lock.unlock();
        database.checkpoint();
        _checkpointedAt = pages;
        lock.lock();
    }
}

// True means that the work returned true and the commit succeeded. The lease is declared before
// the session, so the session ends first and the connection returns to the pool with no
// transaction of it still open.
bool WorldStore::transact(const std::function<bool(Session&)>& work, Lock lock) {
    Lease lease(*this, take());
    Database* database = lease.get();
    if (!database) return false;
    // The transaction rolls back as the session goes out of scope unless it was
    // committed, also when the work throws; the connection then goes back to the pool
    // with no change.
    Session session(*database, lock, this);
    // When Lock::atOnce could not get its write transaction, the work is not called at all.
    if (lock == Lock::atOnce && !session._transaction) return false;
    return work(session) && session.commit();
}

// ---- the session's statements ----

WorldStore::Session::Session(Database& database, Lock lock, WorldStore* store)
    : _db(&database), _home(database), _writers(store ? &store->_writers : nullptr), _memo(store ? &store->_memo : nullptr),
      _store(store),
      _groupsReads(lock == Lock::atFirstWrite) {
    if (lock == Lock::atOnce) writing();
}

WorldStore::Session::~Session() { endReading(); }

// Opens a read transaction at the first read of a Lock::atFirstWrite session, so that its reads
// see one snapshot until a write or the commit ends it. Inside a write transaction nothing is
// opened, as the reads already run in that one.
void WorldStore::Session::reading() {
    if (!_groupsReads || _transaction || _reading) return;
    _reading = _db->reuse("BEGIN")->run();
}

void WorldStore::Session::endReading() {
    if (_reading) _db->reuse("COMMIT")->run();
    _reading = false;
}

// Takes the write turn, moves to the writer connection and begins. The read transaction ends
// first, because SQLite allows no BEGIN inside another on the same connection. Later calls return
// at once, so each writing method can simply call it. From here on the session's reads use the
// writer too and see its own uncommitted changes.
bool WorldStore::Session::writing() {
    if (_transaction) return true;
    endReading();
    if (_writers) _writing = std::unique_lock(*_writers);
    // Every write goes through the one writer connection, in the write turn: as nobody
    // else writes through it, its pages stay as it left them, and a write need not read
    // them again (another connection's would, after every other account's write).
    if (_store && _store->_writer) _db = &*_store->_writer;
    _transaction.emplace(*_db);
    if (_transaction->began()) return true;
    // Goes back to the session's own connection before the turn is let go: a session still on the
    // writer without the turn would share it with another thread.
    _transaction.reset();
    _db = &_home;
    if (_writing.owns_lock()) _writing.unlock();
    return false;
}

bool WorldStore::Session::commit() {
    endReading();
    // A session that wrote nothing has nothing to keep, and counts as a success.
    if (!_transaction) return true;
    const bool kept = _transaction->commit();
    _transaction.reset();
    // Asked while the turn is still held, as another session may use the writer connection once it
    // is released.
    const int logPages = _db->logPages();
    _db = &_home;
    if (_writing.owns_lock()) _writing.unlock();
    // The memo gets the role after a successful commit, so it does not take in text that was
    // rolled back. writeRole sets _written just when there is a memo, which makes the pointer
    // valid here.
    if (kept && _written) _memo->keep(_written->accountId, _written->gameID, std::move(_written->role));
    _written.reset();
    // Comes after the turn is released and uses the session's own connection, so a copy made here
    // does not hold the mutex against the next writer.
    if (kept && _store) _store->checkpointIfDue(_home, logPages);
    return kept;
}

std::optional<WorldStore::Account> WorldStore::Session::accountByName(const std::string& name) {
    reading();
    auto statement = _db->reuse(kAccountByName);
    statement->bind(1, name);
    return readAccount(*statement);
}

std::optional<WorldStore::Account> WorldStore::Session::accountById(const std::string& aUUID) {
    reading();
    auto statement = _db->reuse(kAccountById);
    statement->bind(1, aUUID);
    return readAccount(*statement);
}

// Fills in account.id from the RETURNING row. A name or aUUID already in use breaks a UNIQUE rule,
// so no row comes and the answer is false.
bool WorldStore::Session::addAccount(Account& account) {
    if (!writing()) return false;
    auto statement = _db->reuse(
        "INSERT INTO accounts(name, aUUID, passwd_salt, passwd_hash, registered, login_track, guide) "
        "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7) RETURNING id");
    statement->bind(1, account.name).bind(2, account.aUUID).bind(3, account.passwdSalt).bind(4, account.passwdHash);
    statement->bind(5, int64_t{account.registered ? 1 : 0}).bind(6, account.loginTrack.dump()).bind(7, account.guide.dump());
    if (!statement->step()) return false;
    account.id = statement->integer(0);
    // Steps past the one returned row so that the insert runs to its end; ok then covers an error
    // at that point too.
    statement->step();
    return statement->ok();
}

bool WorldStore::Session::saveAccountTrack(const Account& account) {
    // Turned into text before the write turn is taken, which keeps that turn short.
    const std::string track = account.loginTrack.dump(), guide = account.guide.dump();
    if (!writing()) return false;
    // A row written with what it holds would still be a page of the log.
    auto statement = _db->reuse(
        "UPDATE accounts SET login_track = ?1, guide = ?2 WHERE id = ?3 AND (login_track <> ?1 OR guide <> ?2)");
    statement->bind(1, track).bind(2, guide).bind(3, account.id);
    return statement->run();
}

std::vector<WorldStore::RoleLine> WorldStore::Session::rolesOf(int64_t accountId) {
    reading();
    std::vector<RoleLine> lines;
    auto statement = _db->reuse("SELECT game_id, role_name, level FROM roles WHERE account_id = ?1 ORDER BY game_id");
    statement->bind(1, accountId);
    while (statement->step()) lines.push_back({statement->integer(0), statement->text(1), statement->integer(2)});
    return lines;
}

bool WorldStore::Session::hasRole(int64_t accountId, int64_t gameID) {
    reading();
    auto statement = _db->reuse("SELECT 1 FROM roles WHERE account_id = ?1 AND game_id = ?2");
    statement->bind(1, accountId).bind(2, gameID);
    return statement->step();
}

std::optional<Json> WorldStore::Session::loadRole(int64_t accountId, int64_t gameID) {
    reading();
    // Tells a role that does not exist, which gives nothing, from one without blocks, which gives
    // an empty object.
    if (!hasRole(accountId, gameID)) return std::nullopt;
    auto statement = _db->reuse("SELECT block, value FROM role_blocks WHERE account_id = ?1 AND game_id = ?2");
    statement->bind(1, accountId).bind(2, gameID);
    Json state = Json::object();
    while (statement->step()) state[statement->text(0)] = parsed(statement->text(1), Json());
    // The loop ends on an error just as it does after the last row, and half a state must not pass
    // for the whole.
    if (!statement->ok()) return std::nullopt;
    return state;
}

// Loads a role as loadRole does, but takes over the memo's parsed value for a block whose
// remembered text equals the stored one. If another session has since written one block, that
// block is parsed anew and the others are still reused. The result carries the texts and
// fingerprints that writeRole expects as its `before`.
std::optional<RoleMemo::Role> WorldStore::Session::readRole(int64_t accountId, int64_t gameID) {
    reading();
    if (!hasRole(accountId, gameID)) return std::nullopt;
    std::optional<RoleMemo::Role> kept = _memo ? _memo->take(accountId, gameID) : std::nullopt;
    RoleMemo::Role role;
    auto statement = _db->reuse("SELECT block, value FROM role_blocks WHERE account_id = ?1 AND game_id = ?2");
    statement->bind(1, accountId).bind(2, gameID);
    while (statement->step()) {
        std::string name = statement->text(0);
        const std::string_view stored = statement->view(1);
        // Without a memo there is no map to take an iterator from, so this one is blank; the test
        // of `kept` below comes first and keeps it from being used.
        auto was = kept ? kept->blocks.find(name) : std::map<std::string, RoleMemo::Block>::iterator();
        RoleMemo::Block block;
        if (kept && was != kept->blocks.end() && was->second.text == stored && kept->state.contains(name)) {
            role.state[name] = std::move(kept->state[name]);
            block = std::move(was->second);
        } else {
            block.text = stored;
            Json value = Json::parse(block.text, nullptr, false);
            // A block that is no JSON reads as null, and stays as stored unless changed.
            if (value.is_discarded()) {
                value = Json();
                // Text and fingerprint now both stand for null, so writeRole takes an untouched
                // block as unchanged. The next readRole finds this text unlike the stored one and
                // parses again.
                block.text = value.dump();
            }
            block.print = RoleMemo::fingerprint(value);
            role.state[name] = std::move(value);
        }
        role.blocks.emplace(std::move(name), std::move(block));
    }
    if (!statement->ok()) return std::nullopt;
    return role;
}

// Uses up both arguments. With blocks a and b before, and a changed a and a new c after, it writes
// a and c, deletes b and then brings the roles row up to date. The changes last once commit
// succeeds.
bool WorldStore::Session::writeRole(int64_t accountId, int64_t gameID, RoleMemo::Role&& before, Json&& after) {
    if (!after.is_object()) return false;
    // What changed is found before the write lock is taken, as other accounts' writes wait
    // on it: a block whose fingerprint is the one it was read with is as stored, and only
    // the others are turned into text (and written when that text is new).
    RoleMemo::Role written;
    std::vector<const std::string*> changed;
    for (auto it = after.begin(); it != after.end(); ++it) {
        const uint64_t print = RoleMemo::fingerprint(it.value());
        auto old = before.blocks.find(it.key());
        if (old != before.blocks.end() && old->second.print == print) {
            written.blocks.emplace(it.key(), std::move(old->second));
            continue;
        }
        auto made = written.blocks.emplace(it.key(), RoleMemo::Block{it.value().dump(), print}).first;
        // The pointers to the keys stay good while more blocks are added, since std::map does not
        // move its entries.
        if (old == before.blocks.end() || old->second.text != made->second.text) changed.push_back(&made->first);
    }
    if (!writing()) return false;
    auto write = _db->reuse(
        "INSERT INTO role_blocks(account_id, game_id, block, value) VALUES(?1, ?2, ?3, ?4) "
        "ON CONFLICT(account_id, game_id, block) DO UPDATE SET value = excluded.value");
    for (const std::string* name : changed) {
        // A statement that has run must be reset before it takes new bindings.
        write->reset();
        write->bind(1, accountId).bind(2, gameID).bind(3, *name).bind(4, written.blocks[*name].text);
        if (!write->run()) return false;
    }
    auto erase = _db->reuse("DELETE FROM role_blocks WHERE account_id = ?1 AND game_id = ?2 AND block = ?3");
    // The blocks' contents may have been moved out above, but their names are still whole, and
    // this loop uses just those.
    for (const auto& [name, block] : before.blocks) {
        if (after.contains(name)) continue;
        erase->reset();
        erase->bind(1, accountId).bind(2, gameID).bind(3, name);
        if (!erase->run()) return false;
    }
    if (!writeLine(accountId, gameID, after)) return false;
    // Kept for the account's next request once the change is (see commit).
    written.state = std::move(after);
    if (_memo) _written.emplace(Written{accountId, gameID, std::move(written)});
    return true;
}

// Copies name and level from the state's roleDB into the roles row, where rolesOf and nameTaken
// read them without parsing blocks. An unchanged row is left alone by the WHERE clause. The
// role_id is set by addRole and not renewed here.
bool WorldStore::Session::writeLine(int64_t accountId, int64_t gameID, const Json& state) {
    auto role = _db->reuse(
        "UPDATE roles SET role_name = ?1, level = ?2 "
        "WHERE account_id = ?3 AND game_id = ?4 AND (role_name <> ?1 OR level <> ?2)");
    role->bind(1, roleNameOf(state)).bind(2, roleFieldOf(state, "level", 1)).bind(3, accountId).bind(4, gameID);
    return role->run();
}

bool WorldStore::Session::addRole(int64_t accountId, int64_t gameID, const Json& state) {
    if (!writing()) return false;
    // The roles row goes in before the blocks, as their foreign key refers to it. The empty object
    // passed to saveRole as `before` then makes it write each block.
    auto statement = _db->reuse(
        "INSERT INTO roles(account_id, game_id, role_id, role_name, level) VALUES(?1, ?2, ?3, ?4, ?5)");
    statement->bind(1, accountId).bind(2, gameID).bind(3, roleFieldOf(state, "roleID", 0));
    statement->bind(4, roleNameOf(state)).bind(5, roleFieldOf(state, "level", 1));
    if (!statement->run()) return false;
    return saveRole(accountId, gameID, Json::object(), state);
}

// Does the work of writeRole by comparing JSON values instead of fingerprints, and hands nothing
// to the memo; readRole notices the new texts by itself. A `before` that is no object leaves
// nothing to compare, so each block is written and none is deleted.
bool WorldStore::Session::saveRole(int64_t accountId, int64_t gameID, const Json& before, const Json& after) {
    if (!after.is_object()) return false;
    if (!writing()) return false;
    auto write = _db->reuse(
        "INSERT INTO role_blocks(account_id, game_id, block, value) VALUES(?1, ?2, ?3, ?4) "
        "ON CONFLICT(account_id, game_id, block) DO UPDATE SET value = excluded.value");
    for (auto it = after.begin(); it != after.end(); ++it) {
        auto old = before.is_object() ? before.find(it.key()) : before.end();
        if (before.is_object() && old != before.end() && *old == it.value()) continue;
        write->reset();
        write->bind(1, accountId).bind(2, gameID).bind(3, it.key()).bind(4, it.value().dump());
        if (!write->run()) return false;
    }
    if (before.is_object()) {
        auto erase = _db->reuse("DELETE FROM role_blocks WHERE account_id = ?1 AND game_id = ?2 AND block = ?3");
        for (auto it = before.begin(); it != before.end(); ++it) {
            if (after.contains(it.key())) continue;
            erase->reset();
            erase->bind(1, accountId).bind(2, gameID).bind(3, it.key());
            if (!erase->run()) return false;
        }
    }
    return writeLine(accountId, gameID, after);
}

// Looks within one game and passes over the given account, so that a role's own name does not
// count as taken. SQLite's default comparison tells upper from lower case.
bool WorldStore::Session::nameTaken(int64_t gameID, const std::string& name, int64_t exceptAccount) {
    reading();
    auto statement = _db->reuse("SELECT 1 FROM roles WHERE game_id = ?1 AND role_name = ?2 AND account_id <> ?3");
    statement->bind(1, gameID).bind(2, name).bind(3, exceptAccount);
    return statement->step();
}

int64_t WorldStore::Session::highestRoleId(int64_t gameID) {
    reading();
    // max over no rows is NULL, which coalesce turns into 0 for a game without roles.
    auto statement = _db->reuse("SELECT coalesce(max(role_id), 0) FROM roles WHERE game_id = ?1");
    statement->bind(1, gameID);
    return statement->step() ? statement->integer(0) : 0;
}

}  // namespace devserver
