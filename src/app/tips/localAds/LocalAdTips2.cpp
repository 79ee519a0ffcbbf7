/*
 * Shows an advert whose picture depends on the player's register day and whose go button leads to
 * the matching activity. The constructor looks the activity up, loads the layout and picks the
 * picture; onGo closes the dialog before changing the view. _actID stays 0 if the list has no
 * entry of the type, which leaves out both the picture change and the jump.
 */
#include "app/tips/localAds/LocalAdTips2.h"

#include <nlohmann/json.hpp>

#include "config/Texts.h"
#include "launcher/LauncherConfig.h"
#include "managers/ActivityManager.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ImageView.h"

using platform::Json;
using platform::JsonField;

void LocalAdTips2::installOpener() {
    TipManager::setOpener(NAME, [](const TipManager::TipArgs&) { return std::make_shared<LocalAdTips2>(); });
}

LocalAdTips2::LocalAdTips2() {
    setName(NAME);
    if (g_activityManager) {
        const Json list = g_activityManager->getActivityConfig();
        if (list.is_array())
            for (const Json& entry : list)
                if (JsonField::wholeOr(entry, "tp", 0) == kType) {
                    _actID = JsonField::wholeOr(entry, "activity", 0);
                    // The first entry of the type wins, even if more follow.
                    break;
                }
    }
    if (!loadContent(kLayout)) return;
    const float extra = static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT);
    if (auto image = part("Image_1")) image->setPositionY(image->getPositionY() - extra / 2);
    if (auto close = part("Button_1")) close->setPositionY(close->getPositionY() + extra);
    setText("Button_2", texts::get(kTextClose));
    setText("Button_3", texts::get(kTextGo));
    setText("lblTitle", texts::get(kTextTitle));
    setText("lblDesc", texts::get(kTextDesc));
    onClick("Button_1", [this] { hide(); });
    onClick("Button_2", [this] { hide(); });
    onClick("Button_3", [this] { onGo(); });
    if (_actID != 0 && g_activityManager) {
        const int window =
            ActivityManager::registerWindow(JsonField::whole(g_activityManager->getRegisterDay()).value_or(0));
        // Window 0 stands for no window and keeps the layout's picture. Windows count from 1, so
        // window 2 takes entry 1 of kWindowPictures; a further window needs a further picture
        // there.
        if (auto picture = part<platform::ui::ImageView>("Image_2"); picture && window != 0)
            picture->loadTexture(kWindowPictures[window - 1]);
    }
}

LocalAdTips2::~LocalAdTips2() = default;

void LocalAdTips2::onGo() {
    // Copied first, so nothing after hide() reads a member of a dialog that is closing.
    const int64_t actID = _actID;
    hide();
    if (actID != 0 && g_sceneManager) g_sceneManager->changeViewBySysID(kHubSystem, Json{{"activity", actID}});
}
