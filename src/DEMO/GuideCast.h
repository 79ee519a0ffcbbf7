#pragma once
// The demo battle's spotlight: the tutorial's spotlight (a mask dimming all but one
// picture, a bouncing arrow, one tap let through to the control beneath the picture) with
// the demo's own hints, keys "1" to "5". With `forceXY` the hint bubble stands straight
// above the hole, at (x, y + the hole picture's height), instead of being kept on the
// screen by shifting.
//
// Options (all optional): `res`, `x`, `y`, `showTip` as the tutorial's spotlight reads
// them, and `forceXY`.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/ScopedNode.h"

class GuideCast;

namespace platform {
class Sprite;
}  // namespace platform

namespace demo {

class GuideCast : public platform::ScopedNode<platform::Node> {
public:
    static constexpr float kScreenWidth = 640;

    static std::shared_ptr<GuideCast> create(const platform::Json& options);
    const char* kind() const override { return "demo::GuideCast"; }

    // The demo's hint text of a key; empty for a key without one.
    static std::string getTips(const std::string& key);
    // The callback of a tap on the hole; with one set, that tap also removes the spotlight.
    void setClickCb(std::function<void()> fn);
    void setTouch(bool enabled);
    bool onTouch(platform::Vec2 worldPoint);

    const std::shared_ptr<::GuideCast>& spotlight() const { return _cast; }
    const std::shared_ptr<platform::Sprite>& hole() const;
    const std::shared_ptr<platform::Sprite>& bubble() const { return _bubble; }
    const std::shared_ptr<platform::Sprite>& pointer() const { return _pointer; }
    const std::shared_ptr<platform::Sprite>& arrow() const;

    GuideCast();
    ~GuideCast() override;

private:
    std::shared_ptr<::GuideCast> _cast;
    std::shared_ptr<platform::Sprite> _bubble, _pointer;
};

}  // namespace demo
