#pragma once
// Desktops have no motion sensor: enabling one starts nothing and no reading comes.
#include "platform/device/Accelerometer.h"

namespace platform {

class DesktopAccelerometer final : public Accelerometer {
protected:
    void startSensor() override {}
    void stopSensor() override {}
};

}  // namespace platform
