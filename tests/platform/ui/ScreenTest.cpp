/*
 * Checks the life of a screen: create() loads the layout named by kLayout and then runs init(),
 * after which widgets are looked up by name and type, and leaving the stage drops click handlers
 * and may record a way back. The fixture writes the layout into a temporary folder on the search
 * path, so it has to be there before a screen is created. Small screens stand for the different
 * setups: sized to the layout, keeping its own size, and having no layout at all. Failed lookups
 * are judged by their return value together with the captured log.
 */
#include "platform/ui/Screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/fs/FileUtils.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "support/Harness.h"
#include "support/TempDir.h"

namespace platform::ui {
namespace {

using test::Harness;

// The tests find widgets by these names, and the three types let a lookup ask for the wrong one.
// The title is empty here, so a title seen later must come from init().
constexpr const char* kCard = R"({"kind": "Layout", "name": "card", "size": [300, 200], "children": [
    {"kind": "Text", "name": "lblTitle", "text": "", "position": [150, 170]},
    {"kind": "Button", "name": "btnGo", "normal": "ui/go.png", "size": [120, 50], "position": [150, 60]},
    {"kind": "ImageView", "name": "imgMark", "image": "ui/mark.png", "position": [40, 40]}]})";

// Records what init() finds: one "layout" entry in seen means that it ran once and after the
// layout was loaded. The handler it wires counts taps, which shows whether the wiring still holds.
class Card : public Screen<Node> {
public:
    static constexpr const char* kLayout = "card.json";
    explicit Card(std::string title) : _title(std::move(title)) {}
    const char* kind() const override { return "Card"; }
    std::vector<std::string> seen;
    int taps = 0;

private:
    void init() override {
        seen.push_back(hasLayout() ? "layout" : "none");
        setText("lblTitle", _title);
        onClick("btnGo", [this] { ++taps; });
    }
    std::string _title;
};

// A badge placed by its centre: it keeps its own size, and the layout hangs from its origin.
class Badge : public Screen<Node> {
public:
    static constexpr const char* kLayout = "card.json";
    // Leaves the content size at 0 by 0, where Card takes the layout's 300 by 200.
    static constexpr bool kSizeToLayout = false;
    const char* kind() const override { return "Badge"; }
};

// Names no layout, so lookups on it fail. Its record is built from page at the moment of the call,
// which lets a test tell a record made on leaving from one made earlier.
class Roaming : public Screen<Node> {
public:
    const char* kind() const override { return "Roaming"; }
    Json wayBackRecord() const override { return Json{{"view", "Roaming"}, {"page", page}}; }
    int page = 1;
};

class ScreenTest : public ::testing::Test {
protected:
    // The folder and the file come first, since create() reads card.json through the search path.
    void SetUp() override {
        FileUtils::getInstance().addSearchPath(temp.path(), true);
        temp.write("card.json", kCard);
        scene = harness.runScene();
    }
    Harness harness;
    platform::test::TempDir temp;
    std::shared_ptr<Scene> scene;
};

TEST_F(ScreenTest, CreateLoadsTheLayoutOnceThenRunsInitAndTheWidgetsAnswerByType) {
    auto card = create<Card>("Harbour");
    ASSERT_TRUE(card->hasLayout());
    EXPECT_EQ(card->seen, std::vector<std::string>{"layout"});
    EXPECT_EQ(card->getContentSize(), Size(300, 200));
    auto title = card->part<Text>("lblTitle");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->getString(), "Harbour");
    EXPECT_TRUE(card->part<Button>("btnGo"));

    // A second layout is refused and the first stays.
    LogCapture log;
    // The capture starts just above, so the lines it holds come from this refused load and not
    // from create().
    EXPECT_FALSE(card->loadLayout("card.json"));
    EXPECT_TRUE(log.contains("Card has its layout already")) << log.lines().size();
    EXPECT_EQ(card->root()->getParent(), card.get());
    // One child means that the refused load left no second root behind.
    EXPECT_EQ(card->getChildrenCount(), 1u);

    // A screen that keeps its own size still gets its layout.
    auto badge = create<Badge>();
    ASSERT_TRUE(badge->hasLayout());
    EXPECT_EQ(badge->getContentSize(), Size(0, 0));
    EXPECT_TRUE(badge->part<Text>("lblTitle"));
}

TEST_F(ScreenTest, AMissingOrMistypedWidgetIsALogLineNamingTheScreenAndOptionalPartsAreQuiet) {
    auto card = create<Card>("Harbour");
    // ask returns whether the lookup or action succeeded, and it has to be false in each case,
    // logged or not.
    struct Case {
        const char* what;
        std::function<bool()> ask;
        const char* logged;  // null: nothing logged
    };
    const std::vector<Case> cases = {
        {"a name the layout lacks", [&] { return card->part("lblGone") != nullptr; }, "Card has no \"lblGone\" in its layout"},
        {"a widget of another type", [&] { return card->part<Text>("btnGo") != nullptr; }, "Card's \"btnGo\" is a "},
        {"text on a picture", [&] { return card->setText("imgMark", "x"); }, "\"imgMark\" is a ImageView, which shows no text"},
        {"a tap on a missing button", [&] { return card->onClick("btnGone", [] {}); }, "Card has no \"btnGone\""},
        {"showing a missing widget", [&] { return card->show("imgGone", false); }, "Card has no \"imgGone\""},
        {"an optional widget not there", [&] { return card->optionalPart<Text>("lblGone") != nullptr; }, nullptr},
        {"an optional widget of another type", [&] { return card->optionalPart<Text>("btnGo") != nullptr; }, nullptr},
    };
    for (const auto& c : cases) {
        // A fresh capture for each case, so that a line from an earlier case can neither satisfy
        // this one nor break the check for silence.
        LogCapture log;
        EXPECT_FALSE(c.ask()) << c.what;
        if (c.logged) {
            // The first line is printed only if there is one, as front() on an empty list is
            // undefined.
            EXPECT_TRUE(log.contains(c.logged)) << c.what << ": " << (log.lines().empty() ? "" : log.lines().front());
        } else {
            EXPECT_TRUE(log.lines().empty()) << c.what;
        }
    }
    // A screen without a layout says so rather than crash.
    auto bare = create<Roaming>();
    // Starts after create(), so only the lookup is captured.
    LogCapture log;
    EXPECT_FALSE(bare->part("anything"));
    EXPECT_TRUE(log.contains("Roaming has no layout to find \"anything\" in"));
}

TEST_F(ScreenTest, ATapAnswersOnlyWhileTheScreenIsOnTheStage) {
    auto card = create<Card>("Harbour");
    scene->addChild(card);
    // Runs a frame with the card on the stage before the tap.
    harness.step();
    auto button = card->part<Button>("btnGo");
    // Asserted, because a tap that reached nothing would make the count below meaningless.
    ASSERT_TRUE(harness.tap(*button));
    EXPECT_EQ(card->taps, 1);
    EXPECT_TRUE(card->show("imgMark", false));
    EXPECT_FALSE(card->part("imgMark")->isVisible());

    // Off the stage and back: the tap wired in init is gone with that life of the screen.
    scene->removeChild(card);
    // The same object returns and create() is not called again, so init() does not wire the button
    // a second time.
    scene->addChild(card);
    harness.step();
    harness.tap(*button);
    EXPECT_EQ(card->taps, 1);
}

TEST_F(ScreenTest, TheWayBackIsKeptWhenTheViewLeavesUnlessByItsReturnButton) {
    std::vector<Json> kept;
    // The keeper holds a reference to the local list, so it must be cleared before this test ends.
    setWayBackKeeper([&](const Json& record) { kept.push_back(record); });
    auto view = create<Roaming>();
    scene->addChild(view);
    // Changed after the view entered: a record taken on entry would hold page 1, not 3.
    view->page = 3;
    scene->removeChild(view);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0], (Json{{"view", "Roaming"}, {"page", 3}}));  // as it stood when it left

    scene->addChild(view);  // a view that comes back records again when it leaves again
    // Suppresses the record for the coming exit only: the count stays at 1 here, and the exit
    // after the next entry brings it to 2.
    view->leaveByReturn();
    scene->removeChild(view);
    EXPECT_EQ(kept.size(), 1u);
    scene->addChild(view);
    scene->removeChild(view);
    EXPECT_EQ(kept.size(), 2u);

    // A view with no way back records nothing.
    auto card = create<Card>("Harbour");
    scene->addChild(card);
    scene->removeChild(card);
    EXPECT_EQ(kept.size(), 2u);
    // Clears the keeper while the list it refers to still exists.
    setWayBackKeeper(nullptr);
}

}  // namespace
}  // namespace platform::ui
