#include "app/tips/SysSetting/SysSettingCell.h"

#include <nlohmann/json.hpp>

#include "app/tips/TipBase.h"
#include "app/utility/Local.h"
#include "managers/GAudioManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"

using platform::Json;
using platform::ui::LayoutReader;

std::shared_ptr<SysSettingCell> SysSettingCell::create(const Json& entry, std::weak_ptr<platform::Node> panel) {
    auto cell = std::make_shared<SysSettingCell>();
    cell->setDelegate(std::move(panel));
    cell->_root = LayoutReader::load(kLayout);
    if (!cell->_root) {
        platform::Log::warning("SysSettingCell: cannot load {}", kLayout);
        return cell;
    }
    cell->setContentSize(cell->_root->getContentSize());
    cell->addChild(cell->_root);
    cell->_button = LayoutReader::findAs<platform::ui::Button>(cell->_root, "funcBtn");
    cell->_forbid = LayoutReader::find(cell->_root, "forbidImg");
    if (cell->_button) {
        std::weak_ptr<SysSettingCell> weak = cell;
        cell->_button->addClickEventListener([weak](platform::ui::Widget*) {
            if (auto self = weak.lock()) self->onClick();
        });
    }
    cell->setData(entry);
    return cell;
}

void SysSettingCell::setData(const Json& entry) {
    _entry = std::make_shared<Json>(entry);
    if (!_root) return;
    const std::string image = platform::JsonField::textOr(entry, "btn", "");
    if (_button) {
        _button->loadTextureNormal(image);
        _button->loadTexturePressed(image);
    }
    if (auto caption = LayoutReader::findAs<platform::ui::ImageView>(_root, "typeNameImg"))
        caption->loadTexture(platform::JsonField::textOr(entry, "caption", ""));
    redraw();
}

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
        const bool on = !isOn();
        if (g_localShare) g_localShare->update(key, on);
        if (g_audioManager) cmd == "bgMusic" ? g_audioManager->optionBackGroundMusic(on) : g_audioManager->optionEffect(on);
    } else if (cmd == "broadcast" || cmd == "clientsvr") {
        if (auto panel = std::dynamic_pointer_cast<TipBase>(_delegate.lock())) panel->hide();
        if (g_tipManager) cmd == "broadcast" ? g_tipManager->showBroadCast(Json()) : g_tipManager->showClientSvr(Json());
        // Opening either turns the sound effects back on.
        if (g_audioManager) g_audioManager->optionEffect(true);
    }
    redraw();
}
