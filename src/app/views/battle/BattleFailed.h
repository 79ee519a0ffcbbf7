#pragma once
// The older failure screen: the defeat with its broken stars, zero gold and experience,
// three ways to grow stronger and a tap anywhere else back to the arena or the campaign.
// It pops in over a dark mask. No flow opens it.
#include <memory>

#include "app/views/battle/ShadedResult.h"
#include "platform/scene/Node.h"

class BattleFailed : public ShadedResult {
public:
    static constexpr const char* kLayout = "ccs/scene/s_BattleFailed.json";
    static constexpr float kStarGap = 0.2f;

    const char* kind() const override { return "BattleFailed"; }

    // Button i (1 to 3): pet development inside the city (1, 2), equipment by entering it (3).
    void onButton(int i);
    // A tap beside the buttons: back to the arena after an arena battle, else the campaign.
    void onTap();
    void hide();

    void onExit() override;

private:
    void init() override;

    bool _left = false;
};
