/*
 * Shows one tip as a picture with an optional corner tag and a name, and turns a tap into a view
 * change. init() fills the parts from the stored tip and attaches the touch listener, which scales
 * the picture and filters out sideways drags. onClick() prefers a callback given through
 * setClick(); otherwise it checks that the system is open and picks the view's data by tip id.
 */
#include "app/views/risk/l_PrizeIcon.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "config/Texts.h"
#include "managers/GAudioManager.h"
#include "managers/SceneManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::ui::Widget;

l_PrizeIcon::l_PrizeIcon(RiskManager::TipIcon tip) : _tip(std::move(tip)) { setName("l_PrizeIcon"); }

void l_PrizeIcon::init() {
    if (!hasLayout()) return;
    auto icon = part<platform::ui::ImageView>("imgIcon");
    std::string picture = _tip.icon;
    // The system record is looked up only when the tip brings no picture; if that yields nothing
    // either, the layout's own image stays.
    if (picture.empty() && g_systemModelManager)
        if (auto record = g_systemModelManager->getSystemByID(_tip.sysID))
            picture = platform::JsonField::textOr(*record, "icon", "");
    if (icon && !picture.empty()) icon->loadTexture(picture);
    if (auto tag = part<platform::ui::ImageView>("imgTag")) {
        tag->setVisible(!_tip.tag.empty());
        // The texture is loaded only for a non-empty tag; otherwise the part is just hidden.
        if (!_tip.tag.empty()) tag->loadTexture(_tip.tag);
    }
    if (auto name = part<platform::ui::Text>("lblDesc")) name->setString(_tip.name);
    if (!icon) return;
    icon->setTouchEnabled(true);
    icon->setSwallowTouches(false);
    icon->addTouchEventListener(whileAlive([this](Widget* sender, Widget::TouchEventType type) {
        if (type == Widget::TouchEventType::BEGAN) sender->setScale(kPressedScale);
        if (type == Widget::TouchEventType::CANCELED) sender->setScale(1.f);
        if (type != Widget::TouchEventType::ENDED) return;
        sender->setScale(1.f);
        // Only sideways movement counts, as the strip scrolls horizontally. A touch from x 100 to
        // 107 moved 7 and is ignored, while 100 to 106 is still a tap.
        if (std::fabs(sender->getTouchEndPosition().x - sender->getTouchBeganPosition().x) > kMoveLimit) return;
        if (g_audioManager) g_audioManager->dispatchClickSoundEvent(sender);
        onClick();
    }));
}

void l_PrizeIcon::onClick() {
    // A set callback replaces everything below, including the check that the system is open.
    if (_click) {
        _click();
        return;
    }
    // A missing manager or an unknown state counts as closed and ends in the same message.
    if (!g_systemModelManager || !g_systemModelManager->isSystemOpen(_tip.sysID).value_or(false)) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextClosed));
        return;
    }
    if (!g_sceneManager) return;
    // The cases are tip ids, not system ids, so two tips of one system can open it with different
    // data.
    switch (_tip.id) {
        case 14:
        case 15: g_sceneManager->changeViewBySysID(_tip.sysID, Json::object()); break;
        case 18: g_sceneManager->changeViewBySysID(_tip.sysID, Json{{"index", 2}}); break;
        case 9: g_sceneManager->changeViewBySysID(_tip.sysID, Json{{"showRewardLayer", true}}); break;
        default: g_sceneManager->changeViewBySysID(_tip.sysID); break;
    }
}
