#include "app/views/login/LoginView_SDK.h"

#include <nlohmann/json.hpp>

#include "app/network/Http.h"
#include "app/scenes/LoginScene.h"
#include "config/Texts.h"
#include "managers/SdkManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Md5.h"
#include "platform/input/EventCustom.h"
#include "platform/input/EventDispatcher.h"
#include "platform/scene/Director.h"
#include "platform/ui/Widget.h"
#include "serviceModel/SelfModel.h"

using platform::Json;

namespace {
const bool registered = [] {
    c_Base::registerClass("scene", "LoginView_SDK", [] { return std::make_shared<LoginView_SDK>(); });
    return true;
}();

std::string channelOf() { return g_sdkManager ? g_sdkManager->getChannel() : std::string(); }
}  // namespace

void LoginView_SDK::init() {
    LoginView::init();
    _type = 1;
    if (auto cp = ui("node_cp")) cp->setVisible(false);
    if (auto sdk = ui("node_sdk")) sdk->setVisible(true);
    const float base = 150 - platform::Director::getInstance().getVisibleSize().height / 2;
    const bool kinds = channelOf() == KIND_CHANNEL;
    if (auto main = widget("cp_btn_login_sdk")) {
        main->setPositionY(base);
        main->setVisible(!kinds);
    }
    onClick("cp_btn_login_sdk", [this] {
        if (channelOf() == KIND_CHANNEL) onLogin(_type);
        else onLogin();
    });
    setButtonLabel("Text_login_sdk", TEXT_LOGIN);
    struct Kind {
        const char* name;
        float dy;
        int type;
    };
    for (const Kind& k : {Kind{"cp_btn_login_sdk_0", -68, 1}, Kind{"cp_btn_login_sdk_0_0", 20, 2}}) {
        if (auto button = widget(k.name)) {
            button->setPositionY(base + k.dy);
            button->setPressedActionEnabled(true);
            button->setZoomScale(0.1f);
            button->setVisible(kinds);
        }
        const int type = k.type;
        onClick(k.name, [this, type] {
            _type = type;
            onLogin(type);
        });
    }
    _node_oldplayer = ui("node_cp_oldplayer");
    _node_newplayer = ui("node_cp_newplayer");
    _node_login = ui("node_cp_login");
    keep(platform::Director::getInstance().getEventDispatcher().addCustomEventListener(
        LoginScene::SERVER_LIST_STORED, whileAlive([this](platform::EventCustom&) { onLogin(); })));
    showView("confirmsvr");
    showView("home");
}

void LoginView_SDK::showSdkLoginButton() {
    if (auto main = widget("cp_btn_login_sdk")) main->setVisible(true);
}

void LoginView_SDK::onLogin(std::optional<int> kind) {
    if (g_http)
        if (auto newest = g_http->getUpToDateGameSvrID()) setConfirmSvr(*newest);
    if (goLogin || wv) return;
    if (!isAgree) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(TEXT_AGREE_FIRST));
        return;
    }
    if (g_sdkManager) {
        auto onResult = whileAlive([this](const std::string& result) { logincbk(result); });
        auto onReset = [](const std::string&) {
            if (g_sdkManager) g_sdkManager->resetLogin();
        };
        if (kind) g_sdkManager->login(onResult, onReset, *kind);
        else g_sdkManager->login(onResult, onReset);
    }
    goLogin = true;
    delayCall(kLoginGuardSeconds, [this] { canLogin(); });
}

void LoginView_SDK::logincbk(const std::string& result) {
    if (auto agree = ui("pAgree")) agree->setVisible(false);
    content = result;
    delayCall(kResultDelay, [this] { loginHttpRequest(); });
}

void LoginView_SDK::loginHttpRequest() {
    Json params = Json::object();
    std::string channel;
    std::string userName;
    Json parsed = platform::JsonReader::parse(content, "login: the channel's login result").value_or(Json());
    if (parsed.is_object()) {
        userName = platform::JsonField::textOr(parsed, "userName", "");
        params["userId"] = platform::JsonField::textOr(parsed, "userId", "");
        params["userName"] = userName;
        params["session"] = platform::JsonField::textOr(parsed, "session", "");
        channel = channelOf();
    } else {
        auto decoded = platform::Base64::decode(content);
        Json inner = decoded ? platform::JsonReader::parse(*decoded, "login: the channel's login result").value_or(Json())
                             : Json();
        if (!inner.is_object()) {
            // Neither form: no login is sent, and the button works again.
            platform::Log::warning("login: the channel's login result is not readable");
            canLogin();
            return;
        }
        userName = platform::JsonField::textOr(inner, "name", "");
        params["userId"] = platform::JsonField::textOr(inner, "uid", "");
        params["userName"] = userName;
        params["session"] = content;
        channel = platform::JsonField::textOr(inner, "channelId", "");
    }
    if (g_selfModel) g_selfModel->setAccountInfo(userName, platform::Md5::hex(userName, true));
    params["channel"] = channel;
    if (g_sdkManager) {
        params["channelStr"] = g_sdkManager->getChannelStr();
        params["platform"] = g_sdkManager->getPlatformName();
        params["idfa"] = g_sdkManager->getDeviceId();
        params["idfv"] = g_sdkManager->getIDFV();
    }
    if (g_svrManager) g_svrManager->s_login(whileAlive([this] { success_login(); }), params);
    if (g_sdkManager) g_sdkManager->setLoginChannel(channel);
    canLogin();
}

void LoginView_SDK::success_login() {
    showNoticeOrGoOn(true);
    if (!g_selfModel) return;
    const Json& vo = g_selfModel->getLoginVo();
    Json account = Json::object();
    if (vo.is_object() && vo.contains("data") && vo["data"].is_object() && vo["data"].contains("accountDB"))
        account = vo["data"]["accountDB"];
    if (g_sdkManager) g_sdkManager->setOpenId(platform::JsonField::textOr(account, "name", ""));
    if (auto main = widget("cp_btn_login_sdk")) {
        main->setPositionY(-320);
        main->setVisible(false);
    }
    for (const char* name : {"cp_btn_login_sdk_0_0", "cp_btn_login_sdk_0"})
        if (auto b = widget(name)) b->setVisible(false);
    if (g_sdkManager) g_sdkManager->onLog(account.is_object() && account.contains("newAccount") ? "onCreateAccount"
                                                                                               : "onAccountLogin");
}
