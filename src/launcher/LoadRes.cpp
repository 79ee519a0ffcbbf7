/*
 * Spreads start-up work over scheduler ticks and shows its progress on a bar. The installed
 * factory is called once while a loader is being set up, and its steps go through the same append
 * call that outside callers use. After runLoad, each successful tick shortens the queue and moves
 * the bar. Ticking ends when the last step succeeds, a step fails or the node leaves the scene,
 * and only the first of these starts the application.
 */
#include "launcher/LoadRes.h"

#include <cmath>

#include "launcher/ErrorHandler.h"
#include "launcher/Launcher.h"
#include "platform/core/Log.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/Sprite.h"

namespace {
// A local static is built on first use, so setGame works even during static initialisation.
std::function<LoadRes::Game()>& installedGame() {
    static std::function<LoadRes::Game()> game;
    return game;
}
std::string launcherText(int id) { return g_launcher ? g_launcher->getTextByID(id) : ""; }
}  // namespace

void LoadRes::setGame(std::function<Game()> game) { installedGame() = std::move(game); }

std::shared_ptr<platform::ProgressTimer> LoadRes::makeBar(const std::string& name) {
    auto bar = platform::ProgressTimer::create(platform::Sprite::create("launcher/loading_02.png"));
    bar->setName(name);
    bar->setType(platform::ProgressTimer::Type::Bar);
    bar->setMidpoint({0, 0.5f});
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(0);
    return bar;
}

LoadRes::LoadRes() = default;
LoadRes::~LoadRes() = default;

void LoadRes::ctor() {
    _tipLabel = platform::Label::createWithTTF(launcherText(TIP_TEXT), TIP_FONT, 20);
    _tipLabel->setName("tip");
    _tipLabel->setPosition(0, 40);
    _tipLabel->enableOutline(platform::Color4B(0, 0, 0, 255), 2);
    _tipLabel->setVisible(false);
    addChild(_tipLabel);

    auto frame = platform::Sprite::create("launcher/loading_01.png");
    frame->setName("frame");
    addChild(frame);
    _loadBar = makeBar("bar");
    _loadBar->setPosition(0, 5);
    addChild(_loadBar);

    if (installedGame()) {
        Game game = installedGame()();
        for (auto& step : game.steps) loadRes(std::move(step));
        _startApp = std::move(game.startApp);
    }
}

// Append before the first tick: the total is the queue's present length, so adding to a 10-step
// queue after 4 have run would make it 7.
void LoadRes::loadRes(Step step) {
    _loadResList.push_back(std::move(step));
    _maxLoadCount = _loadResList.size();
}

void LoadRes::runLoad() {
    _tipLabel->setVisible(true);
    _failed = false;
    // The callback holds the node weakly, since a strong pointer would form a cycle through the
    // registration the node itself owns.
    auto weak = std::weak_ptr<Node>(shared_from_this());
    _loadScheduler = platform::Director::getInstance().getScheduler().schedule(
        [this, weak](float dt) {
            if (auto self = weak.lock()) loadUpdate(dt);
        },
        TICK);
}

void LoadRes::loadUpdate(float) {
    if (_loadResList.empty()) return;
    // The node stays alive through its own tick, whatever a step does to the scene.
    auto keep = shared_from_this();
    // Starts false, so a step that throws never passes as done.
    bool ok = false;
    ErrorHandler::runFrameGuarded([&] { ok = _loadResList.front()(); });
    if (!ok) {
        // Running the step again every tick would repeat the failure for ever: the loader
        // stops and says so.
        const size_t step = _maxLoadCount - _loadResList.size() + 1;
        platform::Log::error("loader: step {} of {} failed", step, _maxLoadCount);
        stop();
        _failed = true;
        _tipLabel->setString(launcherText(FAILED_TEXT));
        return;
    }
    _loadResList.erase(_loadResList.begin());
    const size_t done = _maxLoadCount - _loadResList.size();
    // Rounded up: the first of 7 steps, 14.29 percent, shows as 15.
    _loadBar->setPercentage(static_cast<float>(std::ceil(static_cast<double>(done) * 100.0 / static_cast<double>(_maxLoadCount))));
    if (_loadResList.empty()) {
        stop();
        if (auto start = _startApp) start();
    }
}

float LoadRes::percentage() const { return _loadBar ? _loadBar->getPercentage() : 0; }

void LoadRes::stop() { _loadScheduler.reset(); }

void LoadRes::onExit() {
    stop();
    Node::onExit();
}
