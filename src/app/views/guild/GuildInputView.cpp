/*
 * Lets a player edit one of two guild notices in a dialog and sends the result to the server. The
 * label holds the text that counts; the edit box is just a temporary place for it, filled when
 * editing begins and emptied when it ends. OK therefore reads the label, compares it with the text
 * the dialog opened with, checks it and sends it.
 */
#include "app/views/guild/GuildInputView.h"

#include <nlohmann/json.hpp>

#include "app/components/RichLabel.h"
#include "app/utility/lazy.h"
#include "config/Texts.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"

using platform::Json;

namespace {

const bool registered = [] {
    TipManager::setOpener(GuildInputView::NAME, [](const TipManager::TipArgs& args) {
        // Any type but 2, including a missing or unreadable one, becomes 1, so the rest of the
        // class can treat the type as a choice of two.
        const int type = platform::JsonField::whole(args.arg("noticeType")).value_or(1) == 2 ? 2 : 1;
        return std::make_shared<GuildInputView>(type, args.text);
    });
    return true;
}();

const platform::Color4B kOutline(0, 0, 0, 255);

}  // namespace

// The opening text is kept in _opened as well as shown, because onOK needs it to tell whether
// anything changed. If the layout fails to load, the label and box stay null, which the edit
// handlers check for.
GuildInputView::GuildInputView(int type, const std::string& text) : _type(type), _opened(text) {
    auto root = loadContent(kLayout);
    if (!root) return;
    const int title = _type == 1 ? kTextInnerTitle : kTextOuterTitle;
    if (auto label = part<platform::ui::Text>("lblTitle")) {
        label->setString(texts::get(title));
        label->enableOutline(kOutline, 2);
    }
    if (auto close = part("btnClose")) close->setVisible(false);
    if (auto label = part<platform::ui::Text>("lblLimit"))
        label->setString(texts::get(kTextLimit, static_cast<int64_t>(limit())));
    _label = part<platform::ui::Text>("lblText");
    if (_label) {
        _label->setTextAreaSize(platform::Size(460, 0));
        _label->setString(text);
    }
    if (auto holder = part("inputPanel")) {
        _box = platform::ui::EditBox::create(platform::Size(445, 35));
        _box->setName("editNotice");
        _box->setFontSize(20);
        _box->setText(" ");
        _box->setReturnType(platform::ui::EditBox::KeyboardReturnType::SEND);
        _box->setAnchorPoint(platform::Vec2(0, 0));
        _box->addEventListener(whileAlive([this](platform::ui::EditBox*, platform::ui::EditBox::EventType event) {
            if (event == platform::ui::EditBox::EventType::BEGAN) onEditBegan();
            if (event == platform::ui::EditBox::EventType::ENDED) onEditEnded();
        }));
        holder->addChild(_box);
    }
    if (auto cancel = part<platform::ui::Button>("btnCancel")) {
        cancel->setTitleText(texts::get(kTextCancel));
        cancel->addClickEventListener(whileAlive([this](platform::ui::Widget*) { hide(); }));
    }
    if (auto ok = part<platform::ui::Button>("btnOK")) {
        ok->setTitleText(texts::get(kTextOK));
        ok->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onOK(); }));
    }
}

GuildInputView::~GuildInputView() = default;

std::string GuildInputView::text() const { return _label ? _label->getString() : std::string(); }

// The label is hidden while the box shows the same text, so the two are not drawn over each other.
void GuildInputView::onEditBegan() {
    if (!_label || !_box) return;
    _label->setVisible(false);
    _box->setText(_label->getString());
}

// The text must be copied to the label before the box is emptied. Until this has run, onOK still
// sees the text from before the edit.
void GuildInputView::onEditEnded() {
    if (!_label || !_box) return;
    _label->setString(_box->getText());
    _label->setVisible(true);
    _box->setText("");
}

void GuildInputView::onOK() {
    const std::string current = text();
    // The notice as it was: nothing to send.
    if (current == _opened) {
        hide();
        return;
    }
    if (current.empty()) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextEmpty, texts::get(_type == 1 ? kTextInnerTitle : kTextOuterTitle)));
        return;
    }
    // The limit applies to the size of RichLabel's split of the text, not to current.size(). For
    // type 1 a size of 40 passes and 41 is refused.
    if (RichLabel::stringToChar_(current).first.size() > limit()) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextLimit, static_cast<int64_t>(limit())));
        return;
    }
    if (!g_svrManager) return;
    // The request carries just the notice being edited, under the key for its type. The dialog
    // stays open until the reply comes.
    g_svrManager->s_httpRequest("AllianceNotice",
                                whileAlive([this](const Json&, const std::string&) { hide(); }),
                                Json{{_type == 1 ? "internal_notice" : "external_notice", lazy::encodeURI(current)}});
}
