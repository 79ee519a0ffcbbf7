// The relic refine page and the skill list without a server: the cost slots against what
// the player holds, the order in which a shortage is named (the cap over gold over an
// entry), the duplicates that count, the fallback row, and the skill colours.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/layer/LayerFixture.h"
#include "app/tips/HolySkillTips.h"
#include "app/views/holy/PurifyFunc.h"
#include "config/Texts.h"
#include "data/Holy.h"
#include "managers/HolyManager.h"
#include "managers/ItemManager.h"
#include "managers/TipManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

using platform::Json;
using holy::PurifyFunc;

// Checks the refine page by building it over a small hand-made bag and reading back its error
// code, labels and lock. Each test first sets the relic's refine, the gold or the item count
// through the managers, then calls page(), which puts a newly built page in the scene in place of
// the last one. That order matters, because the assertions read what the page showed for the state
// it was built from. The last test also builds the skill tip for the same relic and reads its row
// colours.
class HolyRefineTest : public LayerFixture {
protected:
    void SetUp() override {
        LayerFixture::SetUp();
        // Relic 1 of 60011 (quality 1, refine cap 5): refine 1 costs 1000 gold and two of
        // item 45041; refine 2 costs 2000 gold, two of 45041 and a copy of the relic.
        g_holyManager->setHolyDB(Json{{"1", {{"id", 60011}}},
                                      {"2", {{"id", 60011}, {"refine", 1}}},
                                      {"3", {{"id", 60011}, {"owner", 7}}},
                                      {"4", {{"id", 60002}}}});
        // Enough for either row's gold (1000 or 2000), so gold runs short just where a test lowers
        // it.
        g_selfModel->setGold(5000);
    }
    void TearDown() override {
        // The page leaves the scene and is released before the base fixture tears down what it
        // stands on.
        if (_page) _page->removeFromParent();
        _page.reset();
        LayerFixture::TearDown();
    }
    // Takes the previous page out of the scene first, so a test can call this repeatedly and never
    // have two pages up. The id is the relic's server id in the bag, not its config id.
    std::shared_ptr<PurifyFunc> page(int64_t id = 1) {
        if (_page) _page->removeFromParent();
        _page = platform::ui::create<PurifyFunc>(g_holyManager->getHoly(id));
        _scene->addChild(_page);
        return _page;
    }
    // The count is the amount held afterwards, not an addition: a case with one dust follows a
    // case with two and must be short.
    void dust(int64_t count) { g_itemManager->setItemDB(Json{{"45041", count}}); }

    std::shared_ptr<PurifyFunc> _page;
};

TEST_F(HolyRefineTest, TheErrorFollowsTheCapOverGoldOverAnEntry) {
    struct Case {
        const char* why;
        int64_t refine, dust, gold;
        int error;
        int64_t type;
    };
    // The next refine decides the cost. From refine 0, one dust against two names 45041; with 10
    // gold against 1000 as well, gold wins. From refine 1, 5000 gold and two dust are enough, but
    // no free copy of 60011 is held, so the copy is named.
    const std::vector<Case> cases{
        {"all there", 0, 2, 5000, PurifyFunc::kNone, 0},
        {"one dust short", 0, 1, 5000, PurifyFunc::kShortEntry, 45041},
        {"short of dust and gold: gold is named", 0, 1, 10, PurifyFunc::kShortGold, 0},
        {"at the cap whatever else", 5, 0, 0, PurifyFunc::kAtCap, 0},
        {"the copy is the short entry of refine 2", 1, 2, 5000, PurifyFunc::kShortEntry, 60011},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Relic 1 is shared by all the cases, so refine, dust and gold are all set again before
        // the page is built.
        g_holyManager->getHoly(1)->setRefine(c.refine);
        dust(c.dust);
        g_selfModel->setGold(c.gold);
        auto made = page();
        EXPECT_EQ(made->error(), c.error);
        // The type has meaning for a short entry alone; the 0 in the other rows is a filler that
        // is not compared.
        if (c.error == PurifyFunc::kShortEntry) EXPECT_EQ(made->errorType(), c.type);
    }
}

TEST_F(HolyRefineTest, TheCostSlotsShowWhatIsHeldAndOnlyFreeCopiesCount) {
    dust(3);
    auto made = page();
    EXPECT_TRUE(made->part("ItemNode_1")->isVisible());
    EXPECT_FALSE(made->part("ItemNode_2")->isVisible()) << "a row of one entry";
    EXPECT_EQ(made->part("ItemNode_1")->getPositionX(), 320) << "centred";
    // Held over needed, and the held part is not cut down to the need: three dust for a cost of
    // two reads 3/2.
    EXPECT_EQ(made->textOf("lblItemCount_1"), "3/2");
    EXPECT_EQ(made->textOf("lblCostGold"), "1000");
    EXPECT_EQ(made->textOf("lblCurLevel"), texts::get(PurifyFunc::kTextLevel, 0));
    // Refine 2: two entries; the refined 2, the worn 3 and the relic itself do not count.
    g_holyManager->getHoly(1)->setRefine(1);
    // Built again so that the slots are drawn for the second row, whose two entries need both item
    // nodes.
    made = page();
    EXPECT_TRUE(made->part("ItemNode_2")->isVisible());
    EXPECT_EQ(PurifyFunc::heldOf(60011, *g_holyManager->getHoly(1)), 0);
    EXPECT_EQ(made->textOf("lblItemCount_2"), "0/1");
    auto count = std::dynamic_pointer_cast<platform::ui::Text>(made->part("lblItemCount_2"));
    EXPECT_EQ(count->getTextColor(), platform::Color4B(255, 0, 0, 255));
    // A fresh copy, neither worn nor refined, raises the count from 0 to 1. heldOf is asked
    // directly, so no new page is needed to see it.
    g_holyManager->addHolyBySvrID(5, 60011);
    EXPECT_EQ(PurifyFunc::heldOf(60011, *g_holyManager->getHoly(1)), 1);
}

// Refine 5 is relic 1's cap, so there is no next step to price: the cost falls back to zeros and
// the right-hand values repeat the left-hand ones. A press answers with a message and must leave
// the page unlocked, since no reply will come to free it.
TEST_F(HolyRefineTest, AtTheCapTheNextValuesAreTheCurrentOnesAndTheFallbackRowShows) {
    g_holyManager->getHoly(1)->setRefine(5);
    auto made = page();
    EXPECT_EQ(made->textOf("lblAttrValue_2"), made->textOf("lblAttrValue_1"));
    EXPECT_EQ(made->textOf("lblAttr2Value_2"), made->textOf("lblAttr2Value_1"));
    EXPECT_EQ(made->textOf("lblItemCount_1"), "0/0");
    EXPECT_EQ(made->textOf("lblCostGold"), "0");
    made->onPurify();
    const auto shown = platform::test::Harness::labelTexts(*g_tipManager->getTipsLayer());
    EXPECT_NE(std::find(shown.begin(), shown.end(), texts::get(PurifyFunc::kTextAtCap)), shown.end());
    EXPECT_FALSE(made->locked());
}

// Refine 3 is still under the cap of 5, so the cap cannot be the answer here; the missing cost row
// has an error code of its own.
TEST_F(HolyRefineTest, BelowTheCapWithoutARowNothingIsSent) {
    // 60011 has rows for refine 1 and 2 only.
    g_holyManager->getHoly(1)->setRefine(3);
    auto made = page();
    EXPECT_EQ(made->error(), PurifyFunc::kNoRow);
    EXPECT_EQ(made->textOf("lblItemCount_1"), "0/0") << "the fallback row";
    made->onPurify();
    EXPECT_FALSE(made->locked()) << "nothing sent";
}

// Relic 1 and relic 4 differ in quality, and that decides whether the skill button shows. In the
// list, a skill turns red once the relic's refine reaches what the skill needs: at refine 2 the
// first row (needs 2) is red and the second (needs 4) stays white.
TEST_F(HolyRefineTest, TheSkillButtonAndListFollowQualityAndRefine) {
    EXPECT_TRUE(page(1)->part("btnTips")->isVisible()) << "quality 1";
    EXPECT_FALSE(page(4)->part("btnTips")->isVisible()) << "quality 3";
    g_holyManager->getHoly(1)->setRefine(2);
    auto tip = platform::ui::create<HolySkillTips>(g_holyManager->getHoly(1));
    const auto rows = tip->rows();
    ASSERT_EQ(rows.size(), 2u);
    auto first = std::dynamic_pointer_cast<platform::ui::Text>(rows[0]);
    auto second = std::dynamic_pointer_cast<platform::ui::Text>(rows[1]);
    EXPECT_EQ(first->getString(), texts::get(HolySkillTips::kTextSkill, "Sun Oath", "Attack rises by 2%", 2));
    EXPECT_EQ(first->getTextColor(), platform::Color4B(255, 0, 0, 255)) << "reached at refine 2";
    EXPECT_EQ(second->getTextColor(), platform::Color4B(255, 255, 255, 255)) << "needs refine 4";
}

}  // namespace
