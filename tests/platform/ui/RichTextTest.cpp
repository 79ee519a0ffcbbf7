/*
 * Checks how a rich text turns pushed elements into placed renderers: colour and opacity, order
 * along a line, wrapping at a set width, breaks at line feeds and spaces, and bracketed tags kept
 * as plain text. The tests push elements into one fixture object, then read back its line count,
 * size and renderers. Renderers come in reading order, and one element may give several of them,
 * so an index counts shown pieces and not pushed elements.
 */
#include "platform/ui/RichText.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "support/Harness.h"

namespace platform::ui {
namespace {

class RichTextTest : public ::testing::Test {
protected:
    // Declared before the rich text, so it is built first and destroyed last.
    test::Harness harness;
    std::shared_ptr<RichText> rich = RichText::create();

    // The cast gives null for a piece that is not a label, such as the picture at index 1 in the
    // first test.
    std::shared_ptr<Label> label(size_t i) const { return std::dynamic_pointer_cast<Label>(rich->getRenderers().at(i)); }
};

TEST_F(RichTextTest, PiecesSitSideBySideInTheirOwnColours) {
    rich->pushBackElement(RichElement::makeText(1, Color3B(255, 0, 0), 255, "Gold ", "Arial", 20));
    rich->pushBackElement(RichElement::makeImage(2, Color3B::white(), 255, "ui/coin.png"));
    rich->pushBackElement(RichElement::makeText(3, Color3B(0, 255, 0), 128, "x3", "Arial", 20));
    // The checks below index up to 2, so a wrong count has to end the test here.
    ASSERT_EQ(rich->getRenderers().size(), 3u);
    EXPECT_EQ(rich->getLineCount(), 1u);
    EXPECT_EQ(label(0)->getTextColor(), Color4B(255, 0, 0, 255));
    EXPECT_EQ(label(2)->getTextColor(), Color4B(0, 255, 0, 128));
    // The expected picture width is the placeholder's, so the third piece starts at the first
    // text's width plus that.
    float after = label(0)->getContentSize().width + Sprite::kPlaceholderSize.width;
    EXPECT_FLOAT_EQ(rich->getRenderers()[2]->getPositionX(), after);
    // The line is as tall as its tallest piece (the picture), every piece on its bottom.
    EXPECT_FLOAT_EQ(rich->getContentSize().height, Sprite::kPlaceholderSize.height);
    EXPECT_FLOAT_EQ(rich->getRenderers()[0]->getPositionY(), 0);
}

TEST_F(RichTextTest, AWidthWrapsAndALineFeedBreaks) {
    rich->setContentSize(Size(120, 0));
    rich->pushBackElement(RichElement::makeText(1, Color3B::white(), 255, "one two three four five six", "Arial", 20));
    EXPECT_GT(rich->getLineCount(), 1u);
    EXPECT_FLOAT_EQ(rich->getContentSize().width, 120);
    // The slack of 0.01 absorbs float rounding in the sum of position and width.
    for (auto& r : rich->getRenderers()) EXPECT_LE(r->getPositionX() + r->getContentSize().width, 120.01f);

    rich->removeAllElements();
    // Drops the fixed width of 120, so the line feed alone accounts for the two lines that follow.
    rich->ignoreContentAdaptWithSize(true);
    rich->pushBackElement(RichElement::makeText(1, Color3B::white(), 255, "a\nb", "Arial", 20));
    EXPECT_EQ(rich->getLineCount(), 2u);
    EXPECT_EQ(label(0)->getString(), "a");
    // y grows upwards, so the first line has the larger one.
    EXPECT_GT(label(0)->getPositionY(), label(1)->getPositionY());
}

// Lines break at spaces, also where one piece ends and the next goes on: a word moves
// whole to the next line, and only a word wider than the whole line is cut.
TEST_F(RichTextTest, WordsMoveWholeToTheNextLineAcrossPieces) {
    struct Case {
        float width;
        std::vector<std::string> pieces;
        std::set<std::string> words;  // what the shown pieces may be made of
    };
    const Case cases[] = {
        {150, {"Pets of green", " and blue quality."}, {"Pets", "of", "green", "and", "blue", "quality."}},
        {120, {"Summon: ", "green", ", ", "blue", " or purple"}, {"Summon:", "green", ",", "blue", "or", "purple"}},
        // Wider than the line: cut, each part within the width.
        {60, {"a ", "supercalifragilistic"}, {}},
    };
    for (const auto& c : cases) {
        rich->removeAllElements();
        // Makes the width set next count as the wrapping limit.
        rich->ignoreContentAdaptWithSize(false);
        rich->setContentSize(Size(c.width, 0));
        for (const auto& piece : c.pieces)
            rich->pushBackElement(RichElement::makeText(1, Color3B::white(), 255, piece, "Arial", 20));
        // Without a wrap the checks below would say nothing about where lines break.
        ASSERT_GT(rich->getLineCount(), 1u) << c.width;
        for (size_t i = 0; i < rich->getRenderers().size(); ++i) {
            auto shown = label(i);
            EXPECT_LE(shown->getPositionX() + shown->getContentSize().width, c.width + 0.01f) << shown->getString();
            // An empty set marks the case where a word has to be cut, so only the width is checked
            // there.
            if (c.words.empty()) continue;
            std::istringstream in(shown->getString());
            // Splits the shown text at whitespace: a fragment such as "gre" is not in the set and
            // shows that "green" was cut.
            for (std::string word; in >> word;)
                EXPECT_TRUE(c.words.count(word)) << "\"" << word << "\" cut out of a word at " << c.width;
        }
    }
}

TEST_F(RichTextTest, TextIsNeverReadAsMarkup) {
    rich->pushBackElement(RichElement::makeText(1, Color3B::white(), 255, "[color=ff0000]hi[/color]", "Arial", 20));
    ASSERT_EQ(rich->getRenderers().size(), 1u);
    EXPECT_EQ(label(0)->getString(), "[color=ff0000]hi[/color]");
}

}  // namespace
}  // namespace platform::ui
