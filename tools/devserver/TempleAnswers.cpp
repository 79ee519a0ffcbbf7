/*
 * Completes the role's current temple task and puts that act in the act table. A request must pass
 * two checks, one on its task id and one against the stored record, before the record moves on and
 * RoleLedger adds the gold and the drop to the same state. Nothing is kept between calls except in
 * the role's state.
 */
#include "devserver/TempleAnswers.h"

#include <nlohmann/json.hpp>

#include "devserver/ActModules.h"
#include "devserver/ActParams.h"
#include "devserver/RoleLedger.h"
#include "platform/core/JsonField.h"

namespace devserver {

namespace {

using platform::Json;
using platform::JsonField;

}  // namespace

void TempleAnswers::registerActs(ActTable& table) {
    table.add("Temple.submitMission", [](ActCall& call) { return submitMission(call.state, call.params); });
}

Reply TempleAnswers::submitMission(Json& state, const Json& params) {
    const auto mission = JsonField::wholeAt(ActParams::of(params), "mission");
    if (!mission || *mission < 1) return Reply::error("common_game_praram");
    Json& record = state["templeDB"];
    if (!record.is_object()) record = Json{{"believer", 0}, {"mission", 1}};
    // Success stores the next task number, so a repeated request for the same task stops here and
    // is not paid twice: from mission 1 with 0 believers, submitting 1 leaves mission 2 and 10
    // believers, and submitting 1 again is refused.
    if (JsonField::wholeOr(record, "mission", 1) != *mission) return Reply::error("temple_mission_not_current");
    record["believer"] = JsonField::wholeOr(record, "believer", 0) + kBelievers;
    record["mission"] = *mission + 1;
    RoleLedger::addToRole(state, "gold", kGold);
    RoleLedger::credit(state, kDropType, kDropCount);
    return Reply::success(Json{{"gold", kGold},
                               {"believer", kBelievers},
                               {"submitMission", *mission},
                               {"dropData", {{"name", "Gold"}, {"code", kDropType}, {"quality", 1}}}});
}

namespace {

const ActModules::Module registered("TempleAnswers", [](ActModules&, ActTable& table) {
    TempleAnswers::registerActs(table);
});

}  // namespace

}  // namespace devserver
