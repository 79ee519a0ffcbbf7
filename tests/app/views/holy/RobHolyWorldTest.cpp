// The robbing screens against the strict sample world, logged in as its sample account
// (level 5, 10 MP, no MP items, no fragments; the world's robots always give up the first
// fragment asked for that the role lacks): the robbing screen's page pick and compose, a
// refused compose, the opponent list with its countdown and five robberies, and one-key
// robbing from the screen's button to the closing of its result tip.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/battleflow/BattleManager.h"
#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/common/c_TopItemListView.h"
#include "app/tips/EasyBuyItemTips.h"
#include "config/GlobalConstants.h"
#include "data/Pet.h"
#include "app/network/Http.h"
#include "app/views/ViewWorldFixture.h"
#include "app/views/holy/HolyIcon.h"
#include "app/views/holy/HolySweepCell.h"
#include "app/views/holy/HolySweepInfo.h"
#include "app/views/holy/OneKeyHoly.h"
#include "app/views/holy/OneKeyHolyCell.h"
#include "app/views/holy/OneKeyHolyCell2.h"
#include "app/views/holy/OneKeySysTip.h"
#include "app/views/holy/RobHolyCell.h"
#include "app/views/holy/RobHolyListView.h"
#include "app/views/holy/RobHolyView.h"
#include "config/Texts.h"
#include "data/Holy.h"
#include "data/HolyFragment.h"
#include "managers/GAudioManager.h"
#include "managers/GuideManager.h"
#include "managers/HolyManager.h"
#include "managers/ItemManager.h"
#include "managers/TipManager.h"
#include "managers/ModelBinding.h"
#include "managers/PetManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/UIHelper.h"
#include "managers/ViewInfo.h"
#include "platform/core/Clock.h"
#include "platform/core/JsonField.h"
#include "platform/core/Random.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

using holy::HolySweepInfo;
using holy::OneKeyHoly;
using holy::OneKeySysTip;
using holy::RobHolyListView;
using holy::RobHolyView;
using platform::JsonField;

class RobHolyWorldTest : public ViewWorldFixture {
protected:
    RobHolyWorldTest() : ViewWorldFixture(nullptr) {
        g_holyManager->setGetHolyDBTimestamp(platform::SystemClock::current().epochSeconds());
        platform::Random::current().seed(58);
    }
    ~RobHolyWorldTest() override {
        for (auto& node : _nodes)
            if (node) node->removeFromParent();
    }
    template <class V>
    std::shared_ptr<V> onStage(std::shared_ptr<V> view) {
        platform::Director::getInstance().getRunningScene()->addChild(view);
        _nodes.push_back(view);
        return view;
    }
    Json sent(const std::string& act) { return paramsOf(world.server().lastRequest(act)); }
    // The first request of the act since the test began (the one-key robbing sends its
    // next batch as soon as the first is answered).
    Json sentFirst(const std::string& act) {
        for (const auto& request : world.server().requests())
            if (request.act == act) return paramsOf(request);
        return nullptr;
    }
    static Json paramsOf(const std::optional<devserver::Request>& request) {
        if (!request) return nullptr;
        Json params = Json::parse(request->paramsText);
        params.erase("mod");
        params.erase("act");
        return params;
    }
    static int64_t mp() { return JsonField::wholeOr(g_selfModel->getRoleVo(), "mp", 0); }
    static int64_t held(int64_t fragment) { return g_holyManager->getHolyFragmentByID(fragment)->getCount(); }
    // One batch of five robberies for the relic's missing fragments, sent as one-key does.
    void robBatch(int64_t relic) {
        Heard rob;
        send("RobHoly", rob, g_holyManager->getOneKeyRobParams(*g_holyManager->getHolyItem(relic), false));
        ASSERT_TRUE(world.pumpUntil([&] { return rob.replies + rob.failures > 0; }));
        ASSERT_EQ(rob.replies, 1) << rob.code;
    }
    static int64_t pageRelic(const RobHolyView& view) {
        const Json* row = view.rowAt(view.currentPage());
        return row ? JsonField::wholeOr(*row, "ID", 0) : 0;
    }
    // The items of the quick-buy dialogs open.
    static std::vector<int64_t> quickBuys() {
        std::vector<int64_t> items;
        for (const auto& child : g_sceneManager->getTipsLayer()->getChildren())
            if (auto tip = std::dynamic_pointer_cast<EasyBuyItemTips>(child)) items.push_back(tip->itemID());
        return items;
    }
    std::vector<std::shared_ptr<platform::Node>> _nodes;
};

TEST_F(RobHolyWorldTest, TheScreenPicksTheBestComposableRelicAndComposesItAtTheWorld) {
    robBatch(60001);  // both fragments of 60001, which 60021 is made of too
    ASSERT_EQ(held(70011), 1);
    ASSERT_EQ(held(70012), 1);
    auto view = onStage(platform::ui::create<RobHolyView>());
    harness().advance(0.5);
    ASSERT_TRUE(view->isBuilt());
    std::vector<int64_t> ids;
    for (const Json& row : view->robList()) ids.push_back(JsonField::wholeOr(row, "ID", 0));
    EXPECT_EQ(ids, (std::vector<int64_t>{60001, 60002, 60021}));
    EXPECT_EQ(pageRelic(*view), 60021) << "of the two composable relics, the better quality";
    // The strip marks both composable relics, and no fragment of theirs is grey.
    ASSERT_TRUE(view->strip());
    for (int page : {1, 3}) {
        auto entry = view->strip()->getItemByIdx(page);
        ASSERT_TRUE(entry);
        auto* icon = dynamic_cast<holy::HolyIcon*>(entry->getChildren().front()->getChildByTag(2).get());
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(icon->getRedPoint()->isVisible()) << page;
    }
    EXPECT_EQ(view->fragmentIcons(2).size(), 2u) << "the neighbour pages are filled";

    view->onComposeClicked();
    EXPECT_TRUE(view->isComposing());
    ASSERT_TRUE(world.pumpUntil([&] { return received("holySummon") == 1; }));
    EXPECT_EQ(sent("holySummon").value("protoID", Json()), Json(60021));
    // Bolts, the fragments flying in, the burst: then the rebuild and the new relic's tip.
    ASSERT_TRUE(world.pumpUntil([&] { return !view->isComposing(); }, 5));
    EXPECT_EQ(held(70011), 0);
    EXPECT_EQ(held(70012), 0);
    EXPECT_EQ(view->robList().size(), 3u);
    EXPECT_EQ(pageRelic(*view), 60021) << "the page stays after a compose";
    bool relicHeld = false;
    for (const auto& holy : g_holyManager->getHolyList()) relicHeld = relicHeld || holy->getConfigID() == 60021;
    EXPECT_TRUE(relicHeld);
}

TEST_F(RobHolyWorldTest, ARefusedComposeLeavesOneKeyRobbingOpen) {
    // The client believes it holds both fragments; the world knows better.
    g_holyManager->updHolyFragment(70011, 1);
    g_holyManager->updHolyFragment(70012, 1);
    g_holyManager->setRobHolySelectedID(60001);
    auto view = onStage(platform::ui::create<RobHolyView>());
    harness().advance(0.5);
    ASSERT_EQ(pageRelic(*view), 60001) << "the remembered relic";
    view->onComposeClicked();
    ASSERT_TRUE(world.pumpUntil([&] { return received("holySummon") == 1; }));
    world.pumpFor(0.5);
    EXPECT_FALSE(view->isComposing()) << "the refusal ends the compose";
    view->oneKeyUpgrade();
    EXPECT_FALSE(showsText(text(RobHolyView::kTextComposing)));
    EXPECT_TRUE(showsText(text(RobHolyView::kTextComplete))) << "the relic still reads as complete";
    // A remembered relic is used once: a rebuild makes the default pick.
    Json event{{"name", "GetHolyDB"}};
    g_gameContext->dispatchEvt(event);
    EXPECT_EQ(pageRelic(*view), 60021) << "60001 and 60021 are composable; 60021 is better";
}

TEST_F(RobHolyWorldTest, TheOpponentListCountsDownAndFiveRobberiesCloseItOnceTheFragmentIsWon) {
    auto list = onStage(platform::ui::create<RobHolyListView>());
    list->receive(Json{{"protoID", 60001}, {"fragmentID", 70012}});
    ASSERT_TRUE(world.pumpUntil([&] { return !list->cells().empty(); }));
    EXPECT_EQ(sent("robHolyOppo"), (Json{{"protoID", 60001}, {"fragmentID", 70012}}));
    EXPECT_EQ(list->mpText(), "10/" + std::to_string(HolyManager::getRoleMpMax())) << "the maximum is role_mp_max";
    const Json opponents = g_holyManager->getHolyOppoList();
    ASSERT_EQ(list->cells().size(), opponents.size());
    for (size_t i = 0; i < opponents.size(); ++i) {
        const auto& cell = list->cells()[i];
        EXPECT_EQ(cell->index(), static_cast<int>(i) + 1);
        EXPECT_TRUE(cell->isRobot());
        EXPECT_TRUE(cell->part("Button_16")->isVisible()) << "robots offer five robberies";
        // Quality 3 against a robot: 65, between 60 and 90.
        EXPECT_EQ(cell->successLabel(), 3);
    }

    // The change button: disabled while it counts 5 down to 1.
    list->onChangeClicked();
    EXPECT_FALSE(list->changeButton()->isEnabled());
    std::vector<std::string> counts{list->countdownText()};
    for (int s = 0; s < 5; ++s) {
        world.pumpFor(1.0);
        counts.push_back(list->countdownText());
    }
    EXPECT_EQ(counts, (std::vector<std::string>{texts::get(119039, 5), texts::get(119039, 4), texts::get(119039, 3),
                                                texts::get(119039, 2), texts::get(119039, 1), ""}));
    EXPECT_TRUE(list->changeButton()->isEnabled());
    EXPECT_EQ(received("robHolyOppo"), 2u);
    ASSERT_TRUE(world.pumpUntil([&] { return !list->cells().empty(); }));

    // Five robberies: the first takes the fragment, the rest find nothing more to take.
    const int64_t robot = JsonField::wholeAt(JsonField::find(opponents[0], "baseInfo"), "roleID").value_or(0);
    list->onMopupClicked(1);
    auto tip = tipOf<HolySweepInfo>();
    ASSERT_TRUE(tip);
    ASSERT_TRUE(world.pumpUntil([&] { return tip->rowCount() >= 1; }));
    EXPECT_EQ(sent("robHoly"), (Json{{"mopup", 1}, {"num", 5}, {"win", 1}, {"opponentID", robot}, {"fragmentID", {70012}}}));
    EXPECT_TRUE(tip->isRevealing());
    EXPECT_EQ(tip->rowCount(), 1);
    harness().advance(0.12);
    EXPECT_EQ(tip->rowCount(), 2) << "the second row 0.11 s after the first";
    harness().advance(0.3);
    EXPECT_EQ(tip->rowCount(), 2);
    harness().advance(0.06);
    EXPECT_EQ(tip->rowCount(), 3) << "later rows 0.35 s apart";
    harness().advance(0.8);
    EXPECT_EQ(tip->rowCount(), 5);
    EXPECT_FALSE(tip->isRevealing());
    EXPECT_EQ(g_http->getMaskCount(), 0);
    EXPECT_TRUE(tip->cells()[0]->part("name")->isVisible());
    EXPECT_FALSE(tip->cells()[4]->part("name")->isVisible());
    EXPECT_TRUE(tip->cells()[4]->part("Label_12")->isVisible());
    EXPECT_TRUE(tip->cells()[4]->cardIcon()) << "each robbery drew a gold card";
    EXPECT_EQ(held(70012), 1);

    views.clear();
    tip->close();
    ASSERT_FALSE(views.empty()) << "the fragment won in the first row closes the list";
    EXPECT_EQ(views.back().value("view", ""), "RobHolyView");
    EXPECT_EQ(g_holyManager->getRobHolySelectedID(), std::optional<int64_t>(60001));
}

TEST_F(RobHolyWorldTest, OneKeyRobbingFromTheScreenRobsUntilTheRelicIsCompleteAndTellsTheScreen) {
    g_selfModel->setLevel(30);
    auto view = onStage(platform::ui::create<RobHolyView>());
    harness().advance(0.5);
    ASSERT_EQ(pageRelic(*view), 60001);
    EXPECT_TRUE(view->part("Button_1")->isVisible()) << "at holy_mopup_level and above";
    view->oneKeyUpgrade();
    auto confirm = tipOf<OneKeySysTip>();
    ASSERT_TRUE(confirm);
    EXPECT_EQ(JsonField::wholeOr(confirm->info(), "ID", 0), 60001);
    harness().advance(0.3);
    confirm->onConfirm();
    auto tip = tipOf<OneKeyHoly>();
    ASSERT_TRUE(tip);
    ASSERT_TRUE(world.pumpUntil([&] { return tip->rowCount() >= 1; }));
    const Json first = sent("robHoly");
    EXPECT_EQ(first.value("fragmentID", Json()), (Json{70011, 70012})) << "the missing fragments in the relic's order";
    EXPECT_EQ(first.value("num", Json()), Json(5));
    ASSERT_TRUE(world.pumpUntil([&] { return !tip->isRevealing() && tip->rowCount() == 5; }, 5));
    EXPECT_EQ(tip->batchesSent(), 1) << "the relic was complete after one batch";
    EXPECT_EQ(received("robHoly"), 1u);
    EXPECT_TRUE(tip->closingLineShown());
    EXPECT_EQ(tip->cells()[0]->kind(), std::string("OneKeyHolyCell2"));
    EXPECT_FLOAT_EQ(tip->cells()[0]->getContentSize().height, 260);
    EXPECT_FLOAT_EQ(tip->cells()[1]->getContentSize().height, 210);
    EXPECT_EQ(g_http->getMaskCount(), 0);

    // The screen's counts follow once the tip closes.
    const auto badge = [&](int i) {
        auto icon = view->fragmentIcons(view->currentPage())[static_cast<size_t>(i)];
        return std::dynamic_pointer_cast<platform::Label>(icon->getChildByName("countBadge")->getChildByName("count"))->getString();
    };
    EXPECT_EQ(badge(0), "0");
    tip->close();
    EXPECT_EQ(badge(0), "1");
    EXPECT_EQ(badge(1), "1");

    // With the MP spent and no MP item, one-key asks for the quick purchase of the MP item.
    EasyBuyItemTips::installOpener();
    view->turnTo(2);
    ASSERT_LT(mp(), HolyManager::getRobMpCost());
    harness().advance(0.3);
    view->oneKeyUpgrade();
    EXPECT_EQ(quickBuys(), (std::vector<int64_t>{ITEM_MP})) << "the quick-buy dialog opens on the MP item";
    TipManager::setOpener(EasyBuyItemTips::NAME, {});
    EXPECT_EQ(received("robHoly"), 1u);
}

TEST_F(RobHolyWorldTest, AResultTipLeavingMidRevealLowersItsMaskAndRevealsNoMore) {
    auto tip = std::make_shared<OneKeyHoly>(*g_holyManager->getHolyItem(60001), true);
    g_tipManager->addChild(tip);
    ASSERT_TRUE(world.pumpUntil([&] { return tip->rowCount() >= 1; }));
    ASSERT_TRUE(tip->isRevealing());
    EXPECT_EQ(g_http->getMaskCount(), 1);
    tip->removeFromParent();
    EXPECT_EQ(g_http->getMaskCount(), 0) << "the mask goes with the tip";
    const int rows = tip->rowCount();
    harness().advance(2);
    EXPECT_EQ(tip->rowCount(), rows);
}

}  // namespace

namespace {

// A player's pets come under keys of any numbers: the row shows them by the keys' values,
// and the n-th pet shown is the one a tap on it opens.
TEST_F(RobHolyWorldTest, APlayersRowShowsItsPetsByKeyAndOffersNoFiveRobberies) {
    const Json player{{"baseInfo", {{"roleID", 200001}, {"name", "Ann"}, {"lvl", 12}}},
                      {"isRbt", false},
                      {"pet", {{"20", {{"id", 10002}}}, {"5", {{"id", 10001}}}, {"110", {{"id", 10003}}}}}};
    auto cell = onStage(platform::ui::create<holy::RobHolyCell>(player, 1, 3));
    ASSERT_EQ(cell->pets().size(), 3u);
    EXPECT_EQ(cell->pets()[0]->getConfigID(), 10001);
    EXPECT_EQ(cell->pets()[1]->getConfigID(), 10002);
    EXPECT_EQ(cell->pets()[2]->getConfigID(), 10003);
    EXPECT_FALSE(cell->part("Button_16")->isVisible());
    EXPECT_EQ(std::dynamic_pointer_cast<platform::ui::Text>(cell->part("Label_18"))->getString(), "Level 12");
    // Quality 3 against a player: 30, on the boundary, reads as the first label.
    EXPECT_EQ(cell->successLabel(), 1);
    EXPECT_EQ(std::dynamic_pointer_cast<platform::ui::Text>(cell->part("Label_19"))->getString(), texts::get(119029));
}

}  // namespace

namespace {

// A server that answers every batch with nothing (no rows, the MP untouched) cannot keep
// one-key robbing sending: the loop ends after the first batch and the tip can close.
TEST_F(RobHolyWorldTest, OneKeyRobbingStopsOnABatchThatGrantsNothing) {
    world.server().onAct("robHoly", [](const Json&, const devserver::Request&) {
        return devserver::Reply::success({{"dropArr", Json::array()}, {"roleDB", {{"mp", 10}}}});
    });
    auto tip = std::make_shared<OneKeyHoly>(*g_holyManager->getHolyItem(60001), true);
    g_tipManager->addChild(tip);
    ASSERT_TRUE(world.pumpUntil([&] { return received("robHoly") == 1; }));
    world.pumpFor(1.0);
    EXPECT_EQ(received("robHoly"), 1u) << "no second batch";
    EXPECT_EQ(tip->rowCount(), 0);
    EXPECT_FALSE(tip->isRevealing());
    EXPECT_TRUE(tip->part("btn_continue")->isVisible());
    EXPECT_FALSE(tip->closingLineShown());
    EXPECT_EQ(g_http->getMaskCount(), 0);
}

// Short of MP at the start: with an MP item it is used first, and the batch after it
// carries no `num`; without one the tip says so and sends nothing.
TEST_F(RobHolyWorldTest, OneKeyRobbingShortOfMpUsesAnItemFirstOrSendsNothing) {
    g_selfModel->getRoleVo()["mp"] = 1;
    {
        auto tip = std::make_shared<OneKeyHoly>(*g_holyManager->getHolyItem(60001), true);
        g_tipManager->addChild(tip);
        world.pumpFor(0.5);
        EXPECT_TRUE(tip->isShortOfMp());
        EXPECT_TRUE(tip->part("Text_5")->isVisible());
        EXPECT_FALSE(tip->part("Text_4")->isVisible());
        EXPECT_EQ(received("useMP") + received("robHoly"), 0u);
        tip->removeFromParent();
    }
    g_itemManager->setItemDB(Json{{"42505", 3}});
    world.server().onAct("useMP", [](const Json&, const devserver::Request&) {
        return devserver::Reply::success({{"roleDB", {{"mp", 11}}}, {"itemID", 42505}, {"itemCount", 1}});
    });
    auto tip = std::make_shared<OneKeyHoly>(*g_holyManager->getHolyItem(60001), true);
    g_tipManager->addChild(tip);
    ASSERT_TRUE(world.pumpUntil([&] { return received("robHoly") >= 1; }));
    EXPECT_EQ(sent("useMP"), (Json{{"itemID", 42505}}));
    const Json batch = sentFirst("robHoly");
    EXPECT_FALSE(batch.contains("num")) << "the batch after an MP item";
    EXPECT_EQ(batch.value("mopup", Json()), Json(1));
    EXPECT_EQ(batch.value("fragmentID", Json()), (Json{70011, 70012}));
}

// Five robberies: a tip that leaves mid-reveal lowers its mask; an empty reply ends the
// reveal at once.
TEST_F(RobHolyWorldTest, TheFiveRobberyTipLowersItsMaskWhenItLeavesAndEndsOnAnEmptyReply) {
    const Json request{{"mopup", 1}, {"num", 5}, {"win", 1}, {"opponentID", 1}, {"fragmentID", {70011}}};
    Json handedBack = "none";
    auto tip = std::make_shared<HolySweepInfo>(request, [&handedBack](const Json& won) { handedBack = won; });
    g_tipManager->addChild(tip, 0, true);
    ASSERT_TRUE(world.pumpUntil([&] { return tip->rowCount() >= 1; }));
    EXPECT_TRUE(tip->isRevealing());
    EXPECT_EQ(g_http->getMaskCount(), 1);
    tip->removeFromParent();
    EXPECT_EQ(g_http->getMaskCount(), 0);
    harness().advance(2);
    EXPECT_EQ(tip->rowCount(), 1) << "no reveal steps after leaving";

    world.server().onAct("robHoly", [](const Json&, const devserver::Request&) {
        return devserver::Reply::success({{"dropArr", Json::array()}, {"roleDB", {{"mp", 0}}}});
    });
    auto empty = std::make_shared<HolySweepInfo>(request, [&handedBack](const Json& won) { handedBack = won; });
    g_tipManager->addChild(empty, 0, true);
    ASSERT_TRUE(world.pumpUntil([&] { return received("robHoly") == 2; }));
    world.pumpFor(0.3);
    EXPECT_FALSE(empty->isRevealing());
    EXPECT_FALSE(empty->part("lblSweep")->isVisible());
    EXPECT_EQ(g_http->getMaskCount(), 0);
    empty->close();
    EXPECT_TRUE(handedBack.is_null()) << "no row, no fragment handed back";
}

}  // namespace

namespace {

// Relic data older than the refresh time is fetched before the screen builds; a role
// below holy_mopup_level has no one-key button.
TEST_F(RobHolyWorldTest, OldRelicDataIsFetchedBeforeTheScreenBuilds) {
    g_holyManager->setGetHolyDBTimestamp(platform::SystemClock::current().epochSeconds() - HolyManager::kRefreshSeconds - 1);
    auto view = onStage(platform::ui::create<RobHolyView>());
    EXPECT_FALSE(view->isBuilt());
    ASSERT_TRUE(world.pumpUntil([&] { return view->isBuilt(); }));
    EXPECT_EQ(received("getHolyDB"), 1u);
    EXPECT_FALSE(g_holyManager->needRefreshGetHolyDB());
    EXPECT_FALSE(view->part("Button_1")->isVisible()) << "level 5 is below holy_mopup_level";
}

// A fight starts a robbing battle on the opponent and keeps the fight for the battle
// flow; short of MP, a fight or five robberies ask for the MP item's quick purchase.
TEST_F(RobHolyWorldTest, AFightStoresItsDataAndShortOfMpBothButtonsAskForMp) {
    singletons.create({&g_battleManager});
    auto list = onStage(platform::ui::create<RobHolyListView>());
    list->receive(Json{{"protoID", 60001}, {"fragmentID", 70011}});
    ASSERT_TRUE(world.pumpUntil([&] { return !list->cells().empty(); }));

    EasyBuyItemTips::installOpener();
    g_selfModel->getRoleVo()["mp"] = 1;
    list->onRobClicked(1);
    harness().advance(0.3);  // past the guard against a second dialog of the same kind at once
    list->onMopupClicked(1);
    TipManager::setOpener(EasyBuyItemTips::NAME, {});
    EXPECT_EQ(quickBuys(), (std::vector<int64_t>{ITEM_MP, ITEM_MP})) << "each button opens the quick-buy dialog";
    for (const auto& child : g_sceneManager->getTipsLayer()->getChildren())
        if (auto tip = std::dynamic_pointer_cast<EasyBuyItemTips>(child)) tip->hide();
    harness().advance(0.3);
    EXPECT_FALSE(list->battleStarted());
    EXPECT_FALSE(tipOf<HolySweepInfo>());

    g_selfModel->getRoleVo()["mp"] = 10;
    const int64_t robot =
        JsonField::wholeAt(JsonField::find(g_holyManager->getHolyOppoList()[0], "baseInfo"), "roleID").value_or(0);
    auto row = list->cells()[0];
    row->onRobClicked();
    EXPECT_FALSE(std::dynamic_pointer_cast<platform::ui::Button>(row->part("Button_16"))->isEnabled())
        << "the row's five robberies wait for the next list";
    EXPECT_TRUE(list->battleStarted());
    EXPECT_EQ(g_holyManager->getHolyRobFightData(), (Json{{"mopup", 0}, {"opponentID", robot}, {"fragmentID", 70011}}));
}

}  // namespace

namespace {

// During the tutorial's compose lesson relic 64110 comes first, whatever its holyRobSort.
TEST_F(RobHolyWorldTest, TheComposeLessonPutsItsRelicFirst) {
    g_holyManager->updHolyFragment(74111, 1);
    {
        auto plain = onStage(platform::ui::create<RobHolyView>());
        harness().advance(0.3);
        ASSERT_FALSE(plain->robList().empty());
        EXPECT_EQ(JsonField::wholeOr(plain->robList().back(), "ID", 0), 64110) << "by holyRobSort, last";
        plain->removeFromParent();
    }
    // The lesson is the tutorial's next step.
    g_guideManager->uninstall();
    g_guideManager->queueSteps(Json::array({{{"ID", 9001},
                                             {"condType", RobHolyView::kComposeLessonCond},
                                             {"condParam", 15},
                                             {"dialogType", 0},
                                             {"name", RobHolyView::kGuideCompose},
                                             {"target", RobHolyView::kGuideCompose}}}));
    ASSERT_FALSE(g_guideManager->isFinished());
    auto view = onStage(platform::ui::create<RobHolyView>());
    harness().advance(0.3);
    ASSERT_FALSE(view->robList().empty());
    EXPECT_EQ(JsonField::wholeOr(view->robList().front(), "ID", 0), 64110);
    EXPECT_EQ(pageRelic(*view), 64110) << "nothing is composable: page 1";
}

}  // namespace

namespace {

// The rows of both result tips: who was robbed of what, the extra card (an equipment
// fragment named as one, a relic fragment not), and no card icon without a card.
TEST_F(RobHolyWorldTest, TheResultRowsNameTheRobbedTheFragmentAndTheCard) {
    const std::string piece = g_holyManager->getHolyFragmentItem(70011)->value("name", "");
    const std::string blade = g_clientDB->getDataByID(50001)->getBase()->value("name", "");
    struct Case {
        Json entry;
        std::string story;
        std::string card;
    };
    const Json equipCard = Json::array({Json::array({{{"objectID", 50001}, {"objectCount", 2}}})});
    const Json relicCard = Json::array({Json::array({{{"objectID", 70012}, {"objectCount", 1}}})});
    for (const Case& c : std::vector<Case>{
             {{{"fragmentID", 70011}, {"gold", 100}, {"exp", 3}, {"roleName", "Ann"}, {"cardDrop", equipCard}},
              texts::get(119021, "Ann", piece), texts::get(119023) + blade + texts::get(105012) + "x2"},
             {{{"fragmentID", 70011}, {"gold", 100}, {"exp", 3}, {"cardDrop", relicCard}},
              texts::get(119022, piece),
              texts::get(119023) + g_holyManager->getHolyFragmentItem(70012)->value("name", "") + "x1"},
             {{{"fragmentID", 0}, {"gold", 100}, {"exp", 3}}, texts::get(119020), ""},
         }) {
        SCOPED_TRACE(c.entry.dump());
        auto row = platform::ui::create<holy::OneKeyHolyCell>();
        row->setData(c.entry, 2);
        const auto text = [&](const char* name) {
            return std::dynamic_pointer_cast<platform::ui::Text>(row->part(name));
        };
        EXPECT_EQ(text("Text_20")->getString(), c.story);
        EXPECT_EQ(text("Text_21")->isVisible(), !c.card.empty());
        if (!c.card.empty()) {
            EXPECT_EQ(text("Text_21")->getString(), c.card);
        }
        EXPECT_EQ(text("Label_12")->isVisible(), JsonField::wholeOr(c.entry, "fragmentID", 0) == 0);
        EXPECT_EQ(text("lbl_cnt")->getString(), texts::get(119008, 2));

        auto sweep = platform::ui::create<holy::HolySweepCell>();
        sweep->setData(c.entry, 1);
        EXPECT_EQ(sweep->cardIcon() != nullptr, c.entry.contains("cardDrop"));
        EXPECT_EQ(sweep->part("icon")->isVisible(), c.entry.contains("cardDrop"));
    }
    auto first = platform::ui::create<holy::OneKeyHolyCell2>();
    EXPECT_EQ(std::dynamic_pointer_cast<platform::ui::Text>(first->part("Text_23"))->getString(), texts::get(119024));
}

// Composing the last relic of the list, which then leaves it (it needs a first fragment
// and none is left), puts the screen on the new last page.
TEST_F(RobHolyWorldTest, ComposingTheLastRelicAwayMovesToTheNewLastPage) {
    robBatch(64110);
    auto view = onStage(platform::ui::create<RobHolyView>());
    harness().advance(0.3);
    ASSERT_EQ(pageRelic(*view), 64110) << "the one composable relic";
    ASSERT_EQ(view->currentPage(), static_cast<int>(view->robList().size()));
    view->onComposeClicked();
    ASSERT_TRUE(world.pumpUntil([&] { return received("holySummon") == 1 && !view->isComposing(); }, 5));
    EXPECT_EQ(view->robList().size(), 3u);
    EXPECT_EQ(view->currentPage(), 3);
}

}  // namespace

namespace {

// The confirmation's options rename its buttons or leave the confirm button alone in the
// middle; its operations run before it closes, and only once.
TEST_F(RobHolyWorldTest, TheOneKeyConfirmationTakesItsOptionsAndRunsItsOperationsOnce) {
    int confirmed = 0, cancelled = 0;
    auto tip = std::make_shared<OneKeySysTip>(Json{{"txtOK", "Go"}, {"isOneBtn", true}}, 2, [&] { ++confirmed; },
                                              [&] { ++cancelled; });
    g_tipManager->addChild(tip);
    auto confirm = std::dynamic_pointer_cast<platform::ui::Button>(tip->contentNode()->findByName("btn_confirm"));
    auto cancel = std::dynamic_pointer_cast<platform::ui::Button>(tip->contentNode()->findByName("btn_cancel"));
    ASSERT_TRUE(confirm && cancel);
    EXPECT_EQ(confirm->getTitleText(), "Go");
    EXPECT_EQ(cancel->getTitleText(), texts::get(OneKeySysTip::kTextCancel));
    EXPECT_FALSE(cancel->isVisible());
    EXPECT_FLOAT_EQ(confirm->getPositionX(), tip->contentNode()->getContentSize().width / 2);
    tip->setTitle("Title");
    EXPECT_EQ(std::dynamic_pointer_cast<platform::ui::Text>(tip->contentNode()->findByName("lbl_title"))->getString(), "Title");
    tip->onConfirm();
    tip->onConfirm();
    tip->onCancel();
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(cancelled, 0);
    EXPECT_FALSE(tipOf<OneKeyHoly>()) << "only type 1 opens the result tip";
}

}  // namespace
