#pragma once
// The launcher's record: the detected platform, the screen set-up and sizes, the
// writable folder, the wrappers of the native bridge and the native queries built on
// them, small file utilities with MD5 checks, a one-shot global delay, scene running,
// the network-error dialog, the world-information address and the launcher's texts.
// The game keeps reading it after start-up (the HTTP client, the SDK bridge manager,
// the login scene and several views).
//
// `Launcher::load` runs at every launcher start (the first one and each restart after
// a hot update): it runs the launcher configuration afresh and rebuilds `g_launcher`
// from its initial values, so the server-list fields are empty again until the login
// scene fetches the list.
//
// Platforms: "linux" behaves as "windows" wherever platforms differ (no native call,
// the desktop defaults). The Android and iOS roads ask the native bridge; tests take
// them by choosing the target platform and installing a scripted bridge.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/ConfigTable.h"
#include "engine/TextFormat.h"
#include "launcher/AndroidBridge.h"
#include "launcher/IosBridge.h"
#include "platform/core/Geometry.h"
#include "platform/core/Json.h"

namespace platform {
class NativeBridge;
class Scene;
class Node;
}  // namespace platform

class Launcher {
public:
    // The engine's target platform.
    enum class TargetPlatform { Linux, Windows, Mac, Android, IPhone, IPad, Other };
    // The platform this program was built for.
    static TargetPlatform buildTarget();

    struct Options {
        std::optional<TargetPlatform> target;               // default: buildTarget()
        std::shared_ptr<platform::NativeBridge> bridge;     // default: the current bridge
    };

    // The result of a patch download.
    enum class UpdateRetType { SUCCESSED = 0, NETWORK_ERROR = 1, MD5_ERROR = 2, OTHER_ERROR = 3 };
    // Kinds of launcher request; nothing reads them.
    enum class RequestType { LAUNCHER = 0, FLIST = 1, RES = 2 };

    // Native classes the queries ask.
    static constexpr std::string_view CHANNEL_CLASS = "com/velmo/channel/ChannelJni";
    static constexpr std::string_view DEFAULT_MAIN_CLASS = "com/velmo/kavu2/Sprites";
    static constexpr std::string_view IOS_CONTROLLER = "AppController";
    static constexpr std::string_view IOS_BRIDGE_CLASS = "LauncherBridge";
    static constexpr std::string_view IOS_VOICE_SDK = "VoiceIMSDK";
    static constexpr std::string_view DEFAULT_LOGIN_BG = "ui/login/login_bg.jpg";
    static constexpr std::string_view TEXT_TABLE = "config/TextNode_Launcher.json";

    // Runs the launcher configuration and builds `g_launcher` anew. The adaptation
    // values are taken from the frame size at the first start and from the design size
    // that the previous launcher run set at a restart.
    static Launcher& load(const Options& options = {});

    explicit Launcher(const Options& options = {});
    ~Launcher();
    Launcher(const Launcher&) = delete;
    Launcher& operator=(const Launcher&) = delete;

    // ---- record ----
    std::string platform = "unknown";  // "windows", "mac", "linux", "android", "ios" or "unknown"
    std::string model = "unknown";     // on iOS "iphone" or "ipad"
    platform::Size sizeInPixels;       // the native frame size
    platform::Size size;               // the window in design units after the set-up
    float width = 0, height = 0;
    float cx = 0, cy = 0;              // the centre, where launcher dialogs stand
    std::string writablePath;          // ends with a separator
    std::string javaClassName;         // Android: the app's main class
    std::string ocClassName;           // iOS: the app's bridge class
    std::unique_ptr<AndroidBridge> androidBridge;
    std::unique_ptr<IosBridge> iosBridge;

    bool needUpdate = true;
    static constexpr std::string_view fListName = "flist";
    static constexpr std::string_view libDir = "";
    static constexpr std::string_view lcherZipName = "launcher.zip";
    static constexpr std::string_view updateFilePostfix = ".upd";

    std::string worldinfo_Url;    // the world-information address without its query
    std::string WORLD_INFO_PARA;  // its query
    std::string worldinfo;        // with its query
    std::string httpHead;         // the scheme of the account and game servers
    std::string UpdateSvr;        // the patch being fetched, or the force-update page
    int64_t FileSize = 0;         // the announced size of that patch
    std::string getServerListUrl; // the server-list address of the world information

    // Filled by the login scene's server-list request.
    std::string AccountSvr;
    platform::Json& GameSvrList();  // the game servers (gameID, name, host, port, dir)
    const platform::Json& GameSvrList() const;
    std::string noticeUrl, forum_url, chatServer, customer_qq, zoneID, user_proto_url, pay_url;

    // ---- platform ----
    bool isAndroid() const { return platform == "android"; }
    bool isIos() const { return platform == "ios"; }

    // ---- native queries (the fallback where no native answer exists) ----
    std::string getPlatformName() const;  // g_PlatformName
    std::string getChannel() const;       // "1000000" Android, "2000000" iOS, else g_ChannelID
    std::string getChannelStr() const;    // g_ChannelStr
    // The first element of the native login-background list (its `name` is a picture).
    std::optional<platform::Json> getLoginBgConfig() const;
    std::string getPackbackName() const;  // DEFAULT_MAIN_CLASS
    std::string getSplashConfig() const;  // "{}"
    // Lets the native side set itself up; the callback hears "successed" at once where
    // there is nothing to set up, else when the native side answers.
    void initPlatform(std::function<void(const std::string&)> callback) const;
    int getAppVersionCode() const;  // 1

    // ---- texts and pictures ----
    // The launcher's text by id; "" (and a log line) when the table lacks it. A written
    // "\n" becomes a line break.
    std::string getTextByID(int id);
    // With arguments the text is a format filled with them (the text comes from data, so a
    // format that does not match its arguments formats what it can).
    std::string getTextByID(int id, const std::vector<TextArg>& args);
    template <class A, class... More>
        requires(!std::is_same_v<std::remove_cvref_t<A>, std::vector<TextArg>>)
    std::string getTextByID(int id, A&& first, More&&... more) {
        return getTextByID(id, std::vector<TextArg>{TextFormat::toArg(std::forward<A>(first)),
                                                    TextFormat::toArg(std::forward<More>(more))...});
    }
    // The login background's picture: the native setting's `name`, or DEFAULT_LOGIN_BG.
    std::string getLoginBgResPath() const;

    // ---- files ----
    static std::string hex(std::string_view bytes);
    static bool fileExists(const std::string& path);
    static std::optional<std::string> readFile(const std::string& path);
    // `mode` "w+b" (the default) and "wb" replace the file, "ab" appends. False when the
    // file cannot be written.
    static bool writefile(const std::string& path, std::string_view content, const std::string& mode = "w+b");
    static bool getTime(const std::string& path);
    // A folder goes with everything in it; anything else is removed as a file.
    static void removePath(const std::string& path);
    // Makes the folder when nothing is at `path`; true when something is there already.
    static bool mkDir(const std::string& path);
    // The MD5 digest (lower-case hexadecimal) of hex(data): the hexadecimal rendering of
    // the data, not the data itself.
    static std::string fileDataMd5(std::string_view data);
    static std::optional<std::string> fileMd5(const std::string& path);
    // True when no digest is given, else whether fileDataMd5(data) equals it.
    static bool checkFileDataWithMd5(std::string_view data, const std::optional<std::string>& digest);
    static bool checkFileWithMd5(const std::string& path, const std::optional<std::string>& digest);

    // ---- running ----
    // A one-shot timer on the global scheduler; it cannot be cancelled, and it runs
    // unless the director is replaced first.
    static void performWithDelayGlobal(std::function<void()> callback, float seconds);
    // Replaces the running scene, or runs the first one.
    static void runWithScene(const std::shared_ptr<platform::Scene>& scene);
    // Opens the network-error dialog over the running scene; its button closes it and
    // then calls `retry`. Returns the dialog (null when no scene runs).
    std::shared_ptr<platform::Node> showNetErrorDialog(std::function<void()> retry);

    // ---- addresses ----
    // "S<id>.<name>" of the first game server whose gameID equals `gameID` as numbers;
    // "" when none does.
    std::string getServerName(int64_t gameID) const;
    // `text` without the first occurrence of `part` (unchanged when it has none).
    static std::string reomveString(const std::string& text, const std::string& part);
    static std::string getHttpHead() { return "http"; }
    // Builds the world-information address from the version file at `path` (through the
    // search paths); false, leaving the address empty, when that file is unusable.
    bool getWorldinfo(const std::string& path);

private:
    void detectPlatform(TargetPlatform target);
    void setupScreen();
    void setupBridges();
    // A text result of a native query: the Android channel class method, or the iOS
    // controller method; nothing when the call fails or answers no text.
    std::optional<std::string> askChannelText(const std::string& method) const;
    std::optional<std::string> askMainClassText(const std::string& method) const;

    std::shared_ptr<platform::NativeBridge> _bridge;
    std::unique_ptr<platform::Json> _gameSvrList;
    std::optional<ConfigTable> _textNode;  // the text table, read on first use
};

// The launcher of the run; rebuilt at every launcher start.
extern std::unique_ptr<Launcher> g_launcher;
