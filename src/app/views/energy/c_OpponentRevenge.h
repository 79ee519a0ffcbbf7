#pragma once
// One robber of the player as a widget (layout ccs/energy/c_OpponentRevenge.json): the card
// of his lead pet (the default card when that pet has none), drawn at 0.4 and 0.44 while
// pressed, his name, power and the energy he took. A click hands the robber to the callback.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Json.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Widget.h"

class c_OpponentRevenge : public platform::ui::Screen<platform::ui::Widget> {
public:
    static constexpr const char* kLayout = "ccs/energy/c_OpponentRevenge.json";
    static constexpr const char* kDefaultCard = "pet/comCard/pet10013_c.png";
    static constexpr int kTextTitle = 118109, kTextTook = 121012;
    static constexpr float kCardScale = 0.4f, kPressedScale = 0.44f;

    using Callback = std::function<void(const platform::Json& target)>;

    c_OpponentRevenge();
    ~c_OpponentRevenge() override;
    const char* kind() const override { return "c_OpponentRevenge"; }

    // "pet/comCard/<code1>_c.png" of the pet row, or the default card when it has no picture.
    static std::string cardOf(const platform::Json& petID);
    void updateView(const platform::Json& target);
    void setCallback(Callback fn) { _callback = std::move(fn); }
    void onClick();

    const platform::Json& target() const { return *_target; }
    const std::string& card() const { return _card; }

private:
    void init() override;

    std::unique_ptr<platform::Json> _target;
    std::string _card;
    Callback _callback;
};
