#pragma once
// The client's in-process event bus. Request callbacks, managers, the player model and
// views send events through it; views and scenes listen. An event is a JSON object
// whose "name" is the event name (an entry of the event-name tables or a text that a
// sender and its listeners agree on) with whatever fields the sender adds.
//
// Rules:
// - Names are compared upper-cased: "modify_msg_" and "MODIFY_MSG_" are one event.
// - Every registration gets a new handle "1", "2", ...: unique across all names for the
//   life of the bus, never reused. A registration with an empty name is refused (an
//   error line and the empty handle, which removes nothing).
// - addEvt hands the registration over to its caller: the listener stays while the
//   returned Registration lives, and the bus may go first. addEvtWithHandle keeps the
//   game's handle text instead, for callers that remove by handle with removeEvt.
// - Dispatch is synchronous. The event's "name" is replaced by its upper-cased form;
//   when the name has listeners the event also gets the stop flag "stopped" (false),
//   and a listener that calls stop(event) keeps every later listener from it.
// - Listeners of one name run in registration order; no listener should rely on it.
// - A listener may dispatch (nested, delivered at once), register and remove listeners
//   while a dispatch runs. A listener removed before its turn is not called; one
//   registered for the same name during the dispatch is first called by the next one.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Json.h"
#include "platform/core/Registration.h"

class Context : public std::enable_shared_from_this<Context> {
public:
    using Listener = std::function<void(platform::Json& event)>;
    static constexpr std::string_view STOP_FIELD = "stopped";

    Context();
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    // Registers `listener` for the event `name` while the returned registration lives.
    platform::Registration addEvt(const std::string& name, Listener listener);
    // Registers `listener` for the event `name` until removeEvt of the returned handle.
    [[nodiscard]] std::string addEvtWithHandle(const std::string& name, Listener listener);
    // Removes the listener of `handle`, whatever its name; an unknown handle does nothing.
    void removeEvt(const std::string& handle);
    // Removes every listener of `name`.
    void removeEvtByName(const std::string& name);
    // Delivers `event` to the listeners of its name, in this call.
    void dispatchEvt(platform::Json& event);
    void dispatchEvt(platform::Json&& event);

    // Called by a listener: no later listener receives this event.
    static void stop(platform::Json& event);

    // Listeners registered now (for all names, or for one).
    size_t listenerCount() const { return _nameOfHandle.size(); }
    size_t listenerCount(const std::string& name) const;

    // The upper-cased form of an event name.
    static std::string upper(std::string_view name);

private:
    // The handle number of a new registration; 0 when it is refused.
    uint64_t add(const std::string& name, Listener listener);
    void remove(uint64_t handle);

    struct Entry {
        std::shared_ptr<Listener> listener;  // shared so a listener removing itself keeps running
        std::string tag;                      // always empty
    };

    std::map<std::string, std::map<uint64_t, Entry>> _registry;  // name -> handle -> entry
    std::map<uint64_t, std::string> _nameOfHandle;
    uint64_t _counter = 0;
    std::shared_ptr<platform::Registration::Core> _registrations;
};

// The bus of the run, created in the loader's second step.
extern std::shared_ptr<Context> g_gameContext;
