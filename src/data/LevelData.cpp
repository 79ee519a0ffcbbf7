/*
 * Stores stars, challenges and resets as JSON fields, with the name of the challenge field chosen
 * by the constructor, so that one set of methods serves different barrier tables.
 */
#include "data/LevelData.h"

#include <nlohmann/json.hpp>

#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;

LevelData::LevelData(int64_t barrierId) : LevelData("mapdata", "times", barrierId) {}

// The field name is kept as a bare pointer, so the text passed must live as long as the record, as
// a string literal does.
LevelData::LevelData(const char* table, const char* timesField, int64_t barrierId) : _timesField(timesField), _barrierId(barrierId) {
    *_myData = {{"star", 0}, {_timesField, 0}, {"resettimes", 0}};
    takeBase(table, barrierId);
}

void LevelData::setData(const Json& state) {
    if (!state.is_array()) return;
    const char* fields[] = {"star", _timesField, "resettimes"};
    for (size_t i = 0; i < 3; ++i) {
        if (i < state.size() && !state[i].is_null()) {
            (*_myData)[fields[i]] = state[i];
        } else {
            // Erasing instead of writing 0 lets each reader apply its own default. The state [3,
            // null, 1] stores 3 stars and 1 reset, and getTimes then reads 0.
            _myData->erase(fields[i]);
        }
    }
}

void LevelData::setStar(int64_t star) { (*_myData)["star"] = star; }
int64_t LevelData::getStar() const { return JsonField::wholeOr(*_myData, "star", 0); }
void LevelData::setTimes(int64_t times) { (*_myData)[_timesField] = times; }
int64_t LevelData::getTimes() const { return JsonField::wholeOr(*_myData, _timesField, 0); }
void LevelData::setResetTimes(int64_t times) { (*_myData)["resettimes"] = times; }
int64_t LevelData::getResetTimes() const { return JsonField::wholeOr(*_myData, "resettimes", 0); }
int64_t LevelData::getSceneID() const { return JsonField::wholeOr(_base.get(), "mapNum", 0); }
int64_t LevelData::getLevelID() const { return JsonField::wholeOr(_base.get(), "sceneNum", 0); }
