#include "devserver/LevelAnswers.h"

#include <nlohmann/json.hpp>

#include "platform/core/JsonField.h"

namespace devserver {

namespace {

using platform::Json;
using platform::JsonField;

constexpr const char* kExtras = "roleInfoEx";

const Json& extra(const Json& state, const char* name) {
    static const Json none = Json::object();
    const Json* extras = JsonField::find(state, kExtras);
    const Json* value = extras ? JsonField::find(*extras, name) : nullptr;
    return value ? *value : none;
}

}  // namespace

bool LevelAnswers::answers(const std::string& act) { return act == "getMapData" || act == "getEliteMapData"; }

std::optional<Reply> LevelAnswers::answer(const std::string& act, const Json& params, const Json& state) {
    if (!answers(act)) return std::nullopt;
    if (act == "getEliteMapData") return Reply::success(Json{{"mapDB", extra(state, "eliteMapDB")}});
    const Json* args = JsonField::find(params, "params");
    const Json& p = args && args->is_object() ? *args : params;
    const Json* type = JsonField::find(p, "mapType");
    const auto mapType = type ? JsonField::whole(*type) : std::optional<int64_t>(1);
    if (!mapType || (*mapType != 1 && *mapType != 2)) return Reply::error("common_game_praram");
    if (*mapType == 2) return Reply::success(Json{{"mapDB", extra(state, "eliteMapDB")}});
    const Json& award = extra(state, "starAward");
    return Reply::success(Json{{"mapDB", extra(state, "mapDB")}, {"starAward", award.is_number() ? award : Json(0)}});
}

void LevelAnswers::registerActs(ActTable& table) {
    for (const char* act : {"getMapData", "getEliteMapData"})
        table.add(act, [](ActCall& call) {
            if (auto reply = answer(call.request.act, call.params, call.state)) return *reply;
            return call.answerCanned();
        });
}

}  // namespace devserver
