// The native message pump and the reports about the role to the channel SDK.
#include <nlohmann/json.hpp>

#include "app/network/Http.h"
#include "config/ClientDB.h"
#include "engine/Context.h"
#include "launcher/Launcher.h"
#include "managers/ChatManager.h"
#include "managers/GuildManager.h"
#include "managers/LevelManager.h"
#include "managers/SceneManager.h"
#include "managers/SdkManager.h"

#include <functional>
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

// The guild name of a player without a guild.
constexpr int64_t TEXT_NO_GUILD = 127202;
constexpr const char* kTwoTexts = "(Ljava/lang/String;Ljava/lang/String;)V";

std::string signature(int texts) {
    std::string s = "(";
    for (int i = 0; i < texts; ++i) s += "Ljava/lang/String;";
    return s + ")V";
}

void dispatch(const char* name, const Json& message) {
    if (g_gameContext) g_gameContext->dispatchEvt(Json{{"name", name}, {"data", message}});
}

bool inLoginScene() {
    auto scene = platform::Director::getInstance().getRunningScene();
    return scene && scene->getName() == SceneManager::LOGIN_SCENE;
}

}  // namespace

// ---- the pump ------------------------------------------------------------------------

void SdkManager::onMsg() {
    std::optional<std::string> text;
    if (android()) {
        auto r = g_launcher->androidBridge->callStaticMethod(mainClass(), "YY_getMessage", Json::array(),
                                                             "()Ljava/lang/String;");
        if (r.ok && r.result().is_string()) text = r.result().get<std::string>();
    } else if (ios()) {
        text = askIosText("SDK_getMessage");
    }
    if (text && !text->empty()) processMsg(*text);
}

void SdkManager::processMsg(const std::string& text) {
    Json message = platform::JsonReader::parse(text, "sdk: a native message").value_or(Json());
    if (!message.is_object()) {
        platform::Log::warning("sdk: a native message that is not an object was skipped");
        return;
    }
    auto code = JsonField::wholeAt(message, "code");
    if (!code) return;
    auto senderText = [&message](const char* key) { return textOf(message.value(key, Json())); };
    switch (*code) {
        case kMsgVoiceLogin:
            YY_setDeviceInfo();
            dispatch(CHAT_MSG::IM_THIRD_LOGIN_RESP, message);
            break;
        case kMsgBindInfo: dispatch(CHAT_MSG::IM_GET_THIRDBINDINFO_RESP, message); break;
        case kMsgNetState: dispatch(CHAT_MSG::IM_NET_STATE_NOTIFY, message); break;
        case kMsgRecordStop: dispatch(CHAT_MSG::IM_RECORD_STOP_RESP, message); break;
        case kMsgRecordVolume: dispatch(CHAT_MSG::IM_RECORD_VOLUME_NOTIFY, message); break;
        case kMsgPlayPercent:
            if (JsonField::numberOr(message, "percent", 0) >= 100) hidePlayMask();
            dispatch(CHAT_MSG::IM_RECORD_PLAY_PERCENT_NOTIFY, message);
            break;
        case kMsgPlayFinished:
            if (_isPlayingAudio && _url && JsonField::textAt(message, "ext") == _url) {
                _isPlayingAudio = false;
                _url.reset();
                hidePlayMask();
            }
            dispatch(CHAT_MSG::IM_RECORD_FINISHPLAY_RESP, message);
            break;
        case kMsgWorldVoice:
        case kMsgWorldVoiceExt:
            if (g_chatManager)
                g_chatManager->insertVoiceMsg(ChatManager::kChatMsgTypeWorld, message,
                                              senderText(*code == kMsgWorldVoice ? "expand" : "ext1"));
            break;
        case kMsgWhisperVoice:
        case kMsgWhisperVoiceExt:
            if (g_chatManager)
                g_chatManager->insertVoiceMsg(ChatManager::kChatMsgTypeWhisper, message,
                                              senderText(*code == kMsgWhisperVoice ? "ext" : "ext1"));
            break;
        case kMsgReceipt:
            if (g_http) {
                g_http->_hideMask();
                g_http->post_Receipt(senderText("billNo"), senderText("receipt"));
            }
            // Only the text "1" is a completed receipt; and in the login scene there is no
            // role to credit yet.
            if (JsonField::textAt(message, "status") == "1" && !inLoginScene()) {
                ++orderCount;
                checkBill();
            }
            break;
        case kMsgBackToLogin:
            if (g_sceneManager) g_sceneManager->changeScene(SceneManager::LOGIN_SCENE);
            break;
        default: break;
    }
}

// ---- role reports --------------------------------------------------------------------

std::string SdkManager::roleDataKind(int kind) {
    switch (kind) {
        case 1: return "create";
        case 2: return "enter";
        case 3: return "levelup";
        case 4: return "pay";
    }
    return {};
}

std::string SdkManager::roleDataTwKind(int kind) {
    switch (kind) {
        case 1: return "rename";
        case 2: return "vipCenter";
        case 3: return "passN";
    }
    return {};
}

Json SdkManager::roleReport() const {
    Json role = roleFields();
    Json report = {{"accountId", openId}};
    for (const char* key : {"roleId", "roleName", "serverId", "serverName", "roleLevel", "vipLevel", "diamondValue",
                            "registerTime"})
        report[key] = role[key];
    std::string guild;
    if (g_guildManager) guild = JsonField::textOr(g_guildManager->getBaseInfo(), "alliance_name", "");
    if (guild.empty() && g_clientDB) guild = g_clientDB->getTextByID(TEXT_NO_GUILD);
    report["alliance_name"] = guild;
    report["nowServerTime"] = g_svrManager ? g_svrManager->getLastServerTime() : 0;
    if (orderId) report["orderID"] = *orderId;
    if (payCost) report["paycost"] = *payCost;
    return report;
}

Json SdkManager::roleReportTw() const {
    Json role = roleFields();
    Json report = {{"accountId", openId}};
    for (const char* key : {"roleId", "roleName", "serverId", "serverName", "roleLevel", "vipLevel"})
        report[key] = role[key];
    report["passN"] = levelText();
    return report;
}

void SdkManager::SDK_setRoleData(int kind) {
    sendRoleData("SDK_setRoleData", roleDataKind(kind), [this] { return roleReport(); }, "diamondValue");
}

void SdkManager::SDK_setRoleDataTw(int kind) {
    sendRoleData("SDK_setRoleDataTw", roleDataTwKind(kind), [this] { return roleReportTw(); }, "passN");
}

void SdkManager::sendRoleData(const char* method, const std::string& tag, const std::function<Json()>& report,
                              const char* lastField) {
    if (android()) {
        Json fields = report();
        auto r = g_launcher->androidBridge->callStaticMethod(mainClass(), method, Json::array({tag, fields.dump()}),
                                                             kTwoTexts);
        if (r.ok) return;
        // An older native side takes the report as eight texts.
        Json eight = {tag,
                      fields["roleId"],
                      fields["roleName"],
                      fields["roleLevel"],
                      fields["vipLevel"],
                      fields["serverId"],
                      fields["serverName"],
                      fields[lastField]};
        g_launcher->androidBridge->callStaticMethod(mainClass(), method, eight, signature(8));
    } else if (ios()) {
        g_launcher->iosBridge->callStaticMethod(std::string(Launcher::IOS_CONTROLLER), method,
                                                Json{{"tag", tag}, {"content", report().dump()}});
    }
}

// ---- channel log events --------------------------------------------------------------

void SdkManager::onLog(const std::string& type) { onLog(type, "", "", ""); }

void SdkManager::onLog(const std::string& type, const std::string& mission, const std::string& name,
                       const std::string& customValue) {
    if (type == "onEnterGame") {
        later(0.01f, [this] { onLogPost(700, "账号登录游戏服务器"); });
        onLogPostDC("/login/mobile");
    } else if (type == "onCreateRole") {
        onLogPostDC("/signup/mobile");
    }
    if (!android() && !ios()) return;

    std::string roleId, roleName, level = "1", vip = "0";
    if (g_selfModel && JsonField::find(g_selfModel->getRoleVo(), "roleID")) {
        Json role = roleFields();
        roleId = role["roleId"];
        roleName = role["roleName"];
        level = role["roleLevel"];
        vip = role["vipLevel"];
    }
    std::string serverId, serverName;
    if (g_selfModel) {
        auto [id, svrName] = g_selfModel->getSvrInfo();
        serverId = std::to_string(id);
        serverName = svrName;
    }
    if (android()) {
        if (channel == SILENT_LOG_CHANNEL) return;
        Json args = {type, openId, roleId, roleName, level, serverId, serverName, vip, mission, name, customValue};
        g_launcher->androidBridge->callStaticMethod(mainClass(), "SDK_onLog", args, signature(11));
    } else {
        Json keys = {{"type", type},           {"uid", openId},          {"roleId", roleId},
                     {"roleName", roleName},   {"roleLevel", level},     {"svrID", serverId},
                     {"svrName", serverName},  {"roleVipLevel", vip},    {"missionId", mission},
                     {"missionName", name},    {"customParams", customValue},
                     {"accountId", g_selfModel ? g_selfModel->getAccountUUID() : std::string()}};
        g_launcher->iosBridge->callStaticMethod(std::string(Launcher::IOS_CONTROLLER), "SDK_onLog", keys);
    }
}

void SdkManager::onLogPost(int code, const std::string& text) {
    if (g_http) g_http->post_Log(std::to_string(code), text);
}

void SdkManager::onLogPostDC(const std::string& path) {
    if (g_http) g_http->post_Log_DC(path, "");
}
