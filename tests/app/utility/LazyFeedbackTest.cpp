// The short-lived feedback of `lazy`: banners, the battle counter, damage numbers,
// attribute labels, rolling numbers and the endless effects, on the virtual clock.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/utility/lazy.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "engine/ConfigTable.h"
#include "managers/GAudioManager.h"
#include "managers/SceneManager.h"
#include "platform/audio/RecordingAudioEngine.h"
#include "platform/core/Random.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/LabelAtlas.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/Harness.h"
#include "support/SingletonScope.h"

namespace {

using platform::Json;
using platform::Label;
using platform::LabelAtlas;
using platform::Node;
using platform::Sprite;
using platform::Vec2;

// Starts the feedback helpers on nodes of a running scene and moves the virtual clock to chosen
// moments of their animations, where position, scale, opacity and parent are compared. Effects
// that remove themselves are held by the test's own pointer, so their last state can still be
// read. The rolling number tests build on the same fixture but go frame by frame, watching the
// scheduler's count to learn when a roll has ended. The sound tests add a recording audio engine
// on top of that.
constexpr float kTolerance = 0.02f;

class LazyFeedbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The database object has to exist before a table can be put into it.
        singletons.create({&g_clientDB});
        ConfigTable texts = ConfigTable::keyed("id");
        // The pattern takes a count of ten-thousands: 100 of them give "1000k", which is 1000000.
        texts.put(ConfigKey(200088), Json{{"id", 200088}, {"value", "%s0k"}});
        g_clientDB->setTable("textNode", std::move(texts));
        scene = harness.runScene();
    }
    // The random source and the rich text maker are shared by the whole process, and the tests set
    // lambdas that refer to their own locals; both are cleared before the next test.
    void TearDown() override {
        platform::Random::current().setSource(nullptr);
        lazy::setRichTextMaker(nullptr);
    }
    platform::Scheduler& scheduler() { return platform::Director::getInstance().getScheduler(); }

    platform::test::Harness harness;
    platform::test::SingletonScope singletons;
    std::shared_ptr<platform::Scene> scene;
};

// ---------------------------------------------------------------- labels and buttons

TEST_F(LazyFeedbackTest, LineqOutlinesAndPassesTheLabelOn) {
    auto label = lazy::newLabel("hello");
    EXPECT_EQ(label->getString(), "hello");
    EXPECT_FLOAT_EQ(label->getFontSize(), 21);
    // The call hands back the pointer it was given, null included, so it can be wrapped around
    // another expression.
    EXPECT_EQ(lazy::lineq(label), label);
    EXPECT_EQ(label->getOutlineColor(), (platform::Color4B{0, 0, 0, 255}));
    EXPECT_EQ(label->getOutlineSize(), 1);
    lazy::lineq(label, {255, 0, 0, 255}, 3);
    EXPECT_EQ(label->getOutlineSize(), 3);
    EXPECT_EQ(lazy::lineq(nullptr), nullptr);
}

TEST_F(LazyFeedbackTest, ScaleBtnHoldsTheNormalScaleAndZoomsWhilePressed) {
    struct Case {
        float pressed, normal;
    };
    for (const Case& c : std::vector<Case>{{0.95f, 1}, {1.1f, 1}, {1.2f, 2}}) {
        auto button = platform::ui::Button::create();
        // An odd scale beforehand shows that scaleBtn sets the normal scale itself and does not
        // keep the one it finds.
        button->setScale(0.3f);
        lazy::scaleBtn(button, c.pressed, c.normal);
        EXPECT_FLOAT_EQ(button->getScale(), c.normal);
        button->setHighlighted(true);
        // The pressed scale is absolute, not a factor of the normal one: 1.2 over 2 gives 1.2 and
        // not 2.4.
        EXPECT_FLOAT_EQ(button->getScale(), c.pressed) << c.pressed << " over " << c.normal;
        button->setHighlighted(false);
        EXPECT_FLOAT_EQ(button->getScale(), c.normal);
    }
    auto plain = platform::ui::Button::create();
    lazy::scaleBtn(plain);
    plain->setHighlighted(true);
    EXPECT_FLOAT_EQ(plain->getScale(), 0.95f);  // without arguments it shrinks
}

// ---------------------------------------------------------------- banner

TEST_F(LazyFeedbackTest, BannerPopsUpWithAnOutlinedLabelAtItsCentre) {
    auto banner = lazy::flyTxt(scene, "Not enough gold", 320, 480);
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->getParent(), scene.get());
    EXPECT_EQ(banner->getLocalZOrder(), 100);
    EXPECT_EQ(banner->getPosition(), Vec2(320, 480));
    // The small scale is set by the call itself, before any frame has run, so the banner does not
    // flash up at full size.
    EXPECT_FLOAT_EQ(banner->getScale(), 0.1f);

    ASSERT_EQ(banner->getChildrenCount(), 1u);
    auto label = std::dynamic_pointer_cast<Label>(banner->getChildren()[0]);
    ASSERT_TRUE(label);
    const platform::Size box = banner->getContentSize();
    EXPECT_EQ(label->getString(), "Not enough gold");
    EXPECT_FLOAT_EQ(label->getFontSize(), 24);
    EXPECT_EQ(label->getOutlineSize(), 2);
    EXPECT_EQ(label->getDimensions(), (platform::Size{500, 80}));
    EXPECT_EQ(label->getHorizontalAlignment(), platform::TextHAlignment::Center);
    EXPECT_EQ(label->getVerticalAlignment(), platform::TextVAlignment::Center);
    EXPECT_EQ(label->getPosition(), Vec2(box.width / 2, box.height / 2));

    // The pop overshoots to 1.1 in the first 0.2 s and settles to 1.0 in the next 0.1 s.
    harness.advance(0.2);
    EXPECT_NEAR(banner->getScale(), 1.1f, kTolerance);
    harness.advance(0.1);
    EXPECT_NEAR(banner->getScale(), 1.0f, kTolerance);
}

TEST_F(LazyFeedbackTest, BannerHoldsThenRisesAndGoesUnlessItStays) {
    struct Case {
        bool stay;
        double hold;
    };
    for (const Case& c : std::vector<Case>{{false, 1.5}, {false, 3}, {true, 1.5}}) {
        auto parent = Node::create();
        scene->addChild(parent);
        auto banner = lazy::flyTxt(parent, "msg", 100, 200, std::nullopt, c.stay, c.hold);
        // The pop takes 0.3 s and the hold follows it. With a hold of 1.5 s this check falls at
        // 1.75 s, just before the rise starts at 1.8 s.
        harness.advance(0.3 + c.hold - 0.05);  // still at full size, where it was put
        EXPECT_EQ(banner->getParent(), parent.get()) << c.hold;
        EXPECT_FLOAT_EQ(banner->getScale(), 1);
        EXPECT_EQ(banner->getPosition(), Vec2(100, 200));
        // The rise takes 0.1 s; the 0.05 s on either side finish the hold and leave room for the
        // removal.
        harness.advance(0.05 + 0.1 + 0.05);
        if (c.stay) {
            // A banner that stays has no later step, so ten more seconds change neither its parent
            // nor its place.
            harness.advance(10);
            EXPECT_EQ(banner->getParent(), parent.get());
            EXPECT_EQ(banner->getPosition(), Vec2(100, 200));
        } else {
            EXPECT_EQ(banner->getParent(), nullptr) << c.hold;
            // The banner went up 20 points from 200 before it was removed; the local pointer keeps
            // the node alive for this look.
            EXPECT_NEAR(banner->getPositionY(), 220, 0.01);
        }
        parent->removeFromParent();
    }
}

TEST_F(LazyFeedbackTest, BannerPlacesTheRichTextByItsLaidOutSize) {
    platform::Size asked;
    // The maker gets the area asked for but answers with a node of another size, which tells the
    // two apart in the placing below.
    lazy::setRichTextMaker([&](const std::string&, platform::Size area) {
        asked = area;
        auto rich = Node::create();
        rich->setContentSize({200, 40});
        return rich;
    });
    auto banner = lazy::flyTxt(scene, "[color=ff0000]rich[/color]", 0, 0, platform::Size{400, 60});
    EXPECT_EQ(asked, (platform::Size{400, 60}));
    ASSERT_EQ(banner->getChildrenCount(), 1u);
    auto rich = banner->getChildren()[0];
    const platform::Size box = banner->getContentSize();
    EXPECT_EQ(rich->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // The offsets are half of the laid-out 200 x 40, not of the 400 x 60 asked for: 100 to the
    // left and 20 up from the centre of the box.
    EXPECT_EQ(rich->getPosition(), Vec2(box.width / 2 - 100, box.height / 2 + 20));
}

// ---------------------------------------------------------------- battle counter

TEST_F(LazyFeedbackTest, BattleCounterSlidesInShowsItsPartsInTurnAndSlidesOut) {
    auto counter = lazy::flyBatTxt(scene, "2", "5", 320, 600);
    // The counter starts 640 points to the left of its place at 320 and ends as far to the right,
    // at 960. It is transparent and empty until it has slid in.
    EXPECT_EQ(counter->getPosition(), Vec2(-320, 600));
    EXPECT_EQ(counter->getOpacity(), 0);
    EXPECT_EQ(counter->getChildrenCount(), 0u);

    // The slide takes 0.2 s; the extra frame lets the step that adds the parts run.
    harness.advance(0.2 + 1.0 / 60);
    EXPECT_NEAR(counter->getPositionX(), 320, 0.01);
    EXPECT_EQ(counter->getOpacity(), 255);
    ASSERT_EQ(counter->getChildrenCount(), 3u);
    const platform::Size box = counter->getContentSize();
    std::vector<std::shared_ptr<Label>> parts;
    for (const auto& child : counter->getChildren()) parts.push_back(std::dynamic_pointer_cast<Label>(child));
    const std::vector<std::string> texts = {"2", "/", "5"};
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(parts[i]);
        EXPECT_EQ(parts[i]->getString(), texts[i]);
        EXPECT_FLOAT_EQ(parts[i]->getFontSize(), 60);
        EXPECT_TRUE(parts[i]->isOutlined());
        // The parts stand 40 points apart around the centre: offsets -40, 0 and 40 for the number,
        // the slash and the second number.
        EXPECT_EQ(parts[i]->getPosition(), Vec2(box.width / 2 + (static_cast<float>(i) - 1) * 40, box.height / 2));
    }

    harness.advance(0.15);  // the first part has popped, the last not yet begun
    EXPECT_EQ(parts[0]->getOpacity(), 255);
    EXPECT_NEAR(parts[0]->getScale(), 1, kTolerance);
    EXPECT_EQ(parts[2]->getOpacity(), 0);
    harness.advance(0.2);
    EXPECT_EQ(parts[2]->getOpacity(), 255);

    // 0.15, 0.2 and 0.8 s have passed since the parts came, 1.15 s in all, so the slide out is
    // under way but not finished.
    harness.advance(0.8);  // 1 s after the parts came: sliding out
    EXPECT_GT(counter->getPositionX(), 320);
    harness.advance(0.3);
    EXPECT_EQ(counter->getParent(), nullptr);
    EXPECT_NEAR(counter->getPositionX(), 960, 0.01);
}

// ---------------------------------------------------------------- damage numbers

TEST_F(LazyFeedbackTest, DamageNumbersPickTheirDigitsAndBadgeByValueAndKind) {
    struct Case {
        double value;
        int kind;
        std::string digits;
        std::string badge;  // empty: none
        std::string text;
    };
    // The sign of the value picks the strip, and a critical hit changes it to the yellow one for
    // positive values alone; a negative one keeps green and gets its own badge. Zero counts as no
    // critical hit, so it has neither. The text carries no sign, and its ":" is the character
    // after "9", the cell that follows the digits.
    const std::vector<Case> cases = {
        {120, 0, "ui/numbers/num_r.png", "", ":120"},
        {-120, 0, "ui/numbers/num_g.png", "", ":120"},
        {120, T_CRIT, "ui/numbers/num_y.png", "pic/battle/buffer/crit.png", ":120"},
        {-120, T_CRIT, "ui/numbers/num_g.png", "pic/battle/buffer/crit2.png", ":120"},
        {0, T_CRIT, "ui/numbers/num_r.png", "", ":0"},
    };
    platform::Random::current().setSource([] { return 0.5; });  // no jitter
    for (const Case& c : cases) {
        auto unit = Node::create();
        scene->addChild(unit);
        // With side 2 the number stays at the x it was given; the side shift is covered by the
        // next test.
        auto number = lazy::flyNumberAtlas(unit, 2, c.value, 50, 80, c.kind);
        ASSERT_TRUE(number);
        EXPECT_EQ(number->getCharMapFile(), c.digits) << c.value;
        EXPECT_EQ(number->getString(), c.text);
        EXPECT_EQ(number->getLocalZOrder(), 100);
        EXPECT_FLOAT_EQ(number->getGlobalZOrder(), 100001);
        EXPECT_EQ(number->getOpacity(), 0);
        EXPECT_EQ(number->getPosition(), Vec2(50, 80));

        // The number is a digit strip and not a sprite, so the sprites among the unit's children
        // are the badges.
        std::vector<std::shared_ptr<Sprite>> badges = unit->getChildrenOfKind<Sprite>();
        if (c.badge.empty()) {
            EXPECT_TRUE(badges.empty()) << c.value;
        } else {
            ASSERT_EQ(badges.size(), 1u) << c.value;
            EXPECT_EQ(badges[0]->getResourceName(), c.badge);
            EXPECT_EQ(badges[0]->getAnchorPoint(), Vec2(1, 0));
            EXPECT_FLOAT_EQ(badges[0]->getGlobalZOrder(), 100001);
            EXPECT_EQ(badges[0]->getPosition(), Vec2(50, 80));
            // The badge settles at 0.8 and not at full size.
            harness.advance(0.25);
            EXPECT_NEAR(badges[0]->getScale(), 0.8f, kTolerance);
        }
        unit->removeFromParent();
    }
}

TEST_F(LazyFeedbackTest, DamageNumberJittersShiftsForTheRightSideAndFloatsAway) {
    std::vector<double> draws = {0.0, 0.999};  // -10 on x, +10 on y
    size_t next = 0;
    // The first draw goes to x and the second to y; the remainder lets the two values repeat if
    // more are drawn.
    platform::Random::current().setSource([&] { return draws[next++ % draws.size()]; });
    auto unit = Node::create();
    unit->setContentSize({200, 150});
    scene->addChild(unit);
    auto number = lazy::flyNumberAtlas(unit, 1, 35, 100, 100, 0);
    // The jitter takes 10 from x, side 1 takes half the unit's width of 200 and adds 20, which
    // gives 10; y is 100 plus the jitter of 10.
    EXPECT_EQ(number->getPosition(), Vec2(100 - 10 - 100 + 20, 110));

    harness.advance(0.225 + 0.02);  // faded in at full size
    EXPECT_EQ(number->getOpacity(), 255);
    EXPECT_NEAR(number->getScale(), 1, kTolerance);
    harness.advance(0.375);  // risen 70 points
    // The rise starts from the jittered 110, so 70 points lead to 180.
    EXPECT_NEAR(number->getPositionY(), 180, 0.01);
    harness.advance(0.3 + 0.75 + 0.05);
    EXPECT_EQ(number->getParent(), nullptr);
    // The number has left nothing behind in the unit.
    EXPECT_EQ(unit->getChildrenCount(), 0u);
}

// ---------------------------------------------------------------- attribute label

TEST_F(LazyFeedbackTest, AttributeLabelArrivesHoldsAndLeavesShrinking) {
    auto label = lazy::newLabel("+50 attack");
    label->setOpacity(0);
    label->setScale(2);
    scene->addChild(label);
    // flyAttrLabel returns the steps and does not run them, so the caller wraps them in a
    // sequence. It sets no starting look either: the opacity of 0 and the scale of 2 are given to
    // the label beforehand.
    label->runAction(platform::Sequence::create(lazy::flyAttrLabel(100, 200, 300, 400)));

    harness.advance(0.25);
    EXPECT_EQ(label->getPosition(), Vec2(100, 200));
    EXPECT_EQ(label->getOpacity(), 255);
    EXPECT_NEAR(label->getScale(), 1, kTolerance);
    // 2.15 s after the start the label is still at the first pair of coordinates; the second pair
    // is where it leaves to.
    harness.advance(1.9);  // still holding
    EXPECT_EQ(label->getPosition(), Vec2(100, 200));
    // At 2.75 s the move and the shrinking are over but the fade is not; the removal waits for the
    // fade and is done by 3.25 s.
    harness.advance(0.6);  // moved and shrunk, still fading
    EXPECT_EQ(label->getPosition(), Vec2(300, 400));
    EXPECT_NEAR(label->getScale(), 0.5f, kTolerance);
    EXPECT_GT(label->getOpacity(), 0);
    harness.advance(0.5);
    EXPECT_EQ(label->getParent(), nullptr);
}

// ---------------------------------------------------------------- endless effects

TEST_F(LazyFeedbackTest, EndlessEffectsSwingBackAndForthForever) {
    struct Case {
        const char* name;
        // A plain function pointer holds the lambdas because they capture nothing; they bring
        // helpers with different parameters to one signature.
        void (*start)(const std::shared_ptr<Node>&);
        float half;     // seconds of one half of the cycle
        float drop;     // points down at the half
        bool fades;
    };
    // The rows without numbers pin the defaults: 0.8 s a half and 5 points down.
    const std::vector<Case> cases = {
        {"fadeEver", [](const std::shared_ptr<Node>& n) { lazy::fadeEver(n, 0.5f); }, 0.5f, 0, true},
        {"moveEver", [](const std::shared_ptr<Node>& n) { lazy::moveEver(n); }, 0.8f, 5, false},
        {"moveEver d", [](const std::shared_ptr<Node>& n) { lazy::moveEver(n, 0.4f, 12); }, 0.4f, 12, false},
        {"moveFadeEver", [](const std::shared_ptr<Node>& n) { lazy::moveFadeEver(n); }, 0.8f, 5, true},
    };
    for (const Case& c : cases) {
        auto node = Node::create();
        node->setPosition(10, 100);
        scene->addChild(node);
        c.start(node);
        // Three cycles show that the node comes back to 100 each time and does not drift further
        // down with every turn.
        for (int cycle = 0; cycle < 3; ++cycle) {
            harness.advance(c.half);
            EXPECT_NEAR(node->getPositionY(), 100 - c.drop, 0.01) << c.name << " cycle " << cycle;
            EXPECT_EQ(node->getOpacity(), c.fades ? 0 : 255) << c.name;
            harness.advance(c.half);
            EXPECT_NEAR(node->getPositionY(), 100, 0.01) << c.name;
            EXPECT_EQ(node->getOpacity(), 255) << c.name;
        }
        node->removeFromParent();
    }
}

TEST_F(LazyFeedbackTest, ABlinkStartedAgainReplacesTheOneRunning) {
    auto mark = Node::create();
    scene->addChild(mark);
    lazy::fadeEver(mark);
    // Half a second into the fade the mark is partly transparent, so the restart has to begin from
    // a state other than the opaque one.
    harness.advance(0.5);
    lazy::fadeEver(mark);  // a view that sets its mark up a second time
    // Two blinks running together would both write the opacity, so the earlier one has to be
    // stopped first.
    EXPECT_EQ(mark->getNumberOfRunningActions(), 1u);
    // The blink starts over: gone one second later, back after two.
    harness.advance(1.0);
    EXPECT_EQ(mark->getOpacity(), 0);
    harness.advance(1.0);
    EXPECT_EQ(mark->getOpacity(), 255);
    lazy::fadeEver(nullptr);  // a layout without its mark
}

// ---------------------------------------------------------------- rolling number

// The label's text after each frame until the roll's tick is gone (or 200 frames).
class RollingNumberTest : public LazyFeedbackTest {
protected:
    std::vector<std::string> roll(const std::shared_ptr<Label>& label, platform::ScheduleId id) {
        std::vector<std::string> shown;
        // The roll was scheduled while the arguments of this call were evaluated, so its tick is
        // already in the count, and the loop ends as soon as the count changes. An id of 0 means
        // that nothing was scheduled and gives an empty list. Other schedules must not come or go
        // meanwhile, or the loop would stop early.
        const size_t before = scheduler().getScheduleCount();
        for (int frame = 0; frame < 200 && id != 0 && scheduler().getScheduleCount() == before; ++frame) {
            harness.step();
            // The text is taken after the step, so the one written by the last tick is in the list
            // too.
            shown.push_back(label->getString());
        }
        return shown;
    }
};

TEST_F(RollingNumberTest, RollsInAtMostFiftyStepsAndEndsOnTheTarget) {
    struct Case {
        double from, to;
        lazy::RollOptions options;
        std::vector<std::string> first;  // the first texts
        std::string last;
        size_t ticks;
    };
    // The step is a fiftieth of the distance, rounded up to a whole number: 1000 gives 20 in 50
    // ticks, while 5 gives 1 and needs just 5 ticks. For 77 the step is 2, so 38 ticks reach 76
    // and the 39th shows 77 in place of 78. The divisor applies to the shown value alone: 25 ticks
    // by 10 end on 2.5.
    const std::vector<Case> cases = {
        {0, 5, {}, {"1", "2", "3", "4", "5"}, "5", 5},
        {0, 1000, {}, {"20", "40", "60"}, "1000", 50},
        {100, 0, {}, {"98", "96", "94"}, "0", 50},
        {0, 7, {.prefix = "+", .suffix = " gold"}, {"+1 gold", "+2 gold"}, "+7 gold", 7},
        {0, 25, {.suffix = "%", .divisor = 10, .raw = true}, {"0.1%", "0.2%"}, "2.5%", 25},
        // A rising step with a fraction: the ceiling overshoots, the end shows the target.
        {0, 77, {}, {"2", "4", "6"}, "77", 39},
    };
    for (const Case& c : cases) {
        auto label = lazy::newLabel("");
        scene->addChild(label);
        const auto shown = roll(label, lazy::schLabel(label, c.from, c.to, c.options));
        // The test has to stop on a wrong size, because the lines below index into the list and
        // read its last entry.
        ASSERT_EQ(shown.size(), c.ticks) << c.from << " to " << c.to;
        for (size_t i = 0; i < c.first.size(); ++i) EXPECT_EQ(shown[i], c.first[i]) << c.from << " to " << c.to;
        EXPECT_EQ(shown.back(), c.last);
        label->removeFromParent();
    }
}

TEST_F(RollingNumberTest, EqualEndsShowTheNumberAtOnceWithoutDecoration) {
    auto label = lazy::newLabel("old");
    // The id of 0 says that there is no tick to cancel. The prefix and the divisor are ignored on
    // this path, but large numbers are still shortened unless raw is set.
    EXPECT_EQ(lazy::schLabel(label, 3, 3, {.prefix = "x", .divisor = 10}), 0u);
    EXPECT_EQ(label->getString(), "3");
    EXPECT_EQ(lazy::schLabel(label, 2000000, 2000000), 0u);
    EXPECT_EQ(label->getString(), lazy::intToString(2000000));
    EXPECT_EQ(lazy::schLabel(label, 2000000, 2000000, {.raw = true}), 0u);
    EXPECT_EQ(label->getString(), "2000000");
    EXPECT_EQ(lazy::schLabel(nullptr, 0, 5), 0u);
}

TEST_F(RollingNumberTest, LargeValuesSwitchToTenThousandsUnlessRaw) {
    auto label = lazy::newLabel("");
    const auto shown = roll(label, lazy::schLabel(label, 0, 5000000));
    ASSERT_EQ(shown.size(), 50u);
    // One tick adds 100000, so the ninth text is 900000 and the tenth is the first to reach a
    // million, where the short form begins.
    EXPECT_EQ(shown[8], "900000");
    EXPECT_EQ(shown[9], "1000k");  // 100 ten-thousands
    EXPECT_EQ(shown.back(), "5000k");

    const auto raw = roll(label, lazy::schLabel(label, 0, 5000000, {.raw = true}));
    EXPECT_EQ(raw.back(), "5000000");
}

TEST_F(RollingNumberTest, WorksOnTextWidgetsAndDigitStrips) {
    auto text = platform::ui::Text::create();
    lazy::schLabel(text, 0, 3);
    auto atlas = LabelAtlas::create("", "ui/numbers/num_r.png", 31, 40, '0');
    lazy::schLabel(atlas, 10, 8);
    // The rolls need three ticks and two, so five frames cover both. Neither node is in the scene:
    // the ticks come from the scheduler, not from a running node.
    harness.frames(5);
    EXPECT_EQ(text->getString(), "3");
    EXPECT_EQ(atlas->getString(), "8");
}

TEST_F(RollingNumberTest, PopGrowsTheLabelForTheRollAndShrinksItAfter) {
    auto label = lazy::newLabel("");
    scene->addChild(label);
    lazy::schLabel(label, 0, 1000, {.pop = true});
    // The growth to 1.2 is over while the number is still rolling.
    harness.advance(0.35);
    EXPECT_NEAR(label->getScale(), 1.2f, kTolerance);
    harness.advance(0.55);  // 50 frames: the roll ended
    EXPECT_EQ(label->getString(), "1000");
    // The shrinking starts when the roll ends, so the scale returns to 1 after the last text is
    // up.
    harness.advance(0.35);
    EXPECT_NEAR(label->getScale(), 1, kTolerance);
}

TEST_F(RollingNumberTest, CancellingTheHandleStopsTheRoll) {
    auto label = lazy::newLabel("");
    const platform::ScheduleId id = lazy::schLabel(label, 0, 1000);
    harness.frames(3);
    EXPECT_EQ(label->getString(), "60");
    // The returned id is the handle of the tick; without it the text stays at 60, three steps of
    // 20, and does not jump to the target.
    scheduler().unschedule(id);
    harness.frames(10);
    EXPECT_EQ(label->getString(), "60");
}

TEST_F(RollingNumberTest, ALabelThatGoesMidRollIsNeverTouchedAndTheTickRunsOut) {
    const size_t before = scheduler().getScheduleCount();
    auto label = lazy::newLabel("");
    scene->addChild(label);
    lazy::schLabel(label, 0, 1000, {.pop = true});
    harness.frames(10);
    EXPECT_EQ(label->getString(), "200");
    label->removeFromParent();
    // Taking the label off the scene is not enough to free it, since this pointer still holds it.
    label.reset();  // the label is freed: the tick must not write into it
    // With the ten frames before, 40 of the 50 ticks are done, so the tick is still scheduled; the
    // 20 frames after these carry it past its end. It counts on without the label and then takes
    // itself off the scheduler.
    harness.frames(30);
    EXPECT_EQ(scheduler().getScheduleCount(), before + 1);  // still rolling
    harness.frames(20);
    EXPECT_EQ(scheduler().getScheduleCount(), before);
}

// The tick sounds on the first tick and every tenth after it, except in the views that
// keep their rolls silent.
class RollingSoundTest : public RollingNumberTest {
protected:
    void SetUp() override {
        RollingNumberTest::SetUp();
        engine = std::make_shared<platform::RecordingAudioEngine>();
        // The recorder is made current before the audio manager is created, so the manager's calls
        // end up in it.
        platform::AudioEngine::setCurrent(engine);
        singletons.create({&g_audioManager, &g_sceneManager});
    }
    void TearDown() override {
        // The current engine is shared by the whole process, so the recorder is taken out before
        // the base fixture clears its own settings.
        platform::AudioEngine::setCurrent(nullptr);
        RollingNumberTest::TearDown();
    }
    int ticksHeard() const {
        int heard = 0;
        // The calls are matched by the name of the sound file, so other sounds do not add to the
        // count.
        for (const auto& call : engine->calls())
            if (call.find("shuzitishengyinxiao.mp3") != std::string::npos) ++heard;
        return heard;
    }
    std::shared_ptr<platform::RecordingAudioEngine> engine;
};

TEST_F(RollingSoundTest, TicksSoundEveryTenthStepOutsideTheSilentViews) {
    struct Case {
        std::optional<int> view;
        bool checkViews;
        int heard;
    };
    // Rolling to 1000 takes 50 ticks, and ticks 1, 11, 21, 31 and 41 sound, which makes 5. Views
    // 213, 310, 419 and 1000 are silent; having no view at all counts as an ordinary one. With
    // checkViews off, 213 sounds like the others.
    const std::vector<Case> cases = {
        {std::nullopt, true, 5}, {500, true, 5}, {213, true, 0},  {1000, true, 0},
        {310, true, 0},          {419, true, 0}, {213, false, 5}, {220, true, 5},
    };
    for (const Case& c : cases) {
        // The recorder keeps its calls across the rows, so each row starts from an empty list.
        engine->clearCalls();
        g_sceneManager->setCurrentViewID(c.view);
        auto label = lazy::newLabel("");
        // The call returns after the roll has ended, so no tick of this row is heard in the next.
        roll(label, lazy::schLabel(label, 0, 1000, {.checkViews = c.checkViews}));
        EXPECT_EQ(ticksHeard(), c.heard) << c.view.value_or(-1) << " check " << c.checkViews;
    }
}

}  // namespace
