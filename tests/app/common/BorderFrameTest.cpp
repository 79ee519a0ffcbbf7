/*
 * Checks the bordered frames that dialogs share, covering their titles, close buttons and
 * resizing, and a blinking tap-to-continue mark. A layout is created by name, and viewOf then
 * gives the view bound to its root node. A frame fetched through an owner panel knows that owner,
 * so a tap on its close button can hide the whole panel, while a frame bound alone has nothing to
 * close. The close listener has to be set before the button is used, and a callback passed to it
 * takes the place of the owner's hide.
 */
#include "app/common/BorderFrame.h"

#include <gtest/gtest.h>

#include "app/common/ToolkitFixture.h"
#include "app/common/c_Border/Big.h"
#include "app/common/c_Border/Small.h"
#include "app/common/c_ClickContinue.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

using platform::Vec2;

// Adds nothing of its own, so the hiding seen in these tests comes from c_Base.
class Panel : public c_Base {};

class BorderFrameTest : public ToolkitFixture {
protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        // Ties the class to the layout name, which must be done before a test shows
        // "l_Probe.panel".
        c_Base::ccsClass<Panel>("l_Probe.panel");
    }
};

TEST_F(BorderFrameTest, TitlesTakeTheOutlineOfTheirMemberAndStayWithoutAText) {
    struct Case {
        const char* name;
        // The title's member name differs between layouts, so each case carries its own: the last
        // uses f_title.
        const char* titleLabel;
        int outline;
    };
    const Case cases[] = {
        {"c_Border.Big", "lblTitle", 2},      {"c_Border.Middle", "lblTitle", 2}, {"c_Border.Small", "lblTitle", 2},
        {"c_Border.Tiny", "lblTitle", 2},     {"c_Border.TinyMicro", "lblTitle", 2},
        {"c_MiddleBorder", "lblTitle", 1},    {"c_SettingBorder", "f_title", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto root = c_Base::createNode_ccs(c.name);
        ASSERT_TRUE(root);
        auto* frame = c_Base::viewOf<BorderFrame>(root.get());
        // Asking for the common base is enough, which lets one loop cover every kind of frame.
        ASSERT_NE(frame, nullptr);
        auto title = std::dynamic_pointer_cast<platform::ui::Text>(frame->getUI(c.titleLabel));
        ASSERT_TRUE(title);
        ASSERT_TRUE(frame->closeButton());
        // The layout's own text is kept for comparison: a missing title must leave it alone and
        // add no outline, while a given one sets both.
        const std::string before = title->getString();
        frame->setTitle(std::nullopt);
        EXPECT_EQ(title->getString(), before);
        EXPECT_FALSE(title->isOutlined());
        frame->setTitle("Settings");
        EXPECT_EQ(title->getString(), "Settings");
        EXPECT_EQ(title->getOutlineSize(), c.outline);
        EXPECT_EQ(title->getOutlineColor(), platform::Color4B(0, 0, 0, 255));
    }
}

TEST_F(BorderFrameTest, ABigFrameWithoutACloseCallbackClosesItsOwnerPanel) {
    // The count is shared by all panels, so it is compared with its starting value and not with a
    // fixed number.
    const int masks = c_Base::openMaskCount();
    auto view = g_sceneManager->showCCSView("l_Probe.panel", tips());
    ASSERT_TRUE(view);
    harness().advance(0.3);
    auto* owner = c_Base::of(view.get());
    auto* frame = owner->getUIAs<c_Border::Big>("nodeFrame", "c_Border.Big");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->pNode(), owner);
    // With no callback, closing falls back to hiding the owner, checked just above to be the
    // panel.
    frame->setCloseListener();
    EXPECT_EQ(c_Base::openMaskCount(), masks + 1);

    ASSERT_TRUE(harness().tap(*frame->closeButton()));
    EXPECT_EQ(timesPlayed("CLOSE_SOUND"), 1);
    // Hiding takes a moment, so the clock moves on before the panel and its mask are expected to
    // be gone.
    harness().advance(0.2);
    EXPECT_FALSE(view->getParent());
    EXPECT_EQ(c_Base::openMaskCount(), masks);
    EXPECT_EQ(tips()->getChildrenCount(), 0u);
}

TEST_F(BorderFrameTest, AGivenCloseCallbackReplacesTheOwnersHide) {
    auto view = g_sceneManager->showCCSView("l_Probe.panel", tips(), false);
    auto* frame = c_Base::of(view.get())->getUIAs<c_Border::Big>("nodeFrame", "c_Border.Big");
    ASSERT_NE(frame, nullptr);
    int closes = 0;
    frame->setCloseListener([&] { ++closes; });
    ASSERT_TRUE(harness().tap(*frame->closeButton()));
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(view->getParent());

    // A frame bound without an owner closes nothing by itself.
    auto loose = c_Base::createNode_ccs("c_Border.Big");
    tips()->addChild(loose);
    auto* alone = c_Base::viewOf<c_Border::Big>(loose.get());
    alone->setCloseListener();
    // Called directly, without a tap, to show that the handler copes with having neither a
    // callback nor an owner.
    alone->onBtn_CloseClick();
    EXPECT_TRUE(loose->getParent());
}

TEST_F(BorderFrameTest, ASmallFramesCloseButtonStandsAboveItsOtherChildren) {
    auto root = c_Base::createNode_ccs("c_Border.Small");
    auto* frame = c_Base::viewOf<c_Border::Small>(root.get());
    frame->setCloseListener();
    auto close = frame->closeButton();
    EXPECT_EQ(close->getLocalZOrder(), c_Border::Small::kCloseZ);
    // Being last among the children means it is drawn over the others, so the frame's art cannot
    // cover it.
    EXPECT_EQ(root->getChildren().back(), close);
    frame->setCloseVisible(false);
    EXPECT_FALSE(close->isVisible());
}

TEST_F(BorderFrameTest, ABigFrameTakesACustomContentSize) {
    auto root = c_Base::createNode_ccs("c_Border.Big");
    auto* frame = c_Base::viewOf<c_Border::Big>(root.get());
    frame->setCustomContentSize(500, 400);
    EXPECT_EQ(frame->getUI("Panel")->getContentSize(), platform::Size(500, 400));
    EXPECT_EQ(frame->getUI("Panel")->getPosition(), Vec2(0, 0));
    for (const char* name : {"imgFrame", "imgBg"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(frame->getUI(name)->getContentSize(), platform::Size(500, 400));
        // Both images are centred in the new size: 500 / 2 and 400 / 2.
        EXPECT_EQ(frame->getUI(name)->getPosition(), Vec2(250, 200));
    }
    // Title and button keep fixed distances from the edges: 400 - 9 and 400 - 4 for the title
    // parts, 500 - 36 and 400 - 10 for the button.
    EXPECT_EQ(frame->getUI("imgTitleBg")->getPosition(), Vec2(250, 391));
    EXPECT_EQ(frame->getUI("lblTitle")->getPosition(), Vec2(250, 396));
    EXPECT_EQ(frame->getUI("btnClose")->getPosition(), Vec2(464, 390));
    frame->setCloseEnabled(false);
    EXPECT_FALSE(frame->closeButton()->isEnabled());
    frame->setTitleColor(platform::Color3B(255, 0, 0));
    EXPECT_EQ(frame->titleLabel()->getTextColor().rgb(), platform::Color3B(255, 0, 0));
}

TEST_F(BorderFrameTest, TheTapToContinueMarkBlinksForEver) {
    auto root = c_Base::createNode_ccs("c_ClickContinue");
    tips()->addChild(root);
    auto* mark = c_Base::viewOf<c_ClickContinue>(root.get());
    mark->fadeEver();
    auto bg = mark->getUI("bg");
    // One second fades the mark out and the next brings it back, so a full blink takes two.
    harness().advance(1.0);
    EXPECT_EQ(bg->getOpacity(), 0);
    harness().advance(1.0);
    EXPECT_EQ(bg->getOpacity(), 255);
    harness().advance(0.5);
    // At 2.5 s the second fade-out is halfway, near 255 / 2. The tolerance of 3 allows for frame
    // steps and rounding.
    EXPECT_NEAR(bg->getOpacity(), 127, 3);
}

}  // namespace
