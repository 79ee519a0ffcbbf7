#include "devserver/RobHolyAnswers.h"

#include <nlohmann/json.hpp>

#include "platform/core/JsonField.h"

namespace devserver {

using platform::Json;

namespace {

Json blockOr(const Json& state, const char* block) {
    return state.contains(block) && state[block].is_object() ? state[block] : Json::object();
}

}  // namespace

bool RobHolyAnswers::answers(const std::string& act) { return act == "getHolyDB"; }

void RobHolyAnswers::registerActs(ActTable& table) {
    table.add("getHolyDB", [](ActCall& call) {
        if (auto reply = answer(call.request.act, call.params, call.state)) return *reply;
        return call.answerCanned();
    });
}

std::optional<Reply> RobHolyAnswers::answer(const std::string& act, const Json& /*params*/, Json& state) {
    if (!answers(act) || !state.is_object() || !state.contains("roleDB") || !state["roleDB"].is_object())
        return std::nullopt;
    return getHolyDB(state);
}

Reply RobHolyAnswers::getHolyDB(const Json& state) {
    return Reply::success({{"holyDB", blockOr(state, "holyDB")}, {"fragmentDB", blockOr(state, "holyFragmentDB")}});
}

}  // namespace devserver
