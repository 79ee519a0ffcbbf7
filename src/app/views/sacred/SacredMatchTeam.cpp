/*
 * Asks the world again and again for a place in a room until one is found or the search ends. The
 * timer started on entering drives tick(), which updates the text and calls ask() at intervals;
 * _asking keeps a second request from overlapping the first. The button, the no-room event, the
 * give-up and a successful reply all end in close(), where _done lets the first one win.
 */
#include "app/views/sacred/SacredMatchTeam.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/views/sacred/SacredMatchChallenger.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/SacredManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = [] {
    TipManager::setOpener(SacredMatchTeam::NAME, [](const TipManager::TipArgs& args) {
        return std::make_shared<SacredMatchTeam>(args.action);
    });
    return true;
}();

}  // namespace

SacredMatchTeam::SacredMatchTeam(std::function<void()> onRoom) : _onRoom(std::move(onRoom)) {
    if (!loadWaiting(kLayout)) return;
    if (auto button = part<platform::ui::Button>("btnCancel")) {
        button->setTitleText(texts::get(kTextClose));
        button->addClickEventListener(whileAliveForLife([this](platform::ui::Widget*) { close(); }));
    }
}

SacredMatchTeam::~SacredMatchTeam() = default;

void SacredMatchTeam::onEnter() {
    TipBase::onEnter();
    _timer = platform::Director::getInstance().getScheduler().schedule(whileAlive([this](float) { tick(); }), 1);
    if (g_gameContext) _listener = g_gameContext->addEvt(kNoRoomEvent, whileAlive([this](Json&) { close(); }));
}

void SacredMatchTeam::onExit() {
    _timer = platform::Registration();
    _listener = platform::Registration();
    TipBase::onExit();
}

void SacredMatchTeam::close() {
    // Several endings can arrive one after another; the later ones find _done set and do nothing,
    // so hide() is called once from here.
    if (_done) return;
    _done = true;
    _timer = platform::Registration();
    hide();
}

void SacredMatchTeam::tick() {
    if (_done) return;
    ++_elapsed;
    if (_elapsed >= kGiveUp) {
        close();
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextGaveUp));
        return;
    }
    showWaited(_elapsed);
    // Requests fall on seconds 3, 6 and so on up to 57, at most 19 in all: second 60 is also a
    // multiple of three, but the give-up returns first.
    if (_elapsed % kEvery == 0) ask();
}

void SacredMatchTeam::ask() {
    // A placement still out is not asked for again: its answer may still seat the
    // player.
    if (_asking || !g_svrManager) return;
    _asking = true;
    SvrManager::SendOptions options;
    options.showMask = false;
    // Without this reset one failed request would block all later ones; with it the next third
    // second tries again.
    options.onFailure = whileAlive([this] { _asking = false; });
    g_svrManager->s_httpRequest("Wonderjoin", whileAlive([this](const Json&, const std::string&) {
                                    _asking = false;
                                    // The reply's body is not read: the manager's own room number
                                    // decides. With 0 or less the search goes on, and a reply
                                    // after closing no longer calls the lobby.
                                    if (_done || !g_sacredManager || g_sacredManager->getOwnRoom() <= 0) return;
                                    // Taken before close(), so the lobby can still be called if
                                    // hiding releases the dialog.
                                    auto onRoom = _onRoom;
                                    close();
                                    if (onRoom) onRoom();
                                }),
                                Json{{"type", 0}}, options);
}
