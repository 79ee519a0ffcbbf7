/*
 * Turns one sweep result into labels and either an item icon or the no-drop picture. The
 * constructor only stores the entry and its number; init() does the filling, and without a layout
 * it leaves the row as it is. Amounts missing from the entry show as 0.
 */
#include "app/views/arena/ArenaMopupCell.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/utility/lazy.h"
#include "config/Texts.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

ArenaMopupCell::ArenaMopupCell(const Json& entry, int number) : _entry(entry), _number(number) {
    setName("ArenaMopupCell");
}

void ArenaMopupCell::init() {
    if (!hasLayout()) return;
    const Json& entry = _entry;
    const int number = _number;
    auto set = [this](const char* name, const std::string& value) { setText(name, value); };
    set("lblTitle", texts::get(kTextFight, number));
    set("lblHonorCap", texts::get(kTextHonor));
    set("lblGoldCap", texts::get(kTextGold));
    set("lblExpCap", texts::get(kTextExp));
    set("lblHonor", lazy::intToString(JsonField::numberOr(entry, "honor", 0)));
    set("lblGold", lazy::intToString(JsonField::numberOr(entry, "gold", 0)));
    set("lblExp", lazy::intToString(JsonField::numberOr(entry, "exp", 0)));

    // The first drop of the first group, when the fight drew one.
    const Json* cards = JsonField::find(entry, "cardDrop");
    // cardDrop is an array of groups, each an array of drops: [[{"objectID": 7, "objectCount": 2},
    // ...], ...] shows item 7 with count 2 and ignores the rest. A missing, empty or non-array
    // level gives null, and so no drop.
    const Json* group = cards && cards->is_array() && !cards->empty() ? &(*cards)[0] : nullptr;
    const Json* drop = group && group->is_array() && !group->empty() ? &(*group)[0] : nullptr;
    const auto id = drop ? JsonField::wholeAt(*drop, "objectID") : std::nullopt;
    if (id)
        if (auto icon = c_Base::createNode_ccs("c_Icon")) {
            if (auto* view = c_Base::viewOf<c_Icon>(icon.get())) {
                view->setItemId(*id, c_Icon::ShowNoName);
                view->setCount(JsonField::numberOr(*drop, "objectCount", 0));
            }
            // A scale of about 0.72 draws 152 units as 110; the icon is then placed at the middle
            // of the panel.
            icon->setScale(110.f / 152.f);
            if (auto panel = part("dropPanel")) {
                icon->setPosition(platform::Vec2(panel->getContentSize().width / 2, panel->getContentSize().height / 2));
                panel->addChild(icon);
            }
            _drop = true;
        }
    // Comes last because _drop is settled by the steps above; a drop without a whole objectID also
    // ends up here with the picture shown.
    show("imgNoDrop", !_drop);
}
