#pragma once
// The shared once-a-second ticker: a component registers a function under a key and has
// it called every second until it removes it, without a tick of its own.
//
// Rules:
// - Keys are texts; a number key is its decimal text, so 7 and "7" are one key.
// - The entry table belongs to the class: every instance ticks over the same table.
// - Each tick calls every entry once, in no defined order. An entry that throws is
//   logged and removed; the others are still called in that tick and the ticker goes
//   on, so a failing function is called at most once more than it succeeds.
// - An entry may add, replace or remove entries (itself included) while it runs. An
//   entry removed or replaced during a tick is not called again in that tick; one added
//   during a tick is first called in the next.
// - The tick is a repeating global schedule of 1 s, started when the instance is made
//   and stopped when it is destroyed (the game's one instance lives for the whole run).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Registration.h"

class Clock {
public:
    using TimeFunc = std::function<void()>;

    Clock();
    ~Clock();
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;

    // Stores `fn` under `key`, replacing (with a log line) a function already there.
    static void addTimeFunc(std::string_view key, TimeFunc fn);
    static void addTimeFunc(int64_t key, TimeFunc fn) { addTimeFunc(std::to_string(key), std::move(fn)); }
    // Removes the entry; a key without one does nothing.
    static void removeTimeFunc(std::string_view key);
    static void removeTimeFunc(int64_t key) { removeTimeFunc(std::to_string(key)); }
    // True when the key holds a function.
    static bool getKeyIsExist(std::string_view key);
    static bool getKeyIsExist(int64_t key) { return getKeyIsExist(std::to_string(key)); }

    // One tick: calls every entry once (the scheduler calls this every second).
    static void tick();

private:
    using Table = std::map<std::string, std::shared_ptr<TimeFunc>, std::less<>>;
    static Table& table();

    platform::Registration _tick;
};

// The ticker of the run, made in the loader's last step.
extern std::shared_ptr<Clock> g_clock;
