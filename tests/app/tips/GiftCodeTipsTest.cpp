// The web promotion's gift-code dialog, opened as the server link opens it: its title and
// text, the one item as an icon, the blinking continue mark, and a tap on it closing it
// while a tap beside it closes nothing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/common/ToolkitFixture.h"
#include "app/common/c_Icon.h"
#include "app/tips/GiftCodeTips.h"
#include "managers/TipManager.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

namespace {

class GiftCodeTipsTest : public ToolkitFixture {
protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        _singletons->create({&g_tipManager});
        GiftCodeTips::installOpener();
    }
    void TearDown() override {
        TipManager::setOpener(GiftCodeTips::NAME, nullptr);
        ToolkitFixture::TearDown();
    }
};

TEST_F(GiftCodeTipsTest, ShowsTheGiftAndClosesOnATap) {
    auto opened = g_tipManager->showGiftCodeTips("Web gift", "Your gift:", 48005, 3);
    auto tip = std::dynamic_pointer_cast<GiftCodeTips>(opened);
    ASSERT_TRUE(tip);
    harness().advance(0.3);
    ASSERT_EQ(tip->getParent(), tips().get());
    auto root = tip->contentNode();
    auto text = [&](const char* name) {
        auto label = std::dynamic_pointer_cast<platform::ui::Text>(platform::ui::LayoutReader::find(root, name));
        return label ? label->getString() : std::string("<none>");
    };
    EXPECT_EQ(text("lblTitle"), "Web gift");
    EXPECT_EQ(text("lblDesc"), "Your gift:");
    auto icon = platform::ui::LayoutReader::find(root, "icon");
    ASSERT_TRUE(icon);
    EXPECT_TRUE(c_Base::viewOf<c_Icon>(icon.get())) << "the item shows as an item icon";
    auto mark = platform::ui::LayoutReader::find(root, "continue");
    ASSERT_TRUE(mark && mark->findByName("bg"));
    EXPECT_GT(mark->findByName("bg")->getNumberOfRunningActions(), 0u) << "the continue mark blinks";

    ASSERT_TRUE(harness().tap({40, 40})) << "a tap beside the content";
    harness().advance(0.3);
    EXPECT_EQ(tip->getParent(), tips().get()) << "the mask takes a tap beside the dialog";
    ASSERT_TRUE(harness().tap(*root));
    harness().advance(0.3);
    EXPECT_EQ(tip->getParent(), nullptr) << "a tap on the dialog closes it";
}

}  // namespace
