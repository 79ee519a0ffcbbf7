/*
 * Checks the dialog that the launcher shows when the network fails: its layout, its retry button
 * and the way it holds back touches. Each dialog is obtained through Launcher::showNetErrorDialog,
 * which attaches it to the running scene, so a scene must be running first. A tap on the button
 * takes the dialog off the scene and then calls the retry function that was handed in. Taps
 * elsewhere end at the dialog and do not reach the nodes behind it.
 */
#include "launcher/NetErrorDialog.h"

#include "LauncherFixture.h"
#include "platform/scene/Label.h"
#include "platform/core/Log.h"
#include "platform/input/EventDispatcher.h"
#include "platform/input/EventListenerTouch.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"

namespace {

using Target = Launcher::TargetPlatform;

class NetErrorDialogTest : public LauncherFixture {};

TEST_F(NetErrorDialogTest, ShowsTheLauncherTextsAtTheCentre) {
    harness().runScene(platform::Scene::create("LauncherScene"));
    Launcher& launcher = build(Target::Linux);
    auto dialog = std::dynamic_pointer_cast<NetErrorDialog>(launcher.showNetErrorDialog([] {}));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->getClassName(), "NetErrorDialog");
    EXPECT_EQ(dialog->getParent(), harness().scene().get());
    EXPECT_EQ(dialog->getPosition(), platform::Vec2(launcher.cx, launcher.cy));

    auto message = std::dynamic_pointer_cast<platform::Label>(dialog->findByName("message"));
    ASSERT_TRUE(message);
    EXPECT_EQ(message->getString(), "The network connection failed.\nCheck the network and try again.");
    EXPECT_EQ(message->getFontSize(), 22);
    // Positions of the message and the button are relative to the dialog, which itself stands at
    // the screen centre, so y = 32 lies above the centre and y = -25 below it.
    EXPECT_EQ(message->getPosition(), platform::Vec2(0, 32));
    auto title = std::dynamic_pointer_cast<platform::Label>(dialog->findByName("title"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->getString(), "Retry");
    EXPECT_EQ(title->getOutlineSize(), 2);
    EXPECT_EQ(dialog->getButton()->getPosition(), platform::Vec2(0, -25));
    // The title stands at the middle of the button picture as drawn.
    const platform::Size face = dialog->getButton()->getContentSize();
    // A picture that failed to load would give a width of zero, and the position checks after it
    // would mean nothing.
    ASSERT_GT(face.width, 0);
    EXPECT_EQ(title->getPosition(), platform::Vec2(face.width / 2, face.height / 2));
    EXPECT_LE(title->getContentSize().width, face.width) << "the title runs off its button";
    EXPECT_EQ(dialog->findByName("mask")->getOpacity(), 127);
}

TEST_F(NetErrorDialogTest, TheButtonRemovesTheDialogThenRetriesOnce) {
    harness().runScene(platform::Scene::create("LauncherScene"));
    Launcher& launcher = build(Target::Linux);
    int retries = 0;
    bool dialogGoneAtRetry = false;
    // A weak pointer lets the test watch the dialog without keeping it alive. It is declared
    // before the call because the retry function captures it by reference and reads it later.
    std::weak_ptr<platform::Node> weak;
    weak = launcher.showNetErrorDialog([&] {
        ++retries;
        // The dialog may still be held by the touch in progress while the retry runs, so having no
        // parent counts as gone just as much as being destroyed does. The order of the two tests
        // keeps a null pointer from being followed.
        dialogGoneAtRetry = weak.expired() || !weak.lock()->getParent();
    });
    ASSERT_FALSE(weak.expired());
    auto button = weak.lock()->findByName("button");
    // The position is worked out now because the second tap below needs it after the button no
    // longer exists.
    platform::Vec2 centre = platform::test::Harness::worldCentre(*button);
    // The test gives up its own strong reference to the button before the tap, so that it holds on
    // to no part of the dialog.
    button.reset();

    harness().tap(centre);
    EXPECT_EQ(retries, 1);
    EXPECT_TRUE(dialogGoneAtRetry);
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(harness().scene()->getChildrenCount(), 0u);
    // A second tap on the same spot must find nothing, or one failure could start two retries.
    harness().tap(centre);
    EXPECT_EQ(retries, 1);
}

TEST_F(NetErrorDialogTest, TouchesBesideTheButtonNeitherRetryNorReachTheScene) {
    auto scene = harness().runScene(platform::Scene::create("LauncherScene"));
    auto behind = platform::Node::create();
    scene->addChild(behind);
    int behindTouches = 0;
    auto listener = platform::EventListenerTouch::create();
    listener->onTouchBegan = [&](const platform::Touch&, platform::Event&) {
        ++behindTouches;
        return true;
    };
    harness().director().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, behind.get());
    // This tap is the control: it shows that the listener works, so that a count still at 1 after
    // the second tap can only mean that the dialog took the touch.
    EXPECT_TRUE(harness().tap(platform::Vec2(10, 10)));
    EXPECT_EQ(behindTouches, 1);  // the listener behind hears touches while no dialog is open

    Launcher& launcher = build(Target::Linux);
    int retries = 0;
    auto dialog = launcher.showNetErrorDialog([&] { ++retries; });
    EXPECT_TRUE(harness().tap(platform::Vec2(10, 10)));  // claimed by the dialog
    EXPECT_EQ(retries, 0);
    EXPECT_EQ(behindTouches, 1);
    EXPECT_EQ(dialog->getParent(), scene.get());
}

TEST_F(NetErrorDialogTest, NoRunningSceneGivesNoDialog) {
    Launcher& launcher = build(Target::Linux);
    platform::LogCapture log;
    // Without a scene there is nothing to attach to: the call returns null and logs the reason, so
    // callers must be ready for a null dialog.
    EXPECT_EQ(launcher.showNetErrorDialog([] {}), nullptr);
    EXPECT_TRUE(log.contains("network-error dialog"));
}

}  // namespace
