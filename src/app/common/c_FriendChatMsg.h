#pragma once
// "c_FriendChatMsg": one bubble of the private chat: the sender's portrait and the text
// (emoji codes as their emoji, the rest escaped) in a box stretched around it. The
// friend's messages stand at the left, portrait first and the box mirrored; the player's
// own at the right, in the own box picture, the text before the portrait. A voice message
// is a bubble without text.
#include "app/common/c_Base.h"
#include "platform/core/Json.h"

class RichLabel;

class c_FriendChatMsg : public c_Base {
public:
    static constexpr const char* NAME = "c_FriendChatMsg";
    static constexpr float kWidth = 430;         // the conversation's width
    static constexpr float kEdge = 42;           // the portrait's centre from its side
    static constexpr float kPortrait = 64;
    static constexpr float kTextWidth = 240, kFontSize = 20;
    static constexpr float kBoxExtraWidth = 60, kBoxExtraHeight = 10, kMinHeight = 64;
    static constexpr const char* kOwnBox = "ui/public/public_731.png";

    void init() override;
    // Fills the bubble with a message record; `face` is not read (the portrait is the
    // sender's `senderImage`).
    void setData(const platform::Json& message, const platform::Json& face = platform::Json());
    // The height of the filled bubble: the text's plus 10, at least 64.
    float getMaxHeight() const { return _height; }
    bool isOwn() const { return _own; }
    // The text's markup as the label shows it.
    std::string shownText() const;

private:
    std::shared_ptr<RichLabel> _text;
    float _height = kMinHeight;
    bool _own = false;
};
