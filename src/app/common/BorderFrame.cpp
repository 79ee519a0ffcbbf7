#include "app/common/BorderFrame.h"

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

BorderFrame::BorderFrame(std::string titleName, int outlineWidth)
    : _titleName(std::move(titleName)), _outlineWidth(outlineWidth) {}

std::shared_ptr<platform::ui::Text> BorderFrame::titleLabel() const {
    // The frame's own title stands on its root; a view shown inside the frame (the pages
    // of a browser) may carry a title label of the same name deeper down.
    if (auto root = node())
        if (auto own = std::dynamic_pointer_cast<platform::ui::Text>(root->getChildByName(_titleName))) return own;
    return part<platform::ui::Text>(_titleName);
}

std::shared_ptr<platform::ui::Button> BorderFrame::closeButton() const {
    return part<platform::ui::Button>("btnClose");
}

void BorderFrame::setTitle(const std::optional<std::string>& text) {
    if (!text) return;
    auto title = titleLabel();
    if (!title) return;
    title->enableOutline(platform::Color4B(0, 0, 0, 255), _outlineWidth);
    title->setString(*text);
}

void BorderFrame::setCloseListener(std::function<void()> callback) {
    auto button = closeButton();
    if (!button) return;
    // The button belongs to the frame, so the frame is found again through its node at
    // click time rather than held.
    std::weak_ptr<platform::Node> frameNode = self();
    button->addClickEventListener([frameNode, callback = std::move(callback)](platform::ui::Widget*) {
        auto hold = frameNode.lock();
        auto* frame = viewOf<BorderFrame>(hold.get());
        if (!frame) return;
        if (callback)
            callback();
        else
            frame->onBtn_CloseClick();
    });
}

void BorderFrame::onBtn_CloseClick() {
    if (c_Base* owner = pNode()) owner->hide();
}

void BorderFrame::setTitleColor(const platform::Color3B& color) {
    if (auto title = titleLabel()) {
        platform::Color4B c = title->getTextColor();
        title->setTextColor(platform::Color4B(color, c.a));
    }
}

void BorderFrame::setCloseEnabled(bool enabled) {
    if (auto button = closeButton()) button->setEnabled(enabled);
}

void BorderFrame::setCloseVisible(bool visible) {
    if (auto button = closeButton()) button->setVisible(visible);
}
