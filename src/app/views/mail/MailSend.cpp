#include "app/views/mail/MailSend.h"

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "app/utility/lazy.h"
#include "config/Texts.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/TextField.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = [] {
    TipManager::setOpener(MailSend::NAME,
                          [](const TipManager::TipArgs& args) { return std::make_shared<MailSend>(args.arg("data")); });
    return true;
}();

std::string trimmed(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1));
}

void say(const std::string& text) {
    if (g_tipManager) g_tipManager->flyMsg(text);
}

}  // namespace

MailSend::MailSend(const Json& receiver)
    : _receiver(std::make_unique<Json>(receiver.is_object() ? receiver : Json::object())) {
    setName(NAME);
    if (!loadContent(kLayout)) return;
    setText("lblMe", texts::get(kTextMe));
    setText("lblSay", texts::get(kTextSay));
    setText("lblName", JsonField::shownTextAt(*_receiver, "name"));
    setText("btnCancel", texts::get(kTextCancel));
    setText("btnSend", texts::get(kTextSend));
    for (const char* name : {"btnCancel", "btnSend"}) lazy::scaleBtn(part<platform::ui::Widget>(name), kPressedScale);
    onClick("btnCancel", [this] { hide(); });
    onClick("btnSend", [this] { onSend(); });
}

MailSend::~MailSend() = default;

std::shared_ptr<platform::ui::TextField> MailSend::field() const { return part<platform::ui::TextField>("input"); }

void MailSend::onSend() {
    auto input = field();
    const std::string note = trimmed(input ? input->getString() : std::string());
    if (note.empty()) return say(texts::get(kTextEmpty));
    if (!g_svrManager) return;
    g_svrManager->s_httpRequest("PostNote", whileAlive([this](const Json&, const std::string&) {
                                    say(texts::get(kTextSent));
                                    hide();
                                }),
                                Json{{"recipientID", JsonField::wholeOr(*_receiver, "ID", 0)}, {"text", note}});
}
