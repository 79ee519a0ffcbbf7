#pragma once
// One row of the world chat list: the sender's icon, the name line, level, VIP mark and
// time, and either the text (emoji codes shown as their emoji) or a voice message's play
// button with its length and a red point until it is played. The row is reused for other
// messages as the list scrolls, so updateView replaces everything it shows and drops the
// listener of the message before.
//
// Player text is never read as markup: the text and the names go through the chat's
// convertText or the one escape before they reach a rich label, so a player's own
// brackets show as typed. A tap on the icon opens the sender's card ("That is you" for
// the player's own messages). A tap on the play button plays the voice message through
// ChatVoice; the button stays disabled while its own address plays.
#include <memory>
#include <string>

#include "platform/core/Json.h"
#include "platform/core/Registration.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class RichLabel;

class ChatMsgCell1 : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/chat/chatMsgCell1.json";
    static constexpr float kWidth = 580, kHeight = 80;
    static constexpr float kNameFontSize = 18, kNameWidth = 300;
    static constexpr float kTextFontSize = 18, kTextWidth = 450;
    // A text taller than one line stands this much higher, so its second line stays in the row.
    static constexpr float kOneLineHeight = 30, kTallRaise = 20;
    static constexpr const char* kOwnNameMarkup = "[fontColor=00ff00 fontSize=18]{}[/fontColor]";
    static constexpr const char* kOtherNameMarkup = "[fontColor=ff9600 fontSize=18]{}[/fontColor]";
    static constexpr int kTextLevel = 200009, kTextVoiceSeconds = 200010, kTextItsYou = 200040,
                         kTextToPeer = 200041;

    ChatMsgCell1();
    explicit ChatMsgCell1(const platform::Json& message);
    ~ChatMsgCell1() override;
    const char* kind() const override { return "ChatMsgCell1"; }

    void updateView(const platform::Json& message);

    // What the row shows now.
    std::string shownName() const;   // the name line's markup
    std::string shownText() const;   // the text's markup ("" for a voice message)
    const platform::Json& message() const { return *_message; }
    std::shared_ptr<RichLabel> nameLabel() const { return _name; }
    std::shared_ptr<RichLabel> textLabel() const { return _text; }

    // The play button's tap.
    void onVoiceClicked();

private:
    void init() override;
    void onFinished(const platform::Json& event);
    bool isOwn() const;
    void onIconClicked();

    std::unique_ptr<platform::Json> _message;
    std::string _address;
    std::shared_ptr<RichLabel> _name, _text;
    // The end-notice listener of a voice message shown; dropped when another message comes.
    platform::Registration _finishListener;
};
