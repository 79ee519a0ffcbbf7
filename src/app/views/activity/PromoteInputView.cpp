/*
 * Registers the code entry dialog with the tip manager, builds it and handles its OK button.
 * checkCode is static and touches no widget, so the rules for a code can be run without a dialog;
 * onOKClicked passes it the box's text and either floats the refusal or hands the trimmed code on.
 */
#include "app/views/activity/PromoteInputView.h"

#include <nlohmann/json.hpp>

#include "app/components/RichLabel.h"
#include "config/Texts.h"
#include "engine/Utf8Text.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/Text.h"

using platform::Json;

namespace {

// The constant exists for its initialiser, which runs at static initialisation and lets the dialog
// be opened by name. An `activityID` that is no whole number becomes 0.
const bool registered = [] {
    TipManager::setOpener(PromoteInputView::NAME, [](const TipManager::TipArgs& args) {
        return std::make_shared<PromoteInputView>(platform::JsonField::whole(args.arg("activityID")).value_or(0),
                                                  args.text);
    });
    return true;
}();

constexpr std::string_view kBlanks = " \t\r\n\v\f";

// Every character one byte of 1 to 127, read by the strict decoding: a character of more
// bytes, a broken sequence or a stray byte is not one.
bool allPlain(std::string_view code) {
    // utf8charbytes is given positions counted from 1, hence the + 1. The zero byte is refused
    // separately, as it too is one byte long. An empty text passes, so the caller has to deal with
    // it first.
    for (size_t at = 0; at < code.size();) {
        const auto character = Utf8Text::utf8charbytes(code, static_cast<int64_t>(at) + 1);
        if (!character.ok() || character.bytes != 1 || code[at] == '\0') return false;
        at += character.bytes;
    }
    return true;
}

}  // namespace

PromoteInputView::PromoteInputView(int64_t activityID, const std::string& placeholder) : _activityID(activityID) {
    // If the layout fails to load, `_box` stays null; onOKClicked allows for that.
    if (!loadContent(kLayout)) return;
    if (auto title = part<platform::ui::Text>("lblTitle")) {
        title->setString(texts::get(kTextTitle));
        title->enableOutline(platform::Color4B(0, 0, 0, 255), 2);
    }
    show("btnClose", false);
    setText("lblLimit", texts::get(kTextMax));
    setText("lblText", "");
    if (auto holder = part("inputPanel")) {
        _box = platform::ui::EditBox::create(platform::Size(kInputWidth, kInputHeight));
        _box->setName("editCode");
        _box->setFontSize(kFontSize);
        _box->setInputMode(platform::ui::EditBox::InputMode::SINGLE_LINE);
        _box->setPlaceHolder(placeholder);
        _box->setReturnType(platform::ui::EditBox::KeyboardReturnType::SEND);
        // Anchored at its lower left corner, the box starts at the panel's origin.
        _box->setAnchorPoint(platform::Vec2(0, 0));
        holder->addChild(_box);
    }
    setText("btnCancel", texts::get(kTextCancel));
    setText("btnOK", texts::get(kTextOK));
    onClick("btnCancel", [this] { hide(); });
    onClick("btnOK", [this] { onOKClicked(); });
}

PromoteInputView::~PromoteInputView() = default;

PromoteInputView::Check PromoteInputView::checkCode(std::string_view typed) {
    const size_t first = typed.find_first_not_of(kBlanks);
    Check check;
    if (first == std::string_view::npos) {
        check.refusal = kTextEmpty;
        return check;
    }
    // For two blanks, AB12 and one blank, first is 2 and the last non-blank is 5, so 5 - 2 + 1 = 4
    // characters are kept. Blanks inside the code stay and pass the plain test.
    check.code = std::string(typed.substr(first, typed.find_last_not_of(kBlanks) - first + 1));
    // The characters are tested before they are counted: a long byte sequence is no code.
    if (!allPlain(check.code))
        check.refusal = kTextNotPlain;
    else if (RichLabel::stringToChar_(check.code).first.size() > kMaxChars)
        check.refusal = kTextTooLong;
    return check;
}

void PromoteInputView::onOKClicked() {
    // A missing box reads as empty text and is refused as such.
    const Check check = checkCode(_box ? _box->getText() : std::string());
    if (check.refusal != 0) {
        const auto limit = static_cast<int64_t>(kMaxChars);
        // Only the too-long text takes the limit as an argument.
        if (g_tipManager)
            g_tipManager->flyMsg(check.refusal == kTextTooLong ? texts::get(kTextTooLong, limit) : texts::get(check.refusal));
        return;
    }
    // `check` is a local copy of the code, so the confirmation does not depend on the input box
    // that closes next.
    if (g_tipManager)
        g_tipManager->showTipLayerWithParams(kConfirmTip, Json{{"actID", _activityID}, {"friendCode", check.code}});
    hide();
}
