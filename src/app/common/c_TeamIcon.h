#pragma once
// "c_TeamIcon": a slot of a pet's equipment (slots 1 to 4) or relics (5 and 6): the piece
// in its quality's look, its name and enhance level, and for equipment up to five stars;
// an empty slot shows its own picture and, on the player's own team, a blinking add sign.
#include <array>
#include <functional>
#include <memory>

#include "app/common/c_Base.h"

class BaseData;

class c_TeamIcon : public c_Base {
public:
    static constexpr int kStars = 5;
    static constexpr float kStarScale = 0.3f, kStarY = -40, kStarSpacing = 20;
    static constexpr const char* kStarImage = "ui/public/public_051.png";

    void init() override;
    // `slot` 1 to 6; `isSelf` false for another player's team.
    void setData(const std::shared_ptr<BaseData>& record, int slot, bool isSelf = true);
    // Ignored unless a function: the plate then takes taps.
    void setIconClickEvent(std::function<void()> handler);
    void onIconClick();
    // The star sprites made so far (null until needed).
    const std::array<std::shared_ptr<platform::Node>, kStars>& stars() const { return _stars; }

private:
    std::shared_ptr<BaseData> _data;
    bool _isSelf = true;
    std::function<void()> _onIconClick;
    std::array<std::shared_ptr<platform::Node>, kStars> _stars;
};
