// The transform from the city's more menu: its pickers and its preview.
#include "RoadFixture.h"

#include "app/components/SeleSpriteCell.h"
#include "app/components/SourceListView.h"
#include "app/views/main/MainView.h"
#include "app/views/transform/TransformSelectSource.h"
#include "app/views/transform/TransformSelectTarget.h"
#include "app/views/transform/TransformView.h"
#include "platform/ui/ScrollView.h"

namespace {

// Picks the first row of a transform picker by its own button.
template <class Picker>
void pickFirstRow(RoadFixture& r) {
    auto picker = r.content<Picker>();
    ASSERT_TRUE(picker) << "the picker did not open";
    auto row = picker->listView()->rowAt(0);
    ASSERT_TRUE(row && !row->getChildren().empty()) << "the picker lists nothing";
    auto* cell = dynamic_cast<SeleSpriteCell*>(row->getChildren().front().get());
    ASSERT_TRUE(cell);
    r.tapNode(cell->part("btnOK"), 1.2, std::static_pointer_cast<platform::Node>(picker->listView()));
}

// A role past the transform's level finds it in the city's more menu: the source and the
// target by their pickers, what the new pet would be like in the preview, and the city.
TEST_F(Road, TheTransformFromTheMoreMenu) {
    auto steps = pastTheTutorial();
    steps.push_back({"t0-raised-role", [](RoadFixture& r) { r.raiseTheRole(48); }, false, RoadFixture::kBattleTab});
    steps.push_back({"t1-transform", [](RoadFixture& r) {
                         r.toCity();
                         auto view = r.home();
                         ASSERT_TRUE(view) << "not on the city's home";
                         if (!view->isOpen(MainView::Menu::More)) r.tapNode(view->toggle(MainView::Menu::More), 0.8);
                         r.tapNode(r.home()->btn(TransformView::kSystem), 1.2);
                         auto transform = r.content<TransformView>();
                         ASSERT_TRUE(transform) << "the transform did not open";
                         EXPECT_EQ(transform->state(), TransformView::State::Empty);
                     }});
    steps.push_back({"t2-source-picker", [](RoadFixture& r) {
                         r.tap("btnAdd1", 1.2);
                         EXPECT_TRUE(r.content<TransformSelectSource>()) << "the source picker did not open";
                     }});
    steps.push_back({"t3-source-chosen", [](RoadFixture& r) {
                         pickFirstRow<TransformSelectSource>(r);
                         auto transform = r.content<TransformView>();
                         ASSERT_TRUE(transform) << "not back on the transform";
                         EXPECT_EQ(transform->state(), TransformView::State::SourceChosen);
                     }, false});
    steps.push_back({"t4-target-picker", [](RoadFixture& r) {
                         r.tap("btnAdd2", 1.2);
                         EXPECT_TRUE(r.content<TransformSelectTarget>()) << "the target picker did not open";
                     }});
    steps.push_back({"t5-other-camp", [](RoadFixture& r) {
                         auto picker = r.content<TransformSelectTarget>();
                         ASSERT_TRUE(picker);
                         // The source's own camp holds no other kind of its quality: the
                         // next camp's tab, open at this level, offers some.
                         const int other = picker->camp() % 3 + 1;
                         r.tap("tabCamp" + std::to_string(other), 1);
                         EXPECT_EQ(r.content<TransformSelectTarget>()->camp(), other);
                     }});
    steps.push_back({"t6-both-chosen", [](RoadFixture& r) {
                         pickFirstRow<TransformSelectTarget>(r);
                         auto transform = r.content<TransformView>();
                         ASSERT_TRUE(transform) << "not back on the transform";
                         EXPECT_EQ(transform->state(), TransformView::State::BothChosen);
                     }});
    dialogSteps(steps, "t7-preview", [](RoadFixture& r) { r.tap("btnPreview", 1.5); });
    steps.push_back({"t8-city-home", [](RoadFixture& r) { r.toCity(); }, false});
    walk(steps);
}

}  // namespace
