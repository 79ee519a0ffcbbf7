// The reward boxes a fallen enemy drops (part of Soldier).
#include <nlohmann/json.hpp>

#include "app/battle/Soldier.h"
#include "engine/Context.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/ui/ImageView.h"
#include "serviceModel/EventNames.h"

namespace {

constexpr const char* kBoxImage = "ui/public/public_255.png";
constexpr int kBoxZOrder = 2000;

// One box on its way to the counter. Whichever way it leaves first (flying by itself or
// tapped) counts it and takes it away; the other way then finds it gone.
struct BoxFlight {
    // The box's touch listener and its actions hold the flight, so a strong pointer back to the
    // box would form a ring that keeps both alive after the box is removed.
    std::weak_ptr<platform::Node> box;
    bool leaving = false;  // tapped: its own flight is stopped
    bool counted = false;

    void arrive() {
        // Set before the event goes out, so a handler that leads back here cannot count the same
        // box twice.
        if (counted) return;
        counted = true;
        if (g_gameContext) g_gameContext->dispatchEvt(platform::Json{{"name", BATTLE_MSG::ADDBOX_COUNT}});
        if (auto node = box.lock()) node->removeFromParent();
    }
};

}  // namespace

void Soldier::dropBox() {
    auto* parent = getParent();
    // Replaced before the early return, so the flag exists and is false even when nothing drops.
    // Boxes of an earlier drop keep the flag they captured.
    _canTouch = std::make_shared<bool>(false);
    if (!parent || _boxNum <= 0) return;
    const platform::Size screen = platform::Director::getInstance().getVisibleSize();
    const platform::Vec2 target = parent->convertToNodeSpace({146, screen.height - 8});
    const platform::Vec2 start = getPosition();
    // The callbacks capture this copy and not the soldier, so they still work if the soldier is
    // destroyed while its boxes are in the air.
    std::shared_ptr<bool> canTouch = _canTouch;
    for (int i = 1; i <= _boxNum; ++i) {
        auto box = platform::ui::ImageView::create(kBoxImage);
        box->setPosition(start);
        box->setScale(0.1f);
        box->setTouchEnabled(true);
        parent->addChild(box, kBoxZOrder);
        auto flight = std::make_shared<BoxFlight>();
        flight->box = box;
        const float h = box->getContentSize().height;
        // Landing spots step down by a quarter of the box height: with a height of 40, box 1 lands
        // 10 below the soldier and box 3 lands 30 below.
        const platform::Vec2 landing{start.x, start.y - static_cast<float>(i) * h / 4};
        platform::BezierConfig curve;
        curve.endPosition = landing;
        curve.controlPoint1 = {start.x - 100, start.y};
        curve.controlPoint2 = {landing.x - 100, landing.y};
        // Box 1 lands and settles after 0.6 s, which allows tapping for the whole drop, even for
        // boxes still flying. Left alone, box 3 waits 0.2 s and is counted at 0.2 + 0.5 + 0.1 + 1
        // + 0.3 = 2.1 s.
        box->runAction(platform::Sequence::create({
            platform::DelayTime::create(0.1f * static_cast<float>(i - 1)),
            platform::Spawn::create({platform::ScaleTo::create(0.5f, 1.1f), platform::BezierTo::create(0.5f, curve)}),
            platform::ScaleTo::create(0.1f, 1),
            platform::CallFunc::create([canTouch] { *canTouch = true; }),
            platform::DelayTime::create(1),
            platform::MoveTo::create(0.3f, {target.x, target.y - 15}),
            platform::CallFunc::create([flight] { flight->arrive(); }),
        }));
        box->addTouchEventListener([flight, canTouch, target](platform::ui::Widget*,
                                                              platform::ui::Widget::TouchEventType type) {
            if (type != platform::ui::Widget::TouchEventType::ENDED || !*canTouch || flight->leaving) return;
            auto node = flight->box.lock();
            if (!node || flight->counted) return;
            flight->leaving = true;
            // Without this the box's own sequence would keep moving it against the tap's flight
            // and could count it at its own time.
            node->stopAllActions();
            node->runAction(platform::Sequence::create({
                platform::MoveTo::create(0.3f, {target.x - 15, target.y - 15}),
                platform::CallFunc::create([flight] { flight->arrive(); }),
            }));
        });
    }
}
