#pragma once
// The chat, `g_chatManager`: one connection to the chat server and, for the run of one
// role, the last messages of the world channel, of each whisper peer and of the system
// announcements. Voice messages of other players, which the native side passes on, go
// into the world channel or into the whisper list of their peer like any chat message;
// system messages wait in their list for the city's marquee, which takes each once.
//
// Sending goes through the chat connection (`Connection`): `connect` opens the socket
// (ChatSocket), tests may set a recording one; without an open connection nothing is
// sent. The socket logs in with a frame of kind 100 that also carries the game server's
// login token (never logged), and after a lost socket the manager connects again 3 s
// later, by a delay it holds, so a restart that makes the singletons anew leaves none.
//
// Frames from the chat server are outside input: a frame that is no object, or of a kind
// the chat does not know, is dropped; `message` is never used as a format (only its first
// "%s" takes the text named by `pet`); player text reaches the screen only through
// `convertText`, escaped. The return to the login scene (`leaveToLogin`) closes the
// socket and forgets every message, flag and count, so the next role sees nothing of the
// one before.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <utility>

#include "platform/core/Json.h"
#include "platform/core/Registration.h"

namespace platform {
class Node;
}

class ChatManager {
public:
    // Channel kinds.
    static constexpr int kChatMsgTypeWorld = 1;
    static constexpr int kChatMsgTypeWhisper = 2;
    static constexpr int kChatMsgTypeSystem = 10;
    static constexpr int kChatMsgTypeLogin = 100;
    static constexpr int kChatMsgTypeOnline = 101;
    // Content kinds.
    static constexpr int kChatMsgContentTypeText = 1;
    static constexpr int kChatMsgContentTypeVoice = 2;
    // A lost socket is opened again this long after.
    static constexpr float kReconnectSeconds = 3;
    // An online query without an answer takes its mask away after this long.
    static constexpr float kOnlineQuerySeconds = 15;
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
        virtual void close() {}
    };

    ChatManager();
    ~ChatManager();

    void setConnection(std::shared_ptr<Connection> connection) { _connection = std::move(connection); }
    bool isConnected() const { return _connection && _connection->isOpen(); }
    // Opens the socket to `address` (which replaces the remembered one) or to the
    // remembered address; nothing while the SDK's openChat is off, without an address or
    // while a connection exists. Never fails; the socket logs in when it opens.
    void connect(std::optional<std::string> address = std::nullopt);
    // Closes the socket; no reconnect follows.
    void close();
    // The return to the login scene: closes the socket, forgets every stored message, the
    // read flags, the unread counts, the marquee's place, the whisper peer and a pending
    // online query. The server address and the chat button stay.
    void leaveToLogin();
    // One text frame from the chat server, as the socket delivers it.
    void onFrame(const std::string& text);
    // Writes one frame {senderID, recvID, msgType, message, time, sign ""}; nothing is
    // stored or shown here, the message shows when the server sends it back. False (and
    // nothing written) while no connection is open.
    bool send(int kind, const std::string& text, int64_t recvID);
    bool send(int kind, const std::string& text) { return send(kind, text, 0); }
    // The rule of a typed message, the same for the world panel and the private chat: the
    // text without leading and trailing blanks must not be empty, must hold at most
    // kMaxSendChars UTF-8 characters (an emoji code counts with its brackets), must come
    // kSendIntervalSeconds or more (whole seconds of the device clock) after the last
    // accepted send, and needs an open connection, else it would be lost. The first rule
    // broken is the answer; `text` is what goes.
    static constexpr size_t kMaxSendChars = 50;
    static constexpr int64_t kSendIntervalSeconds = 3;
    enum class SendRefusal { None, Empty, TooLong, TooFast, NotConnected };
    struct SendCheck {
        std::string text;
        SendRefusal refusal = SendRefusal::None;
    };
    SendCheck checkSend(const std::string& typed, int64_t lastSendSeconds, int64_t nowSeconds) const;
    // A new list of the stored messages of that kind, oldest first, at most MAX_MESSAGES;
    // for whispers those of the peer.
    platform::Json getMessages(int kind, int64_t peerID) const;
    platform::Json getMessages(int kind) const;

    // Unread whispers by sender: a whisper of somebody else counts one up.
    bool isShowWhisperRedPoint() const;
    int getWhisperRedPointCount(int64_t peerID);
    void clearWhisperRedPointCount(int64_t peerID) { _whisperRedPoint[peerID] = 0; }

    // The peer of the whisper about to be sent; an own whisper whose echo names no
    // `recvID` is filed under it. 0 while unset.
    void setRecverID(int64_t id) { _recverID = id; }
    int64_t getRecverID() const { return _recverID; }

    // Asks the chat server whether the peer is online; `callback` hears the answer
    // (true for online). Without an open connection it hears false at once and no mask
    // shows; with one the request mask shows until the answer, a lost socket or
    // kOnlineQuerySeconds, whichever comes first.
    void isPlayerOnLine(std::function<void(bool)> callback, int64_t peerID);

    // Markup for a rich label: every emoji code in square brackets becomes the label's
    // emoji tag with the table's frame count; all text between codes is escaped
    // (PlayerText), so a player's own markup shows as typed.
    std::string convertText(const std::string& text) const;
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
    // A voice message's address in the voice service (the first present of `message_body`,
    // `data`, `audiourl` and `url` of its `body`; "" for none) and its length in whole
    // seconds (the first present of `voiceDurationTime`, `audiotime`, `voiceDuration`, in
    // milliseconds).
    static std::string voiceAddressOf(const platform::Json& message);
    static int64_t voiceSecondsOf(const platform::Json& message);
    // The played mark lives in the stored records, which every list shows: a cell that
    // plays a voice message marks each stored message of that address played, and a cell
    // showing a copy asks here.
    void setVoicePlayed(const std::string& address);
    bool isVoicePlayed(const std::string& address) const;

    // Stores a message record by its `msgType`: sets the channel's unread flag (world
    // and system: the world's; whisper: the whisper's), files a whisper under its peer (an
    // own one under its `recvID`, else the last setRecverID peer; another's under its
    // sender, counted unread), another kind in its own list; an online answer ends the
    // pending query. Then dispatches MESSAGE of CHAT_MSG with it. Kinds other than 1, 2,
    // 10, 100 and 101 are dropped.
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
    void onOpen();
    void onLost();
    void endOnlineQuery();
    platform::Json frame(int kind, const std::string& text, int64_t recvID) const;

    std::unique_ptr<platform::Json> _world;
    std::unique_ptr<platform::Json> _system;
    // The lists of the kinds other than world, whisper and system (login and online
    // answers), by kind.
    std::map<int64_t, platform::Json> _others;
    size_t _broadcastMsgIndex = 0;
    std::map<int, bool> _read;
    std::map<int64_t, platform::Json> _whisper;
    std::unique_ptr<platform::Json> _empty;
    std::string _server;
    std::shared_ptr<Connection> _connection;
    std::map<int64_t, int> _whisperRedPoint;
    std::weak_ptr<platform::Node> _chatButton;
    int64_t _recverID = 0;
    std::function<void(bool)> _onlineCallback;
    bool _onlineMask = false;
    platform::Registration _onlineTimeout;
    platform::Registration _reconnect;
};

extern std::unique_ptr<ChatManager> g_chatManager;
