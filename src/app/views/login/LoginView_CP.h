#pragma once
// The own-account login view: desktops and the channels that stand for "no channel". The
// player logs in with a name and a password or registers; the device remembers every
// account that logged in (the local store keeps only the password's digest), so a
// returning player starts with one press or picks another remembered account.
//
// The password travels as the upper-case MD5 of the trimmed typed text, whatever it looks
// like; the clear text lives only in the boxes and is never stored or logged.
#include <memory>
#include <string>

#include "app/views/login/LoginView.h"

class AccountList;

class LoginView_CP : public LoginView {
public:
    static constexpr int TEXT_OTHER_ACCOUNT = 100006;
    // Points between the top of the name and the bottom of the account list above it.
    static constexpr float kAccountListGap = 6;
    static constexpr int TEXT_REGISTER = 100010;
    static constexpr int TEXT_REG_NAME = 100011;
    static constexpr int TEXT_REG_PSWD = 100012;
    static constexpr int TEXT_REG_PSWD2 = 100013;
    static constexpr int TEXT_EMPTY_LOGIN = 100023;
    static constexpr int TEXT_PSWD_DIFFER = 100024;
    static constexpr int TEXT_EMPTY_REGISTER = 100025;
    static constexpr int TEXT_START = 100026;
    static constexpr int TEXT_LOGIN_NAME = 100028;
    static constexpr int TEXT_LOGIN_PSWD = 100029;
    static constexpr int kRegisterNameLimit = 10;

    void init() override;
    void initNewPlayer() override;
    void initOldPlayer() override;
    void initLoginView() override;
    void hideBoxes() override;
    void onLogin(std::optional<int> kind = std::nullopt) override;

    void startGame(const std::string& name, const std::string& password);
    void registGame(const std::string& name, const std::string& password, const std::string& password2);
    void requestLogin(const std::string& name, const std::string& digest);
    void requestRegister(const std::string& name, const std::string& digest);
    void success_login();
    void success_register();

    void onDeleteAccount(const std::string& name);
    void onSelectAccount(const std::string& name);
    void onSelectOther();

    // The digest a typed password is sent as: upper-case MD5 of the trimmed text, even
    // when the text itself looks like a digest; empty for an empty or all-blank text.
    static std::string typedDigest(const std::string& password);

    std::shared_ptr<platform::ui::EditBox> _inputbox, _pswdbox, _inputbox_reg, _pswdbox_reg, _pswdbox2_reg;
    const std::string& selAccount() const { return _selAccount; }
    bool isShowList() const { return _isShowList; }
    AccountList* accountList() const { return _accountlst; }

private:
    void wireOwnPanels();
    void setShowList(bool show);
    std::shared_ptr<platform::ui::EditBox> makeBox(const std::string& holder, int placeholder, bool password,
                                                   int limit);
    void remember();

    std::string _selAccount, _selPswd, _name, _pswd;
    bool _isShowList = false;
    AccountList* _accountlst = nullptr;
};
