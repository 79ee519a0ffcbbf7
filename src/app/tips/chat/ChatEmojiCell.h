#pragma once
// A row of up to five emoji buttons, each showing its emoji's first frame from the chat's
// emoji sheet; a press calls back with the emoji's number. Buttons without an entry are
// hidden with their picture. The buttons let touches through, so the list under the row
// still scrolls.
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class ChatEmojiCell : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/chat/chatEmojiCell.json";
    static constexpr int kPerRow = 5;
    // The sheet of every emoji's frames ("emoji/emoji<nn>_<mm>.png").
    static constexpr const char* kSheet = "emoji/emoji.plist";

    // `entries`: up to kPerRow records {idx, res}: the emoji's number and the button image.
    ChatEmojiCell(std::function<void(int)> onSelect, const platform::Json& entries);
    const char* kind() const override { return "ChatEmojiCell"; }

    // The emoji numbers of the shown buttons, left to right.
    std::vector<int> shownEmojis() const { return _emojis; }

    // Loads the emoji sheet unless its frames are there (a memory sweep may have dropped
    // them); every view that shows emoji calls it before it builds any.
    static void loadSheet();

private:
    void init() override;

    std::function<void(int)> _onSelect;
    std::unique_ptr<platform::Json> _entries;
    std::vector<int> _emojis;
};
