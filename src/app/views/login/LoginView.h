#pragma once
// The base of the two login views (own accounts, channel SDK): the whole login screen from
// one layout, its version labels and scrolling tip, the agreement check box, and the
// state machine of its panels (home, login form, registration form, notice, server
// confirmation, server choice). It owns the server confirmation and the road from the
// enter button through "RoleInfo" into the city or to role creation.
//
// The view is bound to a holder node that the login scene made; everything it hands out
// (button handlers, request callbacks, delays) ends with it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/common/c_Base.h"
#include "platform/core/Json.h"

namespace platform {
class WebView;
namespace ui {
class EditBox;
class Text;
class Widget;
}  // namespace ui
}  // namespace platform

class SvrList;

class LoginView : public c_Base {
public:
    static constexpr const char* LAYOUT = "ccs/loginlayer.json";
    static constexpr const char* ROLE_SCENE = "RoleScene";
    // The channel whose build shows the scrolling tip.
    static constexpr const char* TIP_CHANNEL = "1000000";
    static constexpr float kTipCrossSeconds = 16.0f;
    static constexpr float kTipEverySeconds = 12.0f;
    static constexpr float kTipFontSize = 24.0f;
    static constexpr int TEXT_TIP = 100007;
    static constexpr int TEXT_AGREE = 100008;
    static constexpr int TEXT_INFO_TITLE = 100009;
    static constexpr int TEXT_NOTICE_DONE = 100014;
    static constexpr int TEXT_INFO_BUTTON = 100015;
    static constexpr int TEXT_CANNOT_ENTER = 100016;
    static constexpr int TEXT_ENTER = 100017;
    static constexpr int TEXT_STATE_FIRST = 100018;  // states 0 to 4: 100018 to 100022
    static constexpr int TEXT_AGREE_FIRST = 100030;
    static constexpr int TEXT_NOTICE_SHOWN = 100031;
    static constexpr int TEXT_CONFIRM_TIP = 100039;

    void init() override;

    // ---- states ----
    void showView(const std::string& state);
    void onBack() { showView(_lastIndex); }
    const std::string& state() const { return _state; }
    const std::string& backTarget() const { return _lastIndex; }

    // ---- hooks of the two views ----
    virtual void showSdkLoginButton() {}
    virtual void initNewPlayer() {}
    virtual void initOldPlayer() {}
    virtual void initLoginView() {}
    virtual void onLogin(std::optional<int> kind = std::nullopt) { (void)kind; }
    // The login form's boxes and the registration form's: hidden with every state change,
    // shown (and for registration emptied) with their form's state.
    virtual void hideBoxes() {}

    // ---- server confirmation ----
    void setConfirmSvr(int64_t id);
    void onSelectSvr(int64_t id);
    int64_t confirmedServer() const { return _svrID; }
    // The enter button.
    void onEnter();
    void requestRoleInfo();
    void success_roleinfo(int64_t newbie);
    SvrList* svrList() const { return _svrlist; }

    // The notice button: preselects the server and leads to the confirmation.
    void onNoticeDone();

    // ---- agreement ----
    bool isAgree = true;
    bool isNewPlayer() const { return _isNewPlayer; }

    // The state table's tag text and colour for a server state; nothing outside 0 to 4.
    static std::optional<std::pair<int, platform::Color3B>> stateLook(int64_t state);
    static std::string serverTitle(const platform::Json& server);

protected:
    platform::NodePtr ui(const std::string& name) const { return getUI(name); }
    std::shared_ptr<platform::ui::Widget> widget(const std::string& name) const;
    std::shared_ptr<platform::ui::Text> label(const std::string& name) const;
    // Sets a label's text with a black outline of width 2.
    void setButtonLabel(const std::string& name, int64_t textId) const;
    // A click handler that lives as long as the view.
    void onClick(const std::string& name, std::function<void()> handler);
    // The notice web view on phones (android, ios) in "info_bg"; false when there is no
    // page to show (a desktop has no web view).
    bool showNotice();
    // After a login or registration: the notice panel while it shows the notice page;
    // with no page to show, an empty frame would only stand in the way, so the road goes
    // straight on to the server confirmation, as the notice's button would lead.
    void showNoticeOrGoOn(bool withPage);
    bool isPhone() const;

    platform::NodePtr _node;
    platform::NodePtr _node_newplayer, _node_oldplayer, _node_login, _node_register, _node_updateinfo,
        _node_confirmsvr, _node_selectsvr;
    std::string _lastIndex;
    std::string _state;
    bool _isNewPlayer = true;
    int64_t _svrID = 0;
    bool goLogin = false;
    std::shared_ptr<platform::WebView> wv;
    SvrList* _svrlist = nullptr;

private:
    void initVersion();
    void initTip();
    void startTip();
    void initRegisterView();
    void initUpdateInfoView();
    void initConfirmSvrView();
    void initSelectSvrView();
    void initAgreement();
};
