/*
 * Fills a layout with a sweep's totals and a two-column list whose length sets the panel's height.
 * init records the layout's own size and the fixed part's height, and setData always grows from
 * those two values, so a second call resizes afresh instead of adding to the last growth.
 */
#include "app/tips/SweepResultOnly.h"

#include <nlohmann/json.hpp>

#include "config/Texts.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

SweepResultOnly::SweepResultOnly() { setName("SweepResultOnly"); }

void SweepResultOnly::init() {
    if (!hasLayout()) return;
    _baseSize = root()->getContentSize();
    if (auto fixed = part("Panel_Fixed")) _baseFixedY = fixed->getPositionY();
}

void SweepResultOnly::setData(const Json& data) {
    setText("Text_4", texts::get(kTextExp));
    setText("Text_1", texts::get(kTextGold));
    setText("lbl_exp", JsonField::shownTextAt(data, "exp"));
    setText("lbl_gold", JsonField::shownTextAt(data, "gold"));
    for (const auto& entry : _entries) entry->removeFromParent();
    _entries.clear();
    // By now the old lines are gone and the list is empty, so a panel without its layout keeps no
    // stale entries.
    if (!hasLayout()) return;
    const Json* list = JsonField::find(data, "list");
    const size_t count = list && list->is_array() ? list->size() : 0;
    // Three lines give 50 * (3 / 2 + 1) = 100; an empty or missing list still gives 50.
    const float grow = growthFor(count);
    const platform::Size size(_baseSize.width, _baseSize.height + grow);
    root()->setContentSize(size);
    setContentSize(size);
    if (auto bg = part("img_bg")) bg->setContentSize(size);
    if (auto fixed = part("Panel_Fixed")) fixed->setPositionY(_baseFixedY + grow);
    auto holder = part("Panel_Entries");
    if (!holder) return;
    for (size_t i = 0; i < count; ++i) {
        const Json& entry = (*list)[i];
        auto label = platform::ui::Text::create(
            JsonField::textOr(entry, "name", "") + " X " + JsonField::shownTextAt(entry, "count"), "", kEntrySize);
        label->setAnchorPoint({0.5f, 0.5f});
        label->setTextColor(platform::Color4B(255, 255, 255, 255));
        // Odd lines on the left, even on the right; the rows go down from the fixed part.
        const float row = static_cast<float>(i / 2);
        // With three lines grow is 100, so the row centres lie at 75 and 25, and the third line
        // stands alone on the left.
        label->setPosition(i % 2 == 0 ? kLeftX : kRightX, grow - kRowHeight / 2 - row * kRowHeight);
        label->setName("entry" + std::to_string(i + 1));
        holder->addChild(label);
        _entries.push_back(label);
    }
}
