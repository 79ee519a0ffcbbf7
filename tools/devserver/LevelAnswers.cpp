/*
 * Answers the map record requests without ever writing the role's state. registerActs puts every
 * entry of one name-to-function map into the act table, and answer looks the same map up directly.
 * Either way the chosen function copies records out of the stored extras into its reply.
 */
#include "devserver/LevelAnswers.h"

#include <map>
#include <nlohmann/json.hpp>

#include "devserver/ActModules.h"
#include "devserver/ActParams.h"
#include "platform/core/JsonField.h"

namespace devserver {

namespace {

using platform::Json;
using platform::JsonField;

constexpr const char* kExtras = "roleInfoEx";

// Falls back to one shared empty object, so a role without extras gets an empty record instead of
// a failure. The static keeps the returned reference valid after the call.
const Json& extra(const Json& state, const char* name) {
    static const Json none = Json::object();
    const Json* extras = JsonField::find(state, kExtras);
    const Json* value = extras ? JsonField::find(*extras, name) : nullptr;
    return value ? *value : none;
}

}  // namespace

// Built on the first call, so it does not depend on the order in which static objects of different
// files are constructed.
const std::map<std::string, LevelAnswers::Act>& LevelAnswers::acts() {
    static const std::map<std::string, Act> acts = {{"getMapData", &LevelAnswers::getMapData},
                                                    {"getEliteMapData", &LevelAnswers::getEliteMapData}};
    return acts;
}

std::optional<Reply> LevelAnswers::answer(const std::string& act, const Json& params, const Json& state) {
    auto found = acts().find(act);
    if (found == acts().end()) return std::nullopt;
    return found->second(params, state);
}

Reply LevelAnswers::getEliteMapData(const Json&, const Json& state) {
    return Reply::success(Json{{"mapDB", extra(state, "eliteMapDB")}});
}

Reply LevelAnswers::getMapData(const Json& params, const Json& state) {
    const Json& p = ActParams::of(params);
    const Json* type = JsonField::find(p, "mapType");
    // A missing `mapType` counts as 1, but one that is present and not a whole number stays empty
    // and is refused below.
    const auto mapType = type ? JsonField::whole(*type) : std::optional<int64_t>(1);
    if (!mapType || (*mapType != 1 && *mapType != 2)) return Reply::error("common_game_praram");
    if (*mapType == 2) return getEliteMapData(params, state);
    const Json& award = extra(state, "starAward");
    // The fallback of extra is an object, so anything but a number is answered as 0.
    return Reply::success(Json{{"mapDB", extra(state, "mapDB")}, {"starAward", award.is_number() ? award : Json(0)}});
}

void LevelAnswers::registerActs(ActTable& table) {
    for (const auto& [name, act] : acts())
        table.add(name, [act = act](ActCall& call) { return act(call.params, call.state); });
}

namespace {

const ActModules::Module registered("LevelAnswers", [](ActModules&, ActTable& table) {
    LevelAnswers::registerActs(table);
});

}  // namespace

}  // namespace devserver
