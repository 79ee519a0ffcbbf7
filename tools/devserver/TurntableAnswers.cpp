/*
 * Runs a prize wheel whose periods, positions, progress and winner's record all lie in blocks
 * under the role's extras. A draw needs a running period and a waiting turn, stops on a position
 * worked out from the turntable's id, and marks the turn as used. A real-world prize only sets a
 * flag in turntableDB, and that flag is what later lets the role file its personal record. The
 * methods are static and share nothing but the role's state.
 */
#include "devserver/TurntableAnswers.h"

#include <nlohmann/json.hpp>
#include <string>

#include "devserver/ActModules.h"
#include "devserver/ActParams.h"
#include "devserver/RoleLedger.h"
#include "platform/core/JsonField.h"
#include "platform/core/LocalTime.h"

namespace devserver {

namespace {

using platform::Json;
using platform::JsonField;

constexpr const char* kExtras = "roleInfoEx";
constexpr const char* kRecordFields[] = {"name", "IDCode", "phoneCode", "address"};

// Gives a reference into `state`, so writes through it are stored. A block that is missing or not
// an object is replaced by an empty one, which lets callers index it at once.
Json& extra(Json& state, const char* name) {
    if (!state[kExtras].is_object()) state[kExtras] = Json::object();
    Json& block = state[kExtras][name];
    if (!block.is_object()) block = Json::object();
    return block;
}

// The moment of 14 digits of local time (as the client reads them); nothing for any
// other value.
std::optional<int64_t> periodTime(const Json& value) {
    const std::string text = value.is_string() ? value.get<std::string>() : JsonField::shownText(value);
    if (text.size() != 14 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    // The checks above leave digits only and each part has at most four, so stoi can neither fail
    // nor overflow.
    auto part = [&](size_t at, size_t n) { return std::stoi(text.substr(at, n)); };
    return platform::LocalTime::toEpoch(part(0, 4), part(4, 2), part(6, 2), part(8, 2), part(10, 2), part(12, 2));
}

}  // namespace

Reply TurntableAnswers::query(Json& state) {
    // A copy: the empty "data" added below goes into the reply and not into the role's state.
    Json db = extra(state, "turntableDB");
    if (!db["data"].is_object()) db["data"] = Json::object();
    return Reply::success(Json{{"turntableDB", db}, {"turntableRecordDB", extra(state, "turntableRecordDB")}});
}

Reply TurntableAnswers::draw(Json& state, const Json& rawParams, int64_t now) {
    const Json& params = ActParams::of(rawParams);
    const auto id = ActParams::within(params, "turntableID", 1, INT32_MAX);
    const Json& periods = extra(state, "turntableConfig");
    const Json* period = id ? JsonField::find(periods, std::to_string(*id)) : nullptr;
    if (!period || !period->is_object()) return Reply::error("common_game_praram");
    const auto start = periodTime(period->value("start_time", Json())), end = periodTime(period->value("to_end_time", Json()));
    // Both ends belong to the period: a draw at exactly the start or the end second is still
    // accepted.
    if (!start || !end || now < *start || now > *end) return Reply::error("turntable_closed");
    Json& db = extra(state, "turntableDB");
    Json& progress = db["data"][std::to_string(*id)];
    // A turntable without progress reads as 0, the same as one with no draw waiting.
    const int64_t s = JsonField::wholeOr(progress, "s", 0);
    if (s == 2) return Reply::error("turntable_drawn");
    if (s != 1) return Reply::error("turntable_no_draw");
    const Json& positions = extra(state, "turntablePositionConfig");
    // Must come before the next step, where a size of 0 would be a division by zero.
    if (positions.empty()) return Reply::error("turntable_closed");
    // With 8 positions, turntable 10 stops on 10 % 8 + 1 = 3, and turntable 16 on 1. The result
    // lies between 1 and the size, so the positions must be keyed from "1" without gaps. The same
    // id gives the same position while the number of positions stays the same.
    const std::string position = std::to_string(*id % static_cast<int64_t>(positions.size()) + 1);
    const Json* prize = JsonField::find(positions, position);
    Json drops = Json::array();
    // `drops` stays empty in this case, and also for a position without an objID; the turn is used
    // up all the same.
    if (JsonField::wholeOr(prize, "actual", 0) == 1) {
        db["actual"] = 1;
    } else if (const auto obj = JsonField::wholeAt(prize, "objID")) {
        drops.push_back({{"dropType", 0}, {"objectID", *obj}, {"objectCount", JsonField::wholeOr(prize, "objNum", 1)}});
    }
    // From here on another draw of this turntable is refused as drawn.
    progress["s"] = 2;
    RoleLedger::creditDrops(state, drops);
    return Reply::success(Json{{"turntableID", *id}, {"position", std::stoll(position)}, {"dropData", drops}});
}

Reply TurntableAnswers::record(Json& state, const Json& rawParams) {
    const Json& params = ActParams::of(rawParams);
    Json record = Json::object();
    // Only these four fields are copied, so anything else sent is dropped. They are tested before
    // the prize, so an incomplete record gets the parameter error even from a role that has won
    // nothing.
    for (const char* field : kRecordFields) {
        const std::string value = JsonField::textOr(params, field, "");
        if (value.empty()) return Reply::error("common_game_praram");
        record[field] = value;
    }
    // draw() sets this flag and nothing here clears it, so the winner may send the record again;
    // the new one replaces the old.
    if (JsonField::wholeOr(extra(state, "turntableDB"), "actual", 0) != 1) return Reply::error("turntable_no_prize");
    extra(state, "turntableRecordDB") = record;
    return Reply::success(Json::object());
}

void TurntableAnswers::registerActs(ActTable& table) {
    table.add("Turntable.queryTurntableDB", [](ActCall& call) { return query(call.state); });
    table.add("Turntable.drawTurntable", [](ActCall& call) { return draw(call.state, call.params, call.context.now); });
    table.add("Player.recordPersonalInfo", [](ActCall& call) { return record(call.state, call.params); });
}

namespace {

// These handlers need no instance, so the module list goes unused.
const ActModules::Module registered("TurntableAnswers", [](ActModules&, ActTable& table) {
    TurntableAnswers::registerActs(table);
});

}  // namespace

}  // namespace devserver
