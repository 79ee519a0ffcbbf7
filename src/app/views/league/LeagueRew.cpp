/*
 * Builds the reward list from the config table and the league manager's record, and handles
 * claims. rows() joins the two and sorts, updateListView turns the result into cells, and a cell's
 * claim button comes back through the callback to takeAward. The reply writes the claimed id into
 * the manager's record before the list is drawn again, because the list holds no claim state of
 * its own and reads it from there.
 */
#include "app/views/league/LeagueRew.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/views/league/LeagueRewCell.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "managers/LeagueManager.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

// Initialising this constant runs the registrations; updateListView later creates its cells by the
// name given here.
const bool registered = [] {
    c_Base::ccsClass<LeagueRew>(LeagueRew::NAME);
    c_Base::ccsClass<LeagueRewCell>(LeagueRewCell::NAME);
    return true;
}();

}  // namespace

// The claimed ids are checked first, since a claimed row has normally reached its wins too. With
// needWinCount 5 and id 3: 7 wins and claimed [3] give -1, 7 wins and claimed [] give 1, 4 wins
// and claimed [] give 0. A `claimed` that is not an array counts as nothing claimed.
int LeagueRew::statusOf(const Json& row, int64_t wins, const Json& claimed) {
    const auto id = JsonField::whole(row.value("id", Json()));
    if (claimed.is_array())
        for (const Json& c : claimed)
            if (JsonField::whole(c) == id) return -1;
    return JsonField::wholeOr(row, "needWinCount", 0) <= wins ? 1 : 0;
}

// Without the table the list is empty; without the manager the wins are 0 and nothing counts as
// claimed. Rows are copied into shared pointers, so sorting moves pointers and the result does not
// depend on the table's own rows.
std::vector<LeagueRew::Row> LeagueRew::rows() {
    std::vector<Row> rows;
    const ConfigTable* table = g_clientDB ? g_clientDB->findTable("leaguereachreward") : nullptr;
    if (!table) return rows;
    const int64_t wins = g_leagueManager ? g_leagueManager->infoValue("WinNum") : 0;
    const Json* found = g_leagueManager ? JsonField::find(g_leagueManager->getScoreMatchInfo(), "RankAward") : nullptr;
    const Json claimed = found ? *found : Json();
    table->forEachRow([&](const Json& row) { rows.push_back({std::make_shared<const Json>(row), statusOf(row, wins, claimed)}); });
    // Status sorts downwards and id upwards: (id 1, -1), (id 2, 0), (id 4, 1), (id 3, 1) become
    // ids 3, 4, 2, 1.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        if (a.status != b.status) return a.status > b.status;
        return JsonField::wholeOr(*a.row, "id", 0) < JsonField::wholeOr(*b.row, "id", 0);
    });
    return rows;
}

void LeagueRew::init() {
    dressWindow(kTextTitle, kTextClose);
    setLabel("lblWinsCap", texts::get(kTextWins));
    setLabel("lblLine1", texts::get(kTextLine1));
    setLabel("lblLine2", texts::get(kTextLine2));
    updateListView();
}

// Empties the list and builds it anew, so cells from an earlier call must not be kept across this
// one.
void LeagueRew::updateListView() {
    const int64_t wins = g_leagueManager ? g_leagueManager->infoValue("WinNum") : 0;
    setLabel("lblWins", std::to_string(wins));
    auto lv = list();
    if (!lv) return;
    lv->removeAllItems();
    auto claim = whileAlive([this](int64_t id) { takeAward(id); });
    for (const Row& row : rows()) {
        auto cell = c_Base::createCell_css(LeagueRewCell::NAME, *lv, c_Base::Margin{0, 0, 0, 0},
                                           platform::Size(kCellWidth, kCellHeight));
        if (auto* view = cell.widget ? c_Base::viewOf<LeagueRewCell>(cell.widget.get()) : nullptr)
            view->setData(*row.row, row.status, wins, claim);
    }
}

void LeagueRew::takeAward(int64_t id) {
    if (!g_svrManager) return;
    g_svrManager->s_httpRequest("LeagueTakeAward", whileAlive([this, id](const Json&, const std::string&) {
                                    // The matching cell drops its button at once; the redraw at
                                    // the end replaces the cells with ones built from the updated
                                    // record.
                                    if (auto lv = list())
                                        for (const auto& item : lv->getItems())
                                            for (const auto& child : item->getChildren())
                                                if (auto* cell = c_Base::viewOf<LeagueRewCell>(child.get()))
                                                    if (cell->id() == id) cell->onClaimed();
                                    if (g_leagueManager) {
                                        // This is a copy, so the change reaches the manager
                                        // through setScoreMatchInfo below. The two checks make it
                                        // an object holding a "RankAward" array first, because
                                        // indexing by key or push_back on another kind of value
                                        // would throw.
                                        Json info = g_leagueManager->getScoreMatchInfo();
                                        if (!info.is_object()) info = Json::object();
                                        if (!info["RankAward"].is_array()) info["RankAward"] = Json::array();
                                        info["RankAward"].push_back(id);
                                        g_leagueManager->setScoreMatchInfo(info);
                                        g_leagueManager->setNeedCheckAward();
                                    }
                                    // Has to follow the record's update: rows() reads "RankAward"
                                    // again, and an earlier call would still list the reward as
                                    // claimable.
                                    updateListView();
                                }),
                                Json{{"awardID", id}});
}
