/*
 * Starts a monster at level 0 before its base row is taken; setData later replaces the level when
 * a whole number is given.
 */
#include "data/monster.h"

#include <nlohmann/json.hpp>

#include "engine/DebugLog.h"
#include "platform/core/JsonField.h"

monster::monster(int64_t id) {
    DebugLog::log("create monster==", id);
    *_myData = {{"level", 0}};
    takeBase("monster", id);
}

void monster::setData(const platform::Json& data) {
    if (auto level = platform::JsonField::wholeAt(data, "level")) (*_myData)["level"] = *level;
}
