#include "app/tips/chat/ChatMsgCell1.h"

#include <nlohmann/json.hpp>

#include "platform/core/JsonField.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;
using platform::ui::Text;

// The chat list's rows are of one size, whatever the layout's.
void ChatMsgCell1::init() { setContentSize({580, 80}); }

void ChatMsgCell1::updateView(const Json& message) {
    std::string who = JsonField::shownTextAt(message, "senderNick");  // digits may come as a number
    const int64_t level = JsonField::wholeOr(message, "senderLevel", 0);
    if (level > 0) who += " Lv." + std::to_string(level);
    setText("lblName", who);
    setText("lblMsg", JsonField::shownTextAt(message, "message"));
}

std::string ChatMsgCell1::shownName() const {
    auto name = part<Text>("lblName");
    return name ? name->getString() : std::string();
}

std::string ChatMsgCell1::shownText() const {
    auto text = part<Text>("lblMsg");
    return text ? text->getString() : std::string();
}
