// The node kinds beside sprites and labels: the program colour math, progress bars,
// nine-slice pictures, clipping and drawn shapes, and the cascade of colour and opacity
// as the kinds read it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/ClippingNode.h"
#include "platform/scene/DrawNode.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/ProgramMath.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/SpriteFrameCache.h"
#include "platform/scene/TextureSource.h"
#include "support/Harness.h"
#include "support/SourceTree.h"
#include "FixtureImages.h"

using namespace platform;

namespace {

class NodeKinds : public FixtureImages {};

}  // namespace

TEST(ProgramMathTest, GreyAndWhiteProgramsChangeTexelsByTheirRules) {
    struct Case {
        Color4B texel, grey, white, dimmed;
    };
    // The third row shows rounding and the cap: 255 x 0.3 = 76.5 becomes 77, and 0.4 x 765 = 306
    // is held at 255. The last two rows lie on either side of the alpha limit, as 25 / 255 is
    // about 0.098 and 26 / 255 about 0.102, so only the second is dimmed.
    const std::vector<Case> cases = {
        // grey = 0.4 x (r + g + b) at most 255, alpha kept; white x1.0 / x0.3 where alpha >= 0.1
        {{10, 20, 30, 40}, {24, 24, 24, 40}, {10, 20, 30, 40}, {3, 6, 9, 40}},
        {{100, 100, 100, 255}, {120, 120, 120, 255}, {100, 100, 100, 255}, {30, 30, 30, 255}},
        {{255, 255, 255, 200}, {255, 255, 255, 200}, {255, 255, 255, 200}, {77, 77, 77, 200}},
        {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {{200, 100, 50, 25}, {140, 140, 140, 25}, {200, 100, 50, 25}, {200, 100, 50, 25}},  // alpha below 0.1
        {{200, 100, 50, 26}, {140, 140, 140, 26}, {200, 100, 50, 26}, {60, 30, 15, 26}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ProgramMath::greyTexel(c.texel), c.grey);
        // The flag chooses the factor: true keeps the texel as it is, false multiplies its colour
        // by 0.3.
        EXPECT_EQ(ProgramMath::whiteTexel(c.texel, true), c.white);
        EXPECT_EQ(ProgramMath::whiteTexel(c.texel, false), c.dimmed);
    }
    // The tint applies to the normal program only; every program fades.
    Color4B texel{200, 200, 200, 255};
    // The tint multiplies channel by channel, 200 x 128 / 255 = 100.4, stored as 100, and the
    // opacity scales the alpha, 255 x 51 / 255 = 51. The grey result below is 0.4 x 600 = 240 with
    // no trace of the tint.
    EXPECT_EQ(ProgramMath::shade(Program::Normal, texel, {128, 0, 128}, 51), Color4B(100, 0, 100, 51));
    EXPECT_EQ(ProgramMath::shade(Program::Grey, texel, {128, 0, 128}, 51), Color4B(240, 240, 240, 51));
    EXPECT_EQ(ProgramMath::shade(Program::White, texel, {128, 0, 128}, 51), Color4B(200, 200, 200, 51));
    EXPECT_EQ(ProgramMath::shade(Program::WhiteDimmed, texel, {128, 0, 128}, 51), Color4B(60, 60, 60, 51));
}

TEST_F(NodeKinds, KindsReadTheCascadedColourAndOpacity) {
    auto root = Node::create();
    root->setColor(Color3B(255, 0, 128));
    root->setOpacity(51);
    auto middle = Node::create();
    root->addChild(middle);
    auto sprite = Sprite::create("sheets/panel.png");
    sprite->setColor(Color3B(128, 255, 255));
    middle->addChild(sprite);
    // Colours multiply down the tree: red is 255 x 128 / 255 = 128, green is 0 because the root
    // has none, and blue is 128 x 255 / 255 = 128. The middle node sets nothing itself and passes
    // the root's values through, including the opacity of 51.
    EXPECT_EQ(ProgramMath::vertexColor(*sprite), Color4B(128, 0, 128, 51));

    // With the cascade cut at the middle node, the root's 51 no longer reaches the sprite, which
    // falls back to its own full opacity.
    middle->setCascadeOpacityEnabled(false);
    EXPECT_EQ(ProgramMath::vertexColor(*sprite).a, 255);
}

TEST_F(NodeKinds, ProgressTimerClampsThePercentageAndShowsThatPartOfTheBar) {
    auto bar = ProgressTimer::create(Sprite::create("sheets/digits.png"));  // 100 x 20
    EXPECT_EQ(bar->getContentSize(), Size(100, 20));
    struct Case {
        float set, stored;
    };
    // Finite values are held within 0 to 100, but NaN and infinity both store 0, so infinity does
    // not count as a full bar.
    for (const auto& c : std::vector<Case>{{-5, 0}, {0, 0}, {42.5f, 42.5f}, {100, 100}, {150, 100},
                                           {std::numeric_limits<float>::quiet_NaN(), 0},
                                           {std::numeric_limits<float>::infinity(), 0}}) {
        bar->setPercentage(c.set);
        EXPECT_FLOAT_EQ(bar->getPercentage(), c.stored) << c.set;
    }

    bar->setPercentage(30);
    EXPECT_EQ(bar->getVisibleRect(), Rect(0, 0, 30, 20));  // from the left end, full height
    // A midpoint at x = 1 fixes the right end, so 30 percent of the 100 wide bar starts at 100 -
    // 30 = 70.
    bar->setMidpoint(Vec2(1, 0.5f));
    EXPECT_EQ(bar->getVisibleRect(), Rect(70, 0, 30, 20));
    // The change rate picks the axis that shrinks. With (0, 1) the width stays at 100 and the
    // height becomes 30 percent of 20, which is 6, measured up from the midpoint's y of 0.
    bar->setMidpoint(Vec2(0.5f, 0));
    bar->setBarChangeRate(Vec2(0, 1));
    EXPECT_EQ(bar->getVisibleRect(), Rect(0, 0, 100, 6));
}

TEST_F(NodeKinds, ProgressFromToFillsTheBarOnTheClock) {
    test::Harness h;
    auto scene = h.runScene();
    auto bar = ProgressTimer::create(Sprite::create("sheets/digits.png"));
    scene->addChild(bar);
    // The target of 150 is not cut down before the run: half way through, the bar stands at 75
    // rather than 50. Only the stored percentage is limited, so the finished action leaves 100.
    bar->runAction(ProgressFromTo::create(1, 0, 150));
    h.advance(0.5);
    EXPECT_NEAR(bar->getPercentage(), 75, 0.5);
    h.advance(0.6);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 100);
}

TEST_F(NodeKinds, Scale9SpriteKeepsCornersAndStretchesTheMiddle) {
    auto frame = Scale9Sprite::create("sheets/panel.png");  // 30 x 30, default insets: the middle third
    EXPECT_EQ(frame->getOriginalSize(), Size(30, 30));
    EXPECT_EQ(frame->getContentSize(), Size(30, 30));
    frame->setContentSize(Size(600, 180));
    auto s = frame->getSlices();
    // Slices run row by row from the top left, so 0, 4 and 8 are the first corner, the middle and
    // the last corner. Source rectangles count y downwards from the top of the image, while
    // destinations count it upwards: the top left corner is taken from y = 0 and lands at 180 - 10
    // = 170. The middle gets what the corners leave, 600 - 20 by 180 - 20.
    EXPECT_EQ(s[0].source, Rect(0, 0, 10, 10));
    EXPECT_EQ(s[0].destination, Rect(0, 170, 10, 10));
    EXPECT_EQ(s[4].source, Rect(10, 10, 10, 10));
    EXPECT_EQ(s[4].destination, Rect(10, 10, 580, 160));
    EXPECT_EQ(s[8].source, Rect(20, 20, 10, 10));
    EXPECT_EQ(s[8].destination, Rect(590, 0, 10, 10));

    frame->setCapInsets(Rect(5, 5, 20, 20));
    // Insets starting at (5, 5) make the corner 5 x 5, so its lower edge lies at 180 - 5 = 175.
    EXPECT_EQ(frame->getSlices()[0].destination, Rect(0, 175, 5, 5));
    // Insets that do not fit are replaced as a whole, not trimmed to the image: 30 / 3 gives the
    // 10 on every side.
    frame->setCapInsets(Rect(0, 0, 40, 40));  // larger than the image: the middle third
    EXPECT_EQ(frame->getEffectiveCapInsets(), Rect(10, 10, 10, 10));

    // Smaller than its corners: they shrink in proportion and the middle is empty.
    frame->setContentSize(Size(10, 10));
    auto small = frame->getSlices();
    // Two corners of 10 need 20 but have only 10, so both halve to 5. That uses up the full width
    // and height and leaves nothing for the middle.
    EXPECT_EQ(small[0].destination, Rect(0, 5, 5, 5));
    EXPECT_EQ(small[4].destination.size, Size(0, 0));

    // An image swap keeps the size the owner chose; a missing image changes nothing.
    frame->setContentSize(Size(152, 152));
    ASSERT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithFile("sheets/item.json"));
    EXPECT_TRUE(frame->setSpriteFrame("#item/item001_b.png"));
    EXPECT_EQ(frame->getContentSize(), Size(152, 152));
    EXPECT_EQ(frame->getOriginalSize(), Size(64, 64));
    // A failed swap reports false and leaves the earlier 64 x 64 image in place. The sprite does
    // not turn into a placeholder, as one created from missing art does in the next test.
    EXPECT_FALSE(frame->setTexture("ui/none.png"));
    EXPECT_EQ(frame->getOriginalSize(), Size(64, 64));
    EXPECT_FALSE(frame->isPlaceholder());
}

TEST_F(NodeKinds, Scale9SpriteOfMissingArtIsAPlaceholder) {
    // The capture has to exist before the sprites are created, since their creation is what the
    // counts at the end look for.
    LogCapture log;
    auto frame = Scale9Sprite::create("ui/public/public_176.png");
    frame->setContentSize(Size(600, 180));
    EXPECT_TRUE(frame->isPlaceholder());
    EXPECT_EQ(frame->getOriginalSize(), Scale9Sprite::kPlaceholderSize);
    // A placeholder can be resized like a real picture: the content size follows the owner while
    // the original size stays at the constant.
    EXPECT_EQ(frame->getContentSize(), Size(600, 180));
    EXPECT_EQ(Scale9Sprite::createWithSpriteFrameName("nope.png")->getContentSize(), Scale9Sprite::kPlaceholderSize);
    // One message for each missing name, even though the sprite is resized and queried after it
    // was created.
    EXPECT_EQ(log.count("public_176.png"), 1u);
    EXPECT_EQ(log.count("nope.png"), 1u);
}

TEST_F(NodeKinds, ClippingShowsChildrenInsideTheStencilOrOutsideWhenInverted) {
    auto rect = DrawNode::create();
    rect->drawSolidRect(Vec2(0, 0), Vec2(100, 50), Color4F(1, 1, 1, 1));
    auto clip = ClippingNode::create(rect);
    EXPECT_TRUE(clip->drawsOwnChildren());
    EXPECT_TRUE(clip->isPointShown(Vec2(10, 10)));
    // The far corner of the rectangle is still inside, so the edge belongs to the stencil.
    EXPECT_TRUE(clip->isPointShown(Vec2(100, 50)));
    EXPECT_FALSE(clip->isPointShown(Vec2(150, 10)));
    clip->setInverted(true);
    EXPECT_FALSE(clip->isPointShown(Vec2(10, 10)));
    EXPECT_TRUE(clip->isPointShown(Vec2(150, 10)));

    auto circle = DrawNode::create();
    circle->drawSolidCircle(Vec2(0, 0), 50, 32, Color4F(1, 1, 1, 1));
    circle->setPosition(100, 100);
    clip->setStencil(circle);
    clip->setInverted(false);
    // The stencil's own position counts. From the centre at (100, 100), the point (130, 130) is
    // about 42.4 away, within the radius of 50, while (140, 140) is about 56.6 away.
    EXPECT_TRUE(clip->isPointShown(Vec2(130, 130)));
    EXPECT_FALSE(clip->isPointShown(Vec2(140, 140)));

    // A sprite stencil at the game's alpha threshold of 0.2 (centred on its position).
    auto sprite = Sprite::create("sheets/panel.png");
    clip->setStencil(sprite);
    clip->setAlphaThreshold(0.2f);
    // The 30 x 30 picture reaches 15 to either side of the origin, so (10, -10) falls on it and x
    // = 20 is past its edge.
    EXPECT_TRUE(clip->isPointShown(Vec2(10, -10)));
    EXPECT_FALSE(clip->isPointShown(Vec2(20, 0)));

    // A fully transparent colour layer masks while no alpha is tested.
    auto layer = LayerColor::create(Color4B(0, 0, 0, 0), 100, 100);
    clip->setStencil(layer);
    // A threshold of 1 turns the alpha test off, so the layer's rectangle alone decides. At 0.2
    // its alpha of 0 fails the test and the same point is hidden.
    clip->setAlphaThreshold(1);
    EXPECT_TRUE(clip->isPointShown(Vec2(50, 50)));
    clip->setAlphaThreshold(0.2f);
    EXPECT_FALSE(clip->isPointShown(Vec2(50, 50)));

    // Without a stencil there is no inside: nothing is shown normally, and inverting shows the
    // point again.
    clip->setStencil(nullptr);
    EXPECT_FALSE(clip->isPointShown(Vec2(50, 50)));
    clip->setInverted(true);
    EXPECT_TRUE(clip->isPointShown(Vec2(50, 50)));
}

TEST_F(NodeKinds, TheStencilEntersAndLeavesTheStageWithItsClippingNode) {
    test::Harness h;
    auto scene = h.runScene();
    auto stencil = DrawNode::create();
    auto clip = ClippingNode::create(stencil);
    scene->addChild(clip);
    // The test never adds the stencil to the scene; it runs because the clipping node passes its
    // own enter on to it.
    EXPECT_TRUE(stencil->isRunning());
    auto other = DrawNode::create();
    // A swap on the stage has to move both at once: the old stencil leaves and the new one enters
    // without waiting for the clipping node to do so.
    clip->setStencil(other);
    EXPECT_FALSE(stencil->isRunning());
    EXPECT_TRUE(other->isRunning());
    clip->removeFromParent();
    EXPECT_FALSE(other->isRunning());
}

TEST_F(NodeKinds, DrawNodeRecordsItsShapesForTheRenderer) {
    auto draw = DrawNode::create();
    draw->drawSolidRect(Vec2(0, 0), Vec2(10, 3), Color4F(1, 0.27f, 0, 1));
    draw->drawRect(Vec2(0, 0), Vec2(10, 3), Color4F(0, 0, 0, 0.8f));
    draw->drawPolygon({Vec2(0, 0), Vec2(1, 1)}, Color4F(1, 1, 1, 1), 1, Color4F());  // not a polygon
    draw->drawDot(Vec2(5, 5), 2, Color4F(1, 1, 1, 1));
    draw->drawLine(Vec2(0, 0), Vec2(5, 0), Color4F(1, 1, 1, 1));
    draw->drawSegment(Vec2(0, 0), Vec2(0, 5), 1.5f, Color4F(1, 1, 1, 1));

    const auto& p = draw->getPrimitives();
    // Six calls leave five records, because the polygon of two points is dropped. This has to be
    // an assertion that ends the test, as the lines below index up to 4.
    ASSERT_EQ(p.size(), 5u);
    using Kind = DrawNode::Primitive::Kind;
    EXPECT_EQ(p[0].kind, Kind::Polygon);
    EXPECT_EQ(p[0].points, (std::vector<Vec2>{{0, 0}, {10, 0}, {10, 3}, {0, 3}}));
    // Channels are rounded on conversion: 0.27 x 255 = 68.85 becomes 69.
    EXPECT_EQ(p[0].fill.toColor4B(), Color4B(255, 69, 0, 255));
    EXPECT_EQ(p[1].kind, Kind::Polygon);
    // An outlined rectangle is recorded as a polygon too, told apart by its clear fill and its
    // border of width 1. The border's alpha of 0.8 converts to 0.8 x 255 = 204.
    EXPECT_EQ(p[1].fill.a, 0);
    EXPECT_EQ(p[1].borderWidth, 1);
    EXPECT_EQ(p[1].border.toColor4B(), Color4B(0, 0, 0, 204));
    EXPECT_EQ(p[2].kind, Kind::Dot);
    EXPECT_EQ(p[3].kind, Kind::Line);
    EXPECT_EQ(p[4].kind, Kind::Segment);
    EXPECT_FLOAT_EQ(p[4].radius, 1.5f);
    // Drawing does not grow the node: its content size stays zero however far the shapes reach.
    EXPECT_EQ(draw->getContentSize(), Size(0, 0));

    draw->clear();
    EXPECT_TRUE(draw->getPrimitives().empty());
}
