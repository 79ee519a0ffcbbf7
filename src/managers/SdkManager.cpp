#include "managers/SdkManager.h"

#include "launcher/Launcher.h"
#include "launcher/PlatformDefaults.h"
#include "launcher/AndroidBridge.h"
#include "platform/core/Json.h"

std::unique_ptr<SdkManager> g_sdkManager;

SdkManager::SdkManager() = default;

// The launcher asks the native channel class on phones and falls back to the build's
// defaults elsewhere; without a launcher (tests of single parts) the defaults apply.
std::string SdkManager::getPlatformName() {
    if (!_platformName) _platformName = g_launcher ? g_launcher->getPlatformName() : std::string(g_PlatformName);
    return *_platformName;
}

std::string SdkManager::getChannel() {
    if (!_channel) _channel = g_launcher ? g_launcher->getChannel() : std::string(g_ChannelID);
    return *_channel;
}

std::string SdkManager::getChannelStr() {
    if (!_channelStr) _channelStr = g_launcher ? g_launcher->getChannelStr() : std::string(g_ChannelStr);
    return *_channelStr;
}

void SdkManager::SDK_DataEye_setCoinNum(int64_t, const std::string&) {
    if (!_isOpenDataEye) return;
}

void SdkManager::SDK_DataEye_getCoinInLevel(int64_t, const std::string&, int64_t, const std::string&) {
    if (!_isOpenDataEye) return;
}

void SdkManager::SDK_DataEye_usedCoinInLevel(int64_t, const std::string&, int64_t, const std::string&) {
    if (!_isOpenDataEye) return;
}

void SdkManager::exit() {
    if (!g_launcher || !g_launcher->isAndroid() || !g_launcher->androidBridge) return;
    g_launcher->androidBridge->callStaticMethod(std::string(Launcher::CHANNEL_CLASS), "SDK_exit",
                                                platform::Json::array(), "()V");
}
