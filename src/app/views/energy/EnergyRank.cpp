/*
 * Shows the plunder leaders and the rank rewards in one list view that is rebuilt for the chosen
 * tab. The reward brackets come from the client table in the constructor, the leaders from the
 * server through `onBoardRsp`, which also fills the panels for the player's own and next reward.
 * `selectTab` and `onBoardRsp` both end in `reload`, the one place where rows are made from
 * `_leaders` or `_brackets`.
 */
#include "app/views/energy/EnergyRank.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/views/energy/EnergyRankCell1.h"
#include "app/views/energy/EnergyRankCell2.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "engine/ConfigTable.h"
#include "engine/Context.h"
#include "managers/EnergyManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = [] {
    TipManager::setOpener(EnergyRank::NAME, [](const TipManager::TipArgs&) { return std::make_shared<EnergyRank>(); });
    return true;
}();

// Gives "0" for a missing row, a non-array `objNum`, an index past its end or an entry that is not
// a whole number, so the reward labels need no checks of their own.
std::string amount(const std::optional<Json>& row, size_t i) {
    if (!row) return "0";
    const Json nums = row->value("objNum", Json::array());
    return nums.is_array() && i < nums.size() ? std::to_string(JsonField::whole(nums[i]).value_or(0)) : "0";
}

}  // namespace

EnergyRank::EnergyRank() {
    if (!loadContent(kLayout)) return;
    auto set = [this](const char* name, const std::string& text) {
        if (auto label = part<platform::ui::Text>(name)) label->setString(text);
    };
    set("lblTitle", texts::get(kTextTitle));
    set("lblOwnTitle", texts::get(kTextOwnTitle));
    set("lblOwnText", texts::get(kTextReward));
    set("lblNextTitle", texts::get(kTextNextTitle));
    set("lblNextText", texts::get(kTextReward));
    // Stays hidden until the reply tells whether a better bracket exists.
    if (auto next = part("pnlNext")) next->setVisible(false);
    for (const char* name : {"btnClose", "btnClose2"})
        if (auto button = part<platform::ui::Button>(name)) {
            if (std::string(name) == "btnClose2") button->setTitleText(texts::get(kTextClose));
            button->addClickEventListener(whileAliveForLife([this](platform::ui::Widget*) { hide(); }));
        }
    for (int tab = 1; tab <= 2; ++tab)
        if (auto button = part<platform::ui::Button>(tab == 1 ? "btnTab1" : "btnTab2")) {
            button->setTitleText(texts::get(tab == 1 ? kTextLeaders : kTextRewards));
            button->addClickEventListener(whileAliveForLife([this, tab](platform::ui::Widget*) { selectTab(tab); }));
        }
    // Without the database or the table `_brackets` stays empty and the rewards tab has no rows.
    if (const ConfigTable* table = g_clientDB ? g_clientDB->findTable("foodrankreward") : nullptr)
        table->forEachRow([&](const Json& row) { _brackets.push_back(row); });
    // Orders the brackets by first place; a row without `rankMin` counts as 0 and comes first.
    // Equal ones keep their table order.
    std::stable_sort(_brackets.begin(), _brackets.end(), [](const Json& a, const Json& b) {
        return JsonField::numberOr(a, "rankMin", 0) < JsonField::numberOr(b, "rankMin", 0);
    });
    if (auto holder = part("listHolder")) {
        _list = platform::ui::ListView::create();
        _list->setName("rankList");
        _list->setItemsMargin(kRowGap);
        _list->setContentSize(holder->getContentSize());
        holder->addChild(_list);
    }
    // `_tab` starts as 1, and `selectTab` ignores the tab already chosen. Clearing it first makes
    // the call below style the buttons and build the list.
    _tab = 0;
    selectTab(1);
    if (g_svrManager)
        g_svrManager->s_httpRequest("EnergyLeaderBoards",
                                    whileAliveForLife([this](const Json& reply, const std::string&) { onBoardRsp(reply); }));
}

EnergyRank::~EnergyRank() = default;

void EnergyRank::onEnter() {
    TipBase::onEnter();
    if (g_gameContext) keep(g_gameContext->addEvt(ENERGY::END_TIME, whileAlive([this](Json&) { hide(); })));
}

size_t EnergyRank::rows() const { return _tab == 1 ? _leaders.size() : _brackets.size(); }

void EnergyRank::onBoardRsp(const Json& reply) {
    _leaders.clear();
    if (const Json* list = JsonField::find(reply, "rankList"); list && list->is_array())
        for (const Json& entry : *list) _leaders.push_back(entry);
    // This order decides the places shown, as `reload` numbers the rows by position. Scores 50,
    // 80, 50 become 80 at place 1 and the two 50s at 2 and 3, in reply order.
    std::stable_sort(_leaders.begin(), _leaders.end(), [](const Json& a, const Json& b) {
        return JsonField::numberOr(a, "score", 0) > JsonField::numberOr(b, "score", 0);
    });
    // The own rank is taken from the reply, not looked up among the sorted leaders; a missing one
    // reads as 0.
    const int64_t rank = JsonField::wholeOr(reply, "myRank", 0);
    auto set = [this](const char* name, const std::string& text) {
        if (auto label = part<platform::ui::Text>(name)) label->setString(text);
    };
    const auto own = g_energyManager ? g_energyManager->getRankReward(rank) : std::nullopt;
    set("lblOwnRank", std::to_string(rank));
    set("lblOwnReward1", amount(own, 0));
    set("lblOwnReward2", amount(own, 1));
    // Place 1 has nothing above it and 0 is no place, so neither asks for a next bracket. Without
    // one the panel is hidden and its labels are left alone.
    const auto next = rank > 1 && g_energyManager ? g_energyManager->getNextRankReward(rank) : std::nullopt;
    if (auto panel = part("pnlNext")) panel->setVisible(next.has_value());
    if (next) {
        set("lblNextRank", std::to_string(JsonField::wholeOr(*next, "rankMax", 0)));
        set("lblNextReward1", amount(next, 0));
        set("lblNextReward2", amount(next, 1));
    }
    // Redraws whichever tab is open. If that is the rewards, the new leaders wait in `_leaders`
    // until their tab is chosen.
    reload();
}

// `_tab` must be set before `reload`, which picks its rows by it.
void EnergyRank::selectTab(int tab) {
    if (tab == _tab || (tab != 1 && tab != 2)) return;
    _tab = tab;
    for (int t = 1; t <= 2; ++t)
        if (auto button = part<platform::ui::Button>(t == 1 ? "btnTab1" : "btnTab2")) {
            button->setTitleFontSize(t == tab ? kChosenSize : kOtherSize);
            button->setTitleColor(t == tab ? platform::Color3B(255, 255, 255) : platform::Color3B(200, 190, 170));
        }
    reload();
}

// Rows are rebuilt from scratch each time, so calling it twice adds no duplicates. Leader places
// start at 1, hence the index plus one.
void EnergyRank::reload() {
    if (!_list) return;
    _list->removeAllItems();
    if (_tab == 1) {
        for (size_t i = 0; i < _leaders.size(); ++i)
            _list->pushBackCustomItem(platform::ui::create<EnergyRankCell1>(_leaders[i], static_cast<int64_t>(i) + 1));
    } else {
        for (const Json& row : _brackets) _list->pushBackCustomItem(platform::ui::create<EnergyRankCell2>(row));
    }
    _list->doLayout();
}
