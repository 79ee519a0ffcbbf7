#include "managers/ActivityManager.h"

#include "platform/core/JsonField.h"

#include <nlohmann/json.hpp>

#include "platform/core/JsonField.h"
#include "serviceModel/SelfModel.h"

using platform::Json;

std::unique_ptr<ActivityManager> g_activityManager;

ActivityManager::ActivityManager() = default;
ActivityManager::~ActivityManager() = default;

std::optional<Json> ActivityManager::getActivity108ActID() const {
    const Json& config = getValue("activityControlConfig");
    if (!config.is_object() && !config.is_array()) return std::nullopt;
    for (const Json& entry : config) {
        if (entry.is_object() && platform::JsonField::wholeOr(entry, "tp", 0) == 108 && entry.contains("activity"))
            return entry["activity"];
    }
    return std::nullopt;
}

Json ActivityManager::getRichControlConfig() const {
    Json entries = Json::array();
    const Json& config = getValue("activityControlConfig");
    if (!config.is_object() && !config.is_array()) return entries;
    for (const Json& entry : config)
        if (entry.is_object() && platform::JsonField::wholeOr(entry, "activitystyle", 0) == 2) entries.push_back(entry);
    return entries;
}

Json ActivityManager::getActivityCaseConfig(int64_t actID) const {
    const Json& cases = getValue("activityCaseConfig");
    const Json* rows = cases.is_object() ? platform::JsonField::find(cases, std::to_string(actID)) : nullptr;
    return rows ? *rows : Json();
}

namespace {
constexpr int64_t kCallRebateTp = 7;
constexpr int64_t kCallRebateRowType = 5;
}  // namespace

double ActivityManager::getCallRebate() const {
    using platform::JsonField;
    const Json& control = getValue("activityControlConfig");
    if (!control.is_object()) return 1;
    const int64_t level = g_selfModel ? g_selfModel->getLevel() : 0;
    double multiple = 1;
    for (const auto& entry : control) {
        // A hub entry: no style (or style 0), open at the team's level.
        if (JsonField::wholeOr(entry, "activitystyle", 0) != 0) continue;
        if (JsonField::numberOr(entry, "needLevel", 0) > static_cast<double>(level)) continue;
        if (JsonField::wholeOr(entry, "tp", -1) != kCallRebateTp) continue;
        const Json* activity = JsonField::find(entry, "activity");
        if (!activity) continue;
        const std::string key = activity->is_string() ? activity->get<std::string>() : activity->dump();
        const Json& cases = getValue("activityCaseConfig");
        const Json* rows = JsonField::find(cases, key);
        if (!rows || !rows->is_object()) continue;
        for (const auto& row : *rows)
            if (JsonField::wholeOr(row, "type", -1) == kCallRebateRowType)
                multiple = JsonField::numberOr(row, "multiple", multiple);
    }
    return multiple;
}

std::optional<Json> ActivityManager::getActivityConfigByID(int64_t actID) const {
    const Json& config = getValue("activityControlConfig");
    if (!config.is_object() && !config.is_array()) return std::nullopt;
    for (const Json& entry : config)
        if (entry.is_object() && platform::JsonField::wholeAt(entry, "activity") == actID) return entry;
    return std::nullopt;
}
