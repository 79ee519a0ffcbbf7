#pragma once
// "ChatDialog": the private chat. Friends on the left (most recently seen first), the
// conversation with the selected friend as bubbles, an input line with an emoji picker and
// a send button. It slides in from the left and back out when closed (its close button or
// a touch on the backdrop); it lives in the tip manager's holder layer, which it removes.
//
// On opening it asks `QueryFriend`, marks the whisper channel read and keeps a given friend
// selected (else the first of the list). Sends are whispers to the selected friend, at most
// 50 characters (an emoji code counts with its brackets), one every 3 s of the device
// clock; a refused send, and a send while the chat connection is down, says why and keeps
// the typed text. A message shows when the chat server sends it back.
//
// While on the stage it hears CHAT_MSG.MESSAGE (whispers of the open conversation join it;
// other friends' cells light their red point) and the voice end notices (the sound comes
// back once). Closing during a voice playback stops it and brings the sound back.
#include <memory>
#include <vector>

#include "app/layer/ChatWhisperView.h"
#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

namespace platform::ui {
class EditBox;
class ListView;
class Layout;
}  // namespace platform::ui
class ChatEmojiPicker;
class FriendIcon;

class ChatDialog : public platform::ui::Screen<platform::Node>, public ChatWhisperView {
public:
    static constexpr const char* NAME = "ChatDialog";
    static constexpr const char* kLayout = "ccs/chat/chatFriend.json";
    static constexpr float kSlide = 640, kSlideSeconds = 0.2f;
    static constexpr float kRowGap = 20;
    static constexpr float kEmojiBgWidth = 615, kEmojiListWidth = 550;
    static constexpr int kPickerZ = 999;
    static constexpr int kTextTitle = 200090, kTextSend = 200089, kTextPlaceholder = 200028,
                         kTextNoFriend = 200032, kTextEmpty = 200035, kTextTooLong = 200036,
                         kTextTooFast = 200037, kTextNotConnected = 200245;

    // Registers the opener: the friend record in the data argument `data` (none: nothing
    // selected until the friend list comes).
    static void installOpener();
    explicit ChatDialog(const platform::Json& friendRecord);
    ~ChatDialog() override;
    const char* kind() const override { return NAME; }
    void onEnter() override;

    void showChatWhisper(const platform::Json& player) override;

    // ---- the controls ----
    void onSendClicked();
    void onEmojiClicked();
    void onEmojiSelected(int n);
    void selectFriend(const platform::Json& record);
    // Slides out, then removes the holder layer.
    void close();

    // ---- what it shows ----
    const std::shared_ptr<platform::ui::EditBox>& editBox() const { return _editbox; }
    std::shared_ptr<platform::ui::ListView> friendList() const;
    std::shared_ptr<platform::ui::ListView> messageList() const;
    std::vector<std::shared_ptr<FriendIcon>> friendCells() const;
    const platform::Json& dataSource() const { return *_dataSource; }
    const platform::Json& friendDataList() const { return *_friendDataList; }
    int64_t selectedID() const;
    bool isEmojiShowing() const;
    std::shared_ptr<ChatEmojiPicker> emojiView() const { return _emojiView; }

private:
    void init() override;
    void onFriends();
    void buildFriendList();
    void buildMessageList();
    void updateRedPoints();
    void onMessage(const platform::Json& event);
    void showEmojiView();
    void hideEmojiView();
    void onInputTouched();
    void say(int textId) const;

    std::unique_ptr<platform::Json> _selFriendData;
    std::unique_ptr<platform::Json> _friendDataList;
    std::unique_ptr<platform::Json> _dataSource;
    int64_t lastSendTime = 0;
    bool _closing = false;
    std::shared_ptr<platform::ui::EditBox> _editbox;
    std::shared_ptr<ChatEmojiPicker> _emojiView;
};
