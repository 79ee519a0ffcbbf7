/*
 * Fills one rank row from the record that PirateManager's rank hots hold for a role. init sets up
 * the button and hides the row's texts; setData then looks the role up by its id and shows them,
 * and it can run again on the same cell with another role. onTeam works from the id and the filled
 * flag that the last setData left.
 */
#include "app/views/corsair/CorsairGnHCell.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/utility/lazy.h"
#include "app/views/ArenaIcon.h"
#include "app/views/OpponentCard.h"
#include "config/Texts.h"
#include "data/ArenaPlayer.h"
#include "managers/PirateManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

// Places 1 to 3 in magenta, light blue and green.
const platform::Color4B kPlaceColours[] = {{230, 80, 230, 255}, {110, 200, 255, 255}, {100, 230, 100, 255}};
const char* const kPlaceEnds[] = {"st", "nd", "rd"};

// A role id comes as a number or as text holding one; anything else gives nothing.
std::optional<int64_t> idOf(const Json& v) {
    return v.is_string() ? JsonField::wholeFromText(v.get<std::string>()) : JsonField::whole(v);
}

}  // namespace

void CorsairGnHCell::init() {
    setName("CorsairGnHCell");
    if (!hasLayout()) return;
    setAnchorPoint(platform::Vec2(0, 0));
    if (auto button = part<platform::ui::Button>("btnTeam")) {
        button->setTitleText(texts::get(kTextTeam));
        button->addClickEventListener(whileAliveForLife([this](platform::ui::Widget*) { onTeam(); }));
    }
    // The row stays blank until setData finds a record for its role.
    for (const char* name : {"lblLevel", "lblPlace", "lblName", "lblPowerCap", "lblPower", "lblValueCap", "lblValue",
                             "btnTeam"})
        show(name, false);
}

void CorsairGnHCell::setData(const Json& roleID, int64_t place, int type) {
    _roleID = idOf(roleID).value_or(0);
    // Cleared before the early returns, so a reused cell whose new role has no record ignores taps
    // on the team button.
    _filled = false;
    if (!hasLayout() || !g_pirateManager) return;
    const Json hots = g_pirateManager->getRankHots();
    const Json* record = hots.is_object() ? JsonField::find(hots, std::to_string(_roleID)) : nullptr;
    if (!record || !record->is_object()) return;
    _filled = true;
    auto set = [this](const char* name, const std::string& value) {
        auto label = part<platform::ui::Text>(name);
        if (!label) return label;
        label->setString(value);
        label->setVisible(true);
        return label;
    };
    ArenaPlayer player(_roleID, place, ArenaPlayer::ArenaTop);
    player.setData(*record);
    if (!_icon) _icon = ArenaIcon::create(part("iconNode"), &player);
    _icon->setData(&player, ArenaIcon::ShowOnlyIcon);
    set("lblLevel", texts::get(kTextLevel, JsonField::wholeOr(*record, "lvl", 0)));
    // Place 2 takes index 1, giving "2nd" in light blue, while place 4 is a plain "4". Nothing
    // puts the colour back, which holds as long as a cell keeps its place, as the cells of
    // CorsairGnHRank do.
    if (auto label = set("lblPlace", place >= 1 && place <= 3 ? std::to_string(place) + kPlaceEnds[place - 1]
                                                                : std::to_string(place)))
        if (place >= 1 && place <= 3) label->setTextColor(kPlaceColours[place - 1]);
    set("lblName", JsonField::textOr(*record, "name", ""));
    set("lblPowerCap", texts::get(kTextPower));
    set("lblPower", lazy::intToString(JsonField::numberOr(*record, "power", 0)));
    if (type == 2) {
        set("lblValueCap", texts::get(kTextDamage) + ":");
        set("lblValue", lazy::intToString(JsonField::numberOr(*record, "damage", 0)));
    } else {
        set("lblValueCap", texts::get(kTextFeats) + ":");
        set("lblValue", std::to_string(JsonField::wholeOr(*record, "feat", 0)));
    }
    show("btnTeam", true);
}

void CorsairGnHCell::onTeam() {
    if (!_filled) return;
    // Without a self model the own row is treated like another player's.
    if (g_selfModel && _roleID == g_selfModel->getRoleID()) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextSelf));
        return;
    }
    OpponentCard::ask(_roleID, kOpponentZ);
}
