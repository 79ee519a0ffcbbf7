/*
 * Fills one icon with the picture and name of a system and turns a tap on it into opening that
 * system. Setup goes through initNodeWithID or straight to initNode, which also connects the
 * picture's touches to onTouch. onTouch gives the press feedback and calls onClick when the touch
 * ends on the picture. onClick then depends on the id stored at setup, because that id decides
 * which view, page or message appears.
 */
#include "app/layer/l_City/c_SystemIcon.h"

#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "launcher/Launcher.h"
#include "managers/GAudioManager.h"
#include "managers/SceneManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/device/Browser.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;
using platform::ui::Widget;

// The panel is held weakly, so an icon does not keep its panel alive. An id without a record still
// yields an object holding just that id, so the icon can be set up and tapped.
void c_SystemIcon::initNodeWithID(int64_t sysID, c_Base* panel) {
    _sysID = sysID;
    _pNode = panel ? panel->self() : nullptr;
    auto record = g_systemModelManager ? g_systemModelManager->getSystemByID(sysID) : std::nullopt;
    initNode(record.value_or(Json{{"id", sysID}}));
}

void c_SystemIcon::initNode(const Json& system) {
    _data = std::make_shared<Json>(system);
    // The record's own id wins; a record without one leaves the id stored before this call.
    _sysID = JsonField::wholeOr(system, "id", _sysID);
    // The picture and the name are the system table's entry.
    const Json* entry = g_systemModelManager ? g_systemModelManager->getSystemFuncsByID(_sysID) : nullptr;
    auto own = self();
    // The node takes the mask's size. moreSystem places the red point from that size, so it must
    // run this setup first.
    if (auto mask = getUI("imgMask"); mask && own) own->setContentSize(mask->getContentSize());
    if (auto icon = part<platform::ui::ImageView>("imgIcon")) {
        if (entry) icon->loadTexture(JsonField::textOr(*entry, "icon", ""));
        icon->setTouchEnabled(true);
        icon->setSwallowTouches(false);
        icon->addTouchEventListener(
            [call = whileAlive([this](Widget::TouchEventType type) { onTouch(type); })](Widget*, Widget::TouchEventType type) mutable {
                call(type);
            });
    }
    if (auto name = part<platform::ui::Text>("lblName")) {
        // The name is either the id of a text, which is looked up, or the text itself, which is
        // shown as it stands.
        const Json value = entry ? entry->value("name", Json()) : Json();
        std::string shown;
        if (auto id = JsonField::whole(value); id && g_clientDB) shown = g_clientDB->getTextByID(*id);
        else shown = JsonField::textOr(Json{{"v", value}}, "v", "");
        name->setString(shown);
        name->enableOutline({0, 0, 0, 255}, 2);
    }
}

void c_SystemIcon::onTouch(Widget::TouchEventType event) {
    auto own = self();
    auto icon = part<Widget>("imgIcon");
    if (!own || !icon) return;
    // The point is converted into the icon's own space, where the bounds run from 0 to the full
    // size with both edges included.
    auto inside = [&](platform::Vec2 world) {
        const platform::Vec2 local = icon->convertToNodeSpace(world);
        const platform::Size size = icon->getContentSize();
        return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
    };
    switch (event) {
    case Widget::TouchEventType::BEGAN: own->setScale(1.1f); break;
    case Widget::TouchEventType::MOVED:
        // Sliding off the picture drops the enlarged look. Sliding back does not restore it, but a
        // release inside still counts as a tap.
        if (!inside(icon->getTouchMovePosition())) own->setScale(1);
        break;
    case Widget::TouchEventType::ENDED:
    case Widget::TouchEventType::CANCELED:
        own->setScale(1);
        if (inside(icon->getTouchEndPosition())) {
            if (g_audioManager) g_audioManager->dispatchClickSoundEvent(icon.get());
            onClick();
        }
        break;
    }
}

void c_SystemIcon::onClick() {
    if (!g_systemModelManager || !g_sceneManager) return;
    // An unknown open state counts as closed. Among closed systems, the forum and the chat have
    // their own way in, and the others get a message.
    if (!g_systemModelManager->isSystemOpen(_sysID).value_or(false)) {
        if (_sysID == kForumID) {
            const std::string url = g_launcher ? g_launcher->forum_url : std::string();
            if (!url.empty()) platform::Browser::current().openUrl(url);
        } else if (_sysID == kChatID) {
            auto panel = _pNode.lock();
            if (auto* view = panel ? c_Base::of(panel.get()) : nullptr) view->hide();
            if (g_tipManager) g_tipManager->showChatDialog();
        } else if (g_tipManager && g_clientDB) {
            g_tipManager->flyMsg(g_clientDB->getTextByID(kTextClosed));
        }
        return;
    }
    g_sceneManager->recordLastLayerInfo(Json::object());
    if (_sysID == kTitleID) g_sceneManager->changeViewBySysID(_sysID, Json{{"index", 1}});
    else g_sceneManager->changeViewBySysID(_sysID);
}
