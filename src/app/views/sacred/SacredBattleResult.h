#pragma once
// The result of a replayed sacred battle: the sacred status is asked for again
// ("WonderqueryInfo"), and when it answers (or fails: the record stored before stands in)
// the dialog shows the win or the loss, the players with three kills or more, the viewer's
// score and honour with the part of each that the room's bonus brought, and the challenges
// left. The score and honour count up from 2 s after the answer, and from then a touch
// goes back to the sacred lobby (5400). It has no close control.
#include <cstdint>
#include <memory>
#include <string>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

class SacredBattleResult : public TipBase {
public:
    static constexpr const char* NAME = "SacredBattleResult";
    static constexpr const char* kLayout = "ccs/sacred/SacredBattleResult.json";
    static constexpr const char* kWinBanner = "ui/public/public_116_a.png";
    static constexpr const char* kLossBanner = "ui/public/public_116_b.png";
    static constexpr int kTextScore = 125022, kTextHonor = 125023, kTextNames = 125024, kTextBonus = 125025,
                         kTextChallenges = 125026;
    static constexpr int64_t kLobby = 5400;
    static constexpr float kFlagDrop = 230, kFlagWait = 1.5f, kFlagRise = 0.15f, kRestAt = 2;

    explicit SacredBattleResult(const platform::Json& script);
    ~SacredBattleResult() override;
    const char* kind() const override { return "SacredBattleResult"; }
    bool onTouch_(TouchType type) override;

    // The part of `value` that a bonus of `percent` brought: value / (1 + b) x b with
    // b = percent / 100, in double precision in that order, rounded down.
    static int64_t bonusPart(int64_t value, int64_t percent);

    bool filled() const { return _filled; }
    bool accepting() const { return _ready; }
    bool won() const { return _won; }

private:
    void fill();

    std::unique_ptr<platform::Json> _script;
    int64_t _ownRoom = 0;  // as the dialog was built, before the refresh
    bool _filled = false;
    bool _ready = false;
    bool _won = false;
    bool _left = false;
};
