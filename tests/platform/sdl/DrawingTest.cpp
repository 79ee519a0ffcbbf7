// The desktop backend's drawing, checked in the pixels of real frames drawn on SDL's
// offscreen driver: each node kind shows where and how it should, clipping keeps
// children inside their stencils, programs colour texels, and global z lifts nodes above
// later siblings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/anim/Armature.h"
#include "platform/anim/ArmatureAnimation.h"
#include "platform/anim/ArmatureDataManager.h"
#include "platform/fs/FileUtils.h"
#include "platform/scene/ClippingNode.h"
#include "platform/scene/Director.h"
#include "platform/scene/DrawNode.h"
#include "platform/scene/Label.h"
#include "platform/scene/LabelAtlas.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/SpriteFrame.h"
#include "platform/scene/SpriteFrameCache.h"
#include "platform/scene/TextureSource.h"
#include "platform/sdl/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutReader.h"
#include "support/Harness.h"
#include "support/ScreenshotCheck.h"
#include "support/SingletonScope.h"
#include "support/SourceTree.h"

using namespace platform;

namespace {

// What the tests expect wherever nothing was drawn over the empty scene.
constexpr Color4B kBlack{0, 0, 0, 255};

// Alpha takes no part in the comparison. One channel further off than `tol` makes the colours
// differ, so a negated near() asks for a clear difference in at least one of red, green and blue.
bool near(Color4B a, Color4B b, int tol = 3) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

::testing::AssertionResult isColor(Color4B got, Color4B want, int tol = 3) {
    if (near(got, want, tol)) return ::testing::AssertionSuccess();
    // The casts make the channels print as numbers; streamed as bytes they would come out as
    // characters.
    return ::testing::AssertionFailure() << "pixel (" << int(got.r) << "," << int(got.g) << "," << int(got.b)
                                         << ") instead of (" << int(want.r) << "," << int(want.g) << ","
                                         << int(want.b) << ")";
}

// A test adds nodes to `scene`, calls shots->take() and reads pixels with shots->at(), in scene
// coordinates with y pointing up. Pixels come from the picture taken, so a change to a node shows
// only after another take().
class Drawing : public ::testing::Test {
protected:
    void SetUp() override {
        // Names in the tests such as sheets/grid.png are relative to the fixtures folder.
        FileUtils::getInstance().addSearchPath(test::fixturesFolder(), true);
        TextureSource::setSearchRoots({test::fixturesFolder()});
        scene = h.runScene();
        // The drawing backend is open for as long as this object lives; the label measuring test
        // resets and recreates it to go headless and back.
        shots = std::make_unique<test::ScreenshotCheck>();
    }
    void TearDown() override {
        // Closed by hand while the search roots still stand; left to the destructor, it would
        // outlive the reset below.
        shots.reset();
        TextureSource::reset();
    }

    // The colour of the fixture image grid.png (one flat colour).
    static Color4B gridColour() {
        // A pixel from the middle stands for the whole image. If the file cannot be read the
        // result is a default colour, not a null dereference.
        auto img = sdl::Image::readPng(test::fixturesFolder() + "sheets/grid.png");
        return img ? img->at(20, 20) : Color4B();
    }

    // The box of pixels inside `area` that differ from `background`, or an empty rect.
    Rect drawnBox(const Rect& area, Color4B background) const {
        // The box starts inside out, so the first differing pixel sets every side. x1 still at -1
        // afterwards means that none was found, which is why an area should not reach below x = 0.
        float x0 = 1e9f, y0 = 1e9f, x1 = -1, y1 = -1;
        for (float y = area.getMinY(); y < area.getMaxY(); ++y)
            for (float x = area.getMinX(); x < area.getMaxX(); ++x)
                if (!near(shots->at(x, y), background, 8)) {
                    x0 = std::min(x0, x); y0 = std::min(y0, y);
                    // The far edges are exclusive: a single differing pixel at x = 100 gives a box
                    // from 100 to 101, one wide.
                    x1 = std::max(x1, x + 1); y1 = std::max(y1, y + 1);
                }
        return x1 < 0 ? Rect() : Rect(x0, y0, x1 - x0, y1 - y0);
    }

    // Members are destroyed in reverse order, so the harness, declared first, outlives the
    // singletons' scope and the scene.
    test::Harness h;
    test::SingletonScope singletons;  // the file paths, frames and armatures start and end empty
    std::shared_ptr<Scene> scene;
    std::unique_ptr<test::ScreenshotCheck> shots;
};

TEST_F(Drawing, ColourLayerFillsItsRectangleOnly) {
    auto layer = LayerColor::create(Color4B(200, 40, 40, 255), 100, 80);
    // The layer spans x from 10 to 110 and y from 20 to 100. The samples below lie in its middle,
    // in its corner pixel, and one unit past its right and top edges.
    layer->setPosition(10, 20);
    scene->addChild(layer);
    shots->take();
    EXPECT_TRUE(isColor(shots->at(60, 60), {200, 40, 40, 255}));
    EXPECT_TRUE(isColor(shots->at(10.5f, 20.5f), {200, 40, 40, 255}));
    EXPECT_TRUE(isColor(shots->at(111, 60), kBlack));
    EXPECT_TRUE(isColor(shots->at(60, 101), kBlack));
    // Half opacity blends over what is behind.
    layer->setOpacity(128);
    shots->take();
    // Over black, 200 * 128 / 255 is about 100 and 40 * 128 / 255 about 20.
    EXPECT_TRUE(isColor(shots->at(60, 60), {100, 20, 20, 255}, 2));
}

TEST_F(Drawing, LabelsOnStageMeasureWithTheFontOnceTheBackendOpensAndCloses) {
    shots.reset();  // headless
    auto label = Label::createWithSystemFont("Measured wide", "Arial", 30);
    scene->addChild(label);
    const float headless = label->getContentSize().width;
    shots = std::make_unique<test::ScreenshotCheck>();
    // A second label, created while the backend is open, gives the reference width. The first was
    // created headless and must reach the same width without being touched.
    const float drawn = Label::createWithSystemFont("Measured wide", "Arial", 30)->getContentSize().width;
    EXPECT_NE(drawn, headless);
    EXPECT_FLOAT_EQ(label->getContentSize().width, drawn);
    shots.reset();
    // Closing the backend has to bring back the first measurement, so the label may not hold on to
    // the drawn width.
    EXPECT_FLOAT_EQ(label->getContentSize().width, headless);
    shots = std::make_unique<test::ScreenshotCheck>();
}

TEST_F(Drawing, TtfLabelWithOutlineDrawsInsideItsBox) {
    // On the usual black background the black outline could not be told from nothing drawn; on
    // grey both the outline and the red text stand out.
    scene->addChild(LayerColor::create(Color4B(128, 128, 128, 255)));
    auto label = Label::createWithSystemFont("Hello", "Arial", 32);
    label->setTextColor(Color4B(255, 0, 0, 255));
    label->enableOutline(Color4B(0, 0, 0, 255), 2);
    label->setPosition(200, 500);
    scene->addChild(label);
    shots->take();
    Rect box = label->getBoundingBox();
    ASSERT_GT(box.size.width, 40);  // measured with the font's own metrics
    // The search reaches 20 beyond the box on each side, so that ink straying outside is found,
    // not cut off by the search itself.
    Rect drawn = drawnBox(Rect(box.origin.x - 20, box.origin.y - 20, box.size.width + 40, box.size.height + 40),
                          {128, 128, 128, 255});
    ASSERT_GT(drawn.size.width, 0) << "nothing drawn";
    // Ink may pass the box by up to 4 units, twice the outline's width.
    EXPECT_GE(drawn.getMinX(), box.getMinX() - 4);
    EXPECT_LE(drawn.getMaxX(), box.getMaxX() + 4);
    EXPECT_GE(drawn.getMinY(), box.getMinY() - 4);
    EXPECT_LE(drawn.getMaxY(), box.getMaxY() + 4);
    // Both the text colour and the outline show.
    bool red = false, outline = false;
    for (float y = drawn.getMinY(); y < drawn.getMaxY(); ++y)
        for (float x = drawn.getMinX(); x < drawn.getMaxX(); ++x) {
            // Edge pixels blend text, outline and background, so one nearly pure pixel of each
            // colour anywhere in the box is enough.
            red |= near(shots->at(x, y), {255, 0, 0, 255}, 10);
            outline |= near(shots->at(x, y), kBlack, 10);
        }
    EXPECT_TRUE(red);
    EXPECT_TRUE(outline);
}

TEST_F(Drawing, ClippedSpriteStaysInsideItsStencil) {
    auto stencil = DrawNode::create();
    stencil->drawSolidRect(Vec2(0, 0), Vec2(40, 40), Color4F(1, 1, 1, 1));
    auto clip = ClippingNode::create(stencil);
    clip->setPosition(300, 300);
    auto sprite = Sprite::create("sheets/grid.png");  // 40 x 40, centred on its position
    // On screen the stencil spans 300 to 340 on both axes and the sprite 320 to 360, so they share
    // just the square from 320 to 340.
    sprite->setPosition(40, 40);                       // three quarters of it outside
    clip->addChild(sprite);
    scene->addChild(clip);
    shots->take();
    EXPECT_TRUE(isColor(shots->at(330, 330), gridColour()));
    // These three points are covered by the sprite but lie outside the stencil: past its corner,
    // above it and to its right. Without clipping each would show the sprite's colour.
    EXPECT_TRUE(isColor(shots->at(345, 345), kBlack));
    EXPECT_TRUE(isColor(shots->at(330, 345), kBlack));
    EXPECT_TRUE(isColor(shots->at(345, 330), kBlack));

    // Inverted, only the part outside the stencil shows.
    clip->setInverted(true);
    shots->take();
    // The same two points as before, with their colours exchanged.
    EXPECT_TRUE(isColor(shots->at(330, 330), kBlack));
    EXPECT_TRUE(isColor(shots->at(345, 345), gridColour()));
}

TEST_F(Drawing, ClippedPanelCutsItsChildren) {
    auto panel = ui::Layout::create();
    panel->setContentSize(Size(100, 100));
    panel->setPosition(Vec2(100, 100));
    panel->setClippingEnabled(true);
    auto big = LayerColor::create(Color4B(0, 200, 0, 255), 300, 300);
    // The child spans 0 to 300 on screen and the panel 100 to 200, so the child reaches past the
    // panel on every side.
    big->setPosition(-100, -100);
    panel->addChild(big);
    scene->addChild(panel);
    shots->take();
    EXPECT_TRUE(isColor(shots->at(150, 150), {0, 200, 0, 255}));
    // Left of the panel and above it, yet within the child: black here can come only from the
    // clipping.
    EXPECT_TRUE(isColor(shots->at(90, 150), kBlack));
    EXPECT_TRUE(isColor(shots->at(150, 210), kBlack));
    // Without clipping the child shows whole.
    panel->setClippingEnabled(false);
    shots->take();
    EXPECT_TRUE(isColor(shots->at(90, 150), {0, 200, 0, 255}));
}

TEST_F(Drawing, GlobalZDrawsAboveLaterSiblingsAndDeeperTrees) {
    auto low = LayerColor::create(Color4B(255, 0, 0, 255), 50, 50);
    auto holder = Node::create();
    auto lifted = LayerColor::create(Color4B(0, 0, 255, 255), 50, 50);
    // Both layers cover the square from 0 to 50, so the pixel at (25, 25) tells which was drawn
    // last.
    lifted->setGlobalZOrder(2000000);
    holder->addChild(lifted);
    scene->addChild(holder);
    scene->addChild(low, 10);  // later and above in local z, yet below in global z
    shots->take();
    EXPECT_TRUE(isColor(shots->at(25, 25), {0, 0, 255, 255}));
    // With equal global z the local order decides again, and the later sibling with local z 10
    // covers the holder's child.
    lifted->setGlobalZOrder(0);
    shots->take();
    EXPECT_TRUE(isColor(shots->at(25, 25), {255, 0, 0, 255}));
}

TEST_F(Drawing, SpritesAndPlaceholders) {
    auto real = Sprite::create("sheets/grid.png");
    real->setPosition(100, 100);
    // No such file exists, yet create() still returns a sprite that can be placed and drawn.
    auto missing = Sprite::create("ui/nothing_here.png");
    missing->setPosition(300, 300);
    scene->addChild(real);
    scene->addChild(missing);
    shots->take();
    EXPECT_TRUE(isColor(shots->at(100, 100), gridColour()));
    // The sprite is 40 wide and centred on 100, so it ends at x = 120.
    EXPECT_TRUE(isColor(shots->at(121, 100), kBlack));
    // The placeholder: a tinted frame of the declared size with its name inside.
    ASSERT_TRUE(missing->isPlaceholder());
    Rect box = missing->getBoundingBox();
    // The frame must differ from black by more than 20 in some channel, while the fainter tint
    // inside needs more than 5.
    EXPECT_FALSE(near(shots->at(box.getMinX() + 0.5f, box.getMidY()), kBlack, 20));
    EXPECT_FALSE(near(shots->at(box.getMidX(), box.getMidY() + 20), kBlack, 5));
    EXPECT_TRUE(isColor(shots->at(box.getMaxX() + 2, box.getMidY()), kBlack));
}

// A sheet may store a frame turned a quarter clockwise; drawn, it stands upright again.
// The texture here is 3 by 2 texels, each its own colour; the frame it holds is 2 wide
// and 3 tall: its bottom row is the texture's left column, read downwards.
TEST_F(Drawing, RotatedAndFlippedFramesShowUpright) {
    // Indexed as c[y][x], with row 0 at the top of the texture.
    const Color4B c[2][3] = {{{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}},
                             {{255, 255, 0, 255}, {0, 255, 255, 255}, {255, 0, 255, 255}}};
    sdl::Image texture(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) texture.set(x, y, c[y][x]);
    const std::string file = ::testing::TempDir() + "rotated_frame.png";
    ASSERT_TRUE(texture.writePng(file));
    // The rectangle gives the upright size, 2 by 3, though the turned frame takes up 3 by 2 texels
    // in the texture; `true` marks it as turned.
    auto frame = SpriteFrame::create(file, Rect(0, 0, 2, 3), true);
    struct Case { bool flipX; Color4B bottomLeft, bottomRight, topLeft; };
    // Upright, the left column read from the bottom up is the texture's top row: red, green, blue.
    // So the bottom left is c[0][0] and the top left c[0][2]. Flipping swaps the two columns,
    // which brings c[1][0] and c[1][2] to the left.
    const Case cases[] = {
        {false, c[0][0], c[1][0], c[0][2]},
        {true, c[1][0], c[0][0], c[1][2]},
    };
    for (const auto& k : cases) {
        scene->removeAllChildren();
        auto sprite = Sprite::createWithSpriteFrame(frame);
        sprite->setAnchorPoint(Vec2(0, 0));
        sprite->setPosition(100, 100);
        sprite->setScale(10);  // 20 by 30 on screen
        sprite->setFlippedX(k.flipX);
        scene->addChild(sprite);
        shots->take();
        // Each texel covers 10 by 10 units, so offsets of 5, 15 and 25 hit the middle of the
        // first, second and third texel.
        EXPECT_TRUE(isColor(shots->at(105, 105), k.bottomLeft)) << "flip " << k.flipX;
        EXPECT_TRUE(isColor(shots->at(115, 105), k.bottomRight)) << "flip " << k.flipX;
        EXPECT_TRUE(isColor(shots->at(105, 125), k.topLeft)) << "flip " << k.flipX;
    }
    // The checks in the loop are EXPECTs, which do not leave the test, so a failed colour still
    // gets here and the temporary file goes.
    std::filesystem::remove(file);
}

TEST_F(Drawing, NineSliceKeepsCornersAndStretchesTheMiddle) {
    // Read directly, apart from the node under test, to supply the expected colours.
    auto plain = sdl::Image::readPng(test::fixturesFolder() + "sheets/panel.png");
    ASSERT_TRUE(plain);
    auto frame = Scale9Sprite::create("sheets/panel.png");  // 30 x 30
    frame->setContentSize(Size(150, 90));
    frame->setAnchorPoint(Vec2(0, 0));
    frame->setPosition(50, 50);
    scene->addChild(frame);
    shots->take();
    // Corners are the image's corners at their own size; the middle is the image's middle.
    EXPECT_TRUE(isColor(shots->at(50.5f, 139.5f), plain->at(0, 0)));
    // Image rows run downwards and screen y upwards: image pixel (0, 0) shows at the top left, y =
    // 50 + 90 - 0.5, and (29, 29) at the bottom right, x = 50 + 150 - 0.5.
    EXPECT_TRUE(isColor(shots->at(199.5f, 50.5f), plain->at(29, 29)));
    EXPECT_TRUE(isColor(shots->at(125, 95), plain->at(15, 15)));
    EXPECT_TRUE(isColor(shots->at(201, 95), kBlack));
}

TEST_F(Drawing, AtlasLabelDrawsOneCellPerCharacter) {
    auto digits = LabelAtlas::create("123", "sheets/digits.png", 10, 20, '0');
    digits->setPosition(100, 100);
    scene->addChild(digits);
    shots->take();
    // The search starts 10 units left of and below the label and ends beyond it, so a misplaced
    // cell would widen the box. Three cells of 10 by 20 must stay within 100 to 130 across and end
    // by 120 in height.
    Rect drawn = drawnBox(Rect(90, 90, 60, 40), kBlack);
    ASSERT_GT(drawn.size.width, 0);
    EXPECT_GE(drawn.getMinX(), 100);
    EXPECT_LE(drawn.getMaxX(), 130);
    EXPECT_LE(drawn.getMaxY(), 120);
}

TEST_F(Drawing, ProgressBarShowsItsPercentageFromTheLeft) {
    auto bar = ProgressTimer::create(Sprite::create("sheets/grid.png"));  // 40 x 40
    bar->setAnchorPoint(Vec2(0, 0));
    bar->setPosition(200, 200);
    bar->setPercentage(50);
    scene->addChild(bar);
    shots->take();
    // The full bar spans x from 200 to 240, so at 50 percent it ends at 220: 210 lies in the shown
    // half and 230 in the hidden one.
    EXPECT_TRUE(isColor(shots->at(210, 220), gridColour()));
    EXPECT_TRUE(isColor(shots->at(230, 220), kBlack));
    bar->setPercentage(100);
    shots->take();
    EXPECT_TRUE(isColor(shots->at(230, 220), gridColour()));
}

TEST_F(Drawing, DrawNodeShapes) {
    auto d = DrawNode::create();
    d->drawSolidRect(Vec2(10, 10), Vec2(60, 60), Color4F(0, 1, 0, 1));
    d->drawDot(Vec2(200, 200), 20, Color4F(0, 0, 1, 1));
    // The fill is fully transparent and the border 4 wide, so the square's edge shows yellow and
    // its middle stays black.
    d->drawPolygon({{300, 300}, {400, 300}, {400, 400}, {300, 400}}, Color4F(0, 0, 0, 0), 4, Color4F(1, 1, 0, 1));
    scene->addChild(d);
    shots->take();
    EXPECT_TRUE(isColor(shots->at(30, 30), {0, 255, 0, 255}));
    // 15 units from the dot's centre is within its radius of 20; the next sample, at 25, is
    // outside.
    EXPECT_TRUE(isColor(shots->at(200, 215), {0, 0, 255, 255}));
    EXPECT_TRUE(isColor(shots->at(200, 225), kBlack));
    EXPECT_TRUE(isColor(shots->at(300.5f, 350), {255, 255, 0, 255}));
    EXPECT_TRUE(isColor(shots->at(350, 350), kBlack));  // a border without fill
}

TEST_F(Drawing, GreyAndWhiteProgramsColourTexels) {
    const Color4B c = gridColour();
    struct Case { Program program; Color3B tint; Color4B expected; };
    // The grey is 0.4 times the sum of the channels, capped at 255: a sum of 300 gives 120, and
    // one of 638 or more reaches the cap.
    const uint8_t grey = static_cast<uint8_t>(std::min(255.0f, std::round(0.4f * (c.r + c.g + c.b))));
    auto dim = [](uint8_t v) { return static_cast<uint8_t>(std::lround(v * 0.3f)); };
    const Case cases[] = {
        {Program::Normal, {255, 255, 255}, c},
        {Program::Normal, {255, 0, 0}, {c.r, 0, 0, 255}},
        {Program::Grey, {255, 0, 0}, {grey, grey, grey, 255}},  // tint not applied
        {Program::White, {255, 0, 0}, c},                       // the untinted look
        {Program::WhiteDimmed, {255, 0, 0}, {dim(c.r), dim(c.g), dim(c.b), 255}},  // x0.3, untinted
    };
    for (const auto& k : cases) {
        scene->removeAllChildren();
        auto holder = Node::create();
        auto sprite = Sprite::create("sheets/grid.png");
        sprite->setPosition(100, 100);
        holder->addChild(sprite);
        // Tint and program are set on the parent, so the cases also check that both reach the
        // sprite below it.
        holder->setColor(k.tint);
        holder->setProgram(k.program, true);
        scene->addChild(holder);
        shots->take();
        EXPECT_TRUE(isColor(shots->at(100, 100), k.expected)) << "program " << static_cast<int>(k.program);
    }
}

TEST_F(Drawing, ArmatureFrameDrawsItsBones) {
    // The armature is created by name below, so its file has to be loaded first.
    ASSERT_TRUE(ArmatureDataManager::getInstance().addArmatureFileInfo("animation/hero/hero.json"));
    auto hero = Armature::create("hero");
    hero->setPosition(320, 480);
    scene->addChild(hero);
    hero->getAnimation().play("stand");
    shots->take();
    Rect drawn = drawnBox(Rect(220, 380, 200, 200), kBlack);
    // A loose check: it shows that something of a plausible size was drawn near the armature's
    // position, not which bones or where.
    EXPECT_GT(drawn.size.width, 10);
    EXPECT_GT(drawn.size.height, 10);
}

// Whole layout files, drawn and compared with their stored pictures.
TEST_F(Drawing, LayoutFilesDrawnWholeMatchTheirPictures) {
    // Each layout is named relative to the fixtures folder, its picture by a path starting at
    // tests/.
    const std::pair<const char*, const char*> files[] = {
        {"ccs/widgets/all_kinds.json", "tests/fixtures/screens/all_kinds.png"},
        {"ccs/screens/sample.json", "tests/fixtures/screens/sample.png"},
    };
    for (const auto& [layout, picture] : files) {
        // The previous layout has to go, or it would show in the next picture.
        scene->removeAllChildren();
        auto root = ui::LayoutReader::load(layout);
        // An ASSERT, since a layout that failed to load must not be added to the scene; it also
        // ends the test for the files after it.
        ASSERT_TRUE(root) << layout;
        scene->addChild(root);
        EXPECT_TRUE(shots->matches(picture)) << layout;
    }
}

}  // namespace
