/*
 * Builds the footer from its layout, binds each place to a system id and then reacts to taps and
 * to the events subscribed in onEnter(). Places count from 1, while the vectors filled by init()
 * count from 0 and keep an entry for a missing part, so that the index always matches the place.
 * View changes move the selection mark and decide whether the marquee shows. The marquee feeds
 * itself: when a text has run across, its last action asks for the next message, and _broadcasting
 * tells onMessage() whether such a chain is already under way.
 */
#include "app/views/BtmView.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/layer/ChatWhisperView.h"
#include "app/common/c_Base.h"
#include "app/scenes/CityScene.h"
#include "app/utility/lazy.h"
#include "engine/Context.h"
#include "launcher/LauncherConfig.h"
#include "managers/ChatManager.h"
#include "managers/GuideManager.h"
#include "managers/SceneManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionEase.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "serviceModel/EventNames.h"

using platform::Json;
using platform::JsonField;
using platform::ui::Widget;

namespace {

// Nothing reads the constant; its initializer is there for the side effect of giving CityScene the
// factory for the footer frame.
const bool registered = [] {
    CityScene::registerFrame(CityScene::FOOTER, [](const std::string&) { return platform::ui::create<BtmView>(); });
    return true;
}();

// The view that marks each place selected, in the order of the footer's buttons.
const std::vector<std::string> kPlaceViews{"MainView", "TeamView", "BattleView", "RiskView", "BagView", "ShopView"};
// The upper bound of the 1-based place numbers, which also end the part names: place 3 is "btn_3",
// "ImgSel_3" and "redPoint_3", and sits at index 2 of the vectors.
constexpr int kPlaces = 6;

// One system id per place, in footer order. The manager's list may have another length than
// kPlaces, so callers check the index against its size; the fixed list serves while there is no
// manager.
std::vector<int64_t> buttonIDs() {
    if (g_systemModelManager) return g_systemModelManager->BtmBtnInfo;
    return {100, 500, 5500, 900, 800, 700};
}

// Place 3 gives "views.BtmView.btn3". Registering and unregistering both go through here, so the
// two names cannot drift apart.
std::string guideName(int place) { return "views.BtmView.btn" + std::to_string(place); }

}  // namespace

void BtmView::init() {
    if (!hasLayout()) return;
    const platform::Size screen = platform::Director::getInstance().getVisibleSize();
    // Anchored at the middle of its bottom edge, the footer stays centred on the lower border at
    // any screen width.
    root()->setAnchorPoint(platform::Vec2(0.5f, 0));
    root()->setPosition(platform::Vec2(screen.width / 2, 0));

    const std::vector<int64_t> ids = buttonIDs();
    for (int place = 1; place <= kPlaces; ++place) {
        const std::string n = std::to_string(place);
        auto selection = part("ImgSel_" + n);
        if (selection) selection->setVisible(false);
        // Pushed even when null: skipping a missing part would shift every later place by one.
        _selections.push_back(selection);
        _redPoints.push_back(part("redPoint_" + n));
        auto button = part<platform::ui::Button>("btn_" + n);
        _buttons.push_back(button);
        // A place without a system id keeps its button in the vector but gets no tap handler.
        if (!button || place > static_cast<int>(ids.size())) continue;
        const int64_t id = ids[static_cast<size_t>(place - 1)];
        lazy::scaleBtn(button, 0.9f, 1);
        button->addClickEventListener(whileAlive([this, id](Widget*) {
            // The tutorial hears of the tap before the view changes.
            if (g_guideManager) g_guideManager->nextStep();
            onClick(id);
        }));
    }
    // These calls need the vectors filled above: the guide looks up its buttons through button(),
    // and the red points are matched to ids by index.
    registerGuide();
    updateRedPoint(std::nullopt);
    buildMarquee();
}

// Runs from init() and again from onEnter(), because onExit() takes the names away and a footer
// that enters again must offer its buttons anew.
void BtmView::registerGuide() {
    if (!g_guideManager) return;
    for (int place = 1; place <= kPlaces; ++place)
        if (auto b = button(place)) g_guideManager->register_(guideName(place), b);
}

// Takes a 1-based place and gives null both for a place out of range and for a button the layout
// lacks. Before init() has run the vector is empty, so every place gives null.
std::shared_ptr<platform::ui::Button> BtmView::button(int place) const {
    return place >= 1 && place <= static_cast<int>(_buttons.size()) ? _buttons[static_cast<size_t>(place - 1)] : nullptr;
}
std::shared_ptr<platform::Node> BtmView::selection(int place) const {
    return place >= 1 && place <= static_cast<int>(_selections.size()) ? _selections[static_cast<size_t>(place - 1)]
                                                                        : nullptr;
}
std::shared_ptr<platform::Node> BtmView::redPoint(int place) const {
    return place >= 1 && place <= static_cast<int>(_redPoints.size()) ? _redPoints[static_cast<size_t>(place - 1)]
                                                                       : nullptr;
}

void BtmView::onClick(int64_t systemID) {
    if (!g_sceneManager) return;
    g_sceneManager->changeViewBySysID(systemID, Json{{"from", "btm"}});
    // 100 is the main view itself (kMainViewID), so a tap on it does not count as leaving. The
    // call comes after the view change has been requested.
    if (systemID != 100) g_sceneManager->leaveMainByFooter();
}

// Without an id every place is refreshed; with one, just the places that carry it. The loop ends
// at the shorter of the two lists, so surplus ids or places are left alone.
void BtmView::updateRedPoint(std::optional<int64_t> systemID) {
    if (!g_systemModelManager) return;
    const std::vector<int64_t> ids = buttonIDs();
    for (size_t i = 0; i < ids.size() && i < _redPoints.size(); ++i) {
        if (systemID && *systemID != ids[i]) continue;
        if (_redPoints[i]) _redPoints[i]->setVisible(g_systemModelManager->isRedPoint(ids[i]));
    }
}

BtmView& BtmView::moveType(const std::string& style) {
    if (style == "in") {
        // The resting position has to be read before the node is moved, since it is the target of
        // the slide. From a rest at y 0 the footer jumps to -120 and eases back up to 0 in half a
        // second.
        const platform::Vec2 rest = getPosition();
        setPosition(platform::Vec2(rest.x, rest.y - kSlide));
        runAction(platform::EaseBackOut::create(platform::MoveTo::create(kSlideSeconds, rest)));
    } else if (style == "out") {
        // The footer takes itself off its parent once it has slid out, so the caller has nothing
        // to remove afterwards. A style other than the three named here changes nothing.
        runAction(platform::Sequence::create(
            {platform::EaseBackIn::create(platform::MoveBy::create(kSlideSeconds, platform::Vec2(0, -kSlide))),
             platform::RemoveSelf::create()}));
    } else if (style == "hide") {
        removeFromParent();
    }
    return *this;
}

void BtmView::onChangeView(const Json& event) {
    const Json* param = JsonField::find(event, "param");
    const std::string view = param ? JsonField::textOr(*param, "view", "") : std::string();
    // A view that has no place in the footer matches nothing, and the mark stays on the last place
    // chosen.
    for (size_t i = 0; i < kPlaceViews.size() && i < _selections.size(); ++i) {
        if (kPlaceViews[i] != view) continue;
        // The old mark is hidden before the new one is shown. In the other order, choosing the
        // same place twice would leave its mark hidden.
        if (_selected) _selected->setVisible(false);
        _selected = _selections[i];
        if (_selected) _selected->setVisible(true);
        break;
    }
    // The chat button keeps out of the team view and out of the tutorial's way.
    if (_chat) _chat->setVisible(view != "TeamView" && (!g_guideManager || g_guideManager->isFinished()));
    // A broadcast runs on under every view but shows over the main view only.
    if (_marquee && _broadcasting)
        _marquee->setVisible(g_sceneManager && g_sceneManager->getCurrentViewID() == kMainViewID);
}

// Any message refreshes the unread mark, but just the system type can start the marquee. Its text
// is not taken from the event: showNextBroadcast() fetches it from the chat manager's queue.
void BtmView::onMessage(const Json& event) {
    updateChatRedPoint();
    const Json* data = JsonField::find(event, "data");
    if (!data || JsonField::wholeOr(*data, "msgType", 0) != ChatManager::kChatMsgTypeSystem) return;
    // A broadcast running now keeps the screen; the new one waits for its end.
    if (!_broadcasting) showNextBroadcast();
}

void BtmView::buildMarquee() {
    const platform::Size screen = platform::Director::getInstance().getVisibleSize();
    _marquee = platform::Node::create();
    _marquee->setPosition(platform::Vec2(screen.width / 2, screen.height - kMarqueeTop));
    _marquee->setVisible(false);
    auto bg = platform::Scale9Sprite::create(kMarqueeBg);
    bg->setContentSize(platform::Size(kMarqueeWidth, kMarqueeHeight));
    _marquee->addChild(bg);
    // The clip has the size of the background and cuts the text off at both ends. The label is its
    // child, so label positions count from the clip's lower left corner, with x running from 0 to
    // kMarqueeWidth in view.
    auto clip = platform::ui::Layout::create();
    clip->setClippingEnabled(true);
    clip->setContentSize(platform::Size(kMarqueeWidth, kMarqueeHeight));
    clip->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    _marquee->addChild(clip);
    // The broadcast is shown as plain text: a message carries no markup of ours.
    _marqueeLabel = lazy::newLabel("", 32);
    // Anchored at its left edge, the label starts just outside the right border when its x is
    // kMarqueeWidth; showNextBroadcast() relies on this for its distance.
    _marqueeLabel->setAnchorPoint(platform::Vec2(0, 0.5f));
    clip->addChild(_marqueeLabel);
    addChild(_marquee, kMarqueeZOrder);
    // A message already waiting when the footer is built starts here, without a new event to
    // prompt it.
    showNextBroadcast();
}

// Starts the next text or, when none is waiting, ends the chain. It is called at the start, by a
// new system message while idle, and by the label's own sequence after each run.
void BtmView::showNextBroadcast() {
    if (!_marquee || !_marqueeLabel) return;
    auto message = g_chatManager ? g_chatManager->getNextBroadcastMsg() : std::nullopt;
    _marqueeLabel->stopAllActions();
    if (!message) {
        // Cleared so that the next system message may start a chain again; if it stayed set,
        // onMessage() would wait for an end that never comes.
        _broadcasting = false;
        _marquee->setVisible(false);
        return;
    }
    _broadcasting = true;
    _marquee->setVisible(g_sceneManager && g_sceneManager->getCurrentViewID() == kMainViewID);
    _marqueeLabel->setString(JsonField::textOr(*message, "message", ""));
    _marqueeLabel->setPosition(platform::Vec2(kMarqueeWidth, 50));
    // Measured after setString(), because the width belongs to the new text. A text 300 wide
    // travels 800, from x 500 to -300, where its right edge leaves the clip; at speed 100 that
    // takes 8 seconds. Longer texts take more time but move at the same speed.
    const float distance = kMarqueeWidth + _marqueeLabel->getContentSize().width;
    _marqueeLabel->runAction(platform::Sequence::create(
        {platform::MoveBy::create(distance / kMarqueeSpeed, platform::Vec2(-distance, 0)),
         platform::CallFunc::create(whileAlive([this] { showNextBroadcast(); }))}));
}

void BtmView::onEnter() {
    Screen::onEnter();
    registerGuide();
    // Without the context the footer still answers taps, but it hears no view changes or chat
    // events.
    if (!g_gameContext) return;
    auto on = [this](const char* name, auto fn) { keep(g_gameContext->addEvt(name, whileAlive(fn))); };
    on(CITY_MSG::NEW_CHANGE_VIEW, [this](Json& event) { onChangeView(event); });
    on(CHAT_MSG::MESSAGE, [this](Json& event) { onMessage(event); });
    on(CHAT_MSG::WHISPER, [this](Json& event) { onChatWhisperClicked(event); });
    on(CHAT_MSG::READ_STATUS, [this](Json&) { onReadStauts(); });
    on(CHAT_MSG::SHOW_CHAT_BUTTON, [this](Json& event) { onShowChatButton(event); });
}

// Withdraws the names of all six places, whether or not a button stood behind each of them.
void BtmView::onExit() {
    if (g_guideManager)
        for (int place = 1; place <= kPlaces; ++place) g_guideManager->unregister(guideName(place));
    Screen::onExit();
}

void BtmView::onChatWhisperClicked(const Json& event) {
    const Json* found = JsonField::find(event, "data");
    // An event without data still opens or turns the chat, with a null player.
    const Json player = found ? *found : Json();
    auto layer = g_tipManager ? g_tipManager->getTipsByName(TipManager::CHAT_LAYER_NAME) : nullptr;
    if (!layer) {
        if (g_tipManager) g_tipManager->showChatDialog(player);
        return;
    }
    // The private chat is open: it turns to the player instead of a second one opening.
    auto chat = layer->getChildByName(TipManager::CHAT_NAME);
    if (!chat) return;
    // The chat view may be attached to the node or be the node itself, so both are tried. A failed
    // cast gives null, and then nothing is turned.
    auto* view = dynamic_cast<ChatWhisperView*>(c_Base::of(chat.get()));
    if (!view) view = dynamic_cast<ChatWhisperView*>(chat.get());
    if (view) view->showChatWhisper(player);
}

void BtmView::onReadStauts() { updateChatRedPoint(); }

void BtmView::onShowChatButton(const Json& event) {
    if (!_chat) return;
    const Json* data = JsonField::find(event, "data");
    const Json* show = JsonField::find(event, "isShow");
    // The flag may stand in the event itself or inside its data, and the event's own flag wins. A
    // value that is not a boolean is ignored, so the button keeps its state.
    if (!show && data) show = JsonField::find(*data, "isShow");
    if (show && show->is_boolean()) _chat->setVisible(show->get<bool>());
}

void BtmView::updateChatRedPoint() {
    if (_chatRedPoint) _chatRedPoint->setVisible(g_chatManager && g_chatManager->isMsgUnread());
}

// Repeated calls give the same button. It begins kChatSlide to the right of its rest and moves
// back by the same amount: with a screen 1000 wide, a side offset of 40 and a picture 100 wide, it
// starts at x 1110 and rests at 910.
std::shared_ptr<platform::Node> BtmView::createChatButton() {
    if (_chat) return _chat;
    auto chat = platform::ui::ImageView::create(kChatImage);
    chat->setTouchEnabled(true);
    const platform::Size screen = platform::Director::getInstance().getVisibleSize();
    const float side = static_cast<float>(g_launcherConfig.ADPAT_OFFSET_X);
    const platform::Vec2 rest(screen.width - side - chat->getContentSize().width / 2, 260);
    chat->setPosition(platform::Vec2(rest.x + kChatSlide, rest.y));
    chat->runAction(platform::Sequence::create(
        {platform::DelayTime::create(kChatSlideDelay),
         platform::MoveBy::create(kChatSlideSeconds, platform::Vec2(-kChatSlide, 0))}));
    chat->addTouchEventListener(
        whileAlive([this](Widget*, Widget::TouchEventType type) { onChatTouch(static_cast<int>(type)); }));
    _chatRedPoint = lazy::addRedPoint(chat, platform::Vec2(90, 90));
    addChild(chat, kChatZOrder);
    _chat = chat;
    // Needs _chatRedPoint set just above; called earlier, it would do nothing and the mark would
    // not reflect the unread state.
    updateChatRedPoint();
    return chat;
}

void BtmView::onChatTouch(int touchEvent) {
    auto chat = std::dynamic_pointer_cast<Widget>(_chat);
    if (!chat) return;
    const auto type = static_cast<Widget::TouchEventType>(touchEvent);
    const platform::Size screen = platform::Director::getInstance().getVisibleSize();
    const float side = static_cast<float>(g_launcherConfig.ADPAT_OFFSET_X);
    if (type == Widget::TouchEventType::MOVED) {
        // The button follows the finger, kept on the screen.
        platform::Vec2 at = chat->getParent()->convertToNodeSpace(chat->getTouchMovePosition());
        at.x = std::clamp(at.x, side, screen.width - side);
        at.y = std::clamp(at.y, 0.0f, screen.height);
        chat->setPosition(at);
    } else if (type == Widget::TouchEventType::ENDED) {
        const platform::Vec2 moved = chat->getTouchEndPosition() - chat->getTouchBeganPosition();
        // Squared lengths are compared, which spares the root. A shift of (6, 8) gives 100 and
        // still counts as a tap; (8, 8) gives 128 and is a drag, which leaves the button where it
        // was dropped.
        if (moved.x * moved.x + moved.y * moved.y <= kChatTapRange * kChatTapRange && g_tipManager)
            g_tipManager->showChatDialog();
    }
}
