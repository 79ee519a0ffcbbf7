/*
 * Fills one page of the daily maps with the map's pet card and its line of dialogue. init resolves
 * the page to a map, starts the card's endless pulse and leaves the bubble shrunk to nothing. The
 * bubble appears only when setMoveMent is called, which can be done each time the page should play
 * it.
 */
#include "app/views/dailycopy/dailyCell.h"

#include <nlohmann/json.hpp>

#include "app/common/LevelHubCells.h"
#include "config/ClientDB.h"
#include "managers/DailyCopyManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = [] {
    LevelHubCells::setMaker(LevelHubCells::kDailyPage, [](const Json& page) -> std::shared_ptr<platform::Node> {
        return platform::ui::create<dailyCell>(JsonField::whole(page).value_or(1));
    });
    return true;
}();

}  // namespace

dailyCell::dailyCell(int64_t page) : _page(page) { setName("dailyCell" + std::to_string(page)); }
dailyCell::~dailyCell() = default;

void dailyCell::init() {
    if (!hasLayout()) return;
    if (!g_dailyCopyManager) return;
    const auto order = g_dailyCopyManager->sortDailyMapId();
    // The same lookup from 1 as in dailyBtn, so page 2 here and button 2 of the strip stand for
    // the same map.
    if (_page >= 1 && _page <= static_cast<int64_t>(order.size())) _mapID = order[static_cast<size_t>(_page - 1)];
    const Json row = g_dailyCopyManager->getConfigDailyMapById(_mapID);
    if (auto panel = part("petPanel")) {
        // Without the database, the pet or its code1 the card is left out; the dialogue and the
        // bubble are still set up.
        const auto pet = g_clientDB ? g_clientDB->getBaseVoById("pet", JsonField::wholeOr(row, "petID", 0)) : std::nullopt;
        const std::string code = pet ? JsonField::textOr(*pet, "code1", "") : std::string();
        if (!code.empty()) {
            auto card = platform::Sprite::create("pet/comCard/" + code + "_c.png");
            card->setName("petCard");
            const platform::Size size = panel->getContentSize();
            card->setPosition(platform::Vec2(size.width / 2, size.height / 2));
            card->setScale(kCardScale);
            // The pulse ends at kCardScale, the scale the card was given just before, so each
            // round begins where the last ended and the loop does not jump.
            card->runAction(platform::RepeatForever::create(platform::Sequence::create(
                {platform::ScaleTo::create(kPulseSeconds, kPulseScale), platform::ScaleTo::create(kPulseSeconds, kCardScale)})));
            panel->addChild(card);
        }
    }
    if (auto line = part<platform::ui::Text>("lblDialogue")) {
        line->setTextAreaSize({260, 90});
        line->setString(JsonField::textOr(row, "petDialogue", ""));
    }
    // Scale 0 hides the bubble while leaving its visible flag alone, ready for setMoveMent to grow
    // it.
    if (auto bubble = part("bubble")) bubble->setScale(0);
}

// Stopping the actions and going back to 0 lets a repeated call replay the growth from nothing to
// full size. Without the stop, an unfinished growth would go on changing the scale beside the new
// one.
void dailyCell::setMoveMent() {
    if (auto bubble = part("bubble")) {
        bubble->stopAllActions();
        bubble->setScale(0);
        bubble->runAction(platform::ScaleTo::create(kBubbleSeconds, 1));
    }
}
