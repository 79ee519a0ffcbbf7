#pragma once
// The login scene: the first scene after the loader and the one every return to the login
// builds anew. It shows one of the two login views (the own-account view on desktops and
// on the channels that stand for "no channel", the channel SDK's view on phones), fetches
// the server list from the address of the world information and stores its parts in the
// launcher's record and the HTTP client, where the rest of the game finds them.
//
// The views live above the scenes, so the scene makes its view through the view binder
// by class name, and tells the SDK view that the list is stored through the engine event
// SERVER_LIST_STORED (the SDK login opens by itself then).
//
// A phone whose configuration tables failed their checksums stops here for good: a lasting
// text, no view and no server list. Desktops go on whatever the check said.
#include <memory>
#include <optional>
#include <string>

#include "managers/SceneDataSource.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Screen.h"

class LoginScene : public platform::ui::Screen<platform::Scene>, public SceneDataSource {
public:
    static constexpr const char* NAME = "LoginScene";
    static constexpr const char* VIEW_CP = "LoginView_CP";
    static constexpr const char* VIEW_SDK = "LoginView_SDK";
    // The engine event raised once the server list is stored.
    static constexpr const char* SERVER_LIST_STORED = "LoginScene.SERVER_LIST_STORED";
    static constexpr int TEXT_TABLES_ALTERED = 100038;
    // A reply with a status other than 200 waits longer before the dialog than any other
    // failure.
    static constexpr float kStatusFailureDelay = 2.0f;
    static constexpr float kFailureDelay = 1.0f;
    static constexpr double kListTimeout = 15.0;

    static std::shared_ptr<LoginScene> create(const platform::Json& data);
    LoginScene();
    platform::Json getSceneData() const override;  // null: nothing to pass on

    void onEnter() override;
    void onExit() override;

    // Sends the server-list request under the request mask; on entry and from the retry
    // button of the network-error dialog.
    void requestServerList();
    // The launcher's scheme, "://", host, ":", port, "/", dir, and ".php" with `script`.
    static std::string _createURL(const std::string& host, const std::string& port, const std::string& dir,
                                  bool script);
    // Stores a usable server-list reply; false, storing nothing, for any other body.
    // A list without a game server is no usable list: nothing could be entered.
    static bool storeServerList(const platform::Json& reply);

    bool isSDK() const { return _IsSDK; }
    // The holder the login view is bound to; null before entry or when stopped.
    const std::shared_ptr<platform::Node>& loginView() const { return _loginView; }
    // Whether the scene stopped on altered tables.
    bool isStopped() const { return _stopped; }

private:
    void onListReply(bool failed, long status, const std::string& body);
    void failLater(float seconds);

    bool _IsSDK = false;
    bool _stopped = false;
    std::shared_ptr<platform::Node> _loginView;
};
