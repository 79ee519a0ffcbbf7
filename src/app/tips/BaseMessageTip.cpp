/*
 * Builds the banner around a given node or its own layout, then lets setContent change the title
 * and the blinking mark.
 */
#include "app/tips/BaseMessageTip.h"

#include "app/utility/lazy.h"
#include "platform/ui/Text.h"

std::shared_ptr<BaseMessageTip> BaseMessageTip::create(const std::shared_ptr<platform::Node>& banner) {
    auto tip = std::make_shared<BaseMessageTip>();
    if (banner) {
        if (auto parent = banner->getParentPtr()) parent->addChild(tip);
        tip->adoptLayout(banner);
    } else {
        // A tip whose layout failed to load is still returned; setContent then does nothing.
        if (!tip->loadLayout(kLayout)) return tip;
        tip->root()->setAnchorPoint(platform::Vec2(0, 0));
        tip->root()->setPosition(0, 0);
    }
    if (auto mark = tip->part("bg")) {
        // The fade is started once; later calls only switch visibility.
        lazy::fadeEver(mark);
        mark->setVisible(tip->_isContinue);
    }
    return tip;
}

void BaseMessageTip::setContent(const std::string& title, bool showContinue) {
    if (!hasLayout()) return;
    setText("lblTitle", title);
    _isContinue = showContinue;
    show("bg", showContinue);
}
