#pragma once
// The director runs the game's one main loop: it owns the scheduler, the action manager,
// the event dispatcher and the renderer, knows the screen and design sizes, and holds
// the running scene (with a stack for pushed scenes).
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/core/Registration.h"

namespace platform {

class Scene;
class Scheduler;
class ActionManager;
class EventDispatcher;
class Renderer;
class Clock;

// Scaling policies, numbered as the game passes them.
enum class ResolutionPolicy { EXACT_FIT = 0, NO_BORDER = 1, SHOW_ALL = 2, FIXED_HEIGHT = 3, FIXED_WIDTH = 4, FILL_ALL = 5, UNKNOWN = 6 };

class Director {
public:
    static Director& getInstance();
    // Drops the running scenes and every schedule, action and listener, and starts a
    // fresh director (used by tests and by a full restart).
    static void reset();
    // The director if one exists and is not being torn down; never creates one. Code that
    // runs from destructors uses this.
    static Director* current();

    Director();
    ~Director();

    Scheduler& getScheduler();
    ActionManager& getActionManager();
    EventDispatcher& getEventDispatcher();
    Renderer& getRenderer();
    void setRenderer(std::unique_ptr<Renderer> renderer);

    // ---- screen ----
    void setFrameSize(Size pixels);
    Size getFrameSize() const { return _frameSize; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size getDesignResolutionSize() const { return _designSize; }
    ResolutionPolicy getResolutionPolicy() const { return _policy; }
    // The window in design units (the design size once one is set).
    Size getWinSize() const;
    // The part of the design area that is on the screen, and where it starts.
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }

    // ---- scenes ----
    // Starts the first scene at once; when a scene already runs, the same as replaceScene.
    // Replace, push and pop take effect at the end of the frame, before drawing.
    void runWithScene(const std::shared_ptr<Scene>& scene);
    // Replaces the running scene (no transition): the old scene exits, then the new enters.
    void replaceScene(const std::shared_ptr<Scene>& scene);
    void pushScene(const std::shared_ptr<Scene>& scene);
    void popScene();
    std::shared_ptr<Scene> getRunningScene() const;
    // Whether the running scene is leaving the stage for the next one: true while its
    // exit runs (the onExit of each of its nodes), which is still the running scene then.
    bool isRunningSceneLeaving() const { return _runningSceneLeaving; }

    // ---- time ----
    // Pausing stops schedules and actions (input and polling go on).
    void pause();
    void resume();
    bool isPaused() const { return _paused; }
    // Multiplies every dt the scheduler and the actions see.
    void setTimeScale(float scale);
    float getTimeScale() const;
    uint64_t getTotalFrames() const { return _totalFrames; }
    // The dt of the frame being run.
    float getDeltaTime() const { return _deltaTime; }

    // ---- application ----
    // Raise the custom events "APP_ENTER_BACKGROUND" and "APP_ENTER_FOREGROUND".
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();

    // One frame: input, the scheduler, the actions, the pollers (network), drawing.
    void mainLoop(float dt);
    // Something polled once per frame after the actions (HTTP, WebSocket), while the
    // registration lives.
    Registration addPoller(std::function<void()> poll);
    // Something polled at the start of every frame that feeds input (the window backend).
    Registration addInputPoller(std::function<void()> poll);

    // ---- layout ----
    // `layout` runs once before the next frame is drawn, or at flushLayouts(): a node that
    // puts its layout off while it is being changed (a list being filled) asks here, and
    // the function holds the node weakly.
    void requestLayout(std::function<void()> layout);
    // Runs every pending layout now, those requested meanwhile too.
    void flushLayouts();

    static constexpr const char* EVENT_APP_ENTER_BACKGROUND = "APP_ENTER_BACKGROUND";
    static constexpr const char* EVENT_APP_ENTER_FOREGROUND = "APP_ENTER_FOREGROUND";

private:
    struct Poller { uint64_t id; std::function<void()> poll; bool alive = true; };
    using PollerList = std::vector<std::shared_ptr<Poller>>;

    void setNextScene();
    void shutdown();
    void computeScale();
    Registration addTo(PollerList& list, std::function<void()> poll);
    void removePoller(uint64_t id);
    bool hasPoller(uint64_t id) const;
    static void runPollers(const PollerList& list);

    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<ActionManager> _actionManager;
    std::unique_ptr<EventDispatcher> _eventDispatcher;
    std::unique_ptr<Renderer> _renderer;

    Size _frameSize{640, 960};
    Size _designSize{640, 960};
    ResolutionPolicy _policy = ResolutionPolicy::SHOW_ALL;
    float _scaleX = 1, _scaleY = 1;

    std::vector<std::shared_ptr<Scene>> _sceneStack;
    std::shared_ptr<Scene> _runningScene;
    std::shared_ptr<Scene> _nextScene;
    bool _sendCleanupToScene = false;
    bool _runningSceneLeaving = false;
    bool _paused = false;
    uint64_t _totalFrames = 0;
    float _deltaTime = 0;

    PollerList _pollers, _inputPollers;
    std::vector<std::function<void()>> _pendingLayouts;
    uint64_t _nextPollerId = 1;
    bool _shutDown = false;
    std::shared_ptr<Registration::Core> _pollerRegistrations;

    friend struct DirectorHolder;
};

}  // namespace platform
