// The standard dialogs as a player sees them: each is opened on the tips layer, its
// pop-in run to the end, and the frame compared with the dialog's stored picture.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/common/ScreenFixture.h"
#include "app/tips/BaseMessageTip.h"
#include "app/tips/NetworkErrorTips.h"
#include "app/tips/SmallTipConfirm.h"
#include "app/tips/SysTip.h"
#include "app/tips/SystemConfrimTip.h"
#include "app/tips/TipConfirm.h"
#include "platform/scene/Node.h"

namespace {

// Keeps the opening steps in one place, so that the frames compared below are taken at the same
// moment after a dialog is shown.
class DialogScreensTest : public ScreenFixture {
protected:
    // The tip joins the layer before show(). The pop-in is over about 0.26 seconds after that, so
    // 0.3 leaves the content at rest at full size.
    void open(const std::shared_ptr<TipBase>& tip) {
        tips()->addChild(tip);
        tip->show();
        harness().advance(0.3);
    }
};

TEST_F(DialogScreensTest, EachStandardDialogMatchesItsPicture) {
    // The factories return the common Node type, because the lambdas build different dialog
    // classes. A dialog is built when its turn comes in the loop, not when the table is set up.
    struct Case {
        const char* picture;
        std::function<std::shared_ptr<platform::Node>()> make;
    };
    TipConfirm::Pieces pieces;
    pieces.text = {"Spend ", "300 diamonds", " to refresh the shop now? The offers of today are replaced."};
    // Colours are matched to the texts by position: the gold belongs to "300 diamonds", nullopt
    // keeps the place of "Spend ", and the third text has no entry.
    pieces.color = {std::nullopt, platform::Color3B(255, 210, 0)};
    const Case cases[] = {
        {"TipConfirm_text",
         [] {
             return std::make_shared<TipConfirm>(nullptr, "Refresh the shop",
                                                 TipConfirm::Description{"Spend 300 diamonds to refresh the shop now?"},
                                                 "Cancel", "Refresh");
         }},
        {"TipConfirm_pieces",
         [&] { return std::make_shared<TipConfirm>(nullptr, "Refresh the shop", pieces, "Cancel", "Refresh"); }},
        {"SmallTipConfirm_defaults",
         [] {
             return std::make_shared<SmallTipConfirm>([](int) {}, std::nullopt, "Buy the group offer?",
                                                      "It costs [fontColor=ff0000]300[/fontColor] diamonds.");
         }},
        {"SysTip_one_button",
         [] {
             SysTip::Options options;
             options.isOneBtn = true;
             auto tip = std::make_shared<SysTip>(options);
             tip->setContent("The server restarts at 04:00.");
             tip->setTip("Save your progress before then.");
             tip->setlblCenterAlign();
             return tip;
         }},
        {"SysTip_two_buttons",
         [] {
             auto tip = std::make_shared<SysTip>(SysTip::Options{});
             tip->setContent("Leave the guild? You can join another one tomorrow.");
             tip->setTip("Your contribution is kept.");
             return tip;
         }},
        {"SystemConfrimTip",
         [] { return std::make_shared<SystemConfrimTip>("Maintenance", "The server is back in ten minutes."); }},
        {"NetworkErrorTips_one_button",
         [] {
             return std::make_shared<NetworkErrorTips>(nullptr, "The connection failed. Code:28",
                                                       std::vector<std::string>{"Send again"});
         }},
        {"NetworkErrorTips_two_buttons",
         [] {
             return std::make_shared<NetworkErrorTips>(nullptr, "The connection was lost. Code:28",
                                                       std::vector<std::string>{"Send again", "Back to login"});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        // Takes the previous case's dialog and its mask off the layer; otherwise they would show
        // in the next picture.
        tips()->removeAllChildren();
        auto tip = std::dynamic_pointer_cast<TipBase>(c.make());
        // A failed cast ends the test here, while a differing picture below is recorded and the
        // loop goes on.
        ASSERT_TRUE(tip);
        open(tip);
        EXPECT_TRUE(looksLike(c.picture));
    }
}

TEST_F(DialogScreensTest, TheTitleBannerShowsItsMark) {
    auto banner = BaseMessageTip::create();
    // Half the banner's width is taken off 320, the middle of the 640-point screen: a banner 400
    // wide would be placed at x 120.
    banner->setPosition(320 - banner->getContentSize().width / 2, 600);
    tips()->addChild(banner);
    // No time is advanced between this call and the comparison, since the mark blinks and would be
    // caught at another opacity.
    banner->setContent("Rewards", true);
    EXPECT_TRUE(looksLike("BaseMessageTip_mark"));
}

}  // namespace
