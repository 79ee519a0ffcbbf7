/*
 * Builds a titled panel around a vertical list and fills it with one row for each pet that the pet
 * manager offers. The constructor makes the empty list, and setData fills it for a slot.
 */
#include "app/views/guild/GuildDefendSelectPetView.h"

#include <algorithm>

#include "app/views/guild/GuildDefendSelectPetCell.h"
#include "config/Texts.h"
#include "managers/PetManager.h"
#include "platform/ui/ListView.h"

std::shared_ptr<GuildDefendSelectPetView> GuildDefendSelectPetView::create() {
    return std::make_shared<GuildDefendSelectPetView>();
}

GuildDefendSelectPetView::GuildDefendSelectPetView() : PanelBaseView(true) {
    setName("GuildDefendSelectPetView");
    setTitle(texts::get(kTextTitle));
    _list = platform::ui::ListView::create();
    _list->setName("listView");
    _list->setDirection(platform::ui::ScrollView::Direction::VERTICAL);
    // With a getTop() of 960 the list reaches from 60 to 900, a height of 840. On a very low panel
    // the height stays at one row.
    const float top = getTop() - 60;
    _list->setContentSize(platform::Size(kRowWidth, std::max(top - 60, kRowHeight)));
    _list->setPosition(platform::Vec2(10, 60));
    addChild(_list, kFrameZ + 1);
}

GuildDefendSelectPetView::~GuildDefendSelectPetView() = default;

void GuildDefendSelectPetView::setData(int64_t slot) {
    // Clearing first lets setData be called again for another slot without doubling the rows.
    _list->removeAllItems();
    if (!g_petManager) return;
    for (const auto& pet : g_petManager->getCanGuildDefendPetList()) {
        auto cell = platform::ui::create<GuildDefendSelectPetCell>();
        cell->setData(pet, slot);
        _list->pushBackCustomItem(cell);
    }
}
