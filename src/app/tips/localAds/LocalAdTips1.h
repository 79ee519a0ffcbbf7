#pragma once
// "LocalAdTips1": the advert of the level login gift (type 107). It shows the time left
// today (server time on the device's clock) on a 1 s timer while it is on the stage; its
// get button claims day 2's reward when that day has come and the reward is not taken
// (the dialog stays open and the gift's red point follows), and closes it otherwise;
// without a level login gift in the hub's list it only closes. However it is closed, it
// tells the world the advert was seen ("clickAd").
//
// Opened through its tip opener "LocalAdTips1"; nothing in the game opens it yet.
#include <cstdint>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"
#include "platform/core/Registration.h"

class LocalAdTips1 : public TipBase {
public:
    static constexpr const char* NAME = "LocalAdTips1";
    static constexpr const char* kLayout = "ccs/tips/localAds/LocalAdTips1.json";
    static constexpr int kType = 107;
    static constexpr int kTextGet = 203870, kTextTitle = 203872, kTextDesc = 203873, kTextLeft = 203874;

    static void installOpener();
    LocalAdTips1();
    ~LocalAdTips1() override;
    const char* kind() const override { return NAME; }
    void onEnter() override;
    void onExit() override;

    void onTimer();
    void onGetRewd();
    void onTakeTopupAward(const platform::Json& reply);
    // The level login gift's activity; 0 without one.
    int64_t actID() const { return _actID; }

private:
    int64_t _actID = 0;
    platform::Registration _timer;
};
