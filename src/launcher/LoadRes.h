#pragma once
// The loader: the node with the progress bar on the launcher's title screen. When the
// launcher starts the game it runs a queue of steps, one per tick of 0.1 s (the first one
// tick after the start), that create every singleton and load every configuration group;
// after the last step it starts the application. The order of the steps is a contract:
// later steps use what earlier ones made.
//
// The launcher knows nothing of the game above it, so the steps and the application's
// start are installed by the program's start (setGame); a loader made before that has no
// step and starts nothing.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "launcher/LauncherClass.h"
#include "platform/core/Registration.h"
#include "platform/scene/Node.h"

namespace platform {
class Label;
class ProgressTimer;
}  // namespace platform

class LoadRes : public LauncherClass<LoadRes, platform::Node> {
public:
    static constexpr const char* CLASS_NAME = "LoadRes";
    static constexpr float TICK = 0.1f;
    static constexpr const char* TIP_FONT = "font/FZYiHei-M20S.ttf";
    // The tip text, and the text shown when a step fails.
    static constexpr int TIP_TEXT = 100020;
    static constexpr int FAILED_TEXT = 100021;

    // A step returns false when it failed.
    using Step = std::function<bool()>;
    struct Game {
        std::vector<Step> steps;
        std::function<void()> startApp;  // runs after the last step
    };
    // The game's steps and start, for every loader made from now on.
    static void setGame(std::function<Game()> game);
    // The launcher's progress bar (loading_02, over the loading_01 frame), named `name`:
    // it fills from the left and starts empty. The update screen shows the same bar.
    static std::shared_ptr<platform::ProgressTimer> makeBar(const std::string& name);

    LoadRes();
    ~LoadRes() override;

    // Builds the label, frame and bar, and registers the game's steps.
    void ctor();
    // Appends a step; the count grows with the queue.
    void loadRes(Step step);
    // Shows the tip and starts the tick.
    void runLoad();
    // One tick: the step at the head of the queue runs and leaves it.
    void loadUpdate(float dt);
    void onExit() override;

    size_t maxLoadCount() const { return _maxLoadCount; }
    size_t stepsLeft() const { return _loadResList.size(); }
    bool running() const { return _loadScheduler.isRegistered(); }
    bool failed() const { return _failed; }
    float percentage() const;
    const std::shared_ptr<platform::Label>& tipLabel() const { return _tipLabel; }

private:
    void stop();

    std::vector<Step> _loadResList;
    size_t _maxLoadCount = 0;
    std::function<void()> _startApp;
    std::shared_ptr<platform::Label> _tipLabel;
    std::shared_ptr<platform::ProgressTimer> _loadBar;
    platform::Registration _loadScheduler;
    bool _failed = false;
};
