#pragma once
// The temple's shake action: its picture over the screen, every touch swallowed, the motion
// sensor on. A reading with any axis beyond 1 g counts one shake; the third finishes the
// action (the sensor goes off then, and when the action leaves the screen).
#include <functional>
#include <memory>

#include "platform/core/Registration.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class TempleActionShake : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kPicture = "ui/public/public_500.png";
    static constexpr double kStrong = 1;
    static constexpr int kShakesToFinish = 3;

    explicit TempleActionShake(std::function<void()> finished);
    ~TempleActionShake() override;
    const char* kind() const override { return "TempleActionShake"; }
    void onEnter() override;
    void onExit() override;

    int shakes() const { return _shakes; }

private:
    std::function<void()> _finished;
    platform::Registration _sensor;
    int _shakes = 0;
};
