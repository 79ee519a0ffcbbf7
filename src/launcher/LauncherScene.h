#pragma once
// The launcher scene, the first scene of every run. It decides which version runs (the
// shipped one or a newer downloaded one), maps the channel's files, plays the splash
// pictures, shows the title screen, asks the update service for the world information
// and the version file, and then starts the loader, asks the player to download patches,
// or sends the player to a new app version.
//
// Patches carry data only (tables with their digest file, layouts, animations, art,
// sound and the patch's own "version.json"); they are fetched and unzipped one version at
// a time into the update folder, which is searched before the shipped resources. After
// the last one the launcher restarts in the same process: the game's singletons are
// dropped, the launcher's record is rebuilt and a new launcher scene runs, whose stale
// check now finds the downloaded version and runs it.
//
// Loading the launcher (load) is the one way to start or restart it; the game does it too.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "launcher/Launcher.h"
#include "launcher/LauncherClass.h"
#include "platform/core/Json.h"
#include "platform/scene/Scene.h"

namespace platform {
class HttpRequest;
class HttpResponse;
class Label;
class ProgressTimer;
class Sprite;
class Touch;
}  // namespace platform
class LoadRes;

class LauncherScene : public LauncherClass<LauncherScene, platform::Scene> {
public:
    static constexpr const char* CLASS_NAME = "LauncherScene";
    static constexpr const char* DOWNLOAD_FOLDER = "pkg/";
    static constexpr const char* UPDATE_FOLDER = "upd/";
    static constexpr const char* PATCH_FILE = "pkg.zip";
    static constexpr int WHITE_LAYER_TAG = 1000;
    static constexpr double REQUEST_TIMEOUT = 15;
    static constexpr double PATCH_TIMEOUT = 3600;
    static constexpr const char* FONT = "font/FZYiHei-M20S.ttf";
    // The title screen's three character armatures and its logo.
    static constexpr const char* TITLE_ROLES[3] = {"title_role_1", "title_role_2", "title_role_3"};
    static constexpr const char* TITLE_LOGO = "tovy_01";
    // The launcher's texts.
    static constexpr int TEXT_UPDATE_PROMPT = 100011;
    static constexpr int TEXT_DOWNLOAD_BEGINS = 100014;
    static constexpr int TEXT_DOWNLOAD_FAILED = 100015;
    static constexpr int TEXT_UNZIPPING = 100016;
    static constexpr int TEXT_UPDATE_DONE = 100017;
    static constexpr int TEXT_UPDATE_BUTTON = 100018;
    static constexpr int TEXT_PATCH_UNUSABLE = 100022;
    // The force-update screen's message and button, and the missing-patch message (its
    // argument the running version).
    static constexpr int TEXT_NEW_VERSION = 100023;
    static constexpr int TEXT_GO_NOW = 100024;
    static constexpr int TEXT_NO_PATCH = 100025;

    // Runs the launcher: a fresh launcher record for `options` (kept for the restarts), a
    // new launcher scene, run over whatever runs now.
    static std::shared_ptr<LauncherScene> load(const Launcher::Options& options = {});
    // Runs before a restart builds the launcher anew: the game drops what its last run
    // made (its singletons, their listeners and ticks).
    static void setBeforeRestart(std::function<void()> hook);

    LauncherScene();
    ~LauncherScene() override;

    void ctor();
    void InitMoConfig();
    void showSplash();
    void showNextSplash();
    // The title screen, then the world information.
    void init();
    void _getWorldInfo();
    void _getVersionFile();
    void _launchGame();
    void runLoadRes();
    void showUpdate();
    void showForceUpdate();
    // The update prompt's button: the downloads begin.
    void goUpdate();
    void _updateVersion(bool firstRun);
    void _initRequest();
    void _onResProgress(int64_t received, int64_t total);
    void _onResFileDownloaded();
    void _endUpdate(Launcher::UpdateRetType result, int text);

    // Bytes as the progress label writes them: "999K", "1.50M".
    static std::string sizeText(int64_t bytes);
    // Inclusive on all four edges.
    static bool rectContainsPoint(const platform::Node& node, const platform::Touch& touch);

    // ---- state, for the screens and the tests ----
    const std::string& downloadFolder() const { return _path; }
    const std::string& updateFolder() const { return _upd; }
    int count() const { return _count; }
    const std::vector<int64_t>& versions() const { return _version; }
    const std::shared_ptr<LoadRes>& loadgame() const { return _loadgame; }
    const std::shared_ptr<platform::Node>& msgNode() const { return _msgNode; }
    const std::shared_ptr<platform::ProgressTimer>& progressBar() const { return _progressBar; }
    const std::shared_ptr<platform::Label>& progressLabel() const { return _progressLabel; }
    const std::shared_ptr<platform::Label>& updateLable() const { return _updateLable; }
    const std::shared_ptr<platform::Sprite>& bt1() const { return _bt1; }
    const std::shared_ptr<platform::Sprite>& bt3() const { return _bt3; }
    Launcher::UpdateRetType updateRetType() const { return _updateRetType; }

private:
    // Asks the update service at `url`: a request that fails, a reply of another status
    // than 200 or one that `read` refuses (false) shows the network-error dialog, whose
    // retry runs `again`. Nothing happens once the scene has gone.
    void askUpdateService(const std::string& url, void (LauncherScene::*again)(),
                          std::function<bool(LauncherScene&, const platform::HttpResponse&)> read);
    std::shared_ptr<platform::Node> makeDialog(float frameHeight);
    std::shared_ptr<platform::Sprite> makeButton(const std::string& title, float x, std::function<void()> act);
    void addLoginBackground();
    void showMessage(const std::string& text);
    void restart();
    std::weak_ptr<LauncherScene> weakSelf();

    std::string _path;
    std::string _upd;
    std::string update_url;
    std::string force_update_url;
    std::unique_ptr<platform::Json> verSionJson;
    std::unique_ptr<platform::Json> _splashes;
    int64_t _updateType = 0;
    int64_t _curVersion = 0;
    int _count = 0;
    std::vector<int64_t> _version;
    std::shared_ptr<LoadRes> _loadgame;
    std::shared_ptr<platform::Node> _msgNode;
    std::shared_ptr<platform::ProgressTimer> _progressBar;
    std::shared_ptr<platform::Label> _progressLabel;
    std::shared_ptr<platform::Label> _updateLable;
    std::shared_ptr<platform::Sprite> _bt1;
    std::shared_ptr<platform::Sprite> _bt3;
    std::shared_ptr<platform::HttpRequest> _request;
    Launcher::UpdateRetType _updateRetType = Launcher::UpdateRetType::SUCCESSED;
};
