/*
 * Blocks callers per key until the Turn holding that key is destroyed.
 */
#include "devserver/AccountTurns.h"

namespace devserver {

AccountTurns::Turn AccountTurns::take(const std::string& key) {
    std::unique_lock lock(_mutex);
    Account& account = _accounts[key];
    ++account.waiting;
    _freed.wait(lock, [&] { return !account.held; });
    --account.waiting;
    account.held = true;
    return Turn(*this, key);
}

void AccountTurns::giveBack(const std::string& key) {
    {
        std::lock_guard lock(_mutex);
        auto it = _accounts.find(key);
        if (it == _accounts.end()) return;
        it->second.held = false;
        // A waiting take() still refers to this entry.
        if (it->second.waiting == 0) _accounts.erase(it);
    }
    // Keys share one condition variable; notify_one could wake a waiter for another key.
    _freed.notify_all();
}

AccountTurns::Turn::~Turn() {
    if (_turns) _turns->giveBack(_key);
}

}  // namespace devserver
