#include "app/components/RichLabel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/scene/Animation.h"
#include "platform/scene/AnimationCache.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/SpriteFrameCache.h"
#include "support/Harness.h"
#include "support/SingletonScope.h"

namespace {

using platform::Color3B;
using platform::Color4B;
using platform::Label;
using platform::Size;
using platform::Sprite;

constexpr Color3B kWhite{255, 255, 255};

// Headless metrics: a Latin character is 0.5 x size wide, a CJK one 1.0 x size, every
// line 1.2 x size tall. At size 60 a letter is 30 wide and 72 tall.
class RichLabelTest : public ::testing::Test {
protected:
    platform::test::Harness harness;
    platform::test::SingletonScope singletons;  // the frame and animation caches start empty

    void SetUp() override { harness.runScene(); }

    std::shared_ptr<RichLabel> make(const std::string& text, RichLabel::Params params = {}) {
        params.text = text;
        auto label = RichLabel::create(params);
        harness.scene()->addChild(label);
        return label;
    }

    static std::shared_ptr<Label> charAt(const RichLabel& label, size_t i) {
        return std::dynamic_pointer_cast<Label>(label.getSpriteArray().at(i));
    }
    static std::shared_ptr<Sprite> spriteAt(const RichLabel& label, size_t i) {
        return std::dynamic_pointer_cast<Sprite>(label.getSpriteArray().at(i));
    }

    // What the label shows: its characters in order, a picture as {its resource name}.
    static std::string shown(const RichLabel& label) {
        std::string out;
        for (auto& node : label.getSpriteArray()) {
            if (auto l = std::dynamic_pointer_cast<Label>(node))
                out += l->getString();
            else if (auto s = std::dynamic_pointer_cast<Sprite>(node))
                out += "{" + s->getResourceName() + "}";
        }
        return out;
    }

    static Color3B colourOf(const Label& label) {
        auto c = label.getTextColor();
        return {c.r, c.g, c.b};
    }

    static void loadEmojiFrames() {
        ASSERT_TRUE(platform::SpriteFrameCache::getInstance().addSpriteFramesWithText(R"({"texture": "sheets/grid.png",
            "frames": {
              "emoji/emoji03_01.png": {"x": 0, "y": 0, "w": 40, "h": 40},
              "emoji/emoji03_02.png": {"x": 40, "y": 0, "w": 40, "h": 40},
              "emoji/emoji03_03.png": {"x": 80, "y": 0, "w": 40, "h": 40},
              "emoji/emoji03_04.png": {"x": 120, "y": 0, "w": 40, "h": 40},
              "emoji/emoji05_01.png": {"x": 0, "y": 40, "w": 40, "h": 40},
              "emoji/emoji05_02.png": {"x": 40, "y": 40, "w": 40, "h": 40}}})",
                                                                                  "emoji.json"));
    }
};

// ---- markup grammar and colours ----

struct MarkupCase {
    std::string markup;
    std::string shown;
    // The first character that the case is about: its index, size and colour.
    size_t index;
    float size;
    Color3B colour;
};

TEST_F(RichLabelTest, MarkupIsReadIntoRunsOfCharacters) {
    const std::vector<MarkupCase> cases = {
        {"abc[fontColor=00ff00]def[/fontColor]ghi", "abcdefghi", 3, 30, {0, 255, 0}},
        {"abc[fontColor=00ff00]def[/fontColor]ghi", "abcdefghi", 6, 30, kWhite},
        {"[fontColor=ff9600 fontSize=18]N[/fontColor]", "N", 0, 18, {255, 150, 0}},
        // The closing tag names the first key; with the keys the other way round it is
        // never found, and both tags are shown as they stand.
        {"[fontSize=18 fontColor=ff9600]N[/fontColor]", "[fontSize=18 fontColor=ff9600]N[/fontColor]", 0, 30, kWhite},
        // Tags do not nest: inner brackets are shown, in the outer run's look.
        {"[fontColor=ff0000][Bob][/fontColor]", "[Bob]", 0, 30, {255, 0, 0}},
        {"[fontColor=ff0000]a[fontSize=8]b[/fontSize][/fontColor]", "a[fontSize=8]b[/fontSize]", 1, 30, {255, 0, 0}},
        // A tag of any name; unknown keys do nothing.
        {"[b]x[/b]", "x", 0, 30, kWhite},
        {"[shout=loud]x[/shout]", "x", 0, 30, kWhite},
        // A doubled space is an empty word; a second "=" ends the value.
        {"[fontColor=ff0000  fontSize=18]x[/fontColor]", "x", 0, 18, {255, 0, 0}},
        {"[fontSize=18=20]x[/fontSize]", "x", 0, 18, kWhite},
        // Bracket text that is no complete tag.
        {"[fontColor=ff0000]open", "[fontColor=ff0000]open", 0, 30, kWhite},
        {"a[/fontColor]b", "a[/fontColor]b", 0, 30, kWhite},
        {"a]b[c[]", "a]b[c[]", 0, 30, kWhite},
        {"[[fontColor=ff0000]x[/fontColor]", "[x", 1, 30, {255, 0, 0}},
        // A name holding "]", and a closing tag right after a stray "[/".
        {"[a]b]x[/a]b]y", "xy", 0, 30, kWhite},
        {"[c]x[/[/c]", "x[/", 0, 30, kWhite},
        // An empty run adds nothing.
        {"a[fontColor=ff0000][/fontColor]b", "ab", 1, 30, kWhite},
        // Sizes that are no number take the default; the rest are kept in bounds.
        {"[fontSize=big]x[/fontSize]", "x", 0, 30, kWhite},
        {"[fontSize=nan]x[/fontSize]", "x", 0, 30, kWhite},
        {"[fontSize=5000]x[/fontSize]", "x", 0, RichLabel::kMaxFontSize, kWhite},
        {"[fontSize=-3]x[/fontSize]", "x", 0, RichLabel::kMinFontSize, kWhite},
        {"a中b", "a中b", 1, 30, kWhite},
    };
    for (const auto& c : cases) {
        auto label = make(c.markup);
        EXPECT_EQ(shown(*label), c.shown) << c.markup;
        ASSERT_LT(c.index, label->getSpriteArray().size()) << c.markup;
        auto ch = charAt(*label, c.index);
        ASSERT_TRUE(ch) << c.markup;
        EXPECT_FLOAT_EQ(ch->getFontSize(), c.size) << c.markup;
        EXPECT_EQ(colourOf(*ch), c.colour) << c.markup;
    }
}

TEST_F(RichLabelTest, ALongTextOfTagsWithoutClosingTagsIsReadInOnePass) {
    // Every tag once looked for its closing tag through the rest of the text: thousands of
    // them held the game thread for many seconds (30,000 took 38 s in a test build).
    std::string text;
    for (int i = 0; i < 10000; ++i) text += "[a=1]";
    text += "[fontColor=ff0000]x[/fontColor]";
    const auto start = std::chrono::steady_clock::now();
    auto segments = RichLabel::parseString_(text);
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(took, 1.0);
    // Each "[a=1]" stays as it stands; the last tag closes at the end.
    ASSERT_EQ(segments.size(), 10001u);
    EXPECT_EQ(segments.front().text, "[a=1]");
    EXPECT_TRUE(segments.front().keys.empty());
    EXPECT_EQ(segments.back().text, "x");
    EXPECT_EQ(segments.back().keys.at("fontColor"), "ff0000");
}

TEST_F(RichLabelTest, ColourValuesReadTheirLastSixCharacters) {
    const Color3B fallback{10, 20, 30};
    const std::vector<std::pair<std::string, Color3B>> cases = {
        {"ff9600", {255, 150, 0}},   {"#ff9600", {255, 150, 0}}, {"0xff9600", {255, 150, 0}},
        {"FF9600", {255, 150, 0}},   {"zz9600", {10, 150, 0}},   {"ff96", {10, 255, 150}},
        {"", fallback},              {"f", {10, 20, 15}},        {"ff96g0", {255, 150, 30}},
    };
    for (const auto& [value, colour] : cases) EXPECT_EQ(RichLabel::convertColor_(value, fallback), colour) << value;

    RichLabel::Params params;
    params.fontColor = fallback;
    auto label = make("[fontColor=zz00ff]x[/fontColor]y", params);
    EXPECT_EQ(colourOf(*charAt(*label, 0)), Color3B(10, 0, 255));
    EXPECT_EQ(colourOf(*charAt(*label, 1)), fallback);
}

TEST_F(RichLabelTest, FontNamesStayWithinTheResources) {
    platform::LogCapture log;
    auto label = make("[fontName=Arial-BoldMT]a[/fontName][fontName=/etc/fonts/x.ttf]b[/fontName]");
    EXPECT_EQ(charAt(*label, 0)->getFontName(), "Arial-BoldMT");
    EXPECT_EQ(charAt(*label, 1)->getFontName(), "Arial");
    EXPECT_TRUE(log.contains("/etc/fonts/x.ttf"));
}

TEST_F(RichLabelTest, OutlinesComeFromTheLabelAndTheRun) {
    auto outlined = make("a[fontOutline=3]b[/fontOutline]");
    EXPECT_EQ(charAt(*outlined, 0)->getOutlineColor(), Color4B(0, 0, 0, 255));
    EXPECT_EQ(charAt(*outlined, 0)->getOutlineSize(), 1);
    EXPECT_EQ(charAt(*outlined, 1)->getOutlineSize(), 3);

    RichLabel::Params plain;
    plain.outline = false;
    auto bare = make("a[fontOutline=x]b[/fontOutline][fontOutline=99]c[/fontOutline]", plain);
    EXPECT_FALSE(charAt(*bare, 0)->isOutlined());
    EXPECT_EQ(charAt(*bare, 1)->getOutlineSize(), 1);
    EXPECT_EQ(charAt(*bare, 1)->getOutlineColor(), Color4B(0, 0, 0, 255));
    EXPECT_EQ(charAt(*bare, 2)->getOutlineSize(), RichLabel::kMaxOutlineWidth);

    // A new outline reaches the characters of the next different text only.
    bare->enableLabelOutline(Color4B(255, 0, 0, 255), 2);
    bare->setLabelString("a[fontOutline=x]b[/fontOutline][fontOutline=99]c[/fontOutline]");
    EXPECT_FALSE(charAt(*bare, 0)->isOutlined());
    bare->setLabelString("a[fontOutline=3]b[/fontOutline]");
    EXPECT_EQ(charAt(*bare, 0)->getOutlineColor(), Color4B(255, 0, 0, 255));
    EXPECT_EQ(charAt(*bare, 0)->getOutlineSize(), 2);
    EXPECT_EQ(charAt(*bare, 1)->getOutlineColor(), Color4B(255, 0, 0, 255));
    EXPECT_EQ(charAt(*bare, 1)->getOutlineSize(), 3);
}

// ---- images and emoji ----

TEST_F(RichLabelTest, ImagesAreSpritesOfTheGamesOwnPictures) {
    struct ImageCase {
        std::string markup;
        std::string shown;
        float scale;  // of the first node, when it is a sprite
    };
    const std::vector<ImageCase> cases = {
        {"[image=ui/battle/battle_025.png][/image]", "{ui/battle/battle_025.png}", 1},
        {"[image=ui/battle/battle_025.png]hi[/image]", "hi", 0},
        {"[image=#emoji/emoji03_01.png scale=2][/image]", "{#emoji/emoji03_01.png}", 2},
        {"[image=ui/a.png scale=100][/image]", "{ui/a.png}", RichLabel::kMaxScale},
        {"[image=ui/a.png scale=-1][/image]", "{ui/a.png}", RichLabel::kMinScale},
        {"[image=ui/a.png scale=wide][/image]", "{ui/a.png}", 1},
        // Refused paths leave their place empty and the rest of the text shows.
        {"a[image=/etc/passwd][/image]b", "ab", 0},
        {"a[image=../../secret.png][/image]b", "ab", 0},
        {"a[image=#../x.png][/image]b", "ab", 0},
        {"a[image=C:/x.png][/image]b", "ab", 0},
        {"a[image=][/image]b", "ab", 0},
    };
    for (const auto& c : cases) {
        platform::LogCapture log;
        auto label = make(c.markup);
        EXPECT_EQ(shown(*label), c.shown) << c.markup;
        if (c.scale > 0) {
            auto sprite = spriteAt(*label, 0);
            ASSERT_TRUE(sprite) << c.markup;
            EXPECT_FLOAT_EQ(sprite->getScale(), c.scale) << c.markup;
        }
        if (c.shown == "ab") {
            EXPECT_TRUE(log.contains("outside the resources")) << c.markup;
        }
    }
}

TEST_F(RichLabelTest, AnEmojiLoopsItsFramesOncePerSecond) {
    loadEmojiFrames();
    auto& frames = platform::SpriteFrameCache::getInstance();
    auto frame = [&](int i) { return frames.getSpriteFrameByName("emoji/emoji03_0" + std::to_string(i) + ".png"); };

    auto label = make("[emoji=3 frames=4][/emoji]");
    ASSERT_EQ(label->getSpriteArray().size(), 1u);
    auto sprite = spriteAt(*label, 0);
    EXPECT_FLOAT_EQ(sprite->getScale(), 0.5f);
    EXPECT_TRUE(sprite->isFrameDisplayed(frame(1)));
    EXPECT_FLOAT_EQ(label->getLabelSize().width, 20);
    // Each frame a quarter of a second, and round again (checked mid-frame).
    harness.advance(0.125);
    EXPECT_TRUE(sprite->isFrameDisplayed(frame(1)));
    for (int i : {2, 3, 4, 1, 2}) {
        harness.advance(0.25);
        EXPECT_TRUE(sprite->isFrameDisplayed(frame(i))) << "frame " << i;
    }

    // The first use of a number fixes its frame count.
    auto later = make("[emoji=3 frames=2 scale=1][/emoji]");
    auto animation = platform::AnimationCache::getInstance().getAnimation("emoji03");
    ASSERT_TRUE(animation);
    EXPECT_EQ(animation->getFrames().size(), 4u);
    EXPECT_FLOAT_EQ(spriteAt(*later, 0)->getScale(), 1);
    harness.advance(0.875);
    EXPECT_TRUE(spriteAt(*later, 0)->isFrameDisplayed(frame(4)));
}

TEST_F(RichLabelTest, EmojiValuesAreBoundedAndBadOnesShowNothing) {
    loadEmojiFrames();
    platform::LogCapture log;
    // A frame count past the bound plays at the bound's pace.
    make("[emoji=5 frames=100000][/emoji]");
    auto animation = platform::AnimationCache::getInstance().getAnimation("emoji05");
    ASSERT_TRUE(animation);
    EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), 1.0f / RichLabel::kMaxEmojiFrames);
    EXPECT_EQ(animation->getFrames().size(), 2u);

    for (std::string markup : {"a[emoji=smile][/emoji]b", "a[emoji=-1][/emoji]b", "a[emoji=1e9][/emoji]b"}) {
        auto label = make(markup);
        EXPECT_EQ(shown(*label), "ab") << markup;
    }
    EXPECT_EQ(log.count("not an emoji number"), 3u);

    // A number without loaded frames shows the missing-art placeholder and caches
    // nothing, so its sheet can still come later.
    auto missing = make("[emoji=7][/emoji]");
    EXPECT_TRUE(spriteAt(*missing, 0)->isPlaceholder());
    EXPECT_FALSE(platform::AnimationCache::getInstance().getAnimation("emoji07"));
}

// ---- layout ----

TEST_F(RichLabelTest, CharactersWrapAtTheWidth) {
    struct WrapCase {
        float width;
        std::string text;
        // Expected centre of each character.
        std::vector<platform::Vec2> centres;
        Size size;
    };
    const std::vector<WrapCase> cases = {
        {0, "abcd", {{15, -36}, {45, -36}, {75, -36}, {105, -36}}, {120, 72}},
        {100, "abcd", {{15, -36}, {45, -36}, {75, -36}, {15, -108}}, {90, 144}},
        // Ending exactly at the width stays on the line.
        {120, "abcd", {{15, -36}, {45, -36}, {75, -36}, {105, -36}}, {120, 72}},
        // Wider than the box: each stands alone on its own line.
        {20, "ab", {{15, -36}, {15, -108}}, {30, 144}},
        // Lines break at spaces; the space at the break does not count in the width.
        {60, "a b", {{15, -36}, {37.5f, -36}, {15, -108}}, {30, 144}},
        // A word that does not fit on the rest of the line moves whole to the next one.
        {120, "ab cd", {{15, -36}, {45, -36}, {67.5f, -36}, {15, -108}, {45, -108}}, {60, 144}},
        // Only a word wider than the whole line is cut, and it starts a line of its own.
        {100, "a bcdef", {{15, -36}, {37.5f, -36}, {15, -108}, {45, -108}, {75, -108}, {15, -180}, {45, -180}},
         {90, 216}},
        // A wide character may end a line and start the next without a space.
        {100, "ab中c", {{15, -36}, {45, -36}, {30, -108}, {75, -108}}, {90, 144}},
    };
    for (const auto& c : cases) {
        RichLabel::Params params;
        params.fontSize = 60;
        params.dimensions = Size(c.width, 0);
        auto label = make(c.text, params);
        ASSERT_EQ(label->getSpriteArray().size(), c.centres.size()) << c.text << " at " << c.width;
        for (size_t i = 0; i < c.centres.size(); ++i) {
            auto box = label->getSpriteArray()[i]->getBoundingBox();
            EXPECT_FLOAT_EQ(box.origin.x + box.size.width / 2, c.centres[i].x) << c.text << " at " << c.width << " #" << i;
            EXPECT_FLOAT_EQ(box.origin.y + box.size.height / 2, c.centres[i].y) << c.text << " at " << c.width << " #" << i;
        }
        EXPECT_EQ(label->getLabelSize(), c.size) << c.text << " at " << c.width;
    }

    RichLabel::Params params;
    params.fontSize = 60;
    auto long_line = make(std::string(40, 'x'), params);
    EXPECT_EQ(long_line->getLabelSize(), Size(1200, 72));
}

TEST_F(RichLabelTest, ALineIsAsTallAsItsTallestItemAndCentresTheRest) {
    // A 40-high picture (the 64-point placeholder at 0.625) between 20-high characters.
    RichLabel::Params params;
    params.fontSize = 50.0f / 3;
    params.dimensions = Size(60, 0);
    auto label = make("a[image=ui/icon.png scale=0.625][/image]bcdefg", params);
    ASSERT_EQ(label->getSpriteArray().size(), 8u);
    auto centreY = [&](size_t i) {
        auto box = label->getSpriteArray()[i]->getBoundingBox();
        return box.origin.y + box.size.height / 2;
    };
    // The word after the picture does not fit beside it and moves whole to the next line.
    for (size_t i : {0, 1}) EXPECT_FLOAT_EQ(centreY(i), -20) << i;
    for (size_t i : {2, 3, 4, 5, 6, 7}) EXPECT_FLOAT_EQ(centreY(i), -50) << i;  // the next line: 40 + 20 / 2
    EXPECT_FLOAT_EQ(label->getLabelSize().height, 60);

    EXPECT_EQ(make("")->getLabelSize(), Size(0, 0));
    RichLabel::Params small;
    small.fontSize = 20;
    EXPECT_EQ(make("a中", small)->getLabelSize(), Size(30, 24));
}

TEST_F(RichLabelTest, NewDimensionsMoveTheNodesWithoutRebuilding) {
    RichLabel::Params params;
    params.fontSize = 60;
    auto label = make("abcd", params);
    auto before = label->getSpriteArray();
    label->setDimensions(Size(100, 50));
    EXPECT_EQ(label->getSpriteArray(), before);
    EXPECT_EQ(label->getContainLayer()->getContentSize(), Size(100, 50));
    EXPECT_EQ(label->getLabelSize(), Size(90, 144));
    EXPECT_FLOAT_EQ(before[3]->getPositionX(), 15);
}

TEST_F(RichLabelTest, TheSameTextDoesNotRebuild) {
    auto label = make("abc");
    auto before = label->getSpriteArray();
    label->playFadeInAnim();
    harness.step();
    label->setLabelString("abc");
    EXPECT_EQ(label->getSpriteArray(), before);
    EXPECT_TRUE(label->isRunningAmim());

    label->setLabelString(12.0);
    EXPECT_EQ(shown(*label), "12");
    EXPECT_EQ(label->getLabelStatus(), RichLabel::Idle);
    label->setLabelString(1.5);
    EXPECT_EQ(shown(*label), "1.5");
    EXPECT_EQ(label->getContainLayer()->getChildrenCount(), 3u);
}

// ---- fade-in on the virtual clock ----

TEST_F(RichLabelTest, FadeInStartsOneCharacterAfterAnotherAtItsSpeed) {
    auto label = make(std::string(30, 'x'));
    const auto& nodes = label->getSpriteArray();
    auto started = [&](size_t i) { return nodes[i]->getActionByTag(RichLabel::kFadeActionTag) != nullptr; };

    label->playFadeInAnim();
    EXPECT_TRUE(label->isRunningAmim());
    for (auto& node : nodes) EXPECT_EQ(node->getOpacity(), 0);
    harness.step();
    EXPECT_TRUE(started(0));
    EXPECT_FALSE(started(1));

    // 30 characters at 15 a second: the last starts after 2 s, the others at even steps.
    harness.frames(59);
    EXPECT_TRUE(started(14));   // floor(29 x 1/2 + 1) = 15 started
    EXPECT_FALSE(started(15));
    harness.frames(59);
    EXPECT_TRUE(label->isRunningAmim());
    EXPECT_EQ(nodes[29]->getOpacity(), 0);
    harness.step();
    EXPECT_EQ(label->getLabelStatus(), RichLabel::FadeFinished);
    EXPECT_TRUE(started(29));
    EXPECT_LT(nodes[29]->getOpacity(), 255);
    harness.advance(RichLabel::kFadeDuration);
    for (auto& node : nodes) EXPECT_EQ(node->getOpacity(), 255);
}

TEST_F(RichLabelTest, FadeInRestartsEndsAndStopsOnANewText) {
    auto label = make("abcdef");
    const auto nodes = label->getSpriteArray();
    label->playFadeInAnim(3);
    harness.advance(0.5);
    // Again while it runs: everything shown at once, then transparent from the start.
    label->playFadeInAnim(3);
    EXPECT_TRUE(label->isRunningAmim());
    for (auto& node : nodes) {
        EXPECT_EQ(node->getOpacity(), 0);
        EXPECT_FALSE(node->getActionByTag(RichLabel::kFadeActionTag));
    }

    harness.step();
    label->playEnded();
    EXPECT_EQ(label->getLabelStatus(), RichLabel::FadeFinished);
    harness.advance(1);
    for (auto& node : nodes) EXPECT_EQ(node->getOpacity(), 255);

    // A new text during a fade: idle again, the new characters fully shown and left alone.
    label->playFadeInAnim(3);
    harness.step();
    label->setLabelString("xyz");
    EXPECT_EQ(label->getLabelStatus(), RichLabel::Idle);
    harness.advance(2);
    for (auto& node : label->getSpriteArray()) {
        EXPECT_EQ(node->getOpacity(), 255);
        EXPECT_FALSE(node->getActionByTag(RichLabel::kFadeActionTag));
    }
    EXPECT_EQ(label->getLabelStatus(), RichLabel::Idle);

    // Nothing to fade: no text yet does nothing, an empty text finishes at once.
    auto untouched = RichLabel::create();
    untouched->playFadeInAnim();
    EXPECT_EQ(untouched->getLabelStatus(), RichLabel::Idle);
    auto empty = make("");
    empty->playFadeInAnim(0);
    EXPECT_EQ(empty->getLabelStatus(), RichLabel::FadeFinished);
}

TEST_F(RichLabelTest, ALabelThatLeavesDuringAFadeIsNotTouchedAgain) {
    auto label = make(std::string(10, 'x'));
    label->playFadeInAnim();
    harness.step();
    std::weak_ptr<RichLabel> weak = label;
    label->removeFromParent();
    label.reset();
    EXPECT_TRUE(weak.expired());
    harness.advance(1);  // under ASan: no call into the freed label
}

// ---- player text ----

TEST_F(RichLabelTest, PlayerTextIsShownAsItWasWritten) {
    const std::vector<std::string> texts = {
        "[fontColor=ff0000]red[/fontColor]",
        "[image=ui/battle/battle_025.png][/image]",
        "[emoji=3 frames=4][/emoji]",
        "[/fontColor] closes nothing",
        "a[b]c[[d]]",
        "]]x[",
        "plain words, no brackets",
        "",
    };
    loadEmojiFrames();
    for (const auto& text : texts) {
        auto label = make(RichLabel::escapePlayerText(text));
        EXPECT_EQ(shown(*label), text);
        for (size_t i = 0; i < label->getSpriteArray().size(); ++i) {
            auto ch = charAt(*label, i);
            ASSERT_TRUE(ch) << text;
            EXPECT_EQ(colourOf(*ch), kWhite) << text;
        }
    }
    EXPECT_EQ(RichLabel::escapePlayerText("no brackets here"), "no brackets here");
    for (std::string text : {"a[b", "a]b"}) {
        std::string escaped = RichLabel::escapePlayerText(text);
        EXPECT_EQ(escaped.find_first_of("[]"), std::string::npos) << text;
    }
}

TEST_F(RichLabelTest, APlayerNameInsideMarkupCannotCloseOrOpenItsRun) {
    // A chat line's sender: the name tries to end the coloured run and start its own.
    std::string name = "Eve[/fontColor][fontColor=00ff00 fontSize=90]big";
    auto label = make("[fontColor=ff9600 fontSize=18]" + RichLabel::escapePlayerText(name) + "[/fontColor]: hi");
    EXPECT_EQ(shown(*label), name + ": hi");
    for (size_t i = 0; i < name.size(); ++i) {
        EXPECT_EQ(colourOf(*charAt(*label, i)), Color3B(255, 150, 0)) << i;
        EXPECT_FLOAT_EQ(charAt(*label, i)->getFontSize(), 18) << i;
    }
}

TEST_F(RichLabelTest, TextSplitsIntoUtf8Characters) {
    struct SplitCase {
        std::string text;
        std::vector<std::string> chars;
    };
    const std::vector<SplitCase> cases = {
        {"a中b", {"a", "中", "b"}},
        {"\xF0\x9F\x98\x80!", {"\xF0\x9F\x98\x80", "!"}},
        {"\x80x", {"\x80", "x"}},
        {"\xFFx", {"\xFF", "x"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        auto [chars, bytes] = RichLabel::stringToChar_(c.text);
        EXPECT_EQ(chars, c.chars) << c.text;
        EXPECT_EQ(bytes, c.text.size()) << c.text;
    }
}

}  // namespace
