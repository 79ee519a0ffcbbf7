#include "platform/core/Clock.h"

#include <chrono>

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
std::shared_ptr<Clock>& current() {
    static std::shared_ptr<Clock> c = std::make_shared<RealClock>();
    return c;
}
}  // namespace

Clock& SystemClock::get() { return *current(); }

void SystemClock::set(std::shared_ptr<Clock> clock) {
    current() = clock ? std::move(clock) : std::make_shared<RealClock>();
}

}  // namespace platform
