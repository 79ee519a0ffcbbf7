/*
 * Builds the moving parts of a versus banner from plain static helpers that hold no state: a head
 * centred in a frame, and two sides that start apart and slide together.
 */
#include "app/views/VsBanner.h"

#include <utility>

#include "app/views/ArenaIcon.h"
#include "data/ArenaPlayer.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInterval.h"

void VsBanner::putHead(const platform::NodePtr& frame, const std::string& face, const std::string& name) {
    if (!frame) return;
    ArenaPlayer player(0, 0, ArenaPlayer::ArenaSelf);
    player.face = face;
    player.name = name;
    auto head = ArenaIcon::create();
    head->setData(&player, ArenaIcon::ShowOnlyIcon);
    const platform::Size size = frame->getContentSize();
    // The offset puts the head's centre, not its origin, on the frame's middle: with a frame 100
    // wide and a head centre of 40 it stands at 10.
    head->setPosition(platform::Vec2(size.width / 2 - ArenaIcon::kHeadCentre, size.height / 2 - ArenaIcon::kHeadCentre));
    frame->addChild(head);
}

void VsBanner::slideSidesIn(const platform::NodePtr& own, const platform::NodePtr& other, float width, float delay,
                            float seconds) {
    // The side is shifted first and then moved by the same width the other way, so it ends exactly
    // at its layout position. Either side may be null.
    if (own) {
        own->setPositionX(own->getPositionX() - width);
        own->runAction(after(delay, platform::MoveBy::create(seconds, platform::Vec2(width, 0))));
    }
    if (other) {
        other->setPositionX(other->getPositionX() + width);
        other->runAction(after(delay, platform::MoveBy::create(seconds, platform::Vec2(-width, 0))));
    }
}

platform::FiniteTimeActionPtr VsBanner::after(float delay, platform::FiniteTimeActionPtr action) {
    return platform::Sequence::create({platform::DelayTime::create(delay), std::move(action)});
}
