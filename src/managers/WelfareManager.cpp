/*
 * Holds the shop's goods as a list sorted by type id, rebuilt whole from a JSON object and then
 * marked one type at a time, and looks up their config rows.
 */
#include "managers/WelfareManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"

using platform::Json;
using platform::JsonField;

std::unique_ptr<WelfareManager> g_welfareManager;

void WelfareManager::setStarcoinDB(const Json& db) {
    // Cleared before the input is checked, so data without a "mall" object leaves the list empty.
    _starcoinShopData.clear();
    const Json* mall = JsonField::find(db, "mall");
    if (!mall || !mall->is_object()) return;
    for (const auto& [key, state] : mall->items()) {
        const std::optional<int64_t> typeID = JsonField::wholeFromText(key);
        if (!typeID) {
            platform::Log::warning("welfare: good {} is no type id", key);
            continue;
        }
        _starcoinShopData.push_back({*typeID, JsonField::whole(state).value_or(0)});
    }
    // The keys are text, whose order need not be numeric: "10" sorts before "9".
    std::stable_sort(_starcoinShopData.begin(), _starcoinShopData.end(),
                     [](const Good& a, const Good& b) { return a.typeID < b.typeID; });
}

void WelfareManager::updateStarcoinDB(int64_t typeID) {
    // No early exit, so repeated entries of a type are all marked; an unknown type changes
    // nothing.
    for (Good& good : _starcoinShopData)
        if (good.typeID == typeID) good.state = 1;
}

std::optional<Json> WelfareManager::getStarCoinShopConfigDataByTypeID(int64_t typeID) const {
    const ConfigTable* table = g_clientDB ? g_clientDB->findTable("starcoinstore") : nullptr;
    const Json* row = table ? table->findById(typeID) : nullptr;
    if (!row) return std::nullopt;
    return *row;
}
