/*
 * Brings soldiers onto the field in the manner their style asks for and reports once when the last
 * one is in. A call sets the expected number and starts an action chain on each animated soldier;
 * every chain ends by counting one arrival, and the arrival that reaches the expected number fires
 * the callback. Soldiers without an animation are counted in a second pass. Delayed steps hold the
 * entrance and the soldier weakly and do nothing if either is gone.
 */
#include "DEMO/EntranceForDemo.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "app/battle/Soldier.h"
#include "app/utility/ArmatureHelpers.h"
#include "engine/Context.h"
#include "platform/anim/Armature.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "serviceModel/EventNames.h"

namespace demo {

namespace {

platform::FiniteTimeActionPtr after(float seconds, std::function<void()> fn) {
    return platform::Sequence::create({platform::DelayTime::create(seconds), platform::CallFunc::create(std::move(fn))});
}

// A soldier without an avatar is left as it is.
void setAvatarOpacity(Soldier& soldier, uint8_t opacity) {
    if (auto avatar = soldier.getAvatar()) avatar->setOpacity(opacity);
}

// The avatar fades in; `done` at the end of the fade.
void fadeIn(Soldier& soldier, float seconds, std::function<void()> done) {
    auto end = platform::CallFunc::create(std::move(done));
    if (auto avatar = soldier.getAvatar()) {
        avatar->runAction(platform::Sequence::create({platform::FadeIn::create(seconds), end}));
    } else {
        // Without an avatar the soldier itself waits out the same time, so `done` still runs and
        // the arrival is counted.
        soldier.runAction(platform::Sequence::create({platform::DelayTime::create(seconds), end}));
    }
}

}  // namespace

std::shared_ptr<EntranceForDemo> EntranceForDemo::create() { return std::make_shared<EntranceForDemo>(); }

void EntranceForDemo::entered() {
    ++_entranceNumber;
    if (_entranceNumber == _soldierNumber && _complete) {
        // Moved out and cleared before the call, because the callback may start another entrance
        // on this object; clearing afterwards would wipe the new callback.
        auto complete = std::move(_complete);
        _complete = nullptr;
        complete();
    }
}

void EntranceForDemo::entrance(const std::map<int, std::shared_ptr<Soldier>>& soldiers,
                               std::function<void()> complete) {
    // The counters and the callback serve one call at a time, so a new entrance should start only
    // after the previous one has completed.
    _entranceNumber = 0;
    _soldierNumber = static_cast<int>(soldiers.size());
    _complete = std::move(complete);
    if (soldiers.empty()) {
        // Nobody to wait for.
        entered();
        return;
    }
    // Each soldier's own start is set before any completes, so a style-0 soldier that
    // enters at once does not end the call before the others have begun.
    std::vector<std::shared_ptr<Soldier>> atOnce;
    for (const auto& [pos, s] : soldiers) {
        s->setVisible(true);
        // Soldiers who stay from an earlier fight skip their style but still count. With 2 of them
        // and 3 runners, the second pass brings the count to 2 and the last runner to 5.
        if (s->isRemain()) {
            atOnce.push_back(s);
            continue;
        }
        switch (s->getStyle()) {
            case 1: run(s); break;
            case 2: capsule(s); break;
            case 3: stone(s); break;
            default: atOnce.push_back(s); break;
        }
    }
    for (const auto& s : atOnce) {
        s->showSoldier();
        entered();
    }
}

void EntranceForDemo::run(const std::shared_ptr<Soldier>& soldier) {
    const platform::Vec2 home = soldier->getInitXY();
    // Side 1 runs in from the left of its place and the other side from the right, at the height
    // of the place itself.
    const float from = soldier->getSide() == 1 ? home.x - kRunFrom : home.x + kRunFrom;
    soldier->setPosition(from, home.y);
    soldier->setState(Soldier::RUN_EVT);
    // `shared_from_this` needs the entrance to be owned by a `shared_ptr`, as `create` provides.
    std::weak_ptr<EntranceForDemo> weak = shared_from_this();
    std::weak_ptr<Soldier> weakSoldier = soldier;
    soldier->runAction(platform::Sequence::create(
        {platform::MoveTo::create(kRun, home), platform::CallFunc::create([weak, weakSoldier] {
             auto self = weak.lock();
             auto me = weakSoldier.lock();
             if (!self || !me) return;
             // The run state ends before the arrival is counted, so the completion callback does
             // not find this soldier still running.
             me->setState(Soldier::REST_EVT);
             self->entered();
         })}));
}

void EntranceForDemo::capsule(const std::shared_ptr<Soldier>& soldier) {
    // The counter is shared with `stone` and staggers the starts: the first soldier waits 0 steps,
    // the third 2. It is taken now, not in the delayed step, so the order follows the soldiers'
    // places.
    const int n = ++_count;
    setAvatarOpacity(*soldier, 0);
    std::weak_ptr<EntranceForDemo> weak = shared_from_this();
    std::weak_ptr<Soldier> weakSoldier = soldier;
    soldier->runAction(after(static_cast<float>(n - 1) * kCapsuleStep, [weak, weakSoldier] {
        auto me = weakSoldier.lock();
        if (!weak.lock() || !me) return;
        // When the animation can't be had, the timing goes on without it and the soldier still
        // arrives.
        if (auto capsule = getAnim("other", "runin_1", "", true)) {
            capsule->setName("runin_1");
            me->addChild(capsule, 9);  // beneath the avatar
        }
        // Started from within the first delay, so the times add up: the third soldier is in after
        // 2 * `kCapsuleStep` + `kCapsuleOpen` + `kFadeIn`.
        me->runAction(after(kCapsuleOpen, [weak, weakSoldier] {
            auto soldierNow = weakSoldier.lock();
            if (!weak.lock() || !soldierNow) return;
            fadeIn(*soldierNow, kFadeIn, [weak] {
                if (auto self = weak.lock()) self->entered();
            });
        }));
    }));
}

void EntranceForDemo::stone(const std::shared_ptr<Soldier>& soldier) {
    // Gives the same stagger as in `capsule`: after one capsule soldier, the first stone soldier
    // waits one `kStoneStep`.
    const int before = _count++;
    std::weak_ptr<EntranceForDemo> weak = shared_from_this();
    std::weak_ptr<Soldier> weakSoldier = soldier;
    // Hidden until its stone lands.
    setAvatarOpacity(*soldier, 0);
    soldier->runAction(after(static_cast<float>(before) * kStoneStep, [weak, weakSoldier] {
        auto me = weakSoldier.lock();
        if (!weak.lock() || !me) return;
        setAvatarOpacity(*me, 0);
        if (auto stone = getAnim("other", "runin_2", "", true)) {
            stone->setName("runin_2");
            // The stone is mirrored for side 1 and used as drawn for the other side.
            if (me->getSide() == 1) stone->setScaleX(-1);
            me->addChild(stone, 11);
        }
        // Added at 9 against the stone's 11, so it is drawn beneath the stone.
        if (auto down = getAnim("other", "runin_2_down", "", true)) {
            down->setName("runin_2_down");
            me->addChild(down, 9);
        }
        me->runAction(after(kStoneShake, [weak, weakSoldier] {
            auto soldierNow = weakSoldier.lock();
            if (!weak.lock() || !soldierNow) return;
            // The shake is optional: without a game context the landing goes on all the same. Each
            // stone soldier sends its own.
            if (g_gameContext) {
                g_gameContext->dispatchEvt(platform::Json{{"name", BATTLE_MSG::SHAKESCENE}, {"count", kShakeCount}});
            }
            // The avatar appears only after this further rest, and the arrival is counted when its
            // fade ends, not when the stone lands.
            soldierNow->runAction(after(kStoneRest, [weak, weakSoldier] {
                auto landed = weakSoldier.lock();
                if (!weak.lock() || !landed) return;
                fadeIn(*landed, kFadeIn, [weak] {
                    if (auto self = weak.lock()) self->entered();
                });
            }));
        }));
    }));
}

}  // namespace demo
