// The smaller widgets: images, texts, check boxes, sliders, loading bars and panels.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetImage.h"
#include "support/Harness.h"
#include "support/LayoutHelper.h"

namespace platform::ui {
namespace {

using test::Harness;

class WidgetKindsTest : public ::testing::Test {
protected:
    WidgetKindsTest() { scene = harness.runScene(); }
    // A real picture of the fixtures (its size comes from the file).
    static std::string realImage() { return test::LayoutHelper::fixturesFolder() + "sheets/panel.png"; }

    Harness harness;
    std::shared_ptr<Scene> scene;
};

TEST_F(WidgetKindsTest, AnImageViewKeepsItsPictureWhenAskedForAMissingOne) {
    auto image = ImageView::create(realImage());
    EXPECT_FALSE(image->isPlaceholder());
    Size own = image->getContentSize();
    EXPECT_GT(own.width, 0);
    EXPECT_FALSE(image->loadTexture("ui/not_there.png"));
    EXPECT_EQ(image->getRenderFile(), realImage());
    EXPECT_EQ(image->getContentSize(), own);

    // The first picture, when missing, shows as a placeholder of its own name.
    auto missing = ImageView::create("ui/not_there.png");
    EXPECT_TRUE(missing->isPlaceholder());
    EXPECT_EQ(missing->getContentSize(), Sprite::kPlaceholderSize);
    // A size that was set stays through later loads and stretches the picture.
    missing->setContentSize(Size(300, 20));
    missing->loadTexture(realImage());
    EXPECT_EQ(missing->getContentSize(), Size(300, 20));
    EXPECT_FALSE(missing->isPlaceholder());
}

TEST_F(WidgetKindsTest, ATextFollowsItsStringUntilAnAreaIsSet) {
    auto text = Text::create("abc", "Arial", 20);
    float w3 = text->getContentSize().width;
    text->setString("abcdef");
    EXPECT_GT(text->getContentSize().width, w3);
    text->setTextAreaSize(Size(50, 100));
    text->setString("a much longer text than fits");
    EXPECT_EQ(text->getContentSize(), Size(50, 100));
    EXPECT_GT(text->getVirtualRenderer()->getStringNumLines(), 1u);
    EXPECT_EQ(text->getStringLength(), 28u);
}

TEST_F(WidgetKindsTest, ALoadingBarHoldsItsPercentBetweenZeroAndAHundred) {
    auto bar = LoadingBar::create("ui/bar.png");
    bar->setContentSize(Size(200, 20));
    struct Case {
        float given, held;
    };
    for (Case c : {Case{50, 50}, Case{-5, 0}, Case{250, 100}, Case{std::numeric_limits<float>::quiet_NaN(), 0},
                   Case{std::numeric_limits<float>::infinity(), 100}, Case{12.5f, 12.5f}}) {
        bar->setPercent(c.given);
        EXPECT_FLOAT_EQ(bar->getPercent(), c.held) << c.given;
        EXPECT_FLOAT_EQ(bar->getFilledWidth(), 2 * c.held) << c.given;
    }
    // Filling from the right keeps the filled part against the right edge.
    bar->setDirection(LoadingBar::Direction::RIGHT);
    bar->setPercent(25);
    Rect drawn = bar->getBarRenderer()->getBoundingBox();
    EXPECT_FLOAT_EQ(drawn.getMaxX(), 200);
    EXPECT_NEAR(drawn.size.width, 50, 0.01);
}

TEST_F(WidgetKindsTest, ASliderFollowsTheFinger) {
    auto slider = Slider::create("ui/bar.png", "ui/ball.png");
    slider->setContentSize(Size(200, 20));
    slider->setPosition(320, 480);  // spans x 220..420
    scene->addChild(slider);
    int changes = 0;
    slider->addEventListener([&](Slider*, Slider::EventType) { ++changes; });
    harness.drag(Vec2(270, 480), Vec2(370, 480), 4);
    EXPECT_EQ(slider->getPercent(), 75);
    EXPECT_EQ(changes, 5);  // the press, then each move
    EXPECT_FLOAT_EQ(slider->getBallPosition().x, 150);
    harness.drag(Vec2(370, 480), Vec2(600, 480), 2);  // past the end: held at the maximum
    EXPECT_EQ(slider->getPercent(), 100);
    slider->setPercent(-3);
    EXPECT_EQ(slider->getPercent(), 0);
}

TEST_F(WidgetKindsTest, ACheckBoxFlipsOnATapAndNotOnADrag) {
    auto box = CheckBox::create("ui/box.png", "ui/cross.png");
    box->setPosition(320, 480);
    scene->addChild(box);
    std::vector<CheckBox::EventType> events;
    box->addEventListener([&](CheckBox*, CheckBox::EventType e) { events.push_back(e); });
    harness.tap(*box);
    EXPECT_TRUE(box->isSelected());
    EXPECT_TRUE(box->isCrossShown());
    harness.drag(*box, Vec2(40, 0));
    EXPECT_TRUE(box->isSelected());
    harness.tap(*box);
    EXPECT_FALSE(box->isSelected());
    EXPECT_EQ(events, (std::vector<CheckBox::EventType>{CheckBox::EventType::SELECTED, CheckBox::EventType::UNSELECTED}));
    box->setSelected(true);  // in code: no event
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(WidgetKindsTest, AClippingPanelKeepsTouchesFromWhatLiesOutsideIt) {
    auto panel = Layout::create();
    panel->setContentSize(Size(100, 100));
    panel->setPosition(100, 100);
    scene->addChild(panel);
    auto button = Button::create();
    button->setContentSize(Size(80, 40));
    button->setPosition(100, 50);  // half inside the panel: x 60..140 in its space
    panel->addChild(button);
    int clicks = 0;
    button->addClickEventListener([&](Widget*) { ++clicks; });

    harness.tap(Vec2(230, 150));  // on the button's outer half
    EXPECT_EQ(clicks, 1);
    panel->setClippingEnabled(true);
    harness.tap(Vec2(230, 150));
    EXPECT_EQ(clicks, 1);
    harness.tap(Vec2(180, 150));  // on the inner half
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetKindsTest, APanelBackgroundFollowsItsSize) {
    auto panel = Layout::create();
    panel->setBackGroundColor(Color3B(1, 2, 3));
    panel->setBackGroundColorOpacity(100);
    panel->setBackGroundImage("ui/panel_bg.png");
    panel->setContentSize(Size(300, 200));
    EXPECT_EQ(panel->getBackGroundImage()->getContentSize(), Size(300, 200));
    EXPECT_EQ(panel->getBackGroundImageFile(), "ui/panel_bg.png");
    // The background parts are unnamed and below everything the panel holds.
    auto child = Widget::create();
    child->setName("content");
    panel->addChild(child);
    EXPECT_EQ(panel->getChildren().back()->getName(), "content");
    EXPECT_EQ(panel->getChildren().front()->getName(), "");
}

}  // namespace
}  // namespace platform::ui
