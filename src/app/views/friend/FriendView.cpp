/*
 * Runs the friend screen's four tabs. showListByType queries the server for a tab, and onQueried
 * rebuilds the rows from the friend manager's lists if that tab is still current. Row buttons
 * report an action and a tag, which onRowAction turns into a record and a request. _list and _rows
 * are filled together and must keep the same order, because removal uses one position for both.
 * The red points follow the risk manager's counters, not the rows.
 */
#include "app/views/friend/FriendView.h"

#include <nlohmann/json.hpp>

#include "app/components/UIGroup.h"
#include "app/components/UISelectButton.h"
#include "app/utility/lazy.h"
#include "app/views/CityViewClass.h"
#include "app/views/friend/FriendBottom.h"
#include "app/views/friend/FriendEmpty.h"
#include "app/views/friend/FriendGifts.h"
#include "app/views/friend/FriendRows.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "launcher/LauncherConfig.h"
#include "managers/FriendManager.h"
#include "managers/RiskManager.h"
#include "managers/SvrManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/ListView.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = CityViewClass::addReceiving<FriendView>([] { return FriendView::create(); });

float subHeight() { return static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT); }

// The store's list of a tab: 1 the friends, 2 the gifts waiting, 3 the blacklist, 4 the
// requests; none while its block is absent.
Json listOf(int tab) {
    if (!g_friendManager) return Json::array();
    switch (tab) {
        case 1: return g_friendManager->getFriendList();
        case 2: return g_friendManager->getRecvMpList();
        case 3: return g_friendManager->getBlackList();
        default: return g_friendManager->getAskList();
    }
}

// False (with the refusal's message) when no gift may be received now.
bool mayReceive() {
    const auto refusal = FriendGifts::refusal();
    if (refusal && g_tipManager) g_tipManager->flyMsg(texts::get(*refusal));
    // The answer doesn't depend on the message: without a tip manager a refusal is silent but
    // still refuses.
    return !refusal;
}

}  // namespace

std::shared_ptr<FriendView> FriendView::create() {
    std::vector<std::string> labels;
    if (g_systemModelManager)
        if (auto names = g_systemModelManager->getSystemFuncsNames("friend")) labels = *names;
    // A table that doesn't give exactly kTabs names is dropped whole, so table names and the
    // built-in texts are never mixed in one tab bar.
    if (labels.size() != kTabs) {
        labels.clear();
        for (int id : kTextTabs) labels.push_back(texts::get(id));
    }
    return platform::ui::create<FriendView>(labels, Options{});
}

FriendView::FriendView(const std::vector<std::string>& labels, Options options) : Screen(labels, options) {
    setName(VIEW);
}

FriendView::~FriendView() = default;

void FriendView::init() {
    CityScene::putBackground(kBackground);
    _list = platform::ui::ListView::create();
    _list->setName("listView");
    _list->setDirection(platform::ui::ScrollView::Direction::VERTICAL);
    _list->setClippingEnabled(true);
    addChild(_list, kFrameZ + 1);

    _bottom = platform::ui::create<FriendBottom>();
    _bottom->setPosition(platform::Vec2(0, kListBottom - 10 - subHeight()));
    _bottom->setDrawAll(whileAlive([this] { drawAll(); }));
    addChild(_bottom, kFrameZ + 1);

    _empty = platform::ui::create<FriendEmpty>();
    // Centres the panel in the list area of tab 1: the middle between the list's top and bottom
    // edges, less half the panel's height, as its anchor is the lower left corner. With edges at
    // 800 and 200 and a panel 300 high, y is 500 - 150 = 350.
    _empty->setPosition(platform::Vec2(kListLeft, (kListTop + kListBottom + kBottomHeight - subHeight()) / 2 -
                                                      _empty->getContentSize().height / 2));
    _empty->setVisible(false);
    // One step above the list, which covers the same area and stays in place even without rows.
    addChild(_empty, kFrameZ + 2);

    // Only the gift and request tabs carry a red point. Without a tab button the pointer stays
    // null, which updateRedPoints allows for.
    for (int tab : {2, 4})
        if (auto button = _group ? _group->getButtonByIndex(tab) : nullptr)
            (tab == 2 ? _mpPoint : _askPoint) = lazy::addRedPoint(button, kRedPointAt, 5);
    updateRedPoints();
    // Choosing the tab comes last, when the list, the bottom bar and the empty panel exist;
    // showListByType uses _bottom without a null check.
    setCurrentCheckBox(1);
}

void FriendView::onEnter() {
    Screen::onEnter();
    if (!g_gameContext) return;
    // Both events name the player as `friendID`, so one handler does for deleting and blocking;
    // the row goes at once, without a new query.
    auto removal = [this](Json& event) {
        removeRow(JsonField::wholeOr(event, "friendID", 0));
        afterRemoval();
    };
    keep(g_gameContext->addEvt(FRIEND_MSG::DEL_FRIEND, whileAlive(removal)));
    keep(g_gameContext->addEvt(FRIEND_MSG::ADD_BLACKLIST, whileAlive(removal)));
    keep(g_gameContext->addEvt(AWARD_CENTER::GET_DATA, whileAlive([this](Json&) { updateRedPoints(); })));
}

void FriendView::onExit() { Screen::onExit(); }

// The view always opens on its first tab, also on the way back.
Json FriendView::wayBackRecord() const { return Json{{"folder", FOLDER}, {"view", VIEW}}; }

// Ignores what it is handed, in line with a way-back record that holds no tab.
void FriendView::receive(const Json&) {}

void FriendView::showListByType(int tab) {
    _bottom->setVisible(tab <= 2);
    updateBottom();
    if (!g_svrManager) return;
    // Tabs 1 to 3 share one query, and only the requests have their own. The old rows stay on
    // screen until the reply comes.
    const char* query = tab == 4 ? "FriendQueryAskDB" : "QueryFriend";
    g_svrManager->s_httpRequest(
        query, whileAlive([this, tab](const Json&, const std::string&) { onQueried(tab); }), Json::object());
}

void FriendView::onQueried(int tab) {
    // A reply for a tab the player has left since builds nothing.
    if (tab != _index) return;
    rebuild(tab);
    if (tab == 4) updateRedPoints();
    else updateBottom();
}

// The first two tabs end kBottomHeight higher, to leave room for the bottom bar that the others
// hide. The top edge stays fixed, so a larger subHeight() makes the list longer. With a top of
// 900, a bottom of 100, a bar of 80 and a sub height of 40, tab 1 starts at 140 and is 760 high,
// while tab 3 starts at 60 and is 840 high.
void FriendView::placeList(int tab) {
    const float bottom = (tab <= 2 ? kListBottom + kBottomHeight : kListBottom) - subHeight();
    _list->setContentSize(platform::Size(kRowWidth, kListTop - bottom));
    _list->setPosition(platform::Vec2(kListLeft, bottom));
}

// Works only from what the friend manager holds now, so it can also run after a gift or an
// answered request without querying the list again.
void FriendView::rebuild(int tab) {
    placeList(tab);
    _list->removeAllItems();
    _rows.clear();
    const Json records = listOf(tab);
    auto handler = whileAlive([this](FriendCell1::Action action, int tag) { onRowAction(action, tag); });
    for (size_t i = 0; records.is_array() && i < records.size(); ++i) {
        // A copy, so `tabIndex` and `index` go to the row and not into the store's records.
        Json data = records[i];
        data["tabIndex"] = tab;
        data["index"] = int(i + 1);
        auto row = platform::ui::create<FriendCell1>();
        row->setData(data, handler);
        _list->pushBackCustomItem(row);
        _rows.push_back(row);
    }
    _list->doLayout();
    _list->jumpToTop();
    // _shown has one flag per tab, at tab - 1, and only a tab's first build slides in. The flag is
    // set before the rows are looked at, so a first build without rows uses up the slide.
    const bool first = !_shown[tab - 1];
    _shown[tab - 1] = true;
    if (first && !_rows.empty()) {
        // placeList has just set this position. It is read before the list is moved one row width
        // to the right, since the slide has to end there; stopping earlier actions keeps two
        // slides from pulling at the list.
        const platform::Vec2 rest = _list->getPosition();
        _list->stopAllActions();
        _list->setPositionX(rest.x + kRowWidth);
        _list->runAction(platform::MoveTo::create(kEntrySeconds, rest));
    }
    updateEmpty();
}

void FriendView::updateBottom() {
    // On tabs 3 and 4 the bar is hidden and keeps its last state.
    if (_bottom && _index <= 2) _bottom->updateTab(_index);
}

void FriendView::updateEmpty() {
    if (_empty) _empty->setVisible(_index == 1 && _rows.empty());
}

// Removing the last friend on tab 1 leaves _rows empty, which brings up the empty panel.
void FriendView::afterRemoval() {
    updateBottom();
    updateEmpty();
}

std::shared_ptr<platform::Sprite> FriendView::redPoint(int tab) const { return tab == 2 ? _mpPoint : _askPoint; }

void FriendView::updateRedPoints() {
    // Without a risk manager both points are hidden.
    if (_mpPoint) _mpPoint->setVisible(g_riskManager && g_riskManager->getFriendMpNum() > 0);
    if (_askPoint) _askPoint->setVisible(g_riskManager && g_riskManager->getFriendAskNum() > 0);
}

// The pointer leads into the row's own record and holds only until rebuild or removeRow drops that
// row, so callers must copy what they need later.
const Json* FriendView::rowAt(int tag) const {
    for (const auto& row : _rows)
        if (JsonField::wholeOr(row->data(), "index", 0) == tag) return &row->data();
    return nullptr;
}

void FriendView::removeRow(int64_t id) { FriendRows::remove(_list.get(), _rows, id); }

void FriendView::onRowAction(FriendCell1::Action action, int tag) {
    const Json* row = rowAt(tag);
    if (!row || !g_svrManager) return;
    // The id is copied out because replies and confirmations come later, when `row` may no longer
    // be valid; the callbacks capture this number and never the pointer.
    const int64_t id = JsonField::wholeOr(*row, "ID", 0);
    switch (action) {
        case FriendCell1::Action::SendGift:
            g_svrManager->s_httpRequest("SendMP", whileAlive([this](const Json&, const std::string&) {
                                            if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextGiftSent));
                                            // The reply may find the player on another tab, whose
                                            // rows must not be replaced by the friends.
                                            if (_index == 1) rebuild(1);
                                        }),
                                        Json{{"friendID", id}});
            return;
        case FriendCell1::Action::DrawGift:
            // A single gift passes the same check as receiving all.
            if (!mayReceive()) return;
            receiveGifts(Json::array({id}));
            return;
        case FriendCell1::Action::Unlock: {
            if (!g_tipManager) return;
            g_tipManager->showConfirm(whileAlive([this, id](int button) {
                                          // Button 2 confirms. The server manager is checked
                                          // again, because the answer comes some time after the
                                          // check at the top.
                                          if (button != 2 || !g_svrManager) return;
                                          g_svrManager->s_httpRequest(
                                              "DelBlacklist", whileAlive([this](const Json& reply, const std::string&) {
                                                  removeRow(JsonField::wholeOr(reply, "friendID", 0));
                                                  afterRemoval();
                                              }),
                                              Json{{"friendID", id}});
                                      }),
                                      texts::get(kTextConfirmTitle),
                                      Json(texts::get(kTextUnlockAsk, JsonField::shownTextAt(*row, "name"))),
                                      texts::get(kTextCancel), texts::get(kTextConfirm));
            return;
        }
        case FriendCell1::Action::Accept:
        case FriendCell1::Action::Refuse:
            g_svrManager->s_httpRequest(action == FriendCell1::Action::Accept ? "AgreeAskFor" : "RefuseAskFor",
                                        whileAlive([this](const Json&, const std::string&) {
                                            // Accepting and refusing both settle one request, so
                                            // the count drops by one, say from 3 to 2, even when
                                            // the player has left tab 4 and the rebuild is
                                            // skipped.
                                            if (_index == 4) rebuild(4);
                                            if (g_riskManager)
                                                g_riskManager->setFriendAskNum(g_riskManager->getFriendAskNum() - 1);
                                            updateRedPoints();
                                        }),
                                        Json{{"targetID", id}});
            return;
    }
}

void FriendView::drawAll() {
    // The refusal comes first, so a full role or a reached limit is named as the reason rather
    // than a lack of gifts.
    if (!mayReceive()) return;
    const Json ids = FriendGifts::giftsToReceive();
    if (ids.empty()) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextNoGift));
        return;
    }
    if (g_riskManager) g_riskManager->setFriendMpNum(0);
    receiveGifts(ids);
}

// One gift and many go the same way: taking player 7's gift sends {friendArr: [7]}.
void FriendView::receiveGifts(const Json& ids) {
    if (!g_svrManager) return;
    g_svrManager->s_httpRequest("RecvMP", whileAlive([this](const Json& reply, const std::string&) { onReceived(reply); }),
                                Json{{"friendArr", ids}});
}

// Counts what the reply lists, not what was asked for: with five ids sent and three returned, the
// message says 3, the role gains 3 MP and three players are looked up for removal. A reply without
// an array counts as none.
void FriendView::onReceived(const Json& reply) {
    const Json* received = JsonField::find(reply, "friendArr");
    const Json ids = received && received->is_array() ? *received : Json::array();
    if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextReceived, int64_t(ids.size())));
    if (g_selfModel) g_selfModel->addMp(int64_t(ids.size()));
    for (const Json& id : ids) removeRow(JsonField::whole(id).value_or(0));
    updateBottom();
    if (g_riskManager) g_riskManager->setFriendMpNum(g_riskManager->getFriendMpNum() - 1);
    updateRedPoints();
}
