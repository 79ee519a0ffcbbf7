#pragma once
// The result of an awakening that completes a star: the advance result dialog showing the
// talent the star unlocks, the pet with its stars, and the attributes before and after
// the step. Its stars light one by one, one second after it opens, each after its flare;
// the lighting is a sequence of the dialog itself, so it stops when the dialog goes.
#include <array>
#include <memory>

#include "app/views/GradeSuccess.h"

namespace platform::ui {
class Button;
}

class GeniusAwakeLevelUp : public GradeSuccess {
public:
    static constexpr const char* kStarOff = "ui/public/public_050.png";
    static constexpr const char* kStarOn = "ui/public/public_051.png";
    static constexpr const char* kStarFlare = "eft_ui_44";
    static constexpr const char* kOpenEffect = "eft_ui_97";
    static constexpr int kStarText = 199530;
    static constexpr float kStarDelay = 1.0f, kStarStep = 0.25f;
    static constexpr int kStarsActionTag = 5301;

    // Makes the dialog, runs init and opens it on the tips layer; null when refused.
    static std::shared_ptr<GeniusAwakeLevelUp> open(const std::shared_ptr<Pet>& pet);

    explicit GeniusAwakeLevelUp(std::shared_ptr<Pet> pet);
    const char* kind() const override { return "GeniusAwakeLevelUp"; }

    void updInfo(const std::shared_ptr<Pet>& pet) override;
    void showEffects() override;
    bool onTouch_(TouchType type) override;

    // The number of stars lit so far.
    int litStars() const;
    const std::shared_ptr<platform::ui::Button>& star(int i) const { return _stars[static_cast<size_t>(i - 1)]; }

private:
    void makeStars();
    void lightStars();

    std::array<std::shared_ptr<platform::ui::Button>, 5> _stars;
};
