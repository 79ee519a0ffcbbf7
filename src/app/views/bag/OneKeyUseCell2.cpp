/*
 * Draws all drops of an opening, merged and sorted by OneKeyUseCell1::merged, as rows of four
 * icons, and first stretches the cell to fit them.
 */
#include "app/views/bag/OneKeyUseCell2.h"

#include <nlohmann/json.hpp>

#include "app/views/bag/OneKeyUseCell1.h"
#include "config/Texts.h"

using platform::Json;

OneKeyUseCell2::OneKeyUseCell2(const Json& drops) : _entries(OneKeyUseCell1::merged(drops, true)) {
    setName("OneKeyUseCell2");
}
OneKeyUseCell2::~OneKeyUseCell2() = default;

void OneKeyUseCell2::init() {
    setAnchorPoint(platform::Vec2(0, 0));
    setText("lblCaption", texts::get(kTextCaption));
    auto holder = part("iconRows");
    if (!holder) return;
    // The cell grows by a row of icons for every four drops past the first row.
    const float extra = rowCount() > 1 ? kRowStep * float(rowCount() - 1) : 0;
    // Nine entries make three rows, so the cell and the holder grow by 240.
    if (extra > 0) {
        const platform::Size size = getContentSize();
        setContentSize(platform::Size(size.width, size.height + extra));
        holder->setContentSize(platform::Size(holder->getContentSize().width, holder->getContentSize().height + extra));
        // The caption climbs by the full growth, the background by half, because its own height
        // grows around its anchor as well.
        for (const char* name : {"imgBg", "lblCaption"})
            if (auto node = part(name)) node->setPositionY(node->getPositionY() + (name[0] == 'i' ? extra / 2 : extra));
        if (auto bg = part("imgBg")) bg->setContentSize(platform::Size(bg->getContentSize().width, bg->getContentSize().height + extra));
    }
    // Comes after the resize, since iconRows centres on the holder's current size.
    OneKeyUseCell1::iconRows(*holder, _entries, kPerRow);
}
