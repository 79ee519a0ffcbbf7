/*
 * Builds a soldier's card node and turns animation names into action sequences on it. The facing
 * and the close-range flags are fixed from the fight record at creation; each animation then first
 * stops the running loops and either reports at once, when the battle is skipped, or queues moves,
 * scales and tints with callback steps between them. All animation scales are multiples of the
 * stored base scale. The soldier is found through the parent, so the card has to be attached
 * before the skip state and the soldier's position can be read.
 */
#include "app/battlelook/SoldierCard.h"

#include <vector>

#include "app/battle/BattleField.h"
#include "app/battle/FightVo.h"
#include "app/battle/Soldier.h"
#include "app/battlelook/c_BattleCard.h"
#include "app/common/c_Base.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionEase.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"

namespace {

using platform::FiniteTimeActionPtr;
using platform::Vec2;

const platform::Color3B kWhite{255, 255, 255};
const platform::Color3B kRed{255, 0, 0};

float f(double v) { return static_cast<float>(v); }

// The hit events of a blow, 0.1 s apart, then whatever follows.
void appendHits(std::vector<FiniteTimeActionPtr>& steps, int hits, const std::string& event,
                const SoldierCard::FrameCallback& onFrame) {
    // A count of 0 or less still raises one event. Three hits give events at 0, 0.1 and 0.2 s,
    // because the delay precedes every hit but the first.
    for (int i = 0; i < std::max(hits, 1); ++i) {
        if (i > 0) steps.push_back(platform::DelayTime::create(0.1f));
        steps.push_back(platform::CallFunc::create([onFrame, event] { onFrame(event); }));
    }
}

}  // namespace

std::shared_ptr<SoldierCard> SoldierCard::create(const FightVo& record) {
    auto card = std::make_shared<SoldierCard>();
    // Side 1 strikes towards +x and any other side towards -x. The sign also turns the recoil of a
    // hit and the gap left in front of a close target.
    card->_attackDir = record._side == 1 ? 1 : -1;
    card->_closeNormal = record.isCloseNormal();
    card->_closeSkill = record.isCloseSkill(false);
    card->_closeCombo = record.isCloseSkill(true);
    platform::NodePtr widget = c_Base::createNode_ccs("c_BattleCard");
    // A missing layout still gives the soldier a card node to move.
    card->_cardNode = widget ? widget : platform::Node::create();
    card->addChild(card->_cardNode);
    if (auto* view = card->getBattleCard()) view->setData(record);
    card->_eftUpLayer = platform::Node::create();
    card->_eftUpLayer->setScale(3);
    card->_cardNode->addChild(card->_eftUpLayer, 11);
    // This writes to _cardNode, so it can't come before the node exists.
    card->setCardNodeScale(1);
    return card;
}

c_BattleCard* SoldierCard::getBattleCard() const { return c_Base::viewOf<c_BattleCard>(_cardNode.get()); }

// Kept apart from the node's own scale, which changes during an animation. With a base of 0.5, a
// hit shrinks the card to 0.4 and brings it back to 0.5.
void SoldierCard::setCardNodeScale(double scale) {
    _cardBaseScale = scale;
    _cardNode->setScale(f(scale));
}

Soldier* SoldierCard::soldier() const { return dynamic_cast<Soldier*>(getParent()); }

// A card without a soldier counts as not skipped and plays its actions.
bool SoldierCard::getSkip() const {
    const Soldier* s = soldier();
    return s && s->getSkip();
}

void SoldierCard::showBattleCard() { _cardNode->setVisible(true); }

void SoldierCard::stopLoops() {
    _cardNode->stopAllActionsByTag(kIdleTag);
    _cardNode->stopAllActionsByTag(kRunTag);
}

// One cycle is up for T and down for T, 1 s in all, and ends at the height where it began, so the
// loop doesn't drift. The report comes after each full cycle; an empty onMove adds no step.
std::shared_ptr<platform::Action> SoldierCard::bob(float height, MoveCallback onMove, const std::string& name) const {
    std::vector<FiniteTimeActionPtr> steps{platform::MoveBy::create(T, {0, height}),
                                           platform::MoveBy::create(T, {0, -height})};
    if (onMove) steps.push_back(platform::CallFunc::create([onMove, name] { onMove(name); }));
    return platform::RepeatForever::create(platform::Sequence::create(std::move(steps)));
}

// Without a target point no action is close, whatever the record says. Any name but "attack" and
// "fit" uses the skill's flag.
bool SoldierCard::isClose(const std::string& name, const std::optional<Vec2>& targetPos) const {
    if (!targetPos) return false;
    if (name == "attack") return _closeNormal;
    return name == "fit" ? _closeCombo : _closeSkill;
}

void SoldierCard::playImgAnimation(const std::string& name, bool, std::optional<Vec2> targetPos, int hits,
                                   MoveCallback onMove, FrameCallback onFrame) {
    // The bobs are relative moves, so an old loop left running under a new one would add to it and
    // keep reporting its own cycles.
    stopLoops();
    _cardNode->setColor(kWhite);
    const bool blow = name == "attack" || name == "skill" || name == "fit";
    const std::string hitEvent = name + "cb";

    // In a skipped battle the callbacks run inside this call, before it returns, so the caller
    // must be ready for them at once. They must also be set, since calling an empty std::function
    // throws.
    if (getSkip()) {
        if (name == "stand" || name == "move" || name == "beat") {
            onMove(name);
        } else if (blow) {
            // Hit events come before the end report, the same order as in the played version, and
            // at least one is raised.
            for (int i = 0; i < std::max(hits, 1); ++i) onFrame(hitEvent);
            onMove(name);
        } else if (name == "win") {
            _cardNode->runAction(bob(16, nullptr, name));
            if (Soldier* s = soldier()) {
                if (auto field = s->getField()) field->hideSkipMask();
            }
        }
        return;
    }

    const double b = _cardBaseScale;
    if (name == "stand" || name == "move") {
        auto loop = bob(2, onMove, name);
        loop->setTag(name == "stand" ? kIdleTag : kRunTag);
        _cardNode->runAction(loop);
        // Going back to standing is what clears leftover effects from the layer; moving leaves
        // them.
        if (name == "stand") _eftUpLayer->removeAllChildren();
        return;
    }
    if (name == "beat") {
        const float back = -16.f * static_cast<float>(_attackDir);
        // The node owns its running actions, so a strong pointer to it inside one would form a
        // cycle.
        std::weak_ptr<platform::Node> card = _cardNode;
        _cardNode->runAction(platform::Sequence::create({
            platform::Spawn::create({platform::EaseBackOut::create(platform::ScaleTo::create(0.5f * T, f(0.8 * b))),
                                     platform::EaseBackOut::create(platform::MoveBy::create(0.5f * T, {back, 0}))}),
            platform::Spawn::create(
                {platform::ScaleTo::create(0.5f * T, f(b)), platform::MoveBy::create(0.5f * T, {-back, 0})}),
            platform::CallFunc::create([onMove, card] {
                // The report goes out first; then the card is set to the exact origin, which
                // removes any offset the two relative moves left.
                onMove("beat");
                if (auto node = card.lock()) node->setPosition(0, 0);
            }),
        }));
        // The tint runs beside the recoil and lasts longer: 0.25 + 0.5 + 0.25 = 1 s against 0.5 s.
        _cardNode->runAction(platform::Sequence::create({
            platform::TintTo::create(0.5f * T, kRed),
            platform::DelayTime::create(0.5f),
            platform::TintTo::create(0.5f * T, kWhite),
        }));
        return;
    }
    if (blow) {
        const bool skill = name != "attack";
        // This step uses the card itself, hence whileAlive; the other steps hold only copies of
        // the callbacks and the name.
        auto resetHome = platform::CallFunc::create(whileAlive([this] {
            if (Soldier* s = soldier()) s->resetPosAndScale();
        }));
        std::vector<FiniteTimeActionPtr> steps;
        if (isClose(name, targetPos)) {
            // The target is in the space of the soldier's parent, but the card moves in the
            // soldier's own space. For side 1, a soldier at (100, 200) and a target at (400, 260)
            // give (300, 60), then (276, 60) after the gap of 24; from the origin the halfway
            // point is (138, 30).
            const Vec2 home = getParent() ? getParent()->getPosition() : Vec2{0, 0};
            Vec2 goal{targetPos->x - home.x, targetPos->y - home.y};
            goal.x -= 24.f * static_cast<float>(_attackDir);
            const Vec2 from = _cardNode->getPosition();
            const Vec2 half{(from.x + goal.x) / 2, (from.y + goal.y) / 2};
            steps.push_back(platform::Spawn::create(
                {platform::EaseBackInOut::create(platform::MoveTo::create(0.6f * T, half)),
                 platform::EaseBackIn::create(platform::ScaleTo::create(0.6f * T, f(1.8 * b)))}));
            steps.push_back(platform::Spawn::create(
                {platform::EaseExponentialIn::create(platform::MoveTo::create(0.6f * T, goal)),
                 platform::EaseExponentialIn::create(platform::ScaleTo::create(0.6f * T, f(0.8 * b)))}));
            if (skill) steps.push_back(platform::CallFunc::create([onFrame] { onFrame("dark"); }));
            appendHits(steps, hits, hitEvent, onFrame);
            // A close blow reports its end while the card is still at the target, before the way
            // home.
            steps.push_back(platform::CallFunc::create([onMove, name] { onMove(name); }));
            steps.push_back(platform::EaseBackOut::create(platform::Spawn::create(
                {platform::MoveTo::create(0.5f * T, {0, 0}), platform::ScaleTo::create(0.5f * T, f(b))})));
            steps.push_back(resetHome);
        } else {
            // The card dips by 8 and then rises by 32, so it strikes 24 above its place. The
            // return below is an absolute move to the origin and needs no matching sum.
            steps.push_back(platform::Spawn::create(
                {platform::EaseBackOut::create(platform::ScaleTo::create(0.3f * T, f(0.8 * b))),
                 platform::EaseBackOut::create(platform::MoveBy::create(0.3f * T, {0, -8}))}));
            steps.push_back(platform::Spawn::create(
                {platform::EaseBackOut::create(platform::ScaleTo::create(0.5f * T, f(1.5 * b))),
                 platform::MoveBy::create(0.5f * T, {0, 32})}));
            if (skill) {
                steps.push_back(platform::CallFunc::create([onFrame] { onFrame("dark"); }));
                steps.push_back(platform::DelayTime::create(0.05f));
            }
            appendHits(steps, hits, hitEvent, onFrame);
            steps.push_back(platform::Spawn::create(
                {platform::MoveTo::create(0.3f * T, {0, 0}), platform::ScaleTo::create(0.3f * T, f(b))}));
            // Here the end is reported after the card is back, unlike in the close branch.
            steps.push_back(platform::CallFunc::create([onMove, name] { onMove(name); }));
            steps.push_back(resetHome);
        }
        _cardNode->runAction(platform::Sequence::create(std::move(steps)));
        return;
    }
    if (name == "win") {
        _cardNode->runAction(bob(2, nullptr, name));
        if (Soldier* s = soldier()) {
            if (auto field = s->getField()) field->hideSkipMask();
        }
    }
    // "down", "stop" and any other name: nothing beyond the stop of the loops.
}
