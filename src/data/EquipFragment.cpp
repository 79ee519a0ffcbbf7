/*
 * Accepts a fragment id or an equipment id, keeps the equipment's row and converts back on
 * request.
 */
#include "data/EquipFragment.h"

#include <nlohmann/json.hpp>

#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"

EquipFragment::EquipFragment(int64_t id)
    : _equipId(UIHelper::getClientTypeByTypeID(id) == 5 ? UIHelper::convertFragmentIDToEquipID(id) : id) {
    *_myData = {{"count", 0}};
    _isFragment = true;
    takeBase("equip", _equipId);
}

int64_t EquipFragment::getID() const {
    // The id worked out at construction serves when there is no row.
    int64_t equipId = platform::JsonField::wholeOr(_base.get(), "ID", _equipId);
    return UIHelper::convertEquipIDToFragmentID(equipId);
}
