#pragma once
// The way to the phone's own code. On Android the game calls static methods of Java
// classes (class path, method, argument list, signature in the JNI type notation); on
// iOS class methods of Objective-C classes (class, method, one dictionary of named
// values). A game function travels to the native side as an integer handle, which the
// native side calls later, on the game thread, with one text. The native side may also
// queue text messages that the game fetches when it polls.
//
// Desktops have no native side: DesktopNativeBridge makes no call. Tests install a
// ScriptedNativeBridge that answers as the phone's native code would.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Json.h"

namespace platform {

// Error numbers of an iOS call; 0 is success.
enum IosBridgeError : int {
    kIosOk = 0,
    kIosInvalidParameters = -1,
    kIosClassNotFound = -2,
    kIosMethodNotFound = -3,
    kIosExceptionOccurred = -4,
    kIosInvalidMethodSignature = -5,
};

// What an Android static call gave back: whether it ran, and the method's one result.
struct AndroidCallResult {
    bool ok = false;
    std::shared_ptr<const Json> value;  // null when the method returned nothing
    // The result, or a JSON null.
    const Json& result() const;
};

// What an iOS class-method call gave back: 0 or one of IosBridgeError, and the result.
struct IosCallResult {
    int error = kIosClassNotFound;
    std::shared_ptr<const Json> value;
    bool ok() const { return error == kIosOk; }
    const Json& result() const;
};

class NativeBridge {
public:
    using Callback = std::function<void(const std::string&)>;

    virtual ~NativeBridge() = default;

    // The bridge in use; a DesktopNativeBridge until one is installed.
    static NativeBridge& current();
    static std::shared_ptr<NativeBridge> currentShared();
    // Installs a bridge; null goes back to the desktop bridge.
    static void setCurrent(std::shared_ptr<NativeBridge> bridge);

    // Android: `args` is a JSON array, `signature` as "(ILjava/lang/String;)V".
    virtual AndroidCallResult callStaticMethod(const std::string& className, const std::string& methodName,
                                               const Json& args, const std::string& signature) = 0;
    // iOS: `args` is a JSON object (or null for no arguments).
    virtual IosCallResult callStaticMethod(const std::string& className, const std::string& methodName,
                                           const Json& args) = 0;

    // --- Callback handles ------------------------------------------------------------
    // Keeps the function and returns its handle (1, 2, ...; never reused in a run).
    int registerCallback(Callback callback);
    // The native side calls the function of `handle` with `text`; false when the handle
    // is unknown or released. The function may register or release handles itself.
    bool invokeCallback(int handle, const std::string& text);
    void releaseCallback(int handle);
    bool hasCallback(int handle) const { return _callbacks.count(handle) > 0; }
    size_t callbackCount() const { return _callbacks.size(); }

    // --- Native message queue ----------------------------------------------------------
    // The native side queues a message; the game takes them one at a time, oldest first.
    void pushNativeMessage(std::string message);
    std::optional<std::string> pollNativeMessage();
    size_t pendingNativeMessages() const { return _messages.size(); }

private:
    int _nextHandle = 1;
    std::map<int, Callback> _callbacks;
    std::deque<std::string> _messages;
};

}  // namespace platform
