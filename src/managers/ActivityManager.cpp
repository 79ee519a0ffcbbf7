#include "managers/ActivityManager.h"

#include <nlohmann/json.hpp>

using platform::Json;

std::unique_ptr<ActivityManager> g_activityManager;

ActivityManager::ActivityManager() = default;
ActivityManager::~ActivityManager() = default;

void ActivityManager::setSevenDB(const Json& block) { setValue("sevenDB", block); }
void ActivityManager::setHalfMonthDB(const Json& block) { setValue("halfMonthDB", block); }
void ActivityManager::setDailyMissonData(const Json& block) { setValue("missionDB", block); }
void ActivityManager::setDailyAchieve(const Json& block) { setValue("achieveDB", block); }
void ActivityManager::setTurnTableConfig(const Json& block) { setValue("turntableConfig", block); }
void ActivityManager::setTurnTablePositionConfig(const Json& block) { setValue("turntablePositionConfig", block); }
void ActivityManager::setSeverActivity(const Json& block) { setValue("severActivity", block); }
void ActivityManager::setHalfMonthActivity(const Json& block) { setValue("halfMonthActivity", block); }
