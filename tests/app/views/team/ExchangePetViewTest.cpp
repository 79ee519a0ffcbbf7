// The formation exchange view against the local world: leaving sends every team pet's
// grid cell as formation_p, unchanged without a swap; a swap trades the two pets' places
// and cells; the reply stores the cells, tells the owning screen and closes the view; a
// refused request leaves it open.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/network/ServerLinkFixture.h"
#include "app/views/team/ExchangePetCell.h"
#include "app/views/team/ExchangePetView.h"
#include "data/Pet.h"
#include "managers/ModelBinding.h"
#include "managers/PetManager.h"
#include "managers/UIHelper.h"
#include "platform/scene/Director.h"

namespace {

// Builds three team pets, a server handler and an open exchange view afresh for each test, then
// drives the view through its public methods. Leaving sends a request to the handler, which
// records it and either echoes the cells back or refuses. The answer arrives while the world is
// pumped, so a test presses rows, leaves, pumps, and only then reads the recorded requests, the
// delegate counter and the cells held by the pet manager.
class ExchangePetViewTest : public ServerLinkFixture {
protected:
    ExchangePetViewTest() {
        g_clientDB->loadAll();
        ModelBinding::install();
        singletons.create({&g_uiHelper, &g_petManager});
        c_Base::install();
        // The tuple holds pet id, team slot and grid cell. Pet 2 becomes type 10002 in slot 2 on
        // cell 7; slots and cells differ, so a mix-up of the two shows.
        for (auto [id, slot, cell] : {std::tuple{1, 1, 3}, {2, 2, 7}, {3, 3, 9}}) {
            auto pet = g_petManager->createPetByTypeID(10000 + id);
            pet->setID(id);
            pet->setData({{"formation", slot}, {"formation_p", cell}});
            g_petManager->addPet(pet);
        }
        g_petManager->updateTeamPets();
        // The request is recorded before the refusal is decided, so a refused one still counts in
        // sent.
        world.server().onAct("PetManager.adjustFormation", [this](const Json& params, const devserver::Request&) {
            sent.push_back(params);
            if (refuse) return Reply::error("fail");
            return Reply::success({{"formation_p", params.value("formation_p", Json::object())}});
        });
        view = platform::ui::create<ExchangePetView>();
        view->setDelegate([this] { ++rebuilt; });
        platform::Director::getInstance().getRunningScene()->addChild(view, 10);
        view->setData();
    }
    ~ExchangePetViewTest() override { ModelBinding::uninstall(); }

    int64_t cellOf(int64_t petID) const { return g_petManager->getPetByID(Json(petID))->getBattlePos(); }

    // This reference keeps the view alive after it closes, so getParent() can still be asked.
    std::shared_ptr<ExchangePetView> view;
    std::vector<Json> sent;
    bool refuse = false;
    int rebuilt = 0;
};

TEST_F(ExchangePetViewTest, LeavingWithoutASwapSendsTheCellsUnchanged) {
    ASSERT_EQ(view->rows().size(), 3u);
    view->onClickBack();
    ASSERT_TRUE(world.pumpUntil([&] { return rebuilt == 1; }));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["formation_p"], (Json{{"1", 3}, {"2", 7}, {"3", 9}}));
    EXPECT_FALSE(view->getParent());
    EXPECT_EQ(cellOf(1), 3);
}

TEST_F(ExchangePetViewTest, ASwapTradesPlacesAndCellsAndTheNextPressOnlySelects) {
    view->setSelectPos(1);
    EXPECT_FALSE(view->getNodeByPos(1)->getUI("btn_exchange")->isVisible()) << "the selected row hides its button";
    EXPECT_TRUE(view->getNodeByPos(2)->getUI("btn_exchange")->isVisible());
    // Taken before the swap, because afterwards getNodeByPos(1) returns the other pet's row.
    const auto firstAt = view->getNodeByPos(1)->self()->getPosition();
    view->setCurrentPos(3);
    ExchangePetCell* moved = view->getNodeByPos(1);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->getPetID(), 3) << "the pressed row takes the selected row's place";
    EXPECT_EQ(moved->self()->getPosition(), firstAt);
    EXPECT_EQ(view->selectedPos(), -1);
    view->setCurrentPos(2);
    EXPECT_EQ(view->selectedPos(), 2) << "after a swap the next press only selects";
    view->setCurrentPos(2);
    EXPECT_EQ(view->selectedPos(), 2) << "pressing the selected row does nothing";

    view->onClickBack();
    ASSERT_TRUE(world.pumpUntil([&] { return rebuilt == 1; }));
    // Pets 1 and 3 began on cells 3 and 9 and have traded them; pet 2 keeps 7.
    EXPECT_EQ(sent[0]["formation_p"], (Json{{"1", 9}, {"2", 7}, {"3", 3}}));
    EXPECT_EQ(cellOf(1), 9) << "the reply handler stores cells";
    EXPECT_EQ(cellOf(3), 3);
    EXPECT_EQ(g_petManager->getPetByID(Json(1))->getTeamPos(), 1) << "team slots are not touched";
}

TEST_F(ExchangePetViewTest, ARefusedRequestLeavesTheViewOpen) {
    refuse = true;
    view->onClickBack();
    ASSERT_TRUE(world.pumpUntil([&] { return sent.size() == 1; }));
    // The handler fills sent before the view has its answer. Without this extra pumping the checks
    // below could pass before the refusal arrives.
    world.pumpFor(1.0);
    EXPECT_TRUE(view->getParent());
    EXPECT_EQ(rebuilt, 0);
    EXPECT_EQ(view->rows().size(), 3u);
}

}  // namespace
