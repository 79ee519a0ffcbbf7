#pragma once
// What the equipment development host asks of each of its tabs: made with no arguments,
// then handed the piece, its slot on the wearing pet (none for a piece opened alone) and
// that pet. A tab that steps to another piece of the pet dispatches
// SELETE_EQUIP.SET_EQUIP_IDEX and refreshes itself; the host only follows.
#include <memory>
#include <optional>

#include "platform/scene/Node.h"

class Equip;
class Pet;

class EquipFuncTab {
public:
    virtual ~EquipFuncTab() = default;
    virtual void setData(std::shared_ptr<Equip> piece, std::optional<int> slot, std::shared_ptr<Pet> pet) = 0;
    // The tab's enhance button for the tutorial; null when it has none.
    virtual platform::NodePtr upBtn() const { return nullptr; }
};
