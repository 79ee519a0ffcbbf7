/*
 * Asks the player to confirm a promoter code and sends the binding request. The opener registered
 * at start-up builds the dialog from a parameter table, cmd sends the request, and the static
 * onNoticeRsp handles the answer. The activity id travels between these two through the activity
 * manager, not through the dialog.
 */
#include "app/views/activity/NewPackageEnSureTip.h"

#include <nlohmann/json.hpp>

#include "app/views/activity/ActivityPage.h"
#include "app/views/activity/NewPackage.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/ActivityManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = [] {
    TipManager::setOpener(NewPackageEnSureTip::NAME, [](const TipManager::TipArgs& args) {
        const Json& data = args.arg("a");
        return std::make_shared<NewPackageEnSureTip>(JsonField::wholeOr(data, "actID", 0),
                                                     JsonField::textOr(data, "friendCode", ""));
    });
    return true;
}();

}  // namespace

// The base receives callbacks holding this before _actID and _friendCode exist, so they must not
// run until construction is done.
NewPackageEnSureTip::NewPackageEnSureTip(int64_t actID, std::string friendCode)
    : SysTip(Options{}, [this] { cmd("confirm"); }, [this] { cmd("cancel"); }),
      _actID(actID),
      _friendCode(std::move(friendCode)) {
    // Uses the member, since the parameter friendCode has been moved from.
    setContent(texts::get(kTextBody, _friendCode));
    setlblCenterAlign();
    setTip("");
}

void NewPackageEnSureTip::cmd(const std::string& button) {
    // The notice closes itself after either button; only confirm sends.
    if (button != "confirm" || !g_svrManager) return;
    // Must be set before sending, as onNoticeRsp reads the id back from there.
    if (g_activityManager) g_activityManager->setActivityActID(_actID);
    // The answer arrives after the dialog has closed, so it holds nothing of it.
    g_svrManager->s_httpRequest(kRequest, [](const Json&, const std::string&) { onNoticeRsp(); },
                                Json{{"actID", _actID}, {"friendCode", _friendCode}});
}

void NewPackageEnSureTip::onNoticeRsp() {
    if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextBound));
    // Without a context neither the update event nor the activity's event is sent.
    if (!g_gameContext) return;
    g_gameContext->dispatchEvt(Json{{"name", NewPackage::kUpdateEvent}});
    const int64_t actID = g_activityManager ? JsonField::whole(g_activityManager->getValue("_actID")).value_or(0) : 0;
    ActivityPage::changed(actID);
}
