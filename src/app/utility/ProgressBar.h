#pragma once
// A horizontal bar for health, experience and the like: an optional background, a front
// bar, and an optional middle bar that trails the front one at half its speed, so that
// the part just lost or gained stays visible for a moment. Both bars fill from their left
// end. An animated change that ends at 100 or more tells its callback "full", one that
// ends at 0 or less "empty"; a change cut short by a newer one tells nothing.
//
// The value is a whole percentage, the start of the next animated change. It takes the
// target at once, before the animation ends, so a change made meanwhile starts from
// there.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Geometry.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/ScopedNode.h"

namespace platform {
class Label;
class ProgressTimer;
}  // namespace platform

class ProgressBar : public platform::ScopedNode<platform::Sprite> {
public:
    using Callback = std::function<void(const std::string& state)>;

    // Every field may be left out.
    struct Options {
        std::string beh;                // the background image
        std::string pre = "ui/hp.png";  // the front bar's image
        std::string mid;                // the middle bar's image
        platform::Vec2 oft;             // where both bars stand
        double value = 0;               // the starting percentage, drawn at once
        Callback func;                  // hears "full" and "empty"
    };

    static std::shared_ptr<ProgressBar> create(Options options);
    static std::shared_ptr<ProgressBar> create();
    ProgressBar() = default;
    const char* kind() const override { return "ProgressBar"; }

    // Moves to ceil(target) in `duration` seconds (by default 0.005 s per point of
    // distance, 0.5 s for the whole bar), the middle bar in twice that; at once, with no
    // end check, when `instant`. A target equal to the value does nothing.
    void setValue(double target, std::optional<double> duration = std::nullopt, bool instant = false);
    // Sets the value and draws both bars there at once; no callback.
    void setPercent(double percent);
    // Draws both bars at `percent` at once and keeps the value, so the next change
    // animates from the old value.
    void resetValue(double percent);
    double getValue() const { return _value; }

    // Replaces the bar's text with a size-13 label at x 0, a fifth of the way up the room
    // the background leaves above the label.
    void setTxt(const std::string& text);
    // The background draws at z - 2, the middle bar at z - 1, the front bar at z.
    void setGlobalZOrder(float z);
    // The opacity of the background and both bars.
    void setAlpha(uint8_t alpha);

    const std::shared_ptr<platform::Sprite>& getBackground() const { return _background; }
    const std::shared_ptr<platform::ProgressTimer>& getFrontBar() const { return _front; }
    const std::shared_ptr<platform::ProgressTimer>& getMiddleBar() const { return _middle; }
    const std::shared_ptr<platform::Label>& getLabel() const { return _label; }

private:
    void endCheck();

    std::shared_ptr<platform::Sprite> _background;
    std::shared_ptr<platform::ProgressTimer> _front, _middle;
    std::shared_ptr<platform::Label> _label;
    double _value = 0;
    Callback _callback;
};
