// The award centre and the player information from the city's home, with the rename and
// the avatar picker it leads to.
#include "RoadFixture.h"

#include "app/views/main/MainView.h"
#include "serviceModel/SelfModel.h"

namespace {

TEST_F(Road, TheAwardCentreAndThePlayerInformation) {
    auto steps = pastTheTutorial();
    steps.push_back({"50-city-home", [](RoadFixture& r) { r.toCity(); }, false});
    steps.push_back({"51-award-centre", [](RoadFixture& r) {
                         auto view = r.home();
                         ASSERT_TRUE(view && view->btn(MainView::kAwardCenterID)) << "no award centre icon";
                         r.tapNode(view->btn(MainView::kAwardCenterID), 1);
                         r.dumpNow();
                         // The awards' ages read by the calendar day, so a run soon after
                         // midnight words the older ones in days: their lines may differ.
                         constexpr double kAgesMayDiffer = 0.006;
                         EXPECT_TRUE(r.shots->matches(r.picture("51-award-centre"), 16, kAgesMayDiffer));
                         const int64_t gold = g_selfModel->getGold();
                         r.tap("btnGet", 1.5, r.tips());
                         EXPECT_TRUE(r.shots->matches(r.picture("51-award-centre-taken"), 16, kAgesMayDiffer));
                         EXPECT_NE(g_selfModel->getGold(), gold) << "taking the award changed nothing";
                         r.closeDialogs();
                     }, false});
    steps.push_back({"52-player-information", [](RoadFixture& r) {
                         r.tap("Panel_Wnd", 0.6);
                         EXPECT_GT(r.dialogsOpen(), 0u);
                         EXPECT_TRUE(r.shots->matches(r.picture("52-player-information")));
                         r.closeDialogs();
                     }, false});
    walk(steps);
}

// Rename and avatar, from the player information (their dialogs draw slowly: a test of
// their own keeps each under its time).
TEST_F(Road, RenameAndAvatarFromThePlayerInformation) {
    auto steps = pastTheTutorial();
    steps.push_back({"55-city-home", [](RoadFixture& r) { r.toCity(); }, false});
    // Rename: a typed name, confirmed; the header shows it.
    steps.push_back({"53-rename", [](RoadFixture& r) {
                         r.tap("Panel_Wnd", 0.6);
                         r.tap("Button_19", 0.4, r.tips());
                         r.typeInto("nameBox", std::string(16, '\b') + "Brisker");
                         EXPECT_TRUE(r.shots->matches(r.picture("53-rename")));
                         r.tap("btnOK", 0.5, r.tips());
                         EXPECT_TRUE(r.shows("Brisker")) << "the new name shows nowhere";
                         r.closeDialogs();
                     }, false});
    // The avatar picker, opened from the face and closed again.
    steps.push_back({"54-avatar", [](RoadFixture& r) {
                         r.tap("Panel_Wnd", 0.6);
                         r.tap("head_frame", 0.5, r.tips());
                         EXPECT_TRUE(r.shots->matches(r.picture("54-avatar")));
                         r.closeDialogs();
                     }, false});
    walk(steps);
}

}  // namespace
