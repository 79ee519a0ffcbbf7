#pragma once
// The new player's road: the program as its entry point wires it (the game loader, the
// start script, the launcher scene and loader, the application, the scenes and views),
// drawn by the desktop backend offscreen at 640x960 (the frames it looks at), against a local world
// with a fresh database file that a restart keeps, on the virtual clock. A test drives
// it only as a player can (see support/Player.h) and walks a list of named steps; after
// each one it checks what every step must leave: a city with a non-empty content layer,
// no dialog of the step still open, and the step's picture under tests/fixtures/road/.
// Each feature's part of the road is a file of its own beside this one (`<Feature>RoadTest.cpp`,
// its tests `TEST_F(Road, ...)`): it starts from the common start below and adds the steps
// that reach its screens from the city and leave them again.
// Every picture the road takes also has its texts checked (support/ScreenTextCheck.h):
// none off the screen, cut by its panel, out of its plate or over another, except the
// faults tests/road/known-text-faults.txt lists with their reasons.
// With PETCLIENT_ROAD_CONTROLS=1 in the environment every picture the road takes has its
// controls tapped instead of its pixels compared (ControlCheck.h; the taps change the world,
// so the stored pictures no longer hold): each answers its tap, except those
// tests/road/known-dead-controls.txt lists with their reasons.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "support/DevServerFixture.h"
#include "support/Player.h"
#include "support/ScreenTextCheck.h"
#include "support/ScreenshotCheck.h"
#include "support/SingletonScope.h"
#include "support/TempDir.h"
#include "ControlCheck.h"

class ActivityView;
class CityScene;
class LevelMainView;
class MainView;
class MineBaseView;
class RiskCell;
class RiskView;
class TopView;
class missionBtn;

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
    // With PETCLIENT_ROAD_DUMP=1: what a tap would reach now, for a person writing a step
    // ("in" the step, or "after" it).
    void dumpNow(const char* when = "in") const;
    // Frames until `condition` holds, for at most `seconds`; fails the test with `what`.
    bool until(const std::function<bool()>& condition, const std::string& what, double seconds = 10);

    // Opens a dialog by tapping `opener`, checks it stands (the node named `dialog`, or
    // anything new on the tips layer when empty), takes its picture as `step`'s, and
    // closes it by its own control `close`; it must be gone after.
    void openAndClose(const std::string& opener, const std::string& dialog, const std::string& close);

    // Closes every dialog standing on the tips layer by its own close control (one of the
    // names the dialogs give it), failing when one has none or stays.
    void closeDialogs();
    // The names the dialogs give their close control.
    static const std::vector<std::string>& closeNames();
    // The control check's hands: the player's taps, this fixture's waits, and the way back
    // from what a tap opened (a dialog closed by its close control, a screen left by its
    // return button or the back key).
    ControlCheck::Hands controlHands();

    // ---- the roads' common parts ----
    // First start to the city: the launcher and loader, the login home, registering with a
    // typed name and password, the notice, the server choice and role creation.
    static std::vector<Step> firstStart();
    // The new role's tutorial, to its last step: the welcome talk on the city's home, the
    // finger on the battle button, the talk on the battle tab and the finger on the team
    // button; then back to the battle tab, where the later roads start.
    static std::vector<Step> tutorial();
    // The same steps without their pictures, for a test that walks them only to get on.
    static std::vector<Step> unpictured(std::vector<Step> steps);
    // Where most roads begin: the first start and the tutorial walked without their pictures,
    // on the battle tab.
    static std::vector<Step> pastTheTutorial();
    // A step that opens a dialog by `open` and shows it (its picture is the step's), and
    // closes it again by its own control.
    static void dialogSteps(std::vector<Step>& steps, const std::string& name, std::function<void(RoadFixture&)> open);

    // A player who has played on: the road's role raised in the world's store, as if the
    // fights of many days had raised it, and every tutorial step behind it, as such a player
    // has taken them all. The program is stopped first and started again after, logging in as
    // a returning player does, so that it reads the role anew.
    void raiseTheRole(int64_t level, std::function<void(platform::Json& role)> alsoChange = {});
    // The road's role as the world stores it (read while the program is stopped).
    platform::Json storedRole();
    // The program started again: the remembered account logs in on the server it chose and
    // reaches the city.
    void logInAgain();

    // ---- the city's places, reached as a player reaches them ----
    // Back to the city's home by what the screen offers: the footer's City button when the
    // footer shows, else the back key.
    void toCity();
    // Taps an entry of the develop menu of the city's home, opening the menu first when folded.
    void tapDevelopEntry(int64_t sysID);
    // The adventure hub from the city's footer (its cells have slid in by then).
    std::shared_ptr<RiskView> toAdventureHub();
    // Taps the adventure hub's cell of that system, the hub's list scrolled to its bottom
    // first when the cell lies `low`; false when the hub lists no such cell.
    bool tapHubCell(int64_t sysID, bool low = false);
    // The level hub from the adventure hub's daily-copy cell.
    std::shared_ptr<LevelMainView> toLevelHub();
    // From the adventure hub's daily-copy cell to the level hub's elite tab, its first
    // chapter and the fight of that chapter's first barrier, in the battle scene.
    void fightTheFirstEliteBarrier();
    // The won barrier's fight played to its end, and the elite chapter's notice of the
    // pirate it turned up.
    void toThePirateNotice();
    // The player's own mine base from the adventure hub's mine cell, once its sites came.
    std::shared_ptr<MineBaseView> toMineBase();
    // The activity hub from the city header's activity icon, once its list has come (it
    // opens on its first page).
    std::shared_ptr<ActivityView> toActivityHub();
    // The position (from 1) of the activity in the hub's list; 0 when it is not listed.
    static int hubIndexOf(const ActivityView& hub, int64_t activity);
    // The city's header, while the city is on the stage.
    std::shared_ptr<TopView> header() const;
    // A fight in the battle scene played to its end: the result view's "go" mark tapped once it
    // shows, until the city comes back; `eachSecond` looks at the fight between the seconds.
    void fightToItsEnd(const std::string& what = "the city after the fight", int seconds = 180,
                       const std::function<void()>& eachSecond = {});

    // ---- what the player sees ----
    std::string running() const;
    std::shared_ptr<CityScene> city() const;
    platform::NodePtr tips() const;
    std::shared_ptr<MainView> home() const;
    // True when the city's home is the screen shown.
    bool atHome() const;
    std::shared_ptr<RiskView> adventureHub() const;
    // The adventure hub's cell of that system, when it lists one.
    std::shared_ptr<RiskCell> hubCell(int64_t sysID) const;
    std::shared_ptr<LevelMainView> levelHub() const;
    // The level hub's tab button of that tab ("level", "elite", "dungeon", "daily").
    std::shared_ptr<missionBtn> levelHubTab(const std::string& tab) const;
    // The city's content view of that name (`View::VIEW`), when it shows.
    platform::NodePtr contentView(const std::string& name) const;
    template <class View>
    std::shared_ptr<View> content() const {
        return std::dynamic_pointer_cast<View>(contentView(View::VIEW));
    }
    // The first dialog of that class standing on the tips layer.
    template <class Tip>
    std::shared_ptr<Tip> tipOn() const {
        if (auto layer = tips())
            for (const auto& child : layer->getChildren())
                if (auto tip = std::dynamic_pointer_cast<Tip>(child)) return tip;
        return nullptr;
    }
    // The child count of the tips layer, the finger and the dialogue left out.
    size_t dialogsOpen() const;
    // A child of the tips layer that is a dialog: not the tutorial's finger or dialogue, nor
    // a floating message.
    bool isDialog(const platform::NodePtr& child) const;
    // A child of the tips layer that is a floating message (it goes by itself).
    static bool isFloatingMessage(const platform::Node& child);
    // Closes the topmost dialog as a player does (its close control, else a tap on its shade).
    void closeTopDialog();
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
    ControlCheck controlCheck{"tests/road/known-dead-controls.txt"};
    platform::test::Player player;
    std::string _step;  // the step being walked, for messages
};

// The name the road's tests go by: `TEST_F(Road, ...)` in every feature's file.
using Road = RoadFixture;
