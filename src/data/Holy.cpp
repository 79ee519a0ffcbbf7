#include "data/Holy.h"

#include <nlohmann/json.hpp>

using platform::Json;

Holy::Holy(int64_t configId) {
    *_myData = {{"feeds", {{"gold", 0}, {"item", Json::array()}}}};
    takeBase("holy", configId);
}

void Holy::setData(int64_t serverId, const Json& relic) {
    if (!relic.is_object()) return;
    _state = UpgradeState::fromServer(relic);
    _id = serverId;
}
