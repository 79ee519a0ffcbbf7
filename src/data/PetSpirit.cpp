/*
 * Turns a kind 2 id into its pet's id, loads that pet's row and converts back when asked for the
 * id.
 */
#include "data/PetSpirit.h"

#include <nlohmann/json.hpp>

#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"

PetSpirit::PetSpirit(int64_t id)
    : _petId(UIHelper::getClientTypeByTypeID(id) == 2 ? UIHelper::convertStoneIDToPetID(id) : id) {
    *_myData = {{"count", 0}};
    _isFragment = true;
    takeBase("pet", _petId);
}

int64_t PetSpirit::getID() const {
    // Without a row `ID`, the id resolved at construction is converted.
    int64_t petId = platform::JsonField::wholeOr(_base.get(), "ID", _petId);
    return UIHelper::convertPetIDToStoneID(petId);
}
