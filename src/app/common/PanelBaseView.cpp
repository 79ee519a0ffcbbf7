/*
 * Builds a framed panel around one height, _top, from which the frame, title bar, title and return
 * plate are all placed. The constructor creates these parts once, and later calls only change the
 * title text or swap the frame. Touch blocking is set up on entering the stage, through a listener
 * that is created once and kept in the panel.
 */
#include "app/common/PanelBaseView.h"

#include "launcher/LauncherConfig.h"
#include "platform/input/EventDispatcher.h"
#include "platform/input/EventListenerTouch.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"

PanelBaseView::PanelBaseView(bool keepToTop) {
    auto& director = platform::Director::getInstance();
    const float subHeight = static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT);
    const float screenTop = director.getVisibleOrigin().y + director.getVisibleSize().height;
    // With a visible top of 1136 and an extra height of 176, the panel top is 1136 - 100 - 176 =
    // 860, or 1036 with keepToTop.
    _top = screenTop - kTopMargin - (keepToTop ? 0 : subHeight);

    setS9BG(kFrameImage, 320, _top, platform::Size(640, kFrameHeight + subHeight));

    _titleBar = platform::Sprite::create(kTitleBarImage);
    _titleBar->setPosition(320, _top - 5);
    addChild(_titleBar, 11);

    _titleLabel = platform::Label::createWithSystemFont("", "Arial", 36);
    _titleLabel->setTextColor(platform::Color4B(255, 150, 0, 255));
    _titleLabel->enableOutline(platform::Color4B(0, 0, 0, 255), 1);
    _titleLabel->setPosition(320, _top);
    addChild(_titleLabel, 12);

    _returnPlate = platform::Sprite::create(kReturnPlateImage);
    _returnPlate->setPosition(41, _top);
    addChild(_returnPlate, 10);
    _returnButton = platform::ui::Button::create(kReturnImage, kReturnPressedImage);
    _returnButton->setName("btnReturn");
    // This position is relative to the plate, because the button is the plate's child and moves
    // with it.
    _returnButton->setPosition(39, 41);
    // The button is the panel's: a click after the panel has gone finds no panel.
    platform::Node* plate = _returnPlate.get();
    _returnButton->addClickEventListener([this, plate](platform::ui::Widget* sender) {
        if (sender->getParent() == plate && plate->getParent() == this) closeBtnClick();
    });
    _returnPlate->addChild(_returnButton, 1);
}

PanelBaseView::~PanelBaseView() = default;

void PanelBaseView::setTitle(const std::string& text) { _titleLabel->setString(text); }

void PanelBaseView::setS9BG(const std::string& image, float x, float y, platform::Size size) {
    // The first call comes from the constructor, when there is no frame yet. Later calls must
    // remove the old one or both would be drawn. The frame's z-order of 9 keeps it under the plate
    // (10), title bar (11) and title (12).
    if (_s9bg) _s9bg->removeFromParent();
    _s9bg = platform::Scale9Sprite::create(image);
    _s9bg->setContentSize(size);
    _s9bg->setAnchorPoint(platform::Vec2(0.5f, 1));
    _s9bg->setPosition(x, y);
    addChild(_s9bg, kFrameZ);
}

void PanelBaseView::closeBtnClick() {
    // The parent may hold the last reference, so this one keeps the panel alive until the function
    // returns. It requires the panel to be owned by a shared_ptr.
    auto keep = shared_from_this();
    removeFromParent();
}

void PanelBaseView::onEnter() {
    Node::onEnter();
    registerTouch();
}

void PanelBaseView::onExit() { Node::onExit(); }

void PanelBaseView::registerTouch() {
    // Every touch that reaches the panel ends on it, so the view beneath takes none.
    if (!_listener) {
        _listener = platform::EventListenerTouch::create();
        _listener->setSwallowTouches(true);
        _listener->onTouchBegan = [this](const platform::Touch&, platform::Event&) { return isRunning(); };
    }
    // The check keeps a panel that enters the stage again from registering the same listener
    // twice.
    if (!_listener->isRegistered())
        platform::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(_listener, this);
}
