// The sell-by-quality dialogs: each tap reports every flag at once, a refused toggle
// says why, a tick the opener hid stays hidden, and closing reports nothing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/layer/LayerFixture.h"
#include "app/tips/QualityTip.h"
#include "app/tips/QualityTip2.h"
#include "app/tips/QualityTip3.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

namespace {

// One call of the opener's callback. The flags are copied whole, so a later toggle in the dialog
// cannot change a report already taken.
struct Report {
    std::vector<bool> flags;
    int index = 0;
    std::shared_ptr<platform::Node> tick;
};

// A test opens a dialog through g_tipManager with recorder() as its callback, shown() lets it
// settle and casts it to the expected type, and tap() presses a part by its layout name. Calls
// pile up in reports in order of arrival, across dialogs when a test opens more than one.
class SellQualityTipsTest : public LayerFixture {
protected:
    TipManager::SellReport recorder() {
        return [this](const std::vector<bool>& flags, int index, const std::shared_ptr<platform::Node>& tick) {
            reports.push_back({flags, index, tick});
        };
    }
    template <class Tip>
    std::shared_ptr<Tip> shown(const std::shared_ptr<platform::Node>& node) {
        // The dialog already exists here, since the caller's argument is evaluated first; the wait
        // lets it finish opening before a tap. A dialog of another type comes back as null, so the
        // tests assert the result before using it.
        harness().advance(0.3);
        return std::dynamic_pointer_cast<Tip>(node);
    }
    void tap(const SellQualityTip& tip, const std::string& name) { harness().tap(*tip.part(name)); }
    // A child matches only when its label texts are exactly this one text. A dialog that shows the
    // text among other labels does not count, so a match means a separate message on the tips
    // layer.
    bool flying(const std::string& text) const {
        for (const auto& child : g_sceneManager->getTipsLayer()->getChildren())
            if (platform::test::Harness::labelTexts(*child) == std::vector<std::string>{text}) return true;
        return false;
    }
    std::vector<Report> reports;
};

TEST_F(SellQualityTipsTest, ATogglesTwoTapsReportTrueThenFalse) {
    auto tip = shown<QualityTip3>(g_tipManager->showSellTip3(recorder(), {true, true, true}));
    ASSERT_TRUE(tip);
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(tip->part("gou" + std::to_string(i))->isVisible()) << i;
    tap(*tip, "btn2");
    tap(*tip, "btn2");
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].flags, (std::vector<bool>{false, true, false}));
    // The index counts from 1, so btn2 reports 2 while its flag sits at flags[1].
    EXPECT_EQ(reports[0].index, 2);
    EXPECT_EQ(reports[1].flags, (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(tip->part("gou2")->isVisible());
    EXPECT_EQ(std::dynamic_pointer_cast<platform::ui::Text>(tip->part("Label_14_1"))->getString(), text(101017));
}

TEST_F(SellQualityTipsTest, AToggleTheListCannotSellRefusesWithAMessage) {
    // The list stands for the three toggles in order: the first may not be switched on, the other
    // two may.
    auto tip = shown<QualityTip3>(g_tipManager->showSellTip3(recorder(), {false, true, true}));
    ASSERT_TRUE(tip);
    tap(*tip, "btn1");
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(tip->part("gou1")->isVisible());
    EXPECT_TRUE(flying(text(QualityTip3::kRefusedText)));
    tap(*tip, "btn3");
    ASSERT_EQ(reports.size(), 1u);
    // The first flag is still false here, so the refused tap left no trace in the state that later
    // reports carry.
    EXPECT_EQ(reports[0].flags, (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(tip->part("gou3")->isVisible());
}

TEST_F(SellQualityTipsTest, ATickTheOpenerHidStaysHiddenOnTheNextTap) {
    // The equipment sell screen: nothing of that quality, so it hides the tick again.
    auto tip = shown<QualityTip2>(g_tipManager->showSellTip2(
        [this](const std::vector<bool>& flags, int index, const std::shared_ptr<platform::Node>& tick) {
            reports.push_back({flags, index, tick});
            // The index counts from 1, hence the subtraction. Hiding the tick inside the callback
            // lasts only if the dialog shows it before reporting; shown afterwards, it would be
            // visible again at the check below.
            if (flags[static_cast<size_t>(index - 1)] && tick) tick->setVisible(false);
        }));
    ASSERT_TRUE(tip);
    // The flag alternates although the tick is hidden after each tap. A toggle that read its state
    // from the tick's visibility would report true on the second tap as well.
    for (bool expected : {true, false, true}) {
        tap(*tip, "btn3");
        ASSERT_FALSE(reports.empty());
        // In this dialog the part names run one ahead of the index: btn3 and gou3 belong to index
        // 2, flags[1].
        EXPECT_EQ(reports.back().index, 2);
        EXPECT_EQ(reports.back().flags[1], expected);
        EXPECT_EQ(reports.back().tick, tip->part("gou3"));
        EXPECT_FALSE(tip->part("gou3")->isVisible());
    }
    EXPECT_EQ(std::dynamic_pointer_cast<platform::ui::Text>(tip->part("Label_14"))->getString(), text(101016));
}

TEST_F(SellQualityTipsTest, TheSingleToggleReportsItsOneFlag) {
    auto tip = shown<QualityTip>(g_tipManager->showSellTip1(recorder()));
    ASSERT_TRUE(tip);
    tap(*tip, "Button_21");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].flags, std::vector<bool>{true});
    EXPECT_EQ(reports[0].index, 1);
    EXPECT_TRUE(tip->part("Image_19")->isVisible());
}

TEST_F(SellQualityTipsTest, OkAndCloseOnlyClose) {
    auto first = shown<QualityTip2>(g_tipManager->showSellTip2(recorder()));
    ASSERT_TRUE(first);
    tap(*first, "btn_OK");
    harness().advance(0.3);
    EXPECT_FALSE(first->getParent());
    auto second = shown<QualityTip3>(g_tipManager->showSellTip3(recorder(), {true, true, true}));
    ASSERT_TRUE(second);
    // The close button is looked up inside nodeBorder and tapped directly, so it does not go
    // through the tap() helper.
    harness().tap(*platform::ui::LayoutReader::find(second->part("nodeBorder"), "btnClose"));
    harness().advance(0.3);
    EXPECT_FALSE(second->getParent());
    // One list serves both dialogs, so this covers the OK button of the first and the close button
    // of the second.
    EXPECT_TRUE(reports.empty());
    auto again = shown<QualityTip2>(g_tipManager->showSellTip2(recorder()));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->flags(), (std::vector<bool>{false, false})) << "the flags start false at each opening";
}

}  // namespace
