/*
 * Builds the login screen from one layout and leads the player through its panels to the city or
 * to role creation. init() loads the layout and wires the panels but shows none, so the derived
 * view calls showView() once its own setup is done. showView() is the one switch between panels
 * and also decides where the back button leads. The chosen server is held in _svrID, which
 * onNoticeDone() or onSelectSvr() sets before onEnter() reads it. From there requestRoleInfo()
 * asks the server, and success_roleinfo() turns the answer into a scene change.
 */
#include "app/views/login/LoginView.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/battleflow/BattleManager.h"
#include "app/network/Http.h"
#include "app/utility/ArmatureHelpers.h"
#include "app/utility/Local.h"
#include "app/views/login/SvrList.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "launcher/Launcher.h"
#include "launcher/LauncherConfig.h"
#include "managers/ChatManager.h"
#include "managers/GAudioManager.h"
#include "managers/SceneManager.h"
#include "managers/SdkManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/device/WebView.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/anim/Armature.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;

namespace {
const platform::Color4B kBlack(0, 0, 0, 255);

platform::Size screen() { return platform::Director::getInstance().getVisibleSize(); }

// The result is a JSON object in every case, because the callers use value() on it and that throws
// on any other JSON type. Without a model, a login answer or a well-formed "accountDB" it is the
// static empty object, which outlives the call and so can be returned by reference.
const Json& accountDB() {
    static const Json none = Json::object();
    if (!g_selfModel) return none;
    const Json& vo = g_selfModel->getLoginVo();
    if (!vo.is_object() || !vo.contains("data") || !vo["data"].is_object()) return none;
    const Json& data = vo["data"];
    auto it = data.find("accountDB");
    return it != data.end() && it->is_object() ? *it : none;
}
}  // namespace


// The text ids run in step with the states and the colour table is indexed by the state, so state
// 2 gives text 100018 + 2 = 100020 and the colour (255, 0, 66). A sixth state needs a new table
// row, a new text and a wider range check together.
std::optional<std::pair<int, platform::Color3B>> LoginView::stateLook(int64_t state) {
    static const platform::Color3B colours[] = {{161, 161, 161}, {120, 255, 0}, {255, 0, 66}, {0, 222, 255},
                                                {255, 216, 0}};
    // The check has to come before the table is indexed. Callers pass -1 for a server without a
    // state, and that ends here as well.
    if (state < 0 || state > 4) return std::nullopt;
    return std::make_pair(TEXT_STATE_FIRST + static_cast<int>(state), colours[state]);
}

// A server with gameID 12 and name "Oak" gives "S12.Oak"; a missing id counts as 0 and a missing
// name as empty text.
std::string LoginView::serverTitle(const Json& server) {
    return "S" + std::to_string(platform::JsonField::wholeOr(server, "gameID", 0)) + "." +
           platform::JsonField::textOr(server, "name", "");
}

std::shared_ptr<platform::ui::Widget> LoginView::widget(const std::string& name) const {
    return part<platform::ui::Widget>(name);
}

std::shared_ptr<platform::ui::Text> LoginView::label(const std::string& name) const {
    return part<platform::ui::Text>(name);
}

// A label missing from the layout is passed over, so a layout without it still loads.
void LoginView::setButtonLabel(const std::string& name, int64_t textId) const {
    if (auto l = label(name)) {
        l->setString(texts::get(textId));
        l->enableOutline(kBlack, 2);
    }
}

void LoginView::onClick(const std::string& name, std::function<void()> handler) {
    if (auto w = widget(name)) w->addClickEventListener(whileAlive([handler](platform::ui::Widget*) { handler(); }));
}

bool LoginView::isPhone() const { return g_launcher && (g_launcher->isAndroid() || g_launcher->isIos()); }

// The order matters: nothing can be looked up by name before the layout is loaded, and
// _isNewPlayer must be settled before showView("home") picks a panel by it. The virtual hooks run
// from here, so a derived view finds the layout loaded in them, but not yet what its own init()
// does after this call.
void LoginView::init() {
    auto holder = self();
    if (!holder) return;
    _lastIndex.clear();
    _node = platform::ui::LayoutReader::load(LAYOUT);
    if (!_node) return;
    const platform::Size size = screen();
    _node->setAnchorPoint({0.5f, 0.5f});
    _node->setPosition({size.width / 2, size.height / 2});
    holder->addChild(_node);

    initVersion();
    initTip();
    const float subHeight = static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT);
    if (auto back = ui("back_bg")) back->setPosition({0, size.height - subHeight / 2});
    onClick("btn_back", [this] { onBack(); });
    if (auto bg = std::dynamic_pointer_cast<platform::ui::ImageView>(ui("login_bg"))) {
        if (g_uiHelper) bg->loadTexture(g_uiHelper->getLoginBgResPath());
        bg->setAnchorPoint({0, 0.5f});
        bg->setPosition({0, size.height / 2 - subHeight / 2});
    }
    if (auto actors = ui("Node_Actor")) {
        if (auto scene = getAnim("scene", "eft_ui_200")) {
            scene->setPosition({320, 480});
            actors->addChild(scene, 0);
        }
    }
    if (auto title = ui("Panel_Title")) {
        // The callback that adds the second animation holds the title panel weakly: it does not
        // prolong the panel's life and does nothing once the panel is gone.
        std::weak_ptr<platform::Node> weakTitle = title;
        if (auto first = getAnim("scene", "tovy_01", "tovy_01", true, [weakTitle] {
                if (auto t = weakTitle.lock())
                    if (auto second = getAnim("scene", "tovy_01", "tovy_02")) t->addChild(second);
            }))
            title->addChild(first);
    }

    const std::string current = g_localShare ? g_localShare->getCurAccount() : std::string();
    // A returning player needs both a current account and a saved password for it; with either
    // missing the new player's panel is used. An absent g_localShare leaves `current` empty, so
    // the second test never dereferences it, and initOldPlayer() may rely on g_localShare being
    // there.
    if (!current.empty() && !g_localShare->getAccountPswd(current).empty()) {
        _isNewPlayer = false;
        initOldPlayer();
    } else {
        _isNewPlayer = true;
        initNewPlayer();
    }
    initLoginView();
    initRegisterView();
    initUpdateInfoView();
    initConfirmSvrView();
    initSelectSvrView();
    initAgreement();

    // The second version label: whole version / 10000 . hundreds . units.
    const int64_t version = g_launcherConfig.GAME_VERSION;
    // With 10200345 this reads "version:1020.3.45": 10200345 / 10000 = 1020, the rest 345 gives
    // 345 / 100 = 3, and 45 remains. The parts are not padded with zeros.
    auto second = platform::Label::createWithSystemFont(
        "version:" + std::to_string(version / 10000) + "." + std::to_string((version % 10000) / 100) + "." +
            std::to_string(version % 100),
        "Arial", 22);
    // Light with a dark rim: the label stands on the dark foot of the login picture.
    second->setTextColor(platform::Color4B(255, 255, 255, 255));
    second->enableOutline(kBlack, 1);
    second->setAnchorPoint({0, 0.5f});
    second->setPosition({22 + static_cast<float>(g_launcherConfig.ADPAT_OFFSET_X), 20});
    second->setName("version2");
    holder->addChild(second);

    if (auto tag = label("cs_svr_tag")) tag->enableOutline(platform::Color4B(72, 0, 0, 255), 2);
    if (auto title = label("info_lbl_title")) {
        title->setString(texts::get(TEXT_INFO_TITLE));
        title->enableOutline(kBlack, 2);
        title->setLocalZOrder(100);
    }
}

void LoginView::initVersion() {
    // 10200345 reads 1.02.00345: the first digit, the next two, the remaining five.
    std::string digits = std::to_string(g_launcherConfig.GAME_VERSION);
    std::string shown = digits;
    // At least four digits are needed to fill all three parts: 1234 becomes "1.23.4". A shorter
    // number is shown as it is, since substr() throws when its start lies beyond the end of the
    // text.
    if (digits.size() >= 4) shown = digits.substr(0, 1) + "." + digits.substr(1, 2) + "." + digits.substr(3, 5);
    if (auto v = label("version")) v->setString(shown);
}

void LoginView::initTip() {
    auto strip = ui("Panel_Tip");
    if (!strip) return;
    if (!g_launcher || g_launcher->getChannel() != TIP_CHANNEL) {
        strip->setVisible(false);
        return;
    }
    startTip();
}

// Each run adds one label and books the next run, so a single call from initTip() keeps the tip
// going. A label takes 16 s to cross and the next starts after 12 s, so for about 4 s two of them
// are on the strip.
void LoginView::startTip() {
    auto strip = ui("Panel_Tip");
    if (!strip) return;
    auto tip = platform::Label::createWithSystemFont(texts::get(TEXT_TIP), "Arial", kTipFontSize);
    tip->setName("tip");
    // The line enters at the strip's right edge and runs at the strip's middle height; the
    // strip clips it, so it never crosses the back button or the version label beside it.
    const platform::Size box = strip->getContentSize();
    // Centres the line in the strip: a strip 40 high and a text 28 high give y = 6. A text taller
    // than the strip would give a negative value and is put at 0 instead.
    const float y = std::max(0.0f, (box.height - tip->getContentSize().height) / 2);
    tip->setAnchorPoint({0, 0});
    tip->setPosition({box.width, y});
    strip->addChild(tip);
    const float width = tip->getContentSize().width;
    // The target lies 100 beyond the point where the text has left the strip on the left, so its
    // end is out of sight before RemoveSelf takes the label away. Without that last action the
    // labels would pile up in the strip.
    tip->runAction(platform::Sequence::create(
        {platform::MoveTo::create(kTipCrossSeconds, {-width - 100, y}), platform::RemoveSelf::create()}));
    delayCall(kTipEverySeconds, [this] { startTip(); });
}

void LoginView::initRegisterView() { _node_register = ui("node_register"); }

void LoginView::initUpdateInfoView() {
    _node_updateinfo = ui("node_updateinfo");
    setButtonLabel("Text_info", TEXT_INFO_BUTTON);
    if (auto button = widget("info_btn")) {
        std::weak_ptr<platform::ui::Widget> weak = button;
        // The resting place is read once, before any touch, so repeated presses cannot add up to a
        // drift.
        const platform::Vec2 rest = button->getPosition();
        button->addTouchEventListener(whileAlive([weak, rest](platform::ui::Widget*, platform::ui::Widget::TouchEventType type) {
            auto b = weak.lock();
            if (!b) return;
            // A press sinks the button by 2 and a moving finger leaves it there. Both remaining
            // events, a release and a cancelled touch, put it back.
            if (type == platform::ui::Widget::TouchEventType::BEGAN) b->setPosition({rest.x, rest.y - 2});
            else if (type != platform::ui::Widget::TouchEventType::MOVED) b->setPosition(rest);
        }));
    }
    onClick("info_btn", [this] { onNoticeDone(); });
}

// Picks the server to offer: the first entry of "loginTrack" if the server list still knows it,
// otherwise the one g_http names as up to date, otherwise whatever _svrID already holds. A track
// of [7, 3] offers 7 when that server is listed; the 3 is not tried.
void LoginView::onNoticeDone() {
    std::optional<int64_t> chosen;
    const Json& track = accountDB().value("loginTrack", Json::array());
    if (track.is_array() && !track.empty() && g_http)
        if (auto id = platform::JsonField::whole(track[0]); id && g_http->getGameSvrInfo(*id)) chosen = id;
    if (!chosen && g_http) chosen = g_http->getUpToDateGameSvrID();
    // This must be set before showView(), which hands _svrID to setConfirmSvr() as it opens the
    // confirmation panel.
    if (chosen) _svrID = *chosen;
    showView("confirmsvr");
    goLogin = false;
    // The web view exists only if showNotice() opened one. When the notice was passed over, there
    // is nothing to close and no closing entry to log.
    if (wv) {
        wv->remove();
        wv.reset();
        if (g_sdkManager) g_sdkManager->onLogPost(600, texts::get(TEXT_NOTICE_DONE));
    }
}

void LoginView::initConfirmSvrView() {
    _node_confirmsvr = ui("node_confirmsvr");
    if (auto tip = label("cs_svr_tip")) tip->setString(texts::get(TEXT_CONFIRM_TIP));
    if (auto name = label("cs_svr_name")) name->enableOutline(platform::Color4B(0, 69, 57, 255), 1);
    setButtonLabel("Text_cs", TEXT_ENTER);
    if (auto choose = widget("cs_btn_svr")) {
        choose->setPressedActionEnabled(true);
        choose->setZoomScale(0.05f);
    }
    // The list is refilled at every opening, so it follows the current server list and account
    // data. Missing track or role entries are passed on as an empty array and an empty object.
    onClick("cs_btn_svr", [this] {
        if (_svrlist && g_http) {
            const Json& account = accountDB();
            _svrlist->updateList(g_http->getGameSvrList(), whileAlive([this](int64_t id) { onSelectSvr(id); }),
                                 account.value("loginTrack", Json::array()), account.value("role_list", Json::object()));
        }
        showView("selectsvr");
    });
    onClick("cs_btn", [this] { onEnter(); });
}

void LoginView::initSelectSvrView() {
    _node_selectsvr = ui("node_selectsvr");
    if (!_node_selectsvr) return;
    auto holder = platform::Node::create();
    holder->setName("SvrList");
    holder->setPosition({-300, -385});
    _node_selectsvr->addChild(holder);
    // _svrlist is a plain pointer and does not keep the list alive. It is null when the binding
    // yields no SvrList, so its users test it first.
    _svrlist = dynamic_cast<SvrList*>(c_Base::setBaseClass(holder, "scene", SvrList::NAME));
    if (_svrlist) _svrlist->runInit();
}

// The whole area acts as one check box: the box and the text inside give up their own touches, and
// the listener on the area does the toggling. Agreement is on from the start.
void LoginView::initAgreement() {
    auto area = widget("pAgree");
    if (!area) return;
    area->setPositionY(static_cast<float>(-g_launcherConfig.ADPAT_SUB_HEIGHT / 2 + 20));
    area->setTouchEnabled(true);
    if (auto box = widget("agree_box")) box->setTouchEnabled(false);
    if (auto txt = widget("txt_agree")) txt->setTouchEnabled(false);
    isAgree = true;
    if (auto txt = label("txt_agree")) {
        txt->setString(texts::get(TEXT_AGREE));
        platform::Color4B colour(255, 255, 255, 255);
        // Only Android with a login background configuration can change the text colour. A colour
        // part missing there counts as 255, so an empty configuration still gives white.
        if (g_launcher && g_launcher->isAndroid())
            if (auto config = g_launcher->getLoginBgConfig())
                colour = platform::Color4B(static_cast<uint8_t>(platform::JsonField::wholeOr(*config, "protocolRed", 255)),
                                           static_cast<uint8_t>(platform::JsonField::wholeOr(*config, "protocolGreen", 255)),
                                           static_cast<uint8_t>(platform::JsonField::wholeOr(*config, "protocolBlue", 255)), 255);
        txt->setTextColor(colour);
    }
    std::weak_ptr<platform::ui::Widget> weak = area;
    area->addTouchEventListener(whileAlive([this, weak](platform::ui::Widget* w, platform::ui::Widget::TouchEventType type) {
        auto a = weak.lock();
        if (!a || !w) return;
        using T = platform::ui::Widget::TouchEventType;
        if (type == T::BEGAN) {
            a->setScale(1.1f);
        } else if (type == T::MOVED) {
            // Sliding off the area undoes the enlargement at once, which shows the player that
            // letting go there will change nothing.
            if (!a->hitTest(w->getTouchMovePosition())) a->setScale(1);
        } else {
            a->setScale(1);
            // Only a release inside the area toggles. A cancelled touch or a release outside
            // merely restores the size.
            if (type == T::ENDED && a->hitTest(w->getTouchEndPosition())) {
                if (g_audioManager) g_audioManager->dispatchClickSoundEvent(a.get());
                isAgree = !isAgree;
                if (auto tick = ui("agree_check")) tick->setVisible(isAgree);
            }
        }
    }));
}

// Every panel is hidden first and then the one for the state is shown, so two are never visible
// together. An empty name is ignored, which makes onBack() harmless while there is no back target.
// From "selectsvr" the back button leads to "confirmsvr" and from there to "home".
void LoginView::showView(const std::string& state) {
    if (state.empty()) return;
    for (const auto& panel : {_node_newplayer, _node_oldplayer, _node_login, _node_register, _node_updateinfo,
                              _node_confirmsvr, _node_selectsvr})
        if (panel) panel->setVisible(false);
    // The state must change before hideBoxes() runs, because the override reads state() to decide
    // which input boxes to bring back.
    _state = state;
    hideBoxes();
    auto show = [](const platform::NodePtr& panel) {
        if (panel) panel->setVisible(true);
    };
    if (state == "home") {
        show(_isNewPlayer ? _node_newplayer : _node_oldplayer);
        _lastIndex = "";
        showSdkLoginButton();
    } else if (state == "login") {
        show(_node_login);
        _lastIndex = "home";
    } else if (state == "register") {
        show(_node_register);
        _lastIndex = "home";
    } else if (state == "updateinfo") {
        show(_node_updateinfo);
        _lastIndex = "";
    } else if (state == "confirmsvr") {
        show(_node_confirmsvr);
        _lastIndex = "home";
        setConfirmSvr(_svrID);
    } else if (state == "selectsvr") {
        show(_node_selectsvr);
        _lastIndex = "confirmsvr";
    }
    // "home" and "updateinfo" have an empty back target, and that hides the back button with its
    // background.
    if (auto back = ui("back_bg")) back->setVisible(!_lastIndex.empty() && _lastIndex != "updateinfo");
}

// Makes a server the current one: shows its name and state, and hands it to the model and its url
// to g_http. For an id the list does not know, only _svrID changes and the labels stay as they
// were; onEnter() then turns that id away.
void LoginView::setConfirmSvr(int64_t id) {
    _svrID = id;
    if (!g_http) return;
    auto info = g_http->getGameSvrInfo(id);
    if (!info) return;
    if (auto name = label("cs_svr_name")) name->setString("S" + std::to_string(id) + "." +
                                                          platform::JsonField::textOr(*info, "name", ""));
    // A server without a valid state leaves the tag with its former text and colour.
    if (auto look = stateLook(platform::JsonField::wholeOr(*info, "state", -1)))
        if (auto tag = label("cs_svr_tag")) {
            tag->setString(texts::get(look->first));
            tag->setTextColor(platform::Color4B(look->second.r, look->second.g, look->second.b, 255));
        }
    if (g_selfModel) g_selfModel->setSvrInfo(id, platform::JsonField::textOr(*info, "name", ""));
    g_http->setGameSvr(platform::JsonField::textOr(*info, "url", ""));
}

void LoginView::onSelectSvr(int64_t id) {
    // showView() confirms the old _svrID on its way, so the new id has to be applied after it; the
    // other way round works too, but only because both share _svrID.
    showView("confirmsvr");
    setConfirmSvr(id);
}

void LoginView::onEnter() {
    if (!g_http) return;
    auto info = g_http->getGameSvrInfo(_svrID);
    const int64_t state = info ? platform::JsonField::wholeOr(*info, "state", -1) : -1;
    // States 0 and 4 bar the entrance, as does a server missing from the list. A listed server
    // with no state counts as -1 and is let through.
    if (!info || state == 0 || state == 4) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(TEXT_CANNOT_ENTER));
        return;
    }
    requestRoleInfo();
}

void LoginView::requestRoleInfo() {
    if (!g_svrManager) return;
    const std::string device = g_sdkManager ? g_sdkManager->getDeviceId() : std::string();
    const std::string idfv = g_sdkManager ? g_sdkManager->getIDFV() : std::string();
    g_svrManager->s_httpRequest("RoleInfo", whileAlive([this](const Json& result, const std::string& code) {
                                    // Any other code ends the attempt here and leaves the player
                                    // on the confirmation panel, where the enter button can be
                                    // pressed again.
                                    if (code != "success") return;
                                    // An answer that is not a whole number counts as 0 and so
                                    // leads into the city.
                                    success_roleinfo(platform::JsonField::whole(result).value_or(0));
                                }),
                                Json{{"device_id", device}, {"idfa", device}, {"idfv", idfv}});
}

// Any value but 0 leads to role creation, and none of the steps for entering the game run then.
// With 0 the login reports and the chat connection come first and the scene change last.
void LoginView::success_roleinfo(int64_t newbie) {
    if (!g_sceneManager) return;
    if (newbie != 0) {
        g_sceneManager->changeScene(ROLE_SCENE);
        return;
    }
    BattleManager::clearStoredAutoBarrier();
    if (g_sdkManager) {
        g_sdkManager->SDK_DataEye_login();
        g_sdkManager->SDK_setRoleData(2);
        g_sdkManager->onLog("onEnterGame");
        g_sdkManager->YY_login();
    }
    if (g_chatManager) g_chatManager->connect();
    g_sceneManager->changeScene(SceneManager::CITY_SCENE);
}

void LoginView::showNoticeOrGoOn(bool withPage) {
    showView("updateinfo");
    // The panel is opened before this test because onNoticeDone() moves on to "confirmsvr"; opened
    // afterwards, it would cover that step again. With a page on show, the road continues from the
    // click on "info_btn".
    if (!withPage || !showNotice()) onNoticeDone();
}

bool LoginView::showNotice() {
    if (!isPhone()) return false;
    auto holder = ui("info_bg");
    wv = platform::WebView::create();
    if (!wv) return false;
    // The web view is not added to the node tree, so its place inside "info_bg" is converted to
    // world coordinates. Without that node the same offset is used as a world position.
    platform::Vec2 origin = holder ? holder->convertToWorldSpace({30, 55}) : platform::Vec2{30, 55};
    wv->setPosition(origin);
    wv->setContentSize({562, 610});
    wv->loadUrl(g_launcher ? g_launcher->noticeUrl : std::string());
    if (g_sdkManager) {
        g_sdkManager->onLogPost(500, texts::get(TEXT_NOTICE_SHOWN));
        g_sdkManager->onLogPostDC("/a-login/mobile");
    }
    return true;
}
