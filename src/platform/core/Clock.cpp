#include "platform/core/Clock.h"

#include <chrono>

#include "platform/core/ServiceSlot.h"

namespace platform {

double RealClock::now() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

double RealClock::epochSeconds() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

namespace {
ServiceSlot<Clock, RealClock>& slot() {
    static ServiceSlot<Clock, RealClock> slot;
    return slot;
}
}  // namespace

Clock& SystemClock::current() { return slot().get(); }

void SystemClock::setCurrent(std::shared_ptr<Clock> clock) { slot().set(std::move(clock)); }

}  // namespace platform
