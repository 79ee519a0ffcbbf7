// The expedition as the player sees it in the city, in the middle of a run: the first
// camp passed with 3 stars and the second with 2 as tombstones, the third camp's defender
// to tap, the group's pass condition, the chest, the star totals and titan, the first two
// of three owned buffs with the mark that there are more, and the free reset's line.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "app/tips/constellationAttrAdd/AttrAdd.h"
#include "app/views/CityScreens.h"
#include "app/scenes/CityScene.h"
#include "app/views/expedition/ExpeditionBuyEquip.h"
#include "app/views/expedition/ExpeditionChooseBuff.h"
#include "app/views/expedition/ExpeditionGetReward.h"
#include "app/views/expedition/ExpeditionMopup.h"
#include "app/views/expedition/ExpeditionView.h"
#include "managers/ExpeditionManager.h"
#include "managers/RiskManager.h"
#include "managers/VipManager.h"
#include "config/Texts.h"
#include "platform/scene/Label.h"
#include "platform/scene/SpriteFrameCache.h"
#include "platform/ui/Text.h"

namespace {

using platform::Json;

class ExpeditionScreens : public CityScreens {
protected:
    void SetUp() override {
        CityScreens::SetUp();
        _singletons->create({&g_expeditionManager, &g_riskManager, &g_vipManager});
        g_selfModel->getRoleVo() = Json{{"roleName", "Mira"}, {"level", 40}, {"exp", 50}, {"roleID", 77},
                                        {"gold", 1234},       {"mp", 30},    {"hp", 40},  {"diamond", 560},
                                        {"titan", 86}};
        openCity();
    }
    std::shared_ptr<ExpeditionView> open(const Json& record) {
        for (const auto& [key, value] : record.items()) g_expeditionManager->setValue(key, value);
        auto view = show<ExpeditionView>("expedition", "ExpeditionView");
        if (view) view->onData();  // the record is held; no server answers here
        harness().advance(1);
        return view;
    }
    // A view made and drawn from the record at once, beside any other.
    std::shared_ptr<ExpeditionView> drawn(const Json& record) {
        for (const auto& [key, value] : record.items()) g_expeditionManager->setValue(key, value);
        auto view = platform::ui::create<ExpeditionView>();
        _city->getContentLayer()->addChild(view);
        view->onData();
        return view;
    }
    static bool floated(const std::string& text) {
        std::function<bool(const platform::Node&)> has = [&](const platform::Node& node) {
            if (auto* label = dynamic_cast<const platform::Label*>(&node); label && label->getString() == text) return true;
            for (const auto& child : node.getChildren())
                if (child && has(*child)) return true;
            return false;
        };
        auto layer = g_sceneManager->getTipsLayer();
        return layer && has(*layer);
    }
};

TEST_F(ExpeditionScreens, ARunUnderWay) {
    auto view = open(Json{{"barrier", {{"101", 3}, {"102", 2}}},
                          {"starFull", {{"101", 3}, {"102", 2}}},
                          {"buff", {1, 2, 3}},
                          {"starCurr", 5},
                          {"starMax", 12},
                          {"starUse", 3},
                          {"completed", 0},
                          {"freeResetNum", 0}});
    ASSERT_TRUE(view);
    EXPECT_EQ(view->placeShows(1), ExpeditionView::Place::Tombstone);
    EXPECT_EQ(view->placeShows(2), ExpeditionView::Place::Tombstone);
    EXPECT_EQ(view->placeShows(3), ExpeditionView::Place::Defender);
    EXPECT_EQ(view->litStars(1), 3);
    EXPECT_EQ(view->litStars(2), 2);
    EXPECT_TRUE(looksLike("expedition_run_under_way"));
}

TEST_F(ExpeditionScreens, TheSweepButtonShowsFromLevel52AndMoreListsEveryOwnedBuff) {
    struct Case {
        int64_t level;
        int64_t completed;
        bool sweep;
    };
    for (const Case& c : {Case{51, 0, false}, Case{52, 0, true}, Case{60, 1, false}}) {
        g_selfModel->getRoleVo()["level"] = c.level;
        auto view = drawn(Json{{"barrier", {{"101", 3}}}, {"buff", {1, 2, 3}}, {"completed", c.completed}});
        EXPECT_EQ(view->part("btnGo")->isVisible(), c.sweep) << c.level << " " << c.completed;
        EXPECT_EQ(view->part("btnReset")->isVisible(), !c.sweep) << c.level << " " << c.completed;
        view->removeFromParent();
    }
    auto view = drawn(Json{{"barrier", Json::object()}, {"buff", {1, 2, 3, 8}}, {"completed", 0}});
    EXPECT_TRUE(view->part("imgMore")->isVisible()) << "three types, two lines";
    harness().advance(1);  // the panels have slid in
    ASSERT_TRUE(harness().tap(*view->part("btnMore")));
    harness().advance(0.3);
    bool listed = false;
    for (const auto& tip : g_sceneManager->getTipsLayer()->getChildren())
        listed = listed || std::dynamic_pointer_cast<AttrAdd>(tip) != nullptr;
    EXPECT_TRUE(listed) << "the more button opens the list of every owned buff";
    const Json& lines = view->moreLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], (Json{{"effectType", 101}, {"effectValue", 500}, {"isPercent", true}})) << "types summed";
}

// The dialogs a fresh world's road does not reach without fights, each over the screen of
// the run they belong to: the buff offer after group 1 (5 stars to spend: the first offer
// payable, the others' costs red), group 1's reward at 8 stars (tier 2, two objects),
// the treasure of an ended run with its former price, and a finished sweep of group 2
// (three camps and the drops).
TEST_F(ExpeditionScreens, TheRunsDialogs) {
    auto view = open(Json{{"barrier", {{"101", 3}, {"102", 3}, {"103", 2}}},
                          {"buff", {1}},
                          {"choose", Json::array()},
                          {"starCurr", 8},
                          {"starMax", 8},
                          {"starUse", 3},
                          {"completed", 0}});
    ASSERT_TRUE(view);
    auto tips = g_sceneManager->getTipsLayer();
    g_expeditionManager->setValue("choose", {2, 3, 4});
    auto buff = std::make_shared<ExpeditionChooseBuff>([](const Json&) {});
    tips->addChild(buff);
    harness().advance(0.5);
    buff->select(1);
    EXPECT_TRUE(looksLike("expedition_buff_choice"));
    buff->removeFromParent();

    auto reward = std::make_shared<ExpeditionGetReward>(
        [](const Json&) {}, Json{{"star", 8}, {"items", {{{"id", 43001}, {"count", 4000}}, {{"id", 44001}, {"count", 10}}}}});
    tips->addChild(reward);
    harness().advance(0.5);
    EXPECT_EQ(reward->shownIcons(), 2);
    EXPECT_FALSE(reward->part("ProjectNode_3")->isVisible());
    EXPECT_TRUE(looksLike("expedition_group_reward"));
    reward->removeFromParent();

    g_expeditionManager->setValue("completed", 1);
    g_expeditionManager->setValue("treasureID", 1);
    g_expeditionManager->setValue("treasureTake", 0);
    auto treasure = std::make_shared<ExpeditionBuyEquip>([](const Json&) {});
    tips->addChild(treasure);
    harness().advance(0.5);
    EXPECT_TRUE(treasure->part("origNode")->isVisible()) << "row 1 has a former price";
    EXPECT_TRUE(looksLike("expedition_treasure"));
    treasure->removeFromParent();

    g_expeditionManager->setValue("completed", 0);
    g_expeditionManager->setValue("barrier", {{"101", 3}, {"102", 3}, {"103", 3}, {"201", 3}, {"202", 3}, {"203", 3}});
    auto sweep = std::make_shared<ExpeditionMopup>([](const Json&) {}, 2);
    tips->addChild(sweep);
    harness().advance(0.5);
    Json entry{{"gold", 12000}, {"goldCrit", 1}, {"titan", 45}, {"titanCrit", 4}};
    sweep->onReply(Json{{"currencyArr", {entry, entry, entry}}, {"dropData", {{{"objectID", 43501}, {"objectCount", 5}}}}});
    harness().advance(4.6);
    EXPECT_TRUE(sweep->isDone());
    EXPECT_TRUE(looksLike("expedition_sweep"));
}

// The reset line of an ended run by the free reset and the VIP level's paid limit (VIP 0
// allows no paid reset, VIP 2 two), and what a tap on the reset button does then.
TEST_F(ExpeditionScreens, TheResetLineAndTapFollowTheFreeResetFirstThenThePaidLimit) {
    struct Case {
        int64_t vipExp;
        int64_t freeUsed, paid;
        std::string line;
        bool diamond, red;
        int floated;  // the text a tap floats; 0 when it asks instead
    };
    const Case cases[] = {
        {0, 0, 0, texts::get(ExpeditionView::kTextFreeReset), false, false, 0},
        {300, 0, 2, texts::get(ExpeditionView::kTextFreeReset), false, false, 0},
        {300, 1, 0, texts::get(ExpeditionView::kTextResetPrice) + "50", true, false, 0},
        {300, 1, 1, texts::get(ExpeditionView::kTextResetPrice) + "100", true, false, 0},
        {300, 1, 2, texts::get(ExpeditionView::kTextNoResetLeft), false, true, ExpeditionView::kTextResetsUsed},
        {0, 1, 0, texts::get(ExpeditionView::kTextNoResetLeft), false, true, ExpeditionView::kTextResetsUsed},
    };
    for (const Case& c : cases) {
        g_selfModel->setVipDB(Json{{"vipExp", c.vipExp}}, false);
        auto view = drawn(Json{{"barrier", {{"101", 3}}}, {"completed", 1}, {"freeResetNum", c.freeUsed},
                               {"payResetNum", c.paid}});
        const std::string where = std::to_string(c.vipExp) + "/" + std::to_string(c.freeUsed) + "/" + std::to_string(c.paid);
        EXPECT_EQ(view->resetLine(), c.line) << where;
        EXPECT_EQ(view->part("iconDiamond")->isVisible(), c.diamond) << where;
        auto label = std::dynamic_pointer_cast<platform::ui::Text>(view->part("lblReset"));
        ASSERT_TRUE(label);
        EXPECT_EQ(label->getTextColor() == platform::Color4B(255, 78, 0, 255), c.red) << where;
        auto tips = g_sceneManager->getTipsLayer();
        tips->removeAllChildren();
        harness().advance(0.3);  // past the guard against the same dialog twice at once
        view->onReset();
        harness().advance(0.1);
        if (c.floated) {
            EXPECT_TRUE(floated(texts::get(c.floated))) << where;
        } else {
            EXPECT_FALSE(floated(texts::get(ExpeditionView::kTextResetsUsed))) << where;
            EXPECT_GT(tips->getChildrenCount(), 0u) << where << ": the tap asks first";
        }
        tips->removeAllChildren();
        view->removeFromParent();
    }
}

}  // namespace
