/*
 * Answers one act from the role's stored state, through the act table or directly through answer.
 * The constant at the end registers the module during static initialisation, and its callback adds
 * the act to a table. Without a role record the table's handler falls back to the canned reply,
 * while answer returns nothing.
 */
#include "devserver/RobHolyAnswers.h"

#include <nlohmann/json.hpp>

#include "devserver/ActModules.h"
#include "platform/core/JsonField.h"

namespace devserver {

using platform::Json;

namespace {

// A missing or non-object block becomes an empty object, so the reply carries both members either
// way.
Json blockOr(const Json& state, const char* block) {
    return state.contains(block) && state[block].is_object() ? state[block] : Json::object();
}

}  // namespace

void RobHolyAnswers::registerActs(ActTable& table) {
    table.add(ACT, [](ActCall& call) { return hasRole(call.state) ? getHolyDB(call.state) : call.answerCanned(); });
}

bool RobHolyAnswers::hasRole(const Json& state) {
    return state.is_object() && state.contains("roleDB") && state["roleDB"].is_object();
}

std::optional<Reply> RobHolyAnswers::answer(const std::string& act, const Json& /*params*/, Json& state) {
    if (act != ACT || !hasRole(state)) return std::nullopt;
    return getHolyDB(state);
}

Reply RobHolyAnswers::getHolyDB(const Json& state) {
    return Reply::success({{"holyDB", blockOr(state, "holyDB")}, {"fragmentDB", blockOr(state, "holyFragmentDB")}});
}

namespace {

const ActModules::Module registered("RobHolyAnswers", [](ActModules&, ActTable& table) {
    RobHolyAnswers::registerActs(table);
});

}  // namespace

}  // namespace devserver
