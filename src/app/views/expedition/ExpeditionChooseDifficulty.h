#pragma once
// The difficulty of an expedition barrier's fight: the defender, the group's pass
// condition and, for each difficulty (which is also the stars a win earns), the gold and
// titan it pays and the power it asks, red where the player's team is weaker (which may
// still fight). A difficulty's fight button stores the difficulty in the expedition model
// and starts the expedition fight against the fifteen stations of that difficulty.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/tips/TipBase.h"

class ExpeditionChooseDifficulty : public TipBase {
public:
    static constexpr const char* kLayout = "ccs/expedition/ExpeditionChooseDifficulty.json";
    static constexpr const char* kGuideFight = "views.expedition.ExpeditionChooseDifficulty.btnFight";
    static constexpr int kStations = 15;
    static constexpr double kPowerThreshold = 100000;
    static constexpr int kTextCamp = 120036, kTextDifficulty = 120027, kTextEasy = 120028, kTextNormal = 120029,
                         kTextHard = 120030, kTextGold = 120031, kTextTitan = 120032, kTextPower = 120033,
                         kTextFight = 120034, kTextStars = 120035, kTextCondition = 120037, kTextFormation = 199756;

    explicit ExpeditionChooseDifficulty(int64_t barrierID);
    const char* kind() const override { return "ExpeditionChooseDifficulty"; }
    void onEnter() override;
    void onExit() override;

    // The fight of difficulty 1 to 3.
    void onFight(int difficulty);
    void onFormation();
    // The monster ids of that difficulty's stations, 0 where a station is empty.
    std::vector<int64_t> stationsOf(int difficulty) const;

    std::string textOf(const std::string& name) const;
    bool isRed(const std::string& name) const;

private:
    void fill();

    int64_t _barrierID = 0;
};
