/*
 * Draws one settings row and carries out its action. The entry record drives everything: its
 * images dress the button and caption, its `key` finds the stored state, and its `cmd` decides
 * what a click does. A click either flips a stored sound switch and tells the audio manager, or
 * closes the panel and opens another tip, and then the mark is redrawn from the store.
 */
#include "app/tips/SysSetting/SysSettingCell.h"

#include <nlohmann/json.hpp>

#include "app/tips/TipBase.h"
#include "app/utility/Local.h"
#include "managers/GAudioManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"

using platform::Json;

SysSettingCell::SysSettingCell(const Json& entry, std::weak_ptr<platform::Node> panel)
    : _entry(std::make_shared<Json>(entry)) {
    setDelegate(std::move(panel));
}

void SysSettingCell::init() {
    if (!hasLayout()) return;
    _button = part<platform::ui::Button>("funcBtn");
    _forbid = part("forbidImg");
    // For the cell's life: the settings list may take its rows off and put them back.
    if (_button) _button->addClickEventListener(whileAliveForLife([this](platform::ui::Widget*) { onClick(); }));
    const Json entry = *_entry;  // setData replaces the record it is handed
    setData(entry);
}

// The argument must not refer to the cell's own record: the assignment below releases the old one,
// and `entry` is still read after it. init passes a copy for this reason.
void SysSettingCell::setData(const Json& entry) {
    _entry = std::make_shared<Json>(entry);
    if (!hasLayout()) return;
    const std::string image = platform::JsonField::textOr(entry, "btn", "");
    if (_button) {
        _button->loadTextureNormal(image);
        _button->loadTexturePressed(image);
    }
    if (auto caption = part<platform::ui::ImageView>("typeNameImg"))
        caption->loadTexture(platform::JsonField::textOr(entry, "caption", ""));
    redraw();
}

// Only a stored boolean false means off. A missing value, or one of another type such as the
// number 0, counts as on, and so does having no store.
bool SysSettingCell::isOn() const {
    if (!_entry || !g_localShare) return true;
    const Json value = g_localShare->get(platform::JsonField::textOr(*_entry, "key", ""));
    return !(value.is_boolean() && !value.get<bool>());
}

void SysSettingCell::redraw() {
    if (_forbid) _forbid->setVisible(!isOn());
}

void SysSettingCell::onClick() {
    if (!_entry) return;
    auto hold = shared_from_this();  // the panel may close under us
    const std::string cmd = platform::JsonField::textOr(*_entry, "cmd", "");
    const std::string key = platform::JsonField::textOr(*_entry, "key", "");
    if (cmd == "bgMusic" || cmd == "effect") {
        // On a first click nothing is stored, so isOn gives true and false is written; the next
        // click reads that false and writes true.
        const bool on = !isOn();
        if (g_localShare) g_localShare->update(key, on);
        if (g_audioManager) cmd == "bgMusic" ? g_audioManager->optionBackGroundMusic(on) : g_audioManager->optionEffect(on);
    } else if (cmd == "broadcast" || cmd == "clientsvr") {
        // The panel is held weakly, so one that is already gone makes the cast null and the hide
        // is skipped, while the other tip still opens.
        if (auto panel = std::dynamic_pointer_cast<TipBase>(_delegate.lock())) panel->hide();
        if (g_tipManager) cmd == "broadcast" ? g_tipManager->showBroadCast(Json()) : g_tipManager->showClientSvr(Json());
        // Opening either turns the sound effects back on.
        if (g_audioManager) g_audioManager->optionEffect(true);
    }
    redraw();
}
