#pragma once
// The server link, `g_svrManager`: the game's side of every request. A request key names
// an entry of the request table (res/protocol/requestCmd.json, the table the local world
// routes by too): the server module `mod`, the action `act`, the name `cbk` of the reply
// handler, and `respCode` false when that handler takes failing replies itself.
//
// `s_httpRequest` sends through the HTTP client and hears every reply that passed the
// client's checks: it records the reply's `serverTime`, handles an error `code` (a
// notice, a floating message of the code's text from res/protocol/ErrorCode.json, an
// event), keeps the login token, and calls the handler registered under the entry's
// `cbk`. Each feature registers its handlers in a file of its own; a key whose handler
// is not registered logs and calls nothing back.
//
// Every send may carry a failure callback, run exactly once when the request ends
// without a successful reply (an error code, a reply that failed its signature check,
// a network error the player gave up on, a request dropped at the return to the login),
// and never after a success, so a screen that locked itself while waiting can unlock.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Registration.h"

class SvrManager {
public:
    // What a reply handler hands to the caller: the value its feature agrees on, and the
    // reply's `code` ("success" unless the handler passes a failure on).
    using Callback = std::function<void(const platform::Json& result, const std::string& code)>;
    using Failure = std::function<void()>;
    // handler(code, data, callback, params, extra): `data` is an empty object when the
    // reply has none; the rest are the caller's, unchanged.
    using Handler = std::function<void(const std::string& code, const platform::Json& data, const Callback& callback,
                                       const platform::Json& params, const platform::Json& extra)>;

    struct Entry {
        std::string mod;
        std::string act;
        std::string cbk;
        bool respCode = true;
    };

    // How one request is sent, beyond its key, callback and parameters.
    struct SendOptions {
        bool showMask = true;
        Failure onFailure;
        // The common record {"svr", "param"}; getOtherParams() when not given.
        const platform::Json* common = nullptr;
        // Passed to the reply handler unchanged.
        const platform::Json* extra = nullptr;
        // Dropped (its failure called) rather than kept for the retry when it is made, or
        // fails, while the network-error dialog is open: for a request sent again anyway.
        bool dropWhileReconnecting = false;
    };

    static constexpr const char* REQUEST_TABLE_FILE = "protocol/requestCmd.json";
    static constexpr const char* ERROR_CODE_FILE = "protocol/ErrorCode.json";
    static constexpr int TEXT_LOGIN_EXPIRED = 200164;
    static constexpr int TEXT_OTHER_DEVICE = 200175;
    static constexpr int TEXT_LOGIN_AGAIN = 200165;
    static constexpr int TEXT_LEAVE_APPLY_TIME = 116011;

    SvrManager();
    ~SvrManager();

    // ---- requests ----
    void s_httpRequest(const std::string& key, Callback callback = {});
    void s_httpRequest(const std::string& key, Callback callback, const platform::Json& params,
                       const SendOptions& options);
    void s_httpRequest(const std::string& key, Callback callback, const platform::Json& params);
    // The same with the account server's common record.
    void s_AccountSvrRequest(const std::string& key, Callback callback, const platform::Json& params);

    // The request table's entry of a key; nothing for a key it lacks.
    std::optional<Entry> getRequestCmd(const std::string& key);
    // The error code's text id; nothing for a code the table lacks.
    std::optional<int64_t> getErrorTextID(const std::string& code);
    // The error code's text; "" for a code the table lacks.
    std::string getErrorText(const std::string& code);

    // Registers the reply handler named `cbk` (an empty handler removes it).
    void setHandler(const std::string& cbk, Handler handler);
    bool hasHandler(const std::string& cbk) const { return _handlers.count(cbk) != 0; }

    // {"svr": "gameSvr", "param": {uuid, token, tm, ver}} for game requests.
    platform::Json getOtherParams() const;
    // The `tm` a new request is dated with: the local clock in whole seconds, and later
    // than the one before, so that two requests alike made in one second are two
    // requests to the game server, which answers a signed request once.
    int64_t nextRequestTime() const;
    // The login token last issued; "" before the first. Every game request carries it:
    // the game server takes a request of the account only with its current session's.
    const std::string& getToken() const { return _token; }
    // A session opened outside the login chain (an account the world logged in for a
    // test) hands its token here, as a login reply would.
    void setToken(std::string token) { _token = std::move(token); }

    // ---- login chain and heartbeat ----
    using Done = std::function<void()>;
    static constexpr float HEART_BEAT_INTERVAL = 20.0f;
    // The code the login chain's end hears when a follow-up ended without a reply code
    // (a network error the player gave up on).
    static constexpr const char* NETWORK_FAILURE = "network_failure";
    // Registration and login at the account server: on success the account id is kept
    // in the save file under "auuid", the reply becomes the login data and `onSuccess`
    // runs; otherwise the reply's message (login only) or the code's text floats.
    void s_register(Done onSuccess, const platform::Json& params);
    void s_login(Done onSuccess, const platform::Json& params);
    // Sends the heartbeat keys one after another, unmasked. While the network-error
    // dialog is open a heartbeat is dropped, not kept for the retry: the next one comes
    // 20 s later.
    void s_sendHeartBeatCmd();
    // The heartbeat at once and every 20 s while the registration is held (the city).
    [[nodiscard]] platform::Registration startHeartBeat();
    const std::vector<std::string>& getLoginSplitCmds() const { return _loginSplitCmds; }
    // Whether a login chain is waiting for a follow-up reply.
    bool isLoginChainRunning() const { return static_cast<bool>(_loginSuccessCb); }

    // ---- drops ----
    // The reward display entry {name, des, count, code, quality, id} of one drop record.
    platform::Json getConfigDataByTypeAndID(const platform::Json& drop) const;
    // Applies one drop record to the player's state (a VIP-experience drop also brings the
    // new VIP record).
    void dealWithDropDB(const platform::Json& drop);
    // Applies the drops in order and, unless `noTip`, shows them by quality in the reward
    // dialog at `zOrder` on the tips layer.
    void dealWithDropDataList(const platform::Json& drops, bool noTip = false,
                              std::optional<int> zOrder = std::nullopt);
    // Applies one change of an item or currency by type id, with `reason`.
    // Without a reason the drop's text 201004 is the reason.
    void dealWithItemData(int64_t typeID, int64_t count, bool noTip = false,
                          std::optional<std::string> reason = std::nullopt);
    // Server id (a string key) -> server record: each pet or relic is updated in place,
    // or added when the roster lacks it.
    void updatePetList(const platform::Json& pets);
    void updateHolyList(const platform::Json& holys);
    static constexpr int DROP_REASON_TEXT = 201004;

    // ---- server clock ----
    // Records a reply's server time, taken at the local clock's present moment; a time
    // beyond ±2^53 is held to that range.
    void setServerTime(int64_t serverTime);
    // `serverTime` of the last reply; 0 before any.
    int64_t getLastServerTime() const { return _lastServerTime; }
    // The last server time plus the local seconds since it was recorded; before any reply
    // the local clock itself.
    int64_t getNowServerTime() const;

    // ---- notices ----
    // The server ended the login (time-out), or the account logged in elsewhere: text
    // inputs are told, and a dialog sends the player back to the login scene.
    void showNetAlert1();
    void showNetAlert2();
    // Restarts the game from the launcher, through the restart the program installs.
    void reLoadGame();
    void setReloader(std::function<void()> reloader) { _reloader = std::move(reloader); }
    // The tutorial's side of the link, installed by the tutorial manager: a reply's
    // `levelEvent` block, the news that the player is new, and the set-up and start of
    // the tutorial from the player's record once the login has filled the model. Parts
    // not installed are skipped.
    struct GuideLink {
        std::function<void(const platform::Json& levelEvent)> onLevelupHandler;
        std::function<void(bool newbie)> setNewbie;
        std::function<bool()> isSetUp;
        std::function<void(const platform::Json& guideDB)> setUp;
        std::function<void()> start;
    };
    void setGuideLink(GuideLink link) { _guide = std::move(link); }

    // A family of reply handlers registers itself from its own file, so that a feature
    // adds its file and edits no list here: SVR_REPLY_FAMILY below. Every server link
    // installs every family when it is made. The families' files are linked whole
    // wherever the model is (nothing else names them).
    template <class Tag>
    struct Family {
        Family() { families().push_back(&SvrManager::installFamily<Tag>); }
    };

private:
    void loadTables();
    // Installs one family of handlers; each family's file defines its own.
    template <class Tag>
    void installFamily();
    using Install = void (SvrManager::*)();
    static std::vector<Install>& families();
    void accountRequest(const std::string& act, Done onSuccess, const platform::Json& params);
    void applyStatusBlocks(const platform::Json& data);
    void nextLoginStep();
    void endLoginChain(const platform::Json& result, const std::string& code);
    void sendHeartBeat(size_t index);
    void fillFromRoleInfo(const platform::Json& data);
    void fillFromRoleInfoEx(const platform::Json& data);
    void onAwardCenter(const platform::Json& reply, const Callback& callback);
    void onReply(const std::string& key, const Entry& entry, const platform::Json& reply, const Callback& callback,
                 const platform::Json& params, const platform::Json& extra, const Failure& onFailure);
    void handleFailure(const std::string& key, const Entry& entry, const std::string& code,
                       const platform::Json& reply, const platform::Json& data, const Callback& callback,
                       const platform::Json& params, const platform::Json& extra);
    void callHandler(const std::string& key, const Entry& entry, const std::string& code, const platform::Json& data,
                     const Callback& callback, const platform::Json& params, const platform::Json& extra);
    void showLoginEndingNotice(int textId);

    bool _tablesLoaded = false;
    std::map<std::string, Entry> _requestCmd;
    std::map<std::string, int64_t> _errorCode;
    std::map<std::string, Handler> _handlers;

    int64_t _lastServerTime = 0;
    bool _hasServerTime = false;
    double _localTimestamp = 0;
    std::string _token;
    mutable int64_t _lastRequestTime = 0;
    std::function<void()> _reloader;
    std::string _lastFailureCode;
    GuideLink _guide;

    std::vector<std::string> _loginSplitCmds{"RoleInfoEx", "queryActivityConfig", "AwardCenter"};
    std::vector<std::string> _heartBeatCmds{"AwardCenter"};
    size_t _cmdIndex = 0;
    Callback _loginSuccessCb;

    // Late work (replies, delays, the heartbeat's schedule) reaches the manager only
    // through this link, held weakly, so nothing reaches a manager that has gone.
    struct Life {
        SvrManager* self;
    };
    std::shared_ptr<Life> _life = std::make_shared<Life>(Life{this});
};

extern std::unique_ptr<SvrManager> g_svrManager;

// Opens the body that installs one family of reply handlers, registered from the file it
// stands in; the body is a member of the link, so it calls setHandler and the link's own
// operations. `Tag` names the family, once in the program:
//   SVR_REPLY_FAMILY(GearReplies) {
//       setHandler("s_UseEquipCbk", ...);
//   }
#define SVR_REPLY_FAMILY(Tag)                      \
    namespace {                                    \
    struct Tag;                                    \
    }                                              \
    template <>                                    \
    void SvrManager::installFamily<Tag>();         \
    namespace {                                    \
    const SvrManager::Family<Tag> Tag##Registered; \
    }                                              \
    template <>                                    \
    void SvrManager::installFamily<Tag>()
