#pragma once
// A native side for tests: answers are scripted per (class, method) and every call is
// recorded. It checks calls as the phone would: an Android call whose arguments do not
// match its JNI signature fails, an iOS call with arguments that are not a dictionary
// answers "invalid parameters", an unknown class or method answers as on the phone.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/device/NativeBridge.h"

namespace platform {

class ScriptedNativeBridge final : public NativeBridge {
public:
    using Answer = std::function<Json(const Json& args)>;

    ScriptedNativeBridge();
    ~ScriptedNativeBridge() override;

    // The method answers `value` (a JSON null for a method returning nothing).
    void answer(const std::string& className, const std::string& methodName, const Json& value);
    // The method answers what `fn` makes of the arguments (it may call invokeCallback,
    // push messages, or record what it was given).
    void answerWith(const std::string& className, const std::string& methodName, Answer fn);
    // The method exists but fails: an Android call is not ok, an iOS call gives `iosError`.
    void fail(const std::string& className, const std::string& methodName,
              int iosError = kIosExceptionOccurred);
    // The method answers with the oldest queued native message, or "" when none waits:
    // the fetch that the game polls.
    void answerWithNativeMessages(const std::string& className, const std::string& methodName);

    AndroidCallResult callStaticMethod(const std::string& className, const std::string& methodName,
                                       const Json& args, const std::string& signature) override;
    IosCallResult callStaticMethod(const std::string& className, const std::string& methodName,
                                   const Json& args) override;

    // Every call in order, answered or not: a JSON array of objects with "platform"
    // ("android" or "ios"), "class", "method", "args", "signature" (Android) and "ok".
    const Json& calls() const;
    size_t callCount(const std::string& className, const std::string& methodName) const;
    // The arguments of the last call of the method; a JSON null when never called.
    Json lastArgs(const std::string& className, const std::string& methodName) const;
    void clearCalls();

    // Whether `args` fits the JNI `signature` (types I, J, F, D, Z and
    // Ljava/lang/String; as the bridge passes them).
    static bool argumentsMatchSignature(const Json& args, const std::string& signature);

private:
    struct Script {
        Answer answer;
        bool fails = false;
        int iosError = kIosExceptionOccurred;
    };
    using Key = std::pair<std::string, std::string>;

    const Script* find(const std::string& className, const std::string& methodName) const;
    bool classKnown(const std::string& className) const;
    void record(const char* platform, const std::string& className, const std::string& methodName,
                const Json& args, const std::string* signature, bool ok);

    std::map<Key, Script> _scripts;
    std::unique_ptr<Json> _calls;
};

}  // namespace platform
