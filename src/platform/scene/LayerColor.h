#pragma once
// A filled rectangle (window-sized unless told otherwise) in an RGBA colour. A touchable
// colour layer claims and swallows every touch that lands in it, so nothing behind it
// is touched (masks under dialogs, the short touch-swallowing guard).
#include <memory>

#include "platform/core/Geometry.h"
#include "platform/input/EventListenerTouch.h"
#include "platform/scene/Layer.h"

namespace platform {

class LayerColor : public Layer {
public:
    static std::shared_ptr<LayerColor> create();
    static std::shared_ptr<LayerColor> create(const Color4B& color);
    static std::shared_ptr<LayerColor> create(const Color4B& color, float width, float height);
    LayerColor();
    ~LayerColor() override;
    const char* kind() const override { return "LayerColor"; }

    void setColor4B(const Color4B& color);
    Color4B getColor4B() const { return Color4B(getColor(), getOpacity()); }

    // A touchable layer stays touchable when it is removed with cleanup and added again.
    void setTouchable(bool touchable);
    bool isTouchable() const { return _listener && _listener->isRegistered(); }

    void onEnter() override;

private:
    void registerListener();

    bool _touchable = false;
    std::shared_ptr<EventListenerTouch> _listener;
};

}  // namespace platform
