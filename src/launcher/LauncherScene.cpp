/*
 * Runs the launcher's screen from the splash pictures to the start of the game or a restart.
 * ctor() sets the search paths and drops a stale download, the splashes lead to init(), and two
 * requests in turn fetch the world information and the version file. Their answer starts the
 * game's loading, asks for a forced update, or begins a chain of patches, each chosen by the
 * running version in `g_launcherConfig`. Callbacks hold the scene weakly, and `_request` holds the
 * request in progress. After the last patch, restart() builds a new scene from the saved options.
 */
#include "launcher/LauncherScene.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <map>
#include <nlohmann/json.hpp>

#include "launcher/LauncherConfig.h"
#include "launcher/LauncherJson.h"
#include "launcher/LoadRes.h"
#include "platform/anim/Armature.h"
#include "platform/anim/ArmatureAnimation.h"
#include "platform/anim/ArmatureDataManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/device/Browser.h"
#include "platform/device/NativeExit.h"
#include "platform/fs/FileUtils.h"
#include "platform/fs/ZipExtractor.h"
#include "platform/input/EventDispatcher.h"
#include "platform/input/EventListenerTouch.h"
#include "platform/input/Touch.h"
#include "platform/net/HttpRequest.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/scene/Sprite.h"

using platform::Json;
using platform::JsonField;

namespace {
// Held outside the scene because restart() needs the options again for the scene that replaces
// this one.
Launcher::Options& savedOptions() {
    static Launcher::Options options;
    return options;
}
// One hook for all launcher scenes: it outlives the scene and stays set through restarts until
// setBeforeRestart() replaces it.
std::function<void()>& beforeRestart() {
    static std::function<void()> hook;
    return hook;
}
// Gives an empty text while there is no launcher object, so labels can be filled without a check
// of their own.
std::string text(int id) { return g_launcher ? g_launcher->getTextByID(id) : ""; }

// `updateType` as a number (it may come as numeric text); nothing for anything else.
std::optional<int64_t> updateTypeOf(const Json& entry) {
    const Json* value = JsonField::find(entry, "updateType");
    return value ? JsonField::whole(*value) : std::nullopt;
}
}  // namespace

// Launcher::load() comes before create(), because ctor() already reads `g_launcher` and the
// shipped version number. On a restart `options` is the saved object itself, so the first
// assignment changes nothing.
std::shared_ptr<LauncherScene> LauncherScene::load(const Launcher::Options& options) {
    savedOptions() = options;
    Launcher::load(options);
    auto scene = create();
    Launcher::runWithScene(scene);
    return scene;
}

void LauncherScene::setBeforeRestart(std::function<void()> hook) { beforeRestart() = std::move(hook); }

LauncherScene::LauncherScene() : verSionJson(std::make_unique<Json>()), _splashes(std::make_unique<Json>()) {
    setName(CLASS_NAME);
}
// The request is cancelled with the scene. Callbacks that still arrive find their weak reference
// empty and do nothing.
LauncherScene::~LauncherScene() {
    if (_request) _request->cancel();
}

// Needs a shared owner, so it works from ctor() onwards but not in the constructor, which runs
// before the shared pointer is ready.
std::weak_ptr<LauncherScene> LauncherScene::weakSelf() {
    return std::static_pointer_cast<LauncherScene>(shared_from_this());
}

// ---------------------------------------------------------------- start

void LauncherScene::ctor() {
    auto& files = platform::FileUtils::getInstance();
    _path = g_launcher->writablePath + DOWNLOAD_FOLDER;
    _upd = g_launcher->writablePath + UPDATE_FOLDER;
    // A patch carries data only, so it takes effect only where its folder is searched
    // before the shipped resources (and before the build's digest folder, which the store
    // appends): its tables, layouts and digest file win.
    files.addSearchPath("res/");
    files.addSearchPath(_upd, true);

    // Stale check: a downloaded version that is not newer than the shipped one goes.
    if (Launcher::fileExists(_upd + "version.json")) {
        // An unreadable version counts as stale too. With 10,200,003 shipped, a downloaded
        // "v_1_2_3" is equal and its folder is removed, while "v_1_2_4" gives 10,200,004, is kept
        // and becomes the running version.
        auto downloaded = LauncherConfig::getUpdateJsonConfig(_upd + "version.json");
        auto v = downloaded ? LauncherConfig::splitVersion(downloaded->version) : std::nullopt;
        if (!v || *v <= g_launcherConfig.GAME_VERSION) {
            Launcher::removePath(_upd);
        } else {
            g_launcherConfig.GAME_VERSION = *v;
        }
    }
    g_launcher->getWorldinfo(std::string(SHIPPED_VERSION_FILE));
    InitMoConfig();
    showSplash();
}

// Maps plain file names to platform or channel variants, so later lookups by the plain name find
// the variant. Without a platform name or a table, the lookup dictionary is left as it was.
void LauncherScene::InitMoConfig() {
    const std::string platformName = g_launcher->getPlatformName();
    if (platformName.empty()) return;
    auto rows = LauncherJson::loadJsonConfig("mo/moFile.json");
    if (!rows) {
        platform::Log::info("not file mofile.json");
        return;
    }
    const std::string channel = g_launcher->getChannel();
    auto& files = platform::FileUtils::getInstance();
    std::map<std::string, std::string> lookup;
    rows->forEachRow([&](const Json& row) {
        auto name = JsonField::textAt(row, "fileName");
        if (!name) return;
        const std::string byChannel = "mo/" + platformName + "/" + channel + "/" + *name;
        const std::string byPlatform = "mo/" + platformName + "/" + *name;
        // The channel's own file wins over the platform's shared one. A name with neither gets no
        // entry, and the log line names the channel path.
        if (files.isFileExist(byChannel)) {
            lookup[*name] = byChannel;
        } else if (files.isFileExist(byPlatform)) {
            lookup[*name] = byPlatform;
        } else {
            platform::Log::info("Not Found MoFile:{}", byChannel);
        }
    });
    files.setFilenameLookupDictionary(std::move(lookup));
}

// A splash configuration that is not a JSON array becomes an empty list, so showNextSplash() goes
// straight on to init(). The white layer stays behind the pictures until init() removes it.
void LauncherScene::showSplash() {
    auto decoded = LauncherJson::decode(g_launcher->getSplashConfig());
    *_splashes = decoded && decoded->is_array() ? *decoded : Json::array();
    const platform::Size size = platform::Director::getInstance().getVisibleSize();
    auto white = platform::LayerColor::create(platform::Color4B(255, 255, 255, 255), size.width, size.height);
    addChild(white, 0, WHITE_LAYER_TAG);
    showNextSplash();
}

// Takes one entry off the list per call and is called again when that picture has faded out. The
// empty list is what ends the chain and starts the launcher proper.
void LauncherScene::showNextSplash() {
    if (!_splashes->is_array() || _splashes->empty()) {
        init();
        return;
    }
    // Copied, not referenced: the erase on the next line destroys the element in the list.
    Json entry = _splashes->front();
    _splashes->erase(_splashes->begin());
    auto picture = platform::Sprite::create(JsonField::textOr(entry, "name", ""));
    picture->setPosition(g_launcher->cx, g_launcher->cy);
    picture->setOpacity(0);
    addChild(picture);
    // A missing time counts 0 seconds, so an entry without times passes at once instead of
    // stopping the chain.
    auto t = [&](const char* key) { return static_cast<float>(JsonField::numberOr(entry, key, 0)); };
    auto weak = weakSelf();
    // The order matters: the next splash is called after the fade-out, and the finished picture
    // removes itself last.
    picture->runAction(platform::Sequence::create(
        {platform::FadeIn::create(t("t1")), platform::DelayTime::create(t("t2")), platform::FadeOut::create(t("t3")),
         platform::CallFunc::create([weak] {
             if (auto self = weak.lock()) self->showNextSplash();
         }),
         platform::RemoveSelf::create()}));
}

void LauncherScene::init() {
    removeChildByTag(WHITE_LAYER_TAG);
    addLoginBackground();
    // Half the extra design height keeps the title art centred on tall screens. A 640 by 1136
    // window has 176 extra, so the lift is 88 and the logo moves from 680 to 768.
    const float lift = static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT / 2);
    struct Place {
        const char* name;
        float x, y;
    };
    const Place places[] = {{TITLE_ROLES[0], 160, 280}, {TITLE_ROLES[1], 440, 320}, {TITLE_ROLES[2], 320, 240},
                            {TITLE_LOGO, 320, 680}};
    for (const auto& place : places) {
        const std::string name = place.name;
        const std::string file = "animation/scene/" + name + "/" + name + std::string(ANIMATION_TYPE);
        // Title art is optional: an armature that cannot be loaded or created is skipped and the
        // launcher goes on without it.
        if (!platform::ArmatureDataManager::getInstance().addArmatureFileInfo(file)) continue;
        auto armature = platform::Armature::create(name);
        if (!armature) continue;
        armature->setName(name);
        armature->setPosition(place.x, place.y + lift);
        armature->getAnimation().playWithIndex(0, -1, 1);
        addChild(armature);
    }
    // Made before the first request goes out, because the answers end in runLoadRes() or in a
    // prompt that hides this node.
    _loadgame = LoadRes::create();
    _loadgame->setPosition(g_launcher->cx, 120);
    addChild(_loadgame);
    _getWorldInfo();
}

void LauncherScene::addLoginBackground() {
    auto background = platform::Sprite::create(g_launcher->getLoginBgResPath());
    background->setName("background");
    background->setPosition(g_launcher->cx, g_launcher->cy);
    addChild(background);
}

// ---------------------------------------------------------------- the update service

void LauncherScene::askUpdateService(const std::string& url, void (LauncherScene::*again)(),
                                     std::function<bool(LauncherScene&, const platform::HttpResponse&)> read) {
    // Shared path of both update questions. `read` returns true once it has dealt with the answer;
    // false, a failed request or one that cannot start leads to the error dialog, whose callback
    // runs `again`, the whole question from its beginning.
    auto weak = weakSelf();
    auto fail = [weak, again] {
        auto self = weak.lock();
        if (!self || !g_launcher) return;
        g_launcher->showNetErrorDialog([weak, again] {
            if (auto self = weak.lock()) ((*self).*again)();
        });
    };
    _request = platform::HttpRequest::create(
        url, [weak, fail, read = std::move(read)](platform::HttpEvent event, const platform::HttpResponse& response) {
            auto self = weak.lock();
            if (!self) return;
            // An error page is no answer: a reply of another status is a failure too.
            if (event != platform::HttpEvent::completed || response.statusCode != 200 || !read(*self, response)) fail();
        });
    _request->setTimeout(REQUEST_TIMEOUT);
    _request->setOwner(weak);
    // A request that does not start goes to the same dialog as one that fails later.
    if (!_request->start()) fail();
}

void LauncherScene::_getWorldInfo() {
    askUpdateService(g_launcher->worldinfo, &LauncherScene::_getWorldInfo,
                     [](LauncherScene& self, const platform::HttpResponse& response) {
        auto reply = LauncherJson::decode(response.body);
        // Returning false on any missing piece leads to the error dialog, so a malformed reply is
        // handled like a network failure.
        if (!reply || JsonField::textOr(*reply, "code", "") != "success") return false;
        const Json* data = JsonField::find(*reply, "data");
        const Json* list = data ? JsonField::find(*data, "updateServerList") : nullptr;
        if (!list || !list->is_array() || list->empty() || !(*list)[0].is_object()) return false;
        // Further entries of the list are ignored.
        const Json& entry = (*list)[0];
        auto url = JsonField::textAt(entry, "update_url");
        auto type = updateTypeOf(entry);
        if (!url || !type) return false;
        // Stored only after both required fields have been read, so a bad reply leaves the scene's
        // earlier values alone. `update_url` must be set before _getVersionFile(), which sends its
        // request there.
        self.update_url = *url;
        self._updateType = *type;
        self.force_update_url = JsonField::textOr(entry, "force_update_url", "");
        g_launcher->getServerListUrl = JsonField::textOr(*data, "worldInfo", "");
        self._getVersionFile();
        return true;
    });
}

void LauncherScene::_getVersionFile() {
    askUpdateService(update_url, &LauncherScene::_getVersionFile,
                     [](LauncherScene& self, const platform::HttpResponse& response) {
        // Other platforms start the game without reading the body, though the request itself must
        // still have succeeded with status 200.
        if (!g_launcher->isAndroid() && !g_launcher->isIos()) {
            self._launchGame();
            return true;
        }
        auto reply = LauncherJson::decode(response.body);
        const Json* entry = reply ? JsonField::find(*reply, g_launcher->isAndroid() ? "android" : "ios") : nullptr;
        if (!entry || !entry->is_object()) return false;
        *self.verSionJson = *entry;
        // Update type 0 or below starts the game, 2 offers patches, and every other value, 1 or 3
        // for example, falls through to the forced update at the end.
        if (self._updateType <= 0) {
            self._launchGame();
            return true;
        }
        if (self._updateType == 2) {
            const Json* update = JsonField::find(*entry, "update");
            auto current = LauncherConfig::splitVersion(JsonField::textOr(*entry, "curVersion", ""));
            // The target of the patch chain: _onResFileDownloaded() goes on fetching while the
            // running version is below it.
            self._curVersion = current.value_or(0);
            // A prompt needs both a list of patches and a higher target. Running 10,200,003
            // against "v_1_2_5", which is 10,200,005, prompts; an equal, lower or unreadable
            // target starts the game as it is.
            if (update && update->is_object() && !update->empty() && current &&
                g_launcherConfig.GAME_VERSION < *current) {
                // Both folders are made before the prompt, since the download writes its archive
                // into the first and unpacks into the second.
                Launcher::mkDir(self._path);
                Launcher::mkDir(self._upd);
                self.showUpdate();
            } else {
                self._launchGame();
            }
            return true;
        }
        // A forced update discards the patches downloaded so far. The button of the prompt reads
        // `UpdateSvr` when it is tapped.
        Launcher::removePath(self._upd);
        g_launcher->UpdateSvr = self.force_update_url;
        self.showForceUpdate();
        return true;
    });
}

// The short delay lets the network callback return before loading begins. A scene that is gone by
// then is left alone.
void LauncherScene::_launchGame() {
    auto weak = weakSelf();
    Launcher::performWithDelayGlobal(
        [weak] {
            if (auto self = weak.lock()) self->runLoadRes();
        },
        0.01f);
}

void LauncherScene::runLoadRes() {
    if (!_loadgame) return;
    _loadgame->setVisible(true);
    _loadgame->runLoad();
}

// ---------------------------------------------------------------- prompts

std::shared_ptr<platform::Node> LauncherScene::makeDialog(float frameHeight) {
    // Positions inside the dialog count from the screen's centre, where the node stands, so -190
    // is left of the middle. The caller adds the message and the button.
    auto dialog = platform::Node::create();
    dialog->setPosition(g_launcher->cx, g_launcher->cy);
    auto mask = platform::Sprite::create("pic/mask.png");
    // Scaled far beyond the screen, so the dimming covers it whatever the window's shape.
    mask->setScale(1000);
    mask->setOpacity(127);
    dialog->addChild(mask);
    auto frame = platform::Scale9Sprite::create("ui/public/public_176.png");
    frame->setContentSize(platform::Size(600, frameHeight));
    dialog->addChild(frame);
    auto picture = platform::Sprite::create("launcher/loading_update.png");
    picture->setPosition(-190, 100);
    dialog->addChild(picture);
    // The dimming layer takes every touch outside the dialog's button.
    auto swallow = platform::EventListenerTouch::create();
    swallow->setSwallowTouches(true);
    swallow->onTouchBegan = [](const platform::Touch&, platform::Event&) { return true; };
    // With scene-graph priority, nodes in front are offered a touch first. The button is added
    // after the mask, so it gets its own touches before the mask swallows them.
    platform::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(swallow, mask.get());
    return dialog;
}

// The touch is turned into the node's own coordinates, so position and scale are already accounted
// for and the test is a plain rectangle from 0 to the content size, edges included. A button
// enlarged to 1.1 thus also accepts touches on its enlarged rim.
bool LauncherScene::rectContainsPoint(const platform::Node& node, const platform::Touch& touch) {
    const platform::Vec2 local = node.convertToNodeSpace(touch.getLocation());
    const platform::Size size = node.getContentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

// `act` runs when a touch both begins and ends on the button. Sliding off restores the size;
// sliding back does not enlarge it again, but lifting the finger there still counts.
std::shared_ptr<platform::Sprite> LauncherScene::makeButton(const std::string& title, float x,
                                                             std::function<void()> act) {
    auto button = platform::Sprite::create("ui/public/public_157_up.png");
    button->setName("button");
    button->setPosition(x, -25);
    auto label = platform::Label::createWithTTF(title, FONT, 20);
    label->setName("title");
    label->enableOutline(platform::Color4B(0, 0, 0, 255), 2);
    // The title stands at the middle of the button picture, whatever size it is drawn at.
    const platform::Size face = button->getContentSize();
    label->setPosition(face.width / 2, face.height / 2);
    button->addChild(label);
    // The listener dies with the button, so the raw node it names never outlives it.
    platform::Sprite* node = button.get();
    auto listener = platform::EventListenerTouch::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [node](const platform::Touch& touch, platform::Event&) {
        // Returning false leaves the touch unclaimed, so it goes on to the dialog's mask.
        if (!rectContainsPoint(*node, touch)) return false;
        node->setScale(1.1f);
        return true;
    };
    listener->onTouchMoved = [node](const platform::Touch& touch, platform::Event&) {
        if (!rectContainsPoint(*node, touch)) node->setScale(1);
    };
    listener->onTouchEnded = [node, act = std::move(act)](const platform::Touch& touch, platform::Event&) {
        // The size is restored before `act` runs, because the action may take the whole dialog
        // away.
        node->setScale(1);
        if (rectContainsPoint(*node, touch) && act) act();
    };
    platform::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, node);
    return button;
}

void LauncherScene::showUpdate() {
    if (_loadgame) _loadgame->setVisible(false);
    addLoginBackground();
    _msgNode = makeDialog(180);
    auto message = platform::Label::createWithTTF(text(TEXT_UPDATE_PROMPT), FONT, 20);
    message->setName("message");
    message->setPosition(0, 32);
    _msgNode->addChild(message);
    auto weak = weakSelf();
    // The scene owns the dialog and with it this action, so a strong reference here would keep the
    // scene alive through itself.
    _bt1 = makeButton(text(TEXT_UPDATE_BUTTON), 0, [weak] {
        if (auto self = weak.lock()) self->goUpdate();
    });
    _msgNode->addChild(_bt1);
    addChild(_msgNode, 10);
}

// Offers no way on into the game: the one button opens the update address and then asks the
// application to exit, whether or not the address was opened.
void LauncherScene::showForceUpdate() {
    if (_loadgame) _loadgame->setVisible(false);
    addLoginBackground();
    _msgNode = makeDialog(150);
    auto message = platform::Label::createWithTTF(text(TEXT_NEW_VERSION), FONT, 20);
    message->setName("message");
    message->setPosition(100, 35);
    _msgNode->addChild(message);
    _bt3 = makeButton(text(TEXT_GO_NOW), 80, [] {
        // The browser opens only an http or https address; anything else stays closed.
        if (g_launcher) platform::Browser::current().openUrl(g_launcher->UpdateSvr);
        platform::NativeExit::current().requestExit();
    });
    // "title" is the name makeButton() gives its label; changing it there would silently leave the
    // colour unset here.
    if (auto title = std::dynamic_pointer_cast<platform::Label>(_bt3->getChildByName("title")))
        title->setTextColor(platform::Color4B(255, 230, 203, 255));
    _msgNode->addChild(_bt3);
    addChild(_msgNode, 10);
}

// ---------------------------------------------------------------- downloads

std::string LauncherScene::sizeText(int64_t bytes) {
    // Units are decimal and the fraction of a K is dropped: 999 bytes show "0K", 1,000,000 show
    // "1000K", and 2,350,000 show "2.35M". The change to M comes only above 1000K.
    const int64_t k = bytes / 1000;
    if (k > 1000) return fmt::format("{:.2f}M", static_cast<double>(k) / 1000.0);
    return fmt::format("{}K", k);
}

void LauncherScene::goUpdate() {
    if (_msgNode) {
        _msgNode->removeFromParent();
        _msgNode.reset();
    }
    // The progress display is laid out from this bottom edge and the frame's size. With a frame 40
    // high, its centre is at 170, the bar and its text at 175, the counter at 200 and the tip at
    // 120.
    constexpr float y0 = 150;
    auto frame = platform::Sprite::create("launcher/loading_01.png");
    const float h = frame->getContentSize().height;
    const float w = frame->getContentSize().width;
    const float cx = g_launcher->cx;
    frame->setPosition(cx, y0 + h / 2);
    addChild(frame);
    _progressBar = LoadRes::makeBar("progressBar");
    _progressBar->setPosition(cx, y0 + h / 2 + 5);
    addChild(_progressBar);
    _progressLabel = platform::Label::createWithSystemFont("", "Arial", 20);
    _progressLabel->setName("progressLabel");
    _progressLabel->setPosition(cx, y0 + h / 2 + 5);
    addChild(_progressLabel);
    _updateLable = platform::Label::createWithTTF("", FONT, 20);
    _updateLable->setName("updateLable");
    // Anchored at its left edge, so the counter starts in line with the frame's left side however
    // long its text is.
    _updateLable->setAnchorPoint({0, 0.5f});
    _updateLable->setPosition(cx - w / 2, y0 + h + 10);
    addChild(_updateLable);
    auto tip = platform::Sprite::create("launcher/loading_03.png");
    tip->setPosition(cx, y0 + h / 2 - 50);
    addChild(tip);
    // The labels and the bar must exist by now: this call can already fill them, with a counter or
    // with a failure text.
    _updateVersion(true);
    // The opening text is shown only if a request is under way; otherwise it would cover the
    // message of a request that failed to start.
    if (_updateRetType == Launcher::UpdateRetType::SUCCESSED && _request) _progressLabel->setString(text(TEXT_DOWNLOAD_BEGINS));
}

void LauncherScene::_updateVersion(bool firstRun) {
    if (firstRun) {
        // The list is built once per update and kept through later patches, so the total in the
        // counter stays the same while the running version rises.
        _version.clear();
        const Json* update = JsonField::find(*verSionJson, "update");
        if (update && update->is_object()) {
            for (const auto& [key, value] : update->items()) {
                auto number = JsonField::wholeFromText(key);
                // Keys name the version a patch starts from. Running 10,200,004 with keys
                // 10,200,003, 10,200,004 and 10,200,005 keeps two. A key that is not a number is
                // passed over.
                if (number && *number >= g_launcherConfig.GAME_VERSION) _version.push_back(*number);
            }
        }
        // The JSON object is walked in its own key order, which need not be numeric, and the
        // counter takes a patch's place from this list.
        std::sort(_version.begin(), _version.end());
        _count = static_cast<int>(_version.size());
        _updateLable->setString(fmt::format("(1/{})", _count));
    }
    _initRequest();
}

void LauncherScene::_initRequest() {
    // Dropped first, so that when no patch is found `_request` stays empty and goUpdate() does not
    // announce a download.
    _request.reset();
    const Json* update = JsonField::find(*verSionJson, "update");
    const Json* patch = nullptr;
    if (update && update->is_object()) {
        for (const auto& [key, value] : update->items()) {
            // A patch must start from exactly the running version. There is no search for a nearby
            // one: without a match a message is shown and the chain stops.
            if (JsonField::wholeFromText(key) == g_launcherConfig.GAME_VERSION) patch = &value;
        }
    }
    if (!patch || !patch->is_object()) {
        showMessage(g_launcher->getTextByID(TEXT_NO_PATCH, std::to_string(g_launcherConfig.GAME_VERSION)));
        return;
    }
    // Built afresh from `update_url` for each patch, so the file name of an earlier patch never
    // ends up in the next address.
    g_launcher->UpdateSvr = Launcher::reomveString(update_url, "gameVer.json") + JsonField::textOr(*patch, "file_name", "");
    g_launcher->FileSize = JsonField::wholeOr(*patch, "file_size", 0);
    // The running version's place in the sorted list, from 1. Running the second of three listed
    // versions shows "(2/3)"; a patch that skips a version makes the counter jump with it.
    const auto at = std::find(_version.begin(), _version.end(), g_launcherConfig.GAME_VERSION);
    const int index = static_cast<int>(at - _version.begin()) + 1;
    _progressBar->setPercentage(0);
    _updateLable->setString(fmt::format("({}/{})", index, _count));

    auto weak = weakSelf();
    _request = platform::HttpRequest::create(g_launcher->UpdateSvr, [weak](platform::HttpEvent event,
                                                                           const platform::HttpResponse& response) {
        auto self = weak.lock();
        if (!self) return;
        if (event == platform::HttpEvent::completed && response.statusCode == 200) return self->_onResFileDownloaded();
        self->_endUpdate(Launcher::UpdateRetType::NETWORK_ERROR, TEXT_DOWNLOAD_FAILED);
    });
    _request->setTimeout(PATCH_TIMEOUT);
    // The archive goes to a file, at the same path _onResFileDownloaded() unpacks from. Later
    // patches use the same name.
    _request->setResponseFile(_path + PATCH_FILE);
    // The version file gives no digest of a patch, only its size: a download of another
    // size than announced is a failed download.
    if (g_launcher->FileSize > 0) _request->setExpectedSize(g_launcher->FileSize);
    _request->setProgressListener([weak](int64_t received, int64_t total) {
        if (auto self = weak.lock()) self->_onResProgress(received, total);
    });
    _request->setOwner(weak);
    if (!_request->start()) _endUpdate(Launcher::UpdateRetType::NETWORK_ERROR, TEXT_DOWNLOAD_FAILED);
}

void LauncherScene::_onResProgress(int64_t received, int64_t total) {
    // The share is rounded up, so 1 byte of 1000 already shows 1 percent. With an unknown total
    // the bar stays where it is and the text reads like "500K/0K".
    if (received < 0 || !_progressBar) return;
    // A server that announces no size gives no share to show.
    if (total > 0) _progressBar->setPercentage(static_cast<float>(std::ceil(static_cast<double>(received) * 100.0 / static_cast<double>(total))));
    _progressLabel->setString(sizeText(received) + "/" + sizeText(std::max<int64_t>(total, 0)));
}

// Runs once per patch: unpack over the update folder, read the version the patch brought, then
// fetch the next patch or restart.
void LauncherScene::_onResFileDownloaded() {
    _progressLabel->setString(text(TEXT_UNZIPPING));
    auto unzipped = platform::ZipExtractor::extract(_path + PATCH_FILE, _upd);
    // The patch's files replace or add names in a searched folder, whether all of it was
    // unpacked or not: what the lookups remembered no longer holds.
    platform::FileUtils::getInstance().purgeCachedEntries();
    if (!unzipped) {
        platform::Log::error("launcher: the patch {} cannot be unpacked: {}", g_launcher->UpdateSvr, unzipped.error);
        return _endUpdate(Launcher::UpdateRetType::OTHER_ERROR, TEXT_PATCH_UNUSABLE);
    }
    auto config = LauncherConfig::getUpdateJsonConfig(_upd + "version.json");
    auto version = config ? LauncherConfig::splitVersion(config->version) : std::nullopt;
    // A patch that does not raise the version would be fetched again for ever.
    if (!version || *version <= g_launcherConfig.GAME_VERSION) {
        platform::Log::error("launcher: the patch {} does not raise the version {}", g_launcher->UpdateSvr,
                             g_launcherConfig.GAME_VERSION);
        return _endUpdate(Launcher::UpdateRetType::OTHER_ERROR, TEXT_PATCH_UNUSABLE);
    }
    // Raised before the next lookup, which uses this number as its key. With a target of
    // 10,200,005, a patch that brings 10,200,004 leads to another round, and one that brings
    // 10,200,005 ends in the restart.
    g_launcherConfig.GAME_VERSION = *version;
    if (g_launcherConfig.GAME_VERSION < _curVersion) return _updateVersion(false);
    _progressLabel->setString(text(TEXT_UPDATE_DONE));
    restart();
}

// Ends the chain without a retry: the request is released and the reason stays on the progress
// label, while patches applied earlier remain in the update folder.
void LauncherScene::_endUpdate(Launcher::UpdateRetType result, int textId) {
    _updateRetType = result;
    _request.reset();
    if (_progressLabel) _progressLabel->setString(text(textId));
}

void LauncherScene::showMessage(const std::string& message) {
    auto label = platform::Label::createWithTTF(message, FONT, 22);
    // Placed at order 999, in front of the dialogs at 10, and faded out over 3 seconds.
    label->setName("message");
    label->setPosition(g_launcher->cx, g_launcher->cy);
    addChild(label, 999);
    label->runAction(platform::FadeOut::create(3));
}

void LauncherScene::restart() {
    // Removes the download folder with its archive. The unpacked files are in the update folder,
    // where the new scene's ctor() finds their version and takes it up again.
    Launcher::removePath(_path);
    // This scene stays alive through the restart that replaces it.
    auto keep = shared_from_this();
    _request.reset();
    // The hook runs while this scene is still the current one, before load() sets the launcher up
    // anew.
    if (auto hook = beforeRestart()) hook();
    platform::Log::info("launcher: restarting at version {}", g_launcherConfig.GAME_VERSION);
    load(savedOptions());
}
