// The pet list and the pet sale against the strict sample world, logged in as its sample
// account: team pets 101, 102, 103, standby pet 104, ally 105, untouched copies 106 and
// 107, exp pet 108; stones 12 of kind 20001 (30 summon one) and 35 of 20005 (1 summons
// one); 5000 gold.
#include <gtest/gtest.h>

#include <concepts>
#include <nlohmann/json.hpp>

#include "app/views/ViewMaker.h"
#include "app/battleflow/BattleManager.h"
#include "app/common/c_Base.h"
#include "app/components/SourceListView.h"
#include "app/network/ServerLinkFixture.h"
#include "app/tips/SysTip.h"
#include "app/views/genius/GeniusCell.h"
#include "app/views/genius/GeniusView.h"
#include "app/views/genius/SellHeroView.h"
#include "app/views/genius/SpiriteCell.h"
#include "data/Pet.h"
#include "data/PetSpirit.h"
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
#include "platform/scene/Director.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

namespace {

// Each test drives real views against the world that ServerLinkFixture serves: the constructor
// logs in, open() puts one view on the running scene, and until() pumps replies until a condition
// holds. What the client asks of other screens is recorded in confirms and views instead of being
// shown.
class GeniusWorldTest : public ServerLinkFixture {
protected:
    GeniusWorldTest() {
        g_clientDB->loadAll();
        ModelBinding::install();
        singletons.create({&g_viewInfo, &g_uiHelper, &g_itemManager, &g_petManager, &g_equipManager, &g_holyManager,
                           &g_battlePetManager, &g_systemModelManager, &g_petCalculateManager, &g_guideManager,
                           &g_battleManager, &g_levelManager, &g_dungeonManager, &g_guildManager, &g_eliteManager,
                           &g_miJingManager, &g_audioManager, &g_awakeItemManager, &g_mechaManager,
                           &g_battleReportManager, &g_titleManager, &g_obtainManager});
        c_Base::install();
        TipManager::setOpener("TipConfirm", [this](const TipManager::TipArgs& args) {
            confirms.push_back(args);
            return platform::Node::create();
        });
        g_sceneManager->setChangeViewHandler([this](const Json& event) { views.push_back(event); });
        Heard login;
        send("RoleInfo", login, {{"device_id", "d"}});
        // The reply only arrives while the world is pumped, so waiting here means every test body
        // starts with the account's pets and gold in the managers. It is an EXPECT because gtest's
        // ASSERT macros return from the function and cannot be used in a constructor.
        EXPECT_TRUE(world.pumpUntil([&] { return login.replies == 1; }));
    }
    // Views leave the scene first, while the opener and the model binding they may still use are
    // in place; only then are those hooks taken away.
    ~GeniusWorldTest() override {
        for (auto& view : _views) view->removeFromParent();
        TipManager::setOpener("TipConfirm", nullptr);
        ModelBinding::uninstall();
    }
    platform::test::Harness& harness() { return world.harness(); }

    // Keeps a single view on the scene: the one opened before is removed before the next is made.
    // The data reaches GeniusView only, and null data means that receive() is not called at all.
    template <class T>
    std::shared_ptr<T> open(const Json& data = nullptr) {
        for (auto& view : _views) view->removeFromParent();
        _views.clear();
        auto view = makeView<T>();
        platform::Director::getInstance().getRunningScene()->addChild(view);
        // The branch is compiled for GeniusView alone, so other view types need no receive() that
        // takes Json.
        if constexpr (std::is_same_v<T, GeniusView>)
            if (!data.is_null()) view->receive(data);
        _views.push_back(view);
        harness().advance(0.35);
        return view;
    }
    // Pumps the world until `done`, the clock running.
    bool until(const std::function<bool()>& done) { return world.pumpUntil(done); }
    // Adds a pet to the client's manager only; the world is not told. The kind goes into the
    // record as "id" while the pet's own ID is passed apart: addPet(10003, 201, {level 10}) stores
    // {level 10, id 10003} under 201.
    std::shared_ptr<Pet> addPet(int64_t typeID, int64_t serverID, const Json& state) {
        Json record = state;
        record["id"] = typeID;
        return g_petManager->addPetByServiceData(serverID, record);
    }
    // Positions count from 1, as cellAt() does, and 0 means that the pet is not in the list.
    static int positionIn(const std::vector<std::shared_ptr<Pet>>& pets, int64_t id) {
        for (size_t i = 0; i < pets.size(); ++i)
            if (pets[i]->getID() == id) return static_cast<int>(i) + 1;
        return 0;
    }

    std::vector<Json> views;
    std::vector<TipManager::TipArgs> confirms;
    // The views open() has put on the scene, held so that the next open() or the destructor can
    // remove them.
    std::vector<std::shared_ptr<platform::Node>> _views;
};

TEST_F(GeniusWorldTest, AnUnfoldedPetKeepsItsPlaceWhenPetsAboveItWereConsumed) {
    // Six quality-4 pets at levels 10 to 5 stand at positions 7 to 12, after the team (1-3),
    // the ally 105 (4) and the copies 106, 107 (5, 6).
    for (int64_t k = 0; k < 6; ++k) addPet(10003, 201 + k, {{"level", 10 - k}});
    auto list = open<GeniusView>();
    // These two checks pin the arrangement the rest relies on: with 106 at position 5, the pets
    // 106, 107 and 201 fill positions 5 to 7, all above the unfolded one at 12.
    ASSERT_EQ(positionIn(list->pets(), 206), 12);
    ASSERT_EQ(positionIn(list->pets(), 106), 5);
    // jumpToRow() counts rows from 0, so row 9 is position 10. Position 12 has to be in view for
    // its cell to be tapped next.
    list->listView()->jumpToRow(9, 20);  // item 10 at the top, 20 points into it
    harness().tap(*dynamic_cast<GeniusCell*>(list->cellAt(12).get())->part("cellBg"));
    harness().advance(0.6);
    ASSERT_EQ(list->unfolded(), 12);
    list->removeFromParent();  // the frame opens: the list leaves its record
    const Json record = g_sceneManager->getLastLayerInfo(true);

    // The advance spends three pets that were listed above the unfolded one.
    world.server().onAct("advanceGrade", [](const Json&, const devserver::Request&) {
        // The scripted reply names the same three pets in petExpend as the request sends in
        // others; handling it is what takes them out of the manager.
        return Reply::success({{"petID", 101}, {"petData", {{"id", 10001}, {"grade", 1}, {"formation", 1}, {"formation_p", 3}}},
                               {"petExpend", {106, 107, 201}}, {"goldExpend", 100}});
    });
    Heard advanced;
    send("AdvanceGrade", advanced, {{"petID", 101}, {"others", {106, 107, 201}}});
    ASSERT_TRUE(until([&] { return advanced.replies == 1; }));

    list = open<GeniusView>(record["data"]);
    EXPECT_EQ(positionIn(list->pets(), 206), 9);
    EXPECT_EQ(list->unfolded(), 9);
    // Positions 5, 6 and 7 are gone, so the old top item 10 becomes 10 - 3 = 7, just as the
    // unfolded pet moves from 12 to 9. The 20 points into the top item stay.
    EXPECT_EQ(list->firstVisible(), (std::pair<int, float>{7, 20}));
    auto* cell = dynamic_cast<GeniusCell*>(list->cellAt(9).get());
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->isUnfolded());
    EXPECT_EQ(cell->getData()->getID(), 206);
}

TEST_F(GeniusWorldTest, SummoningTheLastStonesOfAKindListsThePetAndOpensThePresentation) {
    auto list = open<GeniusView>(Json{{"selViewIndex", 2}});
    ASSERT_EQ(list->stones().size(), 2u);
    const size_t petsBefore = g_petManager->getPetsNum();
    world.server().onAct("summonPet", [](const Json&, const devserver::Request&) {
        Json pet = {{"id", 10005}, {"level", 1}, {"exp", 0}, {"grade", 0}, {"formation", 0}};
        // The reply uses up all 35 stones, leaving 35 - 35 = 0, so the kind has to disappear. The
        // pet's ID comes as a string, yet the pet must be found under the number 150 below.
        return Reply::success({{"stoneID", 20005}, {"stoneCount", 35}, {"petID", "150"}, {"petData", pet}});
    });
    auto* stones = dynamic_cast<SpiriteCell*>(list->cellAt(1).get());
    ASSERT_NE(stones, nullptr);
    ASSERT_EQ(stones->getData()->getID(), 20005);
    harness().tap(*stones->part("btn_right"));
    ASSERT_TRUE(until([&] { return g_petManager->getPetsNum() == static_cast<int64_t>(petsBefore) + 1; }));
    harness().advance(0.1);
    EXPECT_EQ(received("summonPet"), 1u);
    ASSERT_EQ(list->stones().size(), 1u) << "the kind has left the tab";
    EXPECT_EQ(list->stones()[0]->getID(), 20001);
    EXPECT_FALSE(list->redPoint()->isVisible()) << "12 of 30 stones summon nothing";
    auto tips = g_sceneManager->getTipsLayer();
    ASSERT_NE(tips->getChildByName("s_newPetShow"), nullptr);

    // The view was opened on the stone tab, so this switch shows that the pet list picks up a pet
    // that arrived while the other tab was in front.
    list->setCurrentCheckBox(1);
    EXPECT_GT(positionIn(list->pets(), 150), 0);
}

TEST_F(GeniusWorldTest, AFullPetBagSendsNoSummon) {
    // IDs from 300 stay clear of the sample pets. The loop ends only because each added pet raises
    // getPetsNum(); an ID already in use would not.
    for (int64_t id = 300; g_petManager->getPetsNum() < g_petManager->getPetsMaxNum(); ++id)
        addPet(10006, id, {{"level", 1}});
    auto list = open<GeniusView>(Json{{"selViewIndex", 2}});
    auto* stones = dynamic_cast<SpiriteCell*>(list->cellAt(1).get());
    ASSERT_NE(stones, nullptr);
    harness().tap(*stones->part("btn_right"));
    // Pumping gives a wrongly sent summon the chance to reach the world, so the zero counted below
    // means something.
    world.pump();
    harness().advance(0.1);
    EXPECT_EQ(received("summonPet"), 0u);
    EXPECT_EQ(confirms.size(), 1u) << "the bag-full dialog";
}

TEST_F(GeniusWorldTest, ASaleThroughTheWorldRemovesThePetsAndCreditsTheGold) {
    const int64_t fightBefore = g_petManager->getTeamFightPoint(true);
    auto sale = open<SellHeroView>();
    std::vector<int64_t> offered;
    for (const auto& pet : sale->list()) offered.push_back(pet->getID());
    // The order of the sale list is not under test, so the IDs are sorted before they are
    // compared.
    std::sort(offered.begin(), offered.end());
    EXPECT_EQ(offered, (std::vector<int64_t>{104, 106, 107, 108})) << "standby and exp pets, no team pet or ally";

    sale->selectAt(positionIn(sale->list(), 104), false);
    sale->selectAt(positionIn(sale->list(), 106), false);
    // Kept in a local because the screen's own total returns to 0 once the sale is through.
    const int64_t shown = sale->getSellGold();
    EXPECT_EQ(shown, PetManager::getSellGold(*g_petManager->getPetByID(104)) +
                         PetManager::getSellGold(*g_petManager->getPetByID(106)));
    sale->onCmd(1);
    harness().advance(0.1);
    auto tips = g_sceneManager->getTipsLayer();
    // This confirmation is a SysTip on the tips layer, not the recorded TipConfirm, so it is
    // looked up by type among the layer's children.
    SysTip* confirm = nullptr;
    for (const auto& child : tips->getChildren())
        if (auto* tip = dynamic_cast<SysTip*>(child.get())) confirm = tip;
    ASSERT_NE(confirm, nullptr);
    harness().advance(0.3);
    harness().tap(*platform::ui::LayoutReader::find(confirm->contentNode(), "btn_confirm"));
    ASSERT_TRUE(until([&] { return g_petManager->getPetByID(104) == nullptr; }));
    harness().advance(0.1);

    EXPECT_EQ(g_petManager->getPetByID(106), nullptr);
    EXPECT_EQ(g_selfModel->getGold(), 5000 + shown) << "the world pays what the screen showed";
    EXPECT_TRUE(g_petManager->getStandbyPetList().empty());
    EXPECT_LT(g_petManager->getTeamFightPoint(true), fightBefore) << "the sold standby pet no longer counts";
    // Four pets were offered and two sold, which leaves 107 and 108.
    EXPECT_EQ(sale->list().size(), 2u);
    EXPECT_EQ(sale->countLabel()->getString(), "0");
    EXPECT_EQ(sale->goldLabel()->getString(), "0");

    // The next role reply agrees: the world kept the sale.
    Heard again;
    send("RoleInfo", again, {{"device_id", "d"}});
    ASSERT_TRUE(until([&] { return again.replies == 1; }));
    EXPECT_EQ(g_petManager->getPetByID(104), nullptr);
    EXPECT_EQ(g_selfModel->getGold(), 5000 + shown);
}

TEST_F(GeniusWorldTest, TheWorldRefusesSellingATeamPetAndNothingChanges) {
    Heard refused;
    // One pet that may not be sold goes together with one that may. Finding 106 still there
    // afterwards shows that the sale is refused as a whole, not carried out in part.
    send("PetSale", refused, {{"pets", {101, 106}}});
    ASSERT_TRUE(until([&] { return refused.failures == 1; }));
    EXPECT_NE(g_petManager->getPetByID(106), nullptr);
    EXPECT_EQ(g_selfModel->getGold(), 5000);
}

}  // namespace
