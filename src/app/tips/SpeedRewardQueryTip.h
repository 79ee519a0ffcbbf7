#pragma once
// The speed-up question of the idle battle: two hours of the current barrier's rewards at
// once, for diamonds, a few times a day by VIP level. Confirming buys ("OnlineSpeedAward")
// and opens the result; with none left it says so, with too few diamonds it offers the
// top-up. While it is open the idle battle's automatic next fight waits.
#include <cstdint>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

class SpeedRewardQueryTip : public TipBase {
public:
    static constexpr const char* NAME = "SpeedRewardQueryTip";
    static constexpr const char* kLayout = "ccs/tips/SpeedRewardQueryTip.json";
    static constexpr int64_t kCostType = 901;
    static constexpr float kRichFontSize = 20;
    static constexpr const char* kLessonKey = "isInsertCfg6_";
    static constexpr int64_t kLessonBought = 2;

    static void installOpener();
    SpeedRewardQueryTip();
    const char* kind() const override { return NAME; }
    void onEnter() override;

    // The confirm button.
    void onConfirm();
    int64_t getLeftTimes() const { return _left; }
    int64_t getPrice() const { return _price; }
    // The line of purchases left today with the VIP level's allowance, centred across the
    // parent of "Text_OverCount" (which it empties) in `root`.
    static void showTimesLeft(const platform::NodePtr& root, const char* placeName, int64_t left);

private:
    int64_t _left = 0;
    int64_t _price = 0;
    bool _buying = false;
};
