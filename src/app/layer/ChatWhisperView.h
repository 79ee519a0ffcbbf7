#pragma once
// What the city's footer asks of the open private chat: to turn to another player, whose
// record a whisper request carries, as when that player's cell is picked.
#include "platform/core/Json.h"

class ChatWhisperView {
public:
    virtual ~ChatWhisperView() = default;
    virtual void showChatWhisper(const platform::Json& player) = 0;
};
