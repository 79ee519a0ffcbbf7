#include "data/Pet.h"

#include <nlohmann/json.hpp>

#include "platform/core/JsonField.h"

using platform::Json;

Pet::Pet(int64_t configId) {
    *_myData = {
        {"id", 0},
        {"count", 1},
        {"level", 1},
        {"exp", 0},
        {"grade", 0},
        {"evolve", 0},
        {"power", 0},
        {"teamPos", 0},
        {"battlePos", 0},
        {"allyPos", 0},
        {"standbyPos", 0},
        {"templePos", 0},
        {"equipList", {0, 0, 0, 0, 0, 0}},
        {"culture", {{"hp", {0, 0}}, {"atk", {0, 0}}, {"def", {0, 0}}, {"spe", {0, 0}}}},
        {"potential", {{"exp", 0}, {"level", 1}, {"time", 0}}},
        {"feeds", {{"exp", 0}, {"gold", 0}, {"pot", 0}, {"pet", Json::array()}, {"item", Json::array()}}},
        {"awake", {{"level", 0}, {"wear", {0, 0, 0, 0}}}},
    };
    takeBase("pet", configId);
}

int64_t Pet::intOf(const char* field) const {
    return platform::JsonField::wholeOr(*_myData, field, 0);
}

void Pet::setID(int64_t id) { (*_myData)["id"] = id; }
int64_t Pet::getID() const { return intOf("id"); }
void Pet::setLevel(int64_t level) { (*_myData)["level"] = level; }
void Pet::setTeamPos(int64_t pos) { (*_myData)["teamPos"] = pos; }
void Pet::setBattlePos(int64_t pos) { (*_myData)["battlePos"] = pos; }
void Pet::setAllyPos(int64_t pos) { (*_myData)["allyPos"] = pos; }
void Pet::setStandbyPos(int64_t pos) { (*_myData)["standbyPos"] = pos; }
