/*
 * Builds the frame's background and, if the layout loaded, lifts the layout above it, wires the
 * back button and picks the title.
 */
#include "app/views/team/SelectListBaseView.h"

#include <string>

#include "platform/scene/Director.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/ImageView.h"

void SelectListBaseView::init() {
    const platform::Size screen = platform::Director::getInstance().getVisibleSize();
    setContentSize(screen);
    auto background = platform::Sprite::create(kBackground);
    background->setName("background");
    background->setPosition(screen.width / 2, screen.height / 2);
    addChild(background, -1);
    if (!hasLayout()) return;
    root()->setLocalZOrder(1);
    onClick("btn_back", [this] { onClickBack(); });
    showTitleByType(_type);
}

void SelectListBaseView::showTitleByType(int type) {
    // Types outside 1 to 3 keep the picture already there; type 2 loads selectTitle_2.png.
    if (type < 1 || type > 3) return;
    if (auto title = part<platform::ui::ImageView>("titleSprite"))
        title->loadTexture("ui/Team/selectTitle_" + std::to_string(type) + ".png");
}

void SelectListBaseView::onClickBack() {
    // Removal may drop the last owner, so this reference keeps the object alive until the method
    // returns.
    auto keep = shared_from_this();
    removeFromParent();
}
