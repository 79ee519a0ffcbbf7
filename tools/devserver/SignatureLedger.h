#pragma once
// What keeps a signed request from being answered twice. A game request's signature
// covers its account, its time `tm` and its parameters, so a copy of the address is a
// valid request for as long as nothing remembers it: the ledger remembers each signature
// it answered, per account, for kWindowSeconds of the account's own request times.
//
// The client dates its requests with its own clock, uncorrected, so `tm` is held to the
// account's clock as its requests show it rather than to the world's: a request dated
// more than kWindowSeconds before the newest its account sent (or before the login that
// opened the session) is stale, and a signature already answered within the window is a
// copy. Both are refused.
//
// The client's network dialog sends a request whose answer it did not get (the
// connection failed, or it gave up waiting) again, byte for byte, once the player asks to
// retry; the world cannot tell whether its answer arrived (one written into a connection
// the client had already closed looks delivered). So the first copy of an answered
// request whose whole signed query is the same gets the same answer again, without the
// act being done twice; any further copy, or a copy with another query around the same
// signature, is refused. An answer that was not written whole may be sent again until
// one arrives. A request that was not answered (the connection closed first, or the
// answer was not a reply) is forgotten, so its retry is answered as new. The requests of
// the account server (no account yet) are remembered by the world's clock instead, as no
// session dates them.
//
// Bounded: at most kMostRemembered signatures per account, and as many for the account
// server; the oldest go first and the window's floor rises past them. Only the last
// kMostAnswersKept answers of an account are kept for a retry.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "devserver/Reply.h"

namespace devserver {

class SignatureLedger {
public:
    static constexpr int64_t kWindowSeconds = 600;
    static constexpr size_t kMostRemembered = 4096;
    static constexpr size_t kMostAnswersKept = 64;

    enum class Verdict {
        Fresh,   // answer it, then settle()
        Again,   // the client's retry of an answered request: send `answer` again
        Stale,   // dated before the window
        Copy,    // answered already (or being answered)
    };
    struct Claim {
        Verdict verdict = Verdict::Fresh;
        std::optional<Reply> answer;
    };

    // A new session of the account, opened by a login dated `tm` (nothing: a session
    // opened without a request): what the session before it sent is forgotten.
    void beginSession(const std::string& account, std::optional<int64_t> tm);
    // Looks the request up, and remembers a fresh one as being answered. `account` is
    // empty for the account server's requests, which `now` dates (a clock that only goes
    // forward); `query` is the request's whole query as received.
    Claim claim(const std::string& account, int64_t tm, const std::string& sign, int64_t now,
                const std::string& query);
    // The answer of a claimed request: kept for one retry.
    void answered(const std::string& account, const std::string& sign, const Reply& reply);
    // Whether the answer reached its client.
    void delivered(const std::string& account, const std::string& sign, bool arrived);
    // The request ended without an answer: its retry is a new request.
    void forget(const std::string& account, const std::string& sign);

private:
    struct Entry {
        int64_t tm = 0;
        std::string query;
        std::optional<Reply> answer;
        bool arrived = false;
        bool resent = false;
    };
    struct Account {
        std::optional<int64_t> floor;  // the oldest time still taken
        std::optional<int64_t> newest;
        std::map<std::string, Entry> entries;  // by signature
        std::deque<std::string> kept;          // the signatures whose answers are kept, oldest first
    };
    static void prune(Account& account);

    std::mutex _mutex;
    std::map<std::string, Account> _accounts;
};

}  // namespace devserver
