#pragma once
// The chat's connection over a WebSocket: text frames to the chat server, its events to
// the chat. The events come from the director's poll, on the game thread; dropping the
// socket (also from inside one of its events) ends it without further events.
#include <functional>
#include <memory>
#include <string>

#include "managers/ChatManager.h"
#include "platform/net/WebSocketClient.h"

class ChatSocket : public ChatManager::Connection {
public:
    // Starts connecting to `address`; a failure to start comes as an error and a close.
    ChatSocket(const std::string& address, platform::WebSocketClient::Listener listener);

    bool isOpen() const override;
    void sendText(const std::string& frame) override;
    void close() override;

private:
    platform::WebSocketClient _socket;
};
