/*
 * Keeps a fragment count saturated to the whole-number range and looks up the finished relic
 * through the row's `holyId` at each request.
 */
#include "data/HolyFragment.h"

#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "platform/core/WholeNumber.h"

HolyFragment::HolyFragment(int64_t id, int64_t count) : _id(id) {
    *_myData = {{"count", platform::WholeNumber::saturate(count)}};
    _isFragment = true;
    takeBase("holyfragment", id);
}

std::optional<platform::Json> HolyFragment::getHolyItem() const {
    if (!_base || !_base->contains("holyId") || !g_clientDB) return std::nullopt;
    return g_clientDB->getBaseVoById("holy", (*_base)["holyId"]);
}
