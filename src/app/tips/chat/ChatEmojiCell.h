#pragma once
// A row of up to five emoji buttons, each showing its emoji's first frame; a press calls
// back with the emoji's number. Buttons without an entry are hidden.
#include <functional>
#include <memory>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"

class ChatEmojiCell : public platform::Node {
public:
    static constexpr const char* LAYOUT = "ccs/chat/chatEmojiCell.json";
    static constexpr int kPerRow = 5;

    // `entries`: up to kPerRow records {idx, res}: the emoji's number and the button image.
    static std::shared_ptr<ChatEmojiCell> create(std::function<void(int)> onSelect, const platform::Json& entries);
    const char* kind() const override { return "ChatEmojiCell"; }

    // The emoji numbers of the shown buttons, left to right.
    std::vector<int> shownEmojis() const { return _emojis; }

private:
    platform::NodePtr _root;
    std::vector<int> _emojis;
};
