#include "app/views/equip/EquipFuncTab.h"

#include <nlohmann/json.hpp>

#include "data/Equip.h"
#include "data/Pet.h"
#include "engine/Context.h"
#include "managers/EquipManager.h"
#include "serviceModel/EventNames.h"

std::optional<int> EquipFuncTab::neighbour(const std::shared_ptr<Pet>& pet, std::optional<int> slot, int direction) {
    if (!pet || !slot || !g_equipManager) return std::nullopt;
    for (int step = 1; step <= 3; ++step) {
        const int next = *slot + direction * step;
        if (next < 1 || next > 4) break;
        if (g_equipManager->getEquipByPetID(pet->getID(), next)) return next;
    }
    return std::nullopt;
}

void EquipFuncTab::showArrows(const std::function<platform::NodePtr(const std::string&)>& part,
                              const std::shared_ptr<Pet>& pet, std::optional<int> slot) {
    const bool left = neighbour(pet, slot, -1).has_value(), right = neighbour(pet, slot, 1).has_value();
    for (const char* name : {"btn_left", "Img_left"})
        if (auto node = part(name)) node->setVisible(left);
    for (const char* name : {"btn_right", "Img_right"})
        if (auto node = part(name)) node->setVisible(right);
}

void EquipFuncTab::stepTo(int direction, const std::shared_ptr<Pet>& pet, std::optional<int> slot) {
    auto next = neighbour(pet, slot, direction);
    if (!next) return;
    if (g_gameContext)
        g_gameContext->dispatchEvt(platform::Json{{"name", SELETE_EQUIP::SET_EQUIP_IDEX}, {"param", {{"idex", *next}}}});
    setData(g_equipManager->getEquipByPetID(pet->getID(), *next), next, nullptr);
}
