#include "data/BattlePet.h"

#include <nlohmann/json.hpp>

#include "platform/core/JsonField.h"

using platform::Json;

BattlePet::BattlePet(int64_t animalID) {
    *_myData = {{"battle_pet_id", -1}, {"base_id", animalID}, {"role_id", 0},   {"level", 1},
                {"exp", 0},            {"star", 0},           {"refine", {{"level", 0}, {"exp", 0}}},
                {"formation", 0},      {"ally", 0},           {"power", 0},     {"skill_id", 0},
                {"feeds", Json::array()}};
    takeBase("animal", animalID);
}

void BattlePet::setData(const Json& record) { *_myData = record; }

int64_t BattlePet::getID() const {
    return platform::JsonField::wholeOr(*_myData, "battle_pet_id", 0);
}

void BattlePet::setID(int64_t id) { (*_myData)["battle_pet_id"] = id; }
void BattlePet::setToPetID(int64_t petID) { (*_myData)["ally"] = petID; }

int64_t BattlePet::getLevel() const {
    return platform::JsonField::wholeOr(*_myData, "level", 0);
}
