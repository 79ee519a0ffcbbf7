/*
 * Moves a dropped coin along a hopping path and then sends it off the field. The constructor draws
 * the speeds and the drift, entering the stage starts the tick, and the tick works out sideways
 * place and height from the start values of the current arc. Landing and the top of a hop store
 * new start values, so later ticks measure from there. Once the bounce is spent the state becomes
 * Dead, ticks return at once and actions finish the flight.
 */
#include "app/battle/DropsGold.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/utility/ArmatureHelpers.h"
#include "launcher/LauncherConfig.h"
#include "platform/anim/Armature.h"
#include "platform/core/Random.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/scene/Sprite.h"

namespace {

constexpr const char* kTick = "DropsGold.tick";
constexpr double kMinBounce = 30;

double halfSubHeight() { return g_launcherConfig.ADPAT_SUB_HEIGHT / 2; }

}  // namespace

std::shared_ptr<DropsGold> DropsGold::create(platform::Vec2 point, platform::Random& random) {
    return std::make_shared<DropsGold>(point, random);
}

DropsGold::DropsGold(platform::Vec2 point, platform::Random& random) : pStartPos(point) {
    m_vx = -40 + static_cast<double>(random.random(0, 80));
    m_startVZ = 160 + static_cast<double>(random.random(0, 100));
    m_startX = point.x;
    setPosition(point);
    setLocalZOrder(static_cast<int>(1000 - point.y));
    _shadow = platform::Sprite::create("ui/battle/battle_028.png");
    _shadow->setName("shadow");
    _shadow->setScale(0.4f);
    _shadow->setOpacity(100);
    addChild(_shadow);
    _coin = getAnim("other", "PD-DropSmallGold");
    // Without its animation the coin still hops: an empty body carries the height.
    if (!_coin) _coin = platform::Node::create();
    addChild(_coin);
    const auto drift = static_cast<double>(random.random(0, 180));
    // The drift angle follows the sign of the sideways speed: 90 to 270 degrees for a coin going
    // left, 270 round to 90 otherwise. A drift of 100 with a positive speed gives 370, wrapped to
    // 10.
    if (m_vx < 0) {
        moveAngle = std::fmod(drift + 90, 360);
        m_dir = -1;
    } else {
        moveAngle = std::fmod(drift + 270, 360);
        m_dir = 1;
    }
    pDropsState = Up;
}

void DropsGold::onEnter() {
    platform::Node::onEnter();
    if (isScheduled(kTick)) return;
    schedule(whileAlive([this](float dt) { tick(dt); }), 0.01f, kTick);
}

void DropsGold::onExit() {
    unschedule(kTick);
    ScopedNode::onExit();
}

double DropsGold::getHeight() const { return _coin ? _coin->getPosition().y : 0; }

void DropsGold::tick(double dt) {
    if (pDropsState != Up && pDropsState != Down) return;
    // A step past 100 s (a clock that stood still) counts as 25 s.
    m_nowTime += dt > 100 ? 25 : dt;
    // Zero marks an arc that has no time base yet, so its first tick sets the base and measures no
    // elapsed time.
    if (m_timeX == 0 || m_timeY == 0) {
        m_timeX = m_nowTime;
        m_timeY = m_nowTime;
    }
    const double tx = (m_nowTime - m_timeX) * m_blowSpanX;
    const double tz = (m_nowTime - m_timeY) * m_blowSpanZ;

    const double sub = halfSubHeight();
    const double degrees = 360 - moveAngle;
    double x = m_startX + m_vx * tx;
    // Unlike x, which is worked out from the arc's start, y adds up from the current place, by at
    // most 0.32 a tick.
    double y = getPosition().y + 0.32 * std::sin(degrees * std::numbers::pi / 180);
    x = std::clamp(x, 100.0, 550.0);
    y = std::clamp(y, 520 + sub, 720 + sub);
    setPosition(static_cast<float>(x), static_cast<float>(y));

    const double height = m_startY + m_startVZ * tz - tz * tz * m_weight / 2;
    _coin->setPosition(0, static_cast<float>(height));
    setLocalZOrder(static_cast<int>(1000 - y));
    // The shadow shrinks as the coin rises: 0.5 on the ground, 0.25 at height 140.
    _shadow->setScale(static_cast<float>(std::clamp(0.5 - height / 280 * 0.5, 0.02, 0.5)));

    m_vz = m_startVZ - m_weight * tz;

    if (height <= 0 && m_vz < 0) {
        m_vx *= 1 - m_impactFactorX;
        // A coin thrown to the left stops drifting once it has landed.
        if (m_vx < 0) m_vx = 0;
        // The rebound keeps 65 per cent of the landing speed: -200 comes back as 130, while -40
        // gives 26, which is under kMinBounce and ends the hops.
        m_vz = -m_vz * (1 - m_impactFactorZ);
        if (std::abs(m_vz) < kMinBounce) {
            pDropsState = Dead;
            const platform::Size screen = platform::Director::getInstance().getVisibleSize();
            runAction(platform::Sequence::create(
                {platform::DelayTime::create(0.3f),
                 platform::MoveTo::create(0.5f, platform::Vec2(280, screen.height - 20)),
                 platform::RemoveSelf::create()}));
            _shadow->runAction(platform::FadeOut::create(0.3f));
            return;
        }
        m_timeX = m_nowTime;
        m_timeY = m_nowTime;
        m_startX = x;
        m_startY = height;
        m_startVZ = m_vz;
        pDropsState = Up;
        return;
    }
    // The falling arc starts with speed 0, so the first test keeps it from restarting itself here.
    if (m_startVZ > 0 && std::abs(m_vz) <= kMinBounce) {
        // The top of the hop: the coin falls from here on a fresh clock.
        m_nowTime = 0;
        m_timeX = 0;
        m_timeY = 0;
        m_vz = 0;
        m_startX = x;
        m_startY = height;
        m_startVZ = 0;
        pDropsState = Down;
    }
}
