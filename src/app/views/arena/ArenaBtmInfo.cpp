/*
 * Fills the labels, ties the two buttons to member functions and slides the frame in. The honour
 * figure is reread from the arena manager each time: init() and the event handler both go through
 * refreshHonor(). onEnter() and onExit() pair the guide's registration of the shop button, and a
 * shop tap asks the server before the view changes.
 */
#include "app/views/arena/ArenaBtmInfo.h"

#include <nlohmann/json.hpp>

#include "app/utility/lazy.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/ArenaManager.h"
#include "managers/GuideManager.h"
#include "managers/RiskManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/scene/ActionInterval.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::Json;

ArenaBtmInfo::ArenaBtmInfo() { setName("ArenaBtmInfo"); }

void ArenaBtmInfo::init() {
    if (!hasLayout()) return;
    setText("lblHonorCap", texts::get(kTextHonor));
    // Ties a button to its text and member function. A button missing from the layout is passed
    // over, so the other is still wired.
    auto wire = [this](const char* name, int title, void (ArenaBtmInfo::*action)()) {
        auto button = part<platform::ui::Button>(name);
        if (!button) return;
        button->setTitleText(texts::get(title));
        button->addClickEventListener(whileAliveForLife([this, action](platform::ui::Widget*) { (this->*action)(); }));
    };
    wire("btnRank", kTextRankButton, &ArenaBtmInfo::onRank);
    wire("btnShop", kTextShopButton, &ArenaBtmInfo::onShop);
    show("btnPlunder", false);
    show("imgShopRed", g_riskManager && g_riskManager->isArenaShopReward());
    // The layout position is where the slide ends, so it is read before the frame moves: at x =
    // 320 the frame starts at 320 - 640 = -320 and is back at 320 after 0.2 seconds.
    if (auto frame = part("imgFrame")) {
        const platform::Vec2 at = frame->getPosition();
        frame->setPosition(platform::Vec2(at.x - kSlide, at.y));
        frame->runAction(platform::MoveTo::create(kSlideSeconds, at));
    }
    refreshHonor();
}

void ArenaBtmInfo::onEnter() {
    Node::onEnter();
    // The event's data is ignored; it only says that the manager's honour is worth reading again.
    if (g_gameContext) keep(g_gameContext->addEvt(kMopupEvent, whileAlive([this](Json&) { refreshHonor(); })));
    if (g_guideManager) g_guideManager->register_(kGuideShop, part("btnShop"));
}

void ArenaBtmInfo::onExit() {
    if (g_guideManager) g_guideManager->unregister(kGuideShop);
    Screen::onExit();
}

void ArenaBtmInfo::refreshHonor() {
    setText("lblHonor", lazy::intToString(static_cast<double>(g_arenaManager ? g_arenaManager->getHonor() : 0)));
}

void ArenaBtmInfo::onRank() {
    if (g_tipManager) g_tipManager->showArenaRank();
}

void ArenaBtmInfo::onShop() {
    // A second tap within the guard asks nothing more.
    if (_shopGuard) return;
    _shopGuard = true;
    delayCall(kTapGuard, [this] { _shopGuard = false; });
    if (g_guideManager) g_guideManager->nextStep();
    if (!g_svrManager) return;
    // The view changes in the reply, so the shop opens after the query is answered; the reply's
    // own content is not read here.
    g_svrManager->s_httpRequest(
        "ShopQuery",
        whileAlive([](const Json&, const std::string&) {
            if (g_sceneManager) g_sceneManager->NewChangeView(Json{{"folder", "arena"}, {"view", "ArenaShopView"}});
        }),
        Json{{"shopType", kArenaShop}});
}
