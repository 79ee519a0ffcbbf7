// Characters the label's own font has no glyph for (a CJK name a player types, the
// full-width colon of some texts) are drawn from the fallback font, on the same base
// line, in labels, rich texts and edit boxes alike.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/scene/FontMap.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TextLayout.h"
#include "platform/scene/Utf8.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/RichText.h"
#include "support/Harness.h"
#include "support/ScreenshotCheck.h"
#include "support/SingletonScope.h"

using namespace platform;

namespace {

class FallbackFont : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(FontMap::kFallback)) GTEST_SKIP() << "no fallback font installed (scripts/setup)";
        scene = h.runScene();
        shots = std::make_unique<test::ScreenshotCheck>();
    }
    void TearDown() override { shots.reset(); }

    // The drawn (not black) pixels of an area in design points, and their vertical extent.
    struct Ink {
        int pixels = 0;
        float bottom = 1e9f, top = -1;
    };
    Ink inkIn(const Rect& area) const {
        Ink ink;
        for (float y = area.getMinY() + 0.5f; y < area.getMaxY(); ++y)
            for (float x = area.getMinX() + 0.5f; x < area.getMaxX(); ++x) {
                Color4B c = shots->at(x, y);
                if (c.r + c.g + c.b < 120) continue;
                ++ink.pixels;
                ink.bottom = std::min(ink.bottom, y);
                ink.top = std::max(ink.top, y);
            }
        return ink;
    }
    // Where each of the characters of a line of text drawn from `left` stands: from the
    // pen position before it to the one after it.
    static std::pair<float, float> span(const std::u32string& text, size_t index, const TextStyle& style, float left) {
        return {left + TextLayout::measure(std::u32string_view(text).substr(0, index), style),
                left + TextLayout::measure(std::u32string_view(text).substr(0, index + 1), style)};
    }

    test::Harness h;
    test::SingletonScope singletons;
    std::shared_ptr<Scene> scene;
    std::unique_ptr<test::ScreenshotCheck> shots;
};

TEST_F(FallbackFont, ALabelDrawsTheCharactersItsFontLacks) {
    const std::string typed = "Zoë龍：";
    auto label = Label::createWithSystemFont(typed, "Arial", 40);
    label->setAnchorPoint({0, 0});
    label->setPosition(100, 500);
    scene->addChild(label);
    shots->take();
    const std::u32string text = Utf8::decode(typed);
    TextStyle style{label->getFontFile(), 40, 0, 0};
    const float bottom = 500, top = 500 + label->getContentSize().height;
    struct Case {
        size_t index;
        int least;  // a dense ideograph, a letter, two dots
    };
    const Case cases[] = {{0, 100}, {3, 250}, {4, 20}};
    Ink z;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        auto [from, to] = span(text, c.index, style, 100);
        // The full-width characters have a full-width advance, not the font's empty box.
        if (c.index >= 3) EXPECT_GT(to - from, 30);
        Ink ink = inkIn(Rect(from, bottom, to - from, top - bottom));
        EXPECT_GT(ink.pixels, c.least);
        if (c.index == 0) z = ink;
        // The ideograph stands on the same line as the letters: it reaches down to the
        // base line and up about as high as a capital.
        if (c.index == 3) {
            EXPECT_NEAR(ink.bottom, z.bottom, 6);
            EXPECT_NEAR(ink.top, z.top, 8);
        }
    }
}

TEST_F(FallbackFont, EditBoxesAndRichTextsDrawTypedCjkNames) {
    auto box = ui::EditBox::create({400, 60});
    box->setFontSize(30);
    box->setPosition({320, 700});
    scene->addChild(box);
    box->attachWithIME();  // as a tap on the box does
    box->insertText("Zoë龍");
    auto rich = ui::RichText::create();
    rich->pushBackElement(ui::RichElement::makeText(1, Color3B::white(), 255, "龍：", "Arial", 30));
    rich->setAnchorPoint({0, 0});
    rich->setPosition({100, 300});
    scene->addChild(rich);
    shots->take();
    ASSERT_EQ(box->getText(), "Zoë龍");
    // The typed text starts at its first ink; the ideograph follows "Zoë".
    const Rect boxRect = box->getBoundingBox();
    float left = boxRect.getMaxX();
    for (float x = boxRect.getMinX(); x < boxRect.getMaxX() && left == boxRect.getMaxX(); ++x)
        if (inkIn(Rect(x, boxRect.getMinY(), 1, boxRect.size.height)).pixels > 0) left = x;
    const Label& typed = *box->getVirtualRenderer();
    TextStyle style{typed.getFontFile(), typed.getFontSize(), 0, 0};
    const float ideograph = left + TextLayout::measure(U"Zoë", style);
    EXPECT_GT(inkIn(Rect(ideograph, boxRect.getMinY(), 28, boxRect.size.height)).pixels, 150);
    EXPECT_GT(inkIn(Rect(100, 300, 30, rich->getContentSize().height)).pixels, 150);
    EXPECT_GT(inkIn(Rect(130, 300, 30, rich->getContentSize().height)).pixels, 10);
}

}  // namespace
