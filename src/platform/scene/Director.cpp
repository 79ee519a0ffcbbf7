#include "platform/scene/Director.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/input/EventDispatcher.h"
#include "platform/render/Renderer.h"
#include "platform/scene/ActionManager.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scheduler.h"

namespace platform {

namespace {

// Set while a director drops its managers: destructors that run then must not call in.
bool s_tearingDown = false;
// Set once the program's statics are being destroyed: nodes held by other statics may
// be freed after the director, and must find none.
bool s_exited = false;

}  // namespace

struct DirectorHolder {
    std::unique_ptr<Director> director;
    ~DirectorHolder() {
        // Shut down while still installed, so that code run by the teardown finds it.
        if (director) director->shutdown();
        director.reset();
        s_exited = true;
    }
};

namespace {

DirectorHolder& holder() {
    static DirectorHolder h;
    return h;
}

}  // namespace

Director& Director::getInstance() {
    if (s_exited) {
        // Only destructors of other statics get here; they get a director that is never freed.
        static Director* late = new Director();
        return *late;
    }
    auto& d = holder().director;
    if (!d) d = std::make_unique<Director>();
    return *d;
}

Director* Director::current() { return s_tearingDown || s_exited ? nullptr : holder().director.get(); }

void Director::reset() {
    if (s_exited) return;
    auto& d = holder().director;
    if (d) {
        d->shutdown();
        d.reset();
    }
    d = std::make_unique<Director>();
}

Director::Director()
    : _scheduler(std::make_unique<Scheduler>()),
      _actionManager(std::make_unique<ActionManager>()),
      _eventDispatcher(std::make_unique<EventDispatcher>()),
      _renderer(std::make_unique<NullRenderer>()),
      _pollerRegistrations(Registration::makeCore([this](uint64_t id) { removePoller(id); },
                                                  [this](uint64_t id) { return hasPoller(id); })) {}

Director::~Director() { shutdown(); }

void Director::shutdown() {
    if (_shutDown) return;
    _shutDown = true;
    _pollerRegistrations.reset();

    // 1. Scenes leave the stage and are cleaned up while every manager still works, so
    //    their nodes unregister as they normally do.
    std::vector<std::shared_ptr<Scene>> scenes;
    scenes.swap(_sceneStack);
    auto running = std::move(_runningScene);
    auto next = std::move(_nextScene);
    if (running && running->isRunning()) {
        running->onExitTransitionDidStart();
        running->onExit();
    }
    if (running) running->cleanup();
    for (auto& s : scenes)
        if (s != running) s->cleanup();
    if (next && next != running) next->cleanup();
    scenes.clear();
    running.reset();
    next.reset();

    // 2. What is left: global schedules, fixed listeners, pollers.
    _scheduler->unscheduleAll();
    _eventDispatcher->removeAllEventListeners();
    PollerList pollers, inputPollers;
    pollers.swap(_pollers);
    inputPollers.swap(_inputPollers);
    pollers.clear();
    inputPollers.clear();

    // 3. The managers go; nodes freed from here on do not call back.
    s_tearingDown = true;
    _actionManager->removeAllActions();
    _actionManager.reset();
    _scheduler.reset();
    _eventDispatcher.reset();
    _renderer.reset();
    s_tearingDown = false;
}

Scheduler& Director::getScheduler() { return *_scheduler; }
ActionManager& Director::getActionManager() { return *_actionManager; }
EventDispatcher& Director::getEventDispatcher() { return *_eventDispatcher; }
Renderer& Director::getRenderer() { return *_renderer; }

void Director::setRenderer(std::unique_ptr<Renderer> renderer) {
    _renderer = renderer ? std::move(renderer) : std::make_unique<NullRenderer>();
}

// ---------------------------------------------------------------- screen

void Director::setFrameSize(Size pixels) {
    if (!(pixels.width > 0) || !(pixels.height > 0) || !std::isfinite(pixels.width) ||
        !std::isfinite(pixels.height)) {
        Log::error("director: setFrameSize: the frame size must be positive");
        return;
    }
    _frameSize = pixels;
    computeScale();
}

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (!(width > 0) || !(height > 0) || !std::isfinite(width) || !std::isfinite(height)) {
        Log::error("director: setDesignResolutionSize: the design size must be positive");
        return;
    }
    if (policy == ResolutionPolicy::UNKNOWN || static_cast<int>(policy) < 0 ||
        static_cast<int>(policy) > static_cast<int>(ResolutionPolicy::UNKNOWN)) {
        Log::warning("director: setDesignResolutionSize: unknown policy, SHOW_ALL is used");
        policy = ResolutionPolicy::SHOW_ALL;
    }
    _designSize = Size(width, height);
    _policy = policy;
    computeScale();
}

void Director::computeScale() {
    float sx = _frameSize.width / _designSize.width;
    float sy = _frameSize.height / _designSize.height;
    switch (_policy) {
        case ResolutionPolicy::NO_BORDER: sx = sy = std::max(sx, sy); break;
        case ResolutionPolicy::SHOW_ALL: sx = sy = std::min(sx, sy); break;
        case ResolutionPolicy::FIXED_HEIGHT:
            // The height fills the frame; the design width follows the frame's shape.
            sx = sy;
            _designSize.width = _frameSize.width / sx;
            break;
        case ResolutionPolicy::FIXED_WIDTH:
            sy = sx;
            _designSize.height = _frameSize.height / sy;
            break;
        case ResolutionPolicy::EXACT_FIT:
        case ResolutionPolicy::FILL_ALL:
        case ResolutionPolicy::UNKNOWN:
            break;  // each axis stretched on its own
    }
    _scaleX = sx;
    _scaleY = sy;
}

Size Director::getWinSize() const { return _designSize; }

Size Director::getVisibleSize() const {
    if (_policy == ResolutionPolicy::NO_BORDER)
        return Size(_frameSize.width / _scaleX, _frameSize.height / _scaleY);
    return _designSize;
}

Vec2 Director::getVisibleOrigin() const {
    if (_policy == ResolutionPolicy::NO_BORDER) {
        Size v = getVisibleSize();
        return Vec2((_designSize.width - v.width) / 2, (_designSize.height - v.height) / 2);
    }
    return Vec2(0, 0);
}

// ---------------------------------------------------------------- scenes

void Director::runWithScene(const std::shared_ptr<Scene>& scene) {
    if (!scene) {
        Log::error("director: runWithScene: the scene is null");
        return;
    }
    if (_runningScene || _nextScene) {
        replaceScene(scene);
        return;
    }
    _sceneStack.push_back(scene);
    _runningScene = scene;
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::replaceScene(const std::shared_ptr<Scene>& scene) {
    if (!scene) {
        Log::error("director: replaceScene: the scene is null");
        return;
    }
    if (!_runningScene && !_nextScene) {
        runWithScene(scene);
        return;
    }
    if (_sceneStack.empty())
        _sceneStack.push_back(scene);
    else
        _sceneStack.back() = scene;
    _nextScene = scene;
}

void Director::pushScene(const std::shared_ptr<Scene>& scene) {
    if (!scene) {
        Log::error("director: pushScene: the scene is null");
        return;
    }
    if (!_runningScene && !_nextScene) {
        runWithScene(scene);
        return;
    }
    _sceneStack.push_back(scene);
    _nextScene = scene;
}

void Director::popScene() {
    if (_sceneStack.size() <= 1) {
        // Popping the last scene would leave nothing on the screen.
        Log::warning("director: popScene: there is no scene below the running one");
        return;
    }
    _sceneStack.pop_back();
    _nextScene = _sceneStack.back();
}

std::shared_ptr<Scene> Director::getRunningScene() const { return _runningScene; }

void Director::setNextScene() {
    std::shared_ptr<Scene> next = std::move(_nextScene);
    std::shared_ptr<Scene> old = _runningScene;
    if (!next) return;
    // The old scene leaves the stage before the new one enters. It is cleaned up unless it
    // stays on the stack below (a push).
    const bool kept = std::find(_sceneStack.begin(), _sceneStack.end(), old) != _sceneStack.end();
    if (old && old->isRunning()) {
        _runningSceneLeaving = true;
        old->onExitTransitionDidStart();
        old->onExit();
        _runningSceneLeaving = false;
    }
    if (old && !kept && old != next) old->cleanup();
    _runningScene = next;
    if (!next->isRunning()) {
        next->onEnter();
        next->onEnterTransitionDidFinish();
    }
}

// ---------------------------------------------------------------- time

void Director::pause() { _paused = true; }
void Director::resume() { _paused = false; }
void Director::setTimeScale(float scale) { _scheduler->setTimeScale(scale); }
float Director::getTimeScale() const { return _scheduler->getTimeScale(); }

// ---------------------------------------------------------------- application

void Director::applicationDidEnterBackground() { _eventDispatcher->dispatchCustomEvent(EVENT_APP_ENTER_BACKGROUND); }

void Director::applicationWillEnterForeground() { _eventDispatcher->dispatchCustomEvent(EVENT_APP_ENTER_FOREGROUND); }

// ---------------------------------------------------------------- main loop

void Director::mainLoop(float dt) {
    if (!(dt > 0) || !std::isfinite(dt)) dt = 0;
    _deltaTime = dt;
    ++_totalFrames;

    runPollers(_inputPollers);
    if (!_paused) {
        _scheduler->update(dt);
        _actionManager->update(dt * _scheduler->getTimeScale());
    }
    runPollers(_pollers);
    if (_nextScene) setNextScene();
    flushLayouts();
    _renderer->render(_runningScene.get());
}

void Director::requestLayout(std::function<void()> layout) {
    if (layout) _pendingLayouts.push_back(std::move(layout));
}

void Director::flushLayouts() {
    // A layout may ask for another (a list inside a list's item); those run in this flush
    // too, in rounds, each round's list taken before it runs.
    // A layout that keeps asking for itself is cut off rather than hanging the frame.
    for (int rounds = 0; !_pendingLayouts.empty() && rounds < 64; ++rounds) {
        std::vector<std::function<void()>> round;
        round.swap(_pendingLayouts);
        for (auto& layout : round) layout();
    }
}

Registration Director::addPoller(std::function<void()> poll) { return addTo(_pollers, std::move(poll)); }

Registration Director::addInputPoller(std::function<void()> poll) { return addTo(_inputPollers, std::move(poll)); }

Registration Director::addTo(PollerList& list, std::function<void()> poll) {
    if (!poll) return {};
    auto p = std::make_shared<Poller>();
    p->id = _nextPollerId++;
    p->poll = std::move(poll);
    list.push_back(p);
    return Registration(_pollerRegistrations, p->id);
}

void Director::removePoller(uint64_t id) {
    for (PollerList* list : {&_pollers, &_inputPollers}) {
        auto it = std::find_if(list->begin(), list->end(), [id](const auto& p) { return p->id == id; });
        if (it == list->end()) continue;
        // Held until the lists are settled: dropping the poll may free what it captured.
        std::shared_ptr<Poller> gone = *it;
        gone->alive = false;
        list->erase(it);
        return;
    }
}

bool Director::hasPoller(uint64_t id) const {
    for (const PollerList* list : {&_pollers, &_inputPollers})
        if (std::any_of(list->begin(), list->end(), [id](const auto& p) { return p->id == id; })) return true;
    return false;
}

void Director::runPollers(const PollerList& list) {
    // A copy: a poll may add or remove pollers. A removed one is not called again.
    PollerList snapshot = list;
    for (auto& p : snapshot)
        if (p->alive) p->poll();
}

}  // namespace platform
