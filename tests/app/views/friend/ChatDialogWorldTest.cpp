// The private chat against the local world and its chat: opening (chat switched off,
// once), the friends by last seen and the friend kept selected, the refusals of a send
// (a table), the echo of a whisper joining the conversation, another friend's red point,
// the footer's switch to another friend, the emoji picker, voice messages (the bubble
// without text, the cell's play button, the sound and the bridge's play mask) and what
// the dialog looks like with both sides talking.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_FriendChatMsg.h"
#include "app/tips/chat/ChatDialog.h"
#include "app/tips/chat/ChatEmojiPicker.h"
#include "app/tips/chat/ChatMsgCell1.h"
#include "app/tips/chat/ChatVoice.h"
#include "app/tips/chat/FriendIcon.h"
#include "app/views/friend/FriendWorld.h"
#include "config/Texts.h"
#include "devserver/ChatWorld.h"
#include "managers/ChatManager.h"
#include "managers/SdkManager.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/RecordingAudioEngine.h"
#include "platform/scene/SpriteFrameCache.h"
#include "platform/ui/Button.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/ListView.h"
#include "support/ScreenshotCheck.h"

namespace {

using platform::Json;
using namespace friendtest;

// Fixture for the private chat: a test body starts with the chat connected and the login message
// received, so a whisper can be pushed or sent at once. Audio goes to a recorder, and the helpers
// read either the dialog's state or what the chat world received.
class ChatDialogWorld : public FriendWorld {
protected:
    // Delegates with four friends. A derived fixture passes its own block to the constructor
    // below, because the friends have to be in the world before it is built.
    ChatDialogWorld() : ChatDialogWorld(friendBlock({kAldo, kBea, kCyr, kDana})) {}
    explicit ChatDialogWorld(const Json& block) : FriendWorld(block) {
        // Both managers are used further down in this constructor, so they are created first.
        singletons.create({&g_sdkManager, &g_chatManager});
        // The icon sheets the game loads at start hold the portraits.
        for (const char* sheet : {"icon/icon.plist", "icon/icon1.plist", "icon/icon2.plist"})
            platform::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet);
        _audio = std::make_shared<platform::RecordingAudioEngine>();
        platform::AudioEngine::setCurrent(_audio);
        // The address has to be set before connect() uses it.
        g_chatManager->setServer(world.server().chatUrl());
        g_chatManager->connect();
        // Being connected is not enough, the login message has to be in as well. EXPECT is used
        // because gtest's ASSERT macros return from the function, which a constructor does not
        // allow; a failed wait is recorded and the test body still runs.
        EXPECT_TRUE(world.pumpUntil([] {
            return g_chatManager->isConnected() &&
                   !g_chatManager->getMessages(ChatManager::kChatMsgTypeLogin).empty();
        }));
    }
    ~ChatDialogWorld() override {
        // This body runs before the base class is destroyed, so playback ends while the managers
        // still stand, and before the next line takes the recorder out, so the calls of a late
        // stop do not reach another engine.
        ChatVoice::stop();
        platform::AudioEngine::setCurrent(nullptr);
        platform::SpriteFrameCache::getInstance().removeSpriteFrames();
    }

    devserver::ChatWorld& chat() { return world.server().chatWorld(); }
    int64_t self() const { return g_selfModel->getRoleID(); }

    // Gives null when no dialog came up, which the switched-off case relies on. The default player
    // is a JSON null, meaning that no friend was asked for. The settle lets the slide-in finish,
    // so a test that looks at the slide itself must not use this helper.
    std::shared_ptr<ChatDialog> open(const Json& player = Json()) {
        g_tipManager->showChatDialog(player);
        settle();
        return dialog();
    }
    // Looks the dialog up afresh on the tips layer, first the holder by tag and then the dialog by
    // name. It gives null once the holder is gone, so it also serves as the test for "closed".
    static std::shared_ptr<ChatDialog> dialog() {
        auto holder = g_tipManager->getTipsLayer()->getChildByTag(TipManager::CHAT_LAYER_TAG);
        if (!holder) return nullptr;
        return std::dynamic_pointer_cast<ChatDialog>(holder->getChildByName(TipManager::CHAT_NAME));
    }
    static std::vector<int64_t> shownFriends(const ChatDialog& d) {
        std::vector<int64_t> ids;
        for (const auto& cell : d.friendCells()) ids.push_back(cell->friendID());
        return ids;
    }
    // Gives null for a friend without a cell. The tests dereference the result directly, so they
    // may only ask for friends in the list.
    static std::shared_ptr<FriendIcon> cellOf(const ChatDialog& d, int64_t id) {
        for (const auto& cell : d.friendCells())
            if (cell->friendID() == id) return cell;
        return nullptr;
    }
    // The whispers the chat world received from the client, in order.
    std::vector<Json> whispersSent() {
        std::vector<Json> out;
        for (const std::string& text : chat().received()) {
            // With false as the last argument a text that is not JSON gives a discarded value
            // instead of throwing. That value is no object, so the check below skips it; the check
            // also has to come first because value() throws on anything but an object.
            Json frame = Json::parse(text, nullptr, false);
            if (frame.is_object() && frame.value("msgType", 0) == ChatManager::kChatMsgTypeWhisper) out.push_back(frame);
        }
        return out;
    }
    // Sets the text without a tap on the box. A tap floats a notice of its own when there are no
    // friends, which would mix with the notice of the send.
    void type(ChatDialog& d, const std::string& text) { d.editBox()->setText(text); }
    void sendTyped(ChatDialog& d, const std::string& text) {
        type(d, text);
        press(d.part("btnSend"));
    }
    // A whisper of a friend to the player, as the chat server relays it.
    void whisperFrom(int64_t id, const std::string& nick, const std::string& text) {
        // The count is taken before the push and the wait ends when it grows, so the same text can
        // be sent twice and each call still waits for its own message.
        const size_t before = g_chatManager->getMessages(ChatManager::kChatMsgTypeWhisper, id).size();
        chat().pushData({{"msgType", 2}, {"senderID", id}, {"senderNick", nick}, {"senderLevel", 20},
                         {"senderImage", 2}, {"senderVip", 0}, {"recvID", self()}, {"message", text}, {"time", kNow}});
        // A failed ASSERT leaves only this helper; the calling test goes on with the failure
        // recorded.
        ASSERT_TRUE(world.pumpUntil([&] {
            return g_chatManager->getMessages(ChatManager::kChatMsgTypeWhisper, id).size() > before;
        }));
    }
    // The bubbles of the conversation shown, oldest first.
    static std::vector<c_FriendChatMsg*> bubbles(const ChatDialog& d) {
        // The pointers are borrowed from the list's items. Fetch them again after the conversation
        // changes, since the old ones may then point to bubbles that are gone.
        std::vector<c_FriendChatMsg*> out;
        for (const auto& item : d.messageList()->getItems())
            for (const auto& child : item->getChildren())
                if (auto* bubble = c_Base::viewOf<c_FriendChatMsg>(child.get())) out.push_back(bubble);
        return out;
    }
    // Compares the whole recorded line, argument included, and counts from the fixture's
    // construction on. "setEffectsVolume 0" and "setEffectsVolume 1" are therefore counted apart.
    int played(const std::string& call) const {
        return static_cast<int>(std::count(_audio->calls().begin(), _audio->calls().end(), call));
    }

    // Shared with the engine slot, and kept under its own type here so that played() can read the
    // recorded calls.
    std::shared_ptr<platform::RecordingAudioEngine> _audio;
};

constexpr int kTextNoFriend = ChatDialog::kTextNoFriend;

}  // namespace

TEST_F(ChatDialogWorld, ItOpensOnlyWhileChatIsOnAndOnlyOnce) {
    g_sdkManager->openChat = false;
    EXPECT_FALSE(open());
    EXPECT_EQ(floated(), texts::get(TipManager::kTextChatClosed));
    g_sdkManager->openChat = true;
    auto first = open();
    ASSERT_TRUE(first);
    // Of the three attempts in this test only the second may build a dialog. The single
    // queryFriend request checked below shows that neither the refused attempt nor this repeated
    // one asked for the list.
    EXPECT_FALSE(g_tipManager->showChatDialog(Json()));
    settle();
    EXPECT_EQ(dialog(), first);
    // It asked the friend list and marked the whisper channel read.
    EXPECT_EQ(sentOf("queryFriend").size(), 1u);
    EXPECT_FALSE(g_chatManager->isMsgUnread(ChatManager::kChatMsgTypeWhisper));
}

TEST_F(ChatDialogWorld, ItSlidesInFromTheLeftAndItsOwnCloseSlidesItOutAndRemovesTheHolder) {
    // Not open(), whose settle would carry the slide past its start before the position is read.
    g_tipManager->showChatDialog(Json());
    auto d = dialog();
    ASSERT_TRUE(d);
    EXPECT_FLOAT_EQ(d->getPositionX(), -ChatDialog::kSlide);
    harness().advance(ChatDialog::kSlideSeconds + 0.05);
    EXPECT_FLOAT_EQ(d->getPositionX(), 0);
    settle();
    press(d->part("btnClose"));
    // Looks for the holder and not for the dialog inside it: a holder left behind would still
    // occupy the tag.
    EXPECT_FALSE(g_tipManager->getTipsLayer()->getChildByTag(TipManager::CHAT_LAYER_TAG));
    // The backdrop closes it too; the body does not.
    auto again = open();
    ASSERT_TRUE(again);
    ASSERT_TRUE(harness().tap(*again->part("ListView_Msg")));
    settle();
    EXPECT_TRUE(dialog());
    // A point beside the dialog's body, so the tap reaches the backdrop.
    ASSERT_TRUE(harness().tap(platform::Vec2{630, 50}));
    settle();
    EXPECT_FALSE(dialog());
}

TEST_F(ChatDialogWorld, FriendsStandByLastSeenAndAGivenFriendStaysSelected) {
    auto d = open();
    ASSERT_TRUE(d);
    // Aldo seen 60 s ago, Dana 120 s, Bea 2 h, Cyr a day: the offline ones are grey.
    EXPECT_EQ(shownFriends(*d), (std::vector<int64_t>{kAldo, kDana, kBea, kCyr}));
    // No friend was given, so the first of the sorted list is selected.
    EXPECT_EQ(d->selectedID(), kAldo);
    EXPECT_TRUE(cellOf(*d, kAldo)->isSelected());
    EXPECT_FALSE(cellOf(*d, kDana)->isSelected());
    EXPECT_FALSE(cellOf(*d, kDana)->isGrey());
    EXPECT_TRUE(cellOf(*d, kBea)->isGrey());
    EXPECT_EQ(cellOf(*d, kCyr)->shownName(), "Cyr");
    // Has to close first, because a second showChatDialog() is refused while a dialog is open and
    // Bea would never be selected.
    press(d->part("btnClose"));

    auto given = open({{"ID", kBea}, {"name", "Bea"}, {"face", 2}, {"interval", 7200}});
    ASSERT_TRUE(given);
    // Bea stands third in the list, so this selection can only come from the given player and not
    // from the rule that picks the first.
    EXPECT_EQ(given->selectedID(), kBea);
    EXPECT_TRUE(cellOf(*given, kBea)->isSelected());
    EXPECT_FALSE(cellOf(*given, kAldo)->isSelected());
}

TEST_F(ChatDialogWorld, SendingRefusesWhatTheRulesRefuseAndKeepsTheTypedText) {
    auto d = open();
    ASSERT_TRUE(d);
    const std::string emoji = "[" + g_chatManager->getEmojiText(1) + "]";
    // The brackets alone make two characters. An empty code would leave the length cases below
    // without an emoji to count.
    ASSERT_GT(emoji.size(), 2u);
    struct Case {
        const char* why;
        std::string typed;
        double wait;   // seconds of the device clock before the tap
        int refusal;   // 0: sent
    };
    // Exactly 50 characters with the brackets: a code of two characters takes four with them and
    // is filled up with 46 letters. The subtraction is unsigned, so the bracketed code must not be
    // longer than 50.
    const std::string fifty = std::string(50 - emoji.size(), 'a') + emoji;
    // The rows build on each other and must keep their order. The third sends, the fourth taps
    // about 2.5 s later and is refused, the fifth taps 0.5 s after that and goes out: a refused
    // tap does not start the 3 s again. The third row types 53 characters, three of them outer
    // blanks, so the length is measured after trimming.
    const std::vector<Case> cases = {
        {"blanks only", "   ", 0, ChatDialog::kTextEmpty},
        {"51 characters, the emoji code counted with its brackets", "b" + fifty, 0, ChatDialog::kTextTooLong},
        {"50 characters", "  " + fifty + " ", 0, 0},
        {"under 3 s after the last send", "again", 2.5, ChatDialog::kTextTooFast},
        {"3 s after the last send", "again", 0.5, 0},
    };
    size_t sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        if (c.wait > 0) world.pumpFor(c.wait - 0.35);  // press() settles 0.35 s more
        sendTyped(*d, c.typed);
        if (c.refusal != 0) {
            EXPECT_EQ(floated(), texts::get(c.refusal));
            EXPECT_EQ(d->editBox()->getText(), c.typed);
            EXPECT_EQ(whispersSent().size(), sent);
        } else {
            // The whisper crosses the connection, so its arrival has to be waited for; the
            // refusals above are decided before anything is sent.
            ASSERT_TRUE(world.pumpUntil([&] { return whispersSent().size() == sent + 1; }));
            ++sent;
            EXPECT_EQ(whispersSent().back()["recvID"], kAldo);
            // Trims the expected text independently of the dialog. For the 50-character row the
            // first kept index is 2 and the last 51, which gives 51 - 2 + 1 = 50 characters.
            const size_t from = c.typed.find_first_not_of(' '), to = c.typed.find_last_not_of(' ');
            EXPECT_EQ(whispersSent().back()["message"], c.typed.substr(from, to - from + 1)) << "sent trimmed";
            EXPECT_EQ(d->editBox()->getText(), "");
        }
    }

    // With the chat connection down the whisper would be lost: it says so and keeps the text.
    world.pumpFor(3);
    // The pause before this puts the last send more than 3 s back, so the refusal below cannot be
    // the one for sending too fast.
    chat().dropAll();
    ASSERT_TRUE(world.pumpUntil([] { return !g_chatManager->isConnected(); }, 2));
    type(*d, "are you there");
    // Called directly because press() would let time pass between the noticed drop and the send,
    // in which the connection could change.
    d->onSendClicked();
    EXPECT_EQ(floated(), texts::get(ChatDialog::kTextNotConnected));
    EXPECT_EQ(d->editBox()->getText(), "are you there");
    EXPECT_EQ(whispersSent().size(), sent);
}

TEST_F(ChatDialogWorld, AnEchoedWhisperJoinsTheConversationAndTheNewestShowsAtTheBottom) {
    auto d = open();
    ASSERT_TRUE(d);
    // Nine lines and the player's own make ten rows, enough to overflow the list, which the scroll
    // check at the end needs.
    for (int i = 1; i <= 9; ++i) whisperFrom(kAldo, "Aldo", "line " + std::to_string(i) + " of a talk");
    sendTyped(*d, "hello Aldo");
    // The player's line counts only once it is in the dialog's data, so the wait is for the tenth
    // entry and not for the send.
    ASSERT_TRUE(world.pumpUntil([&] { return d->dataSource().size() == 10; }));
    auto shown = bubbles(*d);
    ASSERT_EQ(shown.size(), 10u);
    EXPECT_TRUE(shown.back()->isOwn());
    EXPECT_FALSE(shown.front()->isOwn());
    EXPECT_EQ(shown.back()->shownText(), g_chatManager->convertText("hello Aldo"));
    // Filed under the friend, read by nobody else: no red point anywhere.
    EXPECT_EQ(g_chatManager->getWhisperRedPointCount(kAldo), 0);
    EXPECT_FALSE(g_chatManager->isMsgUnread(ChatManager::kChatMsgTypeWhisper));
    // The rows are taller than the list: it stands scrolled to its end.
    auto list = d->messageList();
    // Checked first because a list that does not overflow could stand at 0 without having
    // scrolled.
    ASSERT_GT(list->getInnerContainerSize().height, list->getContentSize().height);
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, 0);
}

TEST_F(ChatDialogWorld, AnotherFriendsWhisperLightsItsCellAndPickingItClearsTheCount) {
    auto d = open();
    ASSERT_TRUE(d);
    whisperFrom(kDana, "Dana", "psst");
    EXPECT_TRUE(cellOf(*d, kDana)->isRedPointShown());
    EXPECT_EQ(g_chatManager->getWhisperRedPointCount(kDana), 1);
    EXPECT_TRUE(d->dataSource().empty()) << "Aldo's conversation stays as it was";
    // The selected friend's whisper is read at once.
    whisperFrom(kAldo, "Aldo", "hi");
    EXPECT_FALSE(cellOf(*d, kAldo)->isRedPointShown());
    EXPECT_EQ(g_chatManager->getWhisperRedPointCount(kAldo), 0);

    // Dana's count is 1 at this point, so the zero below comes from picking her.
    ASSERT_TRUE(harness().tap(*cellOf(*d, kDana)));
    settle();
    EXPECT_EQ(d->selectedID(), kDana);
    EXPECT_FALSE(cellOf(*d, kDana)->isRedPointShown());
    EXPECT_EQ(g_chatManager->getWhisperRedPointCount(kDana), 0);
    EXPECT_TRUE(cellOf(*d, kDana)->isSelected());
    EXPECT_FALSE(cellOf(*d, kAldo)->isSelected());
    ASSERT_EQ(d->dataSource().size(), 1u);
    EXPECT_EQ(d->dataSource()[0]["message"], "psst");
}

TEST_F(ChatDialogWorld, TheFootersWhisperTurnsTheOpenDialogToThatFriend) {
    auto d = open();
    ASSERT_TRUE(d);
    // Gives Cyr a count and one message first. Without them the cleared count and the size of the
    // conversation below would hold even if the switch did nothing.
    whisperFrom(kCyr, "Cyr", "long time");
    // Goes through the base type, so the call depends on nothing that only ChatDialog declares.
    ChatWhisperView& view = *d;
    view.showChatWhisper({{"ID", kCyr}, {"name", "Cyr"}, {"face", 4}, {"interval", 90000}});
    EXPECT_EQ(d->selectedID(), kCyr);
    EXPECT_TRUE(cellOf(*d, kCyr)->isSelected());
    EXPECT_FALSE(cellOf(*d, kCyr)->isRedPointShown());
    EXPECT_EQ(g_chatManager->getWhisperRedPointCount(kCyr), 0);
    ASSERT_EQ(d->dataSource().size(), 1u);
}

// The same world with an empty friend list, for the case in which the dialog has nobody to select.
class ChatDialogAlone : public ChatDialogWorld {
protected:
    ChatDialogAlone() : ChatDialogWorld(friendBlock(Json::array())) {}
};

TEST_F(ChatDialogAlone, WithoutFriendsNothingIsSelectedAndSendingOrTheInputSaysSo) {
    auto d = open();
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->friendCells().empty());
    // An ID of 0 stands for no selection.
    EXPECT_EQ(d->selectedID(), 0);
    EXPECT_TRUE(d->dataSource().empty());
    sendTyped(*d, "hello");
    EXPECT_EQ(floated(), texts::get(kTextNoFriend));
    EXPECT_EQ(d->editBox()->getText(), "hello");
    EXPECT_TRUE(whispersSent().empty());
    // Tapping the input says it too, and the input opens all the same.
    const auto floats = [this] {
        const auto all = floatingTexts();
        return std::count(all.begin(), all.end(), texts::get(kTextNoFriend));
    };
    // The notice of the refused send may still be floating with the same text, so the tap is
    // judged by one more and not by presence.
    const auto before = floats();
    ASSERT_TRUE(harness().tap(*d->editBox()));
    settle();
    EXPECT_EQ(floats(), before + 1);
}

TEST_F(ChatDialogWorld, ThePickerAppendsTheCodeInBracketsAndHides) {
    auto d = open();
    ASSERT_TRUE(d);
    type(*d, "look ");
    press(d->part("btnEmoji"));
    ASSERT_TRUE(d->isEmojiShowing());
    // Counts the list's rows, not the emojis in them.
    size_t rows = d->emojiView()->list()->getItemCount();
    EXPECT_EQ(rows, 4u);
    d->onEmojiSelected(5);
    EXPECT_FALSE(d->isEmojiShowing());
    EXPECT_EQ(d->editBox()->getText(), "look [" + g_chatManager->getEmojiText(5) + "]");
    // Shown again it is the same picker; a touch outside its background hides it, and so
    // does a second tap on the emoji button, which stays above it.
    auto picker = d->emojiView();
    press(d->part("btnEmoji"));
    // The same object comes back, so the picker is kept when hidden and not built again.
    EXPECT_EQ(d->emojiView(), picker);
    ASSERT_TRUE(harness().tap(platform::Vec2{320, 940}));
    EXPECT_FALSE(d->isEmojiShowing());
    press(d->part("btnEmoji"));
    ASSERT_TRUE(d->isEmojiShowing());
    press(d->part("btnEmoji"));
    EXPECT_FALSE(d->isEmojiShowing());
    // Behind the picker the dialog's close button takes no touch.
    press(d->part("btnEmoji"));
    // The tap aims at the close button but the open picker takes it: the picker hides and the
    // dialog stays.
    ASSERT_TRUE(harness().tap(*d->part("btnClose")));
    settle();
    EXPECT_TRUE(dialog());
    EXPECT_FALSE(d->isEmojiShowing());
}

// ---- voice ----

namespace {

// The length is in milliseconds; the cells show it in whole seconds.
Json voiceBody(const std::string& address, int64_t ms) { return {{"url", address}, {"voiceDurationTime", ms}}; }

// Returned as JSON text and not as an object, the form in which insertVoiceMsg() is handed its
// sender.
std::string sender(int64_t id, const std::string& nick) {
    return Json{{"senderID", id}, {"senderNick", nick}, {"senderLevel", 20}, {"senderImage", 2}, {"senderVip", 1}}
        .dump();
}

}  // namespace

TEST_F(ChatDialogWorld, AVoiceWhisperIsABubbleWithoutText) {
    auto d = open();
    ASSERT_TRUE(d);
    // Inserted straight into the manager, without the chat world, and the bubble is checked with
    // no wait in between: the dialog has to take the message in during the call.
    g_chatManager->insertVoiceMsg(ChatManager::kChatMsgTypeWhisper, voiceBody("voice://a1", 4500), sender(kAldo, "Aldo"));
    auto shown = bubbles(*d);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->shownText(), "");
    EXPECT_FLOAT_EQ(shown[0]->getMaxHeight(), c_FriendChatMsg::kMinHeight);
}

// Two cells with different addresses stand outside any dialog, so a test can tell what playing one
// address does to the other and whether playback survives the dialog's opening or ends with its
// closing.
class ChatVoiceWorld : public ChatDialogWorld {
protected:
    // Two world voice messages, each in a message cell of its own on the stage.
    void SetUp() override {
        for (const char* address : {"voice://a", "voice://b"})
            g_chatManager->insertVoiceMsg(ChatManager::kChatMsgTypeWorld, voiceBody(address, 4900), sender(kAldo, "Aldo"));
        const Json all = g_chatManager->getMessages(ChatManager::kChatMsgTypeWorld);
        for (size_t i = 0; i < 2; ++i) {
            cells[i] = platform::ui::create<ChatMsgCell1>();
            cells[i]->updateView(all[i]);
            // At heights 100 and 200 the cells stand apart, so a tap on one button does not land
            // on the other.
            cells[i]->setPositionY(100.f + 100.f * static_cast<float>(i));
            g_tipManager->getTipsLayer()->addChild(cells[i]);
        }
        harness().step();
    }
    void TearDown() override {
        // Runs before the fixture's destructor, so the cells have left the stage before the
        // playback is stopped and the managers go.
        for (auto& cell : cells) cell->removeFromParent();
    }
    std::shared_ptr<platform::ui::Button> button(int i) { return cells[i]->part<platform::ui::Button>("btnVoice"); }
    // Passes the notice in as text, so the parsing in processMsg() is covered too.
    void notice(const Json& n) { g_sdkManager->processMsg(n.dump()); }
    std::shared_ptr<ChatMsgCell1> cells[2];
};

TEST_F(ChatVoiceWorld, ACellShowsTheWholeSecondsAndPlayingDisablesOnlyItsAddress) {
    EXPECT_TRUE(cells[0]->part("nodeVoice")->isVisible());
    EXPECT_FALSE(cells[0]->part("nodeText")->isVisible());
    // 4900 ms shows as 4: the seconds are cut off, not rounded.
    EXPECT_EQ(button(0)->getTitleText(), texts::get(ChatMsgCell1::kTextVoiceSeconds, 4));
    EXPECT_TRUE(cells[0]->part("imgRedPoint")->isVisible());
    // Masks are compared with this starting count, so one that was already up does not disturb the
    // checks.
    const int masks = g_http->getMaskCount();

    ASSERT_TRUE(harness().tap(*button(0)));
    EXPECT_FALSE(button(0)->isEnabled());
    EXPECT_TRUE(button(1)->isEnabled());
    EXPECT_FALSE(cells[0]->part("imgRedPoint")->isVisible());
    EXPECT_EQ(g_sdkManager->isPlayingAudio().second, std::optional<std::string>("voice://a"));
    EXPECT_EQ(played("setEffectsVolume 0"), 1);
    EXPECT_EQ(played("stopBackgroundMusic false"), 1);
    EXPECT_EQ(g_http->getMaskCount(), masks + 1);
    // The played mark lives in the stored message: a cell that shows it again knows.
    auto again = platform::ui::create<ChatMsgCell1>();
    // A cell built in the middle of playback heard no start, so its disabled button has to come
    // from updateView() asking what is playing.
    again->updateView(g_chatManager->getMessages(ChatManager::kChatMsgTypeWorld)[0]);
    EXPECT_FALSE(again->part("imgRedPoint")->isVisible());
    EXPECT_FALSE(again->part<platform::ui::Button>("btnVoice")->isEnabled()) << "its address is playing";
}

TEST_F(ChatVoiceWorld, TheEndNoticeEnablesTheButtonBringsTheSoundUpAndTheMaskGoesOnce) {
    const int masks = g_http->getMaskCount();
    ASSERT_TRUE(harness().tap(*button(0)));
    g_http->_showMask();  // another request's mask, which must stay
    // Starting from 0 masks, the tap made 1 and the other request 2; this notice takes the play
    // mask and leaves 1. The button stays disabled because 100 % is not yet the end of playback.
    notice({{"code", 102422}, {"percent", 100}});
    EXPECT_EQ(g_http->getMaskCount(), masks + 1) << "the play mask went at 100 %";
    EXPECT_FALSE(button(0)->isEnabled());
    // Another address's end changes nothing.
    notice({{"code", 102404}, {"ext", "voice://b"}});
    EXPECT_FALSE(button(0)->isEnabled());
    EXPECT_EQ(played("setEffectsVolume 1"), 0);
    notice({{"code", 102404}, {"ext", "voice://a"}});
    EXPECT_TRUE(button(0)->isEnabled());
    EXPECT_EQ(played("setEffectsVolume 1"), 1) << "once, however many cells heard it";
    // The play mask is already gone, so the end must not lift a second one: that would be the
    // other request's.
    EXPECT_EQ(g_http->getMaskCount(), masks + 1);
    notice({{"code", 102404}, {"ext", "voice://a"}});
    EXPECT_EQ(played("setEffectsVolume 1"), 1);
    EXPECT_EQ(g_http->getMaskCount(), masks + 1);
    // Takes back the mask this test put up itself.
    g_http->_hideMask();
}

TEST_F(ChatVoiceWorld, ClosingTheDialogMidPlaybackStopsItLiftsTheMaskAndBringsTheSoundUp) {
    const int masks = g_http->getMaskCount();
    ASSERT_TRUE(harness().tap(*button(1)));
    EXPECT_EQ(g_http->getMaskCount(), masks + 1);
    // The chat opens while the message plays, its play mask still up.
    auto d = open();
    ASSERT_TRUE(d);
    // Closed by a direct call and not by a tap, as the play mask is still up.
    d->close();
    settle();
    EXPECT_FALSE(dialog());
    EXPECT_FALSE(g_sdkManager->isPlayingAudio().first);
    // No 100 % notice came here, so it is the closing that has to lift the mask.
    EXPECT_EQ(g_http->getMaskCount(), masks);
    EXPECT_EQ(played("setEffectsVolume 1"), 1);
    // The stopped playback's end notice, should it still come, brings nothing up twice.
    notice({{"code", 102404}, {"ext", "voice://b"}});
    EXPECT_EQ(played("setEffectsVolume 1"), 1);
    EXPECT_TRUE(button(1)->isEnabled());
}

// ---- the picture ----

TEST_F(ChatDialogWorld, PictureOfAConversationWithBothSides) {
    platform::test::ScreenshotCheck shots;
    auto d = open();
    ASSERT_TRUE(d);
    whisperFrom(kAldo, "Aldo", "Are you coming to the guild copy tonight?");
    sendTyped(*d, "Yes! [" + g_chatManager->getEmojiText(2) + "] save me a place");
    // Waits for the own line before the next whisper is pushed. Otherwise the order of the rows,
    // and with it the picture, could change from run to run.
    ASSERT_TRUE(world.pumpUntil([&] { return d->dataSource().size() == 2; }));
    whisperFrom(kAldo, "Aldo", "Sure [" + g_chatManager->getEmojiText(1) + "]");
    // Dana is not selected, so this puts a red point on her cell into the picture and no row into
    // the conversation.
    whisperFrom(kDana, "Dana", "me too");
    type(*d, "see you");
    // One more frame, so the text just typed is drawn before the comparison.
    harness().step();
    EXPECT_TRUE(shots.matches("tests/fixtures/screens/chat_dialog.png"));
}
