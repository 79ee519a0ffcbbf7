#pragma once
// One face of the avatar picker: a framed push button with the quality back plate and the
// face (a face row's picture, or a pet's icon), greyed with a lock while the face is
// locked. A face is unlocked when its row says `unlock` 0 or the player owns the pet of
// its id. A touch that moved more than 30 points on either axis is a scroll of the list,
// not a click.
#include <functional>
#include <memory>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"

namespace platform::ui {
class Button;
}

class FaceCell : public platform::Node {
public:
    using Click = std::function<void(const platform::Json& row, bool unlocked)>;
    static constexpr const char* kFrameImage = "ui/public/public_500.png";
    static constexpr const char* kLockImage = "ui/public/public_555.png";
    static constexpr float kClickMoveLimit = 30;

    // No row (null): an empty node.
    static std::shared_ptr<FaceCell> create(const platform::Json& row, Click click);
    const char* kind() const override { return "FaceCell"; }

    static bool isUnlocked(const platform::Json& row);
    bool unlocked() const { return _unlocked; }
    std::shared_ptr<platform::ui::Button> button() const { return _button; }
    std::shared_ptr<platform::Node> lock() const { return _lock; }
    std::shared_ptr<platform::Node> face() const { return _face; }

private:
    std::shared_ptr<platform::Json> _row;
    bool _unlocked = false;
    std::shared_ptr<platform::ui::Button> _button;
    std::shared_ptr<platform::Node> _face, _lock;
};
