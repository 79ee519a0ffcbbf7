/*
 * Runs the contest screen in two phases, driven by a one-second tick. create() builds the view and
 * sends the first request; the reply sets the starting countdowns, draws, starts the tick and, if
 * the contest is no longer open, goes straight to the result. While it is open the tick counts the
 * energy, challenge and refresh times locally between replies; once the time is up, _openEnded
 * turns the tick over to the reward clock. The contest record stays in EnergyManager, and several
 * replies serve as a mere signal to read it again.
 */
#include "app/views/energy/EnergyView.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "app/battleflow/BattleManager.h"
#include "app/scenes/CityScene.h"
#include "app/utility/lazy.h"
#include "app/views/CityViewClass.h"
#include "app/views/energy/c_Opponent.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "data/Pet.h"
#include "engine/Context.h"
#include "managers/EnergyManager.h"
#include "managers/PetManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = CityViewClass::add<EnergyView>([] { return EnergyView::create(); });

void fly(const std::string& text) {
    if (g_tipManager) g_tipManager->flyMsg(text);
}

// The static empty object keeps the returned reference valid without a manager or record, and the
// callers' lookups then yield their defaults. The callbacks for the first reply, a refresh and a
// purchase ignore their reply and read the manager's data, so the manager must hold the new values
// before they run.
const Json& record() {
    static const Json kNone = Json::object();
    return g_energyManager && g_energyManager->hasRecord() ? g_energyManager->getRecord() : kNone;
}

const Json& roleInfo() {
    static const Json kNone = Json::object();
    const Json& info = g_energyManager ? g_energyManager->getRoleInfo() : kNone;
    return info.is_object() ? info : kNone;
}

std::string inWords(int64_t seconds) { return lazy::formatclock(static_cast<double>(seconds), 3, 1).value_or(""); }

// 3725 gives 01:02:05. Negative input counts as 0, and hours are not wrapped into days: 360000
// gives 100:00:00.
std::string hms(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    char text[48];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

std::string number(int64_t value) { return lazy::intToString(static_cast<double>(value)); }

}  // namespace

// The request is sent here and not in init(), so a view built by other means has no data until
// askForData() is called.
std::shared_ptr<EnergyView> EnergyView::create() {
    auto view = platform::ui::create<EnergyView>();
    view->askForData();
    return view;
}

EnergyView::EnergyView() { setName(VIEW); }
EnergyView::~EnergyView() = default;

void EnergyView::init() {
    setContentSize(platform::Director::getInstance().getVisibleSize());
    CityScene::putBackground(kBackground, CityScene::Backdrop::Stretched);
    if (!hasLayout()) return;
    // The periods are read once and stay 0 without a manager. tick() takes a period of 0 as "no
    // regain" and skips that countdown, and draw() hides the challenge clock.
    if (g_energyManager) {
        _challengePeriod = g_energyManager->getChallengeResetTime();
        _fixedPeriod = g_energyManager->getFoodFixedFoodRecoverTime();
        _fixedCount = g_energyManager->getFoodFixedFoodRecoverCount();
    }
    const struct {
        const char* name;
        int text;
    } labels[] = {{"lblTitle", kTextTitle},          {"lblRankTitle", kTextRankTitle},
                  {"lblEnergyTitle", kTextEnergyTitle}, {"lblRobTitle", kTextRobTitle},
                  {"lblRobUnit", kTextRobUnit},       {"lblChallengeTitle", kTextChallengeTitle},
                  {"lblClockTitle", kTextOpenClock}};
    for (const auto& l : labels) setText(l.name, texts::get(l.text));
    for (int row = 1; row <= kLeaderRows; ++row)
        setText("lblLeaderScore" + std::to_string(row), texts::get(kTextRobUnit));
    show("lblRefresh", false);
    show("pnlLeaders", false);

    // Ties a layout widget to an action. A widget missing from the layout is skipped, and a title
    // of 0 leaves the caption as the layout has it.
    auto wire = [this](const char* name, int title, auto action) {
        auto button = part<platform::ui::Widget>(name);
        if (!button) return;
        if (auto titled = std::dynamic_pointer_cast<platform::ui::Button>(button); titled && title)
            titled->setTitleText(texts::get(title));
        button->addClickEventListener(whileAliveForLife([this, action](platform::ui::Widget*) { action(*this); }));
    };
    wire("btnBack", 0, [](EnergyView&) {
        if (g_sceneManager) g_sceneManager->returnToView(Json::object());
    });
    wire("btnHelp", 0, [](EnergyView&) {
        if (!g_tipManager) return;
        Json titles = Json::array(), contents = Json::array();
        for (int i = 0; i < 3; ++i) {
            titles.push_back(texts::get(kHelpTitles[i]));
            contents.push_back(texts::get(kHelpContents[i]));
        }
        g_tipManager->showNewHelp(titles, contents);
    });
    wire("btnReward", kTextReward, [](EnergyView&) {
        if (g_tipManager) g_tipManager->showTipLayerWithParams("EnergyAward", Json::object());
    });
    wire("btnRank", kTextRank, [](EnergyView&) {
        if (g_tipManager) g_tipManager->showTipLayerWithParams("EnergyRank", Json::object());
    });
    wire("btnOwned", kTextOwned, [](EnergyView&) {
        if (g_tipManager) g_tipManager->showTipLayerWithParams("EnergyOwned", Json::object());
    });
    wire("btnLeaders", kTextLeaders, [](EnergyView& v) { v.onLeaders(); });
    wire("btnCheck", kTextCheck, [](EnergyView&) {
        if (!g_tipManager) return;
        g_tipManager->showArrangeCurrentTeam(true);
    });
    wire("btnChange", kTextChange, [](EnergyView& v) { v.onRefresh(); });
    wire("btnAdd", 0, [](EnergyView& v) { v.onBuy(); });

    for (int i = 0; i < kSlots; ++i) {
        auto holder = part("slot" + std::to_string(i + 1));
        auto widget = platform::ui::create<c_Opponent>();
        widget->setName("opponent" + std::to_string(i + 1));
        widget->setVisible(false);
        widget->setCallback(whileAliveForLife([this](const Json& opponent) { onOpponent(opponent); }));
        // The widget is stored even when its holder is missing, because drawOpponents() and
        // showResult() use all the slots without a null check. It stays hidden until there is an
        // opponent to show.
        if (holder) holder->addChild(widget);
        _opponents[i] = widget;
    }
}

void EnergyView::onEnter() {
    Node::onEnter();
    // The listener follows awards taken while the view is up; the direct call after it covers what
    // changed before.
    if (g_gameContext)
        keep(g_gameContext->addEvt(ENERGY::TAKE_AWARD, whileAlive([this](Json&) { updateRedPoint(); })));
    updateRedPoint();
}

void EnergyView::onExit() {
    // Assigning an empty registration drops the tick; onFirstReply() is what schedules it.
    _timer = platform::Registration();
    Screen::onExit();
}

void EnergyView::askForData() {
    if (!g_svrManager) return;
    g_svrManager->s_httpRequest("EnergyGetOpponentData",
                                whileAliveForLife([this](const Json&, const std::string&) { onFirstReply(); }));
}

void EnergyView::onFirstReply() {
    if (!g_energyManager || !root()) return;
    _replied = true;
    const Json& data = record();
    // Both countdowns are set before draw(), which prints _challengeNumCd.
    _challengeNumCd = JsonField::wholeOr(data, "challengeResetTime", 0);
    _energyCd = JsonField::wholeOr(data, "regularEnergyResetTime", 0);
    draw();
    _timer = platform::Director::getInstance().getScheduler().schedule(whileAliveForLife([this](float) { tick(); }), 1);
    // In the reward phase _openEnded is set at once, so the tick just scheduled counts the reward
    // clock and endOpenPhase() is not run. The record itself stands in for the reply that
    // showResult() expects.
    if (!g_energyManager->isOpen()) {
        _openEnded = true;
        showResult(data);
    }
}

void EnergyView::draw() {
    const Json& data = record();
    setText("lblRank", std::to_string(JsonField::wholeOr(data, "myRank", 0)));
    setText("lblEnergy", number(JsonField::wholeOr(data, "myScore", 0)));
    const int64_t rob = g_energyManager ? g_energyManager->getRobLostEnergy(JsonField::wholeOr(roleInfo(), "extra_energy", 0)) : 0;
    setText("lblRob", number(rob));
    drawOpponents();
    setText("lblChallenges", std::to_string(JsonField::wholeOr(roleInfo(), "challenge_num", 0)));
    setText("lblClock", inWords(JsonField::wholeOr(data, "endTime", 0)));
    // This line is filled even when there is no regain period; the next one then hides it.
    setText("lblChallengeRegain", texts::get(kTextChallengeRegain, hms(_challengeNumCd)));
    show("lblChallengeRegain", _challengePeriod > 0);
    show("lblRefresh", false);
    const Json* leaders = JsonField::find(data, "rankList");
    for (int row = 1; row <= kLeaderRows; ++row) {
        const std::string n = std::to_string(row);
        // With three leaders, rows 1 to 3 are filled from indexes 0 to 2, and row 4 gets no entry
        // and is hidden.
        const Json* entry = leaders && leaders->is_array() && leaders->size() >= static_cast<size_t>(row)
                                ? &(*leaders)[row - 1]
                                : nullptr;
        show("pnlLeader" + n, entry != nullptr);
        if (!entry) continue;
        setText("lblLeaderName" + n, JsonField::textOr(*entry, "name", ""));
        setText("lblLeaderScore" + n, texts::get(kTextLeaderScore, number(JsonField::wholeOr(*entry, "score", 0))));
    }
    updateRedPoint();
}

void EnergyView::drawOpponents() {
    const Json* list = JsonField::find(record(), "opponentInfo");
    for (int i = 0; i < kSlots; ++i) {
        const bool has = list && list->is_array() && list->size() > static_cast<size_t>(i);
        if (has) _opponents[i]->updateView((*list)[i]);
        // _resultShown keeps the slots hidden when the answer to a refresh arrives after the final
        // result is up.
        _opponents[i]->setVisible(has && !_resultShown);
    }
}

void EnergyView::updateRedPoint() {
    show("imgRewardRed", g_energyManager && g_energyManager->isEnergyAwardPrized());
}

// Shows a short-lived text to the right of a label. It joins the label's parent, since the
// position is worked out in the parent's coordinates, and the last action of the sequence removes
// it, so no reference is kept.
void EnergyView::pop(const char* beside, const std::string& text) {
    auto anchor = part(beside);
    if (!anchor || !anchor->getParent()) return;
    auto label = platform::ui::Text::create(text, "", kPopSize);
    label->setName(kPopName);
    label->setTextColor(platform::Color4B(60, 220, 60, 255));
    label->setAnchorPoint(platform::Vec2(0, 0.5f));
    const platform::Size size = anchor->getContentSize();
    const platform::Vec2 at = anchor->getPosition();
    // Finds the right edge from the anchor point, plus a gap of 6: a label at x 200, 100 wide and
    // anchored at 0.5, gives 200 + 50 + 6 = 256.
    label->setPosition(platform::Vec2(at.x + size.width * (1 - anchor->getAnchorPoint().x) + 6, at.y));
    label->setScale(0);
    anchor->getParent()->addChild(label);
    label->runAction(platform::Sequence::create({platform::ScaleTo::create(kPopIn, 1), platform::DelayTime::create(kPopHold),
                                                 platform::FadeOut::create(kPopOut), platform::RemoveSelf::create()}));
}

void EnergyView::tick() {
    if (!g_energyManager) return;
    // In the reward phase the other countdowns rest. At 0 the clock is written a last time and the
    // tick stops; a negative value stops it and leaves the text as it was.
    if (_openEnded) {
        const int64_t left = g_energyManager->rewardTimeLeft();
        if (left >= 0) setText("lblClock", inWords(left));
        if (left <= 0) _timer = platform::Registration();
        return;
    }
    const int64_t left = g_energyManager->openTimeLeft();
    if (left >= 0) setText("lblClock", inWords(left));
    // The return keeps energy and challenges from being regained in the second that ends the
    // phase.
    if (left <= 0) {
        endOpenPhase();
        return;
    }
    // The decrement comes before the test, so a countdown of 5 fires on the fifth tick. It
    // restarts from whole seconds: a period of 90.5 gives 90. With no period the short circuit
    // leaves _energyCd unchanged.
    if (_fixedPeriod > 0 && --_energyCd <= 0) {
        _energyCd = static_cast<int64_t>(std::floor(_fixedPeriod));
        setText("lblEnergy", number(g_energyManager->getNowTotalEnergy()));
        pop("lblEnergy", "+" + std::to_string(static_cast<int64_t>(_fixedCount)));
    }
    if (_challengePeriod > 0) {
        --_challengeNumCd;
        if (_challengeNumCd >= 0) setText("lblChallengeRegain", texts::get(kTextChallengeRegain, hms(_challengeNumCd)));
        // The clock is written before the restart, so 00:00:00 stays for a second. With a period
        // of 60 the next tick shows 00:00:59.
        if (_challengeNumCd <= 0) {
            _challengeNumCd = static_cast<int64_t>(std::floor(_challengePeriod));
            setText("lblChallenges", std::to_string(g_energyManager->getNowChallengeNum()));
            pop("lblChallenges", "+1");
        }
    }
    // From 3 the label reads 2, then 1, and is hidden at 0, which is also when onRefresh() accepts
    // a new request.
    if (_refreshCd > 0) {
        --_refreshCd;
        setText("lblRefresh", texts::get(kTextRefreshIn, _refreshCd));
        show("lblRefresh", _refreshCd > 0);
    }
}

void EnergyView::endOpenPhase() {
    // Once, however late the tick or far the clock jumped.
    _openEnded = true;
    if (g_gameContext) g_gameContext->dispatchEvt(Json{{"name", ENERGY::END_TIME}});
    if (!g_svrManager) return;
    // The result uses this fresh reply for rank and score, not the values drawn during the open
    // phase.
    g_svrManager->s_httpRequest("EnergyGetOpponentData",
                                whileAliveForLife([this](const Json& reply, const std::string&) { showResult(reply); }));
}

// Starts an attack in two steps: the target's details are asked for, and the battle begins with
// the reply. With no challenges left it ends in a message, before anything is saved or sent.
void EnergyView::onOpponent(const Json& opponent) {
    if (JsonField::wholeOr(roleInfo(), "challenge_num", 0) <= 0) {
        fly(texts::get(kTextNoChallenge));
        return;
    }
    const int64_t roleID = JsonField::wholeOr(opponent, "roleID", 0);
    // The target is saved before the request, while the name from the offered opponent is at hand;
    // the request itself carries the id alone.
    if (g_energyManager)
        g_energyManager->saveOpponentInfo(EnergyManager::kAttack, roleID, JsonField::textOr(opponent, "name", ""));
    if (!g_svrManager) return;
    g_svrManager->s_httpRequest(
        "QueryRoleDetailInfo", whileAlive([this](const Json& reply, const std::string&) { startBattle(reply); }),
        Json{{"targetID", roleID}});
}

void EnergyView::startBattle(Json reply) {
    if (!reply.is_object()) return;
    // Indexing creates "baseInfo" as null when it is absent, and the next line turns it into an
    // object. `base` refers into the view's own copy of the reply, so the face replaced below
    // reaches battleStart().
    Json& base = reply["baseInfo"];
    if (!base.is_object()) base = Json::object();
    if (g_uiHelper) base["face"] = g_uiHelper->getFaceResByID(base.value("face", Json()));
    if (g_battleManager) g_battleManager->battleStart(G_BATTLE_TYPE_TAB::BattleEngergy, reply);
}

void EnergyView::onRefresh() {
    if (_refreshCd > 0) {
        fly(texts::get(kTextRefreshWait));
        return;
    }
    // The wait starts with the press and not with the answer, so repeated presses send no second
    // request meanwhile. A time of 30.9 becomes 30; 0 hides the label and lets the next press
    // through.
    _refreshCd = g_energyManager ? static_cast<int64_t>(std::floor(g_energyManager->getFefreshEnemyTime())) : 0;
    setText("lblRefresh", texts::get(kTextRefreshIn, _refreshCd));
    show("lblRefresh", _refreshCd > 0);
    if (!g_svrManager) return;
    g_svrManager->s_httpRequest("EnergyRefreshOpponent",
                                whileAlive([this](const Json&, const std::string&) { drawOpponents(); }));
}

// Checks the limit, asks for confirmation and sends the purchase from the confirm callback. The
// challenge count is redrawn when the server has answered, not when the player agrees.
void EnergyView::onBuy() {
    if (!g_energyManager || !g_tipManager) return;
    // The number of the purchase about to be made, which sets its price. After two purchases it is
    // 3: a limit of 3 still allows it, a limit of 2 refuses.
    const int64_t n = JsonField::wholeOr(roleInfo(), "buy_challenge_num", 0) + 1;
    if (n > g_energyManager->getMaxBuyChallengeNum()) {
        fly(texts::get(kTextNoPurchase));
        return;
    }
    const int64_t price = g_energyManager->getBuyChallengeCost(n);
    g_tipManager->showDiamondCostConfirmTips(whileAlive([this] {
                                                 // Tested again because this runs later, when the
                                                 // player confirms.
                                                 if (!g_svrManager) return;
                                                 g_svrManager->s_httpRequest(
                                                     "EnergyBuyChallengeNum",
                                                     whileAlive([this](const Json&, const std::string&) {
                                                         fly(texts::get(kTextBought));
                                                         setText("lblChallenges", std::to_string(JsonField::wholeOr(
                                                                     roleInfo(), "challenge_num", 0)));
                                                     }),
                                                     Json{{"type", 1}});
                                             }),
                                             texts::get(kTextBuyAsk, price), price);
}

void EnergyView::onLeaders() {
    // Only visibility and the arrow change here; the rows are filled by draw() whether the panel
    // is open or not.
    _leadersShown = !_leadersShown;
    show("pnlLeaders", _leadersShown);
    if (auto arrow = part("imgLeadersArrow")) arrow->setRotation(_leadersShown ? 180 : 0);
}

// Turns the screen from the open phase to the result, either from the first reply or from the
// request sent when time ran out. The flag comes first, so later calls of drawOpponents() keep the
// slots hidden.
void EnergyView::showResult(const Json& reply) {
    _resultShown = true;
    for (const char* name : {"pnlChallenge", "imgLeadersArrow", "btnCheck", "btnChange", "btnLeaders", "pnlLeaders",
                             "lblRobTitle", "lblRob", "lblRobUnit", "lblRefresh"})
        show(name, false);
    for (const auto& widget : _opponents) widget->setVisible(false);
    for (const char* name : {"btnHelp", "btnRank", "btnOwned"})
        if (auto button = part<platform::ui::Widget>(name)) {
            // Disabling stops the input and the bright state changes the look, so both are set.
            button->setEnabled(false);
            button->setBright(false);
        }
    setText("lblClockTitle", texts::get(kTextRewardClock));
    // A first value from the record; the tick then overwrites it with rewardTimeLeft(). Rank and
    // score below come from the reply.
    setText("lblClock", inWords(JsonField::wholeOr(record(), "rankRewardEndTime", 0)));
    setText("lblRank", std::to_string(JsonField::wholeOr(reply, "myRank", 0)));
    setText("lblEnergy", std::to_string(JsonField::wholeOr(reply, "myScore", 0)));
    if (g_tipManager) g_tipManager->showTipLayerWithParams("EnergyResult", reply);
}
