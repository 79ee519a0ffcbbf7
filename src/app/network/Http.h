#pragma once
// The one client of the account server and the game server, `g_http`. Every game action
// is one signed GET whose `params` carry the action's JSON, followed by the common
// parameters and the signature; every successful reply must carry a matching signature.
// It also keeps the game-server list and the chosen server, counts the open requests
// that want the request mask, and owns the network-error dialog with its retry.
//
// Request URL (nothing encoded here; the transport encodes each value whole):
//   <base>?params=<json>&<common name>=<value>...[&guide=<id>][&sign=<signature>]
// with base the game server's address, or for an account request the last game server
// of the launcher's list on a desktop (a random one on phones). The signature is
// MD5(key + uuid + tm + json) in lower-case hexadecimal.
//
// Reply check, for a reply whose `code` is "success" only: the body text as it arrived,
// without its opening brace and its last 43 characters (`,"sign":"<32 digits>"}`), then
// "}", must sign to the reply's `sign` with MD5(key + text + aUUID), the aUUID empty for
// "login" and "register".
//
// Network errors (transport failure, time-out, a status other than 200, a body that is
// not a reply object) open the network-error dialog after 0.1 s. While it is open, new
// requests, and requests that were already travelling and fail, wait in the order they
// were made; the dialog's first button sends the failed request again, unchanged, and
// once that succeeds the waiting requests go out one at a time, each when the one before
// it has ended (its reply handled, or its failure), so the server sees them in the order
// they were made. Requests made while some still wait join the end of the line. A request
// that is made again by itself before long (the heartbeat) is dropped instead of waiting,
// its failure callback called. Only when the player goes back to the login scene are the
// waiting ones dropped, each request's failure callback called once.
//
// Nothing here logs a password digest, token, session, signature or the signing key.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Json.h"

namespace platform {
class Node;
}  // namespace platform

class Http {
public:
    // The decoded reply (an object with a `code`).
    using Callback = std::function<void(const platform::Json& reply)>;
    // Called once when a request ends without a reply that passed its check.
    using Failure = std::function<void()>;
    // Makes the request-mask view; the view layer installs it.
    using MaskFactory = std::function<std::shared_ptr<platform::Node>()>;
    // What a request does when it is made, or fails, while the network-error dialog is
    // open: wait for the retry, or be dropped (a request that its maker sends again).
    enum class WhileReconnecting { Wait, Drop };
    using QueryPairs = std::vector<std::pair<std::string, std::string>>;

    static constexpr double TIMEOUT = 15.0;
    static constexpr double DIALOG_DELAY = 0.1;
    static constexpr double RETRY_DELAY = 0.15;
    static constexpr size_t LOG_REPLY_LIMIT = 5000;
    // The code shown when a reply came but is not a reply object with a `code`.
    static constexpr int BAD_REPLY_CODE = -1;
    static constexpr int TEXT_BAD_SIGN = 200042;
    static constexpr int TEXT_NET_ERROR = 200187;
    static constexpr int TEXT_NET_ERROR_LOGIN = 200188;
    static constexpr int TEXT_RETRY = 200110;
    static constexpr int TEXT_BACK_TO_LOGIN = 200111;
    static constexpr int TEXT_RETRY_LOGIN = 200058;

    Http();
    ~Http();
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    // ---- requests ----
    // Builds the URL and sends it. `params` gets `mod` and `act` added (the caller's table
    // keeps them); `common` is {"svr": "gameSvr" or "accountSvr", "param": {uuid, token,
    // tm, ver}}; `showMask` not given means true. A masked request carries the pending
    // tutorial id and clears it; an unmasked one leaves it pending.
    void call(Callback callback, const std::string& mod, const std::string& act, platform::Json& params,
              const platform::Json& common, std::optional<bool> showMask = std::nullopt, Failure onFailure = {},
              WhileReconnecting whileReconnecting = WhileReconnecting::Wait);
    // The URL `call` would send (address and pairs), without sending it.
    std::pair<std::string, QueryPairs> buildUrl(const std::string& mod, const std::string& act,
                                                platform::Json& params, const platform::Json& common,
                                                bool showMask) const;

    // ---- servers ----
    void setSvrInfo(std::string accountAddress, platform::Json gameServerList);
    const platform::Json& getGameSvrList() const { return *_gameSvrList; }
    // The `gameID` of the first (newest) server; nothing for an empty list.
    std::optional<int64_t> getUpToDateGameSvrID() const;
    // {gameID, name, url, state, onlineTime} of the first server with the id; nothing,
    // with a log line, when none has it.
    std::optional<platform::Json> getGameSvrInfo(int64_t id) const;
    // scheme "://" host ":" port "/" dir ".php", the scheme being the launcher's.
    static std::string createURL(const std::string& host, const std::string& port, const std::string& dir);
    void setGameSvr(std::string address) { _gameSvr = std::move(address); }
    const std::string& getGameSvr() const { return _gameSvr; }

    // ---- request mask ----
    static void setMaskFactory(MaskFactory factory);
    // The new scene's mask layer: the mask view leaves the old one, the count stays.
    void setMaskLayer(std::weak_ptr<platform::Node> layer);
    void _showMask();
    void _hideMask();
    int getMaskCount() const { return _maskCount; }

    // ---- tutorial, signing, state ----
    // Sets (or with null clears) the finished tutorial step to report.
    void setGudieID(platform::Json id);
    const platform::Json& getGudieID() const { return *_guideID; }
    // Whether requests carry `sign` (VERIFY_SING at start). Replies are checked either way.
    void setVerifySign(bool on) { _verifySign = on; }
    bool netIsWork() const;
    // Whether a failed request waits for the dialog's retry.
    bool isReconnecting() const { return _retry.has_value(); }
    size_t getWaitingCount() const { return _waiting.size(); }
    // The player is back at the login: the failed request and the waiting ones are
    // dropped, each failure callback called once.
    void leaveToLogin();

    // The game's numbered log points go nowhere but to the hook, when one is set (a test
    // that sees what was logged and when).
    using LogHook = std::function<void(const std::string& step, const std::string& text)>;
    void setLogHook(LogHook hook) { _logHook = std::move(hook); }
    void post_Log(const std::string& step, const std::string& text) {
        if (_logHook) _logHook(step, text);
    }
    void post_Log_DC(const std::string&, const std::string&) {}
    void post_Receipt(const std::string&, const std::string&) {}

private:
    struct Pending {
        std::string address;
        QueryPairs query;
        Callback callback;
        Failure failure;
        bool showMask = true;
        std::string action;
        std::string paramsText;  // for the request log (credentials masked)
        uint64_t order = 0;      // when it was made: the waiting line keeps this order
        WhileReconnecting whileReconnecting = WhileReconnecting::Wait;
        bool fromLine = false;   // sent from the waiting line: its end lets the next one go
    };

    void _callUrl(Pending request, bool isRetry);
    void send(Pending request, bool isRetry);
    void joinLine(Pending request);
    void onEvent(const Pending& request, bool isRetry, bool failed, int errorCode, long status,
                 const std::string& body);
    void showNetAlert(Pending request, const std::string& code, bool isRetry);
    void openDialog(const std::string& code);
    // Sends the first waiting request, unless the dialog is open or none waits.
    void sendNextWaiting();
    bool replySigned(const std::string& body, const platform::Json& reply, const std::string& action) const;
    static void fail(const Pending& request);

    std::string _key;
    bool _verifySign = true;
    LogHook _logHook;
    std::string _accountAddress;
    std::unique_ptr<platform::Json> _gameSvrList;
    std::string _gameSvr;
    std::unique_ptr<platform::Json> _guideID;

    int _maskCount = 0;
    std::shared_ptr<platform::Node> _maskView;
    std::weak_ptr<platform::Node> _maskParent;

    std::optional<Pending> _retry;  // the failed request the dialog would send again
    std::deque<Pending> _waiting;
    bool _lineMoving = false;  // a request of the waiting line is on its way
    uint64_t _made = 0;
    std::weak_ptr<platform::Node> _dialog;
    // Late work (request events, delays, dialog buttons) reaches the client only through
    // this link, held weakly, so nothing reaches a client that has been replaced.
    struct Life {
        Http* self;
    };
    std::shared_ptr<Life> _life = std::make_shared<Life>(Life{this});
};

extern std::unique_ptr<Http> g_http;
