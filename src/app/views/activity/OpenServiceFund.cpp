/*
 * Runs the open-service fund page: a one-time purchase whose price is paid back in steps on tab 1,
 * and rewards tied to the server's number of buyers on tab 2. The constructor takes the fixed
 * figures from the client tables, init builds the static parts, and updateView reads the fund
 * record into _data and redraws from it. Buying and claiming have narrower handlers that read
 * _data again and refresh just the parts concerned. _tab picks the table, the panel and the
 * record's list together.
 */
#include "app/views/activity/OpenServiceFund.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "app/components/RichLabel.h"
#include "app/components/UITableView.h"
#include "app/utility/ArmatureHelpers.h"
#include "app/utility/lazy.h"
#include "app/views/activity/ActivityListCell.h"
#include "app/views/activity/ActivityListPage.h"
#include "app/views/activity/ActivityPageTable.h"
#include "app/views/activity/OpenServiceFundCell.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "launcher/LauncherConfig.h"
#include "managers/ActivityManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ClippingNode.h"
#include "platform/scene/DrawNode.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

// Runs during static initialisation, so the type is in the page table before the program's main
// code starts.
const bool registered = ActivityPageTable::add<OpenServiceFund>(OpenServiceFund::kType);

constexpr const char* kRebateTable = "activitydailyfundrebate";
constexpr const char* kWelfareTable = "activitydailyfundall";
// The labels a rich label takes the place of: the buyers, the player's VIP, the VIP needed.
constexpr const char* kRichAt[3] = {"lbl_0", "lbl_7", "lbl_8"};
// Sizes and widths run parallel to kRichAt, and the same index is passed to setRich: 0 buyers, 1
// own VIP, 2 VIP needed. Reordering one means reordering the others and those calls.
constexpr float kRichSizes[3] = {22, 22, 18};
constexpr float kRichWidths[3] = {560, 380, 380};
constexpr const char* kTabs[2] = {"btnTab1", "btnTab2"};
constexpr float kRedPointAt[2] = {140, 46};

int64_t ctrlWhole(const char* name) {
    return g_clientDB ? g_clientDB->getCtrlWhole(name).value_or(0) : 0;
}

// A missing list or one that is not an array holds nothing, so its rewards count as unclaimed.
bool holds(const Json& data, const char* list, int64_t id) {
    const Json* ids = JsonField::find(data, list);
    if (!ids || !ids->is_array()) return false;
    return std::any_of(ids->begin(), ids->end(), [id](const Json& v) { return JsonField::whole(v) == id; });
}

// Walks the whole subtree. init calls it before the rich labels are added, so these do not pass
// through it.
void outlineLabels(platform::Node& node) {
    if (auto* label = dynamic_cast<platform::ui::Text*>(&node)) label->enableOutline({0, 0, 0, 255}, 1);
    for (const auto& child : node.getChildren()) outlineLabels(*child);
}

std::string withUnit(int64_t diamonds) { return std::to_string(diamonds) + texts::get(OpenServiceFund::kTextDiamondUnit); }

}  // namespace

OpenServiceFund::OpenServiceFund(Json entry)
    : ActivityPage(std::move(entry)), _extra(static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT)) {
    setName("OpenServiceFund");
    setContentSize(pageSize());
    // The sum of the rebate steps is what the fund pays back in full. It is kept for the multiple
    // and for the amount still due, so the table is not summed again on redraws.
    for (const Json& row : stepRows(kRebateTable)) _total += JsonField::wholeOr(row, "diamond", 0);
    _price = ctrlWhole("new_service_fund_cost");
    _vip = ctrlWhole("new_service_fund_need_vip");
}

OpenServiceFund::~OpenServiceFund() = default;

// Reads ids 1, 2, 3 and so on up to the first gap: a table with ids 1, 2 and 4 gives two rows. New
// steps must therefore continue the numbering. Without the table the loop does not start and the
// list is empty.
std::vector<Json> OpenServiceFund::stepRows(const char* name) {
    std::vector<Json> rows;
    const ConfigTable* table = g_clientDB ? g_clientDB->findTable(name) : nullptr;
    for (int64_t id = 1; table; ++id) {
        const Json* row = table->findByJsonKey(Json(id));
        if (!row) break;
        rows.push_back(*row);
    }
    return rows;
}

// Integer division drops the rest: 1000 back for a price of 300 shows 3. The test also avoids
// dividing by 0 when the price is not configured.
int64_t OpenServiceFund::multipleOf(int64_t total, int64_t price) { return price > 0 ? total / price : 0; }

// The lowest digit comes first: 57 gives {7, 5, 0, 0}. The clamp keeps a negative count from
// producing negative digits, and a value that is no whole number counts as 0.
std::array<int, 4> OpenServiceFund::digitsOf(const Json& count) {
    int64_t n = std::clamp<int64_t>(JsonField::whole(count).value_or(0), 0, kMaxShownBuyers);
    std::array<int, 4> digits{};
    for (int& digit : digits) {
        digit = static_cast<int>(n % 10);
        n /= 10;
    }
    return digits;
}

void OpenServiceFund::init() {
    ActivityListPage::addBackground(*this, _extra);
    if (root()) root()->setPosition({0, _extra});
    // Every label of the head is outlined thinly; three become rich labels in place.
    if (root()) outlineLabels(*root());
    // The plain label is emptied but stays in the tree, as it supplies the position and the
    // parent. If it is missing, _rich keeps a null at that index and setRich passes over it.
    for (size_t i = 0; i < _rich.size(); ++i) {
        auto at = part<platform::ui::Text>(kRichAt[i]);
        if (!at || !at->getParent()) continue;
        at->setString("");
        RichLabel::Params params;
        params.fontSize = kRichSizes[i];
        params.dimensions = {kRichWidths[i], 0};
        _rich[i] = RichLabel::create(params);
        _rich[i]->setName(std::string(kRichAt[i]) + "_rich");
        _rich[i]->setPosition(at->getPosition());
        at->getParent()->addChild(_rich[i]);
    }
    // The five rule texts must have consecutive ids: lbl_20 takes kTextRulesFirst and lbl_24 takes
    // kTextRulesFirst + 4.
    for (int i = 0; i < 5; ++i) setText("lbl_2" + std::to_string(i), texts::get(kTextRulesFirst + i));
    setText("lbl_2", texts::get(kTextTimes));
    setText("lbl_4", texts::get(kTextPriceTitle));
    setText("lbl_5", texts::get(kTextRefundTitle));
    setText("lbl_9", texts::get(kTextPaidBack));
    setText("lbl_10", texts::get(kTextStillDue));
    setText("lbl_11", texts::get(kTextServerBuyers));
    setText("lbl_12", texts::get(kTextWelfareTitle));
    setText("lbl_13", texts::get(kTextWelfareDesc));
    setText("lblBuyFund", texts::get(kTextBought));
    setText("btnBuyFund", texts::get(kTextBuy));
    setText("btnRecharge", texts::get(ActivityListCell::kTextTopUp));
    setText("btnBuy", texts::get(kTextGoBuy));
    setText(kTabs[0], texts::get(kTextTab1));
    setText(kTabs[1], texts::get(kTextTab2));
    for (const char* name : {"btnRecharge", "btnBuyFund", "btnBuy", "btnTab1", "btnTab2"})
        if (auto widget = part<platform::ui::Widget>(name)) lazy::scaleBtn(widget, 1.1f);
    onClick("btnRecharge", [this] { onRechargeClicked(); });
    onClick("btnBuyFund", [this] { onBuyFundClicked(); });
    onClick("btnBuy", [this] { onBuyClicked(); });
    onClick("btnTab1", [this] { showListByType(1); });
    onClick("btnTab2", [this] { showListByType(2); });
    if (auto holder = part("Panel_Effect"))
        if (auto effect = getAnim("scene", kEffect)) {
            effect->setName("effect");
            effect->setPosition({holder->getContentSize().width / 2, holder->getContentSize().height / 2});
            holder->addChild(effect);
        }
    auto backdrop = platform::Scale9Sprite::create(ActivityListPage::kBackdrop);
    backdrop->setName("imgListBackdrop");
    backdrop->setAnchorPoint({0, 0});
    backdrop->setContentSize({kPageWidth, kListHeight});
    // The negative order puts the backdrop behind the page's other children.
    backdrop->setLocalZOrder(-1);
    addChild(backdrop);
    // The stencil covers the same area as the list, so rows scrolled beyond it are cut off instead
    // of drawn over the head.
    auto stencil = platform::DrawNode::create();
    stencil->drawSolidRect({0, 0}, {kPageWidth, kListHeight}, {1, 1, 1, 1});
    _clip = platform::ClippingNode::create(stencil);
    _clip->setName("listClip");
    addChild(_clip);
    // The page is empty until the hub's first updateView.
    for (const char* panel : {"Panel_1", "Panel_2"}) show(panel, false);
}

void OpenServiceFund::onEnter() {
    Screen::onEnter();
    if (!g_gameContext) return;
    keep(g_gameContext->addEvt(ACTIVITY_MSG::TAKE_FUND_REBATE, whileAlive([this](Json&) { onTakeFundRebateRsp(); })));
    keep(g_gameContext->addEvt(ACTIVITY_MSG::TAKE_FUND_AWARD, whileAlive([this](Json&) { onTakeFundAwardRsp(); })));
}

// _read lets showListByType redraw from now on. Without a manager the record is an empty object,
// which reads as not bought, no buyers and nothing claimed.
void OpenServiceFund::readData() {
    _read = true;
    _data = g_activityManager ? g_activityManager->getFundDB() : Json::object();
}

std::array<int, 4> OpenServiceFund::getFundNumbers() const {
    const Json* count = JsonField::find(_data, "fundNum");
    return digitsOf(count ? *count : Json(0));
}

bool OpenServiceFund::isFundRebateDraw(int64_t id) const { return holds(_data, "fundRebate", id); }
bool OpenServiceFund::isFundAwardDraw(int64_t id) const { return holds(_data, "fundAward", id); }

// Adds up the configured diamonds of the claimed step ids. The record holds ids and not amounts,
// so an id the table lacks adds nothing.
int64_t OpenServiceFund::getFundRebatedDiamond() const {
    const Json* taken = JsonField::find(_data, "fundRebate");
    const ConfigTable* table = g_clientDB ? g_clientDB->findTable(kRebateTable) : nullptr;
    if (!taken || !taken->is_array() || !table) return 0;
    int64_t sum = 0;
    for (const Json& id : *taken)
        if (const Json* row = table->findByJsonKey(Json(JsonField::whole(id).value_or(0))))
            sum += JsonField::wholeOr(*row, "diamond", 0);
    return sum;
}

// readData must come first, since the purchase state, the counts and the list rows below are taken
// from _data. Panels 1 and 2 follow the tab, while panels 3 and 4 follow the purchase.
void OpenServiceFund::updateView() {
    readData();
    const bool bought = JsonField::wholeOr(_data, "fund", 0) == 1;
    show("Panel_1", _tab == 1);
    show("Panel_2", _tab == 2);
    show("Panel_3", !bought);
    show("Panel_4", bought);
    if (bought) showDrawn(false);
    setText("lbl_1", std::to_string(multipleOf(_total, _price)));
    setText("lbl_3", texts::get(kTextAmount, _price));
    setText("lbl_6", texts::get(kTextAmount, _total));
    setRich(2, texts::get(kTextVipNeeded, _vip));
    setRich(0, texts::get(kTextBuyers, JsonField::wholeOr(_data, "fundNum", 0)));
    setRich(1, texts::get(kTextMyVip, g_selfModel ? g_selfModel->getMyVipLevel() : 0));
    showDigits();
    show("btnBuyFund", !bought);
    show("lblBuyFund", bought);
    updateListView();
    updateRedPoint();
}

void OpenServiceFund::setRich(size_t at, const std::string& text) {
    if (_rich[at]) _rich[at]->setLabelString(text);
}

void OpenServiceFund::showDigits() {
    const std::array<int, 4> digits = getFundNumbers();
    // lblNum_1 receives the units and lblNum_4 the thousands, following the order of digitsOf.
    for (size_t i = 0; i < digits.size(); ++i) setText("lblNum_" + std::to_string(i + 1), std::to_string(digits[i]));
}

// Right after buying, nothing has been paid back, so 0 and the full total are written with a text
// of their own. Otherwise the two figures add up to _total: with 1000 in total and 300 drawn, 700
// remain.
void OpenServiceFund::showDrawn(bool justBought) {
    if (justBought) {
        setText("lblDrawNum", texts::get(kTextJustBought, 0));
        setText("lblRemainNum", texts::get(kTextJustBought, _total));
        return;
    }
    const int64_t drawn = getFundRebatedDiamond();
    setText("lblDrawNum", withUnit(drawn));
    setText("lblRemainNum", withUnit(_total - drawn));
}

void OpenServiceFund::showListByType(int index) {
    // _tab - 1 indexes _shownBefore, so a value other than 1 or 2 must not get through.
    if (index != 1 && index != 2) return;
    if (index == _tab) return;
    _tab = index;
    // Before the first read the choice is just remembered, and the first updateView draws that
    // tab.
    if (_read) updateView();
}

// Works on copies of the table rows and adds what a cell needs to know. Rebate rows carry whether
// this player bought the fund, welfare rows the server's count of buyers.
std::vector<Json> OpenServiceFund::initDataSource() const {
    std::vector<Json> rows;
    const bool rebate = _tab == 1;
    for (Json row : stepRows(rebate ? kRebateTable : kWelfareTable)) {
        const int64_t id = JsonField::wholeOr(row, "ID", 0);
        row["index"] = _tab;
        row["isDraw"] = rebate ? isFundRebateDraw(id) : isFundAwardDraw(id);
        row["actID"] = activityID();
        if (rebate) row["isFund"] = JsonField::wholeOr(_data, "fund", 0) == 1;
        else row["fundNum"] = JsonField::wholeOr(_data, "fundNum", 0);
        rows.push_back(std::move(row));
    }
    // Claimed rows sink to the end, and each group runs by ID: with 1 and 3 claimed out of 1 to 4,
    // the order is 2, 4, 1, 3.
    std::stable_sort(rows.begin(), rows.end(), [](const Json& a, const Json& b) {
        const bool takenA = a.value("isDraw", false), takenB = b.value("isDraw", false);
        if (takenA != takenB) return !takenA;
        return JsonField::wholeOr(a, "ID", 0) < JsonField::wholeOr(b, "ID", 0);
    });
    return rows;
}

// Builds a new table on each call, so the old one must leave the clip first or both would be
// drawn. Each cell gets a callback to updateView, which in turn replaces the cells.
void OpenServiceFund::updateListView() {
    if (_table) _table->removeFromParent();
    _cells.clear();
    _table = UITableView::create();
    _table->setName("tableView");
    _table->setDirection(platform::ui::ScrollView::Direction::VERTICAL);
    _table->setContentSize({kPageWidth, kListHeight});
    if (_clip) _clip->addChild(_table);
    for (const Json& row : initDataSource())
        _cells.push_back(platform::ui::create<OpenServiceFundCell>(row, whileAlive([this] { updateView(); })));
    // Kept per tab, so fillTable gets true on a tab's first fill and false on later ones,
    // including a return to that tab.
    bool& before = _shownBefore[static_cast<size_t>(_tab - 1)];
    ActivityListPage::fillTable(*_table, _cells, kCellHeight, !before);
    before = true;
}

void OpenServiceFund::updateRedPoint() {
    // The lights come from the manager's own checks, not from _data, in the order of kTabs: rebate
    // first, then welfare.
    const bool lit[2] = {g_activityManager && g_activityManager->isActivity102FundRebatePrize(),
                         g_activityManager && g_activityManager->isActivity102FundAllPrize()};
    for (size_t i = 0; i < 2; ++i) {
        auto tab = part<platform::ui::Button>(kTabs[i]);
        if (!tab) continue;
        if (!_redPoints[i]) _redPoints[i] = lazy::addRedPoint(tab, {kRedPointAt[0], kRedPointAt[1]});
        if (_redPoints[i]) _redPoints[i]->setVisible(lit[i]);
        tab->setTitleText(texts::get(i == 0 ? kTextTab1 : kTextTab2));
        // The shown tab's caption stands out.
        tab->setTitleColor(static_cast<int>(i) + 1 == _tab ? platform::Color3B(255, 210, 60) : platform::Color3B::white());
    }
    if (g_clientDB && g_clientDB->getCtrlCfgBtName(kNoSecondTab)) {
        show(kTabs[1], false);
        // This method runs on each redraw, so _tabMoved limits the shift to one time; otherwise
        // the button would wander by kTabShift with each pass.
        if (auto first = part(kTabs[0]); first && !_tabMoved) {
            first->setPosition({first->getPosition().x + kTabShift, first->getPosition().y});
            _tabMoved = true;
        }
    }
}

bool OpenServiceFund::hasRedPoint(int tab) const {
    // Tab 0 wraps to a huge index and fails the range test before the array is read.
    const size_t at = static_cast<size_t>(tab - 1);
    return at < 2 && _redPoints[at] && _redPoints[at]->isVisible();
}

void OpenServiceFund::onRechargeClicked() { ActivityPage::openCharge(); }

// The checks run from VIP level to diamonds to sending, and the first that fails ends the attempt
// with its own message. Without a player model both values count as 0.
void OpenServiceFund::onBuyFundClicked() {
    if (!g_tipManager) return;
    const int64_t vip = g_selfModel ? g_selfModel->getMyVipLevel() : 0;
    if (vip < _vip) {
        g_tipManager->flyMsg(texts::get(kTextVipLow, _vip, multipleOf(_total, _price)));
        return;
    }
    if ((g_selfModel ? g_selfModel->getDiamond() : 0) < _price) {
        // The callback captures nothing of the page, so it still works if the page is gone when
        // the player answers.
        g_tipManager->showConfirm(
            [](int button) {
                if (button == 2) ActivityPage::openCharge();
            },
            texts::get(kTextDialogTitle), texts::get(kTextDiamondsShort), texts::get(kTextLater), texts::get(kTextTopUp));
        return;
    }
    if (!g_svrManager) return;
    g_svrManager->s_httpRequest("buyFund", whileAlive([this](const Json&, const std::string&) { onBuyFundRsp(); }),
                                Json::object());
}

// Refreshes the parts one by one instead of calling updateView, which would replace the
// just-bought figures with showDrawn(false). The list is rebuilt because rebate rows carry the
// purchase state, and the activity's event goes out last, once the page is up to date.
void OpenServiceFund::onBuyFundRsp() {
    readData();
    showDigits();
    show("btnBuyFund", false);
    show("lblBuyFund", true);
    show("Panel_3", false);
    show("Panel_4", true);
    showDrawn(true);
    setRich(0, texts::get(kTextBuyers, JsonField::wholeOr(_data, "fundNum", 0)));
    updateListView();
    updateRedPoint();
    ActivityPage::changed(activityID());
}

// Claiming a rebate changes the drawn and remaining amounts, so these are written again. The list
// itself is not rebuilt here.
void OpenServiceFund::onTakeFundRebateRsp() {
    readData();
    if (JsonField::wholeOr(_data, "fund", 0) == 1) showDrawn(false);
    updateRedPoint();
}

// Welfare rewards do not count towards the amount paid back, so the drawn figures stay as they
// are.
void OpenServiceFund::onTakeFundAwardRsp() {
    readData();
    updateRedPoint();
}
