/*
 * Holds the state shared by worn gear and moves the model revision on when a server entry arrives
 * or the owner changes, so figures cached by revision are worked out anew.
 */
#include "data/GearData.h"

#include <nlohmann/json.hpp>

#include "data/ModelRevision.h"
#include "managers/SystemFuncsManager.h"
#include "platform/core/JsonField.h"

int64_t GearData::getConfigID() const { return platform::JsonField::wholeOr(_base.get(), "ID", 0); }

void GearData::setOwner(int64_t petId) {
    ModelRevision::bump();
    _state.owner = petId;
    if (g_systemModelManager) g_systemModelManager->dispathRedPoint("team");
}

bool GearData::takeServerState(int64_t serverId, const platform::Json& entry) {
    ModelRevision::bump();
    if (!entry.is_object()) return false;
    _state = UpgradeState::fromServer(entry);
    _id = serverId;
    return true;
}
