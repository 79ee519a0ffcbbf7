/*
 * Reads ids, qualities and number pairs out of table rows and tells whether a pet is still
 * undeveloped; missing fields fall back to zero or an empty list.
 */
#include "managers/PetRows.h"

#include <nlohmann/json.hpp>

#include "engine/ProtectedNumber.h"
#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;

namespace petrows {

int64_t rowId(const Json* row) { return JsonField::wholeOr(row, "ID", 0); }

int64_t quality(const Json* row) { return JsonField::wholeOr(row, "quality", 0); }

bool isExpPetRow(const Json* row) { return JsonField::numberOr(row, "expItem", 0) != 0; }

bool isUntouched(const Pet& pet) {
    // Potential starts at 1, not 0. The level itself is not tested, only the experience.
    return pet.getExp() == 0 && !pet.isCultured() && pet.getGrade() == 0 && pet.getPotentialLevel() == 1;
}

std::vector<int64_t> idList(const Json& row, std::string_view field) {
    std::vector<int64_t> ids;
    const Json* value = JsonField::find(row, field);
    if (!value) return ids;
    if (value->is_array()) {
        // An array keeps its order and any 0 in it, whereas a lone 0 means no ids.
        for (const auto& entry : *value)
            if (auto id = JsonField::whole(entry)) ids.push_back(*id);
    } else if (auto id = JsonField::whole(*value); id && *id != 0) {
        ids.push_back(*id);
    }
    return ids;
}

std::array<double, 2> forcePair(const Json& row, const std::string& field) {
    std::array<double, 2> pair{0, 0};
    const Json* value = JsonField::find(row, field);
    if (!value || !value->is_array()) return pair;
    // Extra entries are ignored and absent ones stay 0, so [5] gives {5, 0}.
    for (size_t i = 0; i < 2 && i < value->size(); ++i) {
        const Json& entry = (*value)[i];
        // The rate may be held as a protected number.
        pair[i] = entry.is_object() ? GN(entry) : JsonField::number(entry).value_or(0);
    }
    return pair;
}

}  // namespace petrows
