/*
 * Turns a layout's placeholder node into a titled window and lays its parts out for another size.
 * dress creates the view, looks it up on the node and only then sets title and close listener;
 * setCustomContentSize passes over a part it cannot find.
 */
#include "app/common/c_Border/Big.h"

namespace c_Border {

Big::Big() : BorderFrame("lblTitle", 2) {}

void Big::setCustomContentSize(float width, float height) {
    const platform::Size size(width, height);
    if (auto panel = getUI("Panel")) {
        panel->setContentSize(size);
        panel->setPosition(0, 0);
    }
    for (const char* name : {"imgFrame", "imgBg"}) {
        if (auto image = getUI(name)) {
            image->setContentSize(size);
            image->setPosition(width / 2, height / 2);
        }
    }
    // For 600 by 400, the title's background goes to (300, 391), the title to (300, 396) and the
    // button to (564, 390).
    if (auto titleBg = getUI("imgTitleBg")) titleBg->setPosition(width / 2, height - 9);
    if (auto title = getUI("lblTitle")) title->setPosition(width / 2, height - 4);
    if (auto close = getUI("btnClose")) close->setPosition(width - 36, height - 10);
}

Big* Big::dress(const std::shared_ptr<platform::Node>& node, const std::optional<std::string>& title,
                std::function<void()> onClose) {
    if (!node) return nullptr;
    c_Base::createNodeFromNode_ccs(node, "c_Border.Big");
    auto* frame = c_Base::viewOf<Big>(node.get());
    if (!frame) return nullptr;
    frame->setTitle(title);
    frame->setCloseListener(std::move(onClose));
    return frame;
}

}  // namespace c_Border
