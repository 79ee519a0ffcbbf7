#include "managers/PirateManager.h"

#include <nlohmann/json.hpp>

#include "platform/core/JsonField.h"

std::unique_ptr<PirateManager> g_pirateManager;

PirateManager::PirateManager() : _pirate(std::make_unique<platform::Json>(platform::Json::object())) {}
PirateManager::~PirateManager() = default;

void PirateManager::setFightPirate(const platform::Json& pirate, int fightType) {
    *_pirate = pirate;
    _fightType = fightType;
}

int64_t PirateManager::getFightPirateID() const { return platform::JsonField::wholeOr(*_pirate, "id", 0); }
