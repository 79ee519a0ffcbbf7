#pragma once
// Drawing reads the node tree; nodes never draw by themselves. The headless build
// and the tests use the null renderer; the SDL2 backend draws into a window.
namespace platform {

class Scene;

class Renderer {
public:
    virtual ~Renderer() = default;
    // Draws one frame of the scene (null: nothing is running).
    virtual void render(Scene* scene) = 0;
};

class NullRenderer final : public Renderer {
public:
    void render(Scene*) override {}
};

}  // namespace platform
