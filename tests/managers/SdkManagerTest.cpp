// The channel SDK bridge on each platform, with a scripted native side: the calls every
// operation makes, what it does with the answers, the native message pump, the role
// reports, voice chat and the analytics switch.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <vector>

#include "app/network/Http.h"
#include "engine/Context.h"
#include "launcher/LauncherFixture.h"
#include "managers/ChatManager.h"
#include "managers/GuildManager.h"
#include "managers/SceneManager.h"
#include "managers/SdkManager.h"
#include "managers/SvrManager.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

namespace {

using platform::Json;
using platform::ScriptedNativeBridge;
using Target = Launcher::TargetPlatform;

const std::string kMain(Launcher::DEFAULT_MAIN_CLASS);
const std::string kChannel(Launcher::CHANNEL_CLASS);
const std::string kController(Launcher::IOS_CONTROLLER);
const std::string kVoice(Launcher::IOS_VOICE_SDK);
// The JNI descriptor of a Java string, the building block of the signatures below.
const std::string kStr = "Ljava/lang/String;";

// Builds the JNI signature of a void method taking `n` strings: 0 gives "()V", and 2 gives the
// descriptor twice between "(" and ")V".
std::string texts(int n) {
    std::string s = "(";
    for (int i = 0; i < n; ++i) s += kStr;
    return s + ")V";
}

class SdkBridgeTest : public LauncherFixture {
protected:
    // The base class comes first because it makes `_singletons`, which the next line uses. The
    // city is then entered, so the tests start outside the login scene.
    void SetUp() override {
        LauncherFixture::SetUp();
        _singletons->create({&g_http, &g_svrManager, &g_sdkManager, &g_gameContext, &g_selfModel, &g_sceneManager,
                             &g_guildManager, &g_chatManager});
        // A bare node is enough for a mask here, since the tests look at the mask count and not at
        // its picture.
        Http::setMaskFactory([] { return platform::Node::create(); });
        for (const char* name : {"CityScene", SceneManager::LOGIN_SCENE})
            g_sceneManager->registerScene(name, [name] { return platform::Scene::create(name); });
        g_sceneManager->changeScene("CityScene");
        harness().step();
    }
    void TearDown() override {
        // Cleared before the base class tears down, the reverse of the order in SetUp.
        Http::setMaskFactory(nullptr);
        LauncherFixture::TearDown();
    }

    // A launcher for the target over a scripted native side that answers every method
    // the bridge may call (with nothing), so a call fails only where a test says so.
    std::shared_ptr<ScriptedNativeBridge> phone(Target target) {
        auto bridge = std::make_shared<ScriptedNativeBridge>();
        // Every class answers every method, so a call sent to the wrong class still succeeds. It
        // is the checks of class and method in the tests that catch it.
        for (const std::string& cls : {kMain, kChannel, kController, kVoice})
            for (const char* method :
                 {"SDK_login", "SDK_logout", "SDK_switchAccount", "SDK_exit", "SDK_copyString", "SDK_Pay", "SDK_pay",
                  "SDK_setRoleData", "SDK_setRoleDataTw", "SDK_onLog", "YY_Api", "YY_CallBack", "login",
                  "setDeviceInfo", "getThirdBindInfo", "startRecord", "stopRecord", "playAudio", "stopPlayAudio",
                  "setRecordInfo", "channelVoiceMsg", "chatFriendAudioMsg"})
                bridge->answer(cls, method, nullptr);
        build(target, bridge);
        // Building the launcher may already call the native side; clearing here lets the tests
        // compare with exact call counts.
        bridge->clearCalls();
        return bridge;
    }

    // Writes the open id to the current g_sdkManager, so a test that replaces the manager has to
    // do that before calling this. The values return in the expectations as texts, for example
    // level 12 as "12".
    void giveRole() {
        g_selfModel->setRoleData({{"roleID", 4200123}, {"roleName", "Ann"}, {"level", 12}, {"diamond", 300},
                                  {"registerTime", 1767000000}});
        g_selfModel->setSvrInfo(7, "Dawn");
        g_sdkManager->setOpenId("acct-9");
    }

    // The names of the events the bridge dispatched while `action` ran, with their data.
    std::vector<Json> eventsOf(const std::vector<std::string>& names, const std::function<void()>& action) {
        std::vector<Json> heard;
        // The handles live until the function returns, so the handlers stay registered while
        // `action` runs.
        std::vector<platform::Registration> keep;
        for (const auto& name : names)
            keep.push_back(g_gameContext->addEvt(name, [&heard](Json& event) { heard.push_back(event); }));
        action();
        return heard;
    }

    // Gathers the recorded calls into one array, so a failing check can print them.
    static Json calls(const ScriptedNativeBridge& bridge) {
        Json out = Json::array();
        for (const auto& call : bridge.calls()) out.push_back(call);
        return out;
    }
};

// ---- desktops ------------------------------------------------------------------------

TEST_F(SdkBridgeTest, DesktopsMakeNoNativeCallAndTakeTheFallbacks) {
    for (Target target : {Target::Linux, Target::Windows, Target::Mac}) {
        auto bridge = phone(target);
        // Made after `phone`, so the manager starts under the launcher of this round's target and
        // keeps no answer from the round before.
        g_sdkManager = std::make_unique<SdkManager>();
        SdkManager& sdk = *g_sdkManager;
        giveRole();
        // Shared by all the login and payment callbacks: a single one running on a desktop would
        // set it.
        bool called = false;
        sdk.login([&](const std::string&) { called = true; }, [&](const std::string&) { called = true; });
        sdk.login([&](const std::string&) { called = true; }, [&](const std::string&) { called = true; }, 2);
        sdk.logout();
        sdk.switchAccount();
        sdk.exit();
        sdk.copyString("code");
        sdk.payByJson([&](const std::string&) { called = true; }, {{"productCost", "600"}, {"orderID", "o1"}});
        sdk.SDK_setRoleData(2);
        sdk.SDK_setRoleDataTw(1);
        sdk.onLog("onEnterGame");
        // Turned on so that the voice commands below are held back by the platform and not by the
        // switch.
        sdk.openVoice = true;
        sdk.YY_login();
        sdk.YY_playAudio("voice://1");
        sdk.YY_CallBack(3);
        // Pushed before setup starts the ticks, so a desktop that fetched messages would take it
        // within the second that follows.
        bridge->pushNativeMessage(R"({"code":999999})");
        sdk.setup();
        // Far longer than the 0.01 s a voice command waits and the 0.1 s between message fetches,
        // so anything late would show.
        harness().advance(1.0);

        EXPECT_EQ(sdk.getPlatformName(), "");
        EXPECT_EQ(sdk.getChannel(), "1000000");
        EXPECT_EQ(sdk.getChannelStr(), "");
        EXPECT_EQ(sdk.getIDFV(), "");
        EXPECT_EQ(sdk.getAppVersion(), "1.0.1");
        EXPECT_EQ(sdk.getOsVersion(), "");
        EXPECT_EQ(sdk.getModel(), "");
        EXPECT_EQ(sdk.getNetWorkStates(), "");
        EXPECT_EQ(sdk.getDeviceId().size(), 40u);
        EXPECT_FALSE(called);
        // The payment on a desktop raised no mask, so nothing is left covering the screen.
        EXPECT_EQ(g_http->getMaskCount(), 0);
        EXPECT_EQ(bridge->pendingNativeMessages(), 1u) << "nothing fetches native messages on a desktop";
        EXPECT_TRUE(bridge->calls().empty()) << calls(*bridge).dump();
        // The voice state changes on every platform, with or without a native side.
        EXPECT_TRUE(sdk.isPlayingAudio().first);
    }
}

TEST_F(SdkBridgeTest, WindowsHasTheBuildsDeviceIdAndLinuxOneOfItsOwnKeptInTheWritableFolder) {
    phone(Target::Windows);
    // Each query in this test uses a new manager, because an existing one could answer from memory
    // instead of from the folder.
    EXPECT_EQ(SdkManager().getDeviceId(), SdkManager::WINDOWS_DEVICE_ID);

    phone(Target::Linux);
    const std::string first = SdkManager().getDeviceId();
    EXPECT_EQ(first.size(), 40u);
    // No character outside lower-case hex digits was found. Together with the length of 40 this is
    // the form a kept id must have to be accepted again.
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_NE(first, SdkManager::WINDOWS_DEVICE_ID);
    EXPECT_EQ(SdkManager().getDeviceId(), first) << "the id stays for the installation";
    std::ifstream kept(writablePath(SdkManager::DEVICE_ID_FILE));
    std::string text((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
    // Reading through stream buffer iterators keeps white space, so even a line break after the id
    // would fail here.
    EXPECT_EQ(text, first);

    // Another installation (another writable folder) draws another id.
    platform::test::TempDir other;
    platform::FileUtils::getInstance().setWritablePath(other.path());
    const std::string second = SdkManager().getDeviceId();
    EXPECT_NE(second, first);

    // A kept file that is not an id is replaced by a new one.
    writeFile(other.path() + SdkManager::DEVICE_ID_FILE, "not an id");
    const std::string third = SdkManager().getDeviceId();
    EXPECT_EQ(third.size(), 40u);
    EXPECT_NE(third, "not an id");
    // The replacement was also written back: a further manager finds the new id and does not draw
    // again.
    EXPECT_EQ(SdkManager().getDeviceId(), third);
}

// ---- phones: the calls of each operation -----------------------------------------------

struct CallCase {
    const char* what;
    // Receives the manager made for the round, so a row does not depend on what earlier rows did.
    std::function<void(SdkManager&)> action;
    std::string cls, method;
    // An array in parameter order for Android and an object with named keys for iOS.
    Json args;
    std::string signature;  // Android only
};

TEST_F(SdkBridgeTest, AndroidOperationsCallTheMainClassWithTheirSignatures) {
    // A brace list with one value, such as {"INV-42"} or {5}, makes an array of one element. The
    // log row has eleven texts: the event, the open id, then role id, name, level, server id and
    // name, VIP level, and the three arguments passed after the event.
    const std::vector<CallCase> cases = {
        {"logout", [](SdkManager& s) { s.logout(); }, kMain, "SDK_logout", Json::array(), "()V"},
        {"switch", [](SdkManager& s) { s.switchAccount(); }, kMain, "SDK_switchAccount", Json::array(), "()V"},
        {"exit", [](SdkManager& s) { s.exit(); }, kMain, "SDK_exit", Json::array(), "()V"},
        {"copy", [](SdkManager& s) { s.copyString("INV-42"); }, kMain, "SDK_copyString", {"INV-42"},
         "(Ljava/lang/String;)V"},
        {"callback", [](SdkManager& s) { s.YY_CallBack(5); }, kMain, "YY_CallBack", {5}, "(I)V"},
        {"log", [](SdkManager& s) { s.onLog("onMissionBegin", "1203", "Gate", "x"); }, kMain, "SDK_onLog",
         {"onMissionBegin", "acct-9", "4200123", "Ann", "12", "7", "Dawn", "0", "1203", "Gate", "x"}, texts(11)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto bridge = phone(Target::Android);
        g_sdkManager = std::make_unique<SdkManager>();
        // Comes after the manager is replaced, as the open id would otherwise stay with the old
        // one.
        giveRole();
        c.action(*g_sdkManager);
        // Exactly one call: an operation that also reported something else would fail here.
        ASSERT_EQ(bridge->calls().size(), 1u) << calls(*bridge).dump();
        const Json& call = bridge->calls()[0];
        EXPECT_EQ(call["class"], c.cls);
        EXPECT_EQ(call["method"], c.method);
        EXPECT_EQ(call["args"], c.args);
        EXPECT_EQ(call["signature"], c.signature);
        // The bridge found an answer for this class and method, so the call went through.
        EXPECT_TRUE(call["ok"].get<bool>());
    }
}

TEST_F(SdkBridgeTest, IosOperationsCallTheControllerAndTheVoiceClassWithTheirKeys) {
    // Having no arguments takes two forms that Json keeps apart: null for the controller's logout
    // and account switch, an empty object for the voice class's stop commands. Numbers such as 60
    // and 80 arrive as texts.
    const std::vector<CallCase> cases = {
        {"logout", [](SdkManager& s) { s.logout(); }, kController, "SDK_logout", nullptr, ""},
        {"switch", [](SdkManager& s) { s.switchAccount(); }, kController, "SDK_switchAccount", nullptr, ""},
        {"copy", [](SdkManager& s) { s.copyString("INV-42"); }, kController, "SDK_copyString", {{"text", "INV-42"}}, ""},
        {"voice login", [](SdkManager& s) { s.YY_login("42", "7001"); }, kVoice, "login",
         {{"userid", "42"}, {"pgameServiceID", "7001"}}, ""},
        {"device info", [](SdkManager& s) { s.YY_setDeviceInfo("42", "3"); }, kVoice, "setDeviceInfo",
         {{"uuid", "42"}, {"appVersion", "3"}}, ""},
        {"bind info", [](SdkManager& s) { s.YY_getThirdBindInfo("88"); }, kVoice, "getThirdBindInfo",
         {{"appid", SdkManager::DEFAULT_VOICE_APP_ID}, {"uid", "88"}}, ""},
        {"record", [](SdkManager& s) { s.YY_startRecord(); }, kVoice, "startRecord", {{"strfilepath", ""}, {"ext", ""}},
         ""},
        {"stop record", [](SdkManager& s) { s.YY_stopRecord(); }, kVoice, "stopRecord", Json::object(), ""},
        {"play", [](SdkManager& s) { s.YY_playAudio("u1", "", "u1"); }, kVoice, "playAudio",
         {{"strUrl", "u1"}, {"strfilepath", ""}, {"ext", "u1"}}, ""},
        {"stop play", [](SdkManager& s) { s.YY_stopPlayAudio(); }, kVoice, "stopPlayAudio", Json::object(), ""},
        {"record info", [](SdkManager& s) { s.YY_setRecordInfo(60, 80); }, kVoice, "setRecordInfo",
         {{"times", "60"}, {"volume", "80"}}, ""},
        {"channel voice", [](SdkManager& s) { s.YY_sendChannelVoiceMsg("/v.amr", 3); }, kVoice, "channelVoiceMsg",
         {{"filePath", "/v.amr"}, {"voiceDuration", "3"}, {"wildcard", "0x001"}, {"ext", ""}}, ""},
        {"friend voice", [](SdkManager& s) { s.YY_sendFriendVoiceMsg(99, "http://v", 4); }, kVoice,
         "chatFriendAudioMsg",
         {{"yunvaId", "99"}, {"fileUrl", "http://v"}, {"duration", "4"}, {"ext", ""}, {"flag", ""}}, ""},
        {"log", [](SdkManager& s) { s.onLog("onRoleLevelup"); }, kController, "SDK_onLog",
         {{"type", "onRoleLevelup"}, {"uid", "acct-9"}, {"roleId", "4200123"}, {"roleName", "Ann"},
          {"roleLevel", "12"}, {"svrID", "7"}, {"svrName", "Dawn"}, {"roleVipLevel", "0"}, {"missionId", ""},
          {"missionName", ""}, {"customParams", ""}, {"accountId", "uuid-5"}},
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto bridge = phone(Target::IPhone);
        g_sdkManager = std::make_unique<SdkManager>();
        giveRole();
        // The account's `aUUID` is what the log row expects as `accountId`, a field that the
        // Android form of the same event does not have.
        g_selfModel->setLoginData({{"code", "success"}, {"data", {{"accountDB", {{"aUUID", "uuid-5"}}}}}});
        c.action(*g_sdkManager);
        harness().advance(0.1);  // voice commands would leave now on Android: none does here
        // The voice switch was not turned on, yet the voice commands go out on iOS; on Android
        // they would be held back.
        ASSERT_EQ(bridge->calls().size(), 1u) << calls(*bridge).dump();
        const Json& call = bridge->calls()[0];
        EXPECT_EQ(call["class"], c.cls);
        EXPECT_EQ(call["method"], c.method);
        EXPECT_EQ(call["args"], c.args);
        EXPECT_TRUE(call["ok"].get<bool>());
    }
    // The exit has no iOS side.
    auto bridge = phone(Target::IPhone);
    // A new manager, and the bridge would accept the call, so an empty list means that none was
    // tried.
    SdkManager().exit();
    EXPECT_TRUE(bridge->calls().empty());
}

TEST_F(SdkBridgeTest, QueriesAskTheNativeSideAndFailuresTakeTheFallbackForTheRun) {
    auto bridge = phone(Target::Android);
    bridge->answer(kMain, "SDK_getDeviceId", "android-device");
    bridge->fail(kChannel, "SDK_getChannel");
    bridge->answer(kChannel, "SDK_getPlatformName", "velmo");
    // A manager of its own, so no answer kept by the fixture's manager can hide a query.
    SdkManager android;
    EXPECT_EQ(android.getDeviceId(), "android-device");
    // `phone` sets up no answer for this query on Android, so the built-in version is returned.
    EXPECT_EQ(android.getAppVersion(), "1.0.1");
    EXPECT_EQ(android.getIDFV(), "");
    EXPECT_EQ(android.getPlatformName(), "velmo");
    EXPECT_EQ(android.getChannel(), "1000000");
    // Both answers change after the first query. The failed channel stays at the fallback and the
    // platform name stays "velmo", so a success and a failure are kept alike.
    bridge->answer(kChannel, "SDK_getChannel", "1000028");
    bridge->answer(kChannel, "SDK_getPlatformName", "other");
    EXPECT_EQ(android.getChannel(), "1000000") << "a failed answer stays the fallback for the run";
    EXPECT_EQ(android.getPlatformName(), "velmo");

    bridge = phone(Target::IPhone);
    bridge->answer(kController, "SDK_getDeviceId", "ios-device");
    bridge->answer(kController, "SDK_getIDFV", "vendor-1");
    bridge->answer(kController, "SDK_getAppVersion", "1.0.2");
    bridge->answer(kController, "SDK_getModel", "iPhone9");
    // Made after the answers are set, as they would not be asked for a second time.
    SdkManager ios;
    EXPECT_EQ(ios.getDeviceId(), "ios-device");
    EXPECT_EQ(ios.getIDFV(), "vendor-1");
    EXPECT_EQ(ios.getAppVersion(), "1.0.2");
    EXPECT_EQ(ios.getModel(), "iPhone9");
    EXPECT_EQ(ios.getOsVersion(), "") << "a method the native side lacks answers nothing";

    // A phone whose native side gives no device id still has this installation's.
    bridge->fail(kController, "SDK_getDeviceId");
    // Needs a new manager, since `ios` already holds "ios-device". The length is that of the id
    // kept in the writable folder.
    EXPECT_EQ(SdkManager().getDeviceId().size(), 40u);
}

TEST_F(SdkBridgeTest, LoginHandsBothCallbacksAsHandlesThatTheNativeSideCalls) {
    struct Case {
        Target target;
        // Empty selects the overload without a type, which has its own Android signature with two
        // integers instead of three.
        std::optional<int> type;
        std::string signature;
    };
    for (const Case& c : {Case{Target::Android, std::nullopt, "(II)V"}, Case{Target::Android, 2, "(III)V"},
                          Case{Target::IPhone, std::nullopt, ""}, Case{Target::IPhone, 2, ""}}) {
        auto bridge = phone(c.target);
        SdkManager sdk;
        std::vector<std::string> logins, resets;
        auto onLogin = [&](const std::string& t) { logins.push_back(t); };
        auto onReset = [&](const std::string& t) { resets.push_back(t); };
        if (c.type)
            sdk.login(onLogin, onReset, *c.type);
        else
            sdk.login(onLogin, onReset);
        ASSERT_EQ(bridge->calls().size(), 1u);
        // Copied, because the callbacks below go through the same bridge.
        Json args = bridge->calls()[0]["args"];
        int loginHandle = 0, resetHandle = 0;
        if (c.target == Target::Android) {
            EXPECT_EQ(bridge->calls()[0]["class"], kMain);
            EXPECT_EQ(bridge->calls()[0]["signature"], c.signature);
            // On Android the handles are told apart by position alone, login first and reset
            // second; on iOS by key.
            loginHandle = args[0];
            resetHandle = args[1];
            if (c.type) { EXPECT_EQ(args[2], *c.type); }
        } else {
            EXPECT_EQ(bridge->calls()[0]["class"], kController);
            EXPECT_EQ(args.size(), 2u) << "iOS is not told the login type";
            loginHandle = args["cbkFunc"];
            resetHandle = args["resFunc"];
        }
        // True means that the handle was known to the bridge. Swapped handles would pass here, but
        // the two lists below would then hold the wrong texts.
        EXPECT_TRUE(bridge->invokeCallback(loginHandle, R"({"userId":"u","userName":"n","session":"s"})"));
        EXPECT_TRUE(bridge->invokeCallback(resetHandle, ""));
        // The native side's text reaches the game unchanged; parsing it is left to the callback.
        EXPECT_EQ(logins, std::vector<std::string>{R"({"userId":"u","userName":"n","session":"s"})"});
        EXPECT_EQ(resets.size(), 1u);
    }
}

TEST_F(SdkBridgeTest, ResetLoginChangesToTheLoginSceneBeforeItLogsOut) {
    auto bridge = phone(Target::Android);
    std::string sceneAtLogout;
    // Replaces the silent answer set by `phone` and reads the target scene at the very moment of
    // the logout, which is how the order of the two steps becomes visible.
    bridge->answerWith(kMain, "SDK_logout", [&](const Json&) {
        sceneAtLogout = g_sceneManager->to().value_or("");
        return Json();
    });
    g_sdkManager->setOpenId("acct-9");
    g_sdkManager->setLoginChannel("1000123");
    g_sdkManager->resetLogin();
    EXPECT_EQ(sceneAtLogout, SceneManager::LOGIN_SCENE);
    // The ids of the finished login are left in place, so code that runs after the reset can still
    // read them.
    EXPECT_EQ(g_sdkManager->getOpenId(), "acct-9");
    EXPECT_EQ(g_sdkManager->getLoginChannel(), "1000123");
}

// ---- the native message pump -----------------------------------------------------------

TEST_F(SdkBridgeTest, ThePumpTakesOneMessagePerTenthOfASecondOnBothPhones) {
    struct Case {
        Target target;
        std::string cls, method;
    };
    for (const Case& c : {Case{Target::Android, kMain, "YY_getMessage"}, Case{Target::IPhone, kController, "SDK_getMessage"}}) {
        auto bridge = phone(c.target);
        // The two phones fetch under different class and method names; from here on that method
        // hands out the messages pushed to the bridge.
        bridge->answerWithNativeMessages(c.cls, c.method);
        g_sdkManager = std::make_unique<SdkManager>();
        g_sdkManager->setup();
        // All three wait before the first tick, so what spreads them over time is the pump and not
        // their arrival.
        for (int i = 0; i < 3; ++i) bridge->pushNativeMessage(R"({"code":69654,"n":)" + std::to_string(i) + "}");
        std::vector<Json> heard = eventsOf({CHAT_MSG::IM_NET_STATE_NOTIFY}, [&] {
            // One tick takes one message and leaves two, and the next 0.2 s takes those. The
            // numbers 0, 1 and 2 then have to arrive in order.
            harness().advance(0.1);
            EXPECT_EQ(bridge->pendingNativeMessages(), 2u);
            harness().advance(0.2);
        });
        ASSERT_EQ(heard.size(), 3u);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(heard[i]["data"]["n"], i);
        if (c.target == Target::Android) { EXPECT_EQ(bridge->lastArgs(c.cls, c.method), Json::array()); }
        // An empty answer or a failed fetch is skipped; the next tick asks again.
        bridge->fail(c.cls, c.method);
        // Three ticks fail in a row. The message pushed afterwards still arrives, so a failure
        // does not stop the timer.
        harness().advance(0.3);
        bridge->answerWithNativeMessages(c.cls, c.method);
        bridge->pushNativeMessage(R"({"code":69654})");
        EXPECT_EQ(eventsOf({CHAT_MSG::IM_NET_STATE_NOTIFY}, [&] { harness().advance(0.1); }).size(), 1u);
        // The ticks end with the bridge.
        g_sdkManager.reset();
        bridge->pushNativeMessage(R"({"code":69654})");
        harness().advance(0.5);
        // Half a second would be five ticks; the message stays because the manager that owned them
        // is gone.
        EXPECT_EQ(bridge->pendingNativeMessages(), 1u);
    }
}

TEST_F(SdkBridgeTest, EachVoiceMessageKindBecomesItsEvent) {
    struct Case {
        std::string message;
        const char* event;
    };
    // The code may come as a number or, as in the play percent row, as text.
    const std::vector<Case> cases = {
        {R"({"code":69653,"yunvaid":"77"})", CHAT_MSG::IM_GET_THIRDBINDINFO_RESP},
        {R"({"code":69654})", CHAT_MSG::IM_NET_STATE_NOTIFY},
        {R"({"code":102402})", CHAT_MSG::IM_RECORD_STOP_RESP},
        {R"({"code":102421})", CHAT_MSG::IM_RECORD_VOLUME_NOTIFY},
        {R"({"code":"102422","percent":40})", CHAT_MSG::IM_RECORD_PLAY_PERCENT_NOTIFY},
        {R"({"code":102404,"ext":"u"})", CHAT_MSG::IM_RECORD_FINISHPLAY_RESP},
    };
    // Listens for the login answer too, which no row produces, so a message that raised a second
    // or a wrong event would be noticed.
    const std::vector<std::string> all = {
        CHAT_MSG::IM_GET_THIRDBINDINFO_RESP, CHAT_MSG::IM_NET_STATE_NOTIFY,         CHAT_MSG::IM_RECORD_STOP_RESP,
        CHAT_MSG::IM_RECORD_VOLUME_NOTIFY,   CHAT_MSG::IM_RECORD_PLAY_PERCENT_NOTIFY, CHAT_MSG::IM_RECORD_FINISHPLAY_RESP,
        CHAT_MSG::IM_THIRD_LOGIN_RESP};
    phone(Target::Android);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        auto heard = eventsOf(all, [&] { g_sdkManager->processMsg(c.message); });
        ASSERT_EQ(heard.size(), 1u);
        // Events are dispatched under the upper-case form of the name they were registered with.
        EXPECT_EQ(heard[0]["name"], Context::upper(c.event));
        // The whole message becomes the event's data, including its code.
        EXPECT_EQ(heard[0]["data"], Json::parse(c.message));
    }
    // Unknown codes, messages without a code and answers that are not objects do nothing.
    for (const char* message : {R"({"code":1})", R"({"x":1})", "[1,2]", "not json"})
        EXPECT_TRUE(eventsOf(all, [&] { g_sdkManager->processMsg(message); }).empty()) << message;
}

TEST_F(SdkBridgeTest, TheVoiceLoginAnswerSendsTheDeviceInformationFirst) {
    auto bridge = phone(Target::IPhone);
    bridge->answer(kMain, "getAppVersionCode", 1);
    giveRole();
    // The native answer and the event handler write to the same list, so its order is the order in
    // which they ran.
    std::vector<std::string> order;
    bridge->answerWith(kVoice, "setDeviceInfo", [&](const Json& args) {
        order.push_back("device:" + args["uuid"].get<std::string>() + "/" + args["appVersion"].get<std::string>());
        return Json();
    });
    // The handle has to be kept for the whole test, or the handler might be gone before the
    // message comes.
    auto reg = g_gameContext->addEvt(CHAT_MSG::IM_THIRD_LOGIN_RESP, [&](Json&) { order.push_back("event"); });
    g_sdkManager->processMsg(R"({"code":69635})");
    // Listeners of the login event may send voice commands at once, so the native side has to know
    // the device by then. The role id serves as the `uuid`.
    EXPECT_EQ(order, (std::vector<std::string>{"device:4200123/1", "event"}));
}

TEST_F(SdkBridgeTest, OnlyTheFinishOfTheAddressBeingPlayedEndsPlaying) {
    phone(Target::Android);
    SdkManager& sdk = *g_sdkManager;
    // The third argument comes back as `ext` in the finish message, which is how a finish is
    // matched to the address being played.
    sdk.YY_playAudio("voice://a", "", "voice://a");
    // A late finish of another address still raises its event but leaves the playing mark alone.
    // Otherwise the end of an old message would look like the end of the new one.
    auto heard = eventsOf({CHAT_MSG::IM_RECORD_FINISHPLAY_RESP},
                          [&] { sdk.processMsg(R"({"code":102404,"ext":"voice://b"})"); });
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(sdk.isPlayingAudio(), (std::pair<bool, std::optional<std::string>>{true, "voice://a"}));
    sdk.processMsg(R"({"code":102404,"ext":"voice://a"})");
    EXPECT_EQ(sdk.isPlayingAudio(), (std::pair<bool, std::optional<std::string>>{false, std::nullopt}));

    // With the voice switch off nothing plays and no finish comes: the mark stays until
    // playing is stopped.
    sdk.YY_playAudio("voice://c");
    harness().advance(1.0);
    EXPECT_TRUE(sdk.isPlayingAudio().first);
    sdk.YY_stopPlayAudio();
    EXPECT_FALSE(sdk.isPlayingAudio().first);
    sdk.YY_startRecord();
    // The recording mark follows the commands themselves, so it changes although the switch is off
    // and nothing reaches the native side.
    EXPECT_TRUE(sdk.isRecording());
    sdk.YY_stopRecord();
    EXPECT_FALSE(sdk.isRecording());
}

TEST_F(SdkBridgeTest, VoiceMessagesOfOtherPlayersGoIntoTheChat) {
    phone(Target::Android);
    // The sender's record travels as text inside the message. The raw string keeps the
    // backslashes, so the quotes stay escaped until the message is parsed, and the record is then
    // parsed in turn.
    const std::string sender = R"({\"senderID\":55,\"senderNick\":\"Bo\",\"senderLevel\":9,\"senderImage\":3,\"senderVip\":2})";
    auto heard = eventsOf({CHAT_MSG::MESSAGE}, [&] {
        // Each code has its own fields: 90128 uses message_body and expand, 90116 data and ext1,
        // 81924 url and ext, 81923 url and ext1. The first two go to the world chat and the other
        // two are whispers.
        g_sdkManager->processMsg(R"({"code":90128,"message_body":"http://v/1","expand":")" + sender + "\"}");
        g_sdkManager->processMsg(R"({"code":90116,"data":"http://v/2","ext1":")" + sender + "\"}");
        g_sdkManager->processMsg(R"({"code":81924,"url":"http://v/3","ext":")" + sender + "\"}");
        g_sdkManager->processMsg(R"({"code":81923,"url":"http://v/4","ext1":")" + sender + "\"}");
        g_sdkManager->processMsg(R"({"code":90128,"message_body":"http://v/5","expand":"no record"})");
    });
    // Five messages were processed; the one whose `expand` holds no record is dropped without an
    // event.
    EXPECT_EQ(heard.size(), 4u);
    const Json& world = g_chatManager->getWorldMsgs();
    ASSERT_EQ(world.size(), 2u);
    EXPECT_EQ(world[0]["msgType"], ChatManager::kChatMsgTypeWorld);
    EXPECT_EQ(world[0]["senderNick"], "Bo");
    EXPECT_EQ(world[0]["senderVip"], 2);
    EXPECT_EQ(world[0]["contentType"], ChatManager::kChatMsgContentTypeVoice);
    EXPECT_EQ(world[1]["body"]["data"], "http://v/2");
    // Whispers of others are filed under the sender's id, 55 here.
    const Json& whisper = g_chatManager->getWhisperMsgs(55);
    ASSERT_EQ(whisper.size(), 2u);
    EXPECT_EQ(whisper[0]["msgType"], ChatManager::kChatMsgTypeWhisper);
    EXPECT_EQ(whisper[1]["body"]["url"], "http://v/4");
    EXPECT_EQ(g_chatManager->getWhisperRedPointCount(55), 2) << "a peer's voice whispers count unread";
    EXPECT_TRUE(g_chatManager->isMsgUnread(ChatManager::kChatMsgTypeWhisper));
    EXPECT_TRUE(g_chatManager->isMsgUnread(ChatManager::kChatMsgTypeWorld));

    // The player's own voice whisper goes to the peer last written to, counted for nobody.
    g_selfModel->setRoleData({{"roleID", 4200123}, {"roleName", "Ann"}});
    // The player's own whisper names the player as sender, so its record does not say whose
    // conversation it belongs to; this id does.
    g_chatManager->setRecverID(66);
    g_sdkManager->processMsg(R"({"code":81924,"url":"http://v/own","ext":"{\"senderID\":4200123}"})");
    ASSERT_EQ(g_chatManager->getWhisperMsgs(66).size(), 1u);
    EXPECT_EQ(g_chatManager->getWhisperMsgs(66)[0]["body"]["url"], "http://v/own");
    EXPECT_EQ(g_chatManager->getWhisperRedPointCount(66), 0);
    // Nothing was filed under the player's own id.
    EXPECT_TRUE(g_chatManager->getWhisperMsgs(4200123).empty());

    for (int i = 0; i < 60; ++i)
        g_sdkManager->processMsg(R"({"code":90128,"message_body":")" + std::to_string(i) + R"(","expand":")" + sender + "\"}");
    // Two messages were there and 60 follow, 62 in all. The first one left is "10", so the two old
    // ones and "0" to "9" were dropped, 12 together, and the newest 50 remain.
    EXPECT_EQ(g_chatManager->getWorldMsgs().size(), ChatManager::MAX_MESSAGES);
    EXPECT_EQ(g_chatManager->getWorldMsgs()[0]["body"]["message_body"], "10");
}

TEST_F(SdkBridgeTest, MessageBackToLoginChangesTheSceneAndKeepsTheChannelLogin) {
    auto bridge = phone(Target::Android);
    g_sdkManager->processMsg(R"({"code":"999999"})");
    // The change to the login scene is looked at after a step, through the running scene.
    harness().step();
    EXPECT_EQ(platform::Director::getInstance().getRunningScene()->getName(), SceneManager::LOGIN_SCENE);
    // Unlike resetLogin, this way back leaves the channel logged in.
    EXPECT_EQ(bridge->callCount(kMain, "SDK_logout"), 0u);
}

// ---- reports ---------------------------------------------------------------------------

TEST_F(SdkBridgeTest, TheRoleReportCarriesTheRoleAndTheLastOrderOnceThereIsOne) {
    auto bridge = phone(Target::Android);
    giveRole();
    g_guildManager->setBaseInfo({{"alliance_name", "Wolves"}});
    // Kind 2 becomes the tag "enter". The native side gets the tag and one JSON text.
    g_sdkManager->SDK_setRoleData(2);
    Json args = bridge->lastArgs(kMain, "SDK_setRoleData");
    ASSERT_EQ(args.size(), 2u);
    EXPECT_EQ(args[0], "enter");
    // Parsed before comparing, so the order of the keys in the text does not matter.
    Json report = Json::parse(args[1].get<std::string>());
    // The role's fields are texts while the server time stays a number. The order fields are
    // absent, not empty, because nothing has been ordered yet.
    EXPECT_EQ(report, (Json{{"accountId", "acct-9"}, {"roleId", "4200123"}, {"roleName", "Ann"}, {"serverId", "7"},
                            {"serverName", "Dawn"}, {"roleLevel", "12"}, {"vipLevel", "0"}, {"diamondValue", "300"},
                            {"registerTime", "1767000000"}, {"alliance_name", "Wolves"}, {"nowServerTime", 0}}));

    // The payment leaves its order in the manager, and the reports that follow pick up the id and
    // the cost from there.
    g_sdkManager->payByJson([](const std::string&) {}, {{"productCost", "600"}, {"orderID", "ord-1"}, {"productId", "p6"}});
    g_sdkManager->SDK_setRoleData(4);
    report = Json::parse(bridge->lastArgs(kMain, "SDK_setRoleData")[1].get<std::string>());
    EXPECT_EQ(report["orderID"], "ord-1");
    EXPECT_EQ(report["paycost"], "600");
    for (int kind : {1, 2, 3, 4, 9}) {
        g_sdkManager->SDK_setRoleData(kind);
        // A kind without a tag is not refused here: 9 goes with the empty text that the next check
        // confirms.
        EXPECT_EQ(bridge->lastArgs(kMain, "SDK_setRoleData")[0], SdkManager::roleDataKind(kind));
    }
    EXPECT_EQ(SdkManager::roleDataKind(9), "");
}

TEST_F(SdkBridgeTest, AnOlderAndroidSideGetsTheReportsAsEightTexts) {
    auto bridge = phone(Target::Android);
    giveRole();
    // The native side refuses the two-text form: the report goes again as eight texts.
    bridge->fail(kMain, "SDK_setRoleData");
    g_sdkManager->SDK_setRoleData(1);
    // A refused call is recorded as well, so the list shows the attempt with two texts and then
    // the one with eight.
    ASSERT_EQ(bridge->calls().size(), 2u);
    EXPECT_EQ(bridge->calls()[0]["signature"], texts(2));
    EXPECT_EQ(bridge->calls()[1]["signature"], texts(8));
    // The tag, role id, name, level, VIP level, server id and name, and last the diamonds. The
    // order matters, because the native side gets no names with them.
    EXPECT_EQ(bridge->calls()[1]["args"], (Json{"create", "4200123", "Ann", "12", "0", "7", "Dawn", "300"}));

    bridge->clearCalls();
    bridge->fail(kMain, "SDK_setRoleDataTw");
    g_sdkManager->SDK_setRoleDataTw(3);
    ASSERT_EQ(bridge->calls().size(), 2u);
    // Same eight places, but this report ends with "101", the value its JSON form calls `passN`,
    // where the other has the diamonds.
    EXPECT_EQ(bridge->calls()[1]["args"], (Json{"passN", "4200123", "Ann", "12", "0", "7", "Dawn", "101"}));
}

TEST_F(SdkBridgeTest, IosReportsGoWithTagAndContent) {
    auto bridge = phone(Target::IPhone);
    giveRole();
    g_sdkManager->SDK_setRoleDataTw(2);
    Json args = bridge->lastArgs(kController, "SDK_setRoleDataTw");
    // The two reports number their kinds separately: 2 is "vipCenter" here and "enter" for
    // SDK_setRoleData.
    EXPECT_EQ(args["tag"], "vipCenter");
    // Has `passN` where the other report has the diamonds, and neither a register time, a guild
    // name nor a server time.
    EXPECT_EQ(Json::parse(args["content"].get<std::string>()),
              (Json{{"accountId", "acct-9"}, {"roleId", "4200123"}, {"roleName", "Ann"}, {"serverId", "7"},
                    {"serverName", "Dawn"}, {"roleLevel", "12"}, {"vipLevel", "0"}, {"passN", "101"}}));
    g_sdkManager->SDK_setRoleData(3);
    EXPECT_EQ(bridge->lastArgs(kController, "SDK_setRoleData")["tag"], "levelup");
}

TEST_F(SdkBridgeTest, LogEventsOfTheSilentChannelStayOffTheAndroidSideButNotOffIos) {
    auto bridge = phone(Target::Android);
    g_sdkManager->setLoginChannel(SdkManager::SILENT_LOG_CHANNEL);
    g_sdkManager->onLog("onEnterGame");
    // Gives a delayed call time to show up, so that silence here is more than a matter of timing.
    harness().advance(0.1);
    EXPECT_TRUE(bridge->calls().empty());

    bridge = phone(Target::IPhone);
    g_sdkManager->setLoginChannel(SdkManager::SILENT_LOG_CHANNEL);
    g_sdkManager->onLog("onCreateRole");
    // The same channel is set, so it is the platform that makes the difference.
    EXPECT_EQ(bridge->callCount(kController, "SDK_onLog"), 1u);
    // Without a role the level is 1 and the VIP level 0.
    EXPECT_EQ(bridge->lastArgs(kController, "SDK_onLog")["roleLevel"], "1");
    // Level and VIP level have defaults, while the role id is simply empty when no role is set.
    EXPECT_EQ(bridge->lastArgs(kController, "SDK_onLog")["roleVipLevel"], "0");
    EXPECT_EQ(bridge->lastArgs(kController, "SDK_onLog")["roleId"], "");
}

// ---- voice -----------------------------------------------------------------------------

TEST_F(SdkBridgeTest, AndroidVoiceCommandsLeaveAfterAHundredthOnlyWhileTheSwitchIsOn) {
    auto bridge = phone(Target::Android);
    giveRole();
    SdkManager& sdk = *g_sdkManager;
    sdk.YY_playAudio("voice://a");
    // Ten times the delay of a voice command, so the command was held back and is not just late.
    harness().advance(0.1);
    EXPECT_TRUE(bridge->calls().empty()) << "the voice switch is off";

    sdk.openVoice = true;
    sdk.YY_sendFriendVoiceMsg(99, "http://v", 4, "e", "f");
    EXPECT_TRUE(bridge->calls().empty()) << "the command waits 0.01 s";
    // A single step is enough to let the 0.01 s pass and the command leave.
    harness().step();
    ASSERT_EQ(bridge->calls().size(), 1u);
    EXPECT_EQ(bridge->calls()[0]["method"], "YY_Api");
    // The command number comes first and the rest are texts. The duration goes before the address
    // here, the reverse of the order in the call above.
    EXPECT_EQ(bridge->calls()[0]["args"], (Json{113, "99", "4", "http://v", "e", "f"}));
    EXPECT_TRUE(bridge->calls()[0]["ok"].get<bool>());

    // A switch turned off before the command leaves keeps it back.
    sdk.YY_stopRecord();
    // Turned off after the command was given and before it leaves. It is still held back, so the
    // switch is read when the command leaves.
    sdk.openVoice = false;
    harness().advance(0.1);
    EXPECT_EQ(bridge->calls().size(), 1u);
}

TEST_F(SdkBridgeTest, TheVoiceLoginNamesTheServiceByAWholeNumber) {
    struct Case {
        const char* what;
        Json loginTrack;
        std::string zone;
        std::string serviceId;
    };
    // Role 4200123: 4200123 / 100000 is 42 whole, never 42.00123.
    const std::vector<Case> cases = {
        {"recent server", Json::array({5, 3}), "2", "2005"},
        {"no history", Json::array(), "2", "2042"},
        {"no zone", Json::array(), "", "1042"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto bridge = phone(Target::Android);
        g_sdkManager->openVoice = true;
        giveRole();
        // Set after `phone`, which replaces the launcher and with it the zone.
        g_launcher->zoneID = c.zone;
        g_selfModel->setLoginData({{"code", "success"}, {"data", {{"accountDB", {{"loginTrack", c.loginTrack}}}}}});
        g_sdkManager->YY_login();
        // The login is a voice command like the others and waits its 0.01 s, so without the step
        // there would be no call to read.
        harness().step();
        EXPECT_EQ(bridge->lastArgs(kMain, "YY_Api"), (Json{101, "0", "0", "4200123", c.serviceId, ""}));
    }
}

TEST_F(SdkBridgeTest, ThePlayMaskEndsAtOneHundredPercentOrAfterItsTimeout) {
    phone(Target::Android);
    SdkManager& sdk = *g_sdkManager;
    sdk.showPlayMask();
    sdk.showPlayMask();  // one mask per play
    EXPECT_EQ(g_http->getMaskCount(), 1);
    sdk.processMsg(R"({"code":102422,"percent":50})");
    EXPECT_EQ(g_http->getMaskCount(), 1);
    // The percent is accepted as text as well as a number; 50 above left the mask in place.
    sdk.processMsg(R"({"code":102422,"percent":"100"})");
    EXPECT_EQ(g_http->getMaskCount(), 0);
    EXPECT_FALSE(sdk.isPlayMaskShown());

    // The voice switch is off: nothing plays and no message comes; the timeout ends it.
    sdk.YY_playAudio("voice://a");
    sdk.showPlayMask();
    // Stops half a second short of the timeout, and the next second runs half a second past it, so
    // the end is pinned between the two.
    harness().advance(SdkManager::PLAY_MASK_TIMEOUT - 0.5);
    EXPECT_EQ(g_http->getMaskCount(), 1);
    harness().advance(1.0);
    EXPECT_EQ(g_http->getMaskCount(), 0);

    // A stop ends it too, and the old timeout does not take back a later mask.
    sdk.showPlayMask();
    // Leaves the first play's timeout one second from firing when the play is stopped.
    harness().advance(SdkManager::PLAY_MASK_TIMEOUT - 1);
    sdk.YY_stopPlayAudio();
    EXPECT_EQ(g_http->getMaskCount(), 0);
    g_http->_showMask();  // a request's own mask
    sdk.showPlayMask();
    // The old timeout would fire one second into this. Both masks have to survive it, the
    // request's own and the second play's.
    harness().advance(2.0);
    EXPECT_EQ(g_http->getMaskCount(), 2) << "the first play's timeout has no mask to take back";
    harness().advance(SdkManager::PLAY_MASK_TIMEOUT);
    // The second play's timeout has now passed and took back one mask, its own; the request's
    // stays until the request releases it.
    EXPECT_EQ(g_http->getMaskCount(), 1);
}

// ---- payment on the native side ------------------------------------------------------------

TEST_F(SdkBridgeTest, PayByJsonHandsTheOrderWithTheRolesFields) {
    for (Target target : {Target::Android, Target::IPhone}) {
        auto bridge = phone(target);
        // Starts each target without a remembered order, so the fields checked below come from
        // this round's payment.
        g_sdkManager = std::make_unique<SdkManager>();
        giveRole();
        std::vector<std::string> results;
        g_sdkManager->payByJson([&](const std::string& r) { results.push_back(r); },
                                {{"orderID", "ord-7"}, {"productId", "p1"}, {"productCost", "600"}, {"desc", "60 gems"}});
        // Kept as given, since later reports and bill checks read the order from here.
        EXPECT_EQ(g_sdkManager->payCost, "600");
        EXPECT_EQ(g_sdkManager->orderId, "ord-7");
        EXPECT_EQ(g_sdkManager->productId, "p1");
        ASSERT_EQ(bridge->calls().size(), 1u);
        const Json& call = bridge->calls()[0];
        Json order;
        int handle = 0;
        // Android gets the callback handle and the order as two arguments, iOS as the keys cbkFunc
        // and content. The method names differ in the case of one letter, so they are not
        // interchangeable.
        if (target == Target::Android) {
            EXPECT_EQ(call["method"], "SDK_Pay");
            EXPECT_EQ(call["signature"], "(ILjava/lang/String;)V");
            handle = call["args"][0];
            order = Json::parse(call["args"][1].get<std::string>());
            EXPECT_EQ(g_http->getMaskCount(), 0);
        } else {
            EXPECT_EQ(call["method"], "SDK_pay");
            handle = call["args"]["cbkFunc"];
            order = Json::parse(call["args"]["content"].get<std::string>());
            EXPECT_EQ(g_http->getMaskCount(), 1) << "iOS waits behind the mask";
        }
        // The caller's four fields are passed on and the role's six are added, those as texts.
        EXPECT_EQ(order, (Json{{"orderID", "ord-7"}, {"productId", "p1"}, {"productCost", "600"}, {"desc", "60 gems"},
                               {"roleId", "4200123"}, {"roleName", "Ann"}, {"roleLevel", "12"}, {"serverId", "7"},
                               {"serverName", "Dawn"}, {"roleVipLevel", "0"}}));
        // The handle leads back to the callback given to payByJson, which receives the result text
        // unchanged.
        EXPECT_TRUE(bridge->invokeCallback(handle, "1"));
        EXPECT_EQ(results, std::vector<std::string>{"1"});
    }
}

TEST_F(SdkBridgeTest, AnIosPaymentThatCannotStartTakesItsMaskBack) {
    auto bridge = phone(Target::IPhone);
    // Replaces the answer set by `phone`, so the payment call itself fails.
    bridge->fail(kController, "SDK_pay");
    g_sdkManager->payByJson([](const std::string&) {}, {{"orderID", "o"}});
    // No result will come for a payment that never started, so the mask raised for it has to be
    // released at once.
    EXPECT_EQ(g_http->getMaskCount(), 0);
}

// ---- analytics ---------------------------------------------------------------------------

void everyReport(SdkManager& s) {
    // Runs through the analytics reports and the three tracking calls with throwaway values. A new
    // report belongs in this list too, or the test of the switch will not cover it.
    s.SDK_DataEye_login();
    s.SDK_DataEye_setStageBegin("101");
    s.SDK_DataEye_setStageWin("101");
    s.SDK_DataEye_setStageFail("101", "团灭");
    s.SDK_DataEye_setTaskBegin(4, "t1");
    s.SDK_DataEye_setTaskComplete("t1");
    s.SDK_DataEye_setTaskFail("t1", "r");
    s.SDK_DataEye_buyPropsInLevel("m1", "消耗品", 2, 50, "元宝", "商城道具");
    s.SDK_DataEye_getPropsInLevel("m1", "消耗品", 2, "商城购买");
    s.SDK_DataEye_usedPropsInLevel("m1", "消耗品", 1, "r");
    s.SDK_DataEye_setCoinNum(100, "gold");
    s.SDK_DataEye_getCoinInLevel(5, "gold", 105, "r");
    s.SDK_DataEye_usedCoinInLevel(5, "gold", 100, "r");
    s.SDK_DataEye_paySuccessInLevel("o", "p", 6);
    s.SDK_DataEye_onEventUserLevel(13);
    s.SDK_DataEye_onEventUserLevelByFirstPay();
    s.SDK_DataEye_onEventUserLevelBySecondPay();
    s.SDK_DataEye_onEventMainStage(101);
    s.SDK_DataEye_onEventEliteStage(101);
    s.SDK_DataEye_onEventStageByFirstPay();
    s.SDK_DataEye_onEventFirstPay("p", 6);
    s.SDK_DataEye_onEventSecondPay("p", 6);
    s.SDK_DataEye_onEventPay("p", 6);
    s.track("login", Json::object());
    s.trackPageBegin("CityScene");
    s.trackPageEnd("LoginScene");
}

TEST_F(SdkBridgeTest, WithTheAnalyticsSwitchOffNothingIsSentNotEvenTheRoleReports) {
    for (Target target : {Target::Android, Target::IPhone}) {
        auto bridge = phone(target);
        bridge->answer(kController, "SDK_getAppVersion", "1.0.1");
        // The manager starts with the analytics switch off, and this test leaves it so.
        g_sdkManager = std::make_unique<SdkManager>();
        int moduleReports = 0;
        g_sdkManager->setDataEyeModule([&](const std::string&, const Json&) { ++moduleReports; });
        giveRole();
        everyReport(*g_sdkManager);
        // Covers the version query and the role reports as well: with the switch off the native
        // side is not asked anything at all.
        EXPECT_TRUE(bridge->calls().empty()) << calls(*bridge).dump();
        EXPECT_EQ(moduleReports, 0);
    }
}

TEST_F(SdkBridgeTest, TheAnalyticsReportsAreBuiltForTheControllerOrTheSdksInterface) {
    auto bridge = phone(Target::IPhone);
    bridge->answer(kController, "SDK_getAppVersion", "1.0.2");
    // `phone` does not answer these, so they are added here for the calls to succeed.
    for (const char* method : {"SDK_DataEye_login", "SDK_DataEye_usedCoinInLevel", "SDK_DataEye_usedCoinNum",
                               "SDK_DataEye_onEvent", "SDK_DataEye_paySuccess", "SDK_DataEye_paySuccessInLevel"})
        bridge->answer(kController, method, nullptr);
    giveRole();
    SdkManager& sdk = *g_sdkManager;
    std::vector<std::string> module;
    sdk.setDataEyeModule([&](const std::string& method, const Json&) { module.push_back(method); });
    // The switch belongs to the manager object and has to be set on each new one.
    sdk._isOpenDataEye = true;

    // One call sends two reports, the first with the level, the second without. The level id "101"
    // is not an argument; the manager adds it.
    sdk.SDK_DataEye_usedCoinInLevel(5, "gold", 100, "shop");
    EXPECT_EQ(bridge->lastArgs(kController, "SDK_DataEye_usedCoinInLevel"),
              (Json{{"lost", 5}, {"left", 100}, {"coinType", "gold"}, {"reason", "shop"}, {"levelId", "101"}}));
    EXPECT_EQ(bridge->lastArgs(kController, "SDK_DataEye_usedCoinNum"),
              (Json{{"lost", 5}, {"left", 100}, {"coinType", "gold"}, {"reason", "shop"}}));
    sdk.SDK_DataEye_onEventPay("p6", 6);
    EXPECT_EQ(bridge->lastArgs(kController, "SDK_DataEye_onEvent"),
              (Json{{"eventId", "充值金额"}, {"label", "p6：6元"}}));
    sdk.SDK_DataEye_login();
    // The server is named as "s", its number and its name, and the level stays a number here,
    // unlike in the role report.
    EXPECT_EQ(bridge->lastArgs(kController, "SDK_DataEye_login"),
              (Json{{"accountId", "acct-9"}, {"gameServer", "s7 Dawn"}, {"level", 12}}));
    // The analytics login sends the role report "enter" along with its own.
    EXPECT_EQ(bridge->lastArgs(kController, "SDK_setRoleData")["tag"], "enter");
    // The balance never goes to the controller.
    sdk.SDK_DataEye_setCoinNum(100, "gold");
    EXPECT_EQ(bridge->callCount(kController, "SDK_DataEye_setCoinNum"), 0u);
    // The only entry so far, which also shows that none of the earlier reports went to the module
    // in addition to the controller.
    EXPECT_EQ(module, std::vector<std::string>{"setCoinNum"});

    // Another app version reports to the SDK's interface instead.
    bridge = phone(Target::IPhone);
    bridge->answer(kController, "SDK_getAppVersion", "2.0.0");
    // A new manager is needed, because the old one keeps the version it was first given.
    g_sdkManager = std::make_unique<SdkManager>();
    g_sdkManager->_isOpenDataEye = true;
    // Drops the entry from the first half, as both modules write to the same list.
    module.clear();
    g_sdkManager->setDataEyeModule([&](const std::string& method, const Json&) { module.push_back(method); });
    g_sdkManager->SDK_DataEye_paySuccessInLevel("o", "p", 6);
    // The plain payment report goes first and the one for the level after it.
    EXPECT_EQ(module, (std::vector<std::string>{"paySuccess", "paySuccessInLevel"}));
    EXPECT_EQ(bridge->callCount(kController, "SDK_DataEye_paySuccess"), 0u);
    // The version changes the way of the analytics reports only: the role report that goes with a
    // payment still reaches the controller.
    EXPECT_EQ(bridge->lastArgs(kController, "SDK_setRoleData")["tag"], "pay");
}

}  // namespace
