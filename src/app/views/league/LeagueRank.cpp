/*
 * Shows the camps' rank boards and the rank rewards in one shared list. selectTab() steers it: a
 * camp tab empties the list, asks the server and lets drawBoard() fill it from the manager's data,
 * while the rewards tab is drawn at once from the config tables. `_tab` remembers the latest
 * choice, so a late board reply cannot overwrite another tab. The static helpers follow a rank to
 * its reward row, its title and its gift. A timer held in `_timer` runs tick() each second until
 * the node exits.
 */
#include "app/views/league/LeagueRank.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/common/c_Icon.h"
#include "app/tips/CorsairCampTip.h"
#include "app/utility/lazy.h"
#include "app/views/league/LeagueRankCell.h"
#include "app/views/league/LeagueRankRewCell.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "managers/LeagueManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

// The two cell classes are registered along with the panel because the draw methods create their
// rows by class name.
const bool registered = [] {
    c_Base::ccsClass<LeagueRank>(LeagueRank::NAME);
    c_Base::ccsClass<LeagueRankCell>(LeagueRankCell::NAME);
    c_Base::ccsClass<LeagueRankRewCell>(LeagueRankRewCell::NAME);
    return true;
}();

constexpr float kIconSize = 90;

// Reads one position of a row's list as a whole number. A missing list, an index past its end and
// a value that is not whole all give 0.
int64_t entry(const Json& row, const char* name, size_t index) {
    const Json* list = JsonField::find(row, name);
    return list && list->is_array() && index < list->size() ? JsonField::whole((*list)[index]).value_or(0) : 0;
}

// The config holds the value as text and the note shows a hundredth of it: "2500" becomes 25. A
// missing row or unreadable text gives 0.
double campBonus() {
    const Json* row = g_clientDB ? g_clientDB->getCtrlCfgBtName("league_fight_damage_camp") : nullptr;
    return row ? JsonField::numberFromText(JsonField::textOr(*row, "value", "0")).value_or(0) / 100 : 0;
}

}  // namespace

// Both bounds belong to the range: a row from 4 to 10 holds rank 4 and rank 10. The walk over the
// table goes on after a match, so `!found` makes the first matching row win. A row without
// `rankMax` reads 0 and matches no rank.
std::optional<Json> LeagueRank::rewardRowOf(int64_t rank) {
    if (rank <= 0 || !g_clientDB) return std::nullopt;
    std::optional<Json> found;
    if (const ConfigTable* table = g_clientDB->findTable("leaguerankreward"))
        table->forEachRow([&](const Json& row) {
            const int64_t low = JsonField::wholeOr(row, "rankMin", 0), high = JsonField::wholeOr(row, "rankMax", 0);
            if (!found && low <= rank && rank <= high) found = row;
        });
    return found;
}

// Two lookups in a chain: the id at position 0 of `objID` finds the item, and the item's `effect`
// finds the title row. A break at the item gives nothing.
std::optional<Json> LeagueRank::titleOf(const Json& rewardRow) {
    if (!g_clientDB) return std::nullopt;
    const auto item = g_clientDB->getBaseVoById("item", entry(rewardRow, "objID", 0));
    if (!item) return std::nullopt;
    return g_clientDB->getBaseVoById("callname", item->value("effect", Json()));
}

// The holder is emptied first so that repeated calls do not stack icons; if no icon can be created
// it stays empty.
void LeagueRank::putGift(platform::Node& holder, int64_t gift, int64_t count, int giftTitle) {
    holder.removeAllChildren();
    auto icon = c_Base::createNode_ccs("c_Icon");
    if (!icon) return;
    icon->setScale(kIconSize / 152.f);
    icon->setPosition(platform::Vec2(holder.getContentSize().width / 2, holder.getContentSize().height / 2));
    holder.addChild(icon);
    auto* view = c_Base::viewOf<c_Icon>(icon.get());
    if (!view) return;
    view->setItemId(gift, c_Icon::ShowNoName);
    view->setCount(double(count));
    // The tap handler captures plain values, not the holder or a panel, and looks the item up only
    // when tapped.
    view->enableIconClick([gift, giftTitle](const std::shared_ptr<BaseData>&) {
        if (!g_tipManager || !g_clientDB) return;
        const auto item = g_clientDB->getBaseVoById("item", gift);
        const Json ids = item ? item->value("previewShowIcon", Json::array()) : Json::array();
        const Json counts = item ? item->value("previewShowCount", Json::array()) : Json::array();
        Json list = Json::array();
        // Ids and counts are matched by position, and an id without a count gets 1: ids [11, 12]
        // with counts [5] preview 5 of 11 and 1 of 12.
        for (size_t i = 0; ids.is_array() && i < ids.size(); ++i)
            list.push_back({{"id", ids[i]}, {"count", counts.is_array() && i < counts.size() ? counts[i] : Json(1)}});
        g_tipManager->showGiftRewardPreview(texts::get(giftTitle), list);
    });
}

// `timeLength` is in seconds and part days are dropped: 604800 gives 7, 129600 gives 1.
int64_t LeagueRank::titleDays(const Json& titleRow) { return JsonField::wholeOr(titleRow, "timeLength", 0) / 86400; }

void LeagueRank::init() {
    dressWindow(kTextTitle, kTextClose);
    setLabel("lblRankCap", texts::get(kTextRankCap));
    setLabel("lblRankCap2", texts::get(kTextRankCap));
    setLabel("lblWinsCap", texts::get(kTextWinsCap));
    setLabel("lblEmpty", texts::get(kTextEmpty));
    setLabel("lblCountdownCap", texts::get(kTextCountdown));
    setLabel("lblNoReward", texts::get(kTextNoReward));
    const std::string rank = g_leagueManager ? g_leagueManager->getRankStr() : "";
    setLabel("lblMyRank", rank);
    setLabel("lblMyRank2", rank);
    setLabel("lblMyScore", std::to_string(g_leagueManager ? g_leagueManager->infoValue("Score") : 0));
    for (int tab = 1; tab <= kRewardsTab; ++tab)
        if (auto image = part<platform::ui::ImageView>("imgTab" + std::to_string(tab))) {
            image->loadTexture(tab < kRewardsTab ? CorsairCampTip::kLeaguePictures[tab - 1] : kRewardTabPicture);
            image->setTouchEnabled(true);
            image->addClickEventListener(whileAlive([this, tab](platform::ui::Widget*) { selectTab(tab); }));
        }
    if (g_leagueManager) _time = g_leagueManager->getPointRaceTime();
    // `_time` is set just before, and this direct call fills the countdown without waiting for the
    // timer's first second.
    tick();
    _timer = platform::Director::getInstance().getScheduler().schedule(whileAlive([this](float) { tick(); }), 1);
    selectTab(1);
}

void LeagueRank::onNodeExit(platform::Node& node) {
    _timer = platform::Registration();
    c_Base::onNodeExit(node);
}

// The race's state is read again on each tick, so the label changes to the closing text once the
// race is over. The time stops at 0.
void LeagueRank::tick() {
    const bool racing = g_leagueManager && JsonField::wholeOr(g_leagueManager->getScoreDB(), "state", 0) == 1;
    if (racing && _time > 0) --_time;
    showPart("lblCountdownCap", racing);
    setLabel("lblCountdown", racing ? LeagueManager::getTimeStr(_time) : texts::get(kTextOver));
}

void LeagueRank::selectTab(int tab) {
    if (tab < 1 || tab > kRewardsTab) return;
    _tab = tab;
    for (int t = 1; t <= kRewardsTab; ++t)
        if (auto image = getUI("imgTab" + std::to_string(t))) {
            // Computed from the fixed base and not from the current scale, so repeated taps do not
            // add up: a chosen camp tab gets 0.6 * 1.15 = 0.69, the rewards tab 1.15.
            const float scale = t < kRewardsTab ? kCampTabScale : kRewardTabScale;
            image->setScale(t == tab ? scale * kChosenGrowth : scale);
        }
    const bool rewards = tab == kRewardsTab;
    showPart("pnlBoard", !rewards);
    showPart("pnlRewards", rewards);
    if (rewards) {
        drawRewards();
        return;
    }
    setLabel("lblNote", texts::get(kTextNote, LeagueManager::campName(tab), campBonus()));
    // Emptied before the request, so the former tab's rows do not stand under the new camp's note
    // while the reply is awaited.
    if (auto lv = list()) lv->removeAllItems();
    showPart("lblEmpty", false);
    if (!g_svrManager) return;
    g_svrManager->s_httpRequest("LeagueGetRank", whileAlive([this, tab](const Json&, const std::string&) {
                                    // If the player taps camp 1 and then camp 2 or the rewards,
                                    // the reply for camp 1 finds another `_tab` and draws nothing.
                                    if (_tab == tab) drawBoard();
                                }),
                                Json{{"campID", tab}});
}

// The rows come from the manager's `rankinfo`, and their order gives the places, starting at 1.
// The list is cleared again here because two requests for the same tab would otherwise show the
// rows twice.
void LeagueRank::drawBoard() {
    auto lv = list();
    if (!lv || !g_leagueManager) return;
    lv->removeAllItems();
    const Json* board = JsonField::find(g_leagueManager->getScoreDB(), "rankinfo");
    int place = 0;
    if (board && board->is_array())
        for (const Json& row : *board) {
            auto cell = c_Base::createCell_css(LeagueRankCell::NAME, *lv, c_Base::Margin{0, 0, 0, 0},
                                               platform::Size(kCellWidth, kCellHeight));
            if (auto* view = cell.widget ? c_Base::viewOf<LeagueRankCell>(cell.widget.get()) : nullptr)
                view->setData(row, ++place);
        }
    showPart("lblEmpty", lv->getItems().empty());
}

void LeagueRank::drawRewards() {
    auto lv = list();
    if (!lv || !g_clientDB) return;
    lv->removeAllItems();
    showPart("lblEmpty", false);
    std::vector<Json> rows;
    if (const ConfigTable* table = g_clientDB->findTable("leaguerankreward"))
        table->forEachRow([&](const Json& row) { rows.push_back(row); });
    // Sorting by id makes the display independent of the order in which the table is walked.
    std::stable_sort(rows.begin(), rows.end(), [](const Json& a, const Json& b) {
        return JsonField::wholeOr(a, "id", 0) < JsonField::wholeOr(b, "id", 0);
    });
    for (const Json& row : rows) {
        auto cell = c_Base::createCell_css(LeagueRankRewCell::NAME, *lv, c_Base::Margin{0, 0, 0, 0},
                                           platform::Size(kCellWidth, kCellHeight));
        if (auto* view = cell.widget ? c_Base::viewOf<LeagueRankRewCell>(cell.widget.get()) : nullptr)
            view->setData(row);
    }
    const auto own = rewardRowOf(g_leagueManager ? g_leagueManager->infoValue("MyRank") : 0);
    const auto title = own ? titleOf(*own) : std::nullopt;
    showPart("giftHolder", own.has_value());
    showPart("imgTitle", own.has_value());
    showPart("lblDays", own.has_value());
    showPart("lblNoReward", !own);
    if (!own) return;
    // In a reward row position 1 is the gift and its count, and position 0 the item that carries
    // the title.
    const int64_t gift = entry(*own, "objID", 1), count = entry(*own, "objNum", 1);
    if (auto holder = getUI("giftHolder")) putGift(*holder, gift, count, kTextGiftTitle);
    const auto item = g_clientDB->getBaseVoById("item", entry(*own, "objID", 0));
    if (auto image = part<platform::ui::ImageView>("imgTitle"); image && item)
        image->loadTexture("ui/title/callname_" + std::to_string(JsonField::wholeOr(*item, "effect", 0)) + ".png");
    setLabel("lblDays", texts::get(kTextDays, title ? titleDays(*title) : 0));
}
