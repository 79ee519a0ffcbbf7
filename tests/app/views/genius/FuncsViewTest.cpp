// The development frame without a server: which tabs a pet may use, the panels made from
// the tab table with their arguments, moving to another team pet, the red points, a
// chooser's result dropped on a tab switch, and the way back.
//
// Panels here are stand-ins that record what they were built with.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/components/UIGroup.h"
#include "app/components/UISelectButton.h"
#include "app/layer/LayerFixture.h"
#include "app/views/genius/FuncsView.h"
#include "platform/scene/Scale9Sprite.h"
#include "data/Pet.h"
#include "engine/Context.h"
#include "platform/core/Log.h"
#include "serviceModel/EventNames.h"
#include "support/RosterPet.h"

namespace {

using platform::Json;

struct Built {
    int tab = 0;
    std::shared_ptr<Pet> pet;
    Json addition, source;
    int64_t idex = -1;
};

class FuncsViewTest : public LayerFixture {
protected:
    void SetUp() override {
        LayerFixture::SetUp();
        // The arguments are the kind and then the roster id. Pets 1 and 2 stand in the team at
        // places 1 and 2, while 5, 6 and 8 are only in the roster.
        addPet(10001, 1, {{"formation", 1}, {"formation_p", 3}, {"level", 20}});
        addPet(10002, 2, {{"formation", 2}, {"formation_p", 7}, {"level", 20}});
        addPet(10005, 5, {{"level", 45}});  // quality 2: may awaken
        addPet(10006, 6, {{"level", 45}});
        addPet(10007, 8);                    // exp pet
        g_petManager->updateInfo();
        for (int tab = 1; tab <= FuncsView::kTabs; ++tab)
            FuncsView::registerPanel(tab, [this, tab](const std::shared_ptr<Pet>& pet, const Json& addition,
                                                      const Json& source, int64_t idex) {
                built.push_back({tab, pet, addition, source, idex});
                return platform::Node::create();
            });
    }
    void TearDown() override {
        // The registry outlives the test, and its builders would keep pointing at a fixture that
        // is gone.
        for (int tab = 1; tab <= FuncsView::kTabs; ++tab) FuncsView::registerPanel(tab, nullptr);
        if (_view) _view->removeFromParent();
        _view.reset();
        LayerFixture::TearDown();
    }
    // Replaces the frame of an earlier call but leaves the entries in built, so a test that opens
    // twice sees the panels of both.
    std::shared_ptr<FuncsView> open(const Json& data) {
        if (_view) _view->removeFromParent();
        _view = platform::ui::create<FuncsView>();
        _scene->addChild(_view);
        _view->receive(data);
        return _view;
    }
    // Lists the greyed tabs in ascending order, which the expected lists must follow.
    std::vector<int> disabledTabs() const {
        std::vector<int> out;
        for (int tab = 1; tab <= FuncsView::kTabs; ++tab)
            if (_view->isTabDisabled(tab)) out.push_back(tab);
        return out;
    }
    void pressTab(int tab) {
        harness().tap(*_view->getGroup()->getButtonByIndex(tab)->getBtnSprite());
        harness().advance(0.3);
    }

    // One entry for each panel built, oldest first.
    std::vector<Built> built;
    std::shared_ptr<FuncsView> _view;
};

TEST_F(FuncsViewTest, TabsAreGreyedByThePetsStatesAndWhatIsFinished) {
    struct Case {
        const char* why;
        int64_t pet;
        std::function<void(Pet&)> prepare;
        int64_t roleLevel;
        std::vector<int> disabled;
    };
    // Pet 1 cannot awaken, so tab 5 appears in all of its rows and the row's own reason shows in
    // the other tabs. For pets 5 and 6 tab 2 is off throughout, and only tab 5 varies.
    const std::vector<Case> cases = {
        {"an exp pet has none", 8, [](Pet&) {}, 60, {1, 2, 3, 4, 5}},
        {"quality 3 never awakens", 1, [](Pet&) {}, 60, {5}},
        {"a low role level locks culture and potential", 1, [](Pet&) {}, 10, {3, 4, 5}},
        {"the highest grade finishes the advance", 1, [](Pet& p) { p.setGrade(3); }, 60, {2, 5}},
        {"the highest potential level finishes potential", 1,
         [](Pet& p) { p.setPotential(Json{{"level", 10}, {"exp", 0}}); }, 60, {4, 5}},
        {"quality 2 at the levels needed may awaken", 5, [](Pet&) {}, 60, {2}},
        {"its highest awake level finishes awakening", 5,
         [](Pet& p) { p.setAwake(Json{{"level", 2}, {"wear", {0, 0, 0, 0}}}); }, 60, {2, 5}},
        {"a kind without awake rows cannot awaken", 6, [](Pet&) {}, 60, {2, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        g_selfModel->setLevel(c.roleLevel);
        auto pet = g_petManager->getPetByID(c.pet);
        // Pet 1 serves several rows, so its data is saved here and put back after each. Otherwise
        // the grade 3 of one row would keep tab 2 grey in the potential row, which expects only 4
        // and 5.
        const Json before = pet->getData();
        c.prepare(*pet);
        // Opened after the role level and the pet are prepared, because the frame works out the
        // tab states as it opens.
        open(Json{{"selViewIndex", 1}, {"data", c.pet}});
        EXPECT_EQ(disabledTabs(), c.disabled);
        pet->getData() = before;
    }
}

TEST_F(FuncsViewTest, ThePanelIsBuiltWithThePetTheChoosersResultTheSourceAndTheIndex) {
    open(Json{{"selViewIndex", 2}, {"data", 2}, {"idex", 2}, {"addition", {6}}, {"source", "zhenRong"}});
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(built[0].tab, 2);
    // Compares pointers, so a copy of the pet with equal contents would fail.
    EXPECT_EQ(built[0].pet, g_petManager->getPetByID(2)) << "the roster's own record";
    EXPECT_EQ(built[0].addition, Json::array({6}));
    EXPECT_EQ(built[0].source, "zhenRong");
    EXPECT_EQ(built[0].idex, 2);
    EXPECT_EQ(_view->getCurPageIdx(), 2);

    // Another tab drops the chooser's result; coming back builds without it.
    pressTab(3);
    pressTab(2);
    // Three builds: the opening on tab 2, then tab 3, then tab 2 again. A panel is built anew on
    // each visit, so the last entry shows what the frame still remembers.
    ASSERT_EQ(built.size(), 3u);
    EXPECT_EQ(built[2].tab, 2);
    EXPECT_TRUE(built[2].addition.empty()) << built[2].addition.dump();
}

TEST_F(FuncsViewTest, OpenedFromTheTeamScreenWithAnIdItShowsTheRostersRecordWithoutIndex) {
    // The id comes as the text "1" and must find the same pet as the number would.
    open(Json{{"selViewIndex", 5}, {"data", "1"}});
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(built[0].pet.get(), g_petManager->getPetByID(1).get());
    // Built starts idex at -1, so 0 here is what the frame passed for a missing index.
    EXPECT_EQ(built[0].idex, 0);
    // Tab 5 is locked for a quality-3 pet: its panel shows all the same, unselected.
    EXPECT_EQ(built[0].tab, 5);
    EXPECT_TRUE(_view->isTabDisabled(5));
}

TEST_F(FuncsViewTest, OpeningWithoutAHeldPetShowsNoPanelAndATabWithoutPanelAnEmptyOne) {
    platform::LogCapture log;
    open(Json{{"selViewIndex", 1}, {"data", 999}});
    EXPECT_TRUE(built.empty());
    // With no pet of id 999 there is no layer at all, unlike the tab without a builder below,
    // which gets an empty layer and a log entry.
    EXPECT_EQ(_view->getCurLayer(), nullptr);

    FuncsView::registerPanel(3, nullptr);
    open(Json{{"selViewIndex", 3}, {"data", 1}});
    ASSERT_NE(_view->getCurLayer(), nullptr);
    EXPECT_TRUE(_view->getCurLayer()->getChildren().empty());
    EXPECT_TRUE(log.contains("tab 3"));
}

TEST_F(FuncsViewTest, APanelsIndexEventMovesTheFrameToThatTeamPetWithItsRedPoints) {
    g_selfModel->getRoleVo()["gold"] = 100000;
    g_petManager->getPetByID(2)->setLevel(60);  // at the role's level: no level-up
    open(Json{{"selViewIndex", 1}, {"data", 1}, {"idex", 1}});
    ASSERT_NE(_view->redPoint(1), nullptr);
    // Asked of the manager rather than written as a fixed value, so the test checks that the red
    // point agrees with the rule, whatever the rule says for this pet.
    const bool firstCanLevel = g_petManager->isPetCanGradeByPetData(*g_petManager->getPetByID(1));
    EXPECT_EQ(_view->redPoint(1)->isVisible(), firstCanLevel);
    const auto disabledBefore = disabledTabs();

    // The index is a place in the team: 2 leads to the pet whose formation is 2. Pet data and red
    // points change during the dispatch, without a frame passing.
    g_gameContext->dispatchEvt(Json{{"name", SELETE_PET::SET_IDEX}, {"param", {{"idex", 2}}}});
    EXPECT_EQ(_view->getData(), g_petManager->getPetByID(2));
    EXPECT_EQ(_view->getIdex(), 2);
    EXPECT_EQ(_view->redPoint(1)->isVisible(), g_petManager->isPetCanGradeByPetData(*g_petManager->getPetByID(2)));
    EXPECT_EQ(_view->redPoint(2)->isVisible(), g_petManager->isPetCanAdvancedByPetData(*g_petManager->getPetByID(2)));
    EXPECT_EQ(disabledTabs(), disabledBefore) << "the tab states wait for the next growth event";

    // The next tab is built for the new pet and index.
    pressTab(3);
    ASSERT_FALSE(built.empty());
    // Reads the last entry rather than a fixed position, so the check does not depend on how many
    // panels were built before the press.
    EXPECT_EQ(built.back().pet, g_petManager->getPetByID(2));
    EXPECT_EQ(built.back().idex, 2);

    // A growth reply rewrites the record; the frame reads the tab states again.
    g_petManager->getPetByID(2)->setGrade(3);
    g_gameContext->dispatchEvt(Json{{"name", GENIUS::ADVANCED_UP}});
    EXPECT_TRUE(_view->isTabDisabled(2));
}

TEST_F(FuncsViewTest, ClosingGoesBackToTheRecordedPlaceAndLeavingOtherwiseRecordsTheFrame) {
    g_sceneManager->recordLastLayerInfo(Json{{"folder", "genius"}, {"view", "GeniusView"}, {"selViewIndex", 1}});
    open(Json{{"selViewIndex", 2}, {"data", 2}});
    // Drops any view changes noted so far, so that the single entry expected below comes from the
    // return button.
    views.clear();
    harness().tap(*_view->returnButton());
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0]["view"], "GeniusView");
    _view->removeFromParent();
    EXPECT_TRUE(g_sceneManager->getLastLayerInfo().is_null() || g_sceneManager->getLastLayerInfo().empty())
        << "a frame that closed itself leaves no record";

    open(Json{{"selViewIndex", 3}, {"data", 2}, {"idex", 2}});
    // Taken off the scene without the return button, as when another screen replaces it; this time
    // the frame must leave a record.
    _view->removeFromParent();
    const Json record = g_sceneManager->getLastLayerInfo(true);
    EXPECT_EQ(record["view"], "FuncsView");
    // The record holds the pet's id, not its data, and the comparison is exact: the idex of 2
    // given at opening is not kept.
    EXPECT_EQ(record["data"], (Json{{"data", 2}, {"selViewIndex", 3}}));
    _view.reset();
}

}  // namespace
