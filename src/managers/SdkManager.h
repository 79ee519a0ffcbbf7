#pragma once
// The game's one way to the app's native code and, behind it, the phone's channel SDK
// (login, logout, account switch, exit, payment), an analytics SDK and a voice-chat SDK.
// Every operation looks at the launcher's platform: Android calls static methods of the
// channel class or of the app's main class, iOS class methods of the app controller or
// of the voice class; every other platform ("linux" behaves as "windows") has no native
// side and takes the fallback, so no native call is made there.
//
// A native call that fails is not retried and shows nothing: a query takes its
// fallback, an account operation has no effect.
//
// Native contract beyond the call signatures:
// - a game function travels as an integer handle of the native bridge, which the native
//   side calls later on the game thread with one text;
// - a payment result counts as paid when it is "1" or a JSON object (the bill fields of
//   channel "1000028"); any other result ("0", "", a cancel) is a payment that did not
//   happen and is neither counted nor checked;
// - the native side queues its messages (JSON objects with a numeric `code`); `setup`
//   fetches one every 0.1 s.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/core/Json.h"
#include "platform/core/Registration.h"

class SdkManager {
public:
    // A function the native side calls later with one text.
    using Callback = std::function<void(const std::string& text)>;

    // The seven fields of a channel-"1000028" payment result.
    struct Bill {
        std::string userId, session, pf, pfKey, orderId, pay_token, tp;
        bool hasEmptyField() const;
    };

    // The channel whose payments carry bill fields and are checked with their own request.
    static constexpr const char* BILL_CHANNEL = "1000028";
    // On Android this channel sends no channel log events.
    static constexpr const char* SILENT_LOG_CHANNEL = "1000001";
    static constexpr float MSG_INTERVAL = 0.1f;
    static constexpr float BILL_INTERVAL = 5.0f;
    // A pay-result reply that credits nothing counts as one miss; after more than this
    // many in a row, one counted payment is given up.
    static constexpr int MAX_EMPTY_PAY_RESULTS = 10;
    // Voice commands leave this long after the call (Android).
    static constexpr float VOICE_DELAY = 0.01f;
    // The play-button mask waits this long for the message that playing has begun.
    static constexpr float PLAY_MASK_TIMEOUT = 10.0f;
    // The app version that phones without an answer and desktops report.
    static constexpr const char* DEFAULT_APP_VERSION = "1.0.1";
    // The Windows build's fixed device identifier (40 hexadecimal digits).
    static constexpr const char* WINDOWS_DEVICE_ID = "7b1e04c9a35f28d6e0b94c17f5a2d83e6c09b471";
    // Where this installation keeps its device identifier, in the writable folder.
    static constexpr const char* DEVICE_ID_FILE = "device_id";
    // The voice service's application id, the default of YY_getThirdBindInfo.
    static constexpr const char* DEFAULT_VOICE_APP_ID = "1000734";
    static constexpr const char* DEFAULT_VOICE_WILDCARD = "0x001";
    // Native message codes.
    enum MsgCode : int64_t {
        kMsgVoiceLogin = 69635,
        kMsgBindInfo = 69653,
        kMsgNetState = 69654,
        kMsgRecordStop = 102402,
        kMsgRecordVolume = 102421,
        kMsgPlayPercent = 102422,
        kMsgPlayFinished = 102404,
        kMsgWorldVoice = 90128,
        kMsgWorldVoiceExt = 90116,
        kMsgWhisperVoice = 81924,
        kMsgWhisperVoiceExt = 81923,
        kMsgReceipt = 800001,
        kMsgBackToLogin = 999999,
    };

    SdkManager();
    ~SdkManager();
    SdkManager(const SdkManager&) = delete;
    SdkManager& operator=(const SdkManager&) = delete;

    // Starts the native message pump (every 0.1 s) and the bill check (every 5 s) on the
    // global scheduler, for as long as this object lives; a second call replaces them.
    // Sets `orderCount` to 0.
    void setup();

    // ---- platform and device queries ----
    // Android and iOS ask the native side. Desktops: Windows the fixed build id, Linux
    // and Mac this installation's id (made once from system entropy and kept in the
    // writable folder, so two players never share one).
    std::string getDeviceId();
    std::string getIDFV();        // iOS only
    std::string getAppVersion();  // iOS asks; "1.0.1" elsewhere
    std::string getOsVersion();
    std::string getModel();
    std::string getNetWorkStates();
    // The platform name, channel id and channel text the native channel reports; on a
    // desktop build the launcher's defaults (an empty platform name, channel "1000000").
    // The first answer, fallback included, holds for the run.
    std::string getPlatformName();
    std::string getChannel();
    std::string getChannelStr();
    // The `os` of the top-up offers this build sells (table topup): 4 for the channel
    // "2000001" of platform name "tw", else 2 on iOS and Mac and 1 everywhere else
    // (Android and the desktops, "linux" as "windows").
    static constexpr int kOsDefault = 1, kOsApple = 2, kOsTw = 4;
    int getTopupOs();
    static int topupOs(const std::string& platform, const std::string& platformName, const std::string& channel);

    // ---- account ----
    // The native side calls `onLogin` with the login result and `onReset` whenever the
    // channel ended the login. Desktops: nothing, and no callback ever comes.
    void login(Callback onLogin, Callback onReset);
    void login(Callback onLogin, Callback onReset, int loginType);
    // Back to the login scene, then out of the channel SDK.
    void resetLogin();
    void logout();
    void switchAccount();
    // Leaves the game the channel's way: on Android the channel class's "SDK_exit",
    // whose native side ends the game; elsewhere nothing (the back key calls this).
    void exit();
    void copyString(const std::string& text);

    // ---- payment ----
    // Keeps the order's cost, id and product, adds the role's fields and hands the order
    // to the native payment; the native side calls `onPaid` with the result. iOS shows
    // one level of the request mask meanwhile (taken back if the call fails).
    void payByJson(Callback onPaid, platform::Json order);
    // What every top-up screen does with a payment result: takes back the iOS mask,
    // and for a payment that happened counts it and checks the bill at once.
    void onPayFinished(const std::string& result);
    // Asks the game server whether counted payments were credited; nothing while none
    // is pending. Without fields: the background check of the timer and of receipts.
    void checkBill();
    void checkBill(const Bill& bill);
    // A pay-result reply credited `orderCnt` orders (0 or less: nothing). Both pay-result
    // handlers report here, so a payment the server never credits is given up by the
    // same rule on every channel.
    void onPayResult(int64_t orderCnt);
    // The last order's amount in currency units; nothing when no order of this run
    // carried a cost (an order of an earlier run was credited).
    std::optional<double> getPayAmount() const;

    // ---- native messages and reports ----
    void onMsg();
    void processMsg(const std::string& text);
    // Role reports: 1 "create", 2 "enter", 3 "levelup", 4 "pay".
    void SDK_setRoleData(int kind);
    // Edition reports: 1 "rename", 2 "vipCenter", 3 "passN".
    void SDK_setRoleDataTw(int kind);
    // The role report as sent, and the kind names.
    platform::Json roleReport() const;
    platform::Json roleReportTw() const;
    static std::string roleDataKind(int kind);
    static std::string roleDataTwKind(int kind);
    // A channel log event ("onAccountLogin", "onEnterGame", "onMissionBegin", ...).
    void onLog(const std::string& type);
    void onLog(const std::string& type, const std::string& missionId, const std::string& missionName,
               const std::string& customValue);
    // Numbered log points and paths for the HTTP client (which sends nothing).
    void onLogPost(int code, const std::string& text);
    void onLogPostDC(const std::string& path);

    // ---- voice chat ----
    void YY_API(int command, int64_t number1, int64_t number2, const std::string& text1, const std::string& text2,
                const std::string& text3);
    void YY_login();
    void YY_login(const std::string& userId, const std::string& serviceId);
    void YY_setDeviceInfo();
    void YY_setDeviceInfo(const std::string& uuid, const std::string& appVersion);
    void YY_getThirdBindInfo(const std::string& uid);
    void YY_getThirdBindInfo(const std::string& appId, const std::string& uid);
    void YY_startRecord(const std::string& filePath = "", const std::string& ext = "");
    void YY_stopRecord();
    void YY_playAudio(const std::string& url, const std::string& filePath = "", const std::string& ext = "");
    void YY_stopPlayAudio();
    void YY_setRecordInfo(int64_t times, int64_t volume);
    void YY_sendChannelVoiceMsg(const std::string& filePath, int64_t duration,
                                const std::string& wildcard = DEFAULT_VOICE_WILDCARD, const std::string& ext = "");
    void YY_sendFriendVoiceMsg(int64_t voiceId, const std::string& fileUrl, int64_t duration,
                               const std::string& ext = "", const std::string& flag = "");
    void YY_CallBack(int number);
    // The playing flag and the address being played.
    std::pair<bool, std::optional<std::string>> isPlayingAudio() const { return {_isPlayingAudio, _url}; }
    bool isRecording() const { return _isRecording; }
    // The mask a play button shows while a voice message starts: one level of the
    // request mask, taken back when the native side reports 100 % played, when playing
    // ends or is stopped, or after PLAY_MASK_TIMEOUT, whichever comes first. A voice
    // SDK that never answers (or the voice switch being off) cannot lock the screen.
    void showPlayMask();
    bool isPlayMaskShown() const { return _playMaskShown; }

    // ---- analytics (nothing while `_isOpenDataEye` is off, and nothing turns it on) ----
    void SDK_DataEye_login();
    void SDK_DataEye_setStageBegin(const std::string& levelId);
    void SDK_DataEye_setStageWin(const std::string& levelId);
    void SDK_DataEye_setStageFail(const std::string& levelId, const std::string& failPoint);
    void SDK_DataEye_setTaskBegin(int type, const std::string& taskId);
    void SDK_DataEye_setTaskComplete(const std::string& taskId);
    void SDK_DataEye_setTaskFail(const std::string& taskId, const std::string& reason);
    void SDK_DataEye_buyPropsInLevel(const std::string& itemId, const std::string& itemType, int64_t count,
                                     int64_t price, const std::string& currencyType, const std::string& consumePoint);
    void SDK_DataEye_getPropsInLevel(const std::string& itemId, const std::string& itemType, int64_t count,
                                     const std::string& reason);
    void SDK_DataEye_usedPropsInLevel(const std::string& itemId, const std::string& itemType, int64_t count,
                                      const std::string& reason);
    void SDK_DataEye_setCoinNum(int64_t amount, const std::string& name);
    void SDK_DataEye_getCoinInLevel(int64_t gain, const std::string& name, int64_t left, const std::string& reason);
    void SDK_DataEye_usedCoinInLevel(int64_t used, const std::string& name, int64_t left, const std::string& reason);
    void SDK_DataEye_paySuccessInLevel(const std::string& orderId, const std::string& productId, double amount);
    void SDK_DataEye_onEventUserLevel(int64_t level);
    void SDK_DataEye_onEventUserLevelByFirstPay();
    void SDK_DataEye_onEventUserLevelBySecondPay();
    void SDK_DataEye_onEventMainStage(int64_t number);
    void SDK_DataEye_onEventEliteStage(int64_t number);
    void SDK_DataEye_onEventStageByFirstPay();
    void SDK_DataEye_onEventFirstPay(const std::string& payPoint, double amount);
    void SDK_DataEye_onEventSecondPay(const std::string& payPoint, double amount);
    void SDK_DataEye_onEventPay(const std::string& payPoint, double amount);
    // Step markers; they have no effect.
    void track(const std::string& eventName, const platform::Json& values);
    void trackPageBegin(const std::string& name);
    void trackPageEnd(const std::string& name);
    // Where reports go that are not for the app controller: the analytics SDK's own
    // interface. This client carries none, so nothing is installed and such reports
    // are dropped.
    using DataEyeModule = std::function<void(const std::string& method, const platform::Json& values)>;
    void setDataEyeModule(DataEyeModule module) { _dataEyeModule = std::move(module); }

    // ---- switches and state ----
    // The chat switch: while false the chat client does not connect and the private chat
    // window is refused. On from the start.
    bool openChat = true;
    // The voice switch: while off no voice command reaches the Android side.
    bool openVoice = false;
    bool _isOpenDataEye = false;
    bool _isPlayingAudio = false;
    std::optional<std::string> _url;
    bool _isRecording = false;
    // The channel of the last channel login and the channel account's name, told by the
    // login view when the channel's login ends.
    void setLoginChannel(std::string value) { channel = std::move(value); }
    void setOpenId(std::string value) { openId = std::move(value); }
    const std::string& getLoginChannel() const { return channel; }
    const std::string& getOpenId() const { return openId; }
    // The campaign level being fought while it has no star (0: none) and its name.
    int64_t missionId = 0;
    std::string missionName;
    std::string voiceAppId = DEFAULT_VOICE_APP_ID;

    // Payment state.
    int64_t orderCount = 0;
    std::optional<std::string> payCost;
    std::optional<std::string> orderId;
    std::optional<std::string> productId;
    std::optional<Bill> bill;
    int emptyPayResults() const { return _emptyPayResults; }

private:
    std::string channel;
    std::string openId;

    // Sends a role report to the native side: Android first as tag and JSON text, then, for an
    // older native side, as eight texts ending with `lastField`; iOS as tag and content.
    void sendRoleData(const char* method, const std::string& tag, const std::function<platform::Json()>& report,
                      const char* lastField);
    // Platform tests on the launcher of the run (none: a desktop).
    static bool android();
    static bool ios();
    static std::string mainClass();
    // A text answer of a native query, or nothing when the call failed or gave no text.
    std::optional<std::string> askText(const std::string& androidClass, const std::string& method) const;
    std::optional<std::string> askIosText(const std::string& method) const;
    std::string installationDeviceId();
    void sendBillCheck(const Bill* given, bool background);
    void hidePlayMask();
    // Runs `work` after `seconds` unless this object has gone by then.
    void later(float seconds, std::function<void()> work);
    // Voice: the iOS call of the voice class.
    void voiceIos(const std::string& method, const platform::Json& keys);
    // Analytics: to the app controller (iOS, app versions 1.0.1 and 1.0.2) or the module.
    void dataEye(const std::string& method, const platform::Json& keys, const std::string& moduleMethod);
    bool dataEyeToController();
    // A report sent twice: "SDK_DataEye_<inLevel>" with the level's id added to the keys,
    // and "SDK_DataEye_<plain>" with the keys as given.
    void dataEyeTwice(const std::string& inLevel, const std::string& plain, const platform::Json& keys);
    // A custom event: the values under "eventId" `id`.
    void dataEyeEvent(const std::string& id, platform::Json values);
    // The first and second payment events carry the same fields.
    void dataEyePayEvent(const std::string& id, const std::string& payPoint, double amount);
    std::string levelText() const;
    // The role's fields as the reports and orders send them (texts; empty when unknown):
    // roleId, roleName, roleLevel, serverId, serverName, vipLevel, diamondValue,
    // registerTime.
    static platform::Json roleFields();
    // A value of a reply or an order as text: a text as it is, a number written out,
    // anything else empty.
    static std::string textOf(const platform::Json& value);
    std::string eliteLevelText() const;

    std::optional<std::string> _platformName, _channel, _channelStr, _deviceId;
    platform::Registration _msgTick, _billTick;
    int _emptyPayResults = 0;
    bool _playMaskShown = false;
    uint64_t _playMaskSerial = 0;
    DataEyeModule _dataEyeModule;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

extern std::unique_ptr<SdkManager> g_sdkManager;
