/*
 * Builds the launcher's record at each launcher start and answers the game's questions from it.
 * Construction has a fixed order: the platform is named first, the screen is set up next, and the
 * bridges come last because their choice depends on the platform. Native queries go through the
 * Android or iOS bridge and end in a default or an empty result when no usable answer comes;
 * desktop targets take that road without a native call. The rest handles files and their digests,
 * texts, scenes and the world-information address, which joins the version file's address with the
 * native answers.
 */
#include "launcher/Launcher.h"

#include <climits>
#include <fmt/format.h>
#include <fstream>
#include <nlohmann/json.hpp>

#include "launcher/LauncherConfig.h"
#include "launcher/LauncherJson.h"
#include "launcher/NetErrorDialog.h"
#include "launcher/PlatformDefaults.h"
#include "launcher/ScreenSetup.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/crypto/Hex.h"
#include "platform/crypto/Md5.h"
#include "platform/crypto/UriCodec.h"
#include "platform/device/NativeBridge.h"
#include "platform/fs/FileUtils.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scheduler.h"

using platform::Json;

// Null until the first `load`, which is how `load` tells a first start from a restart.
std::unique_ptr<Launcher> g_launcher;

namespace {

constexpr const char* kTextSignature = "()Ljava/lang/String;";

// The app's version code as the native side answers it: a whole number an int holds.
std::optional<int> versionCode(const Json& value) {
    // Text is refused even if it spells a number. The range is checked before the cast: 2147483648
    // is one above INT_MAX, so it gives nothing and getAppVersionCode falls back to 1.
    if (!value.is_number()) return std::nullopt;
    auto code = platform::JsonField::whole(value);
    if (!code || *code < INT_MIN || *code > INT_MAX) return std::nullopt;
    return static_cast<int>(*code);
}

}  // namespace

// ---------------------------------------------------------------- building

Launcher::TargetPlatform Launcher::buildTarget() {
#if defined(__ANDROID__)
    return TargetPlatform::Android;
#elif defined(__APPLE__)
    return TargetPlatform::Mac;
#elif defined(_WIN32)
    return TargetPlatform::Windows;
#elif defined(__linux__)
    return TargetPlatform::Linux;
#else
    return TargetPlatform::Other;
#endif
}

Launcher& Launcher::load(const Options& options) {
    platform::Director& director = platform::Director::getInstance();
    // At the first start the window is the frame as the native start-up left it; at a
    // restart it is the design size the previous launcher run set.
    platform::Size window = g_launcher ? director.getWinSize() : director.getFrameSize();
    // The window is measured before the new launcher is built, because the constructor applies the
    // screen set-up again and getWinSize would then tell the new size.
    g_launcherConfig.load(window.width, window.height);
    // The new launcher is complete before the old one is destroyed by the assignment. References
    // and pointers into the old record, including the one an earlier `load` returned, are invalid
    // from here on.
    g_launcher = std::make_unique<Launcher>(options);
    return *g_launcher;
}

Launcher::Launcher(const Options& options)
    : _bridge(options.bridge ? options.bridge : platform::NativeBridge::currentShared()),
      _gameSvrList(std::make_unique<Json>(Json::array())) {
    detectPlatform(options.target.value_or(buildTarget()));
    setupScreen();
    writablePath = platform::FileUtils::getInstance().getWritablePath();
    setupBridges();
}

// Defined here, where nlohmann/json.hpp is included, because deleting the server list through its
// unique_ptr needs the complete JSON type.
Launcher::~Launcher() = default;

Json& Launcher::GameSvrList() { return *_gameSvrList; }
const Json& Launcher::GameSvrList() const { return *_gameSvrList; }

void Launcher::detectPlatform(TargetPlatform target) {
    switch (target) {
        case TargetPlatform::Linux: platform = "linux"; break;
        case TargetPlatform::Windows: platform = "windows"; break;
        case TargetPlatform::Mac: platform = "mac"; break;
        case TargetPlatform::Android: platform = "android"; break;
        case TargetPlatform::IPhone:
            platform = "ios";
            model = "iphone";
            break;
        case TargetPlatform::IPad:
            platform = "ios";
            model = "ipad";
            break;
        // Both names stay "unknown", so isAndroid and isIos are false and the queries take the
        // desktop road.
        case TargetPlatform::Other: break;
    }
    platform::Log::info("launcher: platform {}", platform);
    platform::Log::info("launcher: model {}", model);
}

void Launcher::setupScreen() {
    platform::Director& director = platform::Director::getInstance();
    // The frame size is read before the set-up and the window size after it, since the second is
    // the result of what `apply` does. All later positions are in those design units: a window of
    // 1136 by 640 gives the centre 568, 320.
    sizeInPixels = director.getFrameSize();
    ScreenSetup::apply(director, CONFIG_SCREEN_WIDTH, CONFIG_SCREEN_HEIGHT, std::string(CONFIG_SCREEN_AUTOSCALE));
    size = director.getWinSize();
    width = size.width;
    height = size.height;
    cx = width / 2;
    cy = height / 2;
}

void Launcher::setupBridges() {
    if (isAndroid()) {
        // Asked before the wrapper is made; the query works at this point because askChannelText
        // uses `_bridge` directly. Later calls to the main class all use the name stored here.
        javaClassName = getPackbackName();
        androidBridge = std::make_unique<AndroidBridge>(_bridge);
    } else if (isIos()) {
        ocClassName = std::string(IOS_BRIDGE_CLASS);
        iosBridge = std::make_unique<IosBridge>(_bridge);
    }
}

// ---------------------------------------------------------------- native queries

std::optional<std::string> Launcher::askChannelText(const std::string& method) const {
    if (isAndroid()) {
        // The bridge itself, not androidBridge: these queries run before it exists.
        auto result = _bridge->callStaticMethod(std::string(CHANNEL_CLASS), method, Json::array(), kTextSignature);
        // A call that ran but answered something other than text counts as no answer, so the
        // caller's default applies. An empty string is text and is returned as the answer.
        if (result.ok && result.result().is_string()) return result.result().get<std::string>();
    } else if (isIos()) {
        // The wrapper is preferred because it logs failures; before setupBridges has made it, the
        // same call goes to the bare bridge.
        platform::IosCallResult result = iosBridge
                                             ? iosBridge->callStaticMethod(std::string(IOS_CONTROLLER), method, Json::object())
                                             : _bridge->callStaticMethod(std::string(IOS_CONTROLLER), method, Json::object());
        if (result.ok() && result.result().is_string()) return result.result().get<std::string>();
    }
    return std::nullopt;
}

std::optional<std::string> Launcher::askMainClassText(const std::string& method) const {
    if (isAndroid()) {
        // Without the wrapper there is no answer, and the caller uses its default.
        if (!androidBridge) return std::nullopt;
        auto result = androidBridge->callStaticMethod(javaClassName, method, Json::array(), kTextSignature);
        if (result.ok && result.result().is_string()) return result.result().get<std::string>();
        return std::nullopt;
    }
    return askChannelText(method);  // iOS: the controller answers for the main class
}

std::string Launcher::getPlatformName() const {
    return askChannelText("SDK_getPlatformName").value_or(std::string(g_PlatformName));
}

std::string Launcher::getChannel() const {
    // The defaults below are reached only when the native side gave no text, and they differ by
    // platform; the desktop takes the configured channel.
    if (auto channel = askChannelText("SDK_getChannel")) return *channel;
    if (isAndroid()) return std::string(ANDROID_DEFAULT_CHANNEL);
    if (isIos()) return std::string(IOS_DEFAULT_CHANNEL);
    return std::string(g_ChannelID);
}

std::string Launcher::getChannelStr() const {
    return askChannelText("SDK_getChannelStr").value_or(std::string(g_ChannelStr));
}

std::optional<Json> Launcher::getLoginBgConfig() const {
    std::optional<std::string> text;
    if (isAndroid()) {
        if (androidBridge) {
            auto result = androidBridge->callStaticMethod(std::string(CHANNEL_CLASS), "SDK_getLoginBgConfig",
                                                          Json::array(), kTextSignature);
            // A failed call or a result that isn't text leaves `text` empty, which ends the query
            // below.
            if (result.ok && result.result().is_string()) text = result.result().get<std::string>();
        }
    } else {
        text = askChannelText("SDK_getLoginBgConfig");
    }
    if (!text) return std::nullopt;
    auto list = LauncherJson::decode(*text);
    // Only a non-empty array has a first element to take. The text
    // [{"name":"a.jpg"},{"name":"b.jpg"}] yields the object with a.jpg, while [] or a single
    // object yields nothing.
    if (!list || !list->is_array() || list->empty()) return std::nullopt;
    return list->front();
}

std::string Launcher::getPackbackName() const {
    return askChannelText("SDK_getPackbackName").value_or(std::string(DEFAULT_MAIN_CLASS));
}

std::string Launcher::getSplashConfig() const { return askMainClassText("SDK_getSplashConfig").value_or("{}"); }

void Launcher::initPlatform(std::function<void(const std::string&)> callback) const {
    // Calling an empty std::function would throw, so nothing is started without a callback, not
    // even the native set-up.
    if (!callback) return;
    if (isAndroid() && androidBridge) {
        auto need = androidBridge->callStaticMethod(javaClassName, "needInitPlatform", Json::array(), "()Z");
        if (need.ok && need.result().is_boolean() && need.result().get<bool>()) {
            // The callback is moved into the bridge and the native side gets only its integer
            // handle. From here each path must return, because the call at the end of the method
            // would use a moved-from function.
            int handle = _bridge->registerCallback(std::move(callback));
            // When the call is accepted the handle stays registered, since the answer may come
            // later.
            if (androidBridge->callStaticMethod(javaClassName, "initPlatform", Json::array({handle}), "(I)V").ok) return;
            // The native side will never answer: hand the callback back and answer it here.
            _bridge->invokeCallback(handle, "successed");
            _bridge->releaseCallback(handle);
            return;
        }
    } else if (isIos() && iosBridge) {
        auto need = iosBridge->callStaticMethod(ocClassName, "needInitPlatform", Json::object());
        if (need.ok() && need.result().is_boolean() && need.result().get<bool>()) {
            int handle = _bridge->registerCallback(std::move(callback));
            // iOS takes named arguments, so the handle travels under the key "callback" instead of
            // by position as on Android.
            if (iosBridge->callStaticMethod(ocClassName, "initPlatform", Json{{"callback", handle}}).ok()) return;
            _bridge->invokeCallback(handle, "successed");
            // Released only after the invocation, which still needs the handle.
            _bridge->releaseCallback(handle);
            return;
        }
    }
    // Reached when the native side needs no set-up, when the question itself failed, and on the
    // desktop. The callback has not been moved on these paths, and it runs before this method
    // returns.
    callback("successed");
}

int Launcher::getAppVersionCode() const {
    if (isAndroid() && androidBridge) {
        auto result = androidBridge->callStaticMethod(javaClassName, "getAppVersionCode", Json::array(), "()I");
        // A failed call or an unusable number isn't reported to the caller; it ends in the 1
        // below.
        if (auto code = result.ok ? versionCode(result.result()) : std::nullopt) return *code;
    } else if (isIos() && iosBridge) {
        auto result = iosBridge->callStaticMethod(std::string(IOS_VOICE_SDK), "getAppVersionCode", Json::object());
        if (auto code = result.ok() ? versionCode(result.result()) : std::nullopt) return *code;
    }
    return 1;
}

// ---------------------------------------------------------------- texts and pictures

std::string Launcher::getTextByID(int id) {
    // A table that was read is kept for this launcher's lifetime. A failed read leaves `_textNode`
    // empty, so the next request tries again and logs again.
    if (!_textNode) {
        _textNode = LauncherJson::loadJsonConfig(std::string(TEXT_TABLE));
        if (!_textNode) platform::Log::error("launcher: the text table {} cannot be read", TEXT_TABLE);
    }
    const Json* row = _textNode ? _textNode->findById(id) : nullptr;
    if (!row || !row->is_object() || !row->contains("value")) {
        platform::Log::warning("launcher: no text {}", id);
        return "";
    }
    std::string text = platform::JsonField::shownText((*row)["value"]);
    // The table holds a backslash followed by the letter n, two characters that become one line
    // break. The search resumes at `at + 1`, just behind the inserted break: with a match at 1 it
    // goes on from 2, so no following character is skipped.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) text.replace(at, 2, "\n");
    return text;
}

std::string Launcher::getTextByID(int id, const std::vector<TextArg>& args) {
    return TextFormat::format(getTextByID(id), args);
}

std::string Launcher::getLoginBgResPath() const {
    auto config = getLoginBgConfig();
    // The checks run from the outside in, because the element comes from native text and need not
    // be an object or have a string under "name".
    if (config && config->is_object() && config->contains("name") && (*config)["name"].is_string())
        return (*config)["name"].get<std::string>();
    return std::string(DEFAULT_LOGIN_BG);
}

// ---------------------------------------------------------------- files

std::string Launcher::hex(std::string_view bytes) { return platform::Hex::encode(bytes, platform::Hex::Case::Upper); }

bool Launcher::fileExists(const std::string& path) { return platform::FileUtils::getInstance().isFileExist(path); }

std::optional<std::string> Launcher::readFile(const std::string& path) {
    return platform::FileUtils::getInstance().readBytes(path);
}

bool Launcher::writefile(const std::string& path, std::string_view content, const std::string& mode) {
    // Only the first letter of `mode` decides: "ab" appends, "w+b" and "wb" replace, and "rb" or
    // an empty mode is refused with a log line. Both roads write bytes without translating line
    // ends.
    if (!mode.empty() && mode[0] == 'a') {
        std::ofstream out(path, std::ios::binary | std::ios::app);
        if (!out) return false;
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        out.close();
        // Closing flushes the buffer, so the state is read afterwards to include a write that
        // fails only then.
        return static_cast<bool>(out);
    }
    if (mode.empty() || mode[0] != 'w') {
        platform::Log::error("launcher: writefile: unsupported mode \"{}\"", mode);
        return false;
    }
    return platform::FileUtils::getInstance().writeFile(path, content);
}

// The answer is whether the file exists; no time is read.
bool Launcher::getTime(const std::string& path) { return fileExists(path); }

void Launcher::removePath(const std::string& path) {
    auto& files = platform::FileUtils::getInstance();
    if (files.isDirectoryExist(path))
        files.removeDirectory(path);
    else
        files.removeFile(path);
}

bool Launcher::mkDir(const std::string& path) {
    auto& files = platform::FileUtils::getInstance();
    if (files.isDirectoryExist(path) || files.isFileExist(path)) return true;
    return files.createDirectory(path);
}

// The hexadecimal text is upper-case and that affects the digest: the byte 0x6A is hashed as the
// two characters "6A". Whoever produces the expected digests must use the same form.
std::string Launcher::fileDataMd5(std::string_view data) { return platform::Md5::hex(hex(data)); }

std::optional<std::string> Launcher::fileMd5(const std::string& path) {
    auto data = readFile(path);
    if (!data) return std::nullopt;
    return fileDataMd5(*data);
}

bool Launcher::checkFileDataWithMd5(std::string_view data, const std::optional<std::string>& digest) {
    if (!digest) return true;
    // An exact string comparison, so a digest written in upper case doesn't match. An empty string
    // is a given digest too and fails; only a missing one skips the check.
    return fileDataMd5(data) == *digest;
}

bool Launcher::checkFileWithMd5(const std::string& path, const std::optional<std::string>& digest) {
    auto data = readFile(path);
    // The file is read before the digest is looked at, so an unreadable file fails even when no
    // digest is given.
    if (!data) return false;
    return checkFileDataWithMd5(*data, digest);
}

// ---------------------------------------------------------------- running

void Launcher::performWithDelayGlobal(std::function<void()> callback, float seconds) {
    // What the scheduler returns is let go here, so the caller gets nothing with which to stop the
    // timer.
    platform::Director::getInstance().getScheduler().performWithDelayGlobal(std::move(callback), seconds).release();
}

void Launcher::runWithScene(const std::shared_ptr<platform::Scene>& scene) {
    platform::Director& director = platform::Director::getInstance();
    if (director.getRunningScene())
        director.replaceScene(scene);
    else
        director.runWithScene(scene);
}

std::shared_ptr<platform::Node> Launcher::showNetErrorDialog(std::function<void()> retry) {
    auto scene = platform::Director::getInstance().getRunningScene();
    if (!scene) {
        platform::Log::error("launcher: no running scene for the network-error dialog");
        return nullptr;
    }
    // A missing text comes back as "", so the dialog is still built, with that text blank.
    auto dialog = NetErrorDialog::create(getTextByID(NetErrorDialog::MESSAGE_TEXT),
                                         getTextByID(NetErrorDialog::BUTTON_TEXT), std::move(retry));
    dialog->setPosition(cx, cy);
    scene->addChild(dialog);
    return dialog;
}

// ---------------------------------------------------------------- addresses

std::string Launcher::getServerName(int64_t gameID) const {
    // The list is handed out by reference and callers can assign any JSON to it, so its type is
    // checked at each use.
    if (!_gameSvrList->is_array()) return "";
    for (const Json& entry : *_gameSvrList) {
        const Json* idValue = platform::JsonField::find(entry, "gameID");
        // An entry whose gameID is missing or isn't a whole number never equals the wanted one and
        // is passed over. For 7 and the name "Dawn" the result is "S7.Dawn".
        if (!idValue || platform::JsonField::whole(*idValue) != gameID) continue;
        return fmt::format("S{}.{}", gameID, platform::JsonField::shownTextAt(entry, "name"));
    }
    return "";
}

std::string Launcher::reomveString(const std::string& text, const std::string& part) {
    if (part.empty()) return text;
    size_t at = text.find(part);
    if (at == std::string::npos) return text;
    // Removing "-" from "a-b-c" finds it at 1 and joins "a" with "b-c" to "ab-c"; the second dash
    // stays.
    return text.substr(0, at) + text.substr(at + part.size());
}

bool Launcher::getWorldinfo(const std::string& path) {
    auto config = LauncherConfig::getUpdateJsonConfig(path);
    if (!config) {
        // Clears what an earlier successful call left, so a failure can't leave an old address in
        // use. `httpHead` is set on both paths.
        worldinfo_Url.clear();
        WORLD_INFO_PARA.clear();
        worldinfo.clear();
        httpHead = getHttpHead();
        return false;
    }
    worldinfo_Url = config->url;
    // Each value is percent-encoded, so a native answer can never add a parameter of its
    // own; the plain values of our builds pass unchanged.
    auto value = [](const std::string& text) { return platform::UriCodec::encode(text); };
    // The native answers are asked afresh on every call, so the query follows the current channel
    // and platform name. `systemName` is the platform detected at construction, not a native
    // answer.
    WORLD_INFO_PARA = "ver=" + std::to_string(g_launcherConfig.GAME_VERSION) + "&platform=" + value(getPlatformName()) +
                      "&channel=" + value(getChannel()) + "&getChannelStr=" + value(getChannelStr()) +
                      "&systemName=" + value(platform);
    httpHead = getHttpHead();
    // Nothing is put between the two parts, so the address in the version file has to end with its
    // own "?".
    worldinfo = worldinfo_Url + WORLD_INFO_PARA;
    return true;
}
