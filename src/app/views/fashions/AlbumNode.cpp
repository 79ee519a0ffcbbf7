/*
 * Turns the mecha manager's bonus entries into pairs of name and value text and hands them to the
 * inherited build, which gets an empty list when there is no manager.
 */
#include "app/views/fashions/AlbumNode.h"

#include <vector>

#include "app/components/EffectText.h"
#include "managers/MechaManager.h"

namespace fashions {

std::shared_ptr<AlbumNode> AlbumNode::create() {
    auto node = std::make_shared<AlbumNode>();
    Rows rows;
    const auto bonus = g_mechaManager ? g_mechaManager->getMechaAttValueByID() : std::vector<MechaManager::AttrEntry>{};
    for (const auto& entry : bonus)
        rows.emplace_back(EffectText::name(entry.effectType), EffectText::value(entry.effectType, entry.effectValue));
    node->build(kTextTitle, kTextNone, rows);
    return node;
}

}  // namespace fashions
