/*
 * Holds the real text in _text and derives the label from it: the setters for text, look and font
 * lead to refreshLabel, which picks the text, its mask or the placeholder. Typing comes in through
 * insertText and deleteBackward, called directly or by two listeners that exist while the field is
 * attached. g_attached names the field that has the keyboard, and attaching another one detaches
 * it first. Both setString and insertText pass their result through limited before storing it.
 */
#include "platform/ui/TextField.h"

#include <algorithm>

#include "platform/input/EventDispatcher.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/Utf8.h"

namespace platform::ui {

namespace {
// The one field the keyboard types into.
std::weak_ptr<Node> g_attached;
}  // namespace

std::shared_ptr<TextField> TextField::create() { return std::make_shared<TextField>(); }

std::shared_ptr<TextField> TextField::create(const std::string& placeholder, const std::string& fontName,
                                             float fontSize) {
    auto field = create();
    field->setFontName(fontName);
    field->setFontSize(fontSize);
    field->setPlaceHolder(placeholder);
    return field;
}

TextField::TextField() : _label(Label::create()) {
    _label->setAnchorPoint(Vec2(0, 0));
    addChild(_label, -1);
    setTouchEnabled(true);
    refreshLabel();
}

// The keyboard listeners go with their handles.
TextField::~TextField() = default;

size_t TextField::getStringLength() const { return Utf8::length(_text); }

// Counts in decoded characters, so the cut falls between them: with a maximum of 3, "añbc" (5
// bytes) becomes "añb" (4 bytes). The decoding and encoding run even without a limit, since they
// also replace invalid bytes.
std::string TextField::limited(const std::string& text) const {
    std::u32string chars = Utf8::decode(text);
    if (_maxLengthEnabled && _maxLength > 0 && chars.size() > static_cast<size_t>(_maxLength))
        chars.resize(static_cast<size_t>(_maxLength));
    return Utf8::encode(chars);
}

void TextField::setString(const std::string& text) {
    std::string t = text;
    // Line breaks are removed and the rest is joined, so "a\nb" becomes "ab". Typed text is
    // treated differently: insertText stops at the first break.
    if (_singleLine) std::erase_if(t, [](char c) { return c == '\n' || c == '\r'; });
    _text = limited(t);
    refreshLabel();
}

void TextField::setPlaceHolder(const std::string& text) {
    _placeholder = text;
    refreshLabel();
}

void TextField::setPlaceHolderColor(const Color4B& color) {
    _placeholderColor = color;
    refreshLabel();
}

void TextField::setTextColor(const Color4B& color) {
    _textColor = color;
    refreshLabel();
}

void TextField::setFontSize(float size) {
    _label->setFontSize(size);
    refreshLabel();
}

float TextField::getFontSize() const { return _label->getFontSize(); }

void TextField::setFontName(const std::string& name) {
    _label->setFontName(name);
    refreshLabel();
}

const std::string& TextField::getFontName() const { return _label->getFontName(); }

void TextField::setPasswordEnabled(bool enabled) {
    _password = enabled;
    refreshLabel();
}

void TextField::setPasswordStyleText(const std::string& styleText) {
    std::u32string chars = Utf8::decode(styleText);
    // An empty style text keeps the present mask, so a masked text cannot become invisible.
    if (chars.empty()) return;
    _passwordChar = Utf8::encode(chars.substr(0, 1));
    refreshLabel();
}

void TextField::setMaxLength(int length) {
    _maxLength = length;
    _maxLengthEnabled = length > 0;
    // Storing the text again applies the new limit to it at once. Characters cut here do not come
    // back when the limit is raised later.
    setString(_text);
}

void TextField::setMaxLengthEnabled(bool enabled) {
    // Turning the limit on while the maximum is 0 cuts nothing, because limited also asks for a
    // maximum above 0.
    _maxLengthEnabled = enabled;
    setString(_text);
}

const std::string& TextField::getDisplayedText() const { return _label->getString(); }

void TextField::refreshLabel() {
    if (_text.empty()) {
        _label->setString(_placeholder);
        _label->setTextColor(_placeholderColor);
    } else {
        std::string shown;
        if (_password) {
            // The mask is repeated per character, not per byte: "añb" is 4 bytes long but shows
            // three masks.
            size_t n = Utf8::length(_text);
            shown.reserve(n * _passwordChar.size());
            for (size_t i = 0; i < n; ++i) shown += _passwordChar;
        } else {
            shown = _text;
        }
        _label->setString(shown);
        _label->setTextColor(_textColor);
    }
    if (isIgnoreContentAdaptWithSize()) {
        adoptContentSize(_label->getContentSize());
    } else {
        _label->setDimensions(getContentSize().width, getContentSize().height);
    }
}

void TextField::ignoreContentAdaptWithSize(bool ignore) {
    Widget::ignoreContentAdaptWithSize(ignore);
    if (ignore) _label->setDimensions(0, 0);
    refreshLabel();
}

void TextField::onSizeChanged() {
    Widget::onSizeChanged();
    if (!isIgnoreContentAdaptWithSize()) {
        // The base call may come from a plain setContentSize, which does not pass through
        // refreshLabel, so the label gets its new area here.
        _label->setDimensions(getContentSize().width, getContentSize().height);
        _label->setVerticalAlignment(TextVAlignment::Center);
    }
}

// ---------------------------------------------------------------- keyboard

TextField* TextField::getAttached() {
    // A field that has been destroyed reads as null. The cast holds because attachWithIME is the
    // one place that stores a node here.
    auto node = g_attached.lock();
    return node ? static_cast<TextField*>(node.get()) : nullptr;
}

void TextField::attachWithIME() {
    if (_attached) return;
    // The other field goes first, so its DETACH_WITH_IME is reported before this field's
    // ATTACH_WITH_IME, and its detach clears g_attached before this field is entered there.
    if (TextField* other = getAttached(); other && other != this) other->detachWithIME();
    _attached = true;
    g_attached = weak_from_this();
    auto& dispatcher = Director::getInstance().getEventDispatcher();
    // The listeners hold the field weakly, so being attached does not keep it alive; the lock
    // inside them holds it for the length of one event.
    std::weak_ptr<Node> self = weak_from_this();
    _inputListener = dispatcher.addCustomEventListener(kTextInputEvent, [self](EventCustom& event) {
        auto node = self.lock();
        if (!node) return;
        if (const auto* text = event.getUserDataAs<std::string>()) static_cast<TextField*>(node.get())->insertText(*text);
    });
    _deleteListener = dispatcher.addCustomEventListener(kTextDeleteEvent, [self](EventCustom&) {
        if (auto node = self.lock()) static_cast<TextField*>(node.get())->deleteBackward();
    });
    onAttachChanged(true);
    notify(EventType::ATTACH_WITH_IME);
}

void TextField::detachWithIME() {
    if (!_attached) return;
    // Cleared before the hook and the listener run, so a detach called from either returns at once
    // and the event is reported once.
    _attached = false;
    if (getAttached() == this) g_attached.reset();
    _inputListener.reset();
    _deleteListener.reset();
    onAttachChanged(false);
    notify(EventType::DETACH_WITH_IME);
}

void TextField::insertText(const std::string& text) {
    if (!_attached || text.empty()) return;
    // The listener may drop the last owner of this field, and its members are still used after
    // notify.
    auto keep = weak_from_this().lock();
    std::string typed = text;
    bool returned = false;
    if (_singleLine) {
        // For "ab\ncd" the field takes "ab", handles the return key and drops "cd". A break at the
        // very start inserts nothing but still counts as the return key.
        size_t cut = typed.find_first_of("\r\n");
        if (cut != std::string::npos) {
            typed.resize(cut);
            returned = true;
        }
    }
    if (!typed.empty()) {
        std::string before = _text;
        _text = limited(_text + typed);
        refreshLabel();
        // At the maximum length the typed text is cut away again; nothing has changed then, so
        // neither the listener nor onTextChanged is called.
        if (_text != before) {
            notify(EventType::INSERT_TEXT);
            onTextChanged();
        }
    }
    // The return key comes last, so onReturnKey already finds the text typed before it.
    if (returned) onReturnKey();
}

void TextField::deleteBackward() {
    if (!_attached || _text.empty()) return;
    auto keep = weak_from_this().lock();
    std::u32string chars = Utf8::decode(_text);
    // Removes one whole decoded character, however many bytes it takes in _text.
    chars.pop_back();
    _text = Utf8::encode(chars);
    refreshLabel();
    notify(EventType::DELETE_BACKWARD);
    onTextChanged();
}

void TextField::onReturnKey() { detachWithIME(); }

void TextField::notify(EventType event) {
    // A copy, so the listener may replace itself through addEventListener while it runs.
    auto callback = _callback;
    if (callback) callback(this, event);
}

void TextField::releaseUpEvent() {
    // Attaching comes before the base call, so ATTACH_WITH_IME is reported ahead of the touch and
    // click callbacks of the same tap.
    attachWithIME();
    Widget::releaseUpEvent();
}

void TextField::onExit() {
    // A field that leaves the stage lets the keyboard go.
    detachWithIME();
    Widget::onExit();
}

}  // namespace platform::ui
