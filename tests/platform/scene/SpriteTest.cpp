// Sprites, sprite frames and the frame cache against the fixture sheets in
// tests/fixtures/sheets (real JSON sheets and real PNG files).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/scene/Animation.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/SpriteFrameCache.h"
#include "platform/scene/Texture.h"
#include "platform/scene/TextureSource.h"
#include "support/SourceTree.h"
#include "FixtureImages.h"

using namespace platform;

namespace {

// Callers append a relative name directly, so the path has to end with a separator.
std::string fixtures() { return platform::test::fixturesFolder(); }

// The frame cache is a single shared instance and the tests count its frames from zero, so each
// test has to start with it empty. The resolver and reader set on TextureSource are static too and
// need the same care.
class SpriteKinds : public FixtureImages {
protected:
    SpriteFrameCache& cache() { return SpriteFrameCache::getInstance(); }
};

}  // namespace

TEST_F(SpriteKinds, FramesOfAFixtureSheetAreShownByHashName) {
    ASSERT_TRUE(cache().addSpriteFramesWithFile("sheets/item.json"));
    EXPECT_EQ(cache().getSpriteFrameCount(), 5u);

    // The "#" marks a frame name from a loaded sheet; without it, create takes the name as an
    // image file.
    auto icon = Sprite::create("#item/item001_b.png");
    EXPECT_FALSE(icon->isPlaceholder());
    EXPECT_EQ(icon->getContentSize(), Size(64, 64));
    EXPECT_EQ(icon->getTextureRect(), Rect(0, 0, 64, 64));
    ASSERT_TRUE(icon->getTexture());
    EXPECT_EQ(icon->getTexture()->getName(), "sheets/item.png");
    EXPECT_EQ(icon->getTexture()->getContentSize(), Size(128, 64));  // read from the PNG header
    EXPECT_TRUE(icon->isFrameDisplayed(cache().getSpriteFrameByName("item/item001_b.png")));

    // A trimmed, turned frame measures as its untrimmed size.
    auto turned = Sprite::createWithSpriteFrameName("item/item002_b.png");
    EXPECT_EQ(turned->getContentSize(), Size(64, 64));
    EXPECT_TRUE(turned->isTextureRectRotated());
    // The art was trimmed to 60 by 50 within a 64 by 64 source. The texture rectangle tells the
    // trimmed cut, while the content size keeps the source size, so trimming doesn't alter
    // layouts.
    EXPECT_EQ(turned->getSpriteFrame()->getOffset(), Vec2(1, -2));
    EXPECT_EQ(turned->getTextureRect(), Rect(64, 0, 60, 50));
}

TEST_F(SpriteKinds, MissingArtGivesAPlaceholderAndOneLogLinePerName) {
    LogCapture log;
    // Three rounds ask for the same two names, so a line logged per attempt would give a count of
    // 3 instead of 1.
    for (int i = 0; i < 3; ++i) {
        auto frame = Sprite::create("#item/item999_b.png");
        EXPECT_TRUE(frame->isPlaceholder());
        EXPECT_EQ(frame->getContentSize(), Sprite::kPlaceholderSize);
        // The placeholder remembers the name it was asked for, "#" included.
        EXPECT_EQ(frame->getResourceName(), "#item/item999_b.png");

        auto file = Sprite::create("ui/not_there.png");
        EXPECT_TRUE(file->isPlaceholder());
        EXPECT_EQ(file->getContentSize(), Sprite::kPlaceholderSize);
    }
    EXPECT_EQ(log.count("item/item999_b.png"), 1u);
    EXPECT_EQ(log.count("ui/not_there.png"), 1u);

    // A declared rectangle gives the placeholder its size.
    auto cut = Sprite::create("ui/not_there.png", Rect(0, 0, 10, 20));
    EXPECT_TRUE(cut->isPlaceholder());
    EXPECT_EQ(cut->getContentSize(), Size(10, 20));
    EXPECT_EQ(log.count("ui/not_there.png"), 1u);
}

TEST_F(SpriteKinds, SwappingToMissingArtLeavesTheSpriteAsItWas) {
    ASSERT_TRUE(cache().addSpriteFramesWithFile("sheets/item.json"));
    auto sprite = Sprite::create("#item/item001_b.png");
    auto shown = sprite->getSpriteFrame();

    EXPECT_FALSE(sprite->setSpriteFrame("#item/missing.png"));
    EXPECT_FALSE(sprite->setTexture("ui/missing.png"));
    // Compares the frame pointers: a failed swap must keep the very same frame, not an equal copy.
    EXPECT_EQ(sprite->getSpriteFrame(), shown);
    EXPECT_FALSE(sprite->isPlaceholder());

    // A whole image takes its size from the file, 30 by 30, and the resource name follows the new
    // art.
    EXPECT_TRUE(sprite->setTexture("sheets/panel.png"));
    EXPECT_EQ(sprite->getContentSize(), Size(30, 30));
    EXPECT_EQ(sprite->getResourceName(), "sheets/panel.png");

    // With or without the "#".
    EXPECT_TRUE(sprite->setSpriteFrame("emoji/emoji01_01.png"));
    EXPECT_EQ(sprite->getContentSize(), Size(32, 32));
    EXPECT_TRUE(sprite->setSpriteFrame("#item/item001_b.png"));
    EXPECT_TRUE(sprite->isFrameDisplayed(shown));

    // A placeholder becomes a real sprite once it gets art.
    auto placeholder = Sprite::create("ui/missing.png");
    EXPECT_TRUE(placeholder->setSpriteFrame("item/item001_b.png"));
    EXPECT_FALSE(placeholder->isPlaceholder());
}

TEST_F(SpriteKinds, TextureRectShowsPartOfTheImageWithoutChangingSharedFrames) {
    // The image is 100 by 20, so this cuts one cell 10 wide, starting 30 from the left.
    auto digit = Sprite::create("sheets/digits.png", Rect(30, 0, 10, 20));
    EXPECT_FALSE(digit->isPlaceholder());
    EXPECT_EQ(digit->getContentSize(), Size(10, 20));
    EXPECT_EQ(digit->getTextureRect(), Rect(30, 0, 10, 20));

    ASSERT_TRUE(cache().addSpriteFramesWithFile("sheets/item.json"));
    auto sprite = Sprite::create("#item/item001_b.png");
    // Sprites of the same name share one cached frame, so narrowing the rectangle has to stay with
    // this sprite. The checks below look at the cached frame and at a newly made sprite, which
    // must both still measure 64 by 64.
    sprite->setTextureRect(Rect(0, 0, 16, 8));
    EXPECT_EQ(sprite->getContentSize(), Size(16, 8));
    EXPECT_EQ(cache().getSpriteFrameByName("item/item001_b.png")->getRect(), Rect(0, 0, 64, 64));
    EXPECT_EQ(Sprite::create("#item/item001_b.png")->getContentSize(), Size(64, 64));
}

TEST_F(SpriteKinds, ASheetWhoseImageIsMissingLoadsButItsSpritesDrawPlaceholders) {
    LogCapture log;
    // Loading reads only the sheet, so a missing image is no failure here. It comes to light when
    // sprites are made, and the placeholders then take the frame's own 40 by 30 from the sheet.
    // Two sprites still log the image once.
    ASSERT_TRUE(cache().addSpriteFramesWithFile("sheets/no_image.json"));
    auto a = Sprite::create("#pet/pet900_b.png");
    auto b = Sprite::create("#pet/pet900_b.png");
    EXPECT_EQ(a->getContentSize(), Size(40, 30));
    EXPECT_TRUE(a->isPlaceholder());
    EXPECT_TRUE(b->isPlaceholder());
    EXPECT_EQ(log.count("sheets/not_there.png"), 1u);
}

TEST_F(SpriteKinds, RemoveUnusedSpriteFramesKeepsFramesInUse) {
    ASSERT_TRUE(cache().addSpriteFramesWithFile("sheets/item.json"));
    auto sprite = Sprite::create("#item/item001_b.png");
    auto animation = Animation::create();
    // The pointer returned by the cache is a temporary, so after this line the animation alone
    // keeps the emoji frame in use.
    animation->addSpriteFrame(cache().getSpriteFrameByName("emoji/emoji01_01.png"));

    // Of five frames, the sprite holds one and the animation another, which leaves three to
    // remove. The sheet still counts as loaded while some of its frames remain.
    EXPECT_EQ(cache().removeUnusedSpriteFrames(), 3u);
    EXPECT_TRUE(cache().getSpriteFrameByName("item/item001_b.png"));
    EXPECT_TRUE(cache().getSpriteFrameByName("emoji/emoji01_01.png"));
    EXPECT_FALSE(cache().getSpriteFrameByName("item/item002_b.png"));
    EXPECT_TRUE(cache().isSpriteFramesWithFileLoaded("sheets/item.json"));

    auto kept = sprite->getSpriteFrame();
    sprite.reset();
    animation.reset();
    // The emoji frame goes now that the animation is gone. item001 outlives its sprite through
    // `kept` and goes in the next call.
    EXPECT_EQ(cache().removeUnusedSpriteFrames(), 1u);  // `kept` still holds item001
    kept.reset();
    EXPECT_EQ(cache().removeUnusedSpriteFrames(), 1u);
    EXPECT_EQ(cache().getSpriteFrameCount(), 0u);
    // With its last frame gone the sheet no longer counts as loaded, so adding it again reads it
    // afresh.
    EXPECT_FALSE(cache().isSpriteFramesWithFileLoaded("sheets/item.json"));

    // Adding the sheet again brings every frame back (as after a memory collection).
    ASSERT_TRUE(cache().addSpriteFramesWithFile("sheets/item.json"));
    EXPECT_EQ(cache().getSpriteFrameCount(), 5u);
}

TEST_F(SpriteKinds, RemovingByNameOrSheetLeavesOtherSheetsFrames) {
    ASSERT_TRUE(cache().addSpriteFramesWithFile("sheets/item.json"));
    auto first = cache().getSpriteFrameByName("item/item001_b.png");
    // The second sheet reuses one name from the first, with a different rectangle, and brings one
    // new name. The last argument is the name under which its frames can be removed later.
    ASSERT_TRUE(cache().addSpriteFramesWithText(R"({"texture": "sheets/panel.png", "frames": {
        "item/item001_b.png": {"x": 0, "y": 0, "w": 8, "h": 8},
        "other/x.png": {"x": 0, "y": 0, "w": 8, "h": 8}}})",
                                                "other.json"));
    // A name already loaded keeps its frame.
    EXPECT_EQ(cache().getSpriteFrameByName("item/item001_b.png"), first);

    // Removes only what this sheet added: the shared name belongs to the sheet that loaded it
    // first and stays.
    cache().removeSpriteFramesFromFile("other.json");
    EXPECT_FALSE(cache().getSpriteFrameByName("other/x.png"));
    EXPECT_EQ(cache().getSpriteFrameByName("item/item001_b.png"), first);
    EXPECT_FALSE(cache().isSpriteFramesWithFileLoaded("other.json"));

    // Removal by name takes the frame out of the cache even though `first` still holds it, unlike
    // removeUnusedSpriteFrames. Four of the five frames remain, and removing the sheet clears
    // those without tripping over the missing one.
    cache().removeSpriteFrameByName("item/item001_b.png");
    EXPECT_FALSE(cache().getSpriteFrameByName("item/item001_b.png"));
    EXPECT_EQ(cache().getSpriteFrameCount(), 4u);
    cache().removeSpriteFramesFromFile("sheets/item.json");
    EXPECT_EQ(cache().getSpriteFrameCount(), 0u);
}

TEST_F(SpriteKinds, AMalformedSheetIsLoggedAndAddsNothing) {
    for (const char* file : {"sheets/bad_frame.json", "sheets/truncated.json", "sheets/absent.json"}) {
        LogCapture log;
        EXPECT_FALSE(cache().addSpriteFramesWithFile(file)) << file;
        EXPECT_EQ(cache().getSpriteFrameCount(), 0u) << file;
        EXPECT_TRUE(log.contains(file)) << file;
    }
    // Each text breaks one rule: the top level is not an object, the texture is missing, frames is
    // an array, h is missing, x or rotated has the wrong type, or sourceW is zero. The eighth has
    // a valid frame before a bad one, so a sheet must be checked in full before anything is added.
    // The order matters: texts[1], the one without a texture, is used again below.
    const std::vector<std::string> texts = {
        "[]",
        R"({"frames": {"a.png": {"x": 0, "y": 0, "w": 1, "h": 1}}})",
        R"({"texture": "t.png", "frames": []})",
        R"({"texture": "t.png", "frames": {"a.png": {"x": 0, "y": 0, "w": 1}}})",
        R"({"texture": "t.png", "frames": {"a.png": {"x": "0", "y": 0, "w": 1, "h": 1}}})",
        R"({"texture": "t.png", "frames": {"a.png": {"x": 0, "y": 0, "w": 1, "h": 1, "rotated": "yes"}}})",
        R"({"texture": "t.png", "frames": {"a.png": {"x": 0, "y": 0, "w": 1, "h": 1, "sourceW": 0}}})",
        R"({"texture": "t.png", "frames": {"ok.png": {"x": 0, "y": 0, "w": 1, "h": 1}, "a.png": 5}})",
        // Nested past the reader's limit: refused while read.
        R"({"texture": "t.png", "frames": {}, "x": )" + std::string(10'000, '[') + std::string(10'000, ']') + "}",
        R"({"texture": "t.png", "frames": {}, "x": )" + std::string(200'000, '[') + std::string(200'000, ']') + "}",
    };
    for (const auto& text : texts) {
        LogCapture log;
        // The nested texts run to hundreds of thousands of characters, so failure messages show
        // just the first 80.
        EXPECT_FALSE(cache().addSpriteFramesWithText(text, "inline.json")) << text.substr(0, 80);
        EXPECT_EQ(cache().getSpriteFrameCount(), 0u) << text.substr(0, 80);
        EXPECT_TRUE(log.contains("malformed")) << text.substr(0, 80);
        EXPECT_EQ(log.lines().size(), 1u) << text.substr(0, 80);
    }
    EXPECT_EQ(cache().getSpriteFrameCount(), 0u);
    // The texture named by the caller replaces a missing one in the sheet.
    EXPECT_TRUE(cache().addSpriteFramesWithText(texts[1], "inline.json", "sheets/panel.png"));
    EXPECT_EQ(cache().getSpriteFrameByName("a.png")->getTextureName(), "sheets/panel.png");
}

// A sheet may come with an update: the image it names and its frame names stay inside the
// resource folders. A sheet naming anything else adds nothing, logs one line naming the sheet
// and the name, and the image it names is never looked up.
TEST_F(SpriteKinds, ASheetNamingAFileOutsideTheResourceFoldersAddsNothing) {
    std::vector<std::string> asked;
    // Accepts whatever name it is given and notes it. A refusal must therefore come from the check
    // on the name, and an empty `asked` shows that no lookup took place.
    TextureSource::setResolver([&](const std::string& name) -> std::optional<std::string> {
        asked.push_back(name);
        return fixtures() + name;
    });
    // Relative to the fixtures, this climbs out and back in to a real image.
    const std::string climbing = "../fixtures/sheets/item.png";
    // Points at a real image, so the sheet can't be turned down merely because the file is
    // missing.
    const std::string absolute = std::filesystem::absolute(fixtures() + "sheets/item.png").string();
    // Puts both names into the JSON as they are, without escaping, so a quote or backslash in them
    // would change the text.
    auto sheet = [](const std::string& texture, const std::string& frame) {
        return R"({"texture": ")" + texture + R"(", "frames": {")" + frame + R"(": {"x": 0, "y": 0, "w": 8, "h": 8}}})";
    };
    struct Case {
        std::string text, refused;
    };
    // The first two cases have a bad image name and a good frame name, the last two the reverse,
    // so each check is tested on its own.
    const std::vector<Case> cases = {
        {sheet(climbing, "icon.png"), climbing},
        {sheet(absolute, "icon.png"), absolute},
        {sheet("sheets/item.png", "../icon.png"), "../icon.png"},
        {sheet("sheets/item.png", "/icon.png"), "/icon.png"},
    };
    for (const auto& c : cases) {
        asked.clear();
        LogCapture log;
        EXPECT_FALSE(cache().addSpriteFramesWithText(c.text, "sheets/update.json")) << c.text;
        EXPECT_EQ(cache().getSpriteFrameCount(), 0u) << c.text;
        // Counted before the sprite below is made, because a missing frame logs a line of its own.
        // As an ASSERT it also guarantees that front() has a line to return.
        ASSERT_EQ(log.lines().size(), 1u) << c.text;
        EXPECT_TRUE(log.contains("sheets/update.json")) << log.lines().front();
        EXPECT_TRUE(log.contains("'" + c.refused + "'")) << log.lines().front();
        EXPECT_TRUE(Sprite::create("#icon.png")->isPlaceholder());
        // googletest evaluates the streamed message only on failure, so front() is not called on
        // an empty vector.
        EXPECT_TRUE(asked.empty()) << asked.front();
    }
    // The counterpart to the refusals: a name with a subfolder stays inside and is accepted.
    EXPECT_TRUE(cache().addSpriteFramesWithText(sheet("sheets/item.png", "item/icon.png"), "sheets/update.json"));
    EXPECT_FALSE(Sprite::create("#item/icon.png")->isPlaceholder());
}

TEST_F(SpriteKinds, ImageSizesComeFromThePngHeaderOrTheDefault) {
    ASSERT_TRUE(Texture::get("sheets/digits.png"));
    EXPECT_EQ(Texture::get("sheets/digits.png")->getContentSize(), Size(100, 20));
    // An existing file that is not a PNG.
    ASSERT_TRUE(Texture::get("sheets/item.json"));
    EXPECT_EQ(Texture::get("sheets/item.json")->getContentSize(), Texture::kDefaultSize);

    EXPECT_FALSE(Texture::pngSize(""));
    // The signature alone ends before the header that carries the size.
    EXPECT_FALSE(Texture::pngSize("\x89PNG\r\n\x1a\n"));
    // The length is given because the literal contains zero bytes, which would otherwise end the
    // string early. 24 bytes reach just to the end of the height: 8 of signature, 4 of length, 4
    // of type, then 4 each of width and height.
    std::string zeroWidth("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\0\0\0\0\x10", 24);
    EXPECT_FALSE(Texture::pngSize(zeroWidth));
    // Sizes are stored high byte first: 00 00 01 00 is 256 and 00 00 00 10 is 16.
    std::string ok("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\x00\0\0\0\x10", 24);
    EXPECT_EQ(Texture::pngSize(ok), Size(256, 16));
}

// A JPEG tells its size in its frame header, after whatever segments come first; a JPEG
// read as the default size would be drawn scaled tenfold where a layout sets its size.
TEST(TextureSize, AJpegIsMeasuredByItsFrameHeader) {
    const std::string start("\xFF\xD8", 2);
    // A segment's length counts its own two bytes but not the two of the marker: 0x0010 is 16,
    // plus 2 makes the 18 bytes here. The reader has to step over exactly that many to find the
    // next marker.
    const std::string app0("\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 18);
    // The height comes before the width: 03 C0 is 960 and 02 80 is 640, giving Size(640, 960).
    const std::string sof0("\xFF\xC0\x00\x11\x08\x03\xC0\x02\x80\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 19);
    const std::string sof2("\xFF\xC2\x00\x0B\x08\x00\x10\x01\x00\x01\x01\x11\x00", 13);
    const std::string dht("\xFF\xC4\x00\x04\x00\x00", 6);
    struct Case {
        const char* what;
        std::string bytes;
        std::optional<Size> size;
    };
    // The extra FF in the second case is a fill byte, which may stand before a marker. The cut
    // header stops after the first byte of the width, so the height alone must not yield a size. A
    // segment length below two cannot even cover its own field, so the walk has to stop there.
    const Case cases[] = {
        {"baseline after an APP0", start + app0 + sof0, Size(640, 960)},
        {"progressive after a table and fill bytes", start + dht + "\xFF" + sof2, Size(256, 16)},
        {"not a JPEG", "\x89PNG\r\n\x1a\n", std::nullopt},
        {"cut inside the frame header", start + app0 + sof0.substr(0, 8), std::nullopt},
        {"scan data before any frame header", start + std::string("\xFF\xDA\x00\x02", 4), std::nullopt},
        {"a segment length below two", start + std::string("\xFF\xE1\x00\x01", 4), std::nullopt},
        {"a zero width", start + std::string("\xFF\xC0\x00\x0B\x08\x00\x10\x00\x00\x01\x01\x11\x00", 13), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(Texture::jpegSize(c.bytes), c.size) << c.what;
}

TEST_F(SpriteKinds, AnInstalledResolverDecidesWhereImagesAre) {
    EXPECT_TRUE(TextureSource::isFileExist("sheets/panel.png"));
    EXPECT_FALSE(TextureSource::isFileExist("ui/panel.png"));

    // As the file services do with their search paths and lookup dictionary.
    TextureSource::setResolver([](const std::string& name) -> std::optional<std::string> {
        if (name == "ui/panel.png") return fixtures() + "sheets/panel.png";
        return std::nullopt;
    });
    // Goes through fullPathFor, so the reader too depends on the resolver. It returns a bare
    // header with 0x1e, which is 30, for both sides, and the sprite's size is read from these
    // bytes.
    TextureSource::setReader([](const std::string& name) -> std::optional<std::string> {
        auto path = TextureSource::fullPathFor(name);
        if (!path) return std::nullopt;
        return std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x1e\0\0\0\x1e", 24);
    });
    EXPECT_TRUE(TextureSource::isFileExist("ui/panel.png"));
    // The file exists in the fixtures and was found before, so an installed resolver replaces the
    // default lookup instead of adding to it.
    EXPECT_FALSE(TextureSource::isFileExist("sheets/panel.png"));
    auto sprite = Sprite::create("ui/panel.png");
    EXPECT_FALSE(sprite->isPlaceholder());
    EXPECT_EQ(sprite->getContentSize(), Size(30, 30));
}
