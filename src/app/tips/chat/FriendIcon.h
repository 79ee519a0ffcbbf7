#pragma once
// One friend of the private chat's friend list, 136 by 100: the friend's portrait in its
// frame with the name below, grey while the friend is offline (seen 300 s ago or more), a
// red point for unread whispers, and an orange highlight while it is the selected friend.
// The highlight follows the dialog's FRIEND_ICON_SEL events while the cell is on the stage.
// The cell takes no touches, so the list under it scrolls; the list reports the tap.
#include <memory>
#include <string>

#include "platform/core/Json.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScopedNode.h"

namespace platform {
class Sprite;
class LayerColor;
namespace ui {
class ImageView;
class Text;
}  // namespace ui
}  // namespace platform

class FriendIcon : public platform::ScopedNode<platform::ui::Layout> {
public:
    static constexpr float kWidth = 136, kHeight = 100;
    static constexpr float kPortraitScale = 0.64f;
    static constexpr const char* kFrame = "ui/main/main_017.png";

    FriendIcon(const platform::Json& friendRecord, bool selected);
    const char* kind() const override { return "FriendIcon"; }
    void onEnter() override;

    const platform::Json& getData() const { return *_friend; }
    int64_t friendID() const;
    void setSelected(bool selected);
    bool isSelected() const;
    void showRedPoint(bool visible);
    bool isRedPointShown() const;
    bool isGrey() const;
    std::string shownName() const;

private:
    std::unique_ptr<platform::Json> _friend;
    std::shared_ptr<platform::Node> _frame;
    std::shared_ptr<platform::ui::Text> _name;
    std::shared_ptr<platform::LayerColor> _highlight;
    std::shared_ptr<platform::Sprite> _redPoint;
};
