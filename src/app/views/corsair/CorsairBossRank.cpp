/*
 * Shows the boss rankings, with one tab per camp and a last tab for the rank rewards. Choosing a
 * tab clears the list, then either draws at once or, for a camp board not loaded yet, shows the
 * own line and asks the server. The reply is stored by camp and drawn only if its tab is still the
 * chosen one. The rewards tab needs no request, as its rows come from the client database. The
 * rank type, damage or honour, decides the score shown, the board requested and the reward rows.
 */
#include "app/views/corsair/CorsairBossRank.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/utility/lazy.h"
#include "app/views/RankList.h"
#include "app/views/corsair/CorsairBossRankCell.h"
#include "app/views/corsair/CorsairBossRankRewCell.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "engine/ConfigTable.h"
#include "managers/PirateBossManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

// Arguments: {"rankType": 1 or 2}; any other kind is the honour board.
const bool registered = [] {
    TipManager::setOpener(CorsairBossRank::NAME, [](const TipManager::TipArgs& args) {
        const int64_t type = JsonField::wholeOr(args.arg("a"), "rankType", CorsairBossRank::kHonor);
        return std::make_shared<CorsairBossRank>(CorsairBossDelegate::onStage(), type == CorsairBossRank::kDamage
                                                                                     ? CorsairBossRank::kDamage
                                                                                     : CorsairBossRank::kHonor);
    });
    return true;
}();

const char* const kTabs[] = {"btnTab1", "btnTab2", "btnTab3", "btnTab4"};

int64_t ownCamp() {
    return g_pirateBossManager ? JsonField::wholeOr(g_pirateBossManager->getBossRoleInfo(), "camp", 0) : 0;
}

// Camps run from 1 to 3 and the text table from 0; any other value, such as 0 for no camp, gives
// an empty name.
std::string campName(int64_t camp) {
    return camp >= 1 && camp <= 3 ? texts::get(CorsairBossRank::kTextCamps[camp - 1]) : std::string();
}

// The rank reward rows of a kind, by place.
std::vector<Json> rewardRows(int type) {
    std::vector<Json> rows;
    if (const ConfigTable* table = g_clientDB ? g_clientDB->findTable("piratebossrankreward") : nullptr)
        table->forEachRow([&](const Json& row) {
            if (JsonField::wholeOr(row, "type", 0) == type) rows.push_back(row);
        });
    // Sorting by place lets the own reward be looked up by index; rows of equal place keep their
    // table order.
    std::stable_sort(rows.begin(), rows.end(), [](const Json& a, const Json& b) {
        return JsonField::wholeOr(a, "rank", 0) < JsonField::wholeOr(b, "rank", 0);
    });
    return rows;
}

}  // namespace

// The tabs are labelled and the list is made before the rank type is set, because setting it
// already selects a tab and fills the list.
CorsairBossRank::CorsairBossRank(CorsairBossDelegate delegate, int rankType) : _delegate(std::move(delegate)) {
    if (!loadContent(kLayout)) return;
    setText("lblTitle", texts::get(kTextTitle));
    setText("lblEmpty", texts::get(kTextEmpty));
    setText("lblOwnCap", texts::get(kTextOwnCap));
    setText("lblFooter", texts::get(kTextFooter));
    if (auto close = part<platform::ui::Button>("btnClose")) {
        close->setTitleText(texts::get(kTextClose));
        close->addClickEventListener(whileAlive([this](platform::ui::Widget*) { hide(); }));
    }
    for (int tab = 1; tab <= kRewardsTab; ++tab)
        if (auto button = part<platform::ui::Button>(kTabs[tab - 1])) {
            button->setTitleText(tab == kRewardsTab ? texts::get(kTextRewards) : campName(tab));
            button->addClickEventListener(whileAlive([this, tab](platform::ui::Widget*) { selectTab(tab); }));
        }
    _list = RankList::inHolder(part("listHolder"));
    setRankType(rankType);
}

CorsairBossRank::~CorsairBossRank() = default;

std::string CorsairBossRank::textOf(const std::string& name) const {
    auto label = part<platform::ui::Text>(name);
    return label ? label->getString() : std::string();
}

// Opens on the player's own camp, or on the first tab when no camp has been taken.
void CorsairBossRank::setRankType(int type) {
    _type = type == kDamage ? kDamage : kHonor;
    if (auto label = part<platform::ui::Text>("lblScoreCap"))
        label->setString(texts::get(_type == kDamage ? kTextDamage : kTextHonor));
    const int64_t camp = ownCamp();
    _tab = 0;
    selectTab(camp >= 1 && camp <= 3 ? static_cast<int>(camp) : 1);
}

// A rank of 0 means none, and a player without a camp has none whatever the manager holds.
int64_t CorsairBossRank::ownRank() const {
    if (!g_pirateBossManager || ownCamp() == 0) return 0;
    return _type == kDamage ? g_pirateBossManager->getDamageRank() : g_pirateBossManager->getHonorRank();
}

// A tab out of range is ignored before anything changes, which keeps the index tab - 1 valid here
// and in draw.
void CorsairBossRank::selectTab(int tab) {
    if (tab < 1 || tab > kRewardsTab) return;
    _tab = tab;
    for (int t = 1; t <= kRewardsTab; ++t)
        if (auto button = part(kTabs[t - 1])) button->setScale(t == tab ? kChosenScale : kOtherScale);
    clearList();
    if (tab != kRewardsTab && !isLoaded(tab)) {
        // While the board is on its way, only the own line is shown; the note and the own reward
        // belong to the previous tab and are hidden.
        drawOwnLine();
        if (auto note = part("lblNote")) note->setVisible(false);
        if (auto own = part("ownRewardHolder")) own->setVisible(false);
        // One request per camp: switching away and back while a reply is pending does not send a
        // second one.
        if (_asked[tab - 1] || !g_svrManager) return;
        _asked[tab - 1] = true;
        SvrManager::SendOptions options;
        // A refused board may be asked for again on the next choice of its tab.
        options.onFailure = whileAlive([this, tab] { _asked[tab - 1] = false; });
        g_svrManager->s_httpRequest("bossLeaderBoards", whileAlive([this, tab](const Json& reply, const std::string&) {
                                        onBoardRsp(tab, reply);
                                    }),
                                    Json{{"type", _type}, {"campID", tab}}, options);
        return;
    }
    draw();
}

void CorsairBossRank::onBoardRsp(int camp, const Json& reply) {
    // A reply that is not an object is stored as an empty one, so the tab counts as answered and
    // draws as an empty board.
    _replies[camp - 1] = std::make_shared<const Json>(reply.is_object() ? reply : Json::object());
    // A late reply for another tab is kept for later and leaves the visible list alone. The boss
    // view is told in either case.
    if (_tab == camp) {
        clearList();
        draw();
    }
    _delegate.updateRand();
}

// Has to run before draw, which only appends. The empty text is hidden too, so a board still being
// loaded does not look like one without entries.
void CorsairBossRank::clearList() {
    _rankCells.clear();
    _rewardCells.clear();
    if (_list) _list->removeAllItems();
    if (auto holder = part("ownRewardHolder")) holder->removeAllChildren();
    if (auto empty = part("lblEmpty")) empty->setVisible(false);
}

void CorsairBossRank::drawOwnLine() {
    const int64_t rank = ownRank();
    auto set = [this](const char* name, const std::string& text) {
        if (auto label = part<platform::ui::Text>(name)) label->setString(text);
    };
    set("lblOwnRank",
        rank >= 1 && rank <= 20 ? texts::get(kTextPlace, rank) + " " + campName(ownCamp()) : texts::get(kTextUnranked));
    const int64_t score = !g_pirateBossManager ? 0
                          : _type == kDamage   ? g_pirateBossManager->getDamageScore()
                                               : g_pirateBossManager->getHonorScore();
    set("lblOwnScore", lazy::intToString(static_cast<double>(score)));
}

// On a camp tab the reply must already be stored, since it is dereferenced without a check; both
// callers make sure of that.
void CorsairBossRank::draw() {
    drawOwnLine();
    const bool rewards = _tab == kRewardsTab;
    if (auto note = part<platform::ui::Text>("lblNote")) {
        note->setVisible(!rewards);
        if (!rewards) note->setString(texts::get(kTextNote, campName(_tab), kCampBonus));
    }
    size_t shown = 0;
    if (rewards) {
        const std::vector<Json> rows = rewardRows(_type);
        for (const Json& row : rows) {
            auto cell = platform::ui::create<CorsairBossRankRewCell>(row);
            if (_list) _list->pushBackCustomItem(cell);
            _rewardCells.push_back(cell);
        }
        shown = rows.size();
        // The own reward: the row at the own place.
        const int64_t rank = ownRank();
        auto holder = part("ownRewardHolder");
        // Rank 3 reads rows[2], which is the reward of place 3 as long as the table has one row
        // for each place from 1 on. A rank beyond the rows hides the holder.
        const bool own = holder && rank >= 1 && rank <= 20 && static_cast<size_t>(rank) <= rows.size();
        if (holder) holder->setVisible(own);
        if (own) CorsairBossRankRewCell::objectStrip(*holder, rows[rank - 1]);
    } else {
        if (auto holder = part("ownRewardHolder")) holder->setVisible(false);
        const Json& reply = *_replies[_tab - 1];
        const Json* list = JsonField::find(reply, "list");
        if (list && list->is_array()) {
            // The place shown is the entry's position in the reply, counted from 1, so the order
            // of the server's list is the ranking.
            int64_t place = 0;
            for (const Json& entry : *list) {
                auto cell = platform::ui::create<CorsairBossRankCell>(entry, ++place, _type);
                if (_list) _list->pushBackCustomItem(cell);
                _rankCells.push_back(cell);
            }
            shown = list->size();
        }
    }
    if (_list) _list->doLayout();
    // A missing or malformed list leaves the count at 0 and shows the empty text, just like an
    // empty list.
    if (auto empty = part("lblEmpty")) empty->setVisible(shown == 0);
}
