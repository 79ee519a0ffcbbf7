#pragma once
// The game's one way to the app's native code and the channel SDK behind it. This is the
// part other subsystems call so far: the three channel queries, whose first answer
// (native or fallback) is kept for the whole run, and the analytics reports of currency
// changes, which return at once while analytics is switched off (nothing switches it on).
// Login, payment, the native message pump and voice chat come with the login subsystem.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class SdkManager {
public:
    SdkManager();

    // The platform name, channel id and channel text the native channel reports; on a
    // desktop build the launcher's defaults (an empty platform name, channel "1000000").
    std::string getPlatformName();
    std::string getChannel();
    std::string getChannelStr();

    // Analytics: a currency's balance, a gain and a use. Nothing while `_isOpenDataEye`
    // is off.
    void SDK_DataEye_setCoinNum(int64_t amount, const std::string& name);
    void SDK_DataEye_getCoinInLevel(int64_t gain, const std::string& name, int64_t left, const std::string& reason);
    void SDK_DataEye_usedCoinInLevel(int64_t used, const std::string& name, int64_t left, const std::string& reason);

    // Leaves the game the channel's way: on Android the channel class's "SDK_exit",
    // whose native side ends the game; elsewhere nothing (the back key calls this).
    void exit();

    bool _isOpenDataEye = false;
    // The chat switch: while false the chat client does not connect and the private chat
    // window is refused. On from the start.
    bool openChat = true;

private:
    std::optional<std::string> _platformName, _channel, _channelStr;
};

extern std::unique_ptr<SdkManager> g_sdkManager;
