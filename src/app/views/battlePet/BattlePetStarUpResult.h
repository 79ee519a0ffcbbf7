#pragma once
// The star-up result of a battle pet, tip "app.views.battlePet.BattlePetStarUpResult" (the
// record as the tip's record): the advance result dialog's layout and rows, titled with the
// battle pet's name and its new star count, attack, HP and both defences at the star before
// and now, and five stars that light one at a time up to the new count. The advance
// talent lines of the base stay hidden.
//
// The lighting runs on the running scene, so it ends even when the tip is closed early; it
// holds the tip's stars weakly and touches none of them once the tip has gone. The scene's
// touches are off during the first second and come back then, or when the tip leaves the
// stage, whichever is first. A touch released after that second closes the tip.
#include <array>
#include <memory>

#include "app/views/GradeSuccess.h"

class BattlePet;

namespace platform::ui {
class Button;
}

class BattlePetStarUpResult : public GradeSuccess {
public:
    static constexpr const char* NAME = "app.views.battlePet.BattlePetStarUpResult";
    static constexpr const char* kStarOff = "ui/public/public_050.png";
    static constexpr const char* kStarOn = "ui/public/public_051.png";
    static constexpr int kStars = 5;
    static constexpr float kStarScale = 0.7f, kStarGap = 50;
    static constexpr float kStarWait = 1.0f, kStarPause = 0.25f, kStarEffect = 20.0f / 30.0f / 2;
    static constexpr int kTextTitle = 101187;

    explicit BattlePetStarUpResult(std::shared_ptr<BattlePet> battlePet);
    ~BattlePetStarUpResult() override;
    const char* kind() const override { return "BattlePetStarUpResult"; }

    // Builds the dialog (the base's layout and rows) and fills it from the battle pet.
    void build();
    void updInfo(const std::shared_ptr<BattlePet>& battlePet);
    // The base's filling reads a pet; this tip has none.
    void updInfo(const std::shared_ptr<Pet>&) override {}
    void showEffects() override;
    void releaseEffects() override;
    bool onTouch_(TouchType type) override;
    void onEnter() override;
    void onExit() override;

    const std::shared_ptr<BattlePet>& battlePet() const { return _battlePet; }
    // How many of the five stars are lit now.
    int litStars() const;
    const std::array<std::shared_ptr<platform::ui::Button>, kStars>& stars() const { return _stars; }

private:
    void startLighting();

    std::shared_ptr<BattlePet> _battlePet;
    std::array<std::shared_ptr<platform::ui::Button>, kStars> _stars;
};
