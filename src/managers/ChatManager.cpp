/*
 * Keeps one connection to the chat server and sorts what arrives into bounded message lists. A
 * server frame passes from onFrame(), which evens out its fields, to storeMsg(), which files it,
 * updates the unread marks and dispatches an event; voice messages join at storeMsg() through
 * insertVoiceMsg(). A lost connection schedules a retry with the last address, while close() ends
 * it without one. The online query shares the same socket, and its mask is lifted by an answer, a
 * timeout, a lost connection or the return to login.
 */
#include "managers/ChatManager.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "app/network/Http.h"
#include "config/ClientDB.h"
#include "config/ConfigLoader.h"
#include "engine/Context.h"
#include "engine/PlayerText.h"
#include "engine/Utf8Text.h"
#include "managers/ChatSocket.h"
#include "managers/SdkManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

std::unique_ptr<ChatManager> g_chatManager;

using platform::Json;
using platform::JsonField;

namespace {

// A nickname of digits may come as a number; the chat shows it as text either way.
std::string nick(const Json& record) {
    const Json* value = JsonField::find(record, "senderNick");
    if (!value || value->is_null()) return {};
    return value->is_string() ? value->get<std::string>() : value->dump();
}

// A field the chat reads as a number, from a number or a text of one; 0 for anything else.
Json number(const Json* value) {
    // Whole numbers are tried first so that ids and times stay integers in the record; only a
    // value with no whole reading is kept as a fraction.
    if (!value) return 0;
    if (auto whole = JsonField::whole(*value)) return *whole;
    if (auto any = JsonField::number(*value)) return *any;
    return 0;
}

// The message as shown: its first "%s" takes the text named by `pet`. The message is never
// used as a format, so any other per-cent sign, and "%s" without a text to fill in,
// stays as the server sent it.
std::string filled(const Json& data) {
    std::string message = JsonField::shownTextAt(data, "message");
    const size_t at = message.find("%s");
    if (at == std::string::npos) return message;
    const std::optional<int64_t> pet = JsonField::wholeAt(data, "pet");
    if (!pet) return message;
    std::optional<std::string> text = ConfigLoader::getConfigTextByID(static_cast<double>(*pet));
    if (!text) return message;
    message.replace(at, 2, *text);
    return message;
}

// storeMsg() gives kinds without a list of their own an entry in _others, so this fixed set leaves
// only login and online records to land there.
bool isKnownKind(int64_t kind) {
    return kind == ChatManager::kChatMsgTypeWorld || kind == ChatManager::kChatMsgTypeWhisper ||
           kind == ChatManager::kChatMsgTypeSystem || kind == ChatManager::kChatMsgTypeLogin ||
           kind == ChatManager::kChatMsgTypeOnline;
}

platform::Scheduler& scheduler() { return platform::Director::getInstance().getScheduler(); }

}  // namespace

// The lists start as arrays because a default Json is null. _empty is never filled: it is what the
// getters refer to when there is no list.
ChatManager::ChatManager()
    : _world(std::make_unique<Json>(Json::array())),
      _system(std::make_unique<Json>(Json::array())),
      _empty(std::make_unique<Json>(Json::array())) {}
ChatManager::~ChatManager() = default;

// An unknown partner gets the shared empty list and no entry is made. The reference points into
// the manager's own storage, so it follows later messages and ends when leaveToLogin() clears the
// map.
const Json& ChatManager::getWhisperMsgs(int64_t partnerID) const {
    auto it = _whisper.find(partnerID);
    return it == _whisper.end() ? *_empty : it->second;
}

// The oldest messages fall out at the front, which moves the index of every remaining one. Whoever
// remembers a place in a list has to correct it, as storeMsg() does for the marquee.
void ChatManager::keep(Json& list, Json message) {
    list.push_back(std::move(message));
    while (list.size() > MAX_MESSAGES) list.erase(list.begin());
}

// `sender` is JSON text describing who spoke, while `voice` is kept untouched as the body that
// voiceAddressOf() and voiceSecondsOf() read later. The record names no recvID, so an own voice
// whisper is filed under _recverID.
void ChatManager::insertVoiceMsg(int kind, const Json& voice, const std::string& sender) {
    Json record = platform::JsonReader::parse(sender, "chat: a voice message's sender").value_or(Json());
    if (!record.is_object()) {
        platform::Log::warning("chat: voice message without a sender record dropped");
        return;
    }
    Json message = {
        {"msgID", 0},
        {"msgType", kind},
        {"senderID", JsonField::wholeOr(record, "senderID", 0)},
        {"senderNick", nick(record)},
        {"senderLevel", JsonField::wholeOr(record, "senderLevel", 0)},
        {"senderImage", JsonField::wholeOr(record, "senderImage", 0)},
        {"senderVip", JsonField::wholeOr(record, "senderVip", 0)},
        {"time", g_svrManager ? g_svrManager->getNowServerTime() : 0},
        {"message", ""},
        {"playStatus", 0},
        {"contentType", kChatMsgContentTypeVoice},
        {"body", voice},
    };
    storeMsg(message);
}

// The tests run in a fixed order and the first failure is the one reported, so an empty text is
// refused as Empty even while offline. The trimmed text is returned with a refusal too. A message
// sent exactly kSendIntervalSeconds after the last one passes.
ChatManager::SendCheck ChatManager::checkSend(const std::string& typed, int64_t lastSendSeconds,
                                             int64_t nowSeconds) const {
    const char* space = " \t\r\n\v\f";
    const size_t from = typed.find_first_not_of(space);
    SendCheck check;
    if (from != std::string::npos) check.text = typed.substr(from, typed.find_last_not_of(space) - from + 1);
    if (check.text.empty()) check.refusal = SendRefusal::Empty;
    else if (Utf8Text::utfstrlen(check.text) > kMaxSendChars) check.refusal = SendRefusal::TooLong;
    else if (nowSeconds - lastSendSeconds < kSendIntervalSeconds) check.refusal = SendRefusal::TooFast;
    else if (!isConnected()) check.refusal = SendRefusal::NotConnected;
    return check;
}

// The first key present wins, even if its value turns out to be empty; later keys are not tried
// then. The address doubles as the identity of a voice message in setVoicePlayed() and
// isVoicePlayed().
std::string ChatManager::voiceAddressOf(const Json& message) {
    const Json* body = JsonField::find(message, "body");
    if (!body || !body->is_object()) return {};
    for (const char* key : {"message_body", "data", "audiourl", "url"})
        if (JsonField::find(*body, key)) return JsonField::shownTextAt(*body, key);
    return {};
}

int64_t ChatManager::voiceSecondsOf(const Json& message) {
    const Json* body = JsonField::find(message, "body");
    if (!body || !body->is_object()) return 0;
    // The durations are milliseconds, cut down to whole seconds: 2900 gives 2, and 900 gives 0.
    for (const char* key : {"voiceDurationTime", "audiotime", "voiceDuration"})
        if (JsonField::find(*body, key)) return JsonField::wholeOr(*body, key, 0) / 1000;
    return 0;
}

// Marks every stored copy with that address in the world and whisper lists, the same lists
// isVoicePlayed() searches. The mark lives in the message itself, so it is lost once the message
// drops out of its list.
void ChatManager::setVoicePlayed(const std::string& address) {
    if (address.empty()) return;
    auto mark = [&address](Json& list) {
        for (Json& message : list)
            if (JsonField::wholeOr(message, "contentType", 0) == kChatMsgContentTypeVoice &&
                voiceAddressOf(message) == address)
                message["playStatus"] = 1;
    };
    mark(*_world);
    for (auto& [peer, list] : _whisper) mark(list);
}

bool ChatManager::isVoicePlayed(const std::string& address) const {
    if (address.empty()) return false;
    auto played = [&address](const Json& list) {
        for (const Json& message : list)
            if (voiceAddressOf(message) == address && JsonField::wholeOr(message, "playStatus", 0) == 1) return true;
        return false;
    };
    if (played(*_world)) return true;
    for (const auto& [peer, list] : _whisper)
        if (played(list)) return true;
    return false;
}

// The single entrance for all messages. The lists and marks are brought up to date before the
// online callback and the event run, so both already find the new message stored.
void ChatManager::storeMsg(const Json& record) {
    if (!record.is_object()) return;
    const int64_t kind = JsonField::wholeOr(record, "msgType", 0);
    if (!isKnownKind(kind)) {
        // A peer could otherwise grow lists of made-up kinds without bound.
        platform::Log::warning("chat: a message of kind {} dropped", kind);
        return;
    }
    // World and system messages share one unread mark, kept under the world kind.
    if (kind == kChatMsgTypeWorld || kind == kChatMsgTypeSystem) _read[kChatMsgTypeWorld] = false;
    if (kind == kChatMsgTypeWhisper) _read[kChatMsgTypeWhisper] = false;
    std::function<void(bool)> answer;
    if (kind == kChatMsgTypeOnline) {
        endOnlineQuery();
        // Works on a copy, so the callback may start another query, which replaces
        // _onlineCallback, while it is still running. A record without recvOnline lifts the mask
        // but answers nothing.
        if (_onlineCallback && JsonField::find(record, "recvOnline")) answer = _onlineCallback;
    }

    if (kind == kChatMsgTypeWhisper) {
        const int64_t sender = JsonField::wholeOr(record, "senderID", 0);
        const bool own = g_selfModel && sender == g_selfModel->getRoleID();
        // An own whisper comes back from the server: it belongs to the peer it went to,
        // which the echo names; one that names none goes to the peer last written to.
        const int64_t echoPeer = JsonField::wholeOr(record, "recvID", 0);
        // For a player with role id 7, a whisper from 9 goes to list 9. The echo of an own one has
        // sender 7 and goes to list 9 if its recvID is 9, or to _recverID if recvID is 0.
        const int64_t peer = !own ? sender : echoPeer != 0 ? echoPeer : _recverID;
        keep(_whisper.try_emplace(peer, Json::array()).first->second, record);
        // Counted per sender, and only for messages from others, so an own echo raises no red
        // point.
        if (!own) ++_whisperRedPoint[sender];
    } else if (kind == kChatMsgTypeSystem) {
        // A system message dropped at the limit moves the marquee's place back with it, so
        // the place still stands behind the last message taken.
        const bool full = _system->size() >= MAX_MESSAGES;
        keep(*_system, record);
        // With the place at 5, the next message slides from index 5 to 4 when the oldest is
        // erased. A place of 0 stays: the erased message had not been taken yet and the marquee
        // passes over it.
        if (full && _broadcastMsgIndex > 0) --_broadcastMsgIndex;
    } else if (kind == kChatMsgTypeWorld) {
        keep(*_world, record);
    } else {
        keep(_others.try_emplace(kind, Json::array()).first->second, record);
    }
    if (answer) answer(JsonField::wholeOr(record, "recvOnline", 0) == 1);
    if (g_gameContext) g_gameContext->dispatchEvt(Json{{"name", CHAT_MSG::MESSAGE}, {"data", record}});
}

// Each call hands out one message and moves on. After nothing is returned the place stays at the
// end, so the next system message to arrive is the next one given.
std::optional<Json> ChatManager::getNextBroadcastMsg() {
    if (_broadcastMsgIndex >= _system->size()) return std::nullopt;
    return (*_system)[_broadcastMsgIndex++];
}

// A kind without an entry counts as read, which is the state of both marks at the start and after
// leaveToLogin().
bool ChatManager::isMsgUnread(int kind) const {
    auto it = _read.find(kind);
    return it != _read.end() && !it->second;
}

bool ChatManager::isMsgUnread() const { return isMsgUnread(kChatMsgTypeWorld) || isMsgUnread(kChatMsgTypeWhisper); }

// Announces the change itself, unlike storeMsg(), whose unread marks are covered by the message
// event.
void ChatManager::setMsgReadStatus(int kind, bool read) {
    _read[kind] = read;
    if (g_gameContext)
        g_gameContext->dispatchEvt(
            Json{{"name", CHAT_MSG::READ_STATUS}, {"data", {{"msgType", kind}, {"readStatus", read}}}});
}

Json ChatManager::frame(int kind, const std::string& text, int64_t recvID) const {
    return {
        {"senderID", g_selfModel ? g_selfModel->getRoleID() : 0},
        {"recvID", recvID},
        {"msgType", kind},
        {"message", text},
        {"time", g_svrManager ? g_svrManager->getNowServerTime() : 0},
        {"sign", ""},
    };
}

// True means the text was handed to the socket, not that it arrived. Nothing is stored here; a
// sent message enters the lists only when the server sends it back.
bool ChatManager::send(int kind, const std::string& text, int64_t recvID) {
    if (!isConnected()) {
        platform::Log::warning("chat: no open connection, message of kind {} not sent", kind);
        return false;
    }
    _connection->sendText(frame(kind, text, recvID).dump());
    return true;
}

// Without an address the last one is used again, which is how the retry calls it. An address given
// while a connection exists is remembered but leaves that connection alone, so it takes effect at
// the next connect.
void ChatManager::connect(std::optional<std::string> address) {
    if (g_sdkManager && !g_sdkManager->openChat) return;
    if (address) _server = std::move(*address);
    if (_server.empty() || _connection) return;
    // A pending retry is dropped here, since this attempt takes its place.
    _reconnect.reset();
    platform::WebSocketClient::Listener listener;
    listener.onOpen = [this] { onOpen(); };
    listener.onMessage = [this](const std::string& text) { onFrame(text); };
    listener.onClose = [this] { onLost(); };
    listener.onError = [this](const std::string& error) {
        platform::Log::warning("chat: the connection failed: {}", error);
        onLost();
    };
    _connection = std::make_shared<ChatSocket>(_server, std::move(listener));
}

void ChatManager::onOpen() {
    if (!_connection) return;
    // The server binds the connection to the role by the game server's token; the frame
    // keeps the six fields a server that reads no token expects.
    Json login = frame(kChatMsgTypeLogin, "", 0);
    login["token"] = g_svrManager ? g_svrManager->getToken() : std::string();
    _connection->sendText(login.dump());
}

// Both the error and the close listener lead here, and after close() the member is already empty,
// so a wanted close queues no retry.
void ChatManager::onLost() {
    if (!_connection) return;
    // The socket goes at its first error or close, so one lost socket queues one retry.
    _connection.reset();
    endOnlineQuery();
    if (!_reconnect.isRegistered())
        _reconnect = scheduler().performWithDelayGlobal([this] { connect(); }, kReconnectSeconds);
}

void ChatManager::close() {
    _reconnect.reset();
    // The member is emptied before the socket is closed: should closing call onLost() at once, it
    // finds no connection and returns without a retry.
    if (auto connection = std::move(_connection)) connection->close();
}

// Drops everything tied to the role, so the next login starts with empty lists, no unread marks
// and no peer last written to. The server address stays, so a later connect() needs none.
// endOnlineQuery() is called here because close() does not lift the mask.
void ChatManager::leaveToLogin() {
    close();
    endOnlineQuery();
    _onlineCallback = nullptr;
    _world->clear();
    _system->clear();
    _others.clear();
    _whisper.clear();
    _whisperRedPoint.clear();
    _read.clear();
    _broadcastMsgIndex = 0;
    _recverID = 0;
}

// A frame is an object with `code` and `data`. Any code but "success" is shown as an error tip and
// stores nothing; a successful frame without a data object is dropped silently.
void ChatManager::onFrame(const std::string& text) {
    std::optional<Json> frame = platform::JsonReader::parse(text, "chat: a frame of the chat server");
    if (!frame || !frame->is_object()) return;
    const std::string code = JsonField::shownTextAt(*frame, "code");
    if (code != "success") {
        if (g_tipManager && g_svrManager) g_tipManager->flyMsg(g_svrManager->getErrorText(code));
        return;
    }
    const Json* data = JsonField::find(*frame, "data");
    if (!data || !data->is_object()) return;
    Json record = *data;
    // Missing fields become 0 here, so every stored server message has all of them as numbers.
    for (const char* field : {"msgType", "senderID", "senderLevel", "senderImage", "senderVip", "time"})
        record[field] = number(JsonField::find(*data, field));
    // Written only when the server sent it, because storeMsg() takes its mere presence as the
    // answer to an online query.
    if (const Json* online = JsonField::find(*data, "recvOnline")) record["recvOnline"] = number(online);
    record["senderNick"] = nick(*data);
    record["message"] = filled(*data);
    record["contentType"] = kChatMsgContentTypeText;
    storeMsg(record);
}

// Without a connection the callback gets false at once. Otherwise it waits for an online record to
// reach storeMsg(); a timeout only lifts the mask and does not call it. A second query replaces
// the first one's callback.
void ChatManager::isPlayerOnLine(std::function<void(bool)> callback, int64_t peerID) {
    if (!isConnected()) {
        if (callback) callback(false);
        return;
    }
    _onlineCallback = std::move(callback);
    // The flag keeps showing and hiding the mask in pairs: a second query while the mask is up
    // does not show it again, and endOnlineQuery() hides it once.
    if (!_onlineMask && g_http) {
        g_http->_showMask();
        _onlineMask = true;
    }
    _onlineTimeout = scheduler().performWithDelayGlobal([this] { endOnlineQuery(); }, kOnlineQuerySeconds);
    send(kChatMsgTypeOnline, "", peerID);
}

void ChatManager::endOnlineQuery() {
    _onlineTimeout.reset();
    if (!_onlineMask) return;
    _onlineMask = false;
    if (g_http) g_http->_hideMask();
}

// Splits the text into emoji codes and the stretches between them. Only the stretches are escaped,
// so typed markup stays text while the emoji tags take effect. If [x] is the code of emoji 3, "hi
// [x]!" becomes the escaped "hi ", then "[emoji=3 frames=37][/emoji]", then the escaped "!".
std::string ChatManager::convertText(const std::string& text) const {
    std::string out;
    std::string plain;
    size_t at = 0;
    while (at < text.size()) {
        if (text[at] == '[') {
            // The longest code that stands here, so that no code is cut by a shorter one.
            int emoji = 0;
            size_t length = 0;
            for (int n = 1; n <= kEmojiNum; ++n) {
                const std::string code = getEmojiText(n);
                // An emoji without a text is passed over; otherwise a typed "[]" would match it.
                if (code.empty()) continue;
                const std::string written = "[" + code + "]";
                if (written.size() > length && text.compare(at, written.size(), written) == 0) {
                    emoji = n;
                    length = written.size();
                }
            }
            if (emoji != 0) {
                // The text collected so far has to go out before the tag, or it would end up
                // behind the emoji.
                out += PlayerText::escape(plain);
                plain.clear();
                out += fmt::format("[emoji={} frames={}][/emoji]", emoji, getEmojiFrames(emoji));
                at += length;
                continue;
            }
        }
        // A bracket that starts no code is ordinary text. Copying byte by byte keeps UTF-8 whole,
        // since no byte of a multi-byte character equals "[".
        plain += text[at++];
    }
    return out + PlayerText::escape(plain);
}

// Returns a copy that later messages do not change. `peerID` matters only for whispers; a kind
// without a list gives an empty array.
Json ChatManager::getMessages(int kind, int64_t peerID) const {
    auto other = _others.find(kind);
    const Json& list = kind == kChatMsgTypeWhisper ? getWhisperMsgs(peerID)
                       : kind == kChatMsgTypeSystem ? *_system
                       : kind == kChatMsgTypeWorld  ? *_world
                       : other != _others.end()     ? other->second
                                                    : *_empty;
    Json out = Json::array();
    const size_t from = list.size() > MAX_MESSAGES ? list.size() - MAX_MESSAGES : 0;
    for (size_t i = from; i < list.size(); ++i) out.push_back(list[i]);
    return out;
}

Json ChatManager::getMessages(int kind) const { return getMessages(kind, 0); }

bool ChatManager::isShowWhisperRedPoint() const {
    for (const auto& [peer, count] : _whisperRedPoint)
        if (count > 0) return true;
    return false;
}

// Asking about an unknown peer adds an entry of 0, which is why the method is not const.
// isShowWhisperRedPoint() looks for counts above 0, so such entries do not light it.
int ChatManager::getWhisperRedPointCount(int64_t peerID) { return _whisperRedPoint[peerID]; }

std::string ChatManager::getEmojiText(int n) const {
    if (n < 1 || n > kEmojiNum || !g_clientDB) return {};
    // Emoji numbers start at 1, so the first code is text 200227.
    return g_clientDB->getTextByID(200226 + n);
}

int ChatManager::getEmojiFrames(int n) {
    // Entry n - 1 belongs to emoji n, so emoji 5 has 64 frames. The order has to match that of the
    // code texts, and a change of kEmojiNum needs a matching change here.
    static constexpr int kFrames[kEmojiNum] = {21, 25, 37, 25, 64, 15, 15, 19, 28, 18, 6, 27, 25, 25, 29, 15, 26, 22};
    return n < 1 || n > kEmojiNum ? 0 : kFrames[n - 1];
}
