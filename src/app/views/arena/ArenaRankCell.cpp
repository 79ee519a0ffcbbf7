/*
 * Fills a top-list row from the player it was given and looks up his reward by rank in the arena
 * manager, as the player record is not used for it. The head and the team button both lead to
 * onTeam(), so either tap asks for the same user id.
 */
#include "app/views/arena/ArenaRankCell.h"

#include <nlohmann/json.hpp>

#include "app/utility/lazy.h"
#include "app/views/ArenaIcon.h"
#include "app/views/OpponentCard.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "managers/ArenaManager.h"
#include "managers/TipManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::Json;

namespace {
const platform::Color4B kNameColour(255, 186, 0, 255);
}  // namespace

ArenaRankCell::ArenaRankCell(const ArenaPlayer& player) : ArenaRowCell(player) {
    setName("ArenaRankCell");
}

void ArenaRankCell::init() {
    if (!hasLayout()) return;
    showHead([this] { onTeam(); });
    // Must follow showHead(), which creates _icon.
    if (auto name = _icon->part<platform::ui::Text>("lblName")) name->setTextColor(kNameColour);
    auto set = [this](const char* name, const std::string& value) { setText(name, value); };
    set("lblLevel", texts::get(kTextLevel, _player.level));
    set("lblRewardCap", texts::get(kTextReward));
    // Without a manager the reward is an empty map, so the amounts below all come out as 0.
    const auto reward = g_arenaManager ? g_arenaManager->getRankReward(_player.rank) : std::map<int64_t, int64_t>{};
    auto amount = [&reward](int64_t id) {
        auto it = reward.find(id);
        return it == reward.end() ? int64_t(0) : it->second;
    };
    set("lblHonor", std::to_string(amount(ITEM_HONOR)));
    set("lblTrain", std::to_string(amount(ITEM_TRAIN)));
    set("lblGold", lazy::intToString(static_cast<double>(amount(ITEM_GOLD))));
    if (auto button = part<platform::ui::Button>("btnTeam")) {
        button->setTitleText(texts::get(kTextTeam));
        button->addClickEventListener(whileAliveForLife([this](platform::ui::Widget*) { onTeam(); }));
    }
}

// Makes no exception for the player himself, unlike the head tap on the arena screen's rows.
void ArenaRankCell::onTeam() {
    OpponentCard::ask(_player.userid);
}
