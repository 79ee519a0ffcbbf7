#pragma once
// A pet of the player's roster as a test sets it up: made from its table row, given its
// server id and its state (team place, level, ...), and handed to the pet manager.
#include <cstdint>
#include <memory>

#include "data/Pet.h"
#include "managers/PetManager.h"
#include "platform/core/Json.h"

inline std::shared_ptr<Pet> addPet(int64_t typeID, int64_t serverID,
                                   const platform::Json& state = platform::Json::object()) {
    auto pet = g_petManager->createPetByTypeID(typeID);
    pet->setID(serverID);
    pet->setData(state);
    g_petManager->addPet(pet);
    return pet;
}
