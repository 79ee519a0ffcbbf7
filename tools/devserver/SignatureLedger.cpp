/*
 * Decides for each signed request whether it is new, a retry to be given its kept answer, or one
 * to refuse. `claim` comes first and records a fresh signature; then either `answered` stores the
 * reply and `delivered` notes whether it arrived, or `forget` removes the record. All accounts
 * share one mutex.
 */
#include "devserver/SignatureLedger.h"

#include <algorithm>
#include <vector>

namespace devserver {

void SignatureLedger::beginSession(const std::string& account, std::optional<int64_t> tm) {
    std::lock_guard lock(_mutex);
    Account& book = _accounts[account];
    book.entries.clear();
    book.kept.clear();
    book.newest = tm;
    // Without a login time the first claim sets the floor: a request dated 1000 puts it at 400.
    book.floor = tm ? std::optional<int64_t>(*tm - kWindowSeconds) : std::nullopt;
}

SignatureLedger::Claim SignatureLedger::claim(const std::string& account, int64_t tm, const std::string& sign,
                                              int64_t now, const std::string& query) {
    std::lock_guard lock(_mutex);
    Account& book = _accounts[account];
    // The account server's requests come from clients whose clocks differ: the world's
    // clock dates them.
    const int64_t when = account.empty() ? now : tm;
    if (auto it = book.entries.find(sign); it != book.entries.end()) {
        Entry& entry = it->second;
        // An entry without an answer is still being worked on, or its answer was let go. Until an
        // answer arrives, `resent` alone does not stop further retries.
        if (!entry.answer || entry.query != query || (entry.arrived && entry.resent)) return {Verdict::Copy, std::nullopt};
        entry.resent = true;
        return {Verdict::Again, entry.answer};
    }
    if (book.floor && when < *book.floor) return {Verdict::Stale, std::nullopt};
    if (!book.newest || when > *book.newest) book.newest = when;
    // The floor only rises. After a request dated 1100 it is 500, and a late one dated 700 is
    // still taken without moving it.
    book.floor = std::max(book.floor.value_or(*book.newest - kWindowSeconds), *book.newest - kWindowSeconds);
    Entry& entry = book.entries[sign];
    entry.tm = when;
    entry.query = query;
    prune(book);
    return {Verdict::Fresh, std::nullopt};
}

// Runs under the caller's lock, after `claim` has set the floor, which the code below
// dereferences.
void SignatureLedger::prune(Account& book) {
    for (auto it = book.entries.begin(); it != book.entries.end();)
        it = book.floor && it->second.tm < *book.floor ? book.entries.erase(it) : std::next(it);
    if (book.entries.size() <= kMostRemembered) return;
    std::vector<int64_t> times;
    times.reserve(book.entries.size());
    for (const auto& [sign, entry] : book.entries) times.push_back(entry.tm);
    // The floor rises to the oldest time that keeps at most kMostRemembered.
    std::nth_element(times.begin(), times.end() - kMostRemembered, times.end());
    // With 4097 entries dated 1 to 4097, index 1 holds 2, so the floor becomes 3 and 4095 stay.
    // Entries of equal time go together.
    book.floor = std::max(*book.floor, times[times.size() - kMostRemembered] + 1);
    for (auto it = book.entries.begin(); it != book.entries.end();)
        it = it->second.tm < *book.floor ? book.entries.erase(it) : std::next(it);
}

void SignatureLedger::answered(const std::string& account, const std::string& sign, const Reply& reply) {
    // Every request passes here: the copy is made, and what it replaces let go, outside
    // the lock that all of them share.
    std::optional<Reply> answer = reply;
    std::optional<Reply> dropped;
    {
        std::lock_guard lock(_mutex);
        auto book = _accounts.find(account);
        if (book == _accounts.end()) return;
        auto it = book->second.entries.find(sign);
        if (it == book->second.entries.end()) return;
        answer.swap(it->second.answer);
        if (answer) return;  // a retry's answer again: kept already
        std::deque<std::string>& kept = book->second.kept;
        kept.push_back(sign);
        if (kept.size() > kMostAnswersKept) {
            // The signature may have been pruned or forgotten since it was queued, so it is looked
            // up again.
            if (auto old = book->second.entries.find(kept.front()); old != book->second.entries.end())
                dropped.swap(old->second.answer);
            kept.pop_front();
        }
    }
}

void SignatureLedger::delivered(const std::string& account, const std::string& sign, bool arrived) {
    // Declared before the lock, so it is destroyed after the lock is released.
    std::optional<Reply> done;  // a delivered answer is never sent again
    std::lock_guard lock(_mutex);
    auto book = _accounts.find(account);
    if (book == _accounts.end()) return;
    if (auto it = book->second.entries.find(sign); it != book->second.entries.end()) {
        it->second.arrived = it->second.arrived || arrived;
        // The one retry an arrived answer allows has been answered.
        if (it->second.arrived && it->second.resent) done.swap(it->second.answer);
    }
}

void SignatureLedger::forget(const std::string& account, const std::string& sign) {
    std::lock_guard lock(_mutex);
    auto book = _accounts.find(account);
    if (book != _accounts.end()) book->second.entries.erase(sign);
}

}  // namespace devserver
