/*
 * Gives a button one swallowing touch listener, built on first use and registered only while it is
 * not, so registerTouch may be called again without adding a second one.
 */
#include "app/components/SelfTouchNode.h"

#include "platform/input/EventDispatcher.h"
#include "platform/input/EventListenerTouch.h"
#include "platform/scene/Director.h"

void SelfTouchNode::onEnter() {
    Node::onEnter();
    registerTouch();
}

void SelfTouchNode::registerTouch() {
    if (!_listener) {
        _listener = platform::EventListenerTouch::create();
        _listener->setSwallowTouches(true);
        _listener->onTouchBegan = [this](const platform::Touch& touch, platform::Event&) {
            // A handler may remove the node from its parent; this reference keeps it alive until
            // the call returns.
            auto keep = shared_from_this();
            return onTouchBegan(touch);
        };
        _listener->onTouchEnded = [this](const platform::Touch& touch, platform::Event&) {
            auto keep = shared_from_this();
            onTouchEnded(touch);
        };
        extendListener(*_listener);
    }
    if (!_listener->isRegistered())
        platform::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(_listener, this);
}
