/*
 * Connects the game to the native channel code on phones. Requests go to the Android or iOS bridge
 * when the launcher has one, and elsewhere end in a local default or do nothing. Text queries
 * return their answer directly, while login hands the bridge callback ids through which the native
 * side answers later. The device id, platform name and channel values are cached in the object
 * after they are first worked out. setup starts the periodic ticks, which live as long as the
 * object.
 */
#include "managers/SdkManager.h"

#include <nlohmann/json.hpp>

#include <random>

#include "app/network/Http.h"
#include "launcher/Launcher.h"
#include "launcher/PlatformDefaults.h"
#include "managers/SceneManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/fs/FileUtils.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"

std::unique_ptr<SdkManager> g_sdkManager;

using platform::Json;

namespace {

// JNI method descriptors: no arguments with a String result, and below it no arguments with no
// result. JNI looks a method up by name and descriptor together, so these must match the Java side
// exactly.
constexpr const char* kTextResult = "()Ljava/lang/String;";
constexpr const char* kNoResult = "()V";

// Accepts exactly the form installationDeviceId writes: 40 digits, letters in lower case. An
// upper-case id is refused.
bool isHexId(const std::string& text) {
    if (text.size() != 40) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

}  // namespace

SdkManager::SdkManager() = default;
SdkManager::~SdkManager() = default;

// ---- helpers -------------------------------------------------------------------------

bool SdkManager::android() { return g_launcher && g_launcher->isAndroid() && g_launcher->androidBridge; }
// As with android(), true means that both the launcher and its bridge exist, which is why the
// callers dereference them without a test of their own.
bool SdkManager::ios() { return g_launcher && g_launcher->isIos() && g_launcher->iosBridge; }

std::string SdkManager::mainClass() {
    if (g_launcher && !g_launcher->javaClassName.empty()) return g_launcher->javaClassName;
    return std::string(Launcher::DEFAULT_MAIN_CLASS);
}

// Wrong platform, failed call and non-text result all come back as nullopt, so each caller picks
// its own fallback with one test.
std::optional<std::string> SdkManager::askText(const std::string& androidClass, const std::string& method) const {
    if (!android()) return std::nullopt;
    auto r = g_launcher->androidBridge->callStaticMethod(androidClass, method, Json::array(), kTextResult);
    if (!r.ok || !r.result().is_string()) return std::nullopt;
    return r.result().get<std::string>();
}

std::optional<std::string> SdkManager::askIosText(const std::string& method) const {
    if (!ios()) return std::nullopt;
    auto r = g_launcher->iosBridge->callStaticMethod(std::string(Launcher::IOS_CONTROLLER), method, Json());
    if (!r.ok() || !r.result().is_string()) return std::nullopt;
    return r.result().get<std::string>();
}

void SdkManager::later(float seconds, std::function<void()> work) {
    // The delay is released below and so is not cancelled with this object. The weak pointer
    // stands in for that: once the object is gone it has expired, and work that captured `this` is
    // not run.
    std::weak_ptr<bool> alive = _alive;
    platform::Director::getInstance()
        .getScheduler()
        .performWithDelayGlobal(
            [alive, work = std::move(work)] {
                if (!alive.expired()) work();
            },
            seconds)
        .release();
}

// ---- start ---------------------------------------------------------------------------

void SdkManager::setup() {
    auto& scheduler = platform::Director::getInstance().getScheduler();
    // The ticks belong to this object: a restart that makes a new bridge drops them
    // with the old one, and a second setup replaces them.
    _msgTick = scheduler.schedule([this](float) { onMsg(); }, MSG_INTERVAL);
    _billTick = scheduler.schedule([this](float) { checkBill(); }, BILL_INTERVAL);
    orderCount = 0;
    if (g_http) g_http->post_Receipt("", "");
}

// ---- queries -------------------------------------------------------------------------

std::string SdkManager::getDeviceId() {
    // A phone whose native side gives no answer drops out of its branch and ends at the
    // installation id, as do desktops other than Windows.
    if (android()) {
        if (auto id = askText(mainClass(), "SDK_getDeviceId")) return *id;
    } else if (ios()) {
        if (auto id = askIosText("SDK_getDeviceId")) return *id;
    } else if (g_launcher && g_launcher->platform == "windows") {
        return WINDOWS_DEVICE_ID;
    }
    return installationDeviceId();
}

// A Linux desktop (like the Mac, and a phone whose native side gave no id) has no
// device id of its own to ask for. One fixed id would make every player one device to
// the servers, so each installation makes its own once, from the system's entropy (the
// game's seeded generator repeats its draws), and keeps it in the writable folder.
std::string SdkManager::installationDeviceId() {
    if (_deviceId) return *_deviceId;
    auto& files = platform::FileUtils::getInstance();
    const std::string path = files.getWritablePath() + DEVICE_ID_FILE;
    // Trailing line ends and spaces are stripped before the check, so a file holding 40 digits and
    // a newline is still accepted. Anything else unusable is overwritten with a new id.
    if (auto kept = files.readText(path)) {
        std::string id = *kept;
        while (!id.empty() && (id.back() == '\n' || id.back() == '\r' || id.back() == ' ')) id.pop_back();
        if (isHexId(id)) return *(_deviceId = id);
        platform::Log::warning("sdk: the kept device id is unusable, making a new one");
    }
    std::random_device entropy;
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string id;
    while (id.size() < 40) {
        uint32_t bits = entropy();
        // Each draw gives eight digits, four bits at a time from the low end, so five draws fill
        // the 40. Bits ending in 0xA3 add '3' and then 'a'.
        for (int i = 0; i < 8 && id.size() < 40; ++i, bits >>= 4) id.push_back(kDigits[bits & 0xF]);
    }
    if (!files.writeFile(path, id)) platform::Log::warning("sdk: cannot keep the device id in {}", path);
    // Kept in memory even when the write failed, so the id stays the same for this run; the next
    // start then makes another.
    _deviceId = id;
    return id;
}

// askIosText refuses without calling anything when not on iOS, so this and the queries below give
// their fallback on every other platform.
std::string SdkManager::getIDFV() { return askIosText("SDK_getIDFV").value_or(""); }

std::string SdkManager::getAppVersion() { return askIosText("SDK_getAppVersion").value_or(DEFAULT_APP_VERSION); }

std::string SdkManager::getOsVersion() { return askIosText("SDK_getOsVersion").value_or(""); }
std::string SdkManager::getModel() { return askIosText("SDK_getModel").value_or(""); }
std::string SdkManager::getNetWorkStates() { return askIosText("SDK_getNetWorkStates").value_or(""); }

// The launcher asks the native channel class on phones and falls back to the build's
// defaults elsewhere; without a launcher (tests of single parts) the defaults apply.
std::string SdkManager::getPlatformName() {
    // The first answer is kept for the life of the object, so the first call belongs after the
    // launcher exists; before that, the build's default would be the one that sticks. The two
    // channel queries work the same way.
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

int SdkManager::topupOs(const std::string& platform, const std::string& platformName, const std::string& channel) {
    // Tested before the platform, so an iOS device with this name and channel gets kOsTw, not
    // kOsApple. Both must match: "tw" with another channel falls through to the platform test.
    if (platformName == "tw" && channel == "2000001") return kOsTw;
    if (platform == "ios" || platform == "mac") return kOsApple;
    return kOsDefault;
}

int SdkManager::getTopupOs() {
    return topupOs(g_launcher ? g_launcher->platform : std::string(), getPlatformName(), getChannel());
}

// ---- account -------------------------------------------------------------------------

void SdkManager::login(Callback onLogin, Callback onReset) {
    if (android()) {
        // Functions cannot cross to Java, so each is registered and its integer id is sent,
        // matching the two ints of "(II)V" in order: login, then reset. iOS gets the same ids
        // under names. With neither bridge the callbacks are dropped without being called.
        auto& bridge = g_launcher->androidBridge->bridge();
        Json args = {bridge.registerCallback(std::move(onLogin)), bridge.registerCallback(std::move(onReset))};
        g_launcher->androidBridge->callStaticMethod(mainClass(), "SDK_login", args, "(II)V");
    } else if (ios()) {
        auto& bridge = g_launcher->iosBridge->bridge();
        Json args = {{"cbkFunc", bridge.registerCallback(std::move(onLogin))},
                     {"resFunc", bridge.registerCallback(std::move(onReset))}};
        g_launcher->iosBridge->callStaticMethod(std::string(Launcher::IOS_CONTROLLER), "SDK_login", args);
    }
}

void SdkManager::login(Callback onLogin, Callback onReset, int loginType) {
    // Only Android takes a login type, as the third int of the descriptor; elsewhere it is ignored
    // and the plain login runs.
    if (!android()) return login(std::move(onLogin), std::move(onReset));
    auto& bridge = g_launcher->androidBridge->bridge();
    Json args = {bridge.registerCallback(std::move(onLogin)), bridge.registerCallback(std::move(onReset)), loginType};
    g_launcher->androidBridge->callStaticMethod(mainClass(), "SDK_login", args, "(III)V");
}

void SdkManager::resetLogin() {
    // Changing to the login scene also makes g_http and g_chatManager leave the session. The
    // native logout follows even when there is no scene manager.
    if (g_sceneManager) g_sceneManager->changeScene(SceneManager::LOGIN_SCENE);
    logout();
}

void SdkManager::logout() {
    if (android())
        g_launcher->androidBridge->callStaticMethod(mainClass(), "SDK_logout", Json::array(), kNoResult);
    else if (ios())
        g_launcher->iosBridge->callStaticMethod(std::string(Launcher::IOS_CONTROLLER), "SDK_logout", Json());
}

void SdkManager::switchAccount() {
    if (android())
        g_launcher->androidBridge->callStaticMethod(mainClass(), "SDK_switchAccount", Json::array(), kNoResult);
    else if (ios())
        g_launcher->iosBridge->callStaticMethod(std::string(Launcher::IOS_CONTROLLER), "SDK_switchAccount", Json());
}

void SdkManager::exit() {
    // The back key arrives here through SceneManager::showExit, so outside Android releasing it
    // has no effect.
    if (!android()) return;
    // Like every method but the channel queries, the exit belongs to the app's main class.
    g_launcher->androidBridge->callStaticMethod(mainClass(), "SDK_exit", Json::array(), kNoResult);
}

void SdkManager::copyString(const std::string& text) {
    // Android takes positional arguments in an array that must fit the descriptor, here one
    // String; iOS takes an object whose keys name them.
    if (android())
        g_launcher->androidBridge->callStaticMethod(mainClass(), "SDK_copyString", Json::array({text}),
                                                    "(Ljava/lang/String;)V");
    else if (ios())
        g_launcher->iosBridge->callStaticMethod(std::string(Launcher::IOS_CONTROLLER), "SDK_copyString",
                                                Json{{"text", text}});
}
