/*
 * Draws one sweep result into a row of fixed size. setData writes the texts, clears the icons of
 * an earlier call and then either shows the note for no drops or builds the icon row. _icons holds
 * the icons now in the row, and its size also sets the name and position of the next one.
 */
#include "app/tips/SweepCell.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

SweepCell::SweepCell() { setName("SweepCell"); }

// The list's rows are of one size, whatever the layout's.
void SweepCell::init() { setContentSize(platform::Size(kWidth, kHeight)); }

bool SweepCell::showsCount(int64_t kind) {
    return kind == T_ITEM || kind == T_EQUIP_FRAGMENT || kind == T_HOLY_FRAGMENT || kind == T_SPIRITE ||
           kind == T_AWAKE_ITEM;
}

void SweepCell::setData(const Json& drops, const Json& exp, const Json& gold, int64_t ordinal) {
    const platform::Color4B black(0, 0, 0, 255);
    if (auto t = part<platform::ui::Text>("lbl_cnt")) {
        t->setString(texts::get(kTextNumber, ordinal));
        t->enableOutline(black, 2);
    }
    setText("Text_4", texts::get(kTextExp));
    setText("Text_1", texts::get(kTextGold));
    setText("lbl_exp", JsonField::shownText(exp));
    setText("lbl_gold", JsonField::shownText(gold));
    for (const auto& icon : _icons) icon->removeFromParent();
    _icons.clear();
    // Anything that is not an array counts as no drops, so the loop below only sees a filled
    // array.
    const bool none = !drops.is_array() || drops.empty();
    if (auto t = part<platform::ui::Text>("lbNoGet")) {
        t->setString(texts::get(kTextNothing));
        t->enableOutline(black, 2);
        t->setVisible(none);
    }
    auto row = part("Panel_Drop");
    if (none || !row) return;
    const float y = row->getContentSize().height / 2;
    for (const Json& drop : drops) {
        auto icon = c_Base::createNode_ccs("c_Icon");
        if (!icon) continue;
        if (auto* shown = c_Base::viewOf<c_Icon>(icon.get())) {
            // The id is set first because the kind that decides on the count is read from the
            // icon, not from the drop.
            shown->setItemId(JsonField::wholeOr(drop, "objectID", 0), c_Icon::ShowOnlyNameBottom);
            if (showsCount(shown->getType())) shown->setCount(JsonField::numberOr(drop, "objectCount", 0));
            shown->enableIconClick();
        }
        icon->setName("drop" + std::to_string(_icons.size() + 1));
        // Places follow the icons already made, so one that could not be created leaves no gap:
        // the third stands at 70 + 120 * 2 = 310.
        icon->setPosition(kFirstDropX + kDropGap * static_cast<float>(_icons.size()), y);
        row->addChild(icon);
        _icons.push_back(icon);
    }
}
