/*
 * Lets a player log in or register with an account name and password, on top of the shared login
 * screen. The name and password come either from the saved account chosen in the list or from a
 * typed form, and a typed password is turned into a digest before it goes any further. Each
 * request first puts the pair into _name and _pswd; when the server accepts it, remember() saves
 * that pair and the base class takes over with the notice and the server choice. The base class's
 * init() calls the hooks here, so they run before the rest of this class's own init().
 */
#include "app/views/login/LoginView_CP.h"

#include <nlohmann/json.hpp>

#include "app/utility/Local.h"
#include "app/views/login/AccountList.h"
#include "config/Texts.h"
#include "managers/GAudioManager.h"
#include "managers/SceneManager.h"
#include "managers/SdkManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/crypto/Md5.h"
#include "platform/input/EventCustom.h"
#include "platform/input/EventDispatcher.h"
#include "platform/scene/Director.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;

namespace {
// The constant exists for its initializer, which registers the class while the program's static
// objects are set up. After that the view can be made by its name.
const bool registered = [] {
    c_Base::registerClass("scene", "LoginView_CP", [] { return std::make_shared<LoginView_CP>(); });
    return true;
}();

// Cuts blanks at both ends and keeps those inside. In "  ann " the first kept position is 2 and
// the last is 4, so 4 - 2 + 1 = 3 characters remain: "ann". Text made only of blanks gives an
// empty string.
std::string trimmed(const std::string& text) {
    const char* blanks = " \t\r\n\f\v";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

void fly(int id) {
    if (g_tipManager) g_tipManager->flyMsg(texts::get(id));
}

void selectSound() {
    if (g_audioManager) g_audioManager->playEffectByConfig("SELEC_SERV_SOUND");
}

std::string boxText(const std::shared_ptr<platform::ui::EditBox>& box) { return box ? box->getText() : ""; }
}  // namespace

// A blank password must give an empty result and not the digest of empty text: that digest is
// itself non-empty and would slip past the checks for a missing password.
std::string LoginView_CP::typedDigest(const std::string& password) {
    const std::string text = trimmed(password);
    return text.empty() ? std::string() : platform::Md5::hex(text, true);
}

// The base class comes first, since it loads the layout that the lookups below search.
// showView("home") comes last, when the panels and boxes exist.
void LoginView_CP::init() {
    LoginView::init();
    if (auto sdk = ui("node_sdk")) sdk->setVisible(false);
    if (auto cp = ui("node_cp")) cp->setVisible(true);
    _node_login = ui("node_cp_login");
    // The server's notice that the session ended disables typing until the scene goes.
    keep(platform::Director::getInstance().getEventDispatcher().addCustomEventListener(
        NETWORK_MSG::ERRORTIP, whileAlive([this](platform::EventCustom& event) {
            const Json* data = event.getUserDataAs<Json>();
            // The object test guards value(), which throws on other JSON types. Only errorType 1
            // locks the boxes, and nothing in this class enables them again, as hideBoxes()
            // changes only their visibility.
            if (!data || !data->is_object() || data->value("errorType", 0) != 1) return;
            for (const auto& box : {_inputbox, _pswdbox, _inputbox_reg, _pswdbox_reg, _pswdbox2_reg})
                if (box) box->setEnabled(false);
        })));
    hideBoxes();
    showView("home");
}

// Both panels are looked up whichever kind of player this is, because showView() hides them both
// and then shows one. The base class calls only one of the two hooks, so each of them calls this.
void LoginView_CP::wireOwnPanels() {
    _node_newplayer = ui("node_cp_newplayer");
    _node_oldplayer = ui("node_cp_oldplayer");
}

void LoginView_CP::initNewPlayer() {
    wireOwnPanels();
    onClick("cp_btn_login", [this] { showView("login"); });
    setButtonLabel("Text_login", TEXT_START);
    onClick("cp_btn_new_reg", [this] { showView("register"); });
    setButtonLabel("Text_new_reg", TEXT_REGISTER);
}

// g_localShare is used without a test because LoginView::init() takes this path only after reading
// a current account and its password from it.
void LoginView_CP::initOldPlayer() {
    wireOwnPanels();
    onClick("cp_btn_old_reg", [this] { showView("register"); });
    setButtonLabel("Text_old_reg", TEXT_REGISTER);
    onClick("cp_btn_name", [this] { setShowList(!_isShowList); });
    onClick("cp_btn_list", [this] { setShowList(!_isShowList); });
    _selAccount = g_localShare->getCurAccount();
    // The saved value is already a digest, since remember() stores what typedDigest() returned.
    // onLogin() can therefore send it as it is; digesting it again would give a different value.
    _selPswd = g_localShare->getAccountPswd(_selAccount);
    if (auto name = label("cp_name")) {
        name->setString(_selAccount);
        name->setTextColor(platform::Color4B(255, 255, 255, 255));
    }
    onClick("cp_btn_old_start", [this] { onLogin(); });
    setButtonLabel("Text_old_start", TEXT_START);
    if (auto button = ui("cp_btn_name")) {
        auto holder = platform::Node::create();
        holder->setName(AccountList::NAME);
        // 200 left of the name's middle: the list of 400 stands centred over the name, in
        // the free space under the title, so it covers neither "Log in" nor "Register".
        holder->setPosition({button->getContentSize().width / 2 - 200,
                             button->getContentSize().height + kAccountListGap - AccountList::kListY});
        button->addChild(holder, 10);
        _accountlst = dynamic_cast<AccountList*>(c_Base::setBaseClass(holder, "scene", AccountList::NAME));
        if (_accountlst) {
            _accountlst->updateList(
                g_localShare->getAccountList(), whileAlive([this](const std::string& n) { onDeleteAccount(n); }),
                whileAlive([this](const std::string& n) { onSelectAccount(n); }), whileAlive([this] { onSelectOther(); }));
        }
        // The list starts closed, and both the name and the list button toggle it through
        // setShowList().
        holder->setVisible(false);
    }
}

// Returns null when the layout lacks the holder, so each user of a box tests it or goes through
// boxText(). A limit of 0 leaves the length uncapped.
std::shared_ptr<platform::ui::EditBox> LoginView_CP::makeBox(const std::string& holderName, int placeholder,
                                                             bool password, int limit) {
    auto holder = ui(holderName);
    if (!holder) return nullptr;
    auto box = platform::ui::EditBox::create({320, 50});
    box->setName(holderName + "_box");
    box->setAnchorPoint({0, 0});
    box->setPosition({40, 5});
    box->setPlaceHolder(texts::get(placeholder));
    box->setPlaceHolderColor(platform::Color4B(215, 215, 215, 255));
    box->setInputMode(platform::ui::EditBox::InputMode::SINGLE_LINE);
    box->setReturnType(platform::ui::EditBox::KeyboardReturnType::SEND);
    if (password) box->setPasswordEnabled(true);
    if (limit > 0) box->setMaxLength(limit);
    holder->addChild(box, 2);
    return box;
}

void LoginView_CP::initLoginView() {
    _inputbox = makeBox("cp_edit_name_bg", TEXT_LOGIN_NAME, false, 0);
    _pswdbox = makeBox("cp_edit_psw_bg", TEXT_LOGIN_PSWD, true, 0);
    // Only the name is filled in beforehand. The saved password is a digest, and placed in the box
    // it would be digested a second time by startGame().
    if (_inputbox && g_localShare) _inputbox->setText(g_localShare->getCurAccount());
    onClick("cp_btn_start", [this] { startGame(boxText(_inputbox), boxText(_pswdbox)); });
    setButtonLabel("Text_start", TEXT_START);
    // The developers' scene is reachable from a debug build only.
    if (auto demo = widget("btn_demo")) {
#ifndef NDEBUG
        onClick("btn_demo", [] {
            if (g_selfModel) g_selfModel->setHaveInternet(false);
            if (g_sceneManager) g_sceneManager->changeScene("TestScene");
        });
#else
        demo->setVisible(false);
        demo->setTouchEnabled(false);
#endif
    }
    // The registration boxes are made here as well, because the base class's initRegisterView() is
    // not virtual and only looks up the panel.
    _inputbox_reg = makeBox("reg_edit_name_bg", TEXT_REG_NAME, false, kRegisterNameLimit);
    _pswdbox_reg = makeBox("reg_edit_psw_bg", TEXT_REG_PSWD, true, 0);
    _pswdbox2_reg = makeBox("reg_edit_psw2_bg", TEXT_REG_PSWD2, true, 0);
    // The boxes are read at the click, so the handler gets what is typed then and not what was
    // there at setup.
    onClick("reg_btn", [this] { registGame(boxText(_inputbox_reg), boxText(_pswdbox_reg), boxText(_pswdbox2_reg)); });
    setButtonLabel("Text_reg", TEXT_REGISTER);
}

// showView() calls this after storing the new state, so state() already names the panel about to
// open. The account list is closed on every change, so it does not stay open when the player
// returns home.
void LoginView_CP::hideBoxes() {
    for (const auto& box : {_inputbox, _pswdbox, _inputbox_reg, _pswdbox_reg, _pswdbox2_reg})
        if (box) box->setVisible(false);
    setShowList(false);
    if (state() == "login")
        for (const auto& box : {_inputbox, _pswdbox})
            if (box) box->setVisible(true);
    if (state() == "register")
        for (const auto& box : {_inputbox_reg, _pswdbox_reg, _pswdbox2_reg})
            if (box) {
                box->setText("");
                box->setVisible(true);
            }
}

void LoginView_CP::setShowList(bool show) {
    _isShowList = show;
    if (_accountlst)
        if (auto holder = _accountlst->self()) holder->setVisible(show);
}

// Logs in with the saved account selected on the home panel, not with the typed form, and ignores
// the kind of login.
void LoginView_CP::onLogin(std::optional<int>) {
    if (!isAgree) {
        fly(TEXT_AGREE_FIRST);
        return;
    }
    selectSound();
    const std::string name = trimmed(_selAccount);
    // The password is empty when the selected account has none saved; the player then gets the
    // same message as for an empty form.
    if (name.empty() || _selPswd.empty()) {
        fly(TEXT_EMPTY_LOGIN);
        return;
    }
    _name = name;
    _pswd = _selPswd;
    requestLogin(_name, _pswd);
}

void LoginView_CP::startGame(const std::string& name, const std::string& password) {
    selectSound();
    const std::string n = trimmed(name);
    const std::string digest = typedDigest(password);
    if (n.empty() || digest.empty()) {
        fly(TEXT_EMPTY_LOGIN);
        return;
    }
    // The pair is stored before the request goes out because success_login() receives no arguments
    // and remember() reads these fields.
    _name = n;
    _pswd = digest;
    requestLogin(_name, _pswd);
}

void LoginView_CP::registGame(const std::string& name, const std::string& password, const std::string& password2) {
    const std::string n = trimmed(name);
    const std::string p = trimmed(password);
    // The passwords are compared after trimming, so "abc " and "abc" agree. Two empty ones agree
    // too and are caught by the next check. A mismatch is reported first, even if the name is also
    // missing.
    if (p != trimmed(password2)) {
        fly(TEXT_PSWD_DIFFER);
        return;
    }
    if (n.empty() || p.empty()) {
        fly(TEXT_EMPTY_REGISTER);
        return;
    }
    _name = n;
    // `p` is already trimmed and not empty, so the trimming inside typedDigest() changes nothing
    // and the digest cannot be empty.
    _pswd = typedDigest(p);
    requestRegister(_name, _pswd);
}

// Expects a trimmed name and a finished digest. The model receives the pair before the server has
// answered, so its presence there does not mean that the login succeeded.
void LoginView_CP::requestLogin(const std::string& name, const std::string& digest) {
    if (g_selfModel) g_selfModel->setAccountInfo(name, digest);
    if (!g_svrManager) return;
    const std::string device = g_sdkManager ? g_sdkManager->getDeviceId() : std::string();
    const std::string idfv = g_sdkManager ? g_sdkManager->getIDFV() : std::string();
    g_svrManager->s_login(whileAlive([this] { success_login(); }),
                          Json{{"aname", name}, {"passwd", digest}, {"idfa", device}, {"idfv", idfv}});
}

void LoginView_CP::requestRegister(const std::string& name, const std::string& digest) {
    if (g_selfModel) g_selfModel->setAccountInfo(name, digest);
    if (!g_svrManager) return;
    g_svrManager->s_register(whileAlive([this] { success_register(); }), Json{{"aname", name}, {"passwd", digest}});
}

void LoginView_CP::remember() {
    if (g_localShare) g_localShare->updateAccountList(_name, _pswd);
}

// Saving comes before the notice step, so the account is kept even if the player goes no further
// than the notice.
void LoginView_CP::success_login() {
    if (auto agree = ui("pAgree")) agree->setVisible(false);
    remember();
    showNoticeOrGoOn(true);
}

void LoginView_CP::success_register() {
    remember();
    // A registration shows no notice page on any device.
    showNoticeOrGoOn(false);
}

// Choosing an account only changes the pair that the start button will send; no request goes out
// until onLogin() runs.
void LoginView_CP::onSelectAccount(const std::string& name) {
    _selAccount = name;
    _selPswd = g_localShare ? g_localShare->getAccountPswd(name) : std::string();
    if (auto l = label("cp_name")) l->setString(name);
    setShowList(false);
}

void LoginView_CP::onSelectOther() { showView("login"); }

// The names are read again after the deletion, so the list shows what is really left. The three
// callbacks are passed anew because updateList() takes them together with the names.
void LoginView_CP::onDeleteAccount(const std::string& name) {
    if (!g_localShare) return;
    g_localShare->deleteAccount(name);
    auto names = g_localShare->getAccountList();
    if (_accountlst)
        _accountlst->updateList(names, whileAlive([this](const std::string& n) { onDeleteAccount(n); }),
                                whileAlive([this](const std::string& n) { onSelectAccount(n); }),
                                whileAlive([this] { onSelectOther(); }));
    // With no account left the home panel has nothing to offer, so the typed form opens; that
    // change of state also closes the list.
    if (names.empty()) showView("login");
}
