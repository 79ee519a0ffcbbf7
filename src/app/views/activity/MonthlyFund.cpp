/*
 * Draws two top-up funds as tabs and rebuilds the shown one from scratch on each redraw.
 * updateView is the centre: it reads the player's record and the case rows, works out purchase,
 * day count and row states through the static helpers, packs the result into _record and hands
 * that to a new purchase or claim node. Tab changes, top-ups and the node's own callback lead back
 * to it. _built keeps tab callbacks from drawing before the first updateView, and the red points
 * outlive redraws while _content does not.
 */
#include "app/views/activity/MonthlyFund.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "app/components/UIGroup.h"
#include "app/components/UISelectButton.h"
#include "app/utility/lazy.h"
#include "app/views/activity/ActivityListPage.h"
#include "app/views/activity/ActivityPageTable.h"
#include "app/views/activity/MFundNode1.h"
#include "app/views/activity/MFundNode2.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "launcher/LauncherConfig.h"
#include "managers/ActivityManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Widget.h"
#include "serviceModel/EventNames.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = ActivityPageTable::add<MonthlyFund>(MonthlyFund::kType);

constexpr float kTabsAt = 745, kFrameHeight = 725;
constexpr float kRedPointAt[2] = {130, 40};

float extraHeight() { return static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT); }

// A missing name still yields an empty label, so there are two tabs in kTabNames order and tab
// number n stands for index n - 1 in the arrays of updateView.
std::vector<std::string> tabLabels(const Json& entry) {
    std::vector<std::string> labels;
    for (const char* name : MonthlyFund::kTabNames) labels.push_back(JsonField::textOr(entry, name, ""));
    return labels;
}

BaseListView::Options tabOptions() {
    BaseListView::Options options;
    const float extra = extraHeight();
    options.btnPos = {0, kTabsAt + extra};
    options.frameSize = platform::Size(ActivityPage::kPageWidth, kFrameHeight + extra);
    options.framePos = {0, extra};
    options.showMask = false;
    return options;
}

int64_t serverNow() { return g_svrManager ? g_svrManager->getNowServerTime() : 0; }

}  // namespace

// The labels are read from entry before it is moved away: bases are built in the order the class
// declares them, Screen first and ActivityPage second. Swapping them there would read a moved-from
// value.
MonthlyFund::MonthlyFund(Json entry) : Screen(tabLabels(entry), tabOptions()), ActivityPage(std::move(entry)) {
    setName("MonthlyFund");
    setContentSize(pageSize());
}

MonthlyFund::~MonthlyFund() = default;

void MonthlyFund::init() {
    ActivityListPage::addBackground(*this, extraHeight());
    // The list's own frame stays hidden because updateView adds the page's content as a separate
    // child.
    if (getFrame()) getFrame()->setVisible(false);
    if (root()) root()->setPosition({0, extraHeight()});
    if (auto help = part<platform::ui::Widget>("Image_2")) {
        lazy::scaleBtn(help, 1.1f);
        help->setTouchEnabled(true);
        help->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onHelpBtnTouched(); }));
    }
    // This selects the first tab while _built is still false, so a showListByType it sets off
    // draws nothing.
    setCurrentCheckBox(1);
}

void MonthlyFund::onEnter() {
    Screen::onEnter();
    if (g_gameContext) keep(g_gameContext->addEvt(TOPUP_MSG::TOPUP, whileAlive([this](Json&) { updateView(); })));
}

// The index is not needed, since updateView asks getCurrentCheckBox for the shown tab itself.
void MonthlyFund::showListByType(int) {
    // The base calls this once from the page's own start, before the first redraw is due.
    if (_built) updateView();
}

void MonthlyFund::onHelpBtnTouched() {
    if (g_tipManager) g_tipManager->showHelp(texts::get(kTextHelpTitle), Json(texts::get(kTextHelp)));
}

// Takes the digits between the first digit and the next non-digit: "Fund 98 x20" gives 98, but
// "1,000" gives 1, so a name must not group its digits. The predicates take unsigned char because
// std::isdigit is undefined for negative values, which the bytes of non-ASCII text can be where
// char is signed.
std::optional<int64_t> MonthlyFund::amountOf(const std::string& name) {
    const auto first = std::find_if(name.begin(), name.end(), [](unsigned char c) { return std::isdigit(c); });
    if (first == name.end()) return std::nullopt;
    const auto last = std::find_if(first, name.end(), [](unsigned char c) { return !std::isdigit(c); });
    return JsonField::wholeFromText(std::string(first, last));
}

// Adding kDaySeconds - 1 before dividing rounds up: 1 second past the end gives 86400 / 86400 = 1,
// 86400 seconds still give 1, and 86401 give 2. Day 1 therefore starts one second after the end.
int64_t MonthlyFund::dayCount(int64_t now, int64_t end) {
    return now > end ? (now - end + kDaySeconds - 1) / kDaySeconds : 0;
}

// The award list is checked first, so a claimed row stays Taken however many days have passed. A
// row without an id cannot be Taken, and one without `days` counts as 0 and is Due at once.
MonthlyFund::RowState MonthlyFund::rowState(const Json& row, const Json& award, int64_t days) {
    const auto id = JsonField::wholeAt(row, "id");
    if (id && award.is_array())
        for (const Json& taken : award)
            if (JsonField::whole(taken) == *id) return Taken;
    return days >= JsonField::wholeOr(row, "days", 0) ? Due : NotYet;
}

// An entry that is not a whole number gives an empty optional, which does not equal the amount, so
// odd entries are passed over.
bool MonthlyFund::bought(const Json& buy, std::optional<int64_t> amount) {
    if (!amount || !buy.is_array()) return false;
    return std::any_of(buy.begin(), buy.end(), [&](const Json& v) {
        const auto n = v.is_string() ? JsonField::wholeFromText(v.get<std::string>()) : JsonField::whole(v);
        return n == *amount;
    });
}

void MonthlyFund::updateView() {
    _built = true;
    const int64_t actID = activityID();
    const Json& progress = ActivityListPage::record(actID);
    const Json* buy = JsonField::find(progress, "buy");
    const Json* award = JsonField::find(progress, "award");
    // Stands in for a missing list. It is const like *buy and *award, so the conditional
    // expressions below yield a reference and copy nothing.
    const Json noList = Json::array();
    if (_content) _content->removeFromParent();
    _content = nullptr;

    // An index below 1 would wrap in the cast to size_t below and read past the two-element
    // arrays.
    const int shown = std::max(1, getCurrentCheckBox());
    std::array<std::optional<int64_t>, 2> amounts;
    std::array<bool, 2> hasBuy{};
    // Both funds are worked out, not just the shown one, because the other tab's red point depends
    // on them.
    for (size_t i = 0; i < 2; ++i) {
        amounts[i] = amountOf(JsonField::textOr(viewInfo(), kTabNames[i], ""));
        hasBuy[i] = bought(buy ? *buy : noList, amounts[i]);
    }
    const size_t at = static_cast<size_t>(shown - 1);
    const int64_t end = ActivityManager::activityTime(JsonField::find(viewInfo(), "to_end_time") ? viewInfo()["to_end_time"] : Json());
    // Without a server manager this is 0, so for a positive end the sale counts as still running.
    const int64_t now = serverNow();
    const int64_t days = dayCount(now, end);

    Json info = {{"multy", kMultiple},
                 {"actID", actID},
                 {"Tab_name", JsonField::textOr(viewInfo(), kTabNames[at], "")},
                 {"prompt", JsonField::textOr(viewInfo(), kPrompts[at], "")},
                 {"to_end_time", JsonField::textOr(viewInfo(), "to_end_time", "")},
                 {"podium_deadline", JsonField::textOr(viewInfo(), "podium_deadline", "")},
                 {"hasBuy", hasBuy[at]}};
    std::vector<Json> rows;
    std::array<bool, 2> due{};
    for (Json& row : ActivityListPage::caseRows(actID)) {
        // The default -1 matches no fund, as an amount is read from digits alone and has no sign.
        const int64_t topup = JsonField::wholeOr(row, "topup", -1);
        const RowState state = rowState(row, award ? *award : noList, days);
        // This must come before the filter below, which drops the other fund's rows; after it, the
        // other tab would not learn of its due rows.
        for (size_t i = 0; i < 2; ++i)
            if (amounts[i] && topup == *amounts[i] && state == Due) due[i] = true;
        if (!amounts[at] || topup != *amounts[at]) continue;
        row["state"] = state;
        rows.push_back(std::move(row));
    }
    // Rows of the same day follow their id.
    std::stable_sort(rows.begin(), rows.end(), [](const Json& a, const Json& b) {
        // With (days 3, id 7), (days 1, id 9) and (days 3, id 2) the order becomes ids 9, 2, 7.
        const int64_t da = JsonField::wholeOr(a, "days", 0), db = JsonField::wholeOr(b, "days", 0);
        if (da != db) return da < db;
        return JsonField::wholeOr(a, "id", 0) < JsonField::wholeOr(b, "id", 0);
    });
    // Starting from an array gives the node an empty list, not null, when the fund has no rows.
    Json cfg = Json::array();
    for (Json& row : rows) cfg.push_back(std::move(row));
    _record = {{"info", std::move(info)}, {"cfg", std::move(cfg)}, {"days", days}};

    auto refresh = whileAlive([this] { updateView(); });
    // At the exact end second the purchase node still shows, which agrees with dayCount giving 0
    // there.
    if (hasBuy[at] && now > end) {
        auto node = platform::ui::create<MFundNode2>();
        node->setDelegate(refresh);
        node->setData(_record);
        _content = node;
    } else {
        auto node = platform::ui::create<MFundNode1>();
        node->setDelegate(refresh);
        node->setData(_record);
        _content = node;
    }
    _content->setPosition({0, extraHeight()});
    addChild(_content);

    for (size_t i = 0; i < 2; ++i) {
        const bool open = now < end && !hasBuy[i] && amounts[i];
        // The shown tab's point stays dark, since its content is already in view.
        const bool lit = i != at && (due[i] || open);
        auto button = _group ? _group->getButtonByIndex(static_cast<int>(i) + 1) : nullptr;
        // The point is made once per tab and later only shown or hidden; making it on each redraw
        // would pile up sprites on the button. Buttons count from 1, hence the + 1.
        if (!_redPoints[i] && button) _redPoints[i] = lazy::addRedPoint(button, {kRedPointAt[0], kRedPointAt[1]});
        if (_redPoints[i]) _redPoints[i]->setVisible(lit);
    }
}

bool MonthlyFund::hasRedPoint(int tab) const {
    // Tab 0 wraps to a huge index, which the range test rejects before the array is read.
    const size_t at = static_cast<size_t>(tab - 1);
    return at < 2 && _redPoints[at] && _redPoints[at]->isVisible();
}
