#pragma once
// The message the team screen shows when the second formation slot is filled. It cannot
// be closed for its first 3 seconds (a touch then is taken and ignored); after that its
// "continue" mark shows, and a touch closes it and moves the tutorial on. While on the
// stage it is the tutorial's target "tips.DeviationMsgTips".
#include "app/tips/TipBase.h"

class DeviationMsgTips : public TipBase {
public:
    static constexpr const char* kLayout = "ccs/tips/DeviationMsgTips.json";
    static constexpr const char* kGuideName = "tips.DeviationMsgTips";
    static constexpr float kLockSeconds = 3;

    DeviationMsgTips();
    const char* kind() const override { return "DeviationMsgTips"; }
    bool onTouch_(TouchType type) override;
    void onEnter() override;
    void onExit() override;
    bool canClose() const { return _canClose; }

private:
    bool _canClose = false;
    std::shared_ptr<platform::Node> _continue;
};
