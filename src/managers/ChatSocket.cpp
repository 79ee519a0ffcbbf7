/*
 * Forwards each chat call to one WebSocket client and discards what open and send return, leaving
 * failures to the listener.
 */
#include "managers/ChatSocket.h"

ChatSocket::ChatSocket(const std::string& address, platform::WebSocketClient::Listener listener) {
    (void)_socket.open(address, std::move(listener));
}

bool ChatSocket::isOpen() const { return _socket.getReadyState() == platform::WebSocketClient::State::open; }

void ChatSocket::sendText(const std::string& frame) { (void)_socket.send(frame); }

void ChatSocket::close() { _socket.close(); }
