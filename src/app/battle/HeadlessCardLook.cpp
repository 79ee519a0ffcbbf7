/*
 * Stands in for a drawn card by keeping a small node tree and scheduling the callbacks that the
 * battle waits for. playImgAnimation turns an animation name into reports: standing and moving use
 * the repeating _loop, while blows and hits queue single reports through at. Both kinds of
 * registration are members, so createAvatar can drop whatever an earlier avatar still had waiting.
 */
#include "app/battle/HeadlessCardLook.h"

#include <algorithm>

#include "platform/scene/Director.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scheduler.h"

namespace {

constexpr double T = 0.5;  // the card's unit of time

}  // namespace

HeadlessCardLook::HeadlessCardLook() = default;

HeadlessCardLook::~HeadlessCardLook() = default;

std::shared_ptr<platform::Node> HeadlessCardLook::createAvatar(const FightVo&, const std::string&, double curHp,
                                                               double maxHp, int, bool) {
    _loop.reset();
    _pending.clear();
    _avatar = platform::Node::create();
    _cardNode = platform::Node::create();
    _eftUpLayer = platform::Node::create();
    _eftUpLayer->setScale(3);
    _cardNode->addChild(_eftUpLayer, 11);
    _avatar->addChild(_cardNode);
    _cardBaseScale = 1;
    setHpBar(curHp, maxHp);
    return _avatar;
}

void HeadlessCardLook::setCardNodeScale(double scale) {
    _cardBaseScale = scale;
    if (_cardNode) _cardNode->setScale(static_cast<float>(scale));
}

void HeadlessCardLook::setHpBar(double current, double maximum) {
    // A life of 30 out of 120 gives 25, and 150 out of 120 is held at 100; a maximum of zero or
    // less gives 0 instead of dividing.
    _hpPercent = maximum > 0 ? std::clamp(current / maximum * 100, 0.0, 100.0) : 0;
}

void HeadlessCardLook::playDeath(bool) {
    if (_avatar) _avatar->setVisible(false);
}

void HeadlessCardLook::setAvatarVisible(bool visible) {
    if (_avatar) _avatar->setVisible(visible);
}

void HeadlessCardLook::clearEft() {
    if (_eftUpLayer) _eftUpLayer->removeAllChildren();
}

void HeadlessCardLook::at(double seconds, std::function<void()> fn) {
    // Reports that already ran leave their spent registrations; drop those first.
    _pending.remove_if([](const platform::Registration& r) { return !r.isRegistered(); });
    _pending.push_back(platform::Director::getInstance().getScheduler().performWithDelayGlobal(
        std::move(fn), static_cast<float>(seconds)));
}

bool HeadlessCardLook::playImgAnimation(const std::string& name, bool, std::optional<platform::Vec2> targetPos,
                                        int hits, MoveCallback onMove, FrameCallback onFrame) {
    // Before createAvatar has run nothing is scheduled, and false tells the caller that no report
    // will come.
    if (!_cardNode) return false;
    // Only the repeating report stops here; single reports queued by an earlier animation still
    // run.
    _loop.reset();
    _playing = name;
    // A count of 0 would queue no hit and put the end 0.1 s before the landing.
    hits = std::max(hits, 1);
    if (name == "stand" || name == "move") {
        if (name == "stand" && _eftUpLayer) _eftUpLayer->removeAllChildren();
        _loop = platform::Director::getInstance().getScheduler().schedule(
            [onMove, name](float) { onMove(name); }, static_cast<float>(2 * T));
        return true;
    }
    if (name == "beat") {
        at(T, [onMove] { onMove("beat"); });
        return true;
    }
    if (name == "attack" || name == "skill" || name == "fit") {
        const bool isSkill = name != "attack";
        // The soldier hands an attack point only to an action that goes there.
        const bool close = targetPos.has_value();
        // The hit event carries the animation's name, for example "attackcb" or "skillcb".
        const std::string hit = name + "cb";
        const double land = close ? 1.2 * T : (isSkill ? 0.8 * T + 0.05 : 0.8 * T);
        if (isSkill) at(close ? land : 0.8 * T, [onFrame] { onFrame("dark"); });
        for (int i = 0; i < hits; ++i) {
            at(land + 0.1 * i, [onFrame, hit] { onFrame(hit); });
        }
        const double last = land + 0.1 * (hits - 1);
        // A long attack of 3 hits lands at 0.4, 0.5 and 0.6 s and ends at 0.75 s; a close one
        // lands at 0.6, 0.7 and 0.8 s and ends with its last hit at 0.8 s.
        at(close ? last : last + 0.3 * T, [onMove, name] { onMove(name); });
        return true;
    }
    // "stop", "win" and "down" report nothing.
    return true;
}
