// The battle interface: which widgets each battle type shows, the round counter at its
// limit, the damage lines, the speed level, the fight button's three ways, the box counter,
// the one skip mask of the program and the head-card row's slots.
#include "app/scene/BattleUI.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/battle/BattleNormalLayer.h"
#include "app/battleflow/BattleManager.h"
#include "app/layer/LayerFixture.h"
#include "app/scene/BattleGuideLayer.h"
#include "app/scene/BattleMsgPanel.h"
#include "app/components/SourceListView.h"
#include "app/utility/Local.h"
#include "config/GlobalConstants.h"
#include "engine/Context.h"
#include "managers/ActivityManager.h"
#include "managers/BattleReportManager.h"
#include "managers/ChatManager.h"
#include "managers/HandUpManager.h"
#include "managers/PirateManager.h"
#include "platform/core/Log.h"
#include "platform/fs/FileUtils.h"
#include "platform/scene/Director.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListView.h"
#include "platform/scene/Label.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"
#include "support/TempDir.h"

namespace {

using platform::Json;
using namespace G_BATTLE_TYPE_TAB;

// Builds battle interfaces for chosen battle types and checks their widgets, texts, stored
// settings and callbacks. SetUp directs the writable path to a temporary directory, creates the
// managers and gives the role ID 77, which is why stored keys here end in 77. A test usually
// prepares the store, the tables or the managers first, then calls make, because the interface
// takes much of its state while it is built or when a callback is handed to it. Managers and store
// are shared by all interfaces within one test, so loops reset what an earlier case left behind.
class BattleInterface : public LayerFixtureOn<ToolkitFixture> {
protected:
    void SetUp() override {
        LayerFixtureOn<ToolkitFixture>::SetUp();
        // The role keys go to a store of this test alone.
        platform::FileUtils::getInstance().setWritablePath(_temp.path());
        _singletons->create({&g_activityManager, &g_chatManager, &g_battleManager, &g_handUpManager,
                             &g_battleReportManager, &g_pirateManager, &g_localShare});
        g_selfModel->getRoleVo()["roleID"] = 77;
    }
    // The battle type travels through g_battleManager, since create() takes no argument; it must
    // therefore be set first. The interface joins the scene, and a test that builds several
    // removes each one before making the next.
    std::shared_ptr<BattleUI> make(int type) {
        g_battleManager->setBattleType(type);
        auto ui = BattleUI::create();
        _scene->addChild(ui);
        return ui;
    }
    // A widget that is absent or is not a Text yields "<missing>", so a wrong name shows up as a
    // failed comparison instead of a null dereference.
    static std::string textOf(const BattleUI& ui, const char* name) {
        auto* t = dynamic_cast<platform::ui::Text*>(ui.widget(name).get());
        return t ? t->getString() : "<missing>";
    }
    // False means either hidden or absent. The two are told apart by the layout test, which asks
    // for the widgets by name.
    static bool shown(const BattleUI& ui, const char* name) {
        auto w = ui.widget(name);
        return w && w->isVisible();
    }
    // The suffix is the role ID given in SetUp, so callers pass the bare key; a key that was never
    // stored is expected to come back as null.
    Json storedFor(const std::string& prefix) const { return g_localShare->get(prefix + "77"); }

    platform::test::TempDir _temp;
};

TEST_F(BattleInterface, TheLayoutHoldsEveryWidgetByName) {
    auto ui = make(BattleLevel);
    for (const char* name :
         {"skipButton", "speedupButton", "Text_Round", "Panel_18", "Text_Skip", "Text_SpeedUp", "PanelTop",
          "lblCondition", "lblCurValueTitle", "lblCurValue", "Image_2", "Text_1", "Text_2", "Text_3", "Text_4",
          "Text_5", "Text_6", "Img_Box", "Text_BoxCount", "Panel_Center", "Img_MsgFrame", "Panel_Chat",
          "Panel_Report", "Bt_Chat", "Bt_Report", "Bt_PrivateChat", "Bt_RewardBox", "Text_Name", "Panel_DropItem_1",
          "Panel_DropItem_2", "Text_Value", "Text_Unit", "Bt_Fight", "Fight_Img", "Bt_Img", "Bt_Speed",
          "Bt_ChangeTeam", "Img_StageFrame", "Text_Stage"})
        EXPECT_TRUE(ui->widget(name)) << name;
}

TEST_F(BattleInterface, EachBattleTypeShowsItsWidgets) {
    struct Case {
        int type;
        // One flag for each group of widgets: idle covers the seven names in the loop below, box
        // covers both the picture and its counter, and the others stand for one widget each.
        bool idle, hurt, box, top, roundPanel;
    };
    const std::vector<Case> cases{
        {BattleAuto, true, false, false, false, false},     {BattleLevel, false, false, false, false, true},
        {BattleCorsair, false, true, false, false, true},   {BattleCorsairBoss, false, true, false, false, true},
        {BattleGuild, false, true, false, false, true},     {BattleDungeon, false, false, true, false, true},
        {BattleGuide, false, false, true, false, true},     {BattleDailyCopy, false, false, true, false, true},
        {BattleElite, false, true, true, false, true},      {BattleExpedition, false, false, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        auto ui = make(c.type);
        for (const char* name : {"Bt_Fight", "Bt_ChangeTeam", "Bt_RewardBox", "Bt_Chat", "Img_StageFrame",
                                 "Panel_DropItem_1", "Panel_DropItem_2"})
            EXPECT_EQ(shown(*ui, name), c.idle) << name;
        EXPECT_EQ(shown(*ui, "Image_2"), c.hurt);
        EXPECT_EQ(shown(*ui, "Img_Box"), c.box);
        EXPECT_EQ(shown(*ui, "Text_BoxCount"), c.box);
        EXPECT_EQ(shown(*ui, "PanelTop"), c.top);
        EXPECT_EQ(shown(*ui, "Panel_18"), c.roundPanel);
        EXPECT_FALSE(shown(*ui, "skipButton"));
        EXPECT_FALSE(shown(*ui, "speedupButton"));
        // Outside the idle battle the chat button is hidden, and the report button is expected at
        // the same x, leaving no gap in the row.
        if (!c.idle) {
            EXPECT_EQ(ui->widget("Bt_Report")->getPositionX(), ui->widget("Bt_Chat")->getPositionX());
        }
        ui->removeFromParent();
    }
}

TEST_F(BattleInterface, TheRoundCounterStopsAtItsLimit) {
    auto ui = make(BattleLevel);
    ui->setMinRound(3, 20);
    EXPECT_EQ(textOf(*ui, "Text_Round"), "Round 3/20");
    // A round past the limit is shown as the limit: 21 of 20 reads 20/20, not 21/20.
    ui->setMinRound(21, 20);
    EXPECT_EQ(textOf(*ui, "Text_Round"), "Round 20/20");
    ui->removeFromParent();

    // An elite battle also shows the round in its pair, centred on the screen's middle.
    auto elite = make(BattleElite);
    elite->setMinRound(7, 20);
    EXPECT_EQ(textOf(*elite, "Text_6"), "7");
    auto label = elite->widget("Text_5");
    auto value = elite->widget("Text_6");
    // The point {0, 0} of a node is its lower left corner, so these are left edges in world
    // coordinates. The value must begin where the label ends, and the middle of the pair, (left +
    // right) / 2, must lie at x 320.
    const float left = label->convertToWorldSpace({0, 0}).x;
    const float joint = value->convertToWorldSpace({0, 0}).x;
    const float right = joint + value->getContentSize().width;
    EXPECT_NEAR(joint, left + label->getContentSize().width, 0.5);
    EXPECT_NEAR((left + right) / 2, 320, 0.5);
}

TEST_F(BattleInterface, TheHurtLineOfPiratesBossesAndGuildCopies) {
    {
        auto ui = make(BattleCorsair);
        ui->setHurtInfo(999);
        EXPECT_EQ(textOf(*ui, "Text_2"), "999");
        EXPECT_EQ(textOf(*ui, "Text_4"), "0");
        // Hurt adds up over the calls: 999 + 1501 = 2500. The reward follows the total with the
        // fraction dropped, so 999 gives 0 and 2500 gives 2. The pirate manager holds the same
        // total.
        ui->setHurtInfo(1501);
        EXPECT_EQ(textOf(*ui, "Text_2"), "2500");
        EXPECT_EQ(textOf(*ui, "Text_4"), "2");
        EXPECT_EQ(g_pirateManager->getFightHurt(), 2500);
        // The line stays centred: the labels follow one another.
        EXPECT_LT(ui->widget("Text_1")->getPositionX(), ui->widget("Text_2")->getPositionX());
        EXPECT_LT(ui->widget("Text_3")->getPositionX(), ui->widget("Text_4")->getPositionX());
        ui->removeFromParent();
    }
    {
        auto ui = make(BattleCorsairBoss);
        // 1234 * 0.05 = 61.7, and the line shows 61 because the fraction is dropped, not rounded.
        ui->setHurtInfo(1234);  // prestige 0.05 a point
        EXPECT_EQ(textOf(*ui, "Text_2"), "1234");
        EXPECT_EQ(textOf(*ui, "Text_4"), "61");
        EXPECT_EQ(textOf(*ui, "Text_3"), "Prestige:");
        ui->removeFromParent();
    }
    {
        // These numbers feed the contribution checked below: a minimum of 5, one more for each 100
        // life taken, a ceiling of 20 and a bonus of 7 for the kill.
        row("guildMapData", 9001) = Json{{"ID", 9001},
                                         {"attRewardContriMin", 5},
                                         {"attRewardContriHp", 100},
                                         {"attRewardContriMax", 20},
                                         {"killRewardContri", 7}};
        g_guildManager->saveFightInfo({{"fightId", 9001}, {"fighttype", 1}});
        double enemyLife = 5000;
        g_guildManager->setTotalHpReader([&enemyLife](int) { return enemyLife; });
        auto ui = make(BattleGuild);
        EXPECT_EQ(textOf(*ui, "Text_3"), "Contribution:");
        ui->setGoBattle({}, true, 1);  // records the enemy's life
        enemyLife = 4300;
        // Damage is the recorded life less the life read now: 5000 - 4300 = 700. The contribution
        // is then 5 + 700 / 100 = 12.
        ui->setHurtInfo(12345);  // the amount is not what counts
        EXPECT_EQ(textOf(*ui, "Text_2"), "700");
        EXPECT_EQ(textOf(*ui, "Text_4"), "12");
        // The life is unchanged, so the damage part is still 12 and the kill bonus makes it 12 + 7
        // = 19, just under the ceiling.
        ui->setHurtInfo(0, true);  // won: the kill bonus joins
        EXPECT_EQ(textOf(*ui, "Text_4"), "19");
        // All 5000 life gone would give 5 + 50 = 55, which the maximum cuts to 20.
        enemyLife = 0;
        ui->setHurtInfo(0);
        EXPECT_EQ(textOf(*ui, "Text_4"), "20") << "capped at the maximum";
        // The reader holds a reference to the local enemyLife, so it has to be taken out of the
        // manager before this block ends.
        g_guildManager->setTotalHpReader(nullptr);
    }
}

TEST_F(BattleInterface, TheSpeedLevelByStoreVipAndBattleType) {
    // fight_speed 1;2;3, VIP 3 for the second-to-last step.
    struct Case {
        const char* name;
        int type;
        int64_t vip;
        Json stored;
        double speed, max;
    };
    // The maximum decides the level when nothing is stored, but it does not cap a stored one: 3
    // stays 3 in the tutorial battle although the maximum there is 1. At the low end 0.5 is lifted
    // to the first step, 1.
    const std::vector<Case> cases{
        {"nothing stored takes the highest", BattleDungeon, 0, nullptr, 2, 2},
        {"a tutorial battle goes at the first step", BattleGuide, 0, nullptr, 1, 1},
        {"a stored value below the list is raised", BattleDungeon, 0, 0.5, 1, 2},
        {"a stored value above the highest stays", BattleGuide, 0, 3, 3, 1},
        {"the VIP level opens the second-to-last", BattleGuide, 3, nullptr, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g_localShare->update("battle_speed77", c.stored);
        // Puts the VIP experience back to 0 for each case, because g_selfModel keeps its value
        // from one turn of the loop to the next.
        g_selfModel->setVipDB(Json{{"vipExp", 0}}, false);
        if (c.vip) {
            g_selfModel->setVipDB(Json{{"vipExp", 100000}}, false);
            ASSERT_GE(g_selfModel->getMyVipLevel(), c.vip);
        }
        auto ui = make(c.type);
        double handed = 0;
        // Handing over the callback already calls it with the current level, so no click is needed
        // before handed is checked.
        ui->setSpeedButtonCb([&handed](double s) { handed = s; });
        EXPECT_EQ(ui->getSpeed(), c.speed);
        EXPECT_EQ(ui->getMaxSpeed(), c.max);
        EXPECT_EQ(handed, c.speed);
        ui->removeFromParent();
    }
}

TEST_F(BattleInterface, TheSpeedCycleHasNoLevelThresholdUnlessTheTableNamesOne) {
    // In a campaign battle before fight_speed_map_data a player below both thresholds is
    // told where the next step opens and keeps the level; without a level threshold the
    // player is only below the VIP one and falls to the month-card refusal.
    g_localShare->update("battle_speed77", 1);
    auto ui = make(BattleLevel);
    ASSERT_EQ(ui->getSpeed(), ui->getMaxSpeed());
    // The interface has already taken its level from the store, so clearing the key does not
    // change what getSpeed returns.
    g_localShare->update("battle_speed77", nullptr);
    EXPECT_FALSE(ui->updateSpeed(false));
    EXPECT_EQ(ui->getSpeed(), 1);
    ui->removeFromParent();

    // With this row the table names a level threshold of 200, which the player is below. It must
    // exist before updateSpeed is called. The refusal differs from the one above, yet the result
    // is again false and the level stays, here at 3.
    row("control", 9999) = Json{{"ID", 9999}, {"name", "fight_speed_need_level"}, {"value", "200"}};
    g_localShare->update("battle_speed77", 3);
    ui = make(BattleLevel);
    EXPECT_FALSE(ui->updateSpeed(false));
    EXPECT_EQ(ui->getSpeed(), 3) << "the level stays while the campaign has not reached the next step";
}

TEST_F(BattleInterface, TheFirstRechargeBumpNeedsTheRecordsFlag) {
    auto plain = make(BattleDungeon);
    EXPECT_TRUE(storedFor("frist_recharge").is_null());
    plain->removeFromParent();

    // The first step's top-up is made: its progress is claimable.
    g_activityManager->setFirstGiftConfig(10207);
    // The progress is filed under the same number that setFirstGiftConfig was given. With it in
    // place, building the interface lifts the stored 1 to 2, saves the new level and sets the
    // frist_recharge key.
    g_activityManager->setValue("topupDB", Json{{"10207", {{"s", 1}}}});
    g_localShare->update("battle_speed77", 1);
    auto bumped = make(BattleDungeon);
    EXPECT_EQ(bumped->getSpeed(), 2);
    EXPECT_EQ(storedFor("frist_recharge"), 1);
    EXPECT_EQ(storedFor("battle_speed"), 2);
    bumped->removeFromParent();

    // Puts the level back to 1 while the flag stays set. The level remaining at 1 therefore comes
    // from the flag and not from a missing top-up.
    g_localShare->update("battle_speed77", 1);
    auto again = make(BattleDungeon);
    EXPECT_EQ(again->getSpeed(), 1) << "once per role";
}

TEST_F(BattleInterface, TheFightButtonsThreeWays) {
    auto ui = make(BattleAuto);
    int nextRounds = 0;
    auto counting = g_gameContext->addEvt(BATTLE_MSG::UPDATE_AUTO_NEXT_ROUND_EVT, [&nextRounds](const Json&) { ++nextRounds; });
    int started = 0;
    // The starter is static and outlives the test, so it is replaced by a counter here and no real
    // fight begins. As the counter refers to a local variable, it is cleared again at the end.
    HandUpManager::setBarrierFightStarter([&started](const Json&) { ++started; });

    // Auto-next-barrier off, the tip not refused: the barrier dialog, no fight.
    g_battleManager->setAutoBarrier(false, false);
    ui->onFightBtnClicked();
    EXPECT_EQ(started, 0);
    EXPECT_FALSE(g_battleManager->isAutoBarrier());

    // On: the first click only turns it off, nothing stored.
    g_battleManager->setAutoBarrier(true, false);
    ui->onFightBtnClicked();
    EXPECT_FALSE(g_battleManager->isAutoBarrier());
    EXPECT_TRUE(storedFor("isAutoBarrier").is_null());
    EXPECT_EQ(started, 0);

    // Off with the tip refused for ever: the stored choice comes back and the next fight starts.
    g_localShare->update("isNeverAutoBarrierTip77", true);
    g_localShare->update("isAutoBarrier77", true);
    ui->onFightBtnClicked();
    EXPECT_TRUE(g_battleManager->isAutoBarrier());
    EXPECT_EQ(started, 1);
    EXPECT_EQ(nextRounds, 1);
    EXPECT_EQ(g_levelManager->getLevelDataBeforeFight().value("mapid", 0), 1);
    HandUpManager::setBarrierFightStarter(nullptr);
    BattleManager::addToRegistry();  // puts the real start back
}

TEST_F(BattleInterface, TheFightButtonsFaceFollowsAutoNextBarrierFromTheVipLevel) {
    auto ui = make(BattleAuto);
    auto face = [&ui] { return ui->widget("Bt_Img")->isVisible(); };
    // Hidden by hand so that the two outcomes differ: below the VIP level the face stays hidden,
    // from that level on the same call shows it.
    ui->widget("Bt_Img")->setVisible(false);
    g_battleManager->setAutoBarrier(false, false);  // below VIP 2: unchanged
    EXPECT_FALSE(face());
    g_selfModel->setVipDB(Json{{"vipExp", 100000}}, false);
    // The value is false already, but setting it again still refreshes the button, now with the
    // higher VIP level.
    g_battleManager->setAutoBarrier(false, false);
    EXPECT_TRUE(face());
    EXPECT_FALSE(ui->widget("Bt_FightCoolLabel")->isVisible());
}

TEST_F(BattleInterface, BoxesCountAndIdleTextsAreFilled) {
    auto ui = make(BattleAuto);
    EXPECT_EQ(textOf(*ui, "Text_Stage"), "Stage: the first barrier");
    EXPECT_EQ(textOf(*ui, "Text_Value"), "360") << "gold per minute of the first barrier";
    EXPECT_FALSE(shown(*ui, "Bt_Speed")) << "below map number 9";
    // The stored value is read when showAutoFightUI runs, hence the call after each update. A 1
    // shows the speed button and a 2 hides it again.
    g_localShare->update("isInsertCfg6_77", 1);
    ui->showAutoFightUI(true);
    EXPECT_TRUE(shown(*ui, "Bt_Speed"));
    g_localShare->update("isInsertCfg6_77", 2);
    ui->showAutoFightUI(true);
    EXPECT_FALSE(shown(*ui, "Bt_Speed"));
    for (int i = 0; i < 3; ++i) g_gameContext->dispatchEvt(Json{{"name", BATTLE_MSG::ADDBOX_COUNT}});
    EXPECT_EQ(textOf(*ui, "Text_BoxCount"), "3");
    ui->removeFromParent();
    // The local pointer keeps the interface alive after its removal, so its counter can still be
    // read; it must stay at 3 although a fourth event is sent.
    g_gameContext->dispatchEvt(Json{{"name", BATTLE_MSG::ADDBOX_COUNT}});
    EXPECT_EQ(ui->getBoxCount(), 3) << "an interface off the stage hears nothing";
}

TEST_F(BattleInterface, AStoredAutoCastTurnsItselfOnAndTheToggleIsStored) {
    g_localShare->update("auto_fight77", 1);
    auto ui = make(BattleDungeon);
    int calls = 0;
    // A stored 1 takes effect at this point: handing over the callback turns auto-cast on and
    // calls it once. Without a callback there would be nothing to tell the battle.
    ui->setAutoCb([&calls] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(ui->getAutoFightFlag());
    EXPECT_EQ(storedFor("auto_fight"), 1);
    // Off is stored as 2 instead of clearing the key, so the store can tell a player's refusal
    // from no choice at all.
    ui->onAutoBtnClicked();
    EXPECT_FALSE(ui->getAutoFightFlag());
    EXPECT_EQ(storedFor("auto_fight"), 2);
    EXPECT_TRUE(ui->IsAutoFight()) << "the battle casts by itself whatever the toggle";
    ui->removeFromParent();

    auto off = make(BattleDungeon);  // stored 2: nothing turns on
    calls = 0;
    off->setAutoCb([&calls] { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(off->getAutoFightFlag());
}

TEST_F(BattleInterface, TheTapToCastHintIsAskedForInTheFirstCampaignBarriersOnly) {
    struct Case {
        const char* name;
        int type;
        int mapid, levelid;
        bool hintRemoved, asked;
    };
    // The barrier number is the map times 100 plus the level: map 1 and level 2 make 102, map 1
    // and level 4 make 104. The last case repeats the first with only the removal key changed.
    const std::vector<Case> cases{
        {"barrier 102 of a campaign battle", BattleLevel, 1, 2, false, true},
        {"barrier 104 is past it", BattleLevel, 1, 4, false, false},
        {"not a campaign battle", BattleDungeon, 1, 2, false, false},
        {"the hint was removed for the role", BattleLevel, 1, 2, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Writing null in the other cases clears the key, so a removal recorded for one case
        // cannot decide another.
        g_localShare->update("fight_guide77", c.hintRemoved ? Json(1) : Json());
        g_levelManager->setLevelDataBeforeFight(Json{{"mapid", c.mapid}, {"levelid", c.levelid}});
        // The flag lives in the battle manager and not in the interface, so each case has to start
        // from false. It is setAutoCb, called below, that may raise it.
        g_battleManager->needGuideShow = false;
        auto ui = make(c.type);
        ui->setAutoCb([] {});
        EXPECT_EQ(g_battleManager->needGuideShow, c.asked);
        ui->removeFromParent();
    }
}

TEST_F(BattleInterface, RemoveGuideStoresOncePerRole) {
    auto ui = make(BattleLevel);
    g_battleManager->needGuideShow = true;
    ui->removeGuide();
    EXPECT_EQ(storedFor("fight_guide"), 1);
    EXPECT_FALSE(g_battleManager->needGuideShow);
    // Raised again by hand to make a second removal visible: had removeGuide acted twice, the flag
    // would be false at the end.
    g_battleManager->needGuideShow = true;
    ui->removeGuide();
    EXPECT_TRUE(g_battleManager->needGuideShow) << "a later call does nothing";
}

TEST_F(BattleInterface, OneSkipMaskForTheProgramGoneAtEveryEndAndWithItsLayer) {
    g_battleManager->setBattleType(BattleDungeon);
    // This route builds the whole layer with the interface as its host, unlike make, which puts a
    // bare interface into the scene. The mask needs the layer, since that is its parent.
    auto layer = BattleUI::createBattleLayer();
    ASSERT_TRUE(layer);
    _scene->addChild(layer);
    auto ui = std::dynamic_pointer_cast<BattleUI>(layer->getHost());
    ASSERT_TRUE(ui);
    EXPECT_EQ(ui->getParent(), layer->getBattleUINode().get());

    BattleUI::_showMask();
    // Holding the old mask keeps it alive after its replacement, so the test can compare it with
    // the new one and see that it has lost its parent.
    auto first = BattleUI::currentSkipMask();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getParent(), layer.get());
    BattleUI::_showMask();
    EXPECT_NE(BattleUI::currentSkipMask(), first) << "a new mask replaces the one standing";
    EXPECT_FALSE(first->getParent());
    ui->gameOver();
    EXPECT_FALSE(BattleUI::currentSkipMask()) << "a battle end, won or lost, takes it away";

    BattleUI::_showMask();
    auto mask = BattleUI::currentSkipMask();
    layer->removeFromParent();
    EXPECT_FALSE(BattleUI::currentSkipMask()) << "the layer leaving takes it away";
    EXPECT_FALSE(mask->getParent());
}

TEST_F(BattleInterface, TheMessagePanelStandsInEveryBattleWithTheChatInTheIdleOneOnly) {
    struct Case {
        int type;
        bool chat;
        float frameHeight;  // the layout's 150, 80 more in the taller types, once
    };
    // The taller type gets 150 + 80 = 230. The 150 of the case after it shows that the addition
    // does not carry over to the next interface.
    const std::vector<Case> cases{{BattleAuto, true, 150}, {BattleDungeon, false, 230}, {BattleCorsair, false, 150}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        auto ui = make(c.type);
        auto panel = ui->msgPanel();
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->isIdleBattle(), c.chat);
        EXPECT_EQ(shown(*ui, "Bt_Chat"), c.chat);
        EXPECT_EQ(static_cast<bool>(panel->chatList()), c.chat);
        EXPECT_TRUE(panel->reportPage()->isVisible()) << "the report tab is selected first";
        EXPECT_FLOAT_EQ(ui->widget("Img_MsgFrame")->getContentSize().height, c.frameHeight);
        auto title = ui->widget("Bt_Report")->findByName("Text_Title");
        ASSERT_TRUE(title);
        EXPECT_EQ(dynamic_cast<platform::ui::Text*>(title.get())->getString(), text(127138));

        // The battle's report lines arrive through the report manager.
        g_battleReportManager->reportNormalMsg("The second wave comes");
        EXPECT_EQ(panel->reportList()->getItemCount(), 1u);
        g_chatManager->storeMsg(Json{{"msgType", ChatManager::kChatMsgTypeWorld}, {"time", 5}, {"senderID", 7},
                                     {"senderNick", "Ada"}, {"senderLevel", 9}, {"message", "hello"}});
        EXPECT_EQ(panel->chatDataSource().size(), c.chat ? 1u : 0u);
        ui->removeFromParent();
    }
}

TEST_F(BattleInterface, TalksGoToTheTutorialLayerOverTheInterfaceAndWithoutAnOverlayEndAtOnce) {
    g_battleManager->setBattleType(BattleDungeon);
    auto layer = BattleUI::createBattleLayer();
    _scene->addChild(layer);
    auto ui = std::dynamic_pointer_cast<BattleUI>(layer->getHost());
    ASSERT_TRUE(ui && ui->guideLayer());
    EXPECT_EQ(ui->guideLayer()->getParent(), layer->getGuideLayerNode().get());
    // The tutorial node has to lie above the interface's parent, otherwise the interface would
    // cover the talks.
    EXPECT_GT(layer->getGuideLayerNode()->getLocalZOrder(), ui->getParent()->getLocalZOrder());

    // A battle without talks makes no overlay; a talk asked for anyway ends at once.
    ui->setGoBattle({}, true, 1);
    EXPECT_FALSE(ui->talker());
    platform::LogCapture log;
    int ended = 0;
    // No time is advanced after this call, so the end callback must run inside talk itself. A
    // battle waiting for the talk would otherwise never go on. The log capture is opened
    // beforehand to catch the message.
    ui->talk([&ended] { ++ended; }, 102, false);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(log.contains("no talk overlay"));
    ui->setInterfaceVisible(false);
    EXPECT_FALSE(ui->isVisible());
    ui->setInterfaceVisible(true);
    EXPECT_TRUE(ui->isVisible());
}

TEST_F(BattleInterface, TheSpeedupHandlerCastsByItselfIgnoresHeadTapsAndRunsTheRestTenfold) {
    g_battleManager->setBattleType(BattleDungeon);
    auto layer = BattleUI::createBattleLayer();
    _scene->addChild(layer);
    auto ui = std::dynamic_pointer_cast<BattleUI>(layer->getHost());
    int autos = 0;
    ui->setAutoCb([&autos] { ++autos; });
    int heads = 0;
    ui->setClickHeadCb([&heads](int) { ++heads; });
    ui->clickHeadHandler(3);
    EXPECT_EQ(heads, 1);
    // Handing over the callback may already have called it, so the speedup is measured as one call
    // more than this number.
    const int autosBefore = autos;

    ui->onSpeedupClicked();
    EXPECT_TRUE(ui->isSpeedup());
    EXPECT_TRUE(ui->getAutoFightFlag());
    EXPECT_EQ(autos, autosBefore + 1);
    auto button = std::dynamic_pointer_cast<platform::ui::Widget>(ui->widget("speedupButton"));
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(button->isVisible()) << "the button itself never shows";
    // The time scale belongs to the Director and not to this interface, so the last line sets it
    // back to 1; left as it is, it would speed up whatever runs afterwards.
    EXPECT_FLOAT_EQ(platform::Director::getInstance().getTimeScale(), BattleUI::kSpeedupTimeScale);
    ui->clickHeadHandler(3);
    EXPECT_EQ(heads, 1) << "no head taps while sped up";
    platform::Director::getInstance().setTimeScale(1);
}

TEST_F(BattleInterface, TheRoundPanelDropsInAndTheRewardTipPopsRisesAndGoes) {
    auto ui = make(BattleDungeon);
    auto panel = ui->widget("Panel_18");
    const auto rest = panel->getPosition();
    ui->showBgAction();
    EXPECT_FLOAT_EQ(panel->getPositionY(), rest.y + BattleUI::kBgDropHeight);
    EXPECT_EQ(panel->getOpacity(), 0);
    // Stops 0.02 seconds before the wait ends. The next 0.27 seconds thus reach 0.25 into the
    // drop, where half the height and half the opacity, about 127 of 255, are expected. Another
    // 0.3 takes it past the end.
    harness().advance(BattleUI::kBgDelay - 0.02);
    EXPECT_FLOAT_EQ(panel->getPositionY(), rest.y + BattleUI::kBgDropHeight) << "it waits first";
    harness().advance(0.27);  // halfway down
    EXPECT_NEAR(panel->getPositionY(), rest.y + BattleUI::kBgDropHeight / 2, 12);
    EXPECT_NEAR(panel->getOpacity(), 127, 12);
    harness().advance(0.3);
    EXPECT_EQ(panel->getPosition(), rest);
    EXPECT_EQ(panel->getOpacity(), 255);

    // The second argument is the delay in seconds. Counted from the call, the tip has full size at
    // 1.5, stands at 550 + 80 = 630 at 1.9, is near 550 + 160 = 710 and fading at 2.1, and has
    // left its parent by 2.35.
    auto tip = std::dynamic_pointer_cast<platform::Label>(ui->showRewardTip("+500 Gold", 1));
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->getParent(), ui->widget("Panel_Center").get());
    EXPECT_EQ(tip->getString(), "+500 Gold");
    EXPECT_EQ(tip->getPosition(), platform::Vec2(320, 550));
    harness().advance(1);
    EXPECT_NEAR(tip->getScale(), 0, 0.05) << "nothing before its delay";
    harness().advance(0.5);
    EXPECT_NEAR(tip->getScale(), 1, 0.05);
    harness().advance(0.4);
    EXPECT_NEAR(tip->getPositionY(), 630, 1);
    EXPECT_EQ(tip->getOpacity(), 255);
    harness().advance(0.2);
    EXPECT_NEAR(tip->getPositionY(), 710, 12);
    EXPECT_LT(tip->getOpacity(), 160);
    harness().advance(0.25);
    EXPECT_FALSE(tip->getParent()) << "gone once risen 240 and faded";
}

TEST(BattleInterfaceRow, HeadCardSlotsKeepTheFirstLeftAndTheSecondRight) {
    // The row index is the number of cards, from 0 to 6. From four cards on, the newest goes in
    // directly after card 3: {1, 3, 2} becomes {1, 3, 4, 2}, then {1, 3, 5, 4, 2}. The ends stay 1
    // and 2.
    const std::vector<std::vector<int>> expected{
        {}, {1}, {1, 2}, {1, 3, 2}, {1, 3, 4, 2}, {1, 3, 5, 4, 2}, {1, 3, 6, 5, 4, 2}};
    for (int n = 0; n <= 6; ++n) EXPECT_EQ(BattleUI::headCardSlots(n), expected[static_cast<size_t>(n)]) << n;
}

}  // namespace
