/*
 * Counts the wait for an opposing room and, in the captain's dialog, sends the battle request. The
 * constructor fills the seat rows once from the room info the sacred manager holds and then sends
 * the request; entering the scene starts a one-second timer that drives tick(). The captain's
 * reply and the give-up both pass through stop(), which sets _done and drops the timer, before the
 * dialog hides. After that, control goes either to the replay view or back to the lobby through
 * _onStop.
 */
#include "app/views/sacred/SacredMatchChallenger.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "config/Texts.h"
#include "managers/SacredManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

// Runs during static initialization, so the opener is set before the game's own code can ask for
// the dialog; the bool itself is not read.
const bool registered = [] {
    TipManager::setOpener(SacredMatchChallenger::NAME, [](const TipManager::TipArgs& args) {
        // A value that does not read as a whole number counts as 0 and opens the member's dialog,
        // which sends no request.
        return std::make_shared<SacredMatchChallenger>(JsonField::whole(args.arg("isCaptain")).value_or(0) == 1,
                                                       args.action);
    });
    return true;
}();

}  // namespace

SacredMatchChallenger::SacredMatchChallenger(bool captain, std::function<void()> onStop)
    : _captain(captain), _onStop(std::move(onStop)) {
    if (!loadWaiting(kLayout)) return;
    setText("lblCapName", texts::get(kTextName));
    setText("lblCapNum", texts::get(kTextChallenges));
    fillRows();
    // A refused layout returns above, so no battle is asked for without a window to show the wait.
    if (_captain) start();
}

SacredMatchChallenger::~SacredMatchChallenger() = default;

void SacredMatchChallenger::fillRows() {
    const Json* slots = g_sacredManager ? JsonField::find(g_sacredManager->getValue("roomInfo"), "data") : nullptr;
    const int64_t self = g_selfModel ? g_selfModel->getRoleID() : 0;
    for (int n = 1; n <= 5; ++n) {
        // Rows count from 1 and slots from 0: row 5 reads slots[4] and needs at least five slots.
        // Rows past a shorter array, or without room info, stay blank.
        const Json* seat = slots && slots->is_array() && slots->size() >= static_cast<size_t>(n)
                               ? &(*slots)[static_cast<size_t>(n - 1)]
                               : nullptr;
        const int64_t id = seat ? JsonField::wholeOr(*seat, "roleID", 0) : 0;
        // Other players' names are their words: a plain label.
        setText(part(("lblName" + std::to_string(n)).c_str()), id ? JsonField::textOr(*seat, "name", "") : "");
        auto count = part<platform::ui::Text>("lblNum" + std::to_string(n));
        if (!count) continue;
        if (!id) {
            count->setString("");
            continue;
        }
        // The player's own count comes from the manager's wonder value, the others' from their
        // slots, where a missing field counts as 0.
        const int64_t left = id == self && g_sacredManager ? g_sacredManager->getWonderValue("challenge_num")
                                                           : JsonField::wholeOr(*seat, "challenge_num", 0);
        count->setString(std::to_string(left));
        const platform::Color3B c = left > 0 ? kSome : kNone;
        count->setTextColor(platform::Color4B(c.r, c.g, c.b, 255));
    }
}

void SacredMatchChallenger::onEnter() {
    TipBase::onEnter();
    _timer = platform::Director::getInstance().getScheduler().schedule(whileAlive([this](float) { tick(); }), 1);
}

void SacredMatchChallenger::onExit() {
    _timer = platform::Registration();
    TipBase::onExit();
}

void SacredMatchChallenger::start() {
    if (!g_svrManager) return;
    SvrManager::SendOptions options;
    options.showMask = false;
    // A refused start stays on screen until the give-up; the lobby polls
    // meanwhile.
    options.onFailure = whileAlive([this] {
        // The count runs on after a refusal, so the give-up can call _onStop a second time; the
        // callback has to bear both calls.
        if (_onStop) _onStop();
    });
    g_svrManager->s_httpRequest("WonderstartBattle", whileAlive([this](const Json& reply, const std::string&) {
                                    stop();
                                    const Json script = reply.value("battlescript", Json());
                                    hide();
                                    if (g_sceneManager)
                                        g_sceneManager->changeViewBySysID(kReplay, Json{{"data", script}});
                                }),
                                Json::object(), options);
}

void SacredMatchChallenger::stop() {
    _done = true;
    _timer = platform::Registration();
}

void SacredMatchChallenger::tick() {
    if (_done) return;
    ++_elapsed;
    // The 60th tick gives up before showing its number, so 59 is the last second displayed.
    if (_elapsed >= kGiveUp) {
        stop();
        // Copied before hide(), so the call below does not depend on this dialog outliving it. A
        // member's dialog gives up without calling back.
        auto onStop = _captain ? _onStop : nullptr;
        hide();
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextGaveUp));
        if (onStop) onStop();
        return;
    }
    showWaited(_elapsed);
}
