/*
 * Lists the recommended players and sends a friend request for the row that is tapped. A refresh
 * starts the cool-down and asks the server; rebuild then reads the records from the friend
 * manager, not from the reply, and fills _list and _rows side by side. Both must keep the same
 * order, because a row is taken out of both by one position.
 */
#include "app/views/friend/FriendRecommend.h"

#include <nlohmann/json.hpp>

#include "app/utility/lazy.h"
#include "app/views/friend/FriendCell2.h"
#include "app/views/friend/FriendRows.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/FriendManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scheduler.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListView.h"
#include "serviceModel/EventNames.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = [] {
    TipManager::setOpener(FriendRecommend::NAME,
                          [](const TipManager::TipArgs&) { return std::make_shared<FriendRecommend>(); });
    return true;
}();

constexpr float kPressedScale = 1.1f;

}  // namespace

FriendRecommend::FriendRecommend() {
    setName(NAME);
    if (!loadContent(kLayout)) return;
    setText("lblTitle", texts::get(kTextTitle));
    setText("btnRefresh", texts::get(kTextRefresh));
    lazy::scaleBtn(part<platform::ui::Widget>("btnRefresh"), kPressedScale);
    onClick("btnClose", [this] { hide(); });
    onClick("btnRefresh", [this] { refresh(); });
    if (auto panel = part("Panel_1")) {
        // The dialog's own list stands where the layout's list was.
        if (auto old = optionalPart("lv")) old->removeFromParent();
        _list = platform::ui::ListView::create();
        _list->setName("recommendList");
        _list->setDirection(platform::ui::ScrollView::Direction::VERTICAL);
        _list->setClippingEnabled(true);
        _list->setContentSize(panel->getContentSize());
        panel->addChild(_list);
    }
}

FriendRecommend::~FriendRecommend() = default;

void FriendRecommend::onEnter() {
    TipBase::onEnter();
    if (g_gameContext) {
        // The two events name the player under different keys, `targetID` here and `friendID`
        // below, the same ones the player card puts into them.
        keep(g_gameContext->addEvt(FRIEND_MSG::ADD_FRIEND, whileAlive([this](Json& event) {
            onAsked(JsonField::wholeOr(event, "targetID", 0));
        })));
        keep(g_gameContext->addEvt(FRIEND_MSG::ADD_BLACKLIST, whileAlive([this](Json& event) {
            removeRow(JsonField::wholeOr(event, "friendID", 0));
        })));
    }
    // onEnter may run again for the same dialog; the flag keeps the automatic refresh to the first
    // time.
    if (_opened) return;
    _opened = true;
    refresh();
}

void FriendRecommend::onExit() {
    _tick = platform::Registration();
    TipBase::onExit();
}

void FriendRecommend::refresh() {
    // Comes before the request, so the button is already disabled while the reply is awaited.
    startCoolDown();
    if (!g_svrManager) return;
    g_svrManager->s_httpRequest("Recommend", whileAlive([this](const Json&, const std::string&) { rebuild(); }),
                                Json::object());
}

void FriendRecommend::startCoolDown() {
    _seconds = kCoolDownSeconds;
    if (auto button = part<platform::ui::Button>("btnRefresh")) {
        button->setEnabled(false);
        button->setBright(false);
        if (auto* caption = button->getTitleRenderer()) caption->setVisible(false);
    }
    show("lblCD", true);
    setText("lblCD", texts::get(kTextCoolDown, _seconds));
    // Assigning to _tick replaces a tick still running, so a refresh during the cool-down starts
    // again from 10 instead of counting down twice a second.
    _tick = platform::Director::getInstance().getScheduler().schedule(whileAlive([this](float) { tick(); }), 1.0f);
}

// The label starts at 10, nine ticks show 9 down to 1, and the tenth reaches 0, hides the label
// and gives the button back.
void FriendRecommend::tick() {
    --_seconds;
    if (_seconds > 0) {
        setText("lblCD", texts::get(kTextCoolDown, _seconds));
        return;
    }
    show("lblCD", false);
    if (auto button = part<platform::ui::Button>("btnRefresh")) {
        button->setEnabled(true);
        button->setBright(true);
        if (auto* caption = button->getTitleRenderer()) caption->setVisible(true);
    }
    // Stands last because it drops the registration whose callback is running right now.
    _tick = platform::Registration();
}

void FriendRecommend::rebuild() {
    // _list stays null when the layout didn't load or has no "Panel_1".
    if (!_list) return;
    _list->removeAllItems();
    _rows.clear();
    const Json records = g_friendManager ? g_friendManager->getRecommendList() : Json();
    auto handler = whileAlive([this](int tag) { ask(tag); });
    // Without a friend manager `records` is null, not an array, and the list ends up empty.
    for (size_t i = 0; records.is_array() && i < records.size(); ++i) {
        Json data = records[i];
        // Places count from 1, as in FriendRows::remove: the third record gets index 3, and its
        // button the tag 3.
        data["index"] = int(i + 1);
        auto row = platform::ui::create<FriendCell2>();
        row->setData(data, handler);
        _list->pushBackCustomItem(row);
        _rows.push_back(row);
    }
    _list->doLayout();
    _list->jumpToTop();
}

// Looks the tag up in the rows' stored `index`; a tag no row has sends nothing. The request
// carries the player's id rather than the tag, because rows may be renumbered before the reply
// comes.
void FriendRecommend::ask(int tag) {
    for (const auto& row : _rows) {
        if (JsonField::wholeOr(row->data(), "index", 0) != tag) continue;
        if (!g_svrManager) return;
        g_svrManager->s_httpRequest("AskForFriend", whileAlive([this](const Json& reply, const std::string&) {
                                        onAsked(JsonField::wholeOr(reply, "targetID", 0));
                                    }),
                                    Json{{"targetID", JsonField::wholeOr(row->data(), "ID", 0)}});
        return;
    }
}

// An id without a row, such as a player added from a card opened elsewhere or one already taken
// out, shows no message and changes nothing.
void FriendRecommend::onAsked(int64_t targetID) {
    for (const auto& row : _rows) {
        if (JsonField::wholeOr(row->data(), "ID", 0) != targetID) continue;
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextSent, JsonField::shownTextAt(row->data(), "name")));
        // The message above needs the row's name, so removal comes after it. The return must
        // follow at once, since erasing from _rows invalidates this loop's iterator.
        removeRow(targetID);
        return;
    }
}

void FriendRecommend::removeRow(int64_t id) { FriendRows::remove(_list.get(), _rows, id); }
