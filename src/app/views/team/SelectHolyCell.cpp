/*
 * Reads a relic's base record, adds its type name and up to two effects to the fields shared with
 * equipment rows, and hands the result to the inherited show.
 */
#include "app/views/team/SelectHolyCell.h"

#include <nlohmann/json.hpp>

#include "data/Holy.h"
#include "managers/HolyManager.h"
#include "platform/core/JsonField.h"
#include "serviceModel/EventNames.h"

using platform::Json;
using platform::JsonField;

namespace {
const bool registered = [] {
    c_Base::registerClass("scene", SelectHolyCell::CLASS, [] { return std::make_shared<SelectHolyCell>(); });
    return true;
}();
}  // namespace

const char* SelectHolyCell::eventName() const { return TEAM_MSG::EQUIPHOLY; }

void SelectHolyCell::setData(std::shared_ptr<Holy> holy) {
    if (!holy) return;
    const Json row = holy->getBase() ? *holy->getBase() : Json::object();
    Shown shown = shownOf(*holy, HolyManager::getHolyTypeName(JsonField::wholeOr(row, "type", 0)));
    if (const int64_t type = JsonField::wholeOr(row, "effectType1", 0)) shown.effect1 = {{type, holy->getEffectValue()}};
    // The second line needs both a type and a value: type 3 with value 0 leaves effect2
    // unassigned, and a missing type counts as 0.
    if (const int64_t type = JsonField::wholeOr(row, "effectType2", 0)) {
        const double value = holy->getEffectValue(std::nullopt, 2);
        if (value != 0) shown.effect2 = {{type, value}};
    }
    show(holy, shown);
}
