/*
 * Runs the lobby of the sacred room: the player's own panel without a room, or five seats with the
 * buttons that suit the player's part in it. init builds the seats and buttons and sends the first
 * status request; after that a timer asks again. Each status reply passes through _flow, which
 * gives the state to draw and whether to open the match or fetch the battle. Button requests end
 * in a redraw from the sacred manager, which holds the room and player data, while the view keeps
 * the seats, the timers and the drag in progress.
 */
#include "app/views/sacred/SacredView.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/utility/lazy.h"
#include "app/views/CityViewClass.h"
#include "app/views/OpponentCard.h"
#include "app/views/sacred/c_SacredTeammate.h"
#include "config/Texts.h"
#include "data/Pet.h"
#include "engine/Context.h"
#include "launcher/LauncherConfig.h"
#include "managers/PetManager.h"
#include "managers/RiskManager.h"
#include "managers/SacredManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/input/EventDispatcher.h"
#include "platform/input/EventListenerTouch.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = CityViewClass::add<SacredView>();

// The getters below return references, so their fallback without a manager has to be an object
// that outlives the call.
const Json kNone;

// Null when the running scene is no CityScene, so callers check it before they touch the footer.
CityScene* city() { return dynamic_cast<CityScene*>(platform::Director::getInstance().getRunningScene().get()); }

void fly(int text) {
    if (g_tipManager) g_tipManager->flyMsg(texts::get(text));
}

}  // namespace

SacredView::SacredView() { setName(VIEW); }
SacredView::~SacredView() = default;

// Seats are numbered from 1 to 5, the arrays from 0. A number out of range, or a seat the layout
// lacks, gives null.
std::shared_ptr<c_SacredTeammate> SacredView::slot(int n) const {
    return n >= 1 && n <= 5 ? _slots[static_cast<size_t>(n - 1)] : nullptr;
}

// Works from the resting place noted in init and returns it in world coordinates, the space in
// which touches are compared and the member menu is placed.
platform::Vec2 SacredView::slotHome(int n) const {
    if (n < 1 || n > 5) return {};
    const auto& holder = _holders[static_cast<size_t>(n - 1)];
    auto parent = holder ? holder->getParent() : nullptr;
    const platform::Vec2 home = teammatePos[static_cast<size_t>(n - 1)];
    return parent ? parent->convertToWorldSpace(home) : home;
}

// Finds the seat whose box holds a world point, edges included, or 0 for none. The box is measured
// from the seat's resting place, so a member being dragged does not take its box along. Where
// boxes overlap, the lower seat number wins.
int SacredView::slotAt(platform::Vec2 point) const {
    for (int n = 1; n <= 5; ++n) {
        if (!_holders[static_cast<size_t>(n - 1)]) continue;
        const platform::Vec2 home = slotHome(n);
        const float left = home.x - kBoxLeft, bottom = home.y - kBoxBelow;
        if (point.x >= left && point.x <= left + kBoxWidth && point.y >= bottom && point.y <= bottom + kBoxHeight)
            return n;
    }
    return 0;
}

const Json& SacredView::wonderDB() const { return g_sacredManager ? g_sacredManager->getValue("wonderDB") : kNone; }
const Json& SacredView::room() const { return g_sacredManager ? g_sacredManager->getValue("roomInfo") : kNone; }
int64_t SacredView::selfID() const { return g_selfModel ? g_selfModel->getRoleID() : 0; }

void SacredView::init() {
    // The view is the screen's size, its layout lowered by the extra height.
    setContentSize(platform::Director::getInstance().getVisibleSize());
    // Without a layout nothing below is wired and the first status request is not sent.
    if (!hasLayout()) return;
    root()->setPositionY(-static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT));

    const std::pair<const char*, int> captions[] = {{"lblTitle", kTextTitle},
                                                    {"lblCapScore", kTextCapScore},
                                                    {"lblCapHonor", kTextCapHonor},
                                                    {"lblCapBonus", kTextCapBonus},
                                                    {"lblCapPower", kTextCapPower},
                                                    {"lblCapTitle", kTextCapTitle},
                                                    {"lblCapChallenge", kTextCapChallenge},
                                                    {"lblCapRoomChallenge", kTextCapChallenge},
                                                    {"lblCapPlayer", kTextCapPlayer},
                                                    {"lblOpen", kTextCapOpen},
                                                    {"lblCapRoom", kTextCapRoom}};
    for (const auto& [name, text] : captions) setText(name, texts::get(text));
    show("lblCountDown", false);

    for (int n = 1; n <= 5; ++n) {
        auto holder = part(("slot" + std::to_string(n)).c_str());
        // A seat missing from the layout leaves null in both arrays; slot and slotAt pass that on
        // as no seat.
        if (!holder) continue;
        auto mate = platform::ui::create<c_SacredTeammate>();
        holder->addChild(mate);
        // An empty record with the seat's number draws the seat as free until a status brings the
        // members.
        mate->setData(Json::object(), n);
        mate->onButtonClicked(whileAlive([this](int s) { onSlot(s); }));
        _holders[static_cast<size_t>(n - 1)] = holder;
        _slots[static_cast<size_t>(n - 1)] = mate;
        // Remembered now because slotHome needs it later for hit tests and for the menu's place.
        teammatePos[static_cast<size_t>(n - 1)] = holder->getPosition();
    }
    if (auto team = part("btnTeam")) _teamPoint = lazy::addRedPoint(team, platform::Vec2(140, 48), 5);
    if (auto shop = part("btnShop")) _shopPoint = lazy::addRedPoint(shop, platform::Vec2(140, 48), 5);
    wireButtons();

    // Seats are dragged by the lobby: the seats' buttons let their touches
    // through.
    auto listener = platform::EventListenerTouch::create();
    // Claims a touch only for a captain with no drag under way and an occupied seat under the
    // point. slotAt returns only seats that have a holder, and holder and seat are stored
    // together, so slot(n) is not null here.
    listener->claimsAt = whileAliveForLife([this](platform::Vec2 p) {
        const int n = _state == State::Captain && !_isDragging ? slotAt(p) : 0;
        return n != 0 && slot(n)->occupied();
    });
    listener->onTouchBegan =
        whileAliveForLife([this](const platform::Touch& t, platform::Event&) { return beginDrag(t.getLocation()); });
    listener->onTouchMoved =
        whileAliveForLife([this](const platform::Touch& t, platform::Event&) { moveDrag(t.getLocation()); });
    listener->onTouchEnded =
        whileAliveForLife([this](const platform::Touch& t, platform::Event&) { endDrag(t.getLocation()); });
    // A cancelled touch has to end the drag as well; otherwise dragFrom would stay set and
    // beginDrag would refuse every later one.
    listener->onTouchCancelled =
        whileAliveForLife([this](const platform::Touch& t, platform::Event&) { endDrag(t.getLocation()); });
    platform::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);

    if (g_gameContext)
        keep(g_gameContext->addEvt(AWARD_CENTER::GET_DATA, whileAlive([this](Json&) { drawRedPoints(); })));
    drawRedPoints();
    // The opening request shows the mask; the ones the poll timer sends do not.
    sendStatus(true);
}

void SacredView::wireButtons() {
    using Action = void (*)(SacredView&);
    // The actions are plain function pointers, so the lambdas given to wire cannot capture and
    // receive the view as their argument. A title of 0 leaves the button's own title, and a button
    // missing from the layout is skipped.
    auto wire = [this](const char* name, int title, Action action) {
        auto button = part<platform::ui::Button>(name);
        if (!button) return;
        if (title) button->setTitleText(texts::get(title));
        lazy::scaleBtn(button, kPressScale);
        button->addClickEventListener(whileAlive([this, action](platform::ui::Widget*) { action(*this); }));
    };
    wire("btnBack", 0, [](SacredView& v) { v.onBack(); });
    wire("btnExit", kTextLeave, [](SacredView& v) { v.onBack(); });
    wire("btnHelp", 0, [](SacredView&) {
        if (!g_tipManager) return;
        Json titles = Json::array(), bodies = Json::array();
        for (int id : kHelpTitles) titles.push_back(texts::get(id));
        for (int id : kHelpBodies) bodies.push_back(texts::get(id));
        g_tipManager->showNewHelp(titles, bodies);
    });
    wire("btnTeamBuff", 0, [](SacredView&) {
        if (g_tipManager) g_tipManager->showTipLayer(kTeamBuff);
    });
    wire("btnRank", kTextRankButton, [](SacredView&) {
        if (g_tipManager) g_tipManager->showTipLayer(kRank);
    });
    wire("btnTeam", kTextTeamButton, [](SacredView&) {
        if (g_tipManager) g_tipManager->showTipLayer(kInviteTeam);
    });
    wire("btnShop", kTextShopButton, [](SacredView& v) { v.onShop(); });
    wire("btnFormation", kTextFormation, [](SacredView&) {
        if (!g_tipManager || !g_petManager) return;
        // Only the pets' ids are handed over, and empty entries of the team list are dropped.
        Json pets = Json::array();
        for (const auto& pet : g_petManager->getTeamPetList())
            if (pet) pets.push_back(pet->getID());
        g_tipManager->showArrangeTeamTip(pets, true);
    });
    wire("btnCreate", kTextCreate, [](SacredView& v) { v.onCreate(); });
    wire("btnMatch", kTextMatch, [](SacredView& v) { v.onMatch(); });
    wire("btnBuy", kTextBuy, [](SacredView& v) { v.onBuy(); });
    wire("btnBuyRoom", kTextBuy, [](SacredView& v) { v.onBuy(); });
    wire("btnReady", kTextReady, [](SacredView& v) { v.onReady(); });
    wire("btnCancelReady", kTextCancel, [](SacredView& v) { v.onCancelReady(); });
    wire("btnFight", kTextFight, [](SacredView& v) { v.onFight(); });
    wire("btnOneKeyInvite", kTextOneKey, [](SacredView& v) { v.onOneKeyInvite(); });
    wire("btnOpen", 0, [](SacredView& v) { v.onOpen(); });
}

// ---- the status and its timers ----

void SacredView::onEnter() {
    Screen::onEnter();
    startPoll();
}

void SacredView::onExit() {
    // Letting go of the two registrations ends both timers, so no status is asked for and no count
    // ticks while the view is off the stage.
    _poll = platform::Registration();
    _cdTimer = platform::Registration();
    _flow.stopPoll();
    Screen::onExit();
}

// statusSent and statusDone bracket the request for _flow, and the poll timer asks _flow before it
// sends another. Both the reply and the failure must therefore report statusDone. The reply's body
// is not used: onStatus reads the sacred manager.
void SacredView::sendStatus(bool mask) {
    if (!g_svrManager) return;
    _flow.statusSent();
    SvrManager::SendOptions options;
    options.showMask = mask;
    options.onFailure = whileAlive([this] { _flow.statusDone(); });
    g_svrManager->s_httpRequest("WonderqueryInfo", whileAlive([this](const Json&, const std::string&) {
                                    _flow.statusDone();
                                    onStatus();
                                }),
                                Json::object(), options);
}

// Can be called again while a poll runs: the new registration takes the old one's place, so there
// is one timer at a time.
void SacredView::startPoll() {
    _flow.startPoll();
    _poll = platform::Director::getInstance().getScheduler().schedule(whileAlive([this](float) {
                                                                          if (_flow.shouldPoll()) sendStatus(false);
                                                                      }),
                                                                      kPollSeconds);
}

void SacredView::stopPoll() {
    _flow.stopPoll();
    _poll = platform::Registration();
}

// Takes a status reply from the manager's data to the screen. The state is applied before the
// script, so the lobby already shows the new state when the match dialog opens or the battle is
// fetched. A startBattleCD that is missing or not whole counts as 0.
void SacredView::onStatus() {
    const int64_t cd = g_sacredManager ? JsonField::whole(g_sacredManager->getValue("startBattleCD")).value_or(0) : 0;
    // Read before applyStatus, which may start the count; the comparison below needs the old
    // value.
    const bool wasCounting = _flow.counting();
    const auto out = _flow.applyStatus(wonderDB(), room(), selfID(), cd);
    drawHeader();
    applyState(out.state);
    drawRedPoints();
    if (out.script == SacredLobbyFlow::Script::OpenMatch) {
        openMatch(false);
    } else if (out.script == SacredLobbyFlow::Script::FetchBattle) {
        // The battle is on its way, so the lobby stops asking; fetchBattle starts the poll again
        // if its request fails.
        stopPoll();
        fetchBattle();
    }
    // Only the change from not counting to counting starts the timer. A status that arrives in the
    // middle of a count leaves the running timer alone, so polling does not disturb its ticks.
    if (_flow.counting() && !wasCounting) startCountdown();
    if (!_flow.counting()) stopCountdown();
    showCountdown();
}

void SacredView::startCountdown() {
    _cdTimer = platform::Director::getInstance().getScheduler().schedule(whileAlive([this](float) {
                                                                             // On the last tick the count is stopped first, so
                                                                             // the refresh that follows hides the line rather
                                                                             // than showing a finished count.
                                                                             if (!_flow.tickCountdown())
                                                                                 stopCountdown();
                                                                             showCountdown();
                                                                         }),
                                                                         kTickSeconds);
}

// The count in _flow and the timer that drives it are ended together; showCountdown looks at the
// first, not at the timer.
void SacredView::stopCountdown() {
    _flow.stopCountdown();
    _cdTimer = platform::Registration();
}

void SacredView::showCountdown() {
    // The ready member's line follows the count as the captain's does; without a
    // room or unready there is none.
    const bool shown = _flow.counting() && (_state == State::Captain || _state == State::Ready);
    show("lblCountDown", shown);
    if (shown) setText("lblCountDown", texts::get(kTextCountDown, _flow.countdown()));
}

// Redraws after a button's request. It works out the state directly and does not go through
// _flow.applyStatus, so a reply handled here opens no match and fetches no battle; that is left to
// the status replies.
void SacredView::onRoomReply() {
    applyState(SacredLobbyFlow::stateOf(wonderDB(), room(), selfID()));
    drawHeader();
    showCountdown();
}

// ---- what each state shows ----

void SacredView::applyState(State state) {
    _state = state;
    const bool none = state == State::NoRoom;
    // A count belongs to a room, so leaving it ends the count here, whichever reply brought the
    // news.
    if (none) stopCountdown();
    show("panelPlayer", none);
    show("btnShop", none);
    if (auto* c = city()) c->setFooter(none ? "show" : "hide");
    for (const char* name : {"lblCapBonus", "lblBonus", "btnTeamBuff", "panelRoom"}) show(name, !none);
    _roomShown = !none;
    show("btnReady", state == State::Standby);
    show("btnCancelReady", state == State::Ready);
    for (const char* name : {"btnFight", "btnOneKeyInvite", "btnOpen", "lblOpen"})
        show(name, state == State::Captain);
    // onOpen reads this mark back to decide which setting to ask for, so it must follow the room's
    // value.
    show("imgCheck", JsonField::wholeOr(room(), "open", 0) == 1);
    if (!none) drawSlots();
}

// Seat n shows entry n - 1 of the room's data. With three entries, seats 4 and 5 get an empty
// record, which also clears members who have left.
void SacredView::drawSlots() {
    const Json* data = JsonField::find(room(), "data");
    for (int n = 1; n <= 5; ++n) {
        auto mate = slot(n);
        if (!mate) continue;
        const bool has = data && data->is_array() && data->size() >= static_cast<size_t>(n);
        mate->setData(has ? (*data)[static_cast<size_t>(n - 1)] : Json::object(), n);
    }
}

void SacredView::drawHeader() {
    const SacredManager* sacred = g_sacredManager.get();
    setText("lblScore", std::to_string(sacred ? sacred->getScore() : 0));
    const int64_t rank = sacred ? JsonField::whole(sacred->getValue("myRank")).value_or(0) : 0;
    // A rank of 0 or less, or none at all, reads as unranked.
    const std::string place = rank > 0 ? texts::get(kTextRank, rank) : texts::get(kTextUnranked);
    setText("lblHonor", std::to_string(sacred ? sacred->getHonor() : 0) + "(" + place + ")");
    auto caption = part("lblCapBonus");
    auto bonus = part("lblBonus");
    setText("lblBonus", std::to_string(sacred ? sacred->getRewardAdd() : 0) + "%");
    // Placed by the caption's width at each redraw, so the number follows the caption whatever the
    // length of its text.
    if (caption && bonus) bonus->setPositionX(caption->getPositionX() + caption->getContentSize().width + kBonusGap);

    const std::string challenges = std::to_string(JsonField::wholeOr(wonderDB(), "challenge_num", 0));
    setText("lblChallenge", challenges);
    setText("lblRoomChallenge", challenges);
    if (g_selfModel) {
        setText("lblName", JsonField::textOr(g_selfModel->getRoleVo(), "roleName", ""));
        setText("lblVip", texts::get(kTextVip, g_selfModel->getMyVipLevel()));
    }
    auto title = part<platform::ui::Text>("lblTitleName");
    // Cleared first, so that a player for whom no title is found does not keep the text of an
    // earlier draw.
    if (title) title->setString("");
    if (title && sacred)
        if (auto look = sacred->getTitleNameAndColor()) {
            title->setString("[" + look->name + "]");
            title->setTextColor(platform::Color4B(look->color.r, look->color.g, look->color.b, 255));
        }
    if (g_petManager) {
        setText("lblPower", lazy::intToString(static_cast<double>(g_petManager->getTeamFightPoint())));
        if (auto holder = part("nodePet")) {
            // The header is redrawn with every status; without this the icons would pile up in the
            // holder.
            holder->removeAllChildren();
            if (auto pet = g_petManager->getTeamPetByPos(1))
                if (auto made = c_Base::createNode_ccs("c_Icon")) {
                    holder->addChild(made);
                    if (auto* icon = c_Base::viewOf<c_Icon>(made.get())) icon->setItem(pet, c_Icon::ShowNameAndCount);
                }
        }
    }
}

void SacredView::drawRedPoints() {
    if (_teamPoint) _teamPoint->setVisible(g_riskManager && g_riskManager->isSacredWonderInvite());
    if (_shopPoint) _shopPoint->setVisible(g_riskManager && g_riskManager->isSacredShopReward());
}

// ---- the room's road to a battle ----

void SacredView::openMatch(bool captain) {
    TipManager::TipArgs args;
    args.data = std::make_shared<const Json>(Json{{"isCaptain", captain ? 1 : 0}});
    // The captain's match reports a start that failed or a give-up: the poll runs
    // again.
    if (captain) args.action = whileAlive([this] { startPoll(); });
    auto dialog = g_tipManager ? g_tipManager->showTipLayer(kMatchChallenger, std::move(args)) : nullptr;
    if (!dialog && captain) startPoll();
}

void SacredView::fetchBattle() {
    if (!g_svrManager) return;
    SvrManager::SendOptions options;
    options.onFailure = whileAlive([this] { startPoll(); });
    g_svrManager->s_httpRequest(
        "Wonderbattle", whileAlive([](const Json& reply, const std::string&) {
            // Success leaves the lobby for the replay; a reply without a battlescript passes on a
            // null.
            if (g_sceneManager)
                g_sceneManager->changeViewBySysID(kReplay, Json{{"data", reply.value("battlescript", Json())}});
        }),
        Json::object(), options);
}

// Checks the room as last known, then asks about missing challenges, and only then lets startFight
// query the server again. A room that is not full or not ready stops here with a message.
void SacredView::onFight() {
    switch (SacredLobbyFlow::checkFight(room())) {
        case SacredLobbyFlow::Fight::NotFull:
            fly(kTextNotFull);
            return;
        case SacredLobbyFlow::Fight::NotReady:
            fly(kTextNotReady);
            return;
        case SacredLobbyFlow::Fight::Start:
            break;
    }
    withChallenge(whileAlive([this] { startFight(); }));
}

// Asks for a fresh status before the match opens, since members may have left or cancelled since
// the last poll. Poll and countdown stop first, so that neither acts on the lobby while the answer
// is awaited.
void SacredView::startFight() {
    if (!g_svrManager) return;
    stopPoll();
    stopCountdown();
    showCountdown();
    _flow.statusSent();
    SvrManager::SendOptions options;
    options.onFailure = whileAlive([this] {
        _flow.statusDone();
        startPoll();
    });
    g_svrManager->s_httpRequest("WonderqueryInfo", whileAlive([this](const Json&, const std::string&) {
                                    _flow.statusDone();
                                    onRecheck();
                                }),
                                Json::object(), options);
}

void SacredView::onRecheck() {
    // Both must hold on the fresh data: the members are all ready, and this player is still the
    // captain.
    if (SacredLobbyFlow::allReady(room()) && SacredLobbyFlow::stateOf(wonderDB(), room(), selfID()) == State::Captain) {
        openMatch(true);
        return;
    }
    fly(kTextChanged);
    // The fresh status still has to be drawn, because startFight sent its reply here and not to
    // onStatus.
    onStatus();
    startPoll();
}

// Runs goOn at once if challenges are left, or if the manager's showRewardNumTips is off.
// Otherwise the player is asked first: choice 1 goes on without a challenge, 2 leads to the
// purchase instead, and anything else does nothing. The callback keeps its own copy of goOn
// because it runs after this method has returned.
void SacredView::withChallenge(std::function<void()> goOn) {
    const bool none = JsonField::wholeOr(wonderDB(), "challenge_num", 0) <= 0;
    if (!none || !g_sacredManager || !g_sacredManager->showRewardNumTips || !g_tipManager) {
        goOn();
        return;
    }
    TipManager::TipArgs args;
    args.callback = whileAlive([this, goOn](int choice) {
        if (choice == 1) goOn();
        if (choice == 2) onBuy();
    });
    g_tipManager->showTipLayer(kNoReward, std::move(args));
}

// ---- the buttons ----

void SacredView::onBack() {
    if (_state == State::NoRoom) {
        if (g_sceneManager) g_sceneManager->changeViewBySysID(kHub);
        return;
    }
    if (!g_tipManager) return;
    g_tipManager->showConfirm(whileAlive([this](int button) {
                                  // Button 2 is the confirming one, as its text is given last.
                                  if (button == 2) leaveRoom();
                              }),
                              "", texts::get(kTextLeaveAsk), texts::get(kTextCancel), texts::get(kTextConfirm));
}

void SacredView::leaveRoom() {
    if (g_svrManager)
        g_svrManager->s_httpRequest("WonderleaveRoom",
                                    whileAlive([this](const Json&, const std::string&) { onRoomReply(); }));
}

void SacredView::onCreate() {
    if (g_svrManager)
        g_svrManager->s_httpRequest("WondercreateRoom",
                                    whileAlive([this](const Json&, const std::string&) { onRoomReply(); }));
}

void SacredView::onMatch() {
    if (!g_tipManager) return;
    TipManager::TipArgs args;
    // The dialog may change the room itself, and this brings the lobby up to date when it reports
    // back.
    args.action = whileAlive([this] { onRoomReply(); });
    g_tipManager->showTipLayer(kMatchTeam, std::move(args));
}

void SacredView::onBuy() {
    const int64_t left = JsonField::wholeOr(wonderDB(), "buy_challenge_num", 0);
    // The purchases left also cap the dialog's count through "limit"; with none left the dialog is
    // not opened.
    if (left <= 0) {
        fly(kTextNoPurchase);
        return;
    }
    if (!g_tipManager) return;
    const Json item = {{"shopType", kShopType},
                       {"objNum", JsonField::wholeOr(wonderDB(), "challenge_num", 0)},
                       {"limit", left},
                       {"currency", "diamond"},
                       {"price", 1}};
    // The dialog's confirmation hands back the item and the count chosen.
    g_tipManager->showBuyItemTip(kShopType, item, whileAlive([this](const Json& choice) {
                                     // The count may come as a field or as the bare choice: both
                                     // {"count": 3} and 3 give 3. A value that is not whole
                                     // becomes 0 and is dropped by the next check.
                                     const Json* count = JsonField::find(choice, "count");
                                     const int64_t num = JsonField::whole(count ? *count : choice).value_or(0);
                                     if (num < 1 || !g_svrManager) return;
                                     g_svrManager->s_httpRequest(
                                         "WonderbuyChallengeNum",
                                         whileAlive([this](const Json&, const std::string&) { drawHeader(); }),
                                         Json{{"num", num}});
                                 }),
                                 Json());
}

void SacredView::sendReady(int ready) {
    if (g_svrManager)
        g_svrManager->s_httpRequest("Wonderready",
                                    whileAlive([this](const Json&, const std::string&) { onRoomReply(); }),
                                    Json{{"ready", ready}});
}

// Getting ready passes the question about missing challenges; taking it back in onCancelReady does
// not.
void SacredView::onReady() {
    withChallenge(whileAlive([this] { sendReady(1); }));
}

void SacredView::onCancelReady() { sendReady(0); }

void SacredView::onOpen() {
    if (!g_svrManager) return;
    auto mark = part("imgCheck");
    // Asks for the opposite of what the mark shows. The mark itself changes only with the reply,
    // and then to the room's actual value, so mark and message agree even if the room did not take
    // the change.
    const int open = mark && mark->isVisible() ? 0 : 1;
    g_svrManager->s_httpRequest("WondermodifyRoom", whileAlive([this](const Json&, const std::string&) {
                                    const bool now = JsonField::wholeOr(room(), "open", 0) == 1;
                                    show("imgCheck", now);
                                    fly(now ? kTextOpened : kTextClosed);
                                }),
                                Json{{"open", open}});
}

void SacredView::onOneKeyInvite() {
    if (g_svrManager)
        g_svrManager->s_httpRequest("WonderoneKeyInvite",
                                    whileAlive([this](const Json&, const std::string&) { onRoomReply(); }));
}

void SacredView::onShop() {
    if (auto* c = city()) c->setFooter("show");
    if (g_sceneManager) g_sceneManager->changeViewBySysID(kShop);
}

void SacredView::showTeam(int64_t roleID) {
    OpponentCard::ask(roleID);
}

// What a click does depends on the seat and on the player: a free seat invites, the player's own
// seat only gives a message, and another member's seat shows the team, or for a captain opens the
// menu beside it.
void SacredView::onSlot(int n) {
    auto mate = slot(n);
    if (!mate || _state == State::NoRoom) return;
    if (!mate->occupied()) {
        if (g_tipManager) g_tipManager->showTipLayer(kInviteFriend);
        return;
    }
    const int64_t id = JsonField::wholeOr(mate->record(), "roleID", 0);
    if (id == selfID()) {
        fly(kTextSelf);
        return;
    }
    if (_state != State::Captain) {
        showTeam(id);
        return;
    }
    if (!g_tipManager) return;
    const platform::Vec2 at = slotHome(n);
    TipManager::TipArgs args;
    // The menu's opener expects the seat's place under "x" and "y".
    args.data = std::make_shared<const Json>(Json{{"x", at.x}, {"y", at.y}});
    args.callback = whileAlive([this, n](int button) { onMenu(n, button); });
    g_tipManager->showTipLayer(kMenu, std::move(args));
}

void SacredView::onMenu(int n, int button) {
    // The seat is looked up again because polling goes on while the menu is open, and the member
    // may have left by now.
    auto mate = slot(n);
    if (!mate || !mate->occupied()) return;
    const int64_t id = JsonField::wholeOr(mate->record(), "roleID", 0);
    if (button == 1) {
        showTeam(id);
        return;
    }
    if (button != 2 || !g_tipManager) return;
    const std::string name = JsonField::textOr(mate->record(), "name", "");
    // The confirmation keeps the member's id, not the seat number, so a seat that changes hands
    // before the answer does not get someone else removed.
    g_tipManager->showConfirm(whileAlive([this, id](int choice) {
                                  if (choice != 2 || !g_svrManager) return;
                                  g_svrManager->s_httpRequest(
                                      "WonderkickRoom",
                                      whileAlive([this](const Json&, const std::string&) { onRoomReply(); }),
                                      Json{{"kickID", id}});
                              }),
                              "", texts::get(kTextKickAsk, name), texts::get(kTextCancel), texts::get(kTextConfirm));
}

// ---- dragging seats (the captain's) ----

bool SacredView::beginDrag(platform::Vec2 point) {
    // A dragFrom other than 0 means a seat is already held, so a second finger cannot start
    // another drag.
    if (_state != State::Captain || _isDragging || dragFrom != 0) return false;
    const int n = slotAt(point);
    if (n == 0 || !slot(n)->occupied()) return false;
    dragFrom = n;
    _touchStart = point;
    return true;
}

void SacredView::moveDrag(platform::Vec2 point) {
    auto mate = slot(dragFrom);
    if (!mate) return;
    const platform::Vec2 moved = point - _touchStart;
    // The seat rests at the origin of its holder, so the distance moved is also its position.
    mate->setPosition(moved);
    // The seat follows the finger at once, but it counts as dragged only after passing kDragStart
    // on either axis. The holder is then raised once, so the seat is drawn above its neighbours.
    if (!_isDragging && (std::fabs(moved.x) > kDragStart || std::fabs(moved.y) > kDragStart)) {
        _isDragging = true;
        _holders[static_cast<size_t>(dragFrom - 1)]->setLocalZOrder(kDragDepth);
    }
}

void SacredView::endDrag(platform::Vec2 point) {
    const int from = dragFrom;
    auto mate = slot(from);
    if (!mate) return;
    // A touch that stayed within kDragStart trades nothing, so a slightly unsteady press remains a
    // plain click on the seat.
    if (_isDragging) {
        const int to = slotAt(point);
        if (to != 0 && to != from) {
            // The two seats trade members at once; the next status redraws from the
            // room.
            const Json a = mate->record(), b = slot(to)->record();
            mate->setData(b, from);
            slot(to)->setData(a, to);
            if (g_svrManager)
                g_svrManager->s_httpRequest("WondermodifyRoom", nullptr,
                                            Json{{"exchange", std::to_string(from) + "," + std::to_string(to)}});
        }
    }
    // Runs with or without a trade: the seat goes back to its holder's origin and the holder to
    // its normal depth. Clearing dragFrom lets the next drag begin.
    mate->setPosition(platform::Vec2());
    _holders[static_cast<size_t>(from - 1)]->setLocalZOrder(0);
    _isDragging = false;
    dragFrom = 0;
}
