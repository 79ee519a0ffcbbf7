// The decoded pictures the drawing keeps: the most recently shown within a budget of
// bytes, never letting go of one in the middle of a frame, and frames drawn the same
// however small the budget.
#include <gtest/gtest.h>

#include "platform/scene/ClippingNode.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/TextureSource.h"
#include "platform/sdl/Image.h"
#include "platform/sdl/ImageCache.h"
#include "platform/sdl/SdlBackend.h"
#include "support/Harness.h"
#include "support/SourceTree.h"

using namespace platform;

namespace {

class ImageCacheTest : public ::testing::Test {
protected:
    void SetUp() override { TextureSource::setSearchRoots({test::fixturesFolder()}); }
    void TearDown() override { TextureSource::reset(); }

    static size_t bytesOf(const char* name) {
        auto image = sdl::Image::readPng(test::fixturesFolder() + name);
        return image ? image->pixels().size() * sizeof(Color4B) : 0;
    }
};

constexpr const char* kGrid = "sheets/grid.png";
constexpr const char* kItem = "sheets/item.png";
constexpr const char* kPanel = "sheets/panel.png";

// Over its budget, the cache first tells the drawing to let go of the pictures it holds
// (its generation changes) and to ask again for what it shows; the next frame's trim lets
// go of the picture not asked for since, the least recently shown. Nothing goes in the
// middle of a frame; a picture asked for again after it went is decoded again, the same.
TEST_F(ImageCacheTest, KeepsTheMostRecentlyShownPicturesWithinItsBudget) {
    sdl::ImageCache cache(bytesOf(kGrid) + bytesOf(kItem) + bytesOf(kPanel) - 1);
    ASSERT_GT(cache.budgetBytes(), 0u);
    const sdl::Image* grid = cache.get(kGrid);
    ASSERT_TRUE(grid);
    const std::vector<Color4B> gridPixels = grid->pixels();
    ASSERT_TRUE(cache.get(kItem));
    cache.trim();
    const int generation = cache.generation();
    EXPECT_EQ(cache.size(), 2u);

    // A frame shows the item and the panel: over the budget, but nothing goes while it is
    // drawn, nor right after it: the drawing may still hold the grid.
    ASSERT_TRUE(cache.get(kItem));
    ASSERT_TRUE(cache.get(kPanel));
    EXPECT_EQ(cache.bytes(), bytesOf(kGrid) + bytesOf(kItem) + bytesOf(kPanel));
    EXPECT_EQ(cache.get(kGrid), grid) << "the grid went in the middle of a frame";
    cache.trim();
    EXPECT_EQ(cache.size(), 3u);
    EXPECT_NE(cache.generation(), generation) << "the drawing is not told to let go";

    // The next frame asks again for the item and the panel alone: the grid goes.
    cache.get(kItem);
    cache.get(kPanel);
    cache.trim();
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.bytes(), bytesOf(kItem) + bytesOf(kPanel));

    const sdl::Image* again = cache.get(kGrid);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->pixels(), gridPixels);
}

// A screen that shows more than the budget keeps all it shows rather than decode it again
// every frame, and the drawing keeps what it holds; once the screen is gone its pictures
// go within kReleaseEvery frames.
TEST_F(ImageCacheTest, AFrameBiggerThanTheBudgetKeepsWhatItShows) {
    sdl::ImageCache cache(0);
    ASSERT_TRUE(cache.get(kGrid));
    ASSERT_TRUE(cache.get(kItem));
    cache.trim();
    const int generation = cache.generation();
    for (int frame = 0; frame < 3; ++frame) {
        ASSERT_TRUE(cache.get(kGrid));
        ASSERT_TRUE(cache.get(kItem));
        cache.trim();
        EXPECT_EQ(cache.size(), 2u) << "frame " << frame;
    }
    EXPECT_EQ(cache.generation(), generation) << "the drawing was told to let go with nothing new";
    for (uint64_t frame = 0; frame <= sdl::ImageLru<std::string>::kReleaseEvery + 1 && cache.size() > 0; ++frame)
        cache.trim();
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(cache.bytes(), 0u);
}

// A missing picture is remembered as missing, costs no bytes, and is looked for again
// once it went.
TEST_F(ImageCacheTest, AMissingPictureCostsNothing) {
    sdl::ImageCache cache(1);
    EXPECT_FALSE(cache.get("sheets/none.png"));
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(cache.bytes(), 0u);
}

// Frames drawn with a budget smaller than one picture are the frames drawn with the
// default budget, pixel for pixel, while screens come and go and their pictures (a
// clipping node's stencil among them) are decoded again each time they come back.
TEST_F(ImageCacheTest, FramesAreTheSameWhateverTheBudget) {
    auto drawScreens = [](size_t budget) {
        test::Harness h;
        auto backend = sdl::SdlBackend::open({sdl::SdlBackend::Mode::Offscreen, "test", false, budget});
        EXPECT_TRUE(backend);
        if (!backend) return std::vector<std::vector<Color4B>>{};
        auto pictures = [] {
            auto scene = Scene::create();
            auto grid = Sprite::create(kGrid);
            grid->setPosition(100, 100);
            scene->addChild(grid);
            auto stencil = Sprite::create(kItem);
            auto clip = ClippingNode::create(stencil);
            clip->setAlphaThreshold(0.5f);
            clip->setPosition(300, 300);
            auto panel = Sprite::create(kPanel);
            clip->addChild(panel);
            scene->addChild(clip);
            return scene;
        };
        auto other = [] {
            auto scene = Scene::create();
            auto panel = Sprite::create(kPanel);
            panel->setPosition(320, 480);
            scene->addChild(panel);
            return scene;
        };
        std::vector<std::vector<Color4B>> frames;
        for (int round = 0; round < 3; ++round) {
            for (auto make : {+pictures, +other}) {
                h.runScene(make());
                for (int frame = 0; frame < 2; ++frame) {
                    h.advance(1.0 / 60);
                    frames.push_back(backend->frame().pixels());
                }
            }
        }
        // The last screen shows the panel alone: with the small budget that is all that is
        // kept once the drawing was told to let go of the others.
        for (uint64_t frame = 0; frame <= sdl::ImageLru<std::string>::kReleaseEvery + 1; ++frame) h.advance(1.0 / 60);
        frames.push_back(backend->frame().pixels());
        if (budget == 1) EXPECT_EQ(backend->images().bytes(), bytesOf(kPanel));
        return frames;
    };
    const auto kept = drawScreens(sdl::ImageCache::kDefaultBudgetBytes);
    const auto redone = drawScreens(1);
    ASSERT_EQ(kept.size(), redone.size());
    for (size_t k = 0; k < kept.size(); ++k) EXPECT_TRUE(kept[k] == redone[k]) << "frame " << k;
}

}  // namespace
