// The hub's share page and its dialog: the button opens the dialog with the site's
// address, whose copy button hands the address to the phone's clipboard on Android (a
// scripted native side answers as the phone would) and only floats its message on a
// desktop; either way the dialog closes. The border's close button copies nothing.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/views/ViewWorldFixture.h"
#include "app/views/activity/QZoneShare.h"
#include "app/views/activity/QZoneShareTip.h"
#include "config/Texts.h"
#include "launcher/Launcher.h"
#include "managers/SdkManager.h"
#include "platform/device/ScriptedNativeBridge.h"
#include "platform/ui/LayoutReader.h"

namespace {

using platform::Json;
using Target = Launcher::TargetPlatform;

const std::string kMain(Launcher::DEFAULT_MAIN_CLASS);

class QZoneShareTest : public ViewWorldFixture {
protected:
    QZoneShareTest() : ViewWorldFixture([](Json&) {}, {&g_sdkManager}) {
        _page = platform::ui::create<QZoneShare>(Json{{"activity", 120}, {"tp", QZoneShare::kType}});
        platform::Director::getInstance().getRunningScene()->addChild(_page);
        _page->updateView();
        harness().advance(0.5);
    }
    ~QZoneShareTest() override {
        _page->removeFromParent();
        g_launcher.reset();
    }
    // A launcher of `target` over a native side that answers the copy.
    void onPhone(Target target) {
        bridge = std::make_shared<platform::ScriptedNativeBridge>();
        bridge->answer(kMain, "SDK_copyString", nullptr);
        Launcher::Options options;
        options.target = target;
        options.bridge = bridge;
        g_launcher = std::make_unique<Launcher>(options);
    }
    std::shared_ptr<QZoneShareTip> openDialog() {
        EXPECT_TRUE(harness().tap(*_page->part("Button_1")));
        harness().advance(0.5);
        return tipOf<QZoneShareTip>();
    }
    void tapIn(const std::shared_ptr<QZoneShareTip>& tip, const char* name) {
        auto node = platform::ui::LayoutReader::find(tip->contentNode(), name);
        ASSERT_TRUE(node) << name;
        ASSERT_TRUE(harness().tap(*node)) << name;
        harness().advance(0.5);
    }
    bool floatsCopied() const {
        for (const auto& text : floatingTexts())
            if (text == texts::get(QZoneShareTip::kTextCopied)) return true;
        return false;
    }

    std::shared_ptr<platform::ScriptedNativeBridge> bridge;
    std::shared_ptr<QZoneShare> _page;
};

TEST_F(QZoneShareTest, OnAndroidTheCopyPutsTheAddressOnTheClipboard) {
    onPhone(Target::Android);
    auto tip = openDialog();
    ASSERT_TRUE(tip) << "the share button opened no dialog";
    const std::string address = QZoneShareTip::address();
    ASSERT_FALSE(address.empty());
    EXPECT_EQ(textOf(tip->part("Text_2")), texts::get(QZoneShareTip::kTextSite) + address);
    tapIn(tip, "Button_6");
    EXPECT_EQ(bridge->callCount(kMain, "SDK_copyString"), 1u);
    EXPECT_EQ(bridge->lastArgs(kMain, "SDK_copyString"), Json::array({address}));
    EXPECT_TRUE(floatsCopied());
    EXPECT_FALSE(tipOf<QZoneShareTip>()) << "the copy closes the dialog";
}

TEST_F(QZoneShareTest, OnADesktopTheCopyOnlyFloats) {
    onPhone(Target::Linux);
    auto tip = openDialog();
    ASSERT_TRUE(tip);
    tapIn(tip, "Button_6");
    EXPECT_TRUE(bridge->calls().empty());
    EXPECT_TRUE(floatsCopied());
    EXPECT_FALSE(tipOf<QZoneShareTip>());
}

TEST_F(QZoneShareTest, TheBorderCloseOnlyCloses) {
    onPhone(Target::Android);
    auto tip = openDialog();
    ASSERT_TRUE(tip);
    tapIn(tip, "btnClose");
    EXPECT_EQ(bridge->callCount(kMain, "SDK_copyString"), 0u);
    EXPECT_FALSE(floatsCopied());
    EXPECT_FALSE(tipOf<QZoneShareTip>());
}

}  // namespace
