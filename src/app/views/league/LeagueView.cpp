/*
 * Draws the league's entry by its phase and leads on to the point race. init sets the fixed texts
 * and buttons and then draws or fetches; onDataRsp redraws what depends on the phase and starts
 * the countdown. A fetch at the phase's end comes back to onDataRsp, so that method has to undo
 * what an earlier phase left behind. The entry's tap reads the phase again from the manager and
 * does not rely on the last drawing.
 */
#include "app/views/league/LeagueView.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/tips/CorsairCampTip.h"
#include "app/utility/ArmatureHelpers.h"
#include "app/utility/lazy.h"
#include "app/views/CityViewClass.h"
#include "config/Texts.h"
#include "managers/LeagueManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = CityViewClass::add<LeagueView>();

}  // namespace

LeagueView::LeagueView() { setName(VIEW); }
LeagueView::~LeagueView() = default;


void LeagueView::init() {
    if (!hasLayout()) return;
    setText("lblTitle", texts::get(kTextTitle));
    setText("lblMedalCap", texts::get(kTextMedals));
    setText("lblEntry", texts::get(kTextEntry));
    setText("lblCountdownCap", texts::get(kTextCountdown));
    if (auto second = part<platform::ui::Button>("btnSecond")) {
        second->setTitleText(texts::get(kTextSoon));
        second->setEnabled(false);
        second->setVisible(false);
    }
    onClick("btnBack", [this] {
        leaveByReturn();
        if (g_sceneManager) g_sceneManager->NewChangeView(Json{{"folder", "risk"}, {"view", "RiskView"}});
    });
    wireHelpAndShop();
    onClick("btnEntry", [this] { onEntry(); });

    if (g_leagueManager) g_leagueManager->setCardsNeedRefresh(true);
    drawOrFetch();
}

void LeagueView::onDataRsp() {
    if (!g_leagueManager || !root()) return;
    setText("lblMedal", lazy::intToString(double(g_selfModel ? g_selfModel->getMedal() : 0)));
    // Must be set before startCountdown at the end, which shows this value straight away.
    _time = g_leagueManager->getPointRaceTime();
    const int64_t state = JsonField::wholeOr(g_leagueManager->getScoreDB(), "state", 0);
    // Runs on each draw, before the phase is looked at: otherwise a second draw in phase 1 would
    // stack another effect, and phase 2 would keep the old one.
    if (auto old = part(kEffectName)) old->removeFromParent();
    auto entry = part<platform::ui::Button>("btnEntry");
    if (entry) {
        // State 1 gives the enter text and 2 the results text. State 0, a missing state and other
        // values give the "soon" text with the button disabled and dimmed.
        entry->setTitleText(texts::get(state == 1 ? kTextEnter : state == 2 ? kTextResults : kTextSoon));
        entry->setEnabled(state == 1 || state == 2);
        entry->setBright(state == 1 || state == 2);
    }
    show("pnlCountdown", state == 1);
    auto flag = part<platform::ui::ImageView>("imgFlag");
    if (flag) {
        flag->setVisible(state != 1);
        flag->loadTexture(state == 2 ? kOverFlag : kClosedFlag);
    }
    if (state == 1 && entry)
        if (auto effect = getAnim("scene", kEffect)) {
            // The name is what lets the next draw find this effect and remove it.
            effect->setName(kEffectName);
            effect->setScale(kEffectScale);
            effect->setPosition(entry->getPosition());
            // Added beside the button under the same parent, because the position copied from the
            // button is in that parent's coordinates; one step higher in order puts it on top.
            if (auto parent = entry->getParent()) parent->addChild(effect, entry->getLocalZOrder() + 1);
        }
    startCountdown();
}

// The result is not needed, as this view has nothing more to draw on a tick.
void LeagueView::tick() { countDown(); }

void LeagueView::onEntry() {
    if (!g_leagueManager || !g_sceneManager) return;
    const int64_t state = JsonField::wholeOr(g_leagueManager->getScoreDB(), "state", 0);
    // The camp matters in state 1 alone; in state 2 a player without a camp goes straight to the
    // race view.
    if (state == 1 && g_leagueManager->getCampID() == 0) {
        // The scene manager is tested again inside the callback, because it runs later, once the
        // camp dialog answers.
        CorsairCampTip::open(whileAlive([](const Json&) {
                                 if (g_sceneManager) g_sceneManager->changeViewBySysID(kPointRaceID);
                             }),
                             true);
        // Stops here so that the race does not open before a camp is chosen.
        return;
    }
    g_sceneManager->changeViewBySysID(kPointRaceID);
}
