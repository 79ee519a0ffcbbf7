#pragma once
// Owns one registration on an event bus and removes it when destroyed or reset, so a
// view that leaves the stage cleans up by letting go of its handles. Harmless after the
// bus has gone or the listener was removed by other means.
#include <memory>
#include <string>

#include "engine/Context.h"

class EvtHandle {
public:
    EvtHandle() = default;
    EvtHandle(const std::shared_ptr<Context>& bus, std::string handle) : _bus(bus), _handle(std::move(handle)) {}
    // Registers `listener` for `name` on `bus` and owns the registration.
    static EvtHandle add(const std::shared_ptr<Context>& bus, const std::string& name, Context::Listener listener) {
        if (!bus) return {};
        return EvtHandle(bus, bus->addEvt(name, std::move(listener)));
    }
    EvtHandle(EvtHandle&& other) noexcept { *this = std::move(other); }
    EvtHandle& operator=(EvtHandle&& other) noexcept {
        if (this != &other) {
            reset();
            _bus = std::move(other._bus);
            _handle = std::move(other._handle);
            other._handle.clear();
        }
        return *this;
    }
    EvtHandle(const EvtHandle&) = delete;
    EvtHandle& operator=(const EvtHandle&) = delete;
    ~EvtHandle() { reset(); }

    void reset() {
        if (auto bus = _bus.lock(); bus && !_handle.empty()) bus->removeEvt(_handle);
        _bus.reset();
        _handle.clear();
    }
    const std::string& handle() const { return _handle; }

private:
    std::weak_ptr<Context> _bus;
    std::string _handle;
};
