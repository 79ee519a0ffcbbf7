/*
 * Holds the bridge in use and the two ways back from native code: functions kept under integer
 * handles, and a first-in, first-out queue of texts. The game registers a function and passes its
 * handle out, and the native side later invokes it by that number. A handle works until it is
 * released. Neither container is locked here.
 */
#include "platform/device/NativeBridge.h"

#include <nlohmann/json.hpp>

#include "platform/core/ServiceSlot.h"
#include "platform/device/DesktopNativeBridge.h"

namespace platform {
namespace {

const Json& nullJson() {
    // One static null serves every result without a value, so the reference result() returns does
    // not point to a temporary.
    static const Json null;
    return null;
}

}  // namespace

const Json& AndroidCallResult::result() const { return value ? *value : nullJson(); }
const Json& IosCallResult::result() const { return value ? *value : nullJson(); }

NativeBridge& NativeBridge::current() { return ServiceSlot<NativeBridge, DesktopNativeBridge>::installed().get(); }
// Returns a shared pointer in place of a reference, for a holder that needs to share ownership of
// the bridge.
std::shared_ptr<NativeBridge> NativeBridge::currentShared() {
    return ServiceSlot<NativeBridge, DesktopNativeBridge>::installed().shared();
}

void NativeBridge::setCurrent(std::shared_ptr<NativeBridge> bridge) {
    ServiceSlot<NativeBridge, DesktopNativeBridge>::installed().set(std::move(bridge));
}

int NativeBridge::registerCallback(Callback callback) {
    // The counter only goes up, and releasing does not give a number back, so an old handle cannot
    // reach a newer function.
    int handle = _nextHandle++;
    _callbacks.emplace(handle, std::move(callback));
    return handle;
}

bool NativeBridge::invokeCallback(int handle, const std::string& text) {
    auto it = _callbacks.find(handle);
    // An empty function counts as a failure too, although hasCallback() is true for its handle.
    if (it == _callbacks.end() || !it->second) return false;
    // A copy: the function may release its own handle while it runs.
    Callback callback = it->second;
    callback(text);
    return true;
}

// Releasing an unknown handle does nothing.
void NativeBridge::releaseCallback(int handle) { _callbacks.erase(handle); }

void NativeBridge::pushNativeMessage(std::string message) { _messages.push_back(std::move(message)); }

std::optional<std::string> NativeBridge::pollNativeMessage() {
    // Nothing means an empty queue; a queued empty text still comes back as a string.
    if (_messages.empty()) return std::nullopt;
    std::string message = std::move(_messages.front());
    _messages.pop_front();
    return message;
}

}  // namespace platform
