/*
 * Runs a sweep as a chain of requests and timed reveals. The opener checks the table, the first
 * onEnter sends the request, and onReply starts showAct, which credits and shows one result at a
 * time until endOfReply. From there the pirate notice or the level-up layer can lead to
 * requestRest, which sends again for what remains. _results and _next mark what is granted but not
 * yet credited, while _progress carries the count from one reply to the next.
 */
#include "app/tips/SweepInfoTip.h"

#include <nlohmann/json.hpp>

#include "app/layer/LevelUpLayer.h"
#include "app/network/Http.h"
#include "app/tips/PirateNotice.h"
#include "app/tips/SweepCell.h"
#include "app/tips/SweepFrame.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "managers/GuideManager.h"
#include "managers/LevelManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

int64_t playerLevel() { return g_selfModel ? g_selfModel->getLevel() : 0; }

// At these levels checkLevelUp shows no layer, and close() moves the guide on instead.
bool atGuildLevel() {
    const int64_t level = playerLevel();
    return level == SweepInfoTip::kGuildLevelA || level == SweepInfoTip::kGuildLevelB;
}

}  // namespace

void SweepInfoTip::installOpener() {
    // Opened with the sweep table as its first argument; a sweep of nothing opens nothing.
    TipManager::setOpener(NAME, [](const TipManager::TipArgs& args) -> std::shared_ptr<platform::Node> {
        const Json& params = args.arg("a");
        if (!params.is_object() || JsonField::wholeOr(params, "num", 0) < 1 || !JsonField::wholeAt(params, "mapID") ||
            !JsonField::wholeAt(params, "sceneID")) {
            platform::Log::warning("tips: no sweep for the sweep results ({})", params.dump());
            return nullptr;
        }
        return std::make_shared<SweepInfoTip>(params);
    });
}

// _results starts as an empty array, so onExit can ask for its size even when no reply has come.
SweepInfoTip::SweepInfoTip(const Json& params)
    : _params(std::make_unique<Json>(params)),
      _results(std::make_unique<Json>(Json::array())),
      _progress(JsonField::wholeOr(params, "num", 0)) {
    setName(NAME);
    auto root = loadContent(kLayout);
    if (!root) return;
    _list = SweepFrame::fill(root, texts::get(kTextTitle), kTextSweeping, kTextContinue, whileAlive([this] { close(); }));
    if (auto title = part<platform::ui::Text>("Label_98"))
        title->enableOutline(platform::Color4B(0, 0, 0, 255), 2);
}

SweepInfoTip::~SweepInfoTip() = default;

void SweepInfoTip::onEnter() {
    TipBase::onEnter();
    *_onStage = true;
    // Coming back on stage must not start a second sweep, so only the first entry sends.
    if (_sent) return;
    _sent = true;
    sendRequest();
}

void SweepInfoTip::onExit() {
    *_onStage = false;
    // Leaving mid-reveal: what the server granted and the dialog has not shown is credited.
    if (_next < _results->size()) creditResults(*_results, _next);
    *_results = Json::array();
    // With _results empty and _next at 0, a delayed showAct finds nothing to reveal; the flags
    // below stop a continuation that is still waiting.
    _next = 0;
    _pending = false;
    _closed = true;
    lowerMask();
    TipBase::onExit();
}

// Credits the drops of the results from index `from` on. Leaving with 5 results and _next at 2
// credits indices 2 to 4, as showAct has credited the first two.
void SweepInfoTip::creditResults(const Json& results, size_t from) {
    if (!g_svrManager || !results.is_array()) return;
    for (size_t i = from; i < results.size(); ++i)
        if (const Json* drops = JsonField::find(results[i], "dropData"); drops && drops->is_array())
            for (const Json& drop : *drops) g_svrManager->dealWithDropDB(drop);
}

void SweepInfoTip::sendRequest() {
    if (!g_svrManager) return;
    Json params = *_params;
    // Only the count changes between requests; the other fields stay as the opener got them.
    params["num"] = _progress.remaining();
    *_params = params;
    // The reply may come after the dialog has gone: its drops are then credited whole.
    std::weak_ptr<bool> onStage = _onStage;
    g_svrManager->s_httpRequest(
        "MopupBarrier",
        [this, onStage](const Json& results, const std::string&) {
            auto here = onStage.lock();
            if (here && *here) onReply(results);
            else creditResults(results, 0);
        },
        params);
}

void SweepInfoTip::onReply(const Json& results) {
    *_results = results.is_array() ? results : Json::array();
    _next = 0;
    _progress.beginReply();
    // A mask still up is not raised again, so a single _hideMask answers it.
    if (!_masked && g_http) {
        g_http->_showMask();
        _masked = true;
    }
    // A reply without results has nothing to reveal: its end comes at once.
    if (_results->empty()) {
        endOfReply();
        return;
    }
    showAct();
}

void SweepInfoTip::showAct() {
    if (_next >= _results->size()) return;
    // _next moves past the result in the same step that credits it. onExit credits from _next on,
    // so no result is counted twice or left out.
    const Json& result = (*_results)[_next++];
    const Json* drops = JsonField::find(result, "dropData");
    if (g_svrManager && drops && drops->is_array())
        for (const Json& drop : *drops) g_svrManager->dealWithDropDB(drop);
    auto cell = platform::ui::create<SweepCell>();
    const int64_t ordinal = _progress.reveal();
    cell->setData(drops ? *drops : Json::array(), JsonField::find(result, "exp") ? result["exp"] : Json(0),
                  JsonField::find(result, "gold") ? result["gold"] : Json(0), ordinal);
    _cells.push_back(cell);
    SweepFrame::append(_list.get(), cell, _progress.slidesAfterReveal());
    const bool last = _next >= _results->size();
    // The last result stands for its delay too before the notices of endOfReply come up.
    delayCall(static_cast<float>(_progress.stepDelay()), [this, last] {
        if (last) endOfReply();
        else showAct();
    });
}

// Empties the results first: they are all credited by now, and closing from a notice must not
// credit them again.
void SweepInfoTip::endOfReply() {
    *_results = Json::array();
    _next = 0;
    checkPirate();
    checkLevelUp();
    showDone();
    lowerMask();
}

void SweepInfoTip::showDone() {
    show("btn_continue", true);
    show("lblSweep", false);
}

void SweepInfoTip::checkPirate() {
    PirateNotice::show({kTextPirate, kTextPirateOn, kTextPirateHunt}, whileAlive([this] {
                           if (_progress.wantsMore()) requestRest();
                           else showDone();
                       }));
}

void SweepInfoTip::checkLevelUp() {
    if (!g_levelManager) return;
    const Json levelUp = g_levelManager->getLevelUp();
    if (levelUp.is_null()) return;
    // At the guild's levels the tutorial takes over once the dialog closes.
    if (atGuildLevel()) {
        g_levelManager->setguildOpen(true);
        return;
    }
    auto parent = getParent();
    auto layer = platform::ui::create<LevelUpLayer>(levelUp, std::string(LevelUpLayer::kSweep));
    if (!parent || !layer) return;
    layer->setName(kLevelUpName);
    // The layer holds this handler, so a strong pointer to the layer inside it would keep the
    // layer alive for good.
    std::weak_ptr<LevelUpLayer> shown = layer;
    layer->setClickHandler(whileAlive([this, shown] {
        if (auto done = shown.lock()) done->removeFromParent();
        goOn();
    }));
    parent->addChild(layer, kLevelUpZ);
}

// Follows the level-up layer. At the configured star list level the dialog closes and the guide
// goes on in the campaign, without asking for the rest; if no level is configured, the sweep
// simply continues.
void SweepInfoTip::goOn() {
    const auto starList = g_clientDB ? g_clientDB->getCtrlWhole("starlist_level") : std::nullopt;
    if (starList && playerLevel() == *starList) {
        close();
        if (g_sceneManager) g_sceneManager->changeViewBySysID(kCampaignTab);
        if (g_guideManager) g_guideManager->nextStep();
        return;
    }
    if (_progress.wantsMore()) requestRest();
}

void SweepInfoTip::requestRest() {
    // The pirate notice and the level-up both lead here; the rest is asked for once.
    if (_closed || !_progress.claimContinuation()) return;
    _pending = true;
    delayCall(static_cast<float>(SweepProgress::kContinueDelay), [this] {
        // Tested again because the dialog can close during the wait.
        if (_closed || !_pending) return;
        _pending = false;
        sendRequest();
    });
}

// endOfReply and onExit both call this; _masked makes sure the mask is taken down once for each
// time it was raised.
void SweepInfoTip::lowerMask() {
    if (!_masked) return;
    _masked = false;
    if (g_http) g_http->_hideMask();
}

void SweepInfoTip::close() {
    if (_closed) return;
    // Set before hide(), so a second tap or a waiting continuation finds the dialog closed. The
    // guide step comes after hiding and needs both the guild flag from checkLevelUp and a guild
    // level.
    _closed = true;
    _pending = false;
    hide();
    if (g_levelManager && g_levelManager->getguildOpen() && atGuildLevel() && g_guideManager) g_guideManager->nextStep();
}
