#pragma once
// The chat, `g_chatManager`. Voice messages of other players, which the native side
// passes on, go into the world channel or into the whisper list of their sender like any
// chat message; system messages wait in their list for the city's marquee, which takes
// each once. Sending goes through the chat connection (`Connection`): the chat client
// implements it over its socket, tests replace it by a recording one; without an open
// connection nothing is sent. The socket itself and the chat screens arrive with the chat
// subsystem.
#include <cstdint>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <utility>

#include "platform/core/Json.h"

namespace platform {
class Node;
}

class ChatManager {
public:
    // Channel kinds.
    static constexpr int kChatMsgTypeWorld = 1;
    static constexpr int kChatMsgTypeWhisper = 2;
    static constexpr int kChatMsgTypeSystem = 10;
    // Content kinds.
    static constexpr int kChatMsgContentTypeVoice = 2;
    // A channel's list (or one partner's) keeps this many messages and drops its oldest.
    static constexpr size_t MAX_MESSAGES = 50;

    // The number of emojis a message may carry.
    static constexpr int kEmojiNum = 18;

    // Where the frames go: open or not, and one text frame written.
    class Connection {
    public:
        virtual ~Connection() = default;
        virtual bool isOpen() const = 0;
        virtual void sendText(const std::string& frame) = 0;
    };

    ChatManager();
    ~ChatManager();

    void setConnection(std::shared_ptr<Connection> connection) { _connection = std::move(connection); }
    bool isConnected() const { return _connection && _connection->isOpen(); }
    // Writes one frame {senderID, recvID, msgType, message, time, sign ""}; nothing is
    // stored or shown here, the message shows when the server sends it back. False (and
    // nothing written) while no connection is open.
    bool send(int kind, const std::string& text, int64_t recvID);
    bool send(int kind, const std::string& text) { return send(kind, text, 0); }
    // A new list of the stored messages of that kind, oldest first, at most MAX_MESSAGES;
    // for whispers those of the peer.
    platform::Json getMessages(int kind, int64_t peerID) const;
    platform::Json getMessages(int kind) const;

    // Unread whispers by sender: a whisper of somebody else counts one up.
    bool isShowWhisperRedPoint() const;
    int getWhisperRedPointCount(int64_t peerID);

    // Emojis 1 to kEmojiNum: the code written in square brackets into a message, and the
    // length of its animation.
    int getEmojiNum() const { return kEmojiNum; }
    std::string getEmojiText(int n) const;
    static int getEmojiFrames(int n);

    // The chat button of the screen on the stage, held weakly; none unregisters.
    void setChatButton(const std::shared_ptr<platform::Node>& button) { _chatButton = button; }
    std::shared_ptr<platform::Node> getChatButton() const { return _chatButton.lock(); }

    // Makes a voice chat message of `voice` (the native message) and `sender` (the JSON
    // text of the sender record: senderID, senderNick, senderLevel, senderImage,
    // senderVip), keeps it in the world list or the sender's whisper list, and
    // dispatches MESSAGE of CHAT_MSG with it. A sender record that is not a JSON object
    // is a message of nobody and is dropped, with a log line.
    void insertVoiceMsg(int kind, const platform::Json& voice, const std::string& sender);

    // Stores a received message record by its `msgType` (a whisper under its sender, a
    // system message in the system list, any other kind in the world list) and
    // dispatches MESSAGE of CHAT_MSG with it.
    void storeMsg(const platform::Json& record);
    // The next system message the city's marquee has not taken, in arrival order; nothing
    // when it has taken them all.
    std::optional<platform::Json> getNextBroadcastMsg();
    const platform::Json& getSystemMsgs() const { return *_system; }

    // Read flags of the world and the whisper channel; both start read. With a kind: that
    // channel is unread; without: the world or the whisper channel is.
    bool isMsgUnread() const;
    bool isMsgUnread(int kind) const;
    // Stores a channel's flag and dispatches READ_STATUS of CHAT_MSG with
    // {msgType, readStatus}.
    void setMsgReadStatus(int kind, bool read);

    // The world channel's messages, oldest first.
    const platform::Json& getWorldMsgs() const { return *_world; }
    // One partner's whisper messages, oldest first (an empty list for none).
    const platform::Json& getWhisperMsgs(int64_t partnerID) const;

    // The chat server's address from the server list; the connection opens to it.
    void setServer(std::string address) { _server = std::move(address); }
    const std::string& getServer() const { return _server; }

    // The floating chat button of the city; the tutorial hides it while its finger shows.
    void setChatButtonVisible(bool visible) { _chatButtonVisible = visible; }
    bool isChatButtonVisible() const { return _chatButtonVisible; }

private:
    bool _chatButtonVisible = true;
    static void keep(platform::Json& list, platform::Json message);

    std::unique_ptr<platform::Json> _world;
    std::unique_ptr<platform::Json> _system;
    size_t _broadcastMsgIndex = 0;
    std::map<int, bool> _read;
    std::map<int64_t, platform::Json> _whisper;
    std::unique_ptr<platform::Json> _empty;
    std::string _server;
    std::shared_ptr<Connection> _connection;
    std::map<int64_t, int> _whisperRedPoint;
    std::weak_ptr<platform::Node> _chatButton;
};

extern std::unique_ptr<ChatManager> g_chatManager;
