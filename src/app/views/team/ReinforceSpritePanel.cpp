/*
 * Fills the places pet1 to pet5 from the team and adds up what their sprites report; a place gets
 * its content with its first pet and is reused on later fills.
 */
#include "app/views/team/ReinforceSpritePanel.h"

#include "app/views/team/ReinforceSprite.h"
#include "data/Pet.h"
#include "managers/PetManager.h"
#include "platform/ui/LayoutReader.h"

namespace {
const bool registered = [] {
    c_Base::registerClass("scene", ReinforceSpritePanel::CLASS, [] { return std::make_shared<ReinforceSpritePanel>(); });
    return true;
}();
}  // namespace

int64_t ReinforceSpritePanel::setPetInfo() {
    int64_t total = 0;
    for (int slot = 1; slot <= kSlots; ++slot) {
        auto place = getUI("pet" + std::to_string(slot));
        if (!place) continue;
        auto pet = g_petManager ? g_petManager->getTeamPetByPos(slot) : nullptr;
        place->setVisible(pet != nullptr);
        if (!pet) continue;
        auto* sprite = c_Base::viewOf<ReinforceSprite>(place.get());
        if (!sprite) {
            // The place may hold content without a bound view, so loading and binding are separate
            // steps; if binding fails, the slot adds nothing to the total.
            if (place->getChildren().empty())
                if (auto content = platform::ui::LayoutReader::load(SPRITE_LAYOUT)) place->addChild(content);
            sprite = dynamic_cast<ReinforceSprite*>(c_Base::setBaseClass(place, "scene", ReinforceSprite::CLASS));
        }
        if (sprite) total += sprite->setPetInfo(pet);
    }
    return total;
}
