#pragma once
// The formation strip: a fold-out column of the team's slot heads that the city header
// can place on the city screen. A tap on a head opens the team view on that slot, while
// the strip stands open and still.
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

namespace platform {
class Sprite;
namespace ui {
class Button;
}
}  // namespace platform

class GoBattleBg;

class FormatView : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kBackground = "ui/main/main_gtn_txk002.png";
    static constexpr const char* kToggle = "ui/main/main_011.png";
    static constexpr const char* kTogglePressed = "ui/main/main_012.png";
    static constexpr const char* kArrow = "ui/main/main_013.png";
    static constexpr float kOutSeconds = 0.3f;
    static constexpr float kInSeconds = 0.2f;
    static constexpr float kSlotStep = 108;
    static constexpr int kTextNoCandidate = 101070;

    // The strip as the city header places it by name: made, and unfolding.
    static std::shared_ptr<platform::Node> unfolding(const std::string& name);
    const char* kind() const override { return "FormatView"; }

    // At once: heads at their folded or open places, the background and arrow to match.
    void setState(bool open);
    void actionOut();
    void actionIn();
    void onToggle();
    // Each head shows the team pet of its slot, or the slot's empty or locked state.
    void updateUI();
    // A head's tap: acts only while the strip is open and not moving.
    void onSlotTapped(int slot);

    bool isOpen() const { return _open; }
    bool isMoving() const { return _moving; }
    int slotCount() const { return static_cast<int>(_heads.size()); }
    std::shared_ptr<GoBattleBg> head(int slot) const;
    std::shared_ptr<platform::Sprite> background() const { return _bg; }
    std::shared_ptr<platform::Sprite> arrow() const { return _arrow; }
    platform::Vec2 openPosition(int slot) const;
    platform::Vec2 foldedPosition(int slot) const;

private:
    void init() override;
    void actionTo(bool open, float seconds);

    bool _open = true;
    bool _moving = false;
    std::shared_ptr<platform::Sprite> _bg, _arrow;
    std::shared_ptr<platform::ui::Button> _toggle;
    std::vector<std::shared_ptr<GoBattleBg>> _heads;
};
