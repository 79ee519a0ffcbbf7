#include "RoadFixture.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "app/scenes/CityScene.h"
#include "app/start/GameLoader.h"
#include "launcher/Launcher.h"
#include "launcher/LauncherScene.h"
#include "launcher/StartScript.h"
#include "managers/GuideManager.h"
#include "managers/SceneManager.h"
#include "platform/device/NativeBridge.h"
#include "platform/fs/FileUtils.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "support/Harness.h"
#include "support/SourceTree.h"

namespace {
devserver::DevServer::Options keptWorld(const std::string& folder) {
    devserver::DevServer::Options options;
    options.worldDir = platform::test::sourceFolder() + "tools/devserver/world";
    options.dataFile = folder + "world.sqlite";
    options.newPlayers = true;
    return options;
}
}  // namespace

RoadFixture::RoadFixture() : world(keptWorld(worldFolder.path())), player(world.harness()) {
    std::filesystem::create_directories(shipped.path() + "res");
    world.writeVersionFile(shipped.path() + "res", "v_1_0_0");
    // The backend opens before the start, so that what the start lays out is measured
    // with the font that draws it.
    shots = std::make_unique<platform::test::ScreenshotCheck>();
    shots->setLook([this](const std::string& picture) { return textCheck.check(picture); });
}

RoadFixture::~RoadFixture() {
    platform::HttpClient::getInstance().cancelAll();
    GameLoader::dropGame();
    platform::NativeBridge::setCurrent(nullptr);
}

void RoadFixture::startProgram() {
    auto& files = platform::FileUtils::getInstance();
    files.setResourceRoot(platform::test::sourceFolder().empty() ? "." : platform::test::sourceFolder());
    files.setWritablePath(save.path());
    files.addSearchPath(shipped.path(), true);
    files.addSearchPath("res/");
    GameLoader::install();
    StartScript::run(Launcher::buildTarget(), [] { LauncherScene::load(); });
}

void RoadFixture::stopProgram() {
    // As the program ends: its requests dropped, its scene gone with the director, then
    // the game's singletons.
    platform::HttpClient::getInstance().cancelAll();
    world.harness().runScene();
    world.pump();
    GameLoader::dropGame();
    world.pump();
}

void RoadFixture::restartWorld() { ASSERT_TRUE(world.restart()); }

void RoadFixture::walk(const std::vector<Step>& steps) {
    for (const auto& step : steps) {
        _step = step.name;
        SCOPED_TRACE("road step " + step.name);
        const auto began = std::chrono::steady_clock::now();
        const double virtualBegan = world.clock().now();
        step.play(*this);
        if (std::getenv("PETCLIENT_ROAD_TIMES"))
            std::cout << "step " << step.name << ": "
                      << std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count() << " s, "
                      << world.clock().now() - virtualBegan << " s on the clock\n";
        if (HasFatalFailure()) return;
        checkAfter(step);
        if (HasFatalFailure()) return;
    }
}

void RoadFixture::checkAfter(const Step& step) {
    if (auto scene = city()) {
        // The battle tab stands on its own layer, the city's home on the background layer,
        // every other view on the content layer: one of them shows a view.
        const bool battle = scene->getBattleLayer()->isVisible() && scene->getBattleLayer()->getChildrenCount() > 0;
        const bool body = scene->getContentLayer()->getChildrenCount() > 0 || scene->getBgLayer()->getChildrenCount() > 0;
        EXPECT_TRUE(battle || body) << "the city shows no view: its content layer is empty";
    }
    EXPECT_EQ(dialogsOpen(), 0u) << "a dialog of the step is still open";
    if (step.picture) EXPECT_TRUE(shots->matches(picture(step.name), 16, step.maxDifferent));
}

void RoadFixture::tap(const std::string& name, double settle, const platform::NodePtr& root) {
    // A player taps once the screen takes taps: the short guard after a view change goes.
    world.pumpUntil([&] {
        auto node = player.find(name, root);
        return node && player.reaches(*node);
    }, kGuardSeconds);
    auto result = player.tap(name, root);
    ASSERT_TRUE(result) << "step " << _step;
    wait(settle);
}

void RoadFixture::tapNode(const platform::NodePtr& node, double settle, const platform::NodePtr& receiver) {
    if (node) world.pumpUntil([&] { return bool(player.reaches(*node, receiver.get())); }, kGuardSeconds);
    auto result = player.tap(node, receiver);
    ASSERT_TRUE(result) << "step " << _step;
    wait(settle);
}

void RoadFixture::tapTalk(double settle) {
    auto layer = g_guideManager ? g_guideManager->getTalkLayer() : nullptr;
    ASSERT_TRUE(layer) << "step " << _step << ": no dialogue shows";
    platform::NodePtr box;
    for (const auto& child : layer->getChildren())
        if (std::string(child->kind()) == "GuideTalk") box = child;
    ASSERT_TRUE(box) << "the dialogue layer holds no box";
    // The box's middle: where a player taps what the dialogue says.
    tapNode(box, settle, layer);
}

void RoadFixture::typeInto(const std::string& box, const std::string& text) {
    tap(box, 0.1);
    ASSERT_TRUE(player.type(text + "\n")) << "typing into " << box;
    wait(0.1);
}

void RoadFixture::back(double settle) {
    player.back();
    wait(settle);
}

void RoadFixture::dumpNow() const {
    if (!std::getenv("PETCLIENT_ROAD_DUMP")) return;
    std::cout << "---- in " << _step << " (" << running() << ")\n";
    for (auto& n : player.tappable()) std::cout << "  " << n << "\n";
}

void RoadFixture::wait(double seconds) {
    // Frame by frame, each one after the world has answered what the last one asked: a
    // reply then lands on the same frame however loaded the machine is, and what a
    // picture shows does not depend on it.
    const double end = world.clock().now() + seconds;
    while (world.clock().now() + 1e-9 < end) {
        settleRequests();
        world.pump();
    }
    settleRequests();
}

void RoadFixture::settleRequests() {
    // The answers are delivered without moving the clock.
    platform::HttpClient& http = platform::HttpClient::getInstance();
    const auto cap = std::chrono::steady_clock::now() + std::chrono::seconds(kSettleRealSeconds);
    while (http.getActiveCount() > 0 && std::chrono::steady_clock::now() < cap) {
        http.waitForActivity(0.05);
        http.poll();
    }
}

bool RoadFixture::until(const std::function<bool()>& condition, const std::string& what, double seconds) {
    const bool reached = world.pumpUntil(condition, seconds);
    EXPECT_TRUE(reached) << "step " << _step << ": " << what << " within " << seconds << " s";
    return reached;
}

void RoadFixture::openAndClose(const std::string& opener, const std::string& dialog, const std::string& close) {
    const size_t before = dialogsOpen();
    tap(opener, 0.8);
    if (::testing::Test::HasFatalFailure()) return;
    platform::NodePtr shown = dialog.empty() ? nullptr : player.find(dialog);
    if (dialog.empty()) {
        ASSERT_GT(dialogsOpen(), before) << opener << " opened nothing";
    } else {
        ASSERT_TRUE(shown) << opener << " did not open " << dialog;
    }
    EXPECT_TRUE(shots->matches(picture(_step + "-open")));
    tap(close, 0.8, shown);
    if (::testing::Test::HasFatalFailure()) return;
    if (!dialog.empty()) EXPECT_FALSE(player.find(dialog)) << dialog << " is still open after " << close;
    EXPECT_EQ(dialogsOpen(), before) << close << " left the dialog open";
}

void RoadFixture::closeDialogs() {
    static const char* const kCloseNames[] = {"btn_close", "btnClose", "closeBtn", "Button_close", "btn_Close",
                                             "close"};
    for (int round = 0; round < 4 && dialogsOpen() > 0; ++round) {
        platform::NodePtr close;
        for (const char* name : kCloseNames)
            if ((close = player.find(name, tips()))) break;
        ASSERT_TRUE(close) << "step " << _step << ": a dialog stands with no close control of a known name";
        tapNode(close, 0.8);
    }
    EXPECT_EQ(dialogsOpen(), 0u) << "step " << _step << ": the dialog stays after its close control";
}

std::string RoadFixture::running() const {
    auto scene = platform::Director::getInstance().getRunningScene();
    return scene ? scene->getName() : "";
}

std::shared_ptr<CityScene> RoadFixture::city() const {
    return std::dynamic_pointer_cast<CityScene>(platform::Director::getInstance().getRunningScene());
}

platform::NodePtr RoadFixture::tips() const { return g_sceneManager ? g_sceneManager->getTipsLayer() : nullptr; }

size_t RoadFixture::dialogsOpen() const {
    auto layer = tips();
    if (!layer) return 0;
    std::vector<std::shared_ptr<platform::Node>> guide;
    if (g_guideManager) {
        guide = g_guideManager->getFingerNodes();
        if (auto talk = g_guideManager->getTalkLayer()) guide.push_back(talk);
    }
    size_t open = 0;
    for (const auto& child : layer->getChildren()) {
        if (!child->isVisible()) continue;
        if (std::find(guide.begin(), guide.end(), child) != guide.end()) continue;
        // A floating message goes by itself; it is no dialog.
        if (std::string(child->kind()) == "Sprite") continue;
        ++open;
    }
    return open;
}

bool RoadFixture::shows(const std::string& text) const {
    auto scene = platform::Director::getInstance().getRunningScene();
    if (!scene) return false;
    for (const auto& label : platform::test::Harness::labelTexts(*scene))
        if (label.find(text) != std::string::npos) return true;
    return false;
}
