/*
 * Puts a stretched background behind a text field and turns the field's own hooks into edit
 * events. The return, text and attach hooks all end in one notifier, which calls the single
 * listener set for the box. The background is a child kept at the box's size through the size
 * hook, while sizing by content is turned off in the constructor.
 */
#include "platform/ui/EditBox.h"

#include "platform/ui/WidgetImage.h"

namespace platform::ui {

std::shared_ptr<EditBox> EditBox::create(const Size& size, const std::string& background) {
    auto box = std::make_shared<EditBox>();
    box->setContentSize(size);
    box->setBackground(background);
    return box;
}

EditBox::EditBox() : _background(WidgetImage::create()) {
    _background->setAnchorPoint(Vec2(0, 0));
    _background->setScale9Enabled(true);
    addChild(_background, -2);
    ignoreContentAdaptWithSize(false);
}

void EditBox::setPlaceholderFontColor(const Color3B& color) {
    setPlaceHolderColor(Color4B(color, getPlaceHolderColor().a));
}

void EditBox::setFontColor(const Color3B& color) { setTextColor(Color4B(color, getTextColor().a)); }

void EditBox::setInputMode(InputMode mode) {
    _inputMode = mode;
    setSingleLine(mode == InputMode::SINGLE_LINE);
}

// SENSITIVE has no handling of its own here: like any flag but PASSWORD, it turns masking off.
void EditBox::setInputFlag(InputFlag flag) { setPasswordEnabled(flag == InputFlag::PASSWORD); }

EditBox::KeyboardReturnType EditBox::returnTypeFromName(const std::string& name) {
    if (name == "send") return KeyboardReturnType::SEND;
    if (name == "done") return KeyboardReturnType::DONE;
    return KeyboardReturnType::DEFAULT;
}

void EditBox::setBackground(const std::string& image) {
    if (image.empty()) return;
    _background->load(image);
    _background->setContentSize(getContentSize());
}

void EditBox::onSizeChanged() {
    TextField::onSizeChanged();
    if (_background) _background->setContentSize(getContentSize());
}

void EditBox::onReturnKey() {
    notifyEdit(EventType::RETURN);
    TextField::onReturnKey();
}

void EditBox::onTextChanged() { notifyEdit(EventType::CHANGED); }

void EditBox::onAttachChanged(bool attached) { notifyEdit(attached ? EventType::BEGAN : EventType::ENDED); }

void EditBox::notifyEdit(EventType event) {
    // A copy is called, so a handler that sets another listener does not destroy the function it
    // is running in.
    auto callback = _editCallback;
    if (callback) callback(this, event);
}

}  // namespace platform::ui
