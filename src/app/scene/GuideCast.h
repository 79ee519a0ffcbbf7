#pragma once
// The spotlight: a mask that dims the whole screen except one picture, with an optional
// hint bubble and a bouncing arrow, letting one tap through to the control beneath the
// picture. No flow of the game creates it; it is a finished piece for the tutorial.
//
// Options (all optional): `res` the picture of the lit hole, `x` and `y` its centre,
// `showTip` the hint key ("1" to "5"; no bubble without it).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Json.h"
#include "platform/core/Registration.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

namespace platform {
class Sprite;
}

class GuideCast : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* DEFAULT_RES = "ui/guide/guide_gtn_ydjs004.png";
    static constexpr const char* BUBBLE_IMAGE = "ui/guide/guide_004.png";
    static constexpr const char* POINTER_IMAGE = "ui/public/public_85.png";
    static constexpr const char* ARROW_IMAGE = "ui/guide/guide_gtn_jt002.png";
    static constexpr int kMaskAlpha = 150;
    static constexpr float kStencilAlpha = 0.2f;
    static constexpr float kScreenWidth = 640;
    // Sees every touch before the nodes beneath it.
    static constexpr int kTouchPriority = -1000;

    static std::shared_ptr<GuideCast> create(const platform::Json& options);
    const char* kind() const override { return "GuideCast"; }
    void onExit() override;

    // The hint text of a key; empty for a key without one.
    static std::string getTips(const std::string& key);
    // The hint bubble of a hole at (x, y), added to `host` over the mask: the text under
    // the bubble's top edge and the pointer beneath it at x. The bubble stands at
    // (x, 2y + 15), shifted sideways to stand whole on the screen, or at `at` when given.
    struct Bubble {
        std::shared_ptr<platform::Sprite> bubble, pointer;
    };
    static Bubble addBubble(platform::Node& host, const std::string& text, float x, float y,
                            std::optional<platform::Vec2> at = std::nullopt);
    void setClickCb(std::function<void()> fn) { _func = std::move(fn); }
    // Adds or removes the touch handler; on at construction.
    void setTouch(bool enabled);
    // A touch that begins on the hole runs the callback (and removes the spotlight when one
    // is set) and is declined, so it reaches the control beneath; any other is claimed.
    bool onTouch(platform::Vec2 worldPoint);

    const std::shared_ptr<platform::Sprite>& hole() const { return _sprite; }
    const std::shared_ptr<platform::Sprite>& bubble() const { return _bubble; }
    const std::shared_ptr<platform::Sprite>& pointer() const { return _pointer; }
    const std::shared_ptr<platform::Sprite>& arrow() const { return _arrow; }

    GuideCast();
    ~GuideCast() override;

private:
    std::shared_ptr<platform::Sprite> _sprite, _bubble, _pointer, _arrow;
    std::function<void()> _func;
    platform::Registration _touch;
};
