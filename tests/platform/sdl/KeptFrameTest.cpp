// A frame kept: a frame whose commands all draw as in the last one is left as it was; one
// in which only a run of commands in the middle changed is drawn again in their boxes
// alone; one whose first commands draw as before (a screen under a translucent mask, a
// dialog over it) starts from a copy of the canvas kept after them. Every frame, whatever
// changed where, is the frame drawn whole by the slow forms, pixel for pixel.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/fs/FileUtils.h"
#include "platform/scene/ClippingNode.h"
#include "platform/scene/DrawNode.h"
#include "platform/scene/Label.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/TextureSource.h"
#include "platform/sdl/CanvasRenderer.h"
#include "platform/sdl/FontCache.h"
#include "platform/sdl/Image.h"
#include "support/Harness.h"
#include "support/SourceTree.h"
#include "support/TempDir.h"
#include "TestPictures.h"

using namespace platform;

namespace {

using test::writePicture;

class KeptFrames : public ::testing::Test {
protected:
    void SetUp() override {
        test::writeOpaquePicture(dir / "backdrop.png", 64, 96);
        writePicture(dir / "soft.png", 48, 40, 2);
        writePicture(dir / "other.png", 48, 40, 3);
        writePicture(dir / "stencil.png", 30, 20, 4);
        writePicture(dir / "panel.png", 36, 30, 5);
        FileUtils::getInstance().addSearchPath(dir.path(), true);
        TextureSource::setSearchRoots({dir.path(), test::fixturesFolder()});
        scene = h.runScene();
        slow.setFastPaths(false);
        build();
    }
    void TearDown() override { TextureSource::reset(); }

    // A screen under a translucent mask with a dialog over it: the screen's backdrop, its
    // pictures, a nine-slice, a clipped strip, shapes, a placeholder and texts; then the
    // mask; then the dialog's panel, its texts and a picture.
    void build() {
        backdrop = Sprite::create("backdrop.png");
        backdrop->setAnchorPoint(Vec2(0, 0));
        backdrop->setScale(10);
        scene->addChild(backdrop);
        screen = Node::create();
        scene->addChild(screen);
        for (int i = 0; i < 6; ++i) {
            auto s = Sprite::create("soft.png");
            s->setPosition(90.5f * static_cast<float>(i) + 40, 130.25f * static_cast<float>(i % 3) + 120);
            s->setScale(0.6f + 0.4f * static_cast<float>(i % 3));
            screen->addChild(s);
            pictures.push_back(s);
        }
        nine = Scale9Sprite::create("panel.png");
        nine->setContentSize(Size(180, 90));
        nine->setPosition(420, 520);
        screen->addChild(nine);
        auto stencil = Sprite::create("stencil.png");
        strip = ClippingNode::create(stencil);
        strip->setAlphaThreshold(0.3f);
        strip->setPosition(150, 640);
        auto bar = LayerColor::create(Color4B(220, 40, 40, 255), 90, 24);
        bar->setPosition(-45, -12);
        strip->addChild(bar);
        screen->addChild(strip);
        shapes = DrawNode::create();
        shapes->drawSolidRect(Vec2(300, 700), Vec2(380, 760), Color4F(0.2f, 0.9f, 0.4f, 1));
        screen->addChild(shapes);
        // Thick borders and round ends, turned and stretched unevenly.
        strokes = DrawNode::create();
        strokes->drawPolygon({Vec2(0, 0), Vec2(60, 10), Vec2(30, 50)}, Color4F(0.9f, 0.9f, 0.1f, 1), 9,
                             Color4F(0.1f, 0.1f, 0.9f, 1));
        strokes->drawSegment(Vec2(-20, -10), Vec2(70, 40), 7, Color4F(0.9f, 0.3f, 0.6f, 0.8f));
        strokes->setPosition(480, 250);
        strokes->setRotation(35);
        strokes->setScale(1.8f, 0.6f);
        auto leaning = Node::create();
        leaning->setScale(1, 1.4f);
        leaning->setRotation(-20);
        leaning->addChild(strokes);
        screen->addChild(leaning);
        below = Label::createWithSystemFont("Under the mask", "Arial", 22);
        below->setPosition(200, 880);
        screen->addChild(below);

        mask = LayerColor::create(Color4B(0, 0, 0, 150), 640, 960);
        scene->addChild(mask);

        auto panel = Scale9Sprite::create("panel.png");
        panel->setContentSize(Size(400, 300));
        panel->setPosition(320, 400);
        scene->addChild(panel);
        title = Label::createWithSystemFont("Top list", "Arial", 26);
        title->setPosition(320, 520);
        scene->addChild(title);
        onTop = Sprite::create("soft.png");
        onTop->setPosition(250, 400);
        scene->addChild(onTop);
    }

    ::testing::AssertionResult drawBoth() {
        fast.render(scene.get());
        slow.render(scene.get());
        return test::sameFrames(fast.frame(), slow.frame());
    }
    // How the fast renderer drew `frames` frames, each matching the slow one.
    struct Drawn {
        int unchanged = 0, resumed = 0, repainted = 0;
    };
    Drawn drawFrames(int frames) {
        const int u = fast.framesUnchanged(), r = fast.framesResumed(), p = fast.framesRepainted();
        for (int i = 0; i < frames; ++i) EXPECT_TRUE(drawBoth()) << "frame " << i;
        return {fast.framesUnchanged() - u, fast.framesResumed() - r, fast.framesRepainted() - p};
    }
    // A missing picture under the mask, which draws as a placeholder with its name.
    void addPlaceholder() {
        missing = Sprite::create("no/such/picture.png");
        missing->setPosition(520, 820);
        missing->setScale(2);
        screen->addChild(missing);
    }

    test::TempDir dir;
    test::Harness h;
    std::shared_ptr<Scene> scene;
    std::shared_ptr<Sprite> backdrop;
    std::shared_ptr<Node> screen;
    std::vector<std::shared_ptr<Sprite>> pictures;
    std::shared_ptr<Scale9Sprite> nine;
    std::shared_ptr<ClippingNode> strip;
    std::shared_ptr<DrawNode> shapes, strokes;
    std::shared_ptr<Sprite> missing, onTop;
    std::shared_ptr<Label> below, title;
    std::shared_ptr<LayerColor> mask;
    sdl::CanvasRenderer fast{Size(640, 960), std::make_shared<sdl::FontCache>()};
    sdl::CanvasRenderer slow{Size(640, 960), std::make_shared<sdl::FontCache>()};
};

TEST_F(KeptFrames, AFrameThatDrawsAsTheLastIsLeftAsItWas) {
    EXPECT_EQ(drawFrames(1).unchanged, 0);
    const Drawn d = drawFrames(3);
    EXPECT_EQ(d.unchanged, 3);
    EXPECT_EQ(d.resumed, 0);
    // A change anywhere draws again.
    below->setPositionX(201);
    EXPECT_EQ(drawFrames(1).unchanged, 0);
}

// Each change, then a few frames: the frame of the change and those after it match the
// frames drawn whole, with the placeholder and without. Without it, a change of a small
// part is drawn again in its boxes alone; a change over the mask is drawn in its boxes or
// from the kept copy of what lies under it.
class KeptFramesOverEveryChange : public KeptFrames, public ::testing::WithParamInterface<bool> {};

TEST_P(KeptFramesOverEveryChange, EveryChangeIsDrawnAsTheWholeFrameWouldBe) {
    const bool withPlaceholder = GetParam();
    if (withPlaceholder) addPlaceholder();
    struct Case {
        const char* change;
        bool aboveTheMask;
        std::function<void()> apply;
    };
    const Case cases[] = {
        {"a text over the mask changes", true, [&] { title->setString("Top list, page 2"); }},
        {"a picture over the mask moves", true, [&] { onTop->setPosition(260.5f, 380.25f); }},
        {"a picture over the mask hides", true, [&] { onTop->setVisible(false); }},
        {"a picture over the mask is tinted", true, [&] { title->setColor(Color3B(250, 200, 20)); }},
        {"a text under the mask changes", false, [&] { below->setString("Changed under the mask"); }},
        {"a picture under the mask moves", false, [&] { pictures[2]->setPosition(301.25f, 377.5f); }},
        {"a picture under the mask hides", false, [&] { pictures[3]->setVisible(false); }},
        {"a picture under the mask shows again", false, [&] { pictures[3]->setVisible(true); }},
        {"a picture under the mask fades", false, [&] { pictures[1]->setOpacity(90); }},
        {"a picture under the mask is tinted", false, [&] { pictures[4]->setColor(Color3B(90, 200, 250)); }},
        {"a picture under the mask turns grey", false, [&] { pictures[0]->setProgram(Program::Grey); }},
        {"a picture under the mask shows another file", false, [&] { pictures[5]->setTexture("other.png"); }},
        {"a picture under the mask is flipped", false, [&] { pictures[5]->setFlippedX(true); }},
        {"the screen under the mask fades as a whole", false, [&] { screen->setOpacity(200); }},
        {"a nine-slice under the mask grows", false, [&] { nine->setContentSize(Size(220, 120)); }},
        {"a clipping stencil under the mask moves", false, [&] { strip->getStencil()->setPositionX(-15); }},
        {"shapes under the mask change", false,
         [&] { shapes->drawSolidRect(Vec2(20, 20), Vec2(90, 60), Color4F(0.9f, 0.2f, 0.2f, 1)); }},
        {"turned and stretched strokes under the mask move", false, [&] { strokes->setPosition(470.5f, 262.25f); }},
        {"turned and stretched strokes under the mask turn", false, [&] { strokes->setRotation(80); }},
        {"a picture under the mask is lifted over the dialog", false, [&] { pictures[1]->setGlobalZOrder(10); }},
        {"a node under the mask goes", false, [&] { pictures[4]->removeFromParent(); }},
        {"the mask darkens", false, [&] { mask->setOpacity(200); }},
        {"the mask hides", false, [&] { mask->setVisible(false); }},
        {"the mask shows again", false, [&] { mask->setVisible(true); }},
    };
    ASSERT_EQ(drawFrames(3).unchanged, 2);
    // The first change over the mask draws the frame whole and keeps the copy of what is under it.
    title->setString("Top list, page 1");
    ASSERT_EQ(drawFrames(1).resumed, 0);
    int repainted = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        c.apply();
        const Drawn first = drawFrames(1);
        EXPECT_EQ(first.unchanged, 0);
        if (c.aboveTheMask) EXPECT_EQ(first.resumed + first.repainted, 1);
        repainted += first.repainted;
        // Settled again: the frame after the change is left as it was.
        EXPECT_EQ(drawFrames(2).unchanged, 2);
    }
    // A placeholder's name is placed by the whole frame's texts: with one, nothing is
    // drawn in part.
    if (withPlaceholder)
        EXPECT_EQ(repainted, 0);
    else
        EXPECT_GT(repainted, 10);
}

INSTANTIATE_TEST_SUITE_P(KeptFrames, KeptFramesOverEveryChange, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "WithAPlaceholder" : "WithoutPlaceholders"; });

// Pictures moving between a field and the bars drawn over it, each frame, some crossing
// one another and the bars: each frame is drawn again in the boxes they left and took.
TEST_F(KeptFrames, PicturesMovingUnderTheBarsAreDrawnAgainInTheirBoxesAlone) {
    auto bar = LayerColor::create(Color4B(30, 30, 40, 200), 640, 120);
    bar->setPosition(0, 300);
    scene->addChild(bar);
    drawFrames(2);
    int repainted = 0;
    for (int i = 0; i < 30; ++i) {
        pictures[0]->setPosition(60 + static_cast<float>(i) * 7.5f, 330 + static_cast<float>(i % 4) * 3.25f);
        pictures[2]->setPosition(400 - static_cast<float>(i) * 5.25f, 360);
        pictures[3]->setOpacity(static_cast<uint8_t>(255 - i * 6));
        if (i % 3 == 0) nine->setContentSize(Size(180 + static_cast<float>(i), 90));
        if (i == 11) title->setString("Round " + std::to_string(i));
        const Drawn d = drawFrames(1);
        EXPECT_EQ(d.repainted, 1) << "frame " << i;
        repainted += d.repainted;
    }
    EXPECT_EQ(repainted, 30);
}

// A placeholder writes its name only where no later text crosses it: a text over the
// mask that comes to cross the name of a placeholder under it takes the name away, and
// gives it back when it moves off again.
TEST_F(KeptFrames, ATextOverTheMaskThatComesToCrossAPlaceholdersNameTakesItAway) {
    addPlaceholder();
    drawFrames(3);
    const Vec2 name = missing->convertToWorldSpace(Vec2(20, missing->getContentSize().height - 8));
    auto crossing = Label::createWithSystemFont("Crossing", "Arial", 20);
    crossing->setPosition(name.x + 400, name.y);
    scene->addChild(crossing);
    drawFrames(3);
    const sdl::Image before = fast.frame();
    crossing->setPosition(name);
    EXPECT_EQ(drawFrames(1).resumed, 0);  // drawn whole: the copy held the name
    EXPECT_FALSE(before.pixels() == fast.frame().pixels());
    drawFrames(2);
    crossing->setPosition(name.x + 400, name.y);
    drawFrames(3);
    EXPECT_TRUE(before.pixels() == fast.frame().pixels());
}

// A flash over the whole screen, changing every frame, is drawn over the kept copy of what
// lies beneath; the bottom changing every frame draws the whole frame, and once it stops
// the copy is kept again.
TEST_F(KeptFrames, AFlashOverTheWholeScreenIsDrawnOverTheKeptCopyOfWhatLiesBeneath) {
    auto flash = LayerColor::create(Color4B(255, 255, 255, 20), 640, 960);
    scene->addChild(flash);
    drawFrames(2);
    int resumed = 0;
    for (int i = 0; i < 20; ++i) {
        flash->setOpacity(static_cast<uint8_t>(21 + i * 3));
        resumed += drawFrames(1).resumed;
    }
    EXPECT_EQ(resumed, 19);  // the first of them keeps the copy
    for (int i = 0; i < 40; ++i) {
        backdrop->setPositionX(static_cast<float>((i + 1) % 2));
        flash->setOpacity(static_cast<uint8_t>(100 - i));
        EXPECT_EQ(drawFrames(1).resumed, 0) << "frame " << i;
    }
    resumed = 0;
    for (int i = 0; i < 100; ++i) {
        flash->setOpacity(static_cast<uint8_t>(20 + i));
        resumed += drawFrames(1).resumed;
    }
    EXPECT_GT(resumed, 30);
}

}  // namespace
