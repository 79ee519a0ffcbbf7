#include "app/views/login/SvrListCell.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/views/login/LoginView.h"
#include "config/Texts.h"
#include "managers/GAudioManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

using platform::Json;

namespace {
const bool registered = [] {
    c_Base::registerClass("scene", "SvrListCell", [] { return std::make_shared<SvrListCell>(); });
    return true;
}();
}  // namespace

std::shared_ptr<platform::ui::Widget> SvrListCell::create(const Json& server, Choice choice,
                                                          std::optional<std::string> roleLine) {
    auto root = platform::ui::LayoutReader::load(roleLine ? RECENT_LAYOUT : ALL_LAYOUT);
    if (!root) return nullptr;
    auto* cell = dynamic_cast<SvrListCell*>(c_Base::setBaseClass(root, "scene", "SvrListCell"));
    if (!cell) return nullptr;
    cell->_choice = std::move(choice);
    cell->_gameID = platform::JsonField::wholeOr(server, "gameID", 0);
    cell->_state = platform::JsonField::wholeOr(server, "state", -1);
    if (auto name = cell->part<platform::ui::Text>("name"))
        name->setString(LoginView::serverTitle(server));
    if (roleLine) {
        if (auto user = cell->part<platform::ui::Text>("userName")) user->setString(*roleLine);
    } else if (auto tag = cell->part<platform::ui::Text>("tag")) {
        if (auto look = LoginView::stateLook(cell->_state)) {
            tag->setString(texts::get(look->first));
            tag->setTextColor(platform::Color4B(look->second.r, look->second.g, look->second.b, 255));
        }
        tag->enableOutline(platform::Color4B(72, 0, 0, 255), 2);
    }
    if (auto button = cell->part<platform::ui::Widget>("btn")) {
        button->setSwallowTouches(false);
        std::weak_ptr<platform::ui::Widget> weak = button;
        button->addTouchEventListener(cell->whileAlive([cell, weak](platform::ui::Widget*, platform::ui::Widget::TouchEventType type) {
            if (auto b = weak.lock()) cell->iconTouch(*b, type);
        }));
    }
    return root;
}

void SvrListCell::iconTouch(platform::ui::Widget& button, platform::ui::Widget::TouchEventType type) {
    using T = platform::ui::Widget::TouchEventType;
    if (type == T::BEGAN) {
        button.setScale(1.1f);
        _began = button.getTouchBeganPosition();
    } else if (type == T::MOVED) {
        if (!button.hitTest(button.getTouchMovePosition())) button.setScale(1);
    } else {
        button.setScale(1);
        if (type != T::ENDED) return;
        const platform::Vec2 end = button.getTouchEndPosition();
        if (!button.hitTest(end) || std::fabs(end.y - _began.y) >= kDragLimit) return;
        if (g_audioManager) g_audioManager->dispatchClickSoundEvent(self().get());
        btnClicked(_gameID, _state);
    }
}

void SvrListCell::btnClicked(int64_t gameID, int64_t state) {
    if (state == 0) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(TEXT_CLOSED));
        return;
    }
    if (_choice) _choice(gameID);
}
