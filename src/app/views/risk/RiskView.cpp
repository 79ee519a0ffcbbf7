/*
 * Lays out a scrolling column of challenge cells and keeps time-dependent counters fresh while it
 * is on screen. init() takes the ids from the system model, asks cellRedPoint() about each and
 * slides the cells in from the left. A repeating timer then has the risk manager recompute its
 * time windows and announces the fight point event. onEnter() and onExit() pair the guide
 * registration of the list, and addTopNode() creates the tip strip on demand.
 */
#include "app/views/risk/RiskView.h"

#include <nlohmann/json.hpp>

#include "app/scenes/CityScene.h"
#include "app/views/CityViewClass.h"
#include "app/views/risk/RiskCell.h"
#include "app/views/risk/RiskTop.h"
#include "engine/Context.h"
#include "launcher/LauncherConfig.h"
#include "managers/ArenaManager.h"
#include "managers/GuideManager.h"
#include "managers/RiskManager.h"
#include "managers/SceneManager.h"
#include "managers/SystemFuncsManager.h"
#include "platform/scene/ActionEase.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/ScrollView.h"
#include "serviceModel/EventNames.h"

using platform::Json;

namespace {

// Adds the view to the city view registry during static initialisation, before main() can ask for
// it.
const bool registered = CityViewClass::add<RiskView>();

float subHeight() { return static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT); }

}  // namespace

RiskView::RiskView() { setName(VIEW); }
RiskView::~RiskView() = default;

// Needs no view instance, as it reads just the global managers. Without a risk manager no system
// gets a point.
bool RiskView::cellRedPoint(int64_t sysID) {
    if (!g_riskManager) return false;
    const RiskManager& risk = *g_riskManager;
    switch (sysID) {
        case 420: return risk.isRobHolyRedPointAvaliable();
        case 1300: return risk.isExpeditionReset();
        case 4000: return risk.isMineReward() || risk.isMineFreePet();
        case 1620:
            // The system must also be open for the player; an unknown state counts as closed and
            // hides the point.
            return g_systemModelManager && g_systemModelManager->isSystemOpen(1620).value_or(false) &&
                   (risk.isBossAward() || risk.isBossOpen());
        case 3700: return risk.isScoreOpen();
        case 5300: return risk.isMiJingBaoZang() || risk.isMiJingReset() || risk.isMiJingLeftTime();
        case 5400: return risk.isSacredRedPoint();
        default: return false;  // the arena, the daily copies and the dungeons
    }
}

void RiskView::init() {
    const platform::Size screen = platform::Director::getInstance().getVisibleSize();
    setContentSize(screen);
    CityScene::putBackground(kBackground, CityScene::Backdrop::Stretched);

    const std::vector<int64_t> ids =
        g_systemModelManager ? g_systemModelManager->getRiskSystemList() : std::vector<int64_t>{};
    // The list grows by the same extra height that the launcher configuration gives for the
    // screen.
    const float visible = kListHeight + subHeight();
    _list = platform::ui::ScrollView::create();
    _list->setName("listView");
    _list->setDirection(platform::ui::ScrollView::Direction::VERTICAL);
    _list->setContentSize({kListWidth, visible});
    _list->setBounceEnabled(true);
    // The list stands on the footer.
    _list->setPosition(platform::Vec2(0, 0));
    // The content is never shorter than the visible area. With no extra height, 3 cells need 3 x
    // 160 + 100 = 580 and get 834, while 10 cells need 1700 and get it.
    const float inner = std::max(visible, static_cast<float>(ids.size()) * kCellHeight + kFooterHeight);
    _list->setInnerContainerSize({kListWidth, inner});
    addChild(_list);

    for (size_t i = 0; i < ids.size(); ++i) {
        // The null callback leaves each cell to open its system through the scene manager.
        auto cell = platform::ui::create<RiskCell>(ids[i], nullptr, cellRedPoint(ids[i]));
        // Places count down from the top, since y grows upwards. With an inner height of 1700 the
        // first cell sits at 1540 and the tenth at 100, just above the space kept for the footer.
        const platform::Vec2 place(0, inner - static_cast<float>(i + 1) * kCellHeight);
        const float place1 = static_cast<float>(i + 1);
        // Later cells start further left and take longer: the first starts 384 to the left and
        // moves for 0.2 s, the second 512 and 0.4 s. This staggers the arrivals from top to
        // bottom.
        cell->setPosition(platform::Vec2(place.x - (256 + 128 * place1), place.y));
        cell->runAction(platform::EaseBackOut::create(platform::MoveTo::create(0.2f * place1, place)));
        _list->getInnerContainer()->addChild(cell);
        _cells.push_back(cell);
    }
    _list->jumpToTop();

    // The schedule handle is handed to keep(), and the callback is wrapped in whileAlive() because
    // it uses this view.
    keep(platform::Director::getInstance().getScheduler().schedule(whileAlive([this](float) { onTimer(); }),
                                                                   kTimerSeconds));
}

void RiskView::onTimer() {
    // The windows are recomputed before the event goes out, so listeners that read the risk
    // manager see the new state.
    if (g_riskManager) g_riskManager->updateTimeWindows();
    if (g_gameContext) g_gameContext->dispatchEvt(Json{{"name", FIGHT_INFO::UPDATEFIGHTPOINT}});
}

void RiskView::onEnter() {
    Node::onEnter();
    if (g_guideManager) g_guideManager->register_(kGuideList, _list);
    // The cells keep the red points they were built with: these change nothing on screen.
    if (g_gameContext) {
        keep(g_gameContext->addEvt(FIGHT_INFO::UPDATEFIGHTPOINT, whileAlive([](Json&) {})));
        keep(g_gameContext->addEvt(AWARD_CENTER::GET_DATA, whileAlive([](Json&) {})));
    }
}

void RiskView::onExit() {
    if (g_guideManager) g_guideManager->unregister(kGuideList);
    // Leaving the hub also clears the arena manager's state.
    if (g_arenaManager) g_arenaManager->clear();
    Screen::onExit();
}

Json RiskView::wayBackRecord() const { return Json{{"folder", FOLDER}, {"view", VIEW}}; }

void RiskView::addTopNode(const std::vector<RiskManager::TipIcon>& tips) {
    // The strip is created on the first call and reused afterwards, at a z-order above the list.
    if (!_top) {
        _top = platform::ui::create<RiskTop>();
        addChild(_top, 1);
    }
    // addContent() ignores tips already shown, so comparing the counts tells whether anything was
    // added; a repeated set of tips causes no reload.
    const size_t before = _top->getItemsCount();
    for (const auto& tip : tips) _top->addContent(tip);
    if (_top->getItemsCount() != before) _top->reload();
}
