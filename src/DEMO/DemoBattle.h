#pragma once
// What the demo battle's layer reads of the battle it plays: a battle of the tutorial's
// type (no random spread of damage, so the prologue always plays alike) whose stages are
// the player model's demo stages. Nothing is booked and no result is sent; the outcome is
// kept and handed to whoever asked for it.
#include <functional>
#include <optional>

#include "app/battle/BattleContext.h"

namespace demo {

class DemoBattle : public BattleContext {
public:
    int getBattleType() const override;
    bool isSkip() const override { return false; }
    void setCheckInfo(int, int, double) override {}
    int64_t getSelectedCamp() const override { return 0; }
    int getSoldierRound() const override { return 0; }
    // The own fighters of the first stage, for the head cards.
    platform::Json getFightList(int side, int wave) const override;
    int totalRound() const override;
    void onWin() override { finish(true); }
    void onFailed() override { finish(false); }

    // The outcome once the battle handed it over: true for a win.
    std::optional<bool> outcome() const { return _outcome; }
    void setEndCb(std::function<void(bool win)> fn) { _endCb = std::move(fn); }

private:
    void finish(bool win);

    std::optional<bool> _outcome;
    std::function<void(bool)> _endCb;
};

}  // namespace demo
