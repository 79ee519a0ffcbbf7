#pragma once
// The guild war's help, "GuildBattleHelpTip": eight fixed lines and four stages (sign-up,
// preparation, fight, result), each with its arrow; a touch on a stage shows its arrow
// alone and its text. It always opens at the sign-up.
#include "app/tips/TipBase.h"

class GuildBattleHelpTip : public TipBase {
public:
    static constexpr const char* NAME = "GuildBattleHelpTip";
    static constexpr const char* kLayout = "ccs/guild/GuildBattleHelp.json";
    static constexpr int kTextTitle = 199352, kFirstLine = 203543, kLines = 8, kFirstStage = 203611, kStages = 4;

    GuildBattleHelpTip();
    ~GuildBattleHelpTip() override;
    const char* kind() const override { return NAME; }

    // Stage 1 to 4.
    void showStage(int stage);
    int stage() const { return _stage; }

private:
    int _stage = 1;
};
