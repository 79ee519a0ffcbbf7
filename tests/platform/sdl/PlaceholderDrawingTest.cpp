// How the desktop backend draws a picture that is not there: an opaque field in a thin
// frame that hides what lies beneath, with the file's name written small and unscaled in
// its top-left corner, out of the way of the texts drawn over it. Checked in the pixels
// of real frames and in stored pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/scene/Label.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/TextureSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "support/Harness.h"
#include "support/ScreenshotCheck.h"
#include "support/SingletonScope.h"
#include "support/SourceTree.h"

using namespace platform;

namespace {

bool same(Color4B a, Color4B b, int tol = 2) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

// The name is written near white; fields and frames are darker tints.
bool light(Color4B c) { return c.r > 150 && c.g > 150 && c.b > 150; }

class PlaceholderDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        TextureSource::setSearchRoots({test::fixturesFolder()});
        scene = h.runScene();
        shots = std::make_unique<test::ScreenshotCheck>();
    }
    void TearDown() override {
        shots.reset();
        TextureSource::reset();
    }

    // Pixels of `area` (design points) that `pick` accepts.
    int count(const Rect& area, bool (*pick)(Color4B)) const {
        int n = 0;
        for (float y = area.getMinY() + 0.5f; y < area.getMaxY(); ++y)
            for (float x = area.getMinX() + 0.5f; x < area.getMaxX(); ++x) n += pick(shots->at(x, y));
        return n;
    }
    // Pixels of `area` that differ from `colour`.
    int differing(const Rect& area, Color4B colour) const {
        int n = 0;
        for (float y = area.getMinY() + 0.5f; y < area.getMaxY(); ++y)
            for (float x = area.getMinX() + 0.5f; x < area.getMaxX(); ++x) n += !same(shots->at(x, y), colour);
        return n;
    }

    // Busy content: stripes of colour and a line of text over the lower half of the screen.
    void addBusyContent() {
        const Color4B stripes[] = {{200, 40, 40, 255}, {40, 200, 40, 255}, {40, 40, 200, 255}, {220, 220, 40, 255}};
        for (int k = 0; k < 16; ++k) {
            auto s = LayerColor::create(stripes[k % 4], 40, 480);
            s->setPosition(static_cast<float>(k) * 40, 0);
            scene->addChild(s);
        }
        auto text = Label::createWithSystemFont("Text under the panel", "Arial", 30);
        text->setPosition(320, 240);
        scene->addChild(text);
    }

    test::Harness h;
    test::SingletonScope singletons;
    std::shared_ptr<Scene> scene;
    std::unique_ptr<test::ScreenshotCheck> shots;
};

TEST_F(PlaceholderDrawing, APanelWithoutItsPictureHidesWhatLiesBeneath) {
    addBusyContent();
    auto panel = ui::ImageView::create("ui/dialog_frame.png");
    panel->setScale9Enabled(true);
    panel->setContentSize({400, 300});
    panel->setPosition({320, 240});
    scene->addChild(panel);
    shots->take();
    ASSERT_TRUE(panel->isPlaceholder());
    // Inside the frame and below the name's corner, one flat colour: no stripe, no text.
    const Color4B field = shots->at(320, 150);
    EXPECT_EQ(differing(Rect(122, 92, 396, 260), field), 0);
    // The frame is one pixel: just inside it the field begins.
    EXPECT_FALSE(same(shots->at(120.5f, 240), field));
    EXPECT_TRUE(same(shots->at(121.5f, 240), field));
    // The name stands in the top-left corner, inside the box.
    EXPECT_GT(count(Rect(122, 372, 120, 16), light), 20);
    EXPECT_TRUE(shots->matches("tests/fixtures/screens/placeholder_panel_over_content.png"));
}

TEST_F(PlaceholderDrawing, AButtonCaptionStaysReadableOverItsPlaceholder) {
    struct Case {
        const char* why;
        Size size;
        bool nameShown;
    };
    const Case cases[] = {
        {"a tall button has room for the name above the caption", {240, 90}, true},
        {"a low button's caption would cross the name: the name is left out", {240, 40}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        scene->removeAllChildren();
        auto button = ui::Button::create("ui/btn_login_long_name.png");
        button->ignoreContentAdaptWithSize(false);
        button->setContentSize(c.size);
        button->setTitleText("Log in");
        button->setTitleFontSize(24);
        button->setPosition({320, 480});
        scene->addChild(button);
        shots->take();
        const Rect box = button->getBoundingBox();
        const Rect caption = button->getTitleRenderer()->getBoundingBox();
        const Rect captionOnScreen(box.origin.x + caption.origin.x, box.origin.y + caption.origin.y,
                                   caption.size.width, caption.size.height);
        // The caption is the only light thing in its box: no letter of the name runs into it.
        auto reference = LayerColor::create(shots->at(box.getMaxX() - 3, box.getMinY() + 3), c.size.width - 2,
                                            c.size.height - 2);
        reference->setPosition(box.origin.x + 1, box.origin.y + 1);
        auto alone = Label::createWithSystemFont("Log in", button->getTitleFontName(), 24);
        alone->setPosition(box.getMidX(), box.getMidY());
        const int captionLight = count(captionOnScreen, light);
        const int nameLight = count(Rect(box.getMinX() + 2, box.getMaxY() - 18, 60, 16), light);
        scene->removeAllChildren();
        scene->addChild(reference);
        scene->addChild(alone);
        shots->take();
        EXPECT_EQ(captionLight, count(captionOnScreen, light));
        EXPECT_GT(captionLight, 50);
        EXPECT_EQ(nameLight > 20, c.nameShown) << nameLight;
        EXPECT_TRUE(c.nameShown || nameLight == 0) << nameLight;
    }
    scene->removeAllChildren();
    auto button = ui::Button::create("ui/btn_start.png");
    button->ignoreContentAdaptWithSize(false);
    button->setContentSize({240, 90});
    button->setTitleText("Start");
    button->setTitleFontSize(30);
    button->setPosition({320, 480});
    scene->addChild(button);
    EXPECT_TRUE(shots->matches("tests/fixtures/screens/placeholder_button_caption.png"));
}

TEST_F(PlaceholderDrawing, AStretchedBackgroundShowsItsNameSmall) {
    auto bg = Sprite::create("bg/login_bg.jpg");
    ASSERT_TRUE(bg->isPlaceholder());
    const Size own = bg->getContentSize();
    bg->setScale(640 / own.width, 960 / own.height);
    bg->setPosition(320, 480);
    scene->addChild(bg);
    shots->take();
    // The name keeps to a band of one small line at the top; the rest is one field.
    const Color4B field = shots->at(320, 480);
    EXPECT_GT(count(Rect(2, 940, 200, 18), light), 20);
    EXPECT_EQ(differing(Rect(2, 2, 636, 936), field), 0);
    EXPECT_EQ(count(Rect(200, 940, 438, 18), light), 0);
    // A thin frame even at this scale.
    EXPECT_TRUE(same(shots->at(1.5f, 480), field));
    EXPECT_TRUE(shots->matches("tests/fixtures/screens/placeholder_stretched.png"));
}

TEST_F(PlaceholderDrawing, ANineSlicePlaceholderWritesItsNameUnstretched) {
    auto frame = Scale9Sprite::create("ui/public/frame_nine.png", Rect(10, 10, 44, 44));
    ASSERT_TRUE(frame->isPlaceholder());
    frame->setContentSize({560, 160});
    frame->setPosition(320, 480);
    scene->addChild(frame);
    auto small = Scale9Sprite::create("ui/public/frame_nine.png", Rect(10, 10, 44, 44));
    small->setContentSize({110, 40});
    small->setPosition(320, 300);
    scene->addChild(small);
    shots->take();
    // The same name, as wide and as tall, in the big box and the small one.
    const int big = count(Rect(42, 540, 120, 18), light);
    const int little = count(Rect(267, 302, 120, 18), light);
    EXPECT_GT(big, 20);
    EXPECT_EQ(big, little);
    EXPECT_EQ(count(Rect(42, 402, 556, 136), light), 0);
    EXPECT_TRUE(shots->matches("tests/fixtures/screens/placeholder_nine_slice.png"));
}

TEST_F(PlaceholderDrawing, StackedPlaceholdersShowOneNameAtATime) {
    auto logo = Sprite::create("ui/logo.png");
    logo->setAnchorPoint({0, 1});
    logo->setPosition(100, 800);
    logo->setScale(3);
    scene->addChild(logo);
    // The shine covers the logo's corner, name and all: its own name is the one shown.
    auto shine = Sprite::create("ui/shine.png");
    shine->setAnchorPoint({0, 1});
    shine->setPosition(100, 800);
    shine->setScale(2);
    scene->addChild(shine);
    shots->take();
    const int both = count(Rect(102, 780, 120, 18), light);
    logo->removeFromParent();
    shots->take();
    EXPECT_GT(both, 20);
    EXPECT_EQ(both, count(Rect(102, 780, 120, 18), light));
}

}  // namespace
