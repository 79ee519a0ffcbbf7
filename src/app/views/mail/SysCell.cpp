/*
 * Fills one mail row from its own copy of the record and answers its button. Whether the mail is
 * unread and which tab it belongs to decide together the caption, the choice between button and
 * state label, and what a press does. The row does not mark its copy read: it reports the read
 * through the callback, and new rows are built from the model.
 */
#include "app/views/mail/SysCell.h"

#include <nlohmann/json.hpp>

#include "app/utility/lazy.h"
#include "config/Texts.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

const platform::Color3B kButtonColour(255, 246, 164);

// A battle notice is won when its second parameter is 1.
bool won(const Json& mail) {
    // Needs an array of two entries or more; anything else counts as not won, so the battle shows
    // `img_fail`.
    const Json* params = JsonField::find(mail, "params");
    return params && params->is_array() && params->size() > 1 && JsonField::whole((*params)[1]) == 1;
}

}  // namespace

// A record that is no object is replaced by an empty one, so the field lookups find their
// defaults.
SysCell::SysCell(const Json& mail, int index, int tab, ReadCallback onRead)
    : _mail(std::make_unique<Json>(mail.is_object() ? mail : Json::object())),
      _index(index),
      _tab(tab),
      _onRead(std::move(onRead)) {
    setName("SysCell");
}

SysCell::~SysCell() = default;

// A record without `isRead` counts as unread.
bool SysCell::unread() const { return JsonField::wholeOr(*_mail, "isRead", 0) == 0; }

void SysCell::init() {
    setAnchorPoint(platform::Vec2(0, 0));
    const bool battle = _tab == 2 && JsonField::wholeOr(*_mail, "mType", 1) == 2;
    const int kindLine = _tab == 1 ? kTextNotice : _tab == 3 ? kTextReward : battle ? kTextBattle : kTextNote;
    setText("lbl_name", texts::get(kindLine));
    setText("lbl_content", JsonField::shownTextAt(*_mail, "text"));
    setText("lbl_time", lazy::stamp(JsonField::numberOr(*_mail, "postTime", 0)));
    show("img_win", battle && won(*_mail));
    show("img_fail", battle && !won(*_mail));

    // Read notices and reward mail keep no action: a label of the button's look says so.
    const bool button = unread() || _tab == 2;
    // The reply caption is chosen for each read mail but shown only on tab 2, as `button` is false
    // for the others.
    const int caption = unread() ? (_tab == 3 ? kTextTake : kTextRead) : kTextReply;
    if (auto right = part<platform::ui::Button>("btn_right")) {
        right->setVisible(button);
        right->setTitleFontName(kButtonFont);
        right->setTitleFontSize(kButtonFontSize);
        right->setTitleColor(kButtonColour);
        right->setTitleText(button ? texts::get(caption) : "");
        right->setSwallowTouches(false);
        lazy::scaleBtn(right);
    }
    if (auto label = part<platform::ui::Text>("lbl_state")) {
        label->setVisible(!button);
        label->setFontName(kButtonFont);
        label->setFontSize(kButtonFontSize);
        label->setString(button ? "" : texts::get(_tab == 3 ? kTextTaken : kTextOpened));
    }
    onClick("btn_right", [this] { onButton(); });
}

void SysCell::onButton() {
    if (!unread()) {
        if (_tab == 2 && g_tipManager) g_tipManager->showMailAns(*_mail, Json());
        return;
    }
    if (!g_svrManager) return;
    // The handler takes a copy of the callback instead of `this`, since the row may have been
    // replaced before the reply comes.
    auto onRead = _onRead;
    g_svrManager->s_httpRequest("ReadMail", [onRead](const Json&, const std::string&) {
        if (onRead) onRead();
    }, Json{{"mailID", JsonField::wholeOr(*_mail, "mailID", 0)}});
}
