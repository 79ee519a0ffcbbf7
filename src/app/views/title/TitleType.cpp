#include "app/views/title/TitleType.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "config/Texts.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

using platform::Json;

TitleType::TitleType(int tab, std::function<void(int)> onTap, const Json& group) : _tab(tab), _onTap(std::move(onTap)) {
    setName("tab" + std::to_string(tab));
    _root = platform::ui::LayoutReader::load(kLayout);
    if (!_root) return;
    setContentSize(_root->getContentSize());
    addChild(_root);
    if (auto name = std::dynamic_pointer_cast<platform::ui::Text>(part("titleTypeName")))
        name->setString(texts::name(group.value("name", Json())));
    if (auto bg = std::dynamic_pointer_cast<platform::ui::Widget>(part("imgBg"))) {
        bg->setTouchEnabled(true);
        bg->setSwallowTouches(false);
        bg->addTouchEventListener(whileAlive([this](platform::ui::Widget* sender, platform::ui::Widget::TouchEventType type) {
            using T = platform::ui::Widget::TouchEventType;
            if (type == T::BEGAN) _root->setScale(0.95f);
            if (type == T::ENDED || type == T::CANCELED) _root->setScale(1.0f);
            if (type == T::ENDED && std::fabs(sender->getTouchEndPosition().y - sender->getTouchBeganPosition().y) < 30)
                tap();
        }));
    }
}

std::shared_ptr<platform::Node> TitleType::part(const char* name) const {
    return _root ? _root->findByName(name) : nullptr;
}

void TitleType::setOpen(std::optional<bool> open) {
    if (!open) return;
    if (auto bg = std::dynamic_pointer_cast<platform::ui::ImageView>(part("imgBg")))
        bg->loadTexture(*open ? "ui/title/Title_bt_001_a.png" : "ui/title/Title_bt_001_b.png");
}

void TitleType::tap() {
    if (_onTap) _onTap(_tab);
}
