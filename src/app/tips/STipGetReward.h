#pragma once
// "STipGetReward": the banner of rewards just got, up to five icons in one row, 120 apart
// and centred. Of type tRmSelf it goes by itself after 1.5 s and, without its mask, lets
// taps through; of type tShowContinue it waits for a tap on its mask.
#include <cstdint>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

class STipGetReward : public TipBase {
public:
    static constexpr int tRmSelf = 0;
    static constexpr int tShowContinue = 1;
    static constexpr const char* kLayout = "ccs/scene/s_TipGetReward.json";
    static constexpr int kMaxShown = 5;
    static constexpr float kSpacing = 120;
    static constexpr float kRowY = 465;
    static constexpr float kStaySeconds = 1.5f;

    STipGetReward(const platform::Json& list, int showType = tRmSelf, bool withMask = false);
    const char* kind() const override { return "STipGetReward"; }
    void show() override;
    using TipBase::show;
    bool onTouch_(TouchType type) override;
    void rmSelf();
    void onEnter() override;
    int showType() const { return _showType; }

private:
    int _showType;
    bool _counting = false;
};
