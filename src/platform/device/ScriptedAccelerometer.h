#pragma once
// A motion sensor for tests: it counts the starts and stops the game asks for, and the
// test posts the readings a phone would give (they reach the listener on the next frame).
#include "platform/device/Accelerometer.h"

namespace platform {

class ScriptedAccelerometer final : public Accelerometer {
public:
    int starts() const { return _starts; }
    int stops() const { return _stops; }

protected:
    void startSensor() override { ++_starts; }
    void stopSensor() override { ++_stops; }

private:
    int _starts = 0, _stops = 0;
};

}  // namespace platform
