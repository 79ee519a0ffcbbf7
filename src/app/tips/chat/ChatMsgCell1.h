#pragma once
// One row of the world chat list: the sender's name and level over the message. The row
// is reused for other messages as the list scrolls, so updateView replaces everything it
// shows. A player's name and text are shown as plain text, never read as markup.
#include <memory>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class ChatMsgCell1 : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/chat/chatMsgCell1.json";

    const char* kind() const override { return "ChatMsgCell1"; }

    void updateView(const platform::Json& message);

    // What the row shows now.
    std::string shownName() const;
    std::string shownText() const;

private:
    void init() override;
};
