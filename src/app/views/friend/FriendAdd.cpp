/*
 * Takes a typed name through a chain of local checks and, if it passes them, sends a friend
 * request to the server. The constructor prepares the texts and buttons, and showOver adds the
 * input field later, so code that reads the field has to allow for its absence. The add button and
 * the keyboard's send key both end in onAdd, which either reports a refusal or hands over to send.
 */
#include "app/views/friend/FriendAdd.h"

#include <nlohmann/json.hpp>

#include "app/utility/lazy.h"
#include "config/Texts.h"
#include "managers/FriendManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/EditBox.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

// Registers the opener during static initialization; it ignores the arguments because the dialog
// needs none.
const bool registered = [] {
    TipManager::setOpener(FriendAdd::NAME, [](const TipManager::TipArgs&) { return std::make_shared<FriendAdd>(); });
    return true;
}();

constexpr float kPressedScale = 1.1f;

// Strips blanks at both ends and keeps those inside: "  Ann B " has its first character at 2 and
// its last at 6, so five characters remain, "Ann B".
std::string trimmed(const std::string& text) {
    constexpr const char* kBlanks = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(kBlanks);
    // Text of blanks alone must leave here, since the length below needs a real first position.
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

void say(const std::string& text) {
    if (g_tipManager) g_tipManager->flyMsg(text);
}

}  // namespace

FriendAdd::FriendAdd() {
    setName(NAME);
    if (!loadContent(kLayout)) return;
    setText("lblTitle1", texts::get(kTextTitle1));
    setText("lblTitle2", texts::get(kTextTitle2));
    setText("btnCancel", texts::get(kTextCancel));
    setText("btnAdd", texts::get(kTextAdd));
    for (const char* name : {"btnCancel", "btnAdd"}) lazy::scaleBtn(part<platform::ui::Widget>(name), kPressedScale);
    onClick("btnCancel", [this] { hide(); });
    onClick("btnAdd", [this] { onAdd(); });
}

FriendAdd::~FriendAdd() = default;

void FriendAdd::showOver() {
    auto holder = part("inputNode");
    // The test on _field keeps a second call from adding another field.
    if (!holder || _field) return;
    _field = platform::ui::EditBox::create(platform::Size(kFieldWidth, kFieldHeight), kFieldImage);
    _field->setName("editName");
    _field->setAnchorPoint(platform::Vec2(0, 0));
    _field->setFontSize(kFontSize);
    _field->setPlaceHolder(texts::get(kTextPlaceholder));
    _field->setPlaceholderFontColor(platform::Color3B(206, 206, 206));
    _field->setReturnType(platform::ui::EditBox::KeyboardReturnType::SEND);
    _field->addEventListener(whileAlive([this](platform::ui::EditBox*, platform::ui::EditBox::EventType event) {
        if (event == platform::ui::EditBox::EventType::RETURN) onAdd();
    }));
    holder->addChild(_field);
}

void FriendAdd::hide() {
    if (_field) _field->setVisible(false);
    TipBase::hide();
}

void FriendAdd::onAdd() {
    // Before the field exists the name is empty, so the next check refuses it.
    const std::string name = trimmed(_field ? _field->getText() : std::string());
    if (name.empty()) return say(texts::get(kTextEmpty));
    // A missing manager counts as a full list, which also guarantees the pointer for the checks
    // below. With a limit of 50, 49 friends pass and 50 are refused.
    if (!g_friendManager || g_friendManager->getMaxFriendNum() <= g_friendManager->getFriendNum())
        return say(texts::get(kTextFull));
    // Without a self model this check is skipped and the name goes on to the next one.
    if (g_selfModel && name == JsonField::shownTextAt(g_selfModel->getRoleVo(), "roleName"))
        return say(texts::get(kTextOwnName));
    if (g_friendManager->isFriendByName(name)) {
        hide();
        return say(texts::get(kTextAlreadyFriend, name));
    }
    // The lookup yields the blocked player's id when the name matches, and the request then
    // carries that id instead of the name.
    if (auto blocked = g_friendManager->isPlayerInBlacklistByName(name))
        return send("AskForFriend", Json{{"targetID", *blocked}}, name);
    send("AskForFriendEx", Json{{"nickname", name}}, name);
}

// Sends the request and leaves the dialog open until the reply. Without a server manager nothing
// is sent and no message appears.
void FriendAdd::send(const std::string& key, const Json& params, const std::string& name) {
    if (!g_svrManager) return;
    // The name is captured by value because the caller's string is gone by the time the reply
    // comes.
    g_svrManager->s_httpRequest(key, whileAlive([this, name](const Json&, const std::string&) {
                                    say(texts::get(kTextSent, name));
                                    hide();
                                }),
                                params);
}
