/*
 * Fills one result row from a sweep entry: fixed captions, experience and gold, the fragment or
 * the text for none, and a card icon. setData may run again on the same row, as it sets both sides
 * of each choice and replaces the old card.
 */
#include "app/views/holy/HolySweepCell.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "config/Texts.h"
#include "managers/HolyManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace holy {

const Json* HolySweepCell::firstCard(const Json& entry) {
    const Json* drops = JsonField::find(entry, "cardDrop");
    // Only the front is looked at: [[A, B], [C]] and [A, B] both give A, while [[], [C]] gives
    // null. The pointer leads into `entry` and is valid only as long as that is.
    if (!drops || !drops->is_array() || drops->empty()) return nullptr;
    const Json& first = drops->front();
    if (first.is_array()) return first.empty() || !first.front().is_object() ? nullptr : &first.front();
    return first.is_object() ? &first : nullptr;
}

HolySweepCell::HolySweepCell() { setName("HolySweepCell"); }

// The row keeps its list size, not its layout's.
void HolySweepCell::init() { setContentSize(platform::Size(kWidth, kHeight)); }

void HolySweepCell::setData(const Json& entry, int number) {
    auto text = [this](const char* name) { return part<platform::ui::Text>(name); };
    setText("Label_10", texts::get(kTextExp));
    setText("Label_11", texts::get(kTextGold));
    setText("Label_12", texts::get(kTextNothing));
    setText("Label_13", texts::get(kTextTook));
    if (auto t = text("lbl_cnt")) {
        t->setString(texts::get(kTextNumber, number));
        t->enableOutline(platform::Color4B(0, 0, 0, 255), 2);
    }
    setText("lbl_exp", JsonField::shownTextAt(entry, "exp"));
    setText("lbl_gold", JsonField::shownTextAt(entry, "gold"));
    const int64_t fragment = JsonField::wholeOr(entry, "fragmentID", 0);
    // A missing, zero or negative fragmentID means that nothing was taken.
    const bool won = fragment > 0;
    show("Label_12", !won);
    for (const char* name : {"Label_13", "name", "iconBg"})
        show(name, won);
    if (won)
        if (auto t = text("name")) {
            const auto row = g_holyManager ? g_holyManager->getHolyFragmentItem(fragment) : std::nullopt;
            t->setString(row ? JsonField::textOr(*row, "name", "") : "");
            // A fragment without a row or a quality gets the colour of quality 6.
            const UIHelper::Quality quality =
                row && row->contains("quality") ? UIHelper::Quality::fromJson((*row)["quality"]) : UIHelper::Quality(6);
            const platform::Color3B c = UIHelper::getLabelColorByQuality(quality);
            t->setTextColor(platform::Color4B(c.r, c.g, c.b, 255));
            // The name starts 4 units after the caption, whose text was set above: a caption at x
            // 100 and 60 wide puts the name at 164.
            if (auto took = part("Label_13"))
                t->setPositionX(took->getPositionX() + took->getContentSize().width + 4);
        }
    auto holder = part("icon");
    if (!holder) return;
    // The former card goes before the early returns below, so a row filled again without a drop
    // keeps no old icon.
    if (_card) _card->removeFromParent();
    _card = nullptr;
    const Json* card = firstCard(entry);
    holder->setVisible(card != nullptr);
    if (!card) return;
    _card = c_Base::create("c_Icon");
    if (!_card) return;
    if (auto* icon = c_Base::viewOf<c_Icon>(_card.get())) {
        icon->setItemId(JsonField::wholeOr(*card, "objectID", 0), c_Icon::ShowOnlyNameBottom);
        icon->setCount(JsonField::numberOr(*card, "objectCount", 0));
    }
    holder->addChild(_card);
}

}  // namespace holy
