#include "app/views/team/SelectListBaseView.h"

#include <string>

#include "platform/scene/Director.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"

SelectListBaseView::SelectListBaseView(int type) {
    const platform::Size screen = platform::Director::getInstance().getVisibleSize();
    setContentSize(screen);
    auto background = platform::Sprite::create(kBackground);
    background->setName("background");
    background->setPosition(screen.width / 2, screen.height / 2);
    addChild(background, -1);
    _root = platform::ui::LayoutReader::load(LAYOUT);
    if (!_root) return;
    addChild(_root, 1);
    if (auto back = std::dynamic_pointer_cast<platform::ui::Button>(part("btn_back")))
        back->addClickEventListener([this, node = back.get()](platform::ui::Widget* sender) {
            if (sender == node) onClickBack();
        });
    showTitleByType(type);
}

platform::NodePtr SelectListBaseView::part(const char* name) const {
    return _root ? _root->findByName(name) : nullptr;
}

void SelectListBaseView::showTitleByType(int type) {
    if (type < 1 || type > 3) return;
    if (auto title = std::dynamic_pointer_cast<platform::ui::ImageView>(part("titleSprite")))
        title->loadTexture("ui/Team/selectTitle_" + std::to_string(type) + ".png");
}

void SelectListBaseView::onClickBack() {
    auto keep = shared_from_this();
    removeFromParent();
}
