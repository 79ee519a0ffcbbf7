#include "app/tips/BaseMessageTip.h"

#include "app/utility/lazy.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

std::shared_ptr<BaseMessageTip> BaseMessageTip::create(const std::shared_ptr<platform::Node>& banner) {
    auto tip = std::make_shared<BaseMessageTip>();
    if (banner) {
        if (auto parent = banner->getParentPtr()) parent->addChild(tip);
        tip->_node = banner;
    } else {
        auto root = platform::ui::LayoutReader::load(kLayout);
        if (!root) return tip;
        root->setAnchorPoint(platform::Vec2(0, 0));
        root->setPosition(0, 0);
        tip->addChild(root);
        tip->setContentSize(root->getContentSize());
        tip->_node = root;
    }
    if (auto mark = platform::ui::LayoutReader::find(tip->_node, "bg")) {
        lazy::fadeEver(mark);
        mark->setVisible(tip->_isContinue);
    }
    return tip;
}

void BaseMessageTip::setContent(const std::string& title, bool showContinue) {
    if (!_node) return;
    if (auto label = platform::ui::LayoutReader::findAs<platform::ui::Text>(_node, "lblTitle")) label->setString(title);
    _isContinue = showContinue;
    if (auto mark = platform::ui::LayoutReader::find(_node, "bg")) mark->setVisible(showContinue);
}
