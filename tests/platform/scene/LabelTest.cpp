// Text: UTF-8 decoding, the headless metrics, line breaking and label sizes, the font
// map and character-map labels. Sizes follow the headless metrics: narrow characters
// 0.5 x size, wide (CJK) 1.0 x size, the space 0.25 x size, lines 1.2 x size.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/scene/FontMap.h"
#include "platform/scene/FontMetrics.h"
#include "platform/scene/HeadlessFontMetrics.h"
#include "platform/scene/Label.h"
#include "platform/scene/LabelAtlas.h"
#include "platform/scene/TextLayout.h"
#include "platform/scene/TextureSource.h"
#include "platform/scene/Utf8.h"
#include "support/SingletonScope.h"
#include "support/SourceTree.h"

using namespace platform;

namespace {

std::string fixtures() { return platform::test::fixturesFolder(); }

std::vector<std::string> lineTexts(const Label& label) {
    std::vector<std::string> out;
    for (auto& l : label.getLines()) out.push_back(l.text);
    return out;
}

class Text : public ::testing::Test {
protected:
    void SetUp() override {
        TextureSource::setSearchRoots({fixtures()});
        Log::clearOnce();
    }
    void TearDown() override {
        TextureSource::reset();
        FontMetrics::setCurrent(nullptr);
        Log::clearOnce();
    }
    platform::test::SingletonScope singletons;  // the font map a case changes is the default again
};

}  // namespace

TEST_F(Text, Utf8DecodesCodePointsAndReplacesInvalidBytes) {
    struct Case {
        std::string bytes;
        std::u32string expected;
    };
    const char32_t R = Utf8::kReplacement;
    const std::vector<Case> cases = {
        {"a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80", U"a\u00E9\u4E2D\U0001F600"},
        {"ab\xE4\xB8", {U'a', U'b', R}},                 // cut at the end of the text
        {"\xE4\xB8" "c", {R, U'c'}},                     // cut before another character
        {"\xC0\xAF", {R, R}},                            // overlong form
        {"\xED\xA0\x80", {R, R, R}},                     // a surrogate
        {"\xF4\x90\x80\x80", {R, R, R, R}},              // past U+10FFFF
        {"a\xFF" "b\x80", {U'a', R, U'b', R}},           // impossible and stray bytes
        {std::string("a\0b", 3), {U'a', U'\0', U'b'}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8::decode(c.bytes), c.expected) << c.bytes;
        EXPECT_EQ(Utf8::length(c.bytes), c.expected.size()) << c.bytes;
    }
    EXPECT_EQ(Utf8::encode(U"a\u00E9\u4E2D\U0001F600"), "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80");
    EXPECT_EQ(Utf8::encode(std::u32string{0xD800, 0x110000}), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST_F(Text, HeadlessMetricsGiveEachCharacterClassItsWidth) {
    HeadlessFontMetrics m;
    struct Case {
        char32_t cp;
        float width;
    };
    for (const auto& c : std::vector<Case>{{U'A', 10},
                                           {U'7', 10},
                                           {U'\u00E9', 10},
                                           {U' ', 5},
                                           {U'\u4E2D', 20},   // 中
                                           {U'\uFF0C', 20},   // full-width comma
                                           {U'\u3002', 20},   // ideographic full stop
                                           {U'\u3000', 20},   // ideographic space
                                           {U'\uAC00', 20},   // Hangul
                                           {U'\U00020000', 20},
                                           {U'\uFFFD', 10},
                                           {U'\t', 0},
                                           {U'\u0301', 0}})
        EXPECT_FLOAT_EQ(m.advance("any.ttf", c.cp, 20), c.width) << static_cast<uint32_t>(c.cp);
    EXPECT_FLOAT_EQ(m.lineHeight("any.ttf", 20), 24);
    EXPECT_FLOAT_EQ(m.kerning("any.ttf", U'A', U'V', 20), 0);
}

TEST_F(Text, LabelSizesComeFromTheMetrics) {
    struct Case {
        std::string text;
        float size;
        Size expected;
        size_t lines;
    };
    const std::vector<Case> cases = {
        {"Hello", 20, {50, 24}, 1},
        {"你好世界", 20, {80, 24}, 1},
        {"Lv.10 战斗力", 20, {115, 24}, 1},         // 5 narrow, a space, 3 wide
        {"a\nbb", 20, {20, 48}, 2},
        {"ab\n", 10, {10, 24}, 2},                  // a closing line feed opens an empty line
        {"trail  ", 20, {60, 24}, 1},               // unwrapped text keeps its spaces
        {"", 20, {0, 0}, 0},
        {"ab\xE4", 20, {30, 24}, 1},                // the cut character shows as U+FFFD
    };
    for (const auto& c : cases) {
        auto label = Label::createWithSystemFont(c.text, "Arial", c.size);
        EXPECT_EQ(label->getContentSize(), c.expected) << c.text;
        EXPECT_EQ(label->getStringNumLines(), c.lines) << c.text;
    }
    auto label = Label::createWithTTF("你好a", "font/FZYiHei-M20S.ttf", 20);
    EXPECT_EQ(label->getStringLength(), 3u);
    EXPECT_EQ(label->getString(), "你好a");

    // Letter spacing goes between neighbouring characters; a line height replaces the font's.
    label->setString("abc");
    label->setAdditionalKerning(-2);
    EXPECT_FLOAT_EQ(label->getContentSize().width, 26);
    label->setString("a\nb");
    label->setLineHeight(30);
    EXPECT_FLOAT_EQ(label->getContentSize().height, 60);
    label->setLineHeight(0);
    EXPECT_FLOAT_EQ(label->getContentSize().height, 48);

    // Fixed dimensions are the content size.
    label->setDimensions(200, 100);
    EXPECT_EQ(label->getContentSize(), Size(200, 100));
}

TEST_F(Text, WrappingBreaksWordsForLatinAndAnyCharacterForCjk) {
    struct Case {
        std::string text;
        float width;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"hello world foo", 100, {"hello", "world foo"}},        // 105 would not fit
        {"一二三四五", 60, {"一二三", "四五"}},                   // the third ends exactly at 60
        {"一二三四五", 59, {"一二", "三四", "五"}},
        {"abcdefghij", 35, {"abc", "def", "ghi", "j"}},            // a word longer than the line
        {"ab中文cd", 50, {"ab中", "文cd"}},                        // may break before a wide character
        {"ab  cd", 30, {"ab", "cd"}},                              // the spaces at the break are consumed
        {"ab\n\ncd", 100, {"ab", "", "cd"}},
        {"\xE4\xB8\xAD\xE4", 20, {"中", "\xEF\xBF\xBD"}},
        {"abc", 1, {"a", "b", "c"}},                               // at least a character per line
    };
    for (const auto& c : cases) {
        auto label = Label::createWithSystemFont(c.text, "Arial", 20, Size(c.width, 0));
        EXPECT_EQ(lineTexts(*label), c.lines) << c.text << " at " << c.width;
        EXPECT_FLOAT_EQ(label->getContentSize().width, c.width) << c.text;
        EXPECT_FLOAT_EQ(label->getContentSize().height, 24.0f * static_cast<float>(c.lines.size())) << c.text;
    }
    // A max line width wraps without fixing the width.
    auto label = Label::createWithSystemFont("hello world foo", "Arial", 20);
    label->setMaxLineWidth(100);
    EXPECT_EQ(lineTexts(*label), (std::vector<std::string>{"hello", "world foo"}));
    EXPECT_EQ(label->getContentSize(), Size(85, 48));
}

TEST_F(Text, LinesArePlacedByTheAlignments) {
    struct Case {
        TextHAlignment h;
        TextVAlignment v;
        float x, y;
    };
    for (const auto& c : std::vector<Case>{{TextHAlignment::Left, TextVAlignment::Top, 0, 76},
                                           {TextHAlignment::Center, TextVAlignment::Center, 40, 38},
                                           {TextHAlignment::Right, TextVAlignment::Bottom, 80, 0}}) {
        auto label = Label::createWithSystemFont("ab", "Arial", 20, Size(100, 100), c.h, c.v);
        ASSERT_EQ(label->getLines().size(), 1u);
        EXPECT_FLOAT_EQ(label->getLines()[0].x, c.x);
        EXPECT_FLOAT_EQ(label->getLines()[0].y, c.y);
    }
    // Without fixed dimensions lines centre on the widest.
    auto label = Label::createWithSystemFont("abcd\nab", "Arial", 20);
    label->setHorizontalAlignment(TextHAlignment::Center);
    EXPECT_FLOAT_EQ(label->getLines()[1].x, 10);
    EXPECT_FLOAT_EQ(label->getLines()[0].y, 24);
    EXPECT_FLOAT_EQ(label->getLines()[1].y, 0);
}

TEST_F(Text, CharactersThatFitFollowTheLabelsOwnWrapPoint) {
    struct Case {
        std::string text;
        float width;
        size_t fit;
    };
    const std::vector<Case> cases = {
        {"一二三四五", 60, 3},
        {"一二三四五", 61, 3},
        {"hello world", 100, 6},   // "hello" and the space the wrap consumes
        {"hello world", 105, 11},
        {"abcdefghij", 35, 3},
        {"abc", 1000, 3},
        {"abc", 5, 0},             // not even the first character
        {"ab\ncd", 1000, 3},       // the line feed ends the first line
        {"", 100, 0},
    };
    for (const auto& c : cases) {
        auto label = Label::createWithSystemFont(c.text, "Arial", 20);
        EXPECT_EQ(label->getCharCountThatFits(c.width), c.fit) << c.text << " in " << c.width;
    }
    // Counted in characters, with the label's letter spacing.
    auto label = Label::createWithSystemFont("中a中a", "Arial", 20);
    label->setAdditionalKerning(-2);
    EXPECT_EQ(label->getCharCountThatFits(56), 4u);  // ends at 20, 28, 46 and 54
    EXPECT_EQ(label->getCharCountThatFits(53), 3u);
    EXPECT_EQ(label->getCharCountThatFits(45), 2u);
}

TEST_F(Text, InstalledMetricsReplaceTheHeadlessOnes) {
    class Fixed : public FontMetrics {
    public:
        float advance(const std::string&, char32_t, float) const override { return 7; }
        float lineHeight(const std::string&, float) const override { return 9; }
    };
    auto previous = FontMetrics::setCurrent(std::make_shared<Fixed>());
    auto label = Label::createWithSystemFont("abc\nd", "Arial", 20);
    EXPECT_EQ(label->getContentSize(), Size(21, 18));
    FontMetrics::setCurrent(previous);
    label->updateContent();
    EXPECT_EQ(label->getContentSize(), Size(30, 48));
}

TEST_F(Text, FontNamesMapToInstalledFonts) {
    auto& map = FontMap::getInstance();
    struct Case {
        std::string name;
        std::string file;
    };
    for (const auto& c : std::vector<Case>{{"Arial", FontMap::kDefaultRegular},
                                           {"Marker Felt", FontMap::kDefaultRegular},
                                           {"Arial-BoldMT", FontMap::kDefaultBold},
                                           {"font/FZYiHei-M20S.ttf", FontMap::kDefaultRegular},
                                           {"", FontMap::kDefaultRegular}})
        EXPECT_EQ(map.fontFileFor(c.name), c.file) << c.name;

    // A font file the resources hold is used as it is; a mapping wins over everything.
    TextureSource::setResolver([](const std::string& name) -> std::optional<std::string> {
        if (name == "font/game.ttf") return "/opt/fonts/game.ttf";
        return std::nullopt;
    });
    EXPECT_EQ(map.fontFileFor("font/game.ttf"), "/opt/fonts/game.ttf");
    map.setMapping("Marker Felt", "/opt/fonts/marker.ttf");
    EXPECT_EQ(map.fontFileFor("Marker Felt"), "/opt/fonts/marker.ttf");
    EXPECT_EQ(Label::createWithSystemFont("a", "Marker Felt", 20)->getFontFile(), "/opt/fonts/marker.ttf");
}

TEST_F(Text, TextColourIsTintedAndFadedByTheCascade) {
    auto parent = Node::create();
    parent->setColor(Color3B(128, 255, 255));
    parent->setOpacity(128);
    auto label = Label::createWithSystemFont("a", "Arial", 20);
    label->setTextColor(Color4B(200, 100, 50, 255));
    label->enableOutline(Color4B(0, 0, 0, 255), 2);
    parent->addChild(label);
    EXPECT_EQ(label->getDisplayedTextColor(), Color4B(100, 100, 50, 128));
    EXPECT_EQ(label->getTextColor(), Color4B(200, 100, 50, 255));
    EXPECT_EQ(label->getOutlineSize(), 2);
    label->disableEffect();
    EXPECT_FALSE(label->isOutlined());
}

TEST_F(Text, LabelAtlasDrawsOneCellPerMappedCharacter) {
    // digits.png is 100 x 20: ten cells of 10 x 20 for "0" to "9".
    struct Case {
        std::string text;
        float width;
    };
    for (const auto& c : std::vector<Case>{{"12345", 50}, {"1a2", 20}, {"/9", 10}, {"", 0}, {"0:", 10}}) {
        auto label = LabelAtlas::create(c.text, "sheets/digits.png", 10, 20, '0');
        EXPECT_EQ(label->getContentSize(), Size(c.width, 20)) << c.text;
    }
    auto digits = LabelAtlas::create("37", "sheets/digits.png", 10, 20, '0');
    ASSERT_EQ(digits->getGlyphs().size(), 2u);
    EXPECT_EQ(digits->getGlyphs()[0].textureRect, Rect(30, 0, 10, 20));
    EXPECT_EQ(digits->getGlyphs()[1].position, Vec2(10, 0));
    digits->setString("0000");
    EXPECT_EQ(digits->getContentSize(), Size(40, 20));

    // grid.png is 40 x 40: cells of 20 x 20 row by row, "A" to "D".
    auto grid = LabelAtlas::create("DE", "sheets/grid.png", 20, 20, 'A');
    ASSERT_EQ(grid->getGlyphs().size(), 1u);
    EXPECT_EQ(grid->getGlyphs()[0].textureRect, Rect(20, 20, 20, 20));

    // A missing map still measures, as a placeholder.
    LogCapture log;
    auto missing = LabelAtlas::create("123", "ui/none.png", 12, 16, '0');
    EXPECT_TRUE(missing->isPlaceholder());
    EXPECT_EQ(missing->getContentSize(), Size(36, 16));
    EXPECT_TRUE(log.contains("ui/none.png"));
    EXPECT_EQ(LabelAtlas::create("123", "sheets/digits.png", 0, 20, '0')->getContentSize(), Size(0, 0));
}
