#pragma once
// A gold coin of the idle battle's reward: it hops out of a beaten enemy's place with a
// random sideways speed and upward push, bounces on the field losing speed at each landing,
// and once its bounce is spent flies to the gold counter and goes. Its clock is a tick of
// 0.01 s that runs only while the coin is on the stage.
#include <memory>

#include "platform/ui/ScopedNode.h"
#include "platform/core/Geometry.h"
#include "platform/scene/Node.h"

namespace platform {
class Random;
}  // namespace platform

class DropsGold : public platform::ScopedNode<platform::Node> {
public:
    enum DropsState { Up = 1, Down = 2, Dead = 5 };

    // The coin's draws (speeds and drift) come from `random`.
    static std::shared_ptr<DropsGold> create(platform::Vec2 point, platform::Random& random);
    DropsGold(platform::Vec2 point, platform::Random& random);
    const char* kind() const override { return "DropsGold"; }

    void onEnter() override;
    void onExit() override;

    // One step of the coin's clock by `dt` seconds.
    void tick(double dt);

    int getDir() const { return m_dir; }
    DropsState getDropsState() const { return pDropsState; }
    platform::Vec2 getStartPos() const { return pStartPos; }
    double getVx() const { return m_vx; }
    double getMoveAngle() const { return moveAngle; }
    // The coin's height over its place: the animation's offset inside the node.
    double getHeight() const;

private:
    platform::Vec2 pStartPos;
    double m_weight = 200;
    double m_blowSpanX = 1.5, m_blowSpanZ = 2.5;
    double m_impactFactorX = 0.15, m_impactFactorZ = 0.35;
    double m_vx = 0;
    double m_startVZ = 0;
    double m_vz = 0;
    double m_startX = 0, m_startY = 0;
    double m_timeX = 0, m_timeY = 0, m_nowTime = 0;
    double moveAngle = 0;
    int m_dir = 1;
    DropsState pDropsState = Up;
    std::shared_ptr<platform::Node> _shadow, _coin;
};
