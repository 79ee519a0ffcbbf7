/*
 * Sends the game's requests by key and routes each reply to the handler registered for it. A key
 * is looked up in a table read from a file on first use, which gives the `mod` and `act` to send
 * and the `cbk` name of the handler. On the way back, onReply takes the server time, the login
 * token and the status blocks out of the reply, so a handler runs on state already brought up to
 * date. A refused request goes to handleFailure when its table entry has `respCode` set, and to
 * the handler otherwise. Replies and delayed notices hold a weak reference to `_life` and do
 * nothing once it has gone.
 */
#include "managers/SvrManager.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/network/Http.h"
#include "app/utility/lazy.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "launcher/LauncherConfig.h"
#include "managers/ActivityManager.h"
#include "managers/EquipManager.h"
#include "managers/HolyManager.h"
#include "managers/MallManager.h"
#include "managers/MineBaseManager.h"
#include "managers/PetManager.h"
#include "managers/SceneManager.h"
#include "managers/SdkManager.h"
#include "managers/TipManager.h"
#include "platform/core/Clock.h"
#include "platform/core/JsonField.h"
#include "platform/core/JsonReader.h"
#include "platform/core/WholeNumber.h"
#include "platform/core/Log.h"
#include "platform/fs/FileUtils.h"
#include "platform/input/EventDispatcher.h"
#include "platform/scene/Director.h"
#include "platform/scene/Node.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;

std::unique_ptr<SvrManager> g_svrManager;

namespace {

constexpr const char* kSuccess = "success";
constexpr double kNoticeDelay = 0.1;
constexpr double kReloadDelay = 1.0;

double localSeconds() { return platform::SystemClock::current().epochSeconds(); }

// Rounds down, so a fraction of a second never puts a request's time ahead of the clock.
int64_t wholeLocalSeconds() { return static_cast<int64_t>(std::floor(localSeconds())); }

// Gives the parsed file only when its top level is a JSON object, since the callers walk it by
// key. Each way to fail is logged and ends in nullopt, which leaves the caller's map as it was.
std::optional<Json> readTable(const char* name) {
    auto text = platform::FileUtils::getInstance().readText(name);
    if (!text) {
        platform::Log::error("svr: cannot read {}", name);
        return std::nullopt;
    }
    std::optional<Json> table = platform::JsonReader::parse(*text, fmt::format("svr: {}", name));
    if (!table || !table->is_object()) {
        platform::Log::error("svr: {} is not a table", name);
        return std::nullopt;
    }
    return table;
}

void flyMsg(const std::string& text) {
    if (g_tipManager) g_tipManager->flyMsg(text);
}

// A null `data` is left out of the event altogether, so a listener sees no "data" key rather than
// a null one.
void dispatch(const std::string& name, const Json& data) {
    if (!g_gameContext) return;
    Json event = {{"name", name}};
    if (!data.is_null()) event["data"] = data;
    g_gameContext->dispatchEvt(std::move(event));
}

}  // namespace

// Each family is a member function run on the new object, in the order of registration. One
// registered after this point has no effect on a manager that already exists.
SvrManager::SvrManager() {
    for (Install install : families()) (this->*install)();
}
SvrManager::~SvrManager() = default;

// Kept in a function so that a family registered while the program starts, before this
// file's statics are made, still finds the list.
std::vector<SvrManager::Install>& SvrManager::families() {
    static std::vector<Install> list;
    return list;
}

// ---- tables -----------------------------------------------------------------------------

void SvrManager::loadTables() {
    if (_tablesLoaded) return;
    // Set before reading, so a missing or broken file is logged once and not read again on each
    // lookup.
    _tablesLoaded = true;
    if (auto table = readTable(REQUEST_TABLE_FILE)) {
        for (const auto& [key, row] : table->items()) {
            Entry entry;
            entry.mod = platform::JsonField::textOr(row, "mod", "");
            entry.act = platform::JsonField::textOr(row, "act", "");
            entry.cbk = platform::JsonField::textOr(row, "cbk", "");
            // Anything but a boolean leaves the entry's default in place.
            if (auto it = row.find("respCode"); it != row.end() && it->is_boolean()) entry.respCode = it->get<bool>();
            if (entry.mod.empty() || entry.act.empty()) {
                platform::Log::warning("svr: request key {} has no mod or act", key);
                continue;
            }
            _requestCmd.emplace(key, std::move(entry));
        }
    }
    if (auto table = readTable(ERROR_CODE_FILE)) {
        // Codes whose value is not an integer are passed over without a log line, and
        // getErrorTextID then finds nothing for them.
        for (const auto& [code, id] : table->items())
            if (id.is_number_integer())
                if (auto number = platform::JsonField::whole(id)) _errorCode.emplace(code, *number);
    }
}

std::optional<SvrManager::Entry> SvrManager::getRequestCmd(const std::string& key) {
    loadTables();
    auto it = _requestCmd.find(key);
    if (it == _requestCmd.end()) return std::nullopt;
    return it->second;
}

std::optional<int64_t> SvrManager::getErrorTextID(const std::string& code) {
    loadTables();
    auto it = _errorCode.find(code);
    if (it == _errorCode.end()) return std::nullopt;
    return it->second;
}

// Empty when the code has no text id or the configuration store does not exist; handleFailure
// passes that empty text on to the floating message.
std::string SvrManager::getErrorText(const std::string& code) {
    auto id = getErrorTextID(code);
    if (!id || !g_clientDB) return {};
    return g_clientDB->getTextByID(*id);
}

// An empty handler removes the entry, so callHandler can rely on each stored one being callable.
void SvrManager::setHandler(const std::string& cbk, Handler handler) {
    if (handler)
        _handlers[cbk] = std::move(handler);
    else
        _handlers.erase(cbk);
}

// The common part for the game server: it carries the token of the latest accepted reply, and an
// empty uuid while there is no player model.
Json SvrManager::getOtherParams() const {
    std::string uuid = g_selfModel ? g_selfModel->getAccountUUID() : std::string();
    return {{"svr", "gameSvr"},
            {"param", {{"uuid", uuid}, {"token", _token}, {"tm", nextRequestTime()},
                       {"ver", g_launcherConfig.GAME_VERSION}}}};
}

int64_t SvrManager::nextRequestTime() const {
    // Gives each request a time above the one before, even within one second or after the local
    // clock went back. With the last time 100 and the clock still at 100 the result is 101; with
    // the clock at 105 it is 105.
    _lastRequestTime = std::max(_lastRequestTime + 1, wholeLocalSeconds());
    return _lastRequestTime;
}

// ---- sending ----------------------------------------------------------------------------

void SvrManager::s_httpRequest(const std::string& key, Callback callback) {
    s_httpRequest(key, std::move(callback), Json::object(), SendOptions{});
}

void SvrManager::s_httpRequest(const std::string& key, Callback callback, const Json& params) {
    s_httpRequest(key, std::move(callback), params, SendOptions{});
}

// Uses the same path as a game request but with empty uuid and token. The options point at the
// local `common`, which is sound because the full s_httpRequest copies it before returning.
void SvrManager::s_AccountSvrRequest(const std::string& key, Callback callback, const Json& params) {
    Json common = {{"svr", "accountSvr"},
                   {"param", {{"uuid", ""}, {"token", ""}, {"tm", nextRequestTime()},
                              {"ver", g_launcherConfig.GAME_VERSION}}}};
    SendOptions options;
    options.common = &common;
    s_httpRequest(key, std::move(callback), params, options);
}

// Looks up the key, builds the common part and hands both to the HTTP client with two closures,
// one for a reply and one for a failed call. An unknown key or a missing client ends at once
// through `onFailure`, before this function returns.
void SvrManager::s_httpRequest(const std::string& key, Callback callback, const Json& params,
                               const SendOptions& options) {
    auto entry = getRequestCmd(key);
    if (!entry) {
        // A programming error: there is nothing to send. The caller still hears the end.
        platform::Log::error("svr: the request table has no key {}", key);
        if (options.onFailure) options.onFailure();
        return;
    }
    if (!g_http) {
        platform::Log::error("svr: no HTTP client for {}", key);
        if (options.onFailure) options.onFailure();
        return;
    }
    // The reply arrives after the caller's `params` may be gone, so the closure shares this copy
    // and later gives it to the handler. Params that are not an object are sent as an empty one.
    auto sent = std::make_shared<Json>(params.is_object() ? params : Json::object());
    Json common = options.common ? *options.common : getOtherParams();
    // Copied for the same reason as the params: `options` holds only a pointer, which need not
    // outlive this call.
    Json extra = options.extra ? *options.extra : Json();
    Failure onFailure = options.onFailure;
    std::weak_ptr<Life> life = _life;
    g_http->call(
        [life, key, entry = *entry, callback, sent, extra, onFailure](const Json& reply) {
            if (auto live = life.lock()) live->self->onReply(key, entry, reply, callback, *sent, extra, onFailure);
        },
        entry->mod, entry->act, *sent, common, options.showMask,
        [life, onFailure] {
            if (!life.expired() && onFailure) onFailure();
        },
        options.dropWhileReconnecting ? Http::WhileReconnecting::Drop : Http::WhileReconnecting::Wait);
}

// The order matters: time first, then the check of the code, then token and status blocks, then
// the handler. The later steps read what the earlier ones stored.
void SvrManager::onReply(const std::string& key, const Entry& entry, const Json& reply, const Callback& callback,
                         const Json& params, const Json& extra, const Failure& onFailure) {
    // Taken from failed replies too, because handleFailure may stamp records with the server time.
    if (auto it = reply.find("serverTime"); it != reply.end())
        if (auto seconds = platform::JsonField::wholeRoundedDown(*it)) setServerTime(*seconds);
    // A reply without a code reads as an empty one, which counts as a failure.
    const std::string code = platform::JsonField::textOr(reply, "code", "");
    Json data = Json::object();
    // A missing or null `data` becomes an empty object, so handlers need not check for null.
    if (auto it = reply.find("data"); it != reply.end() && !it->is_null()) data = *it;

    // The handler is normally skipped here, and neither the token nor the status blocks of a
    // refused reply are applied.
    if (entry.respCode && code != kSuccess) {
        handleFailure(key, entry, code, reply, data, callback, params, extra);
        // Written after the failure was handled, so code running inside handleFailure still sees
        // the previous reply's value. The success path below keeps the same order and stores
        // "success" as well.
        _lastFailureCode = code;
        if (onFailure) onFailure();
        return;
    }
    // Stored before the handler runs, so a request the handler sends already carries the new
    // token.
    if (auto it = reply.find("token"); it != reply.end() && it->is_string()) _token = it->get<std::string>();
    if (data.is_object()) applyStatusBlocks(data);
    callHandler(key, entry, code, data, callback, params, extra);
    _lastFailureCode = code;
    // Reached with a failure code only for entries without `respCode`: their handler has seen the
    // code, and `onFailure` follows it.
    if (code != kSuccess && onFailure) onFailure();
}

void SvrManager::callHandler(const std::string& key, const Entry& entry, const std::string& code, const Json& data,
                             const Callback& callback, const Json& params, const Json& extra) {
    auto it = _handlers.find(entry.cbk);
    if (it == _handlers.end()) {
        platform::Log::warning("svr: no reply handler {} for {}", entry.cbk, key);
        return;
    }
    Handler handler = it->second;  // a handler may replace handlers while it runs
    handler(code, data, callback, params, extra);
}

// Checks run from the most specific to the general, and the first three end the matter: a lost
// login, a message sent by the server, and the one key whose handler deals with its own failures.
// The two callbacks and the guild box handler after them do not return, so the player is still
// told by the chain of codes below.
void SvrManager::handleFailure(const std::string& key, const Entry& entry, const std::string& code,
                               const Json& reply, const Json& data, const Callback& callback, const Json& params,
                               const Json& extra) {
    std::weak_ptr<Life> life = _life;
    if (code == "common_offline_outtime" || code == "common_player_login_other_device") {
        const bool expired = code == "common_offline_outtime";
        (void)lazy::delayCall(kNoticeDelay, [life, expired] {
            auto live = life.lock();
            if (!live) return;
            if (expired)
                live->self->showNetAlert1();
            else
                live->self->showNetAlert2();
        });
        return;
    }
    // The server's own text wins over the local error table, and none of the code-specific steps
    // below run with it.
    if (auto it = reply.find("message"); it != reply.end() && it->is_string()) {
        flyMsg(it->get<std::string>());
        return;
    }
    if (key == "CorsairQueryFight") {
        callHandler(key, entry, code, data, callback, params, extra);
        return;
    }
    if (key == "AllianceShopBuy" && callback) {
        // The refreshing tab reloads its list, whether the type came as a number or as text.
        if (platform::JsonField::wholeAt(params, "shopType") == -1) callback(params, code);
    }
    if (key == "AllianceJoin" && callback) callback(data, code);
    if (key == "GuildCopyGetAwardBox") callHandler(key, entry, code, data, callback, params, extra);

    if (code == "common_game_maintain") {
        // The message is shown first and the restart follows after a delay, if the manager still
        // exists by then.
        flyMsg(getErrorText(code));
        (void)lazy::delayCall(kReloadDelay, [life] {
            if (auto live = life.lock()) live->self->reLoadGame();
        });
    } else if (code == "pet_max_pet" || code == "equip_max_equip" || code == "holy_box_holy") {
        // The bag's own full-bag dialog tells the player; no floating message.
        platform::Log::warning("svr: {} refused with a full bag ({})", key, code);
        // Asking with more than any bag holds always opens that bag's dialog.
        if (code == "pet_max_pet" && g_petManager) g_petManager->isPetBagFull(1000);
        if (code == "equip_max_equip" && g_equipManager) g_equipManager->isEquipBagFull(1000);
        if (code == "holy_box_holy" && g_holyManager) g_holyManager->isHolyBagFull(1000);
    } else if (code == "alliance_self_leave_apply_time_not_enough") {
        // Here `data` is the remaining time itself rather than an object. For example 7500 seconds
        // give 2 hours and 5 minutes; a value that is not a number counts as 0.
        int64_t seconds = platform::JsonField::wholeRoundedDown(data).value_or(0);
        int64_t hours = seconds / 3600;
        int64_t minutes = (seconds % 3600) / 60;
        flyMsg(texts::get(TEXT_LEAVE_APPLY_TIME, hours, minutes));
    } else if (code == "kLimitTime_Discount_FreshData") {
        flyMsg(getErrorText(code));
        dispatch(code, data);
    } else if (code == "wonder_not_auto_room" || code == "common_game_praram") {
        flyMsg(getErrorText(code));
        dispatch(code, Json());
    } else if (code == "Mine_reward_error") {
        flyMsg(getErrorText(code));
        Json mines = data.is_object() ? data.value("MineDB", Json()) : Json();
        if (mines.is_object())
            for (auto& site : mines) if (site.is_object()) site["timestamp"] = getNowServerTime();
        if (g_mineBaseManager && data.is_object()) {
            // Works on a copy of the stored state and writes it back whole, so fields not named
            // here keep their values.
            Json state = g_mineBaseManager->getValue("mineBaseData");
            if (!state.is_object()) state = Json::object();
            // The sites are the player's own only when the first one names the player.
            const Json* first = mines.is_object() && mines.contains("1") ? &mines["1"] : nullptr;
            if (first && g_selfModel && platform::JsonField::wholeAt(*first, "role_id") == g_selfModel->getRoleID())
                state["MineDB"] = mines;
            // A field the reply lacks is stored as null, replacing the older value.
            for (const char* name : {"allScore", "weekScore", "freePet", "petArray"})
                state[name] = data.value(name, Json());
            g_mineBaseManager->setValue("mineBaseData", state);
        }
        dispatch(code, mines);
    } else {
        flyMsg(getErrorText(code));
    }
}

// ---- status blocks ----------------------------------------------------------------------

void SvrManager::applyStatusBlocks(const Json& data) {
    // Tells an absent block (nullptr) from one that is present but null, which is still passed on.
    // The pointer leads into `data` and is valid only during this call.
    auto block = [&](const char* name) -> const Json* {
        auto it = data.find(name);
        return it == data.end() ? nullptr : &*it;
    };
    if (g_activityManager) {
        if (auto* b = block("activityEvent")) g_activityManager->setValue("activityDB", *b);
        if (auto* b = block("topupEvent")) g_activityManager->setValue("topupDB", *b);
        if (auto* b = block("sevenEvent")) g_activityManager->setSevenDB(*b);
        if (auto* b = block("halfMonthEvent")) g_activityManager->setHalfMonthDB(*b);
    }
    if (auto* b = block("drawDB")) {
        // The mall's clock first: the record is stamped with the same reply's time.
        if (g_mallManager) g_mallManager->setCurTime(getNowServerTime());
        if (g_selfModel) g_selfModel->setDrawDB(*b);
    }
    if (g_activityManager) {
        if (auto* b = block("missionEvent")) g_activityManager->setDailyMissonData(*b);
        if (auto* b = block("achieveEvent")) g_activityManager->setDailyAchieve(*b);
    }
    if (auto* b = block("levelEvent"); b && _guide.onLevelupHandler) _guide.onLevelupHandler(*b);
    if (auto* b = block("guideEvent")) dealWithDropDataList(*b, true);
}

// ---- server clock -----------------------------------------------------------------------

void SvrManager::setServerTime(int64_t serverTime) {
    // Time is kept as a pair, the server's second and the local moment it arrived, so that
    // getNowServerTime can count on between replies.
    _lastServerTime = platform::WholeNumber::saturate(serverTime);
    _hasServerTime = true;
    _localTimestamp = localSeconds();
}

int64_t SvrManager::getNowServerTime() const {
    double now = localSeconds();
    // Before the first reply with a time, the local clock stands in.
    if (!_hasServerTime) return static_cast<int64_t>(std::floor(now));
    // The sum with the local seconds stops at the range's edge too.
    return platform::WholeNumber::add(_lastServerTime, static_cast<int64_t>(std::floor(now - _localTimestamp)));
}

// ---- notices ----------------------------------------------------------------------------

void SvrManager::showNetAlert1() { showLoginEndingNotice(TEXT_LOGIN_EXPIRED); }

void SvrManager::showNetAlert2() { showLoginEndingNotice(TEXT_OTHER_DEVICE); }

// Announces the error to listeners first, then opens a dialog whose one button leads back to the
// login scene. Without a tip manager only the announcement is made.
void SvrManager::showLoginEndingNotice(int textId) {
    if (platform::Director* director = platform::Director::current())
        director->getEventDispatcher().dispatchCustomEvent(NETWORK_MSG::ERRORTIP, std::any(Json{{"errorType", 1}}));
    if (!g_tipManager) return;
    std::string text = texts::get(textId);
    std::string button = texts::get(TEXT_LOGIN_AGAIN);
    // The button's closure is made before the dialog exists, so both share this slot, filled once
    // the dialog is returned. The slot is weak so that the closure does not keep its own dialog
    // alive.
    auto dialog = std::make_shared<std::weak_ptr<platform::Node>>();
    auto shown = g_tipManager->showNetworkErrorTips(
        [dialog](int) {
            if (auto open = dialog->lock()) open->removeFromParent();
            if (g_sceneManager) g_sceneManager->changeScene(SceneManager::LOGIN_SCENE);
            if (g_sdkManager) g_sdkManager->logout();
        },
        text, {button});
    *dialog = shown;
}

void SvrManager::reLoadGame() {
    if (!_reloader) {
        platform::Log::warning("svr: no restart is installed");
        return;
    }
    // Runs a copy, because a restart may drop this manager and with it `_reloader` while the
    // function is still running. Nothing may touch members after the call.
    auto reloader = _reloader;
    reloader();
}
