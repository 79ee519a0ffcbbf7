/*
 * Queues the sensor's readings under a mutex and passes them to the listener from a director
 * poller. Each enabling gets a new generation number, which ties its registration and any delivery
 * in progress to it; once the number moves on, both are stale and have no effect on the newer
 * listener.
 */
#include "platform/device/Accelerometer.h"

#include <utility>

#include "platform/core/ServiceSlot.h"
#include "platform/device/DesktopAccelerometer.h"
#include "platform/scene/Director.h"

namespace platform {

Accelerometer::~Accelerometer() = default;

Accelerometer& Accelerometer::current() { return ServiceSlot<Accelerometer, DesktopAccelerometer>::installed().get(); }

void Accelerometer::setCurrent(std::shared_ptr<Accelerometer> sensor) {
    ServiceSlot<Accelerometer, DesktopAccelerometer>::installed().set(std::move(sensor));
}

Registration Accelerometer::enable(Listener listener) {
    // Ends an earlier enabling first, so the sensor sees a stop before the second start and old
    // readings are dropped.
    disable();
    _listener = std::make_shared<Listener>(std::move(listener));
    _enabled = true;
    ++_generation;
    // The listener and the flag are set before this, so a reading posted during the start is
    // already accepted.
    startSensor();
    _poller = Director::getInstance().addPoller([this] { deliver(); });
    if (!_core)
        _core = Registration::makeCore(
            [this](uint64_t id) {
                // A registration from an earlier enabling carries an old id, so its end leaves the
                // current listener running.
                if (id == _generation && _enabled) disable();
            },
            [this](uint64_t id) { return id == _generation && _enabled; });
    return Registration(_core, _generation);
}

void Accelerometer::disable() {
    if (!_enabled) return;
    // Lowered before the sensor stops, so readings posted while it stops are no longer queued.
    _enabled = false;
    stopSensor();
    _poller.reset();
    _listener.reset();
    std::lock_guard<std::mutex> lock(_mutex);
    _queue.clear();
}

void Accelerometer::post(const Acceleration& reading) {
    std::lock_guard<std::mutex> lock(_mutex);
    if (_enabled) _queue.push_back(reading);
}

void Accelerometer::deliver() {
    std::deque<Acceleration> taken;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // Taking the whole queue at once frees the mutex before the listener runs; a listener that
        // calls disable() locks it again, which would deadlock otherwise.
        taken.swap(_queue);
    }
    // The listener may disable the sensor (or replace itself) while readings remain.
    const auto listener = _listener;
    const uint64_t generation = _generation;
    for (const Acceleration& reading : taken) {
        // Checked before each reading: once the listener disables or replaces itself, the rest of
        // this batch is dropped.
        if (!_enabled || generation != _generation || !listener || !*listener) return;
        (*listener)(reading);
    }
}

}  // namespace platform
