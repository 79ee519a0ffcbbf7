#pragma once
// A thin owner of one SQLite connection: opening, prepared statements with bound values,
// stepping through rows, and a transaction guard that rolls back unless committed. The
// statements a connection runs again and again are compiled once and kept with it (see
// reuse). Every
// value from outside reaches SQL only as a bound parameter; SQL text is always a literal
// of this program.
//
// Failures are values: open() gives the error text, a statement that fails reports it
// through ok()/error(), and the connection keeps the last error message.
#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace devserver {

class Database {
public:
    class Statement {
    public:
        Statement() = default;
        Statement(Statement&&) noexcept = default;
        Statement& operator=(Statement&&) noexcept = default;

        bool valid() const { return _statement != nullptr; }
        Statement& bind(int index, int64_t value);
        Statement& bind(int index, std::string_view text);
        Statement& bind(int index, const char* text) { return bind(index, std::string_view(text)); }
        Statement& bindNull(int index);
        // The next row: true while there is one; false at the end or on a failure (ok()
        // tells which).
        bool step();
        // Runs a statement that returns no rows to its end; false on a failure.
        bool run();
        bool ok() const { return _ok; }
        // Ready to run again with new values.
        void reset();

        int64_t integer(int column) const;
        std::string text(int column) const;
        // The column's text where SQLite holds it: good until the statement steps or resets.
        std::string_view view(int column) const;
        bool isNull(int column) const;

    private:
        friend class Database;
        struct Finalizer {
            void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
        };
        std::unique_ptr<sqlite3_stmt, Finalizer> _statement;
        sqlite3* _connection = nullptr;
        bool _ok = true;
    };

    // One of the connection's kept statements, lent for one use: reset, its values
    // cleared, when the holder lets it go, so that no finished read keeps a snapshot open.
    class Reused {
    public:
        Reused(Reused&& other) noexcept : _kept(other._kept), _own(std::move(other._own)) { other._kept = nullptr; }
        Reused(const Reused&) = delete;
        Reused& operator=(const Reused&) = delete;
        Reused& operator=(Reused&&) = delete;
        ~Reused() {
            if (_kept) _kept->reset();
        }
        Statement* operator->() { return _kept ? _kept : &_own; }
        Statement& operator*() { return *operator->(); }

    private:
        friend class Database;
        explicit Reused(Statement* kept) : _kept(kept) {}
        explicit Reused(Statement own) : _own(std::move(own)) {}
        Statement* _kept = nullptr;
        Statement _own;  // a statement that does not compile is not kept
    };

    // Rolls back when destroyed without commit(). BEGIN IMMEDIATE takes the write lock at
    // once, so two requests' read-modify-write cycles never interleave; the connection's
    // busy time-out makes a second writer wait for the first instead of failing.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        bool began() const { return _began; }
        bool commit();

    private:
        Database& _database;
        bool _began = false;
        bool _done = false;
    };

    // Opens (or, with `create`, makes) the database file; ":memory:" is a private one.
    // The error text when it cannot be opened.
    struct Opened;
    static Opened open(const std::string& path, bool create, int busyMilliseconds);

    Database(Database&&) noexcept = default;
    Database& operator=(Database&&) noexcept = default;

    // A statement of the SQL text; an invalid one (see lastError) when it does not compile.
    Statement prepare(std::string_view sql);
    // The connection's statement of the SQL text, compiled on its first use and kept for
    // the connection's life; an invalid one, not kept, when it does not compile.
    Reused reuse(const char* sql);
    // Runs SQL text of this program without values (schema, pragmas); false on a failure.
    bool exec(const char* sql);
    // Leaves the write-ahead log's checkpoints to the owner: a commit no longer copies the
    // log back into the file itself, so that a writer holding the owner's write turn is not
    // kept by it (see checkpointDue and checkpoint).
    void deferCheckpoints();
    // The pages of the log at this connection's last commit.
    int logPages() const { return *_logPages; }
    // Copies what it can of the log into the file without waiting for any other
    // connection (a passive checkpoint).
    void checkpoint();
    // The first column of the first row of a query without values, as text.
    std::optional<std::string> scalar(std::string_view sql);
    std::string lastError() const;
    const std::string& path() const { return _path; }

private:
    Database() = default;
    struct Closer {
        void operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }
    };
    std::unique_ptr<sqlite3, Closer> _connection;
    std::string _path;
    // Where the log hook writes; on the heap, as the connection moves with its owner.
    std::unique_ptr<int> _logPages = std::make_unique<int>(0);
    // Finalized before the connection closes (members go in reverse order); each statement
    // on the heap, so that a lent one stays where it is while others are added.
    std::unordered_map<std::string, std::unique_ptr<Statement>> _kept;
};

struct Database::Opened {
    std::optional<Database> database;
    std::string error;
};

}  // namespace devserver
