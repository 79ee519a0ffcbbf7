/*
 * Starts the application and measures how long it stays in the background. The constructor seeds
 * the generator before anything else and hooks both app events; run() then sets up the SDK
 * manager, loads the icon sheets and changes to the login scene. A background event stores a time
 * in _timestamp, and the next foreground event compares the clock with it. Past the timeout a
 * delayed call, kept in _alert, opens the alert whose button leads back to login.
 */
#include "app/start/MyApp.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/tips/TipBase.h"
#include "app/utility/lazy.h"
#include "app/scenes/LoginScene.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "launcher/LauncherConfig.h"
#include "managers/SceneManager.h"
#include "managers/SdkManager.h"
#include "managers/TipManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/input/EventDispatcher.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SpriteFrameCache.h"

namespace {
// The shared icon sheets: every feature's icons are frames of these.
constexpr const char* kIconSheets[][2] = {
    {"icon/icon.plist", "icon/icon.png"}, {"icon/icon1.plist", "icon/icon1.png"}, {"icon/icon2.plist", "icon/icon2.png"}};
}  // namespace

// Reversing puts the fastest-changing digits first, so the cut to seven keeps them: one second
// after 1700000123 the seed is 4210000 instead of 3210000. A leading zero drops out, so 1700000120
// gives 210000.
uint64_t MyApp::seedFor(int64_t seconds) {
    std::string digits = std::to_string(seconds);
    std::reverse(digits.begin(), digits.end());
    digits.resize(std::min<size_t>(digits.size(), 7));
    return std::stoull(digits);
}

int64_t MyApp::now() { return static_cast<int64_t>(std::floor(platform::SystemClock::current().epochSeconds())); }

MyApp::MyApp() {
    platform::Random::current().seed(seedFor(now()));
    if (g_sdkManager) {
        g_sdkManager->onLogPost(100, "启动");
        g_sdkManager->onLogPostDC("/open/mobile");
    }
    auto& dispatcher = platform::Director::getInstance().getEventDispatcher();
    _background = dispatcher.addCustomEventListener(platform::Director::EVENT_APP_ENTER_BACKGROUND,
                                                    [this](platform::EventCustom&) { onEnterBackground(); });
    _foreground = dispatcher.addCustomEventListener(platform::Director::EVENT_APP_ENTER_FOREGROUND,
                                                    [this](platform::EventCustom&) { onEnterForeground(); });
}

// A pending alert is cancelled with the object.
MyApp::~MyApp() { lazy::unDelayCall(_alert); }

void MyApp::run() {
    if (g_sdkManager) {
        g_sdkManager->setup();
        g_sdkManager->onLogPost(200, texts::get(TEXT_STARTED));
    }
    auto& frames = platform::SpriteFrameCache::getInstance();
    for (const auto& sheet : kIconSheets) {
        if (!frames.addSpriteFramesWithFile(sheet[0], sheet[1])) platform::Log::warning("app: no icon sheet {}", sheet[0]);
    }
    if (g_sceneManager) g_sceneManager->changeScene(LoginScene::NAME);
}

void MyApp::onEnterBackground() { _timestamp = now(); }

void MyApp::onEnterForeground() {
    const int64_t at = now();
    // Nothing happens without a recorded background time, and an absence of exactly the timeout
    // still counts as short.
    if (!_timestamp || at - *_timestamp <= ENTER_BACKGROUND_TIMEOUT) return;
    // Restarting the count here keeps a second foreground event, with no background event between,
    // from measuring the same absence again.
    _timestamp = at;
    auto scene = platform::Director::getInstance().getRunningScene();
    if (scene && scene->getName() == LoginScene::NAME) return;
    std::weak_ptr<MyApp> weak = weak_from_this();
    // Dropping an earlier pending call leaves at most one alert waiting. The new one holds a weak
    // pointer, so it does not keep the application alive; this needs the object to be owned by a
    // shared_ptr, otherwise the pointer is empty and no alert appears.
    lazy::unDelayCall(_alert);
    _alert = lazy::delayCall(0.1, [weak] {
        if (auto self = weak.lock()) {
            // The call has fired, so its handle is cleared before anything else can try to cancel
            // it.
            self->_alert = 0;
            self->showNetAlert1();
        }
    });
}

void MyApp::showNetAlert1() {
    if (!g_tipManager || !g_clientDB) return;
    // The button's function needs the dialog, which exists only once showNetworkErrorTips has
    // returned. Both share this holder, filled in at the end; the weak pointer inside keeps the
    // function from holding the dialog alive.
    auto dialog = std::make_shared<std::weak_ptr<platform::Node>>();
    auto shown = g_tipManager->showNetworkErrorTips(
        [dialog](int) {
            if (auto tip = std::dynamic_pointer_cast<TipBase>(dialog->lock())) tip->hide();
            if (g_sceneManager) g_sceneManager->changeScene(LoginScene::NAME);
            if (g_sdkManager) g_sdkManager->logout();
        },
        g_clientDB->getTextByID(TEXT_LOGIN_EXPIRED), {g_clientDB->getTextByID(TEXT_LOGIN_AGAIN)});
    *dialog = shown;
}
