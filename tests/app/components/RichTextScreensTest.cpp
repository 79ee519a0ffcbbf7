// The rich label and the floating texts as a player sees them, drawn by the desktop
// backend and compared with their stored pictures: colours, pictures, emoji, wrapping
// with an outline, escaped player text; the banner plain and rich, the battle counter
// while it shows, and a critical damage number with its badge.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/common/ScreenFixture.h"
#include "app/components/RichLabel.h"
#include "app/utility/lazy.h"
#include "config/GlobalConstants.h"
#include "platform/core/Random.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/SpriteFrameCache.h"
#include "platform/scene/TextureSource.h"

namespace {

using platform::Size;

class RichTextScreensTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        platform::TextureSource::setSearchRoots({platform::test::fixturesFolder()});
        platform::Random::current().setSource([] { return 0.5; });  // no jitter
        // A plain backdrop, as a view would have under its texts.
        tips()->addChild(platform::LayerColor::create(platform::Color4B(40, 60, 90, 255)), -1);
    }
    void TearDown() override {
        platform::Random::current().setSource(nullptr);
        platform::SpriteFrameCache::getInstance().removeSpriteFrames();
        platform::TextureSource::reset();
        ScreenFixture::TearDown();
    }

    std::shared_ptr<RichLabel> place(const std::string& text, float y, RichLabel::Params params = {}) {
        params.text = text;
        auto label = RichLabel::create(params);
        label->setPosition(20, y);
        tips()->addChild(label);
        return label;
    }
};

TEST_F(RichTextScreensTest, TheRichLabelShowsItsRunsPicturesAndEscapedText) {
    ASSERT_TRUE(platform::SpriteFrameCache::getInstance().addSpriteFramesWithFile("sheets/item.json"));
    place("Gold [fontColor=ffd200]x300[/fontColor] and [fontColor=00ff00 fontSize=22]gems[/fontColor]", 900);
    place("Attack [image=ui/battle/battle_025.png][/image] up", 820);
    place("Well done [emoji=1 frames=3 scale=1][/emoji]!", 720);
    RichLabel::Params wrapped;
    wrapped.fontSize = 24;
    wrapped.dimensions = Size(300, 0);
    auto outlined = place("", 620, wrapped);
    outlined->enableLabelOutline(platform::Color4B(200, 0, 0, 255), 2);
    outlined->setLabelString("A long line of the guild notice wraps at the width of its box.");
    RichLabel::Params chat;
    chat.dimensions = Size(600, 0);
    place("[fontColor=ffd200]Bob:[/fontColor] " +
              RichLabel::escapePlayerText("[GM] look [fontColor=ff0000]here[/fontColor]"),
          460, chat);
    EXPECT_TRUE(looksLike("RichLabel"));
}

TEST_F(RichTextScreensTest, TheFloatingTextsMatchTheirPictures) {
    struct Case {
        const char* picture;
        std::function<void()> start;
        double after;  // seconds on the clock before the picture
    };
    const Case cases[] = {
        {"flyTxt_plain", [&] { lazy::flyTxt(tips(), "Your pet learned a new skill", 320, 480); }, 0.35},
        {"flyTxt_rich",
         [&] {
             lazy::flyTxt(tips(), "Gained [fontColor=ffd200]300[/fontColor] gold", 320, 480, Size(400, 60));
         },
         0.35},
        {"flyBatTxt_mid", [&] { lazy::flyBatTxt(tips(), "2", "5", 320, 480); }, 0.6},
        {"flyNumberAtlas_crit",
         [&] {
             auto unit = platform::Node::create();
             unit->setContentSize(Size(120, 160));
             unit->setPosition(260, 400);
             tips()->addChild(unit);
             lazy::flyNumberAtlas(unit, 2, 1280, 60, 100, T_CRIT);
         },
         0.3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        c.start();
        harness().advance(c.after);
        EXPECT_TRUE(looksLike(c.picture));
        tips()->removeAllChildren();
        tips()->addChild(platform::LayerColor::create(platform::Color4B(40, 60, 90, 255)), -1);
    }
}

}  // namespace
