/*
 * Gives the time as seconds in a double and holds the clock in use in a ServiceSlot, with
 * RealClock as the default.
 */
#include "platform/core/Clock.h"

#include <chrono>

#include "platform/core/ServiceSlot.h"

namespace platform {

double RealClock::now() const {
    using namespace std::chrono;
    // steady_clock never runs backwards, so intervals survive a change of the system time, which
    // epochSeconds follows.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

double RealClock::epochSeconds() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

Clock& SystemClock::current() { return ServiceSlot<Clock, RealClock>::installed().get(); }

void SystemClock::setCurrent(std::shared_ptr<Clock> clock) {
    ServiceSlot<Clock, RealClock>::installed().set(std::move(clock));
}

}  // namespace platform
