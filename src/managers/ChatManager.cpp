#include "managers/ChatManager.h"

#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "engine/Context.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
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

}  // namespace

ChatManager::ChatManager()
    : _world(std::make_unique<Json>(Json::array())),
      _system(std::make_unique<Json>(Json::array())),
      _empty(std::make_unique<Json>(Json::array())) {}
ChatManager::~ChatManager() = default;

const Json& ChatManager::getWhisperMsgs(int64_t partnerID) const {
    auto it = _whisper.find(partnerID);
    return it == _whisper.end() ? *_empty : it->second;
}

void ChatManager::keep(Json& list, Json message) {
    list.push_back(std::move(message));
    while (list.size() > MAX_MESSAGES) list.erase(list.begin());
}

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
    if (kind == kChatMsgTypeWhisper) {
        auto& list = _whisper.try_emplace(message["senderID"].get<int64_t>(), Json::array()).first->second;
        keep(list, message);
    } else {
        keep(*_world, message);
    }
    if (g_gameContext) g_gameContext->dispatchEvt(Json{{"name", CHAT_MSG::MESSAGE}, {"data", message}});
}

void ChatManager::storeMsg(const Json& record) {
    if (!record.is_object()) return;
    const int64_t kind = JsonField::wholeOr(record, "msgType", 0);
    if (kind == kChatMsgTypeWhisper) {
        const int64_t sender = JsonField::wholeOr(record, "senderID", 0);
        auto& list = _whisper.try_emplace(sender, Json::array()).first->second;
        keep(list, record);
        if (!g_selfModel || sender != g_selfModel->getRoleID()) ++_whisperRedPoint[sender];
    } else if (kind == kChatMsgTypeSystem) {
        // A system message dropped at the limit moves the marquee's place back with it, so
        // the place still stands behind the last message taken.
        const bool full = _system->size() >= MAX_MESSAGES;
        keep(*_system, record);
        if (full && _broadcastMsgIndex > 0) --_broadcastMsgIndex;
    } else {
        keep(*_world, record);
    }
    if (g_gameContext) g_gameContext->dispatchEvt(Json{{"name", CHAT_MSG::MESSAGE}, {"data", record}});
}

std::optional<Json> ChatManager::getNextBroadcastMsg() {
    if (_broadcastMsgIndex >= _system->size()) return std::nullopt;
    return (*_system)[_broadcastMsgIndex++];
}

bool ChatManager::isMsgUnread(int kind) const {
    auto it = _read.find(kind);
    return it != _read.end() && !it->second;
}

bool ChatManager::isMsgUnread() const { return isMsgUnread(kChatMsgTypeWorld) || isMsgUnread(kChatMsgTypeWhisper); }

void ChatManager::setMsgReadStatus(int kind, bool read) {
    _read[kind] = read;
    if (g_gameContext)
        g_gameContext->dispatchEvt(
            Json{{"name", CHAT_MSG::READ_STATUS}, {"data", {{"msgType", kind}, {"readStatus", read}}}});
}

bool ChatManager::send(int kind, const std::string& text, int64_t recvID) {
    if (!isConnected()) {
        platform::Log::warning("chat: no open connection, message of kind {} not sent", kind);
        return false;
    }
    const Json frame = {
        {"senderID", g_selfModel ? g_selfModel->getRoleID() : 0},
        {"recvID", recvID},
        {"msgType", kind},
        {"message", text},
        {"time", g_svrManager ? g_svrManager->getNowServerTime() : 0},
        {"sign", ""},
    };
    _connection->sendText(frame.dump());
    return true;
}

Json ChatManager::getMessages(int kind, int64_t peerID) const {
    const Json& list = kind == kChatMsgTypeWhisper ? getWhisperMsgs(peerID)
                       : kind == kChatMsgTypeSystem ? *_system
                                                    : *_world;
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

int ChatManager::getWhisperRedPointCount(int64_t peerID) { return _whisperRedPoint[peerID]; }

std::string ChatManager::getEmojiText(int n) const {
    if (n < 1 || n > kEmojiNum || !g_clientDB) return {};
    return g_clientDB->getTextByID(200226 + n);
}

int ChatManager::getEmojiFrames(int n) {
    static constexpr int kFrames[kEmojiNum] = {21, 25, 37, 25, 64, 15, 15, 19, 28, 18, 6, 27, 25, 25, 29, 15, 26, 22};
    return n < 1 || n > kEmojiNum ? 0 : kFrames[n - 1];
}
