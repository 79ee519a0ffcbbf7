#include "app/tips/chat/ChatEmojiCell.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/core/JsonField.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"

using platform::Json;
using platform::JsonField;

ChatEmojiCell::ChatEmojiCell(std::function<void(int)> onSelect, const Json& entries)
    : _onSelect(std::move(onSelect)), _entries(std::make_unique<Json>(entries)) {}

void ChatEmojiCell::init() {
    if (!hasLayout()) return;
    const Json& entries = *_entries;
    auto select = std::make_shared<std::function<void(int)>>(std::move(_onSelect));
    for (int k = 1; k <= kPerRow; ++k) {
        auto button = part<platform::ui::Button>("btn" + std::to_string(k));
        if (!button) continue;
        const size_t at = static_cast<size_t>(k - 1);
        if (!entries.is_array() || at >= entries.size()) {
            button->setVisible(false);
            button->setTouchEnabled(false);
            continue;
        }
        const Json& entry = entries[at];
        const int idx = static_cast<int>(JsonField::wholeOr(entry, "idx", 0));
        const std::string res = JsonField::textOr(entry, "res", "");
        if (!res.empty()) button->loadTextureNormal(res);
        auto face = platform::Sprite::create(fmt::format("emoji/emoji{:02d}_01.png", idx));
        if (face) {
            const auto size = button->getContentSize();
            face->setPosition({size.width / 2, size.height / 2});
            button->addChild(face);
        }
        _emojis.push_back(idx);
        button->addClickEventListener([select, idx](platform::ui::Widget*) {
            if (*select) (*select)(idx);
        });
    }
}
