#pragma once
// A bar that shows part of a sprite by a percentage (0 to 100), for health, experience
// and loading bars. The midpoint is where the bar grows from (fractions of the sprite's
// size) and the change rate which axes it grows along: the default, midpoint (0, 0.5)
// with rate (1, 0), fills from the left end to the right, full height all along.
// Percentages outside 0..100 are clamped; a NaN counts as 0.
#include <memory>

#include "platform/scene/Node.h"
#include "platform/scene/ProgressTarget.h"

namespace platform {

class Sprite;

class ProgressTimer : public Node, public ProgressTarget {
public:
    enum class Type { Bar };

    static std::shared_ptr<ProgressTimer> create(const std::shared_ptr<Sprite>& sprite);
    ProgressTimer();
    const char* kind() const override { return "ProgressTimer"; }

    void setSprite(const std::shared_ptr<Sprite>& sprite);
    const std::shared_ptr<Sprite>& getSprite() const { return _sprite; }
    void setType(Type type) { _type = type; }
    Type getType() const { return _type; }

    void setPercentage(float percentage) override;
    float getPercentage() const { return _percentage; }
    void setMidpoint(Vec2 midpoint);
    Vec2 getMidpoint() const { return _midpoint; }
    void setBarChangeRate(Vec2 rate);
    Vec2 getBarChangeRate() const { return _rate; }

    // The shown part of the sprite in fractions of its size (0..1 each way, origin at the
    // bottom-left), and the same in the timer's space.
    Rect getVisibleFraction() const;
    Rect getVisibleRect() const;

private:
    std::shared_ptr<Sprite> _sprite;
    Type _type = Type::Bar;
    float _percentage = 0;
    Vec2 _midpoint{0, 0.5f};
    Vec2 _rate{1, 0};
};

}  // namespace platform
