/*
 * Hosts the battle layer inside the city and counts down to the next automatic fight. onEnter
 * starts a scheduled check and onExit ends it; each check lowers the remaining time, updates the
 * battle interface and, at zero, calls the hand-up manager. The wait is kept as a pair of full and
 * remaining seconds, which the auto-barrier event sets back to full.
 */
#include "app/views/battle/BattleView.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/views/CityViewClass.h"
#include "config/BattleTypeTraits.h"
#include "app/battle/BattleNormalLayer.h"
#include "app/battleflow/BattleManager.h"
#include "app/scene/BattleUI.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "engine/Context.h"
#include "launcher/LauncherConfig.h"
#include "managers/GuideManager.h"
#include "managers/HandUpManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scheduler.h"
#include "platform/ui/ImageView.h"
#include "serviceModel/EventNames.h"

using platform::Json;

namespace {

// The city's battle tab shows this view in place of the plain holder it keeps until then.
const bool registered = CityViewClass::add<BattleView>();

double cooltime() {
    const Json* row = g_clientDB ? g_clientDB->getCtrlCfgBtName("auto_fight_cooltime") : nullptr;
    if (!row) return 0;
    // The value may be stored as text or as a number; text that does not parse counts as 0, as
    // does a missing row.
    if (auto text = platform::JsonField::textAt(*row, "value"))
        return platform::JsonField::numberFromText(*text).value_or(0);
    return platform::JsonField::numberOr(*row, "value", 0);
}

bool cityShowsBattleView() {
    auto city = std::dynamic_pointer_cast<CityScene>(platform::Director::getInstance().getRunningScene());
    return city && city->curContent() == BattleView::VIEW;
}

}  // namespace

BattleView::BattleView() { setName(VIEW); }

void BattleView::init() {
    const double full = cooltime();
    // The first number is the full wait and stays fixed; only the second counts down.
    _autoNextBarrierTime = {full, full};
    setContentSize(platform::Director::getInstance().getVisibleSize());
    _curLayer = BattleUI::createBattleLayer();
    if (_curLayer) addChild(_curLayer);
    // The city's battle layer stands shifted right by the side margin; this view takes it back.
    setPositionX(getPositionX() - static_cast<float>(g_launcherConfig.ADPAT_OFFSET_X));
}

void BattleView::onEnter() {
    Screen::onEnter();
    if (g_gameContext)
        keep(g_gameContext->addEvt(BATTLE_MSG::CHANGE_AUTO_BARRIER, whileAlive([this](const Json&) { onChangeAutoBarrier(); })));
    if (g_guideManager) g_guideManager->register_(kGuideTarget, shared_from_this());
    // The guard keeps a repeated enter from starting a second check, which would count the time
    // twice; onExit resets the handle so the next enter can schedule again.
    if (!_checkScheduler.isRegistered())
        _checkScheduler = platform::Director::getInstance().getScheduler().schedule(
            whileAlive([this](float dt) { checkUpdate(dt); }), kTick);
}

void BattleView::onExit() {
    if (g_guideManager) g_guideManager->unregister(kGuideTarget);
    _checkScheduler.reset();
    Screen::onExit();
}

// When a condition fails the method returns before touching the remaining time, so the countdown
// pauses and later resumes where it stood.
void BattleView::checkUpdate(float dt) {
    if (!g_battleManager || !battleTraitsOf(g_battleManager->getBattleType()).idle) return;
    if (!g_battleManager->isAutoBarrier() || !cityShowsBattleView() || !g_battleManager->getPaseFight()) return;
    auto& [full, remaining] = _autoNextBarrierTime;
    remaining -= dt;
    if (_curLayer)
        if (auto ui = std::dynamic_pointer_cast<BattleUI>(_curLayer->getHost())) {
            if (auto label = std::dynamic_pointer_cast<platform::Label>(ui->widget("Bt_FightCoolLabel"))) {
                label->setVisible(true);
                // Rounds up, so 2.3 shows as 3 and 0 appears only when the time is out. The tiny
                // subtraction keeps a floating-point remainder just above 3 from showing as 4, and
                // the maximum hides negative values.
                label->setString(std::to_string(static_cast<int64_t>(std::max(0.0, std::ceil(remaining - 1e-9)))));
            }
            if (auto inner = ui->widget("Bt_Img")) inner->setVisible(false);
            if (auto face = std::dynamic_pointer_cast<platform::ui::ImageView>(ui->widget("Fight_Img")))
                face->loadTexture(BattleUI::kFightFaceOn);
        }
    if (remaining <= 1e-9) {
        // Starts again from the full wait; an overrun of 0.1 seconds is dropped, not taken off the
        // next one. With a full wait of 0 every check that gets this far calls for the next fight.
        remaining = full;
        if (g_handUpManager) g_handUpManager->onNextBarrierFight();
    }
}

// A change in mid-count restarts the wait, so no partly used countdown carries over.
void BattleView::onChangeAutoBarrier() { _autoNextBarrierTime.second = _autoNextBarrierTime.first; }
