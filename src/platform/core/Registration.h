#pragma once
// One entry made with a registry (a schedule, a listener, an event-bus entry, a poller),
// undone when this object is destroyed or reset, so an owner that goes cleans up by
// letting go of its registrations.
//
// Rules:
// - Move-only. Moving hands the entry over; assigning over a registration undoes the
//   entry it held first.
// - The registry may go first: a registration that outlives it does nothing at all.
// - release() lets go for good: the entry stays for the registry's life.
// - Undoing an entry that is already gone (a one-shot that ran, a listener removed by
//   other means) does nothing.
//
// The mechanism: each registry owns one Core, shared, and drops it first thing when it
// goes. A registration holds the core weakly, together with the entry's id, so it can
// always tell whether there is still someone to ask.
#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

class [[nodiscard]] Registration {
public:
    // What a registry lets its registrations reach: undoing an entry by its id, and
    // asking whether the entry is still there. Both run on the main loop's thread.
    struct Core {
        std::function<void(uint64_t id)> undo;
        std::function<bool(uint64_t id)> isRegistered;
    };
    static std::shared_ptr<Core> makeCore(std::function<void(uint64_t)> undo,
                                          std::function<bool(uint64_t)> isRegistered);

    Registration() = default;
    Registration(const std::shared_ptr<Core>& core, uint64_t id);
    Registration(Registration&& other) noexcept;
    Registration& operator=(Registration&& other) noexcept;
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;
    ~Registration() { reset(); }

    // Undoes the entry now; afterwards this holds nothing.
    void reset();
    // Keeps the entry for the registry's life; afterwards this holds nothing.
    void release();
    // The registry is alive and still has the entry.
    bool isRegistered() const;

private:
    std::weak_ptr<Core> _core;
    uint64_t _id = 0;
};

}  // namespace platform
