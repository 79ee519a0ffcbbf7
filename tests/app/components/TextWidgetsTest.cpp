// The small text widgets: the "$"-coloured label, the number drawn from a digit strip,
// and the typewriter layer with its pause and its touches on the virtual clock.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/components/TyperLayer.h"
#include "app/components/UILabel.h"
#include "app/components/UINumberSprite.h"
#include "app/layer/LayerFixture.h"
#include "managers/GAudioManager.h"
#include "platform/fs/FileUtils.h"
#include "platform/input/EventDispatcher.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "support/SourceTree.h"

namespace {

using platform::Color3B;
using platform::Color4B;

// Checks the widgets through the labels and sprites they build, and the typewriter by moving the
// harness clock to just before and just after each moment that counts.
class TextWidgetsTest : public LayerFixture {
protected:
    // A whole tap in the middle of the stage. The clock does not move between its two halves, so
    // the times added up in the tests stay exact.
    void touch() {
        auto& input = platform::Director::getInstance().getEventDispatcher();
        input.touchBegan({320, 480});
        input.touchEnded({320, 480});
    }
};

TEST_F(TextWidgetsTest, DollarSignsColourThePiecesBetweenThem) {
    const Color3B red{255, 0, 0}, green{0, 255, 0};
    auto label = UILabel::create("a $b$ c", {red, green});
    ASSERT_EQ(label->labels().size(), 3u);
    // The default colour is read from a new label, so the test does not fix its value.
    const Color4B plain = platform::Label::create()->getTextColor();
    // The blank next to the $ is not part of the piece.
    EXPECT_EQ(label->labels()[0]->getString(), "a");
    EXPECT_EQ(label->labels()[0]->getTextColor(), plain);
    EXPECT_EQ(label->labels()[1]->getString(), "b");
    EXPECT_EQ(label->labels()[1]->getTextColor(), Color4B(red, 255));
    EXPECT_EQ(label->labels()[2]->getString(), "c");
    EXPECT_EQ(label->labels()[2]->getTextColor(), plain);
    float x = 0;
    for (const auto& piece : label->labels()) {
        EXPECT_FLOAT_EQ(piece->getPositionX(), x) << "each piece at the right edge of the one before";
        EXPECT_FLOAT_EQ(piece->getPositionY(), 0);
        x += piece->getContentSize().width;
    }

    auto tail = UILabel::create("$x$ $y$ $z$ w$v", {red, green});
    ASSERT_FALSE(tail->labels().empty());
    EXPECT_EQ(tail->labels().back()->getString(), "v") << "the rest after the last $ is a last plain piece";
    // Picks the coloured pieces by their text, so the test does not depend on how the blanks
    // between the pairs are split.
    std::vector<Color4B> coloured;
    for (const auto& piece : tail->labels())
        if (piece->getString() == "x" || piece->getString() == "y" || piece->getString() == "z")
            coloured.push_back(piece->getTextColor());
    // With two colours for three pairs, x is red, y is green and z takes green again.
    EXPECT_EQ(coloured, (std::vector<Color4B>{Color4B(red, 255), Color4B(green, 255), Color4B(green, 255)}))
        << "the last colour repeats";
    EXPECT_FLOAT_EQ(tail->labels().front()->getPositionX(), 0) << "a second label starts at its own 0";

    // A null text is allowed and gives one piece with the stand-by text.
    auto missing = UILabel::create(nullptr);
    ASSERT_EQ(missing->labels().size(), 1u);
    EXPECT_EQ(missing->labels()[0]->getString(), text(UILabel::kTextMissing));
}

TEST_F(TextWidgetsTest, ANumberShowsOneStripCellPerDigit) {
    // The strip lies in the fixtures' art folder, so the path has to be added before a number is
    // created.
    platform::FileUtils::getInstance().addSearchPath(platform::test::fixturesFolder() + "art/", true);
    auto number = UINumberSprite::create("4071", "numbers/digits.png", 20, 30);
    EXPECT_EQ(number->getContentSize(), platform::Size(80, 30));
    ASSERT_EQ(number->digits().size(), 4u);
    // Digit d is cut from the strip at x = d * 20: the 0 at 0 and the 4 at 80. Its place on screen
    // follows its order instead, so the fourth digit stands at 3 * 20 = 60.
    EXPECT_EQ(number->digits()[1]->getTextureRect(), platform::Rect(0, 0, 20, 30));
    EXPECT_EQ(number->digits()[0]->getTextureRect(), platform::Rect(80, 0, 20, 30));
    EXPECT_FLOAT_EQ(number->digits()[3]->getPositionX(), 60);

    auto odd = UINumberSprite::create("1-2", "numbers/digits.png", 20, 30);
    EXPECT_EQ(odd->digits().size(), 2u) << "a character that is no digit draws nothing";
    // The dash leaves no gap either: two digits of 20 make 40.
    EXPECT_EQ(odd->getContentSize(), platform::Size(40, 30));
}

TEST_F(TextWidgetsTest, FortyCharactersTypeInTwoSecondsAndContinueThreeSecondsLater) {
    int continued = 0;
    TyperLayer::Params params;
    params.text = std::string(40, 'x');
    params.click = [&] { ++continued; };
    auto layer = TyperLayer::create(params);
    _scene->addChild(layer);
    // At 0.05 s a character with the first at 0 s, the 39th comes at 1.90 s and the 40th at 1.95
    // s. The pause of 3 s then ends at 4.95 s, between the checks at 4.93 s and 4.97 s.
    harness().advance(1.93);
    EXPECT_FALSE(layer->isComplete());
    EXPECT_EQ(layer->label()->getString().size(), 39u);
    harness().advance(0.04);
    EXPECT_EQ(layer->label()->getString(), params.text);
    EXPECT_TRUE(layer->isComplete());
    harness().advance(2.96);  // 4.93 s
    EXPECT_EQ(continued, 0);
    harness().advance(0.04);
    EXPECT_EQ(continued, 1);
    harness().advance(5);
    EXPECT_EQ(continued, 1) << "the pause runs once";
}

TEST_F(TextWidgetsTest, ATouchShowsAllAndMovesTheContinueThenContinuesAtOnce) {
    int continued = 0, clicks = 0;
    auto counter = platform::Director::getInstance().getEventDispatcher().addCustomEventListener(
        GAudioManager::CLICKED_EVENT, [&](platform::EventCustom&) { ++clicks; });
    TyperLayer::Params params;
    params.text = std::string(40, 'x');
    params.click = [&] { ++continued; };
    auto layer = TyperLayer::create(params);
    _scene->addChild(layer);
    harness().advance(1);
    touch();
    EXPECT_EQ(layer->label()->getString(), params.text);
    EXPECT_EQ(clicks, 1);
    // The pause now counts from the touch at 1 s and ends at 4 s; these checks fall at 3.98 s and
    // 4.02 s. Without the touch it would have ended at 4.95 s.
    harness().advance(2.98);
    EXPECT_EQ(continued, 0);
    harness().advance(0.04);
    EXPECT_EQ(continued, 1) << "at 4 s";
    EXPECT_EQ(layer->label()->getString(), params.text) << "no character timer ran after the skip";

    auto second = TyperLayer::create(params);
    _scene->addChild(second, 10);
    // The first layer has to go, or it could answer the touches meant for the second. continued is
    // shared by both and stands at 1 here.
    layer->removeFromParent();
    touch();
    harness().advance(0.5);
    touch();
    EXPECT_EQ(continued, 2) << "a touch on the whole text continues at once";
    touch();
    EXPECT_EQ(continued, 3) << "and each further touch again";
    // Longer than the pause of 3 s, so one still running would have shown itself.
    harness().advance(4);
    EXPECT_EQ(continued, 3) << "the pause was cancelled";
}

TEST_F(TextWidgetsTest, ALayerThatLeavesEarlyFiresNothingMore) {
    int continued = 0;
    TyperLayer::Params params;
    params.text = "Welcome, keeper.";
    params.click = [&] { ++continued; };
    auto layer = TyperLayer::create(params);
    _scene->addChild(layer);
    harness().advance(0.2);
    layer->removeFromParent();
    layer.reset();
    // The 16 characters would be complete at 0.75 s and continue at 3.75 s, so a timer that
    // outlived the layer would fire within this time.
    harness().advance(5);
    EXPECT_EQ(continued, 0);

    auto empty = TyperLayer::create(TyperLayer::Params{});
    _scene->addChild(empty);
    harness().advance(5);
    EXPECT_FALSE(empty->isComplete()) << "an empty text waits for a touch";
}

}  // namespace
