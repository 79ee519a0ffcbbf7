/*
 * Keeps act answers by name behind a reader-writer lock: registration takes it exclusively,
 * lookups share it and return copies. ActCall::answerCanned passes a call on to the table's
 * fallback. Without a table or a fallback, the call ends in an error reply.
 */
#include "devserver/ActTable.h"

#include <mutex>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace devserver {

using platform::Json;

void ensureBlocks(Json& state, std::initializer_list<const char*> names) {
    // Indexing adds a missing name as null, which is then replaced; an existing object keeps its
    // contents.
    for (const char* name : names)
        if (!state[name].is_object()) state[name] = Json::object();
}

Reply answerOnCopy(Json& state, const std::function<Reply(Json& copy)>& answer) {
    Json copy = state;
    Reply reply = answer(copy);
    // Any other code, or an exception from the answer, leaves the state untouched.
    if (reply.code == "success") state = std::move(copy);
    return reply;
}

Json ActCall::cannedOf(const std::string& mod, const std::string& act) const {
    if (!world) return Json();
    auto reply = world->actJson(mod, act, context.addresses);
    return reply && reply->is_object() ? *reply : Json();
}

Reply ActCall::answerCanned() {
    if (!table) return Reply::error("common_act_unknown").withMessage("devserver: nothing answers " + request.act);
    return table->answerFallback(*this);
}

bool ActTable::add(const std::string& name, Answer answer, Storage storage) {
    Act act;
    act.answer = std::move(answer);
    act.storage = storage;
    return add(name, std::move(act));
}

bool ActTable::add(const std::string& name, Act act) {
    if (name.empty() || !act.answer) {
        platform::Log::error("devserver: the act '{}' is registered without an answer", name);
        return false;
    }
    std::unique_lock lock(_mutex);
    // emplace never overwrites, so the duplicate check and the insert are one step under the lock.
    if (!_acts.emplace(name, std::move(act)).second) {
        platform::Log::error("devserver: the act '{}' is registered twice; the first answer stays", name);
        return false;
    }
    return true;
}

std::optional<ActTable::Act> ActTable::find(const std::string& mod, const std::string& act) const {
    std::shared_lock lock(_mutex);
    // The qualified name wins: for mod "Mall" and act "buy", "Mall.buy" is tried before "buy".
    if (!mod.empty())
        if (auto it = _acts.find(mod + "." + act); it != _acts.end()) return it->second;
    if (auto it = _acts.find(act); it != _acts.end()) return it->second;
    return std::nullopt;
}

void ActTable::setFallback(Answer answer) {
    std::unique_lock lock(_mutex);
    _fallback = std::move(answer);
}

Reply ActTable::answerFallback(ActCall& call) const {
    Answer fallback;
    {
        std::shared_lock lock(_mutex);
        // Copied out so the fallback runs unlocked; one that registers an act would otherwise
        // deadlock.
        fallback = _fallback;
    }
    if (!fallback) return Reply::error("common_act_unknown").withMessage("devserver: nothing answers " + call.request.act);
    return fallback(call);
}

}  // namespace devserver
