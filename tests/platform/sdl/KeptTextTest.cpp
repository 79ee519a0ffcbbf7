// Texts on the drawn frame: a label redrawn unchanged is composed once into patches
// (its shadow, outline and text passes; where glyphs cover one another, each of their
// texels in turn) and blended whole from then on; a label that changes in any way is drawn glyph by glyph
// again. Every frame is the frame the slow forms draw, pixel for pixel.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/fs/FileUtils.h"
#include "platform/scene/Label.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TextureSource.h"
#include "platform/sdl/CanvasRenderer.h"
#include "platform/sdl/FontCache.h"
#include "platform/ui/Layout.h"
#include "support/Harness.h"
#include "support/SourceTree.h"
#include "TestPictures.h"

using namespace platform;

namespace {

class KeptTexts : public ::testing::Test {
protected:
    void SetUp() override {
        FileUtils::getInstance().addSearchPath(test::fixturesFolder(), true);
        TextureSource::setSearchRoots({test::fixturesFolder()});
        scene = h.runScene();
        floor = LayerColor::create(Color4B(10, 10, 10, 255), 640, 960);
        scene->addChild(floor);
        // Something beneath the texts, so that their blending shows.
        auto ground = LayerColor::create(Color4B(60, 110, 160, 255), 640, 480);
        scene->addChild(ground);
        slow.setFastPaths(false);
    }
    void TearDown() override { TextureSource::reset(); }

    // The floor beneath everything changes a shade every frame, so that every frame draws
    // its texts again (a frame drawn as the last one was is left as it was).
    ::testing::AssertionResult drawBoth() {
        floor->setColor(++frames % 2 ? Color3B(10, 10, 10) : Color3B(11, 10, 10));
        fast.render(scene.get());
        slow.render(scene.get());
        return test::sameFrames(fast.frame(), slow.frame());
    }
    // Frames drawn after `change`, all matching; how many compositions they made.
    int composedOver(int frames, const std::function<void()>& change = [] {}) {
        const int before = fast.textsComposed();
        change();
        for (int i = 0; i < frames; ++i) EXPECT_TRUE(drawBoth()) << "frame " << i;
        return fast.textsComposed() - before;
    }
    std::shared_ptr<Label> label(const std::string& text, Vec2 at, float size = 22) {
        auto l = Label::createWithSystemFont(text, "Arial", size);
        l->setPosition(at);
        scene->addChild(l);
        return l;
    }

    test::Harness h;
    std::shared_ptr<Scene> scene;
    std::shared_ptr<LayerColor> floor;
    int frames = 0;
    sdl::CanvasRenderer fast{Size(640, 960), std::make_shared<sdl::FontCache>()};
    sdl::CanvasRenderer slow{Size(640, 960), std::make_shared<sdl::FontCache>()};
};

TEST_F(KeptTexts, LabelsOfEveryLookMatchTheGlyphWalkOnceComposed) {
    label("Plain text 0123", Vec2(160.3f, 400.6f));
    auto styled = label("Shadow and outline", Vec2(320, 300), 26);
    styled->enableShadow(Color4B(0, 0, 0, 200), Size(2, -2));
    styled->enableOutline(Color4B(250, 200, 20, 255), 2);
    auto faded = label("Faded, tinted\nand on two lines", Vec2(200, 600));
    faded->setOpacity(120);
    faded->setTextColor(Color4B(250, 90, 90, 255));
    auto grey = label("Grey program", Vec2(450, 500));
    grey->setProgram(Program::Grey);
    auto turned = label("Turned", Vec2(500, 700));
    turned->setRotation(15);
    auto scaled = label("Half size", Vec2(100, 850));
    scaled->setScale(0.5f);
    // A label under a clipped panel, cut at the panel's edge.
    auto panel = ui::Layout::create();
    panel->setContentSize(Size(90, 40));
    panel->setPosition(Vec2(400, 120));
    panel->setClippingEnabled(true);
    auto inPanel = Label::createWithSystemFont("Cut at the edge", "Arial", 22);
    inPanel->setPosition(45, 20);
    panel->addChild(inPanel);
    scene->addChild(panel);

    // The first frame draws glyph by glyph; the second composes what stayed the same; the
    // third and later blend the kept patches. The turned label is never composed.
    EXPECT_EQ(composedOver(1), 0);
    EXPECT_EQ(composedOver(1), 6);
    EXPECT_EQ(composedOver(3), 0);
    EXPECT_GT(fast.keptTextBytes(), 0u);
}

TEST_F(KeptTexts, AChangeOfAnyKindDrawsTheLabelAfreshAndComposesItAgain) {
    auto l = label("Some text", Vec2(200.25f, 300.5f));
    l->enableShadow(Color4B(0, 0, 0, 255), Size(2, -2));
    auto panel = ui::Layout::create();
    panel->setContentSize(Size(300, 200));
    panel->setPosition(Vec2(100, 500));
    auto inPanel = Label::createWithSystemFont("Inside", "Arial", 20);
    inPanel->setPosition(50, 50);
    panel->addChild(inPanel);
    scene->addChild(panel);
    ASSERT_EQ(composedOver(2), 2);
    struct Case {
        const char* change;
        std::function<void()> apply;
    };
    const Case cases[] = {
        {"text", [&] { l->setString("Other text"); }},
        {"half a pixel", [&] { l->setPosition(200.75f, 300.5f); }},
        {"colour", [&] { l->setTextColor(Color4B(20, 250, 20, 255)); }},
        {"opacity", [&] { l->setOpacity(90); }},
        {"shadow", [&] { l->enableShadow(Color4B(200, 0, 0, 255), Size(3, -1)); }},
        {"outline", [&] { l->enableOutline(Color4B(0, 0, 200, 255), 1); }},
        {"font size", [&] { l->setFontSize(30); }},
        {"program", [&] { l->setProgram(Program::White); }},
        {"scale", [&] { l->setScale(1.5f); }},
        {"parent moved", [&] { panel->setPosition(Vec2(120, 480)); }},
        {"parent faded", [&] { panel->setOpacity(100); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        // Changed: drawn glyph by glyph; steady again: composed once (one label, or the
        // panel's label), then kept.
        EXPECT_EQ(composedOver(1, c.apply), 0);
        EXPECT_EQ(composedOver(1), 1);
        EXPECT_EQ(composedOver(2), 0);
    }
    // Labels no longer drawn give their patches back.
    l->removeFromParent();
    panel->removeFromParent();
    EXPECT_EQ(composedOver(1), 0);
    EXPECT_EQ(fast.keptTextBytes(), 0u);
}

TEST_F(KeptTexts, GlyphsThatCoverOneAnotherKeepEveryBlendInItsOrder) {
    // Letters pulled over their neighbours, a few or many deep: a pixel under several
    // glyphs takes their blends one after the other, in the order they came.
    auto tight = label("WWWWMMMM", Vec2(300, 400), 40);
    tight->setAdditionalKerning(-16);
    auto outlined = label("Outlined letters", Vec2(300, 600), 30);
    outlined->enableOutline(Color4B(0, 0, 0, 255), 3);
    outlined->enableShadow(Color4B(90, 0, 0, 160), Size(3, -3));
    EXPECT_EQ(composedOver(3), 2);
    EXPECT_EQ(composedOver(3, [&] { tight->setAdditionalKerning(-34); }), 1);
    EXPECT_EQ(composedOver(3, [&] { tight->setAdditionalKerning(6); }), 1);
}

}  // namespace
