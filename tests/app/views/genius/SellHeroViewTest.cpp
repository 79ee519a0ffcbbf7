// The pet sale without a server: what it offers and in which order, what a pet sells
// for, the limit of 100 chosen pets, choosing by quality and the messages of the empty
// cases.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/components/SourceListView.h"
#include "app/layer/LayerFixture.h"
#include "app/views/genius/SellHeroCell.h"
#include "app/views/genius/SellHeroView.h"
#include "config/Texts.h"
#include "data/Pet.h"
#include "platform/ui/Text.h"
#include "support/RosterPet.h"

namespace {

using platform::Json;

constexpr int64_t kLowQuality = 19901;  // a quality-6 kind made for these tests

class SellHeroViewTest : public LayerFixture {
protected:
    void SetUp() override {
        LayerFixture::SetUp();
        Json& lowest = row("pet", kLowQuality);
        lowest = Json{{"ID", kLowQuality}, {"name", "Pebble"}, {"quality", 6}, {"deviation", 1},
                      {"code1", "pet10001"}, {"sellGold", 20}, {"expItem", 0}};
    }
    void TearDown() override {
        if (_view) _view->removeFromParent();
        _view.reset();
        LayerFixture::TearDown();
    }
    std::shared_ptr<SellHeroView> open() {
        g_petManager->updateInfo();
        _view = platform::ui::create<SellHeroView>();
        _scene->addChild(_view);
        harness().advance(0.35);
        return _view;
    }
    std::vector<int64_t> listed() const {
        std::vector<int64_t> out;
        for (const auto& pet : _view->list()) out.push_back(pet->getID());
        return out;
    }
    std::vector<std::string> tipTexts() const { return platform::test::Harness::labelTexts(*g_sceneManager->getTipsLayer()); }

    std::shared_ptr<SellHeroView> _view;
};

TEST_F(SellHeroViewTest, StandbyAndExpPetsAreOfferedInTheSaleOrderButNoTeamPetOrAlly) {
    addPet(10001, 1, {{"formation", 1}, {"formation_p", 3}});
    addPet(10005, 2, {{"ally", 1}});
    addPet(10004, 3, {{"wait_for_battle", 1}});
    addPet(10003, 4);           // quality 4, like pet 3 but of a lower type
    addPet(10007, 5);           // exp pet, quality 5
    addPet(10008, 6);           // exp pet, quality 5, higher type
    addPet(kLowQuality, 7);     // quality 6
    addPet(10006, 8);           // quality 2
    open();
    // Lowest quality first, exp pets first, cheaper first, higher type first.
    EXPECT_EQ(listed(), (std::vector<int64_t>{7, 6, 5, 3, 4, 8}));
}

TEST_F(SellHeroViewTest, APetSellsForItsRowsGoldAndBelowTheLowestQualityItsExperience) {
    struct Case {
        int64_t type;
        Json state;
        int64_t gold;
    };
    const int64_t levels = g_clientDB->getPetAllExp(10, 5);
    ASSERT_GT(levels, 0);
    row("pet", 10007)["sellGold"] = 200;
    for (const Case& c : std::vector<Case>{{10007, {{"level", 10}, {"exp", 35}}, 200 + levels + 35},
                                           {kLowQuality, {{"level", 10}, {"exp", 35}}, 20},
                                           {kLowQuality, {{"level", 1}}, 20}}) {
        auto pet = g_petManager->createPetByTypeID(c.type);
        pet->setData(c.state);
        EXPECT_EQ(PetManager::getSellGold(*pet), c.gold) << c.type << " " << c.state.dump();
    }
}

TEST_F(SellHeroViewTest, TheHundredAndFirstChoiceIsRefusedUntilOneIsLetGo) {
    for (int64_t id = 1; id <= 101; ++id) addPet(kLowQuality, id);
    open();
    for (int p = 1; p <= 100; ++p) _view->selectAt(p, false);
    EXPECT_EQ(_view->countLabel()->getString(), "100");
    _view->selectAt(101, false);
    EXPECT_EQ(_view->selectedIDs().size(), 100u);
    EXPECT_EQ(tipTexts(), std::vector<std::string>{texts::get(SellHeroView::kTextLimit)});
    _view->selectAt(3, false);  // let one go
    _view->selectAt(101, false);
    EXPECT_EQ(_view->selectedIDs().size(), 100u);
    EXPECT_EQ(_view->getSellGold(), 100 * 20);
    // A tap that began on a cell's picture chooses nothing.
    _view->selectAt(3, true);
    EXPECT_EQ(_view->selectedIDs().size(), 100u);
}

TEST_F(SellHeroViewTest, ChoosingAQualityTakesTheFirstHundredOfItInListOrder) {
    addPet(10007, 500);  // exp pet of quality 5, chosen by hand first
    for (int64_t id = 1; id <= 130; ++id) addPet(kLowQuality, id, {{"level", 1 + id % 3}});
    open();
    ASSERT_EQ(_view->list().size(), 131u);
    _view->selectAt(131, false);
    _view->tipCb({true, false, false}, 1);  // the dialog's first option: quality 6
    const auto chosen = _view->selectedIDs();
    ASSERT_EQ(chosen.size(), 101u);
    std::vector<int64_t> expected;
    for (int p = 1; p <= 100; ++p) expected.push_back(_view->list()[p - 1]->getID());
    expected.push_back(500);
    EXPECT_EQ(chosen, expected);
    // The cells in view show it.
    auto holder = _view->listView()->rowAt(0);
    ASSERT_TRUE(holder && !holder->getChildren().empty());
    EXPECT_TRUE(dynamic_cast<SellHeroCell*>(holder->getChildren().front().get())->isSelected());
    // Unchecking the option lets those hundred go.
    _view->tipCb({false, false, false}, 1);
    EXPECT_EQ(_view->selectedIDs(), std::vector<int64_t>{500});
}

TEST_F(SellHeroViewTest, EmptyChoicesSayWhyAndSendNothing) {
    addPet(10001, 1);  // quality 3: no option of the dialog holds it
    open();
    _view->onCmd(2);
    EXPECT_EQ(tipTexts(), std::vector<std::string>{texts::get(SellHeroView::kTextNoQuality)});
    _view->onCmd(1);
    EXPECT_EQ(tipTexts(), std::vector<std::string>{texts::get(SellHeroView::kTextNothing)});
    _view->tipCb({false, true, false}, 2);  // quality 5: none listed
    EXPECT_EQ(tipTexts().back(), texts::get(SellHeroView::kTextNoneOfQuality));
    EXPECT_TRUE(_view->selectedIDs().empty());
}

}  // namespace
