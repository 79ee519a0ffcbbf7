/*
 * Builds a two-tab page of gifts tied to the player's VIP level. updateView drops whatever the
 * last tab left, then buildDaily fills a clipped table with cells, or buildWeekly loads a panel
 * whose strip of levels drives selectLevel and onBuy. _weekly tells later callbacks whether that
 * panel still stands, and _levels holds the rows that the strip's items and _selected index. A
 * purchase goes from onBuy through a confirm dialog to sendBuy, whose answer swaps the button for
 * the bought mark.
 */
#include "app/views/activity/VipGift.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/components/UITableView.h"
#include "app/utility/ArmatureHelpers.h"
#include "app/utility/lazy.h"
#include "app/views/activity/ActivityListPage.h"
#include "app/views/activity/ActivityPageTable.h"
#include "app/views/activity/VipGiftCell.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "launcher/LauncherConfig.h"
#include "managers/ActivityManager.h"
#include "managers/SvrManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TipManager.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/core/LocalTime.h"
#include "platform/scene/ClippingNode.h"
#include "platform/scene/Director.h"
#include "platform/scene/DrawNode.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = ActivityPageTable::add<VipGift>(VipGift::kType);

// The configured names are used only when there are exactly two, since the page has two tabs; one
// name or three fall back to the two texts here.
std::vector<std::string> tabLabels() {
    std::vector<std::string> labels;
    if (g_systemModelManager)
        if (auto names = g_systemModelManager->getSystemFuncsNames("VipGift")) labels = *names;
    if (labels.size() != 2) labels = {texts::get(144019), texts::get(144020)};
    return labels;
}

// Reads the extra height itself because it runs for the base class, before _extra is set. With 100
// extra the frame grows by 100 and the tabs move up by as much.
BaseListView::Options pageOptions() {
    const float extra = static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT);
    BaseListView::Options options;
    // The tabs stand at the page's top; the frame holds the head and the list below them.
    options.btnPos = {0, ActivityPage::kPageHeight + extra - 60};
    options.frameSize = platform::Size(ActivityPage::kPageWidth, ActivityPage::kPageHeight + extra - 60);
    options.framePos = {0, extra};
    options.showMask = false;
    options.addSize = platform::Size(50, 0);  // room for the longer of the two captions
    return options;
}

int64_t level() { return g_selfModel ? g_selfModel->getMyVipLevel() : 0; }

// Null is accepted and ignored, as is a node that is neither a text nor a button, so callers pass
// the result of findPart unchecked.
void setLabel(platform::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<platform::ui::Text*>(node)) label->setString(text);
    else if (auto* button = dynamic_cast<platform::ui::Button*>(node)) button->setTitleText(text);
}

}  // namespace

VipGift::VipGift(Json entry)
    : Screen(tabLabels(), pageOptions()), ActivityPage(std::move(entry)),
      _extra(static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT)) {
    setName("VipGift");
    setContentSize(pageSize());
}

VipGift::~VipGift() = default;

void VipGift::init() {
    ActivityListPage::addBackground(*this, _extra);
    // The page's own backdrop frames the list; the base's frame would cover it.
    if (getFrame()) getFrame()->setVisible(false);
    if (auto top = part("top")) top->setPosition({top->getPosition().x, top->getPosition().y + _extra});
    setText("lblTitle", texts::get(kTextTitle));
    setText("lblDesc", texts::get(kTextDesc));
    auto backdrop = platform::Scale9Sprite::create(ActivityListPage::kBackdrop);
    backdrop->setName("imgListBackdrop");
    backdrop->setAnchorPoint({0, 0});
    backdrop->setContentSize({kPageWidth, kListHeight + _extra});
    backdrop->setLocalZOrder(-1);
    addChild(backdrop);
    // The stencil has the size of the list area, so rows scrolled past its edges are cut instead
    // of drawn over the head. The clip is made once, while tables come and go inside it.
    auto stencil = platform::DrawNode::create();
    stencil->drawSolidRect({0, 0}, {kPageWidth, kListHeight + _extra}, {1, 1, 1, 1});
    _clip = platform::ClippingNode::create(stencil);
    _clip->setName("listClip");
    addChild(_clip);
}

std::vector<Json> VipGift::tableRows() {
    std::vector<Json> rows;
    const ConfigTable* table = g_clientDB ? g_clientDB->findTable("activitydailyvip") : nullptr;
    // Keys must run from 1 without a gap: with 1, 2 and 4 the walk stops after 2. Without the
    // table the condition is false at once and the result is empty.
    for (int64_t key = 1; table; ++key) {
        const Json* row = table->findByJsonKey(Json(key));
        if (!row) break;
        rows.push_back(*row);
    }
    return rows;
}

// A level 3 player gets the rows of 3 and 4; at the highest level only the own row is left. The
// walk ends at the next level's row, so the table has to list levels in rising order. A row
// without "vip" reads as -1 and matches no level from 0 up.
std::vector<Json> VipGift::dailyRows(int64_t mine) {
    std::vector<Json> rows;
    for (const Json& row : tableRows()) {
        const int64_t vip = JsonField::wholeOr(row, "vip", -1);
        if (vip == mine) rows.push_back(row);
        if (vip == mine + 1) {
            rows.push_back(row);
            break;
        }
    }
    return rows;
}

// A choice made before the first updateView is only remembered, and that update then builds the
// chosen tab.
void VipGift::showListByType(int index) {
    _index = index;
    if (_read) updateView();
}

// The countdown stops and both tabs' nodes are dropped before either is built, so a refresh or a
// tab change can't leave two lists or two panels. The pointers are cleared with the nodes because
// selectLevel, tick and the purchase answer test _weekly for null.
void VipGift::updateView() {
    _read = true;
    stopCountdown();
    if (auto backdrop = getChildByName("imgListBackdrop")) backdrop->setVisible(_index == 1);
    if (_table) _table->removeFromParent();
    _table = nullptr;
    _cells.clear();
    if (_weekly) _weekly->removeFromParent();
    _weekly = nullptr;
    if (_index == 1) buildDaily();
    else buildWeekly();
}

void VipGift::buildDaily() {
    const Json& progress = g_activityManager ? g_activityManager->getActVipDB() : Json();
    const int64_t mine = level();
    // The record names the level whose gift was taken and is no plain flag: 3 counts as taken for
    // a level 3 player, but not after a rise to 4. An absent value reads as -1, which leaves the
    // gift open.
    const bool taken = JsonField::wholeOr(progress, "vipDaily", -1) == mine;
    _table = UITableView::create();
    _table->setName("tableView");
    _table->setDirection(platform::ui::ScrollView::Direction::VERTICAL);
    _table->setContentSize({kPageWidth, kListHeight + _extra});
    if (_clip) _clip->addChild(_table);
    // Each row is copied because fields are added to it for the cell. Both rows get the same taken
    // value; the cell acts on it only in the row of the player's own level.
    for (Json row : dailyRows(mine)) {
        row["actID"] = activityID();
        row["taken"] = taken ? 1 : 0;
        _cells.push_back(platform::ui::create<VipGiftCell>(row));
    }
    ActivityListPage::fillTable(*_table, _cells, kCellHeight, !_filled);
    _filled = true;
}

void VipGift::buildWeekly() {
    // Without the layout _weekly stays null, so no strip is built and no countdown starts.
    auto panel = platform::ui::loadLayoutInto(*this, kWeeklyLayout, false);
    if (!panel) return;
    _weekly = panel;
    _weekly->setPosition({0, _extra / 2});
    auto find = [this](const char* name) { return platform::ui::findPart<platform::Node>(_weekly, name, kind()); };
    setLabel(find("lbl_3").get(), texts::get(kTextPackTitle));
    setLabel(find("lbl_4").get(), texts::get(kTextPrice));
    setLabel(find("lbl_6").get(), texts::get(kTextReset));
    setLabel(find("lblBuy").get(), texts::get(kTextBought));
    setLabel(find("btnBuy").get(), texts::get(kTextBuy));
    if (auto holder = find("Panel_Effect"))
        if (auto effect = getAnim("scene", kEffect)) {
            effect->setName("effect");
            effect->setPosition({holder->getContentSize().width / 2, holder->getContentSize().height / 2});
            holder->addChild(effect);
        }
    if (auto buy = std::dynamic_pointer_cast<platform::ui::Widget>(find("btnBuy"))) {
        lazy::scaleBtn(buy, 1.1f);
        buy->setTouchEnabled(true);
        buy->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onBuy(); }));
    }
    // Each item's click keeps its position i, which is the index into _levels; rows and strip are
    // replaced together here so that the two agree.
    _levels = tableRows();
    if (auto strip = std::dynamic_pointer_cast<platform::ui::ListView>(find("lv"))) {
        strip->setDirection(platform::ui::ScrollView::Direction::HORIZONTAL);
        strip->setBounceEnabled(true);
        strip->removeAllItems();
        for (size_t i = 0; i < _levels.size(); ++i) {
            const int64_t vip = JsonField::wholeOr(_levels[i], "vip", 0);
            auto item = platform::ui::Layout::create();
            item->setContentSize({kLevelWidth, kLevelHeight});
            item->setTag(static_cast<int>(vip));
            item->setName("level" + std::to_string(vip));
            auto picture = platform::Sprite::create(kLevelPicture);
            picture->setScale(0.7f);
            picture->setPosition({kLevelWidth / 2, kLevelHeight / 2});
            item->addChild(picture);
            auto frame = platform::Sprite::create(kSelectionFrame);
            frame->setName("frame");
            frame->setScale(0.7f);
            frame->setPosition({kLevelWidth / 2, kLevelHeight / 2});
            item->addChild(frame);
            auto number = platform::ui::Text::create(std::to_string(vip), "", 24);
            number->setName("number");
            number->setPosition({kLevelWidth / 2, kLevelHeight / 2 + 12});
            item->addChild(number);
            auto word = platform::ui::Text::create("VIP", "", 24);
            word->setName("word");
            word->setPosition({kLevelWidth / 2, kLevelHeight / 2 - 16});
            item->addChild(word);
            item->setTouchEnabled(true);
            item->addClickEventListener(whileAlive([this, i](platform::ui::Widget*) { selectLevel(static_cast<int>(i)); }));
            strip->pushBackCustomItem(item);
        }
        strip->doLayout();
    }
    // -1 makes the first selectLevel count as a change; with 0 left from before it would return at
    // once and leave the new panel unfilled. With an empty table it stays -1, and onBuy then does
    // nothing.
    _selected = -1;
    selectLevel(0);
    startCountdown();
}

void VipGift::selectLevel(int index) {
    if (!_weekly || index == _selected || index < 0 || index >= static_cast<int>(_levels.size())) return;
    _selected = index;
    drawLevels();
    const Json& row = _levels[size_t(index)];
    const int64_t vip = JsonField::wholeOr(row, "vip", 0);
    auto find = [this](const char* name) { return platform::ui::findPart<platform::Node>(_weekly, name, kind()); };
    setLabel(find("lbl_1").get(), texts::get(kTextPackName, vip));
    setLabel(find("lbl_5").get(), texts::get(kTextPackRule, vip));
    if (auto holder = find("icon")) {
        // Each selection adds a fresh icon, so the previous one has to go first. Only the first
        // object of the pack and its count are shown.
        holder->removeAllChildren();
        const Json* ids = JsonField::find(row, "weekObjID");
        const Json* counts = JsonField::find(row, "weekObjNum");
        if (ids && counts && ids->is_array() && counts->is_array() && !ids->empty() && !counts->empty())
            if (auto icon = c_Base::createNode_ccs("c_Icon")) {
                icon->setName("packIcon");
                icon->setPosition({holder->getContentSize().width / 2, holder->getContentSize().height / 2});
                holder->addChild(icon);
                if (auto* view = c_Base::viewOf<c_Icon>(icon.get())) {
                    view->setItemId(JsonField::whole((*ids)[0]).value_or(0), c_Icon::ShowNoName);
                    view->setCount(static_cast<double>(JsonField::whole((*counts)[0]).value_or(0)));
                    view->enableIconClick();
                }
            }
    }
    setLabel(find("lblOrigPrice").get(), std::to_string(JsonField::wholeOr(row, "diamondOrig", 0)));
    setLabel(find("lblPrice").get(), std::to_string(JsonField::wholeOr(row, "diamond", 0)));
    // vipWeekly lists the levels already bought: [1, 3] marks pack 3 as bought and leaves pack 2
    // on sale. Without a list nothing counts as bought.
    bool bought = false;
    if (g_activityManager)
        if (const Json* weekly = JsonField::find(g_activityManager->getActVipDB(), "vipWeekly"); weekly && weekly->is_array())
            for (const Json& v : *weekly) bought = bought || JsonField::whole(v) == vip;
    if (auto buy = find("btnBuy")) buy->setVisible(!bought);
    if (auto mark = find("lblBuy")) mark->setVisible(bought);
}

void VipGift::drawLevels() {
    auto strip = std::dynamic_pointer_cast<platform::ui::ListView>(platform::ui::findPart<platform::Node>(_weekly, "lv", kind()));
    if (!strip) return;
    int i = 0;
    for (const auto& item : strip->getItems()) {
        const bool selected = i++ == _selected;
        if (auto frame = item->getChildByName("frame")) frame->setVisible(selected);
        if (auto* number = dynamic_cast<platform::ui::Text*>(item->getChildByName("number").get()))
            number->setTextColor(selected ? platform::Color4B(255, 255, 0, 255) : platform::Color4B(255, 200, 0, 255));
        if (auto* word = dynamic_cast<platform::ui::Text*>(item->getChildByName("word").get()))
            word->setTextColor(selected ? platform::Color4B(255, 200, 0, 255) : platform::Color4B(240, 221, 188, 255));
    }
}

// The level is checked before the diamonds, so a player short of both is told about the level.
// Button 2 is the one that acts in all three dialogs; any other changes nothing here.
void VipGift::onBuy() {
    if (_selected < 0 || _selected >= static_cast<int>(_levels.size()) || !g_tipManager) return;
    const Json& row = _levels[size_t(_selected)];
    const int64_t vip = JsonField::wholeOr(row, "vip", 0);
    const auto topUp = [](int button) {
        if (button == 2) ActivityPage::openCharge();
    };
    if (level() < vip) {
        g_tipManager->showConfirm(topUp, texts::get(kTextDialogTitle), texts::get(kTextLevelLow, vip), texts::get(kTextLater),
                                  texts::get(kTextTopUp));
        return;
    }
    if ((g_selfModel ? g_selfModel->getDiamond() : 0) < JsonField::wholeOr(row, "diamond", 0)) {
        g_tipManager->showConfirm(topUp, texts::get(kTextDialogTitle), texts::get(kTextDiamondsShort), texts::get(kTextLater),
                                  texts::get(kTextTopUp));
        return;
    }
    // Only the level is captured, by value: row refers into _levels, which a refresh may replace
    // while the dialog is open.
    g_tipManager->showConfirm(whileAlive([this, vip](int button) {
                                  if (button == 2) sendBuy(vip);
                              }),
                              texts::get(kTextDialogTitle), texts::get(kTextAskBuy, vip), texts::get(kTextAskNo),
                              texts::get(kTextAskYes));
}

void VipGift::sendBuy(int64_t vip) {
    if (!g_svrManager) return;
    g_svrManager->s_httpRequest("buyVipWeeklyAward", whileAlive([this](const Json&, const std::string&) {
                                    // The player may have changed tabs before the answer came,
                                    // which leaves no panel to update.
                                    if (!_weekly) return;
                                    auto find = [this](const char* name) {
                                        return platform::ui::findPart<platform::Node>(_weekly, name, kind());
                                    };
                                    if (auto buy = find("btnBuy")) buy->setVisible(false);
                                    if (auto mark = find("lblBuy")) mark->setVisible(true);
                                }),
                                Json{{"vipLevel", vip}});
}

// The result runs from 1 to a whole week. Wednesday 22:30 leaves 5400 s of today and 4 full days,
// 351000 in all; Monday 00:00:00 gives 604800, not 0, and Sunday 23:59:59 gives 1.
int64_t VipGift::secondsToMonday(int64_t now) {
    const platform::LocalDate at = platform::LocalTime::fromEpoch(now);
    const int64_t today = 86400 - (at.hour * 3600 + at.minute * 60 + at.second);
    // Full days after today up to Monday: 6 on Monday ... 1 on Saturday, 0 on Sunday.
    const int64_t days = (7 - at.weekday) % 7;
    return today + days * 86400;
}

// Takes off days, hours and minutes in turn: 93784 gives 1 day, 2 hours, 3 minutes and 4 seconds.
std::string VipGift::countdownText(int64_t s) {
    if (s < 0) s = 0;
    const int64_t days = s / 86400, hours = (s - days * 86400) / 3600, minutes = (s - days * 86400 - hours * 3600) / 60;
    return texts::get(kTextCountdown, days, hours, minutes, s - days * 86400 - hours * 3600 - minutes * 60);
}

// Server time is read once here; from then on tick only counts _seconds down, so it takes another
// updateView to bring the count back in line with the clock.
void VipGift::startCountdown() {
    stopCountdown();
    _seconds = secondsToMonday(g_svrManager ? g_svrManager->getNowServerTime() : 0);
    if (_weekly) setLabel(platform::ui::findPart<platform::Node>(_weekly, "lblCD", kind()).get(), countdownText(_seconds));
    if (_seconds <= 0) return;
    _timer = platform::Director::getInstance().getScheduler().schedule(whileAlive([this](float) { tick(); }), 1);
}

// The last tick draws zeros and then ends the timer; a new week's count starts with the next
// rebuild of the weekly tab.
void VipGift::tick() {
    _seconds = std::max<int64_t>(0, _seconds - 1);
    if (_weekly) setLabel(platform::ui::findPart<platform::Node>(_weekly, "lblCD", kind()).get(), countdownText(_seconds));
    if (_seconds == 0) stopCountdown();
}

void VipGift::stopCountdown() { _timer = platform::Registration(); }

void VipGift::onDisappear() { stopCountdown(); }

void VipGift::onExit() {
    stopCountdown();
    Screen::onExit();
}
