#pragma once
// One row of the arena screen: the player's head with name and rank, his power, and the
// button of his kind (view his team, challenge him for his place, or fight him for
// rewards); the player's own row has no button. A tap on the head shows that player's
// team (the player's own row says so instead).
#include <cstdint>
#include <functional>
#include <memory>

#include "app/views/arena/ArenaRowCell.h"

class ArenaIcon;

class ArenaPlayerCell : public ArenaRowCell {
public:
    static constexpr const char* kLayout = "ccs/arena/ArenaPlayerCell.json";
    static constexpr const char* kViewUp = "ui/public/public_079_up.png";
    static constexpr const char* kViewDown = "ui/public/public_080_over.png";
    static constexpr const char* kGuidePrefix = "views.arena.ArenaPlayerCell.";
    static constexpr int kTextPower = 118030, kTextChallenge = 118031, kTextView = 118033, kTextFight = 118034,
                         kTextSelf = 127005;
    static constexpr float kTapGuard = 0.2f;

    explicit ArenaPlayerCell(const ArenaPlayer& player);
    ~ArenaPlayerCell() override;
    const char* kind() const override { return "ArenaPlayerCell"; }

    void onEnter() override;
    void onExit() override;

    // The row's button calls `fn` with the row's user id.
    void setChallengeListener(std::function<void(int64_t)> fn) { _challenge = std::move(fn); }
    void onButton();
    void onHeadTap();

    const std::shared_ptr<ArenaIcon>& icon() const { return _icon; }

private:
    void init() override;

    std::function<void(int64_t)> _challenge;
    bool _guard = false;
};
