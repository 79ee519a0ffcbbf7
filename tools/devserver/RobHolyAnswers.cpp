#include "devserver/RobHolyAnswers.h"

#include <nlohmann/json.hpp>

#include "platform/core/JsonField.h"

namespace devserver {

using platform::Json;
using platform::JsonField;

namespace {

Json blockOr(const Json& state, const char* block) {
    return state.contains(block) && state[block].is_object() ? state[block] : Json::object();
}

}  // namespace

bool RobHolyAnswers::answers(const std::string& act) { return act == "getHolyDB" || act == "useMP"; }

void RobHolyAnswers::registerActs(ActTable& table) {
    for (const char* act : {"getHolyDB", "useMP"})
        table.add(act, [](ActCall& call) {
            if (auto reply = answer(call.request.act, call.params, call.state)) return *reply;
            return call.answerCanned();
        });
}

std::optional<Reply> RobHolyAnswers::answer(const std::string& act, const Json& params, Json& state) {
    if (!answers(act) || !state.is_object() || !state.contains("roleDB") || !state["roleDB"].is_object())
        return std::nullopt;
    const Json* args = JsonField::find(params, "params");
    const Json& p = args && args->is_object() ? *args : params;
    if (act == "getHolyDB") return getHolyDB(state);
    return useMP(p, state);
}

Reply RobHolyAnswers::getHolyDB(const Json& state) {
    return Reply::success({{"holyDB", blockOr(state, "holyDB")}, {"fragmentDB", blockOr(state, "holyFragmentDB")}});
}

Reply RobHolyAnswers::useMP(const Json& params, Json& state) {
    const auto item = JsonField::wholeAt(params, "itemID");
    const Json* countField = JsonField::find(params, "itemCount");
    const auto count = countField ? JsonField::whole(*countField) : std::optional<int64_t>(1);
    if (!item || *item != kMpItem || !count || *count < 1 || *count > 100000) return Reply::error("common_game_praram");
    const std::string key = std::to_string(*item);
    const int64_t held = JsonField::wholeOr(blockOr(state, "itemDB"), key, 0);
    if (held < *count) return Reply::error("item_not_enough");
    Json& bag = state["itemDB"];
    if (held == *count)
        bag.erase(key);
    else
        bag[key] = held - *count;
    Json& role = state["roleDB"];
    role["mp"] = JsonField::wholeOr(role, "mp", 0) + *count * kMpPerItem;
    return Reply::success({{"roleDB", role}, {"itemID", *item}, {"itemCount", *count}});
}

}  // namespace devserver
