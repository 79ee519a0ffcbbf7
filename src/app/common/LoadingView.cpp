/*
 * Builds the busy overlay and ties its hold on touches to its time on the stage. The constructor
 * only assembles the spinner above the mask; the touch listener is taken in onEnter and given up
 * in onExit, so an overlay that was made but never added blocks nothing.
 */
#include "app/common/LoadingView.h"

#include "platform/anim/Armature.h"
#include "platform/anim/ArmatureAnimation.h"
#include "platform/anim/ArmatureDataManager.h"
#include "platform/input/EventDispatcher.h"
#include "platform/input/EventListenerTouch.h"
#include "platform/scene/Director.h"
#include "platform/scene/Sprite.h"

std::shared_ptr<LoadingView> LoadingView::create() { return std::make_shared<LoadingView>(); }

LoadingView::LoadingView() {
    auto& director = platform::Director::getInstance();
    const platform::Size size = director.getVisibleSize();

    // The armature data has to be loaded before create, which looks the spinner up by name.
    platform::ArmatureDataManager::getInstance().addArmatureFileInfo(kSpinnerFile);
    _spinner = platform::Armature::create(kSpinner);
    _spinner->setPosition(size.width / 2, size.height / 2);
    _spinner->getAnimation().playWithIndex(0, -1, 1);
    addChild(_spinner, 2);

    _mask = platform::Sprite::create(kMaskImage);
    _mask->setPosition(0, 0);
    _mask->setScale(kMaskScale);
    _mask->setOpacity(kMaskOpacity);
    addChild(_mask, 1);
}

void LoadingView::onEnter() {
    platform::Node::onEnter();
    // A capture: the overlay sees every touch first, claims it and lets none through,
    // wherever it lands, for as long as the overlay stands.
    auto listener = platform::EventListenerTouch::create();
    listener->setSwallowTouches(true);
    // Returning true claims the touch, and swallowing then keeps it from later listeners. The
    // other handlers stay empty because a claimed touch needs no further work.
    listener->onTouchBegan = [](const platform::Touch&, platform::Event&) { return true; };
    listener->onTouchMoved = [](const platform::Touch&, platform::Event&) {};
    listener->onTouchEnded = [](const platform::Touch&, platform::Event&) {};
    listener->onTouchCancelled = [](const platform::Touch&, platform::Event&) {};
    _touches = platform::Director::getInstance().getEventDispatcher().addEventListenerWithFixedPriority(
        listener, kTouchPriority);
}

void LoadingView::onExit() {
    // Replacing the registration with an empty one ends the capture taken in onEnter.
    _touches = {};
    platform::Node::onExit();
}
