/*
 * Builds a message notice whose only control is the close button of its small frame. It places its
 * layout by hand instead of through loadContent, with the lower left corner at the tip's origin.
 */
#include "app/tips/SystemConfrimTip.h"

#include "app/common/c_Base.h"
#include "app/common/c_Border/Tiny.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

SystemConfrimTip::SystemConfrimTip(const std::string& title, const std::string& message,
                                   std::function<void()> onClose) {
    auto root = platform::ui::LayoutReader::load(kLayout);
    if (!root) return;
    root->setAnchorPoint(platform::Vec2(0, 0));
    root->setPosition(0, 0);
    addChild(root, 1);
    setContentSize(root->getContentSize());
    // Both steps come before any lookup: show and hide animate `_node`, and part and setText
    // search the adopted layout.
    _node = root;
    adoptLayout(root);
    if (auto frameNode = part("ProjectNode_1")) {
        c_Base::createNodeFromNode_ccs(frameNode, "c_Border.Tiny");
        if (auto* frame = c_Base::viewOf<c_Border::Tiny>(frameNode.get())) {
            frame->setTitle(title);
            frame->setCloseListener([this, onClose = std::move(onClose)] {
                // Keeps the notice alive through the callback, so hide still has an object to work
                // on.
                auto self = shared_from_this();
                if (onClose) onClose();
                hide();
            });
        }
    }
    setText("Text_Msg", message);
}
