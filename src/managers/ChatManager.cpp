#include "managers/ChatManager.h"

#include <nlohmann/json.hpp>

#include "engine/Context.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "serviceModel/EventNames.h"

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
    Json record = Json::parse(sender, nullptr, false);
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
        auto& list = _whisper.try_emplace(JsonField::wholeOr(record, "senderID", 0), Json::array()).first->second;
        keep(list, record);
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
