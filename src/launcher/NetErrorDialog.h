#pragma once
// The launcher's network-error dialog: a dimmed screen, a frame with the message and
// one button. The first touch on the button removes the whole dialog and then calls
// the retry function. While it is open the dialog takes every touch, so nothing behind
// it can be pressed.
#include <functional>
#include <memory>
#include <string>

#include "launcher/LauncherClass.h"
#include "platform/scene/Node.h"

namespace platform {
class EventListenerTouch;
class Sprite;
}  // namespace platform

class NetErrorDialog : public LauncherClass<NetErrorDialog, platform::Node> {
public:
    static constexpr const char* CLASS_NAME = "NetErrorDialog";
    // Launcher text ids of the message and the button.
    static constexpr int MESSAGE_TEXT = 100019;
    static constexpr int BUTTON_TEXT = 100009;
    static constexpr const char* FONT = "font/FZYiHei-M20S.ttf";

    NetErrorDialog();
    ~NetErrorDialog() override;

    // Builds the dialog (its centre is its position).
    void ctor(const std::string& message, const std::string& buttonText, std::function<void()> retry);

    // The button ("button"), the message ("message") and the mask ("mask") by name.
    std::shared_ptr<platform::Node> getButton() const;

private:
    bool onButtonTouched();

    std::function<void()> _retry;
    bool _pressed = false;
    std::shared_ptr<platform::Sprite> _button;
    std::shared_ptr<platform::EventListenerTouch> _buttonListener;
    std::shared_ptr<platform::EventListenerTouch> _maskListener;
};
