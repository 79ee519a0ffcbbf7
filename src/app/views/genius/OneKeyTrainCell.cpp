/*
 * Fills one list entry with the difference between two states of a pet. The caller passes the old
 * values to setPreData first and then calls setData, which reads the new values from the pet and
 * subtracts. That order is needed because setData also ends in resetPos, which measures the name
 * labels that setPreData wrote.
 */
#include "app/views/genius/OneKeyTrainCell.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/utility/lazy.h"
#include "config/Texts.h"
#include "data/Pet.h"
#include "managers/PetManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

// Entry n - 1 belongs to the widgets numbered n, to kNameTexts[n - 1], to _preData[n - 1] and to
// getMaxTrainValue(n); a change of order must be made in all of them.
constexpr const char* kFields[4] = {"hp", "atk", "def", "spe"};
const platform::Color4B kOutline{69, 47, 30, 255};

// Adds the plus sign alone, as a negative number brings its own minus; zero reads "+0".
std::string signedWhole(int64_t value) { return (value >= 0 ? "+" : "") + lazy::intToString(static_cast<double>(value)); }

int64_t trained(const Pet& pet, const char* field) {
    const Json* pair = JsonField::find(pet.getCulture(), field);
    if (!pair || !pair->is_array() || pair->empty()) return 0;
    return static_cast<int64_t>(std::floor(JsonField::number((*pair)[0]).value_or(0)));
}

}  // namespace

OneKeyTrainCell::OneKeyTrainCell() { setName("OneKeyTrainCell"); }

void OneKeyTrainCell::init() {
    // The size is set before the layout check, so the cell takes its 515 by 260 place in the list
    // even when the layout did not load.
    setContentSize(platform::Size(kWidth, kHeight));
    if (!hasLayout()) return;
    if (auto title = part<platform::ui::Text>("lbl_cnt")) title->enableOutline(kOutline, 2);
    for (int n = 1; n <= 4; ++n)
        if (auto add = part<platform::ui::Text>("attradd" + std::to_string(n)))
            add->enableOutline(kOutline, 2);
    setText("Text_23", texts::get(kTextSpent));
    setText("Text_1", texts::get(kTextFight));
}

std::string OneKeyTrainCell::text(const std::string& name) const {
    auto t = part<platform::ui::Text>(name);
    return t ? t->getString() : std::string();
}

void OneKeyTrainCell::setPreData(const std::array<int64_t, 5>& before) {
    _preData = before;
    for (int n = 1; n <= 4; ++n)
        setText("attrlbl" + std::to_string(n), texts::get(kNameTexts[static_cast<size_t>(n - 1)]) + ":" +
                         std::to_string(_preData[static_cast<size_t>(n - 1)]));
}

void OneKeyTrainCell::setData(int mode, int number, const std::shared_ptr<Pet>& pet, const Json& reply) {
    _utype = mode;
    setText("lbl_cnt", texts::get(kTextTitle, number));
    // A null pet skips the attribute rows, while the costs and the fight point below are still
    // filled.
    for (int n = 1; n <= 4 && pet; ++n) {
        const std::string suffix = std::to_string(n);
        const int64_t now = trained(*pet, kFields[n - 1]);
        // With 120 before and 135 now the label reads "+15"; with 110 now it reads "-10", the
        // minus coming from std::to_string.
        const int64_t change = now - _preData[static_cast<size_t>(n - 1)];
        setText("attradd" + suffix, change >= 0 ? "+" + std::to_string(change) : std::to_string(change));
        setText("attrmax" + suffix, "/" + std::to_string(pet->getMaxTrainValue(n)));
    }
    // What the try spent, as its reply reports it.
    show("Panel_2", _utype == 1);
    // A cost the reply does not carry shows as 0.
    setText("Text_22", std::to_string(JsonField::wholeOr(reply, "itemNum", 0)));
    setText("Text_2", std::to_string(JsonField::wholeOr(reply, "diamondExpend", 0)));
    // Without the manager the old fight point stands in for the new one, which makes the change
    // "+0".
    const int64_t fight = g_petManager ? g_petManager->getTeamFightPoint(true) : _preData[4];
    setText("lbl_fightvalue", signedWhole(fight - _preData[4]));
    resetPos();
}

// Lays each row out from left to right by the widths of its texts, so it must run after they are
// set. With left-anchored labels, a name at 20 that is 60 wide puts the change at 90; a change 40
// wide puts the maximum at 140.
void OneKeyTrainCell::resetPos() {
    for (int n = 1; n <= 4; ++n) {
        const std::string suffix = std::to_string(n);
        auto name = part("attrlbl" + suffix), add = part("attradd" + suffix), max = part("attrmax" + suffix);
        if (!name || !add || !max) continue;
        add->setPositionX(name->getPositionX() + name->getContentSize().width + 10);
        max->setPositionX(add->getPositionX() + add->getContentSize().width + 10);
    }
}
