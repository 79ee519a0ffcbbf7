#pragma once
// The message panel at the foot of the battle interface: a report tab listing the battle
// report lines of the running battle, and, in the idle battle of the city's battle view,
// a world chat tab (world and system messages, a text input with an emoji picker, a send
// button). A private-chat button with a red point for unread whispers stands beside the
// tabs in every battle. In any other battle than the idle one the chat tab is hidden and
// the report tab stands alone in its place.
//
// The panel is an invisible node that the interface adds to its own layout root; it works
// the layout's widgets (Img_MsgFrame, Panel_Chat, Panel_Report, Bt_Chat, Bt_Report,
// Bt_PrivateChat) and registers its listeners while it is on the stage.
//
// Player chat text is plain text; report lines are markup built from configuration names.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Screen.h"
#include "platform/core/Json.h"
#include "platform/scene/Node.h"

namespace platform {
class Sprite;
namespace ui {
class Button;
class EditBox;
class ListView;
class Widget;
}  // namespace ui
}  // namespace platform
class ChatEmojiPicker;
class SourceListView;

class BattleMsgPanel : public platform::ui::Screen<platform::Node> {
public:
    static constexpr int kMaxReportLines = 15;
    static constexpr float kReportFontSize = 18;
    static constexpr float kChatRowHeight = 80;
    static constexpr float kChatListWidth = 580;
    static constexpr float kChatListHeight = 190;
    static constexpr const char* OWN_LINE_PREFIX = "[image=ui/battle/battle_025.png][/image] ";
    static constexpr const char* ENEMY_LINE_PREFIX = "[image=ui/battle/battle_026.png][/image] ";
    static constexpr const char* BOTTOM_LAYOUT = "ccs/chat/chatWorldBottom.json";
    // Texts of the panel.
    static constexpr int kChatTabText = 127137;
    static constexpr int kReportTabText = 127138;
    static constexpr int kPlaceholderText = 200028;
    static constexpr int kMayNotChatText = 200055;
    static constexpr int kSendText = 200089;
    static constexpr int kEmptyText = 200035;
    static constexpr int kTooLongText = 200036;
    static constexpr int kTooFastText = 200037;
    static constexpr int kNotConnectedText = 200245;

    // Builds the panel over the interface's layout `uiRoot` for a battle of that type and
    // adds it to the root. Null when the root lacks a page of the panel.
    static std::shared_ptr<BattleMsgPanel> create(const platform::NodePtr& uiRoot, int battleType);
    const char* kind() const override { return "BattleMsgPanel"; }
    void onEnter() override;
    void onExit() override;

    bool isIdleBattle() const { return _idle; }

    // ---- tabs ----
    void setSelReoprt(bool report);

    // ---- the report ----
    // Event {msg, side}: one line at the bottom; the oldest goes past kMaxReportLines.
    void onInsertReport(const platform::Json& event);

    // ---- the world chat (idle battle only) ----
    void initChatDataSource();
    void createChatPanel();
    void onEmojiClicked();
    void showEmojiView();
    void hideEmojiView();
    void onEmojiSelected(int n);
    void onSendClicked();
    // Event {data}: a world or system message is appended; a whisper refreshes the
    // private-chat red point; any other kind is ignored.
    void onChatMessage(const platform::Json& event);
    void addItemWithMsg(const platform::Json& message);
    void updatePrivateChatRedPoint();
    void adjustListViewOffset();

    // ---- what the panel shows ----
    const std::shared_ptr<platform::ui::ListView>& reportList() const { return _lvReport; }
    const std::shared_ptr<SourceListView>& chatList() const { return _lvChat; }
    const std::shared_ptr<platform::ui::EditBox>& editBox() const { return _editbox; }
    const std::shared_ptr<platform::Sprite>& privateChatRedPoint() const { return _redPoint; }
    std::shared_ptr<platform::ui::Widget> emojiView() const;
    std::shared_ptr<platform::ui::ListView> emojiList() const;
    const platform::Json& chatDataSource() const { return *_chatDataSource; }
    bool isEmojiShowing() const;
    platform::NodePtr chatPage() const { return _panelChat.lock(); }
    platform::NodePtr reportPage() const { return _panelReport.lock(); }

    BattleMsgPanel();
    ~BattleMsgPanel() override;

private:
    void build(const platform::NodePtr& uiRoot, int battleType);
    void fillChatRow(platform::ui::Widget& holder, int index, bool reused);
    void flyMsg(int textId) const;
    bool mayChat() const;

    bool _idle = false;
    std::weak_ptr<platform::Node> _root, _frame, _panelChat, _panelReport;
    std::weak_ptr<platform::ui::Button> _btChat, _btReport, _btPrivateChat;
    std::shared_ptr<platform::ui::ListView> _lvReport;
    std::shared_ptr<SourceListView> _lvChat;
    std::shared_ptr<platform::ui::EditBox> _editbox;
    std::shared_ptr<platform::Sprite> _redPoint;
    std::shared_ptr<ChatEmojiPicker> _emojiView;
    std::unique_ptr<platform::Json> _chatDataSource;
    int64_t _chatVipLevel = 0, _chatRoleLevel = 0;
    int64_t lastSendTime = 0;
    float Panel_ChatPosY = 0;
};
