#include "engine/Context.h"

#include <charconv>
#include <optional>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/core/Log.h"

using platform::Json;

std::shared_ptr<Context> g_gameContext;

namespace {

// The number of a handle text; nothing for a text that no registration gave out.
std::optional<uint64_t> handleNumber(const std::string& handle) {
    uint64_t number = 0;
    auto [end, ec] = std::from_chars(handle.data(), handle.data() + handle.size(), number);
    if (ec != std::errc() || end != handle.data() + handle.size()) return std::nullopt;
    if (std::to_string(number) != handle) return std::nullopt;  // "01" is not "1"
    return number;
}

// The event name as text: a missing name reads as "nil", as a name of another kind as
// its JSON text.
std::string nameText(const Json& event) {
    if (!event.is_object()) return "nil";
    auto it = event.find("name");
    if (it == event.end() || it->is_null()) return "nil";
    if (it->is_string()) return it->get<std::string>();
    return it->dump();
}

}  // namespace

Context::Context()
    : _registrations(platform::Registration::makeCore(
          [this](uint64_t handle) {
              // Removing may free what the listener captured; a bus whose last owner goes
              // with it stays alive until the removal is done.
              std::shared_ptr<Context> keepAlive = weak_from_this().lock();
              remove(handle);
          },
          [this](uint64_t handle) { return _nameOfHandle.count(handle) != 0; })) {}

Context::~Context() { _registrations.reset(); }

std::string Context::upper(std::string_view name) {
    std::string out(name);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

uint64_t Context::add(const std::string& name, Listener listener) {
    if (name.empty()) {
        platform::Log::error("event bus: a listener needs an event name; nothing registered");
        return 0;
    }
    if (!listener) {
        platform::Log::error("event bus: no listener given for {}; nothing registered", name);
        return 0;
    }
    std::string key = upper(name);
    uint64_t handle = ++_counter;
    _registry[key].emplace(handle, Entry{std::make_shared<Listener>(std::move(listener)), ""});
    _nameOfHandle.emplace(handle, key);
    return handle;
}

platform::Registration Context::addEvt(const std::string& name, Listener listener) {
    uint64_t handle = add(name, std::move(listener));
    return handle ? platform::Registration(_registrations, handle) : platform::Registration();
}

std::string Context::addEvtWithHandle(const std::string& name, Listener listener) {
    uint64_t handle = add(name, std::move(listener));
    return handle ? std::to_string(handle) : "";
}

void Context::removeEvt(const std::string& handle) {
    if (auto number = handleNumber(handle)) remove(*number);
}

void Context::remove(uint64_t handle) {
    auto named = _nameOfHandle.find(handle);
    if (named == _nameOfHandle.end()) return;
    // The listener is let go of last, once the tables are settled: what it captured may
    // register or remove listeners as it is freed.
    std::shared_ptr<Listener> gone;
    auto listeners = _registry.find(named->second);
    if (listeners != _registry.end()) {
        auto entry = listeners->second.find(handle);
        if (entry != listeners->second.end()) {
            gone = std::move(entry->second.listener);
            listeners->second.erase(entry);
        }
        if (listeners->second.empty()) _registry.erase(listeners);
    }
    _nameOfHandle.erase(named);
}

void Context::removeEvtByName(const std::string& name) {
    auto listeners = _registry.find(upper(name));
    if (listeners == _registry.end()) return;
    auto gone = std::move(listeners->second);  // freed once the tables are settled
    _registry.erase(listeners);
    for (auto& [handle, entry] : gone) _nameOfHandle.erase(handle);
}

size_t Context::listenerCount(const std::string& name) const {
    auto listeners = _registry.find(upper(name));
    return listeners == _registry.end() ? 0 : listeners->second.size();
}

void Context::stop(Json& event) {
    if (event.is_object()) event[std::string(STOP_FIELD)] = true;
}

void Context::dispatchEvt(Json&& event) { dispatchEvt(event); }

void Context::dispatchEvt(Json& event) {
    // A listener may let go of the last owner of the bus (a restart re-creates it); the
    // bus stays alive until this dispatch has finished with it.
    std::shared_ptr<Context> keepAlive = weak_from_this().lock();
    std::string name = upper(nameText(event));
    if (!event.is_object()) event = Json::object();
    event["name"] = name;
    auto listeners = _registry.find(name);
    if (listeners == _registry.end()) return;
    event[std::string(STOP_FIELD)] = false;

    // The listeners as the dispatch began. Each is looked up again before its turn, so
    // one removed meanwhile is skipped and one added meanwhile waits for the next event.
    std::vector<uint64_t> handles;
    handles.reserve(listeners->second.size());
    for (auto& [handle, entry] : listeners->second) handles.push_back(handle);

    for (uint64_t handle : handles) {
        auto current = _registry.find(name);
        if (current == _registry.end()) return;
        auto entry = current->second.find(handle);
        if (entry == current->second.end()) continue;
        std::shared_ptr<Listener> listener = entry->second.listener;
        (*listener)(event);
        if (!event.is_object()) return;  // a listener replaced the whole event
        auto flag = event.find(std::string(STOP_FIELD));
        if (flag != event.end() && flag->is_boolean() && flag->get<bool>()) return;
    }
}
