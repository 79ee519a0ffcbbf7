// The one-unit confirmation of the pet-family shops over the sample world: opened through
// the tip manager's generic entry, it shows the good with its count and the price in its
// currency; confirm calls the caller back once and closes, cancel and the frame's close
// button only close. The small confirmation on the same layout keeps its own parts.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "app/common/c_Icon.h"
#include "app/tips/SmallTipConfirm.h"
#include "app/views/BuyItemTipNew.h"
#include "app/views/BuySpriteTip.h"
#include "app/views/ViewWorldFixture.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "data/BaseData.h"
#include "managers/TipManager.h"
#include "platform/ui/ImageView.h"

namespace {

using platform::Json;

class BuySpriteTipTest : public ViewWorldFixture {
protected:
    BuySpriteTipTest() : ViewWorldFixture([](Json&) {}) { BuySpriteTip::install(); }
    ~BuySpriteTipTest() override { TipManager::clearLayer(*g_tipManager->getTipsLayer()); }

    std::shared_ptr<BuySpriteTip> open(const Json& goods) {
        harness().advance(0.3);  // past the guard of the dialog before
        TipManager::TipArgs args;
        args.data = std::make_shared<const Json>(Json{{"a", goods}});
        args.action = [this] { ++confirmed; };
        auto node = g_tipManager->showTipLayer(BuySpriteTip::NAME, args);
        harness().advance(0.3);
        return std::dynamic_pointer_cast<BuySpriteTip>(node);
    }
    static Json good() { return {{"objID", 40531}, {"objNum", 5}, {"curType", ITEM_DIAMOND}, {"curValue", 120}}; }
    static bool shows(const std::shared_ptr<platform::Node>& node, const std::string& text) {
        const auto labels = platform::test::Harness::labelTexts(*node);
        return std::find(labels.begin(), labels.end(), text) != labels.end();
    }
    int confirmed = 0;
};

TEST_F(BuySpriteTipTest, ShowsTheGoodAndItsPrice) {
    auto tip = open(good());
    ASSERT_TRUE(tip);
    auto* icon = c_Base::viewOf<c_Icon>(tip->part("itemNode").get());
    ASSERT_TRUE(icon) << "the good's icon";
    ASSERT_TRUE(icon->getData());
    ASSERT_TRUE(icon->getData()->getBase());
    EXPECT_EQ((*icon->getData()->getBase())["ID"], 40531);
    EXPECT_TRUE(shows(tip->part("itemNode"), "x5")) << "its count";
    EXPECT_EQ(textOf(tip->part("jinghunCostlbl")), "120");
    EXPECT_EQ(textOf(tip->part("costlbl")), texts::get(BuySpriteTip::kTextPrice) + "：");
    EXPECT_EQ(tip->part<platform::ui::ImageView>("imgSprite")->getRenderFile(),
              BuyItemTipNew::currencyIcon(ITEM_DIAMOND));
    EXPECT_TRUE(shows(tip->part("nodeFrame"), texts::get(BuySpriteTip::kTextTitle)));
    EXPECT_TRUE(shows(tip->part("btn_confirm"), texts::get(BuySpriteTip::kTextConfirm)));
    EXPECT_TRUE(shows(tip->part("btn_cancel"), texts::get(BuySpriteTip::kTextCancel)));
}

TEST_F(BuySpriteTipTest, ConfirmCallsBackOnceAndCloses) {
    auto tip = open(good());
    ASSERT_TRUE(tip);
    auto ok = tip->part("btn_confirm");
    harness().tap(*ok);
    harness().tap(*ok);  // while it shrinks away
    harness().advance(0.5);
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(tip->getParent()) << "closed";
}

TEST_F(BuySpriteTipTest, CancelAndCloseOnlyClose) {
    for (const char* button : {"btn_cancel", "btnClose"}) {
        auto tip = open(good());
        ASSERT_TRUE(tip) << button;
        harness().tap(*tip->part(button));
        harness().advance(0.5);
        EXPECT_FALSE(tip->getParent()) << button;
    }
    EXPECT_EQ(confirmed, 0);
}

// The small confirmation asks its question on the same layout without the good's parts.
TEST_F(BuySpriteTipTest, TheSmallConfirmationKeepsItsOwnParts) {
    int answer = 0;
    auto tip = std::make_shared<SmallTipConfirm>([&](int button) { answer = button; }, "Title", "One line",
                                                 std::nullopt);
    g_tipManager->addChild(tip);
    harness().advance(0.3);
    for (const char* name : {"itemNode", "costlbl", "imgSprite", "jinghunCostlbl"})
        EXPECT_FALSE(tip->part(name)->isVisible()) << name;
    harness().tap(*tip->part("btn_confirm"));
    harness().advance(0.3);
    EXPECT_EQ(answer, 2);
}

}  // namespace
