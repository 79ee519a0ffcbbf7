#pragma once
// The emoji picker of the private chat and of the world panel: a layer over its host that
// takes every touch, the picker's background and a list of ChatEmojiCell rows, five emojis
// a row (1 to 18: rows of 5, 5, 5 and 3). A touch that begins outside the background hides
// it; a pick hides it and calls back with the emoji's number. Made once by its host, then
// only shown and hidden.
#include <functional>
#include <memory>

#include "platform/ui/Layout.h"
#include "platform/ui/ScopedNode.h"

namespace platform {
class Node;
namespace ui {
class ListView;
}
}  // namespace platform

class ChatEmojiPicker : public platform::ScopedNode<platform::ui::Layout> {
public:
    static constexpr const char* kPickerBackground = "ui/chat/Chat_bg_04.png";
    static constexpr const char* kPickerButton = "ui/chat/Chat_bt_04.png";
    static constexpr float kBackgroundHeight = 300, kListHeight = 290;

    // `area`: the layer's size and place in its host, all of it taking touches; the
    // background (`width` wide) stands on `footCentre` (in the layer), the list
    // `listWidth` wide centred on it.
    ChatEmojiPicker(platform::Size area, platform::Vec2 place, platform::Vec2 footCentre, float width,
                    float listWidth, std::function<void(int)> onPick);
    const char* kind() const override { return "ChatEmojiPicker"; }

    void showPicker();
    void hidePicker();
    bool isShowing() const { return isVisible(); }
    const std::shared_ptr<platform::ui::ListView>& list() const { return _list; }

private:
    std::function<void(int)> _onPick;
    std::shared_ptr<platform::Node> _background;
    std::shared_ptr<platform::ui::ListView> _list;
};
