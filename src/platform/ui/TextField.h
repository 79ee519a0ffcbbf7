#pragma once
// A text entry field. Tapping it attaches the keyboard (one field at a time); typed text
// arrives through insertText and deleteBackward, or through the custom events
// kTextInputEvent (user data: the UTF-8 text as std::string) and kTextDeleteEvent that
// the window backend raises while a field is attached.
//
// Rules:
// - The maximum length counts characters, not bytes: a multi-byte character is never
//   cut, and text beyond the limit is dropped (also from setString).
// - Text that is not valid UTF-8 is stored with U+FFFD in place of the bad bytes.
// - In single-line mode (the default) a line feed is the return key: the text before it
//   is kept and the return key is handled (the field lets the keyboard go).
// - In password mode the label shows one mask character per character; getString gives
//   the real text. The placeholder shows, in its own colour, while the text is empty.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Registration.h"
#include "platform/ui/Widget.h"

namespace platform {
class Label;
}

namespace platform::ui {

class TextField : public Widget {
public:
    static constexpr const char* kTextInputEvent = "platform.TEXT_INPUT";
    static constexpr const char* kTextDeleteEvent = "platform.TEXT_DELETE";

    enum class EventType { ATTACH_WITH_IME, DETACH_WITH_IME, INSERT_TEXT, DELETE_BACKWARD };
    using Callback = std::function<void(TextField*, EventType)>;

    static std::shared_ptr<TextField> create();
    static std::shared_ptr<TextField> create(const std::string& placeholder, const std::string& fontName,
                                             float fontSize);
    TextField();
    ~TextField() override;
    const char* kind() const override { return "TextField"; }

    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    // In characters.
    size_t getStringLength() const;

    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return _placeholder; }
    void setPlaceHolderColor(const Color4B& color);
    const Color4B& getPlaceHolderColor() const { return _placeholderColor; }
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return _textColor; }
    void setFontSize(float size);
    float getFontSize() const;
    void setFontName(const std::string& name);
    const std::string& getFontName() const;

    void setPasswordEnabled(bool enabled);
    bool isPasswordEnabled() const { return _password; }
    // The mask character: the first character of the text.
    void setPasswordStyleText(const std::string& styleText);

    // A maximum of 0 or less turns the limit off.
    void setMaxLength(int length);
    int getMaxLength() const { return _maxLength; }
    void setMaxLengthEnabled(bool enabled);
    bool isMaxLengthEnabled() const { return _maxLengthEnabled; }
    void setSingleLine(bool singleLine) { _singleLine = singleLine; }
    bool isSingleLine() const { return _singleLine; }

    // ---- keyboard ----
    void attachWithIME();
    void detachWithIME();
    bool getAttachWithIME() const { return _attached; }
    // The field the keyboard types into now, or null.
    static TextField* getAttached();
    // Typed text (ignored while the keyboard is not attached).
    void insertText(const std::string& text);
    // Removes the last character.
    void deleteBackward();

    void addEventListener(Callback callback) { _callback = std::move(callback); }

    // What the label shows now: the text, its mask, or the placeholder.
    const std::string& getDisplayedText() const;
    bool isShowingPlaceholder() const { return _text.empty(); }
    Label* getVirtualRenderer() const { return _label.get(); }
    void ignoreContentAdaptWithSize(bool ignore) override;

    void onExit() override;

protected:
    void releaseUpEvent() override;
    void onSizeChanged() override;
    // The return key was pressed in single-line mode.
    virtual void onReturnKey();
    // Called after the text changed by typing.
    virtual void onTextChanged() {}
    virtual void onAttachChanged(bool attached) {}
    void notify(EventType event);
    // Cuts a text to the maximum length, in characters.
    std::string limited(const std::string& text) const;
    void refreshLabel();

private:
    std::string _text;
    std::string _placeholder;
    Color4B _placeholderColor{127, 127, 127, 255};
    Color4B _textColor{255, 255, 255, 255};
    bool _password = false;
    std::string _passwordChar = "*";
    int _maxLength = 0;
    bool _maxLengthEnabled = false;
    bool _singleLine = true;
    bool _attached = false;
    std::shared_ptr<Label> _label;
    Callback _callback;
    Registration _inputListener, _deleteListener;
};

}  // namespace platform::ui
