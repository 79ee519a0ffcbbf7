#pragma once
// Where a replaceable platform service lives: the one in use, and the default that comes
// back when a test or the start-up code takes its own away. Every service is reached the
// same way, `Service::current()` and `Service::setCurrent(...)`, built on this slot.
#include <memory>
#include <utility>

namespace platform {

template <class Service, class Default>
class ServiceSlot {
public:
    // The program's one slot of this service, made on first use, so a service is there
    // for code that runs before main.
    static ServiceSlot& installed() {
        static ServiceSlot slot;
        return slot;
    }

    Service& get() const { return *_current; }
    const std::shared_ptr<Service>& shared() const { return _current; }

    // Installs `service`; null puts a fresh default back. Returns the one replaced, so a
    // caller may restore it.
    std::shared_ptr<Service> set(std::shared_ptr<Service> service) {
        auto previous = std::move(_current);
        _current = service ? std::move(service) : std::make_shared<Default>();
        return previous;
    }

private:
    std::shared_ptr<Service> _current = std::make_shared<Default>();
};

}  // namespace platform
