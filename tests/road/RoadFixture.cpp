/*
 * Drives the real program the way a player would, against a test world with its own clock, and
 * supplies the steps, navigation and checks that road tests are built from. A test gathers steps
 * in a list and hands it to walk, which plays each one and then checks what it left on the screen.
 * Steps act through tap and tapNode, which give a control time to become reachable, and let time
 * pass through wait, which runs on the world's clock. The world's database and the program's save
 * folder belong to the fixture, so stopProgram, restartWorld and logInAgain, in that order, show
 * what was kept.
 */
#include "RoadFixture.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/scenes/CityScene.h"
#include "app/start/GameLoader.h"
#include "app/tips/TipConfirm.h"
#include "app/views/TopView.h"
#include "app/views/activity/ActivityView.h"
#include "app/views/elite/EliteTip.h"
#include "app/views/level/EliteView.h"
#include "app/views/level/c_LevelIcon.h"
#include "app/views/level/LevelMainView.h"
#include "app/views/level/missionBtn.h"
#include "app/views/main/MainView.h"
#include "app/views/mineBase/MineBaseView.h"
#include "app/views/risk/RiskCell.h"
#include "app/views/risk/RiskView.h"
#include "devserver/WorldStore.h"
#include "launcher/Launcher.h"
#include "launcher/LauncherScene.h"
#include "platform/core/JsonField.h"
#include "launcher/StartScript.h"
#include "managers/GuideManager.h"
#include "managers/SceneManager.h"
#include "platform/device/NativeBridge.h"
#include "platform/fs/FileUtils.h"
#include "platform/input/EventDispatcher.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"
#include "serviceModel/SelfModel.h"
#include "support/Harness.h"
#include "support/SourceTree.h"

namespace {
// The database lies in the fixture's own folder, so a role outlives restartWorld and two tests
// share no roles. storedRole and raiseTheRole open the same file by its name, so a new name here
// has to be changed there too.
devserver::DevServer::Options keptWorld(const std::string& folder) {
    devserver::DevServer::Options options;
    options.worldDir = platform::test::sourceFolder() + "tools/devserver/world";
    options.dataFile = folder + "world.sqlite";
    options.newPlayers = true;
    return options;
}
}  // namespace

// The initialisers read worldFolder and world.harness(), and members are built in the order of
// their declaration: worldFolder has to be declared before world, and world before player.
RoadFixture::RoadFixture() : world(keptWorld(worldFolder.path())), player(world.harness()) {
    std::filesystem::create_directories(shipped.path() + "res");
    // startProgram adds this folder as a search path, which is how the program comes to find the
    // version file.
    world.writeVersionFile(shipped.path() + "res", "v_1_0_0");
    // The backend opens before the start, so that what the start lays out is measured
    // with the font that draws it.
    shots = std::make_unique<platform::test::ScreenshotCheck>();
    // Read once per process, so all fixtures of a run share the mode. Just the exact value "1"
    // turns it on.
    static const bool controls = [] {
        const char* on = std::getenv("PETCLIENT_ROAD_CONTROLS");
        return on && std::string(on) == "1";
    }();
    // The text check comes first and its failure is returned as it is; the controls are tried
    // after texts that passed, and then their result is the picture's.
    shots->setLook([this](const std::string& picture) {
        auto texts = textCheck.check(picture);
        if (!texts || !controls) return texts;
        return controlCheck.check(picture, controlHands());
    });
    // The controls' taps change what later pictures show: a run that taps them looks only.
    if (controls) shots->setLookOnly(true);
}

// Requests are cancelled before the game is dropped, so that none is still in flight when the
// objects that asked for it go.
RoadFixture::~RoadFixture() {
    platform::HttpClient::getInstance().cancelAll();
    GameLoader::dropGame();
    platform::NativeBridge::setCurrent(nullptr);
}

// Runs again for every new login of the same fixture. The writable path stays the same folder each
// time, so what the program saved earlier is there for the next start.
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

// A fatal assertion leaves only the function it stands in. The step that called this goes on to
// its next line, and walk ends the road once the step returns.
void RoadFixture::restartWorld() { ASSERT_TRUE(world.restart()); }

// Plays the steps in order, each from the screen the last one left. A fatal failure in a step or
// in its checks ends the road, since later steps would only fail for the same reason.
void RoadFixture::walk(const std::vector<Step>& steps) {
    for (const auto& step : steps) {
        // Kept for the failure messages of the helpers, and for the picture name that openAndClose
        // builds from it.
        _step = step.name;
        SCOPED_TRACE("road step " + step.name);
        const auto began = std::chrono::steady_clock::now();
        // Two times are measured: the real seconds the step cost and the seconds that passed in
        // the world. One large step of the clock can make the second far greater than the first.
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

// Holds after every step: a step that opens a dialog closes it before it ends, or the next step
// would tap into it. On the login and role scenes city() is null and the view check is skipped,
// while the dialog count still applies.
void RoadFixture::checkAfter(const Step& step) {
    if (auto scene = city()) {
        // The battle tab stands on its own layer, the city's home on the background layer,
        // every other view on the content layer: one of them shows a view.
        const bool battle = scene->getBattleLayer()->isVisible() && scene->getBattleLayer()->getChildrenCount() > 0;
        const bool body = scene->getContentLayer()->getChildrenCount() > 0 || scene->getBgLayer()->getChildrenCount() > 0;
        EXPECT_TRUE(battle || body) << "the city shows no view: its content layer is empty";
    }
    EXPECT_EQ(dialogsOpen(), 0u) << "a dialog of the step is still open";
    // The picture is taken last, after the step's own settling time, so it shows the screen the
    // next step starts from.
    if (step.picture) EXPECT_TRUE(shots->matches(picture(step.name), 16, step.maxDifferent));
}

void RoadFixture::tap(const std::string& name, double settle, const platform::NodePtr& root) {
    // A player taps once the screen takes taps: the short guard after a view change goes.
    world.pumpUntil([&] {
        auto node = player.find(name, root);
        return node && player.reaches(*node);
    }, kGuardSeconds);
    // The wait above may run out without a failure of its own; the tap's result is what is
    // asserted, and it fails the step when the control could not be tapped.
    auto result = player.tap(name, root);
    ASSERT_TRUE(result) << "step " << _step;
    wait(settle);
}

// The receiver names the node expected to take the touch when that is not the node aimed at: a
// dialogue's box is tapped but its layer answers, and a barrier is tapped but its map does.
// Without it, reaches would be asked about the node alone. A null node skips the wait, which would
// have to dereference it.
void RoadFixture::tapNode(const platform::NodePtr& node, double settle, const platform::NodePtr& receiver) {
    if (node) world.pumpUntil([&] { return bool(player.reaches(*node, receiver.get())); }, kGuardSeconds);
    auto result = player.tap(node, receiver);
    ASSERT_TRUE(result) << "step " << _step;
    wait(settle);
}

// Needs a dialogue on the screen and fails fatally without one, so callers first wait for
// getTalkLayer or test it.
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

// The tap puts the box in use before anything is typed, and the newline sent after the text ends
// the entry, so the next box can be tapped.
void RoadFixture::typeInto(const std::string& box, const std::string& text) {
    tap(box, 0.1);
    ASSERT_TRUE(player.type(text + "\n")) << "typing into " << box;
    wait(0.1);
}

void RoadFixture::back(double settle) {
    player.back();
    wait(settle);
}

// Prints the step, the scene and what can be tapped now, as a help for finding control names;
// without the variable it does nothing.
void RoadFixture::dumpNow(const char* when) const {
    if (!std::getenv("PETCLIENT_ROAD_DUMP")) return;
    std::cout << "---- " << when << " " << _step << " (" << running() << ")\n";
    for (auto& n : player.tappable()) std::cout << "  " << n << "\n";
}

void RoadFixture::wait(double seconds) {
    // Frame by frame, each one after the world has answered what the last one asked: a
    // reply then lands on the same frame however loaded the machine is, and what a
    // picture shows does not depend on it.
    const double end = world.clock().now() + seconds;
    // The small margin absorbs rounding in the summed frame times. Ten steps of 0.1 add up to
    // 0.9999999999999999, and a plain comparison with 1.0 would then run an eleventh frame and
    // shift what a picture shows.
    while (world.clock().now() + 1e-9 < end) {
        settleRequests();
        world.pump();
    }
    // The last frame may have asked the world something too; its answer is delivered here, before
    // the caller looks at the screen.
    settleRequests();
}

void RoadFixture::settleRequests() {
    // The answers are delivered without moving the clock.
    platform::HttpClient& http = platform::HttpClient::getInstance();
    // The cap is in real time because the world's clock stands still in this loop and could never
    // end it. When it is reached the function returns with requests still open and reports
    // nothing.
    const auto cap = std::chrono::steady_clock::now() + std::chrono::seconds(kSettleRealSeconds);
    // The count is read anew each round, so a request sent from within a reply is waited for as
    // well.
    while (http.getActiveCount() > 0 && std::chrono::steady_clock::now() < cap) {
        http.waitForActivity(0.05);
        http.poll();
    }
}

// A timeout is recorded as a non-fatal failure and the caller goes on. Callers that cannot
// continue without the condition test the returned value.
bool RoadFixture::until(const std::function<bool()>& condition, const std::string& what, double seconds) {
    const bool reached = world.pumpUntil(condition, seconds);
    EXPECT_TRUE(reached) << "step " << _step << ": " << what << " within " << seconds << " s";
    return reached;
}

// Opens a dialog, compares its picture and closes it again. With a dialog name the node itself is
// looked for; with an empty name a rise in the number of open dialogs is the proof.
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
    // The close control is looked up inside the dialog found above, so one of the same name
    // elsewhere on the screen is not taken. For an unnamed dialog shown is null and the search has
    // no such limit.
    tap(close, 0.8, shown);
    if (::testing::Test::HasFatalFailure()) return;
    if (!dialog.empty()) EXPECT_FALSE(player.find(dialog)) << dialog << " is still open after " << close;
    // The count has to return to what it was, not to zero: a dialog opened from another one leaves
    // the first standing.
    EXPECT_EQ(dialogsOpen(), before) << close << " left the dialog open";
}

// The order is the order of preference: closeDialogs and closeTopDialog both try the names from
// the front and use the first that serves.
const std::vector<std::string>& RoadFixture::closeNames() {
    static const std::vector<std::string> names = {"btn_close", "btnClose", "closeBtn", "Button_close", "btn_Close",
                                                   "close"};
    return names;
}

// Gives the control check its means to act on the program. The functions capture this fixture, so
// the result must not outlive it.
ControlCheck::Hands RoadFixture::controlHands() {
    ControlCheck::Hands hands;
    hands.screen = [] { return platform::NodePtr(platform::Director::getInstance().getRunningScene()); };
    hands.reaches = [this](const platform::NodePtr& node) {
        return world.pumpUntil([&] { return bool(player.reaches(*node)); }, kGuardSeconds);
    };
    hands.tap = [this](const platform::NodePtr& node) { player.tap(node); };
    hands.wait = [this](double seconds) { wait(seconds); };
    hands.requests = [this] { return world.server().requestCount(); };
    // Tells whether a message that goes by itself is on the screen, so that it can be told apart
    // from a lasting change.
    hands.passing = [this] {
        if (auto layer = tips())
            for (const auto& child : layer->getChildren())
                if (child->isVisible() && isFloatingMessage(*child)) return true;
        return false;
    };
    // Where the player is: the scene, the city's views and which of its layers shows.
    auto where = [this] {
        std::string at = running();
        if (auto scene = city()) {
            at += scene->getBattleLayer()->isVisible() ? " battle" : "";
            for (const auto& view : scene->getContentLayer()->getChildren()) at += " " + view->getName();
        }
        return at;
    };
    // Called before a control is tapped, it notes the number of dialogs, the place and the
    // controls on the screen. The function it returns is called after the tap, compares the screen
    // with those notes and takes one step back. True means that a step was taken, not that the old
    // place is reached; false means nothing was found to undo.
    hands.wayBack = [this, where] {
        auto scene = platform::NodePtr(platform::Director::getInstance().getRunningScene());
        auto controls = ControlCheck::controlsOf(scene);
        return [this, where, dialogs = dialogsOpen(), was = where(),
                before = std::set<std::string>(controls.begin(), controls.end())]() -> bool {
            // Dialogs come first: they lie over the view, and where() does not see them, so the
            // place would look unchanged.
            if (dialogsOpen() > dialogs) {
                closeTopDialog();
                return true;
            }
            if (where() == was) {
                // A panel that came in place of another within the screen: its own way back.
                auto scene = platform::NodePtr(platform::Director::getInstance().getRunningScene());
                for (const auto& path : ControlCheck::controlsOf(scene)) {
                    // A control that was there before the tap belongs to the screen itself, and
                    // closing by it would leave that screen instead of the new panel.
                    if (before.count(path)) continue;
                    auto node = ControlCheck::nodeAt(scene, path);
                    if (node && ControlCheck::closesByName(*node) && player.reaches(*node)) {
                        player.tap(node);
                        return true;
                    }
                }
                return false;
            }
            // In another place the view's own return control is preferred, and the back key serves
            // where none can be reached.
            if (auto ret = player.find("btnReturn"); ret && player.reaches(*ret)) player.tap(ret);
            else player.back();
            return true;
        };
    };
    return hands;
}

// Closes one dialog and, unlike closeDialogs, asserts nothing: with no tips layer or no dialog it
// simply returns. The loop keeps the last visible dialog among the children, and everything after
// it looks inside that one alone.
void RoadFixture::closeTopDialog() {
    auto layer = tips();
    if (!layer) return;
    platform::NodePtr top;
    for (const auto& child : layer->getChildren())
        if (child->isVisible() && isDialog(child)) top = child;
    if (!top) return;
    // As a player closes it: its close control, a confirmation's left answer (the one that
    // spends nothing), a control named or captioned as closing, else a tap on its shade
    // beside what it shows (a dialog that goes at any tap).
    static const std::vector<std::string> names = [] {
        auto all = closeNames();
        // Added last, so a confirmation's answer is tapped only when none of the close names can
        // be reached.
        all.push_back("btn1");
        return all;
    }();
    for (const auto& name : names)
        if (auto close = player.find(name, top); close && player.reaches(*close)) {
            player.tap(close);
            return;
        }
    platform::NodePtr close;
    // Searches depth first and stops at the first hit. An invisible node ends its branch, since
    // nothing beneath it can be tapped.
    std::function<void(const platform::NodePtr&)> seek = [&](const platform::NodePtr& node) {
        if (close || !node->isVisible()) return;
        if (ControlCheck::closesByName(*node) && player.reaches(*node)) close = node;
        for (const auto& child : node->getChildren()) seek(child);
    };
    seek(top);
    if (close) {
        player.tap(close);
        return;
    }
    // The four corners, 8 in from each edge, are where a dialog is least likely to have content.
    // On a 960 by 640 screen they are (8, 8), (952, 8), (8, 632) and (952, 632).
    const platform::Size screen = platform::Director::getInstance().getVisibleSize();
    for (const platform::Vec2 point : {platform::Vec2(8, 8), platform::Vec2(screen.width - 8, 8),
                                       platform::Vec2(8, screen.height - 8),
                                       platform::Vec2(screen.width - 8, screen.height - 8)}) {
        auto claimants = world.harness().director().getEventDispatcher().claimantsAt(point);
        if (claimants.empty() || !claimants.back()) continue;
        // The shade answers for the dialog: the touch goes to the dialog itself or its backdrop.
        const platform::Node* taker = claimants.back();
        // A backdrop is a direct child of the dialog that is no widget. A widget in the corner
        // would be a control with an action of its own, so that corner is passed over.
        const bool shade = taker->getParent() == top.get() && !dynamic_cast<const platform::ui::Widget*>(taker);
        if (taker == top.get() || shade) {
            world.harness().tap(point);
            return;
        }
    }
    player.back();
}

// Up to four rounds, since closing one dialog can bring up the next. The search starts at the tips
// layer, so a close control of the view beneath is never tapped, and a dialog without a known name
// fails the step at once.
void RoadFixture::closeDialogs() {
    for (int round = 0; round < 4 && dialogsOpen() > 0; ++round) {
        platform::NodePtr close;
        for (const auto& name : closeNames())
            if ((close = player.find(name, tips()))) break;
        ASSERT_TRUE(close) << "step " << _step << ": a dialog stands with no close control of a known name";
        tapNode(close, 0.8);
    }
    EXPECT_EQ(dialogsOpen(), 0u) << "step " << _step << ": the dialog stays after its close control";
}

// From the program's start to the city with a newly registered account. The steps build on each
// other, and the first one starts the program, so a test does not start it itself.
std::vector<RoadFixture::Step> RoadFixture::firstStart() {
    return {
        {"01-login-home", [](RoadFixture& r) {
             r.startProgram();
             r.until([&] { return r.running() == "LoginScene"; }, "the login scene", 30);
             r.wait(1);
         }},
        {"02-register", [](RoadFixture& r) {
             r.tap("cp_btn_new_reg");
             r.typeInto("reg_edit_name_bg_box", RoadFixture::kAccount);
             r.typeInto("reg_edit_psw_bg_box", RoadFixture::kPassword);
             r.typeInto("reg_edit_psw2_bg_box", RoadFixture::kPassword);
         }},
        // A desktop goes past the notice page (a phone's) straight to the server choice.
        {"04-notice-passed-to-server-choice", [](RoadFixture& r) {
             r.tap("reg_btn", 1.5);
             EXPECT_FALSE(r.player.find("info_btn")) << "the notice page shows on a desktop";
         }},
        {"05-role-creation", [](RoadFixture& r) {
             r.tap("cs_btn", 0.5);
             r.until([&] { return r.running() == "RoleScene"; }, "role creation", 10);
             r.wait(1);
         }},
        {"06-role-named", [](RoadFixture& r) {
             r.tap("ProjectNode_2", 0.3);
             // The twelve backspaces clear up to twelve characters of a name already in the box,
             // so that the role's name is not added to it.
             r.typeInto("roleNameBox", std::string(12, '\b') + RoadFixture::kRoleName);
         }},
        {"07-city", [](RoadFixture& r) {
             r.tap("btnEnter", 0.5);
             r.until([&] { return r.running() == "CityScene"; }, "the city", 10);
             r.wait(1);  // the header and the footer slide in
         }},
    };
}

// Goes on from the city where firstStart ends. Each step waits for the talk or the finger before
// it acts, because the tutorial shows them after a delay.
std::vector<RoadFixture::Step> RoadFixture::tutorial() {
    return {
        {"08-tutorial-welcome", [](RoadFixture& r) {
             r.until([] { return g_guideManager->getTalkLayer() != nullptr; }, "the welcome talk", 3);
             r.wait(0.2);
         }},
        {"09-tutorial-welcome-second-line", [](RoadFixture& r) { r.tapTalk(); }},
        {"10-tutorial-finger-on-battle", [](RoadFixture& r) {
             r.tapTalk(0.2);
             r.until([] { return !g_guideManager->getFingerNodes().empty(); }, "the finger", 3);
             r.wait(0.5);
         }},
        {"11-tutorial-battle-talk", [](RoadFixture& r) {
             r.tap("btn_3", 0.2);
             r.until([] { return g_guideManager->getTalkLayer() != nullptr; }, "the battle tab's talk", 3);
             r.wait(0.1);
         }, true, RoadFixture::kBattleTab},
        {"12-tutorial-finger-on-team", [](RoadFixture& r) {
             r.tapTalk(0.3);
             r.until([] { return !g_guideManager->getFingerNodes().empty(); }, "the finger on the team button", 3);
             r.wait(0.5);
         }, true, RoadFixture::kBattleTab},
        {"12-tutorial-done", [](RoadFixture& r) {
             r.tap("btn_2", 0.8);
             // Opening the team tab is the last thing this tutorial asks for, so its end is
             // checked straight after that tap.
             EXPECT_TRUE(g_guideManager->isFinished()) << "the tutorial did not reach its end";
             EXPECT_FALSE(g_guideManager->getTalkLayer());
             EXPECT_TRUE(g_guideManager->getFingerNodes().empty());
         }},
        {"12-tutorial-back-to-battle", [](RoadFixture& r) { r.tap("btn_3", 0.6); }, false},
    };
}

// Works on its own copy of the list. Roads that only pass through these steps leave out the
// picture comparison, while walk's other checks still run.
std::vector<RoadFixture::Step> RoadFixture::unpictured(std::vector<Step> steps) {
    for (auto& s : steps) s.picture = false;
    return steps;
}

std::vector<RoadFixture::Step> RoadFixture::pastTheTutorial() {
    auto steps = unpictured(firstStart());
    for (auto& s : unpictured(tutorial())) steps.push_back(s);
    return steps;
}

// Adds one step that opens a dialog, pictures it and closes it. The step's own picture flag is
// false because walk takes its picture after the step, when the dialog has to be gone already.
void RoadFixture::dialogSteps(std::vector<Step>& steps, const std::string& name, std::function<void(RoadFixture&)> open) {
    steps.push_back({name, [open](RoadFixture& r) {
                         const size_t before = r.dialogsOpen();
                         open(r);
                         r.dumpNow();
                         EXPECT_GT(r.dialogsOpen(), before) << "nothing opened";
                     }, false});
    // The first function is copied into the new one before it is replaced. Calling
    // steps.back().play from inside instead would make the step call itself.
    steps.back().play = [play = steps.back().play, name](RoadFixture& r) {
        play(r);
        EXPECT_TRUE(r.shots->matches(r.picture(name)));
        r.closeDialogs();
    };
}

// Needs a stopped program and an account registered earlier: it enters by the button for a known
// account, skips role creation and expects the city straight away. It ends with the dialogs
// closed.
void RoadFixture::logInAgain() {
    startProgram();
    until([&] { return running() == "LoginScene"; }, "the login scene", 30);
    wait(1);
    tap("cp_btn_old_start", 1.5);
    tap("cs_btn", 0.5);
    until([&] { return running() == "CityScene"; }, "the city", 10);
    wait(2);
    // What the city offers a returning player (the rewards of the time away) is closed by
    // its own control.
    dumpNow();
    closeDialogs();
}

// Reads the first role of the road's account straight from the database, past the program. The
// result is a null value when the store, the account or the role cannot be found, so callers
// should check it before reading fields.
platform::Json RoadFixture::storedRole() {
    platform::Json role;
    auto opened = devserver::WorldStore::open(worldFolder.path() + "world.sqlite");
    EXPECT_TRUE(opened.store) << opened.error;
    if (!opened.store) return role;
    opened.store->transact([&role](devserver::WorldStore::Session& s) {
        auto account = s.accountByName(RoadFixture::kAccount);
        if (!account) return false;
        const auto roles = s.rolesOf(account->id);
        if (roles.empty()) return false;
        if (auto stored = s.loadRole(account->id, roles[0].gameID)) role = *stored;
        return false;  // nothing to keep
    });
    return role;
}

// Stops the program, changes the stored role and logs in again, so the new level reaches the
// program by its normal loading. A fatal failure before the login leaves the program stopped.
void RoadFixture::raiseTheRole(int64_t level, std::function<void(platform::Json& role)> alsoChange) {
    using platform::Json;
    stopProgram();
    auto opened = devserver::WorldStore::open(worldFolder.path() + "world.sqlite");
    ASSERT_TRUE(opened.store) << opened.error;
    Json steps = Json::array();
    {
        std::ifstream in(platform::test::sourceFolder() + "res/config/guide.json");
        // The parse throws nothing: a missing or broken file yields no row with an ID, and the
        // assertion below then ends the function before the role is touched.
        for (const Json& row : Json::parse(in, nullptr, false))
            if (row.is_object() && row.contains("ID")) steps.push_back(row["ID"]);
    }
    ASSERT_FALSE(steps.empty()) << "no tutorial steps read";
    // Each missing piece returns false, and the assertion around the transaction fails. Account
    // and role are changed in the same transaction, so the tutorial record and the level belong
    // together.
    ASSERT_TRUE(opened.store->transact([level, &steps, &alsoChange](devserver::WorldStore::Session& s) {
        auto account = s.accountByName(RoadFixture::kAccount);
        if (!account) return false;
        account->guide = steps;
        if (!s.saveAccountTrack(*account)) return false;
        const auto roles = s.rolesOf(account->id);
        if (roles.empty()) return false;
        auto before = s.loadRole(account->id, roles[0].gameID);
        if (!before) return false;
        // A copy, because saveRole is given both the state before and the state after.
        Json after = *before;
        after["roleDB"]["level"] = level;
        // Runs after the level is set and may change any other part of the role. If it changed the
        // level as well, the check at the end would fail.
        if (alsoChange) alsoChange(after);
        return s.saveRole(account->id, roles[0].gameID, *before, after);
    })) << "the role was not raised";
    // The store is closed before the login, so this second opening of the file is gone when the
    // world is asked for the role.
    opened.store.reset();
    logInAgain();
    EXPECT_EQ(g_selfModel->getLevel(), level);
}

// Picks the way out by what is on the screen: the footer's city button, the activity hub's return,
// or the back key. The final check is non-fatal, so callers still test the view they need.
void RoadFixture::toCity() {
    if (player.find("btn_1")) tap("btn_1", 0.8);
    // The activity hub hides the footer and leaves by its own return.
    else if (content<ActivityView>()) tap("btnReturn", 0.8);
    else back(0.8);
    EXPECT_TRUE(atHome()) << "not back on the city's home";
}

void RoadFixture::tapDevelopEntry(int64_t sysID) {
    auto view = home();
    ASSERT_TRUE(view) << "not on the city's home";
    // The menu's button is a toggle: a tap while the menu is open would close it and hide the
    // entry wanted next.
    if (!view->isOpen(MainView::Menu::Develop)) tapNode(view->toggle(MainView::Menu::Develop), 0.8);
    tapNode(home()->btn(sysID), 1);
}

// Goes from the city to the battle scene by way of the level hub, the elite tab, its first cell
// and the chapter's first barrier. Every stop is asserted, as each tap needs the view the last one
// opened.
void RoadFixture::fightTheFirstEliteBarrier() {
    ASSERT_TRUE(toLevelHub());
    auto elite = levelHubTab("elite");
    ASSERT_TRUE(elite);
    tapNode(elite->part("Frame"), 2);
    ASSERT_FALSE(levelHub()->cells().empty());
    tapNode(levelHub()->cells().front()->part("Frame"), 1.5);
    auto chapter = content<EliteView>();
    ASSERT_TRUE(chapter) << "the elite cell did not open the chapter";
    until([&] { return content<EliteView>()->isBuilt(); }, "the elite chapter's map", 10);
    // Fetched again after the wait, so that the items are read from the view now on the screen.
    chapter = content<EliteView>();
    ASSERT_TRUE(!chapter->items().empty() && chapter->items().front().barrier);
    tapNode(chapter->items().front().barrier, 1.5, chapter->map());
    ASSERT_TRUE(tipOn<EliteTip>()) << "the barrier did not open the elite dialog";
    // Looked up under the tips layer, so that the dialog's button is meant and not one of that
    // name in the view beneath.
    tap("Button_18", 0.5, tips());
    until([&] { return running() == "BattleScene"; }, "the battle scene", 10);
}

// Expects a battle already running, as fightTheFirstEliteBarrier leaves it. The notice counts only
// once the chapter is back as well, since it stands over it.
void RoadFixture::toThePirateNotice() {
    fightToItsEnd();
    until([&] { return content<EliteView>() && tipOn<TipConfirm>(); }, "the pirate notice", 10);
    wait(1);
}

// Returns null without a failure when the hub did not open; toLevelHub and toMineBase report that
// themselves.
std::shared_ptr<RiskView> RoadFixture::toAdventureHub() {
    toCity();
    tap("btn_4", 3);
    return adventureHub();
}

std::shared_ptr<LevelMainView> RoadFixture::toLevelHub() {
    if (!toAdventureHub()) {
        ADD_FAILURE() << "the adventure button did not open the hub";
        return nullptr;
    }
    if (!tapHubCell(603)) {
        ADD_FAILURE() << "no daily-copy cell";
        return nullptr;
    }
    return levelHub();
}

// Positions count from 1, so that 0 can mean "not listed". With activities 11, 25 and 40 in the
// hub, 25 gives 2 and 99 gives 0.
int RoadFixture::hubIndexOf(const ActivityView& hub, int64_t activity) {
    int index = 0;
    for (const platform::Json& entry : hub.acts()) {
        ++index;
        if (platform::JsonField::wholeOr(entry, "activity", 0) == activity) return index;
    }
    return 0;
}

std::shared_ptr<TopView> RoadFixture::header() const {
    auto scene = city();
    return scene ? std::dynamic_pointer_cast<TopView>(scene->head()) : nullptr;
}

std::shared_ptr<ActivityView> RoadFixture::toActivityHub() {
    toCity();
    auto top = header();
    auto icon = top ? top->iconButton(1800) : nullptr;
    if (!icon || !icon->isVisible()) {
        ADD_FAILURE() << "the header shows no activity icon";
        return nullptr;
    }
    tapNode(icon, 1);
    auto hub = content<ActivityView>();
    if (!hub) {
        ADD_FAILURE() << "the activity icon did not open the hub";
        return nullptr;
    }
    // The hub opens before its list is filled, so its entries are waited for; two are needed, and
    // a single one does not end the wait.
    if (!until([&] { return hub->acts().size() > 1; }, "the hub's list")) return nullptr;
    wait(1);
    return hub;
}

std::shared_ptr<MineBaseView> RoadFixture::toMineBase() {
    if (!toAdventureHub()) {
        ADD_FAILURE() << "the adventure button did not open the hub";
        return nullptr;
    }
    // The mine cell lies low in the hub's list: the player scrolls to it.
    if (!tapHubCell(4000, true)) {
        ADD_FAILURE() << "no mine cell";
        return nullptr;
    }
    // May be null when the tap opened something else; no failure is recorded for that here, so the
    // caller checks the result.
    auto base = content<MineBaseView>();
    if (base) until([&] { return !base->cells().empty(); }, "the mine sites", 10);
    return base;
}

// False means the hub has no such cell. With low set, the list is first moved to its end, as a
// cell outside the visible part could not be reached by a tap.
bool RoadFixture::tapHubCell(int64_t sysID, bool low) {
    auto cell = hubCell(sysID);
    if (!cell) return false;
    if (low) {
        adventureHub()->listView()->jumpToBottom();
        wait(0.5);
    }
    tapNode(cell->part("imgPic"), 2);
    return true;
}

// Lets the battle run second by second until the city is back. The callback runs after each second
// and before the result is tapped away, so it can still see the result view. If the loop runs out,
// the wait at the end grants 30 more seconds and then records the failure.
void RoadFixture::fightToItsEnd(const std::string& what, int seconds, const std::function<void()>& eachSecond) {
    for (int i = 0; i < seconds && running() != "CityScene"; ++i) {
        wait(1);
        if (eachSecond) eachSecond();
        // The result view takes a tap anywhere once its "go" mark shows.
        if (auto go = player.find("imgGo"); go && go->isVisible()) tapNode(go, 0.5, go->getParent()->shared_from_this());
    }
    until([&] { return running() == "CityScene"; }, what, 30);
}

// An empty name stands for no scene, so comparisons with a scene's name are simply false between
// scenes.
std::string RoadFixture::running() const {
    auto scene = platform::Director::getInstance().getRunningScene();
    return scene ? scene->getName() : "";
}

std::shared_ptr<CityScene> RoadFixture::city() const {
    return std::dynamic_pointer_cast<CityScene>(platform::Director::getInstance().getRunningScene());
}

std::shared_ptr<MainView> RoadFixture::home() const {
    auto c = city();
    return c ? std::dynamic_pointer_cast<MainView>(c->mainView()) : nullptr;
}

// The view may exist without being on the stage, so its presence alone does not mean that the
// player is at home.
bool RoadFixture::atHome() const {
    auto view = home();
    return view && view->isRunning();
}

std::shared_ptr<RiskView> RoadFixture::adventureHub() const { return content<RiskView>(); }

// Null when the hub is not open or holds no such cell; if two cells shared an id, the last would
// be returned.
std::shared_ptr<RiskCell> RoadFixture::hubCell(int64_t sysID) const {
    std::shared_ptr<RiskCell> cell;
    if (auto hub = adventureHub())
        for (const auto& c : hub->cells())
            if (c->sysID() == sysID) cell = c;
    return cell;
}

std::shared_ptr<LevelMainView> RoadFixture::levelHub() const { return content<LevelMainView>(); }

std::shared_ptr<missionBtn> RoadFixture::levelHubTab(const std::string& tab) const {
    std::shared_ptr<missionBtn> button;
    if (auto hub = levelHub())
        for (const auto& b : hub->tabButtons())
            if (b->tab() == tab) button = b;
    return button;
}

platform::NodePtr RoadFixture::contentView(const std::string& name) const {
    auto c = city();
    return c ? c->getContentLayer()->getChildByName(name) : nullptr;
}

platform::NodePtr RoadFixture::tips() const { return g_sceneManager ? g_sceneManager->getTipsLayer() : nullptr; }

// The tutorial's fingers and talk are excluded because they stay up between steps: counted as
// dialogs, they would fail the check after most tutorial steps, and closeDialogs would look for a
// close control they do not have.
bool RoadFixture::isDialog(const platform::NodePtr& child) const {
    if (g_guideManager) {
        auto fingers = g_guideManager->getFingerNodes();
        if (std::find(fingers.begin(), fingers.end(), child) != fingers.end()) return false;
        if (child == g_guideManager->getTalkLayer()) return false;
    }
    // A floating message goes by itself; it is no dialog.
    return !isFloatingMessage(*child);
}

// Goes by the exact kind: a bare sprite on the tips layer counts as a passing message, so a dialog
// must be of some other kind to be counted.
bool RoadFixture::isFloatingMessage(const platform::Node& child) { return std::string(child.kind()) == "Sprite"; }

// Only visible dialogs count. A layer with a talk, a sprite, one hidden dialog and one visible
// dialog gives 1.
size_t RoadFixture::dialogsOpen() const {
    auto layer = tips();
    if (!layer) return 0;
    size_t open = 0;
    for (const auto& child : layer->getChildren())
        if (child->isVisible() && isDialog(child)) ++open;
    return open;
}

// Matches part of a label: "20" is also found in "120", so a test should ask for a text long
// enough to be distinct.
bool RoadFixture::shows(const std::string& text) const {
    auto scene = platform::Director::getInstance().getRunningScene();
    if (!scene) return false;
    for (const auto& label : platform::test::Harness::labelTexts(*scene))
        if (label.find(text) != std::string::npos) return true;
    return false;
}
