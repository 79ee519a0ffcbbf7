/*
 * Keeps its fill in the node's own colour and opacity, and a touch listener that is made on first
 * need and put back when the layer enters the stage. The wish to be touchable is stored apart from
 * the registration, so it survives a listener being dropped.
 */
#include "platform/scene/LayerColor.h"

#include "platform/input/EventDispatcher.h"
#include "platform/scene/Director.h"

namespace platform {

std::shared_ptr<LayerColor> LayerColor::create() { return std::make_shared<LayerColor>(); }

std::shared_ptr<LayerColor> LayerColor::create(const Color4B& color) {
    auto layer = std::make_shared<LayerColor>();
    layer->setColor4B(color);
    return layer;
}

std::shared_ptr<LayerColor> LayerColor::create(const Color4B& color, float width, float height) {
    auto layer = create(color);
    layer->setContentSize(Size(width, height));
    return layer;
}

LayerColor::LayerColor() { setColor4B(Color4B(0, 0, 0, 0)); }

LayerColor::~LayerColor() = default;  // the node's destructor drops the listener

// The alpha becomes the node's opacity, so it also fades the children while opacity cascades.
void LayerColor::setColor4B(const Color4B& color) {
    setColor(color.rgb());
    setOpacity(color.a);
}

void LayerColor::setTouchable(bool touchable) {
    _touchable = touchable;
    if (touchable) {
        registerListener();
        return;
    }
    if (_listener) Director::getInstance().getEventDispatcher().removeEventListener(_listener);
    _listener.reset();
}

void LayerColor::registerListener() {
    if (!_listener) {
        _listener = EventListenerTouch::create();
        _listener->setSwallowTouches(true);
        // The listener dies with this node, so the raw pointer never outlives it.
        _listener->onTouchBegan = [this](const Touch& touch, Event&) { return hitTest(touch.getLocation()); };
        _listener->claimsAt = [this](Vec2 at) { return hitTest(at); };
    }
    // setTouchable(true) on a registered layer, or a re-entry without cleanup, must not add the
    // listener a second time.
    if (!_listener->isRegistered())
        Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(_listener, this);
}

void LayerColor::onEnter() {
    Layer::onEnter();
    // A cleanup (removal with cleanup) drops the node's listeners; the setting stays.
    if (_touchable) registerListener();
}

}  // namespace platform
