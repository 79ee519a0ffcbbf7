#include "launcher/NetErrorDialog.h"

#include "platform/input/EventDispatcher.h"
#include "platform/input/EventListenerTouch.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/scene/Sprite.h"

using platform::Vec2;

NetErrorDialog::NetErrorDialog() = default;
NetErrorDialog::~NetErrorDialog() = default;  // the node's destructor drops the listeners

void NetErrorDialog::ctor(const std::string& message, const std::string& buttonText, std::function<void()> retry) {
    _retry = std::move(retry);

    auto mask = platform::Sprite::create("pic/mask.png");
    mask->setName("mask");
    mask->setScale(1000);
    mask->setOpacity(127);
    addChild(mask);

    auto picture = platform::Sprite::create("launcher/loading_update.png");
    picture->setPosition(-190, 100);
    addChild(picture);

    auto frame = platform::Scale9Sprite::create("ui/public/public_176.png");
    frame->setContentSize(platform::Size(600, 180));
    addChild(frame);

    auto text = platform::Label::createWithTTF(message, FONT, 22);
    text->setName("message");
    text->setPosition(0, 32);
    addChild(text);

    _button = platform::Sprite::create("ui/public/public_157_up.png");
    _button->setName("button");
    _button->setPosition(0, -25);
    addChild(_button);
    auto title = platform::Label::createWithTTF(buttonText, FONT, 22);
    title->setName("title");
    title->setTextColor(platform::Color4B(255, 255, 255, 255));
    title->enableOutline(platform::Color4B(0, 0, 0, 255), 2);
    // The title stands at the middle of the button picture, whatever size it is drawn at.
    const platform::Size face = _button->getContentSize();
    title->setPosition(face.width / 2, face.height / 2);
    _button->addChild(title);

    auto& dispatcher = platform::Director::getInstance().getEventDispatcher();
    // Both listeners die with their nodes, which this dialog owns, so `this` never
    // outlives them.
    _buttonListener = platform::EventListenerTouch::create();
    _buttonListener->setSwallowTouches(true);
    _buttonListener->onTouchBegan = [this](const platform::Touch& touch, platform::Event&) {
        Vec2 local = _button->convertToNodeSpace(touch.getLocation());
        platform::Size size = _button->getContentSize();
        if (local.x < 0 || local.y < 0 || local.x > size.width || local.y > size.height) return false;
        return onButtonTouched();
    };
    dispatcher.addEventListenerWithSceneGraphPriority(_buttonListener, _button.get());

    _maskListener = platform::EventListenerTouch::create();
    _maskListener->setSwallowTouches(true);
    _maskListener->onTouchBegan = [](const platform::Touch&, platform::Event&) { return true; };
    dispatcher.addEventListenerWithSceneGraphPriority(_maskListener, mask.get());
}

std::shared_ptr<platform::Node> NetErrorDialog::getButton() const { return _button; }

bool NetErrorDialog::onButtonTouched() {
    if (_pressed) return true;
    _pressed = true;
    // The dialog may be the last owner of itself and of this retry function: keep both
    // alive until the retry has run.
    auto keep = shared_from_this();
    auto retry = std::move(_retry);
    removeFromParent();
    if (retry) retry();
    return true;
}
