/*
 * Fills the arena's top panel in two steps: init() sets the fixed captions and placeholder zeros,
 * and setData() later puts in the rank and reward the arena manager holds by then. ArenaView calls
 * setData() when its server reply arrives. The formation button runs onTeam(), which looks up the
 * listener at the tap, so one set after init() still counts.
 */
#include "app/views/arena/ArenaTopInfo.h"

#include <nlohmann/json.hpp>

#include "app/utility/lazy.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "data/Pet.h"
#include "managers/ArenaManager.h"
#include "managers/PetManager.h"
#include "managers/TipManager.h"
#include "platform/scene/ActionInterval.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::Json;

ArenaTopInfo::ArenaTopInfo() { setName("ArenaTopInfo"); }

void ArenaTopInfo::init() {
    if (!hasLayout()) return;
    auto set = [this](const char* name, const std::string& value) { setText(name, value); };
    set("lblRankCap", texts::get(kTextRank));
    set("lblRewardCap", texts::get(kTextReward));
    set("lblTipCap", texts::get(kTextTipCaption));
    set("lblTip", texts::get(kTextTip));
    if (auto button = part<platform::ui::Button>("btnFormation")) {
        button->setTitleText(texts::get(kTextFormation));
        button->addClickEventListener(whileAliveForLife([this](platform::ui::Widget*) { onTeam(); }));
    }
    // The frame slides in from the left.
    if (auto frame = part("imgFrame")) {
        // The laid-out place is read before the shift because the slide ends there: a frame at x
        // 320 starts at -320 and is back after 0.2 seconds.
        const platform::Vec2 at = frame->getPosition();
        frame->setPosition(platform::Vec2(at.x - kSlide, at.y));
        frame->runAction(platform::MoveTo::create(kSlideSeconds, at));
    }
    set("lblRank", "0");
    for (const char* name : {"lblHonor", "lblTrain", "lblGold"}) set(name, "0");
}

void ArenaTopInfo::setData() {
    if (!g_arenaManager) return;
    auto set = [this](const char* name, const std::string& value) { setText(name, value); };
    set("lblRank", std::to_string(g_arenaManager->getRank()));
    const auto reward = g_arenaManager->getRankReward();
    // An item the reward does not hold counts as 0, so no label keeps an amount from an earlier
    // call.
    auto amount = [&reward](int64_t id) {
        auto it = reward.find(id);
        return lazy::intToString(static_cast<double>(it == reward.end() ? 0 : it->second));
    };
    set("lblHonor", amount(ITEM_HONOR));
    set("lblTrain", amount(ITEM_TRAIN));
    set("lblGold", amount(ITEM_GOLD));
}

void ArenaTopInfo::onTeam() {
    if (_team) {
        _team();
        return;
    }
    if (!g_tipManager || !g_petManager) return;
    g_tipManager->showArrangeCurrentTeam(true);
}
