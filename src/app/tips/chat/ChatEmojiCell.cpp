#include "app/tips/chat/ChatEmojiCell.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"

using platform::Json;
using platform::JsonField;

std::shared_ptr<ChatEmojiCell> ChatEmojiCell::create(std::function<void(int)> onSelect, const Json& entries) {
    auto cell = std::make_shared<ChatEmojiCell>();
    cell->_root = platform::ui::LayoutReader::load(LAYOUT);
    if (!cell->_root) {
        platform::Log::warning("chat: cannot load {}", LAYOUT);
        return cell;
    }
    cell->setContentSize(cell->_root->getContentSize());
    cell->addChild(cell->_root);
    auto select = std::make_shared<std::function<void(int)>>(std::move(onSelect));
    for (int k = 1; k <= kPerRow; ++k) {
        auto button = platform::ui::LayoutReader::findAs<platform::ui::Button>(cell->_root, "btn" + std::to_string(k));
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
        cell->_emojis.push_back(idx);
        button->addClickEventListener([select, idx](platform::ui::Widget*) {
            if (*select) (*select)(idx);
        });
    }
    return cell;
}
