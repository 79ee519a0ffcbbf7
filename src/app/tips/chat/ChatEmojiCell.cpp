/*
 * Fills five pairs of button and picture from the entries array and hides the pairs left over. The
 * sheet is loaded before the pictures are set, because they are looked up by frame name; each
 * button shown then passes its own emoji number to one shared callback.
 */
#include "app/tips/chat/ChatEmojiCell.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/core/JsonField.h"
#include "platform/scene/SpriteFrameCache.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"

using platform::Json;
using platform::JsonField;

ChatEmojiCell::ChatEmojiCell(std::function<void(int)> onSelect, const Json& entries)
    : _onSelect(std::move(onSelect)), _entries(std::make_unique<Json>(entries)) {}

void ChatEmojiCell::loadSheet() {
    auto& frames = platform::SpriteFrameCache::getInstance();
    // The first frame of the first emoji stands for the sheet.
    if (!frames.getSpriteFrameByName(fmt::format("emoji/emoji{:02d}_{:02d}.png", 1, 1)))
        frames.addSpriteFramesWithFile(kSheet);
}

void ChatEmojiCell::init() {
    if (!hasLayout()) return;
    loadSheet();
    const Json& entries = *_entries;
    // The callback is moved out of the member and shared by the click handlers, so _onSelect must
    // not be used after this.
    auto select = std::make_shared<std::function<void(int)>>(std::move(_onSelect));
    for (int k = 1; k <= kPerRow; ++k) {
        auto button = part<platform::ui::Button>("btn" + std::to_string(k));
        auto face = part<platform::ui::ImageView>("emoji" + std::to_string(k));
        const size_t at = static_cast<size_t>(k - 1);
        // With three entries, k from 1 to 3 reads entries 0 to 2, while buttons 4 and 5 are hidden
        // and take no touches.
        const bool present = entries.is_array() && at < entries.size();
        if (face) face->setVisible(present);
        if (!button) continue;
        if (!present) {
            button->setVisible(false);
            button->setTouchEnabled(false);
            continue;
        }
        const Json& entry = entries[at];
        const int idx = static_cast<int>(JsonField::wholeOr(entry, "idx", 0));
        const std::string res = JsonField::textOr(entry, "res", "");
        if (!res.empty()) button->loadTextureNormal(res);
        // The number is padded to two digits to match the frame names: 7 gives "emoji07_01.png".
        if (face) face->loadTexture(fmt::format("#emoji/emoji{:02d}_01.png", idx));
        button->setSwallowTouches(false);
        _emojis.push_back(idx);
        button->addClickEventListener(whileAlive([select, idx](platform::ui::Widget*) {
            if (*select) (*select)(idx);
        }));
    }
}
