/*
 * Draws one chat message into a reusable list row and handles taps on its icon and play button.
 * init builds the labels and wires the controls, then updateView stores the message and redraws
 * every part from that copy. isOwn and both tap handlers read the stored copy or the voice address
 * taken from it, so a message has to pass through updateView before they answer for it. Playback
 * itself is left to ChatVoice, and an end notice comes back through onFinished.
 */
#include "app/tips/chat/ChatMsgCell1.h"

#include <ctime>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/components/RichLabel.h"
#include "app/tips/chat/ChatEmojiCell.h"
#include "app/tips/chat/ChatVoice.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "engine/PlayerText.h"
#include "managers/ChatManager.h"
#include "managers/SdkManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

ChatMsgCell1::ChatMsgCell1() : _message(std::make_unique<Json>(Json::object())) {}
// The row only keeps the message here; the labels do not exist until init, which does the first
// drawing.
ChatMsgCell1::ChatMsgCell1(const Json& message) : ChatMsgCell1() { *_message = message; }
ChatMsgCell1::~ChatMsgCell1() = default;

void ChatMsgCell1::init() {
    // The chat list's rows are of one size, whatever the layout's.
    setContentSize({kWidth, kHeight});
    ChatEmojiCell::loadSheet();
    RichLabel::Params name;
    name.fontSize = kNameFontSize;
    name.dimensions = {kNameWidth, 0};
    _name = RichLabel::create(name);
    if (auto holder = part("nodeName")) holder->addChild(_name);
    RichLabel::Params text;
    text.fontSize = kTextFontSize;
    text.dimensions = {kTextWidth, 0};
    _text = RichLabel::create(text);
    if (auto holder = part("nodeText")) holder->addChild(_text);
    if (auto holder = part("icon")) {
        c_Base::createNodeFromNode_ccs(holder, "c_Icon");
        if (auto* icon = c_Base::viewOf<c_Icon>(holder.get()))
            icon->enableIconClick(whileAliveForLife([this](const std::shared_ptr<BaseData>&) { onIconClicked(); }));
    }
    // A list takes its rows off the stage and puts them back: the row's own controls last.
    if (auto button = part<platform::ui::Button>("btnVoice"))
        button->addClickEventListener(whileAliveForLife([this](platform::ui::Widget*) { onVoiceClicked(); }));
    // A row built without a message holds {} and skips this, staying as init left it until
    // updateView is called.
    if (!_message->empty()) updateView(*_message);
}

// Compares with the stored message, so updateView has to assign _message before it asks. Without a
// self model no message counts as the player's own.
bool ChatMsgCell1::isOwn() const {
    return g_selfModel && JsonField::wholeOr(*_message, "senderID", 0) == g_selfModel->getRoleID();
}

void ChatMsgCell1::updateView(const Json& message) {
    // Dropped first, so that a row which goes from a voice message to a text one no longer hears
    // end notices, and one that goes to another voice message does not hear them twice.
    _finishListener.reset();
    *_message = message;
    // A message without a contentType is treated as text.
    const bool voice =
        JsonField::wholeOr(message, "contentType", ChatManager::kChatMsgContentTypeText) == ChatManager::kChatMsgContentTypeVoice;
    show("nodeText", !voice);
    show("nodeVoice", voice);

    if (auto holder = part("icon"))
        if (auto* icon = c_Base::viewOf<c_Icon>(holder.get()))
            icon->setItemId(UIHelper::getFacePetID(JsonField::wholeOr(message, "senderImage", 1)), c_Icon::ShowNoName);

    // The name line: the markup wraps the escaped name, never the name the markup.
    const std::string nick = PlayerText::escape(JsonField::shownTextAt(message, "senderNick"));
    // The player's own whisper names the receiver through a text template; every other line names
    // the sender, coloured by whether it is the player's. A sender "Bob" who is someone else gives
    // "[fontColor=ff9600 fontSize=18]Bob[/fontColor]".
    std::string line;
    if (isOwn() && JsonField::wholeOr(message, "msgType", 0) == ChatManager::kChatMsgTypeWhisper)
        line = texts::get(kTextToPeer, PlayerText::escape(JsonField::shownTextAt(message, "recverName")));
    else
        line = fmt::format(fmt::runtime(isOwn() ? kOwnNameMarkup : kOtherNameMarkup), nick);
    if (_name) _name->setLabelString(line);

    setText("lblLevel", texts::get(kTextLevel, JsonField::wholeOr(message, "senderLevel", 0)));
    const int64_t vip = JsonField::wholeOr(message, "senderVip", 0);
    show("lblVip", vip > 0);
    show("imgVip", vip > 0);
    if (vip > 0) setText("lblVip", std::to_string(vip));
    const auto when = static_cast<std::time_t>(JsonField::numberOr(message, "time", 0));
    std::tm local{};
    localtime_r(&when, &local);
    // "%H:%M" writes five characters and the terminating zero, which fits the eight bytes. The
    // hour is in the device's time zone.
    char clock[8] = {};
    std::strftime(clock, sizeof clock, "%H:%M", &local);
    setText("lblTime", clock);

    // An empty address marks a row without a voice message: onVoiceClicked does nothing then.
    // Clearing it before the branch keeps a reused row from playing the previous message.
    _address.clear();
    if (!voice) {
        if (_text) {
            _text->setLabelString(g_chatManager ? g_chatManager->convertText(JsonField::shownTextAt(message, "message"))
                                                : PlayerText::escape(JsonField::shownTextAt(message, "message")));
            // Measured after the string is set, since the height depends on how the text wraps.
            // The 0 matters as much as the raise: it puts a reused row back after a tall text.
            _text->setPositionY(_text->getLabelSize().height > kOneLineHeight ? kTallRaise : 0.f);
        }
        return;
    }
    if (_text) _text->setLabelString("");
    _address = ChatManager::voiceAddressOf(message);
    if (g_gameContext)
        _finishListener = g_gameContext->addEvt(CHAT_MSG::IM_RECORD_FINISHPLAY_RESP,
                                                whileAliveForLife([this](Json& e) { onFinished(e); }));
    // Either source is enough: the message's own playStatus, or the chat manager's record for the
    // address, which also covers a playback started from elsewhere.
    const bool played = JsonField::wholeOr(message, "playStatus", 0) == 1 ||
                        (g_chatManager && g_chatManager->isVoicePlayed(_address));
    show("imgRedPoint", !played);
    setText("btnVoice", texts::get(kTextVoiceSeconds, ChatManager::voiceSecondsOf(message)));
    if (auto button = part<platform::ui::Button>("btnVoice")) {
        const auto playing = g_sdkManager ? g_sdkManager->isPlayingAudio()
                                          : std::pair<bool, std::optional<std::string>>{false, std::nullopt};
        // Disabled only if the bridge is playing this very address. A row scrolled into view in
        // the middle of its playback thus comes up disabled, while rows with other addresses stay
        // enabled.
        button->setEnabled(!(playing.first && playing.second && *playing.second == _address));
    }
}

// Marks the row's own copy as played and updates the controls at once, without waiting for a
// redraw; ChatVoice::play then marks the address in the chat manager.
void ChatMsgCell1::onVoiceClicked() {
    if (_address.empty()) return;
    (*_message)["playStatus"] = 1;
    show("imgRedPoint", false);
    if (auto button = part<platform::ui::Button>("btnVoice")) button->setEnabled(false);
    ChatVoice::play(_address);
}

void ChatMsgCell1::onFinished(const Json& event) {
    const Json* data = JsonField::find(event, "data");
    // The notice carries the played address in data.ext, and each voice row hears it, so only the
    // row whose address matches enables its button again.
    if (data && JsonField::shownTextAt(*data, "ext") == _address)
        if (auto button = part<platform::ui::Button>("btnVoice")) button->setEnabled(true);
    // Passed on whether or not the address matched. Several rows may forward the same notice;
    // ChatVoice acts on the first that finds playback over and ignores the rest.
    ChatVoice::finished(event);
}

void ChatMsgCell1::onIconClicked() {
    if (!g_tipManager) return;
    if (isOwn()) {
        g_tipManager->flyMsg(texts::get(kTextItsYou));
        return;
    }
    const Json& m = *_message;
    Json player = {{"ID", JsonField::wholeOr(m, "senderID", 0)},
                   {"face", JsonField::wholeOr(m, "senderImage", 1)},
                   {"interval", 0},
                   {"name", JsonField::shownTextAt(m, "senderNick")},
                   {"lvl", JsonField::wholeOr(m, "senderLevel", 0)},
                   {"alliance_name", JsonField::shownTextAt(m, "alliance_name")}};
    g_tipManager->showPlayerInfo(player);
}

std::string ChatMsgCell1::shownName() const {
    return _name && _name->getTextStr() ? *_name->getTextStr() : std::string();
}

std::string ChatMsgCell1::shownText() const {
    return _text && _text->getTextStr() ? *_text->getTextStr() : std::string();
}
