#pragma once
// An edit box: a text field over a nine-slice background, of a fixed size, with the
// settings of a phone keyboard (input mode, password flag, return key kind) and the
// edit-box events: began (keyboard attached), changed (typing), ended (keyboard let go)
// and return (the return key).
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/TextField.h"

namespace platform::ui {

class WidgetImage;

class EditBox : public TextField {
public:
    enum class InputMode { ANY, SINGLE_LINE };
    enum class InputFlag { PASSWORD, SENSITIVE };
    enum class KeyboardReturnType { DEFAULT, DONE, SEND };
    enum class EventType { BEGAN, CHANGED, ENDED, RETURN };
    using Callback = std::function<void(EditBox*, EventType)>;

    static std::shared_ptr<EditBox> create(const Size& size, const std::string& background = "");
    EditBox();
    const char* kind() const override { return "EditBox"; }

    void setText(const std::string& text) { setString(text); }
    const std::string& getText() const { return getString(); }
    void setPlaceholderFontColor(const Color3B& color);
    void setFontColor(const Color3B& color);

    void setInputMode(InputMode mode);
    InputMode getInputMode() const { return _inputMode; }
    void setInputFlag(InputFlag flag);
    void setReturnType(KeyboardReturnType type) { _returnType = type; }
    KeyboardReturnType getReturnType() const { return _returnType; }
    // "send", "done" or anything else (the default key).
    static KeyboardReturnType returnTypeFromName(const std::string& name);

    void setBackground(const std::string& image);
    WidgetImage* getBackground() const { return _background.get(); }

    void openKeyboard() { attachWithIME(); }
    void closeKeyboard() { detachWithIME(); }

    using TextField::addEventListener;
    void addEventListener(Callback callback) { _editCallback = std::move(callback); }

protected:
    void onReturnKey() override;
    void onTextChanged() override;
    void onAttachChanged(bool attached) override;
    void onSizeChanged() override;

private:
    void notifyEdit(EventType event);

    std::shared_ptr<WidgetImage> _background;
    InputMode _inputMode = InputMode::SINGLE_LINE;
    KeyboardReturnType _returnType = KeyboardReturnType::DEFAULT;
    Callback _editCallback;
};

}  // namespace platform::ui
