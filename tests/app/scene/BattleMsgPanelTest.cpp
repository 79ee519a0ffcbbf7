// The battle interface's message panel: the report tab's lines (at most 15, neutral lines
// centred, wide lines on several line heights), the idle battle's world chat (the first
// fill, the refusals of a send, a closed connection, whispers, the emoji picker, the rows
// in view only), the completed message cell (emoji codes as emoji, player markup as typed,
// the name line, VIP, time, voice and a reused cell), and what it looks like.
#include <gtest/gtest.h>

#include <cmath>

#include <fmt/format.h>
#include <fmt/printf.h>

#include <nlohmann/json.hpp>

#include "app/common/ToolkitFixture.h"
#include "app/components/RichLabel.h"
#include "app/components/SourceListView.h"
#include "app/scene/BattleMsgPanel.h"
#include "app/tips/chat/ChatEmojiCell.h"
#include "app/tips/chat/ChatMsgCell1.h"
#include "config/GlobalConstants.h"
#include "managers/ChatManager.h"
#include "managers/TipManager.h"
#include "platform/core/Clock.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/SpriteFrameCache.h"
#include "platform/ui/Button.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetImage.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"
#include "support/ScreenGeometry.h"
#include "support/ScreenshotCheck.h"

using platform::Json;

namespace {

// The chat client's connection as a test sees it: open or closed, every frame kept.
class RecordingConnection : public ChatManager::Connection {
public:
    // Tests flip this in the middle of a run to play a lost and a restored connection; the frames
    // already kept stay.
    bool open = true;
    // The frames in the order they were sent, so the size tells how many sends got past the
    // panel's checks.
    std::vector<Json> frames;
    bool isOpen() const override { return open; }
    // Keeping the parsed object instead of the text lets a test compare single fields without
    // depending on their order in the frame.
    void sendText(const std::string& frame) override { frames.push_back(Json::parse(frame)); }
};

// Runs the panel against real managers, with the two outside inputs replaced: the connection
// records instead of sending and time moves only when a test advances it. A test puts messages in
// through the chat manager and report lines in through the event, then reads the result off the
// panel's widgets.
class BattleMsgPanelTest : public ToolkitFixture {
protected:
    // The singletons must exist before the level, the connection and the clock are set, since the
    // first two are stored in those managers.
    void SetUp() override {
        ToolkitFixture::SetUp();
        for (int group = 2; group < 20; ++group) g_clientDB->loadConfig(group);
        _singletons->create({&g_tipManager, &g_chatManager, &g_selfModel});
        // Level 20 is above the chat threshold of 10, so a test may send unless it lowers the
        // level itself.
        g_selfModel->setLevel(20);
        // The fixture keeps its own pointer, so a test can still close the connection and read the
        // frames after the manager has been given it.
        _connection = std::make_shared<RecordingConnection>();
        g_chatManager->setConnection(_connection);
        // The start is a whole number of days (20454 times 86400 s), which is midnight UTC, so a
        // message time of start + 13 h 5 min must be shown as 13:05.
        _clock = std::make_shared<platform::VirtualClock>(1767225600.0);
        platform::SystemClock::setCurrent(_clock);
    }
    // The current clock is static state shared by every test in the process, so it is reset here
    // before the base class takes down the rest.
    void TearDown() override {
        platform::SystemClock::setCurrent(nullptr);
        ToolkitFixture::TearDown();
    }
    // Loads the panel's own layout, creates the panel for the battle type and runs one step before
    // handing it back. Messages that arrived before this call are picked up by the panel's first
    // fill; later ones reach it through the chat manager.
    std::shared_ptr<BattleMsgPanel> build(int battleType) {
        auto root = _layouts->load("ccs/battle/msgPanel.json");
        // A non-fatal check, because the ASSERT macros return without a value and so cannot stand
        // in a function that returns a pointer.
        EXPECT_TRUE(root);
        auto panel = BattleMsgPanel::create(root, battleType);
        harness().step();
        return panel;
    }
    // A message as the server would send it. The sender is always 7 at level 12 and there is no
    // VIP field; a test that needs another sender, a VIP level or a voice body changes the
    // returned object.
    static Json message(int kind, double time, const std::string& nick, const std::string& text) {
        return {{"msgType", kind}, {"time", time}, {"senderID", 7}, {"senderNick", nick}, {"senderLevel", 12},
                {"message", text}};
    }
    // Takes the route of a running battle: the line is dispatched as an event and the panel has to
    // hear it. The side is 0 for a neutral line, 1 for an own line and -1 for an enemy line.
    void report(const std::string& msg, int side) {
        g_gameContext->dispatchEvt(Json{{"name", BATTLE_MSG::INSERT_REPORT_EVT}, {"msg", msg}, {"side", side}});
    }
    // Stands for a message coming in from the server; a panel that is already built has to react
    // to it by itself.
    void arrive(const Json& m) { g_chatManager->storeMsg(m); }
    // Expected wording is looked up by its id in the loaded configuration, so a changed
    // translation does not break these tests.
    std::string text(int id) { return g_clientDB->getTextByID(id); }
    // The floating texts on the tips layer, newest last.
    std::vector<std::string> flown() { return platform::test::Harness::labelTexts(*tips()); }
    // Replaces the whole input and sends nothing; a test calls the send handler itself.
    void type(BattleMsgPanel& panel, const std::string& s) { panel.editBox()->setText(s); }

    std::shared_ptr<RecordingConnection> _connection;
    std::shared_ptr<platform::VirtualClock> _clock;
};

// The message cell of a chat row in view.
std::shared_ptr<ChatMsgCell1> cellAt(BattleMsgPanel& panel, int index) {
    // A row that is scrolled out of view does not exist, so the result is null for it as well as
    // for an index past the end; callers assert before they use the cell.
    auto row = panel.chatList()->rowAt(index);
    if (!row) return nullptr;
    for (const auto& child : row->getChildren())
        if (auto cell = std::dynamic_pointer_cast<ChatMsgCell1>(child)) return cell;
    return nullptr;
}

// The characters a rich label shows, in order, without its pictures.
std::string shownCharacters(const RichLabel& label) {
    std::string out;
    // A rich label holds its characters as labels and its emojis as sprites in one array. Whatever
    // is not a label is passed over, so text on both sides of an emoji is joined directly.
    for (const auto& node : label.getSpriteArray())
        if (auto character = std::dynamic_pointer_cast<platform::Label>(node)) out += character->getString();
    return out;
}

// The counterpart of shownCharacters: it counts the sprites in the same array, so together the two
// tell whether a code became a picture or stayed text.
int emojiCount(const RichLabel& label) {
    int n = 0;
    for (const auto& node : label.getSpriteArray())
        if (std::dynamic_pointer_cast<platform::Sprite>(node)) ++n;
    return n;
}

// A missing part or one that is not a text gives an empty string, so a comparison with real
// wording fails with a message instead of crashing on a null pointer.
std::string shownOf(const platform::NodePtr& node) {
    auto text = std::dynamic_pointer_cast<platform::ui::Text>(node);
    return text ? text->getString() : std::string();
}

// The label of a report row.
std::shared_ptr<RichLabel> labelOf(const platform::ui::WidgetPtr& row) {
    // Null when the row holds no rich label.
    for (const auto& child : row->getChildren())
        if (auto label = std::dynamic_pointer_cast<RichLabel>(child)) return label;
    return nullptr;
}

}  // namespace

// Lines are added one after another to the same list, so the cases below run on a list that is
// already full and also show that wrapped and prefixed lines push out the oldest one.
TEST_F(BattleMsgPanelTest, TheReportKeepsFifteenLinesCentresNeutralOnesAndWrapsWideOnes) {
    auto panel = build(G_BATTLE_TYPE_TAB::BattleArena);
    ASSERT_TRUE(panel);
    // The page width decides both the wrapping and the centring in the checks below.
    const float W = panel->reportPage()->getContentSize().width;
    // One line more than the list keeps.
    for (int i = 1; i <= 16; ++i) report("line " + std::to_string(i), 0);
    auto& list = *panel->reportList();
    ASSERT_EQ(list.getItemCount(), 15u);
    // The oldest line left from the front: after sixteen lines the list runs from 2 to 16, in
    // order.
    EXPECT_EQ(*labelOf(list.getItem(0))->getTextStr(), "line 2");
    EXPECT_EQ(*labelOf(list.getItem(14))->getTextStr(), "line 16");

    struct Case {
        std::string msg;
        int side;
        std::string shown;
    };
    // The colour markup stays in the label's source text, a neutral line gets no prefix, and the
    // 120 wide letters force a line broader than the page.
    const std::vector<Case> cases = {
        {"[color=ff0000]Ace[/color] hits", 0, "[color=ff0000]Ace[/color] hits"},
        {"Ace hits", 1, std::string(BattleMsgPanel::OWN_LINE_PREFIX) + "Ace hits"},
        {"Ace hits", -1, std::string(BattleMsgPanel::ENEMY_LINE_PREFIX) + "Ace hits"},
        {std::string(120, 'w'), 0, std::string(120, 'w')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.msg);
        report(c.msg, c.side);
        // The newest line is last; as the list is full this is index 14 each time.
        auto row = list.getItem(static_cast<int>(list.getItemCount()) - 1);
        auto label = labelOf(row);
        ASSERT_TRUE(label);
        EXPECT_EQ(*label->getTextStr(), c.shown);
        // Measured as one line, the row takes as many line heights as the page needs.
        auto one = RichLabel::create({c.shown, "Arial", BattleMsgPanel::kReportFontSize});
        // This label is made with the same font and size but without a width limit, so w is the
        // full length of the text and h the height of one line.
        const float w = one->getLabelSize().width, h = one->getLabelSize().height;
        // With w at 2.3 times W the row needs three line heights plus the margin of 8; with w at
        // half of W it needs one. The max keeps one line height even for a text without width,
        // where the ceiling would be 0.
        EXPECT_FLOAT_EQ(row->getContentSize().height, h * std::max(1.f, std::ceil(w / W)) + 8);
        EXPECT_FLOAT_EQ(label->getPositionX(), c.side == 0 ? (w > W ? (W - w) / 2 : (W - w) / 2) : 0.f);
        // The label is placed at the row's top edge, so its position has to grow with the row's
        // height.
        EXPECT_FLOAT_EQ(label->getPositionY(), row->getContentSize().height);
        // A text just over the page width already takes two lines, and 2h + 8 is more than 2h, so
        // this holds for every line that wraps.
        if (w > W) EXPECT_GT(row->getContentSize().height, h * 2);
    }
    // Twenty lines were reported in all, sixteen in the loop and four as cases.
    EXPECT_EQ(list.getItemCount(), 15u);
}

TEST_F(BattleMsgPanelTest, OutsideTheIdleBattleTheReportStandsAloneAndNoChatChangesThePanel) {
    auto panel = build(G_BATTLE_TYPE_TAB::BattleLevel);
    auto chatTab = _layouts->findAs<platform::ui::Button>("Bt_Chat");
    auto reportTab = _layouts->findAs<platform::ui::Button>("Bt_Report");
    EXPECT_FALSE(chatTab->isVisible());
    // With the chat tab hidden, the report tab moves to its place and leaves no gap.
    EXPECT_FLOAT_EQ(reportTab->getPositionX(), chatTab->getPositionX());
    EXPECT_TRUE(panel->reportPage()->isVisible());
    EXPECT_FALSE(panel->chatList());
    EXPECT_FALSE(panel->editBox());
    // There is no chat list here, so a message that arrives must neither be stored in the panel
    // nor touch a widget that was never made.
    arrive(message(ChatManager::kChatMsgTypeWorld, 1, "Kit", "hello"));
    EXPECT_TRUE(panel->chatDataSource().empty());
    // A campaign battle's panel is 80 higher.
    EXPECT_FLOAT_EQ(panel->reportPage()->getContentSize().height, 270 + 80);
    // The private-chat button stands in every battle, registered while on the stage.
    EXPECT_EQ(g_chatManager->getChatButton(), _layouts->find("Bt_PrivateChat"));
    // The local pointer still holds the panel, so the button is unregistered because the panel
    // left the stage, not because it was destroyed.
    _layouts->root()->removeFromParent();
    EXPECT_EQ(g_chatManager->getChatButton(), nullptr);
}

// The messages arrive with times 30, 10 and 20 and before the panel exists, so the order checked
// here is made by the first fill and not by the order of arrival.
TEST_F(BattleMsgPanelTest, TheChatFillsWithWorldAndSystemMessagesInTimeOrderAndShowsThemPlain) {
    arrive(message(ChatManager::kChatMsgTypeWorld, 30, "Kit", "third"));
    arrive(message(ChatManager::kChatMsgTypeSystem, 10, "News", "first"));
    arrive(message(ChatManager::kChatMsgTypeWorld, 20, "Bo", "[color=ff0000]second[/color]"));
    arrive(message(ChatManager::kChatMsgTypeWhisper, 5, "Zed", "psst"));
    auto panel = build(G_BATTLE_TYPE_TAB::BattleAuto);
    // Three of the four: the whisper is left out of the world chat, although its time is the
    // earliest.
    ASSERT_EQ(panel->chatDataSource().size(), 3u);
    EXPECT_EQ(panel->chatDataSource()[0]["message"], "first");
    EXPECT_EQ(panel->chatDataSource()[2]["message"], "third");
    // The report tab is selected first and the chat page is out of the way.
    EXPECT_FALSE(panel->chatPage()->isVisible());
    EXPECT_FLOAT_EQ(panel->chatPage()->getPositionY(), -1000);
    ASSERT_TRUE(_layouts->tap("Bt_Chat"));
    EXPECT_TRUE(panel->chatPage()->isVisible());
    EXPECT_FALSE(panel->reportPage()->isVisible());

    // Index 1 is the message of time 20, whose text carries the markup.
    auto cell = cellAt(*panel, 1);
    ASSERT_TRUE(cell);
    // The player's brackets show as typed, never as the label's colour.
    EXPECT_EQ(shownCharacters(*cell->textLabel()), "[color=ff0000]second[/color]");
    EXPECT_EQ(shownCharacters(*cell->nameLabel()), "Bo");
    // The name markup is a fmt pattern with braces, used at run time, while the configured texts
    // below are printf patterns; that is why two formatting functions appear here.
    EXPECT_EQ(cell->shownName(), fmt::format(fmt::runtime(ChatMsgCell1::kOtherNameMarkup), "Bo"));
    EXPECT_EQ(shownOf(cell->part("lblLevel")), fmt::sprintf(text(ChatMsgCell1::kTextLevel), 12));
    EXPECT_EQ(panel->editBox()->getPlaceHolder(), text(BattleMsgPanel::kPlaceholderText));
}

TEST_F(BattleMsgPanelTest, AWorldMessageShowsItsEmojiCodeAsTheEmojiAndTheRestAsTyped) {
    // A code is the configured emoji text in square brackets, the same form the picker puts into
    // the input.
    const std::string smile = "[" + g_chatManager->getEmojiText(1) + "]";
    // The name and the text each carry markup a player could type, next to one genuine emoji code.
    Json m = message(ChatManager::kChatMsgTypeWorld, 20, "Bo[/fontColor]", "hi " + smile + " [emoji=2 frames=3][/emoji]");
    // This must differ from role 7, which is set below, or the message would count as the player's
    // own.
    m["senderID"] = 8;
    m["senderVip"] = 3;
    m["time"] = 1767225600 + 13 * 3600 + 5 * 60;  // 13:05 UTC
    arrive(m);
    // Role 7 is the sender that message() always writes, so the next message is the player's own.
    g_selfModel->setRoleData({{"roleID", 7}, {"level", 20}});
    // An hour or so later than the first one, which puts it at index 1.
    arrive(message(ChatManager::kChatMsgTypeWorld, 1767225600 + 14 * 3600, "Me", "mine"));
    auto panel = build(G_BATTLE_TYPE_TAB::BattleAuto);
    ASSERT_TRUE(_layouts->tap("Bt_Chat"));
    auto cell = cellAt(*panel, 0);
    ASSERT_TRUE(cell);
    // One emoji picture for the code; the typed tag is characters.
    EXPECT_EQ(emojiCount(*cell->textLabel()), 1);
    // Two spaces stand after "hi": one before the code and one after it, with the picture between
    // them left out.
    EXPECT_EQ(shownCharacters(*cell->textLabel()), "hi  [emoji=2 frames=3][/emoji]");
    // The cell's text must be exactly what the manager's conversion gives, so both treat codes and
    // typed tags alike.
    EXPECT_EQ(cell->shownText(), g_chatManager->convertText("hi " + smile + " [emoji=2 frames=3][/emoji]"));
    // A name holding a closing tag cannot end the colour early.
    EXPECT_EQ(shownCharacters(*cell->nameLabel()), "Bo[/fontColor]");
    EXPECT_TRUE(cell->part("lblVip")->isVisible());
    EXPECT_EQ(shownOf(cell->part("lblVip")), "3");
    EXPECT_EQ(shownOf(cell->part("lblTime")), "13:05");
    EXPECT_TRUE(cell->part("nodeText")->isVisible());
    EXPECT_FALSE(cell->part("nodeVoice")->isVisible());
    // The player's own message: the green name, and "That is you" for a tap on the icon.
    auto own = cellAt(*panel, 1);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->shownName(), fmt::format(fmt::runtime(ChatMsgCell1::kOwnNameMarkup), "Me"));
    // The message has no VIP field, and the badge must be hidden rather than show a zero.
    EXPECT_FALSE(own->part("lblVip")->isVisible());
    ASSERT_TRUE(harness().tap(*own->part("icon")));
    EXPECT_EQ(flown().back(), text(ChatMsgCell1::kTextItsYou));
}

// One cell is given a voice message, a short text and a tall text in turn, as the list does when
// it reuses a cell; each update has to undo what the last one left.
TEST_F(BattleMsgPanelTest, AReusedCellShowsTheNewMessageWholeAndATallTextStandsHigher) {
    // The cell is made without a panel or a list, so what it shows comes from updateView alone.
    auto cell = platform::ui::create<ChatMsgCell1>();
    tips()->addChild(cell);
    Json voice = message(ChatManager::kChatMsgTypeWorld, 1, "Kit", "");
    voice["contentType"] = ChatManager::kChatMsgContentTypeVoice;
    // The time is in milliseconds and is cut down to whole seconds: 2999 must show as 2, not 3.
    voice["body"] = {{"audiourl", "voice://k"}, {"audiotime", 2999}};
    voice["playStatus"] = 0;
    cell->updateView(voice);
    EXPECT_TRUE(cell->part("nodeVoice")->isVisible());
    EXPECT_EQ(cell->part<platform::ui::Button>("btnVoice")->getTitleText(), fmt::sprintf(text(ChatMsgCell1::kTextVoiceSeconds), 2));
    cell->updateView(message(ChatManager::kChatMsgTypeWorld, 2, "Kit", "short"));
    EXPECT_FALSE(cell->part("nodeVoice")->isVisible());
    EXPECT_TRUE(cell->part("nodeText")->isVisible());
    // The resting position of a one-line text; the raise checked below must apply to tall texts
    // only.
    EXPECT_FLOAT_EQ(cell->textLabel()->getPositionY(), 0);
    // The long run of letters is wider than the cell, so the text takes more than one line. The
    // check after it makes sure of that before the raise is compared.
    cell->updateView(message(ChatManager::kChatMsgTypeWorld, 3, "Kit", std::string(120, 'w') + " " + std::string(30, 'x')));
    ASSERT_GT(cell->textLabel()->getLabelSize().height, ChatMsgCell1::kOneLineHeight);
    EXPECT_FLOAT_EQ(cell->textLabel()->getPositionY(), ChatMsgCell1::kTallRaise);
    cell->removeFromParent();
}

TEST_F(BattleMsgPanelTest, SendingRefusesWhatTheRulesRefuseAndKeepsTheInput) {
    auto panel = build(G_BATTLE_TYPE_TAB::BattleAuto);
    struct Case {
        std::string input;
        int refusal;
    };
    // Blanks and tabs alone count as empty, and 51 characters are one more than allowed.
    const std::vector<Case> refused = {
        {"   \t ", BattleMsgPanel::kEmptyText},
        {std::string(51, 'a'), BattleMsgPanel::kTooLongText},
    };
    for (const auto& c : refused) {
        type(*panel, c.input);
        panel->onSendClicked();
        EXPECT_EQ(flown().back(), text(c.refusal));
        // The player can correct a refused text, so the input must stay exactly as typed, outer
        // blanks included.
        EXPECT_EQ(panel->editBox()->getText(), c.input);
    }
    EXPECT_TRUE(_connection->frames.empty());

    // Fifty characters (multi-byte ones count once) go, trimmed, as a world message.
    std::string fifty;
    // Each of these letters takes two bytes in UTF-8, so the text is 100 bytes long and would be
    // refused if bytes were counted.
    for (int i = 0; i < 50; ++i) fifty += "é";
    // With the blanks the input has 53 characters; it is accepted, so trimming has to come before
    // the length check.
    type(*panel, "  " + fifty + " ");
    panel->onSendClicked();
    ASSERT_EQ(_connection->frames.size(), 1u);
    EXPECT_EQ(_connection->frames[0]["msgType"], ChatManager::kChatMsgTypeWorld);
    // A receiver of 0 goes with a world message, which is addressed to no single player.
    EXPECT_EQ(_connection->frames[0]["recvID"], 0);
    EXPECT_EQ(_connection->frames[0]["message"], fifty);
    // An accepted send clears the input, unlike a refused one.
    EXPECT_EQ(panel->editBox()->getText(), "");
    // The panel shows it only when the server sends it back.
    EXPECT_TRUE(panel->chatDataSource().empty());

    // Within 3 s of the accepted send: refused, and the refusal does not restart the 3 s.
    _clock->advance(2);
    type(*panel, "again");
    panel->onSendClicked();
    EXPECT_EQ(flown().back(), text(BattleMsgPanel::kTooFastText));
    // Exactly 3 s have now passed since the accepted send, and that is enough. Had the refusal
    // restarted the wait, only 1 s would have passed. The input still holds "again", so nothing
    // has to be typed anew.
    _clock->advance(1);
    panel->onSendClicked();
    EXPECT_EQ(_connection->frames.size(), 2u);

    // A closed connection says so and keeps what was typed.
    _clock->advance(5);
    // The wait is over by now, which leaves the closed connection as the one reason to refuse.
    _connection->open = false;
    type(*panel, "anyone?");
    panel->onSendClicked();
    EXPECT_EQ(flown().back(), text(BattleMsgPanel::kNotConnectedText));
    EXPECT_EQ(panel->editBox()->getText(), "anyone?");
    EXPECT_EQ(_connection->frames.size(), 2u);
    _connection->open = true;
    // No time has passed since the refusal, so this send also shows that a try on a closed
    // connection does not start the 3 s wait.
    panel->onSendClicked();
    EXPECT_EQ(_connection->frames.size(), 3u);
}

// The same panel is used throughout while level and VIP change, so the right to chat has to be
// checked at each send and not just when the panel is built.
TEST_F(BattleMsgPanelTest, APlayerBelowBothChatThresholdsMayNotChatAndEitherThresholdIsEnough) {
    g_selfModel->setLevel(9);  // below level 10 and VIP 1
    auto panel = build(G_BATTLE_TYPE_TAB::BattleAuto);
    EXPECT_EQ(panel->editBox()->getPlaceHolder(), text(BattleMsgPanel::kMayNotChatText));
    type(*panel, "hi");
    panel->onSendClicked();
    EXPECT_EQ(flown().back(), text(BattleMsgPanel::kMayNotChatText));
    EXPECT_TRUE(_connection->frames.empty());

    // The level is still 9, so the VIP level alone opens the chat.
    g_selfModel->setVipDB({{"vipExp", 60}});  // VIP 1
    ASSERT_EQ(g_selfModel->getMyVipLevel(), 1);
    // The refused "hi" is still in the input and goes out now.
    panel->onSendClicked();
    EXPECT_EQ(_connection->frames.size(), 1u);
    // Needed so that the next send is judged by the thresholds and not refused as too fast.
    _clock->advance(3);
    // Back to no VIP experience, with the level raised to exactly 10: the level alone must be
    // enough, and the limit itself counts.
    g_selfModel->setVipDB({{"vipExp", 0}});
    g_selfModel->setLevel(10);
    type(*panel, "hi");
    panel->onSendClicked();
    EXPECT_EQ(_connection->frames.size(), 2u);
}

TEST_F(BattleMsgPanelTest, AWhisperOnlyLightsTheRedPointAndAWorldMessageGoesToTheBottomMarkedRead) {
    auto panel = build(G_BATTLE_TYPE_TAB::BattleAuto);
    ASSERT_TRUE(_layouts->tap("Bt_Chat"));
    EXPECT_FALSE(panel->privateChatRedPoint()->isVisible());
    arrive(message(ChatManager::kChatMsgTypeWhisper, 1, "Zed", "psst"));
    EXPECT_TRUE(panel->privateChatRedPoint()->isVisible());
    EXPECT_TRUE(panel->chatDataSource().empty());

    // Marked unread by hand first, so the check below can pass only if the arriving messages are
    // marked read while the chat is open.
    g_chatManager->setMsgReadStatus(ChatManager::kChatMsgTypeWorld, false);
    for (int i = 1; i <= 6; ++i) arrive(message(ChatManager::kChatMsgTypeWorld, i, "Kit", "m" + std::to_string(i)));
    EXPECT_FALSE(g_chatManager->isMsgUnread(ChatManager::kChatMsgTypeWorld));
    ASSERT_EQ(panel->chatDataSource().size(), 6u);
    // The newest is the row at the bottom of the view.
    auto& list = *panel->chatList();
    // The row exists only when it is in view, so this alone shows that the list followed the
    // newest message.
    EXPECT_TRUE(list.rowAt(5));
    auto newest = list.rowAt(5);
    // The row and the list have different parents, so their lower edges can be compared only in
    // world coordinates.
    const auto bottom = newest->convertToWorldSpace({0, 0});
    const auto listBottom = list.convertToWorldSpace({0, 0});
    EXPECT_FLOAT_EQ(bottom.y, listBottom.y);
    // Another kind changes nothing.
    arrive(message(100, 9, "", ""));
    EXPECT_EQ(panel->chatDataSource().size(), 6u);
}

TEST_F(BattleMsgPanelTest, OnlyTheRowsInViewExistHoweverLongTheChatGrows) {
    auto panel = build(G_BATTLE_TYPE_TAB::BattleAuto);
    ASSERT_TRUE(_layouts->tap("Bt_Chat"));
    for (int i = 1; i <= 500; ++i) arrive(message(ChatManager::kChatMsgTypeWorld, i, "Kit", "m" + std::to_string(i)));
    auto& list = *panel->chatList();
    // A view that is not lined up with the rows cuts one at each end, hence the extra row. For
    // example, a view 450 high with rows of 100 would give 5 + 1 = 6.
    const int inView = static_cast<int>(std::ceil(list.getContentSize().height / BattleMsgPanel::kChatRowHeight)) + 1;
    EXPECT_LE(static_cast<int>(list.shownRows().size()), inView);
    // One more than the rows in view is allowed for a spare; what matters is that the number does
    // not grow with the 500 messages.
    EXPECT_LE(list.holdersMade(), inView + 1);
    EXPECT_TRUE(list.rowAt(499));
}

TEST_F(BattleMsgPanelTest, EighteenEmojisMakeRowsOfFiveAndAChoiceAppendsItsCodeInBrackets) {
    auto panel = build(G_BATTLE_TYPE_TAB::BattleAuto);
    ASSERT_TRUE(_layouts->tap("Bt_Chat"));
    panel->onEmojiClicked();
    ASSERT_TRUE(panel->isEmojiShowing());
    std::vector<size_t> rows;
    std::vector<int> firsts;
    // Each item of the picker's list wraps one cell, and the cell holds the emojis of that row.
    for (const auto& item : panel->emojiList()->getItems())
        for (const auto& child : item->getChildren())
            if (auto cell = std::dynamic_pointer_cast<ChatEmojiCell>(child)) {
                rows.push_back(cell->shownEmojis().size());
                firsts.push_back(cell->shownEmojis().front());
            }
    // 18 emojis fill three rows of five and leave three for the last; the first ids therefore go
    // up by five from 1.
    EXPECT_EQ(rows, (std::vector<size_t>{5, 5, 5, 3}));
    EXPECT_EQ(firsts, (std::vector<int>{1, 6, 11, 16}));

    type(*panel, "look ");
    // The code is added behind what was typed, and choosing closes the picker.
    panel->onEmojiSelected(3);
    EXPECT_FALSE(panel->isEmojiShowing());
    EXPECT_EQ(panel->editBox()->getText(), "look [" + g_chatManager->getEmojiText(3) + "]");
    // Guards the comparison above, which would also hold for an empty code, as "look []".
    EXPECT_FALSE(g_chatManager->getEmojiText(3).empty());

    // Shown again it is the same picker; a touch outside its background closes it.
    auto picker = panel->emojiView();
    panel->onEmojiClicked();
    EXPECT_EQ(panel->emojiView(), picker);
    harness().tap({320, 900});
    EXPECT_FALSE(panel->isEmojiShowing());
}

TEST_F(BattleMsgPanelTest, PicturesOfTheReportAndTheWorldChat) {
    platform::test::ScreenshotCheck shots;
    // The icon sheets the game loads at start hold the senders' portraits.
    auto& frames = platform::SpriteFrameCache::getInstance();
    for (const char* sheet : {"icon/icon.plist", "icon/icon1.plist", "icon/icon2.plist"}) frames.addSpriteFramesWithFile(sheet);
    auto panel = build(G_BATTLE_TYPE_TAB::BattleAuto);
    // One own line, one enemy line and one neutral line, so the picture shows both prefixes and
    // the centring.
    report("[color=ffd200]Ace[/color] hits [color=ff6060]Brute[/color] for 120", 1);
    report("[color=ff6060]Brute[/color] hits [color=ffd200]Ace[/color] for 80", -1);
    report("Round 2", 0);
    harness().step();
    EXPECT_TRUE(shots.matches("tests/fixtures/screens/battle_msg_report.png"));

    arrive(message(ChatManager::kChatMsgTypeSystem, 1, "News", "The arena opens at noon"));
    arrive(message(ChatManager::kChatMsgTypeWorld, 2, "Kit", "anyone for the guild copy?"));
    // The brackets must appear in the picture as typed, not as bold text.
    arrive(message(ChatManager::kChatMsgTypeWorld, 3, "Bo", "[b]me[/b]"));
    ASSERT_TRUE(_layouts->tap("Bt_Chat"));
    type(*panel, "on my way");
    harness().step();
    EXPECT_TRUE(shots.matches("tests/fixtures/screens/battle_msg_chat.png"));
    // The frame cache is one instance for the whole process, so the sheets are dropped again to
    // keep them out of later tests.
    frames.removeSpriteFrames();
}

// On the battle interface's own layout: each tab's picture is as large as its title needs
// whichever tab is chosen, the two tabs stand apart, and the input's hint (either one)
// stays on one line inside its box.
TEST_F(BattleMsgPanelTest, TheTabsHoldTheirTitlesAndTheInputHintStaysInsideItsBox) {
    using platform::test::ScreenGeometry;
    // The two levels lie on either side of the threshold of 10 and so bring up the two different
    // hints.
    for (int64_t level : {20, 1}) {  // may chat, may not yet
        SCOPED_TRACE(level);
        g_selfModel->setLevel(level);
        // Loads the whole battle interface instead of calling build(), because the sizes and
        // places of the tabs are checked on the layout that really surrounds them.
        auto root = _layouts->load("ccs/scene/s_BattleUi.json");
        ASSERT_TRUE(root);
        auto panel = BattleMsgPanel::create(root, G_BATTLE_TYPE_TAB::BattleAuto);
        harness().step();
        ASSERT_TRUE(panel);
        // A tab changes its picture when it is chosen, so each tab is measured both chosen and not
        // chosen.
        for (bool report : {true, false}) {
            panel->setSelReoprt(report);
            std::vector<platform::Rect> tabs;
            for (const char* name : {"Bt_Chat", "Bt_Report"}) {
                auto tab = root->findByName(name);
                ASSERT_TRUE(tab) << name;
                auto title = std::dynamic_pointer_cast<platform::ui::Text>(tab->findByName("Text_Title"));
                // The title's rectangle is measured on its renderer, so the title must have one
                // before it is used below.
                ASSERT_TRUE(title && title->getVirtualRenderer()) << name;
                // The tab picture is drawn for the tab's size: a smaller picture stretched
                // over the tab shows its drawing (a glyph icon) blown up under the title.
                auto* shown = std::dynamic_pointer_cast<platform::ui::Button>(tab)->getShownRenderer();
                ASSERT_TRUE(shown) << name;
                EXPECT_EQ(shown->getImageSize(), tab->getContentSize())
                    << name << " shows " << shown->getResourceName() << (report ? " (report chosen)" : " (chat chosen)");
                const platform::Rect face = ScreenGeometry::worldRect(*tab);
                const platform::Rect words = ScreenGeometry::textRect(*title->getVirtualRenderer());
                EXPECT_TRUE(ScreenGeometry::inside(words, face))
                    << name << " \"" << title->getString() << "\" " << ScreenGeometry::describe(words) << " on "
                    << ScreenGeometry::describe(face) << (report ? " (report chosen)" : " (chat chosen)");
                // The order follows the names: index 0 is the chat tab and index 1 the report tab.
                // A failed assert leaves the test, so both entries exist after the loop.
                tabs.push_back(face);
            }
            EXPECT_FALSE(ScreenGeometry::overlaps(tabs[0], tabs[1]))
                << ScreenGeometry::describe(tabs[0]) << " " << ScreenGeometry::describe(tabs[1]);
        }
        panel->setSelReoprt(false);
        harness().step();
        auto input = root->findByName("imgInput");
        ASSERT_TRUE(input && panel->editBox());
        std::shared_ptr<platform::Label> hint;
        // The edit box holds its hint as a label child; nothing was typed into this panel, so the
        // hint is the text shown.
        for (const auto& child : panel->editBox()->getChildren())
            if (auto label = std::dynamic_pointer_cast<platform::Label>(child)) hint = label;
        ASSERT_TRUE(hint);
        EXPECT_EQ(hint->getString(), text(level >= 10 ? BattleMsgPanel::kPlaceholderText : BattleMsgPanel::kMayNotChatText));
        const platform::Rect box = ScreenGeometry::worldRect(*input), words = ScreenGeometry::textRect(*hint);
        // Checked apart from the rectangle, because a hint broken into two lines could still fit
        // inside a tall box.
        EXPECT_EQ(hint->getStringNumLines(), 1u) << hint->getString();
        EXPECT_TRUE(ScreenGeometry::inside(words, box))
            << hint->getString() << " " << ScreenGeometry::describe(words) << " out of " << ScreenGeometry::describe(box);
        // The next level loads the same layout again, so this one must leave the stage first.
        panel->removeFromParent();
        root->removeFromParent();
    }
}
