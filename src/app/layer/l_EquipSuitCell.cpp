/*
 * Shows an equipment's suit in a fixed set of layout slots. init puts an icon into each piece slot
 * and writes the fixed texts; setItemDetaile then fills the name, pieces and bonuses from the
 * record's base row and the equip manager, so init has to come first.
 */
#include "app/layer/l_EquipSuitCell.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Icon.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/BaseData.h"
#include "data/Equip.h"
#include "managers/EquipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

void l_EquipSuitCell::init() {
    for (int n = 1; n <= kMaxPieces; ++n)
        if (auto icon = getUI("equipNode_" + std::to_string(n))) c_Base::createNodeFromNode_ccs(icon, "c_Icon");
    if (auto l = part<platform::ui::Text>("lblSuitName")) l->enableOutline({0, 0, 0, 255}, 1);
    if (auto l = part<platform::ui::Text>("lblTitle")) l->setString(texts::get(102115));
    // Row k stands for k + 1 pieces, so the three labels start with 2, 3 and 4.
    for (int k = 1; k <= 3; ++k) {
        if (auto l = part<platform::ui::Text>("lblAttrValue_" + std::to_string(k))) l->enableOutline({0, 0, 0, 0}, 1);
        if (auto l = part<platform::ui::Text>("lblName_" + std::to_string(k)))
            l->setString(std::to_string(k + 1) + (texts::get(102116)));
    }
}

// The style argument is ignored. Without a base row the cell stays as it was; without the equip
// manager only the suit's name is set.
void l_EquipSuitCell::setItemDetaile(const std::shared_ptr<BaseData>& record, const std::string&) {
    const Json* base = record ? record->getBase() : nullptr;
    if (!base) return;
    if (auto l = part<platform::ui::Text>("lblSuitName")) {
        l->setString(JsonField::textOr(*base, "groupName", ""));
        l->setTextColor(platform::Color4B(
            UIHelper::getLabelColorByQuality(UIHelper::Quality::fromJson(base->value("quality", Json()))), 255));
    }
    if (!g_equipManager) return;
    const int64_t suit = JsonField::wholeOr(base, "groudID", 0);
    const auto pieces = g_equipManager->getEquipSetBySetID(suit);
    // Pieces beyond the fourth are dropped, and slots beyond a shorter list are not touched.
    for (size_t n = 0; n < pieces.size() && n < kMaxPieces; ++n)
        if (auto* icon = c_Base::viewOf<c_Icon>(getUI("equipNode_" + std::to_string(n + 1)).get()))
            icon->setItem(pieces[n], c_Icon::ShowOnlyNameBottom);
    const auto rows = g_equipManager->getEquipSetEffectBySetID(suit);
    // Here k is the number of pieces, one more than the label's number: the three-piece bonus goes
    // into lblAttrValue_2. A missing row writes an empty string, which also clears an earlier
    // text.
    for (int k = 2; k <= 4; ++k) {
        auto row = EquipManager::getOneEquipSetEffectByCount(rows, k);
        if (auto l = part<platform::ui::Text>("lblAttrValue_" + std::to_string(k - 1)))
            l->setString(row ? JsonField::textOr(*row, "effectDescr", "") : std::string());
    }
}
