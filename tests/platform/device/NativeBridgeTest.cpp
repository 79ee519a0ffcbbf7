/*
 * Exercises the bridge through which the game calls static methods of the phone's native code, on
 * Android with a JNI signature and on iOS without one. The desktop bridge refuses both kinds of
 * call, while the scripted one looks up an answer set beforehand by class and method, records the
 * call, and reports failure by a flag on Android or an error number on iOS. Traffic in the other
 * direction takes two routes: text sent to a callback handle the game registered, and a queue of
 * messages the game polls. The current bridge is shared state, so the fixture puts the default
 * back after a test.
 */
#include "platform/device/NativeBridge.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/device/DesktopNativeBridge.h"
#include "platform/device/ScriptedNativeBridge.h"

using namespace platform;

namespace {

// The Android classes are written with slashes, as JNI names them; the iOS class is a bare name.
const std::string kChannel = "com/velmo/channel/ChannelJni";
const std::string kMain = "com/velmo/kavu2/Sprites";
const std::string kController = "AppController";

class NativeBridgeTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT leaves the test early, so a scripted bridge cannot leak into the
    // next test.
    void TearDown() override { NativeBridge::setCurrent(nullptr); }
};

}  // namespace

TEST_F(NativeBridgeTest, TheDesktopBridgeMakesNoCallAndIsTheDefault) {
    NativeBridge& bridge = NativeBridge::current();
    EXPECT_NE(dynamic_cast<DesktopNativeBridge*>(&bridge), nullptr);
    // The fourth argument, the signature, selects the Android form of the call. Its result carries
    // ok as a plain field, whereas the iOS result carries an error number and derives ok() from
    // it.
    auto android = bridge.callStaticMethod(kChannel, "SDK_getChannel", Json::array(), "()Ljava/lang/String;");
    EXPECT_FALSE(android.ok);
    EXPECT_TRUE(android.result().is_null());
    auto ios = bridge.callStaticMethod(kController, "SDK_getChannel", Json::object());
    EXPECT_FALSE(ios.ok());
    EXPECT_EQ(ios.error, kIosClassNotFound);
    EXPECT_TRUE(ios.result().is_null());

    auto scripted = std::make_shared<ScriptedNativeBridge>();
    NativeBridge::setCurrent(scripted);
    EXPECT_EQ(&NativeBridge::current(), scripted.get());
    NativeBridge::setCurrent(nullptr);
    EXPECT_NE(dynamic_cast<DesktopNativeBridge*>(&NativeBridge::current()), nullptr);
}

TEST_F(NativeBridgeTest, CallbackHandlesAreCalledUntilReleasedAndNeverReused) {
    DesktopNativeBridge bridge;
    std::vector<std::string> heard;
    int first = bridge.registerCallback([&](const std::string& text) { heard.push_back("first:" + text); });
    // Declared before the callback is registered because the lambda captures it by reference. The
    // handle is only known once registerCallback returns, and the lambda reads it later, when it
    // is invoked.
    int second = 0;
    second = bridge.registerCallback([&](const std::string& text) {
        heard.push_back("second:" + text);
        bridge.releaseCallback(second);  // a one-shot callback lets itself go while it runs
    });
    EXPECT_NE(first, second);
    EXPECT_TRUE(bridge.invokeCallback(second, "successed"));
    // The return value tells whether the handle was still registered; after the release the text
    // goes nowhere.
    EXPECT_FALSE(bridge.invokeCallback(second, "again"));
    EXPECT_TRUE(bridge.invokeCallback(first, "a"));
    EXPECT_TRUE(bridge.invokeCallback(first, "b"));
    EXPECT_FALSE(bridge.invokeCallback(12345, "unknown"));
    bridge.releaseCallback(first);
    EXPECT_FALSE(bridge.hasCallback(first));
    int third = bridge.registerCallback([](const std::string&) {});
    // Both earlier handles are free by now, yet neither is given out again, so a late native
    // answer to an old handle cannot reach a newer callback.
    EXPECT_NE(third, first);
    EXPECT_NE(third, second);
    EXPECT_EQ(heard, (std::vector<std::string>{"second:successed", "first:a", "first:b"}));
}

TEST_F(NativeBridgeTest, NativeMessagesAreTakenOldestFirst) {
    DesktopNativeBridge bridge;
    // An empty queue gives nullopt, which keeps "no message" apart from a message of any content.
    EXPECT_EQ(bridge.pollNativeMessage(), std::nullopt);
    bridge.pushNativeMessage(R"({"code":999999})");
    bridge.pushNativeMessage(R"({"code":"800001","billNo":"7"})");
    EXPECT_EQ(bridge.pendingNativeMessages(), 2u);
    EXPECT_EQ(bridge.pollNativeMessage(), R"({"code":999999})");
    EXPECT_EQ(bridge.pollNativeMessage(), R"({"code":"800001","billNo":"7"})");
    EXPECT_EQ(bridge.pollNativeMessage(), std::nullopt);
}

TEST_F(NativeBridgeTest, ScriptedAndroidCallsAnswerOnlyWhenTheSignatureFits) {
    ScriptedNativeBridge bridge;
    // Three ways to script a method: a fixed value, a function of the arguments, and a failure.
    // The key is class plus method, so the same method name under another class stays unknown.
    bridge.answer(kChannel, "SDK_getChannel", "1000123");
    bridge.answerWith(kMain, "getAppVersionCode", [](const Json&) { return Json(42); });
    bridge.answer(kMain, "SDK_exit", nullptr);
    bridge.fail(kChannel, "SDK_getPlatformName");

    auto channel = bridge.callStaticMethod(kChannel, "SDK_getChannel", Json::array(), "()Ljava/lang/String;");
    EXPECT_TRUE(channel.ok);
    EXPECT_EQ(channel.result(), "1000123");
    EXPECT_EQ(bridge.callStaticMethod(kMain, "getAppVersionCode", Json::array(), "()I").result(), 42);
    auto exit = bridge.callStaticMethod(kMain, "SDK_exit", Json::array(), "()V");
    EXPECT_TRUE(exit.ok);
    // A void method succeeds with a null result, and a failed call gives null as well, so callers
    // have to look at ok to tell the two apart.
    EXPECT_TRUE(exit.result().is_null());

    EXPECT_FALSE(bridge.callStaticMethod(kChannel, "SDK_getPlatformName", Json::array(), "()Ljava/lang/String;").ok);
    EXPECT_FALSE(bridge.callStaticMethod(kChannel, "SDK_unknown", Json::array(), "()V").ok);
    EXPECT_FALSE(bridge.callStaticMethod("com/other/Class", "SDK_getChannel", Json::array(), "()V").ok);
    // Arguments that do not match the signature never reach the method.
    EXPECT_FALSE(bridge.callStaticMethod(kChannel, "SDK_getChannel", Json::array({1}), "()Ljava/lang/String;").ok);

    // Two calls, because the one refused for its arguments is counted too; lastArgs likewise shows
    // the refused [1] and not the earlier empty list.
    EXPECT_EQ(bridge.callCount(kChannel, "SDK_getChannel"), 2u);
    EXPECT_EQ(bridge.lastArgs(kChannel, "SDK_getChannel"), Json::array({1}));
    EXPECT_TRUE(bridge.lastArgs(kMain, "never called").is_null());
    const Json& calls = bridge.calls();
    // Three calls succeeded (SDK_getChannel, getAppVersionCode, SDK_exit) and four failed: the
    // scripted failure, the unknown method, the unknown class and the mismatched arguments. The
    // last of these is calls[6].
    ASSERT_EQ(calls.size(), 7u);
    EXPECT_EQ(calls[0], Json({{"platform", "android"},
                              {"class", kChannel},
                              {"method", "SDK_getChannel"},
                              {"args", Json::array()},
                              {"signature", "()Ljava/lang/String;"},
                              {"ok", true}}));
    EXPECT_EQ(calls[6]["ok"], false);
    bridge.clearCalls();
    EXPECT_TRUE(bridge.calls().empty());
}

TEST_F(NativeBridgeTest, ScriptedIosCallsGiveThePhonesErrorNumbers) {
    ScriptedNativeBridge bridge;
    bridge.answer(kController, "SDK_getChannel", "2000123");
    // Without an error number the failure is reported as kIosExceptionOccurred; the next line
    // names its own number instead.
    bridge.fail(kController, "SDK_getPlatformName");
    bridge.fail(kController, "SDK_getModel", kIosInvalidMethodSignature);

    struct Case {
        std::string className, method;
        Json args;
        int error;
    };
    // An object or null is accepted as arguments, an array is not. A class with nothing scripted
    // gives the class error, while an unscripted method of a known class gives the method error.
    const std::vector<Case> cases = {
        {kController, "SDK_getChannel", Json::object(), kIosOk},
        {kController, "SDK_getChannel", nullptr, kIosOk},
        {kController, "SDK_getChannel", Json::array({1}), kIosInvalidParameters},
        {"NoSuchClass", "SDK_getChannel", Json::object(), kIosClassNotFound},
        {kController, "SDK_noSuchMethod", Json::object(), kIosMethodNotFound},
        {kController, "SDK_getPlatformName", Json::object(), kIosExceptionOccurred},
        {kController, "SDK_getModel", Json::object(), kIosInvalidMethodSignature},
    };
    for (const auto& c : cases) {
        auto r = bridge.callStaticMethod(c.className, c.method, c.args);
        EXPECT_EQ(r.error, c.error) << c.className << "." << c.method;
        EXPECT_EQ(r.ok(), c.error == kIosOk);
        // The only rows that succeed call SDK_getChannel, so a single expected value is enough; a
        // failed row must give null.
        EXPECT_EQ(r.result(), c.error == kIosOk ? Json("2000123") : Json()) << c.method;
    }
    EXPECT_EQ(bridge.calls().size(), cases.size());
    EXPECT_EQ(bridge.calls()[0]["platform"], "ios");
    EXPECT_FALSE(bridge.calls()[0].contains("signature"));
}

TEST_F(NativeBridgeTest, TheScriptedNativeSideCallsBackLaterAndServesItsQueue) {
    ScriptedNativeBridge bridge;
    std::optional<int> pendingHandle;
    bridge.answer(kMain, "needInitPlatform", true);
    // The scripted method only keeps the handle it was passed and returns null. That imitates a
    // native side that answers after the call has ended, through invokeCallback.
    bridge.answerWith(kMain, "initPlatform", [&](const Json& args) {
        pendingHandle = args[0].get<int>();
        return Json();
    });
    // Ties this method to the same queue that pushNativeMessage fills, so a message is fetched by
    // an ordinary static call.
    bridge.answerWithNativeMessages(kMain, "YY_getMessage");

    std::string answer;
    int handle = bridge.registerCallback([&](const std::string& text) { answer = text; });
    ASSERT_TRUE(bridge.callStaticMethod(kMain, "initPlatform", Json::array({handle}), "(I)V").ok);
    EXPECT_EQ(answer, "");  // nothing until the native side answers
    ASSERT_EQ(pendingHandle, handle);
    EXPECT_TRUE(bridge.invokeCallback(*pendingHandle, "successed"));
    EXPECT_EQ(answer, "successed");

    bridge.pushNativeMessage(R"({"code":999999})");
    auto fetch = [&] { return bridge.callStaticMethod(kMain, "YY_getMessage", Json::array(), "()Ljava/lang/String;"); };
    EXPECT_EQ(fetch().result(), R"({"code":999999})");
    // The first fetch took the message off the queue, so this one must not give it again.
    EXPECT_EQ(fetch().result(), "");
}

TEST(ScriptedNativeBridgeSignature, ArgumentsAreCheckedAgainstTheJniTypes) {
    const std::vector<std::tuple<Json, std::string, bool>> cases = {
        {Json::array(), "()V", true},
        {nullptr, "()V", true},
        {Json::array({1, 2}), "(II)V", true},
        {Json::array({1, 2, 3}), "(III)V", true},
        {Json::array({1, "text"}), "(ILjava/lang/String;)V", true},
        {Json::array({"a", "b"}), "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;", true},
        {Json::array({true, 1.5, 2}), "(ZFJ)Z", true},
        {Json::array({1.5}), "(I)V", false},
        {Json::array({"1"}), "(I)V", false},
        {Json::array({1}), "(II)V", false},
        {Json::array({1, 2}), "(I)V", false},
        {Json::array({nullptr}), "(Ljava/lang/String;)V", false},
        {Json::object(), "()V", false},
        {Json::array({1}), "(Ljava/lang/Object;)V", false},
        {Json::array(), "", false},
        {Json::array(), "()", false},
        {Json::array(), "(V", false},
    };
    for (const auto& [args, signature, fits] : cases)
        EXPECT_EQ(ScriptedNativeBridge::argumentsMatchSignature(args, signature), fits) << args.dump() << " " << signature;
}
