#include "app/tips/chat/ChatMsgCell1.h"

#include <nlohmann/json.hpp>

#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;
using platform::ui::Text;

std::shared_ptr<ChatMsgCell1> ChatMsgCell1::create() {
    auto cell = std::make_shared<ChatMsgCell1>();
    cell->setContentSize({580, 80});
    cell->_root = platform::ui::LayoutReader::load(LAYOUT);
    if (cell->_root) cell->addChild(cell->_root);
    else platform::Log::warning("chat: cannot load {}", LAYOUT);
    return cell;
}

void ChatMsgCell1::updateView(const Json& message) {
    auto name = platform::ui::LayoutReader::findAs<Text>(_root, "lblName");
    auto text = platform::ui::LayoutReader::findAs<Text>(_root, "lblMsg");
    std::string who = JsonField::shownTextAt(message, "senderNick");  // digits may come as a number
    const int64_t level = JsonField::wholeOr(message, "senderLevel", 0);
    if (level > 0) who += " Lv." + std::to_string(level);
    if (name) name->setString(who);
    if (text) text->setString(JsonField::shownTextAt(message, "message"));
}

std::string ChatMsgCell1::shownName() const {
    auto name = platform::ui::LayoutReader::findAs<Text>(_root, "lblName");
    return name ? name->getString() : std::string();
}

std::string ChatMsgCell1::shownText() const {
    auto text = platform::ui::LayoutReader::findAs<Text>(_root, "lblMsg");
    return text ? text->getString() : std::string();
}
