/*
 * Shows a check-in page with two tabs, a scrolling grid of days and a VIP panel. refresh turns the
 * activity's progress record and its configured rows into the members that the drawing methods
 * read, so it has to run before them. updateView does both for the tab in _index: it builds the
 * grid on tab 1, drops it on tab 2, and then sets the panel and the tabs' red points. The server's
 * answer to a VIP sign and the activity's event start a refresh as well, the latter only while the
 * listener is held.
 */
#include "app/views/activity/Activity1.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <tuple>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/components/UITableView.h"
#include "app/components/UITableViewItem.h"
#include "app/utility/lazy.h"
#include "app/views/activity/ActivityCell1.h"
#include "app/views/activity/ActivityListPage.h"
#include "app/views/activity/ActivityPageTable.h"
#include "app/components/UIGroup.h"
#include "app/components/UISelectButton.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "launcher/LauncherConfig.h"
#include "managers/ActivityManager.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ClippingNode.h"
#include "platform/scene/DrawNode.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

// Runs during static initialisation, so the page table can make this page from its type number.
const bool registered = ActivityPageTable::add<Activity1>(Activity1::kType);

std::vector<std::string> tabLabels(const Json& entry) {
    return {JsonField::textOr(entry, "Tab1_name", ""), JsonField::textOr(entry, "Tab2_name", "")};
}

BaseListView::Options tabOptions() {
    const float extra = static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT);
    BaseListView::Options options;
    // Measured down from the top of the page, extra height included, so the tabs keep their
    // distance from the top on taller screens.
    options.btnPos = {0, ActivityPage::kPageHeight + extra - Activity1::kTabsFromTop};
    options.fontSizeNormal = 20;
    options.fontSizeSelected = 24;
    // The page draws its own backdrop; the frame stays a thin line round the grid.
    options.frameSize = platform::Size(Activity1::kGridWidth, Activity1::kGridHeight + extra);
    options.framePos = {0, extra};
    options.showMask = false;
    return options;
}

bool isToday(int64_t time, int64_t now) { return lazy::getIntervalDay(now, time) == 0; }

}  // namespace

// The tab labels are read from `entry` before it is moved away. Bases are built in the order the
// class declares them, so Screen has to come before ActivityPage there.
Activity1::Activity1(Json entry)
    : Screen(tabLabels(entry), tabOptions()), ActivityPage(std::move(entry)),
      _extra(static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT)) {
    setName("Activity1");
    setContentSize(pageSize());
}

Activity1::~Activity1() = default;

void Activity1::init() {
    ActivityListPage::addBackground(*this, _extra);
    auto backdrop = platform::Scale9Sprite::create(ActivityListPage::kBackdrop);
    backdrop->setName("imgGridBackdrop");
    backdrop->setAnchorPoint({0, 0});
    backdrop->setContentSize({kGridWidth, kGridHeight + _extra});
    backdrop->setLocalZOrder(-1);
    addChild(backdrop);
    _gridBackdrop = backdrop;

    _prompt = platform::ui::Text::create(JsonField::textOr(viewInfo(), "prompt1", ""), "", 20);
    _prompt->setName("lblPrompt");
    _prompt->setPosition({kGridWidth / 2, kPromptAt + _extra});
    addChild(_prompt);

    // The stencil covers the grid's area, and buildGrid puts the table under this clip, so rows
    // scrolled beyond the area are cut off.
    auto stencil = platform::DrawNode::create();
    stencil->drawSolidRect({0, 0}, {kGridWidth, kGridHeight + _extra}, {1, 1, 1, 1});
    _clip = platform::ClippingNode::create(stencil);
    _clip->setName("gridClip");
    addChild(_clip);

    // The VIP panel: the page's layout, shown on tab 2.
    if (root()) root()->setPosition({0, _extra});
    setText("lblRule", texts::get(kTextRule));
    setText("lblDesc", texts::get(kTextDesc));
    setText("btnCharge", texts::get(kTextCharge));
    setText("btnSign", texts::get(kTextSign));
    setText("imgDraw", texts::get(kTextTaken));
    onClick("btnCharge", [] { ActivityPage::openCharge(); });
    onClick("btnSign", [this] { onVipSign(); });
    // Hidden until drawVip finds tab 2 selected.
    if (root()) root()->setVisible(false);
    // The base's frame is a filled panel: over the grid it would hide the rows.
    if (getFrame()) getFrame()->setVisible(false);
    // The base stands its tabs closer than the tab art is wide.
    for (int tab = 1; _group && tab <= _group->getBtnCount(); ++tab)
        _group->getButtonByIndex(tab)->setPositionX(kTabLeft + static_cast<float>(tab - 1) * kTabStep);
    _index = 1;
}

void Activity1::refresh() {
    const int64_t actID = activityID();
    const Json& progress = ActivityListPage::record(actID);
    const int64_t now = g_svrManager ? g_svrManager->getNowServerTime() : 0;
    const int64_t checkNormal = JsonField::wholeOr(progress, "checkNormal", 0);
    const bool normalToday = progress.is_object() && isToday(JsonField::wholeOr(progress, "normalTime", 0), now);
    _vipToday = progress.is_object() && isToday(JsonField::wholeOr(progress, "vipTime", 0), now);
    _checkVip = JsonField::wholeOr(progress, "checkVip", 0);
    // When the last day of the first cycle is taken, its rows stay for the rest of that day; the
    // later cycle's rows replace them from the next day on.
    const bool laterCycle = checkNormal > kCycle || (checkNormal == kCycle && !normalToday);

    _rows.clear();
    _vipRows.clear();
    for (const Json& row : ActivityListPage::caseRows(actID)) {
        // 2 marks a VIP row, 1 a row of the first cycle and 3 one of the later cycles; a row with
        // another value is left out.
        const int64_t display = JsonField::wholeOr(row, "Display", 0);
        if (display == 2) _vipRows.push_back(row);
        else if ((display == 3 && laterCycle) || (display == 1 && !laterCycle)) _rows.push_back(row);
    }
    const auto byDay = [](const Json& a, const Json& b) {
        return std::make_tuple(JsonField::wholeOr(a, "Display", 0), JsonField::wholeOr(a, "number_days", 0)) <
               std::make_tuple(JsonField::wholeOr(b, "Display", 0), JsonField::wholeOr(b, "number_days", 0));
    };
    // Order matters beyond looks: positions are numbered from it just below, and the VIP row is
    // picked by its index. Rows with equal keys keep their configured order.
    std::stable_sort(_rows.begin(), _rows.end(), byDay);
    std::stable_sort(_vipRows.begin(), _vipRows.end(), byDay);
    const int64_t c = g_activityManager ? g_activityManager->getActivity1CheckDays(actID, 1) : 0;
    int64_t p = 0;
    // A cell is made from its row alone, so the page-wide state travels in each row: its position
    // from 1, the days checked so far, and whether today's is taken.
    for (Json& row : _rows) {
        row["kind"] = 1;
        row["p"] = ++p;
        row["c"] = c;
        row["today"] = normalToday ? 1 : 0;
    }
    // The VIP day runs 1 to 30: the next one until today's is taken.
    int64_t q = (_checkVip + (_vipToday ? 0 : 1)) % kCycle;
    // The remainder is 0 on a cycle's last day. With a cycle of 30, 29 days taken and today's
    // still open give 30 % 30 = 0, which is turned into 30; after 30 taken, the next day gives 31
    // % 30 = 1.
    if (q == 0 && _checkVip != 0) q = kCycle;
    // A day without a configured row leaves this null, and drawVip then never finds the top-up
    // sufficient.
    _vipRow = q >= 1 && q <= static_cast<int64_t>(_vipRows.size()) ? _vipRows[static_cast<size_t>(q - 1)] : Json();
    _built = true;
}

void Activity1::updateView() {
    // onDisappear drops the listener, so a page that becomes current again has to take it up here.
    listen();
    refresh();
    const bool normal = _index == 1;
    _gridBackdrop->setVisible(normal);
    _prompt->setVisible(normal);
    _clip->setVisible(normal);
    if (normal) buildGrid();
    else if (_grid) {
        // Leaving tab 1 discards the grid; coming back builds it anew from fresh rows.
        _grid->removeFromParent();
        _grid.reset();
        _cells.clear();
    }
    drawVip();
    setRedPoints();
}

void Activity1::buildGrid() {
    // Rebuilt from nothing each time, because the set of rows and the state inside them may both
    // have changed.
    if (_grid) _grid->removeFromParent();
    _cells.clear();
    const float height = kGridHeight + _extra;
    _grid = UITableView::create();
    _grid->setName("gridView");
    _grid->setDirection(platform::ui::ScrollView::Direction::VERTICAL);
    _grid->setContentSize({kGridWidth, height});
    _clip->addChild(_grid);
    for (const Json& row : _rows) {
        auto cell = platform::ui::create<ActivityCell1>(row);
        // The callback replaces the whole grid, the calling cell included, so a cell should not
        // count on still being in it afterwards.
        cell->setFunc(whileAlive([this] { updateView(); }));
        auto item = _grid->newItem(kRowHeight, cell);
        item->setContentSize({kGridWidth, kRowHeight});
        _grid->pushBackCustomItem(item);
        _cells.push_back(cell);
    }
    // The inner height read below depends on the items, so they are laid out first.
    _grid->doLayout();
    // The claimable day at the top, but never past the grid's last full screen.
    const int n = static_cast<int>(_rows.size());
    const int k = static_cast<int>(std::ceil(height / kRowHeight));
    const int c = _rows.empty() ? 0 : static_cast<int>(JsonField::wholeOr(_rows.front(), "c", 0));
    // With 30 rows, 6 to a screen and 10 days checked, row 11 comes first; with 28 checked it is
    // min(29, 25) = 25, so the last screen stays full. The lower bound of 1 covers lists shorter
    // than a screen.
    const int first = std::max(1, std::min(c + 1, n - k + 1));
    const float inner = _grid->getInnerContainerSize().height;
    const float lowest = height - inner;
    // At `lowest` the first row is at the top, and each row further down adds one row height, up
    // to 0, where the list's end is reached.
    _grid->setInnerContainerPosition({0, std::min(0.f, lowest + static_cast<float>(first - 1) * kRowHeight)});
}

// Reverses the scroll sum of buildGrid. Rounding absorbs float error and part-scrolled rows; 0
// means there is no grid.
int Activity1::firstShownRow() const {
    if (!_grid) return 0;
    const float height = kGridHeight + _extra;
    const float lowest = height - _grid->getInnerContainerSize().height;
    return static_cast<int>(std::lround((_grid->getInnerContainerPosition().y - lowest) / kRowHeight)) + 1;
}

void Activity1::drawVip() {
    if (!root()) return;
    root()->setVisible(_index == 2);
    if (_index != 2) return;
    const Json* progress = &ActivityListPage::record(activityID());
    const int64_t now = g_svrManager ? g_svrManager->getNowServerTime() : 0;
    // Only a top-up dated today counts; a sum left from an earlier day is disregarded.
    const bool toppedToday = progress->is_object() && isToday(JsonField::wholeOr(*progress, "topupTime", 0), now);
    const bool enough = toppedToday && !_vipRow.is_null() &&
                        JsonField::wholeOr(*progress, "topupNum", 0) >= JsonField::wholeOr(_vipRow, "Recharge_number", 0);
    // With 50 topped up today against a need of 60 the charge button shows; at 60 the sign button
    // replaces it, until today's reward is taken.
    show("btnCharge", !enough);
    show("btnSign", !_vipToday && enough);
    show("imgDraw", _vipToday);
    for (int slot = 1; slot <= 2; ++slot) {
        auto place = part("ProjectNode_" + std::to_string(slot));
        if (!place) continue;
        // The panel is redrawn after every refresh, so the previous icons go first or they would
        // pile up. A slot without a reward id then stays empty.
        place->removeAllChildren();
        const int64_t id = JsonField::wholeOr(_vipRow, "rewardid" + std::to_string(slot), 0);
        if (id <= 0) continue;
        if (auto icon = c_Base::createNode_ccs("c_Icon")) {
            place->addChild(icon);
            if (auto* view = c_Base::viewOf<c_Icon>(icon.get())) {
                view->setItemId(id, c_Icon::ShowOnlyNameBottom);
                view->setCount(static_cast<double>(JsonField::wholeOr(_vipRow, "reward_number" + std::to_string(slot), 0)));
                view->enableIconClick();
            }
        }
    }
}

void Activity1::onVipSign() {
    if (!g_svrManager) return;
    const int64_t actID = activityID();
    // In the answer refresh comes first, since drawVip reads the taken flag it updates. The
    // activity id is fixed at sending, so the change is reported for the activity that was signed.
    g_svrManager->s_httpRequest("checkVip", whileAlive([this, actID](const Json&, const std::string&) {
                                    refresh();
                                    drawVip();
                                    changed(actID);
                                }),
                                Json{{"actID", actID}});
}

void Activity1::setRedPoints() {
    for (int tab = 1; tab <= 2; ++tab) {
        auto& point = _points[tab - 1];
        auto button = _group ? _group->getButtonByIndex(tab) : nullptr;
        if (!button) continue;
        // Each tab's point is made once, when its button is first found, and afterwards only shown
        // or hidden.
        if (!point) {
            point = lazy::addRedPoint(button, {kTabPointAt.x, kTabPointAt.y});
        }
        const bool lit = g_activityManager && (tab == 1 ? g_activityManager->isActivity1CheckNormalPrize(activityID())
                                                        : g_activityManager->isActivity1CheckVipPrize(activityID()));
        if (point) point->setVisible(lit);
    }
}

bool Activity1::tabPointShown(int tab) const {
    const auto& point = tab >= 1 && tab <= 2 ? _points[tab - 1] : nullptr;
    return point && point->isVisible();
}

void Activity1::showListByType(int index) {
    _index = index;
    // Before the first refresh there are no rows to draw, so the tab is only remembered and the
    // first updateView shows it.
    if (_built) updateView();
}

void Activity1::listen() {
    // The registration test lets onEnter and updateView both call this without subscribing twice.
    if (!g_gameContext || !isRunning() || _listener.isRegistered()) return;
    _listener = g_gameContext->addEvt(eventName(activityID()), whileAlive([this](Json&) {
                                          // The event renews the data and the red points; the grid
                                          // and the panel are redrawn at the next updateView.
                                          refresh();
                                          setRedPoints();
                                      }));
}

void Activity1::onEnter() {
    Screen::onEnter();
    listen();
}

void Activity1::onExit() {
    // Released on leaving, so the page can subscribe again in onEnter.
    _listener.reset();
    Screen::onExit();
}

// A page that is not current hears nothing; its next updateView listens again.
void Activity1::onDisappear() { _listener.reset(); }
