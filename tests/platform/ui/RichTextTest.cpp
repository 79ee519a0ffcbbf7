#include "platform/ui/RichText.h"

#include <gtest/gtest.h>

#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "support/Harness.h"

namespace platform::ui {
namespace {

class RichTextTest : public ::testing::Test {
protected:
    test::Harness harness;
    std::shared_ptr<RichText> rich = RichText::create();

    std::shared_ptr<Label> label(size_t i) const { return std::dynamic_pointer_cast<Label>(rich->getRenderers().at(i)); }
};

TEST_F(RichTextTest, PiecesSitSideBySideInTheirOwnColours) {
    rich->pushBackElement(RichElement::makeText(1, Color3B(255, 0, 0), 255, "Gold ", "Arial", 20));
    rich->pushBackElement(RichElement::makeImage(2, Color3B::white(), 255, "ui/coin.png"));
    rich->pushBackElement(RichElement::makeText(3, Color3B(0, 255, 0), 128, "x3", "Arial", 20));
    ASSERT_EQ(rich->getRenderers().size(), 3u);
    EXPECT_EQ(rich->getLineCount(), 1u);
    EXPECT_EQ(label(0)->getTextColor(), Color4B(255, 0, 0, 255));
    EXPECT_EQ(label(2)->getTextColor(), Color4B(0, 255, 0, 128));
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
    for (auto& r : rich->getRenderers()) EXPECT_LE(r->getPositionX() + r->getContentSize().width, 120.01f);

    rich->removeAllElements();
    rich->ignoreContentAdaptWithSize(true);
    rich->pushBackElement(RichElement::makeText(1, Color3B::white(), 255, "a\nb", "Arial", 20));
    EXPECT_EQ(rich->getLineCount(), 2u);
    EXPECT_EQ(label(0)->getString(), "a");
    EXPECT_GT(label(0)->getPositionY(), label(1)->getPositionY());
}

TEST_F(RichTextTest, TextIsNeverReadAsMarkup) {
    rich->pushBackElement(RichElement::makeText(1, Color3B::white(), 255, "[color=ff0000]hi[/color]", "Arial", 20));
    ASSERT_EQ(rich->getRenderers().size(), 1u);
    EXPECT_EQ(label(0)->getString(), "[color=ff0000]hi[/color]");
}

}  // namespace
}  // namespace platform::ui
