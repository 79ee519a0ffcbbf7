/*
 * Shows how many of two summon tickets the bag holds. init sets what stays fixed (captions,
 * pictures, outlines) and ends with updatePanel, which can be called alone whenever the bag
 * changes. The counts are read from the item manager on each call, so nothing here can go stale
 * between two calls of updatePanel except the labels themselves.
 */
#include "app/common/c_drawCoin.h"

#include <string>

#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "data/Item.h"
#include "managers/ItemManager.h"
#include "platform/scene/Node.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace {
const platform::Color4B kBlack(0, 0, 0, 255);
}

int64_t c_drawCoin::ticketCount(int64_t typeID) {
    // A missing item manager and a ticket without a record both end as a null item, which counts
    // as 0.
    auto item = g_itemManager ? g_itemManager->getMyItemByTypeID(typeID) : nullptr;
    return item ? item->getCount() : 0;
}

void c_drawCoin::init() {
    const std::string caption = texts::get(TEXT_CAPTION);
    for (const char* name : {"Text_12", "Text_12_0"})
        if (auto label = part<platform::ui::Text>(name)) {
            label->setString(caption);
            label->enableOutline(kBlack, 1);
        }
    if (auto icon = part<platform::ui::ImageView>("Image_15_0_0"))
        icon->loadTexture(JUNIOR_TICKET_IMAGE);
    if (auto icon = part<platform::ui::ImageView>("Image_15_0_0_0"))
        icon->loadTexture(MEDIUM_TICKET_IMAGE);
    for (const char* name : {"itemCount_1", "itemCount_2"})
        if (auto label = part<platform::ui::Text>(name)) label->enableOutline(kBlack, 1);
    updatePanel();
}

void c_drawCoin::updatePanel() {
    if (auto label = part<platform::ui::Text>("itemCount_1"))
        label->setString(std::to_string(ticketCount(ITEM_JUNIOR_CALL)));
    if (auto label = part<platform::ui::Text>("itemCount_2"))
        label->setString(std::to_string(ticketCount(ITEM_MEDIUM_CALL)));
}
