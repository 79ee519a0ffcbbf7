#pragma once
// One head of the formation strip: the team pet of its slot, the empty slot that waits
// for one, or the locked slot with the team level that opens it. A tap (start and end
// less than 20 units apart) asks its strip's handler, or says when a locked slot opens.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/ui/Layout.h"
#include "platform/ui/Screen.h"

namespace platform {
class Label;
class Sprite;
}  // namespace platform

class Pet;

class GoBattleBg : public platform::ui::Screen<platform::ui::Layout> {
public:
    static constexpr const char* kFrame = "ui/public/public_500.png";
    static constexpr const char* kIcon = "ui/public/public_504.png";
    static constexpr const char* kQuality = "ui/public/public_505.png";
    static constexpr const char* kEmptyQuality = "ui/public/public_507.png";
    static constexpr const char* kEmptyIcon = "ui/public/public_540.png";
    static constexpr const char* kLockedIcon = "ui/public/public_555.png";
    static constexpr int kTextLocked = 104043;
    static constexpr float kTapRange = 20;

    using TapHandler = std::function<void(int slot)>;

    GoBattleBg(int slot, TapHandler onTap) : _slot(slot), _onTap(std::move(onTap)) {}
    const char* kind() const override { return "GoBattleBg"; }

    // Shows the pet, or the empty or locked state of the slot.
    void setPet(const std::shared_ptr<Pet>& pet);
    // What a tap does: a locked slot's message, else the strip's handler.
    void onTap();

    int slot() const { return _slot; }
    bool isOpenSlot() const;
    std::shared_ptr<platform::Sprite> icon() const { return _icon; }
    std::shared_ptr<platform::Sprite> quality() const { return _quality; }
    std::shared_ptr<platform::Label> levelLabel() const { return _level; }

private:
    void init() override;
    int64_t openLevel() const;

    int _slot = 1;
    TapHandler _onTap;
    std::shared_ptr<platform::Sprite> _frame, _icon, _quality;
    std::shared_ptr<platform::Label> _level;
    platform::Vec2 _touchStart;
};
