/*
 * Runs a private chat around one selected friend record, which decides the conversation shown, the
 * red point to clear and the receiver of a send. init sets up the controls, asks for the friend
 * list and shows the messages already held; the reply, a click on a friend and incoming messages
 * later rebuild the parts they affect. The message list is rebuilt whole from the chat manager,
 * and sending adds no bubble by itself.
 */
#include "app/tips/chat/ChatDialog.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "app/battle/BattleBaseLayer.h"
#include "app/battle/BattleHost.h"
#include "app/battleflow/BattleManager.h"
#include "app/common/c_Base.h"
#include "app/common/c_FriendChatMsg.h"
#include "app/tips/chat/ChatEmojiPicker.h"
#include "app/tips/chat/ChatVoice.h"
#include "app/tips/chat/FriendIcon.h"
#include "app/utility/lazy.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "launcher/LauncherConfig.h"
#include "managers/ChatManager.h"
#include "managers/FriendManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/Clock.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionEase.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/ui/Button.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ListView.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;
using platform::ui::Widget;

namespace {

// The move is relative: init first shifts the dialog 640 to the left, so a slide of +640 ends
// where it stood, and close uses -640. The easing runs slightly past the end and settles back.
platform::FiniteTimeActionPtr slide(float dx) {
    return platform::EaseBackOut::create(platform::MoveBy::create(ChatDialog::kSlideSeconds, {dx, 0}));
}

}  // namespace

void ChatDialog::installOpener() {
    TipManager::setOpener(NAME, [](const TipManager::TipArgs& args) -> std::shared_ptr<platform::Node> {
        return platform::ui::create<ChatDialog>(args.arg("data"));
    });
}

// A record that is not an object is kept as null, which onFriends later reads as "nobody chosen
// yet".
ChatDialog::ChatDialog(const Json& friendRecord)
    : _selFriendData(std::make_unique<Json>(friendRecord.is_object() ? friendRecord : Json())),
      _friendDataList(std::make_unique<Json>(Json::array())),
      _dataSource(std::make_unique<Json>(Json::array())) {}

ChatDialog::~ChatDialog() = default;

void ChatDialog::init() {
    if (!hasLayout()) return;
    root()->setPositionX(root()->getPositionX() + static_cast<float>(g_launcherConfig.ADPAT_OFFSET_X));
    setText("lblName", texts::get(kTextTitle));
    setText("btnSend", texts::get(kTextSend));
    if (auto input = part("imgInput")) {
        _editbox = platform::ui::EditBox::create({370, 50});
        _editbox->setName("editbox");
        _editbox->setAnchorPoint({0, 0.5f});
        _editbox->setPosition({10, input->getContentSize().height / 2});
        _editbox->setFontSize(22);
        _editbox->setInputMode(platform::ui::EditBox::InputMode::SINGLE_LINE);
        _editbox->setReturnType(platform::ui::EditBox::KeyboardReturnType::SEND);
        _editbox->setPlaceHolder(texts::get(kTextPlaceholder));
        _editbox->addEventListener(whileAlive([this](platform::ui::EditBox*, platform::ui::EditBox::EventType type) {
            if (type == platform::ui::EditBox::EventType::BEGAN) onInputTouched();
        }));
        input->addChild(_editbox);
    }
    // The dialog's body takes its own touches; only a touch on the backdrop closes it.
    if (auto body = part<Widget>("Panel_Main")) {
        body->setTouchEnabled(true);
        body->setSwallowTouches(true);
    }
    if (auto backdrop = part<Widget>("Panel_Bg")) {
        backdrop->setTouchEnabled(true);
        backdrop->addTouchEventListener(whileAlive([this](Widget*, Widget::TouchEventType type) {
            if (type == Widget::TouchEventType::ENDED) close();
        }));
    }
    onClick("btnClose", [this] { close(); });
    onClick("btnEmoji", [this] { onEmojiClicked(); });
    onClick("btnSend", [this] { onSendClicked(); });
    if (auto friends = friendList())
        friends->addEventListener(whileAlive([this](platform::ui::ListView* list, platform::ui::ListView::EventType,
                                                    int index, platform::Vec2) {
            auto item = list->getItem(index);
            if (!item) return;
            // The list reports a row, but the FriendIcon sits one level lower, inside the plain
            // layout that buildFriendList wraps around it.
            for (const auto& child : item->getChildren())
                if (auto cell = std::dynamic_pointer_cast<FriendIcon>(child)) return selectFriend(cell->getData());
        }));

    if (g_svrManager)
        g_svrManager->s_httpRequest("QueryFriend", whileAlive([this](const Json&, const std::string&) { onFriends(); }),
                                    Json::object());
    if (g_chatManager) g_chatManager->setMsgReadStatus(ChatManager::kChatMsgTypeWhisper, true);
    // Does not wait for the friend list: a friend given on opening has the conversation shown at
    // once, and onFriends builds it again when the reply comes.
    buildMessageList();

    // In from the left, a screen's width.
    setPositionX(getPositionX() - kSlide);
    runAction(slide(kSlide));
}

void ChatDialog::onEnter() {
    Screen::onEnter();
    if (!g_gameContext) return;
    keep(g_gameContext->addEvt(CHAT_MSG::MESSAGE, whileAlive([this](Json& e) { onMessage(e); })));
    keep(g_gameContext->addEvt(CHAT_MSG::IM_RECORD_FINISHPLAY_RESP,
                               whileAlive([](Json& e) { ChatVoice::finished(e); })));
}

std::shared_ptr<platform::ui::ListView> ChatDialog::friendList() const {
    return part<platform::ui::ListView>("ListView_Friend");
}

std::shared_ptr<platform::ui::ListView> ChatDialog::messageList() const {
    return part<platform::ui::ListView>("ListView_Msg");
}

// 0 means nobody is selected, since a null record has no ID. The methods that compare the ID with
// 0 rely on this.
int64_t ChatDialog::selectedID() const { return JsonField::wholeOr(*_selFriendData, "ID", 0); }

// Collects the cells from the list itself at each call, so the result cannot hold on to rows that
// buildFriendList has since replaced.
std::vector<std::shared_ptr<FriendIcon>> ChatDialog::friendCells() const {
    std::vector<std::shared_ptr<FriendIcon>> out;
    if (auto list = friendList())
        for (const auto& item : list->getItems())
            for (const auto& child : item->getChildren())
                if (auto cell = std::dynamic_pointer_cast<FriendIcon>(child)) out.push_back(cell);
    return out;
}

void ChatDialog::say(int textId) const {
    if (g_tipManager) g_tipManager->flyMsg(texts::get(textId));
}

// ---- friends ----

void ChatDialog::onFriends() {
    Json friends = g_friendManager ? g_friendManager->getFriendList() : Json::array();
    if (!friends.is_array()) friends = Json::array();
    // Smallest interval first, a missing one counting as 0. Equal values keep the manager's order:
    // 30, 0, 30 becomes 0 followed by the two 30s as they stood.
    std::stable_sort(friends.begin(), friends.end(), [](const Json& a, const Json& b) {
        return JsonField::numberOr(a, "interval", 0) < JsonField::numberOr(b, "interval", 0);
    });
    *_friendDataList = std::move(friends);
    // Fills in only a null selection, so a friend given on opening or picked before the reply
    // stays selected, even when absent from the list.
    if (_selFriendData->is_null() && !_friendDataList->empty()) *_selFriendData = (*_friendDataList)[0];
    // The cells must be built before updateRedPoints, which sets the points on them.
    buildFriendList();
    buildMessageList();
    updateRedPoints();
}

void ChatDialog::buildFriendList() {
    auto list = friendList();
    if (!list) return;
    list->removeAllItems();
    const int64_t selected = selectedID();
    for (const Json& record : *_friendDataList) {
        auto cell = std::make_shared<FriendIcon>(record, JsonField::wholeOr(record, "ID", 0) == selected);
        auto item = platform::ui::Layout::create();
        item->setContentSize({FriendIcon::kWidth, FriendIcon::kHeight});
        item->setTouchEnabled(false);
        item->addChild(cell);
        list->pushBackCustomItem(item);
    }
    list->refreshView();
}

void ChatDialog::selectFriend(const Json& record) {
    const int64_t id = JsonField::wholeOr(record, "ID", 0);
    // A record without a usable ID leaves the present selection and conversation as they are.
    if (id == 0) return;
    *_selFriendData = record;
    // The friend cells are not rebuilt on a selection; the change goes out as an event that
    // carries the new ID.
    if (g_gameContext) g_gameContext->dispatchEvt({{"name", CHAT_MSG::FRIEND_ICON_SEL}, {"param", {{"ID", id}}}});
    buildMessageList();
    if (g_chatManager) g_chatManager->clearWhisperRedPointCount(id);
    // A player who is not in the friend list has no cell here, but is still selected and has the
    // conversation shown.
    for (const auto& cell : friendCells())
        if (cell->friendID() == id) cell->showRedPoint(false);
}

void ChatDialog::showChatWhisper(const Json& player) { selectFriend(player); }

void ChatDialog::updateRedPoints() {
    if (!g_chatManager) return;
    const int64_t selected = selectedID();
    for (const auto& cell : friendCells()) {
        const int64_t id = cell->friendID();
        // A count of 0 leaves the cell's point as it is. Points are put out below for the selected
        // friend, and in selectFriend.
        if (g_chatManager->getWhisperRedPointCount(id) <= 0) continue;
        // The open conversation counts as read, so the manager's count is cleared along with the
        // point. With only the point put out, the old count would light it again once another
        // friend is selected.
        if (id == selected) {
            g_chatManager->clearWhisperRedPointCount(id);
            cell->showRedPoint(false);
        } else {
            cell->showRedPoint(true);
        }
    }
}

// ---- the conversation ----

void ChatDialog::buildMessageList() {
    // With ID 0 or no chat manager the data becomes an empty array, so the code below still clears
    // the bubbles of the previous conversation.
    const int64_t id = selectedID();
    *_dataSource = id != 0 && g_chatManager ? g_chatManager->getMessages(ChatManager::kChatMsgTypeWhisper, id)
                                            : Json::array();
    auto list = messageList();
    if (!list) return;
    list->removeAllItems();
    const float W = list->getContentSize().width;
    float total = 0;
    for (const Json& message : *_dataSource) {
        auto bubble = c_Base::createNode_ccs(c_FriendChatMsg::NAME);
        auto* view = bubble ? c_Base::viewOf<c_FriendChatMsg>(bubble.get()) : nullptr;
        // A message whose bubble cannot be made gets no row but stays in _dataSource, so a row's
        // index need not match its message's index.
        if (!view) continue;
        view->setData(message);
        // The height is read after setData has given the bubble its message. A height of 80 makes
        // a row of 100 with the bubble at y 10, leaving 10 free below and above it.
        const float h = view->getMaxHeight() + kRowGap;
        auto item = platform::ui::Layout::create();
        item->setContentSize({W, h});
        item->setTouchEnabled(false);
        // Own messages keep to the right edge, the friend's to the left.
        bubble->setAnchorPoint({0, 0});
        bubble->setPosition({view->isOwn() ? W - c_FriendChatMsg::kWidth : 0.f, kRowGap / 2});
        item->addChild(bubble);
        list->pushBackCustomItem(item);
        total += h;
    }
    list->refreshView();
    // Only a conversation taller than the list jumps to its end: rows adding up to 900 in a list
    // 700 high do, rows adding up to 500 do not.
    if (total > list->getContentSize().height) list->jumpToBottom();
}

void ChatDialog::onMessage(const Json& event) {
    const Json* data = JsonField::find(event, "data");
    // Events without data and messages of other channels stop here, before any list is touched.
    if (!data || JsonField::wholeOr(*data, "msgType", 0) != ChatManager::kChatMsgTypeWhisper) return;
    const int64_t selected = selectedID();
    const int64_t sender = JsonField::wholeOr(*data, "senderID", 0);
    const int64_t self = g_selfModel ? g_selfModel->getRoleID() : 0;
    // The player's own messages come back with the player's ID as sender, so both sides are
    // accepted. An own message to somebody else passes too, but only redraws the open
    // conversation, because buildMessageList reads by the selected ID.
    if (selected != 0 && (sender == selected || sender == self)) {
        buildMessageList();
        if (g_chatManager) g_chatManager->setMsgReadStatus(ChatManager::kChatMsgTypeWhisper, true);
    }
    // Runs for the open conversation as well, to clear an unread count that the new message may
    // have raised for it.
    updateRedPoints();
}

// ---- sending ----

void ChatDialog::onInputTouched() {
    // Only a hint: the input is not closed, and onSendClicked makes the same check before it
    // sends.
    if (selectedID() == 0) say(kTextNoFriend);
}

void ChatDialog::onSendClicked() {
    if (!_editbox || !g_chatManager) return;
    const int64_t peer = selectedID();
    if (peer == 0) return say(kTextNoFriend);
    // Times are compared in whole seconds, rounded down: sends at 10.9 and 13.0 count as 10 and
    // 13, three seconds apart.
    const auto now = static_cast<int64_t>(std::floor(platform::SystemClock::current().epochSeconds()));
    const ChatManager::SendCheck check = g_chatManager->checkSend(_editbox->getText(), lastSendTime, now);
    // Each refusal returns before lastSendTime is set, so a refused try does not start the waiting
    // time anew.
    switch (check.refusal) {
        case ChatManager::SendRefusal::Empty: return say(kTextEmpty);
        case ChatManager::SendRefusal::TooLong: return say(kTextTooLong);
        case ChatManager::SendRefusal::TooFast: return say(kTextTooFast);
        // A closed connection would swallow the whisper: say so and keep what was typed.
        case ChatManager::SendRefusal::NotConnected: return say(kTextNotConnected);
        case ChatManager::SendRefusal::None: break;
    }
    lastSendTime = now;
    g_chatManager->setRecverID(peer);
    // Sends the text that checkSend handed back, not the content of the box.
    g_chatManager->send(ChatManager::kChatMsgTypeWhisper, check.text, peer);
    _editbox->setText("");
}

// ---- the emoji picker ----

bool ChatDialog::isEmojiShowing() const { return _emojiView && _emojiView->isShowing(); }

void ChatDialog::onEmojiClicked() {
    if (isEmojiShowing()) hideEmojiView();
    else showEmojiView();
}

void ChatDialog::showEmojiView() {
    // Made on the first use and kept; later calls go straight to showPicker.
    if (!_emojiView) {
        // Over the whole screen, the picker standing just above the input line. It goes
        // into the body under the emoji button, which stays on top: a second tap on it
        // closes the picker as the first opened it.
        auto body = part("Panel_Main");
        auto input = part("imgInput");
        if (!body || !root()) return;
        // The picker is a child of the body but has to cover the screen, so it is shifted back by
        // the body's position. For a body anchored at its lower left and placed at (40, 100), the
        // picker at (-40, -100) starts at (0, 0) of the body's parent.
        const platform::Vec2 origin = body->getPosition();
        // Takes the top edge of the input line through world space into the root's space and adds
        // a gap of 10, since the two nodes have different origins. Without an input line a fixed
        // height of 180 is used.
        const float above =
            input ? root()->convertToNodeSpace(input->convertToWorldSpace({0, input->getContentSize().height})).y + 10
                  : 180.f;
        _emojiView = std::make_shared<ChatEmojiPicker>(platform::Size(kSlide, 960), platform::Vec2(-origin.x, -origin.y),
                                                       platform::Vec2(kSlide / 2, above), kEmojiBgWidth,
                                                       kEmojiListWidth, whileAlive([this](int n) { onEmojiSelected(n); }));
        body->addChild(_emojiView, kPickerZ);
        if (auto button = part("btnEmoji")) button->setLocalZOrder(kPickerZ + 1);
    }
    _emojiView->showPicker();
}

void ChatDialog::hideEmojiView() {
    if (_emojiView) _emojiView->hidePicker();
}

void ChatDialog::onEmojiSelected(int n) {
    // The picker has already hidden itself when a pick comes from it; this call covers a direct
    // call of this public method, and hiding twice changes nothing.
    hideEmojiView();
    if (!_editbox || !g_chatManager) return;
    // The code goes to the end of the text, whatever the cursor position: "hi" and a code "smile"
    // give "hi[smile]".
    _editbox->setText(_editbox->getText() + "[" + g_chatManager->getEmojiText(n) + "]");
}

// ---- closing ----

void ChatDialog::close() {
    // The flag is never reset, so repeated taps during the slide cannot start a second slide or a
    // second removal.
    if (_closing) return;
    _closing = true;
    // The end notice of a stopped playback may never come: the sound comes back here.
    ChatVoice::stop();
    auto done = platform::CallFunc::create(whileAlive([this] {
        if (g_battleManager)
            if (auto layer = g_battleManager->getBattleLayer())
                if (const auto& host = layer->getHost()) host->updatePrivateChatRedPoint();
        auto holder = getParent();
        // In the chat layer the holder is removed together with the dialog inside it. Under
        // another parent only the dialog goes, and the parent stays.
        if (holder && holder->getName() == TipManager::CHAT_LAYER_NAME) holder->removeFromParent();
        else removeFromParent();
    }));
    // The sequence runs the removal after the 0.2 s slide; removing the dialog earlier would cut
    // the movement off.
    runAction(platform::Sequence::create({slide(-kSlide), done}));
}
