// The pet picker: which candidates it offers for each opener, what a row shows, rows
// built only as they scroll into view, one choice per touch guard, and closing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/components/SourceListView.h"
#include "app/layer/LayerFixture.h"
#include "app/views/team/PickerOpener.h"
#include "app/views/team/SelectPetCell.h"
#include "app/views/team/SelectPetView.h"
#include "data/Pet.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"
#include "support/RosterPet.h"

namespace {

using platform::Json;

// Opens the pet picker in a scene, feeds it through setData with the pet to replace, the kind of
// place, the position and, in most tests, a ready candidate list, and then reads the list, the row
// cells or the event sent. Without a ready list the view gathers the candidates from g_petManager,
// so pets are added and updateInfo is called first. Choices are caught by listen, which has to run
// before the tap and collects the events in the fixture.
class SelectPetViewTest : public LayerFixture {
protected:
    std::shared_ptr<SelectPetView> open(bool fill = false) {
        auto view = std::make_shared<SelectPetView>(fill);
        _scene->addChild(view, SelectPetView::kZOrder);
        return view;
    }
    static std::vector<int64_t> ids(const std::vector<std::shared_ptr<Pet>>& pets) {
        std::vector<int64_t> out;
        for (const auto& pet : pets) out.push_back(pet->getID());
        return out;
    }
    // Null means that the row is not built at the moment, which is normal for a row outside the
    // visible part. Rows are reused, so a cell should be looked up again after scrolling.
    static SelectPetCell* cellOf(const SourceListView& list, int index) {
        auto holder = list.rowAt(index);
        if (!holder || holder->getChildren().empty()) return nullptr;
        return SelectPetCell::of(holder->getChildren().front().get());
    }
    template <class T>
    static std::shared_ptr<T> part(const SelectPetCell& cell, const char* name) {
        // Gives null when the part is missing or of another type; the tests use the result
        // unchecked, so the name and the type must fit the layout.
        return std::dynamic_pointer_cast<T>(cell.getUI(name));
    }
    void listen() {
        _listening = g_gameContext->addEvt(TEAM_MSG::PETADDTOTEAM, [this](Json& event) { events.push_back(event); });
    }
    std::vector<Json> events;
    // Declared after events and therefore destroyed before it, so the registration goes before the
    // vector its callback writes to.
    platform::Registration _listening;
};

TEST_F(SelectPetViewTest, TheReplacePathOffersTheReplacedKindAndTheDialogsDoesNot) {
    auto aster = addPet(10001, 1, {{"formation", 1}, {"formation_p", 3}});
    addPet(10001, 2);  // a second copy of the team pet's kind
    addPet(10002, 3);
    addPet(10007, 4);  // an exp pet never joins
    g_petManager->updateInfo();

    auto replace = open();
    // Aster leaves the team in this exchange, so its kind becomes free again and copy 2 may be
    // offered beside pet 3.
    replace->setData(aster, Arrange_PetToType::Formation, 1);
    auto offered = ids(replace->list());
    // Sorted because this test is about which pets are offered, not about their order.
    std::sort(offered.begin(), offered.end());
    EXPECT_EQ(offered, (std::vector<int64_t>{2, 3}));

    // The formation dialog builds its list without a replaced pet and hands it over.
    auto dialog = open(true);
    dialog->setData(aster, Arrange_PetToType::Formation, std::nullopt, g_petManager->getUnTeamPetList());
    EXPECT_EQ(ids(dialog->list()), (std::vector<int64_t>{3}));
    EXPECT_TRUE(dialog->isFillView());
    EXPECT_LT(dialog->listView()->getPositionY(), replace->listView()->getPositionY())
        << "over the dialog the list reaches lower, where the footer would be";
}

TEST_F(SelectPetViewTest, ARowShowsGradeFatesAndTheComboMark) {
    addPet(10001, 1, {{"formation", 1}, {"formation_p", 3}});
    g_petManager->updateInfo();
    struct Case {
        int64_t type;
        int64_t grade, preActive;
        int posType;
        bool combo;
    };
    // The team holds a 10001. The combo mark shows for 10002 offered to the formation, but not for
    // the same kind offered as an ally, nor for 10005 in the formation. Grade 0 and no fates must
    // hide their labels rather than show a zero.
    for (const Case& c : {Case{10002, 2, 1, Arrange_PetToType::Formation, true},
                          Case{10002, 0, 0, Arrange_PetToType::Ally, false},
                          Case{10005, 1, 0, Arrange_PetToType::Formation, false}}) {
        SCOPED_TRACE(c.type);
        auto pet = g_petManager->createPetByTypeID(c.type);
        pet->setID(50);
        pet->setData({{"grade", c.grade}, {"level", 12}});
        // Set by hand, because this pet is never added to the manager and reaches the view in a
        // ready list.
        pet->setPreActive(c.preActive);
        auto view = open();
        view->setData(nullptr, c.posType, std::nullopt, std::vector<std::shared_ptr<Pet>>{pet});
        SelectPetCell* cell = cellOf(*view->listView(), 0);
        ASSERT_TRUE(cell);
        auto grade = part<platform::ui::Text>(*cell, "gradeLevel");
        EXPECT_EQ(grade->isVisible(), c.grade > 0);
        if (c.grade > 0) EXPECT_EQ(grade->getString(), "+" + std::to_string(c.grade));
        auto fates = part<platform::ui::Text>(*cell, "friendActiveLabel");
        EXPECT_EQ(fates->isVisible(), c.preActive > 0);
        if (c.preActive > 0) EXPECT_EQ(fates->getString(), text(104027) + std::to_string(c.preActive));
        EXPECT_EQ(part<platform::ui::Text>(*cell, "lv")->getString(), "12" + text(104028));
        EXPECT_EQ(cell->getUI("comboLog")->isVisible(), c.combo);
        EXPECT_EQ(part<platform::ui::Button>(*cell, "btn_right")->getTitleText(), text(104024));
        view->removeFromParent();
    }
}

TEST_F(SelectPetViewTest, RowsAreBuiltAsTheyScrollIntoViewAndReused) {
    std::vector<std::shared_ptr<Pet>> many;
    for (int i = 0; i < 200; ++i) {
        auto pet = g_petManager->createPetByTypeID(10002);
        // Row i holds ID 1000 + i, so the last row, 199, must show 1199.
        pet->setID(1000 + i);
        many.push_back(pet);
    }
    auto view = open();
    view->setData(nullptr, Arrange_PetToType::Formation, std::nullopt, many);
    SourceListView& list = *view->listView();
    // The most rows that can touch the visible part, with one cut off at each end. A height of 500
    // with rows of 120, for instance, gives 5 + 1 = 6.
    const int onScreen = static_cast<int>(std::ceil(list.getContentSize().height / list.getRowHeight())) + 1;
    EXPECT_LE(list.holdersMade(), onScreen);
    EXPECT_EQ(cellOf(list, 0)->getData()->getID(), 1000);

    // Goes from top to bottom in steps of 5 percent; the last jump, to 100, is what brings row 199
    // into view for the checks below.
    for (int percent = 0; percent <= 100; percent += 5) list.jumpToPercentVertical(static_cast<float>(percent));
    EXPECT_LE(list.holdersMade(), onScreen) << "rows that left the view are reused";
    EXPECT_LE(static_cast<int>(list.shownRows().size()), onScreen);
    ASSERT_TRUE(list.rowAt(199));
    EXPECT_EQ(cellOf(list, 199)->getData()->getID(), 1199);
    EXPECT_FALSE(list.rowAt(0)) << "the top row left the view";

    // A drag scrolls the list too, and rows follow.
    list.jumpToTop();
    // Starts from the top, where row 0 is built again, so its absence afterwards is the work of
    // the drag. One holder more than before is allowed here.
    harness().drag(platform::test::Harness::worldCentre(list), platform::test::Harness::worldCentre(list) + platform::Vec2(0, 400), 10);
    EXPECT_FALSE(list.rowAt(0));
    EXPECT_LE(list.holdersMade(), onScreen + 1);
}

TEST_F(SelectPetViewTest, OneChoicePerTouchGuardGoesOutAsTheEvent) {
    auto aster = addPet(10001, 1, {{"formation", 1}, {"formation_p", 3}});
    auto briar = addPet(10002, 7);
    g_petManager->updateInfo();
    listen();
    auto view = open();
    view->setData(aster, Arrange_PetToType::Formation, 1, std::vector<std::shared_ptr<Pet>>{briar});
    SelectPetCell* cell = cellOf(*view->listView(), 0);
    ASSERT_TRUE(cell);
    auto button = part<platform::ui::Button>(*cell, "btn_right");
    harness().tap(*button);
    harness().tap(*button);
    ASSERT_EQ(events.size(), 1u) << "the second tap lands within 0.2 s";
    // The row supplies only the ID 7; posType, posIndex and the replaced pet's ID come from what
    // setData was given.
    EXPECT_EQ(events[0]["param"], (Json{{"data", 7}, {"posType", 1}, {"posIndex", 1}, {"oldPet", 1}}));
    harness().advance(0.25);
    harness().tap(*button);
    // A second event for the same row shows that a choice blocks the button only for the guard's
    // time.
    EXPECT_EQ(events.size(), 2u);
    EXPECT_TRUE(view->getParent()) << "the picker changes nothing and stays until its opener removes it";
}

// Counts the calls, so a test can tell one notice from none or several.
struct CountingOpener : PickerOpener {
    int resets = 0;
    void resetCurrentIndex() override { ++resets; }
};

TEST_F(SelectPetViewTest, TheBackButtonTellsALiveOpenerAndRemovesThePicker) {
    auto opener = std::make_shared<CountingOpener>();
    auto view = open();
    view->setOpener(opener);
    view->setData(nullptr, Arrange_PetToType::Formation, std::nullopt, std::vector<std::shared_ptr<Pet>>{});
    EXPECT_EQ(view->listView()->numberOfRows(), 0) << "an empty list shows an empty list";
    view->closeBtnClick();
    EXPECT_EQ(opener->resets, 1);
    EXPECT_FALSE(view->getParent());

    auto again = open();
    again->setOpener(opener);
    // Drops the test's own reference before the second picker closes; its count can no longer be
    // read, so what is checked is that closing still removes the picker.
    opener.reset();
    again->closeBtnClick();  // the opener has gone: nothing is reached
    EXPECT_FALSE(again->getParent());
}

}  // namespace
