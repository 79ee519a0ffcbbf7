/*
 * Turns stored experience into levels and the stamina and energy that come with them. The
 * constructor indexes the table by level; gainExp adds experience and passes on to settle, which
 * changes the role and returns one record a level, and report puts those into a reply.
 */
#include "devserver/RoleLevels.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "devserver/RoleLedger.h"
#include "devserver/WorldFolder.h"
#include "platform/core/JsonField.h"

namespace devserver {

using platform::Json;
using platform::JsonField;

RoleLevels::RoleLevels(const std::string& configFolder) {
    for (const Json& row : WorldFolder::readTable(configFolder + "exp.json")) {
        const int64_t level = JsonField::wholeOr(row, "LV", 0);
        // A row without `LV` reads as 0 and is dropped; of two rows with the same level the later
        // one stays.
        if (level <= 0) continue;
        _rows[level] = row;
        _maxLevel = std::max(_maxLevel, level);
    }
}

Json RoleLevels::gainExp(Json& state, int64_t exp) const {
    if (exp > 0) RoleLedger::addToRole(state, "exp", exp);
    return settle(state);
}

Json RoleLevels::settle(Json& state) const {
    Json events = Json::array();
    if (!state["roleDB"].is_object()) return events;
    Json& role = state["roleDB"];
    int64_t level = JsonField::wholeOr(role, "level", 1);
    int64_t exp = JsonField::wholeOr(role, "exp", 0);
    // With 250 experience at level 1 and `Exp` 100, 120 and 200 for levels 2 to 4, the role ends
    // at level 3 with 30 left.
    while (level < _maxLevel) {
        auto next = _rows.find(level + 1);
        const int64_t need = next == _rows.end() ? 0 : JsonField::wholeOr(next->second, "Exp", 0);
        // A gap in the table is not crossed: it must not lift the role to the top for nothing.
        if (need <= 0 || exp < need) break;
        exp -= need;
        ++level;
        const int64_t hp = JsonField::wholeOr(next->second, "awardPhysical", 0);
        const int64_t mp = JsonField::wholeOr(next->second, "awardSpirit", 0);
        RoleLedger::addToRole(state, "hp", hp);
        RoleLedger::addToRole(state, "mp", mp);
        events.push_back({{"level", level}, {"hp", hp}, {"mp", mp}});
    }
    if (!events.empty()) {
        role["level"] = level;
        role["exp"] = exp;
    }
    return events;
}

void RoleLevels::report(Json& data, const Json& events) {
    if (events.is_array() && !events.empty()) data["levelEvent"] = events;
}

}  // namespace devserver
