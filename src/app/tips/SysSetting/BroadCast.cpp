/*
 * Builds the notice tip and, on Android and iOS, lays a web view over its frame. The view is held
 * in _web and never added to the node tree, so both leaving the stage and destruction remove it.
 * Closing goes through the static backToSettings, which the customer-service tip uses as well.
 */
#include "app/tips/SysSetting/BroadCast.h"

#include <nlohmann/json.hpp>

#include "app/tips/SysSetting/SysSetting.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "launcher/Launcher.h"
#include "managers/SceneManager.h"
#include "platform/device/WebView.h"
#include "platform/scene/Label.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

using platform::ui::LayoutReader;

BroadCast::BroadCast() {
    auto root = loadContent(kLayout);
    if (!root) return;
    if (auto title = part<platform::ui::Text>("lblTitle")) {
        title->setString(texts::get(kTitleText));
        title->enableOutline(platform::Color4B(0, 0, 0, 255), 2);
    }
    // A desktop has no page to show over the game: the frame stays empty there.
    if (g_launcher && (g_launcher->isAndroid() || g_launcher->isIos()))
        if (auto frame = part("info_bg")) {
            _web = platform::WebView::create();
            if (_web) {
                // The view has no parent node to place it, so the frame's point (30, 55) is turned
                // into world space.
                _web->setPosition(frame->convertToWorldSpace({30, 55}));
                _web->setContentSize({562, 610});
                _web->loadUrl(g_launcher->noticeUrl);
            }
        }
    if (auto close = part<platform::ui::Button>("btnClose"))
        close->addClickEventListener([this](platform::ui::Widget*) { backToSettings(*this); });
}

BroadCast::~BroadCast() {
    // Covers a tip destroyed without onExit having run.
    if (_web) _web->remove();
}

void BroadCast::onExit() {
    // The page lies over the game, not in it: it goes with the tip.
    if (_web) _web->remove();
    TipBase::onExit();
}

void BroadCast::backToSettings(TipBase& tip) {
    tip.hide();
    if (!g_sceneManager) return;
    // The record of the last layer is replaced by an empty object before the settings are opened.
    g_sceneManager->recordLastLayerInfo(platform::Json::object());
    g_sceneManager->changeViewBySysID(SysSetting::kSysID);
}
