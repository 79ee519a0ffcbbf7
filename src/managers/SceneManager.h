#pragma once
// The scene manager, `g_sceneManager`. This is the part other subsystems read so far: the
// id of the feature view that the city shows, which the city sets each time it has shown
// a view of the view table. Changing scenes, the top layers and opening views arrive
// with the scene subsystem.
#include <memory>
#include <optional>

class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    void setCurrentViewID(std::optional<int> id);
    // Nothing until the city has shown a view.
    std::optional<int> getCurrentViewID() const;

private:
    std::optional<int> _currentViewID;
};

extern std::unique_ptr<SceneManager> g_sceneManager;
