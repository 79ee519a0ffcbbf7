// The tip manager with the toolkit's own dialogs installed: a double tap opens one
// dialog, the network-error dialog outlives a view change, the busy overlay takes every
// touch while it stands, and what a floating message and the overlay look like.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/common/LoadingView.h"
#include "app/common/ToolkitFixture.h"
#include "app/network/Http.h"
#include "app/tips/NetworkErrorTips.h"
#include "app/tips/SysTip.h"
#include "app/tips/TipConfirm.h"
#include "managers/TipManager.h"
#include "platform/core/Log.h"
#include "platform/scene/Director.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/LayoutReader.h"
#include "support/ScreenshotCheck.h"

namespace {

// Each test gets the base fixture plus its own tip manager. The helpers look at the tips layer's
// children directly, so the assertions check what stands on the layer and not only what the
// manager returned.
class TipManagerDialogsTest : public ToolkitFixture {
protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        // Comes after the base set-up because _singletons belongs to the base fixture.
        _singletons->create({&g_tipManager});
    }
    // A button in the scene under the tips layer, counting its clicks.
    std::shared_ptr<platform::ui::Button> sceneButton(int& clicks) {
        auto button = platform::ui::Button::create();
        button->setContentSize({200, 100});
        button->setPosition({320, 200});
        // The counter is captured by reference, so the caller's int has to outlive the button.
        button->addClickEventListener([&clicks](platform::ui::Widget*) { ++clicks; });
        _scene->addChild(button);
        harness().step();
        return button;
    }
    // Compares class names over the direct children, so a dialog nested deeper in another node is
    // not counted.
    size_t countOf(const char* kind) {
        size_t n = 0;
        for (const auto& child : tips()->getChildren())
            if (TipManager::classNameOf(*child) == kind) ++n;
        return n;
    }
};

}  // namespace

TEST_F(TipManagerDialogsTest, ADoubleTapOpensOneDialogAndTheSameOpensAgainAfterTheGuard) {
    std::vector<std::shared_ptr<platform::Node>> opened;
    auto tapped = [&] {
        // Null results are stored too, so opened[1] can show that the second tap was refused.
        opened.push_back(g_tipManager->showConfirm([](int) {}, "Sell?", "Gone for good.", "No", "Yes"));
    };
    // Has to exist before the taps, or the refusal would be logged with nothing capturing it.
    platform::LogCapture log;
    tapped();
    harness().advance(0.1);
    tapped();
    ASSERT_EQ(opened.size(), 2u);
    ASSERT_TRUE(std::dynamic_pointer_cast<TipConfirm>(opened[0]));
    EXPECT_EQ(opened[1], nullptr);
    EXPECT_TRUE(log.contains("=== clicked too fast TipConfirm"));
    EXPECT_EQ(countOf("TipConfirm"), 1u);
    auto title = std::dynamic_pointer_cast<platform::ui::Text>(
        platform::ui::LayoutReader::find(std::static_pointer_cast<TipConfirm>(opened[0])->contentNode(), "lblTitle"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->getString(), "Sell?");

    // Together with the 0.1 s above this is 0.3 s after the first tap, past the guard. The first
    // dialog is still open, so the count goes to two instead of staying at one.
    harness().advance(0.2);
    EXPECT_TRUE(g_tipManager->showConfirm([](int) {}, "Sell?", "Gone for good.", "No", "Yes"));
    EXPECT_EQ(countOf("TipConfirm"), 2u);
    // A dialog of another class is never held back by this one's guard.
    EXPECT_TRUE(std::dynamic_pointer_cast<SysTip>(g_tipManager->showSysTip({{"isOneBtn", true}})));
}

TEST_F(TipManagerDialogsTest, TheNetworkErrorDialogOutlivesAViewChangeAndAClearingMessage) {
    std::vector<int> answers;
    auto dialog = g_tipManager->showNetworkErrorTips([&](int b) { answers.push_back(b); }, "Lost", {"Retry"});
    ASSERT_TRUE(std::dynamic_pointer_cast<NetworkErrorTips>(dialog));
    // An ordinary dialog beside the network one as a comparison: it must be gone after the same
    // two calls that leave the other standing.
    g_tipManager->showConfirm(nullptr, "t", "d", "1", "2");
    harness().advance(0.3);

    g_sceneManager->NewChangeView({{"folder", "bag"}, {"view", "BagView"}});
    g_tipManager->flyMsg("Saved", true);
    EXPECT_EQ(countOf("TipConfirm"), 0u);
    // Fatal, since the tap further down proves nothing on a dialog that has left the layer.
    ASSERT_EQ(dialog->getParent(), tips().get());
    // Still the way back: its button answers.
    auto retry = platform::ui::LayoutReader::find(std::static_pointer_cast<NetworkErrorTips>(dialog)->contentNode(), "btn1");
    ASSERT_TRUE(retry);
    harness().tap(*retry);
    // The one caption given, Retry, belongs to btn1, and pressing it answers 1.
    EXPECT_EQ(answers, std::vector<int>{1});
}

TEST_F(TipManagerDialogsTest, TheBusyOverlayCoversTheScreenAndTakesEveryTouchWhileShown) {
    int clicks = 0;
    // Two targets lie under the overlay, this scene button and the dialog's btn2, so a touch
    // leaking to either layer is noticed.
    auto button = sceneButton(clicks);
    std::vector<int> answers;
    auto confirm = std::static_pointer_cast<TipConfirm>(
        g_tipManager->showConfirm([&](int b) { answers.push_back(b); }, "t", "d", "1", "2"));
    harness().advance(0.3);
    auto yes = platform::ui::LayoutReader::find(confirm->contentNode(), "btn2");
    ASSERT_TRUE(yes);

    // The server link shows it through the factory the toolkit installed.
    _singletons->create({&g_http});
    // Must be set before the mask is shown, because the test then looks for the overlay in this
    // very layer.
    g_http->setMaskLayer(g_sceneManager->getMaskLayer());
    g_http->_showMask();
    auto& mask = *g_sceneManager->getMaskLayer();
    ASSERT_EQ(mask.getChildrenCount(), 1u);
    auto overlay = std::dynamic_pointer_cast<LoadingView>(mask.getChildren().front());
    ASSERT_TRUE(overlay);
    const auto box = overlay->mask()->getBoundingBox();
    // The box is an axis-aligned rectangle, so holding both opposite corners means it holds the
    // whole 640 by 960 screen.
    EXPECT_TRUE(box.containsPoint({0, 0}) && box.containsPoint({640, 960}));

    const platform::Vec2 corners[] = {{1, 1}, {639, 959}, {320, 480}};
    for (auto point : corners) EXPECT_TRUE(harness().tap(point));
    // The results of these two taps are left unchecked; what counts is that neither callback has
    // run afterwards.
    harness().tap(*yes);
    harness().tap(*button);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(clicks, 0);

    // Gone, the dialog under it answers again.
    g_http->_hideMask();
    EXPECT_EQ(mask.getChildrenCount(), 0u);
    harness().tap(*yes);
    // A single 2 also shows that the earlier blocked tap was dropped and not delivered late.
    EXPECT_EQ(answers, std::vector<int>{2});
}

TEST_F(TipManagerDialogsTest, PicturesOfTheBusyOverlayAndAFloatingMessage) {
    platform::test::ScreenshotCheck shots;
    ASSERT_TRUE(g_tipManager->flyMsg("Not enough gold"));
    harness().advance(0.5);  // popped in, held
    EXPECT_TRUE(shots.matches("tests/fixtures/screens/tips_fly_msg.png"));

    // Clears the message so that the second picture shows the overlay without it.
    tips()->removeAllChildren();
    g_sceneManager->getMaskLayer()->addChild(LoadingView::create());
    // The waits are part of the pictures: another time may catch the animation at another frame
    // and no longer match the stored file.
    harness().advance(0.2);
    EXPECT_TRUE(shots.matches("tests/fixtures/screens/tips_loading_view.png"));
}
