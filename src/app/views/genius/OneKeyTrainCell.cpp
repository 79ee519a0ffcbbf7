#include "app/views/genius/OneKeyTrainCell.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/utility/lazy.h"
#include "config/Texts.h"
#include "data/Pet.h"
#include "managers/PetManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

constexpr const char* kFields[4] = {"hp", "atk", "def", "spe"};
const platform::Color4B kOutline{69, 47, 30, 255};

std::string signedWhole(int64_t value) { return (value >= 0 ? "+" : "") + lazy::intToString(static_cast<double>(value)); }

int64_t trained(const Pet& pet, const char* field) {
    const Json* pair = JsonField::find(pet.getCulture(), field);
    if (!pair || !pair->is_array() || pair->empty()) return 0;
    return static_cast<int64_t>(std::floor(JsonField::number((*pair)[0]).value_or(0)));
}

}  // namespace

OneKeyTrainCell::OneKeyTrainCell() {
    setName("OneKeyTrainCell");
    setContentSize(platform::Size(kWidth, kHeight));
    _root = platform::ui::LayoutReader::load(LAYOUT);
    if (!_root) return;
    addChild(_root);
    if (auto title = std::dynamic_pointer_cast<platform::ui::Text>(part("lbl_cnt"))) title->enableOutline(kOutline, 2);
    for (int n = 1; n <= 4; ++n)
        if (auto add = std::dynamic_pointer_cast<platform::ui::Text>(part("attradd" + std::to_string(n))))
            add->enableOutline(kOutline, 2);
    if (auto t = std::dynamic_pointer_cast<platform::ui::Text>(part("Text_23"))) t->setString(texts::get(kTextSpent));
    if (auto t = std::dynamic_pointer_cast<platform::ui::Text>(part("Text_1"))) t->setString(texts::get(kTextFight));
}

platform::NodePtr OneKeyTrainCell::part(const std::string& name) const {
    return _root ? _root->findByName(name) : nullptr;
}

std::string OneKeyTrainCell::text(const std::string& name) const {
    auto t = std::dynamic_pointer_cast<platform::ui::Text>(part(name));
    return t ? t->getString() : std::string();
}

void OneKeyTrainCell::setPreData(const std::array<int64_t, 5>& before) {
    _preData = before;
    for (int n = 1; n <= 4; ++n)
        if (auto t = std::dynamic_pointer_cast<platform::ui::Text>(part("attrlbl" + std::to_string(n))))
            t->setString(texts::get(kNameTexts[static_cast<size_t>(n - 1)]) + ":" +
                         std::to_string(_preData[static_cast<size_t>(n - 1)]));
}

void OneKeyTrainCell::setData(int mode, int number, const std::shared_ptr<Pet>& pet, const Json& reply) {
    _utype = mode;
    if (auto t = std::dynamic_pointer_cast<platform::ui::Text>(part("lbl_cnt"))) t->setString(texts::get(kTextTitle, number));
    for (int n = 1; n <= 4 && pet; ++n) {
        const std::string suffix = std::to_string(n);
        const int64_t now = trained(*pet, kFields[n - 1]);
        const int64_t change = now - _preData[static_cast<size_t>(n - 1)];
        if (auto t = std::dynamic_pointer_cast<platform::ui::Text>(part("attradd" + suffix)))
            t->setString(change >= 0 ? "+" + std::to_string(change) : std::to_string(change));
        if (auto t = std::dynamic_pointer_cast<platform::ui::Text>(part("attrmax" + suffix)))
            t->setString("/" + std::to_string(pet->getMaxTrainValue(n)));
    }
    // What the try spent, as its reply reports it.
    if (auto diamondPart = part("Panel_2")) diamondPart->setVisible(_utype == 1);
    if (auto t = std::dynamic_pointer_cast<platform::ui::Text>(part("Text_22")))
        t->setString(std::to_string(JsonField::wholeOr(reply, "itemNum", 0)));
    if (auto t = std::dynamic_pointer_cast<platform::ui::Text>(part("Text_2")))
        t->setString(std::to_string(JsonField::wholeOr(reply, "diamondExpend", 0)));
    const int64_t fight = g_petManager ? g_petManager->getTeamFightPoint(true) : _preData[4];
    if (auto t = std::dynamic_pointer_cast<platform::ui::Text>(part("lbl_fightvalue"))) t->setString(signedWhole(fight - _preData[4]));
    resetPos();
}

void OneKeyTrainCell::resetPos() {
    for (int n = 1; n <= 4; ++n) {
        const std::string suffix = std::to_string(n);
        auto name = part("attrlbl" + suffix), add = part("attradd" + suffix), max = part("attrmax" + suffix);
        if (!name || !add || !max) continue;
        add->setPositionX(name->getPositionX() + name->getContentSize().width + 10);
        max->setPositionX(add->getPositionX() + add->getContentSize().width + 10);
    }
}
