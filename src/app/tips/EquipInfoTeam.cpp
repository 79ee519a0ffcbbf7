#include "app/tips/EquipInfoTeam.h"

#include <nlohmann/json.hpp>

#include "config/Texts.h"
#include "data/Equip.h"
#include "managers/EquipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

const platform::Color4B kGreen(0, 255, 0, 255);

std::shared_ptr<platform::ui::Text> textIn(const platform::NodePtr& root, const std::string& name) {
    return root ? std::dynamic_pointer_cast<platform::ui::Text>(root->findByName(name)) : nullptr;
}

int64_t setOf(const Equip& piece) { return piece.getBase() ? JsonField::wholeOr(*piece.getBase(), "groudID", 0) : 0; }

}  // namespace

std::shared_ptr<EquipInfoTeam> EquipInfoTeam::create() {
    auto panel = std::make_shared<EquipInfoTeam>();
    panel->build();
    return panel;
}

void EquipInfoTeam::build() {
    _root = platform::ui::LayoutReader::load(kLayout);
    if (!_root) return;
    _root->setAnchorPoint(platform::Vec2(0, 0));
    setContentSize(_root->getContentSize());
    addChild(_root);
}

platform::NodePtr EquipInfoTeam::part(const std::string& name) const { return _root ? _root->findByName(name) : nullptr; }

void EquipInfoTeam::setData(std::shared_ptr<Equip> piece) {
    _piece = std::move(piece);
    if (!_piece || !_root || !g_equipManager) return;
    const Json row = _piece->getBase() ? *_piece->getBase() : Json::object();
    const int64_t set = setOf(*_piece);
    if (auto name = textIn(_root, "equipTeamName")) {
        name->setString(JsonField::textOr(row, "groupName", ""));
        name->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(JsonField::wholeOr(row, "quality", 6))));
        name->enableOutline({0, 0, 0, 255}, 1);
    }
    const auto members = g_equipManager->getEquipSetBySetID(set);
    for (int k = 1; k <= 4; ++k) {
        const auto member = static_cast<size_t>(k) <= members.size() ? members[static_cast<size_t>(k - 1)] : nullptr;
        if (auto holder = part("panelEquip_" + std::to_string(k))) holder->setVisible(static_cast<bool>(member));
        if (!member || !member->getBase()) continue;
        const Json& memberRow = *member->getBase();
        const int64_t quality = JsonField::wholeOr(memberRow, "quality", 6);
        if (auto name = textIn(_root, "equipAddName_" + std::to_string(k))) {
            name->setString(JsonField::textOr(memberRow, "name", ""));
            name->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(quality)));
        }
        if (auto icon = std::dynamic_pointer_cast<platform::ui::ImageView>(part("equipIcon_" + std::to_string(k))))
            if (auto res = UIHelper::getIconResByCode(JsonField::textOr(memberRow, "code", ""), 2)) icon->loadTexture(*res);
        if (auto frame = std::dynamic_pointer_cast<platform::ui::ImageView>(part("equipBg_" + std::to_string(k))))
            frame->loadTexture(UIHelper::getIconBgResByQuality(quality));
    }
    _worn = 0;
    if (_piece->getOwner() != 0)
        for (const auto& worn : g_equipManager->getEquipsByPetID(_piece->getOwner()))
            if (worn && setOf(*worn) == set) ++_worn;
    const auto effects = g_equipManager->getEquipSetEffectBySetID(set);
    const int captions[] = {kTextTwo, kTextThree, kTextFour};
    for (int line = 1; line <= 3; ++line) {
        const int64_t count = line + 1;
        auto name = textIn(_root, "name_" + std::to_string(line));
        auto value = textIn(_root, "value_" + std::to_string(line));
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
