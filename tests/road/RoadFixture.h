#pragma once
// The new player's road: the program as its entry point wires it (the game loader, the
// start script, the launcher scene and loader, the application, the scenes and views),
// drawn by the desktop backend offscreen at 640x960 (the frames it looks at), against a local world
// with a fresh database file that a restart keeps, on the virtual clock. A test drives
// it only as a player can (see support/Player.h) and walks a list of named steps; after
// each one it checks what every step must leave: a city with a non-empty content layer,
// no dialog of the step still open, and the step's picture under tests/fixtures/road/.
// Every picture the road takes also has its texts checked (support/ScreenTextCheck.h):
// none off the screen, cut by its panel, out of its plate or over another, except the
// faults tests/road/known-text-faults.txt lists with their reasons.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Node.h"
#include "support/DevServerFixture.h"
#include "support/Player.h"
#include "support/ScreenTextCheck.h"
#include "support/ScreenshotCheck.h"
#include "support/SingletonScope.h"
#include "support/TempDir.h"

class CityScene;

class RoadFixture : public ::testing::Test {
public:
    // A step of the road: what the player does, and the screen it leaves (the picture
    // is tests/fixtures/road/<name>.png). A step that opens a dialog closes it again by
    // the dialog's own control before it ends.
    struct Step {
        std::string name;
        std::function<void(RoadFixture&)> play;
        bool picture = true;
        // The share of pixels that may differ: the idle battle's fighters move by when
        // the world's replies came, so a picture of the battle tab allows more.
        double maxDifferent = 0.002;
    };
    static constexpr double kBattleTab = 0.01;

    static constexpr const char* kAccount = "wayfarer";
    static constexpr const char* kPassword = "lantern7";
    static constexpr const char* kRoleName = "Brisk";
    // The longest a tap waits for the screen to take taps (the guard after a view change).
    static constexpr double kGuardSeconds = 1.0;
    // The longest, in real time, a step waits for the world's answers to requests still open.
    static constexpr int kSettleRealSeconds = 10;

protected:
    RoadFixture();
    ~RoadFixture() override;

public:
    // The steps play through these.

    // The program's start, as its entry point makes it.
    void startProgram();
    // The program stopped (its game dropped) and the world run again on its data file.
    void stopProgram();
    void restartWorld();

    // Walks the steps in order, checking each; stops at the first that fails fatally.
    void walk(const std::vector<Step>& steps);
    // What every step leaves, checked after it.
    void checkAfter(const Step& step);
    void settleRequests();

    // ---- the player's hands ----
    // Taps the visible widget of that layout name (failing the test, naming both, when
    // another widget would take the touch), then lets `settle` seconds pass.
    void tap(const std::string& name, double settle = 0.6, const platform::NodePtr& root = nullptr);
    void tapNode(const platform::NodePtr& node, double settle = 0.6, const platform::NodePtr& receiver = nullptr);
    // Taps the tutorial's dialogue box, whose layer takes the touch, and checks the tap
    // went to it.
    void tapTalk(double settle = 0.4);
    // Taps the edit box of that name, types into what holds the keyboard, and returns.
    void typeInto(const std::string& box, const std::string& text);
    void back(double settle = 0.6);
    // Frames for `seconds` on the clock, then until the requests still open have ended.
    void wait(double seconds);
    // With PETCLIENT_ROAD_DUMP=1: what a tap would reach now, for a person writing a step.
    void dumpNow() const;
    // Frames until `condition` holds, for at most `seconds`; fails the test with `what`.
    bool until(const std::function<bool()>& condition, const std::string& what, double seconds = 10);

    // Opens a dialog by tapping `opener`, checks it stands (the node named `dialog`, or
    // anything new on the tips layer when empty), takes its picture as `step`'s, and
    // closes it by its own control `close`; it must be gone after.
    void openAndClose(const std::string& opener, const std::string& dialog, const std::string& close);

    // Closes every dialog standing on the tips layer by its own close control (one of the
    // names the dialogs give it), failing when one has none or stays.
    void closeDialogs();

    // ---- what the player sees ----
    std::string running() const;
    std::shared_ptr<CityScene> city() const;
    platform::NodePtr tips() const;
    // The child count of the tips layer, the finger and the dialogue left out.
    size_t dialogsOpen() const;
    // True when a label with the text shows anywhere on the running scene.
    bool shows(const std::string& text) const;
    std::string picture(const std::string& step) const { return "tests/fixtures/road/" + step + ".png"; }

    platform::test::SingletonScope singletons;
    platform::test::TempDir save;     // the program's writable folder, kept over a restart
    platform::test::TempDir shipped;  // the shipped version file
    platform::test::TempDir worldFolder;
    platform::test::DevServerFixture world;
    std::unique_ptr<platform::test::ScreenshotCheck> shots;
    platform::test::ScreenTextCheck textCheck{"tests/road/known-text-faults.txt"};
    platform::test::Player player;
    std::string _step;  // the step being walked, for messages
};
