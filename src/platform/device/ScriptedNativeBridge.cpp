/*
 * Plays the native side from a table of scripts keyed by class and method. A call looks up its
 * script, checks the arguments, runs the answer and is then added to a JSON log, whether it
 * succeeded or not. Android calls check the arguments against the signature and report only
 * success or failure, while iOS calls give a separate error for each cause. The query methods read
 * the same log.
 */
#include "platform/device/ScriptedNativeBridge.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace platform {
namespace {

// The argument types of a JNI signature "(...)R", or nothing when it cannot be read.
std::optional<std::vector<char>> argumentTypes(const std::string& signature) {
    // The shortest signature is three characters, as in "()V".
    if (signature.size() < 3 || signature[0] != '(') return std::nullopt;
    std::vector<char> types;
    size_t i = 1;
    while (i < signature.size() && signature[i] != ')') {
        char c = signature[i];
        if (c == 'L') {
            size_t end = signature.find(';', i);
            if (end == std::string::npos || signature.compare(i, end - i + 1, "Ljava/lang/String;") != 0)
                return std::nullopt;
            types.push_back('S');
            i = end + 1;
        } else if (c == 'I' || c == 'J' || c == 'F' || c == 'D' || c == 'Z') {
            types.push_back(c);
            ++i;
        } else {
            return std::nullopt;
        }
    }
    // The return type only has to be present; its letters are not checked.
    if (i >= signature.size() || i + 1 >= signature.size()) return std::nullopt;  // no ')' or no return type
    return types;
}

bool fits(char type, const Json& value) {
    switch (type) {
        case 'I':
        case 'J': return value.is_number_integer();
        case 'F':
        case 'D': return value.is_number();
        case 'Z': return value.is_boolean();
        case 'S': return value.is_string();
    }
    return false;
}

std::shared_ptr<const Json> boxed(Json value) {
    // A JSON null becomes a null pointer, the form a result has when the method returned nothing;
    // result() turns it back into a JSON null.
    if (value.is_null()) return nullptr;
    return std::make_shared<const Json>(std::move(value));
}

}  // namespace

// The log is an array from the start, so counting and searching work before the first call.
ScriptedNativeBridge::ScriptedNativeBridge() : _calls(std::make_unique<Json>(Json::array())) {}
ScriptedNativeBridge::~ScriptedNativeBridge() = default;

void ScriptedNativeBridge::answer(const std::string& className, const std::string& methodName, const Json& value) {
    Json copy = value;
    answerWith(className, methodName, [copy](const Json&) { return copy; });
}

void ScriptedNativeBridge::answerWith(const std::string& className, const std::string& methodName, Answer fn) {
    // Scripting the same class and method again replaces the earlier script, a failing one
    // included.
    _scripts[{className, methodName}] = Script{std::move(fn), false, kIosOk};
}

void ScriptedNativeBridge::fail(const std::string& className, const std::string& methodName, int iosError) {
    // A failure cannot carry the success code, so kIosOk becomes kIosExceptionOccurred. Android
    // calls see only that the script fails.
    _scripts[{className, methodName}] = Script{nullptr, true, iosError == kIosOk ? kIosExceptionOccurred : iosError};
}

void ScriptedNativeBridge::answerWithNativeMessages(const std::string& className, const std::string& methodName) {
    // Each call takes one message off the queue; an empty queue answers with an empty text, not
    // with a null.
    answerWith(className, methodName, [this](const Json&) { return Json(pollNativeMessage().value_or("")); });
}

// The pointer leads into the table, where scripting that method again overwrites the entry, so
// callers copy the answer before running it.
const ScriptedNativeBridge::Script* ScriptedNativeBridge::find(const std::string& className,
                                                               const std::string& methodName) const {
    auto it = _scripts.find({className, methodName});
    return it == _scripts.end() ? nullptr : &it->second;
}

bool ScriptedNativeBridge::classKnown(const std::string& className) const {
    // The empty method name sorts before all others, so this lands on the first entry of the class
    // if there is one, and otherwise on a later class or the end. It relies on keys ordered by
    // class, then method.
    auto it = _scripts.lower_bound({className, std::string()});
    return it != _scripts.end() && it->first.first == className;
}

void ScriptedNativeBridge::record(const char* platform, const std::string& className, const std::string& methodName,
                                  const Json& args, const std::string* signature, bool ok) {
    Json call = {{"platform", platform}, {"class", className}, {"method", methodName}, {"args", args}, {"ok", ok}};
    // Only Android calls pass a signature; an iOS entry has no such key.
    if (signature) call["signature"] = *signature;
    _calls->push_back(std::move(call));
}

AndroidCallResult ScriptedNativeBridge::callStaticMethod(const std::string& className, const std::string& methodName,
                                                         const Json& args, const std::string& signature) {
    AndroidCallResult r;
    const Script* script = find(className, methodName);
    // An unknown method, a scripted failure and arguments that do not match all leave ok false,
    // with no way to tell them apart.
    if (script && !script->fails && argumentsMatchSignature(args, signature)) {
        // Copied: the answer may script the bridge again while it runs.
        Answer answer = script->answer;
        r.ok = true;
        r.value = boxed(answer ? answer(args) : Json());
    }
    // Logged after the answer has run, so calls the answer makes itself stand earlier in the log,
    // and it does not find its own call there.
    record("android", className, methodName, args, &signature, r.ok);
    return r;
}

IosCallResult ScriptedNativeBridge::callStaticMethod(const std::string& className, const std::string& methodName,
                                                     const Json& args) {
    IosCallResult r;
    const Script* script = find(className, methodName);
    // The first failing check decides the error: an array sent to an unknown class gives
    // kIosInvalidParameters, not kIosClassNotFound. A class is known once any of its methods is
    // scripted, even to fail.
    if (!args.is_null() && !args.is_object())
        r.error = kIosInvalidParameters;
    else if (!classKnown(className))
        r.error = kIosClassNotFound;
    else if (!script)
        r.error = kIosMethodNotFound;
    else if (script->fails)
        r.error = script->iosError;
    else {
        Answer answer = script->answer;
        r.error = kIosOk;
        r.value = boxed(answer ? answer(args) : Json());
    }
    record("ios", className, methodName, args, nullptr, r.ok());
    return r;
}

// Refers to the live log, so later calls and clearCalls() show through it.
const Json& ScriptedNativeBridge::calls() const { return *_calls; }

// Counts failed calls too, from both platforms.
size_t ScriptedNativeBridge::callCount(const std::string& className, const std::string& methodName) const {
    size_t n = 0;
    for (const auto& call : *_calls)
        if (call["class"] == className && call["method"] == methodName) ++n;
    return n;
}

Json ScriptedNativeBridge::lastArgs(const std::string& className, const std::string& methodName) const {
    // Searches from the newest entry back. A null result can mean either no such call or a call
    // whose arguments were null.
    for (auto it = _calls->rbegin(); it != _calls->rend(); ++it)
        if ((*it)["class"] == className && (*it)["method"] == methodName) return (*it)["args"];
    return Json();
}

// Empties the log only; the scripts stay.
void ScriptedNativeBridge::clearCalls() { *_calls = Json::array(); }

bool ScriptedNativeBridge::argumentsMatchSignature(const Json& args, const std::string& signature) {
    auto types = argumentTypes(signature);
    if (!types) return false;
    // Null arguments stand for an empty list, so they match "()V" but not "(I)V".
    if (args.is_null()) return types->empty();
    // Count and order must both agree: [7, "a"] matches "(ILjava/lang/String;)V", while ["a", 7]
    // and [7] do not.
    if (!args.is_array() || args.size() != types->size()) return false;
    for (size_t i = 0; i < types->size(); ++i)
        if (!fits((*types)[i], args[i])) return false;
    return true;
}

}  // namespace platform
