#pragma once
// The device's motion sensor. While enabled, readings (x, y, z in units of gravity) come
// from the sensor on whatever thread it uses; they are queued and handed to the listener
// on the game thread, a frame at a time, by the director's pollers. Disabling stops the
// deliveries and drops what was queued; a listener that goes away first is simply not
// called (its registration ends with it).
//
// Desktops have no sensor: DesktopAccelerometer never reads anything. Tests install a
// ScriptedAccelerometer and post the readings a phone would give.
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/core/Registration.h"

namespace platform {

struct Acceleration {
    double x = 0, y = 0, z = 0;
};

class Accelerometer {
public:
    using Listener = std::function<void(const Acceleration&)>;

    virtual ~Accelerometer();

    // The sensor in use; a DesktopAccelerometer until one is installed.
    static Accelerometer& current();
    // Installs a sensor; null goes back to the desktop one.
    static void setCurrent(std::shared_ptr<Accelerometer> sensor);

    // Starts the deliveries to `listener` (replacing an earlier one); the returned
    // registration disables the sensor when it ends.
    Registration enable(Listener listener);
    void disable();
    bool isEnabled() const { return _enabled; }

    // A reading from the sensor, from any thread; kept only while enabled.
    void post(const Acceleration& reading);
    // Hands the queued readings to the listener, oldest first (the director's poller
    // calls it every frame on the game thread).
    void deliver();

protected:
    // The device's own start and stop of the sensor.
    virtual void startSensor() = 0;
    virtual void stopSensor() = 0;

private:
    std::mutex _mutex;
    std::deque<Acceleration> _queue;
    std::shared_ptr<Listener> _listener;
    Registration _poller;
    std::shared_ptr<Registration::Core> _core;
    bool _enabled = false;
    uint64_t _generation = 0;
};

}  // namespace platform
