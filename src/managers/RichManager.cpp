#include "managers/RichManager.h"

#include <nlohmann/json.hpp>

#include "platform/core/JsonField.h"

std::unique_ptr<RichManager> g_richManager;

bool RichManager::isMagicClockRedPoint(const platform::Json& value) {
    _magicClockAward = platform::JsonField::whole(value) == 1;
    return _magicClockAward;
}
