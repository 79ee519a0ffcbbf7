#pragma once
// One rank bracket of the plunder contest (layout ccs/energy/EnergyRankCell2.json): its
// places and its first two rewards.
#include <memory>
#include <string>

#include "platform/core/Json.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Widget.h"

class EnergyRankCell2 : public platform::ui::Screen<platform::ui::Widget> {
public:
    static constexpr const char* kLayout = "ccs/energy/EnergyRankCell2.json";
    static constexpr int kTextRange = 118076, kTextOne = 118077;

    explicit EnergyRankCell2(const platform::Json& row);
    ~EnergyRankCell2() override;
    const char* kind() const override { return "EnergyRankCell2"; }

    // 118076 with both ends, or 118077 when they are one place.
    static std::string bracketText(const platform::Json& row);

private:
    void init() override;

    platform::Json _row;
};
