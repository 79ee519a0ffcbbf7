#include "managers/RichManager.h"

#include <nlohmann/json.hpp>

#include "managers/ActivityManager.h"
#include "platform/core/JsonField.h"

std::unique_ptr<RichManager> g_richManager;

bool RichManager::isMagicClockRedPoint(const platform::Json& value) {
    _magicClockAward = platform::JsonField::whole(value) == 1;
    return _magicClockAward;
}

namespace {
// The activity id of the lucky-draw control entry of kind `tp`, or the default.
int64_t richActID(int64_t tp, int64_t fallback) {
    if (!g_activityManager) return fallback;
    for (const platform::Json& entry : g_activityManager->getRichControlConfig())
        if (platform::JsonField::wholeOr(entry, "tp", 0) == tp)
            if (auto id = platform::JsonField::whole(entry.value("activity", platform::Json()))) return *id;
    return fallback;
}
bool hasCases(int64_t actID) { return g_activityManager && !g_activityManager->getActivityCaseConfig(actID).is_null(); }
}  // namespace

bool RichManager::isTurnTableOpen() const { return hasCases(richActID(110, kTurnTableActID)); }
bool RichManager::isClockOpen() const { return hasCases(richActID(111, kClockActID)); }

int RichManager::getRichIndex() const {
    if (isTurnTableOpen()) return 1;
    return isClockOpen() ? 5 : 1;
}
