#pragma once
// Lets the requests of one account take turns while those of other accounts run at once.
// An account's role and record are read, changed and written back by its requests; with
// its requests in order, what one of them read is still what is stored when it writes,
// so the write lock is needed only for the write itself.
//
// A turn is a handle: the account's next request goes on when it is let go. Accounts
// are remembered only while one of their requests holds or waits for a turn.
#include <condition_variable>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>

namespace devserver {

class AccountTurns {
public:
    class Turn {
    public:
        Turn(Turn&& other) noexcept : _turns(other._turns), _key(std::move(other._key)) { other._turns = nullptr; }
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;
        Turn& operator=(Turn&&) = delete;
        ~Turn();

    private:
        friend class AccountTurns;
        Turn(AccountTurns& turns, std::string key) : _turns(&turns), _key(std::move(key)) {}
        AccountTurns* _turns;
        std::string _key;
    };

    // Waits until no other request of the account `key` holds its turn, then holds it.
    Turn take(const std::string& key);

private:
    struct Account {
        bool held = false;
        size_t waiting = 0;
    };
    void giveBack(const std::string& key);

    std::mutex _mutex;
    std::condition_variable _freed;
    std::map<std::string, Account> _accounts;
};

}  // namespace devserver
