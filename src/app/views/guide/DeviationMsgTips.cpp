/*
 * Shows a guide message that ignores closing touches for kLockSeconds, then reveals its continue
 * hint and lets one touch close it and advance the guide.
 */
#include "app/views/guide/DeviationMsgTips.h"

#include "app/utility/lazy.h"
#include "app/views/TipClass.h"
#include "launcher/LauncherConfig.h"
#include "managers/GuideManager.h"

namespace {
const bool registered = TipClass::add<DeviationMsgTips>("DeviationMsgTips");
}  // namespace

DeviationMsgTips::DeviationMsgTips() {
    auto root = loadContent(kLayout);
    // The message stands on the screen as it is: no shade behind it.
    setBGColor(platform::Color3B(0, 0, 0), 0);
    if (!root) return;
    _continue = part("continue");
    if (_continue) {
        // Moves the hint down by half the height adjustment: 100 would lower it by 50.
        _continue->setPositionY(_continue->getPositionY() - static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT / 2));
        _continue->setVisible(false);
    }
}

void DeviationMsgTips::onEnter() {
    TipBase::onEnter();
    if (g_guideManager) g_guideManager->register_(kGuideName, shared_from_this());
    delayCall(kLockSeconds, [this] {
        // Set before the hint is checked, so the message can be closed even if the layout has no
        // hint.
        _canClose = true;
        if (!_continue) return;
        _continue->setVisible(true);
        if (auto bg = platform::ui::findPart<platform::Node>(_continue, "bg", kind())) lazy::fadeEver(bg);
    });
}

void DeviationMsgTips::onExit() {
    if (g_guideManager) g_guideManager->unregister(kGuideName);
    TipBase::onExit();
}

bool DeviationMsgTips::onTouch_(TouchType type) {
    if (type == TouchType::ENDED && _canClose) {
        _canClose = false;  // one close, however many touches follow
        if (g_guideManager) g_guideManager->nextStep();
        hide();
    }
    // Only the start of a touch returns true; the closing itself happens on release.
    return type == TouchType::BEGAN;
}
