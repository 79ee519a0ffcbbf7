// The information and help dialogs: what each shows for the objects and lists it is
// given, and how the reward banner lays out, goes and lets taps through.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/layer/LayerFixture.h"
#include "app/tips/GiftRewardPreview.h"
#include "app/tips/ItemInfoTips.h"
#include "app/tips/NewHelpTips.h"
#include "app/tips/STipGetReward.h"
#include "platform/scene/Director.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"
#include "support/ScreenGeometry.h"

namespace {

using platform::Json;

// Opens the item tip, the gift preview, the reward banner and the sectioned help, some through
// g_tipManager and some by constructing them directly, and reads the results back from child nodes
// found by name. The tables, the managers and the tips layer come from LayerFixture, so an item
// added in a test shows in the tip opened after it. Openings of one dialog class stand 0.3 s
// apart, longer than the wait RewardChooseTest uses to get past the same-class guard.
class InfoDialogsTest : public LayerFixture {
protected:
    template <class T>
    std::shared_ptr<T> openedAs(const std::shared_ptr<platform::Node>& node) {
        return std::dynamic_pointer_cast<T>(node);
    }
    static std::string textOf(const std::shared_ptr<platform::Node>& tip, const char* name) {
        auto label = std::dynamic_pointer_cast<platform::ui::Text>(tip->findByName(name));
        return label ? label->getString() : "<none>";
    }
};

TEST_F(InfoDialogsTest, TheItemTipCountsOnlyWhatThePlayerHolds) {
    auto notHeld = g_tipManager->showItemInfoTips(43001);
    ASSERT_TRUE(notHeld);
    EXPECT_EQ(textOf(notHeld, "lblNum"), "");
    harness().advance(0.3);
    g_itemManager->addItemByID(43001, 3);
    auto held = g_tipManager->showItemInfoTips(43001);
    ASSERT_TRUE(held);
    EXPECT_EQ(textOf(held, "lblNum"), "x3");
    EXPECT_EQ(textOf(held, "lblName"), g_clientDB->getBaseVoById("item", 43001)->value("name", ""));
    harness().advance(0.3);
    auto pet = g_tipManager->showItemInfoTips(10007);
    ASSERT_TRUE(pet);
    EXPECT_EQ(textOf(pet, "lblNum"), "") << "a pet is never counted";
    harness().advance(0.3);
    EXPECT_FALSE(g_tipManager->showItemInfoTips(30001)) << "equipment is the browser's, not this tip's";
}

TEST_F(InfoDialogsTest, AGiftWithoutARowShowsAnEmptyListUnderItsText) {
    // The row count and the description vary separately: 49999 finds no row yet keeps text 145009,
    // while a finished list of one entry gives one row under text 145010.
    auto gift = std::make_shared<GiftRewardPreview>("Gift", Json(49999));
    EXPECT_EQ(gift->rowCount(), 0u);
    EXPECT_EQ(textOf(gift, "lblDesc"), text(145009));
    auto withRow = std::make_shared<GiftRewardPreview>("Gift", Json(47001));
    EXPECT_EQ(withRow->rowCount(), 3u);
    auto ready = std::make_shared<GiftRewardPreview>("List", Json::array({{{"ID", 43001}, {"count", 2}}}));
    EXPECT_EQ(ready->rowCount(), 1u);
    EXPECT_EQ(textOf(ready, "lblDesc"), text(145010));
}

TEST_F(InfoDialogsTest, TheRewardBannerCentresAtMostFiveIconsAndGoesByItself) {
    struct Case {
        size_t entries;
        std::vector<float> xs;
    };
    // Icons stand 120 apart around x = 320. Seven entries are cut to five, from 320 - 2 * 120 = 80
    // to 560; a single one stands at 320 itself.
    const Case cases[] = {{7, {80, 200, 320, 440, 560}}, {1, {320}}};
    for (const auto& c : cases) {
        Json list = Json::array();
        // Every entry has the same id, so the five icons also show that equal rewards are not
        // merged.
        for (size_t i = 0; i < c.entries; ++i) list.push_back({{"id", 43001}, {"count", 1}});
        auto banner = std::make_shared<STipGetReward>(list);
        std::vector<float> xs;
        // An unused slot may be absent or merely hidden; either way it stays out of xs.
        for (int i = 1; i <= 5; ++i)
            if (auto icon = banner->findByName("icon" + std::to_string(i)); icon && icon->isVisible())
                xs.push_back(icon->getPositionX());
        EXPECT_EQ(xs, c.xs) << c.entries << " entries";
    }
    auto banner = g_tipManager->showGetReward(Json::array({{{"id", 43001}, {"count", 2}}}));
    ASSERT_TRUE(banner);
    harness().advance(0.3);  // popped in
    auto strip = banner->findByName("nodeBg");
    ASSERT_TRUE(strip);
    using platform::test::ScreenGeometry;
    const auto box = ScreenGeometry::worldRect(*strip);
    EXPECT_TRUE(ScreenGeometry::inside(box, ScreenGeometry::screen())) << ScreenGeometry::describe(box);
    EXPECT_NEAR(box.getMidX(), 320, 1) << "the banner stands over the icons' centre";
    EXPECT_FALSE(std::dynamic_pointer_cast<STipGetReward>(banner)->touchNode()) << "no mask: taps go through";
    // 0.3 + 1.1 = 1.4 s after opening the banner still stands; at 1.7 s it has left its parent by
    // itself.
    harness().advance(1.1);
    EXPECT_TRUE(banner->getParent());
    harness().advance(0.3);
    EXPECT_FALSE(banner->getParent());

    // Removed early, its pending removal does nothing.
    harness().advance(0.3);
    auto early = g_tipManager->showGetReward(Json::array({{{"id", 43001}, {"count", 2}}}));
    ASSERT_TRUE(early);
    // Only a weak pointer is kept past early.reset(), because the test's own shared pointer would
    // hold the banner alive. The 2 s that follow outlast the 1.7 s by which a banner is gone, so
    // the removal's moment passes too.
    std::weak_ptr<platform::Node> gone = early;
    TipManager::clearLayer(*tips());
    early.reset();
    harness().advance(2);
    EXPECT_TRUE(gone.expired());
}

TEST_F(InfoDialogsTest, HelpInSectionsTakesSingleTextsAsOneSection) {
    auto one = g_tipManager->showNewHelp(Json("Rules"), Json("Win three fights."));
    ASSERT_TRUE(one);
    auto list = std::dynamic_pointer_cast<platform::ui::ListView>(one->findByName("listview"));
    EXPECT_EQ(list->getItemCount(), 2u) << "a head and its text";
    // Two titles and two texts make two sections of a head and a text each, 2 * 2 = 4 items.
    auto two = std::make_shared<NewHelpTips>(std::vector<std::string>{"A", "B"}, std::vector<std::string>{"a", "b"});
    EXPECT_EQ(std::dynamic_pointer_cast<platform::ui::ListView>(two->findByName("listview"))->getItemCount(), 4u);
}

}  // namespace
