/*
 * Fills the host view's ally panel with cards that slide into place, keeps a button shaking, and
 * turns a pet's arrival or departure into a run of banners. initAllyList has to run first: it
 * stores weak references to the base node and both panels, and onLookClick locks them later to
 * hide what still exists. setPetOnOffMsg uses none of that state; it reads the pet manager and the
 * text tables and leaves the timing to the host's delayCall.
 */
#include "app/views/team/Team_AllyList.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_PetCard.h"
#include "app/components/RichLabel.h"
#include "config/ClientDB.h"
#include "data/Pet.h"
#include "managers/GAudioManager.h"
#include "managers/PetManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "serviceModel/EventNames.h"

using platform::Json;
using platform::JsonField;

void Team_AllyList::initAllyList(std::shared_ptr<platform::Node> baseNode) {
    _allyBaseNode = baseNode;
    auto root = teamListView().node();
    if (!root) return;
    const std::string owner = teamListView().getClassName();
    // Quiet: the host's layout holds the ally rows it has.
    auto allies = platform::ui::findPart<platform::Node>(root, "Panel_YuanFen", owner, true);
    _allyPanel = allies;
    _teamPanel = platform::ui::findPart<platform::Node>(root, "Panel_YuanFen_1", owner, true);
    if (allies) {
        // Without a pet manager the list is null, yet the loop still builds a card for each slot,
        // each with a null pet.
        const auto* list = g_petManager ? &g_petManager->getAllyPetList() : nullptr;
        for (int i = 1; i <= kAllySlots; ++i) {
            auto holder = platform::ui::findPart<platform::Node>(allies, "icon_" + std::to_string(i), owner);
            auto card = holder ? c_Base::createNode_ccs("c_PetCard") : nullptr;
            if (!card) continue;
            // Slots count from 1 and the list from 0. With three allies, slot 3 reads index 2,
            // while slot 4 gets a null pet and still receives its card and slot number.
            std::shared_ptr<Pet> pet = list && static_cast<size_t>(i) <= list->size() ? (*list)[i - 1] : nullptr;
            if (auto* view = c_Base::viewOf<c_PetCard>(card.get())) {
                view->setData(pet, i, Arrange_PetToType::Ally);
                view->hideUpdateTip();
            }
            const platform::Size size = holder->getContentSize();
            const platform::Vec2 home(size.width / 2, size.height / 2);
            // The card is drawn larger than the row's places: it is scaled to fit its place.
            const platform::Size drawn = card->getContentSize();
            // The smaller ratio keeps the card's proportions and fits both sides: a 200x200 card
            // in a 100x80 place is scaled by min(0.5, 0.4) = 0.4. The size checks keep a zero out
            // of the division.
            if (drawn.width > 0 && drawn.height > 0 && size.width > 0 && size.height > 0)
                card->setScale(std::min(size.width / drawn.width, size.height / drawn.height));
            // Odd slots rise from below, even ones drop from above.
            card->setPosition(home + platform::Vec2(0, i % 2 == 1 ? -kFlyDistance : kFlyDistance));
            // MoveTo has an absolute target, so cards from above and from below both end at the
            // centre of their holder.
            card->runAction(platform::MoveTo::create(kFlySeconds, home));
            holder->addChild(card);
        }
    }
    auto look = platform::ui::findPart<platform::ui::Button>(root, "Button_look", owner, true);
    if (!look) return;
    look->addClickEventListener(teamListView().whileAlive([this](platform::ui::Widget*) { onLookClick(); }));
    // Four quick shakes, then a rest, for as long as the button stands.
    std::vector<platform::FiniteTimeActionPtr> shake;
    // Each pair moves 6 left and 6 right, so the button ends where it began and cannot drift
    // however often this repeats. Four pairs of 0.2 s and the 2 s rest make a 2.8 s cycle.
    for (int i = 0; i < kShakeCount; ++i) {
        shake.push_back(platform::MoveBy::create(kShakeStepSeconds, {-kShakeDistance, 0}));
        shake.push_back(platform::MoveBy::create(kShakeStepSeconds, {kShakeDistance, 0}));
    }
    shake.push_back(platform::DelayTime::create(kShakePauseSeconds));
    look->runAction(platform::RepeatForever::create(platform::Sequence::create(std::move(shake))));
}

void Team_AllyList::onLookClick() {
    if (g_audioManager) g_audioManager->playEffectByConfig("CLOSE_SOUND");
    // A panel that was never found or is already gone locks to null and is skipped.
    for (const auto& panel : {_allyPanel.lock(), _teamPanel.lock()})
        if (panel) panel->setVisible(false);
    if (auto base = _allyBaseNode.lock())
        if (auto close = platform::ui::findPart<platform::Node>(base, kCloseButton, "Team_AllyList", true)) close->setVisible(false);
    if (auto info = allyInfoPanel()) info->setVisible(true);
}

void Team_AllyList::setPetOnOffMsg(const std::shared_ptr<Pet>& pet, bool joining) {
    if (!pet || !g_petManager || !g_clientDB) return;
    const std::string state = g_clientDB->getTextByID(joining ? kTextFulfilled : kTextLost);
    // The tip manager is looked up when a banner is shown, not when it is scheduled, so a delayed
    // banner checks for it again.
    auto show = [](const std::string& line) {
        if (g_tipManager) g_tipManager->flyMsg(line, false, platform::Size(kBannerWidth, kBannerHeight));
    };
    // Counts banners, not groups, so a group without a pet leaves no gap: if the second of three
    // groups is skipped, the third still flies at 1.5 s, not at 3 s.
    int i = 0;
    for (const auto& group : g_petManager->getActiveGroups(pet.get())) {
        if (!group.pet) continue;
        const Json* row = group.pet->getBase();
        const std::string owner = row ? JsonField::textOr(*row, "name", "") : std::string();
        const std::string fate = group.info ? JsonField::textOr(*group.info, "group", "") : std::string();
        const std::string line = g_clientDB->getTextByID(
            kTextFateLine, UIHelper::getLabelColorHexByQuality(group.pet->getQuality()),
            RichLabel::escapePlayerText(owner), RichLabel::escapePlayerText(fate), state);
        // The first banner flies at once, each next one 1.5 s after the one before.
        if (i == 0)
            show(line);
        else
            teamListView().delayCall(kBannerSpacingSeconds * static_cast<float>(i), [show, line] { show(line); });
        ++i;
    }
}
