/*
 * Runs the boss rewards dialog, which redraws one shared list for whichever tab is chosen. The
 * honour and kill tabs draw at once from the boss manager's rows, while the guild tab empties the
 * list and asks the server for its board first. Both paths meet in filterSoureDB, which rebuilds
 * _cells and the visible list together. A row's button comes back through take, which sends one
 * request at a time and, on success, marks the row, refreshes the red points and redraws the tab
 * if it is still chosen.
 */
#include "app/views/corsair/CorsairBossRewardView.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/views/corsair/CorsairBossRewCell.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "engine/ConfigTable.h"
#include "engine/Context.h"
#include "managers/GuildManager.h"
#include "managers/PirateBossManager.h"
#include "managers/RiskManager.h"
#include "managers/SvrManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"

using platform::Json;
using platform::JsonField;

namespace {

// The initialiser runs during static initialisation, which registers the opener under the dialog's
// name; the value itself just gives the lambda something to initialise.
const bool registered = [] {
    TipManager::setOpener(CorsairBossRewardView::NAME, [](const TipManager::TipArgs&) {
        return std::make_shared<CorsairBossRewardView>(CorsairBossDelegate::onStage());
    });
    return true;
}();

// Both arrays are indexed by tab - 1, so their order must match the tab numbers 1 to 3.
const char* const kTabs[] = {"btnTab1", "btnTab2", "btnTab3"};
const char* const kReds[] = {"imgRed1", "imgRed2", "imgRed3"};

// The guild rank reward rows, by place.
std::vector<Json> guildRows() {
    std::vector<Json> rows;
    if (const ConfigTable* table = g_clientDB ? g_clientDB->findTable("piratebossrankreward") : nullptr)
        table->forEachRow([&](const Json& row) {
            if (JsonField::wholeOr(row, "type", 0) == PirateBossManager::kGuildBoard) rows.push_back(row);
        });
    // drawGuild pairs these rows with the board by position, so the order decides which guild
    // lands on which reward. Rows of equal rank keep their table order.
    std::stable_sort(rows.begin(), rows.end(), [](const Json& a, const Json& b) {
        return JsonField::wholeOr(a, "rank", 0) < JsonField::wholeOr(b, "rank", 0);
    });
    return rows;
}

// The tab number doubles as the manager's reward type, for tabs 1 and 2. Without a manager nothing
// is waiting.
bool anyWaiting(int64_t type) {
    if (!g_pirateBossManager) return false;
    const auto rows = g_pirateBossManager->rewardRows(type);
    return std::any_of(rows.begin(), rows.end(), [](const PirateBossManager::RewardRow& r) { return r.waiting(); });
}

// The player's guild name, or none without a guild or before the guilds open.
std::string ownGuildName() {
    // An unknown open state counts as closed.
    const bool open =
        g_systemModelManager && g_systemModelManager->isSystemOpen(CorsairBossRewardView::kGuildSystem).value_or(false);
    if (!open || !g_guildManager) return "";
    const Json& info = g_guildManager->getBaseInfo();
    if (JsonField::wholeOr(info, "alliance_id", 0) == 0) return "";
    return JsonField::textOr(info, "alliance_name", "");
}

}  // namespace

CorsairBossRewardView::CorsairBossRewardView(CorsairBossDelegate delegate) : _delegate(std::move(delegate)) {
    // Stopping here leaves _list null, which is why later uses of it are guarded.
    if (!loadContent(kLayout)) return;
    setText("lblTitle", texts::get(kTextTitle));
    setText("lblGuildCap", texts::get(kTextGuildCap));
    setText("lblRankCap", texts::get(kTextRankCap));
    setText("lblScoreCap", texts::get(kTextScoreCap));
    setText("lblNote", texts::get(kTextGuildNote));
    if (auto bottom = part<platform::ui::Button>("btnBottom")) {
        bottom->setTitleText(texts::get(kTextBottom));
        bottom->addClickEventListener(whileAlive([this](platform::ui::Widget*) { hide(); }));
    }
    for (int tab = 1; tab <= 3; ++tab)
        if (auto button = part<platform::ui::Button>(kTabs[tab - 1])) {
            button->setTitleText(texts::get(kTextTabs[tab - 1]));
            button->addClickEventListener(whileAlive([this, tab](platform::ui::Widget*) { selectTab(tab); }));
        }
    // The list has to exist before selectTab below, which draws the first rows into it.
    if (auto holder = part("listHolder")) {
        _list = platform::ui::ListView::create();
        _list->setName("rewardList");
        _list->setContentSize(holder->getContentSize());
        holder->addChild(_list);
    }
    updateRedPoint();
    selectTab(kHonorTab);
}

CorsairBossRewardView::~CorsairBossRewardView() = default;

std::string CorsairBossRewardView::textOf(const std::string& name) const {
    auto label = part<platform::ui::Text>(name);
    return label ? label->getString() : std::string();
}

void CorsairBossRewardView::selectTab(int tab) {
    if (tab < kHonorTab || tab > kGuildTab) return;
    _tab = tab;
    for (int t = 1; t <= 3; ++t)
        if (auto button = part<platform::ui::Button>(kTabs[t - 1]))
            button->setBright(t != tab);
    const bool guild = tab == kGuildTab;
    if (auto panel = part("pnlGuild")) panel->setVisible(guild);
    if (auto note = part("lblNote")) note->setVisible(guild);
    // The width is kept and just the height changes, since the guild tab shows an extra panel.
    if (_list)
        _list->setContentSize(platform::Size(_list->getContentSize().width, guild ? kGuildListHeight : kListHeight));
    if (!guild) {
        // The reward tabs need no reply, so a null one is passed and merely triggers the redraw.
        filterSoureDB(Json());
        return;
    }
    // The guild tab waits for its board: until then it is empty.
    _cells.clear();
    if (_list) _list->removeAllItems();
    if (!g_svrManager) return;
    // Every choice of the guild tab asks again. An answer that arrives after the player has moved
    // to another tab is not drawn, but the boss view is still told through the delegate.
    g_svrManager->s_httpRequest("bossLeaderBoards", whileAlive([this](const Json& reply, const std::string&) {
                                    if (_tab == kGuildTab) filterSoureDB(reply);
                                    _delegate.updateRand();
                                }),
                                Json{{"campID", 1}, {"type", PirateBossManager::kGuildBoard}});
}

void CorsairBossRewardView::filterSoureDB(const Json& reply) {
    // An answer that is not an object does not replace the board kept from an earlier one, which
    // is then drawn again.
    if (_tab == kGuildTab && reply.is_object()) _guildBoard = std::make_shared<const Json>(reply);
    // _cells and the list hold the same rows, the first for take to search and the second for
    // display, so they are cleared and filled together.
    _cells.clear();
    if (_list) _list->removeAllItems();
    if (_tab == kGuildTab)
        drawGuild();
    else
        drawRewards();
    if (_list) {
        // The items are laid out before the jump so that the top is worked out from the new rows.
        _list->doLayout();
        _list->jumpToTop();
    }
}

void CorsairBossRewardView::drawRewards() {
    if (!g_pirateBossManager) return;
    for (const auto& row : g_pirateBossManager->rewardRows(_tab)) {
        auto cell = platform::ui::create<CorsairBossRewCell>(whileAliveForLife([this](int tab, int64_t id) { take(tab, id); }));
        cell->setData(_tab, row);
        if (_list) _list->pushBackCustomItem(cell);
        _cells.push_back(cell);
    }
}

void CorsairBossRewardView::drawGuild() {
    const Json board = _guildBoard ? *_guildBoard : Json::object();
    const Json* list = JsonField::find(board, "list");
    const Json* sentFlag = JsonField::find(board, "sentAllianceAward");
    // The flag may be a boolean or a number: true and 1 mean sent, while false, 0 and a missing
    // flag mean not sent.
    const bool sent = sentFlag && (*sentFlag == Json(true) || JsonField::whole(*sentFlag).value_or(0) != 0);
    size_t place = 0;
    for (const Json& row : guildRows()) {
        // Matches by position, not by the row's rank field. With three reward rows and two guilds
        // on the board, the third row gets null and is drawn as a place without a guild.
        const Json guild = list && list->is_array() && place < list->size() ? (*list)[place] : Json();
        ++place;
        // Guild rewards are not taken from here, so the cell gets an empty callback.
        auto cell = platform::ui::create<CorsairBossRewCell>(CorsairBossRewCell::Take());
        cell->setGuildData(row, guild, sent);
        if (_list) _list->pushBackCustomItem(cell);
        _cells.push_back(cell);
    }
    auto set = [this](const char* name, const std::string& text) {
        if (auto label = part<platform::ui::Text>(name)) label->setString(text);
    };
    const std::string name = ownGuildName();
    set("lblGuildName", name.empty() ? texts::get(kTextNoGuild) : name);
    const int64_t rank = g_pirateBossManager ? g_pirateBossManager->getAllianceHonorRank() : 0;
    set("lblGuildRank", rank >= 1 && rank <= 3 ? texts::get(kTextPlace, rank) : texts::get(kTextUnranked));
    set("lblGuildScore", std::to_string(g_pirateBossManager ? g_pirateBossManager->getAllianceHonorScore() : 0));
}

void CorsairBossRewardView::updateRedPoint() {
    const bool honor = anyWaiting(kHonorTab), kill = anyWaiting(kKillTab);
    if (auto red = part(kReds[0])) red->setVisible(honor);
    if (auto red = part(kReds[1])) red->setVisible(kill);
    // The guild tab has nothing to take, so its red point stays hidden.
    if (auto red = part(kReds[2])) red->setVisible(false);
    const bool waiting = honor || kill;
    // The dots above are refreshed on each call, but the rest of the game is told just when the
    // overall waiting state changes. Taking one of two waiting awards therefore sends no event,
    // and taking the last one does.
    if (!g_riskManager || waiting == g_riskManager->isBossAward()) return;
    // The new value is stored before the delegate and the event go out, so whoever reacts by
    // reading it sees the current state.
    g_riskManager->setPirateBossAward(waiting ? 1 : 0);
    _delegate.updateRedPoint();
    if (g_gameContext) g_gameContext->dispatchEvt(Json{{"name", CITY_MSG::RED_POINT}, {"sysID", kHubSystem}});
}

void CorsairBossRewardView::take(int tab, int64_t awardID) {
    // One take runs at a time: taps during a pending request are dropped. Both the success and the
    // failure callback must clear the flag, or no further award could be taken.
    if (_taking || !g_svrManager) return;
    _taking = true;
    SvrManager::SendOptions options;
    // A take that fails leaves the row as it was, to be tried again.
    options.onFailure = whileAlive([this] { _taking = false; });
    g_svrManager->s_httpRequest("bossTakeAward", whileAlive([this, tab, awardID](const Json&, const std::string&) {
                                    _taking = false;
                                    for (const auto& cell : _cells)
                                        if (cell->awardID() == awardID) cell->markTaken();
                                    updateRedPoint();
                                    // The redraw comes last because it clears _cells, which the
                                    // loop above is walking. It reads the rows from the manager
                                    // again, and is skipped when another tab has been chosen
                                    // meanwhile.
                                    if (_tab == tab) filterSoureDB(Json());
                                }),
                                Json{{"type", tab}, {"awardID", awardID}}, options);
}
