#include "data/Equip.h"

#include <nlohmann/json.hpp>

using platform::Json;

Equip::Equip(int64_t configId) {
    *_myData = {{"feeds", {{"gold", 0}, {"item", Json::array()}}},
                {"star", {{"exp", 0}, {"level", 0}, {"luck", 0}, {"time", 0}}}};
    takeBase("equip", configId);
}

void Equip::setData(int64_t serverId, const Json& piece) {
    if (!piece.is_object()) return;
    _state = UpgradeState::fromServer(piece);
    _id = serverId;
    if (piece.contains("feeds")) (*_myData)["feeds"] = piece["feeds"];
    (*_myData)["star"] = piece.contains("star") ? piece["star"] : Json::object();
}
