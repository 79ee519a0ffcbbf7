/*
 * Draws the point race from the league manager's data and sends the player's fights, refreshes and
 * purchases. init() fills the fixed captions and wires the buttons; onDataRsp() redraws what
 * depends on data and picks the panels by the race's `state`. After a refresh or a purchase the
 * callbacks ignore the reply and read the manager again, so it must hold the new values by then.
 * Only the fight uses its reply, which becomes the enemy of the battle.
 */
#include "app/views/league/LeaguePointRaceView.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "app/battleflow/BattleManager.h"
#include "app/utility/ArmatureHelpers.h"
#include "app/utility/lazy.h"
#include "app/views/CityViewClass.h"
#include "app/views/league/LeagueRew.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "managers/LeagueManager.h"
#include "managers/RiskManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "managers/VipManager.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

constexpr const char* kCardEffectName = "cardEffect";

// Initialised for its side effect, the registration of the class; nothing reads the value.
const bool registered = CityViewClass::add<LeaguePointRaceView>();

std::string number(double value) { return lazy::intToString(value); }

}  // namespace

LeaguePointRaceView::LeaguePointRaceView() { setName(VIEW); }
LeaguePointRaceView::~LeaguePointRaceView() = default;


std::shared_ptr<platform::Node> LeaguePointRaceView::cardPart(const char* name, int place) const {
    return part((std::string(name) + std::to_string(place)).c_str());
}

// Captions and clicks come first and the data last, as drawOrFetch() and setRedPoint() may already
// draw. Without a layout nothing is wired or fetched here.
void LeaguePointRaceView::init() {
    if (!hasLayout()) return;
    setText("lblTitle", texts::get(kTextTitle));
    setText("lblCountdownCap", texts::get(kTextCountdown));
    setText("lblScoreCap", texts::get(kTextScore));
    setText("lblRankCap", texts::get(kTextRank));
    setText("lblMedalCap", texts::get(kTextMedals));
    for (int place = 1; place <= kCards; ++place) {
        const std::string n = std::to_string(place);
        setText("lblPointsCap" + n, texts::get(kTextPoints));
        setText("lblPowerCap" + n, texts::get(kTextPower));
        onClick("btnFight" + n, [this, place] { onFight(place); });
    }
    onClick("btnBack", [this] {
        leaveByReturn();
        if (g_sceneManager) g_sceneManager->NewChangeView(Json{{"folder", FOLDER}, {"view", "LeagueView"}});
    });
    wireHelpAndShop();
    onClick("btnRank", [] {
        if (g_sceneManager) g_sceneManager->showCCSView("l_League.LeagueRank", g_sceneManager->getTipsLayer());
    });
    onClick("btnReward", [] {
        if (g_sceneManager) g_sceneManager->showCCSView("l_League.LeagueRew", g_sceneManager->getTipsLayer());
    });
    onClick("btnRefresh", [this] { onRefresh(); });
    onClick("btnBuy", [this] { onBuy(); });

    drawOrFetch();
    setRedPoint();
}

// Also called by setRedPoint(). Cards are drawn only while the race runs, so outside it the
// manager's new-cards flag stays set for a later draw. `_time` is stored before startCountdown()
// so that the countdown starts from the manager's current value.
void LeaguePointRaceView::onDataRsp() {
    if (!g_leagueManager || !root()) return;
    _time = g_leagueManager->getPointRaceTime();
    const bool racing = JsonField::wholeOr(g_leagueManager->getScoreDB(), "state", 0) == 1;
    show("pnlCards", racing);
    show("pnlFoot", racing);
    show("pnlCountdown", racing);
    show("pnlHistory", !racing);
    if (racing) drawCards();
    drawCounts();
    drawHistory();
    // An open reward panel follows the new wins.
    if (auto tips = g_sceneManager ? g_sceneManager->getTipsLayer() : nullptr)
        for (const auto& child : tips->getChildren())
            if (auto* panel = c_Base::viewOf<LeagueRew>(child.get())) panel->updateListView();
    startCountdown();
}

// Places count from 1: place 1 reads index 0, and a place beyond the list gives nullptr. The
// pointer leads into the manager's match data, so use it at once and do not keep it across a
// request. A result also guarantees `roleInfo`, which drawCards() and onFight() index without
// checking; on a const Json a missing key would be undefined behaviour.
const Json* LeaguePointRaceView::opponent(int place) const {
    const Json* list = g_leagueManager ? JsonField::find(g_leagueManager->getScoreMatchInfo(), "opponentM") : nullptr;
    if (!list || !list->is_array() || size_t(place) > list->size()) return nullptr;
    const Json& entry = (*list)[size_t(place - 1)];
    const Json* info = JsonField::find(entry, "roleInfo");
    // A place whose opponent has no fight point holds nobody.
    if (!info || JsonField::wholeOr(*info, "power", 0) <= 0) return nullptr;
    return &entry;
}

void LeaguePointRaceView::drawCards() {
    // Read once before the loop and cleared after it, so all cards of a new set get the effect and
    // the next redraw shows them plainly.
    const bool appearing = g_leagueManager && g_leagueManager->getCardsNeedRefresh();
    for (int place = 1; place <= kCards; ++place) {
        const std::string n = std::to_string(place);
        auto card = part("pnlCard" + n);
        const Json* entry = opponent(place);
        if (card) card->setVisible(entry != nullptr);
        if (!entry || !card) continue;
        const Json& info = (*entry)["roleInfo"];
        const bool beaten = JsonField::wholeOr(*entry, "state", 0) == 1;
        const double power = JsonField::numberOr(info, "power", 0);
        setText("lblServer" + n, LeagueManager::getServerNameById(info.value("server", Json())));
        setText("lblName" + n, JsonField::textOr(info, "name", ""));
        setText("lblPower" + n, number(power));
        setText("lblPoints" + n, number(double(LeagueManager::winPoints(power))));
        if (auto portrait = part<platform::ui::ImageView>("imgPortrait" + n)) {
            const auto pet = g_clientDB ? g_clientDB->getBaseVoById("pet", info.value("petID", Json())) : std::nullopt;
            if (pet) portrait->loadTexture("pet/comCard/" + JsonField::textOr(*pet, "code1", "") + "_c.png");
            portrait->setScale(kPortraitScale);
            portrait->setProgram(beaten ? platform::Program::Grey : platform::Program::Normal);
        }
        show("imgBeaten" + n, beaten);
        // onFight() turns a beaten opponent away, so its card no longer offers points.
        for (const char* name : {"lblPoints", "lblPointsCap", "imgPointsIcon"}) show(name + n, !beaten);
        if (appearing && !beaten) {
            // Hidden while the effect plays in its place; the delayed call below shows it again.
            card->setVisible(false);
            if (auto effect = getAnim("scene", kCardEffect)) {
                effect->setName(kCardEffectName);
                effect->setScale(kCardEffectScale);
                // The offset is half the card's width to the right and its height less the drop of
                // 200 upwards: a card at (100, 50) sized 200 by 300 puts the effect at (200, 150).
                effect->setPosition(card->getPosition() - platform::Vec2(0, kCardEffectDrop) +
                                    platform::Vec2(card->getContentSize().width / 2, card->getContentSize().height));
                // The effect is the card's sibling, one step above it, because a child of the
                // hidden card would not be drawn either.
                if (auto parent = card->getParent()) parent->addChild(effect, card->getLocalZOrder() + 1);
                // The effect owns the action that holds this callback, so a strong pointer to the
                // effect would form a cycle. Weak ones also let either node go before the delay is
                // over.
                std::weak_ptr<platform::Node> weakEffect = effect;
                std::weak_ptr<platform::Node> weakCard = card;
                auto appear = platform::CallFunc::create([weakEffect, weakCard] {
                    if (auto shown = weakCard.lock()) shown->setVisible(true);
                    if (auto gone = weakEffect.lock()) gone->removeFromParent();
                });
                effect->runAction(
                    platform::Sequence::create({platform::DelayTime::create(kCardAppearSeconds), appear}));
            } else {
                // With no effect there is no delayed call to bring the card back.
                card->setVisible(true);
            }
        }
    }
    if (g_leagueManager) g_leagueManager->setCardsNeedRefresh(false);
}

// drawCards() adds each effect to its card's parent, so the count covers cards lying directly in
// pnlCards. A finished effect has removed itself and no longer counts.
int LeaguePointRaceView::cardEffects() const {
    int count = 0;
    if (auto cards = part("pnlCards"))
        for (const auto& child : cards->getChildren())
            if (child->getName() == kCardEffectName) ++count;
    return count;
}

void LeaguePointRaceView::drawCounts() {
    if (!g_leagueManager) return;
    setText("lblScore", number(double(g_leagueManager->infoValue("Score"))));
    setText("lblRank", g_leagueManager->getRankStr());
    setText("lblMedal", number(double(g_selfModel ? g_selfModel->getMedal() : 0)));
    setText("lblChallenges", texts::get(kTextChallenges, g_leagueManager->infoValue("ChallengeNum")));
    const int64_t free = g_leagueManager->infoValue("RefreshNum");
    auto button = part<platform::ui::Button>("btnRefresh");
    // The label holds either the free refreshes left or the price. With RefreshNum 2 it is the
    // free text with 2 and the cost icon is hidden; with 0 it is the bare price beside the icon, 0
    // if the config has none.
    if (free > 0) {
        setText("lblRefresh", texts::get(kTextFreeRefresh, free));
        if (button) button->setTitleText(texts::get(kTextRefresh));
    } else {
        setText("lblRefresh", number(g_clientDB ? g_clientDB->getCtrlNumber("league_refreshe_cost").value_or(0) : 0));
        if (button) button->setTitleText(texts::get(kTextPaidRefresh));
    }
    show("imgRefreshCost", free <= 0);
}

// `firstRank` is keyed by the place as text, "1" to "3"; a missing or non-object entry hides that
// leader's name and server.
void LeaguePointRaceView::drawHistory() {
    if (!g_leagueManager) return;
    const Json* leaders = JsonField::find(g_leagueManager->getScoreDB(), "firstRank");
    for (int place = 1; place <= 3; ++place) {
        const std::string n = std::to_string(place);
        const Json* leader = leaders ? JsonField::find(*leaders, n) : nullptr;
        const bool present = leader && leader->is_object();
        show("lblLeader" + n, present);
        show("lblLeaderServer" + n, present);
        if (!present) continue;
        setText("lblLeader" + n, JsonField::textOr(*leader, "name", ""));
        setText("lblLeaderServer" + n, LeagueManager::getServerNameById(leader->value("server", Json())));
    }
    const int64_t rank = g_leagueManager->infoValue("MyRank");
    // A rank of 0 or less hides the line. Rank 7 joins the last-race text, the camp's name, the
    // placed text, "7" and the end text.
    show("lblOwnPlace", rank > 0);
    if (rank > 0)
        setText("lblOwnPlace", texts::get(kTextLastRace) + LeagueManager::campName(g_leagueManager->getCampID()) +
                                         texts::get(kTextPlaced) + std::to_string(rank) + texts::get(kTextPlaceEnd));
}

// While an award check is pending, hasAward() replaces the risk manager's answer. The redraw must
// happen even in a layout without the red point, which is why `red` is tested only at the end.
void LeaguePointRaceView::setRedPoint() {
    auto red = part("imgRewardRed");
    bool shown = g_riskManager && g_riskManager->isScoreAward();
    if (g_leagueManager && g_leagueManager->getNeedCheckAward()) {
        shown = g_leagueManager->hasAward();
        onDataRsp();
    }
    if (red) red->setVisible(shown);
}

void LeaguePointRaceView::tick() {
    if (countDown()) setRedPoint();
}

// Challenges are checked before the opponent, so with none left a tap on any card brings the
// message; otherwise an empty or beaten place is ignored silently.
void LeaguePointRaceView::onFight(int place) {
    if (!g_leagueManager || !g_svrManager) return;
    if (g_leagueManager->infoValue("ChallengeNum") <= 0) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextNoChallenge));
        return;
    }
    const Json* entry = opponent(place);
    if (!entry || JsonField::wholeOr(*entry, "state", 0) == 1) return;
    const Json roleID = (*entry)["roleInfo"].value("roleID", Json());
    g_svrManager->s_httpRequest("QueryRoleDetailInfo", whileAlive([](const Json& reply, const std::string&) {
                                    // The reply is const, so a copy is changed: `face` goes from
                                    // an id to the resource the UI helper gives for it. A reply
                                    // without a `baseInfo` object reaches the battle without this
                                    // step.
                                    Json enemy = reply;
                                    if (enemy.is_object() && enemy["baseInfo"].is_object() && g_uiHelper)
                                        enemy["baseInfo"]["face"] =
                                            g_uiHelper->getFaceResByID(enemy["baseInfo"].value("face", Json()));
                                    if (g_battleManager)
                                        g_battleManager->battleStart(G_BATTLE_TYPE_TAB::BattleScore, enemy);
                                }),
                                Json{{"targetID", roleID}});
}

// New opponents and the refresh count are redrawn; the history is left as it stands.
void LeaguePointRaceView::onRefresh() {
    if (!g_svrManager) return;
    g_svrManager->s_httpRequest("LeagueRefreshOpponent", whileAlive([this](const Json&, const std::string&) {
                                    drawCards();
                                    drawCounts();
                                }));
}

// With a VIP value of 5 and 5 already bought, `left` is 0 and the message takes the dialog's
// place; with 4 bought, `left` is 1 and the dialog opens.
void LeaguePointRaceView::onBuy() {
    if (!g_leagueManager) return;
    const int64_t left = VipManager::getCountByType("leagueBuyCount") - g_leagueManager->infoValue("BuyChallengeNum");
    if (left < 1) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextNoPurchase));
        return;
    }
    if (!g_tipManager) return;
    TipManager::TipArgs args;
    args.reply = whileAlive([this](const Json& amount) {
        // A reply that is not a whole number counts as 0 and buys nothing.
        const int64_t n = JsonField::whole(amount).value_or(0);
        if (n > 0) buy(n);
    });
    g_tipManager->showTipLayer(kBuyTip, std::move(args));
}

void LeaguePointRaceView::buy(int64_t num) {
    if (!g_svrManager) return;
    g_svrManager->s_httpRequest("LeagueBuychallengeNum",
                                whileAlive([this](const Json&, const std::string&) { drawCounts(); }),
                                Json{{"num", num}});
}
