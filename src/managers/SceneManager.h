#pragma once
// The scene manager, `g_sceneManager`: the one way popups open by layout name, and the
// keeper of the running scene's two top layers (the request-mask layer at z 1000 and the
// tips layer at z 999, where every popup, tip and floating message goes) and of the id of
// the feature view the city shows. Changing scenes and switching city views come with
// the scene subsystem; this is what the UI toolkit and the sound rules call so far.
//
// The manager stands below the UI toolkit, so it does not know the binder: the toolkit
// installs the road by which a layout name becomes a view (setViewRoad), at start.
// Scenes are made by name from makers that their classes register (registerScene).
#include <functional>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Registration.h"

namespace platform {
class Node;
class Scene;
}  // namespace platform

class SceneManager {
public:
    // A second popup of the same name within this time is refused unless forced.
    static constexpr float kRepeatGuardSeconds = 0.2f;
    static constexpr int kTipsLayerZ = 999;
    static constexpr int kMaskLayerZ = 1000;
    static constexpr const char* LOGIN_SCENE = "LoginScene";
    // The guard against a second tap while a tap's work is under way.
    static constexpr float kTouchSwallowSeconds = 0.2f;
    static constexpr int kTouchSwallowZ = 9999;

    // How a layout name becomes a view: `create` makes and sets it up (its init having
    // run exactly once), `show` pops it in with the caller's argument.
    struct ViewRoad {
        std::function<std::shared_ptr<platform::Node>(const std::string& name)> create;
        std::function<void(platform::Node& view, std::optional<bool> showArg)> show;
    };
    static void setViewRoad(ViewRoad road);

    SceneManager();
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // Opens the layout-bound view of `name` in `parent`: refused (null, "=== clicked too
    // fast") when the same name opened less than 0.2 s ago and `force` is not given;
    // otherwise made, anchored at (1, 1), added, shown with `showArg` unless `show` is
    // false, moved right by the screen's side offset when it stands at x 0, and tracked.
    // Without a parent, or without a road, nothing is made.
    std::shared_ptr<platform::Node> showCCSView(const std::string& name, const std::shared_ptr<platform::Node>& parent,
                                                bool show = true, std::optional<bool> showArg = std::nullopt,
                                                bool force = false);

    // The tips layer of the current scene; null before a scene has its top layers or
    // after that scene has gone.
    std::shared_ptr<platform::Node> getTipsLayer() const;
    std::shared_ptr<platform::Node> getMaskLayer() const;
    // A new empty node in the scene at z `z`.
    static std::shared_ptr<platform::Node> addToScene_(platform::Scene& scene, int z = 1);
    // Gives a new scene its request-mask and tips layers and keeps them as the current;
    // the mask layer becomes the request mask's parent.
    void addTopLayers(platform::Scene& scene);

    using SceneMaker = std::function<std::shared_ptr<platform::Scene>()>;
    // The scenes `changeScene` can make, by name; an empty maker removes one.
    void registerScene(const std::string& name, SceneMaker maker);
    // Replaces the running scene with a new one of the name, with its top layers. Going
    // to the login scene also ends what the server link still holds for the session that
    // is left (the requests waiting behind a network error). False, with a log line, for
    // a name that is not registered.
    bool changeScene(const std::string& name);

    // A fully transparent layer over the running scene takes every touch for `seconds`;
    // false (and nothing more) while one already stands, which callers read as "a tap is
    // being handled" and drop theirs. The layer leaves the scene that was running when
    // the time is up.
    bool showTouchSwallowLayer(float seconds = kTouchSwallowSeconds);

    void setCurrentViewID(std::optional<int> id) { _currentViewID = id; }
    // Nothing until the city has shown a view.
    std::optional<int> getCurrentViewID() const { return _currentViewID; }

    // Page tracking: ends the page named last and begins `name`.
    void trackNewView(const std::string& name);
    const std::optional<std::string>& trackedPage() const { return _oldName; }

private:
    std::optional<int> _currentViewID;
    std::weak_ptr<platform::Node> _maskLayer, _tipsLayer;
    // Popup names opened within the guard time, each with the delay that clears it.
    std::map<std::string, platform::Registration> _flags;
    std::optional<std::string> _oldName;
    std::map<std::string, SceneMaker> _scenes;
    std::weak_ptr<platform::Node> _touchSwallowLayer;
    platform::Registration _touchSwallowEnd;
};

extern std::unique_ptr<SceneManager> g_sceneManager;
