#pragma once
// "LocalAdTips2": the advert of the top-up reward by register day (type 108): the current
// window's picture, two close buttons and a go button that closes the advert and opens the
// activity hub on that activity (system 1806). Without a type-108 activity in the hub's
// list the go button only closes.
//
// Opened through its tip opener "LocalAdTips2"; nothing in the game opens it yet.
#include <cstdint>

#include "app/tips/TipBase.h"

class LocalAdTips2 : public TipBase {
public:
    static constexpr const char* NAME = "LocalAdTips2";
    static constexpr const char* kLayout = "ccs/tips/localAds/LocalAdTips2.json";
    static constexpr int kType = 108;
    static constexpr int64_t kHubSystem = 1806;
    static constexpr const char* kWindowPictures[] = {"ui/activity/activity_088.png", "ui/activity/activity_089.png",
                                                      "ui/activity/activity_090.png"};
    static constexpr int kTextGo = 203875, kTextClose = 203871, kTextTitle = 203876, kTextDesc = 203877;

    static void installOpener();
    LocalAdTips2();
    ~LocalAdTips2() override;
    const char* kind() const override { return NAME; }

    void onGo();
    // The register-day activity; 0 without one.
    int64_t actID() const { return _actID; }

private:
    int64_t _actID = 0;
};
