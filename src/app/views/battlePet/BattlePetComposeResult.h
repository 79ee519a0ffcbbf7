#pragma once
// The tip that shows what a compose gave: after the compose effect has played once, the
// kind's large picture and name, "x" and the number when more than one was composed, and
// the tap-to-continue mark; from then on a touch closes it. It has no dimming mask and
// opens and closes without the dialogs' scaling.
#include <cstdint>

#include "app/tips/TipBase.h"

class BattlePetComposeResult : public TipBase {
public:
    static constexpr const char* kLayout = "ccs/battlePet/BattlePetComposeResult.json";
    static constexpr const char* kEffect = "eft_ui_29";
    static constexpr int kTextTitle = 101122;
    static constexpr float kCountGap = 10;

    BattlePetComposeResult(int64_t fragmentID, int64_t number);
    const char* kind() const override { return "BattlePetComposeResult"; }

    bool onTouch_(TouchType type) override;
    void onEnter() override;
    // The effect has ended: the result shows and a touch closes the tip.
    void showResult();
    bool isReady() const { return _ready; }
    std::shared_ptr<platform::Node> ui(const char* name) const;

private:
    int64_t _kind = 0;
    int64_t _number = 1;
    bool _ready = false;
    bool _started = false;
};
