// The idle battle's reward dialogs and the campaign barrier dialog against the local world:
// what they show, and what their buttons send, refuse and open.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/battleflow/BattleManager.h"
#include "app/common/c_Base.h"
#include "app/network/ServerLinkFixture.h"
#include "app/tips/BootyRewardTip.h"
#include "app/tips/EasyBuyItemTips.h"
#include "app/tips/LevelTip.h"
#include "app/tips/OfflineRewardTip.h"
#include "app/tips/SpeedRewardQueryTip.h"
#include "app/tips/SpeedRewardTip.h"
#include "app/tips/SysTip.h"
#include "app/utility/Local.h"
#include "config/GlobalConstants.h"
#include "engine/ConfigTable.h"
#include "data/LevelData.h"
#include "managers/EquipManager.h"
#include "managers/HandUpManager.h"
#include "managers/HolyManager.h"
#include "managers/LevelManager.h"
#include "managers/ObtainManager.h"
#include "managers/PetManager.h"
#include "managers/UIHelper.h"
#include "platform/scene/Director.h"
#include "platform/ui/Button.h"
#include "platform/ui/RichText.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/LayoutReader.h"
#include "support/LayoutHelper.h"

namespace {

using platform::ui::LayoutReader;

// No login is made here: the constructor fills the role by hand, and tests that need a special
// reply register it with onAct(). Dialogs are opened through g_tipManager by name or built
// directly, and what they do is read back from the requests counted, the messages shown, the
// running scene's name and the names in opened.
class HandUpDialogsTest : public ServerLinkFixture {
protected:
    HandUpDialogsTest() {
        g_clientDB->loadAll();
        singletons.create({&g_uiHelper, &g_localShare, &g_levelManager, &g_handUpManager, &g_battleManager,
                           &g_petManager, &g_holyManager, &g_equipManager, &g_obtainManager});
        c_Base::install();
        // Role id 7 matters later: the dialogs store their settings under keys that end in it,
        // such as isAutoBarrier7.
        g_selfModel->setRoleData({{"roleID", 7}, {"level", 20}, {"exp", 0}, {"hp", 100}, {"gold", 1000}, {"diamond", 500}});
        // Both names get a substitute opener that notes the name and returns a plain node, so a
        // test sees that a dialog was asked for without building it. The name is captured by
        // value, since the loop variable ends with its round.
        for (const char* name : {"VipTips", "EasyBuyItemTips"})
            TipManager::setOpener(name, [this, name](const TipManager::TipArgs&) {
                opened.push_back(name);
                auto node = platform::Node::create();
                node->setName(name);
                return node;
            });
        g_sceneManager->registerScene("BattleScene", [] { return platform::Scene::create("BattleScene"); });
    }
    ~HandUpDialogsTest() override {
        // The openers capture this and are kept in TipManager, so they must go before the fixture
        // does.
        for (const char* name : {"VipTips", "EasyBuyItemTips"}) TipManager::setOpener(name, nullptr);
    }
    platform::test::Harness& harness() { return world.harness(); }

    void vip(int64_t exp) { g_selfModel->setVipDB({{"vipExp", exp}}, false); }
    // Barrier 101 passed with `times` fights made and `resets` bought; 102 is next.
    void passed(int64_t times, int64_t resets = 0) {
        // The record is a list read by position: index 1 holds the fights made and index 2 the
        // resets bought. The server replies to resetBarrier below use the same layout.
        g_levelManager->setLevelData({{"map", {{"101", {3, times, resets, 0, 0, 0, 0}}}}});
    }
    template <class T = platform::Node>
    std::shared_ptr<T> tip(const char* name) {
        auto layer = g_sceneManager->getTipsLayer();
        return std::dynamic_pointer_cast<T>(layer ? layer->getChildByName(name) : nullptr);
    }
    template <class T = platform::Node>
    static std::shared_ptr<T> in(const std::shared_ptr<platform::Node>& root, const std::string& name) {
        return std::dynamic_pointer_cast<T>(LayoutReader::find(root, name));
    }
    static std::string textOf(const std::shared_ptr<platform::Node>& root, const std::string& name) {
        auto label = in<platform::ui::Text>(root, name);
        return label ? label->getString() : "<none>";
    }
    // Opens a dialog by name and lets it finish its entrance.
    std::shared_ptr<platform::Node> open(const char* name, const Json& params) {
        // The node may be null when the dialog refuses its parameters; the clock still advances,
        // and it is left to the caller to check the result.
        auto node = g_tipManager->showTipLayerWithParams(name, params);
        harness().advance(0.4);
        return node;
    }
    bool tapIn(const std::shared_ptr<platform::Node>& root, const std::string& name) {
        auto node = in(root, name);
        return node && harness().tap(*node);
    }
    std::shared_ptr<SysTip> sysTip() {
        auto layer = g_sceneManager->getTipsLayer();
        if (!layer) return nullptr;
        for (const auto& child : layer->getChildren())
            if (auto found = std::dynamic_pointer_cast<SysTip>(child)) return found;
        return nullptr;
    }
    std::string runningScene() const { return platform::Director::getInstance().getRunningScene()->getName(); }

    std::vector<std::string> opened;
};

TEST_F(HandUpDialogsTest, TheOfflineTimeShowsItsLargestUnit) {
    // The amounts are whole units with the rest dropped: 3599 s is 59 minutes (3599 / 60) and 7199
    // s is 1 hour. The pairs at 60 and 3600 check that a unit begins exactly at its limit. amounts
    // is matched to cases by index.
    const std::vector<std::pair<int64_t, std::string>> cases = {
        {59, text(127066)}, {60, text(127065)}, {3599, text(127065)}, {3600, text(127064)}, {7199, text(127064)}};
    const std::vector<int64_t> amounts = {59, 1, 59, 1, 1};
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].first);
        std::string expected = cases[i].second;
        expected.replace(expected.find("%d"), 2, std::to_string(amounts[i]));
        EXPECT_EQ(OfflineRewardTip::offlineTimeText(cases[i].first), expected);
    }
}

TEST_F(HandUpDialogsTest, TheRewardDialogsFillTheirDropGridsFromTheTop) {
    auto drops = [](int n) {
        Json list = Json::array();
        for (int i = 0; i < n; ++i) list.push_back({{"objectID", 43001}, {"objectCount", i + 1}});
        return list;
    };
    struct Case {
        const char* name;
        int drops;
        float height;  // of the scrolled content
    };
    // Visible areas: 480 x 380 in the booty dialog, 480 x 360 in the other two.
    for (const Case& c : std::vector<Case>{{"BootyRewardTip", 5, 380}, {"BootyRewardTip", 13, 400},
                                           {"OfflineRewardTip", 13, 400}, {"SpeedRewardTip", 0, 360}}) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.drops));
        const Json reply = {{"rewardGold", 700}, {"rewardExp", 30}, {"offlineTime", 3600}, {"dropData", drops(c.drops)}};
        // The booty dialog takes the drops as its second parameter; the other two take one server
        // reply with the drops inside it.
        auto node = open(c.name, std::string(c.name) == "BootyRewardTip" ? Json::array({Json::object(), drops(c.drops)})
                                                                          : Json::array({reply}));
        ASSERT_TRUE(node);
        auto scroll = in<platform::ui::ScrollView>(node, "Sv_Drop");
        ASSERT_TRUE(scroll);
        // The height is the larger of the rows and the visible area. 13 drops need 4 rows, 400,
        // above both 380 and 360; 5 drops need 2 rows, 200, so the area's 380 stays; none gives
        // 360.
        EXPECT_EQ(scroll->getInnerContainerSize().height, c.height);
        EXPECT_EQ(scroll->getInnerContainer()->getChildren().size(), static_cast<size_t>(c.drops));
        if (c.drops >= 5) {
            // Four to a row, 120 apart, rows 100 apart, the first at the top.
            auto first = in(node, "dropIcon1");
            auto fifth = in(node, "dropIcon5");
            ASSERT_TRUE(first && fifth);
            // Positions are cell centres with y upwards: 60 is half of 120, and 50 is half a row
            // below the top. The fourth is at 60 + 3 * 120 = 420, and the fifth opens the second
            // row at height - 150.
            EXPECT_EQ(first->getPosition(), platform::Vec2(60, c.height - 50));
            EXPECT_EQ(in(node, "dropIcon4")->getPositionX(), 420);
            EXPECT_EQ(fifth->getPosition(), platform::Vec2(60, c.height - 150));
            EXPECT_FLOAT_EQ(first->getScale(), 0.8f);
        }
        if (std::string(c.name) != "BootyRewardTip") {
            EXPECT_EQ(textOf(node, "Text_Gold"), "700");
            EXPECT_EQ(textOf(node, "Text_2_0"), text(127053) + ": ");
            auto gold = in(node, "Text_Gold");
            // The mark follows the width of the number, 20 past its end, so longer amounts push it
            // on.
            EXPECT_FLOAT_EQ(in(node, "Img_GoldUpTip")->getPositionX(), gold->getPositionX() + gold->getContentSize().width + 20);
        }
        tapIn(node, "btnClose");
        harness().advance(0.3);
        EXPECT_FALSE(node->getParent());
    }
}

TEST_F(HandUpDialogsTest, TheSpeedUpQuestionRefusesOrBuysAndHoldsTheAutoFight) {
    // VIP 0: two a day; prices 10, 20 (cost type 901).
    g_handUpManager->setSpeedRewardTimes(2);
    auto none = open("SpeedRewardQueryTip", Json::array());
    ASSERT_TRUE(none);
    // getPaseFight() is false while the question is open and true again after it closes. Both
    // closing by the button and buying have to restore it; the purchase at the end checks the
    // second way.
    EXPECT_FALSE(g_battleManager->getPaseFight());
    ASSERT_TRUE(tapIn(none, "btnConfirm"));
    world.pumpFor(0.5);
    EXPECT_TRUE(showsText(text(127057)));
    EXPECT_EQ(received("onlineSpeedAward"), 0u);
    EXPECT_TRUE(none->getParent());
    tapIn(none, "btnClose");
    harness().advance(0.3);
    EXPECT_TRUE(g_battleManager->getPaseFight());

    g_handUpManager->setSpeedRewardTimes(0);
    // 5 diamonds against the first price of 10: confirming opens the VIP dialog and the server is
    // not asked.
    g_selfModel->setRoleData({{"roleID", 7}, {"level", 20}, {"hp", 100}, {"diamond", 5}});
    auto poor = open("SpeedRewardQueryTip", Json::array());
    EXPECT_EQ(textOf(poor, "Text_Diamond"), "10");
    ASSERT_TRUE(tapIn(poor, "btnConfirm"));
    world.pumpFor(0.5);
    EXPECT_EQ(opened, std::vector<std::string>{"VipTips"});
    EXPECT_EQ(received("onlineSpeedAward"), 0u);
    tapIn(poor, "btnClose");
    harness().advance(0.3);

    // Bought: the world counts one, the lesson's key says 2 and the result shows one left.
    world.server().onAct("HandUp.onlineSpeedAward", [](const Json&, const devserver::Request&) {
        // speedNum is the new number of payouts used, so the result shows 2 - 1 = 1 left.
        return Reply::success({{"rewardGold", 900}, {"rewardExp", 40}, {"speedNum", 1}, {"dropData", Json::array()}});
    });
    g_selfModel->setRoleData({{"roleID", 7}, {"level", 20}, {"hp", 100}, {"diamond", 50}});
    auto buy = open("SpeedRewardQueryTip", Json::array());
    auto rich = [](const std::shared_ptr<platform::Node>& root) {
        auto line = in<platform::ui::RichText>(root, "timesLeftRich");
        return line && !line->getElements().empty() ? line->getElements()[0].text : std::string("<none>");
    };
    auto line = [&](int64_t left) {
        std::string t = text(127060);
        // Each replacement takes the first %d still in the text, so the values go in from left to
        // right.
        for (int64_t v : {left, int64_t{0}, int64_t{2}}) t.replace(t.find("%d"), 2, std::to_string(v));
        return t;
    };
    EXPECT_EQ(rich(buy), line(2));
    EXPECT_EQ(textOf(buy, "Text_OverCount"), "");
    ASSERT_TRUE(tapIn(buy, "btnConfirm"));
    ASSERT_TRUE(world.pumpUntil([&] { return tip("SpeedRewardTip") != nullptr; }, 5.0));
    EXPECT_EQ(received("onlineSpeedAward"), 1u);
    EXPECT_EQ(g_localShare->get("isInsertCfg6_7"), 2);
    auto result = tip("SpeedRewardTip");
    EXPECT_EQ(rich(result), line(1));
    EXPECT_EQ(textOf(result, "Text_Gold"), "900");
    world.pumpFor(0.5);
    EXPECT_FALSE(buy->getParent());
    EXPECT_TRUE(g_battleManager->getPaseFight());
}

TEST_F(HandUpDialogsTest, TheBarrierDialogShowsItsBarrier) {
    passed(0);
    auto node = open("LevelTip", Json::array({*g_levelManager->getBarrierData(101)->getBase(), "Level", true}));
    ASSERT_TRUE(node);
    auto level = std::dynamic_pointer_cast<LevelTip>(node);
    ASSERT_TRUE(level);
    EXPECT_FALSE(level->isObtainFight());
    EXPECT_EQ(textOf(node, "Text_5"), text(117035));
    EXPECT_EQ(textOf(node, "guankaName"), g_levelManager->getBarrierData(101)->getBase()->value("name", "") + "1");
    // Three preview rewards centred in 610.
    std::vector<float> centres;
    // 305 is the middle of 610, and the neighbours stand 122.8 to either side: 305 - 122.8 = 182.2
    // and 305 + 122.8 = 427.8.
    for (int i = 1; i <= 3; ++i) centres.push_back(in(node, "previewIcon" + std::to_string(i))->getPositionX());
    ASSERT_EQ(centres.size(), 3u);
    EXPECT_NEAR(centres[0], 182.2, 0.01);
    EXPECT_NEAR(centres[1], 305, 0.01);
    EXPECT_NEAR(centres[2], 427.8, 0.01);
    EXPECT_FALSE(in(node, "btnSweep")->isVisible());
    EXPECT_TRUE(in<platform::ui::Button>(node, "Button_18")->isEnabled());
    // A barrier after the next one cannot be fought yet; no row, no dialog.
    auto later = std::make_shared<LevelTip>(std::make_shared<LevelData>(103), "Level", false);
    // 102 is next, so 103 is out of reach and its fight button is off. The dialog is built
    // directly here and read through contentNode(), with no tip layer involved.
    EXPECT_FALSE(in<platform::ui::Button>(later->contentNode(), "Button_18")->isEnabled());
    // The formation dialog hands back the record it was given, with its chapter.
    Json record = Json::object();
    record["base"] = *g_levelManager->getBarrierData(102)->getBase();
    // This is a second form of the parameters: the barrier's row sits under "base" and a number
    // follows it. The dialog must find barrier 102 in it as well.
    auto again = std::dynamic_pointer_cast<LevelTip>(open("LevelTip", Json::array({record, 1})));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->record()->getId(), 102);
    // An empty record and an id without a row both give no dialog, so opening has to return null
    // rather than an empty one.
    EXPECT_FALSE(open("LevelTip", Json::array({Json::object(), "Level", true})));
    EXPECT_FALSE(open("LevelTip", Json::array({{{"id", 999}}, "Level", true})));

    // A power up to 100000 stands whole; above it, in ten thousands.
    struct Power {
        int64_t barrier;
        int64_t power;
        int64_t text;
        std::string shown;
    };
    for (const Power& p : std::vector<Power>{{204, 100000, 104046, "100000"}, {205, 250000, 104045, "25"}}) {
        // The table is edited as a copy and put back whole, and LevelData is made after that so it
        // reads the new power. row points into the copy and must not be used once the copy is
        // moved.
        ConfigTable barriers = g_clientDB->table("mapdata");
        Json* row = barriers.findById(p.barrier);
        ASSERT_TRUE(row) << p.barrier;
        (*row)["stagePower"] = p.power;
        g_clientDB->setTable("mapdata", std::move(barriers));
        std::string expected = text(p.text);
        // The place to fill is found by its % alone and two characters are replaced, so the letter
        // after it may differ between the two texts. 250000 / 10000 gives the 25.
        expected.replace(expected.find('%'), 2, p.shown);
        auto shown = std::make_shared<LevelTip>(std::make_shared<LevelData>(p.barrier), "Level", false);
        EXPECT_EQ(textOf(shown->contentNode(), "Text_zhanli"), expected);
    }
}

TEST_F(HandUpDialogsTest, TheSweepCountKeepsToStaminaAndFightsLeft) {
    struct Case {
        int64_t stamina, hpExpend, timeLimit, times, expected;
    };
    // The count is the least of stamina / cost, the fights left and 10. 100 / 6 = 16 with 5 - 3 =
    // 2 fights left gives 2; with 20 left, 16 is cut to 10; 5 / 6 gives 0. A cost of 0 must skip
    // the division, leaving 5 - 1 = 4.
    for (const Case& c : std::vector<Case>{{100, 6, 5, 3, 2}, {100, 6, 20, 0, 10}, {5, 6, 5, 0, 0}, {100, 0, 5, 1, 4},
                                           {100, 6, 5, 5, 0}}) {
        SCOPED_TRACE(std::to_string(c.stamina) + "/" + std::to_string(c.hpExpend) + "/" + std::to_string(c.timeLimit) +
                     "/" + std::to_string(c.times));
        EXPECT_EQ(LevelTip::plannedSweepCount(c.stamina, c.hpExpend, c.timeLimit, c.times), c.expected);
    }
}

TEST_F(HandUpDialogsTest, UsedUpFightsAreBoughtBackAndTheNextPressFights) {
    passed(5);  // barrier 101's five fights made, no reset bought
    auto node = open("LevelTip", Json::array({*g_levelManager->getBarrierData(101)->getBase(), "Level", true}));
    ASSERT_TRUE(node);
    ASSERT_TRUE(tapIn(node, "Button_18"));
    world.pumpFor(0.5);
    auto offer = sysTip();
    ASSERT_TRUE(offer);
    std::string ask = text(117006);
    ask.replace(ask.find("%d"), 2, "10");
    EXPECT_EQ(textOf(offer, "lb_cn"), ask);
    std::string left = text(117007);
    left.replace(left.find("%d"), 2, "1");  // VIP 0 buys one reset a day
    EXPECT_EQ(textOf(offer, "lb_tip"), left);
    EXPECT_EQ(runningScene(), "CityScene");
    // The reply sets the fights to 0 and the resets to 1 and charges 10, so the diamonds go from
    // 500 to 490.
    world.server().onAct("Level.resetBarrier", [](const Json& params, const devserver::Request&) {
        return Reply::success({{"mapID", params.value("mapID", 0)},
                               {"sceneID", params.value("sceneID", 0)},
                               {"sceneData", {3, 0, 1, 0, 0, 0, 0}},
                               {"diamondExpend", 10}});
    });
    ASSERT_TRUE(tapIn(offer, "btn_confirm"));
    ASSERT_TRUE(world.pumpUntil([&] { return received("resetBarrier") == 1; }, 5.0));
    world.pumpFor(0.5);
    EXPECT_EQ(g_levelManager->getBarrierData(101)->getTimes(), 0);
    EXPECT_EQ(g_selfModel->getDiamond(), 490);
    // The reset does not start the fight. The dialog has to stay open, and a second press of the
    // same button enters the battle.
    ASSERT_TRUE(node->getParent());
    world.pumpFor(0.3);  // the touch guard
    ASSERT_TRUE(tapIn(node, "Button_18"));
    world.pumpFor(0.5);
    EXPECT_EQ(runningScene(), "BattleScene");
    EXPECT_EQ(g_battleManager->getBattleType(), G_BATTLE_TYPE_TAB::BattleLevel);
    EXPECT_EQ(g_levelManager->getBarrierIDBeforeFight(), 101);
}

TEST_F(HandUpDialogsTest, UsedUpResetsNameTheNextVipLevelOrNone) {
    struct Case {
        int64_t vipExp;  // VIP 3, VIP 5 (the highest)
        int64_t resets;
        std::string message;
    };
    // The first %d becomes 4, the level after VIP 3, and the second becomes 5. VIP 5 has no level
    // above it, so its message is expected as it stands.
    std::string next = text(117005);
    next.replace(next.find("%d"), 2, "4");
    next.replace(next.find("%d"), 2, "5");
    for (const Case& c : std::vector<Case>{{1000, 4, next}, {10000, 6, text(117004)}}) {
        SCOPED_TRACE(c.vipExp);
        vip(c.vipExp);
        passed(5, c.resets);
        auto node = open("LevelTip", Json::array({*g_levelManager->getBarrierData(101)->getBase(), "Level", false}));
        ASSERT_TRUE(node);
        ASSERT_TRUE(tapIn(node, "Button_18"));
        world.pumpFor(0.5);
        EXPECT_TRUE(showsText(c.message));
        EXPECT_FALSE(sysTip());
        tapIn(node, "btnClose");
        world.pumpFor(0.5);
    }
}

TEST_F(HandUpDialogsTest, AFullPetBagStopsTheFight) {
    // Barrier 101 previews two of pet 10002; the bag has one free place.
    passed(0);
    const int64_t free = g_petManager->getPetsMaxNum() - g_petManager->getPetsNum();
    // The ids 900 + i differ, so each added pet takes a place of its own. Adding free - 1 of them
    // leaves one place, too few for the two pets.
    for (int64_t i = 0; i < free - 1; ++i) g_petManager->addPetByServiceData(900 + i, {{"id", 10001}});
    ASSERT_EQ(g_petManager->getPetsMaxNum() - g_petManager->getPetsNum(), 1);
    std::vector<std::string> confirms;
    // The opener writes to the local confirms by reference, so it is removed before the test ends.
    TipManager::setOpener("TipConfirm", [&](const TipManager::TipArgs& args) {
        confirms.push_back(args.text);
        return platform::Node::create();
    });
    auto node = open("LevelTip", Json::array({*g_levelManager->getBarrierData(101)->getBase(), "Level", true}));
    ASSERT_TRUE(tapIn(node, "Button_18"));
    world.pumpFor(0.5);
    TipManager::setOpener("TipConfirm", nullptr);
    EXPECT_EQ(confirms.size(), 1u);
    EXPECT_EQ(runningScene(), "CityScene");
    EXPECT_TRUE(node->getParent());
}

TEST_F(HandUpDialogsTest, TooLittleStaminaOpensTheQuickBuyOfTheStaminaItem) {
    passed(0);
    g_selfModel->setRoleData({{"roleID", 7}, {"level", 20}, {"hp", 0}, {"diamond", 500}});
    // This takes the place of the substitute set by the constructor, since here the real dialog
    // and its item are checked. The destructor clears the same name.
    EasyBuyItemTips::installOpener();
    auto node = open("LevelTip", Json::array({*g_levelManager->getBarrierData(101)->getBase(), "Level", true}));
    ASSERT_TRUE(tapIn(node, "Button_18"));
    world.pumpFor(0.5);
    auto quickBuy = tip<EasyBuyItemTips>(EasyBuyItemTips::NAME);
    ASSERT_TRUE(quickBuy) << "the quick-buy dialog opens";
    EXPECT_EQ(quickBuy->itemID(), ITEM_HP);
    EXPECT_EQ(runningScene(), "CityScene") << "no fight starts";
}

TEST_F(HandUpDialogsTest, AutoFightStartsTheNextBarrierStoresTheSwitchAndCloses) {
    passed(0);
    // Below the VIP level it needs: a message, nothing else.
    auto node = open("LevelTip", Json::array({*g_levelManager->getBarrierData(101)->getBase(), "Level", true}));
    // The level needed comes from the tables; when it is 0 or absent there is no refusal to show,
    // and that part is skipped.
    const int64_t need = g_clientDB->getCtrlWhole("auto_fight_need_viplevel").value_or(0);
    if (need > 0) {
        ASSERT_TRUE(tapIn(node, "btnFight"));
        world.pumpFor(0.3);
        std::string message = text(116165);
        message.replace(message.find("%d"), 2, std::to_string(need));
        EXPECT_TRUE(showsText(message));
        EXPECT_FALSE(g_battleManager->isAutoBarrier());
        EXPECT_EQ(runningScene(), "CityScene");
    }
    vip(10000);
    // The dialog shows barrier 101; the fight is the next barrier's, 102.
    ASSERT_TRUE(tapIn(node, "btnFight"));
    world.pumpFor(0.5);
    EXPECT_EQ(runningScene(), "BattleScene");
    EXPECT_EQ(g_battleManager->getBattleType(), G_BATTLE_TYPE_TAB::BattleLevel);
    EXPECT_EQ(g_levelManager->getBarrierIDBeforeFight(), 102);
    EXPECT_TRUE(g_battleManager->isAutoBarrier());
    EXPECT_EQ(g_localShare->get("isAutoBarrier7"), true);
    EXPECT_EQ(g_localShare->get("isNeverAutoBarrierTip7"), false);
}

TEST_F(HandUpDialogsTest, WithNoCostRowConfirmingSendsTheResetAtOnce) {
    // The fifth reset has no cost row: it is free, whatever the diamonds.
    vip(10000);
    passed(5, 4);
    // With 0 diamonds a priced reset could not be paid for; opened staying empty shows that no VIP
    // dialog came up instead.
    g_selfModel->setRoleData({{"roleID", 7}, {"level", 20}, {"hp", 100}, {"diamond", 0}});
    world.server().onAct("Level.resetBarrier", [](const Json&, const devserver::Request&) {
        return Reply::success({{"mapID", 1}, {"sceneID", 1}, {"sceneData", {3, 0, 5, 0, 0, 0, 0}}, {"diamondExpend", 0}});
    });
    auto node = open("LevelTip", Json::array({*g_levelManager->getBarrierData(101)->getBase(), "Level", true}));
    ASSERT_TRUE(tapIn(node, "Button_18"));
    world.pumpFor(0.5);
    auto offer = sysTip();
    ASSERT_TRUE(offer);
    ASSERT_TRUE(tapIn(offer, "btn_confirm"));
    ASSERT_TRUE(world.pumpUntil([&] { return received("resetBarrier") == 1; }, 5.0));
    EXPECT_TRUE(opened.empty());
}

// An idle payout on the battle tab that crosses levels: one record a level, one request to
// the server and one level-up screen over the scene; levels 22 and 30 open the guild instead.
TEST_F(HandUpDialogsTest, APayoutCrossingLevelsShowsOneLevelUpScreen) {
    world.server().onAct("HandUp.onlineSyncAward", [](const Json&, const devserver::Request&) {
        return Reply::success({{"syncTime", 1}});
    });
    // The player model reads the highest level from the experience table it was made with.
    g_selfModel = std::make_unique<SelfModel>();
    // The model made anew knows nothing of the login, so the account's uuid is given to it again.
    g_selfModel->setLoginData({{"code", "success"}, {"data", {{"accountDB", {{"aUUID", uuid}}}}}});
    ASSERT_EQ(g_selfModel->getMaxRoleLevel(), 60);
    g_sceneManager->setCurrentViewID(5500);
    struct Case {
        // From 18, 18050 + 20000 = 38050, and the 100 over stays as experience at level 20. From
        // 21 and 29 the amount equals the row exactly, which must be enough to rise.
        int64_t level, exp;  // the payout's experience: exactly what the levels need, and 100
        int64_t reached;
        bool screen;
    };
    // Rows 19 and 20 take 18050 and 20000; row 22 24200; row 30 45000.
    for (const Case& c : std::vector<Case>{{18, 38150, 20, true}, {21, 24200, 22, false}, {29, 45000, 30, false}}) {
        SCOPED_TRACE(c.level);
        // The level manager keeps these two between cases, so they are cleared for the next check.
        g_levelManager->setguildOpen(false);
        g_levelManager->setLevelUp(nullptr);
        g_selfModel->setRoleData({{"roleID", 7}, {"level", c.level}, {"exp", 0}, {"hp", 100}, {"gold", 0}});
        const size_t sent = received("onlineSyncAward");
        g_handUpManager->addCacheOnlineReward(10, c.exp);
        // The payout raises the level locally and at once; the checks below run before the
        // server's reply is pumped.
        g_handUpManager->onSycnCacheOnlineReward();
        EXPECT_EQ(g_selfModel->getLevel(), c.reached);
        auto scene = platform::Director::getInstance().getRunningScene();
        auto screen = scene->getChildByName("LevelUpLayer");
        EXPECT_EQ(screen != nullptr, c.screen);
        EXPECT_EQ(g_levelManager->getguildOpen(), !c.screen);
        if (screen) {
            EXPECT_EQ(screen->getLocalZOrder(), 999);
            // Showing the screen uses up the waiting records. Where the guild opens instead, no
            // screen is made and the one record stays.
            ASSERT_TRUE(g_levelManager->getLevelUp().is_null() || g_levelManager->getLevelUp().empty());
            size_t screens = 0;
            for (const auto& child : scene->getChildren()) screens += child->getName() == "LevelUpLayer";
            EXPECT_EQ(screens, 1u);
            // Taken off so that the next case's search by name cannot find it.
            screen->removeFromParent();
        } else {
            EXPECT_EQ(g_levelManager->getLevelUp().size(), 1u);
        }
        ASSERT_TRUE(world.pumpUntil([&] { return received("onlineSyncAward") == sent + 1; }, 5.0));
        // Waiting on after the first request gives a second one time to appear, so the count
        // proves that one was sent.
        world.pumpFor(0.5);
        EXPECT_EQ(received("onlineSyncAward"), sent + 1);
    }
    // The records name each level reached.
    g_selfModel->setRoleData({{"roleID", 7}, {"level", 18}, {"exp", 38150}, {"hp", 100}});
    // Here the experience is already on the role, and checkLevelUp() pays for each level out of
    // it: 38150 - 18050 - 20000 = 100.
    const Json records = g_handUpManager->checkLevelUp();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]["level"], 19);
    EXPECT_EQ(records[1]["level"], 20);
    EXPECT_EQ(g_selfModel->getRoleVo()["exp"], 100);
}

// With every campaign barrier passed there is no next barrier: nothing starts and the
// auto-barrier switch goes off.
TEST_F(HandUpDialogsTest, TheNextBarrierFightOfACompleteCampaignStartsNothing) {
    Json map = Json::object();
    for (int id : {101, 102, 103, 104, 105, 201, 202, 203, 204, 205}) map[std::to_string(id)] = {3, 0, 0, 0, 0, 0, 0};
    g_levelManager->setLevelData({{"map", map}});
    // The test depends on this: the next barrier's id must have no data behind it. The ten ids
    // above have to cover the world's whole campaign.
    ASSERT_FALSE(g_levelManager->getBarrierData(g_levelManager->getLastSceneID()));
    g_battleManager->setAutoBarrier(true, false);
    int rounds = 0;
    auto listen = g_gameContext->addEvt("update_auto_next_round", [&](const Json&) { ++rounds; });
    g_handUpManager->onNextBarrierFight();
    world.pumpFor(0.5);
    EXPECT_EQ(runningScene(), "CityScene");
    EXPECT_FALSE(g_battleManager->isAutoBarrier());
    EXPECT_EQ(rounds, 0);
}

// A table without the next level's row says nothing about leaving a level: the check
// stops there rather than counting the missing row as free.
TEST_F(HandUpDialogsTest, TheLevelUpCheckStopsAtAMissingLevelRow) {
    g_selfModel = std::make_unique<SelfModel>();
    // The highest level is read from the full table before the row is taken out, so the level cap
    // cannot be what stops the check.
    ASSERT_EQ(g_selfModel->getMaxRoleLevel(), 60);
    ConfigTable* table = g_clientDB->findTable("exp");
    ASSERT_TRUE(table);
    // The copy keeps the key field and every row but level 21. The original is replaced after the
    // walk, not changed during it.
    ConfigTable without = ConfigTable::keyed(table->keyField());
    table->forEachRow([&](const Json& row) {
        if (row.value("LV", 0) != 21) without.put(ConfigKey(row.value("LV", 0)), row);
    });
    *table = std::move(without);
    g_selfModel->setRoleData({{"roleID", 7}, {"level", 19}, {"exp", 10'000'000}, {"hp", 100}});
    const Json records = g_handUpManager->checkLevelUp();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(g_selfModel->getLevel(), 20);
    // 19 to 20 costs row 20's 20000 and leaves 9980000. Then row 21 is missing, and the check
    // stops there although the experience left would pay for far more.
    EXPECT_EQ(g_selfModel->getRoleVo()["exp"], 10'000'000 - 20000);
}

}  // namespace
