/*
 * Fills the set panel in one pass of setData: the set's name, up to four member slots, then three
 * bonus lines. The set id read from the piece's row fetches the members and the bonus rows and
 * picks out the wearer's pieces counted in _worn. That count has to be ready before the bonus
 * lines, whose colour depends on it.
 */
#include "app/tips/EquipInfoTeam.h"

#include <nlohmann/json.hpp>

#include "config/Texts.h"
#include "data/Equip.h"
#include "managers/EquipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

const platform::Color4B kGreen(0, 255, 0, 255);

// Two pieces belong together when this number agrees; a piece without a row or without the field
// gives 0. The key must stay spelled `groudID` as the rows are read by it.
int64_t setOf(const Equip& piece) { return piece.getBase() ? JsonField::wholeOr(*piece.getBase(), "groudID", 0) : 0; }

}  // namespace

void EquipInfoTeam::init() {
    if (hasLayout()) root()->setAnchorPoint(platform::Vec2(0, 0));
}

void EquipInfoTeam::setData(std::shared_ptr<Equip> piece) {
    _piece = std::move(piece);
    if (!_piece || !hasLayout() || !g_equipManager) return;
    const Json row = _piece->getBase() ? *_piece->getBase() : Json::object();
    const int64_t set = setOf(*_piece);
    if (auto name = part<platform::ui::Text>("equipTeamName")) {
        name->setString(JsonField::textOr(row, "groupName", ""));
        name->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(JsonField::wholeOr(row, "quality", 6))));
        name->enableOutline({0, 0, 0, 255}, 1);
    }
    const auto members = g_equipManager->getEquipSetBySetID(set);
    for (int k = 1; k <= 4; ++k) {
        // Slots past the end of the list get null: with three members the fourth slot is empty.
        // Members after the fourth are not shown.
        const auto member = static_cast<size_t>(k) <= members.size() ? members[static_cast<size_t>(k - 1)] : nullptr;
        // Visibility is set both ways, so a slot hidden for a smaller set comes back when the next
        // piece has a larger one.
        if (auto holder = part("panelEquip_" + std::to_string(k))) holder->setVisible(static_cast<bool>(member));
        // The set's pieces only show: their buttons have no action, so they take no taps.
        if (auto button = optionalPart<platform::ui::Widget>("equipBtn_" + std::to_string(k)))
            button->setTouchEnabled(false);
        // Stands after the visibility step, so that an empty slot is hidden before it is skipped.
        if (!member || !member->getBase()) continue;
        const Json& memberRow = *member->getBase();
        const int64_t quality = JsonField::wholeOr(memberRow, "quality", 6);
        if (auto name = part<platform::ui::Text>("equipAddName_" + std::to_string(k))) {
            name->setString(JsonField::textOr(memberRow, "name", ""));
            name->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(quality)));
        }
        if (auto icon = part<platform::ui::ImageView>("equipIcon_" + std::to_string(k)))
            if (auto res = UIHelper::getIconResByCode(JsonField::textOr(memberRow, "code", ""), 2)) icon->loadTexture(*res);
        if (auto frame = part<platform::ui::ImageView>("equipBg_" + std::to_string(k)))
            frame->loadTexture(UIHelper::getIconBgResByQuality(quality));
    }
    // Counted afresh on each call. Owner 0 means that nobody wears the piece, and the count then
    // stays 0.
    _worn = 0;
    if (_piece->getOwner() != 0)
        for (const auto& worn : g_equipManager->getEquipsByPetID(_piece->getOwner()))
            if (worn && setOf(*worn) == set) ++_worn;
    const auto effects = g_equipManager->getEquipSetEffectBySetID(set);
    const int captions[] = {kTextTwo, kTextThree, kTextFour};
    for (int line = 1; line <= 3; ++line) {
        const int64_t count = line + 1;
        auto name = part<platform::ui::Text>("name_" + std::to_string(line));
        auto value = part<platform::ui::Text>("value_" + std::to_string(line));
        const auto effect = EquipManager::getOneEquipSetEffectByCount(effects, count);
        if (name) name->setString(texts::get(captions[line - 1]) + ": ");
        // A set without a bonus for this count keeps the caption and shows no value.
        if (value) value->setString(effect ? JsonField::textOr(*effect, "effectDescr", "") : std::string());
        if (count <= _worn)
            for (const auto& label : {name, value})
                if (label) {
                    label->setTextColor(kGreen);
                    label->enableOutline({0, 0, 0, 255}, 1);
                }
    }
}
