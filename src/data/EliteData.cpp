/*
 * Reuses the campaign barrier's state handling with another table and count field, replacing only
 * the star default.
 */
#include "data/EliteData.h"

#include <nlohmann/json.hpp>

#include "platform/core/JsonField.h"

EliteData::EliteData(int64_t barrierId) : LevelData("mapelitedata", "challengetimes", barrierId) {}

int64_t EliteData::getStar() const { return platform::JsonField::wholeOr(getData(), "star", 2); }
