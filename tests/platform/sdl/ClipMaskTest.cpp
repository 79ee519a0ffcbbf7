// Clipping on the drawn frame: a clipping node's mask is kept between frames and stamped
// again only when its stencil or where it stands changes, holds bytes only for its
// stencil's box (none for a plain rectangle), and the frames drawn with the kept masks and
// the canvas's fast forms are the frames the slow forms draw, pixel for pixel.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <random>

#include "platform/fs/FileUtils.h"
#include "platform/scene/ClippingNode.h"
#include "platform/scene/Director.h"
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
#include "platform/ui/Layout.h"
#include "support/Harness.h"
#include "support/SourceTree.h"
#include "support/TempDir.h"
#include "TestPictures.h"

using namespace platform;

namespace {

using test::writeOpaquePicture;
using test::writePicture;

class ClipMasks : public ::testing::Test {
protected:
    void SetUp() override {
        writePicture(dir / "soft.png", 48, 40, 1);
        writePicture(dir / "stencil.png", 30, 20, 2);
        writeOpaquePicture(dir / "opaque.png", 64, 48);
        FileUtils::getInstance().addSearchPath(dir.path(), true);
        TextureSource::setSearchRoots({dir.path(), test::fixturesFolder()});
        scene = h.runScene();
        slow.setFastPaths(false);
    }
    void TearDown() override { TextureSource::reset(); }

    // Draws the scene with both renderers; the frames must be the same.
    ::testing::AssertionResult drawBoth() {
        fast.render(scene.get());
        slow.render(scene.get());
        return test::sameFrames(fast.frame(), slow.frame());
    }
    int stampsOf(const std::function<void()>& change) {
        const int before = fast.masksStamped();
        change();
        EXPECT_TRUE(drawBoth());
        return fast.masksStamped() - before;
    }

    // A card's strip: an inverted clipping node whose stencil is a picture tested by alpha.
    std::shared_ptr<ClippingNode> strip(Vec2 at) {
        auto stencil = Sprite::create("soft.png");
        auto clip = ClippingNode::create(stencil);
        clip->setInverted(true);
        clip->setAlphaThreshold(0.2f);
        clip->setPosition(at);
        auto bar = LayerColor::create(Color4B(220, 40, 40, 255), 90, 24);
        bar->setPosition(-45, -12);
        clip->addChild(bar);
        scene->addChild(clip);
        return clip;
    }

    test::TempDir dir;
    test::Harness h;
    std::shared_ptr<Scene> scene;
    sdl::CanvasRenderer fast{Size(640, 960), std::make_shared<sdl::FontCache>()};
    sdl::CanvasRenderer slow{Size(640, 960), std::make_shared<sdl::FontCache>()};
};

TEST_F(ClipMasks, FastFormsDrawTheFramesTheSlowFormsDraw) {
    // Pictures upright, shrunk, grown, flipped, turned, tinted, faded and greyed.
    for (int i = 0; i < 12; ++i) {
        auto s = Sprite::create(i % 3 ? "soft.png" : "sheets/grid.png");
        s->setPosition(37.3f * static_cast<float>(i) + 20, 61.7f * static_cast<float>(i % 5) + 30);
        s->setScale(0.35f + 0.3f * static_cast<float>(i % 4));
        if (i % 4 == 1) s->setFlippedX(true);
        if (i == 5) s->setRotation(30);
        if (i == 6) s->setColor(Color3B(250, 120, 30));
        if (i == 7) s->setOpacity(140);
        if (i == 8) s->setProgram(Program::Grey);
        scene->addChild(s);
    }
    auto missing = Sprite::create("no/such/picture.png");
    missing->setPosition(500, 800);
    scene->addChild(missing);
    auto nine = Scale9Sprite::create("sheets/panel.png");
    nine->setContentSize(Size(150, 70));
    nine->setPosition(420, 600);
    scene->addChild(nine);
    auto label = Label::createWithSystemFont("Clipped text 123", "Arial", 22);
    label->setPosition(300, 420);
    scene->addChild(label);
    auto veil = LayerColor::create(Color4B(0, 80, 200, 255), 200.5f, 120.25f);
    veil->setOpacity(100);
    veil->setPosition(33.5f, 700.75f);
    scene->addChild(veil);

    // Clips of every kind: a rectangle stencil, a circle, an inverted picture stencil, a
    // clipped panel, a turned panel, and a clipping node inside a panel.
    auto rectStencil = DrawNode::create();
    rectStencil->drawSolidRect(Vec2(0, 0), Vec2(60.5f, 45), Color4F(1, 1, 1, 1));
    auto rectClip = ClippingNode::create(rectStencil);
    rectClip->setPosition(100, 500);
    auto inRect = Sprite::create("soft.png");
    inRect->setPosition(30, 20);
    inRect->setScale(1.6f);
    rectClip->addChild(inRect);
    scene->addChild(rectClip);

    auto circle = DrawNode::create();
    circle->drawDot(Vec2(0, 0), 35, Color4F(1, 1, 1, 1));
    auto circleClip = ClippingNode::create(circle);
    circleClip->setPosition(520, 300);
    auto inCircle = LayerColor::create(Color4B(30, 200, 90, 255), 100, 100);
    inCircle->setPosition(-50, -50);
    circleClip->addChild(inCircle);
    scene->addChild(circleClip);

    auto card = strip(Vec2(200, 200));

    auto panel = ui::Layout::create();
    panel->setContentSize(Size(130, 90));
    panel->setPosition(Vec2(380, 100));
    panel->setClippingEnabled(true);
    panel->setBackGroundColor(Color3B(40, 60, 90));
    auto inPanel = Sprite::create("soft.png");
    inPanel->setPosition(120, 45);
    inPanel->setScale(2);
    panel->addChild(inPanel);
    auto nested = ClippingNode::create(Sprite::create("stencil.png"));
    nested->setAlphaThreshold(0.5f);
    nested->setPosition(20, 30);
    auto inNested = LayerColor::create(Color4B(250, 250, 0, 255), 60, 60);
    inNested->setPosition(-30, -30);
    nested->addChild(inNested);
    panel->addChild(nested);
    scene->addChild(panel);

    auto turned = ui::Layout::create();
    turned->setContentSize(Size(80, 60));
    turned->setPosition(Vec2(120, 820));
    turned->setRotation(20);
    turned->setClippingEnabled(true);
    auto inTurned = LayerColor::create(Color4B(200, 0, 200, 255), 200, 200);
    inTurned->setPosition(-60, -60);
    turned->addChild(inTurned);
    scene->addChild(turned);

    ASSERT_TRUE(drawBoth());
    // The kept masks serve the next frames, and changes reach them.
    ASSERT_TRUE(drawBoth());
    card->getStencil()->setPositionX(-20);
    rectClip->setPosition(101.5f, 480.25f);
    panel->setPosition(Vec2(360, 110));
    circleClip->setScale(0.7f);
    nested->setInverted(true);
    ASSERT_TRUE(drawBoth());
    // Off the canvas's edge, and gone.
    circleClip->setPosition(630, 950);
    card->removeFromParent();
    ASSERT_TRUE(drawBoth());
    ASSERT_TRUE(drawBoth());
}

// A battle's cards: shrunk pictures, some mirrored, each with its inverted strip, bobbing
// up and down by fractions of a pixel, so that every frame stamps the strips again and
// reads other texel rows.
TEST_F(ClipMasks, ShrunkCardsBobbingByFractionsOfAPixelDrawTheSlowFrames) {
    std::vector<std::shared_ptr<Node>> cards;
    for (int i = 0; i < 6; ++i) {
        auto card = Node::create();
        card->setScale(i % 2 ? 0.6f : 0.7f);
        card->setPosition(60.0f + 95.3f * static_cast<float>(i), 300.4f + 7.0f * static_cast<float>(i));
        auto art = Sprite::create("soft.png");
        art->setFlippedX(i >= 3);
        card->addChild(art);
        auto stencil = Sprite::create("stencil.png");
        stencil->setPositionX(static_cast<float>(5 * i - 12));
        auto clip = ClippingNode::create(stencil);
        clip->setInverted(true);
        clip->setAlphaThreshold(0.2f);
        clip->setPosition(0, -26);
        auto bar = Sprite::create("soft.png");
        bar->setScaleY(0.4f);
        clip->addChild(bar);
        card->addChild(clip);
        scene->addChild(card);
        cards.push_back(card);
    }
    for (int frame = 0; frame < 24; ++frame) {
        for (size_t i = 0; i < cards.size(); ++i)
            cards[i]->setPositionY(cards[i]->getPositionY() + (frame < 12 ? 0.067f : -0.071f) * static_cast<float>(i + 1));
        ASSERT_TRUE(drawBoth()) << "frame " << frame;
    }
}

TEST_F(ClipMasks, AKeptMaskIsStampedAgainOnlyWhenItsStencilOrPlaceChanges) {
    auto holder = Node::create();
    scene->addChild(holder);
    auto stencil = Sprite::create("soft.png");
    auto clip = ClippingNode::create(stencil);
    clip->setAlphaThreshold(0.2f);
    clip->setPosition(300, 300);
    auto child = LayerColor::create(Color4B(220, 40, 40, 255), 90, 24);
    clip->addChild(child);
    holder->addChild(clip);
    EXPECT_EQ(stampsOf([] {}), 1) << "the first frame stamps the mask";

    struct Case {
        const char* change;
        std::function<void()> apply;
        int stamps;
    };
    const Case cases[] = {
        {"nothing", [] {}, 0},
        {"a child of the clipping node moves", [&] { child->setPosition(-20, 5); }, 0},
        {"the clipping node turns inverted", [&] { clip->setInverted(true); }, 0},
        {"the stencil moves", [&] { stencil->setPositionX(12); }, 1},
        {"the clipping node moves", [&] { clip->setPosition(310, 290); }, 1},
        {"a parent scales", [&] { holder->setScale(1.2f); }, 1},
        {"the stencil fades (the alpha test moves)", [&] { stencil->setOpacity(120); }, 1},
        {"the stencil's picture changes", [&] { stencil->setTexture("stencil.png"); }, 1},
        {"the alpha threshold changes", [&] { clip->setAlphaThreshold(0.6f); }, 1},
        {"nothing again", [] {}, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(stampsOf(c.apply), c.stamps) << c.change;
}

TEST_F(ClipMasks, MasksHoldOnlyTheirStencilsBoxAndRectanglesNone) {
    auto card = strip(Vec2(320, 480));
    ASSERT_TRUE(drawBoth());
    // The 48 x 40 picture: its box, a pixel more at the edges at most; not the canvas.
    EXPECT_GT(fast.maskBytes(), 0u);
    EXPECT_LE(fast.maskBytes(), 49u * 41u);

    auto rect = DrawNode::create();
    rect->drawSolidRect(Vec2(0, 0), Vec2(50, 50), Color4F(1, 1, 1, 1));
    auto rectClip = ClippingNode::create(rect);
    rectClip->setInverted(true);
    rectClip->addChild(LayerColor::create(Color4B(0, 0, 200, 255), 100, 100));
    scene->addChild(rectClip);
    auto panel = ui::Layout::create();
    panel->setContentSize(Size(100, 100));
    panel->setClippingEnabled(true);
    panel->setPosition(Vec2(100, 700));
    panel->addChild(LayerColor::create(Color4B(0, 200, 0, 255), 300, 300));
    scene->addChild(panel);
    card->removeFromParent();
    ASSERT_TRUE(drawBoth());
    EXPECT_EQ(fast.maskBytes(), 0u) << "rectangles clip by their box; the removed card's mask went";
}

// What opaque pictures and colour layers draw over wholly is left out of the frame, which
// stays the slow forms' frame pixel for pixel: a cover hides only what lies inside the
// pixels it sets, within its clip when that is a box; a faded or see-through picture, or
// one under a stencil, hides nothing; texts and placeholders are always drawn.
TEST_F(ClipMasks, WhatOpaqueDrawingsCoverWhollyIsLeftOutOfTheSameFrame) {
    auto soft = [&](std::shared_ptr<Node> parent, Vec2 at, float scale) {
        auto s = Sprite::create("soft.png");
        s->setPosition(at);
        s->setScale(scale);
        parent->addChild(s);
        return s;
    };
    auto opaque = [&](std::shared_ptr<Node> parent, Vec2 at, float scaleX, float scaleY) {
        auto s = Sprite::create("opaque.png");
        s->setPosition(at);
        s->setScaleX(scaleX);
        s->setScaleY(scaleY);
        parent->addChild(s);
        return s;
    };
    // Under a shrunk, mirrored cover (146 x 120 pixels around 150.3, 700.6): two pictures, a
    // colour layer and a nine-slice inside it, hidden; one across its edge, a text and a
    // missing picture inside it, drawn.
    soft(scene, Vec2(140, 690), 0.8f);
    soft(scene, Vec2(170, 720), 0.5f);
    auto layer = LayerColor::create(Color4B(200, 30, 30, 255), 40, 30);
    layer->setPosition(110.5f, 660.25f);
    scene->addChild(layer);
    auto nine = Scale9Sprite::create("sheets/panel.png");
    nine->setContentSize(Size(60, 40));
    nine->setPosition(150, 700);
    scene->addChild(nine);
    soft(scene, Vec2(80, 700), 1);
    auto label = Label::createWithSystemFont("Under", "Arial", 20);
    label->setPosition(150, 700);
    scene->addChild(label);
    auto missing = Sprite::create("no/such/picture.png");
    missing->setPosition(150, 700);
    missing->setScale(0.5f);
    scene->addChild(missing);
    auto cover = opaque(scene, Vec2(150.3f, 700.6f), -2.3f, 2.5f);
    cover->setProgram(Program::Grey);  // the grey program keeps every alpha

    // An opaque colour layer hides a picture inside it.
    soft(scene, Vec2(420, 760), 0.6f);
    auto wall = LayerColor::create(Color4B(20, 90, 160, 255), 120.5f, 90.25f);
    wall->setPosition(360.25f, 700.5f);
    scene->addChild(wall);

    // In a clipped panel the cover hides what lies inside the panel and inside itself; the
    // picture under its outside part, which the panel cuts away, still shows.
    soft(scene, Vec2(190, 300), 0.5f);
    auto panel = ui::Layout::create();
    panel->setContentSize(Size(100, 120));
    panel->setPosition(Vec2(60, 250));
    panel->setClippingEnabled(true);
    soft(panel, Vec2(40, 50), 0.5f);
    opaque(panel, Vec2(60, 50), 3, 3);
    scene->addChild(panel);

    // Hiding nothing: a faded cover, a see-through one, and a cover under a circle stencil.
    soft(scene, Vec2(400, 300), 0.5f);
    opaque(scene, Vec2(400, 300), 2, 2)->setOpacity(200);
    soft(scene, Vec2(560, 300), 0.4f);
    soft(scene, Vec2(560, 300), 2);
    soft(scene, Vec2(400, 100), 0.5f);
    auto circle = DrawNode::create();
    circle->drawDot(Vec2(0, 0), 60, Color4F(1, 1, 1, 1));
    auto round = ClippingNode::create(circle);
    round->setPosition(400, 100);
    opaque(round, Vec2(0, 0), 2, 2);
    scene->addChild(round);

    ASSERT_TRUE(drawBoth());
    EXPECT_EQ(fast.commandsHidden(), 6);
    // Moved by fractions of a pixel, the covers hide by their new places.
    cover->setPosition(151.45f, 699.3f);
    wall->setPosition(361.7f, 701.1f);
    ASSERT_TRUE(drawBoth());
    EXPECT_EQ(fast.commandsHidden(), 12);
    // Moved off what they covered, they hide nothing of it.
    cover->setPosition(500, 500);
    wall->setPosition(10, 10);
    panel->setPosition(Vec2(260, 250));
    ASSERT_TRUE(drawBoth());
    EXPECT_EQ(fast.commandsHidden(), 13) << "only the panel's own picture, inside its cover";
}

// A picture drawn with the same tint, fade or program in two frames running is shaded once
// into a kept copy and drawn from it, frame for frame the slow forms' pixels; a shade that
// changes every frame gets none, and a copy no longer drawn goes a frame later.
TEST_F(ClipMasks, PicturesDrawnWithTheSameShadeAreShadedOnceAndDrawTheSameFrames) {
    // A floor beneath everything that changes a shade each frame: every frame draws every
    // picture again (a frame drawn as the last one was is left as it was).
    auto floor = LayerColor::create(Color4B(10, 10, 10, 255), 640, 960);
    scene->addChild(floor);
    auto sprite = [&](const char* file, Vec2 at, float scale) {
        auto s = Sprite::create(file);
        s->setPosition(at);
        s->setScale(scale);
        scene->addChild(s);
        return s;
    };
    sprite("soft.png", Vec2(100, 100), 1.3f)->setColor(Color3B(250, 120, 30));
    auto turned = sprite("soft.png", Vec2(300, 120), 0.8f);  // the same picture and tint: the same copy
    turned->setColor(Color3B(250, 120, 30));
    turned->setRotation(25);
    sprite("soft.png", Vec2(200, 300), 0.6f)->setOpacity(140);
    auto grey = sprite("soft.png", Vec2(400, 300), 1);
    grey->setProgram(Program::Grey);
    auto nine = Scale9Sprite::create("sheets/panel.png");
    nine->setContentSize(Size(180, 90));
    nine->setPosition(300, 600);
    nine->setOpacity(150);
    scene->addChild(nine);
    auto fading = sprite("stencil.png", Vec2(500, 700), 2);
    auto panel = ui::Layout::create();  // under a clip, and white-dimmed
    panel->setContentSize(Size(60, 50));
    panel->setPosition(Vec2(80, 800));
    panel->setClippingEnabled(true);
    auto dimmed = Sprite::create("soft.png");
    dimmed->setPosition(30, 25);
    dimmed->setProgram(Program::WhiteDimmed);
    panel->addChild(dimmed);
    scene->addChild(panel);

    const size_t copies[] = {0, 5, 5, 5, 4};
    for (int frame = 0; frame < 5; ++frame) {
        fading->setOpacity(static_cast<uint8_t>(250 - 30 * frame));
        floor->setColor(Color3B(static_cast<uint8_t>(10 + frame), 10, 10));
        if (frame == 3) grey->removeFromParent();
        ASSERT_TRUE(drawBoth()) << "frame " << frame;
        EXPECT_EQ(fast.shadedCopies(), copies[frame]) << "frame " << frame;
    }
    EXPECT_EQ(slow.shadedCopies(), 0u) << "the slow forms shade every texel as it is drawn";
}

}  // namespace
