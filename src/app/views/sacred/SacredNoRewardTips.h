#pragma once
// The warning before a sacred battle with no challenge left: the battle brings
// no reward. It shows what a battle with challenges would bring (the score and
// honour of a win and of a loss), offers to go on (1) or to buy challenges (2),
// and has a check that turns the warning off until the game restarts. The close
// mark only closes.
//
// Opened through the tip manager as "SacredNoRewardTips" with the lobby's
// answer.
#include <functional>
#include <memory>

#include "app/tips/TipBase.h"

class SacredNoRewardTips : public TipBase {
public:
    static constexpr const char* NAME = "SacredNoRewardTips";
    static constexpr const char* kLayout = "ccs/sacred/SacredNoRewardTips.json";
    static constexpr int kTextTitle = 125005, kTextNone = 125071, kTextStake = 125072, kTextWin = 125073,
                         kTextLose = 125074, kTextNote = 125075, kTextGoOn = 125076, kTextBuy = 125077,
                         kTextHonor = 125013, kTextCheck = 199170;
    static constexpr float kNoteWidth = 450, kNoteHeight = 60;

    explicit SacredNoRewardTips(std::function<void(int choice)> answer);
    ~SacredNoRewardTips() override;
    const char* kind() const override { return "SacredNoRewardTips"; }

    void choose(int choice);
    void toggleWarning();

private:
    std::function<void(int)> _answer;
    bool _closing = false;
};
