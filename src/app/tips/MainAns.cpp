/*
 * Builds the reply dialog from its layout and places a text field of its own in the layout's
 * holder. Cancel and the answer to a sent note both end in hide(), while onSend reads the field
 * and the sender's id from the stored mail.
 */
#include "app/tips/MainAns.h"

#include <nlohmann/json.hpp>

#include "app/utility/lazy.h"
#include "config/Texts.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/TextField.h"

using platform::Json;
using platform::JsonField;

void MainAns::installOpener() {
    TipManager::setOpener(NAME, [](const TipManager::TipArgs& args) { return std::make_shared<MainAns>(args.arg("mail")); });
}

// The dialog keeps its own copy of the mail. Anything but an object is replaced by an empty one,
// so the later reads by name fall back to defaults.
MainAns::MainAns(const Json& mail) : _mail(std::make_unique<Json>(mail.is_object() ? mail : Json::object())) {
    setName(NAME);
    if (!loadContent(kLayout)) return;
    setText("lblTitle", texts::get(kTextTitle));
    setText("lbl_name", JsonField::shownTextAt(*_mail, "senderName"));
    setText("Label_12", "");
    setText("btn_cancel", texts::get(kTextCancel));
    setText("btn_send", texts::get(kTextSend));
    for (const char* name : {"btn_cancel", "btn_send"})
        lazy::scaleBtn(part<platform::ui::Widget>(name), kPressedScale);
    onClick("btn_cancel", [this] { hide(); });
    onClick("btn_send", [this] { onSend(); });

    _field = platform::ui::TextField::create();
    _field->setName("inputNote");
    _field->setFontSize(kFontSize);
    _field->setPlaceHolder(" ");
    _field->setSingleLine(false);
    _field->setMaxLength(kMaxLength);
    _field->setAnchorPoint(platform::Vec2(0, 0));
    // The field must stop following its content before the fixed size is set, or the text would
    // decide its size.
    _field->ignoreContentAdaptWithSize(false);
    _field->setContentSize(platform::Size(kFieldWidth, kFieldHeight));
    _field->setVisible(false);
    if (auto holder = part("inputNode")) holder->addChild(_field);
}

MainAns::~MainAns() = default;

void MainAns::onEnter() {
    TipBase::onEnter();
    delayCall(kFieldDelay, [this] {
        if (_field) _field->setVisible(true);
    });
}

void MainAns::onSend() {
    const std::string note = _field ? _field->getString() : std::string();
    if (note.empty() || !g_svrManager) return;
    // The answer may come after the dialog is gone, so the callback is bound to its lifetime.
    g_svrManager->s_httpRequest("PostNote", whileAlive([this](const Json&, const std::string&) { hide(); }),
                                Json{{"recipientID", JsonField::wholeOr(*_mail, "senderID", 0)}, {"text", note}});
}
