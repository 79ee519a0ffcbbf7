#pragma once
// The scene manager, `g_sceneManager`. This is the part other subsystems read so far: the
// id of the feature view that the city shows, which the city sets each time it has shown
// a view of the view table; and changing to a registered named scene, which gives every
// new scene its tips layer (z 999) and above it its request-mask layer (z 1000), handed
// to the HTTP client. Opening views arrives with the scene subsystem.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class Node;
class Scene;
}  // namespace platform

class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    void setCurrentViewID(std::optional<int> id);
    // Nothing until the city has shown a view.
    std::optional<int> getCurrentViewID() const;

    static constexpr const char* LOGIN_SCENE = "LoginScene";
    static constexpr int TIPS_LAYER_Z = 999;
    static constexpr int MASK_LAYER_Z = 1000;

    using SceneMaker = std::function<std::shared_ptr<platform::Scene>()>;
    // The scenes `changeScene` can make, by name; an empty maker removes one.
    void registerScene(const std::string& name, SceneMaker maker);
    // Replaces the running scene with a new one of the name, with its tips and mask
    // layers; the mask layer becomes the request mask's parent. Going to the login scene
    // also ends what the server link still holds for the session that is left (the
    // requests waiting behind a network error). False, with a log line, for a name that
    // is not registered.
    bool changeScene(const std::string& name);
    // The layers of the scene the last change made, while the director holds it.
    std::shared_ptr<platform::Node> getTipsLayer() const;
    std::shared_ptr<platform::Node> getMaskLayer() const;

private:
    std::optional<int> _currentViewID;
    std::map<std::string, SceneMaker> _scenes;
    std::weak_ptr<platform::Scene> _scene;
    std::weak_ptr<platform::Node> _tipsLayer;
    std::weak_ptr<platform::Node> _maskLayer;
};

extern std::unique_ptr<SceneManager> g_sceneManager;
