/*
 * Fits a tabbed message panel onto widgets that already exist in an interface layout, feeding its
 * report list from battle events and its chat list from the chat manager's messages. Creation
 * checks the two pages, builds all widgets and handlers, and then adds the panel to the root.
 * Event listeners are registered on entering the stage and dropped on leaving it. Chat rows are
 * drawn from one shared JSON array, so new messages are appended there first and the list is
 * reloaded afterwards. Input from the text box and the emoji picker meets in the same edit box,
 * whose text is checked by the chat manager before it is sent.
 */
#include "app/scene/BattleMsgPanel.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "config/BattleTypeTraits.h"
#include "app/battleflow/BattleTypes.h"
#include "app/components/RichLabel.h"
#include "app/components/SourceListView.h"
#include "app/tips/chat/ChatEmojiPicker.h"
#include "app/tips/chat/ChatMsgCell1.h"
#include "app/utility/lazy.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "launcher/LauncherConfig.h"
#include "managers/ChatManager.h"
#include "managers/TipManager.h"
#include "platform/core/Clock.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;
using platform::ui::LayoutReader;

namespace {

constexpr const char* kTabOn = "ui/battle/battle_015.png";
constexpr const char* kTabOff = "ui/battle/battle_016.png";
constexpr float kEmojiBgWidth = 580;


// Half of the extra screen height. The frame, the page positions and both lists use this same
// value, so they have to change together to stay aligned.
float halfSub() { return static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT) / 2; }

// A missing tab or a tab without a Text_Title child is passed over, so a layout lacking either
// still builds.
void setTitle(const std::shared_ptr<platform::ui::Button>& tab, int textId) {
    if (!tab) return;
    if (auto title = LayoutReader::findAs<platform::ui::Text>(tab, "Text_Title")) {
        title->setString(texts::get(textId));
        title->enableOutline(platform::Color4B(0, 0, 0, 255), 2);
    }
}

}  // namespace

// The array exists from construction on, so reading its size is valid before initChatDataSource
// runs. Outside the idle battle it simply stays empty.
BattleMsgPanel::BattleMsgPanel() : _chatDataSource(std::make_unique<Json>(Json::array())) {}
BattleMsgPanel::~BattleMsgPanel() = default;

// Both pages are checked here because build uses them without a null test. Frame and buttons may
// be missing; build tests those one by one.
std::shared_ptr<BattleMsgPanel> BattleMsgPanel::create(const platform::NodePtr& uiRoot, int battleType) {
    if (!uiRoot || !LayoutReader::find(uiRoot, "Panel_Report") || !LayoutReader::find(uiRoot, "Panel_Chat")) {
        platform::Log::warning("battle: the message panel's pages are missing from the interface");
        return nullptr;
    }
    auto panel = std::make_shared<BattleMsgPanel>();
    panel->setName("BattleMsgPanel");
    // Built before it is added, because entering the stage reads _idle and _btPrivateChat, which
    // build sets.
    panel->build(uiRoot, battleType);
    uiRoot->addChild(panel);
    return panel;
}

void BattleMsgPanel::build(const platform::NodePtr& uiRoot, int battleType) {
    // The layout's widgets are held weakly, since the panel itself becomes a child of this root;
    // each use has to lock them and cope with null.
    _root = uiRoot;
    _idle = battleTraitsOf(battleType).idle;
    auto frame = LayoutReader::find(uiRoot, "Img_MsgFrame");
    auto chat = LayoutReader::find(uiRoot, "Panel_Chat");
    auto report = LayoutReader::find(uiRoot, "Panel_Report");
    auto btChat = LayoutReader::findAs<platform::ui::Button>(uiRoot, "Bt_Chat");
    auto btReport = LayoutReader::findAs<platform::ui::Button>(uiRoot, "Bt_Report");
    auto btPrivate = LayoutReader::findAs<platform::ui::Button>(uiRoot, "Bt_PrivateChat");
    _frame = frame;
    _panelChat = chat;
    _panelReport = report;
    _btChat = btChat;
    _btReport = btReport;
    _btPrivateChat = btPrivate;

    // The screen's extra height goes to the panel: the frame grows, the pages move down.
    const float half = halfSub();
    // Only battle types with the tall look get the extra 80. With half = 40 the frame then grows
    // by 120, while each page moves down 40 and grows by 80.
    const float extra = BattleTypes::of(battleType).look.tallMessages ? 80.f : 0.f;
    if (frame) {
        auto size = frame->getContentSize();
        frame->setContentSize({size.width, size.height + half + extra});
    }
    for (const auto& page : {chat, report}) {
        page->setPositionY(page->getPositionY() - half);
        auto size = page->getContentSize();
        page->setContentSize({size.width, size.height + extra});
    }
    // Taken after the shift above and before setSelReoprt first moves the page away; this is the
    // height to which the chat page returns when its tab is chosen.
    Panel_ChatPosY = chat->getPositionY();

    if (btPrivate) {
        btPrivate->setLocalZOrder(998);
        lazy::scaleBtn(btPrivate, 0.95f);
        _redPoint = lazy::addRedPoint(btPrivate, {24, 16});
        if (_redPoint) _redPoint->setVisible(false);
        // Captures nothing of the panel, so it needs no whileAlive guard, unlike the handlers that
        // use this.
        btPrivate->addClickEventListener([](platform::ui::Widget*) {
            if (g_tipManager) g_tipManager->showChatDialog();
        });
    }

    // The report list takes no touches and never scrolls: the newest line is kept in view.
    _lvReport = platform::ui::ListView::create();
    _lvReport->setName("Lv_Report");
    _lvReport->setDirection(platform::ui::ScrollView::Direction::VERTICAL);
    _lvReport->setAnchorPoint({0, 0});
    _lvReport->setPosition({0, 0});
    const auto reportSize = report->getContentSize();
    // Taller than its page by half, the distance by which the page was moved down, so the list
    // also fills the height gained.
    _lvReport->setContentSize({reportSize.width, reportSize.height + half});
    _lvReport->setTouchEnabled(false);
    _lvReport->setBounceEnabled(false);
    _lvReport->setInertiaScrollEnabled(false);
    report->addChild(_lvReport);
    setTitle(btChat, kChatTabText);
    setTitle(btReport, kReportTabText);

    // The messages must be gathered before the chat panel is created, because creating it ends
    // with a reload that asks for the row count.
    if (_idle) {
        if (btChat) btChat->addClickEventListener(whileAlive([this](platform::ui::Widget*) { setSelReoprt(false); }));
        if (btReport) btReport->addClickEventListener(whileAlive([this](platform::ui::Widget*) { setSelReoprt(true); }));
        initChatDataSource();
        createChatPanel();
    } else {
        if (btChat) btChat->setVisible(false);
        // The report tab moves into the place of the hidden chat tab, so no gap is left.
        if (btReport && btChat) btReport->setPositionX(btChat->getPositionX());
    }
    // Done last, when pages, tabs and lists exist. It also parks the chat page off screen in
    // battles that have no chat tab.
    setSelReoprt(true);
}

void BattleMsgPanel::onEnter() {
    Screen::onEnter();
    if (g_gameContext) {
        // keep hands the listener to the scope that onExit drops, so each stay on the stage has
        // its own registration and re-entering does not double the lines.
        keep(g_gameContext->addEvt(BATTLE_MSG::INSERT_REPORT_EVT,
                                          whileAlive([this](Json& e) { onInsertReport(e); })));
        // Only the idle battle has a chat list to feed, so the others do not listen for chat
        // messages.
        if (_idle)
            keep(g_gameContext->addEvt(CHAT_MSG::MESSAGE,
                                              whileAlive([this](Json& e) { onChatMessage(e); })));
    }
    if (g_chatManager)
        if (auto button = _btPrivateChat.lock()) g_chatManager->setChatButton(button);
}

void BattleMsgPanel::onExit() {
    scope().drop();
    if (g_chatManager) {
        auto mine = _btPrivateChat.lock();
        // While this panel's button exists, the manager's reference is cleared only if it is that
        // same button. A panel that registered its own button before this one left therefore keeps
        // it.
        if (!mine || g_chatManager->getChatButton() == mine) g_chatManager->setChatButton(nullptr);
    }
    Screen::onExit();
}

// Switches both tabs and pages together. Each widget is tested on its own, so a missing button
// does not stop the pages from changing.
void BattleMsgPanel::setSelReoprt(bool report) {
    auto btChat = _btChat.lock();
    auto btReport = _btReport.lock();
    auto chat = _panelChat.lock();
    auto page = _panelReport.lock();
    if (btChat) {
        btChat->loadTextureNormal(report ? kTabOff : kTabOn);
        btChat->setScale(report ? 0.95f : 1.f);
    }
    if (btReport) {
        btReport->loadTextureNormal(report ? kTabOn : kTabOff);
        btReport->setScale(report ? 1.f : 0.95f);
    }
    if (chat) {
        chat->setVisible(!report);
        // Out of the way of touches while the report shows.
        chat->setPositionY(report ? -1000.f : Panel_ChatPosY);
    }
    if (page) page->setVisible(report);
}

// ---- the report ----

void BattleMsgPanel::onInsertReport(const Json& event) {
    auto page = _panelReport.lock();
    // The trimming below runs before the new line is added: at 15 rows the oldest is removed, 14
    // remain, and the new one makes 15 again.
    if (!_lvReport || !page) return;
    while (_lvReport->getItemCount() >= static_cast<size_t>(kMaxReportLines)) _lvReport->removeItem(0);
    // An event without a side counts as 0, which gives a centred line without a prefix. Lines of
    // side 1 and -1 get their image prefix and start at the left edge.
    const int side = static_cast<int>(JsonField::wholeOr(event, "side", 0));
    std::string line = JsonField::textOr(event, "msg", "");
    if (side == 1) line = OWN_LINE_PREFIX + line;
    else if (side == -1) line = ENEMY_LINE_PREFIX + line;

    RichLabel::Params params;
    params.fontSize = kReportFontSize;
    auto label = RichLabel::create(params);
    label->setLabelString(line);
    // Measured before any dimensions are set, so this is the natural size of the text on one line;
    // the wrapping below is worked out from it.
    const auto one = label->getLabelSize();
    const float W = page->getContentSize().width;
    const float w = one.width, h = one.height;
    label->setDimensions({w > W ? W : w, h});
    // The number of lines is estimated from the width: w = 700 on a page of W = 300 gives
    // ceil(2.33) = 3, and with h = 22 a row of 22 × 3 + 8 = 74. A page of no width counts as one
    // line, which avoids a division by zero.
    const float lines = W > 0 ? std::max(1.f, std::ceil(w / W)) : 1.f;
    const float rowHeight = h * lines + 8;

    auto row = platform::ui::Layout::create();
    row->setContentSize({W, rowHeight});
    row->setTouchEnabled(false);
    label->setPosition({side == 0 ? (W - w) / 2 : 0.f, rowHeight});
    row->addChild(label);
    _lvReport->pushBackCustomItem(row);
    // The layout is refreshed first, so that the container position read below already takes the
    // new row into account.
    _lvReport->refreshView();
    // Once the lines overflow the page the newest stays in view at the bottom.
    auto at = _lvReport->getInnerContainerPosition();
    if (at.y < 0) _lvReport->setInnerContainerPosition({at.x, 0});
}

// ---- the world chat ----

void BattleMsgPanel::initChatDataSource() {
    // Gathered in a local array and moved in at the end, so calling this again replaces the old
    // messages instead of adding to them.
    Json all = Json::array();
    if (g_chatManager) {
        for (const int kind : {ChatManager::kChatMsgTypeWorld, ChatManager::kChatMsgTypeSystem})
            for (const auto& m : g_chatManager->getMessages(kind)) all.push_back(m);
    }
    // World messages are collected before system ones, and the stable sort keeps that order for
    // equal times: world 5 and 9 with system 5 become world 5, system 5, world 9. A message
    // without a time counts as 0 and comes first.
    std::stable_sort(all.begin(), all.end(), [](const Json& a, const Json& b) {
        return JsonField::numberOr(a, "time", 0) < JsonField::numberOr(b, "time", 0);
    });
    *_chatDataSource = std::move(all);
}

// Without a self model both values count as 0. With thresholds of VIP 3 and level 30, a player of
// VIP 0 and level 30 may chat, while VIP 2 at level 29 may not. A threshold of 0 lets everyone
// through.
bool BattleMsgPanel::mayChat() const {
    const int64_t vip = g_selfModel ? g_selfModel->getMyVipLevel() : 0;
    const int64_t level = g_selfModel ? g_selfModel->getLevel() : 0;
    // Either threshold reached is enough.
    return !(vip < _chatVipLevel && level < _chatRoleLevel);
}

void BattleMsgPanel::createChatPanel() {
    auto chat = _panelChat.lock();
    if (!chat) return;
    auto bottom = LayoutReader::load(BOTTOM_LAYOUT);
    // Without this layout neither the edit box nor the chat list is made, which is why the methods
    // using them test for null.
    if (!bottom) {
        platform::Log::warning("battle: cannot load {}", BOTTOM_LAYOUT);
        return;
    }
    bottom->setAnchorPoint({0.5f, 0});
    bottom->setPosition({290, 0});
    bottom->setName("chatWorldBottom");
    chat->addChild(bottom);

    // Both thresholds have to be read before the placeholder is chosen below, since that choice
    // calls mayChat. An absent entry becomes 0, which lifts the restriction.
    _chatVipLevel = g_clientDB ? g_clientDB->getCtrlWhole("chatdialog_viplevel").value_or(0) : 0;
    _chatRoleLevel = g_clientDB ? g_clientDB->getCtrlWhole("chatdialog_rolelevel").value_or(0) : 0;

    if (auto input = LayoutReader::find(bottom, "imgInput")) {
        _editbox = platform::ui::EditBox::create({310, 50});
        _editbox->setName("editbox1");
        _editbox->setAnchorPoint({0, 0.5f});
        _editbox->setPosition({10, 25});
        _editbox->setFontSize(22);
        _editbox->setFontColor(platform::Color3B(240, 221, 188));
        _editbox->setInputMode(platform::ui::EditBox::InputMode::SINGLE_LINE);
        _editbox->setReturnType(platform::ui::EditBox::KeyboardReturnType::SEND);
        // Chosen once, when the panel is built; onSendClicked asks mayChat again, so a player who
        // has reached a threshold since then can send.
        _editbox->setPlaceHolder(texts::get(mayChat() ? kPlaceholderText : kMayNotChatText));
        input->addChild(_editbox);
    }
    if (auto emoji = LayoutReader::findAs<platform::ui::Button>(bottom, "btnEmoji")) {
        lazy::scaleBtn(emoji, 1.1f);
        emoji->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onEmojiClicked(); }));
    }
    if (auto send = LayoutReader::findAs<platform::ui::Button>(bottom, "btnSend")) {
        lazy::scaleBtn(send, 1.1f);
        send->setTitleText(texts::get(kSendText));
        send->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onSendClicked(); }));
    }

    _lvChat = SourceListView::create({kChatListWidth, kChatListHeight + halfSub()}, kChatRowHeight);
    _lvChat->setName("lv_chat");
    _lvChat->setAnchorPoint({0, 0});
    _lvChat->setPosition({static_cast<float>(g_launcherConfig.ADPAT_OFFSET_X), 70});
    // A panel that has left the stage lists no rows.
    _lvChat->setSource({whileAlive([this] { return static_cast<int>(_chatDataSource->size()); }),
                        whileAlive([this](platform::ui::Widget& holder, int index, bool reused) {
                            fillChatRow(holder, index, reused);
                        })});
    chat->addChild(_lvChat);
    _lvChat->reloadData();
}

void BattleMsgPanel::fillChatRow(platform::ui::Widget& holder, int index, bool reused) {
    (void)reused;
    // The index is checked against the array as it is now, so a row asked for beyond its end is
    // left untouched.
    if (index < 0 || static_cast<size_t>(index) >= _chatDataSource->size()) return;
    std::shared_ptr<ChatMsgCell1> cell;
    for (const auto& child : holder.getChildren())
        if ((cell = std::dynamic_pointer_cast<ChatMsgCell1>(child))) break;
    // A holder that already carries a cell keeps it and only has its content replaced, so the
    // reused flag is not needed and cells do not pile up in one holder.
    if (!cell) {
        cell = platform::ui::create<ChatMsgCell1>();
        holder.addChild(cell);
    }
    cell->updateView((*_chatDataSource)[static_cast<size_t>(index)]);
}

void BattleMsgPanel::flyMsg(int textId) const {
    if (g_tipManager) g_tipManager->flyMsg(texts::get(textId));
}

void BattleMsgPanel::onSendClicked() {
    if (!_editbox) return;
    // The permission is tested before the text, so a player below both thresholds sees that reason
    // even with an empty input.
    if (!mayChat()) {
        flyMsg(kMayNotChatText);
        return;
    }
    if (!g_chatManager) return flyMsg(kNotConnectedText);
    // Whole seconds, the same unit in which lastSendTime is stored and handed to the check.
    const auto now = static_cast<int64_t>(std::floor(platform::SystemClock::current().epochSeconds()));
    const ChatManager::SendCheck check = g_chatManager->checkSend(_editbox->getText(), lastSendTime, now);
    switch (check.refusal) {
        case ChatManager::SendRefusal::Empty: return flyMsg(kEmptyText);
        case ChatManager::SendRefusal::TooLong: return flyMsg(kTooLongText);
        case ChatManager::SendRefusal::TooFast: return flyMsg(kTooFastText);
        // A closed connection would swallow the message: say so and keep what was typed.
        case ChatManager::SendRefusal::NotConnected: return flyMsg(kNotConnectedText);
        case ChatManager::SendRefusal::None: break;
    }
    // Set only for an accepted message, so refused attempts do not lengthen the wait. What goes
    // out is the text returned by the check, and the input is cleared only on this path.
    lastSendTime = now;
    g_chatManager->send(ChatManager::kChatMsgTypeWorld, check.text, 0);
    _editbox->setText("");
}

std::shared_ptr<platform::ui::Widget> BattleMsgPanel::emojiView() const { return _emojiView; }

std::shared_ptr<platform::ui::ListView> BattleMsgPanel::emojiList() const {
    // Null until the picker has been opened for the first time.
    return _emojiView ? _emojiView->list() : nullptr;
}

bool BattleMsgPanel::isEmojiShowing() const { return _emojiView && _emojiView->isShowing(); }

void BattleMsgPanel::onEmojiClicked() {
    if (isEmojiShowing()) hideEmojiView();
    else showEmojiView();
}

void BattleMsgPanel::showEmojiView() {
    if (!_emojiView) {
        auto chat = _panelChat.lock();
        if (!chat) return;
        // The layer stands a screen left and down of the page, three screens large, so it
        // takes every touch; the picker's background stands over the input line.
        const auto visible = platform::Size(640, 960);
        // Made on the first opening and reused afterwards. With 640 × 960 the layer is 1920 × 2880
        // at (-640, -960), so the background's point (930, 1024) inside it lands at (290, 64) on
        // the page, above the middle of the input bar.
        _emojiView = std::make_shared<ChatEmojiPicker>(
            platform::Size(visible.width * 3, visible.height * 3), platform::Vec2(-visible.width, -visible.height),
            platform::Vec2(290 + visible.width, 64 + visible.height), kEmojiBgWidth, kEmojiBgWidth,
            whileAlive([this](int idx) { onEmojiSelected(idx); }));
        chat->addChild(_emojiView, 999);
    }
    _emojiView->showPicker();
}

void BattleMsgPanel::hideEmojiView() {
    if (_emojiView) _emojiView->hidePicker();
}

void BattleMsgPanel::onEmojiSelected(int n) {
    hideEmojiView();
    if (!_editbox || !g_chatManager) return;
    // The code goes to the end of the typed text in square brackets: "hi" and an emoji text of "x"
    // give "hi[x]".
    _editbox->setText(_editbox->getText() + "[" + g_chatManager->getEmojiText(n) + "]");
}

void BattleMsgPanel::onChatMessage(const Json& event) {
    // The method is public, so it tests for the idle battle itself and does not rely on onEnter's
    // choice of listeners.
    if (!_idle) return;
    const Json* data = JsonField::find(event, "data");
    if (!data || !data->is_object()) return;
    const int64_t kind = JsonField::wholeOr(*data, "msgType", 0);
    if (kind == ChatManager::kChatMsgTypeWorld || kind == ChatManager::kChatMsgTypeSystem) addItemWithMsg(*data);
    else if (kind == ChatManager::kChatMsgTypeWhisper) updatePrivateChatRedPoint();
}

void BattleMsgPanel::addItemWithMsg(const Json& message) {
    // Appended before the list is adjusted, because adjustListViewOffset takes its count from this
    // array.
    _chatDataSource->push_back(message);
    const int64_t kind = JsonField::wholeOr(message, "msgType", 0);
    if (kind == ChatManager::kChatMsgTypeWorld || kind == ChatManager::kChatMsgTypeSystem) {
        // System messages share the list with world ones, so either kind marks the world channel
        // as read.
        if (g_chatManager) g_chatManager->setMsgReadStatus(ChatManager::kChatMsgTypeWorld, true);
        adjustListViewOffset();
    }
}

void BattleMsgPanel::updatePrivateChatRedPoint() {
    if (_redPoint) _redPoint->setVisible(g_chatManager && g_chatManager->isShowWhisperRedPoint());
}

void BattleMsgPanel::adjustListViewOffset() {
    if (!_lvChat) return;
    const float H = _lvChat->getContentSize().height;
    // The number of rows needed to fill the view: a height of 190 gives ceil(190 / 80) = 3. Two
    // messages then stay where the reload put them, while three take 240 and are scrolled to the
    // end.
    const int k = static_cast<int>(std::ceil(H / kChatRowHeight));
    const int count = static_cast<int>(_chatDataSource->size());
    // Reloaded before the position is set, so that the scroll range includes the new message. The
    // rows are refreshed again after the jump to match the new offset.
    _lvChat->reloadData();
    if (count < k) return;
    // Message (count - k + 1) heads the view, k × 80 − H above its top, which is the
    // list scrolled to its end: the newest message sits at the bottom.
    _lvChat->setInnerContainerPosition({0, 0});
    _lvChat->refreshRows();
}
