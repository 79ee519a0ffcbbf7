/*
 * Builds the reward panel and an empty list in the constructor, then fills the list at once if the
 * arena manager already holds the top list, or after the server's reply if not. fill() sizes the
 * scroll area for the full list before any row exists, and addRows() places rows by index within
 * that size. That is why the late rows can be added without moving the early ones. Row data is
 * read from the manager, not from the reply.
 */
#include "app/views/arena/ArenaRank.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/utility/lazy.h"
#include "app/views/TipClass.h"
#include "app/views/arena/ArenaRankCell.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "managers/ArenaManager.h"
#include "managers/SvrManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

using platform::Json;

namespace {

const bool registered = TipClass::add<ArenaRank>("ArenaRank");

}  // namespace

ArenaRank::ArenaRank() {
    auto root = loadContent(kLayout);
    if (!root) return;
    setText("lblTitle", texts::get(kTextTitle));
    setText("lblDesc", texts::get(kTextDesc));
    setText("lblCap1", texts::get(kTextMyRank));
    setText("lblCap2", texts::get(kTextNextRank));
    // The list is hidden before the dialog itself starts to close.
    if (auto close = part<platform::ui::Button>("btnClose"))
        close->addClickEventListener(whileAlive([this](platform::ui::Widget*) {
            if (_list) _list->setVisible(false);
            hide();
        }));
    showRewards();
    if (auto panel = part("listPanel")) {
        _list = platform::ui::ScrollView::create();
        _list->setName("listView");
        _list->setDirection(platform::ui::ScrollView::Direction::VERTICAL);
        _list->setBounceEnabled(true);
        _list->setClippingEnabled(true);
        _list->setContentSize(panel->getContentSize());
        panel->addChild(_list);
    }
    if (g_arenaManager && g_arenaManager->hasTopRankList()) {
        fill();
    } else if (g_svrManager) {
        g_svrManager->s_httpRequest("ArenaGetRank", whileAlive([this](const Json&, const std::string&) { fill(); }));
    }
}


// Writes the same four labels for two ranks, told apart by the prefix: "lblMy" gives lblMyHonor,
// "lblNext" gives lblNextHonor. An item missing from a reward shows as 0.
void ArenaRank::showRewards() {
    if (!g_arenaManager) return;
    auto set = [this](const std::string& name, const std::string& value) {
        if (auto label = part<platform::ui::Text>(name.c_str())) label->setString(value);
    };
    auto block = [&](const std::string& prefix, const std::map<int64_t, int64_t>& reward) {
        auto amount = [&reward](int64_t id) {
            auto it = reward.find(id);
            return static_cast<double>(it == reward.end() ? 0 : it->second);
        };
        set(prefix + "RewardCap", texts::get(kTextReward));
        set(prefix + "Honor", lazy::intToString(amount(ITEM_HONOR)));
        set(prefix + "Train", lazy::intToString(amount(ITEM_TRAIN)));
        set(prefix + "Gold", lazy::intToString(amount(ITEM_GOLD)));
    };
    set("lblMyRank", std::to_string(g_arenaManager->getRank()));
    block("lblMy", g_arenaManager->getRankReward());
    // There may be no next rank to reach; its label is then blank.
    const auto next = g_arenaManager->getNextRank();
    set("lblNextRank", next ? std::to_string(*next) : std::string());
    block("lblNext", g_arenaManager->getNextRankReward());
}

// Meant to run once per dialog, since addRows() appends and nothing here removes earlier rows. A
// manager without a list gives a count of 0: no rows, but the dialog still counts as filled.
void ArenaRank::fill() {
    if (!_list || !g_arenaManager) return;
    const auto* top = g_arenaManager->getTopRankList();
    _filled = true;
    const size_t count = top ? top->size() : 0;
    const float height = _list->getContentSize().height;
    // Never smaller than the visible area, so a short list still starts at the top. In an area 700
    // high, 20 entries need 2400 and the first row stands at 2280; 3 entries need 360, so inner
    // stays 700 and the first row stands at 580.
    const float inner = std::max(height, static_cast<float>(count) * ArenaRankCell::kHeight);
    _list->setInnerContainerSize({_list->getContentSize().width, inner});
    _list->jumpToTop();
    addRows(0, std::min(count, kFirstRows));
    if (count > kFirstRows) delayCall(kRestDelay, [this, count] { addRows(kFirstRows, count); });
}

// Adds the rows from `from` up to but not including `to`. The list is fetched again and its size
// checked again because the second batch runs half a second later, when the manager's list may
// have changed.
void ArenaRank::addRows(size_t from, size_t to) {
    const auto* top = g_arenaManager ? g_arenaManager->getTopRankList() : nullptr;
    if (!top || !_list) return;
    const float inner = _list->getInnerContainerSize().height;
    for (size_t i = from; i < to && i < top->size(); ++i) {
        auto cell = platform::ui::create<ArenaRankCell>((*top)[i]);
        cell->setPosition(platform::Vec2(0, inner - static_cast<float>(i + 1) * ArenaRankCell::kHeight));
        _list->getInnerContainer()->addChild(cell);
        _cells.push_back(cell);
    }
}
