// The battle pet growth tabs against a copy of the sample world whose role (level 40, 100000
// gold) holds battle pet 401 (level 10, star 1, refine level 1 with 320 of the 400 refine
// exp the next level asks of its quality), exp items, 100 of the first refine stone and
// none of the second, star energy and fragments. Every request goes through the real link; what the tab sent is read from the
// world's request log.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/battleflow/BattleManager.h"
#include "app/common/c_Base.h"
#include "app/network/ServerLinkFixture.h"
#include "app/views/ViewWorldFixture.h"
#include "app/tips/OneKeyTip.h"
#include "app/views/battlePet/BattlePetChosExp.h"
#include "app/views/battlePet/BattlePetFuncs.h"
#include "app/views/battlePet/BattlePetLevelUp.h"
#include "app/views/battlePet/BattlePetRefineUp.h"
#include "app/views/battlePet/BattlePetStarUp.h"
#include "app/views/battlePet/BattlePetStarUpResult.h"
#include "config/Texts.h"
#include "data/BattlePet.h"
#include "data/Item.h"
#include "managers/AwakeItemManager.h"
#include "managers/BattlePetManager.h"
#include "managers/BattleReportManager.h"
#include "managers/DungeonManager.h"
#include "managers/EliteManager.h"
#include "managers/EquipManager.h"
#include "managers/GAudioManager.h"
#include "managers/GuideManager.h"
#include "managers/GuildManager.h"
#include "managers/HolyManager.h"
#include "managers/ItemManager.h"
#include "managers/LevelManager.h"
#include "managers/MechaManager.h"
#include "managers/MiJingManager.h"
#include "managers/ModelBinding.h"
#include "managers/ObtainManager.h"
#include "managers/PetCalculateManager.h"
#include "managers/PetManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TitleManager.h"
#include "managers/UIHelper.h"
#include "managers/ViewInfo.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"
#include "support/TempDir.h"

namespace {

using platform::Json;

constexpr int64_t kPet = 401;
constexpr int64_t kStone = 45134;  // 20 refine exp a unit: four complete the next level

class BattlePetGrowthTabsTest : public ViewWorldFixture {
protected:
    BattlePetGrowthTabsTest()
        : ViewWorldFixture(
              [](Json& data) {
                  data["roleDB"]["level"] = 40;
                  data["roleDB"]["gold"] = 100000;
                  data["battlePetDB"]["401"]["refine"] = {{"level", 1}, {"exp", 320}};
                  data["itemDB"] = {{"45115", 7}, {"45116", 2}, {"45120", 10}, {"45134", 100}};
                  data["battlePetfragmentDB"] = {{"120001", 40}};
              }) {}
    ~BattlePetGrowthTabsTest() override {
        if (_host) _host->removeFromParent();
    }

    template <class Tab>
    std::shared_ptr<Tab> openTab(int tab, const Json& addition = Json::array()) {
        if (_host) _host->removeFromParent();
        _host = platform::ui::create<BattlePetFuncs>();
        platform::Director::getInstance().getRunningScene()->addChild(_host);
        _host->receive(Json{{"selViewIndex", tab}, {"data", kPet}, {"addition", addition}});
        harness().advance(0.6);
        return std::dynamic_pointer_cast<Tab>(_host->currentLayer());
    }
    std::shared_ptr<BattlePet> pet() const { return g_battlePetManager->getPet(kPet); }
    static int64_t heldOf(int64_t id) {
        auto item = g_itemManager->getItem(id);
        return item ? item->getCount() : 0;
    }
    // The params of the last request of the act, or null.
    Json lastParams(const std::string& act) {
        auto request = world.server().lastRequest(act);
        return request ? Json::parse(request->paramsText, nullptr, false) : Json();
    }
    bool pumpUntil(const std::function<bool()>& done) { return world.pumpUntil(done); }
    bool obtainWayOpen() const {
        if (auto layer = g_sceneManager->getTipsLayer())
            for (const auto& child : layer->getChildren())
                if (c_Base::classNameOf(*child) == "l_ObtainWay") return true;
        return false;
    }
    // The client's own count of an item, held or not.
    static void setHeld(int64_t id, int64_t count) {
        if (auto item = g_itemManager->getMyItemByTypeID(id))
            item->setCount(count);
        else
            g_itemManager->addItemByID(id, count);
    }
    bool says(int text) const {
        for (const auto& shown : floatingTexts())
            if (shown.find(texts::get(text)) != std::string::npos) return true;
        return false;
    }
    void clearTips() {
        if (auto layer = g_sceneManager->getTipsLayer()) layer->removeAllChildren();
    }

    std::shared_ptr<BattlePetFuncs> _host;
};

// ---- level ----

TEST_F(BattlePetGrowthTabsTest, FeedingListsOneIdPerUnitInSlotOrderAndTheControlsComeBackAfterTheRefresh) {
    const struct {
        Json slots;
        Json others;
    } cases[] = {
        {Json::array({45115, 45115, 45115, 0, 0}), Json::array({45115, 45115, 45115})},
        {Json::array({0, 45116, 0, 45115, 0}), Json::array({45116, 45115})},
    };
    for (const auto& c : cases) {
        auto tab = openTab<BattlePetLevelUp>(1, c.slots);
        ASSERT_TRUE(tab) << c.slots.dump();
        const int64_t levelBefore = pet()->getLevel();
        const size_t sent = received("battlePetupgrade");
        tab->onCmd("grd");
        EXPECT_FALSE(tab->controlsEnabled()) << "the controls are off while the request is open";
        ASSERT_TRUE(pumpUntil([&] { return received("battlePetupgrade") == sent + 1; }));
        const Json params = lastParams("battlePetupgrade");
        EXPECT_EQ(params.value("oneKey", -1), 0);
        EXPECT_EQ(params["others"], c.others) << c.slots.dump();
        EXPECT_FALSE(params.contains("addlevel"));
        EXPECT_TRUE(pumpUntil([&] { return tab->controlsEnabled(); })) << "the refresh gives the controls back";
        EXPECT_GE(pet()->getLevel(), levelBefore);
        EXPECT_EQ(tab->slots(), (std::array<int64_t, 5>{})) << "the fed chips are gone";
    }
}

TEST_F(BattlePetGrowthTabsTest, ARefusedFeedingGivesTheControlsBackAtOnceAndLeavesTheRecord) {
    // Units the client believes held and the server does not: the server refuses.
    setHeld(45116, 5);
    auto tab = openTab<BattlePetLevelUp>(1, Json::array({45116, 45116, 45116, 45116, 45116}));
    ASSERT_TRUE(tab);
    const Json before = pet()->getData();
    tab->onCmd("grd");
    EXPECT_FALSE(tab->controlsEnabled());
    ASSERT_TRUE(pumpUntil([&] { return tab->controlsEnabled(); })) << "the failure did not give the controls back";
    EXPECT_EQ(pet()->getData(), before);
}

TEST_F(BattlePetGrowthTabsTest, OneKeySendsTheCountAndNeverPassesTheCap) {
    auto tab = openTab<BattlePetLevelUp>(1);
    ASSERT_TRUE(tab);
    tab->onOneKey();
    harness().advance(0.3);
    EXPECT_TRUE(tipOf<platform::Node>()) << "the one-key dialog";
    clearTips();
    // A count past the cap (role 40, table top 30) is cut to the cap.
    tab->onOneKeyConfirm(100, 0);
    ASSERT_TRUE(pumpUntil([&] { return received("battlePetupgrade") == 1; }));
    const Json params = lastParams("battlePetupgrade");
    EXPECT_EQ(params.value("oneKey", -1), 1);
    EXPECT_EQ(params.value("addlevel", 0), g_battlePetManager->getLevelCap() - 10);
    EXPECT_FALSE(params.contains("others"));
}

TEST_F(BattlePetGrowthTabsTest, TheChooserTicksTheFirstRowsOfEachItemAndKeepsItsLimits) {
    auto chooser = platform::ui::create<BattlePetChosExp>();
    platform::Director::getInstance().getRunningScene()->addChild(chooser);
    // Slot 4 holds the big item, slots 1 and 3 the small one, in that odd order.
    chooser->receive(Json{{"data", kPet}, {"addition", {45115, 0, 45115, 45116, 0}}});
    harness().advance(0.3);
    ASSERT_EQ(chooser->units().size(), 9u) << "seven small and two big units";
    std::vector<bool> ticked;
    for (int i = 0; i < 9; ++i) ticked.push_back(chooser->isTicked(i));
    // By quality: the better item (quality 3) first.
    EXPECT_EQ(ticked, (std::vector<bool>{true, false, true, true, false, false, false, false, false}));
    EXPECT_EQ(chooser->chosenExp(), 600);
    // Untick the second small row (index 3): the first slot holding 45115 empties.
    chooser->onCellTap(3);
    EXPECT_EQ(chooser->slots(), (std::array<int64_t, 5>{0, 0, 45115, 45116, 0}));
    // Fill up to five, then a sixth is refused.
    for (int i : {4, 5, 6}) chooser->onCellTap(i);
    const auto five = chooser->slots();
    EXPECT_EQ(std::count(five.begin(), five.end(), 0), 0);
    chooser->onCellTap(7);
    EXPECT_EQ(chooser->slots(), five);
    EXPECT_TRUE(says(BattlePetChosExp::kTextFull));
    // Confirm goes back to the level tab with the slots; the back button with those it came with.
    views.clear();
    chooser->confirm();
    ASSERT_FALSE(views.empty());
    harness().advance(0.3);  // past the touch guard
    chooser->closeBtnClick();
    ASSERT_EQ(views.size(), 2u);
    EXPECT_NE(views[0].dump().find("45116"), std::string::npos) << "confirm hands the slots back: " << views[0].dump();
    chooser->removeFromParent();

    // One level below the role (level 11: 1650 to go): the second unit may pass the cap,
    // a third is refused.
    g_selfModel->setLevel(11);
    setHeld(45117, 2);  // 1500 a unit, listed first
    clearTips();
    auto capped = platform::ui::create<BattlePetChosExp>();
    platform::Director::getInstance().getRunningScene()->addChild(capped);
    capped->receive(Json{{"data", kPet}, {"addition", Json::array()}});
    EXPECT_EQ(capped->capExp(), 1650);
    capped->onCellTap(0);  // 1500
    capped->onCellTap(1);  // 3000: past the cap, still taken
    capped->onCellTap(2);  // refused
    EXPECT_EQ(capped->chosenExp(), 3000);
    EXPECT_TRUE(says(BattlePetChosExp::kTextEnough));
    capped->removeFromParent();
}

// ---- refine ----

TEST_F(BattlePetGrowthTabsTest, StonePressesSendTheirCountsOnTheVirtualClock) {
    const struct {
        const char* name;
        int64_t held;
        double holdSeconds;  // 0: a tap
        int64_t sent;        // the count of the one request, 0 for none
        bool obtainWay;
    } cases[] = {
        // 320 of 400: four units of 20 complete the level (the next one asks 600).
        {"four quarter units complete the level on the fourth tick", 4, 1.5, 4, false},
        {"two units run dry on the third tick", 2, 1.5, 2, true},
        {"a lift after three ticks", 6, 0.8, 3, false},
        {"a lift between 0.1 s and the first tick", 6, 0.2, 0, false},
        {"a tap", 4, 0, 1, false},
    };
    for (const auto& c : cases) {
        // The world holds more than the client, so it refuses none of these.
        setHeld(kStone, c.held);
        auto tab = openTab<BattlePetRefineUp>(3);
        ASSERT_TRUE(tab) << c.name;
        clearTips();
        const size_t before = received("battlePetrefine");
        auto button = tab->part("btnRefine1");
        ASSERT_TRUE(button);
        if (c.holdSeconds == 0)
            harness().tap(*button);
        else
            harness().hold(*button, c.holdSeconds);
        harness().advance(0.5);
        // Until the world has the request and its reply has come back.
        if (c.sent > 0) pumpUntil([&] { return received("battlePetrefine") > before && tab->pendingExp() == 0; });
        harness().advance(0.5);
        const size_t requests = received("battlePetrefine") - before;
        if (c.sent == 0) {
            EXPECT_EQ(requests, 0u) << c.name;
        } else {
            ASSERT_EQ(requests, 1u) << c.name;
            EXPECT_EQ(lastParams("battlePetrefine")["item"], Json({{"45134", c.sent}})) << c.name;
        }
        EXPECT_EQ(obtainWayOpen(), c.obtainWay) << c.name;
        // Whatever was spent on screen went by the reply, not into the record.
        EXPECT_EQ(tab->pendingExp(), 0) << c.name;
        harness().advance(1);
    }
}

TEST_F(BattlePetGrowthTabsTest, AHeldPressKeepsItsExpOffTheRecordAndARefusalLeavesTheServersExp) {
    // Six of the second stone (50 a unit) on the client, none in the world: a press lifted
    // after its first tick sends one unit and the world refuses it.
    setHeld(45133, 6);
    auto tab = openTab<BattlePetRefineUp>(3);
    ASSERT_TRUE(tab);
    auto button = tab->part("btnRefine2");
    ASSERT_TRUE(button);
    int64_t pendingWhileHeld = 0, recordWhileHeld = 0;
    std::string shownWhileHeld;
    harness().hold(*button, 0.4, [&] {
        pendingWhileHeld = tab->pendingExp();
        shownWhileHeld = tab->textOf("lbl32");
        const Json* refine = platform::JsonField::find(pet()->getData(), "refine");
        recordWhileHeld = refine ? platform::JsonField::wholeOr(*refine, "exp", -1) : -1;
    });
    EXPECT_EQ(recordWhileHeld, 320) << "the record never takes the exp spent on screen";
    EXPECT_EQ(pendingWhileHeld, 50) << "one tick by 0.4 s";
    EXPECT_EQ(shownWhileHeld, texts::get(BattlePetRefineUp::kTextExp, 370, 400)) << "the tab draws record plus pending";
    ASSERT_TRUE(pumpUntil([&] { return received("battlePetrefine") == 1 && tab->pendingExp() == 0; }));
    EXPECT_EQ(lastParams("battlePetrefine")["item"], Json({{"45133", 1}}));
    harness().advance(0.5);
    EXPECT_EQ(pet()->getRefineLevel(), 1);
    EXPECT_EQ(tab->textOf("lbl32"), texts::get(BattlePetRefineUp::kTextExp, 320, 400))
        << "after the refusal the tab shows the server's refine exp";
}

TEST_F(BattlePetGrowthTabsTest, OneKeyRefineSendsAllThreeStonesZerosIncluded) {
    auto tab = openTab<BattlePetRefineUp>(3);
    ASSERT_TRUE(tab);
    clearTips();
    tab->onOneKeyClicked();
    harness().advance(0.3);
    auto dialog = tipOf<OneKeyTip>();
    ASSERT_TRUE(dialog) << "the one-key dialog";
    // 80 missing to refine level 2, 600 more to 3, 800 more to 4; level 5 asks pet level 15.
    EXPECT_EQ(dialog->getMaxCount(), 3);
    harness().tap(*platform::ui::LayoutReader::find(dialog->contentNode(), "btn_confirm"));
    ASSERT_TRUE(pumpUntil([&] { return received("battlePetrefine") == 1; }));
    EXPECT_EQ(lastParams("battlePetrefine")["item"], Json({{"45134", 4}, {"45133", 0}, {"45132", 0}}));
    ASSERT_TRUE(pumpUntil([&] { return pet()->getRefineLevel() == 2; })) << "the reply's record";
}

// ---- star ----

TEST_F(BattlePetGrowthTabsTest, TheStarButtonTestsLevelEnergyFragmentsGoldInThatOrder) {
    const struct {
        const char* name;
        int64_t level, energy, fragments, gold;
        int text;  // 0: the obtain-way panel
    } cases[] = {
        {"level first, even without fragments", 5, 10, 0, 100000, BattlePetStarUp::kTextLevel},
        {"energy", 10, 1, 0, 100000, BattlePetStarUp::kTextEnergy},
        {"fragments", 10, 10, 0, 100000, BattlePetStarUp::kTextFragments},
        {"gold", 10, 10, 40, 10, 0},
    };
    for (const auto& c : cases) {
        Json data = pet()->getData();
        data["level"] = c.level;
        pet()->setData(data);
        setHeld(45120, c.energy);
        g_battlePetManager->setBattlePetfragmentDB(Json{{"120001", c.fragments}});
        g_selfModel->getRoleVo()["gold"] = c.gold;
        auto tab = openTab<BattlePetStarUp>(2);
        ASSERT_TRUE(tab) << c.name;
        clearTips();
        tab->onStarClicked();
        harness().advance(0.2);
        if (c.text)
            EXPECT_TRUE(says(c.text)) << c.name;
        else
            EXPECT_TRUE(obtainWayOpen()) << c.name;
        EXPECT_EQ(received("battlePetstar"), 0u) << c.name;
    }
}

TEST_F(BattlePetGrowthTabsTest, AStarUpLightsTheNewStarsOneByOneAndTheTopStarRedrawsTheCapLayout) {
    auto tab = openTab<BattlePetStarUp>(2);
    ASSERT_TRUE(tab);
    EXPECT_TRUE(tab->part("btnStar")->isVisible());
    tab->onStarClicked();
    ASSERT_TRUE(pumpUntil([&] { return tipOf<BattlePetStarUpResult>() != nullptr; }));
    EXPECT_EQ(lastParams("battlePetstar")["targetID"], kPet);
    EXPECT_EQ(pet()->getStar(), 2);
    auto result = tipOf<BattlePetStarUpResult>();
    EXPECT_FALSE(platform::Director::getInstance().getRunningScene()->isTouchEnabled()) << "no touches in the first second";
    EXPECT_EQ(result->litStars(), 0);
    std::vector<int> lit;
    for (int step = 0; step < 12; ++step) {
        harness().advance(0.25);
        lit.push_back(result->litStars());
    }
    EXPECT_TRUE(platform::Director::getInstance().getRunningScene()->isTouchEnabled());
    EXPECT_EQ(lit.back(), 2);
    EXPECT_TRUE(std::is_sorted(lit.begin(), lit.end()));
    EXPECT_NE(std::find(lit.begin(), lit.end(), 1), lit.end()) << "one star at a time";
    result->hide();
    harness().advance(1);
    // Up to the top star: the cap layout.
    Json data = pet()->getData();
    data["star"] = g_battlePetManager->max_star_level;
    pet()->setData(data);
    tab->updateView();
    EXPECT_TRUE(tab->isMaxLevel());
    EXPECT_FALSE(tab->part("btnStar")->isVisible());
    EXPECT_FALSE(tab->part("rightAttrFrm")->isVisible());
    EXPECT_EQ(tab->textOf("lbl4"), texts::get(BattlePetStarUp::kTextAtCap));
}

TEST_F(BattlePetGrowthTabsTest, AResultTipClosedInItsFirstSecondLeavesTouchesOnAndItsStarsUntouched) {
    Json data = pet()->getData();
    data["star"] = 3;
    pet()->setData(data);
    TipManager::TipArgs args;
    args.record = pet();
    auto tip = std::dynamic_pointer_cast<BattlePetStarUpResult>(g_tipManager->showTipLayer(BattlePetStarUpResult::NAME, args));
    ASSERT_TRUE(tip);
    std::weak_ptr<platform::Node> star = tip->stars()[0];
    harness().advance(0.3);
    tip->removeFromParent();
    tip.reset();
    EXPECT_TRUE(platform::Director::getInstance().getRunningScene()->isTouchEnabled()) << "leaving gave the touches back";
    // The lighting runs on in the scene and finds nothing to touch.
    harness().advance(3);
    EXPECT_TRUE(star.expired());
    EXPECT_TRUE(platform::Director::getInstance().getRunningScene()->isTouchEnabled());
}

// Growth requests through the real link: a star-up changes the shared record by its
// reply; a refused refine calls the request's own failure once and leaves the record with
// the server's refine state (no second stone is held).
TEST_F(BattlePetGrowthTabsTest, AStarUpChangesTheRecordByTheReplyAndARefusedRefineLeavesIt) {
    auto pet = g_battlePetManager->getPet(401);
    ASSERT_TRUE(pet);
    const int64_t star = pet->getStar();
    Heard starUp;
    send("BattlePetstar", starUp, {{"targetID", 401}});
    ASSERT_TRUE(world.pumpUntil([&] { return starUp.replies + starUp.failures > 0; }));
    EXPECT_EQ(starUp.replies, 1) << starUp.code;
    EXPECT_EQ(g_battlePetManager->getPet(401)->getStar(), star + 1);

    const Json refineBefore = pet->getData()["refine"];
    Heard refine;
    send("BattlePetrefine", refine, {{"targetID", 401}, {"item", {{"45133", 3}}}});
    ASSERT_TRUE(world.pumpUntil([&] { return refine.replies + refine.failures > 0; }));
    harness().advance(0.5);
    EXPECT_EQ(refine.replies, 0) << "no stone held";
    EXPECT_EQ(refine.failures, 1);
    EXPECT_EQ(g_battlePetManager->getPet(401)->getData()["refine"], refineBefore);
}

}  // namespace
