/*
 * Wraps one SQLite connection and carries a failure as state, so that callers can chain calls and
 * check once. A statement is compiled by `prepare` or lent by `reuse`, takes its values through
 * `bind`, and is then driven by `step` or `run`; the first failure clears its `_ok`, and it does
 * no more until `reset`. `Transaction` sends its BEGIN, COMMIT and ROLLBACK through the same kept
 * statements.
 */
#include "devserver/Database.h"

#include <mutex>

#include "platform/core/Log.h"

namespace devserver {

namespace {

// SQLite counts every allocation it makes under one process-wide mutex unless told not
// to; the world's connections, each on its own thread, would queue there for every row
// they read. The setting is taken only before SQLite first starts in the process (later
// it is refused, and the count stays on).
void settleSqlite() {
    static std::once_flag settled;
    std::call_once(settled, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
}

}  // namespace

Database::Opened Database::open(const std::string& path, bool create, int busyMilliseconds) {
    settleSqlite();
    Opened result;
    sqlite3* raw = nullptr;
    // NOMUTEX leaves the connection without a lock of its own, so two threads must not use it at
    // the same time.
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_NOMUTEX;
    const int status = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    Database database;
    // Owned before the status is looked at: SQLite usually hands back a handle even when opening
    // fails, and it still has to be closed. `raw` stays usable for the error text because
    // `database` lives until the return.
    database._connection.reset(raw);
    database._path = path;
    if (status != SQLITE_OK) {
        result.error = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(status);
        return result;
    }
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, busyMilliseconds);
    result.database = std::move(database);
    return result;
}

Database::Statement Database::prepare(std::string_view sql) {
    Statement statement;
    sqlite3_stmt* raw = nullptr;
    statement._connection = _connection.get();
    if (sqlite3_prepare_v2(_connection.get(), sql.data(), static_cast<int>(sql.size()), &raw, nullptr) != SQLITE_OK) {
        platform::Log::warning("devserver: a statement does not compile: {}", lastError());
        statement._ok = false;
        return statement;
    }
    statement._statement.reset(raw);
    return statement;
}

// Kept by the SQL's text, not its address, so equal literals in different places share one
// statement. Two overlapping loans of the same text would therefore share bindings and row
// position.
Database::Reused Database::reuse(const char* sql) {
    auto it = _kept.find(sql);
    if (it != _kept.end()) return Reused(it->second.get());
    Statement statement = prepare(sql);
    if (!statement.valid()) return Reused(std::move(statement));
    auto kept = std::make_unique<Statement>(std::move(statement));
    Statement* lent = kept.get();
    _kept.emplace(sql, std::move(kept));
    return Reused(lent);
}

// SQLite has one log hook per connection, and its automatic checkpoint uses it too, so installing
// this one switches that off. The hook gets the heap integer rather than `this`, which would
// dangle once the Database moves.
void Database::deferCheckpoints() {
    sqlite3_wal_hook(
        _connection.get(),
        [](void* pages, sqlite3*, const char*, int logPages) {
            *static_cast<int*>(pages) = logPages;
            return SQLITE_OK;
        },
        _logPages.get());
}

void Database::checkpoint() {
    // A busy answer means another connection is checkpointing: nothing to do here.
    sqlite3_wal_checkpoint_v2(_connection.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

bool Database::exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(_connection.get(), sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    sqlite3_free(message);
    return false;
}

// No row, or a failure, gives nothing; a row whose first column is NULL gives an empty string.
std::optional<std::string> Database::scalar(std::string_view sql) {
    Statement statement = prepare(sql);
    if (!statement.valid() || !statement.step()) return std::nullopt;
    return statement.text(0);
}

std::string Database::lastError() const { return _connection ? sqlite3_errmsg(_connection.get()) : "no connection"; }

// Parameter indexes count from 1, while the column indexes of the readers below count from 0. On a
// statement that did not compile this does nothing, and `run` later reports the failure.
Database::Statement& Database::Statement::bind(int index, int64_t value) {
    if (_statement && sqlite3_bind_int64(_statement.get(), index, value) != SQLITE_OK) _ok = false;
    return *this;
}

Database::Statement& Database::Statement::bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's text may go away before the
    // statement steps.
    if (_statement &&
        sqlite3_bind_text(_statement.get(), index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        _ok = false;
    return *this;
}

Database::Statement& Database::Statement::bindNull(int index) {
    if (_statement && sqlite3_bind_null(_statement.get(), index) != SQLITE_OK) _ok = false;
    return *this;
}

bool Database::Statement::step() {
    if (!_statement || !_ok) return false;
    const int status = sqlite3_step(_statement.get());
    if (status == SQLITE_ROW) return true;
    if (status != SQLITE_DONE) {
        _ok = false;
        platform::Log::warning("devserver: a statement failed: {}", sqlite3_errmsg(_connection));
    }
    return false;
}

bool Database::Statement::run() {
    while (step()) {
    }
    return _ok;
}

void Database::Statement::reset() {
    if (!_statement) return;
    sqlite3_reset(_statement.get());
    // sqlite3_reset alone keeps the old values, which the next borrower would inherit for any
    // parameter it left unbound.
    sqlite3_clear_bindings(_statement.get());
    _ok = true;
}

int64_t Database::Statement::integer(int column) const { return sqlite3_column_int64(_statement.get(), column); }

std::string Database::Statement::text(int column) const { return std::string(view(column)); }

std::string_view Database::Statement::view(int column) const {
    // The text is fetched before its length: sqlite3_column_text may convert the value, and
    // sqlite3_column_bytes then counts the converted form. NULL gives an empty view, so only
    // `isNull` tells it from empty text.
    const auto* bytes = sqlite3_column_text(_statement.get(), column);
    if (!bytes) return {};
    return {reinterpret_cast<const char*>(bytes), static_cast<size_t>(sqlite3_column_bytes(_statement.get(), column))};
}

bool Database::Statement::isNull(int column) const {
    return sqlite3_column_type(_statement.get(), column) == SQLITE_NULL;
}

Database::Transaction::Transaction(Database& database) : _database(database) {
    _began = _database.reuse("BEGIN IMMEDIATE")->run();
    if (!_began) platform::Log::warning("devserver: cannot begin a transaction: {}", _database.lastError());
}

Database::Transaction::~Transaction() {
    if (_began && !_done) _database.reuse("ROLLBACK")->run();
}

bool Database::Transaction::commit() {
    if (!_began || _done) return false;
    // Set before COMMIT runs, so the destructor does not roll back a second time after the failure
    // path below, which ends the transaction itself because a failed COMMIT can leave it open.
    _done = true;
    if (_database.reuse("COMMIT")->run()) return true;
    platform::Log::warning("devserver: cannot commit: {}", _database.lastError());
    _database.reuse("ROLLBACK")->run();
    return false;
}

}  // namespace devserver
