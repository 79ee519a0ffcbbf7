/*
 * Builds the mall's summoning tab from a layout and runs a draw from button press to refreshed
 * labels. A press goes through requestCall, which records the kind in `types` and opens a popup;
 * the popup calls back into a request handler, which checks payment and bag room before send
 * passes the draw to the server. A successful reply lands in success_call, which uses `types` to
 * tell which kind was drawn, then re-reads the draw record through setDrawInfo. Two counters,
 * _time1 and _time2, are set from that record and lowered once a second while the node is on the
 * stage; labels, popups and the junior free check all read them.
 */
#include "app/views/mall/CallView.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/common/RedPointOwner.h"
#include "app/common/c_drawCoin.h"
#include "app/components/RichLabel.h"
#include "app/layer/CallTipView.h"
#include "app/layer/DrawResult.h"
#include "app/layer/l_CallTip.h"
#include "app/layer/l_campCycle.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "launcher/LauncherConfig.h"
#include "managers/GuideManager.h"
#include "managers/MallManager.h"
#include "managers/PetManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {
// The feature views are linked whole, so the class registers itself.
const bool registered = [] {
    // The pair "scene" and NAME is the key create() hands to setBaseClass, so both places must
    // keep the same two values. The bool exists only to make the lambda run during static
    // initialisation.
    c_Base::registerClass("scene", CallView::NAME, [] { return std::make_shared<CallView>(); });
    return true;
}();

const platform::Color4B kBlack(0, 0, 0, 255);


// A control value as a whole number, 0 when the client database is absent or has no such whole
// number.
int64_t control(const char* name) {
    return g_clientDB ? g_clientDB->getCtrlWhole(name).value_or(0) : 0;
}

// The result is a reference, so the fallback has to be a static object that outlives the call.
// With the empty object every field read takes its default: no free draws used, no waiting time,
// senior count 0.
const Json& drawDB() {
    static const Json empty = Json::object();
    return g_selfModel ? g_selfModel->getDrawDB() : empty;
}

std::shared_ptr<platform::ui::Text> label(const c_Base& view, const std::string& name) {
    return view.part<platform::ui::Text>(name);
}

void setShown(const platform::NodePtr& node, bool visible) {
    if (node) node->setVisible(visible);
}

// The cast yields null both for a null node and for a node that is not an image, so callers may
// pass the result of getUI unchecked.
void setIcon(const platform::NodePtr& node, const std::string& image, float scale) {
    auto icon = std::dynamic_pointer_cast<platform::ui::ImageView>(node);
    if (!icon) return;
    icon->loadTexture(image);
    icon->setScale(scale);
}

}  // namespace

// Both Json members are allocated here because getDropData and create dereference them without a
// null check.
CallView::CallView() : _dropData(std::make_unique<Json>()), _campArgs(std::make_unique<Json>()) {}
CallView::~CallView() = default;

// The two reply values are stored before runInit, so they are already in place while the tab is
// being built. Returns null when the class cannot be bound to the holder.
std::shared_ptr<platform::Node> CallView::create(const Json& seniorCamp, const Json& refreshCamp) {
    auto holder = platform::Node::create();
    holder->setName(NAME);
    auto* view = dynamic_cast<CallView*>(c_Base::setBaseClass(holder, "scene", NAME));
    if (!view) return nullptr;
    *view->_campArgs = Json{{"seniorCamp", seniorCamp}, {"refreshCamp", refreshCamp}};
    view->runInit();
    return holder;
}

std::shared_ptr<platform::Node> CallView::create() { return create(Json(), Json()); }

// Splits the control row's "value" at semicolons: "100;200;300" gives three entries. The entries
// stay text and are only turned into numbers in seniorPrice. A missing list ends up empty, which
// leaves seniorPrice without a price.
std::vector<std::string> CallView::loadSeniorPrices() {
    const Json* row = g_clientDB ? g_clientDB->getCtrlCfgBtName("draw_senior_diamond_expend") : nullptr;
    const std::string value = row ? JsonField::textOr(*row, "value", "") : std::string();
    return UIHelper::cutText(value, ';').value_or(std::vector<std::string>{});
}

// The price cycle repeats after 15 draws: count 0 takes entry 0, 14 takes entry 14, 15 takes entry
// 0 again and 17 takes entry 2. The added 15 and second remainder keep a negative count in range,
// since the C++ remainder keeps the sign: -1 becomes 14. A list shorter than the index gives no
// price instead of reading past its end.
std::optional<int64_t> CallView::seniorPrice(const std::vector<std::string>& prices, int64_t seniorCount) {
    const int64_t index = ((seniorCount % SENIOR_PRICE_COUNT) + SENIOR_PRICE_COUNT) % SENIOR_PRICE_COUNT;
    if (index >= static_cast<int64_t>(prices.size())) return std::nullopt;
    return JsonField::wholeFromText(prices[index]);
}

// The build order matters: buttons are placed before the coin panel, which takes its height from
// btn_3, and the free limit and senior prices are loaded before setDrawInfo, which needs both.
// Without a holder or a layout nothing is built.
void CallView::init() {
    auto holder = self();
    if (!holder) return;
    auto layout = platform::ui::LayoutReader::load(LAYOUT);
    if (!layout) return;
    layout->setAnchorPoint({0, 0});
    layout->setPosition({0, 0});
    holder->addChild(layout);
    const float W = layout->getContentSize().width;
    const float H = layout->getContentSize().height + static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT);
    holder->setContentSize({W, H});

    // Junior on top, senior at the bottom.
    const int rows[] = {5, 3, 1};
    // The three buttons sit at the centres of three equal bands of height (H - 20) / 3. With H =
    // 620 a sixth is 100, so btn_1 stands at y = 530, btn_2 at 330 and btn_3 at 130.
    for (int k = 1; k <= 3; ++k)
        if (auto button = getUI("btn_" + std::to_string(k))) button->setPosition({W / 2, 30 + rows[k - 1] * (H - 20) / 6});
    // The senior button is hidden below the opening level; without a player model it stays
    // visible.
    if (auto senior = getUI("btn_3"))
        senior->setVisible(!g_selfModel || g_selfModel->getLevel() >= control("draw_senior_open_level"));
    bindButton("btn_1", &CallView::onLit);
    bindButton("btn_2", &CallView::onNormal);
    bindButton("btn_3", &CallView::onSuper);

    _juniorFreeCount = control("draw_junior_free_time");
    _seniorDiamondExpendList = loadSeniorPrices();

    const std::string explain1 = texts::get(112051, texts::get(112052), texts::get(112053), texts::get(112054));
    const std::string explain2 = texts::get(112057, texts::get(112053), texts::get(112054),
                                                                      texts::get(112055), texts::get(112056));
    // Each plain explanation label is replaced by a rich one that takes over its name, parent and
    // draw order. The old label is removed last because its position, parent and order are read
    // first.
    for (int k = 1; k <= 3; ++k) {
        auto old = getUI("Label_explain" + std::to_string(k));
        if (!old || !old->getParent()) continue;
        RichLabel::Params params;
        params.fontSize = 20;
        params.dimensions = platform::Size(320, 0);
        params.outline = true;
        auto rich = RichLabel::create(params);
        rich->setName("Label_explain" + std::to_string(k));
        rich->setLabelString(k == 1 ? explain1 : explain2);
        // Moves 160 left, half the 320 width, and 20 up: an old label at (200, 100) puts the new
        // one at (40, 120).
        rich->setPosition(old->getPosition() - platform::Vec2(160, -20));
        old->getParent()->addChild(rich, old->getLocalZOrder());
        old->removeFromParent();
    }
    for (int k = 1; k <= 3; ++k) {
        const std::string n = std::to_string(k);
        if (auto l = label(*this, "lbl_" + n)) l->enableOutline(kBlack, 1);
        if (auto l = label(*this, "free" + n)) {
            l->enableOutline(kBlack, 1);
            // The free labels start hidden; updateTimer decides which of them to show.
            l->setVisible(false);
        }
        if (auto l = label(*this, "lbl_time" + n)) l->enableOutline(kBlack, 1);
    }
    setShown(getUI("Image_10"), false);
    setShown(getUI("Image_11"), true);

    if (auto coin = c_Base::createNode_ccs(c_drawCoin::NAME)) {
        drawCoinNode = c_Base::viewOf<c_drawCoin>(coin.get());
        const float seniorY = getUI("btn_3") ? getUI("btn_3")->getPositionY() : 0;
        // Centres the panel between the bottom edge and a point 104 below the senior button's
        // position, then lowers it by 10: for a button at y = 130 that is 26 / 2 - 10 = 3.
        coin->setPosition({W / 2, (seniorY - 104) / 2 - 10});
        holder->addChild(coin, 10);
        // drawCoinNode is a raw pointer into this node, so the weak holder is what tells
        // setDrawInfo whether the pointer may still be used.
        _drawCoinHolder = coin;
    }
    setDrawInfo();
}

// Attaches a handler to a button by name; a name the layout lacks is skipped. Touches are not
// swallowed so that the list behind can still scroll when a drag starts on a button. The built-in
// press effect is off because the handler does its own scaling to 0.95.
void CallView::bindButton(const std::string& name, void (CallView::*command)()) {
    auto button = part<platform::ui::Widget>(name);
    if (!button) return;
    button->setSwallowTouches(false);
    button->setPressedActionEnabled(false);
    // A press that wandered more than the limit along either axis is a drag of the
    // list behind, not a command.
    auto dragged = std::make_shared<bool>(false);
    // The drag flag lives on the heap because it has to last from one touch event to the next,
    // while the lambda's own captures are const. Once set it holds until the next BEGAN, so moving
    // the finger back does not turn a drag into a press. A move of (31, 0) counts as a drag, (20,
    // 25) does not.
    button->addTouchEventListener(
        whileAlive([this, command, dragged](platform::ui::Widget* widget, platform::ui::Widget::TouchEventType event) {
            using Type = platform::ui::Widget::TouchEventType;
            switch (event) {
                case Type::BEGAN:
                    *dragged = false;
                    widget->setScale(0.95f);
                    break;
                case Type::MOVED: {
                    const auto d = widget->getTouchMovePosition() - widget->getTouchBeganPosition();
                    if (std::abs(d.x) > kDragLimit || std::abs(d.y) > kDragLimit) *dragged = true;
                    break;
                }
                case Type::ENDED:
                    widget->setScale(1);
                    if (!*dragged) (this->*command)();
                    break;
                case Type::CANCELED: widget->setScale(1); break;
            }
        }));
}

void CallView::onLit() { requestCall(1); }

// The press is dropped when the touch-swallowing layer cannot be shown. The tutorial step moves on
// before the popup opens.
void CallView::onNormal() {
    if (!g_sceneManager || !g_sceneManager->showTouchSwallowLayer()) return;
    if (g_guideManager) g_guideManager->nextStep();
    requestCall(2);
}

void CallView::onSuper() { requestCall(3); }

// Starts the one-second tick and registers the medium button with the tutorial. The counters may
// run below zero; that is harmless because the readers only ask whether they are above zero.
void CallView::onNodeEnter(platform::Node&) {
    _mainHandle = platform::Director::getInstance().getScheduler().schedule(whileAlive([this](float) {
        --_time1;
        --_time2;
        updateTimer();
    }), 1.0f);
    updateRedPoint();
    if (g_guideManager)
        if (auto button = getUI("btn_2")) g_guideManager->register_(GUIDE_MEDIUM_BUTTON, button);
}

// Undoes onNodeEnter: the tick's registration is replaced by an empty one and the tutorial target
// is withdrawn, so neither outlasts the node's time on the stage.
void CallView::onNodeExit(platform::Node& node) {
    _mainHandle = platform::Registration();
    if (g_guideManager) g_guideManager->unregister(GUIDE_MEDIUM_BUTTON);
    c_Base::onNodeExit(node);
}

// The control limit minus the draws already used: a limit of 5 with 2 used leaves 3. A record
// without the count is treated as none used.
int64_t CallView::juniorFreeLeft() const {
    return _juniorFreeCount - JsonField::wholeOr(drawDB(), "juniorFreeCount", 0);
}

// Reads the free state from the label that updateTimer shows or hides, so requestMedium agrees
// with what the player sees. Changing when "free2" is visible therefore also changes which draws
// are let through.
bool CallView::mediumFreeShown() const {
    auto free = getUI("free2");
    return free && free->isVisible();
}

// Splits seconds into two-digit hours, minutes and seconds for the text template: 3725 gives 01,
// 02 and 05. Hours are not wrapped into days.
std::string CallView::countdown(int64_t seconds) const {
    const int64_t h = seconds / 3600, m = seconds % 3600 / 60, s = seconds % 60;
    if (!g_clientDB) return {};
    return g_clientDB->getTextByID(TEXT_COUNTDOWN, fmt::format("{:02d}", h), fmt::format("{:02d}", m),
                                   fmt::format("{:02d}", s));
}

// Call this after the draw record changes. It recomputes both counters from the record instead of
// trusting the ticked values, then updates the senior price and all labels.
void CallView::setDrawInfo() {
    if (drawCoinNode && !_drawCoinHolder.expired()) drawCoinNode->updatePanel();
    const Json& record = drawDB();
    const int64_t now = g_svrManager ? g_svrManager->getNowServerTime() : 0;
    // The record's waiting times were true at its serverTime, so the time since then is taken off.
    // With serverTime 1000, now 1240 and a wait of 600, 360 seconds remain. A record without
    // serverTime counts as fresh, with nothing elapsed.
    const int64_t elapsed = now - JsonField::wholeOr(record, "serverTime", now);
    _time1 = std::max<int64_t>(0, JsonField::wholeOr(record, "juniorFreeTime", 0) - elapsed);
    _time2 = std::max<int64_t>(0, JsonField::wholeOr(record, "mediumFreeTime", 0) - elapsed);
    if (auto amount = label(*this, "lbl_3")) {
        auto price = seniorPrice(_seniorDiamondExpendList, JsonField::wholeOr(record, "seniorCount", 0));
        amount->setString(price ? "x" + std::to_string(*price) : std::string());
    }
    updateTimer();
}

// Runs on each tick and from setDrawInfo, and sets visibility in every branch because the labels
// keep the state of the previous call.
void CallView::updateTimer() {
    const int64_t left = juniorFreeLeft();
    // Junior.
    auto time1 = label(*this, "lbl_time1");
    auto free1 = label(*this, "free1");
    auto cost1 = getUI("costDollorSprite1");
    auto amount1 = label(*this, "lbl_1");
    // The junior kind has three states: free draws left but still waiting shows the countdown with
    // the ticket cost; free draws left and no wait shows for example "(3/5)" after the free text;
    // none left shows the ticket cost without a countdown, whatever _time1 says.
    if (_time1 > 0 && left > 0) {
        if (time1) {
            time1->setVisible(true);
            time1->setString(countdown(_time1));
        }
        setIcon(cost1, JUNIOR_TICKET_IMAGE, 0.3f);
        setShown(cost1, true);
        if (amount1) {
            amount1->setString("x1");
            amount1->setVisible(true);
        }
        setShown(free1, false);
    } else {
        setShown(time1, false);
        if (left > 0) {
            if (free1) {
                free1->setString(texts::get(TEXT_FREE) + "(" + std::to_string(left) + "/" + std::to_string(_juniorFreeCount) +
                                 ")");
                free1->setVisible(true);
            }
            setShown(cost1, false);
            setShown(amount1, false);
        } else {
            setShown(free1, false);
            setIcon(cost1, JUNIOR_TICKET_IMAGE, 0.3f);
            setShown(cost1, true);
            setShown(amount1, true);
        }
    }
    // Medium: free whenever its time has run out.
    auto time2 = label(*this, "lbl_time2");
    auto free2 = label(*this, "free2");
    auto cost2 = getUI("costDollorSprite2");
    auto amount2 = label(*this, "lbl_2");
    if (_time2 > 0) {
        if (time2) {
            time2->setVisible(true);
            time2->setString(countdown(_time2));
        }
        setShown(cost2, true);
        setShown(amount2, true);
        setShown(free2, false);
        // While the medium draw is not free, one owned ticket is enough to show the ticket price
        // "x1"; the diamond price appears only at zero tickets. The count is read again on each
        // tick, so the icon follows tickets gained or spent.
        if (c_drawCoin::ticketCount(ITEM_MEDIUM_CALL) > 0) {
            setIcon(cost2, MEDIUM_TICKET_IMAGE, 0.3f);
            if (amount2) amount2->setString("x1");
        } else {
            setIcon(cost2, DIAMOND_IMAGE, 1);
            if (amount2) amount2->setString("x" + std::to_string(control("draw_medium_diamond_expend")));
        }
    } else {
        if (free2) {
            free2->setString(texts::get(TEXT_FREE));
            free2->setVisible(true);
        }
        setShown(cost2, false);
        setShown(amount2, false);
        setShown(time2, false);
    }
    // Senior: never free.
    setShown(getUI("costDollorSprite3"), true);
    setShown(getUI("lbl_3"), true);
    setShown(getUI("free3"), false);
}

// Without a mall manager both points are hidden.
void CallView::updateRedPoint() {
    setShown(getUI("imgRedPoint1"), g_mallManager && g_mallManager->canCallPet(1));
    setShown(getUI("imgRedPoint2"), g_mallManager && g_mallManager->canCallPet(2));
}

// Junior and medium open a call popup, any other kind the camp choice. The junior or medium popup
// receives the current counter and a callback whose argument is 1 for a ten-draw.
void CallView::requestCall(int kind) {
    types = kind;
    // A popup that is still running and visible blocks a second one. One that is alive but hidden
    // or off the stage is only forgotten, so it cannot block later presses.
    if (auto tip = _callTip.lock()) {
        if (tip->isRunning() && tip->isVisible()) return;
        _callTip.reset();
    }
    if (!g_tipManager) return;
    if (kind == 1 || kind == 2) {
        auto call = whileAlive([this, kind](const Json& ten) {
            const int n = static_cast<int>(JsonField::whole(ten).value_or(0));
            if (kind == 1)
                requestJunior(n);
            else
                requestMedium(n);
        });
        auto tip = g_tipManager->showCallTip(call, kind, Json(kind == 1 ? _time1 : _time2), self());
        if (tip) _callTip = tip;
        return;
    }
    auto tips = g_tipManager->getTipsLayer();
    if (!g_sceneManager || !tips) return;
    auto camps = g_sceneManager->showCCSView(l_campCycle::NAME, tips);
    if (!camps) return;
    if (auto* choice = c_Base::viewOf<l_campCycle>(camps.get())) choice->setDelegate(self());
}

// The popup is held weakly, so the tab never keeps a closed popup alive.
void CallView::setCallTip(const std::shared_ptr<platform::Node>& tip) { _callTip = tip; }

// Forgets the popup without hiding it, unlike closeCallTip.
void CallView::resetData() { _callTip.reset(); }

// The member is cleared before hide() runs, so anything that calls back into this view meanwhile
// finds no popup. The local shared pointer keeps the node alive until hide() returns.
void CallView::closeCallTip() {
    auto tip = _callTip.lock();
    _callTip.reset();
    if (!tip) return;
    if (tip->isRunning() && tip->isVisible())
        if (auto* view = c_Base::of(tip.get())) view->hide();
}

bool CallView::checkMyDiamond(int64_t n) const { return g_selfModel && g_selfModel->getDiamond() >= n; }

// A draw needs a ticket, or a free draw left whose waiting time has run out. A refusal shows a
// message and closes the popup; a full pet bag just ends the request and leaves the popup open.
// The bag is asked about 10 places for a ten-draw and 1 otherwise.
void CallView::requestJunior(int ten) {
    const bool allowed = c_drawCoin::ticketCount(ITEM_JUNIOR_CALL) > 0 || (juniorFreeLeft() > 0 && _time1 <= 0);
    if (!allowed) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(TEXT_NO_TICKET));
        closeCallTip();
        return;
    }
    if (g_petManager && g_petManager->isPetBagFull(ten == 1 ? 10 : 1)) return;
    send("DrawJunior", {{"ten", ten}});
}

// `ten` equal to 1 asks for a ten-draw, any other value for a single one. A single draw is covered
// by a ticket, by enough diamonds or by the free state. When nothing covers it the popup closes
// first and the top-up question follows.
void CallView::requestMedium(int ten) {
    const int64_t tickets = c_drawCoin::ticketCount(ITEM_MEDIUM_CALL);
    bool covered;
    if (ten == 1) {
        // A ten-draw is weighed against the price its popup shows: ten tickets, or the
        // ten-draw price in diamonds.
        covered = tickets >= 10 || checkMyDiamond(l_CallTip::mediumTenPrice(tickets));
    } else {
        covered = tickets > 0 || checkMyDiamond(control("draw_medium_diamond_expend")) || mediumFreeShown();
    }
    if (!covered) {
        closeCallTip();
        goToRecharge();
        return;
    }
    if (g_petManager && g_petManager->isPetBagFull(ten == 1 ? 12 : 1)) return;
    send("DrawMedium", {{"ten", ten}});
}

// Picks the price with the same list and seniorCount as the amount label in setDrawInfo, so the
// sum checked is the sum shown once the label is up to date.
void CallView::requestSenior(int campID) {
    auto price = seniorPrice(_seniorDiamondExpendList, JsonField::wholeOr(drawDB(), "seniorCount", 0));
    if (!price) {
        platform::Log::warning("CallView: no senior price for the next draw; nothing is sent");
        return;
    }
    if (!checkMyDiamond(*price)) {
        closeCallTip();
        goToRecharge();
        return;
    }
    if (g_petManager && g_petManager->isPetBagFull(1)) return;
    send("DrawSenior", {{"campID", campID}});
}

// Only the code "success" leads on; with any other code the tab and popup stay as they are. The
// shape of the reply tells the draws apart: an array is a ten-draw, anything else a single draw.
void CallView::send(const std::string& key, const Json& params) {
    if (!g_svrManager) return;
    g_svrManager->s_httpRequest(key, whileAlive([this](const Json& result, const std::string& code) {
                                    if (code == "success") success_call(result, result.is_array());
                                }),
                                params);
}

void CallView::goToRecharge() {
    if (!g_tipManager) return;
    // The callback captures nothing from the view, so it still works if the tab is gone by the
    // time the player answers. Only button 2 opens the top-up page.
    g_tipManager->showConfirm(
        [](int button) {
            if (button == 2 && g_tipManager) g_tipManager->showVipTips(Json(VIP_TOP_UP_PAGE));
        },
        texts::get(TEXT_RECHARGE_TITLE), Json(texts::get(TEXT_RECHARGE_MESSAGE)), texts::get(TEXT_RECHARGE_CLOSE),
        texts::get(TEXT_RECHARGE_TOP_UP));
}

void CallView::success_call(const Json& result, bool isTen) {
    // A reply without drops opens no result screen; the tab still refreshes.
    const bool hasDrops = isTen ? (result.is_array() && !result.empty()) : result.is_object();
    auto tips = g_tipManager ? g_tipManager->getTipsLayer() : nullptr;
    if (hasDrops && tips && g_sceneManager) {
        // Only a single draw's record is kept for getDropData; a ten-draw leaves the earlier one
        // in place.
        if (!isTen) *_dropData = result;
        auto screen = g_sceneManager->showCCSView(isTen ? "s_drawTen" : "s_newPetShow", tips, false);
        if (screen) {
            screen->setVisible(true);
            if (auto* shown = dynamic_cast<DrawResult*>(c_Base::of(screen.get()))) {
                shown->setData(result, types);
                shown->setDelegate(_callTip);
            }
        }
    }
    // The counters must be renewed before the popup is given its new time below, otherwise it
    // would show the wait from before the draw.
    setDrawInfo();
    if (auto tip = _callTip.lock())
        if (auto* popup = dynamic_cast<CallTipView*>(c_Base::of(tip.get())))
            popup->setType(types, Json(types == 1 ? _time1 : types == 2 ? _time2 : 0));
    updateRedPoint();
    if (auto holder = self())
        if (auto parent = holder->getParent())
            if (auto* shop = dynamic_cast<RedPointOwner*>(c_Base::of(parent)))
                shop->updateRedPoint();
    // The red points are refreshed from the inside out: this tab first, then the parent view if it
    // owns one, then the event for listeners elsewhere, which carries the mall's system id.
    if (g_gameContext) g_gameContext->dispatchEvt(Json{{"name", CITY_MSG::RED_POINT}, {"sysID", MALL_SYS_ID}});
}
