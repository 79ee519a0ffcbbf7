/*
 * Ties a handle to one registry entry by a weakly held core and an id, where 0 means no entry.
 * Moving, resetting and releasing all leave the handle they empty with no core and id 0, so a
 * later reset of it does nothing.
 */
#include "platform/core/Registration.h"

#include <utility>

namespace platform {

std::shared_ptr<Registration::Core> Registration::makeCore(std::function<void(uint64_t)> undo,
                                                           std::function<bool(uint64_t)> isRegistered) {
    return std::make_shared<Core>(Core{std::move(undo), std::move(isRegistered)});
}

Registration::Registration(const std::shared_ptr<Core>& core, uint64_t id) : _core(core), _id(id) {}

Registration::Registration(Registration&& other) noexcept
    : _core(std::move(other._core)), _id(std::exchange(other._id, 0)) {
    other._core.reset();
}

Registration& Registration::operator=(Registration&& other) noexcept {
    // Without this test, assigning a registration to itself would undo its own entry.
    if (this != &other) {
        reset();
        _core = std::move(other._core);
        _id = std::exchange(other._id, 0);
        other._core.reset();
    }
    return *this;
}

void Registration::reset() {
    // Cleared before the registry is called: undoing may free what the entry captured,
    // and that may own this very registration.
    auto core = _core.lock();
    const uint64_t id = std::exchange(_id, 0);
    _core.reset();
    // Uses only locals, since this object may be destroyed during the call; the shared pointer
    // keeps the core alive until undo returns.
    if (core && id && core->undo) core->undo(id);
}

void Registration::release() {
    _core.reset();
    _id = 0;
}

bool Registration::isRegistered() const {
    auto core = _core.lock();
    return core && _id && core->isRegistered && core->isRegistered(_id);
}

}  // namespace platform
