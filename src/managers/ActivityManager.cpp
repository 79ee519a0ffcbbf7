#include "managers/ActivityManager.h"

#include "platform/core/JsonField.h"

#include <nlohmann/json.hpp>

using platform::Json;

std::unique_ptr<ActivityManager> g_activityManager;

ActivityManager::ActivityManager() = default;
ActivityManager::~ActivityManager() = default;

void ActivityManager::setFirstGiftConfig(const Json& block) { setValue("firstGiftConfig", block); }

std::optional<Json> ActivityManager::getFirstGiftActivity() const {
    const Json& block = getValue("firstGiftConfig");
    if (block.is_null() || (block.is_object() && block.empty())) return std::nullopt;
    return block;
}

std::optional<Json> ActivityManager::getActivity108ActID() const {
    const Json& config = getValue("activityControlConfig");
    if (!config.is_object() && !config.is_array()) return std::nullopt;
    for (const Json& entry : config) {
        if (entry.is_object() && platform::JsonField::wholeOr(entry, "tp", 0) == 108 && entry.contains("activity"))
            return entry["activity"];
    }
    return std::nullopt;
}

void ActivityManager::setSevenDB(const Json& block) { setValue("sevenDB", block); }
void ActivityManager::setHalfMonthDB(const Json& block) { setValue("halfMonthDB", block); }
void ActivityManager::setDailyMissonData(const Json& block) { setValue("missionDB", block); }
void ActivityManager::setDailyAchieve(const Json& block) { setValue("achieveDB", block); }
void ActivityManager::setTurnTableConfig(const Json& block) { setValue("turntableConfig", block); }
void ActivityManager::setTurnTablePositionConfig(const Json& block) { setValue("turntablePositionConfig", block); }
void ActivityManager::setSeverActivity(const Json& block) { setValue("severActivity", block); }
void ActivityManager::setHalfMonthActivity(const Json& block) { setValue("halfMonthActivity", block); }
