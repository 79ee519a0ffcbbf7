/*
 * Gives hub pages their shared base: the entry a page was made from and the helpers pages call.
 * changed() and the hub's subscription both build the event name with eventName(), so a page's
 * change reaches the hub only while the two agree on it.
 */
#include "app/views/activity/ActivityPage.h"

#include <nlohmann/json.hpp>

#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "launcher/LauncherConfig.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;

ActivityPage::ActivityPage(Json entry) : _viewInfo(std::make_unique<Json>(std::move(entry))) {}
ActivityPage::~ActivityPage() = default;

// An entry without a whole-number id reads as activity 0.
int64_t ActivityPage::activityID() const { return JsonField::wholeOr(*_viewInfo, "activity", 0); }

platform::Size ActivityPage::pageSize() {
    return platform::Size(kPageWidth, kPageHeight + static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT));
}

std::string ActivityPage::eventName(int64_t activity) { return kEventPrefix + std::to_string(activity); }

void ActivityPage::changed(int64_t activity) {
    if (!g_gameContext) return;
    g_gameContext->dispatchEvt(Json{{"name", eventName(activity)}, {"param", {{"activity", activity}}}});
}

void ActivityPage::openCharge() {
    if (!g_tipManager) return;
    if (CHARGE_NOT_AVALIABLE == 1)
        g_tipManager->flyMsg(texts::get(kTextChargeOff));
    else
        g_tipManager->showVipTips(Json("CHARGE"));
}
