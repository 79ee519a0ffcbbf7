// The road's text check on small scenes: each fault it refuses, and the look-alikes a
// screen draws on purpose that it lets through. Headless metrics: a letter of a 20-point
// text is 10 points wide, its line 24 tall.
#include "support/ScreenTextCheck.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/ActionInterval.h"
#include "platform/scene/Label.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"
#include "support/Harness.h"
#include "support/TempDir.h"

namespace {

using platform::test::ScreenTextCheck;

// Anchored at its lower left corner, so the box of a text can be read off its arguments: "Ready"
// at x 100 covers 100 to 150. The words double as the node's name unless one is given, which is
// why the expected paths below end in the words themselves.
std::shared_ptr<platform::Label> text(const std::string& s, float x, float y, const std::string& name = "") {
    auto label = platform::Label::createWithSystemFont(s, "Arial", 20);
    label->setAnchorPoint({0, 0});
    label->setPosition(x, y);
    label->setName(name.empty() ? s : name);
    return label;
}

// A plate whose x and y are its lower left corner. Its children are placed relative to that
// corner, and its name is part of the paths the cases expect.
std::shared_ptr<platform::ui::Layout> panel(float x, float y, float w, float h, bool clipping) {
    auto p = platform::ui::Layout::create();
    p->setAnchorPoint({0, 0});
    p->setPosition(x, y);
    p->setContentSize({w, h});
    p->setClippingEnabled(clipping);
    p->setName("panel");
    return p;
}

// A list scrolling up and down, 200 by 100 at (100, 100).
std::shared_ptr<platform::ui::ScrollView> verticalList() {
    auto list = platform::ui::ScrollView::create();
    list->setDirection(platform::ui::ScrollView::Direction::VERTICAL);
    list->setAnchorPoint({0, 0});
    list->setContentSize({200, 100});
    list->setPosition(100, 100);
    return list;
}

// Alpha is 255, so the rectangle fully covers what was drawn beneath it; the dialog and stamp
// cases depend on that.
std::shared_ptr<platform::LayerColor> opaque(float x, float y, float w, float h) {
    auto layer = platform::LayerColor::create(platform::Color4B(20, 20, 20, 255), w, h);
    layer->setPosition(x, y);
    return layer;
}

// One small scene and what the check must say of it. An empty list of faults means the scene has
// to pass.
struct Case {
    const char* what;
    std::function<void(platform::Node& scene)> build;
    std::vector<std::string> faults;  // "fault: path ending", in the order found
};

// "fault: path ending" when the fault is that one.
bool is(const ScreenTextCheck::Fault& f, const std::string& expected) {
    // Splits at the first ": ", so an expectation must contain one. The fault has to match in
    // full, the path by its ending only, which spares the cases from spelling out the ancestors;
    // the leading slash keeps "/Taken" from matching a longer name that merely ends the same.
    const auto colon = expected.find(": ");
    return f.fault == expected.substr(0, colon) && f.path.ends_with(expected.substr(colon + 2));
}

const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        {"a line inside the screen", [](auto& s) { s.addChild(text("Ready", 100, 100)); }, {}},
        {"a line starting left of the screen",
         [](auto& s) { s.addChild(text("Lost the fight", -30, 100)); },
         {"off the screen: /Lost the fight"}},
        {"a line running off the right edge",
         [](auto& s) { s.addChild(text("Formation", 600, 100)); },
         {"off the screen: /Formation"}},
        {"a line wholly off the screen is not drawn", [](auto& s) { s.addChild(text("Later", 700, 100)); }, {}},
        {"a line cut by a clipping panel",
         [](auto& s) {
             // The panel shows x 100 to 160. The text starts at 100 - 20 = 80 and is 70 wide, so
             // its first two letters are cut.
             auto p = panel(100, 100, 60, 40, true);
             p->addChild(text("Rewards", -20, 5));
             s.addChild(p);
         },
         {"cut by its panel: /panel/Rewards"}},
        {"a line clipped away whole is not drawn",
         [](auto& s) {
             // At 200 above the corner of a panel 40 high, no part of the text is left to see,
             // unlike the partly cut line before.
             auto p = panel(100, 100, 60, 40, true);
             p->addChild(text("Hidden", 0, 200));
             s.addChild(p);
         },
         {}},
        {"a row of a list cut along its scrolling is scrolling",
         [](auto& s) {
             // The row spans y -10 to 14, so its lower 10 points are cut, but along the direction
             // in which the player can scroll.
             auto list = verticalList();
             list->getInnerContainer()->addChild(text("Half a row", 10, -10));
             s.addChild(list);
         },
         {}},
        {"a row of a list cut across its scrolling",
         [](auto& s) {
             // 18 letters from x 150 end at 330 in a list 200 wide. Scrolling up and down can't
             // bring the missing end into view.
             auto list = verticalList();
             list->getInnerContainer()->addChild(text("A row far too wide", 150, 40, "row"));
             s.addChild(list);
         },
         {"cut by its panel: /row"}},
        {"a title wider than its button",
         [](auto& s) {
             // The nine letters need 90 points and the button is held at 60, so the title sticks
             // out of the plate it is drawn on.
             auto button = platform::ui::Button::create();
             button->ignoreContentAdaptWithSize(false);
             button->setContentSize({60, 40});
             button->setPosition({200, 200});
             button->setName("btnTeam");
             button->setTitleText("Formation");
             s.addChild(button);
         },
         {"out of its plate: /btnTeam/Label"}},
        {"a caption beside its picture",
         [](auto& s) {
             // The caption is a child of the picture too, but it starts at 45, past the picture's
             // width of 40, so it stands beside the plate and does not spill out of it.
             auto icon = platform::ui::ImageView::create("icon.png");
             icon->ignoreContentAdaptWithSize(false);
             icon->setAnchorPoint({0, 0});
             icon->setContentSize({40, 40});
             icon->setPosition(100, 100);
             icon->addChild(text("Gold coins", 45, 10));
             s.addChild(icon);
         },
         {}},
        {"two lines over each other",
         [](auto& s) {
             // The first line covers 100 to 240 and the second 150 to 200, with 20 points of
             // height in common. The fault is expected on the one added later.
             s.addChild(text("Not earned yet", 100, 100));
             s.addChild(text("Taken", 150, 104));
         },
         {"over another text: /Taken"}},
        {"two lines a line apart",
         [](auto& s) {
             // The boxes meet at y 124 without overlapping: the lower line covers 100 to 124, the
             // upper one 124 to 148.
             s.addChild(text("Costs", 100, 100));
             s.addChild(text("Level", 100, 124));
         },
         {}},
        {"a line drawn twice for a shadow",
         [](auto& s) {
             s.addChild(text("Victory", 100, 100, "shadow"));
             s.addChild(text("Victory", 102, 98));
         },
         {}},
        {"a dialog over the screen hides what it covers",
         [](auto& s) {
             // The opaque plate spans 50 to 350 by 50 to 250 and covers the whole first text, so
             // "Ranks" collides with nothing the player can see.
             s.addChild(text("Contribution", 100, 100));
             auto dialog = platform::Node::create();
             dialog->setName("dialog");
             dialog->addChild(opaque(50, 50, 300, 200));
             dialog->addChild(text("Ranks", 120, 104));
             s.addChild(dialog);
         },
         {}},
        {"a stamp on the same row does not hide the row's text",
         [](auto& s) {
             // The plate spans 110 to 190 while "Contribution" runs from 100 to 220, so letters
             // remain visible at both ends of the stamp.
             auto row = platform::Node::create();
             row->setName("row");
             row->addChild(text("Contribution", 100, 100));
             auto stamp = platform::Node::create();
             stamp->setName("stamp");
             stamp->addChild(opaque(110, 90, 80, 40));
             stamp->addChild(text("Donated", 120, 104));
             row->addChild(stamp);
             s.addChild(row);
         },
         {"over another text: /row/stamp/Donated"}},
        {"a running line crossing its strip",
         [](auto& s) {
             // The 28 letters run from 500 to 780 in a strip 600 wide. The end is cut for now, but
             // the running move carries it into view.
             auto strip = panel(20, 900, 600, 30, true);
             auto line = text("Tap a card to see a team pet", 500, 3);
             line->runAction(platform::MoveBy::create(16, {-900, 0}));
             strip->addChild(line);
             s.addChild(strip);
         },
         {}},
        {"a running line off the screen",
         [](auto& s) {
             // The same move without a clipping strip around it: being in motion does not excuse a
             // text that runs over the screen's edge.
             auto line = text("Make your pets stronger", 540, 700);
             line->runAction(platform::MoveBy::create(16, {-900, 0}));
             s.addChild(line);
         },
         {"off the screen: /Make your pets stronger"}},
        {"a line whose trailing space touches the next one",
         [](auto& s) {
             // With its trailing space the first text ends at 210, past the start of the next at
             // 205, but its last visible letter ends at 200.
             s.addChild(text("Hit points ", 100, 100));
             s.addChild(text("+0.0%", 205, 100));
         },
         {}},
        {"an underline beneath a number",
         [](auto& s) {
             // The boxes share 16 points of height, yet the underscores are drawn low in theirs,
             // beneath the digit.
             s.addChild(text("3", 200, 104));
             s.addChild(text("__", 200, 96, "underline"));
         },
         {}},
        {"a hidden or transparent line is not drawn",
         [](auto& s) {
             // Both later texts would lie over "Shown" if drawn; one is switched off, the other
             // has no opacity.
             s.addChild(text("Shown", 100, 100));
             auto hidden = text("Hidden", 110, 100);
             hidden->setVisible(false);
             s.addChild(hidden);
             auto faded = text("Faded", 110, 100);
             faded->setOpacity(0);
             s.addChild(faded);
         },
         {}},
    };
    return all;
}

TEST(ScreenTextCheck, RefusesTextsThatCannotBeReadAndPassesTheLookAlikes) {
    platform::test::Harness harness;
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.what);
        auto scene = platform::Scene::create();
        c.build(*scene);
        const auto got = ScreenTextCheck::faultsOf(*scene);
        // Fatal on purpose: the loop below indexes the expected faults by the found ones and would
        // read past the end if the counts differed. The first fault is described only if there is
        // one, since front() needs a non-empty list.
        ASSERT_EQ(got.size(), c.faults.size()) << (got.empty() ? "" : ScreenTextCheck::describe(got.front()));
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_TRUE(is(got[i], c.faults[i])) << ScreenTextCheck::describe(got[i]) << " is not " << c.faults[i];
    }
}

TEST(ScreenTextCheck, AListedFaultPassesWhereItsLineSaysOnly) {
    platform::test::Harness harness;
    platform::test::TempDir folder;
    const std::string list = folder.path() + "known.txt";
    // The stream is a temporary, closed at the end of this statement, so the whole list is on disk
    // before the check reads it. A line holds picture, path ending, fault and reason.
    std::ofstream(list) << "# a comment\n"
                           "60-team | /btnTeam | off the screen | the team hint waits for its layout\n"
                           "* | panel/lblHint | off the screen | every hint of that panel\n";
    ScreenTextCheck known(list);
    const ScreenTextCheck::Fault team{"off the screen", "/CityScene/btnTeam", "Formation", ""};
    const ScreenTextCheck::Fault hint{"off the screen", "/CityScene/panel/lblHint", "Tap", ""};
    // A listed fault passes only when picture, path ending and fault all agree; the refusals below
    // each change one of the three.
    EXPECT_TRUE(known.isKnown("60-team", team));
    EXPECT_FALSE(known.isKnown("62-battle-tab", team)) << "listed for its own picture only";
    EXPECT_FALSE(known.isKnown("60-team", {"over another text", team.path, team.text, ""})) << "another fault";
    EXPECT_FALSE(known.isKnown("60-team", {"off the screen", "/CityScene/btnTeamX", "", ""})) << "another node";
    EXPECT_TRUE(known.isKnown("07-city", hint)) << "a star stands for every picture";
}

TEST(ScreenTextCheck, AKnownFaultWithoutAReasonIsRefused) {
    platform::test::TempDir folder;
    const std::string list = folder.path() + "known.txt";
    std::ofstream(list) << "60-team | /btnTeam | off the screen\n";
    // The constructor itself reports the malformed line, as a failure that does not stop the test.
    // The macro catches it, and fails if none comes or if its message lacks these words.
    EXPECT_NONFATAL_FAILURE(ScreenTextCheck{list}, "needs a picture, a path, a fault and a reason");
}

}  // namespace
