/*
 * Anchors the layout at its lower left corner, has the subclass draw itself through updateView,
 * and turns a button's tab number into a growth host request.
 */
#include "app/views/battlePet/BattlePetInfoCell.h"

#include <nlohmann/json.hpp>

#include "data/BattlePet.h"
#include "managers/SceneManager.h"
#include "platform/ui/Text.h"

namespace {
constexpr int kHostSystem = 5210;
}  // namespace

void BattlePetInfoCell::init() {
    if (hasLayout()) root()->setAnchorPoint(platform::Vec2(0, 0));
    updateView();
}

void BattlePetInfoCell::openGrowth(int tab) const {
    if (g_sceneManager && _battlePet)
        g_sceneManager->changeViewBySysID(kHostSystem, platform::Json{{"selViewIndex", tab}, {"data", _battlePet->getID()}});
}
