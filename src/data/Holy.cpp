#include "data/Holy.h"

#include <nlohmann/json.hpp>

using platform::Json;

namespace {
int64_t intOr(const Json& relic, const char* field, int64_t fallback) {
    auto it = relic.find(field);
    return it != relic.end() && it->is_number() ? it->get<int64_t>() : fallback;
}
}  // namespace

Holy::Holy(int64_t configId) {
    *_myData = {{"feeds", {{"gold", 0}, {"item", Json::array()}}}};
    takeBase("holy", configId);
}

void Holy::setData(int64_t serverId, const Json& relic) {
    if (!relic.is_object()) return;
    _enhance = intOr(relic, "enhance", 1);
    _refine = intOr(relic, "refine", 0);
    _owner = intOr(relic, "owner", 0);
    _exp = intOr(relic, "exp", 0);
    _id = serverId;
}
