#include "data/Equip.h"

#include <nlohmann/json.hpp>

using platform::Json;

namespace {
int64_t intOr(const Json& piece, const char* field, int64_t fallback) {
    auto it = piece.find(field);
    return it != piece.end() && it->is_number() ? it->get<int64_t>() : fallback;
}
}  // namespace

Equip::Equip(int64_t configId) {
    *_myData = {{"feeds", {{"gold", 0}, {"item", Json::array()}}},
                {"star", {{"exp", 0}, {"level", 0}, {"luck", 0}, {"time", 0}}}};
    takeBase("equip", configId);
}

void Equip::setData(int64_t serverId, const Json& piece) {
    if (!piece.is_object()) return;
    _enhance = intOr(piece, "enhance", 1);
    _refine = intOr(piece, "refine", 0);
    _owner = intOr(piece, "owner", 0);
    _exp = intOr(piece, "exp", 0);
    _id = serverId;
    if (piece.contains("feeds")) (*_myData)["feeds"] = piece["feeds"];
    (*_myData)["star"] = piece.contains("star") ? piece["star"] : Json::object();
}
