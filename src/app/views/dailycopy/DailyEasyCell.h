#pragma once
// A row of the daily difficulty dialog (`setData` with a `dailyMapData` row): its
// difficulty picture, the recommended power (short form) or, below its level, the lock
// with the level it needs, its rewards (tapped for their information) and the fight
// button. The fight refuses a map won today (108036) and too little stamina (the stamina
// quick-buy), else asks the server to begin ("DailyCopyFBeginChallenge" {mapID}); the
// reply keeps the row as the fight under way and starts the daily battle.
#include <cstdint>
#include <memory>

#include "app/components/BaseCell.h"
#include "platform/core/Json.h"
#include "platform/ui/Screen.h"

class DailyEasyCell : public platform::ui::Screen<BaseCell> {
public:
    static constexpr const char* kLayout = "ccs/scene/s_DailyCopy/dailyeasyCell.json";
    static constexpr int kTextPower = 108033, kTextFight = 108034, kTextLevel = 108035, kTextPassed = 108036;
    static constexpr float kRewardStep = 96, kRewardScale = 0.55f;

    DailyEasyCell();
    ~DailyEasyCell() override;
    const char* kind() const override { return "DailyEasyCell"; }

    void setData(const platform::Json& row) override;
    // What the fight button did.
    enum class Fight { Passed, NoStamina, Asked };
    Fight onFight();

    int64_t difficultyID() const { return _id; }
    bool isLocked() const { return _locked; }

private:
    void init() override;

    std::unique_ptr<platform::Json> _row;
    int64_t _id = 0;
    bool _locked = false;
};
