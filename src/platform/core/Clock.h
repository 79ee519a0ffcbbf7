#pragma once
// Time as the main loop sees it. The program runs on the real clock; tests run on a
// virtual clock that only moves when the test advances it, so every delay is exact.
#include <cstdint>
#include <memory>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since an arbitrary start, monotonic.
    virtual double now() const = 0;
    // Seconds since the Unix epoch (the local clock the game compares with server time).
    virtual double epochSeconds() const = 0;
};

class RealClock final : public Clock {
public:
    double now() const override;
    double epochSeconds() const override;
};

class VirtualClock final : public Clock {
public:
    explicit VirtualClock(double epochStart = 1767225600.0 /* 2026-01-01 00:00:00 UTC */)
        : _epochStart(epochStart) {}
    double now() const override { return _now; }
    double epochSeconds() const override { return _epochStart + _now; }
    void advance(double seconds) {
        if (seconds > 0) _now += seconds;
    }
    void setEpoch(double epochStart) { _epochStart = epochStart; }

private:
    double _now = 0;
    double _epochStart;
};

// The clock the program reads. Defaults to a RealClock; tests install a VirtualClock.
class SystemClock {
public:
    static Clock& current();
    static void setCurrent(std::shared_ptr<Clock> clock);  // null restores the real clock
};

}  // namespace platform
