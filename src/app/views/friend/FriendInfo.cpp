/*
 * Shows one player's record and turns the buttons into server requests and game events. Adding,
 * deleting and blocking all end in closeAfter, which waits for the reply, hides the card and
 * dispatches an event for other screens; deleting and blocking pass through confirm first. Reply
 * callbacks are wrapped in whileAlive, because a reply can come after the card has gone.
 */
#include "app/views/friend/FriendInfo.h"

#include <nlohmann/json.hpp>

#include "app/battleflow/BattleManager.h"
#include "app/common/c_friendIcon.h"
#include "app/utility/lazy.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/FriendManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "serviceModel/EventNames.h"

using platform::Json;
using platform::JsonField;

namespace {

// Initializing this constant runs install, so no other code has to call it; the value itself
// carries nothing.
const bool registered = [] {
    FriendInfo::install();
    return true;
}();

constexpr const char* kButtons[] = {"btnAdd",     "btnDelete",   "btnBlackList", "btnWhisper",
                                    "btnSendMail", "btnCheck",   "btnFight"};

void say(const std::string& text) {
    if (g_tipManager) g_tipManager->flyMsg(text);
}

void dispatch(Json event) {
    if (g_gameContext) g_gameContext->dispatchEvt(event);
}

bool isFriend(int64_t id) { return g_friendManager && g_friendManager->isFriend(id); }

}  // namespace

void FriendInfo::install() {
    TipManager::setOpener(NAME, [](const TipManager::TipArgs& args) { return std::make_shared<FriendInfo>(args.arg("player")); });
}

// Anything but an object becomes an empty record, so the lookups below have an object to search
// and id() gives 0.
FriendInfo::FriendInfo(const Json& player)
    : _player(std::make_unique<Json>(player.is_object() ? player : Json::object())) {
    setName(NAME);
    if (!loadContent(kLayout)) return;
    setText("lblTitle", texts::get(kTextTitle));
    setText("btnAdd", texts::get(kTextAdd));
    setText("btnDelete", texts::get(kTextDelete));
    setText("btnBlackList", texts::get(kTextBlock));
    setText("btnWhisper", texts::get(kTextWhisper));
    setText("btnSendMail", texts::get(kTextMail));
    setText("btnCheck", texts::get(kTextCheck));
    setText("btnFight", texts::get(kTextFight));
    for (const char* name : kButtons) lazy::scaleBtn(part<platform::ui::Widget>(name), kPressedScale);
    if (auto* head = c_friendIcon::bindHead(part("ProjectNode"))) head->setData(*_player);
    // Friendship is read once, so the choice between add and delete stays as it was when the card
    // was built.
    const bool friendNow = isFriend(id());
    show("btnAdd", !friendNow);
    show("btnDelete", friendNow);
    onClick("btnClose", [this] { hide(); });
    onClick("btnAdd", [this] { onAdd(); });
    onClick("btnDelete", [this] { onDelete(); });
    onClick("btnBlackList", [this] { onBlock(); });
    onClick("btnWhisper", [this] { onWhisper(); });
    onClick("btnSendMail", [] { say(texts::get(kTextMailClosed)); });
    onClick("btnCheck", [this] { onCheck(); });
    onClick("btnFight", [this] { onFight(); });
}

FriendInfo::~FriendInfo() = default;

int64_t FriendInfo::id() const { return JsonField::wholeOr(*_player, "ID", 0); }

std::string FriendInfo::name() const { return JsonField::shownTextAt(*_player, "name"); }

// Runs `then` only when the answer is button 2, the confirming one; any other answer drops it. The
// callback owns `then`, so it outlives this call.
void FriendInfo::confirm(const std::string& text, std::function<void()> then) {
    if (!g_tipManager) return;
    g_tipManager->showConfirm(whileAlive([then = std::move(then)](int button) {
                                  if (button == 2) then();
                              }),
                              texts::get(kTextConfirmTitle), Json(text), texts::get(kTextCancel),
                              texts::get(kTextConfirm));
}

// One `field` names the player in the request, the reply and the event: adding player 7 sends
// {targetID: 7} and, once the reply repeats the 7, dispatches it under the same key. A reply
// without the field gives 0. `field` and `event` are captured as bare pointers, so they must
// outlive the request, as string literals do.
void FriendInfo::closeAfter(const char* key, const char* field, const char* event, std::optional<int> message) {
    if (!g_svrManager) return;
    g_svrManager->s_httpRequest(key, whileAlive([this, field, event, message](const Json& reply, const std::string&) {
                                    if (message) say(texts::get(*message, name()));
                                    hide();
                                    dispatch({{"name", event}, {field, JsonField::wholeOr(reply, field, 0)}});
                                }),
                                Json{{field, id()}});
}

void FriendInfo::onAdd() { closeAfter("AskForFriend", "targetID", FRIEND_MSG::ADD_FRIEND, kTextSent); }

void FriendInfo::onDelete() {
    confirm(texts::get(kTextDeleteAsk, name()),
            [this] { closeAfter("DelFriend", "friendID", FRIEND_MSG::DEL_FRIEND, std::nullopt); });
}

void FriendInfo::onBlock() {
    if (g_friendManager && g_friendManager->isPlayerInBlacklist(id())) return say(texts::get(kTextBlocked, name()));
    // One question serves both cases: `why` adds the clause about losing a friend and stays empty
    // for anyone else.
    const std::string why = isFriend(id()) ? texts::get(kTextBlockFriend) : std::string();
    confirm(texts::get(kTextBlockAsk, why, name()),
            [this] { closeAfter("AddBlacklist", "friendID", FRIEND_MSG::ADD_BLACKLIST, kTextBlockDone); });
}

void FriendInfo::onWhisper() {
    // A null `friendDB` means no friend list has come yet, so the friend check in whisper() would
    // have nothing to go by. It runs after the reply instead; without a server manager it runs at
    // once.
    if (g_friendManager && g_friendManager->getValue("friendDB").is_null() && g_svrManager) {
        g_svrManager->s_httpRequest("QueryFriend", whileAlive([this](const Json&, const std::string&) { whisper(); }),
                                    Json::object());
        return;
    }
    whisper();
}

void FriendInfo::whisper() {
    if (!isFriend(id())) return say(texts::get(kTextNotFriend));
    // The record is copied before hide(), so the event doesn't depend on a card that is being
    // closed.
    const Json record = *_player;
    hide();
    dispatch({{"name", CHAT_MSG::WHISPER}, {"data", record}});
}

void FriendInfo::onCheck() {
    if (!g_svrManager) return;
    g_svrManager->s_httpRequest("QueryRoleDetailInfo", whileAlive([](const Json& reply, const std::string&) {
                                    if (g_tipManager) g_tipManager->showOpponentInfo(reply);
                                }),
                                Json{{"targetID", id()}});
}

void FriendInfo::onFight() {
    if (!g_svrManager) return;
    g_svrManager->s_httpRequest("QueryRoleDetailInfo", whileAlive([](const Json& reply, const std::string&) {
                                    if (!g_battleManager) return;
                                    Json detail = reply.is_object() ? reply : Json::object();
                                    // A missing or non-object `baseInfo` gives a null face. The
                                    // type check has to come first, because value() throws on
                                    // anything but an object.
                                    const Json face = JsonField::find(detail, "baseInfo") && detail["baseInfo"].is_object()
                                                          ? detail["baseInfo"].value("face", Json())
                                                          : Json();
                                    // Works on the copy, as the reply is const. When the reply had
                                    // no `baseInfo`, operator[] creates it here.
                                    if (g_uiHelper) detail["baseInfo"]["face"] = g_uiHelper->getFaceResByID(face);
                                    g_battleManager->battleStart(G_BATTLE_TYPE_TAB::BattlePlayer, detail);
                                }),
                                Json{{"targetID", id()}});
}
