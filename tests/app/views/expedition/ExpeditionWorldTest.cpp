// The expedition screen against a copy of the sample world whose role stands at level 40
// (no sweep yet) with 1000 diamonds. The run is walked to where each case needs it by the
// same result requests the battle flow sends after a fight.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "app/battleflow/BattleManager.h"
#include "app/common/c_Base.h"
#include "app/network/ServerLinkFixture.h"
#include "app/views/ViewWorldFixture.h"
#include "app/tips/TipConfirm.h"
#include "app/views/expedition/ExpeditionBuyEquip.h"
#include "app/views/expedition/ExpeditionChooseBuff.h"
#include "app/views/expedition/ExpeditionChooseDifficulty.h"
#include "app/views/expedition/ExpeditionGetReward.h"
#include "app/views/expedition/ExpeditionMopup.h"
#include "app/views/expedition/ExpeditionMopupCell1.h"
#include "app/views/expedition/ExpeditionRank.h"
#include "app/views/expedition/ExpeditionRankCell.h"
#include "app/views/expedition/ExpeditionView.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "managers/AwakeItemManager.h"
#include "managers/BattlePetManager.h"
#include "managers/BattleReportManager.h"
#include "managers/DungeonManager.h"
#include "managers/EliteManager.h"
#include "managers/EquipManager.h"
#include "managers/ExpeditionManager.h"
#include "managers/GAudioManager.h"
#include "managers/GuideManager.h"
#include "managers/GuildManager.h"
#include "managers/HolyManager.h"
#include "managers/ItemManager.h"
#include "managers/LevelManager.h"
#include "managers/MechaManager.h"
#include "managers/ModelBinding.h"
#include "managers/ObtainManager.h"
#include "managers/PetCalculateManager.h"
#include "managers/PetManager.h"
#include "managers/RiskManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TitleManager.h"
#include "managers/UIHelper.h"
#include "managers/ViewInfo.h"
#include "managers/VipManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"
#include "support/TempDir.h"

namespace {

using platform::Json;
using platform::JsonField;

// A count of the stored expedition record; -1 when absent.
int64_t recordOf(const char* field) {
    // The fallback of -1 keeps an absent field apart from a stored 0, so a wait for completed to
    // be 0 is met only by a record that really holds it.
    return platform::JsonField::whole(g_expeditionManager->getValue(field)).value_or(-1);
}

// Runs the expedition against the test world. A case usually calls fetch() to fill the record,
// fight() as often as it needs to walk the run, then open() to see how the screen draws the state
// left in the global managers.
class ExpeditionWorld : public ViewWorldFixture {
protected:
    // The level goes into the world's data before the case starts, so the server and the client
    // agree on it. The lambda copies it because it is a constructor parameter. Only the role's
    // level and diamonds differ from the sample world.
    explicit ExpeditionWorld(int64_t level = 40)
        : ViewWorldFixture(
              [level](Json& data) {
                  data["roleDB"]["level"] = level;
                  data["roleDB"]["diamond"] = 1000;
              },
              {&g_riskManager, &g_expeditionManager, &g_vipManager}) {}
    // The running scene holds the view as well, so releasing _view alone would leave the screen
    // standing there after the case.
    ~ExpeditionWorld() override {
        if (_view) _view->removeFromParent();
    }

    // Puts up a new screen in place of the one before, so a case can open it twice to compare a
    // first return with a later one. It can be called without fetch(), because the view gets its
    // own record, but fights sent before it need fetch().
    std::shared_ptr<ExpeditionView> open() {
        if (_view) _view->removeFromParent();
        auto view = platform::ui::create<ExpeditionView>();
        platform::Director::getInstance().getRunningScene()->addChild(view);
        _view = view;
        // This is an EXPECT because gtest's ASSERT macros return without a value and cannot stand
        // in a function that returns the view.
        EXPECT_TRUE(world.pumpUntil([&] { return view->isDrawn(); }));
        return view;
    }
    // The result request of a fight on the current barrier, as the battle flow sends it.
    void fight(bool win, int64_t star) {
        // The battle type and the noted outcome stay in the managers after the request is done.
        // The next open() finds them there and takes itself for a return from a fight, which is
        // what starts the stars, the chest or the treasure.
        g_battleManager->setBattleType(G_BATTLE_TYPE_TAB::BattleExpedition);
        g_expeditionManager->noteLastFight(win);
        Heard heard;
        // The barrier is read from the record at the moment of sending, so fights in a row climb
        // by themselves: the first is for 101 and, once its win is answered, the next for 102.
        // Without a fetched record there is no current barrier to name.
        send("ExpeditionChallenge", heard,
             {{"win", win ? 1 : 0}, {"barrierID", g_expeditionManager->getCurrentBarrierID()}, {"star", star}});
        // Waiting for a reply or a failure lets a refusal end the wait at once, and the next check
        // then names it. A failed ASSERT leaves only this helper, so the calling case goes on.
        ASSERT_TRUE(world.pumpUntil([&] { return heard.replies + heard.failures == 1; }));
        ASSERT_EQ(heard.replies, 1) << "the fight's result was refused";
    }
    // Sends a request that no helper covers and returns once it is answered. As in fight(), a
    // refusal fails the case with the key in its message.
    void request(const char* key, const Json& params = Json::object()) {
        Heard heard;
        send(key, heard, params);
        ASSERT_TRUE(world.pumpUntil([&] { return heard.replies + heard.failures == 1; }));
        ASSERT_EQ(heard.replies, 1) << key << " was refused";
    }
    // Puts a dialog on the tips layer and hands it back with its own type. It moves the clock by
    // 0.3 s, so a case that times a dialog from its start must add it to the layer itself, as
    // sweep() does.
    template <class T>
    std::shared_ptr<T> show(std::shared_ptr<T> tip) {
        g_sceneManager->getTipsLayer()->addChild(tip);
        harness().advance(0.3);
        return tip;
    }
    // Fills the client's record from the server. Only a reply ends the wait well, so a refusal
    // shows as a wait that ran out.
    void fetch() {
        Heard heard;
        send("ExpeditionGetData", heard);
        ASSERT_TRUE(world.pumpUntil([&] { return heard.replies == 1; }));
    }
    // A floating message with that text stands on the tips layer.
    static bool floated(const std::string& text) {
        // A lambda cannot name itself, so the recursion goes through the std::function it is
        // stored in. The search goes down the whole tree because a message's label may lie below
        // the node put on the layer. The text must match completely.
        std::function<bool(const platform::Node&)> has = [&](const platform::Node& node) {
            if (auto* label = dynamic_cast<const platform::Label*>(&node); label && label->getString() == text) return true;
            for (const auto& child : node.getChildren())
                if (child && has(*child)) return true;
            return false;
        };
        // With no tips layer the answer is false.
        auto layer = g_sceneManager->getTipsLayer();
        return layer && has(*layer);
    }
    // A missing node, or one that is no Text, gives an empty string, so a comparison with a real
    // text fails in the usual way instead of crashing on a null pointer.
    static std::string textOf(const std::shared_ptr<platform::Node>& node) {
        auto label = std::dynamic_pointer_cast<platform::ui::Text>(node);
        return label ? label->getString() : "";
    }

    // The screen last opened, kept so that the next open() and the destructor can take it off the
    // scene.
    std::shared_ptr<ExpeditionView> _view;
};

// Two wins in group 1 leave its third barrier to fight. Only the barrier just passed is animated,
// and the battle type decides whether that happens at all.
TEST_F(ExpeditionWorld, BackFromAWinOnTheSecondBarrierItsStarsFallAndTheThirdDefends) {
    fetch();
    fight(true, 3);
    fight(true, 2);
    auto view = open();
    EXPECT_EQ(view->placeShows(1), ExpeditionView::Place::Tombstone);
    EXPECT_EQ(view->placeShows(2), ExpeditionView::Place::Tombstone);
    EXPECT_EQ(view->placeShows(3), ExpeditionView::Place::Defender);
    EXPECT_EQ(view->litStars(1), 3) << "a plain tombstone shows its stars at once";
    EXPECT_EQ(view->litStars(2), 0) << "the stars of the barrier just passed fall in";
    ASSERT_TRUE(view->defenderButton());
    // The button's tag is the barrier's ID: 103 is the third barrier of group 1, as 201 is the
    // first of group 2.
    EXPECT_EQ(view->defenderButton()->getTag(), 103);
    auto head = std::dynamic_pointer_cast<platform::ui::Widget>(view->defenderButton());
    ASSERT_TRUE(head);
    // The zoom scale multiplies the head's own scale, so a head at 0.4 needs a zoom of 1.25 to
    // reach 0.5 while held.
    EXPECT_FLOAT_EQ(head->getScaleX() * head->getZoomScale(), 0.5f) << "the head grows from 0.4 to 0.5 while held";
    // The chest belongs to a finished group, and here one barrier is still left.
    EXPECT_FALSE(view->chestFlying());
    // The stars come one after another: after 0.3 s one of the two is lit, after 0.7 s in all both
    // are.
    harness().advance(0.3);
    EXPECT_EQ(view->litStars(2), 1);
    harness().advance(0.4);
    EXPECT_EQ(view->litStars(2), 2);
    EXPECT_EQ(g_battleManager->getBattleType(), G_BATTLE_TYPE_TAB::BattleAuto) << "the effects play once";

    // A second opening plays none of it.
    view = open();
    // No time has passed since this opening, so both stars were drawn lit at once. The battle type
    // is no longer that of an expedition, and nothing falls.
    EXPECT_EQ(view->litStars(2), 2);
}

// No fetch() and no fight here: the view gets its record by itself, and nothing marks the opening
// as a return from battle.
TEST_F(ExpeditionWorld, AFreshRunShowsTheFirstDefenderAndTheFreeResetLine) {
    auto view = open();
    EXPECT_EQ(view->placeShows(1), ExpeditionView::Place::Defender);
    EXPECT_EQ(view->placeShows(2), ExpeditionView::Place::Grey);
    EXPECT_EQ(view->placeShows(3), ExpeditionView::Place::Grey);
    EXPECT_EQ(view->resetLine(), texts::get(ExpeditionView::kTextFreeReset));
    EXPECT_FALSE(view->part("btnGo")->isVisible()) << "level 40 sweeps nothing";
    EXPECT_TRUE(view->part("btnReset")->isVisible());
    // The titan shop is handed the way back here.
    view->onShop();
    // Must be an ASSERT, since back() on an empty vector is undefined.
    ASSERT_FALSE(views.empty());
    EXPECT_EQ(views.back().value("folder", Json()), "shop");
    EXPECT_EQ(views.back().value("view", Json()), "EquipShopView");
    // The shop gets the folder and view name of this screen, which are what a view change needs to
    // lead back here.
    EXPECT_EQ(views.back().value("data", Json()), (Json{{"folder", "expedition"}, {"view", "ExpeditionView"}}));
    // A reset while the run is under way floats its refusal and sends nothing.
    view->onReset();
    EXPECT_TRUE(floated(texts::get(ExpeditionView::kTextRunUnderWay)));
}

// Follows the whole chain after a group is finished: chest, reward, buff offer, next defenders.
// Each link starts the next, so each check also makes sure that the next one has not come too
// early.
TEST_F(ExpeditionWorld, BackFromAWinOnTheThirdBarrierTheChestFliesTheRewardShowsAndTheBuffsFollow) {
    fetch();
    fight(true, 3);
    fight(true, 3);
    fight(true, 2);  // group 1 passed with 8 stars: reward tier 2
    auto view = open();
    for (int place = 1; place <= 3; ++place) EXPECT_EQ(view->placeShows(place), ExpeditionView::Place::Tombstone);
    EXPECT_TRUE(view->chestFlying());
    EXPECT_FALSE(tipOf<ExpeditionGetReward>()) << "the reward waits for the chest";
    // Long enough for the chest's flight to end, and its end is what opens the reward.
    harness().advance(0.45);
    auto reward = tipOf<ExpeditionGetReward>();
    ASSERT_TRUE(reward) << "the group's reward did not open";
    EXPECT_FALSE(view->part("nodeChest")->isVisible());
    // The reward counts the stars of the whole group, 3 + 3 + 2 = 8, not the 2 of the last fight.
    EXPECT_EQ(std::dynamic_pointer_cast<platform::ui::Text>(reward->part("lblStar"))->getString(), "8");
    EXPECT_EQ(reward->shownIcons(), 2) << "tier 2 of group 1 holds two objects";
    EXPECT_FALSE(tipOf<ExpeditionChooseBuff>());
    // The end of a touch closes the reward. The buffs are offered only after that, as the check
    // just above shows.
    reward->onTouch_(TipBase::TouchType::ENDED);
    harness().advance(0.3);
    auto offer = tipOf<ExpeditionChooseBuff>();
    ASSERT_TRUE(offer) << "closing the reward offers the buffs";
    // An offer has to be selected before it can be confirmed. The argument is its position in the
    // dialog, counted from 1.
    offer->select(1);
    offer->onConfirm();
    // The buff reply summons the next group's defenders.
    ASSERT_TRUE(world.pumpUntil([&] { return view->placeShows(1) == ExpeditionView::Place::Defender; }));
    ASSERT_TRUE(view->defenderButton());
    EXPECT_EQ(view->defenderButton()->getTag(), 201);
    EXPECT_EQ(g_expeditionManager->getValue("buff").size(), 1u);
}

// The loss goes through the battle manager instead of fight(), so that the battle flow's own
// request is covered too.
TEST_F(ExpeditionWorld, BackFromALossTheCardCountsThePassedBarriersAndTheTreasureOpensUnlessBought) {
    fetch();
    fight(true, 3);
    fight(true, 3);
    g_battleManager->setBattleType(G_BATTLE_TYPE_TAB::BattleExpedition);
    // onFailed() takes no arguments, so the stars chosen for the fight must already lie in the
    // manager when it builds its request.
    g_expeditionManager->setCurrentBarrierStar(3);  // as the difficulty dialog leaves it
    g_battleManager->onFailed();  // the battle flow's loss: its result request
    // The battle manager sends this request itself and no Heard counts its reply, so the changed
    // record is the sign that it arrived.
    ASSERT_TRUE(world.pumpUntil([] { return recordOf("completed") == 1; }));
    auto view = open();
    EXPECT_EQ(view->placeShows(1), ExpeditionView::Place::Card);
    EXPECT_EQ(view->placeShows(2), ExpeditionView::Place::Treasure);
    // The lost third barrier is not counted, which leaves 2. The second line, on the sweep level,
    // stands here at level 40; the level 60 case below has the first line alone.
    EXPECT_EQ(view->cardLine(),
              texts::get(ExpeditionView::kTextPassed, 2) + "\n" + texts::get(ExpeditionView::kTextSweepLevel));
    EXPECT_TRUE(tipOf<ExpeditionBuyEquip>()) << "the treasure opens by itself";
    // The reset line of an ended run with the free reset there; the tap asks first.
    EXPECT_EQ(view->resetLine(), texts::get(ExpeditionView::kTextFreeReset));

    // Bought, a later return from a loss opens nothing.
    tipOf<ExpeditionBuyEquip>()->onAnswer(2);
    // Answer 2 is the button that buys. The wait makes sure the purchase is in the record before
    // the screen is opened again.
    ASSERT_TRUE(world.pumpUntil([] { return recordOf("treasureTake") == 1; }));
    // Set again so that the next opening counts as a return from a fight. Without it, the missing
    // treasure would prove nothing about the purchase.
    g_battleManager->setBattleType(G_BATTLE_TYPE_TAB::BattleExpedition);
    view = open();
    harness().advance(0.3);
    EXPECT_FALSE(tipOf<ExpeditionBuyEquip>());
}

// Runs through two ended runs: the first is reset for free, and the second finds the free reset
// used and the paid limit at 0.
TEST_F(ExpeditionWorld, AnEndedRunResetsForFreeFirstAndCountsTheLimitAfter) {
    fetch();
    fight(false, 1);
    auto view = open();
    harness().advance(0.5);
    // The treasure may have opened by itself after the loss. It is hidden so that it does not
    // stand over the confirmation tapped below.
    if (auto tip = tipOf<ExpeditionBuyEquip>()) tip->hide();
    // The free reset, also at a paid limit of 0 (the sample VIP rows give 0).
    EXPECT_EQ(VipManager::getCountByType("expeditionResetCountLimit"), 0);
    EXPECT_EQ(view->resetLine(), texts::get(ExpeditionView::kTextFreeReset));
    EXPECT_FALSE(view->part("iconDiamond")->isVisible());
    // The tap asks; the confirmation's second button resets, and the next defenders come.
    harness().advance(0.3);
    view->onReset();
    std::shared_ptr<TipConfirm> confirm;
    // The loop keeps the last match, which is the confirmation added latest if there are several.
    for (const auto& child : g_sceneManager->getTipsLayer()->getChildren())
        if (auto tip = std::dynamic_pointer_cast<TipConfirm>(child)) confirm = tip;
    ASSERT_TRUE(confirm) << "the free reset did not ask first";
    harness().advance(0.3);
    // The tap goes to the button inside the dialog, so the path from the touch to the request is
    // covered as well.
    ASSERT_TRUE(harness().tap(*platform::ui::LayoutReader::find(confirm->contentNode(), "btn2")));
    ASSERT_TRUE(world.pumpUntil([] { return recordOf("completed") == 0; }));
    // The field counts the free resets used, so 1 means that none is left.
    EXPECT_EQ(recordOf("freeResetNum"), 1);
    EXPECT_FALSE(g_riskManager->isExpeditionReset());
    ASSERT_TRUE(world.pumpUntil([&] { return view->placeShows(1) == ExpeditionView::Place::Defender; }))
        << "the reset summons the first group's defenders";
    // The second run is ended too, because only an ended run can be reset; otherwise the tap would
    // be refused for a run under way.
    fight(false, 1);
    view = open();
    // Now the paid limit of 0 is reached.
    EXPECT_EQ(view->resetLine(), texts::get(ExpeditionView::kTextNoResetLeft));
    view->onReset();
    EXPECT_TRUE(floated(texts::get(ExpeditionView::kTextResetsUsed)));
}

// The camp's number runs through all groups: 402 is the second barrier of group 4, so (4 - 1) * 3
// + 2 = 11.
TEST_F(ExpeditionWorld, TheDifficultyDialogWritesLargePowersShortAndRedAndStartsTheFight) {
    fetch();
    auto tip = show(std::make_shared<ExpeditionChooseDifficulty>(402));
    EXPECT_EQ(tip->textOf("lblTitle"), texts::get(ExpeditionChooseDifficulty::kTextCamp, 11));
    struct Row {
        const char* label;
        std::string shown;
    };
    // A five-digit power is written out even at its largest, 99999, while the third one goes
    // through the short form of text 200088 with the number 10.
    const Row rows[] = {{"lblFight1", "25000"}, {"lblFight2", "99999"}, {"lblFight3", texts::get(200088, "10")}};
    for (const Row& row : rows) {
        EXPECT_EQ(tip->textOf(row.label), row.shown) << row.label;
        EXPECT_TRUE(tip->isRed(row.label)) << row.label << ": the team is weaker";
    }
    EXPECT_EQ(tip->textOf("lblGold2"), "11000");
    // A weaker team still fights: the hard difficulty with its fifteen stations.
    const auto stations = tip->stationsOf(3);
    // The size is asserted before the first and last station are read. The last one holds 0 and
    // still counts towards the fifteen.
    ASSERT_EQ(stations.size(), 15u);
    EXPECT_EQ(stations[0], 401);
    EXPECT_EQ(stations[14], 0);
    // Starting the fight leaves the chosen stars and the battle type in the managers, where the
    // battle flow's result request finds them later.
    tip->onFight(3);
    EXPECT_EQ(g_expeditionManager->getCurrentBarrierStar(), 3);
    EXPECT_EQ(g_battleManager->getBattleType(), G_BATTLE_TYPE_TAB::BattleExpedition);
}

// The offers are written straight into the client's record, so the case sets its own stars and
// needs no finished group. The callback only collects what the dialog hands out.
TEST_F(ExpeditionWorld, TheBuffChoiceBuysWhatTheStarsPayAndOffersAWayOutWhenTheyPayNothing) {
    fetch();
    g_expeditionManager->setValue("starCurr", 5);
    // With no star used, all 5 can be spent: enough for the first offer, too few for the other
    // two.
    g_expeditionManager->setValue("starUse", 0);
    g_expeditionManager->setValue("choose", Json::array({2, 3, 4}));
    std::vector<Json> chosen;
    auto tip = show(std::make_shared<ExpeditionChooseBuff>([&](const Json& id) { chosen.push_back(id); }));
    EXPECT_FALSE(tip->part("btnClose")->isVisible()) << "5 stars pay the first offer";
    EXPECT_FALSE(tip->isRed("lblCost1"));
    EXPECT_TRUE(tip->isRed("lblCost2"));
    EXPECT_TRUE(tip->isRed("lblCost3"));
    // Nothing has been selected yet, so confirming only floats a hint.
    tip->onConfirm();
    EXPECT_TRUE(floated(texts::get(ExpeditionChooseBuff::kTextChooseFirst)));
    for (int offer : {2, 3}) {
        tip->select(offer);
        tip->onConfirm();
        EXPECT_TRUE(floated(texts::get(ExpeditionChooseBuff::kTextTooFewStars))) << offer;
    }
    // Neither the early confirmation nor the two offers that cost too much may have reached the
    // callback.
    EXPECT_TRUE(chosen.empty());
    tip->select(1);
    tip->onConfirm();
    // The callback gets the buff's ID and not its position: position 1 of 2, 3, 4 is buff 2.
    EXPECT_EQ(chosen, std::vector<Json>{Json(2)});

    // Two stars pay nothing: the close control leaves without a choice.
    g_expeditionManager->setValue("starCurr", 2);
    auto poor = show(std::make_shared<ExpeditionChooseBuff>([&](const Json& id) { chosen.push_back(id); }));
    auto close = std::dynamic_pointer_cast<platform::ui::Button>(poor->part("btnClose"));
    ASSERT_TRUE(close && close->isVisible());
    ASSERT_TRUE(harness().tap(*close));
    harness().advance(0.3);
    EXPECT_FALSE(poor->getParent());
    // Still the one choice made by the first dialog: closing this one does not call the callback.
    EXPECT_EQ(chosen.size(), 1u);
}

TEST_F(ExpeditionWorld, TheTreasureAsksTopUpWithTooFewDiamondsAndBuysOtherwise) {
    fetch();
    fight(true, 3);
    fight(false, 3);  // the run ends with its treasure
    ASSERT_EQ(recordOf("completed"), 1);
    const auto row = g_expeditionManager->getBuyItem();
    ASSERT_TRUE(row);
    int bought = 0;
    const int64_t diamonds = g_selfModel->getDiamond();
    // One diamond below the price is the nearest amount that must still be refused. Only the
    // client's copy is changed, and the old amount is put back before the real purchase.
    g_selfModel->getRoleVo()["diamond"] = JsonField::wholeOr(*row, "itemDiamond", 0) - 1;
    auto poor = show(std::make_shared<ExpeditionBuyEquip>([&](const Json&) { ++bought; }));
    poor->onAnswer(2);
    harness().advance(1);
    // The condition is never true, so the world runs for the full second. A request sent by
    // mistake would have the time to be answered and show in the checks below.
    world.pumpUntil([] { return false; }, 1);
    EXPECT_EQ(bought, 0) << "nothing is sent";
    EXPECT_EQ(recordOf("treasureTake"), 0);

    g_selfModel->getRoleVo()["diamond"] = diamonds;
    auto tip = show(std::make_shared<ExpeditionBuyEquip>([&](const Json&) { ++bought; }));
    tip->onAnswer(2);
    // The callback follows the reply, so by now the record holds the purchase too.
    ASSERT_TRUE(world.pumpUntil([&] { return bought == 1; }));
    EXPECT_EQ(recordOf("treasureTake"), 1);
    auto again = show(std::make_shared<ExpeditionBuyEquip>([](const Json&) {}));
    auto buy = std::dynamic_pointer_cast<platform::ui::Button>(again->part("btnBuy"));
    ASSERT_TRUE(buy);
    EXPECT_FALSE(buy->isEnabled()) << "a bought treasure cannot be bought again";
}

TEST_F(ExpeditionWorld, TheRankFramesThePlayersOwnEntry) {
    fetch();
    fight(true, 3);
    auto tip = show(std::make_shared<ExpeditionRank>());
    // The list comes from the server after the dialog is put up. Until then there are no cells to
    // look at.
    ASSERT_TRUE(world.pumpUntil([&] { return tip->hasRank(); }));
    ASSERT_EQ(tip->cells().size(), 1u);
    EXPECT_TRUE(tip->cells()[0]->isOwn());
    EXPECT_TRUE(tip->cells()[0]->part("imgFrame")->isVisible());
    EXPECT_EQ(tip->textOf("lblRank"), "1");
}

// The same world with a role at level 60, above the 52 from which sweeping is offered.
class ExpeditionWorldAt60 : public ExpeditionWorld {
protected:
    ExpeditionWorldAt60() : ExpeditionWorld(60) {}
    // Adds one to *closed each time the dialog calls back. The dialog keeps the bare pointer, so
    // the counter must outlive it.
    std::shared_ptr<ExpeditionMopup> sweep(int64_t group, int* closed) {
        // Put up without moving the clock: the reveal is timed from the reply.
        auto tip = std::make_shared<ExpeditionMopup>([closed](const Json&) { ++*closed; }, group);
        g_sceneManager->getTipsLayer()->addChild(tip);
        return tip;
    }
};

TEST_F(ExpeditionWorldAt60, SweepsRevealACellASecondAndComeAliveAfterTheLast) {
    fetch();
    // Four groups of three barriers. The reset after them empties the run but keeps the three-star
    // results, without which the sweeps would be refused.
    for (int i = 0; i < 12; ++i) fight(true, 3);  // the climb cleared at 3 stars each
    request("ExpeditionReset");
    int closed = 0;
    // A fresh group: three barrier cells and the drops; alive 4.5 s after the reply.
    auto first = sweep(1, &closed);
    EXPECT_TRUE(first->canClose()) << "closable while the request is out";
    // The current barrier moves on with the reply, from which the reveal is timed: three barriers
    // swept make the fourth current.
    ASSERT_TRUE(world.pumpUntil([] { return g_expeditionManager->getCurrentBarrierNum() == 4; }));
    EXPECT_FALSE(first->canClose());
    // One second for each cell and half a second after the last: 4 + 0.5 = 4.5 s. The checks at
    // 4.4 s and 4.6 s stand on either side of it.
    harness().advance(4.4);
    EXPECT_FALSE(first->isDone());
    EXPECT_EQ(first->cellCount(), 4u);
    harness().advance(0.2);
    EXPECT_TRUE(first->isDone());
    EXPECT_TRUE(first->canClose());
    first->close();
    EXPECT_EQ(closed, 1);
    for (int64_t group : {2, 3}) {
        auto tip = sweep(group, &closed);
        // Group 2 leads to barrier 2 * 3 + 1 = 7 and group 3 to 10. Each sweep must be answered
        // before the next, since it starts from the barrier then current.
        ASSERT_TRUE(world.pumpUntil([&] { return g_expeditionManager->getCurrentBarrierNum() == group * 3 + 1; }));
        harness().advance(5);
        tip->close();
    }
    // Group 4 with barrier 10 passed: cells 11 and 12, then the drops of 10 to 12.
    fight(true, 3);
    auto last = sweep(4, &closed);
    ASSERT_TRUE(world.pumpUntil([] { return g_expeditionManager->getCurrentBarrierNum() == 13; }));
    // Two barriers and the drops make three cells, so the dialog is done after 3 + 0.5 = 3.5 s.
    harness().advance(3.6);
    ASSERT_EQ(last->cellCount(), 3u);
    // The last two of group 4, whose barriers end at 4 * 3 = 12.
    EXPECT_EQ(ExpeditionMopup::barrierNumbers(4, 2), (std::vector<int64_t>{11, 12}));
    EXPECT_TRUE(last->isDone());

    // The cleared climb reads its last group's rows: the condition of group 4, the card.
    auto view = open();
    EXPECT_EQ(textOf(view->part("lblDesc")),
              texts::get(ExpeditionView::kTextCondition) + g_expeditionManager->getCurrentBarrierPassCondition());
    EXPECT_EQ(g_expeditionManager->getCurrentBarrierPassCondition(), "No more than 1 of your soldiers may fall");
    EXPECT_EQ(view->placeShows(1), ExpeditionView::Place::Card);
    EXPECT_EQ(view->cardLine(), texts::get(ExpeditionView::kTextPassed, 12));

    // A refused sweep (the climb is cleared: nothing is current) can still be closed.
    auto refused = sweep(4, &closed);
    world.pumpUntil([] { return false; }, 1);
    EXPECT_TRUE(refused->canClose());
    // The counter already holds the earlier dialogs, so only the step of one is checked.
    const int before = closed;
    refused->close();
    EXPECT_EQ(closed, before + 1);
}

// Two stars pass the barrier but do not allow a sweep. The button shows by level alone, so the
// refusal comes with the tap.
TEST_F(ExpeditionWorldAt60, TheSweepButtonRefusesAGroupNotWonAtThreeStars) {
    fetch();
    fight(true, 2);
    auto view = open();
    EXPECT_TRUE(view->part("btnGo")->isVisible());
    EXPECT_FALSE(view->part("btnReset")->isVisible());
    view->onSweep();
    EXPECT_TRUE(floated(texts::get(ExpeditionView::kTextCannotSweep)));
}

}  // namespace
