/*
 * Brings the soldiers of a wave onto the field, each in the manner its style asks for, and calls
 * one completion when all have entered. entrance hands every soldier the same `entered` callback,
 * and walk, capsule_ and fallingStone call it when their own timing is over. The delays run as
 * actions on the soldiers or their avatars and hold weak pointers, so the NewEntrance must stay
 * alive, under a shared_ptr, until the completion has run.
 */
#include "app/battle/NewEntrance.h"

#include "app/battle/BattleConstants.h"
#include "app/battle/BattleBaseLayer.h"
#include "app/battle/BattleContext.h"
#include "app/battle/BattleHost.h"
#include "app/battle/Soldier.h"
#include "app/utility/ArmatureHelpers.h"
#include "config/GlobalConstants.h"
#include "platform/anim/Armature.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionEase.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"

namespace {

constexpr float kScreenHeight = 960;
constexpr float kWalkFrom = 350;

platform::FiniteTimeActionPtr after(float seconds, std::function<void()> fn) {
    return platform::Sequence::create({platform::DelayTime::create(seconds), platform::CallFunc::create(std::move(fn))});
}

}  // namespace

NewEntrance::NewEntrance(std::weak_ptr<BattleBaseLayer> layer) : _layer(std::move(layer)) {}

void NewEntrance::showSolderIcon(const Soldier& soldier) {
    if (soldier.getSide() != 1) return;
    if (auto layer = _layer.lock()) layer->getHost()->showSolderIcon(soldier.getBattlePos());
}

void NewEntrance::entrance(const std::map<int, std::shared_ptr<Soldier>>& soldiers, std::function<void()> done,
                           bool animated) {
    _soldiers = soldiers;
    // With no soldiers, or with the layer gone, done is not called.
    if (soldiers.empty()) return;
    auto layer = _layer.lock();
    if (!layer) return;
    if (!animated) {
        for (const auto& [pos, s] : soldiers) {
            s->setVisible(true);
            // Style 0 matches no case of the switch below, so a later animated entrance lets this
            // soldier in at once.
            s->setStyle(0);
        }
        if (done) done();
        return;
    }
    // The count belongs to this call; the completion runs once, with the last to enter.
    const size_t n = soldiers.size();
    // The callback is copied into several actions, and the shared counter lets all the copies add
    // to one total. With three soldiers the third call runs done; if all of them enter at once,
    // that happens before entrance returns.
    auto count = std::make_shared<size_t>(0);
    auto entered = [count, n, done = std::move(done)] {
        if (++*count == n && done) done();
    };
    const bool idle = battleTraitsOf(layer->battle().getBattleType()).idle;
    std::weak_ptr<NewEntrance> weak = shared_from_this();
    int k = 0;
    for (const auto& [pos, s] : soldiers) {
        s->setVisible(true);
        std::weak_ptr<Soldier> weakSoldier = s;
        switch (s->getStyle()) {
            case 1:
                // A soldier that stayed from the last wave already stands on the field, so it
                // counts as entered without walking.
                if (s->isRemain()) {
                    entered();
                } else {
                    walk(s, entered);
                }
                break;
            case 2: {
                // The soldier is already visible, so its avatar is shrunk to nothing until
                // capsule_ grows it back to 1.
                if (auto avatar = s->getAvatar()) avatar->setScale(0);
                // k counts soldiers of every style in ascending position, so the third in the
                // table starts 0.2 s after the base delay even if the first two do not use a
                // capsule.
                const float start = static_cast<float>(k) * 0.1f + (idle ? kIdleCapsuleStart : kCapsuleStart);
                s->runAction(after(start, [weak, weakSoldier, entered] {
                    auto self = weak.lock();
                    auto me = weakSoldier.lock();
                    if (self && me) self->capsule_(me, entered);
                }));
                break;
            }
            case 3:
                fallingStone(s, k, entered);
                break;
            default:
                entered();
                showSolderIcon(*s);
                break;
        }
        ++k;
    }
}

void NewEntrance::walk(const std::shared_ptr<Soldier>& soldier, std::function<void()> entered) {
    ++_soldierNumber;
    const platform::Vec2 home = soldier->getInitXY();
    // Side 1 comes from 350 below its home and the other side from 1310 above it: a home y of 300
    // gives -50 for the first, and 600 gives 1910 for the second.
    const float from = soldier->getSide() == 1 ? home.y - kWalkFrom : home.y + kScreenHeight + kWalkFrom;
    soldier->setPosition(home.x, from);
    soldier->setState(Soldier::RUN_EVT);
    std::weak_ptr<NewEntrance> weak = shared_from_this();
    std::weak_ptr<Soldier> weakSoldier = soldier;
    soldier->runAction(platform::Sequence::create(
        {platform::EaseBackOut::create(platform::MoveTo::create(kWalk, home)),
         platform::CallFunc::create([weak, weakSoldier, entered] {
             auto self = weak.lock();
             auto me = weakSoldier.lock();
             // Without the NewEntrance or the soldier this entrance is not counted, and the
             // completion stays uncalled.
             if (!self || !me) return;
             me->setState(Soldier::REST_EVT);
             ++self->_entranceNumber;
             entered();
         })}));
    // A second action beside the walk, with the same duration, so the icon appears as the soldier
    // gets home.
    soldier->runAction(after(kWalk, [weak, weakSoldier] {
        auto self = weak.lock();
        auto me = weakSoldier.lock();
        if (self && me) self->showSolderIcon(*me);
    }));
}

void NewEntrance::capsule_(const std::shared_ptr<Soldier>& soldier, std::function<void()> done) {
    if (auto effect = getAnim("scene", "eft_ui_chuchang", "", true)) {
        effect->setName("eft_ui_chuchang");
        soldier->addChild(effect, 100);
    }
    std::weak_ptr<NewEntrance> weak = shared_from_this();
    std::weak_ptr<Soldier> weakSoldier = soldier;
    auto grown = platform::CallFunc::create([weak, weakSoldier, done] {
        // The completion runs first and the pointers are locked after it, so the icon is skipped
        // if the completion has let go of either object.
        if (done) done();
        auto self = weak.lock();
        auto me = weakSoldier.lock();
        if (self && me) self->showSolderIcon(*me);
    });
    // Without an avatar the soldier still takes the growth's time.
    auto avatar = soldier->getAvatar();
    if (avatar) {
        avatar->runAction(platform::Sequence::create({platform::ScaleTo::create(kCapsuleGrowth, 1), grown}));
    } else {
        soldier->runAction(platform::Sequence::create({platform::DelayTime::create(kCapsuleGrowth), grown}));
    }
}

void NewEntrance::fallingStone(const std::shared_ptr<Soldier>& soldier, int k, std::function<void()> entered) {
    std::weak_ptr<NewEntrance> weak = shared_from_this();
    std::weak_ptr<Soldier> weakSoldier = soldier;
    // The stones fall one after another: k 0 starts without delay, and each later soldier waits
    // one kStoneStep more.
    soldier->runAction(after(static_cast<float>(k) * kStoneStep, [weak, weakSoldier, entered] {
        auto self = weak.lock();
        auto me = weakSoldier.lock();
        if (!self || !me) return;
        self->showSolderIcon(*me);
        // A soldier that stayed keeps its turn in the row but gets no stone, and enters as soon as
        // its delay is over.
        if (me->isRemain()) {
            me->showSoldier();
            entered();
            return;
        }
        // The avatar stays transparent while the stone falls, until showSoldier is called at the
        // end of kStoneFall.
        if (auto avatar = me->getAvatar()) avatar->setOpacity(0);
        if (auto stone = getAnim("other", "runin_2", "start", true)) {
            // Side 1 gets a scale of -1, which mirrors the stone; side -1 gets 1 and sees it
            // unmirrored.
            stone->setScaleX(static_cast<float>(-me->getSide()));
            me->addChild(stone, 9);
        }
        me->runAction(after(kStoneFall, [weakSoldier, entered] {
            if (auto s = weakSoldier.lock()) s->showSoldier();
            // Stands outside the check, so a soldier that is gone by now still counts and the
            // others' completion is not held up.
            entered();
        }));
    }));
}
