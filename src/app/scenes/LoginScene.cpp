/*
 * Chooses and binds a login view on entry, then fetches the server list and hands its parts to the
 * launcher, the chat manager and the HTTP client. A reply passes from onListReply to
 * storeServerList; any failure goes to failLater, whose dialog can start requestServerList again.
 * The request mask goes up with each request and comes down on success or just before the dialog.
 */
#include "app/scenes/LoginScene.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/network/Http.h"
#include "app/utility/lazy.h"
#include "config/ClientDB.h"
#include "config/ConfigDigestTable.h"
#include "config/Texts.h"
#include "launcher/Launcher.h"
#include "managers/ChatManager.h"
#include "managers/GAudioManager.h"
#include "managers/GuideManager.h"
#include "managers/HandUpManager.h"
#include "managers/SceneManager.h"
#include "managers/SdkManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
#include "platform/input/EventDispatcher.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpRequest.h"
#include "platform/scene/Director.h"

using platform::Json;

namespace {
const bool registered = [] {
    SceneManager::registerSceneClass(LoginScene::NAME, [](const Json& data) -> std::shared_ptr<platform::Scene> {
        return LoginScene::create(data);
    });
    return true;
}();

// A field of the reply as text: a text as it is, a whole number written out.

bool isPhone() { return g_launcher && (g_launcher->isAndroid() || g_launcher->isIos()); }
}  // namespace

std::shared_ptr<LoginScene> LoginScene::create(const Json&) {
    auto scene = std::make_shared<LoginScene>();
    return scene;
}

// The choice of view is settled here, before onEnter reads it; on desktops _IsSDK keeps its false.
// The offline reward mark is cleared each time a login scene is built, even if it's never entered.
LoginScene::LoginScene() {
    setName(NAME);
    // Phones log in through the channel SDK, unless the launcher's channel is one of the
    // two that stand for "no channel" (also what a failed native query gives).
    if (isPhone()) {
        const std::string channel = g_launcher->getChannel();
        _IsSDK = channel != "1000000" && channel != "2000000";
    }
    if (g_handUpManager) g_handUpManager->setGotOfflineReward(false);
}

Json LoginScene::getSceneData() const { return nullptr; }

void LoginScene::onEnter() {
    Screen::onEnter();
    if (g_audioManager) g_audioManager->preloadMusic();
    if (g_guideManager) g_guideManager->uninstall();
    // Desktops never reach the isModify call. Returning here skips the view and the request, but
    // the music preload and the guide's uninstall above have already happened.
    if (isPhone() && confgMd5.isModify()) {
        _stopped = true;
        const std::string text = texts::get(TEXT_TABLES_ALTERED);
        auto size = platform::Director::getInstance().getVisibleSize();
        lazy::flyTxt(shared_from_this(), text, size.width / 2,
                     size.height / 2, std::nullopt, true);
        return;
    }
    auto holder = platform::Node::create();
    holder->setName(_IsSDK ? VIEW_SDK : VIEW_CP);
    addChild(holder);
    // The holder is already named and in the scene when the view is bound to it. Without a
    // registered view the scene only warns: it keeps the empty holder and still asks for the list.
    if (c_Base* view = c_Base::setBaseClass(holder, "scene", _IsSDK ? VIEW_SDK : VIEW_CP)) {
        view->runInit();
    } else {
        platform::Log::warning("LoginScene: no login view {} registered", _IsSDK ? VIEW_SDK : VIEW_CP);
    }
    _loginView = holder;
    if (g_sdkManager) g_sdkManager->track("login", Json::object());
    // Comes last so that the view is bound before SERVER_LIST_STORED can be raised.
    requestServerList();
}

void LoginScene::onExit() {
    if (g_audioManager) g_audioManager->stop(true);
    Screen::onExit();
}

// Parts are joined as they are, without escaping or trimming. So dir must have no leading slash,
// and with script it must end in the bare script name, as ".php" is put straight after it.
std::string LoginScene::_createURL(const std::string& host, const std::string& port, const std::string& dir,
                                   bool script) {
    std::string head = g_launcher && !g_launcher->httpHead.empty() ? g_launcher->httpHead : "http";
    std::string url = head + "://" + host + ":" + port + "/" + dir;
    if (script) url += ".php";
    return url;
}

void LoginScene::requestServerList() {
    if (g_http) g_http->_showMask();
    const std::string url = g_launcher ? g_launcher->getServerListUrl : std::string();
    auto request = platform::HttpRequest::create(
        url, whileAlive([this](platform::HttpEvent event, const platform::HttpResponse& response) {
            onListReply(event == platform::HttpEvent::failed, response.statusCode, response.body);
        }));
    request->setTimeout(kListTimeout);
    keep(request);
    // An empty address, as when there is no launcher, is caught before send and takes the same
    // delayed failure road as a request that can't be sent.
    if (url.empty() || !platform::HttpClient::getInstance().send(request)) {
        platform::Log::warning("LoginScene: cannot request the server list");
        failLater(kFailureDelay);
    }
}

// Only an unfailed reply with status 200 gets as far as parsing. A 404 waits 2 seconds whether or
// not the event was a failure; status 0, or a failure that still carries 200, waits 1 second.
void LoginScene::onListReply(bool failed, long status, const std::string& body) {
    if (failed && status != 0 && status != 200) {
        failLater(kStatusFailureDelay);
        return;
    }
    if (failed || status != 200) {
        failLater(status != 0 && status != 200 ? kStatusFailureDelay : kFailureDelay);
        return;
    }
    // A body that doesn't parse becomes a null value, which storeServerList turns down as no
    // object, so it needs no branch of its own.
    Json reply = platform::JsonReader::parse(body, "LoginScene: the server list").value_or(Json());
    if (!storeServerList(reply)) {
        platform::Log::warning("LoginScene: the server list is not usable");
        failLater(kFailureDelay);
        return;
    }
    // Raised only after storing, so that whoever listens finds the launcher's record filled.
    if (_IsSDK) platform::Director::getInstance().getEventDispatcher().dispatchCustomEvent(SERVER_LIST_STORED);
    if (g_http) g_http->_hideMask();
}

// Every check, the one for the launcher included, stands before the first write, so a rejected
// reply leaves the earlier record whole.
bool LoginScene::storeServerList(const Json& reply) {
    if (!reply.is_object() || platform::JsonField::textOr(reply, "code", "") != "success") return false;
    auto dataIt = reply.find("data");
    if (dataIt == reply.end() || !dataIt->is_object()) return false;
    const Json& data = *dataIt;
    // The lookups below index a const object, where asking for a missing key is undefined; this
    // loop makes sure all four exist.
    for (const char* required : {"registerServer", "gameServerList", "noticeList", "chatSvrList"})
        if (!data.contains(required) || data[required].is_null()) return false;
    const Json& servers = data["gameServerList"];
    if (!servers.is_array() || servers.empty() || !data["registerServer"].is_object() ||
        !data["noticeList"].is_object() || !data["chatSvrList"].is_object())
        return false;
    if (!g_launcher) return false;

    const Json& account = data["registerServer"];
    Launcher& l = *g_launcher;
    using platform::JsonField;
    l.AccountSvr = _createURL(JsonField::shownTextAt(account, "host"), JsonField::shownTextAt(account, "port"),
                              JsonField::shownTextAt(account, "dir"), true);
    l.GameSvrList() = servers;
    l.noticeUrl = JsonField::shownTextAt(data["noticeList"], "notice_url");
    l.forum_url = JsonField::shownTextAt(data["noticeList"], "forum_url");
    l.chatServer = JsonField::shownTextAt(data["chatSvrList"], "chat_svr_url");
    l.customer_qq = JsonField::shownTextAt(data["noticeList"], "customer_qq");
    // A missing or null zone falls back to "1".
    l.zoneID = data.contains("zoneID") && !data["zoneID"].is_null() ? JsonField::shownTextAt(data, "zoneID") : "1";
    // Optional: without this object the launcher keeps the user_proto_url it already had.
    if (auto proto = data.find("userProtoList"); proto != data.end() && proto->is_object())
        l.user_proto_url = JsonField::shownTextAt(*proto, "user_proto_url");
    l.pay_url = JsonField::shownTextAt(data, "pay_url");
    if (g_chatManager) g_chatManager->setServer(l.chatServer);
    if (g_http) g_http->setSvrInfo(l.AccountSvr, servers);
    return true;
}

// The mask stays up during the wait and is taken down just before the dialog, because a retry puts
// it up again through requestServerList. Without a launcher there is no dialog, and the attempt
// ends with the mask removed.
void LoginScene::failLater(float seconds) {
    scheduleOnce(
        [this](float) {
            if (g_http) g_http->_hideMask();
            if (!g_launcher) return;
            g_launcher->showNetErrorDialog(whileAlive([this] { requestServerList(); }));
        },
        seconds, "serverListFailure");
}
