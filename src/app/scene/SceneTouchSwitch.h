#pragma once
// The whole running scene's touches switched off for an effect and given back for sure:
// when the effect says it has ended, when a timeout passes (an effect that never reports
// its end must not leave the game deaf), or when the holder goes. Only what this switch
// turned off is turned on again.
#include "platform/scene/Scheduler.h"

class SceneTouchSwitch {
public:
    SceneTouchSwitch() = default;
    ~SceneTouchSwitch();
    SceneTouchSwitch(const SceneTouchSwitch&) = delete;
    SceneTouchSwitch& operator=(const SceneTouchSwitch&) = delete;

    // Switches the scene's touches off until on() or `timeout` seconds have passed.
    void off(double timeout);
    // Gives them back now, if this switch has them off.
    void on();
    bool isOff() const { return _off; }

private:
    bool _off = false;
    platform::ScheduleId _timeout = 0;
};
