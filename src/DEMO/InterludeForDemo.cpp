/*
 * Plays the passages between the demo's stages by running actions on the soldiers, a title and a
 * black layer. startMove stores the troop and the completion, then one stage method starts the
 * actions; stages 2 and 4 count the moving soldiers in _moving and finish when the last one
 * reports back. The completion is moved out of its member before it is called, so it runs at most
 * once per startMove. Action callbacks hold the interlude weakly, so a running action does not
 * keep it alive.
 */
#include "DEMO/InterludeForDemo.h"

#include <algorithm>

#include "app/battle/BattleBaseLayer.h"
#include "app/battle/Soldier.h"
#include "app/utility/ArmatureHelpers.h"
#include "platform/anim/Armature.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Sprite.h"

namespace demo {

namespace {

platform::FiniteTimeActionPtr call(std::function<void()> fn) { return platform::CallFunc::create(std::move(fn)); }
platform::FiniteTimeActionPtr wait(float seconds) { return platform::DelayTime::create(seconds); }

// The map and the black layer stand beneath every soldier of the scene node.
constexpr int kMapZ = -1;
constexpr int kBlackZ = 1000;

}  // namespace

std::shared_ptr<InterludeForDemo> InterludeForDemo::create() { return std::make_shared<InterludeForDemo>(); }

// Filters the troop stored by startMove anew at each call, so the count falls as soldiers die.
std::map<int, std::shared_ptr<Soldier>> InterludeForDemo::livingOwn() const {
    std::map<int, std::shared_ptr<Soldier>> own;
    for (const auto& [key, s] : _soldiers) {
        if (s->getSide() == 1 && !s->isDead()) own[key] = s;
    }
    return own;
}

int InterludeForDemo::getFriendNumber() const { return static_cast<int>(livingOwn().size()); }

void InterludeForDemo::startMove(BattleBaseLayer& layer, const std::map<int, std::shared_ptr<Soldier>>& soldiers,
                                 int stage, std::function<void()> complete) {
    _soldiers = soldiers;
    _complete = std::move(complete);
    _stage = stage;
    switch (stage) {
        case 1: stage1(layer); break;
        case 2: stage2(layer); break;
        case 4: stage4(layer); break;
        default: break;
    }
}

// Replaces the map: stage 1 uses MAP_1, while 2 and 3 share MAP_2. A stage outside 1 to 3 only
// takes the old map away.
void InterludeForDemo::createMap(BattleBaseLayer& layer, int stage) {
    if (_map) _map->removeFromParent();
    _map = nullptr;
    if (stage < 1 || stage > 3) return;
    _map = platform::Sprite::create(stage == 1 ? MAP_1 : MAP_2);
    _map->setName("demoMap");
    _map->setAnchorPoint({0.5f, 0});
    _map->setPosition({kScreenWidth / 2, 0});
    if (stage == 3) _map->setScaleX(-1);
    if (auto scene = layer.getSceneNode()) scene->addChild(_map, kMapZ);
}

// The completion runs at once, before the title has faded in; _isInterludeComplete turns true only
// when that fade ends. Code that waits for the flag therefore goes on later than code that uses
// the callback.
void InterludeForDemo::stage1(BattleBaseLayer& layer) {
    createMap(layer, 1);
    if (_ground) _ground->removeFromParent();
    _ground = getAnim(GROUND_FOLDER, GROUND);
    if (_ground) {
        _ground->setPosition({kScreenWidth / 2 - kGroundLeft, kGroundHeight});
        // The ground stands still until stage2 resumes it.
        if (auto armature = std::dynamic_pointer_cast<platform::Armature>(_ground)) armature->getAnimation().pause();
        if (auto scene = layer.getSceneNode()) scene->addChild(_ground, kMapZ);
    }

    _isInterludeComplete = false;
    auto title = platform::Sprite::create(TITLE);
    title->setName("demoTitle");
    title->setPosition({kScreenWidth / 2, kScreenHeight / 2 + kTitleRise});
    title->setOpacity(0);
    layer.addChild(title, 900);
    _title = title;
    std::weak_ptr<InterludeForDemo> weak = shared_from_this();
    title->runAction(platform::Sequence::create({
        platform::FadeIn::create(kTitleFadeIn),
        call([weak] {
            if (auto self = weak.lock()) self->_isInterludeComplete = true;
        }),
        wait(kTitleStay),
        platform::Spawn::create({platform::MoveBy::create(kTitleFadeOut, {0, kTitleRise}),
                                 platform::FadeOut::create(kTitleFadeOut)}),
        platform::RemoveSelf::create(),
    }));
    // Cleared before the call: a completion that starts the next move stores a new one here, which
    // clearing afterwards would wipe out.
    auto complete = std::move(_complete);
    _complete = nullptr;
    if (complete) complete();
}

// Two timelines run side by side: the black layer, behind which the map is swapped, and each
// soldier's fall and landing. Only the soldiers decide when the stage completes.
void InterludeForDemo::stage2(BattleBaseLayer& layer) {
    if (auto armature = std::dynamic_pointer_cast<platform::Armature>(_ground)) armature->getAnimation().resume();
    std::weak_ptr<InterludeForDemo> weak = shared_from_this();
    std::weak_ptr<BattleBaseLayer> weakLayer = std::static_pointer_cast<BattleBaseLayer>(layer.shared_from_this());

    auto black = platform::LayerColor::create(platform::Color4B(0, 0, 0, 255));
    black->setName("demoBlack");
    black->setOpacity(0);
    layer.addChild(black, kBlackZ);
    // The map changes after the fade-in has reached full black, so the swap is not seen.
    black->runAction(platform::Sequence::create({
        wait(kBlackAfter),
        platform::FadeIn::create(kBlackFade),
        call([weak, weakLayer] {
            auto self = weak.lock();
            auto battle = weakLayer.lock();
            if (!self || !battle) return;
            self->createMap(*battle, 2);
            // The ground belongs to the first map.
            if (self->_ground) self->_ground->removeFromParent();
            self->_ground = nullptr;
        }),
        wait(kBlackHold),
        platform::FadeOut::create(kBlackFade),
        platform::RemoveSelf::create(),
    }));

    const auto own = livingOwn();
    _moving = static_cast<int>(own.size());
    _isInterludeComplete = _moving == 0;
    // With nobody to move, landed would not be called, so the completion has to run here. The
    // black fade still plays.
    if (_moving == 0) {
        auto complete = std::move(_complete);
        _complete = nullptr;
        if (complete) complete();
        return;
    }
    for (const auto& [key, s] : own) {
        s->setPause();
        const platform::Vec2 home = s->getInitXY();
        // All start down together, and a higher key takes less time: key 1 gets the full
        // kDropTime, key 3 two kDropStep less. The clamp keeps the duration from going negative
        // for a high key.
        const float drop = std::max(0.0f, kDropTime - kDropStep * static_cast<float>(key - 1));
        std::weak_ptr<Soldier> weakSoldier = s;
        // The four wobbles cancel out. Whatever offset the rise, sink and fall leave is wiped when
        // the soldier is set one screen height above home, and MoveTo ends exactly on home.
        s->runAction(platform::Sequence::create({
            wait(kWobbleAfter),
            platform::MoveBy::create(kWobbleStep, {0, kWobble}),
            platform::MoveBy::create(kWobbleStep, {0, -kWobble}),
            platform::MoveBy::create(kWobbleStep, {0, kWobble}),
            platform::MoveBy::create(kWobbleStep, {0, -kWobble}),
            platform::MoveBy::create(kRiseTime, {0, kRise}),
            platform::MoveBy::create(kSinkTime, {0, -kSink}),
            wait(kFallWait),
            platform::MoveBy::create(kFallTime, {0, -kScreenHeight}),
            call([weakSoldier, home] {
                if (auto me = weakSoldier.lock()) me->setPosition(home.x, home.y + kScreenHeight);
            }),
            wait(kDropWait),
            platform::MoveTo::create(drop, home),
            call([weak, weakSoldier] {
                // Resumed before landed, so the last soldier is no longer paused when the
                // completion runs.
                if (auto me = weakSoldier.lock()) me->setResume();
                if (auto self = weak.lock()) self->landed();
            }),
        }));
    }
}

// With three soldiers the count goes 2, 1, 0, and only the last landing completes.
void InterludeForDemo::landed() {
    if (--_moving > 0) return;
    _isInterludeComplete = true;
    auto complete = std::move(_complete);
    _complete = nullptr;
    if (complete) complete();
}

// The living own soldiers run off to the right; the completion comes when the last is out, before
// the run back in from the left has started.
void InterludeForDemo::stage4(BattleBaseLayer& layer) {
    const auto own = livingOwn();
    _moving = static_cast<int>(own.size());
    _isInterludeComplete = _moving == 0;
    std::weak_ptr<InterludeForDemo> weak = shared_from_this();
    std::weak_ptr<BattleBaseLayer> weakLayer = std::static_pointer_cast<BattleBaseLayer>(layer.shared_from_this());
    // When the last has gone: the completion, the stage's map, and everyone runs back in.
    auto arrived = [weak, weakLayer, own] {
        auto self = weak.lock();
        if (!self || --self->_moving > 0) return;
        self->_isInterludeComplete = true;
        auto complete = std::move(self->_complete);
        self->_complete = nullptr;
        if (complete) complete();
        if (auto battle = weakLayer.lock()) self->createMap(*battle, self->_stage);
        for (const auto& [key, s] : own) {
            const platform::Vec2 home = s->getInitXY();
            s->setPosition(home.x - kRunInFrom, home.y);
            s->setState(Soldier::RUN_EVT);
            std::weak_ptr<Soldier> weakSoldier = s;
            s->runAction(platform::Sequence::create({platform::MoveTo::create(kRunIn, home), call([weakSoldier] {
                                                         if (auto me = weakSoldier.lock()) me->setState(Soldier::REST_EVT);
                                                     })}));
        }
    };
    if (_moving == 0) {
        // Raised to 1 so that the decrement in arrived ends at 0, not -1; the completion and map
        // change then run with no soldiers to bring in.
        ++_moving;
        arrived();
        return;
    }
    for (const auto& [key, s] : own) {
        s->setState(Soldier::RUN_EVT);
        s->runAction(platform::Sequence::create(
            {platform::MoveBy::create(kRunOff, {kScreenWidth, 0}), call(arrived)}));
    }
}

}  // namespace demo
