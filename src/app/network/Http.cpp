/*
 * Sends calls to the account or game server, checks each reply and hands it to the caller's
 * callback. A request that fails is held in _retry while a dialog offers to send it again.
 * Requests made meanwhile wait in _waiting, sorted by when they were made, and leave one at a time
 * after the retry succeeds. A counted mask covers the screen while masked requests are under way.
 * Timers and request callbacks reach the object through a weak _life, so they do nothing once it
 * is gone.
 */
#include "app/network/Http.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/utility/lazy.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/ModelRevision.h"
#include "engine/DebugLog.h"
#include "launcher/Launcher.h"
#include "launcher/LauncherConfig.h"
#include "launcher/Settings.h"
#include "managers/SceneManager.h"
#include "managers/SdkManager.h"
#include "managers/TipManager.h"
#include "platform/core/Clock.h"
#include "platform/core/JsonField.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/crypto/Md5.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/Reachability.h"
#include "platform/scene/Director.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "serviceModel/SelfModel.h"

using platform::Json;

std::unique_ptr<Http> g_http;

namespace {

// That is 9 characters before the digits, 32 digits and 2 after them. The count holds only while
// "sign" is the last field of the reply and is written without spaces.
constexpr size_t kSignTail = 43;  // ,"sign":"<32 digits>"}

// A static inside a function exists from its first use, so a factory can be installed before any
// Http object is made. It is empty until then, which _showMask tests.
Http::MaskFactory& maskFactory() {
    static Http::MaskFactory factory;
    return factory;
}

// A JSON value as it stands in a query: text as it is, anything else as JSON.
std::string valueText(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    // Null becomes empty text, so an absent host or query value does not turn up as the word
    // "null".
    if (value.is_null()) return {};
    return value.dump();
}

// What the request log may show of a table: credentials are replaced, at any depth, and
// so is the turntable winner's record (name, ID number, phone and address).
Json masked(const Json& value) {
    static const char* const kSecret[] = {"passwd", "password", "session", "token", "sign", "key", "turntableRecordDB"};
    if (value.is_array()) {
        Json out = Json::array();
        for (const Json& item : value) out.push_back(masked(item));
        return out;
    }
    if (!value.is_object()) return value;
    Json out = Json::object();
    for (const auto& [name, item] : value.items()) {
        bool secret = false;
        for (const char* s : kSecret) secret = secret || name == s;
        // A listed name loses its whole value, even an object or array, while other values are
        // searched further down. The names are compared exactly, so a new field to be hidden has
        // to be added to the list above.
        out[name] = secret ? Json("***") : masked(item);
    }
    return out;
}


bool inLoginScene() {
    platform::Director* director = platform::Director::current();
    auto scene = director ? director->getRunningScene() : nullptr;
    return scene && scene->getName() == SceneManager::LOGIN_SCENE;
}

}  // namespace

Http::Http()
    : _key(Settings::gameKey()),
      _verifySign(VERIFY_SING != 0),
      _gameSvrList(std::make_unique<Json>(Json::array())),
      _guideID(std::make_unique<Json>(nullptr)) {}

// The mask view hangs on a node that this object does not own and that may outlive it, so it is
// taken off the screen here.
Http::~Http() {
    if (_maskView) _maskView->removeFromParent();
}

// ---- URL ------------------------------------------------------------------------------

std::string Http::createURL(const std::string& host, const std::string& port, const std::string& dir) {
    std::string scheme = g_launcher && !g_launcher->httpHead.empty() ? g_launcher->httpHead : "http";
    return scheme + "://" + host + ":" + port + "/" + dir + ".php";
}

std::pair<std::string, Http::QueryPairs> Http::buildUrl(const std::string& mod, const std::string& act,
                                                        Json& params, const Json& common, bool showMask) const {
    // The caller's table itself is changed: it becomes an object if it was none, and gains "mod"
    // and "act".
    if (!params.is_object()) params = Json::object();
    params["mod"] = mod;
    params["act"] = act;
    // The table is turned into text once, after both names are in. The same text is sent and
    // signed, so a change to params after this line would not reach the server.
    const std::string paramsText = params.dump();

    std::string address;
    if (platform::JsonField::textOr(common, "svr", "") == "accountSvr") {
        const Json* list = g_launcher ? &g_launcher->GameSvrList() : nullptr;
        if (list && list->is_array() && !list->empty()) {
            // On Android and iOS a random entry of the list is used, on other platforms the last
            // one. Without a usable list the address stays empty, and call reports the failure.
            size_t index = list->size() - 1;
            if (g_launcher->isAndroid() || g_launcher->isIos())
                index = static_cast<size_t>(platform::Random::current().random(0, static_cast<int64_t>(list->size()) - 1));
            const Json& entry = (*list)[index];
            address = createURL(valueText(entry.value("host", Json())), valueText(entry.value("port", Json())),
                                valueText(entry.value("dir", Json())));
        }
    } else {
        address = _gameSvr;
    }

    QueryPairs query{{"params", paramsText}};
    std::string uuid, tm;
    if (auto it = common.find("param"); it != common.end() && it->is_object()) {
        for (const auto& [name, value] : it->items()) {
            query.emplace_back(name, valueText(value));
            // These two values go into the query like the others, but are also needed for the
            // signature. One that is missing counts as empty text there.
            if (name == "uuid") uuid = valueText(value);
            if (name == "tm") tm = valueText(value);
        }
    }
    const Json& guide = *_guideID;
    // The guide id travels only with masked requests. An unmasked one leaves it for the next
    // masked call.
    if (showMask && guide.is_number()) {
        if (auto id = platform::JsonField::wholeRoundedDown(guide)) query.emplace_back("guide", std::to_string(*id));
    }
    // The order of the joined parts is fixed: key, uuid, tm, then the params text. The server has
    // to build the same string, so neither the order nor the text may change on one side alone.
    if (_verifySign) query.emplace_back("sign", platform::Md5::hex(_key + uuid + tm + paramsText));
    return {address, query};
}

void Http::call(Callback callback, const std::string& mod, const std::string& act, Json& params,
                const Json& common, std::optional<bool> showMask, Failure onFailure,
                WhileReconnecting whileReconnecting) {
    const bool mask = showMask.value_or(true);
    auto [address, query] = buildUrl(mod, act, params, common, mask);
    // The id has gone out with this request (or was not a number to report).
    if (mask) *_guideID = nullptr;
    Pending request;
    request.address = std::move(address);
    request.query = std::move(query);
    request.callback = std::move(callback);
    request.failure = std::move(onFailure);
    request.showMask = mask;
    request.action = act;
    request.paramsText = masked(params).dump();
    // The number records when the request was made. joinLine sorts by it, so a request that fails
    // late still goes ahead of those made after it.
    request.order = ++_made;
    request.whileReconnecting = whileReconnecting;
    // The failure handler runs before this call returns, so a caller must be ready for it at once.
    if (request.address.empty()) {
        platform::Log::warning("http: no server to send {} to", act);
        fail(request);
        return;
    }
    _callUrl(std::move(request), false);
}

// ---- sending --------------------------------------------------------------------------

void Http::fail(const Pending& request) {
    if (request.failure) {
        Failure failure = request.failure;
        failure();
    }
}

// A retry passes both tests and goes out even though _retry is set. A new request is either
// dropped with its failure handler called, put in line, or sent at once when nothing is held or
// waiting.
void Http::_callUrl(Pending request, bool isRetry) {
    if (!isRetry && _retry && request.whileReconnecting == WhileReconnecting::Drop) {
        fail(request);
        return;
    }
    // Behind the dialog, or behind requests that still wait their turn after it.
    if (!isRetry && (_retry || _lineMoving || !_waiting.empty())) {
        joinLine(std::move(request));
        return;
    }
    send(std::move(request), isRetry);
}

void Http::joinLine(Pending request) {
    // The mark belongs to a request sent from the line. It is cleared on entry and set again by
    // sendNextWaiting when the turn comes.
    request.fromLine = false;
    // Finds the first waiting request made later and goes in before it: with 4 and 7 waiting, 5
    // lands between them. The line is therefore sorted at all times.
    auto later = std::upper_bound(_waiting.begin(), _waiting.end(), request.order,
                                  [](uint64_t order, const Pending& waiting) { return order < waiting.order; });
    _waiting.insert(later, std::move(request));
}

void Http::send(Pending request, bool isRetry) {
    if (request.showMask) _showMask();
    std::weak_ptr<Life> life = _life;
    auto shared = std::make_shared<Pending>(request);
    auto http = platform::HttpRequest::create(
        request.address, request.query,
        [life, shared, isRetry](platform::HttpEvent event, const platform::HttpResponse& response) {
            auto live = life.lock();
            if (!live) return;
            live->self->onEvent(*shared, isRetry, event == platform::HttpEvent::failed, response.errorCode,
                                response.statusCode, response.body);
        });
    http->setTimeout(TIMEOUT);
    http->setOwner(_life);
    if (!http->start()) {
        // Nothing will ever answer: the caller learns it now.
        platform::Log::warning("http: cannot send {}", request.action);
        // No event will follow, so everything an answer would have done is done here: the mask
        // count goes down, the caller hears of the failure and the line moves on.
        if (request.showMask) _hideMask();
        fail(request);
        if (request.fromLine) sendNextWaiting();
    }
}

void Http::onEvent(const Pending& request, bool isRetry, bool failed, int errorCode, long status,
                   const std::string& body) {
    // An error code of 200 counts as success here, like 0. The HTTP status is judged separately
    // below.
    if (failed || (errorCode != 0 && errorCode != 200)) {
        showNetAlert(request, std::to_string(errorCode), isRetry);
        return;
    }
    if (status != 200) {
        showNetAlert(request, std::to_string(status), isRetry);
        return;
    }
    // A reply nested past the reader's limit is refused here, as text that is not a reply.
    std::string error;
    std::optional<Json> parsed =
        platform::JsonReader::parse(body, request.action, platform::JsonReader::kDefaultDepth, &error);
    // A reply must be an object with a text "code". Anything else takes the same path as a network
    // error, so the user can send the request again.
    if (!parsed || !parsed->is_object() || !parsed->contains("code") || !(*parsed)["code"].is_string()) {
        if (error.rfind("nested deeper", 0) == 0)
            platform::Log::warning("http: the reply to {} is refused: {}", request.action, error);
        else
            platform::Log::warning("http: the reply to {} is not a reply object", request.action);
        showNetAlert(request, std::to_string(BAD_REPLY_CODE), isRetry);
        return;
    }
    const Json& reply = *parsed;
    // The mask is lowered here for an accepted reply and in showNetAlert for a failure. Each
    // masked request has to lower it exactly once, or the count would no longer match.
    if (request.showMask) _hideMask();
    const bool recovered = isRetry && _retry;
    // The slot is emptied before the callback runs, so requests made by the handler are not
    // treated as made during an outage.
    if (recovered) _retry.reset();

    // The signature is judged on the body before the log or a handler walks the value.
    const bool refused = reply["code"] == "success" && !replySigned(body, reply, request.action);
    if (DebugLog::enabled()) {
        std::string shown = masked(reply).dump();
        if (shown.size() > LOG_REPLY_LIMIT) shown.resize(LOG_REPLY_LIMIT);
        DebugLog::log("http:", request.action, request.paramsText, shown);
    }

    // A handler may end the client (a restart of the game): then nothing is left to send.
    std::weak_ptr<Life> alive = _life;
    const bool lineMoves = recovered || request.fromLine;
    if (refused) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(TEXT_BAD_SIGN));
        fail(request);
    } else if (request.callback) {
        // What the reply changes counts as changed, also for what its handler works out
        // half-way through.
        ModelRevision::bump();
        Callback callback = request.callback;
        callback(reply);
        ModelRevision::bump();
    }
    if (lineMoves && !alive.expired()) sendNextWaiting();
}

// The text is taken from the body as received, since writing the parsed value again could order
// the fields differently. The opening brace and the "sign" field are cut off and a closing brace
// is added: {"code":"success","sign":"..."} is hashed as "code":"success"} between the key and the
// account.
bool Http::replySigned(const std::string& body, const Json& reply, const std::string& action) const {
    auto sign = reply.find("sign");
    // The least length of 45 leaves at least one character after the cut. Below 44 the unsigned
    // subtraction further down would wrap round.
    if (sign == reply.end() || !sign->is_string() || body.size() < kSignTail + 2) return false;
    // During login and registration no account takes part in the signature, so the last part is
    // empty.
    std::string account = action == "login" || action == "register" || !g_selfModel ? std::string()
                                                                                    : g_selfModel->getAccountUUID();
    std::string signedText = body.substr(1, body.size() - 1 - kSignTail) + "}";
    return platform::Md5::hex(_key + signedText + account) == sign->get<std::string>();
}

void Http::sendNextWaiting() {
    _lineMoving = false;
    // A new failure holds the line until its retry succeeds.
    if (_retry || _waiting.empty()) return;
    Pending next = std::move(_waiting.front());
    _waiting.pop_front();
    next.fromLine = true;
    // The flag keeps new requests in line while this one is on its way. If it was the last one
    // waiting, _waiting is empty now and could not hold them back by itself.
    _lineMoving = true;
    send(std::move(next), false);
}

// ---- the network-error path -----------------------------------------------------------

void Http::showNetAlert(Pending request, const std::string& code, bool isRetry) {
    if (request.showMask) _hideMask();
    // It is no longer on its way: the line moves again after the retry.
    if (request.fromLine) _lineMoving = false;
    if (_retry && !isRetry) {
        // It was travelling when the first failure came: it waits with the new ones, in
        // the place its making gives it, unless its maker sends it again anyway.
        if (request.whileReconnecting == WhileReconnecting::Drop) {
            fail(request);
            return;
        }
        joinLine(std::move(request));
        return;
    }
    // The repeated request shows the mask even if the first attempt was made without it.
    request.showMask = true;
    // There is one slot. A retry that fails again lands here too, replaces the held copy and opens
    // the dialog once more.
    _retry = std::move(request);
    (void)lazy::delayCall(DIALOG_DELAY, [life = std::weak_ptr<Life>(_life), code] {
        if (auto live = life.lock()) live->self->openDialog(code);
    });
}

void Http::openDialog(const std::string& code) {
    // The dialog opens after a delay, and the held request may have been given up by then. In that
    // case there is nothing to offer.
    if (!_retry || !g_tipManager) return;
    const bool login = inLoginScene();
    std::string message = texts::get(login ? TEXT_NET_ERROR_LOGIN : TEXT_NET_ERROR) + " Code:" + code;
    std::vector<std::string> buttons;
    if (login)
        buttons = {texts::get(TEXT_RETRY_LOGIN)};
    else
        buttons = {texts::get(TEXT_RETRY), texts::get(TEXT_BACK_TO_LOGIN)};
    std::weak_ptr<Life> life = _life;
    auto dialog = g_tipManager->showNetworkErrorTips(
        [life](int button) {
            auto live = life.lock();
            if (!live) return;
            Http& self = *live->self;
            if (auto open = self._dialog.lock()) open->removeFromParent();
            self._dialog.reset();
            if (button == 1) {
                (void)lazy::delayCall(RETRY_DELAY, [life] {
                    auto again = life.lock();
                    // leaveToLogin may empty the slot during the retry delay, so it is looked at
                    // again before sending.
                    if (!again || !again->self->_retry) return;
                    // A copy is sent and the slot stays filled. New requests therefore keep
                    // waiting until the reply to the retry has been accepted.
                    again->self->_callUrl(*again->self->_retry, true);
                });
            } else if (button == 2) {
                self.leaveToLogin();
                if (g_sceneManager) g_sceneManager->changeScene(SceneManager::LOGIN_SCENE);
                // The game forced the return to the login: the channel login ends with it.
                if (g_sdkManager) g_sdkManager->logout();
            }
        },
        message, buttons);
    if (dialog) _dialog = dialog;
}

void Http::leaveToLogin() {
    _lineMoving = false;
    std::optional<Pending> failed;
    // Both stores are moved into locals before any failure handler runs. A handler may make a new
    // request, which then finds no held one and is sent directly, without changing the queue being
    // walked.
    failed.swap(_retry);
    std::deque<Pending> waiting;
    waiting.swap(_waiting);
    if (failed) fail(*failed);
    for (const Pending& request : waiting) fail(request);
}

// ---- servers --------------------------------------------------------------------------

void Http::setSvrInfo(std::string accountAddress, Json gameServerList) {
    // Both values are replaced together, and a game server list that is not an array becomes an
    // empty one. The lookups below can therefore walk it without a type test.
    _accountAddress = std::move(accountAddress);
    *_gameSvrList = gameServerList.is_array() ? std::move(gameServerList) : Json::array();
    DebugLog::log("http: account server", _accountAddress);
}

std::optional<int64_t> Http::getUpToDateGameSvrID() const {
    const Json& list = *_gameSvrList;
    if (list.empty()) return std::nullopt;
    return platform::JsonField::wholeAt(list[0], "gameID");
}

std::optional<Json> Http::getGameSvrInfo(int64_t id) const {
    for (const Json& entry : *_gameSvrList) {
        if (!entry.is_object()) continue;
        // An entry without a usable "gameID" never equals the id and is passed over. Reading the
        // field directly below relies on this, because a const value must have the key.
        if (platform::JsonField::wholeAt(entry, "gameID") != id) continue;
        return Json{{"gameID", entry["gameID"]},
                    {"name", entry.value("name", Json(""))},
                    {"url", createURL(valueText(entry.value("host", Json())), valueText(entry.value("port", Json())),
                                      valueText(entry.value("dir", Json())))},
                    {"state", entry.value("state", Json())},
                    {"onlineTime", entry.value("onlineTime", Json())}};
    }
    platform::Log::warning("http: no game server {}", id);
    return std::nullopt;
}

// ---- mask -----------------------------------------------------------------------------

void Http::setMaskFactory(MaskFactory factory) { maskFactory() = std::move(factory); }

// The count is kept when the layer changes. Requests under way still lower it correctly, and the
// next masked request puts a view on the new layer.
void Http::setMaskLayer(std::weak_ptr<platform::Node> layer) {
    if (_maskView) _maskView->removeFromParent();
    _maskView.reset();
    _maskParent = std::move(layer);
}

// The view is made afresh each time and added to the present layer, while the count tells how many
// requests need it. After two masked requests the count is 2, and the view goes only when the
// second one has ended.
void Http::_showMask() {
    ++_maskCount;
    if (_maskView) _maskView->removeFromParent();
    _maskView.reset();
    if (maskFactory()) {
        MaskFactory factory = maskFactory();
        _maskView = factory();
    } else {
        platform::Log::warning("http: no request-mask view is installed");
    }
    if (auto parent = _maskParent.lock(); parent && _maskView) parent->addChild(_maskView);
}

void Http::_hideMask() {
    // The count stops at 0, so a surplus call cannot make it negative and swallow the mask of a
    // later request.
    if (_maskCount <= 0) return;
    if (--_maskCount > 0) return;
    if (_maskView) _maskView->removeFromParent();
    _maskView.reset();
}

// ---- the rest -------------------------------------------------------------------------

void Http::setGudieID(Json id) { *_guideID = std::move(id); }

bool Http::netIsWork() const { return platform::Reachability::isReachable(); }
