#pragma once
// The channel SDK's login view, on phones whose channel is a real one. The player's
// account belongs to the channel SDK: the view opens its login by itself once the server
// list is stored and again at a press of its button, turns the SDK's result into the
// account-server login, and goes on like the own-account view. It remembers nothing on
// the device.
//
// The SDK's result is a JSON object {userId, userName, session} or the Base64 of a JSON
// object {uid, name, channelId}; anything else sends no login.
#include <optional>
#include <string>

#include "app/views/login/LoginView.h"

class LoginView_SDK : public LoginView {
public:
    static constexpr const char* KIND_CHANNEL = "1000028";
    static constexpr float kLoginGuardSeconds = 3.0f;
    static constexpr float kResultDelay = 0.1f;
    static constexpr int TEXT_LOGIN = 100026;

    void init() override;
    void onLogin(std::optional<int> kind = std::nullopt) override;
    void showSdkLoginButton() override;
    void canLogin() { goLogin = false; }
    bool isLoggingIn() const { return goLogin; }
    void logincbk(const std::string& result);
    void loginHttpRequest();
    void success_login();
    int loginType() const { return _type; }

private:
    int _type = 1;
    std::string content;
};
