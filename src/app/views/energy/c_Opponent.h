#pragma once
// One offered opponent of the plunder contest as a widget (layout ccs/energy/c_Opponent.json):
// a crystal whose size follows the energy beating him yields (up to 1000, up to 2500,
// more), his name, his fight power and the energy he yields. Pressing the widget grows the
// crystal, releasing it shrinks it back; a click hands the opponent to the callback.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Json.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Widget.h"

class c_Opponent : public platform::ui::Screen<platform::ui::Widget> {
public:
    static constexpr const char* kLayout = "ccs/energy/c_Opponent.json";
    static constexpr const char* kCrystals[3] = {"ui/energy/Energy_bt_006.png", "ui/energy/Energy_bt_007.png",
                                                 "ui/energy/Energy_bt_008.png"};
    static constexpr int kTextPower = 118109, kTextRob = 118108;
    static constexpr float kPressedScale = 1.1f;

    using Callback = std::function<void(const platform::Json& opponent)>;

    c_Opponent();
    ~c_Opponent() override;
    const char* kind() const override { return "c_Opponent"; }

    // The crystal picture of a rob energy.
    static const char* crystalOf(int64_t robEnergy);
    // Shows the opponent {roleID, name, power, robEnergy}; null leaves the widget as it is.
    void updateView(const platform::Json& opponent);
    void setCallback(Callback fn) { _callback = std::move(fn); }
    void onClick();

    const platform::Json& opponent() const { return *_opponent; }
    const std::string& crystal() const { return _crystal; }

private:
    void init() override;

    std::unique_ptr<platform::Json> _opponent;
    std::string _crystal;
    Callback _callback;
};
