/*
 * Shows the days of the month cards in tabs and marks each tab that has something to claim. The
 * constructor looks up the card offers and init builds the panels, the list and the tabs. Each
 * updateView then reads the card records, joins them with the reward rows into _rows, and redraws
 * panels, list and red points. The list fetches its cells from the current tab's _rows, so these
 * must be filled before it reloads. The scroll position and the red points are worked out from the
 * joined days alone, as every day carries its card's values.
 */
#include "app/views/activity/MonthlyCard.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/components/SourceListView.h"
#include "app/components/UIGroup.h"
#include "app/components/UISelectButton.h"
#include "app/utility/lazy.h"
#include "app/views/activity/ActivityCell106.h"
#include "app/views/activity/ActivityListPage.h"
#include "app/views/activity/ActivityPageTable.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "launcher/LauncherConfig.h"
#include "managers/ActivityManager.h"
#include "managers/SdkManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ClippingNode.h"
#include "platform/scene/DrawNode.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/scene/Sprite.h"

using platform::Json;
using platform::JsonField;

namespace {

// Adds the page to the table under its type while the program's statics are set up.
const bool registered = ActivityPageTable::add<MonthlyCard>(MonthlyCard::kType);

// These tables, like _cards and _rows, are indexed from 0, while the tab buttons and the check box
// count from 1.
constexpr const char* kPanels[MonthlyCard::kCards] = {"top_1", "top_2"};
constexpr const char* kTitles[MonthlyCard::kCards] = {"lblTitle_1", "lblTitle_2"};
// The panels' lines: the two fixed ones, the reward, the card's own fixed one, the days left.
constexpr const char* kLines[MonthlyCard::kCards][5] = {
    {"lblDesc_1_1", "lblDesc_3_1", "lblDesc_2_1", "lblDesc_5_1", "lblDesc_6_1"},
    {"lblDesc_1", "lblDesc_3", "lblDesc_2", "lblDesc_5", "lblDesc_6"}};
constexpr int kThirdLines[MonthlyCard::kCards] = {MonthlyCard::kTextCard1Line3, MonthlyCard::kTextCard2Line3};
constexpr float kRedPointAt[2] = {130, 40};

float extraHeight() { return static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT); }

std::vector<std::string> tabLabels(const Json& entry) {
    std::vector<std::string> labels;
    for (const char* name : MonthlyCard::kTabNames) labels.push_back(JsonField::textOr(entry, name, ""));
    return labels;
}

BaseListView::Options tabOptions() {
    BaseListView::Options options;
    const float extra = extraHeight();
    options.btnPos = {0, MonthlyCard::kTabsAt + extra};
    options.frameSize = platform::Size(ActivityPage::kPageWidth, MonthlyCard::kFrameHeight + extra);
    // The frame stands on the page's foot whatever the screen's extra height.
    options.framePos = {0, extra};
    options.showMask = false;
    return options;
}

// The card's values every day of a tab carries; nothing of a card without a record.
struct Term {
    // With 30 days and 30 left, today is day 1; with 28 left it is day 3. With none left the sum
    // would give 31, so the users of today() check remainDay first.
    int64_t count = 0, remainDay = 0;
    Json taken;
    // The term's day today, from 1 (below 1 when more days are left than the card has).
    int64_t today() const { return count - remainDay + 1; }
};

// Reading the first day is enough, because daysOf writes the same card values into each. Without
// days the term is all zero and taken is null, which claimable answers with false.
Term termOf(const std::vector<Json>& days) {
    Term term;
    if (days.empty()) return term;
    term.count = JsonField::wholeOr(days.front(), "count", 0);
    term.remainDay = JsonField::wholeOr(days.front(), "remainDay", 0);
    if (const Json* taken = JsonField::find(days.front(), "useDay")) term.taken = *taken;
    return term;
}

}  // namespace

// A slot no offer fills keeps id 0, which the rest of the page takes as a card not sold. If two
// offers share a `sort`, the one visited later replaces the other.
std::array<MonthlyCard::Card, MonthlyCard::kCards> MonthlyCard::cardsOf(int os) {
    std::array<Card, kCards> cards;
    if (!g_clientDB) return cards;
    g_clientDB->getTopup().forEachRow([&](const Json& offer) {
        if (!offer.is_object() || JsonField::wholeOr(offer, "type", 0) != 1 || JsonField::wholeOr(offer, "os", 0) != os)
            return;
        const int64_t sort = JsonField::wholeOr(offer, "sort", 0);
        if (sort != 1 && sort != 2) return;
        Card& card = cards[sort == 2 ? 0 : 1];
        card.id = JsonField::wholeOr(offer, "id", 0);
        card.offer = offer;
    });
    return cards;
}

// The labels are read from entry before it is moved away: bases are built in the order the class
// declares them, Screen before ActivityPage.
MonthlyCard::MonthlyCard(Json entry) : Screen(tabLabels(entry), tabOptions()), ActivityPage(std::move(entry)) {
    setName("MonthlyCard");
    setContentSize(pageSize());
    _cards = cardsOf(g_sdkManager ? g_sdkManager->getTopupOs() : SdkManager::kOsDefault);
}

MonthlyCard::~MonthlyCard() = default;

void MonthlyCard::init() {
    const float extra = extraHeight();
    ActivityListPage::addBackground(*this, extra);
    // The page stands on the hub's own frame: the base's would hide the card panels.
    if (getFrame()) getFrame()->setVisible(false);
    for (size_t tab = 0; tab < kCards; ++tab) {
        if (auto panel = part(kPanels[tab])) panel->setPosition({panel->getPosition().x, kTopAt + extra});
        setText(kTitles[tab], texts::get(kTextTitles[tab]));
        setText(kLines[tab][0], texts::get(kTextLine1));
        setText(kLines[tab][1], texts::get(kTextLine2));
        setText(kLines[tab][2], JsonField::textOr(_cards[tab].offer, "circlrReward", ""));
        setText(kLines[tab][3], texts::get(kThirdLines[tab]));
    }
    auto stencil = platform::DrawNode::create();
    // The stencil covers the same area as the list, so rows scrolled past its edges are cut off.
    // Without extra height it runs from 10 to 510, while the panels are set at 515.
    stencil->drawSolidRect({0, kListBottom}, {kPageWidth, kListBottom + kListHeight + extra}, {1, 1, 1, 1});
    auto clip = platform::ClippingNode::create(stencil);
    clip->setName("listClip");
    addChild(clip);
    _list = SourceListView::create({kPageWidth, kListHeight + extra}, kRowHeight);
    _list->setName("listView");
    _list->setPosition({0, kListBottom});
    // Both functions call rows() when the list asks, so a tab change or new data needs only a
    // reload, not a new source.
    _list->setSource(SourceListView::cells([this] { return rows().size(); },
                                           [this](size_t index) -> platform::NodePtr {
                                               const auto& days = rows();
                                               if (index >= days.size()) return nullptr;
                                               return platform::ui::create<ActivityCell106>(days[index]);
                                           }));
    clip->addChild(_list);

    // A card the platform does not sell has no tab; the page opens on the one it has.
    if (_group) {
        for (size_t tab = 0; tab < kCards; ++tab)
            if (auto button = _group->getButtonByIndex(static_cast<int>(tab) + 1)) button->setVisible(_cards[tab].id != 0);
        auto first = _group->getButtonByIndex(1);
        auto second = _group->getButtonByIndex(2);
        // With only the second card on sale, its button moves to the place of the hidden first one
        // and leaves no gap.
        if (_cards[0].id == 0 && _cards[1].id != 0 && first && second) second->setPosition(first->getPosition());
    }
    // Without either card the page still opens on tab 1, so tabAt has a valid index.
    setCurrentCheckBox(_cards[0].id == 0 && _cards[1].id != 0 ? 2 : 1);
}

void MonthlyCard::onEnter() {
    Screen::onEnter();
    // The event's own data is ignored, since updateView reads everything anew.
    if (g_gameContext)
        keep(g_gameContext->addEvt(eventName(activityID()), whileAlive([this](Json&) { updateView(); })));
}

void MonthlyCard::showListByType(int) {
    // The base calls this once from the page's own start, before the first redraw is due.
    if (_built) updateView();
}

// A card that is not sold gives no days. One that is sold but has no record still gives all of its
// days, with remainDay 0 and nothing taken, so the list is filled but nothing can be claimed.
std::vector<Json> MonthlyCard::daysOf(size_t tab, const Json& records) const {
    std::vector<Json> days;
    const Card& card = _cards[tab];
    if (card.id == 0) return days;
    const Json* record = records.is_object() ? JsonField::find(records, std::to_string(card.id)) : nullptr;
    const bool held = record && record->is_object();
    for (Json& row : ActivityListPage::caseRows(activityID()))
        if (JsonField::wholeOr(row, "type", 0) == static_cast<int64_t>(tab) + 1) days.push_back(std::move(row));
    // scrollRowOf uses a day's number as its row number, which needs this order and days that run
    // from 1 without gaps. Rows with the same day keep their order from the table.
    std::stable_sort(days.begin(), days.end(), [](const Json& a, const Json& b) {
        return JsonField::wholeOr(a, "day", 0) < JsonField::wholeOr(b, "day", 0);
    });
    for (Json& day : days) {
        day["mcardID"] = card.id;
        // The length of the term is the number of the tab's reward rows, not a value of the
        // record; Term::today counts from it.
        day["count"] = days.size();
        day["buyDay"] = held ? JsonField::shownTextAt(*record, "buyDay") : std::string();
        day["remainDay"] = held ? JsonField::wholeOr(*record, "remainDay", 0) : 0;
        const Json* taken = held ? JsonField::find(*record, "useDay") : nullptr;
        // Anything but an array is replaced by an empty one, which stands for no day taken.
        day["useDay"] = taken && taken->is_array() ? *taken : Json::array();
        day["useToday"] = held ? JsonField::wholeOr(*record, "useToday", 0) : 0;
    }
    return days;
}

void MonthlyCard::updateView() {
    _built = true;
    const Json records = g_activityManager ? g_activityManager->getMcardDB() : Json();
    // Both tabs are filled, not just the current one, because the red points below need the days
    // of each.
    for (size_t tab = 0; tab < kCards; ++tab) _rows[tab] = daysOf(tab, records);
    showPanels(records);
    rebuildList();
    for (size_t tab = 0; tab < kCards; ++tab) {
        const bool shown = claimable(_rows[tab]);
        auto button = _group ? _group->getButtonByIndex(static_cast<int>(tab) + 1) : nullptr;
        // The red point is created the first time a tab has something to claim; after that the
        // same sprite is only shown or hidden.
        if (!_redPoints[tab] && shown && button)
            _redPoints[tab] = lazy::addRedPoint(button, {kRedPointAt[0], kRedPointAt[1]});
        if (_redPoints[tab]) _redPoints[tab]->setVisible(shown);
    }
}

void MonthlyCard::showPanels(const Json& records) {
    for (size_t tab = 0; tab < kCards; ++tab) {
        show(kPanels[tab], tab == tabAt());
        const Json* record =
            records.is_object() && _cards[tab].id != 0 ? JsonField::find(records, std::to_string(_cards[tab].id)) : nullptr;
        // A record with 0 days left still shows the days-left text; the other text is for a card
        // without a record.
        setText(kLines[tab][4], record && record->is_object()
                                    ? texts::get(kTextDaysLeft, JsonField::wholeOr(*record, "remainDay", 0))
                                    : texts::get(kTextNoRecord));
    }
}

void MonthlyCard::rebuildList() {
    if (!_list) return;
    // The reload comes first, so the jump lands in the new rows. _scrollRow counts from 1 and
    // jumpToRow is given a row from 0.
    _list->reloadData();
    _scrollRow = scrollRowOf(rows());
    _list->jumpToRow(_scrollRow - 1, 0);
}

// Finds the first day reached and not taken. With 30 days and 26 left today is day 5: if days 1
// and 2 are taken the list starts at row 3, and if all five are taken it starts at row 5. A card
// that has run out, or is on its first day, starts at row 1.
int MonthlyCard::scrollRowOf(const std::vector<Json>& days) {
    const Term term = termOf(days);
    if (term.remainDay <= 0 || term.today() <= 1) return 1;
    const int64_t last = std::min<int64_t>(term.today(), static_cast<int64_t>(days.size()));
    for (int64_t day = 1; day <= last; ++day)
        if (!ActivityCell106::isTaken(term.taken, day)) return static_cast<int>(day);
    return static_cast<int>(std::max<int64_t>(last, 1));
}

// On the last day remainDay is 1, so with 30 days today() is 30 and each day of the term is
// checked. When more days are left than the card has, today() is below 1, the loop does not run
// and the answer is false.
bool MonthlyCard::claimable(const std::vector<Json>& days) {
    const Term term = termOf(days);
    if (term.remainDay <= 0 || !term.taken.is_array()) return false;
    for (int64_t day = 1; day <= term.today(); ++day)
        if (!ActivityCell106::isTaken(term.taken, day)) return true;
    return false;
}

// Tells what the last updateView showed and works out nothing anew. Tab 0 wraps to a huge index in
// the cast, so the one upper check also turns down tabs below 1.
bool MonthlyCard::hasRedPoint(int tab) const {
    const size_t at = static_cast<size_t>(tab - 1);
    return at < kCards && _redPoints[at] && _redPoints[at]->isVisible();
}
