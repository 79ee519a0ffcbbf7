// Voice chat: the commands to the voice SDK behind the native side.
#include <nlohmann/json.hpp>

#include "app/network/Http.h"
#include "launcher/Launcher.h"
#include "managers/SdkManager.h"
#include "platform/core/JsonField.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

enum VoiceCommand : int {
    kVoiceLogin = 101,
    kVoiceDeviceInfo = 103,
    kVoiceBindInfo = 104,
    kVoiceStartRecord = 105,
    kVoiceStopRecord = 106,
    kVoicePlay = 107,
    kVoiceStopPlay = 108,
    kVoiceRecordInfo = 111,
    kVoiceChannelMsg = 112,
    kVoiceFriendMsg = 113,
};

}  // namespace

void SdkManager::YY_API(int command, int64_t number1, int64_t number2, const std::string& text1,
                        const std::string& text2, const std::string& text3) {
    later(VOICE_DELAY, [=, this] {
        // The switch is read when the command leaves, as the voice SDK would see it.
        if (!android() || !openVoice) return;
        Json args = {command, std::to_string(number1), std::to_string(number2), text1, text2, text3};
        g_launcher->androidBridge->callStaticMethod(
            mainClass(), "YY_Api", args,
            "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
    });
}

void SdkManager::voiceIos(const std::string& method, const Json& keys) {
    if (!ios()) return;
    g_launcher->iosBridge->callStaticMethod(std::string(Launcher::IOS_VOICE_SDK), method, keys);
}

void SdkManager::YY_login() {
    const int64_t roleId = g_selfModel ? g_selfModel->getRoleID() : 0;
    std::optional<int64_t> recent;
    if (g_selfModel) {
        const Json& login = g_selfModel->getLoginVo();
        const Json* data = JsonField::find(login, "data");
        const Json* account = data ? JsonField::find(*data, "accountDB") : nullptr;
        const Json* track = account ? JsonField::find(*account, "loginTrack") : nullptr;
        if (track && track->is_array() && !track->empty()) recent = JsonField::whole((*track)[0]);
    }
    int64_t zone = 1;
    if (g_launcher) zone = JsonField::wholeFromText(g_launcher->zoneID).value_or(1);
    // The voice service names a game service by a whole number; an account without a
    // server history gets one from its role id, cut to whole hundred-thousands.
    const int64_t serviceId = recent.value_or(roleId / 100000) + zone * 1000;
    YY_login(roleFields()["roleId"].get<std::string>(), std::to_string(serviceId));
}

void SdkManager::YY_login(const std::string& userId, const std::string& serviceId) {
    YY_API(kVoiceLogin, 0, 0, userId, serviceId, "");
    voiceIos("login", {{"userid", userId}, {"pgameServiceID", serviceId}});
}

void SdkManager::YY_setDeviceInfo() {
    std::string uuid = roleFields()["roleId"].get<std::string>();
    if (uuid.empty()) uuid = "0";
    YY_setDeviceInfo(uuid, std::to_string(g_launcher ? g_launcher->getAppVersionCode() : 1));
}

void SdkManager::YY_setDeviceInfo(const std::string& uuid, const std::string& appVersion) {
    YY_API(kVoiceDeviceInfo, 0, 0, uuid, appVersion, "");
    voiceIos("setDeviceInfo", {{"uuid", uuid}, {"appVersion", appVersion}});
}

void SdkManager::YY_getThirdBindInfo(const std::string& uid) { YY_getThirdBindInfo(voiceAppId, uid); }

void SdkManager::YY_getThirdBindInfo(const std::string& appId, const std::string& uid) {
    YY_API(kVoiceBindInfo, JsonField::wholeFromText(appId).value_or(0), 0, uid, "", "");
    voiceIos("getThirdBindInfo", {{"appid", appId}, {"uid", uid}});
}

void SdkManager::YY_startRecord(const std::string& filePath, const std::string& ext) {
    _isRecording = true;
    YY_API(kVoiceStartRecord, 0, 0, filePath, ext, "");
    voiceIos("startRecord", {{"strfilepath", filePath}, {"ext", ext}});
}

void SdkManager::YY_stopRecord() {
    _isRecording = false;
    YY_API(kVoiceStopRecord, 0, 0, "", "", "");
    voiceIos("stopRecord", Json::object());
}

void SdkManager::YY_playAudio(const std::string& url, const std::string& filePath, const std::string& ext) {
    _isPlayingAudio = true;
    _url = url;
    YY_API(kVoicePlay, 0, 0, url, filePath, ext);
    voiceIos("playAudio", {{"strUrl", url}, {"strfilepath", filePath}, {"ext", ext}});
}

void SdkManager::YY_stopPlayAudio() {
    _isPlayingAudio = false;
    _url.reset();
    hidePlayMask();
    YY_API(kVoiceStopPlay, 0, 0, "", "", "");
    voiceIos("stopPlayAudio", Json::object());
}

void SdkManager::YY_setRecordInfo(int64_t times, int64_t volume) {
    YY_API(kVoiceRecordInfo, times, 0, std::to_string(volume), "", "");
    voiceIos("setRecordInfo", {{"times", std::to_string(times)}, {"volume", std::to_string(volume)}});
}

void SdkManager::YY_sendChannelVoiceMsg(const std::string& filePath, int64_t duration, const std::string& wildcard,
                                        const std::string& ext) {
    YY_API(kVoiceChannelMsg, duration, 0, filePath, wildcard, ext);
    voiceIos("channelVoiceMsg",
             {{"filePath", filePath}, {"voiceDuration", std::to_string(duration)}, {"wildcard", wildcard}, {"ext", ext}});
}

void SdkManager::YY_sendFriendVoiceMsg(int64_t voiceId, const std::string& fileUrl, int64_t duration,
                                       const std::string& ext, const std::string& flag) {
    YY_API(kVoiceFriendMsg, voiceId, duration, fileUrl, ext, flag);
    voiceIos("chatFriendAudioMsg", {{"yunvaId", std::to_string(voiceId)},
                                    {"fileUrl", fileUrl},
                                    {"duration", std::to_string(duration)},
                                    {"ext", ext},
                                    {"flag", flag}});
}

void SdkManager::YY_CallBack(int number) {
    if (!android()) return;
    g_launcher->androidBridge->callStaticMethod(mainClass(), "YY_CallBack", Json::array({number}), "(I)V");
}

void SdkManager::showPlayMask() {
    if (_playMaskShown || !g_http) return;
    _playMaskShown = true;
    g_http->_showMask();
    const uint64_t serial = ++_playMaskSerial;
    later(PLAY_MASK_TIMEOUT, [this, serial] {
        if (serial == _playMaskSerial) hidePlayMask();
    });
}

void SdkManager::hidePlayMask() {
    if (!_playMaskShown) return;
    _playMaskShown = false;
    ++_playMaskSerial;  // the pending timeout belongs to the mask just taken back
    if (g_http) g_http->_hideMask();
}
