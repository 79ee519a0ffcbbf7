/*
 * Builds a folding column of team heads and drives it between two states, folded behind the toggle
 * button and open below it. setState() jumps to a state, while actionOut() and actionIn() animate
 * to it through actionTo(), whose callbacks update the open and moving flags as the heads arrive.
 * Those two flags decide whether a tap on a head is acted on. The heads are made once in init(),
 * and updateUI() hands each one the pet of its slot.
 */
#include "app/views/FormatView.h"

#include <nlohmann/json.hpp>

#include "app/scenes/CityScene.h"
#include "app/views/GoBattleBg.h"
#include "config/ClientDB.h"
#include "data/Pet.h"
#include "managers/PetManager.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionEase.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"

using platform::Json;
using platform::Vec2;

namespace {

// The city header places the strip by this name and shows it unfolding.
const bool registered = [] {
    // Runs during static initialisation, so the frame is registered without any explicit call; the
    // constant exists only to carry that call.
    CityScene::registerFrame("FormatView", FormatView::unfolding);
    return true;
}();

}  // namespace

// A new strip stands folded after init(), which is the state actionOut() has to start from.
std::shared_ptr<platform::Node> FormatView::unfolding(const std::string&) {
    auto strip = platform::ui::create<FormatView>();
    strip->actionOut();
    return strip;
}

void FormatView::init() {
    _bg = platform::Sprite::create(kBackground);
    _bg->setAnchorPoint(Vec2(0.5f, 1));
    _bg->setPosition(Vec2(0, 320));
    addChild(_bg);
    // At z-order 4 the button covers the heads at 2, which gather behind it when folded; the arrow
    // at 100 lies above both.
    _toggle = platform::ui::Button::create(kToggle, kTogglePressed);
    _toggle->setPosition(Vec2(0, 280));
    _toggle->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onToggle(); }));
    addChild(_toggle, 4);
    _arrow = platform::Sprite::create(kArrow);
    _arrow->setPosition(Vec2(0, 232));
    addChild(_arrow, 100);

    // One head per entry of the opening list, locked slots included; without the helper the strip
    // has no heads at all.
    const size_t slots = g_uiHelper ? g_uiHelper->getTeamPosOpenList().size() : 0;
    for (size_t i = 1; i <= slots; ++i) {
        auto head = platform::ui::create<GoBattleBg>(static_cast<int>(i), whileAlive([this](int slot) { onSlotTapped(slot); }));
        head->setAnchorPoint(Vec2(0, 0));
        addChild(head, 2);
        _heads.push_back(head);
    }
    // The open flag starts out true, so this call is what makes a new strip folded. It comes after
    // the heads are made because it places them.
    setState(false);
    updateUI();
}

// Slots count from 1 and the vector from 0; any slot outside the range gives null.
std::shared_ptr<GoBattleBg> FormatView::head(int slot) const {
    return slot >= 1 && static_cast<size_t>(slot) <= _heads.size() ? _heads[static_cast<size_t>(slot - 1)] : nullptr;
}

// Heads are anchored at their lower-left corner, so half the size is taken off to centre them on x
// 0. The centres run down from y 145 in steps of 108: slot 1 at 145, slot 2 at 37, slot 3 at -71.
Vec2 FormatView::openPosition(int slot) const {
    auto h = head(slot);
    const platform::Size size = h ? h->getContentSize() : platform::Size();
    return Vec2(-size.width / 2, -size.height / 2 + 170 - static_cast<float>(slot - 1) * kSlotStep - 25);
}

// Centres the head at (0, 280), the toggle button's own position.
Vec2 FormatView::foldedPosition(int slot) const {
    auto h = head(slot);
    const platform::Size size = h ? h->getContentSize() : platform::Size();
    return Vec2(-size.width / 2, 280 - size.height / 2);
}

void FormatView::setState(bool open) {
    for (int slot = 1; slot <= slotCount(); ++slot) {
        auto h = head(slot);
        // A sequence left running would go on moving the head, and its last step would flip the
        // open flag set below.
        h->stopAllActions();
        h->setPosition(open ? openPosition(slot) : foldedPosition(slot));
        h->setVisible(open);
    }
    _bg->stopAllActions();
    _arrow->stopAllActions();
    _bg->setScaleY(open ? 1 : 0.1f);
    _arrow->setRotation(open ? 0 : 180);
    _open = open;
    _moving = false;
}

void FormatView::onToggle() {
    if (_open) actionIn();
    else actionOut();
}

void FormatView::actionOut() { actionTo(true, kOutSeconds); }
void FormatView::actionIn() { actionTo(false, kInSeconds); }

// Shared by both directions. The open flag is flipped on arrival, not set from `open`, so a call
// must start from the opposite state; onToggle() ensures that by choosing the direction from the
// flag.
void FormatView::actionTo(bool open, float seconds) {
    _bg->stopAllActions();
    _arrow->stopAllActions();
    _bg->runAction(platform::ScaleTo::create(seconds, 1, open ? 1 : 0.1f));
    _arrow->runAction(platform::RotateTo::create(seconds, open ? 0 : 180));
    // With no heads no callback would ever clear the flag, so it is raised only when there are
    // some.
    _moving = !_heads.empty();
    const int last = slotCount();
    for (int slot = 1; slot <= last; ++slot) {
        auto h = head(slot);
        h->stopAllActions();
        // Lower slots travel longer: unfolding in 0.3 s, slot 1 arrives after 0.06 s and slot 5
        // after the full 0.3 s, together with the background.
        const float time = seconds / 5 * static_cast<float>(slot);
        std::vector<platform::FiniteTimeActionPtr> steps;
        if (open) {
            // Folded heads are hidden, so the head must be shown before it starts to move.
            h->setVisible(true);
            steps.push_back(platform::EaseBackOut::create(platform::MoveTo::create(time, openPosition(slot))));
        } else {
            steps.push_back(platform::MoveTo::create(time, foldedPosition(slot)));
            // Hidden only after the move, so the head is seen sliding back under the button.
            steps.push_back(platform::Hide::create());
        }
        // The first head to arrive turns the strip; the last one lets it be touched again.
        steps.push_back(platform::CallFunc::create(whileAlive([this, slot, last] {
            if (slot == 1) _open = !_open;
            if (slot == last) _moving = false;
        })));
        h->runAction(platform::Sequence::create(steps));
    }
}

void FormatView::updateUI() {
    for (int slot = 1; slot <= slotCount(); ++slot) {
        std::shared_ptr<Pet> pet;
        // The whole team is searched for each slot. A slot without a member passes null, which
        // makes the head show its empty or locked state.
        if (g_petManager)
            for (const auto& member : g_petManager->getTeamPetList())
                if (member && member->getTeamPos() == slot) pet = member;
        head(slot)->setPet(pet);
    }
}

void FormatView::onSlotTapped(int slot) {
    // Between the first and the last arrival the strip may already count as open while heads still
    // move, hence both flags.
    if (!_open || _moving) return;
    bool hasPet = false;
    if (g_petManager)
        for (const auto& member : g_petManager->getTeamPetList())
            if (member && member->getTeamPos() == slot) hasPet = true;
    // An empty slot is worth opening only if some pet is outside the team; otherwise the message
    // is shown and the view stays. An occupied slot opens the team view either way.
    if (!hasPet && (!g_petManager || g_petManager->getUnTeamPetList().empty())) {
        if (g_tipManager && g_clientDB) g_tipManager->flyMsg(g_clientDB->getTextByID(kTextNoCandidate));
        return;
    }
    if (g_sceneManager)
        g_sceneManager->NewChangeView({{"folder", "team"}, {"view", "TeamView"}},
                                      {{"from", "city"}, {"selViewIndex", slot}});
}
