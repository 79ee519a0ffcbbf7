/*
 * Loads the panel's layout once and fills it from a BattlePet as often as setData is called. The
 * constructor wraps the "dep_" nodes in order, so entry i of _positions shows entry i of the pet's
 * team effects. Name, quality and picture code come from the pet's base row, while power and
 * effects come from the pet itself.
 */
#include "app/layer/BattlePetOpInfo.h"

#include <nlohmann/json.hpp>

#include "app/utility/lazy.h"
#include "data/BattlePet.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {
// A part of the panel below `parent`, as a W.
template <class W = platform::Node>
std::shared_ptr<W> in(const std::shared_ptr<platform::Node>& parent, const std::string& name) {
    return platform::ui::findPart<W>(parent, name, "BattlePetOpInfo");
}
using platform::ui::Text;
}  // namespace

BattlePetOpInfo::BattlePetOpInfo() : _root(platform::ui::LayoutReader::load(kLayout)) {
    // Without a layout _positions stays empty and setData returns at once.
    if (!_root) return;
    for (auto label : {in<Text>(ui("Image_1"), "Text_1"), in<Text>(ui("Panel_1"), "Text_1"),
                       in<Text>(ui("Panel_1"), "Text_2")})
        if (label) label->enableOutline({0, 0, 0, 255}, 2);
    for (int i = 1; i <= kPositions; ++i) _positions.emplace_back(in(ui("Panel_1"), "dep_" + std::to_string(i)), i);
}

std::shared_ptr<platform::Node> BattlePetOpInfo::ui(const std::string& name) const {
    return in(_root, name);
}

void BattlePetOpInfo::setData(const std::shared_ptr<BattlePet>& battlePet) {
    if (!_root || !battlePet) return;
    if (auto power = in<Text>(in(ui("Panel_1"), "Image_1"), "Text_1"))
        power->setString(lazy::intToString(static_cast<double>(battlePet->getPower())));
    const auto effects = battlePet->getTeamEffectValues();
    // Each position is written even when the list is short: with four effects, positions 5 and 6
    // get type 0, which clears what an earlier pet left there.
    for (size_t i = 0; i < _positions.size(); ++i)
        _positions[i].setData(i < effects.size() ? effects[i] : std::pair<int64_t, double>{0, 0});
    // A pet without a base row goes on with an empty object, so the defaults below apply: an empty
    // name and quality 6.
    const Json row = battlePet->getBase() ? *battlePet->getBase() : Json::object();
    if (auto name = in<Text>(ui("Image_1"), "Text_1")) {
        name->setString(JsonField::textOr(row, "name", ""));
        name->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(JsonField::wholeOr(row, "quality", 6))));
    }
    if (auto picture = in<platform::ui::ImageView>(_root, "Image_2"))
        if (auto res = UIHelper::getIconResByCode(JsonField::textOr(row, "code1", ""), 1)) picture->loadTexture(*res);
}
