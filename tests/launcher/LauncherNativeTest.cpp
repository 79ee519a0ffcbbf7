// The launcher's native queries on each platform, answered by a scripted native side.
#include <nlohmann/json.hpp>

#include "launcher/IosBridge.h"
#include "launcher/PlatformDefaults.h"
#include "LauncherFixture.h"
#include "platform/core/Log.h"

namespace {

using platform::Json;
using platform::ScriptedNativeBridge;
using Target = Launcher::TargetPlatform;

const std::string kChannel(Launcher::CHANNEL_CLASS);
const std::string kController(Launcher::IOS_CONTROLLER);
const std::string kMain = "com/velmo/game/MainActivity";

class LauncherNativeTest : public LauncherFixture {};

TEST_F(LauncherNativeTest, DesktopsMakeNoNativeCallAndTakeTheDefaults) {
    auto bridge = std::make_shared<ScriptedNativeBridge>();
    bridge->answer(kChannel, "SDK_getChannel", "9999");
    bridge->answer(kController, "SDK_getChannel", "9999");
    for (Target target : {Target::Linux, Target::Windows, Target::Mac, Target::Other}) {
        Launcher& launcher = build(target, bridge);
        EXPECT_EQ(launcher.getPlatformName(), g_PlatformName);
        EXPECT_EQ(launcher.getChannel(), "1000000");
        EXPECT_EQ(launcher.getChannelStr(), "");
        EXPECT_FALSE(launcher.getLoginBgConfig());
        EXPECT_EQ(launcher.getPackbackName(), "com/velmo/kavu2/Sprites");
        EXPECT_EQ(launcher.getSplashConfig(), "{}");
        EXPECT_EQ(launcher.getAppVersionCode(), 1);
        EXPECT_EQ(launcher.getLoginBgResPath(), "ui/login/login_bg.jpg");
        EXPECT_FALSE(launcher.androidBridge);
        EXPECT_FALSE(launcher.iosBridge);
    }
    EXPECT_TRUE(bridge->calls().empty());
    EXPECT_EQ(build(Target::Linux).platform, "linux");
    EXPECT_EQ(build(Target::Other).platform, "unknown");
}

TEST_F(LauncherNativeTest, AndroidAsksTheChannelAndMainClasses) {
    auto bridge = std::make_shared<ScriptedNativeBridge>();
    bridge->answer(kChannel, "SDK_getPackbackName", kMain);
    bridge->answer(kChannel, "SDK_getPlatformName", "velmo");
    bridge->answer(kChannel, "SDK_getChannel", "1000123");
    bridge->answer(kChannel, "SDK_getChannelStr", "vm");
    bridge->answer(kChannel, "SDK_getLoginBgConfig", R"([{"name":"ui/login/bg_velmo.jpg"},{"name":"other"}])");
    bridge->answer(kMain, "SDK_getSplashConfig", R"([{"name":"splash.png","t1":1,"t2":2,"t3":1}])");
    bridge->answer(kMain, "getAppVersionCode", 42);

    Launcher& launcher = build(Target::Android, bridge);
    EXPECT_EQ(launcher.platform, "android");
    EXPECT_EQ(launcher.javaClassName, kMain);
    ASSERT_TRUE(launcher.androidBridge);
    EXPECT_EQ(launcher.getPlatformName(), "velmo");
    EXPECT_EQ(launcher.getChannel(), "1000123");
    EXPECT_EQ(launcher.getChannelStr(), "vm");
    EXPECT_EQ(launcher.getLoginBgResPath(), "ui/login/bg_velmo.jpg");
    EXPECT_EQ(launcher.getSplashConfig(), R"([{"name":"splash.png","t1":1,"t2":2,"t3":1}])");
    EXPECT_EQ(launcher.getAppVersionCode(), 42);
    EXPECT_EQ(bridge->calls()[0]["signature"], "()Ljava/lang/String;");
    EXPECT_EQ(bridge->callCount(kMain, "getAppVersionCode"), 1u);
}

TEST_F(LauncherNativeTest, FailingOrOddNativeAnswersGiveThePlatformsFallbacks) {
    struct Case {
        Target target;
        const char* channel;
    };
    for (Case c : {Case{Target::Android, "1000000"}, Case{Target::IPhone, "2000000"}}) {
        auto bridge = std::make_shared<ScriptedNativeBridge>();
        for (const std::string& cls : {kChannel, kController, std::string(Launcher::DEFAULT_MAIN_CLASS)}) {
            bridge->fail(cls, "SDK_getChannel");
            bridge->answer(cls, "SDK_getPlatformName", 17);           // not a text
            bridge->answer(cls, "SDK_getLoginBgConfig", "not json");  // not a list
            bridge->answer(cls, "getAppVersionCode", "7");            // not a number
        }
        platform::LogCapture log;
        Launcher& launcher = build(c.target, bridge);
        EXPECT_EQ(launcher.getChannel(), c.channel);
        EXPECT_EQ(launcher.getPlatformName(), "");
        EXPECT_EQ(launcher.getLoginBgResPath(), "ui/login/login_bg.jpg");
        EXPECT_EQ(launcher.getSplashConfig(), "{}");
        EXPECT_EQ(launcher.getAppVersionCode(), 1);
        EXPECT_EQ(launcher.getPackbackName(), "com/velmo/kavu2/Sprites");
    }
}

TEST_F(LauncherNativeTest, IosAsksTheControllerAndReportsFailedCalls) {
    auto bridge = std::make_shared<ScriptedNativeBridge>();
    bridge->answer(kController, "SDK_getChannel", "2000777");
    bridge->answer(kController, "SDK_getSplashConfig", "[]");
    bridge->answer(std::string(Launcher::IOS_VOICE_SDK), "getAppVersionCode", 5);
    bridge->fail(kController, "SDK_getPlatformName", platform::kIosMethodNotFound);

    Launcher& launcher = build(Target::IPad, bridge);
    EXPECT_EQ(launcher.platform, "ios");
    EXPECT_EQ(launcher.model, "ipad");
    ASSERT_TRUE(launcher.iosBridge);
    EXPECT_EQ(launcher.ocClassName, Launcher::IOS_BRIDGE_CLASS);
    EXPECT_EQ(launcher.getChannel(), "2000777");
    EXPECT_EQ(launcher.getSplashConfig(), "[]");
    EXPECT_EQ(launcher.getAppVersionCode(), 5);

    platform::LogCapture log;
    EXPECT_EQ(launcher.getPlatformName(), "");
    EXPECT_TRUE(log.contains("\"AppController\", \"SDK_getPlatformName\""));
    EXPECT_TRUE(log.contains("[-3] METHOD NOT FOUND"));
    EXPECT_EQ(build(Target::IPhone, bridge).model, "iphone");
}

TEST_F(LauncherNativeTest, IosErrorLinesNameTheArgumentsButNotTheirValues) {
    auto bridge = std::make_shared<ScriptedNativeBridge>();
    bridge->fail("Pay", "SDK_pay", platform::kIosExceptionOccurred);
    IosBridge ios(bridge);
    platform::LogCapture log;
    auto result = ios.callStaticMethod("Pay", "SDK_pay", Json{{"orderId", "secret-order"}, {"token", "tkn-123"}});
    EXPECT_EQ(result.error, platform::kIosExceptionOccurred);
    EXPECT_TRUE(log.contains("{orderId, token}"));
    EXPECT_FALSE(log.contains("tkn-123"));
    EXPECT_FALSE(log.contains("secret-order"));

    const std::pair<int, const char*> meanings[] = {{-1, "INVALID PARAMETERS"}, {-2, "CLASS NOT FOUND"},
                                                    {-3, "METHOD NOT FOUND"},   {-4, "EXCEPTION OCCURRED"},
                                                    {-5, "INVALID METHOD SIGNATURE"}, {-9, "UNKNOWN"}};
    for (auto [error, meaning] : meanings) EXPECT_STREQ(IosBridge::errorMeaning(error), meaning);
}

TEST_F(LauncherNativeTest, InitPlatformAnswersAtOnceUnlessTheNativeSideWantsToSetUp) {
    std::vector<std::string> heard;
    auto record = [&](const std::string& text) { heard.push_back(text); };

    build(Target::Linux).initPlatform(record);
    EXPECT_EQ(heard, (std::vector<std::string>{"successed"}));

    auto bridge = std::make_shared<ScriptedNativeBridge>();
    bridge->answer(kChannel, "SDK_getPackbackName", kMain);
    bridge->answer(kMain, "needInitPlatform", true);
    std::optional<int> handle;
    bridge->answerWith(kMain, "initPlatform", [&](const Json& args) {
        handle = args[0].get<int>();
        return Json();
    });
    heard.clear();
    build(Target::Android, bridge).initPlatform(record);
    EXPECT_TRUE(heard.empty());  // the native side answers later
    ASSERT_TRUE(handle);
    bridge->invokeCallback(*handle, "successed");
    EXPECT_EQ(heard, (std::vector<std::string>{"successed"}));

    // iOS with nothing to set up answers at once.
    auto ios = std::make_shared<ScriptedNativeBridge>();
    ios->answer(std::string(Launcher::IOS_BRIDGE_CLASS), "needInitPlatform", false);
    heard.clear();
    build(Target::IPhone, ios).initPlatform(record);
    EXPECT_EQ(heard, (std::vector<std::string>{"successed"}));
    EXPECT_EQ(ios->callCount(std::string(Launcher::IOS_BRIDGE_CLASS), "initPlatform"), 0u);
}

TEST_F(LauncherNativeTest, WorldInfoQueryCarriesVersionPlatformAndChannel) {
    std::string version = writablePath("version.json");
    writeFile(version, R"([{"version":"v_1_2_3","url":"http://update.example/worldinfo?"}])");
    g_launcherConfig.GAME_VERSION = 10'200'003;

    Launcher& windows = build(Target::Windows);
    ASSERT_TRUE(windows.getWorldinfo(version));
    EXPECT_EQ(windows.WORLD_INFO_PARA, "ver=10200003&platform=&channel=1000000&getChannelStr=&systemName=windows");
    EXPECT_EQ(windows.worldinfo_Url, "http://update.example/worldinfo?");
    EXPECT_EQ(windows.worldinfo, windows.worldinfo_Url + windows.WORLD_INFO_PARA);
    EXPECT_EQ(windows.httpHead, "http");

    EXPECT_EQ((build(Target::Linux).getWorldinfo(version), g_launcher->WORLD_INFO_PARA),
              "ver=10200003&platform=&channel=1000000&getChannelStr=&systemName=linux");

    // A native answer cannot add a parameter of its own.
    auto bridge = std::make_shared<ScriptedNativeBridge>();
    bridge->answer(kChannel, "SDK_getPlatformName", "velmo");
    bridge->answer(kChannel, "SDK_getChannel", "1000123&ver=1");
    Launcher& android = build(Target::Android, bridge);
    ASSERT_TRUE(android.getWorldinfo(version));
    EXPECT_EQ(android.WORLD_INFO_PARA,
              "ver=10200003&platform=velmo&channel=1000123%26ver%3D1&getChannelStr=&systemName=android");

    platform::LogCapture log;
    EXPECT_FALSE(android.getWorldinfo(writablePath("absent.json")));
    EXPECT_EQ(android.worldinfo, "");
    EXPECT_TRUE(log.contains("not file version.json"));
}

}  // namespace
