#pragma once
// Readings of "pet" and skill rows and of pet positions that the pet manager's rules share.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/Pet.h"
#include "platform/core/Json.h"

namespace petrows {

int64_t rowId(const platform::Json* row);
int64_t quality(const platform::Json* row);
// An exp pet exists only to be fed: its row has a non-zero `expItem`.
bool isExpPetRow(const platform::Json* row);
// A free pet holds no team, ally or standby position.
inline bool isPlaced(const Pet& pet) { return pet.getTeamPos() > 0 || pet.getAllyPos() > 0 || pet.getStandbyPos() > 0; }
// Untouched: exp 0, no culture value, grade 0 and potential level 1 (level and awakening
// are not looked at); only untouched copies are spent on advances and awakenings.
bool isUntouched(const Pet& pet);
// A list of ids in a row field: a list, or one id; entries that are no number are skipped.
std::vector<int64_t> idList(const platform::Json& row, std::string_view field);
// A force pair [rate, flat] of a skill row; a missing or short pair counts as 0.
std::array<double, 2> forcePair(const platform::Json& row, const std::string& field);

}  // namespace petrows
